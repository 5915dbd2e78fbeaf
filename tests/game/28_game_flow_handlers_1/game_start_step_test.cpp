// The game start: the presentation or its skip, the direction sequence read during it, the end
// code of the presentation, the text-layer transition and the clean-up before new_game_init.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t fighter_presentation_setup = 0x0598C6;
constexpr uint32_t read_active_players_input = 0x00A458;

constexpr uint32_t GAME_START_STEP = 0x00BB8E;
constexpr uint32_t CODE_ENTRY_HANDLER = 0x00BBB4;
constexpr uint32_t PRESENTATION_END_WAIT = 0x00BBC2;
constexpr uint32_t TRANSITION_WAIT = 0x00BBDA;
constexpr uint32_t NEW_GAME_INIT = 0x00BC52;

constexpr uint32_t skip_setting = 0x10FD8C;
constexpr uint32_t code_position = flow_block + 254;
constexpr uint32_t code_done = 0x107FC1;
constexpr uint32_t code_word = 0x10E04C;

struct StartMachine : FlowMachine {
    uint16_t d6 = 0;
    StartMachine()
        : FlowMachine({fighter_presentation_setup, reset_raster_effects, park_player_slot_tasks,
                       request_task_removal_by_priority}) {
        m.stand_in(read_active_players_input, [this](GameMachine& g) { g.d(6) = (g.d(6) & 0xFFFF0000) | d6; });
    }
};

TEST(GameStartStep, SkipSettingGoesStraightToTheCleanUp) {
    StartMachine f;
    GameMachine& m = f.m;
    m.write8(skip_setting, 1);
    m.write16(game_mode, 5);
    m.write32(flow_handler, GAME_START_STEP);
    f.run_pass();
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{reset_raster_effects, park_player_slot_tasks,
                                                  request_task_removal_by_priority}));
    EXPECT_EQ(f.calls[2].d0 & 0xFFFF, 0x6000u);
    EXPECT_EQ(f.calls[2].d1 & 0xFFFF, 0x9FFFu);
    EXPECT_EQ(m.read16(game_mode), 5);
    EXPECT_EQ(m.read32(flow_handler), NEW_GAME_INIT);
}

TEST(GameStartStep, PresentationStartsAndItsEndStartsTheTransition) {
    StartMachine f;
    GameMachine& m = f.m;
    m.write16(code_position, 5);
    m.write32(flow_handler, GAME_START_STEP);
    f.run_pass();
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{fighter_presentation_setup});
    EXPECT_EQ(m.read16(game_mode), 6);
    EXPECT_EQ(m.read8(screen_state), 7);
    EXPECT_EQ(m.read16(code_position), 0);
    EXPECT_EQ(m.read32(flow_handler), CODE_ENTRY_HANDLER);

    m.write16(flow_report, 0xFFFA);  // the end before any direction: the transition at once
    f.run_pass();
    EXPECT_EQ(m.read8(screen_state), 0xFE);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), TRANSITION_WAIT);

    f.run_pass();  // the text layer still busy
    EXPECT_EQ(m.read32(flow_handler), TRANSITION_WAIT);
    m.write8(screen_state, 0);
    f.run_pass();
    EXPECT_EQ(m.read32(flow_handler), NEW_GAME_INIT);
    EXPECT_EQ(f.count(park_player_slot_tasks), 1u);
}

TEST(GameStartStep, DirectionSequence) {
    StartMachine f;
    GameMachine& m = f.m;
    // The sequence is game data: a test sequence with a two-direction entry.
    const std::vector<uint8_t> sequence = {1, 1, 2, 2, 4, 8, 5, 10};
    m.patch_rom(0x00BC4A, {0x0101, 0x0202, 0x0408, 0x050A});
    m.write32(flow_handler, CODE_ENTRY_HANDLER);
    for (int i = 0; i < 8; ++i) {
        f.d6 = 0;  // a pass without a direction changes nothing
        f.run_pass();
        EXPECT_EQ(m.read16(code_position), i);
        f.d6 = sequence[i] | 0x30;  // buttons do not count
        f.run_pass();
        EXPECT_EQ(m.read16(code_position), i + 1);
        EXPECT_EQ(m.read32(flow_handler), i < 7 ? CODE_ENTRY_HANDLER : PRESENTATION_END_WAIT);
    }
    EXPECT_EQ(m.read8(code_done), 0xFF);
    EXPECT_EQ(m.read16(code_word), 8);
}

TEST(GameStartStep, WrongDirectionEndsTheEntry) {
    StartMachine f;
    GameMachine& m = f.m;
    m.patch_rom(0x00BC4A, {0x0101, 0x0202, 0x0408, 0x050A});
    m.write32(flow_handler, CODE_ENTRY_HANDLER);
    m.write16(code_position, 6);
    f.d6 = 0x04;  // left alone where up and left are expected
    f.run_pass();
    EXPECT_EQ(m.read16(code_position), 6);
    EXPECT_EQ(m.read32(flow_handler), PRESENTATION_END_WAIT);
    EXPECT_EQ(m.read8(code_done), 0);
}

}  // namespace
