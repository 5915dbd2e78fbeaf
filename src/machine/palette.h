// Palette RAM ($400000-$7FFFFF): two banks of 4,096 colour words.
#pragma once

#include <cstdint>

uint16_t palette_read(uint32_t address);
void palette_write(uint32_t address, uint16_t value);
void palette_select_bank(int bank);
