// tile_list_writer_5's steps entered at the jump's landing points, at resume points inside a
// step and inside an instruction (an extension word taken as an ORI.B): each runs the rest of its
// step and the steps after it, moves D5 to the next sprite and calls the tail with $0047B0 as the
// return address. sprite_writer_5_entry ($00468C) is also called as a subroutine.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_list_writer_5_fixture.h"

namespace {

using namespace writer5;

constexpr uint16_t COLUMN = 0x0C40;
constexpr uint32_t FLAG_BYTES = 0x106400;
constexpr uint16_t TEMPLATE = 0x33E1;  // bits 5-7 and 0 set: shows whether the step masked it

// What the rest of a step costs from each entry offset when no flag byte is read and both bits
// are clear, and the attribute word it writes from D0 = TEMPLATE with C clear and D1.b = 0.
struct RestOfStep {
    int offset;
    int64_t cycles;
    uint64_t instructions;
    bool writes_tile;
    uint16_t attribute;
};
constexpr RestOfStep REST[] = {
    {0, 66, 8, true, 0x3301},    // DBF D3
    {2, 68, 9, true, 0x3301},    // ORI.B #$1A,D6, then MOVEQ #3,D3
    {6, 60, 8, true, 0x3301},    // MOVEQ #3,D3
    {8, 56, 7, true, 0x3301},    // the tile word
    {10, 44, 6, false, 0x3301},  // ANDI.W
    {14, 36, 5, false, TEMPLATE},
    {16, 32, 4, false, TEMPLATE},
    {18, 42, 4, false, TEMPLATE},  // ORI.B #$40,D6; ORI.B #$01,(A0); the second BCC.W taken
    {20, 30, 4, false, TEMPLATE | 0x10},
    {22, 34, 3, false, TEMPLATE},  // ORI.B #$01,(A0); the second BCC.W taken
    {24, 22, 3, false, TEMPLATE},
    {26, 18, 2, false, TEMPLATE},
    {28, 16, 2, false, TEMPLATE},  // ORI.B #$40,D4; the write without + 2
    {30, 12, 2, false, TEMPLATE + 2},
    {32, 8, 1, false, TEMPLATE},
};

const RestOfStep& rest(int offset) {
    for (const RestOfStep& r : REST)
        if (r.offset == offset) return r;
    ADD_FAILURE() << "no offset " << offset;
    return REST[0];
}

// Every entry inside the steps, as step and offset.
struct Entry {
    uint32_t address;
    int step, offset;
};
constexpr Entry ENTRIES[] = {
    {0x0045C2, 2, 22}, {0x0045C4, 2, 24}, {0x0045C6, 2, 26}, {0x0045C8, 2, 28}, {0x0045E8, 3, 26},
    {0x0045EC, 3, 30}, {0x004600, 4, 16}, {0x004608, 4, 24}, {0x004610, 4, 32}, {0x004620, 5, 14},
    {0x004642, 6, 14}, {0x004646, 6, 18}, {0x004678, 8, 0},  {0x004682, 8, 10}, {0x004686, 8, 14},
    {0x00468C, 8, 20}, {0x0046C2, 10, 6}, {0x0046C4, 10, 8}, {0x0046C6, 10, 10}, {0x0046FC, 11, 30},
    {0x004700, 12, 0}, {0x004710, 12, 16}, {0x004716, 12, 22}, {0x004720, 12, 32}, {0x004752, 14, 14},
    {0x004766, 15, 0}, {0x004768, 15, 2},  {0x004786, 15, 32}, {0x004788, 16, 0},
};

// From every entry: the words reach video RAM in order (the entry's step as the table above
// says, then a tile word and $3301 per later step), the ORI.B on (A0) of the entries inside the
// ORI.W sets bit 8 of the next tile word, the ones on D6 show, D3 = 3 from +2 and +6 brings a
// byte load four steps later, and the run ends at the tail's call with $0047B0 pushed.
TEST(SpriteWriter5Steps, EveryEntryRunsTheRestOfTheColumn) {
    for (const Entry& e : ENTRIES) {
        SCOPED_TRACE(e.address);
        ASSERT_EQ(e.address, step(e.step) + e.offset);
        const RestOfStep& r = rest(e.offset);
        GameMachine m;
        prepare_steps(m, COLUMN, FLAG_BYTES);
        m.d(0) = 0x00010000u | TEMPLATE;
        m.d(1) = 0x12345600;
        m.d(3) = 100;
        m.d(4) = 0x00000040;
        m.d(6) = 0x00000000;
        m.d(7) = 0x00000005;
        set_ccr(m, 0x00);
        const uint32_t stack = m.a(7);
        const auto before = registers();
        Counters start = counters();
        m.pc() = e.address;
        m.run_block(e.address);

        std::vector<uint16_t> want;
        uint16_t tile = 0x1000;
        if (r.writes_tile) want.push_back(tile++);
        want.push_back(r.attribute);
        const uint16_t ored = (e.offset == 18 || e.offset == 22) ? 0x0100 : 0;
        for (int k = e.step + 1; k <= 16; ++k) {
            want.push_back(static_cast<uint16_t>(tile++ | (k == e.step + 1 ? ored : 0)));
            want.push_back(0x3301);
        }
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(vram(COLUMN + i), want[i]) << "word " << i;
        EXPECT_EQ(video_state.vram_addr, COLUMN + want.size());

        const int later = 16 - e.step;
        const int loads = (e.offset == 2 || e.offset == 6) ? later / 4 : 0;
        EXPECT_EQ(m.a(0), TILE_WORDS + 2u * (tile - 0x1000));
        EXPECT_EQ(m.a(2), FLAG_BYTES + loads);
        EXPECT_EQ(m.d(6), e.offset == 2 ? 0x1Au : e.offset == 18 ? 0x40u : 0u);
        EXPECT_EQ(m.d(4), 0x40u);
        EXPECT_EQ(m.d(5), COLUMN + 0x40u);
        EXPECT_EQ(m.d(0) >> 16, 1u) << "the upper word of D0 is never touched";
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(stack - 4), 0x000047B0u);
        expect_registers_kept(before, {0, 1, 3, 5, 6, 8, 10});
        expect_added(start, r.cycles + 66 * later + 22 + 16 * loads, r.instructions + 8u * later + 2 + 2u * loads);
    }
}

