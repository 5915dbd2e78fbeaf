// Video RAM and video registers ($3C0000-$3DFFFF).
#pragma once

#include <cstdint>

uint16_t video_reg_read(uint32_t address);
void video_reg_write(uint32_t address, uint16_t value);
void video_vblank();
int64_t timer_deadline_get();
void timer_fire();
void video_reset();
