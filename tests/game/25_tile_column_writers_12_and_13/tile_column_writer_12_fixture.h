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
#include "machine/video.h"

namespace column_writer_12 {

constexpr uint32_t SETUP = 0x005DDE;
constexpr uint32_t HEAD = 0x0061A6, COLUMN_END = 0x0064EE, RETURN = 0x0064FC;
constexpr uint32_t TAIL = 0x00712E;
constexpr uint32_t RECORD = 0x105800, DATA = 0x106000;
constexpr uint32_t SPRITE_WORD = 0x107F56, SPRITE_TABLE_INDEX = 0x107662;

// The step that a column of k + 1 tiles starts at; the last step (k = 0) is at $0064BA.
constexpr uint32_t step(int k) { return 0x0064BA - 52u * static_cast<uint32_t>(k); }

inline uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

inline void clear_vram() {
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0;
}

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
    const uint8_t byte = i / 4 < p.flags.size() ? p.flags[i / 4] : 0;
    return byte >> (6 - 2 * (i % 4)) & 3;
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
    m.write8(RECORD + 13, p.blank_code);
    m.write16(RECORD + 14, p.attribute);
    m.write16(RECORD + 16, p.rows_minus_1);
    m.write8(RECORD + 18, p.columns_minus_1);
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

inline void expect_piece_drawn(const Piece& p, uint32_t first_sprite) {
    const uint32_t rows = p.rows_minus_1 + 1u;
    for (uint32_t c = 0; c <= p.columns_minus_1; ++c) {
        const uint32_t sprite = sprite_of_column(p, first_sprite, c);
        for (uint32_t t = 0; t < rows; ++t) {
            const uint32_t i = c * rows + t;
            SCOPED_TRACE(testing::Message() << "column " << c << " tile " << t);
            EXPECT_EQ(vram(64 * sprite + 2 * t), tile_number(p, i));
            EXPECT_EQ(vram(64 * sprite + 2 * t + 1), attribute_word(p, i));
        }
        EXPECT_EQ(vram(64 * sprite + 2 * rows), 0) << "the list after column " << c << " is the tail's";
    }
}

// One call of the stood-in tail: D5 and D6 as the column end hands them over, and the
// return address on the stack.
struct TailCall {
    uint32_t d5, d6, return_address;
    bool operator==(const TailCall&) const = default;
};

inline void PrintTo(const TailCall& c, std::ostream* os) {
    *os << std::hex << "{D5 $" << c.d5 << " D6 $" << c.d6 << " ret $" << c.return_address << "}";
}

struct PieceRun {
    std::vector<TailCall> tail_calls;
    bool returned = false;
};

inline void stand_in_tail(GameMachine& m, std::vector<TailCall>& calls) {
    m.stand_in(TAIL, [&calls](GameMachine& g) { calls.push_back({g.d(5), g.d(6), g.read32(g.a(7))}); });
}

// Runs the set-up from the writer table's jump with D5 naming first_sprite, through writer 12,
// until it returns to the caller.
inline PieceRun run_piece(GameMachine& m, const Piece& p, uint32_t first_sprite) {
    PieceRun run;
    stand_in_tail(m, run.tail_calls);
    load_piece(m, p);
    m.a(0) = DATA;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(1) = p.tiles();
    m.d(5) = (64 * first_sprite) << 16 | 0x1234;
    run.returned = m.call(SETUP);
    return run;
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
