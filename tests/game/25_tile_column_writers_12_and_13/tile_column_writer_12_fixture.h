// A small fixture for tile-column writer 12: a flipped sprite piece (record and data in the
// set-up's layout), the two words each of its tiles must put into the sprite tile lists, and a
// run of the whole piece through the set-up of writers 11 and 12, with the common tail stood in
// to record its calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace column_writer_12 {

using namespace sprite_writers;

constexpr uint32_t SETUP = 0x005DDE;
constexpr uint32_t HEAD = 0x0061A6, COLUMN_END = 0x0064EE, RETURN = 0x0064FC;

// The step that a column of k + 1 tiles starts at; the last step (k = 0) is at $0064BA.
constexpr uint32_t step(int k) { return 0x0064BA - 52u * static_cast<uint32_t>(k); }

struct Piece {
    uint8_t blank_code = 0xFF;  // byte +13: $FF draws without the tail
    uint16_t attribute = 0x3001;  // word +14; bit 0 of its low byte picks writer 12
    uint16_t rows_minus_1 = 0;  // word +16 (k)
    uint8_t columns_minus_1 = 0;  // byte +18
    uint8_t header_1 = 0;  // ORed into byte +15, shifted left by 4, when not zero
    uint8_t high_byte = 0x25;  // header byte 2: the tile numbers' high byte
    std::vector<uint8_t> flags;  // one per four tiles; missing ones read as 0
    std::vector<uint8_t> palettes;  // one per tile; missing ones are the default below
    uint32_t tiles() const { return (rows_minus_1 + 1u) * (columns_minus_1 + 1u); }
    uint8_t byte_15() const {
        return static_cast<uint8_t>(header_1 ? (attribute & 0xFF) | (header_1 << 4) : attribute & 0xFF);
    }
};

// Tile i's byte is $80 + i; its palette byte is the piece's own or 3 × i.
inline uint8_t tile_byte(uint32_t i) { return static_cast<uint8_t>(0x80 + i); }
inline uint8_t palette_byte(const Piece& p, uint32_t i) {
    return i < p.palettes.size() ? p.palettes[i] : static_cast<uint8_t>(3 * i);
}

// The two flag bits of tile i, the first in bit 1.
inline unsigned flag_bits(const Piece& p, uint32_t i) {
    return tile_bits(p.flags, i);
}

inline uint16_t tile_number(const Piece& p, uint32_t i) {
    return static_cast<uint16_t>((flag_bits(p, i) & 2 ? 0 : p.high_byte << 8) | tile_byte(i));
}

// sprite_word after tile i: the palette byte onto the record's high byte, byte +15 below.
inline uint16_t sprite_word_after(const Piece& p, uint32_t i) {
    return static_cast<uint16_t>(((p.attribute >> 8) + palette_byte(p, i)) << 8 | p.byte_15());
}

inline uint16_t attribute_word(const Piece& p, uint32_t i) {
    return static_cast<uint16_t>(sprite_word_after(p, i) + (flag_bits(p, i) & 1 ? 2 : 0));
}

// The set-up's layout: two header bytes, the tile bytes, the palette bytes, the flag bytes.
inline void load_piece(GameMachine& m, const Piece& p) {
    write_record(m, p.blank_code, p.rows_minus_1, p.columns_minus_1);
    m.write16(RECORD + 14, p.attribute);
    const uint32_t t = p.tiles();
    m.write8(DATA, p.header_1);
    m.write8(DATA + 1, p.high_byte);
    for (uint32_t i = 0; i < t; ++i) {
        m.write8(DATA + 2 + i, tile_byte(i));
        m.write8(DATA + 2 + t + i, palette_byte(p, i));
    }
    for (uint32_t i = 0; i < (t + 3) / 4; ++i) m.write8(DATA + 2 + 2 * t + i, i < p.flags.size() ? p.flags[i] : 0);
}

// The sprite that column c (in data order) goes to: the run's last sprite first.
inline uint32_t sprite_of_column(const Piece& p, uint32_t first_sprite, uint32_t c) {
    return first_sprite + p.columns_minus_1 - c;
}

inline DrawnPiece drawn(const Piece& p, uint32_t first_sprite) {
    return {p.rows_minus_1 + 1u, p.columns_minus_1 + 1u,
            [&p, first_sprite](uint32_t c) { return sprite_of_column(p, first_sprite, c); },
            [&p](uint32_t i) { return tile_number(p, i); }, [&p](uint32_t i) { return attribute_word(p, i); }};
}

inline void expect_piece_drawn(const Piece& p, uint32_t first_sprite) { expect_drawn(drawn(p, first_sprite)); }

using PieceRun = WriterRun;

// Runs the set-up from the writer table's jump with D5 naming first_sprite, through writer 12,
// until it returns to the caller.
inline PieceRun run_piece(GameMachine& m, const Piece& p, uint32_t first_sprite) {
    load_piece(m, p);
    return run_from_setup(m, SETUP, p.tiles(), first_sprite);
}

// The registers as the set-up leaves them for a run of `p` with its last sprite at `sprite`,
// for runs that start inside a column: D3 large so that no flag byte is due, D1 = 0 so that
// no flag bit is set.
inline void load_column_state(GameMachine& m, const Piece& p, uint32_t sprite) {
    load_piece(m, p);
    const uint32_t t = p.tiles();
    m.a(0) = DATA + 2;
    m.a(1) = DATA + 2 + t;
    m.a(2) = DATA + 2 + 2 * t;
    m.a(3) = step(p.rows_minus_1);
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x00400000;
    m.d(1) = 0;
    m.d(2) = p.high_byte << 8;
    m.d(3) = 100;
    m.d(4) = 0x00010000;
    m.d(5) = (64 * sprite) << 16;
    m.d(7) = p.columns_minus_1;
    set_ccr(m, 0);
}

}  // namespace column_writer_12
