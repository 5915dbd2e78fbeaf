// A fighter in the middle of a move, with every service its states call stood in on the shared
// recorder (game_services.h): the calls in order with their return points, the actions started
// (and the object flags when each started), and answers of the request check and the gravity step
// that each case chooses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace fighter_moves {

constexpr uint32_t FIGHTER = 0x100400, OTHER = 0x100600, STACK_TOP = 0x10F000;
constexpr uint32_t CALLER = 0x00ABCDE0;  // the return address a called subroutine finds

// Task block fields.
using task_block::HANDLER, task_block::TYPE, task_block::POS_X, task_block::HEIGHT, task_block::VEL_X,
      task_block::VEL_Y, task_block::VEL_HEIGHT, task_block::VSPEED, task_block::GRAVITY,
      task_block::AUX_VEL_X, task_block::AUX_ACCEL_X, task_block::FACING, task_block::FACING_SAVED,
      task_block::ACTION, task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS, task_block::HIT_CODE,
      task_block::ATTACK_BITS, task_block::ATTACK_DATA, task_block::ATTACK_FLAGS, task_block::EXTRA_VEL_X,
      task_block::EXTRA_ACCEL_X;
constexpr uint32_t HOLDER_FLAGS = 106, DIRECTION = 128, DIRECTION_PREV = 129, BUTTON = 130,
                   FACING_TO_RELATED = 132, FACING_HOLD = 133, LANE = 135, PLAYER = 136,
                   PLAYER_1_OBJECT = 148, REQUEST = 161, INPUT_COUNTER = 164, MOVE_TIMER = 166,
                   TIMER_167 = 167, HIT_MARK = 168, HIT_STEP = 169, DISPATCH_INDEX = 170, MOVE_CLASS = 173,
                   STATE_TIMER = 174, MARK_INHIBIT = 175, MOVE_STEP = 182, FRAME_MARK = 183,
                   SPEED_STEP = 186, SHIFT_COUNT = 187, ATTACK_EXTENT = 194, MOVE_FLAGS = 205,
                   LINK_FLAGS = 206, CONTROL_REQUEST = 212, ALT_ACTIONS = 224;

// Services.
constexpr uint32_t SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, SET_VELOCITY_X_BY_FACING = 0x00EFA6,
                   GRAVITY_STEP = 0x00EFCE, HIT_LIST = 0x031120, CLEAR_ATTACK_STATE = 0x03116A,
                   LOOKUP_MOVE = 0x0311DC, READ_SLOT_BYTES = 0x031E9A, GET_SLOT_ENTRY = 0x031EB6,
                   STOP_FIGHTER_MOTION = 0x032046, DISPATCH_ON_BYTE170 = 0x0328AE,
                   END_FIGHTER_MOVE = 0x0366B0, SET_MOVE_CLASS = 0x036736, HORIZONTAL_MOTION_STEP = 0x037D1C,
                   SET_Y_MOTION = 0x038606, FIGHTER_LOOKUP = 0x038864, SET_DIRECTION_BYTES_B = 0x038912,
                   FACING_TABLE_POINTER = 0x038952, GET_ACTION_REQUEST = 0x0448A8, RUN_REQUEST = 0x0448C2,
                   RANDOM_VOICE = 0x06FA4E, MOVE_SOUND = 0x0710FA, TYPE_SOUND_B = 0x070114,
                   SET_EXTRA_X_VELOCITY = 0x0311C2, SET_EXTRA_X_ACCELERATION = 0x0311CE;

// Subsystem 49's code that these states hand their passes to.
constexpr uint32_t AFTER_APEX_POLL = 0x038C32, LANDING = 0x038C8A, LANDING_GOES_ON = 0x038CA4,
                   JUMP_AIR_ATTACK = 0x038456, AIR_MOVE_CALL = 0x0388CC, TABLE_STEP = 0x0388DE,
                   HAND_OVER = 0x0393CA;

