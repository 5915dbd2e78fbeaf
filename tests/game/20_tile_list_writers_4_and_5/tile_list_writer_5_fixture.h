// A machine set up the way tile_list_writer_5 runs: a sprite record at A4, a data block at A0
// (tile words, the palette increment, the flag bytes), the data port in A6 and the video RAM
// address at a column's tile list, so that a test can run one of the writer's routines and read
// back what reached video RAM.
#pragma once

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer5 {

// From the sprite writers' shared fixture.
using sprite_writers::RECORD, sprite_writers::SPRITE_WORD,
      sprite_writers::expect_loop_end, sprite_writers::loop_end_cases, sprite_writers::LoopEndCase,
      sprite_writers::vram;
constexpr uint32_t TILE_WORDS = sprite_writers::DATA;
constexpr uint32_t TAIL = sprite_writers::LIST_TAIL;
constexpr uint32_t START = 0x004546;
constexpr uint32_t COLUMN_HEAD = 0x004580;
constexpr uint32_t LOOP_END = 0x0047B0;
constexpr uint32_t WRITER_6_LAST_STEP = 0x0049DE;

// Step k (1 to 16) of the unrolled run, 34 bytes each; step 16 is where w = 0 lands.
constexpr uint32_t step(int k) { return 0x004788 - 34u * static_cast<uint32_t>(16 - k); }

// A data block of `tiles` tile words 0x1000 + i at TILE_WORDS, then the palette increment, then
// the flag bytes; the record's sprite word, w and column count; the registers as the caller
// passes them (D1 the tile count) and the video RAM address at `column`.
inline void prepare_call(GameMachine& m, uint16_t sprite_word, uint16_t w, uint8_t columns_minus_1,
                         uint8_t increment, const std::vector<uint8_t>& flag_bytes, uint16_t column) {
    const uint32_t tiles = (w + 1u) * (columns_minus_1 + 1u);
    for (uint32_t i = 0; i < tiles; ++i) m.write16(TILE_WORDS + 2 * i, static_cast<uint16_t>(0x1000 + i));
    uint32_t at = TILE_WORDS + 2 * tiles;
    m.write8(at++, increment);
    for (uint8_t b : flag_bytes) m.write8(at++, b);
    m.write16(RECORD + 14, sprite_word);
    m.write16(RECORD + 16, w);
    m.write8(RECORD + 18, columns_minus_1);
    m.a(0) = 0x07000000 | TILE_WORDS;  // the selector byte rides in the top byte
    m.a(4) = RECORD;
    m.d(1) = tiles;
    sprite_writers::at_column(m, column);
    video_state.vram_addr = 0x7777;
}

// For a run entered inside the steps: tile words 0x1000 + i at A0, flag bytes at A2, the data
// port in A6 and its address at `column`.
inline void prepare_steps(GameMachine& m, uint16_t column, uint32_t flag_bytes_at) {
    for (int i = 0; i < 20; ++i) m.write16(TILE_WORDS + 2u * i, static_cast<uint16_t>(0x1000 + i));
    m.a(0) = TILE_WORDS;
    m.a(2) = flag_bytes_at;
    m.a(4) = RECORD;
    sprite_writers::at_column(m, column);
}

}  // namespace writer5
