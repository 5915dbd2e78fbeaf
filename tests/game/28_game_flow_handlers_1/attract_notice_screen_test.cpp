// The attract notice screen: the chain from the stage palette task's creation through the
// screen preparation, the wait for the text layer, the notice hold of 61 passes and the title
// loop of 1,800 passes to the exit poll; the signal $40 that leaves every waiting step for game
// mode 5; the report codes that end the title loop; and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t CHAIN_START = 0x00B010;
constexpr uint32_t SCREEN_PREPARE = 0x00B018;
constexpr uint32_t PREPARE_CREATE_CALL = 0x00B02C;
constexpr uint32_t TEXT_WAIT = 0x00B05A;
constexpr uint32_t TEXT_WAIT_MULS = 0x00B06C;
constexpr uint32_t NOTICE_HOLD = 0x00B08A;
constexpr uint32_t TITLE_LOOP_ORI = 0x00B0AC;
constexpr uint32_t TITLE_LOOP = 0x00B0B0;
constexpr uint32_t EXIT_POLL = 0x00B0F2;
constexpr uint32_t PRESENTATION_TASK = 0x019F52;

constexpr uint32_t setting_byte = 0x10E04E;
constexpr uint32_t setting_copy = 0x105680;

FlowMachine notice_machine() {
    return FlowMachine({create_task, queue_text, draw_title_text, reset_raster_effects, park_player_slot_tasks,
                        end_game_flow_screen});
}

// The variables the chain writes, set to values it never writes.
void fill_variables(GameMachine& m) {
    m.write8(setting_byte, 0x5A);
    m.write8(setting_copy, 0x11);
    m.write8(setting_copy + 1, 0x22);
    m.write8(0x10567B, 0x33);
    m.write8(0x10567C, 0x44);
    m.write16(flow_report, 0x1234);
    m.write8(scene_phase, 0x55);
    m.write8(screen_state, 0x66);
    m.write8(screen_state_request, 0x77);
    m.write16(game_mode, 0x0101);
}

TEST(AttractNoticeScreen, ChainStartStoresThePreparationStep) {
    FlowMachine f = notice_machine();
    f.run_one_block(CHAIN_START);
    EXPECT_EQ(f.m.read32(flow_handler), SCREEN_PREPARE);
    EXPECT_EQ(f.m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles, 36);
    EXPECT_EQ(cpu.instr_count, 2u);
}

TEST(AttractNoticeScreen, PreparationCopiesTheSettingStartsThePresentationAndAsksForTheTextLayer) {
    FlowMachine f = notice_machine();
    GameMachine& m = f.m;
    fill_variables(m);
    m.write32(flow_handler, SCREEN_PREPARE);
    m.d(7) = 0xABCD1234;
    m.d(6) = 0xFFFFFFFF;

    f.run_pass();

    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].target, create_task);
    EXPECT_EQ(f.calls[0].return_address, 0x00B034u);
    EXPECT_EQ(m.a(6), PRESENTATION_TASK);
    EXPECT_EQ(m.d(7), 0xABCD6000u);  // only the low word is the priority
    EXPECT_EQ(m.d(6), 0u);
    EXPECT_EQ(m.read8(setting_copy), 0x5A);
    EXPECT_EQ(m.read8(setting_copy + 1), 0);
    EXPECT_EQ(m.read8(0x10567B), 0);
    EXPECT_EQ(m.read8(0x10567C), 0);
    EXPECT_EQ(m.read16(flow_report), 0);
    EXPECT_EQ(m.read8(scene_phase), 0x22);
    EXPECT_EQ(m.read8(screen_state), 0xFF);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), TEXT_WAIT);
}

TEST(AttractNoticeScreen, SecondEntryCreatesTheTaskWithTheRegistersAsFound) {
    FlowMachine f = notice_machine();
    GameMachine& m = f.m;
    m.a(6) = 0x00012340;
    m.d(7) = 0x00007777;
    f.run_one_block(PREPARE_CREATE_CALL);
    EXPECT_EQ(m.pc(), create_task);
    EXPECT_EQ(m.read32(m.a(7)), 0x00B034u);
    EXPECT_EQ(m.a(6), 0x00012340u);
    EXPECT_EQ(m.d(7), 0x00007777u);
    EXPECT_EQ(cpu.cycles, 24);
}