// The entries at a branch or a bit test take the condition as it stands: C set at a BCC.W
// entry, or the bit in D1.b at an ADD.B entry, decides bit 4 or the + 2 of that step.
TEST(SpriteWriter5Steps, EntriesAtATestUseTheStateAtEntry) {
    struct Case {
        uint32_t address;
        uint8_t ccr, d1;
        uint16_t attribute;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x004600, 0x01, 0x00, TEMPLATE | 0x10, 42 + 12 * 66 + 22, 5 + 12 * 8 + 2},  // first BCC.W, C set
        {0x004710, 0x01, 0x00, TEMPLATE | 0x10, 42 + 4 * 66 + 22, 5 + 4 * 8 + 2},
        {0x0045C6, 0x01, 0x00, TEMPLATE + 2, 24 + 14 * 66 + 22, 3 + 14 * 8 + 2},  // second BCC.W, C set
        {0x0045C4, 0x00, 0x80, TEMPLATE + 2, 28 + 14 * 66 + 22, 4 + 14 * 8 + 2},  // second ADD.B, bit set
        {0x004620, 0x00, 0xC0, TEMPLATE | 0x12, 52 + 11 * 66 + 22, 7 + 11 * 8 + 2},  // both bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        GameMachine m;
        prepare_steps(m, COLUMN, FLAG_BYTES);
        m.d(0) = TEMPLATE;
        m.d(1) = c.d1;
        m.d(3) = 100;
        m.d(4) = 0x40;
        set_ccr(m, c.ccr);
        Counters start = counters();
        m.pc() = c.address;
        m.run_block(c.address);
        EXPECT_EQ(vram(COLUMN), c.attribute);
        EXPECT_EQ(vram(COLUMN + 2), 0x3301) << "the next step masks the template again";
        EXPECT_EQ(m.pc(), TAIL);
        expect_added(start, c.cycles, c.instructions);
    }
}

