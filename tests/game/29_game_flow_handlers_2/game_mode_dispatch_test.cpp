// The game-mode dispatcher: its 31-pass wait, the decisions on the pass that borrows, the side
// order recorded by the side-choice tails, the side objects step and the entries inside words.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "29_game_flow_handlers_2/game_mode_dispatch_machine.h"

using namespace game_mode_dispatch;

TEST(GameModeDispatch, FirstCallStartsTheWait) {
    DispatchMachine f;
    f.run_one_block(dispatch_start);
    EXPECT_EQ(f.settled_pc(), CALLER);
    EXPECT_EQ(f.m.read16(flow_countdown), 29u);
    EXPECT_EQ(f.m.read32(flow_handler), dispatch_per_pass);
    EXPECT_EQ(cpu.cycles, 76);
}

TEST(GameModeDispatch, DecidesOnlyOnThePassThatBorrows) {
    struct Case { uint16_t countdown; uint32_t pc; uint16_t left; };
    for (const Case& c : {Case{1, CALLER, 0}, Case{0, CALLER, 0xFFFF}, Case{0xFFFF, CALLER, 0xFFFE}}) {
        DispatchMachine f;
        f.m.write16(flow_countdown, c.countdown);
        f.m.write16(match_player_sides, 2);
        f.m.write16(game_mode, 7);
        f.run_one_block(dispatch_per_pass);
        EXPECT_EQ(f.m.read16(flow_countdown), c.left) << c.countdown;
        // Only the borrow reaches the decisions, which set game mode 16.
        EXPECT_EQ(f.m.read16(game_mode), c.countdown == 0 ? 16u : 7u) << c.countdown;
        // Result code 0 with flow_selector 0 goes on to the side choice.
        EXPECT_EQ(f.settled_pc(), c.countdown == 0 ? side_choice_block : c.pc) << c.countdown;
    }
}

// The decisions with both player sides in play (match_player_sides = 3).
struct DecisionCase {
    const char* what;
    uint16_t opponent;
    uint16_t selector;
    uint8_t counter_1, counter_2;
    uint32_t pc;       // where the block ends: CALLER for a return, else the branch target
    uint32_t handler;  // the handler left in the block
    uint8_t first;     // +45 after a side-choice tail (0: untouched)
};

