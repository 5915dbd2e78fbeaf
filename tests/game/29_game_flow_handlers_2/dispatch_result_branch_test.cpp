// The match result decision that follows the dispatcher's wait when match_player_sides is not 3:
// result code 0 compares the sides' first counters, code 3 is the trailing side's branch, and the
// other codes go to the leading side's follow-ups.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "29_game_flow_handlers_2/game_mode_dispatch_machine.h"

using namespace game_mode_dispatch;

namespace {

constexpr uint32_t result_code = side_code;  // +44 on this path

struct ResultCase {
    const char* what;
    uint8_t code;       // +44 on entry
    uint8_t leading;    // +45 on entry
    uint16_t sides;     // match_player_sides
    uint16_t selector;  // flow_selector
    uint16_t progress;  // flow_progress
    uint8_t counter_1, counter_2;
    uint32_t pc;                      // where the block ends (create_task for the task starts)
    uint8_t code_after, first_after, second_after;
    uint32_t a6;                      // the handler passed to create_task (0: no call)
    uint16_t score_after;             // score_total, 100 on entry
    uint32_t handler_after;
};

}  // namespace

TEST(DispatchResultBranch, DecisionsByResultCode) {
    const ResultCase cases[] = {
        // Result code 0: decide_match_result.
        {"0, selector 5 leaves", 0, 0, 1, 5, 0, 2, 0, clear_then_leave, 0, 0, 0, 0, 100, leave_wait_screen_clear_c},
        {"0, selector 3", 0, 0, 1, 3, 0, 2, 0, side_choice_block, 0, 0, 0, 0, 100, dispatch_per_pass},
        {"0, negative selector", 0, 0, 1, 0xFFFF, 0, 2, 0, side_choice_block, 0, 0, 0, 0, 100, dispatch_per_pass},
        {"0, equal counters", 0, 0, 2, 4, 0, 1, 1, equal_counters_block, 0, 0, 0, 0, 100, dispatch_per_pass},
        {"0, player side 1 leads", 0, 0, 1, 4, 0, 2, 1, create_task, 1, 1, 2, player_side_objects_handler, 100, dispatch_per_pass},
        {"0, player side 1 trails", 0, 0, 1, 4, 0, 0, 1, create_task, 3, 2, 1, spawn_side_presenters, 100, dispatch_per_pass},
        {"0, sides 2: player side 2 trails", 0, 0, 2, 4, 0, 2, 1, create_task, 3, 1, 2, spawn_side_presenters, 100, dispatch_per_pass},
        {"0, sides 2: player side 2 leads", 0, 0, 2, 4, 0, 1, 2, create_task, 2, 2, 1, player_side_objects_handler, 100, dispatch_per_pass},
        {"0, sides 0 swaps too; $80 is below 0", 0, 0, 0, 4, 0, 0x80, 0, create_task, 2, 2, 1, player_side_objects_handler, 100, dispatch_per_pass},
        // Result code 3: trailing_result_branch.
        {"3, leading counter 2", 3, 1, 1, 4, 0, 2, 0, wait_60_then_leave, 3, 1, 0, 0, 100, leave_countdown_60},
        {"3, leading side 2 counter 3", 3, 2, 1, 4, 0, 0, 3, wait_60_then_leave, 3, 2, 0, 0, 100, leave_countdown_60},
        {"3, selector 5", 3, 1, 1, 5, 0, 1, 0, wait_60_then_leave, 3, 1, 0, 0, 95, leave_countdown_60},
        {"3, counter $80 counts below 2", 3, 1, 1, 3, 0, 0x80, 0, side_choice_block, 3, 1, 0, 0, 95, dispatch_per_pass},
        {"3, equal counters", 3, 1, 1, 4, 0, 1, 1, equal_counters_block, 3, 1, 0, 0, 95, dispatch_per_pass},
        {"3, waits next pass", 3, 1, 1, 4, 0, 1, 0, CALLER, 3, 1, 0, 0, 95, wait_60_then_leave},
        // Result codes 1 and 2: the leading side's follow-ups.
        {"1, progress 5", 1, 1, 1, 4, 5, 2, 0, clear_score_timer_step, 1, 1, 0, 0, 100, dispatch_per_pass},
        {"1, leading counter exactly 2", 1, 1, 1, 4, 0, 2, 0, start_side_choice_b, 1, 1, 0, 0, 100, dispatch_per_pass},
        {"2, leading counter 3 is not 2", 2, 2, 1, 4, 0, 0, 3, create_task, 2, 2, 0, text_caption_handler_d, 100, dispatch_per_pass},
        {"2, selector 5", 2, 2, 1, 5, 0, 0, 1, start_side_choice_b, 2, 2, 0, 0, 100, dispatch_per_pass},
        {"2, selector 3", 2, 2, 1, 3, 0, 0, 1, side_choice_block, 2, 2, 0, 0, 100, dispatch_per_pass},
        {"2, equal counters", 2, 2, 1, 4, 0, 1, 1, equal_counters_block, 2, 2, 0, 0, 100, dispatch_per_pass},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        DispatchMachine f;
        f.m.write16(flow_countdown, 0);
        f.m.write32(flow_handler, dispatch_per_pass);
        f.m.write8(result_code, c.code);
        f.m.write8(first_side, c.leading);
        f.m.write16(match_player_sides, c.sides);
        f.m.write16(flow_selector, c.selector);
        f.m.write16(flow_progress, c.progress);
        f.m.write8(side_1_counter, c.counter_1);
        f.m.write8(side_2_counter, c.counter_2);
        f.m.write16(score_total, 100);
        f.run_one_block(dispatch_per_pass);
        EXPECT_EQ(f.settled_pc(), c.pc);
        EXPECT_EQ(f.m.read8(result_code), c.code_after);
        EXPECT_EQ(f.m.read8(first_side), c.first_after);
        EXPECT_EQ(f.m.read8(second_side), c.second_after);
        EXPECT_EQ(f.m.read16(score_total), c.score_after);
        EXPECT_EQ(f.m.read32(flow_handler), c.handler_after);
        if (c.a6 != 0) {
            EXPECT_EQ(f.m.a(6), c.a6);
            EXPECT_EQ(f.m.d(7) & 0xFFFF, 0x7000u);
            EXPECT_EQ(f.m.d(6), flow_block);
            // The return point: the presenters' wait or the side objects' wait.
            const uint32_t back = c.a6 == spawn_side_presenters ? 0x00CEAEu
                                : c.a6 == text_caption_handler_d ? 0x00CF10u
                                                                 : await_side_objects;
            EXPECT_EQ(f.m.read32(f.m.a(7)), back);
        }
    }
}

