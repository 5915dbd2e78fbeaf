// sprite_writer_8's resume points in steps 8 to 16: each runs the rest of its step as its entry
// leaves it, the later steps in full, the column end and the call of sprite_writer_tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "tile_list_writer_8_fixture.h"

namespace {

using namespace writer8;

TEST(SpriteWriter8LateEntries, ResumePointsRunTheRestOfTheColumn) {
    const ResumePoint points[] = {
        {0x004DEC, 16, 2, 17, 8}, {0x004DFA, 64, 9, 16, 8}, {0x004E26, 50, 7, 14, 7},
        {0x004E28, 46, 6, 14, 7}, {0x004E30, 22, 3, 13, 6}, {0x004E6E, 50, 7, 10, 5},
        {0x004E80, 8, 1, 9, 4},   {0x004EB6, 50, 7, 6, 3},  {0x004EDA, 50, 7, 4, 2},
        {0x004EFA, 56, 7, 2, 1},  {0x004F00, 46, 6, 2, 1},
    };
    for (const ResumePoint& p : points) expect_resume_point_runs_to_the_tail(p);
}

// The entry step as each entry leaves it: D1 = $80, so the first shift the step makes takes a set
// bit; D0 = $ABCD1234, D4 = $15FE, D2 = $2300 and the first tile byte $10.
TEST(SpriteWriter8LateEntries, EntryStepsDoOnlyWhatFollowsTheirEntry) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d4;
        uint8_t ccr;
        std::vector<uint16_t> first_words;
        int64_t entry_step_cycles;
        uint64_t entry_step_instructions;
    };
    const Case cases[] = {
        {"inside the bit-B branch: ORI.B #$44 into D4, no shift; step 9 takes bit A", 0x004DEC, 0x1200, 0x00,
         {0x1244, 0x0010, 0x1200}, 16, 2},
        {"bank clear whatever bit A; the one shift is bit B", 0x004E26, 0x15FE, 0x00, {0x0010, 0x1532}, 56, 8},
        {"tile byte: D0's bits 8-15 as found", 0x004E28, 0x15FE, 0x00, {0x1210, 0x1532}, 52, 7},
        {"bit-B shift without the mask: $FFFE + 2 carries to $0000", 0x004E30, 0xFFFE, 0x00, {0x0000}, 28, 4},
        {"attribute write alone: D4 as found", 0x004E80, 0x15FE, 0x00, {0x15FE, 0x0010}, 8, 1},
        {"bit-A branch with the carry set: D0 cleared; bit B from D1", 0x004EFA, 0x15FE, 0x01, {0x0010, 0x1532}, 68, 9},
        {"bit-A branch with the carry clear: D0 kept", 0x004EFA, 0x15FE, 0x00, {0x1210, 0x1532}, 62, 8},
        {"tile byte in step 16", 0x004F00, 0x15FE, 0x00, {0x1210, 0x1532}, 52, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        ResumeState s;
        s.d1 = 0x80;
        s.d4 = c.d4;
        s.ccr = c.ccr;
        load_resume_state(m, s);
        const int later = 16 - step_of(c.entry);
        Counters before = counters();
        m.run_block(c.entry);
        // A later step takes its two bits from D1 as the entry step left it: one of them is set
        // only when the entry step made no shift.
        const int later_set_bits = c.entry == 0x004DEC || c.entry == 0x004E80 ? 1 : 0;
        expect_added(before, c.entry_step_cycles + 74 * later + 6 * later_set_bits + 22,
                     c.entry_step_instructions + 10u * static_cast<uint64_t>(later) + later_set_bits + 2);
        for (size_t i = 0; i < c.first_words.size(); ++i) {
            EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + i)), c.first_words[i]) << "word " << i;
        }
    }
}

// Step 16's tile byte with D5 = 0 and with $8000 at the column end: the borrow, the overflow.
TEST(SpriteWriter8LateEntries, ColumnEndFlagsAtTheEdgesOfD5) {
    struct Case {
        uint16_t d5;
        uint16_t after;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x0000, 0xFFFF, 0x19},  // X, N, C
        {0x8000, 0x7FFF, 0x02},  // V
        {0x0001, 0x0000, 0x04},  // Z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D5 $" << c.d5);
        GameMachine m;
        ResumeState s;
        s.d1 = 0x21;
        s.d5 = 0xCAFE0000u | c.d5;
        load_resume_state(m, s);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(0x004F00);
        expect_added(before, 68, 8);
        EXPECT_EQ(vram(s.data_port), 0x1210);
        EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + 1)), 0x1530);
        EXPECT_EQ(m.d(1), 0x42u) << "D1.b doubled";
        EXPECT_EQ(m.d(5), 0xCAFE0000u | c.after);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.read32(stack - 4), LOOP_END);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
    }
}

// Inside step 12's counter test: ORI.B #$1A into D6, then D3 := 3 without a mask byte; steps 12
// to 15 take the bits of D1 as found and step 16's counter test loads the next byte.
TEST(SpriteWriter8LateEntries, EntryInsideTheCounterTestSetsThePairCounter) {
    GameMachine m;
    ResumeState s;
    s.d1 = 0x00;
    s.d3 = 0;
    s.d6 = 0x00000240;
    load_resume_state(m, s);
    m.write8(MASK_BYTES, 0xFF);
    Counters before = counters();
    m.run_block(0x004E60);
    // 76 / 11, steps 13-15 at 74 / 10, step 16 with the reload and both bits 102 / 14, 22 / 2.
    expect_added(before, 76 + 3 * 74 + 102 + 22, 11 + 3 * 10 + 14 + 2);
    EXPECT_EQ(m.d(6), 0x0000025Au);
    EXPECT_EQ(m.d(3), 3u);
    EXPECT_EQ(m.a(2), MASK_BYTES + 1);
    EXPECT_EQ(m.a(0), TILE_BYTES + 5);
    for (uint16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + 2 * i)), 0x2310 + i) << "tile " << i;
        EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + 2 * i + 1)), 0x1530) << "tile " << i;
    }
    EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + 8)), 0x0014) << "bit A of the new byte";
    EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + 9)), 0x1532) << "bit B of the new byte";
}

// Entered after the counter test with D3 = 0: step 9 loads nothing, step 10's test runs out and
// reloads, and so does step 14's.
TEST(SpriteWriter8LateEntries, TileWordStartKeepsTheCounterOfItsStep) {
    GameMachine m;
    ResumeState s;
    s.d3 = 0;
    load_resume_state(m, s);
    Counters before = counters();
    m.run_block(0x004DFA);
    expect_added(before, 64 + 7 * 74 + 2 * 16 + 22, 9 + 7 * 10 + 2 * 2 + 2);
    EXPECT_EQ(m.a(2), MASK_BYTES + 2);
    EXPECT_EQ(m.d(3), 1u);
}

TEST(SpriteWriter8LateEntries, AnExhaustedBudgetDoesNotStopThem) {
    for (uint32_t entry : {0x004DEC, 0x004EDA, 0x004F00}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        load_resume_state(m, ResumeState{});
        m.run_block(entry, 0);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
    }
}

}  // namespace
