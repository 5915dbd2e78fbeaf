// The leading side's caption chain: the signal waits, the caption start, the grade deduction of
// clear_score_timer_step and the choice of the result sound.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "29_game_flow_handlers_2/game_mode_dispatch_machine.h"

using namespace game_mode_dispatch;

// Each wait is given its own signal and the one the other wait answers to. $FFF0 moves $00CEF2 on
// but holds await_caption_signal, and $FFF1 does the reverse, so a range test in place of the
// exact compare would fail.
TEST(LeadingSideCaptionChain, WaitsForExactSignals) {
    struct Case { uint32_t entry; uint16_t signal; uint32_t pc; };
    const Case cases[] = {
        {0x00CEF2, 0xFFF1, CALLER}, {0x00CEF2, 0xFFF0, create_task},
        {await_caption_signal, 0xFFF0, CALLER}, {await_caption_signal, 0xFFF1, queue_sound_command},
    };
    for (const Case& c : cases) {
        DispatchMachine f;
        f.m.write16(flow_signal, c.signal);
        f.run_one_block(c.entry);
        EXPECT_EQ(f.m.pc(), c.pc) << std::hex << c.entry << " " << c.signal;
        if (c.pc == CALLER) {
            EXPECT_EQ(cpu.cycles, 40);
        }
        // create_task is not stood in here: the block ends on the jump to it, with A6 still
        // holding the handler of the task to create.
        if (c.pc == create_task) {
            EXPECT_EQ(f.m.a(6), text_caption_handler_d);
        }
    }
}

TEST(LeadingSideCaptionChain, CaptionStartClearsSignalAndStoresTheWait) {
    DispatchMachine f;
    f.m.write16(flow_signal, 0xFFF0);
    f.run_one_block(0x00CF10);
    EXPECT_EQ(f.m.pc(), CALLER);
    EXPECT_EQ(f.m.read16(flow_signal), 0u);
    EXPECT_EQ(f.m.read32(flow_handler), await_caption_signal);
}

TEST(LeadingSideCaptionChain, GradeDeductionAndResultSound) {
    struct Case { uint16_t sides; uint8_t counter_1, counter_2; uint16_t progress; uint16_t deduction, sound; };
    // Deduction 30 goes with a zero counter on the side that sides names: row 2 reads side 1's 0,
    // row 3 side 2's 0. Only the row with progress 14 expects $0A40; 13 still gives $0A60.
    const Case cases[] = {
        {1, 5, 0, 0, 0, 0x0A60},  {1, 0, 1, 14, 30, 0x0A40},
        {2, 1, 0, 13, 30, 0x0A60}, {0, 0, 7, 0, 0, 0x0A60},
    };
    for (const Case& c : cases) {
        DispatchMachine f;
        uint16_t sound = 0;
        f.m.stand_in(queue_sound_command, [&](GameMachine& g) { sound = g.d(0) & 0xFFFF; });
        // The upper half of D0 is preset to show that only its low word is loaded with the sound.
        f.m.d(0) = 0x12340000;
        f.m.write16(match_player_sides, c.sides);
        f.m.write8(side_1_counter, c.counter_1);
        f.m.write8(side_2_counter, c.counter_2);
        f.m.write16(flow_progress, c.progress);
        f.m.write16(match_score, 77);
        f.m.write16(grade_deduction, 9);
        f.run_one_block(clear_score_timer_step);
        EXPECT_EQ(f.m.pc(), queue_sound_command);
        EXPECT_EQ(f.m.read16(match_score), 0u);
        EXPECT_EQ(f.m.read16(grade_deduction), c.deduction) << c.sides;
        EXPECT_EQ(f.m.d(0), 0x12340000u | c.sound) << c.sides;
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x00D1C0u);
    }
}

// The clear must come before the wait, which runs in the same pass: a leftover $FFF1 would satisfy
// it at once and end the block at queue_sound_command instead of CALLER.
TEST(LeadingSideCaptionChain, SideChoiceReturnClearsSignalAndWaitsInTheSamePass) {
    DispatchMachine f;
    f.m.write16(flow_signal, 0xFFF1);
    f.run_one_block(0x00D192);
    EXPECT_EQ(f.m.read16(flow_signal), 0u);
    EXPECT_EQ(f.m.read32(flow_handler), await_caption_signal);
    EXPECT_EQ(f.m.pc(), CALLER);
}
