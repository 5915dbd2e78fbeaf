// sprite_writer_8's loop routine (loop head, loop end, and step 11's tile byte), the step starts
// for n = 2 and n = 0 and the other resume points of its translated copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "tile_list_writer_8_fixture.h"

namespace {

using namespace writer8;

TEST(SpriteWriter8Loop, ResumePointsRunTheRestOfTheColumn) {
    const ResumePoint points[] = {
        {0x004DEA, 18, 2, 17, 8}, {0x004E00, 54, 7, 16, 8}, {0x004E20, 60, 8, 14, 7},
        {0x004E4C, 46, 6, 12, 6}, {0x004E4E, 38, 5, 12, 5}, {0x004E90, 54, 7, 8, 4},
        {0x004EA2, 12, 2, 7, 3},  {0x004EA6, 74, 10, 6, 3}, {0x004EBA, 38, 5, 6, 2},
        {0x004EC6, 12, 2, 5, 2},  {0x004EC8, 8, 1, 5, 2},   {0x004ED0, 68, 10, 4, 2},
        {0x004ED6, 56, 7, 4, 2},  {0x004EEC, 8, 1, 3, 1},   {0x004EEE, 74, 10, 2, 1},
        {0x004F02, 38, 5, 2, 0},  {0x004F04, 30, 4, 1, 0},
    };
    for (const ResumePoint& p : points) expect_resume_point_runs_to_the_tail(p);
}

// The entry step as each entry leaves it, with D1 = $80 (the next shift takes a set bit), D0 =
// $ABCD1234 and the first tile byte $10.
TEST(SpriteWriter8Loop, EntryStepsDoOnlyWhatFollowsTheirEntry) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d4;
        uint8_t ccr;
        std::vector<uint16_t> first_words;
        int64_t entry_step_cycles;
        uint64_t entry_step_instructions;
        int later_set_bits;
    };
    const Case cases[] = {
        {"bit-B branch on the carry found: set", 0x004DEA, 0x15FE, 0x01, {0x1600, 0x0010}, 24, 3, 1},
        {"bit-B branch on the carry found: clear", 0x004DEA, 0x15FE, 0x00, {0x15FE, 0x0010}, 18, 2, 1},
        {"inside the bit-A branch: ORI.B #$00,D4, D0's high byte kept, one shift", 0x004E00, 0x15FE, 0x01,
         {0x1210, 0x1532, 0x2311}, 60, 8, 0},
        {"the same in step 13", 0x004E90, 0x15FE, 0x00, {0x1210, 0x1532, 0x2311}, 60, 8, 0},
        {"bit-A shift: both bits from D1", 0x004E20, 0x15FE, 0x00, {0x0010, 0x1530}, 66, 9, 0},
        {"flip set on an unmasked $FFFE", 0x004EA2, 0xFFFE, 0x00, {0x0000, 0x0010}, 12, 2, 1},
        {"flip set in step 14", 0x004EC6, 0xFFFE, 0x00, {0x0000, 0x0010}, 12, 2, 1},
        {"counter reset: D3 := 3, then bit A", 0x004ED0, 0x15FE, 0x00, {0x0010, 0x1530}, 74, 11, 0},
        {"bit-A branch on the carry found: set clears D0", 0x004ED6, 0x15FE, 0x01, {0x0010, 0x1532}, 68, 9, 0},
        {"tile write: D0 as found", 0x004F02, 0x15FE, 0x00, {0x1234, 0x1532}, 44, 6, 0},
        {"attribute start", 0x004F04, 0x15FF, 0x00, {0x1533}, 36, 5, 0},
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
        expect_added(before, c.entry_step_cycles + 74 * later + 6 * c.later_set_bits + 22,
                     c.entry_step_instructions + 10u * static_cast<uint64_t>(later) + c.later_set_bits + 2);
        for (size_t i = 0; i < c.first_words.size(); ++i) {
            EXPECT_EQ(vram(static_cast<uint16_t>(s.data_port + i)), c.first_words[i]) << "word " << i;
        }
    }
}

// A tile whose bit A is set clears all of D0; with bit A clear D0's upper half stays.
TEST(SpriteWriter8Loop, BankClearEmptiesD0) {
    for (uint8_t carry : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "carry " << int(carry));
        GameMachine m;
        ResumeState s;
        s.ccr = carry;
        load_resume_state(m, s);
        m.run_block(0x004ED6);
        EXPECT_EQ(m.d(0), carry ? 0x00002311u : 0xABCD2311u);
    }
}

// The loop head: D5 to the start of its sprite's list, VRAM_ADDRESS, the jump through A3; N and
// Z from the word, V = C = 0, X kept.
TEST(SpriteWriter8Loop, LoopHeadAlignsD5AndJumps) {
    struct Case {
        uint16_t d5;
        uint16_t address;
        uint8_t ccr_in, ccr_out;
    };
    const Case cases[] = {
        {0x127F, 0x1240, 0x03, 0x00},
        {0xFFFF, 0xFFC0, 0x11, 0x18},  // D5 moved down from sprite 0
        {0x003F, 0x0000, 0x10, 0x14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D5 $" << c.d5);
        GameMachine m;
        m.a(3) = 0x004EA6;
        m.a(6) = 0x3C0002;
        m.d(5) = 0xABCD0000u | c.d5;
        set_ccr(m, c.ccr_in);
        clear_vram(0x5555);
        Counters before = counters();
        m.run_block(LOOP_HEAD);
        expect_added(before, 28, 3);
        EXPECT_EQ(m.pc(), 0x004EA6u);
        EXPECT_EQ(m.d(5), 0xABCD0000u | c.address);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(ccr(), c.ccr_out);
    }
}

// The loop end where the tail returns: another column goes through the loop head in line, or
// stops at it when the budget is spent; after the last column the routine returns.
TEST(SpriteWriter8Loop, LoopEndCountsTheColumns) {
    struct Case {
        const char* what;
        uint16_t d7;
        int64_t budget;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
        bool address_written;
    };
    const Case cases[] = {
        {"columns left: the loop head runs", 1, INT64_MAX, 0x004E82, 38, 4, true},
        {"columns left, budget spent: stop at the loop head", 1, 0, LOOP_HEAD, 10, 1, false},
        {"budget reached by the loop end's own 10 cycles", 2, 10, LOOP_HEAD, 10, 1, false},
        {"last column: the return", 0, 0, 0x00012345, 30, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(3) = 0x004E82;
        m.a(6) = 0x3C0002;
        m.d(5) = 0x0000127F;
        m.d(7) = 0x55550000u | c.d7;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00012345);
        const uint32_t stack = m.a(7);
        set_ccr(m, 0x15);
        clear_vram(0x5555);
        cpu.cycles = 0;
        Counters before = counters();
        m.run_block(LOOP_END, c.budget);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.d(7), 0x55550000u | static_cast<uint16_t>(c.d7 - 1));
        EXPECT_EQ(video_state.vram_addr, c.address_written ? 0x1240 : 0x5555);
        EXPECT_EQ(m.a(7), c.d7 == 0 ? stack + 4 : stack);
        if (!c.address_written) {
            EXPECT_EQ(ccr(), 0x15) << "the loop end keeps the tail's flags";
        }
    }
}

TEST(SpriteWriter8LoopDeathTest, StopsTheRunWhenEnteredElsewhere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameMachine m;
    NativeRoutine routine = lookup_entry(LOOP_HEAD);
    ASSERT_NE(routine, nullptr);
    m.pc() = 0x004E4E;
    EXPECT_DEATH(routine(), "recompiled routine entered at \\$004E4E");
}

}  // namespace
