// The control words of a display-list sprite record: per column the shrink and horizontal
// position words as one long write each (address, then word), the vertical word into the
// work-RAM table with its height cleared where the column is hidden or the flicker phase skips
// the pass, the position advanced by each column's width, one sprite a column; the costs of the
// set-up paths and of a column, the budget exit at the loop head, and the entry inside the pass
// counter's read.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t WRITE_CONTROLS = 0x005538, LOOP_HEAD = 0x00559A, COLUMN_WORDS = 0x00559E;
constexpr uint32_t SET_ATTRIBUTE_MASK = 0x0076DE, SET_PALETTE_BYTE = 0x007922;
constexpr uint32_t PASS_COUNTER = 0x104196, TOGGLE = 0x1056D0, VPOS_TABLE = 0x107368, SLOT_OFFSET = 0x107660;
constexpr uint32_t ATTRIBUTE = 0x107F4E, LINK_A = 0x107F52, LINK_B = 0x107F54;
constexpr uint32_t RECORD = 0x105800;
constexpr uint8_t VERTICAL_SIZE = 0x9C;  // the low byte the size set-up leaves in sprite_attribute

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

struct Case {
    const char* what;
    uint8_t columns_minus_1, byte_17, byte_30, pass_counter;
    uint32_t mask;
    uint16_t toggle, slot_offset, link_a, link_b;
    std::vector<uint8_t> widths;  // the horizontal size set-up gives each column
    bool height;                  // the height field is filled in
};

const Case cases[] = {
    {"one column, first sprite of the buffer", 0, 3, 0x00, 0, 0xFFFFFFFF, 0, 0, 0x0010, 240, {15}, true},
    {"other buffer half, position's low bit", 0, 3, 0x00, 0, 0xFFFFFFFF, 0x00BE, 0, 0x0010, 241, {15}, true},
    {"second column hidden", 1, 7, 0x00, 0, 0x80000000, 0, 5, 0x0100, 0x0120, {15, 15}, true},
    {"full widths step 16 pixels", 3, 1, 0x80, 0, 0xFFFFFFFF, 0x00BE, 0x0020, 0xFFF8, 0x00F0, {15, 15, 15, 15}, true},
    {"zero widths step 1 pixel", 2, 1, 0x3E, 1, 0xFFFFFFFF, 0, 0x0010, 0x0000, 0x0100, {0, 0, 0}, true},
    {"width byte $FF steps 0 pixels", 1, 1, 0x00, 0, 0xFFFFFFFF, 0, 0, 0x0040, 0x0100, {0xFF, 3}, true},
    {"bit 0 flicker, even pass: shown", 1, 2, 0x01, 0x10, 0xFFFFFFFF, 0, 0, 0x0020, 0x0100, {7, 7}, true},
    {"bit 0 flicker, odd pass: height 0", 1, 2, 0x01, 0x11, 0xFFFFFFFF, 0, 0, 0x0020, 0x0100, {7, 7}, false},
    {"bit 6 flicker, odd pass: shown", 1, 2, 0x40, 0x11, 0xFFFFFFFF, 0, 0, 0x0020, 0x0100, {7, 7}, true},
    {"bit 6 flicker, even pass: height 0", 1, 2, 0x40, 0x10, 0xFFFFFFFF, 0, 0, 0x0020, 0x0100, {7, 7}, false},
    {"both flicker bits, odd pass: height 0", 0, 2, 0x41, 0x01, 0xFFFFFFFF, 0, 0, 0x0020, 0x0100, {7}, false},
    {"more than 32 columns: the rest hidden", 33, 0, 0x00, 0, 0xFFFFFFFF, 0, 0, 0, 0x0100,
     std::vector<uint8_t>(34, 1), true},
};

