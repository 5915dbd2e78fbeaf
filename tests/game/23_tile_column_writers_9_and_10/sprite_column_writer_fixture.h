// A small fixture for tile-column writers 9 and 10: a sprite piece (record and data), the
// words each of its tiles must put into the sprite tile lists, and a run of the whole piece
// through the column set-up, with the common tail stood in to record its calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace column_writers {

using namespace sprite_writers;
using PieceRun = WriterRun;

constexpr uint32_t SETUP = 0x0056C2;
constexpr uint32_t WRITER_9_HEAD = 0x0056F8, WRITER_9_RETURN = 0x005A4E;
constexpr uint32_t WRITER_10_START = 0x005A7A, WRITER_10_HEAD = 0x005A7C, WRITER_10_RETURN = 0x005DD2;

constexpr uint32_t writer_9_step(int k) { return 0x005700 + 52u * static_cast<uint32_t>(k); }
constexpr uint32_t writer_10_step(int k) { return 0x005A84 + 52u * static_cast<uint32_t>(k); }

struct Piece {
    uint8_t blank_code = 0xFF;  // byte +13: $FF draws without the tail
    uint16_t attribute = 0x0300;  // word +14; bit 0 picks writer 10
    uint16_t rows_minus_1 = 0;  // word +16
    uint8_t columns_minus_1 = 0;  // byte +18
    std::vector<uint8_t> masks;  // one per four tiles; missing ones read as 0
    uint32_t tiles() const { return (rows_minus_1 + 1u) * (columns_minus_1 + 1u); }
};

// Tile i's word is $4000 + i and its palette step i; the masks follow.
inline uint16_t tile_word(uint32_t i) { return static_cast<uint16_t>(0x4000 + i); }
inline uint8_t palette_step(uint32_t i) { return static_cast<uint8_t>(i); }

inline void load_piece(GameMachine& m, const Piece& p) {
    write_record(m, p.blank_code, p.rows_minus_1, p.columns_minus_1);
    m.write16(RECORD + 14, p.attribute);
    const uint32_t t = p.tiles();
    for (uint32_t i = 0; i < t; ++i) {
        m.write16(DATA + 2 * i, tile_word(i));
        m.write8(DATA + 2 * t + i, palette_step(i));
    }
    for (uint32_t i = 0; i < (t + 3) / 4; ++i) m.write8(DATA + 3 * t + i, i < p.masks.size() ? p.masks[i] : 0);
}

// The attribute word of tile i: the palette step onto the high byte, then the tile's two mask
// bits (from the top of its mask byte) as OR $0010 and + 2.
inline uint16_t attribute_word(const Piece& p, uint32_t i) {
    const unsigned bits = tile_bits(p.masks, i);
    uint16_t word = static_cast<uint16_t>(((p.attribute >> 8) + palette_step(i)) << 8 | (p.attribute & 0xFF));
    if (bits & 2) word |= 0x0010;
    if (bits & 1) word = static_cast<uint16_t>(word + 2);
    return word;
}

// Every tile's two words in the sprite its column goes to: writer 9 from the first sprite on,
// writer 10 from the last sprite of the run back.
inline DrawnPiece drawn(const Piece& p, uint32_t first_sprite) {
    const bool flipped = p.attribute & 1;
    return {p.rows_minus_1 + 1u, p.columns_minus_1 + 1u,
            [&p, first_sprite, flipped](uint32_t c) { return first_sprite + (flipped ? p.columns_minus_1 - c : c); },
            tile_word, [&p](uint32_t i) { return attribute_word(p, i); }};
}

inline void expect_piece_drawn(const Piece& p, uint32_t first_sprite) { expect_drawn(drawn(p, first_sprite)); }

// Runs the column set-up from the writer table's jump with D5 naming first_sprite, through
// the writer, until it returns to the caller.
inline PieceRun run_piece(GameMachine& m, const Piece& p, uint32_t first_sprite) {
    load_piece(m, p);
    return run_from_setup(m, SETUP, p.tiles(), first_sprite);
}

// The registers the column set-up leaves, for runs that start inside a column: a piece of
// `p`, D3 large so that no mask byte is due, D1 = 0 so that no mask bit is set.
inline void load_column_state(GameMachine& m, const Piece& p, uint32_t sprite) {
    load_piece(m, p);
    m.a(0) = DATA;
    m.a(1) = DATA + 2 * p.tiles();
    m.a(2) = DATA + 3 * p.tiles();
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x00400000;
    m.d(1) = 0;
    m.d(3) = 100;
    m.d(4) = 0x00010000;
    m.d(5) = (64 * sprite) << 16;
    m.d(7) = p.columns_minus_1;
    set_ccr(m, 0);
}

}  // namespace column_writers