struct Action {
    uint16_t number;
    uint8_t flags;  // object_flags when it started
    bool operator==(const Action&) const = default;
};

// The shared recorder with the answers the states rely on.
struct Services : services::GameServices {
    int32_t landing_value = 1;      // D0 from the gravity step: 0 or below is on the ground
    uint8_t request = 0;            // D1 from get_action_request (Z set when 0)
    bool lookup_finds_move = true;  // lookup_move_for_request returns Z clear
    uint8_t move_class = 0;         // what set_move_class_from_table stores in +173

    std::vector<uint32_t> targets() const { return routines(); }
    std::vector<Action> actions() const {
        std::vector<Action> found;
        for (const services::ServiceCall& c : calls_to(SET_ACTION)) found.push_back({c.word(REG_D0), c.memory8(OBJECT_FLAGS)});
        return found;
    }
    uint32_t velocity_x_asked() const {
        const std::vector<uint32_t> asked = registers(SET_VELOCITY_X_BY_FACING, REG_D0);
        return asked.empty() ? 0 : asked.back();
    }
};

// Every service of the move states stood in on `s`: set_object_action records the block, the
// request check, the move lookup and the gravity step answer as the case asks, and
// set_move_class_from_table stores the class the case chooses.
inline void stand_in_services(GameMachine& m, Services& s) {
    s.attach(m);
    for (uint32_t plain : {UPDATE, SET_VELOCITY_X_BY_FACING, HIT_LIST, CLEAR_ATTACK_STATE, READ_SLOT_BYTES,
                           GET_SLOT_ENTRY, STOP_FIGHTER_MOTION, DISPATCH_ON_BYTE170, END_FIGHTER_MOVE,
                           HORIZONTAL_MOTION_STEP, SET_Y_MOTION, RUN_REQUEST, RANDOM_VOICE, MOVE_SOUND, TYPE_SOUND_B,
                           SET_EXTRA_X_VELOCITY, SET_EXTRA_X_ACCELERATION}) {
        s.stand_in(plain);
    }
    s.stand_in(SET_ACTION, nullptr, 16, true);
    s.stand_in(GRAVITY_STEP, [&s](services::ServiceContext& g) { g.d(0) = static_cast<uint32_t>(s.landing_value); });
    s.stand_in(GET_ACTION_REQUEST, [&s](services::ServiceContext& g) {
        g.d(1) = s.request;
        g.flag(FLAG_Z) = s.request == 0;
    });
    s.stand_in(LOOKUP_MOVE, [&s](services::ServiceContext& g) {
        g.d(0) = s.lookup_finds_move ? 1 : 0;
        g.flag(FLAG_Z) = !s.lookup_finds_move;
    });
    s.stand_in(SET_MOVE_CLASS, [&s](services::ServiceContext& g) { g.write8(g.a(4) + MOVE_CLASS, s.move_class); });
}

// The fighter at A4 with its work-RAM base in A5 and a stack, facing the other fighter at +148.
struct MoveRig {
    GameMachine m;
    Services s;
    MoveRig() {
        stand_in_services(m, s);
        m.a(4) = FIGHTER;
        m.a(5) = 0x108000;
        m.a(7) = STACK_TOP;
        m.write32(FIGHTER + PLAYER_1_OBJECT, OTHER);
    }
    // Runs from `entry` through the dispatcher until the routine returns past the stack top, as
    // the task system calls a handler.
    void pass(uint32_t entry) {
        m.a(4) = FIGHTER;
        ASSERT_TRUE(m.call(entry));
    }
    // Runs one translated block from `entry` with a return address on the stack.
    void block(uint32_t entry, int64_t budget = INT64_MAX) {
        m.a(7) = STACK_TOP - 4;
        m.write32(m.a(7), CALLER);
        m.run_block(entry, budget);
    }
    uint32_t handler() const { return m.read32(FIGHTER + HANDLER); }
};

}  // namespace fighter_moves
