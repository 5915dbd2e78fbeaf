// The state that tile_list_writer_2's column steps run on, shared by its behaviour tests: a
// sprite record, the three lists (tile words, palette offsets, bit-pair bytes) in work RAM, the
// writer's registers as its set-up leaves them, and a cleared video RAM.
#pragma once

#include <cstdint>

#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer_2 {

// From the sprite writers' shared fixture.
using sprite_writers::RECORD, sprite_writers::SPRITE_WORD, sprite_writers::vram;
constexpr uint32_t TILE_WORDS = sprite_writers::DATA, OFFSETS = 0x106100, BIT_PAIRS = 0x106180;
constexpr uint32_t STEP_0 = 0x003BD2, STEP_LENGTH = 46;
constexpr uint32_t COLUMN_HEAD = 0x003BC8, LOOP_END = 0x003EB8, WRITER_TAIL = 0x004F70;
constexpr uint16_t COLUMN = 0x2FC0;

inline uint32_t step_start(uint32_t step) { return STEP_0 + STEP_LENGTH * step; }
// The step that A3 names for w + 1 tiles a column.
inline uint32_t first_step(uint16_t w) { return 0x003E84u - 46u * w; }

// Tile i's word is $1000 + i, palette offsets and bit pairs 0; the registers as the set-up
// leaves them for a record of w + 1 tiles a column and c + 1 columns, with the column's video
// address already set (as the column head does).
inline void set_column(GameMachine& m, uint16_t base, uint16_t w, uint8_t c) {
    for (uint32_t i = 0; i < 128; ++i) m.write16(TILE_WORDS + 2 * i, static_cast<uint16_t>(0x1000 + i));
    m.write16(RECORD + 14, base);
    m.write16(RECORD + 16, w);
    m.write8(RECORD + 18, c);
    m.a(0) = TILE_WORDS;
    m.a(1) = OFFSETS;
    m.a(2) = BIT_PAIRS;
    m.a(3) = first_step(w);
    m.a(4) = RECORD;
    m.d(2) = 0x22222222;
    m.d(3) = 0;
    m.d(4) = 0x44444444;
    m.d(6) = 46u * w;
    m.d(7) = c;
    sprite_writers::clear_vram();
    sprite_writers::at_column(m, COLUMN);
    m.d(5) = 0x55550000u | COLUMN;
}

}  // namespace writer_2
