// A machine set up the way tile_list_writer_6 runs: a sprite record at A4, tile words at A0,
// bit-pair bytes at A2, the data port in A6 and the video RAM address at a column's tile list,
// so that a test can run one of the writer's routines and read back what reached video RAM.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer6 {

// From the sprite writers' shared fixture.
using sprite_writers::RECORD, sprite_writers::expect_loop_end,
      sprite_writers::loop_end_cases, sprite_writers::LoopEndCase, sprite_writers::vram;
constexpr uint32_t TILE_WORDS = sprite_writers::DATA;
constexpr uint32_t PAIR_BYTES = 0x106400;
constexpr uint32_t TAIL = sprite_writers::LIST_TAIL;
constexpr uint32_t LOOP_END = 0x004A06;

// Step k (1 to 16) of the unrolled run, 34 bytes each.
constexpr uint32_t step(int k) { return 0x0047E0 + 34u * static_cast<uint32_t>(k - 1); }

// Tile words 0x1000 + i from TILE_WORDS, the given bit-pair bytes from PAIR_BYTES, A6 at the
// data port and the data port's address at `column`.
inline void prepare(GameMachine& m, uint16_t column, std::initializer_list<uint8_t> pair_bytes, int tiles = 64) {
    for (int i = 0; i < tiles; ++i) m.write16(TILE_WORDS + 2u * i, static_cast<uint16_t>(0x1000 + i));
    uint32_t at = PAIR_BYTES;
    for (uint8_t b : pair_bytes) m.write8(at++, b);
    m.a(0) = TILE_WORDS;
    m.a(2) = PAIR_BYTES;
    m.a(4) = RECORD;
    sprite_writers::at_column(m, column);
}

}  // namespace writer6
