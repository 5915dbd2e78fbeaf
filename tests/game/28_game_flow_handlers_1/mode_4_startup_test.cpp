// The game mode 4 start-up steps: the first pass (mode, sprite clear, task system, settings,
// three sound commands, text-layer state $FB), the hand-over to palette_reload_handler through
// the task system's set_task_handler, and the continuation that starts the credit title's
// scene set and copies the setting choice byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t MODE_4_START = 0x00B2C4;
constexpr uint32_t PALETTE_RELOAD_STEP = 0x00B30A;
constexpr uint32_t AFTER_PALETTE_RELOAD = 0x00B31E;
constexpr uint32_t CREDIT_TITLE_LOOP = 0x00B33A;
constexpr uint32_t palette_reload_handler = 0x00E6E8;

constexpr uint32_t setting_choice = 0x10FD8D;  // game_settings + 9
constexpr uint32_t setting_choice_word = 0x10E04C;

TEST(Mode4Startup, FirstPassRebuildsAndAsksForTheTextLayer) {
    FlowMachine f({clear_sprite_vram, init_task_system, apply_system_game_settings, queue_sound_command});
    GameMachine& m = f.m;
    m.write32(flow_handler, MODE_4_START);
    m.d(0) = 0x12340000;
    f.run_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{clear_sprite_vram, init_task_system, apply_system_game_settings,
                                                  queue_sound_command, queue_sound_command, queue_sound_command}));
    std::vector<uint32_t> sounds;
    for (const ServiceCall& c : f.calls)
        if (c.target == queue_sound_command) sounds.push_back(c.d0);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{0x12340004, 0x12340003, 0x12340007}));
    EXPECT_EQ(m.read16(game_mode), 4);
    EXPECT_EQ(m.read8(screen_state), 0xFB);
    EXPECT_EQ(m.read8(screen_state_request), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), PALETTE_RELOAD_STEP);
}

// The second pass goes through the task system's own set_task_handler: with no switch pending
// it installs the palette reload with the continuation; with one pending nothing changes.
TEST(Mode4Startup, SecondPassHandsOverToThePaletteReload) {
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        FlowMachine f({});
        GameMachine& m = f.m;
        m.write32(flow_handler, PALETTE_RELOAD_STEP);
        if (pending) m.write32(flow_continuation, 0x80001234);
        f.run_pass();
        EXPECT_EQ(m.read32(flow_handler), pending ? PALETTE_RELOAD_STEP : palette_reload_handler);
        EXPECT_EQ(m.read32(flow_continuation), pending ? 0x80001234u : AFTER_PALETTE_RELOAD);
    }
}

TEST(Mode4Startup, ContinuationStartsTheSceneSetAndCopiesTheSettingByte) {
    for (uint8_t choice : {0x00, 0x02, 0xFF}) {
        SCOPED_TRACE(choice);
        FlowMachine f({start_scene_texts_set_11});
        GameMachine& m = f.m;
        m.write32(flow_handler, AFTER_PALETTE_RELOAD);
        m.write8(setting_choice, choice);
        m.write16(setting_choice_word, 0xABCD);
        m.d(0) = 0xFFFFFFFF;
        f.run_pass();
        EXPECT_EQ(f.targets(), std::vector<uint32_t>{start_scene_texts_set_11});
        EXPECT_EQ(m.read16(setting_choice_word), choice);
        EXPECT_EQ(m.d(0), choice);
        EXPECT_EQ(m.a(0), 0x10FD84u);
        EXPECT_EQ(m.read32(flow_handler), CREDIT_TITLE_LOOP);
    }
}

TEST(Mode4Startup, HandlerStoreEntries) {
    {
        FlowMachine f({});
        f.run_one_block(0x00B302);
        EXPECT_EQ(f.m.read32(flow_handler), PALETTE_RELOAD_STEP);
        EXPECT_EQ(f.m.pc(), CALLER);
        EXPECT_EQ(cpu.cycles, 36);
    }
    {
        // Its low word: ORI.B #$0A,D0 and the return; the handler is not written.
        FlowMachine f({});
        f.m.write32(flow_handler, 0x00ABCDEF);
        f.m.d(0) = 0x000000F0;
        f.run_one_block(0x00B304);
        EXPECT_EQ(f.m.d(0), 0xFAu);
        EXPECT_EQ(f.m.flag(FLAG_N), 1);
        EXPECT_EQ(f.m.read32(flow_handler), 0x00ABCDEFu);
        EXPECT_EQ(f.m.pc(), CALLER);
        EXPECT_EQ(cpu.cycles, 24);
    }
}

}  // namespace
