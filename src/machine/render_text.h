// The text layer's row on one line of the sprite space, read from video RAM and the
// converted text tiles.
#pragma once

#include <cstdint>

constexpr int FIX_COLUMNS = 40;

// Each column's eight pixels (0 where nothing is drawn) and their colour base.
struct TextRow {
    uint64_t pixels[FIX_COLUMNS];
    uint16_t colour_base[FIX_COLUMNS];
};

// The row of sprite-space line s (0-511). It is read in one pass before the line is drawn,
// so that no load of it waits behind a store to an address that looks the same to the store
// buffer.
void read_text_row(uint32_t s, TextRow& row);