TEST(WriteSpriteRecordControls, WritesEachColumnsWords) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(RECORD + 17, c.byte_17);
        m.write8(RECORD + 18, c.columns_minus_1);
        m.write32(RECORD + 22, c.mask);
        m.write8(RECORD + 30, c.byte_30);
        m.write8(PASS_COUNTER, c.pass_counter);
        m.write16(TOGGLE, c.toggle);
        m.write16(SLOT_OFFSET, c.slot_offset);
        m.write16(LINK_A, c.link_a);
        m.write16(LINK_B, c.link_b);
        m.stand_in(SET_ATTRIBUTE_MASK, [](GameMachine& g) { g.write16(ATTRIBUTE, VERTICAL_SIZE); });
        size_t column = 0;
        m.stand_in(SET_PALETTE_BYTE, [&](GameMachine& g) { g.write8(ATTRIBUTE, c.widths.at(column++)); });
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        m.d(5) = 0x5A5A0000;
        m.d(6) = 0x0000C0DE;
        for (uint32_t a = 0x8000; a < 0x8800; ++a) video_state.vram[vram_index(static_cast<uint16_t>(a))] = 0xEEEE;
        ASSERT_TRUE(m.call(WRITE_CONTROLS));

        const size_t n = c.columns_minus_1 + 1u;
        EXPECT_EQ(column, n);
        const uint16_t s = static_cast<uint16_t>(c.slot_offset + c.toggle);  // s1 - 1
        uint16_t y = static_cast<uint16_t>((c.link_b - 0xF0) << 7);
        if (c.height) y = static_cast<uint16_t>((y & 0xFF00) | static_cast<uint8_t>((y | c.byte_17) + 1));
        uint16_t x = static_cast<uint16_t>(c.link_a << 7);
        for (size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            const uint16_t address = static_cast<uint16_t>(0x8001 + s + k);
            EXPECT_EQ(vram(address), static_cast<uint16_t>(c.widths[k] << 8 | VERTICAL_SIZE));
            EXPECT_EQ(vram(static_cast<uint16_t>(address + 0x400)), x);
            const bool visible = k < 32 && (c.mask << k & 0x80000000u);
            EXPECT_EQ(m.read16(VPOS_TABLE + 2u * s + 2u * static_cast<uint32_t>(k)), visible ? y : (y & 0xFF00));
            x = static_cast<uint16_t>(x + ((c.widths[k] + 1) & 0xFF) * 128);
        }
        EXPECT_EQ(m.read16(VPOS_TABLE + 2u * s + 2u * n), 0) << "nothing past the last column";
        EXPECT_EQ(vram(static_cast<uint16_t>(0x8001 + s + n)), 0xEEEE);
        EXPECT_EQ(m.read16(SLOT_OFFSET), static_cast<uint16_t>(c.slot_offset + n));
        EXPECT_EQ(m.d(7), 0x0000FFFFu);
        EXPECT_EQ(m.d(1), 0x00010000u);
        EXPECT_EQ(m.d(4), static_cast<uint32_t>(0x8401 + s + n) << 16 | x);
        EXPECT_EQ(m.d(5), 0x5A5A0000u | y);
        EXPECT_EQ(m.d(6), static_cast<uint32_t>(0x8001 + s + n) << 16 | static_cast<uint16_t>(c.widths[n - 1] << 8 | VERTICAL_SIZE));
        EXPECT_EQ(m.a(1), VPOS_TABLE + 2u * s + 2u * n);
        const uint64_t shifted = n >= 32 ? 0 : uint64_t{c.mask} << n;
        EXPECT_EQ(m.d(2), static_cast<uint32_t>(shifted));
    }
}

// The stated costs up to the first call of the width set-up, from each entry of the set-up:
// no flicker (A), shown by the phase (B), not shown on this pass (C).
TEST(WriteSpriteRecordControls, SetUpCostsFromEachEntry) {
    struct Path {
        uint32_t entry;
        uint8_t byte_30, pass_counter;
        uint32_t d0;  // the flicker bits, for the entries after they are taken
        int64_t cycles;
        uint64_t instructions;
    };
    const Path paths[] = {
        {0x00553C, 0x00, 0, 0, 256, 25}, {0x00553C, 0x01, 0, 0, 296, 29}, {0x00553C, 0x01, 1, 0, 278, 27},
        {0x005540, 0x00, 0, 0, 244, 24}, {0x005540, 0x40, 1, 0, 284, 28}, {0x005540, 0x40, 0, 0, 266, 26},
        {0x005550, 0x00, 0, 0, 184, 19}, {0x005550, 0x41, 0, 0x41, 224, 23}, {0x005550, 0x41, 1, 0x41, 206, 21},
        {0x005554, 0x00, 0, 0x01, 212, 22}, {0x005554, 0x00, 0, 0x40, 194, 20},
        {0x005556, 0x00, 0, 0x01, 220, 22}, {0x005556, 0x00, 0, 0x40, 202, 20},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(testing::Message() << std::hex << p.entry << " +30 $" << int(p.byte_30) << " pass " << int(p.pass_counter));
        GameMachine m;
        m.write8(RECORD + 30, p.byte_30);
        m.write8(PASS_COUNTER, p.pass_counter);
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        m.d(0) = p.d0;
        // The entry inside the counter's read ANDs D0 with an all-ones video word: D0 is kept.
        video_state.vram_addr = 0x0100;
        video_state.vram[vram_index(0x0100)] = 0xFFFF;
        // Entered after the Z test of the flicker bits, the branch at $005550 follows Z as found.
        set_ccr(m, p.byte_30 ? 0x00 : 0x04);
        const Counters before = counters();
        m.run_block(p.entry);
        EXPECT_EQ(m.pc(), SET_PALETTE_BYTE);
        EXPECT_EQ(m.read32(m.a(7)), COLUMN_WORDS);
        expect_added(before, p.cycles, p.instructions);
    }
}

