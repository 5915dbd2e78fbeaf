// The how-to-play demonstration: the game-flow block that calls the set-up at $100800, the
// HOW2PLAY controller at $100900, the two fighters, and the services it calls stood in on the
// shared record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace how_to_play {

constexpr uint32_t FLOW_BLOCK = 0x100800, CONTROLLER = 0x100900, PLAYER_1 = 0x100400, PLAYER_2 = 0x100500,
                   SLOT_BLOCK_3 = 0x100600, SLOT_BLOCK_4 = 0x100700;
// Task block fields.
using task_block::HANDLER, task_block::PARENT, task_block::PENDING, task_block::TAG, task_block::POS_X,
      task_block::HEIGHT, task_block::FACING, task_block::ACTION, task_block::OBJECT_FLAGS,
      task_block::PLAYER_INDEX;
constexpr uint32_t FLOW_WORD = 34, SLOT_INDEX = 19, TIMER = 128, PHASE = 129, DEMO_SCRIPT_1 = 128,
                   DEMO_SCRIPT_2 = 136, DEMO_MARKER = 144, STATE_OVERRIDE = 214, STATE_OVERRIDE_ARG = 215;
// Globals.
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, WORD_10561C = 0x10561C, WORD_10561E = 0x10561E,
                   MATCH_PLAYER_SIDES = 0x1041D6, BYTE_104198 = 0x104198, FLOW_SELECTOR = 0x10562C,
                   DISPLAY_SLOT_MASK = 0x1051E2, DISPLAY_SLOT_MASK_LATCHED = 0x1051E3, SCENE_PHASE = 0x10567A,
                   SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9, ACTIVE_PLAYER_BITS = 0x100027,
                   P1_INPUT = 0x10419F, P2_INPUT = 0x1041A3, SLOT_TABLE = 0x1041AA, SCROLL_X = 0x100A20,
                   SCROLL_40 = 0x100A28, CAPTION_LIMIT = 0x10E050;
// Routines.
constexpr uint32_t SETUP = 0x0598C6, TASK = 0x0598E6, LATCH_STEP = 0x0599E4, WAIT_SCREEN = 0x0599FE,
                   PHASE_STEP = 0x059A2E, FRAME = 0x059A42, READ_ACTIVE_BUTTONS = 0x059AB4,
                   DEMO_SCRIPT_STEP = 0x059AD8, END_DEMO_SCRIPT = 0x059C5E, SCRIPT_1 = 0x059C6C,
                   SCRIPT_2 = 0x059D20, INDICATOR = 0x059E14, PAD_A = 0x05A032, PAD_B = 0x05A0BA, PAD_C = 0x05A14A,
                   PAD_D = 0x05A1D2, STATIC_PICTURE = 0x05A2B0, FRAME_BOX = 0x05A2EC;
constexpr uint32_t QUEUE_FILL = 0x001A04, QUEUE_ENCODED_STRING = 0x001A2C, START_SCREEN_MESSAGE = 0x022BCC;

struct Demo {
    GameMachine m;
    // Members are built in the order of declaration, so m has to stay above s, which is built on
    // it.
    services::GameServices s{m};

    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;
    Demo() {
        s.task_services().palette_services().object_services().display_services().text_services();
        // DEMO_SCRIPT_STEP and END_DEMO_SCRIPT are not among these three: a test that wants them
        // replaced does it itself, and otherwise the real routines run.
        for (uint32_t r : {QUEUE_FILL, QUEUE_ENCODED_STRING, START_SCREEN_MESSAGE}) s.stand_in(r);
        m.a(5) = 0x108000;
        m.a(4) = CONTROLLER;
        // The parent is kept as a 16-bit offset from $100000, here $0800.
        m.write16(CONTROLLER + PARENT, static_cast<uint16_t>(FLOW_BLOCK - 0x100000));
        m.write8(PLAYER_1 + SLOT_INDEX, 0);
        m.write8(PLAYER_2 + SLOT_INDEX, 1);
        m.write8(PLAYER_2 + PLAYER_INDEX, 1);
    }

    // Only A4 is set here. Registers such as A0 to A2, which the script step takes as inputs, must
    // be loaded by the test beforehand.
    bool run(uint32_t entry, uint32_t block = CONTROLLER) {
        s.clear();
        m.a(4) = block;
        return m.call(entry);
    }
    std::vector<uint32_t> routines() const { return s.routines(); }
    std::vector<RecordedCall> recorded() const { return s.recorded(); }
    uint32_t handler(uint32_t block = CONTROLLER) const { return m.read32(block + HANDLER); }
    std::vector<uint16_t> actions() const { return s.words(services::SET_OBJECT_ACTION, REG_D0); }
};

}  // namespace how_to_play
