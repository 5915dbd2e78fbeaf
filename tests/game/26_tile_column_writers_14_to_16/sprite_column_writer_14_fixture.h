// A small fixture for tile-column writer 14: an object (record, tile words and flag bytes), the
// words each of its tiles must put into the sprite tile maps, the registers the prologue leaves
// at the loop head, and the common tail stood in to record its calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer_14 {

using namespace sprite_writers;

constexpr uint32_t HEAD = 0x00682E, COLUMN_END = 0x006AD6, RETURN_POINT = 0x006AE4;
constexpr uint32_t TILES = DATA, FLAGS = 0x106400;

// Tile step k (1-16); a column of n tiles starts at step 17 - n.
constexpr uint32_t step(int k) { return 0x006836 + 42u * static_cast<uint32_t>(k - 1); }
constexpr uint32_t first_step(uint32_t tiles) { return step(17 - static_cast<int>(tiles)); }

struct Object {
    uint8_t tail_code = 0xFF;  // byte 13: $FF draws without the tail
    uint16_t attributes = 0x2CFF;  // D2: palette and horizontal flip kept, bits 1-7 rebuilt
    uint16_t tiles_minus_1 = 0;
    uint8_t columns_minus_1 = 0;
    std::vector<uint8_t> flags;  // one per four tiles; missing ones read as 0
    uint32_t rows() const { return tiles_minus_1 + 1u; }
    uint32_t tiles() const { return rows() * (columns_minus_1 + 1u); }
};

// Tile i's word is $8100 + 3i: non-zero, with its high byte's bit 0 clear.
inline uint16_t tile_word(uint32_t i) { return static_cast<uint16_t>(0x8200 + 3 * i); }

inline unsigned flag_bits(const Object& o, uint32_t i) {
    return tile_bits(o.flags, i);
}

// D2 with bits 1-7 cleared, tile number bit 16 for the first bit, the vertical flip for the second.
inline uint16_t attribute_word(const Object& o, uint32_t i) {
    const unsigned bits = flag_bits(o, i);
    return static_cast<uint16_t>((o.attributes & 0xFF01) | (bits & 2 ? 0x10 : 0) | (bits & 1 ? 2 : 0));
}

inline void load_object(GameMachine& m, const Object& o) {
    write_record(m, o.tail_code, o.tiles_minus_1, o.columns_minus_1);
    for (uint32_t i = 0; i < o.tiles() + 16; ++i) m.write16(TILES + 2 * i, tile_word(i));
    for (uint32_t i = 0; i < o.tiles() / 4 + 2; ++i) m.write8(FLAGS + i, i < o.flags.size() ? o.flags[i] : 0);
}

// The registers as the prologue leaves them at the loop head, D5 inside `last_sprite`'s map (the
// first column is drawn there, the others one sprite lower each).
inline void load_registers(GameMachine& m, const Object& o, uint32_t last_sprite) {
    load_object(m, o);
    m.a(0) = TILES;
    m.a(2) = FLAGS;
    m.a(3) = first_step(o.rows());
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x00400000;
    m.d(1) = 0x5A;
    m.d(2) = 0xBEEF0000u | o.attributes;
    m.d(3) = 0;
    m.d(4) = 0x00010000;
    m.d(5) = (64 * last_sprite + 7) << 16 | 0x1234;
    m.d(6) = 42u * o.tiles_minus_1;
    m.d(7) = o.columns_minus_1;
}

// Registers for a run that starts inside a column: D3 large so that no flag byte is due, D1 = 0
// so that no flag bit is set, the tail called (byte 13 = $10), D5 at the start of `sprite`'s map
// with a non-zero data word.
inline Object load_column_state(GameMachine& m, uint32_t sprite) {
    Object o;
    o.tail_code = 0x10;
    o.tiles_minus_1 = 15;
    load_registers(m, o, sprite);
    m.d(1) = 0;
    m.d(3) = 100;
    m.d(5) = (64 * sprite) << 16 | 0x0555;
    m.d(7) = 0;
    set_ccr(m, 0);
    return o;
}

}  // namespace writer_14