TEST(DispatchResultBranch, AwaitSidePresentersWaitsForExactlyFff0) {
    for (uint16_t signal : {uint16_t(0xFFF1), uint16_t(0x0000), uint16_t(0xFFF0)}) {
        DispatchMachine f;
        f.m.write16(flow_signal, signal);
        f.run_one_block(0x00CEB4);
        EXPECT_EQ(f.settled_pc(), signal == 0xFFF0 ? wait_60_then_leave : CALLER) << std::hex << signal;
    }
    // Back from create_task: the handler becomes the wait, which runs in the same pass.
    DispatchMachine f;
    f.m.write16(flow_signal, 0);
    f.run_one_block(0x00CEAE);
    EXPECT_EQ(f.m.read32(flow_handler), 0x00CEB4u);
    EXPECT_EQ(f.settled_pc(), CALLER);
}

TEST(DispatchResultBranch, OddEntryRewritesByte78AndComparesTheCallersD0) {
    DispatchMachine f;
    f.m.write8(flow_block + 78, 0x85);
    f.m.write8(result_code, 0);  // the task's code is not read
    f.m.d(0) = 3;
    f.run_one_block(0x00CE04);
    // The trailing branch: side 0's counter byte ($105665) is 0, flow_selector 0 -> side choice.
    EXPECT_EQ(f.settled_pc(), side_choice_block);
    EXPECT_EQ(f.m.read8(flow_block + 78), 0x85u);
}
