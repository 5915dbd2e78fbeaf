// I/O ports, input ports, system latches and the calendar chip ($300000-$3FFFFF).
#pragma once

#include <cstdint>

uint8_t io_read8(uint32_t address);
void io_write8(uint32_t address, uint8_t value);
