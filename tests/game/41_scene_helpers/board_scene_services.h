// The board scene's parent task at stage_objects::TASK, started by a game-flow task at
// GAME_FLOW, with the object stand-ins recording each pass's calls, plus stand-ins for the
// services the parent uses beyond them: the players' input read (D6 newly pressed, D7 held),
// the palette set load, and a create_task that also leaves a chosen value in D0's low word as
// the real one does (the offset of the block that follows the new one, or the take index).
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "35_object_handlers_1/stage_object_services.h"

namespace board_scene {

using namespace stage_objects;

constexpr uint32_t GAME_FLOW = 0x100900;
constexpr uint32_t READ_INPUT = 0x00A458, LOAD_PALETTE_SET = 0x00FB44;
constexpr uint32_t CLOSING_TASK = 0x01B1E4;

// Work RAM.
constexpr uint32_t SCREEN_STATE = 0x1041D9, SCREEN_STATE_REQUEST = 0x1041D8;
constexpr uint32_t SLOT_MASK = 0x1051E2, SLOT_MASK_LATCHED = 0x1051E3;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_PROGRESS = 0x10562A;
constexpr uint32_t SCENE_SOUND_REQUEST = 0x1056B2, FLOW_FLAG = 0x107FC1;
constexpr uint32_t SCENE_STAGE_NUMBER = 0x10E06C;

// The parent's fields.
constexpr uint32_t PARENT = 10, PHASE = 128, REPORT = 130, DONE_CODE = 34;

// Its handlers.
constexpr uint32_t SCENE_A_FIRST = 0x0210EC, SCENE_A_PHASE_1 = 0x0211FC, SCENE_B_FIRST = 0x021216;
constexpr uint32_t LATCH_SLOTS = 0x021382, START_TEXT_CLEAR = 0x021396, WAIT_TEXT_CLEAR = 0x0213A2;
constexpr uint32_t PHASE_2 = 0x0213BA, PHASE_3 = 0x0213E2, PHASE_15 = 0x02140A;
constexpr uint32_t AWAIT_CLOSING_END = 0x021440, IDLE = 0x021460;

struct SceneRun {
    GameMachine m;
    Services s;
    uint8_t pressed = 0, held = 0;  // what the input read hands out
    uint16_t create_task_d0 = 0x0100;
    int input_reads = 0;
    int palette_loads = 0;

    SceneRun() {
        s.install(m);
        s.stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            g.d(0) = (g.d(0) & 0xFFFF0000u) | create_task_d0;
        });
        m.stand_in(READ_INPUT, [this](GameMachine& g) {
            ++input_reads;
            g.d(4) = 0;
            g.d(5) = pressed;
            g.d(6) = pressed;
            g.d(7) = held;
        });
        s.stand_in(LOAD_PALETTE_SET, [this](services::ServiceContext&) {
            ++palette_loads;
        });
        m.write16(TASK + PARENT, static_cast<uint16_t>(GAME_FLOW - 0x100000));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    uint16_t phase() { return m.read16(TASK + PHASE); }
    void start(uint32_t handler, uint16_t phase = 0) {
        m.write32(TASK + HANDLER, handler);
        m.write16(TASK + PHASE, phase);
    }
    // Runs the parent's current handler once, as the task runner does.
    void pass() {
        s.clear();
        input_reads = 0;
        m.a(4) = TASK;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(handler()));
    }
};

}  // namespace board_scene