// The whole screen pass by pass: the text layer busy for three passes, then the notice, the
// hold and the title loop, to the exit poll.
TEST(AttractNoticeScreen, RunsTheHoldAndTheTitleLoopForTheirPasses) {
    FlowMachine f = notice_machine();
    GameMachine& m = f.m;
    fill_variables(m);
    m.write32(flow_handler, TEXT_WAIT);
    m.write8(screen_state, 3);

    for (int pass = 0; pass < 3; ++pass) {
        m.write8(screen_state_request, 0);
        f.run_pass();
        EXPECT_EQ(m.read8(screen_state_request), 0xFF);
        EXPECT_EQ(m.read32(flow_handler), TEXT_WAIT);
    }
    EXPECT_TRUE(f.calls.empty());

    m.write8(screen_state, 0);
    f.run_pass();
    EXPECT_EQ(f.count(queue_text), 1u);  // the notice text
    EXPECT_EQ(m.read8(play_side_flags) & 0x80, 0x80);
    EXPECT_EQ(m.read16(flow_frame_timer), 59);
    EXPECT_EQ(m.read32(flow_handler), NOTICE_HOLD);

    int hold_passes = 1;  // the text pass ran the first hold pass
    while (m.read32(flow_handler) == NOTICE_HOLD) {
        f.run_pass();
        ++hold_passes;
    }
    EXPECT_EQ(hold_passes, 61);
    EXPECT_EQ(m.read8(scene_phase), 0x33);
    EXPECT_EQ(m.read16(flow_frame_timer), 1799);  // the same pass ran the first title pass
    EXPECT_EQ(f.count(draw_title_text), 1u);

    while (m.read32(flow_handler) == TITLE_LOOP) f.run_pass();
    EXPECT_EQ(f.count(draw_title_text), 1800u);
    EXPECT_EQ(m.read16(flow_frame_timer), 0xFFFF);
    EXPECT_EQ(m.read8(screen_state), 0xFE);  // read back by the exit poll, which returns
    EXPECT_EQ(m.read32(flow_handler), EXIT_POLL);
    EXPECT_EQ(f.count(end_game_flow_screen), 0u);
}

// The signal $40 leaves each waiting step at once through the exit tail.
TEST(AttractNoticeScreen, SignalLeavesEveryWaitingStepForGameMode5) {
    for (uint32_t step : {TEXT_WAIT, NOTICE_HOLD, TITLE_LOOP, TITLE_LOOP_ORI}) {
        SCOPED_TRACE(step);
        FlowMachine f = notice_machine();
        GameMachine& m = f.m;
        fill_variables(m);
        m.write8(screen_state, 0);
        m.write16(flow_frame_timer, 10);
        m.write16(flow_signal, 0x40);
        m.write32(flow_handler, step);

        f.run_pass();

        EXPECT_EQ(f.targets(), (std::vector<uint32_t>{reset_raster_effects, park_player_slot_tasks}));
        EXPECT_EQ(m.read16(game_mode), 5);
        EXPECT_EQ(m.read16(flow_signal), 0);
        EXPECT_EQ(m.read16(flow_frame_timer), 10);
        EXPECT_EQ(m.read32(flow_handler), restart_task_system_step);
    }
}

struct ReportCase {
    uint16_t report;
    uint16_t timer;
    bool ends;
};

// -1300, -1310 and -1330 end the loop before the pass's decrement; any other word, and the
// borrow of a timer at 0, as the code finds them.
TEST(AttractNoticeScreen, TitleLoopEndsOnTheThreeReportsOrTheBorrow) {
    const ReportCase cases[] = {
        {0xFAEC, 100, true}, {0xFAE2, 100, true}, {0xFACE, 100, true}, {0xFAED, 100, false},
        {0x0000, 100, false}, {0x0000, 0, true}, {0x0000, 1, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.report);
        FlowMachine f = notice_machine();
        GameMachine& m = f.m;
        m.write16(flow_report, c.report);
        m.write16(flow_frame_timer, c.timer);
        m.write8(screen_state, 0);
        m.write32(flow_handler, TITLE_LOOP);

        f.run_pass();

        if (c.ends) {
            EXPECT_EQ(f.count(draw_title_text), 0u);
            EXPECT_EQ(m.read8(screen_state), 0xFE);
            EXPECT_EQ(m.read32(flow_handler), EXIT_POLL);
            EXPECT_EQ(m.read16(flow_frame_timer), c.report ? c.timer : 0xFFFF);
        } else {
            EXPECT_EQ(f.count(draw_title_text), 1u);
            EXPECT_EQ(m.read32(flow_handler), TITLE_LOOP);
            EXPECT_EQ(m.read16(flow_frame_timer), c.timer - 1);
        }
    }
}