TEST(GameModeDispatch, DecisionsWithBothSidesInPlay) {
    const DecisionCase cases[] = {
        {"side 1 counter 2 starts the caption", 1, 4, 2, 0, create_task, dispatch_per_pass, 0},
        {"side 2 counter 2 starts the caption", 1, 4, 0, 2, create_task, dispatch_per_pass, 0},
        {"selector 5 starts the caption", 1, 5, 0, 0, create_task, dispatch_per_pass, 0},
        {"selector 3 starts the side choice", 1, 3, 1, 0, side_choice_block, dispatch_per_pass, 0},
        {"a negative selector counts as below 3", 1, 0xFFFF, 1, 0, side_choice_block, dispatch_per_pass, 0},
        {"equal counters", 1, 4, 1, 1, equal_counters_block, dispatch_per_pass, 0},
        {"side 1 ahead, caption next pass", 1, 6, 1, 0, CALLER, caption_block, 1},
        {"side 2 ahead, caption next pass", 1, 4, 0, 1, CALLER, caption_block, 2},
        {"a counter of $80 is below the other side's", 1, 4, 0x80, 1, CALLER, caption_block, 2},
        {"no opponent, selector 5 ends the screen", 0, 5, 0, 0, CALLER, 0x00D056, 0},
        {"negative opponent, selector 5 ends the screen", 0xFFFF, 5, 0, 0, CALLER, 0x00D056, 0},
        {"no opponent, selector 3 starts the side choice", 0, 3, 1, 0, side_choice_block, dispatch_per_pass, 0},
        {"no opponent, counter 2 is no caption", 0, 4, 2, 0, CALLER, side_objects_start_step, 1},
        {"no opponent, equal counters", 0, 4, 1, 1, equal_counters_block, dispatch_per_pass, 0},
        {"no opponent, side 2 ahead", 0, 4, 0, 1, CALLER, side_objects_start_step, 2},
    };
    for (const DecisionCase& c : cases) {
        DispatchMachine f;
        f.m.write16(flow_countdown, 0);
        f.m.write32(flow_handler, dispatch_per_pass);
        f.m.write16(match_player_sides, 3);
        f.m.write16(opponent_fighter_type, c.opponent);
        f.m.write16(flow_selector, c.selector);
        f.m.write8(side_1_counter, c.counter_1);
        f.m.write8(side_2_counter, c.counter_2);
        f.m.write16(match_type_1, 0x1111);
        f.m.write16(match_type_2, 0x2222);
        f.m.write16(player_fighter_type, 0x5555);
        f.m.write8(player_object_1_byte_18, 0x31);
        f.m.write8(player_object_2_byte_18, 0x32);
        f.m.write8(side_code, 1);
        f.m.write8(0x1041D9, 0x01);  // screen_state: a screen end waits for the text layer
        f.run_one_block(dispatch_per_pass);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.settled_pc(), c.pc);
        EXPECT_EQ(f.m.read32(flow_handler), c.handler);
        EXPECT_EQ(f.m.read16(game_mode), 16u);
        if (c.first == 0) {
            EXPECT_EQ(f.m.read8(first_side), 0u);
            continue;
        }
        const bool side_1 = c.first == 1;
        EXPECT_EQ(f.m.read8(first_side), c.first);
        EXPECT_EQ(f.m.read8(second_side), side_1 ? 2u : 1u);
        EXPECT_EQ(f.m.read8(side_code), side_1 ? 0x31u : 0x32u);
        EXPECT_EQ(f.m.read16(opponent_fighter_type), side_1 ? 0x1111u : 0x2222u);
        EXPECT_EQ(f.m.read16(player_fighter_type), side_1 ? 0x2222u : 0x1111u);
    }
}

TEST(GameModeDispatch, SideWordPickedBySideCodeAndCounterBit1) {
    struct Case { uint8_t code; uint8_t counter_1, counter_2; uint32_t written; };
    const Case cases[] = {
        {1, 0, 9, side_words_1},      {1, 2, 0, side_words_1 + 2}, {1, 0xFD, 0, side_words_1},
        {0, 9, 1, side_words_2},      {2, 0, 3, side_words_2 + 2},
    };
    for (const Case& c : cases) {
        DispatchMachine f;
        f.m.write16(flow_countdown, 0);
        f.m.write16(match_player_sides, 3);
        f.m.write16(opponent_fighter_type, 1);
        f.m.write16(flow_selector, 4);
        f.m.write8(side_1_counter, c.counter_1);
        f.m.write8(side_2_counter, c.counter_2);
        f.m.write8(side_code, c.code);
        f.m.write16(side_word_source, 0xBEEF);
        f.run_one_block(dispatch_per_pass);
        for (uint32_t w : {side_words_1, side_words_1 + 2, side_words_2, side_words_2 + 2})
            EXPECT_EQ(f.m.read16(w), w == c.written ? 0xBEEFu : 0u)
                << std::hex << "code " << int(c.code) << " word $" << w;
    }
}

TEST(GameModeDispatch, OtherPlayerSidesSetModeAndClearScenePhase) {
    DispatchMachine f;
    f.m.write16(flow_countdown, 0);
    f.m.write16(match_player_sides, 1);
    f.m.write8(scene_phase, 0x44);
    f.m.write8(side_code, 0x03);
    f.run_one_block(dispatch_per_pass);
    EXPECT_EQ(f.settled_pc(), side_choice_block);  // result code 3, flow_selector 0
    EXPECT_EQ(f.m.read16(game_mode), 16u);
    EXPECT_EQ(f.m.read8(scene_phase), 0u);
}

