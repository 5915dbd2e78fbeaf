// A fighter object held by another, with every service the reaction chains call stood in on the
// shared recorder (game_services.h): the calls in order with their return points, the actions
// started (and whether bit 6 or bit 7 of object_flags was set when they started), and a gravity
// step that returns the landing value the case asks for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace fighter_reactions {

constexpr uint32_t FIGHTER = 0x100400, HOLDER = 0x100600;

// Task block fields.
using task_block::HANDLER, task_block::PENDING, task_block::POS_X, task_block::HEIGHT, task_block::VEL_X,
      task_block::VEL_Y, task_block::VEL_HEIGHT, task_block::VSPEED, task_block::GRAVITY,
      task_block::AUX_VEL_X, task_block::AUX_ACCEL_X, task_block::FACING, task_block::FACING_SAVED,
      task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS, task_block::ATTACK_FLAGS, task_block::EXTRA_VEL_X,
      task_block::EXTRA_ACCEL_X, task_block::ACTION, task_block::ATTACK_BITS, task_block::ATTACK_DATA,
      task_block::REACTION_CODE, task_block::TYPE;
constexpr uint32_t FACING_TO_RELATED = 132, FACING_HOLD = 133, LINK_STATE = 140, PLAYER_1_OBJECT = 148,
                   HIT_COUNT = 167, STATE_TIMER = 174, MARK_INHIBIT = 175, REACTION_STATE = 204,
                   INPUT_COUNTER = 164, SIDE_FLAGS = 112, MOVE_STEP = 182, REACTION_ENTRY = 251,
                   REACTION_MOVE = 254, HOLDER_FLAGS = 106, FRAME_MARK = 183, HOLD_MARK = 234,
                   BOUNCE_TIMER = 139;
constexpr uint32_t SCROLL_BLOCK_COUNTER = 0x100A44;

// Services.
constexpr uint32_t SET_TASK_HANDLER = 0x0012E8, DISPLAY = 0x0024EE, SET_ACTION = 0x00E9DC,
                   UPDATE = 0x00EA14, SET_VELOCITY_X_BY_FACING = 0x00EFA6, GRAVITY_STEP = 0x00EFCE,
                   HIT_LIST = 0x031120, LOOKUP_MOVE = 0x0311DC, STOP_FIGHTER_MOTION = 0x032046,
                   GET_ACTION_REQUEST = 0x0448A8, DISPATCH_REQUEST = 0x0448C2,
                   ACTOR_SET_141 = 0x062B8A, ACTOR_CHECK_137_141 = 0x062E4C,
                   RESET_ACTOR_LINKS = 0x06061E, RESET_FIGHTER_MOTION = 0x0637D8,
                   CALL_LINKED_ROUTINE = 0x064244, TARGET_PLAYER_ENTRY = 0x068F4A,
                   TYPE_SOUND = 0x071AEC, QUEUE_SOUND = 0x075302, TYPE_SOUND_WORD = 0x0703A2,
                   RANDOM_REACTION_SOUND = 0x071172, CREATE_TASK = 0x00126E,
                   ACTOR_TAKE_OVER = 0x06000E, SET_UNIT_SPEED_BY_SIDE = 0x0641E8,
                   PUT_ON_GROUND = 0x06420A, RELEASE_TAIL = 0x03E858,
                   TYPE_SOUND_LIST_C = 0x0710C4, MOVE_PLAYER_EVENT_BYTE = 0x037D84,
                   ACTOR_REACT_STATE_HANDLER = 0x060522, MARK_EFFECT_START = 0x03E962,
                   UPDATE_OBJECT = 0x00E9F8, ACTOR_DIVERT = 0x05F87C, ACTOR_STEP_BYTE_169 = 0x05FD20,
                   ACTOR_TAKE_OVER_ON_GROUND = 0x0609FE, SET_SECONDARY_X_VELOCITY = 0x0311A8,
                   SET_SECONDARY_X_ACCELERATION = 0x0311B4, TYPE_SOUND_FOR_STAGE = 0x071B1C,
                   SPAWN_BOUND_EFFECT = 0x068EFE, SPAWN_SMOKE_MANAGER = 0x069D62,
                   ACTOR_RELEASE_CONTINUATION = 0x062512, SET_EXTRA_X_VELOCITY = 0x0311C2,
                   SET_EXTRA_X_ACCELERATION = 0x0311CE, HORIZONTAL_MOTION_STEP = 0x037D1C;

struct Action {
    uint16_t number;
    uint8_t flags;  // object_flags when it started
    bool operator==(const Action&) const = default;
};

struct CreatedTask {
    uint32_t handler;  // A6
    uint16_t priority; // D7.w
    uint32_t parent;   // D6
    uint32_t d0;
    bool operator==(const CreatedTask&) const = default;
};

// The shared recorder with the answers the chains rely on. The call lists (recorded_calls,
// targets, count) start again at forget_calls() and the actions at forget_actions(); the sounds,
// tasks and setter values keep every call.
struct Services : services::GameServices {
    int32_t landing_value = 1;      // D0 from the gravity step
    uint16_t request = 0;           // D1 from get_action_request (Z set when 0)
    bool lookup_finds_move = false; // lookup_move_for_request returns Z clear

