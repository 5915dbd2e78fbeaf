// Palette RAM ($400000-$7FFFFF): two banks of 4,096 colour words, converted to ARGB on write.
#pragma once

#include <cstdint>

constexpr int PALETTE_COLOURS = 4096;
constexpr int BACKDROP_COLOUR = 4095;
// What an all-zero colour word converts to.
constexpr uint32_t PALETTE_BLANK_ARGB = 0xFF040404;

struct PaletteState {
    uint16_t palette_raw[2][PALETTE_COLOURS];   // colour words as the 68000 wrote them
    uint32_t palette_argb[2][PALETTE_COLOURS];  // the same colours as $AARRGGBB
    int32_t palette_bank;                       // bank the 68000 and the renderer see
};

extern PaletteState palette_state;

// A colour word as $AARRGGBB: 6-bit channels (the dark bit clear adds 1), scaled to 8 bits.
uint32_t palette_to_argb(uint16_t colour);

uint16_t palette_read(uint32_t address);
void palette_write(uint32_t address, uint16_t value);
void palette_select_bank(int bank);
// Sets every converted colour of both banks; the raw words are left alone.
void palette_fill_argb(uint32_t argb);