// The TST.B's displacement taken as MULS.W (A1)+,D0: the product decides whether the notice
// text is queued.
TEST(AttractNoticeScreen, MulsEntryBranchesOnTheProduct) {
    struct Case {
        uint16_t d0, factor;
        uint32_t product;
        bool queues;
    };
    const Case cases[] = {{0x0003, 0xFFFE, 0xFFFFFFFA, false}, {0x1234, 0x0000, 0, true}, {0x0000, 0x7FFF, 0, true}};
    for (const Case& c : cases) {
        FlowMachine f = notice_machine();
        GameMachine& m = f.m;
        m.d(0) = 0x55550000 | c.d0;
        m.a(1) = 0x104000;
        m.write16(0x104000, c.factor);
        f.run_one_block(TEXT_WAIT_MULS);
        EXPECT_EQ(m.d(0), c.product);
        EXPECT_EQ(m.a(1), 0x104002u);
        EXPECT_EQ(m.pc(), c.queues ? queue_notice_text : CALLER);
        EXPECT_EQ(cpu.cycles, c.queues ? 70 : 66);
    }
}

TEST(AttractNoticeScreen, OriEntryRunsTheTitleLoop) {
    FlowMachine f = notice_machine();
    GameMachine& m = f.m;
    m.d(0) = 0x12345601;
    m.write16(flow_frame_timer, 5);
    f.run_one_block(TITLE_LOOP_ORI);
    EXPECT_EQ(m.d(0), 0x123456B1u);
    EXPECT_EQ(m.pc(), draw_title_text);
    EXPECT_EQ(m.read32(m.a(7)), 0x00B0E4u);
    EXPECT_EQ(m.read16(flow_frame_timer), 4);
    EXPECT_EQ(cpu.cycles, 166);
    EXPECT_EQ(cpu.instr_count, 12u);
}

// The entries inside the task creation at $00AFFE.
TEST(AttractNoticeScreen, EntriesInsideTheTaskCreation) {
    {
        FlowMachine f = notice_machine();
        GameMachine& m = f.m;
        m.d(0) = 0x00000101;
        m.a(6) = 0x00045678;
        f.run_one_block(0x00B000);
        EXPECT_EQ(m.d(0), 0x00000163u);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0x6000u);
        EXPECT_EQ(m.d(6), 0u);
        EXPECT_EQ(m.a(6), 0x00045678u);
        EXPECT_EQ(m.pc(), create_task);
        EXPECT_EQ(m.read32(m.a(7)), CHAIN_START);
        EXPECT_EQ(cpu.cycles, 40);
    }
    {
        FlowMachine f = notice_machine();
        GameMachine& m = f.m;
        m.d(0) = 0x80;
        f.run_one_block(0x00B00C);
        EXPECT_EQ(m.d(0), 0xEEu);
        EXPECT_EQ(m.read32(flow_handler), SCREEN_PREPARE);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(cpu.cycles, 44);
    }
    {
        // BRA.W into the object code: ORI.B #$B9,(A6), ORI.B #$A2,D0, then update_object.
        FlowMachine f = notice_machine();
        GameMachine& m = f.m;
        m.a(6) = 0x104100;
        m.write8(0x104100, 0x02);
        m.d(0) = 0x01;
        f.run_one_block(0x00B006);
        EXPECT_EQ(m.read8(0x104100), 0xBB);
        EXPECT_EQ(m.d(0), 0xA3u);
        EXPECT_EQ(m.pc(), 0x00E9F8u);
        EXPECT_EQ(m.read32(m.a(7)), 0x012C16u);
        EXPECT_EQ(cpu.cycles, 54);
    }
}

}  // namespace
