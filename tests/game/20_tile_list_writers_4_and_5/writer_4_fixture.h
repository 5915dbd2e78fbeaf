// A machine set up the way sprite_writer_4 runs: a record at A4, tile bytes at A0, attribute
// bytes at A1, bit-pair bytes at A2, the data port in A6 and the video RAM address at a column's
// tile list, so that a test can run the writer's routines and read back what reached video RAM.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer4 {

// From the sprite writers' shared fixture.
using sprite_writers::RECORD, sprite_writers::SPRITE_WORD, sprite_writers::run_loop_end,
      sprite_writers::vram;
constexpr uint32_t TILE_BYTES = sprite_writers::DATA;
constexpr uint32_t ATTRIBUTE_BYTES = 0x106100;
constexpr uint32_t PAIR_BYTES = 0x106200;
constexpr uint32_t SETUP = 0x004210;
constexpr uint32_t COLUMN_HEAD = 0x004230;
constexpr uint32_t TAIL = sprite_writers::LIST_TAIL;
constexpr uint32_t LOOP_END = 0x004540;

// Step k (1 to 16) of the unrolled body, 48 bytes each; a column of n + 1 tiles starts at step
// 16 - n, step 16 being $00450A.
constexpr uint32_t step(int k) { return 0x00450A - 48u * static_cast<uint32_t>(16 - k); }

// The streams (tile byte i = tile_base + i, the given attribute and bit-pair bytes), the record's
// base attribute word, D2's high byte, the registers the set-up leaves for the steps, and the
// data port's address at `column`. Video RAM is cleared: it outlives the machine.
inline void prepare(GameMachine& m, uint16_t column, uint16_t attr_base, std::initializer_list<uint8_t> attribute_bytes,
                    std::initializer_list<uint8_t> pair_bytes, uint8_t tile_base = 0x10) {
    for (int i = 0; i < 64; ++i) m.write8(TILE_BYTES + i, static_cast<uint8_t>(tile_base + i));
    uint32_t at = ATTRIBUTE_BYTES;
    for (uint8_t b : attribute_bytes) m.write8(at++, b);
    at = PAIR_BYTES;
    for (uint8_t b : pair_bytes) m.write8(at++, b);
    m.write16(RECORD + 14, attr_base);
    m.a(0) = TILE_BYTES;
    m.a(1) = ATTRIBUTE_BYTES;
    m.a(2) = PAIR_BYTES;
    m.a(4) = RECORD;
    m.d(2) = 0x0700;
    sprite_writers::clear_vram();
    sprite_writers::at_column(m, column);
}

}  // namespace writer4