TEST(GameModeDispatch, SideObjectsStepCreatesTheTaskThenWaitsForFfF0) {
    DispatchMachine f;
    uint32_t a6 = 0, d7 = 0, d6 = 0;
    f.m.stand_in(create_task, [&](GameMachine& g) { a6 = g.a(6); d7 = g.d(7); d6 = g.d(6); });
    f.m.write32(flow_handler, side_objects_start_step);
    f.m.write16(flow_signal, 0);
    ASSERT_TRUE(f.m.call(side_objects_start_step));
    EXPECT_EQ(a6, player_side_objects_handler);
    EXPECT_EQ(d7 & 0xFFFF, 0x7000u);
    EXPECT_EQ(d6, flow_block);
    EXPECT_EQ(f.m.read32(flow_handler), side_objects_wait_step);

    for (uint16_t signal : {uint16_t(0xFFF1), uint16_t(0xFFF0)}) {
        DispatchMachine g;
        g.m.write16(flow_signal, signal);
        g.run_one_block(side_objects_wait_step);
        EXPECT_EQ(g.m.pc(), signal == 0xFFF0 ? caption_block : CALLER) << std::hex << signal;
    }
}

TEST(GameModeDispatch, EntriesInsideWordsAndOnFlagsLeftBefore) {
    {
        // $00CD4A with Z set ends the screen; $00CDC6 with N set returns at once.
        DispatchMachine f;
        f.m.flag(FLAG_Z) = 1;
        f.m.write8(0x1041D9, 0x01);  // screen_state: the text layer is still busy
        f.run_one_block(0x00CD4A);
        EXPECT_EQ(f.m.read8(0x1041D9), 0xFEu);
        EXPECT_EQ(f.m.read32(flow_handler), 0x00D056u);
        EXPECT_EQ(f.settled_pc(), CALLER);
    }
    {
        DispatchMachine f;
        f.m.flag(FLAG_N) = 1;
        f.run_one_block(0x00CDC6);
        EXPECT_EQ(f.settled_pc(), CALLER);
        EXPECT_EQ(f.m.read32(flow_handler), 0u);
    }
    {
        // $00CD42: the two ORs, then the branch to the screen end is not taken.
        DispatchMachine f;
        f.m.a(6) = 0x100201;
        f.m.write8(0x100200, 0x02);
        f.m.d(5) = 0x11;
        f.m.write16(flow_selector, 5);
        f.run_one_block(0x00CD42);
        EXPECT_EQ(f.m.read8(0x100200), 0x6Fu);
        EXPECT_EQ(f.m.d(5) & 0xFF, 0x3Du);
        EXPECT_EQ(f.settled_pc(), equal_counters_block);  // selector 5 > 3, counters equal
    }
}

// $00CCA6 runs the words before the start as three byte ORs: #$33 into $4A(A2,D0.W), #$71 into
// $7C(A0,D3.L), #$16 into (A6)+ (the start's countdown store is its immediate), then the handler
// store and one pass of the wait. D0's upper word is not part of the first
// index: with D0 = $FFFF0010 the byte is at A2 + $5A, where the whole of D0 would reach program
// ROM.
TEST(GameModeDispatch, EntryOnTheWordsBeforeTheStartOrsThreeBytes) {
    DispatchMachine f;
    f.m.a(2) = 0x100300;
    f.m.d(0) = 0xFFFF0010;
    f.m.a(0) = 0x100400;
    f.m.d(3) = 0x00000008;
    f.m.a(6) = 0x100500;
    f.m.write8(0x10035A, 0x40);
    f.m.write8(0x100484, 0x02);
    f.m.write8(0x100500, 0x80);
    f.m.write16(flow_countdown, 5);
    f.run_one_block(0x00CCA6);
    EXPECT_EQ(f.m.read8(0x10035A), 0x73u);
    for (uint32_t other : {0x100359u, 0x10035Bu, 0x10034Au})  // a byte on, a byte back, D1's index
        EXPECT_EQ(f.m.read8(other), 0u) << std::hex << other;
    EXPECT_EQ(f.m.read8(0x100484), 0x73u);
    EXPECT_EQ(f.m.read8(0x100500), 0x96u);
    EXPECT_EQ(f.m.a(6), 0x100501u);
    EXPECT_EQ(f.m.read16(flow_countdown), 4u);
    EXPECT_EQ(f.m.read32(flow_handler), dispatch_per_pass);
    EXPECT_EQ(f.settled_pc(), CALLER);
}
