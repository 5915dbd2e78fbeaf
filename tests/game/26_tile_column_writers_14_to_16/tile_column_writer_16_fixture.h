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
#include "machine/video.h"

namespace writer_16 {

constexpr uint32_t SETUP = 0x006E00, HEAD = 0x006E22, COLUMN_END = 0x0070CA, RETURN_POINT = 0x0070D8;
constexpr uint32_t TAIL = 0x00712E;
constexpr uint32_t RECORD = 0x105800, TILES = 0x106000, FLAGS = 0x106800;
constexpr uint32_t SPRITE_TABLE_INDEX = 0x107662;

// Tile step j counted from the end: a column of j + 1 tiles starts there.
constexpr uint32_t step(int j) { return 0x0070A0 - 42u * static_cast<uint32_t>(j); }

inline uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

inline void clear_vram() {
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0;
}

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
    const uint8_t flags = i / 4 < s.flags.size() ? s.flags[i / 4] : 0;
    return flags >> (6 - 2 * (i % 4)) & 3;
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
    m.write8(RECORD + 13, s.tail_control);
    m.write16(RECORD + 14, s.attributes);
    m.write16(RECORD + 16, s.last_tile);
    m.write8(RECORD + 18, s.last_column);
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

// One call of the stood-in tail: D5 and D6 as the column end hands them over, and the return
// address on the stack.
struct TailCall {
    uint32_t d5, d6, return_address;
    bool operator==(const TailCall&) const = default;
};

inline void PrintTo(const TailCall& c, std::ostream* os) {
    *os << std::hex << "{D5 $" << c.d5 << " D6 $" << c.d6 << " ret $" << c.return_address << "}";
}

inline void record_tail_calls(GameMachine& m, std::vector<TailCall>& calls) {
    m.stand_in(TAIL, [&calls](GameMachine& g) { calls.push_back({g.d(5), g.d(6), g.read32(g.a(7))}); });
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
