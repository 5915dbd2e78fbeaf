// Shared set-up for the tests of sprite_writer_3: a piece record, its three lists in work RAM
// and the registers as the writer-3 set-up leaves them for the column head.
#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/cpu_state.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer3 {

// From the sprite writers' shared fixture.
using sprite_writers::RECORD, sprite_writers::SPRITE_WORD, sprite_writers::vram;
constexpr uint32_t TILES = sprite_writers::DATA, OFFSETS = 0x106100, BIT_PAIRS = 0x106200;
constexpr uint32_t HEAD = 0x003EFA, LOOP_END = 0x00420A, WRITER_TAIL = 0x004F70;
constexpr uint16_t COLUMN = 0x2FC0;

constexpr uint32_t step_start(uint32_t k) { return 0x003F04 + 48 * k; }

// Registers for the column head: w + 1 tiles a column, columns_minus_1 + 1 columns, tile byte i
// = i, palette offsets and bit pairs 0 unless the test writes them. The record's byte +13 is $FF
// so that a real tail would return at once.
inline void set_writer_3(GameMachine& m, uint16_t base, uint16_t w, uint8_t columns_minus_1,
                         uint8_t tile_high = 0x12) {
    for (uint32_t i = 0; i < 256; ++i) m.write8(TILES + i, static_cast<uint8_t>(i));
    sprite_writers::write_record(m, 0xFF, w, columns_minus_1);
    m.write16(RECORD + 14, base);
    m.a(0) = TILES;
    m.a(1) = OFFSETS;
    m.a(2) = BIT_PAIRS;
    m.a(3) = 0x0041D4 - 48u * w;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0002;
    m.d(1) = 0x00001100;  // bits 8-31 of D1 are never changed
    m.d(2) = static_cast<uint32_t>(tile_high) << 8;
    m.d(3) = 0;
    m.d(4) = 0x0040;
    m.d(5) = COLUMN;
    m.d(6) = 48u * w;
    m.d(7) = columns_minus_1;
    sprite_writers::clear_vram();
    sprite_writers::aim_data_port(0);
}

// One run of a routine entered inside a column: D0 = $FFFF5A7E, `sprite_word` = $4400 as an
// earlier step left it, base word $0300, D2 = $1200, palette offset 3 for the first byte read
// and 0 after it, D1's low byte and D3 as given. It must end at the tail's call with the column's
// remaining words written from VRAM address COLUMN on.
struct EntryCase {
    const char* what;
    uint32_t entry;
    uint8_t ccr;
    uint16_t d3;
    uint8_t d1;
    uint16_t first_word;  // the first word written, when any is
    uint32_t writes;
    uint32_t tile_bytes, offsets, bit_pair_bytes;  // A0, A1 and A2's advance
    int64_t cycles;
    uint64_t instructions;
};

inline void check_entry_case(const EntryCase& c) {
    GameMachine m;
    set_writer_3(m, 0x0300, 15, 0);
    m.write8(OFFSETS, 3);
    m.write16(SPRITE_WORD, 0x4400);
    m.d(0) = 0xFFFF5A7E;
    m.d(1) = 0x00001100u | c.d1;
    m.d(3) = c.d3;
    video_state.vram_addr = COLUMN;
    m.flag(FLAG_X) = c.ccr >> 4 & 1;
    m.flag(FLAG_N) = c.ccr >> 3 & 1;
    m.flag(FLAG_Z) = c.ccr >> 2 & 1;
    m.flag(FLAG_V) = c.ccr >> 1 & 1;
    m.flag(FLAG_C) = c.ccr & 1;
    const uint32_t stack = m.a(7);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    m.run_block(c.entry);
    EXPECT_EQ(cpu.cycles - cycles, c.cycles);
    EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    EXPECT_EQ(m.pc(), WRITER_TAIL);
    EXPECT_EQ(m.a(7), stack - 4);
    EXPECT_EQ(m.read32(m.a(7)), LOOP_END);
    EXPECT_EQ(m.d(5), COLUMN + 0x40u);
    EXPECT_EQ(m.d(4), 0x40u);
    EXPECT_EQ(video_state.vram_addr, COLUMN + c.writes);
    if (c.writes > 0) {
        EXPECT_EQ(vram(COLUMN), c.first_word);
    }
    EXPECT_EQ(m.a(0), TILES + c.tile_bytes);
    EXPECT_EQ(m.a(1), OFFSETS + c.offsets);
    EXPECT_EQ(m.a(2), BIT_PAIRS + c.bit_pair_bytes);
}

}  // namespace writer3
