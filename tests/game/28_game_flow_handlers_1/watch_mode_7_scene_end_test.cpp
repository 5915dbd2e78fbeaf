// The hand-over steps after the mode-7 scene's end: one side through the palette reload to
// leave_mode_7_scene or to a joystick choice, both sides through end_mode_7_two_sides and
// two_sides_next_match, and leave_mode_7_scene's two ways by run_started.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t palette_reload_handler = 0x00E6E8;
constexpr uint32_t game_mode_9_entry = 0x00C40C;

constexpr uint32_t ONE_SIDE_AFTER_RESET = 0x00BD60;
constexpr uint32_t LEAVE_MODE_7_SCENE = 0x00BD7E;
constexpr uint32_t END_TWO_SIDES = 0x00BDA8;
constexpr uint32_t TWO_SIDES_NEXT_MATCH = 0x00BDD4;

constexpr uint32_t game_flags_2 = 0x10E001;
constexpr uint32_t p1_held = 0x10FD96;
constexpr uint32_t match_player_sides = 0x1041D6;
constexpr uint32_t run_started = 0x10567D;
constexpr uint32_t side_1_fighter_type = 0x10561C;
constexpr uint32_t opponent_fighter_type = 0x105662;
constexpr uint32_t stage_number = 0x105626;
constexpr uint32_t sequence_byte = 0x1056AB;

struct JoyCase {
    uint8_t held;
    uint32_t continuation;
    bool opponent, stage;
};

TEST(Mode7SceneEnd, OneSideJoystickChoice) {
    const JoyCase cases[] = {
        {0x00, 0x00D7B8, true, false},
        {0x01, 0x00D83A, false, false},
        {0x03, 0x00D83A, false, false},  // up wins
        {0x02, 0x00D770, true, true},
    };
    for (const JoyCase& c : cases) {
        SCOPED_TRACE(int(c.held));
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write8(game_flags_2, 0x04);
        m.write8(flow_block + 36, 0xFE);  // only bits 0-1 count: side 2
        m.write8(p1_held, c.held | 0xF0);
        m.write16(side_1_fighter_type, 6);
        m.write16(opponent_fighter_type, 0x77);
        m.write16(stage_number, 3);
        f.run_one_block(ONE_SIDE_AFTER_RESET);
        ASSERT_TRUE(m.run_until(CALLER));
        EXPECT_EQ(m.read16(match_player_sides), 2);
        EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
        EXPECT_EQ(m.read32(flow_continuation), c.continuation);
        EXPECT_EQ(m.read16(opponent_fighter_type), c.opponent ? 6 : 0x77);
        EXPECT_EQ(m.read16(stage_number), c.stage ? 11 : 3);
        EXPECT_EQ(m.read8(sequence_byte), c.continuation == 0x00D83A ? 3 : 0);
    }
}

TEST(Mode7SceneEnd, OneSideWithoutTheOptionLeavesThroughThePaletteReload) {
    FlowMachine f({});
    GameMachine& m = f.m;
    f.run_one_block(ONE_SIDE_AFTER_RESET);
    ASSERT_TRUE(m.run_until(CALLER));
    EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
    EXPECT_EQ(m.read32(flow_continuation), LEAVE_MODE_7_SCENE);
}

TEST(Mode7SceneEnd, LeaveModeSevenSceneByRunStarted) {
    for (uint8_t started : {0x00, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(int(started));
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write8(run_started, started);
        m.write32(flow_handler, LEAVE_MODE_7_SCENE);
        f.run_pass();
        EXPECT_EQ(m.read8(run_started), started & 0x80 ? started : 0xFF);  // set once, not rewritten
        if (started & 0x80) {
            EXPECT_EQ(m.read32(flow_handler), game_mode_9_entry);
            EXPECT_EQ(m.read32(flow_continuation), 0x00C54Eu);
        } else {
            EXPECT_EQ(m.read32(flow_handler), 0x00C016u);
        }
    }
}

TEST(Mode7SceneEnd, BothSidesGoOnToTheNextMatch) {
    FlowMachine f({request_task_removal_by_priority, reset_raster_effects});
    GameMachine& m = f.m;
    m.write32(flow_handler, END_TWO_SIDES);
    f.run_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{request_task_removal_by_priority, reset_raster_effects}));
    EXPECT_EQ(m.read8(run_started), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
    EXPECT_EQ(m.read32(flow_continuation), TWO_SIDES_NEXT_MATCH);

    m.write32(flow_handler, TWO_SIDES_NEXT_MATCH);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    f.run_one_block(TWO_SIDES_NEXT_MATCH);
    EXPECT_EQ(m.pc(), 0x0012E8u);
    EXPECT_EQ(m.read32(m.a(7)), 0x00BDF6u);
    EXPECT_EQ(m.d(0), 0x0000C40Cu);
    EXPECT_EQ(m.d(1), 0x0000C6C2u);
    EXPECT_EQ(cpu.cycles - cycles, 80u);
    EXPECT_EQ(cpu.instr_count - instructions, 8u);
}

}  // namespace