TEST(WriteSpriteRecordControls, FirstCallAndSetUpFlags) {
    GameMachine m;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    set_ccr(m, 0x1F);
    const uint32_t sp = m.a(7);
    Counters before = counters();
    m.run_block(WRITE_CONTROLS);
    EXPECT_EQ(m.pc(), SET_ATTRIBUTE_MASK);
    EXPECT_EQ(m.read32(sp - 4), 0x0000553Cu);
    expect_added(before, 18, 1);
    EXPECT_EQ(ccr(), 0x1F) << "flags as on entry";

    m.write16(LINK_A, 0x0200);  // bit 9: X at the call of the width set-up
    m.a(7) += 4;
    m.run_block(0x00553C);
    EXPECT_EQ(m.pc(), SET_PALETTE_BYTE);
    EXPECT_EQ(ccr(), 0x10);
}

struct ColumnCost {
    const char* what;
    uint32_t d2;
    uint16_t d7;
    int64_t budget;
    uint32_t next_pc;
    int64_t cycles;
    uint64_t instructions;
};

TEST(WriteSpriteRecordControls, ColumnCostsAndTheBudgetExit) {
    const ColumnCost cases[] = {
        {"visible, next column", 0x80000000, 1, INT64_MAX, SET_PALETTE_BYTE, 152, 16},
        {"hidden, next column", 0x7FFFFFFF, 1, INT64_MAX, SET_PALETTE_BYTE, 170, 17},
        {"visible, budget", 0x80000000, 1, 0, LOOP_HEAD, 134, 15},
        {"hidden, budget", 0x00000000, 1, 0, LOOP_HEAD, 152, 16},
        {"visible, last column", 0x80000000, 0, 0, GameMachine::RETURN_SENTINEL, 154, 16},
        {"hidden, last column", 0x00000000, 0, 0, GameMachine::RETURN_SENTINEL, 172, 17},
    };
    for (const ColumnCost& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        m.a(1) = VPOS_TABLE + 8;
        m.d(1) = 0x00010000;
        m.d(2) = c.d2;
        m.d(4) = 0x84050000;
        m.d(5) = 0x00001234;
        m.d(6) = 0x80050000;
        m.d(7) = c.d7;
        m.write16(SLOT_OFFSET, 0x7FFF);
        m.write16(ATTRIBUTE, 0x0310);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        m.run_block(COLUMN_WORDS, c.budget);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(vram(0x8005), 0x0310);
        EXPECT_EQ(vram(0x8405), 0x0000);
        EXPECT_EQ(m.read16(VPOS_TABLE + 8), c.d2 & 0x80000000u ? 0x1234 : 0x1200);
        EXPECT_EQ(m.d(4), 0x84060200u) << "width 3: 4 pixels";
        EXPECT_EQ(m.read16(SLOT_OFFSET), 0x8000);
        EXPECT_EQ(ccr() & 0x0F, 0x0A) << "N and V of the increment from $7FFF";
    }
}

// A budget exit at the loop head resumes there with the width call of the next column.
TEST(WriteSpriteRecordControls, ResumeAtTheLoopHead) {
    GameMachine m;
    m.a(7) -= 4;
    const uint32_t sp = m.a(7);
    const Counters before = counters();
    m.run_block(LOOP_HEAD);
    EXPECT_EQ(m.pc(), SET_PALETTE_BYTE);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(m.a(7)), COLUMN_WORDS);
    expect_added(before, 18, 1);
}

TEST(WriteSpriteRecordControls, SlotOffsetWrapSetsCarryAndZero) {
    GameMachine m;
    m.a(6) = 0x3C0000;
    m.a(1) = VPOS_TABLE;
    m.d(2) = 0xFFFFFFFF;
    m.d(7) = 0;
    m.write16(SLOT_OFFSET, 0xFFFF);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(COLUMN_WORDS);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read16(SLOT_OFFSET), 0);
    EXPECT_EQ(ccr(), 0x15);
}

// Entered at the displacement word of the pass counter's read, the word runs as AND.L D0,(A6):
// the video RAM word w at the current address is read twice; with D0 all ones the address is
// set to w and w is stored there.
TEST(WriteSpriteRecordControls, EntryInsideTheCounterReadAndsIntoTheVideoPorts) {
    GameMachine m;
    m.a(4) = RECORD;
    m.a(6) = 0x3C0000;
    m.d(0) = 0xFFFFFFFF;
    m.d(1) = 0x00000001;
    video_state.vram_addr = 0x0100;
    video_state.vram_modulo = 1;
    video_state.vram[vram_index(0x0100)] = 0x0042;
    m.run_block(0x005556);
    EXPECT_EQ(video_state.vram[vram_index(0x0042)], 0x0042);
    EXPECT_EQ(video_state.vram_addr, 0x0043);
    EXPECT_EQ(m.pc(), SET_PALETTE_BYTE);
}

}  // namespace