    std::vector<RecordedCall> recorded_calls() const {
        const std::vector<RecordedCall> all = recorded();
        return {all.begin() + static_cast<std::ptrdiff_t>(calls_from_), all.end()};
    }
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> t;
        for (const RecordedCall& c : recorded_calls()) t.push_back(c.target);
        return t;
    }
    int count(uint32_t target) const {
        const std::vector<uint32_t> t = targets();
        return static_cast<int>(std::count(t.begin(), t.end(), target));
    }
    void forget_calls() { calls_from_ = calls().size(); }

    std::vector<Action> actions() const {
        std::vector<Action> found;
        for (size_t i = actions_from_; i < calls().size(); ++i) {
            const services::ServiceCall& c = calls()[i];
            if (c.routine == SET_ACTION) found.push_back({c.word(REG_D0), c.memory8(OBJECT_FLAGS)});
        }
        return found;
    }
    void forget_actions() { actions_from_ = calls().size(); }

    std::vector<uint16_t> sounds() const { return words(QUEUE_SOUND, REG_D0); }
    std::vector<CreatedTask> tasks() const {
        std::vector<CreatedTask> found;
        for (const services::ServiceCall& c : calls_to(CREATE_TASK)) {
            found.push_back({c.a(6), c.word(REG_D0 + 7), c.d(6), c.d(0)});
        }
        return found;
    }
    // D0 given to set_velocity_x_by_facing the last time (0 before any call).
    uint32_t velocity_x_asked() const {
        const std::vector<uint32_t> asked = registers(SET_VELOCITY_X_BY_FACING, REG_D0);
        return asked.empty() ? 0 : asked.back();
    }
    // D0 given to any of `setters`, in the order of the calls.
    std::vector<uint32_t> values(std::initializer_list<uint32_t> setters) const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : calls()) {
            if (std::find(setters.begin(), setters.end(), c.routine) != setters.end()) found.push_back(c.d(0));
        }
        return found;
    }

private:
    size_t calls_from_ = 0, actions_from_ = 0;
};

// Every service of the reaction chains stood in on `s`: set_task_handler and set_object_action
// do what the chains rely on, the gravity step, the action request and the move lookup answer as
// the case asks.
inline void stand_in_services(GameMachine& m, Services& s) {
    s.attach(m);
    for (uint32_t plain : {DISPLAY, UPDATE, HIT_LIST, STOP_FIGHTER_MOTION, DISPATCH_REQUEST, ACTOR_SET_141,
                           ACTOR_CHECK_137_141, RESET_ACTOR_LINKS, RESET_FIGHTER_MOTION, CALL_LINKED_ROUTINE,
                           TARGET_PLAYER_ENTRY, TYPE_SOUND, TYPE_SOUND_WORD, RANDOM_REACTION_SOUND,
                           ACTOR_TAKE_OVER, SET_UNIT_SPEED_BY_SIDE, PUT_ON_GROUND, TYPE_SOUND_LIST_C,
                           UPDATE_OBJECT, ACTOR_DIVERT, ACTOR_STEP_BYTE_169, ACTOR_TAKE_OVER_ON_GROUND,
                           SET_SECONDARY_X_VELOCITY, SET_SECONDARY_X_ACCELERATION, TYPE_SOUND_FOR_STAGE,
                           SPAWN_BOUND_EFFECT, SPAWN_SMOKE_MANAGER, ACTOR_RELEASE_CONTINUATION,
                           SET_EXTRA_X_VELOCITY, SET_EXTRA_X_ACCELERATION, HORIZONTAL_MOTION_STEP, QUEUE_SOUND,
                           CREATE_TASK, SET_VELOCITY_X_BY_FACING}) {
        s.stand_in(plain);
    }
    s.stand_in(SET_TASK_HANDLER, [](services::ServiceContext& g) {
        const uint32_t block = g.a(4);
        if ((g.read8(block + PENDING) & 0x80) == 0) {
            g.write32(block + HANDLER, g.d(0));
            g.write32(block + PENDING, g.d(1));
        }
    });
    // It leaves the other fighter in A3.
    s.stand_in(MOVE_PLAYER_EVENT_BYTE, [](services::ServiceContext& g) { g.a(3) = g.read32(g.a(4) + PLAYER_1_OBJECT); });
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
}

// The ten longs of the motion clear, in the order the code clears them.
constexpr uint32_t MOTION[] = {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_X,
                               VEL_Y,     VEL_HEIGHT,  HEIGHT,      VSPEED,        GRAVITY};

inline void fill_motion(GameMachine& m, uint32_t value) {
    for (uint32_t field : MOTION) m.write32(FIGHTER + field, value);
}

inline void expect_motion_cleared(const GameMachine& m) {
    for (uint32_t field : MOTION) EXPECT_EQ(m.read32(FIGHTER + field), 0u) << "field +" << field;
}

// The fighter at A4, held by HOLDER.
inline void place_fighter(GameMachine& m) {
    m.a(4) = FIGHTER;
    m.write32(FIGHTER + PLAYER_1_OBJECT, HOLDER);
}

// The fighter with every service stood in and the release tail after the release code ending the
// pass, as most chains' tests want it.
struct ReactionRig {
    GameMachine m;
    Services s;
    ReactionRig() {
        stand_in_services(m, s);
        s.stand_in(RELEASE_TAIL);
        place_fighter(m);
    }
};

// One pass of the fighter's current handler, called as the task system calls it.
inline void pass(GameMachine& m) {
    m.a(4) = FIGHTER;
    ASSERT_TRUE(m.call(m.read32(FIGHTER + HANDLER)));
}

}  // namespace fighter_reactions
