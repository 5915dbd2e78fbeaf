// The mode-8 scene: its start and the watcher of the scene's two report words.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t ENTER_MODE_8_SCENE = 0x00C016;
constexpr uint32_t WATCH_MODE_8_SCENE_END = 0x00C02A;
constexpr uint32_t AFTER_MODE_8_SCENE = 0x00C05A;
constexpr uint32_t SHARED_SIGNAL_EXIT = 0x00DCA4;  // the closing steps of game mode 17
constexpr uint32_t start_scene_set_7 = 0x01FF36;

TEST(Mode8Scene, StartSetsTheModeStartsTheSceneAndInstallsTheWatcher) {
    FlowMachine f({start_scene_set_7});
    f.m.write32(flow_handler, ENTER_MODE_8_SCENE);
    f.run_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{start_scene_set_7}));
    EXPECT_EQ(f.m.read16(game_mode), 8);
    EXPECT_EQ(f.m.read32(flow_handler), WATCH_MODE_8_SCENE_END);
}

TEST(Mode8Scene, WatcherActsOnTheSceneReports) {
    struct Case {
        uint16_t signal, report;
        uint32_t next_pc;        // where the block leaves
        uint32_t handler;        // handler after the block
        uint16_t signal_after, report_after;
        bool removal;
    };
    const Case cases[] = {
        {0x0000, 0x0000, CALLER, WATCH_MODE_8_SCENE_END, 0x0000, 0x0000, false},
        {0x0000, 0xFFF9, CALLER, WATCH_MODE_8_SCENE_END, 0x0000, 0xFFF9, false},  // the mode-7 code
        {0x1234, 0xFFF8, request_task_removal_by_priority, WATCH_MODE_8_SCENE_END, 0x1234, 0x0000, true},
        {0x0084, 0xFFF8, SHARED_SIGNAL_EXIT, WATCH_MODE_8_SCENE_END, 0x0084, 0xFFF8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        FlowMachine f({});
        f.m.write32(flow_handler, WATCH_MODE_8_SCENE_END);
        f.m.write16(flow_signal, c.signal);
        f.m.write16(flow_report, c.report);
        f.m.d(0) = 0x11110000;
        f.m.d(1) = 0x22220000;
        f.run_one_block(WATCH_MODE_8_SCENE_END);
        EXPECT_EQ(f.m.pc(), c.next_pc);
        EXPECT_EQ(f.m.read32(flow_handler), c.handler);
        EXPECT_EQ(f.m.read16(flow_signal), c.signal_after);
        EXPECT_EQ(f.m.read16(flow_report), c.report_after);
        if (c.removal) {
            EXPECT_EQ(f.m.d(0), 0x11118000u);  // the scene's priority band, high words kept
            EXPECT_EQ(f.m.d(1), 0x22229FFFu);
            EXPECT_EQ(f.m.read32(f.m.a(7)), 0x00C052u);
        }
    }
}

// After the removal request the watcher installs the next step; the signal word stays.
TEST(Mode8Scene, SceneEndInstallsTheStepAfterTheScene) {
    FlowMachine f({request_task_removal_by_priority});
    f.m.write32(flow_handler, WATCH_MODE_8_SCENE_END);
    f.m.write16(flow_signal, 0x0007);
    f.m.write16(flow_report, 0xFFF8);
    f.run_pass();
    EXPECT_EQ(f.count(request_task_removal_by_priority), 1u);
    EXPECT_EQ(f.m.read32(flow_handler), AFTER_MODE_8_SCENE);
    EXPECT_EQ(f.m.read16(flow_signal), 0x0007);
}

// The displacement word of the game_mode store runs as MULS.W (A0),D0 before the call.
TEST(Mode8Scene, DisplacementWordEntryMultipliesSigned) {
    FlowMachine f({});
    f.m.a(0) = 0x102000;
    f.m.write16(0x102000, 0xFFFE);  // -2
    f.m.d(0) = 0xABCD0003;
    f.run_one_block(0x00C01A);
    EXPECT_EQ(f.m.d(0), 0xFFFFFFFAu);  // 3 x -2
    EXPECT_EQ(f.m.pc(), start_scene_set_7);
    EXPECT_EQ(f.m.read32(f.m.a(7)), 0x00C022u);
}

}  // namespace