// An entry inside the ORI.W skips the step's second shift: each tile after it tests the bit one
// place before its own pair until the next byte load (the loads keep every fourth tile). With
// D1.b = $A0 (10 10 0000) and D3 = 2 at step 12, +22: step 13 tests bits 7-6 (10: bit 4), step 14
// bits 5-4 (10: bit 4), step 15 loads $40 and tests its own top pair (01: + 2).
TEST(SpriteWriter5Steps, EntryInsideTheOriWLeavesTheFlagStreamOneBitBehind) {
    GameMachine m;
    prepare_steps(m, COLUMN, FLAG_BYTES);
    m.write8(FLAG_BYTES, 0x40);
    m.d(0) = 0x3300;
    m.d(1) = 0xA0;
    m.d(3) = 2;
    m.d(4) = 0x40;
    m.pc() = 0x004716;
    m.run_block(0x004716);
    EXPECT_EQ(vram(COLUMN), 0x3300) << "step 12's attribute word as D0 stood";
    EXPECT_EQ(vram(COLUMN + 1), 0x1100) << "bit 0 of the tile word's high byte set by ORI.B #$01,(A0)";
    EXPECT_EQ(vram(COLUMN + 2), 0x3310);
    EXPECT_EQ(vram(COLUMN + 4), 0x3310);
    EXPECT_EQ(vram(COLUMN + 6), 0x3302);
    EXPECT_EQ(vram(COLUMN + 8), 0x3300);
    EXPECT_EQ(m.a(2), FLAG_BYTES + 1);
    EXPECT_EQ(m.read16(TILE_WORDS), 0x1100) << "the write went to the data block";
}

// sprite_writer_5_entry called as a subroutine with D7 = 0: one attribute word with bit 4 set
// whatever the bits, eight tile-word and attribute-word pairs, the tail, then the loop end's
// expired DBF and the return to the caller.
TEST(SpriteWriter5Steps, EntryCalledAsASubroutine) {
    GameMachine m;
    prepare_steps(m, COLUMN, FLAG_BYTES);
    m.d(0) = TEMPLATE;
    m.d(1) = 0;
    m.d(3) = 100;
    m.d(4) = 0x40;
    m.d(7) = 0;
    std::vector<RecordedCall> calls;
    m.stand_in(TAIL, [&](GameMachine& g) { calls.push_back({TAIL, g.read32(g.a(7))}); });
    const uint32_t stack = m.a(7);
    Counters start = counters();
    ASSERT_TRUE(m.call(0x00468C));
    EXPECT_EQ(vram(COLUMN), TEMPLATE | 0x10);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(vram(COLUMN + 1 + 2 * t), 0x1000 + t) << "tile " << t;
        EXPECT_EQ(vram(COLUMN + 2 + 2 * t), 0x3301) << "tile " << t;
    }
    EXPECT_EQ(video_state.vram_addr, COLUMN + 17);
    EXPECT_EQ(calls, (std::vector<RecordedCall>{{TAIL, LOOP_END}}));
    EXPECT_EQ(m.d(7), 0xFFFFu);
    EXPECT_EQ(m.a(7), stack);
    EXPECT_EQ(cpu.cycles - start.cycles, 30 + 8 * 66 + 22 + 16 + 30);
}

// The step to the next sprite is a word addition: the low word of D5 wraps, the upper word stays,
// and the flags of the addition are what the call of the tail leaves.
TEST(SpriteWriter5Steps, NextSpriteAddressWrapsInTheLowWord) {
    struct Case {
        uint32_t d5, after;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x0001FFC0, 0x00010000, 0x15},
        {0x00017FC0, 0x00018000, 0x0A},
        {0x00010C40, 0x00010C80, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d5);
        GameMachine m;
        prepare_steps(m, static_cast<uint16_t>(c.d5), FLAG_BYTES);
        m.d(5) = c.d5;
        m.d(3) = 100;
        m.d(4) = 0x40;
        m.pc() = step(16);
        m.run_block(step(16));
        EXPECT_EQ(m.d(5), c.after);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.pc(), TAIL);
    }
}

}  // namespace
