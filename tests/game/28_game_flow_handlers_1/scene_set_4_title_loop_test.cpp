// The scene-set-4 title loop: its start (game mode 3, the 600 in flow_frame_timer, the scene
// set) and its loop, which queues the title line until the signal $40 leaves for game mode 5
// or the report -3 jumps back to the system ROM; and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t TITLE_START = 0x00B28C;
constexpr uint32_t TITLE_LOOP = 0x00B2A4;

FlowMachine title_machine() {
    return FlowMachine({start_scene_set_4, draw_title_text, reset_raster_effects, park_player_slot_tasks,
                        sys_return_to_system});
}

TEST(SceneSet4TitleLoop, StartSetsTheModeAndRunsTheFirstLoopPass) {
    FlowMachine f = title_machine();
    GameMachine& m = f.m;
    m.write32(flow_handler, TITLE_START);
    f.run_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{start_scene_set_4, draw_title_text}));
    EXPECT_EQ(m.read16(game_mode), 3);
    EXPECT_EQ(m.read16(flow_frame_timer), 600);
    EXPECT_EQ(m.read32(flow_handler), TITLE_LOOP);

    // The timer is not counted by the loop.
    for (int pass = 0; pass < 5; ++pass) f.run_pass();
    EXPECT_EQ(f.count(draw_title_text), 6u);
    EXPECT_EQ(m.read16(flow_frame_timer), 600);
}

struct LoopCase {
    const char* what;
    uint16_t signal, report;
    std::vector<uint32_t> services;
    uint32_t handler_after;
};

TEST(SceneSet4TitleLoop, SignalAndReportDecideTheExit) {
    const LoopCase cases[] = {
        {"a plain pass", 0, 0, {draw_title_text}, TITLE_LOOP},
        {"the signal", 0x40, 0, {reset_raster_effects, park_player_slot_tasks}, restart_task_system_step},
        {"the signal wins over the report", 0x40, 0xFFFD, {reset_raster_effects, park_player_slot_tasks},
         restart_task_system_step},
        {"the report after one more title", 0, 0xFFFD, {draw_title_text, sys_return_to_system}, TITLE_LOOP},
        {"another report", 0x41, 0xFFFE, {draw_title_text}, TITLE_LOOP},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        FlowMachine f = title_machine();
        GameMachine& m = f.m;
        m.write32(flow_handler, TITLE_LOOP);
        m.write16(flow_signal, c.signal);
        m.write16(flow_report, c.report);
        f.run_pass();
        EXPECT_EQ(f.targets(), c.services);
        EXPECT_EQ(m.read32(flow_handler), c.handler_after);
    }
}

TEST(SceneSet4TitleLoop, ReportJumpsWithoutACall) {
    FlowMachine f = title_machine();
    GameMachine& m = f.m;
    m.write16(flow_report, 0xFFFD);
    const uint32_t sp = m.a(7);
    m.run_block(0x00B2B2);
    EXPECT_EQ(m.pc(), sys_return_to_system);
    EXPECT_EQ(m.a(7), sp);
    EXPECT_EQ(cpu.cycles, 38);
}

TEST(SceneSet4TitleLoop, EntriesInsideInstructions) {
    {
        // The handler store's low word: ORI.B #$A4,D0, then the loop.
        FlowMachine f = title_machine();
        f.m.d(0) = 0x00000001;
        f.run_one_block(0x00B2A0);
        EXPECT_EQ(f.m.d(0), 0xA5u);
        EXPECT_EQ(f.m.pc(), draw_title_text);
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x00B2B2u);
        EXPECT_EQ(cpu.cycles, 54);
    }
    {
        // The BEQ.W's displacement: BSET D0,(A4) on the handler's top byte (bit D0 mod 8).
        FlowMachine f = title_machine();
        f.m.write32(flow_handler, TITLE_LOOP);
        f.m.d(0) = 11;
        f.run_one_block(0x00B2AC);
        EXPECT_EQ(f.m.read32(flow_handler), 0x0800B2A4u);
        EXPECT_EQ(f.m.flag(FLAG_Z), 1);
        EXPECT_EQ(f.m.pc(), draw_title_text);
        EXPECT_EQ(cpu.cycles, 30);
    }
}

}  // namespace
