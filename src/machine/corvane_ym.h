// The YM2610 sound chip behind the Z80's ports 4-7.
#pragma once

#include <cstddef>
#include <cstdint>

// One output frame of the chip, as the sound path stores it.
struct YmFrame {
    int16_t left;
    int16_t right;
};

void ym_create(const uint8_t* const* roms, const size_t* sizes, int count);
void ym_reset();
void ym_write(unsigned offset, uint8_t data);
uint8_t ym_read(unsigned offset);
void ym_generate(YmFrame* out, size_t count);
