// A small fixture for tile-column writer 15 and its set-up: a sprite (record and tile data),
// the words each of its tiles must put into the sprite tile maps, and a run of the whole sprite
// through the set-up, with the common tail stood in to record its calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer_15 {

using namespace sprite_writers;

constexpr uint32_t SETUP = 0x006AF0;
constexpr uint32_t HEAD = 0x006B3A, RETURN_POINT = 0x006DF0;
constexpr uint32_t WRITER_16_FIRST_STEP = 0x0070A0;

// Step j (0 to 15) counted from the last one: a column of j + 1 tiles starts there.
constexpr uint32_t step(int j) { return 0x006DB8 - 42u * static_cast<uint32_t>(j); }

struct Sprite {
    uint8_t tail_control = 0xFF;  // byte +13: $FF draws without the tail
    uint16_t attributes = 0x2C30;  // word +14; bit 0 picks writer 16
    uint16_t last_tile = 0;  // word +16
    uint8_t last_column = 0;  // byte +18
    uint8_t nibble = 0;  // header byte 0: ORed into bits 7-4 of byte +15 when not 0
    uint8_t bank = 0x5A;  // header byte 1: the high byte of tile words with a bank bit of 0
    uint8_t palette = 0x10;  // added to the palette byte of sprite_word
    std::vector<uint8_t> flags;  // one per four tiles; missing ones read as 0
    uint32_t tiles() const { return (last_tile + 1u) * (last_column + 1u); }
};

inline uint8_t tile_byte(uint32_t i) { return static_cast<uint8_t>(0x11 + 3 * i); }
inline uint32_t palette_address(const Sprite& s) { return DATA + 2 + s.tiles(); }
inline uint32_t flags_address(const Sprite& s) { return palette_address(s) + 1; }

inline void load_sprite(GameMachine& m, const Sprite& s) {
    write_record(m, s.tail_control, s.last_tile, s.last_column);
    m.write16(RECORD + 14, s.attributes);
    m.write8(DATA, s.nibble);
    m.write8(DATA + 1, s.bank);
    for (uint32_t i = 0; i < s.tiles(); ++i) m.write8(DATA + 2 + i, tile_byte(i));
    m.write8(palette_address(s), s.palette);
    for (uint32_t i = 0; i < (s.tiles() + 3) / 4; ++i)
        m.write8(flags_address(s) + i, i < s.flags.size() ? s.flags[i] : 0);
}

// sprite_word after the set-up: the nibble into bits 7-4, the palette byte onto bits 15-8.
inline uint16_t template_word(const Sprite& s) {
    uint16_t word = s.attributes;
    if (s.nibble) word = static_cast<uint16_t>(word | (s.nibble & 0x0F) << 4);
    return static_cast<uint16_t>(word + (s.palette << 8));
}

inline unsigned flag_pair(const Sprite& s, uint32_t i) {
    return tile_bits(s.flags, i);
}

inline uint16_t tile_word(const Sprite& s, uint32_t i) {
    const uint16_t high = (flag_pair(s, i) & 2) ? 0 : static_cast<uint16_t>(s.bank << 8);
    return static_cast<uint16_t>(high | tile_byte(i));
}

inline uint16_t attribute_word(const Sprite& s, uint32_t i) {
    return static_cast<uint16_t>((template_word(s) & 0xFF31) | ((flag_pair(s, i) & 1) ? 2 : 0));
}

// Every tile's two words in the sprite its column goes to, from first_sprite upwards.
inline DrawnPiece drawn(const Sprite& s, uint32_t first_sprite) {
    return {s.last_tile + 1u, s.last_column + 1u, [first_sprite](uint32_t c) { return first_sprite + c; },
            [&s](uint32_t i) { return tile_word(s, i); }, [&s](uint32_t i) { return attribute_word(s, i); }, "map"};
}

inline void expect_sprite_drawn(const Sprite& s, uint32_t first_sprite) { expect_drawn(drawn(s, first_sprite)); }

using SpriteRun = WriterRun;

// The sprite and the registers the column-writer dispatch hands over.
inline void load_dispatch_state(GameMachine& m, const Sprite& s, uint32_t first_sprite) {
    load_sprite(m, s);
    load_dispatch_registers(m, s.tiles(), first_sprite);
}

// Runs the set-up as the dispatch enters it, through the writer, until it returns.
inline SpriteRun run_sprite(GameMachine& m, const Sprite& s, uint32_t first_sprite) {
    load_sprite(m, s);
    return run_from_setup(m, SETUP, s.tiles(), first_sprite);
}

// The registers inside a column, as the set-up leaves them for `s` at `sprite`, with D3 large
// so that no flag byte is due and D1 = 0 so that no flag bit is set.
inline void load_column_state(GameMachine& m, const Sprite& s, uint32_t sprite) {
    load_sprite(m, s);
    m.a(0) = DATA + 2;
    m.a(2) = flags_address(s);
    m.a(3) = step(s.last_tile);
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0x00010000;
    m.d(1) = 0;
    m.d(2) = static_cast<uint32_t>(s.bank) << 8;
    m.d(3) = 100;
    m.d(4) = template_word(s);
    m.d(5) = (64 * sprite) << 16;
    m.d(7) = s.last_column;
    set_ccr(m, 0);
}

}  // namespace writer_15
