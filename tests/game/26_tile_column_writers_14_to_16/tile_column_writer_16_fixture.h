// A small fixture for tile-column writer 16: a record and its byte streams, the registers that
// the pair set-up hands over at $006E00, the words each tile must put into the sprite tile map,
// and the common tail stood in to record its calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer_16 {

using namespace sprite_writers;

constexpr uint32_t SETUP = 0x006E00, HEAD = 0x006E22, COLUMN_END = 0x0070CA, RETURN_POINT = 0x0070D8;
constexpr uint32_t TILES = DATA, FLAGS = 0x106800;

// Tile step j counted from the end: a column of j + 1 tiles starts there.
constexpr uint32_t step(int j) { return 0x0070A0 - 42u * static_cast<uint32_t>(j); }

struct Shape {
    uint8_t tail_control = 0xFF;  // byte +13: $FF draws without the tail
    uint16_t last_tile = 0;  // word +16
    uint8_t last_column = 0;  // byte +18
    uint16_t attributes = 0x2C35;  // the template in D4 (bit 0 set on this writer's path)
    uint8_t bank_high = 0x12;  // D2 bits 15-8
    std::vector<uint8_t> flags;  // one per four tiles; missing ones read as 0
    uint32_t rows() const { return last_tile + 1u; }
    uint32_t tiles() const { return rows() * (last_column + 1u); }
};

inline uint8_t tile_byte(uint32_t i) { return static_cast<uint8_t>(0x40 + i); }

inline unsigned flag_bits(const Shape& s, uint32_t i) {
    return tile_bits(s.flags, i);
}

inline uint16_t tile_word(const Shape& s, uint32_t i) {
    const unsigned high = flag_bits(s, i) & 2 ? 0 : s.bank_high;
    return static_cast<uint16_t>(high << 8 | tile_byte(i));
}

inline uint16_t attribute_word(const Shape& s, uint32_t i) {
    return static_cast<uint16_t>((s.attributes & 0xFF31) | (flag_bits(s, i) & 1 ? 2 : 0));
}

// Record, streams and the registers on arrival at the set-up; D5 names `first_sprite` with
// address bits 5-0 and the data word not yet clean.
inline void load_shape(GameMachine& m, const Shape& s, uint32_t first_sprite) {
    write_record(m, s.tail_control, s.last_tile, s.last_column);
    m.write16(RECORD + 14, s.attributes);
    for (uint32_t i = 0; i < s.tiles(); ++i) m.write8(TILES + i, tile_byte(i));
    for (uint32_t i = 0; i < s.tiles() / 4 + 2; ++i) m.write8(FLAGS + i, i < s.flags.size() ? s.flags[i] : 0);
    m.a(0) = TILES;
    m.a(2) = FLAGS;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x00010000;
    m.d(1) = 0xABCDEF00;
    m.d(2) = static_cast<uint32_t>(s.bank_high) << 8 | 0x77;
    m.d(3) = 0x00000000;
    m.d(4) = 0x55550000 | s.attributes;
    m.d(5) = (64 * first_sprite + 5) << 16 | 0x1234;
}

// Registers for a run that starts inside a column: D3 large so that no flag byte is due, D1 = 0
// so that no flag bit is set, the tail called (byte +13 = 0), one column left.
inline void load_column_state(GameMachine& m, uint32_t sprite) {
    Shape s;
    s.tail_control = 0x00;
    s.last_tile = 15;
    s.attributes = 0x2C30;
    load_shape(m, s, sprite);
    m.d(1) = 0;
    m.d(3) = 100;
    m.d(5) = (64 * sprite) << 16 | 0x0555;
    m.d(7) = 0;
    m.a(3) = step(15);
    set_ccr(m, 0);
}

}  // namespace writer_16
