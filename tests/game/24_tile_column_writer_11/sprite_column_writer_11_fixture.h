// A small fixture for tile-column writer 11: an object (record and byte streams), the words each
// of its tiles must put into the sprite tile lists, the registers the set-up leaves before the
// loop head, and a run of the whole object with the common tail stood in to record its calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer_11 {

using namespace sprite_writers;

constexpr uint32_t HEAD = 0x005E22, RETURN_POINT = 0x006178, COLUMN_END = 0x00616A;

// Tile unit k (0-15); a column of n tiles starts at unit 16 - n.
constexpr uint32_t unit(int k) { return 0x005E2A + 52u * static_cast<uint32_t>(k); }

struct Object {
    uint8_t tail_code = 0xFF;  // byte 13: $FF draws without the tail
    uint16_t sprite_word = 0x0300;  // word 14
    uint16_t tiles_minus_1 = 0;  // word 16
    uint8_t columns_minus_1 = 0;  // byte 18
    uint8_t tile_high = 0x12;  // the second header byte: D2's high byte
    std::vector<uint8_t> flags;  // one per four tiles; missing ones read as 0
    uint32_t rows() const { return tiles_minus_1 + 1u; }
    uint32_t tiles() const { return rows() * (columns_minus_1 + 1u); }
};

// Tile i's byte is $40 + i, its attribute byte $10 + i; the flags follow.
inline uint8_t tile_byte(uint32_t i) { return static_cast<uint8_t>(0x40 + i); }
inline uint8_t attribute_byte(uint32_t i) { return static_cast<uint8_t>(0x10 + i); }

inline unsigned flag_bits(const Object& o, uint32_t i) {
    return tile_bits(o.flags, i);
}

inline uint16_t tile_word(const Object& o, uint32_t i) {
    const unsigned high = flag_bits(o, i) & 2 ? 0 : o.tile_high;
    return static_cast<uint16_t>(high << 8 | tile_byte(i));
}

// The sprite word with the attribute byte added to its palette byte, + 2 for the second bit.
inline uint16_t sprite_word_of(const Object& o, uint32_t i) {
    return static_cast<uint16_t>(((o.sprite_word >> 8) + attribute_byte(i)) << 8 | (o.sprite_word & 0xFF));
}
inline uint16_t attribute_word(const Object& o, uint32_t i) {
    return static_cast<uint16_t>(sprite_word_of(o, i) + (flag_bits(o, i) & 1 ? 2 : 0));
}

inline void load_object(GameMachine& m, const Object& o) {
    write_record(m, o.tail_code, o.tiles_minus_1, o.columns_minus_1);
    m.write16(RECORD + 14, o.sprite_word);
    const uint32_t t = o.tiles();
    for (uint32_t i = 0; i < t; ++i) {
        m.write8(DATA + i, tile_byte(i));
        m.write8(DATA + t + i, attribute_byte(i));
    }
    for (uint32_t i = 0; i < (t + 3) / 4 + 1; ++i) m.write8(DATA + 2 * t + i, i < o.flags.size() ? o.flags[i] : 0);
}

// The registers as the set-up leaves them at the loop head, D5 inside `sprite`'s list.
inline void load_registers(GameMachine& m, const Object& o, uint32_t sprite) {
    load_object(m, o);
    const uint32_t t = o.tiles();
    m.a(0) = DATA;
    m.a(1) = DATA + t;
    m.a(2) = DATA + 2 * t;
    m.a(3) = unit(15) - 52u * o.tiles_minus_1;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x00400000;
    m.d(1) = t;
    m.d(2) = static_cast<uint32_t>(o.tile_high) << 8;
    m.d(3) = 0;
    m.d(4) = 0x00010000;
    m.d(5) = (64 * sprite + 7) << 16 | 0x1234;
    m.d(6) = 52u * o.tiles_minus_1;
    m.d(7) = o.columns_minus_1;
}

// Registers for a run that starts inside a column: D3 large so that no flag byte is due, D1 = 0
// so that no flag bit is set, the byte streams of a 16-tile object, the tail called (byte 13 =
// $10), D5 at the start of `sprite`'s list with a non-zero data word.
inline Object load_column_state(GameMachine& m, uint32_t sprite) {
    Object o;
    o.tail_code = 0x10;
    o.tiles_minus_1 = 15;
    load_registers(m, o, sprite);
    m.d(1) = 0;
    m.d(3) = 100;
    m.d(5) = (64 * sprite) << 16 | 0x0555;
    m.d(7) = 0;
    m.write16(SPRITE_WORD, 0x0700);
    set_ccr(m, 0);
    return o;
}

}  // namespace writer_11
