// A column of tile_list_writer_1 under way, shared by the tests that enter its steps: the record,
// the tile words, tile bytes and flag bytes it reads, and the registers the steps before leave.
#pragma once

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer_1_column {

// From the sprite writers' shared fixture.
using sprite_writers::RECORD, sprite_writers::SPRITE_WORD, sprite_writers::vram;
constexpr uint32_t TILE_WORDS = sprite_writers::DATA, TILE_BYTES = 0x106100, FLAG_BYTES = 0x106180;
constexpr uint32_t WRITER_TAIL = sprite_writers::LIST_TAIL, TAIL_RETURN = 0x003BA2;

// Tile word i is `first_tile` + i, tile bytes and flag bytes 0, the base word in the record, in
// sprite_word and in D0, D1 and the carry clear, D3 far from a refill, D4 = $40, and VRAM cleared
// with the data port aimed at `column`.
inline void set_column_under_way(GameMachine& m, uint16_t column, uint16_t base, uint16_t first_tile) {
    for (uint32_t i = 0; i < 32; ++i) m.write16(TILE_WORDS + 2 * i, static_cast<uint16_t>(first_tile + i));
    m.write16(RECORD + 14, base);
    m.write16(SPRITE_WORD, base);
    m.a(0) = TILE_WORDS;
    m.a(1) = TILE_BYTES;
    m.a(2) = FLAG_BYTES;
    m.a(4) = RECORD;
    m.d(0) = base;
    m.d(1) = 0;
    m.d(3) = 100;
    m.d(4) = 0x0040;
    sprite_writers::clear_vram();
    sprite_writers::at_column(m, column);
    set_ccr(m, 0);
}

}  // namespace writer_1_column
