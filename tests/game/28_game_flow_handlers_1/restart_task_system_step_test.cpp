// Leaving the attract sequence for game mode 5: the record bytes entered as code in front of the
// exit tail, the task-system restart with its hand-over to the palette reload, and the choice
// of the first screen of game mode 5.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t clear_task_list_head = 0x00E6D4;
constexpr uint32_t clear_palette_slots = 0x072F84;
constexpr uint32_t reset_sound_queue = 0x0752CE;
constexpr uint32_t palette_reload_handler = 0x00E6E8;

constexpr uint32_t CHOOSE_FIRST_SCREEN = 0x00B4D4;
constexpr uint32_t START_MENU = 0x00B516;
constexpr uint32_t CARD_LOAD_STEP = 0x00B810;
constexpr uint32_t START_CHOICE_MENU_INIT = 0x00B6D2;

constexpr uint32_t route_code = 0x1056AB;
constexpr uint32_t card_byte = 0x105678;
constexpr uint32_t card_word = 0x105676;
constexpr uint32_t arcade_mode = 0x10FD82;
constexpr uint32_t start_choice = 0x10E052;
constexpr uint32_t player_states = 0x10FDB6;

TEST(RestartTaskSystemStep, RebuildsAndHandsOverToThePaletteReload) {
    FlowMachine f({clear_task_list_head, clear_sprite_vram, init_task_system, clear_palette_slots, reset_sound_queue});
    GameMachine& m = f.m;
    m.write32(flow_handler, restart_task_system_step);
    f.run_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{clear_task_list_head, clear_sprite_vram, init_task_system,
                                                  clear_palette_slots, reset_sound_queue}));
    EXPECT_EQ(m.read32(flow_handler), palette_reload_handler);
    EXPECT_EQ(m.read32(flow_continuation), CHOOSE_FIRST_SCREEN);
}

struct ChoiceCase {
    uint8_t arcade;
    uint16_t choice, players;
    uint32_t next;
    uint16_t choice_after;
};

TEST(RestartTaskSystemStep, ContinuationChoosesTheFirstScreen) {
    const ChoiceCase cases[] = {
        {0, 1, 0x0101, START_MENU, 1},                // not coin-operated: start_choice kept
        {1, 1, 0x0101, CARD_LOAD_STEP, 0},            // both players' state 1
        {1, 1, 0x0100, START_CHOICE_MENU_INIT, 1},    // otherwise the start choice menu
        {0x80, 0, 0x0000, CARD_LOAD_STEP, 0},         // start_choice 0
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.arcade) << " " << c.choice << " " << c.players);
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write32(flow_handler, CHOOSE_FIRST_SCREEN);
        m.write8(route_code, 0x12);
        m.write8(card_byte, 0x34);
        m.write16(card_word, 0x5678);
        m.write8(arcade_mode, c.arcade);
        m.write16(start_choice, c.choice);
        m.write16(player_states, c.players);
        f.run_pass();
        EXPECT_EQ(m.read32(flow_handler), c.next);
        EXPECT_EQ(m.read16(start_choice), c.choice_after);
        EXPECT_EQ(m.read8(route_code), 0);
        EXPECT_EQ(m.read8(card_byte), 0);
        EXPECT_EQ(m.read16(card_word), 0);
    }
}

// The record's last bytes as code: ADDQ.B #8 to the byte at A2 + D2.W + $53, ADDQ.W #2,D1 and
// ADDQ.W #1 to the word at A4, then the exit tail up to its first call.
TEST(RestartTaskSystemStep, RecordBytesRunAsCodeIntoTheExitTail) {
    GameMachine m;
    m.a(4) = flow_block;
    m.a(2) = 0x104000;
    m.d(2) = 0x0000FFF0;  // D2.W = -16
    m.d(1) = 0x00017FFF;
    m.write8(0x104000 - 16 + 0x53, 0xFC);
    m.write32(flow_handler, 0x0000FFFF);
    m.write16(flow_signal, 0x40);
    m.run_block(0x00B478);
    EXPECT_EQ(m.read8(0x104000 - 16 + 0x53), 0x04);
    EXPECT_EQ(m.d(1), 0x00018001u);
    EXPECT_EQ(m.read32(flow_handler), 0x0001FFFFu);  // the word at A4 is the handler's high word
    EXPECT_EQ(m.read16(game_mode), 5);
    EXPECT_EQ(m.read16(flow_signal), 0);
    EXPECT_EQ(m.read8(screen_state), 0xFB);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.pc(), reset_raster_effects);
    EXPECT_EQ(m.read32(m.a(7)), 0x00B49Au);
}

// The first ADDQ's index is D2.W alone: with D2 = $FFFF0010 it adds to A2 + $63, where the whole
// of D2 would reach program ROM and leave the byte as it was.
TEST(RestartTaskSystemStep, RecordBytesIndexByTheLowWordOfD2) {
    GameMachine m;
    m.a(4) = flow_block;
    m.a(2) = 0x100200;
    m.d(2) = 0xFFFF0010;
    m.write8(0x100200 + 0x10 + 0x53, 0x30);
    m.run_block(0x00B478);
    EXPECT_EQ(m.read8(0x100200 + 0x10 + 0x53), 0x38);
}

TEST(RestartTaskSystemStep, DisplacementWordRunsAsMoveaAndCompare) {
    GameMachine m;
    const uint32_t sp = m.a(7);
    m.write32(sp, 0x00012344);
    m.run_block(0x00B49C);
    EXPECT_EQ(m.a(6), 0x28BBFFFCu);
    EXPECT_EQ(m.pc(), 0x00012344u);
}

}  // namespace
