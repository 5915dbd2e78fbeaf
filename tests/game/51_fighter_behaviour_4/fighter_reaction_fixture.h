// A fighter object held by another, with every service the reaction chains call stood in by a
// recorder: the calls in order with their return points, the actions started (and whether bit 6
// or bit 7 of object_flags was set when they started), and a gravity step that returns the
// landing value the case asks for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace fighter_reactions {

constexpr uint32_t FIGHTER = 0x100400, HOLDER = 0x100600;

// Task block fields.
constexpr uint32_t HANDLER = 0, PENDING = 12, POS_X = 32, HEIGHT = 40, VEL_X = 52, VEL_Y = 56,
                   VEL_HEIGHT = 60, VSPEED = 68, GRAVITY = 72, AUX_VEL_X = 76, AUX_ACCEL_X = 80,
                   FACING = 88, FACING_SAVED = 89, ANIM_FLAGS = 126, OBJECT_FLAGS = 127,
                   FACING_TO_RELATED = 132, FACING_HOLD = 133, LINK_STATE = 140,
                   PLAYER_1_OBJECT = 148, HIT_COUNT = 167, STATE_TIMER = 174, MARK_INHIBIT = 175,
                   ATTACK_FLAGS = 202, REACTION_STATE = 204, EXTRA_VEL_X = 216,
                   EXTRA_ACCEL_X = 220, ACTION = 96, INPUT_COUNTER = 164, ATTACK_BITS = 190, SIDE_FLAGS = 112, MOVE_STEP = 182, ATTACK_DATA = 198,
                   REACTION_CODE = 233, REACTION_ENTRY = 251, REACTION_MOVE = 254, HOLDER_FLAGS = 106,
                   TYPE = 16, FRAME_MARK = 183, HOLD_MARK = 234, BOUNCE_TIMER = 139;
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

struct Services {
    std::vector<uint16_t> sounds;   // D0.w given to queue_sound_command
    std::vector<CreatedTask> tasks;
    std::vector<RecordedCall> calls;
    std::vector<Action> actions;
    int32_t landing_value = 1;      // D0 from the gravity step
    uint16_t request = 0;           // D1 from get_action_request (Z set when 0)
    bool lookup_finds_move = false; // lookup_move_for_request returns Z clear
    uint32_t velocity_x_asked = 0;  // D0 given to set_velocity_x_by_facing

    int count(uint32_t target) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const RecordedCall& c) { return c.target == target; }));
    }
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> t;
        for (const RecordedCall& c : calls) t.push_back(c.target);
        return t;
    }
};

inline void record(GameMachine& g, Services& s, uint32_t target) {
    s.calls.push_back({target, g.read32(g.a(7))});
}

// A recorder at every service of the reaction chains; set_task_handler and set_object_action
// do what the chains rely on.
inline void stand_in_services(GameMachine& m, Services& s) {
    for (uint32_t plain : {DISPLAY, UPDATE, HIT_LIST, STOP_FIGHTER_MOTION, DISPATCH_REQUEST, ACTOR_SET_141,
                           ACTOR_CHECK_137_141, RESET_ACTOR_LINKS, RESET_FIGHTER_MOTION, CALL_LINKED_ROUTINE,
                           TARGET_PLAYER_ENTRY, TYPE_SOUND, TYPE_SOUND_WORD, RANDOM_REACTION_SOUND,
                           ACTOR_TAKE_OVER, SET_UNIT_SPEED_BY_SIDE, PUT_ON_GROUND, TYPE_SOUND_LIST_C,
                           UPDATE_OBJECT, ACTOR_DIVERT, ACTOR_STEP_BYTE_169, ACTOR_TAKE_OVER_ON_GROUND,
                           SET_SECONDARY_X_VELOCITY, SET_SECONDARY_X_ACCELERATION, TYPE_SOUND_FOR_STAGE,
                           SPAWN_BOUND_EFFECT, SPAWN_SMOKE_MANAGER, ACTOR_RELEASE_CONTINUATION,
                           SET_EXTRA_X_VELOCITY, SET_EXTRA_X_ACCELERATION, HORIZONTAL_MOTION_STEP}) {
        m.stand_in(plain, [&s, plain](GameMachine& g) { record(g, s, plain); });
    }
    m.stand_in(SET_TASK_HANDLER, [&s](GameMachine& g) {
        record(g, s, SET_TASK_HANDLER);
        const uint32_t block = g.a(4);
        if ((g.read8(block + PENDING) & 0x80) == 0) {
            g.write32(block + HANDLER, g.d(0));
            g.write32(block + PENDING, g.d(1));
        }
    });
    m.stand_in(QUEUE_SOUND, [&s](GameMachine& g) {
        record(g, s, QUEUE_SOUND);
        s.sounds.push_back(static_cast<uint16_t>(g.d(0)));
    });
    m.stand_in(CREATE_TASK, [&s](GameMachine& g) {
        record(g, s, CREATE_TASK);
        s.tasks.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6), g.d(0)});
    });
    m.stand_in(MOVE_PLAYER_EVENT_BYTE, [&s](GameMachine& g) {
        record(g, s, MOVE_PLAYER_EVENT_BYTE);
        g.a(3) = g.read32(g.a(4) + PLAYER_1_OBJECT);  // it leaves the other fighter in A3
    });
    m.stand_in(SET_ACTION, [&s](GameMachine& g) {
        record(g, s, SET_ACTION);
        s.actions.push_back({static_cast<uint16_t>(g.d(0)), g.read8(g.a(4) + OBJECT_FLAGS)});
    });
    m.stand_in(SET_VELOCITY_X_BY_FACING, [&s](GameMachine& g) {
        record(g, s, SET_VELOCITY_X_BY_FACING);
        s.velocity_x_asked = g.d(0);
    });
    m.stand_in(GRAVITY_STEP, [&s](GameMachine& g) {
        record(g, s, GRAVITY_STEP);
        g.d(0) = static_cast<uint32_t>(s.landing_value);
    });
    m.stand_in(GET_ACTION_REQUEST, [&s](GameMachine& g) {
        record(g, s, GET_ACTION_REQUEST);
        g.d(1) = s.request;
        g.flag(FLAG_Z) = s.request == 0;
    });
    m.stand_in(LOOKUP_MOVE, [&s](GameMachine& g) {
        record(g, s, LOOKUP_MOVE);
        g.d(0) = s.lookup_finds_move ? 1 : 0;
        g.flag(FLAG_Z) = !s.lookup_finds_move;
    });
}

// Stand-ins for setters whose one argument is D0: the calls are recorded and the values kept.
inline void record_setter_values(GameMachine& m, Services& s, std::vector<uint32_t>& values,
                                 std::initializer_list<uint32_t> setters) {
    for (uint32_t setter : setters) {
        m.stand_in(setter, [&s, &values, setter](GameMachine& g) {
            record(g, s, setter);
            values.push_back(g.d(0));
        });
    }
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
        m.stand_in(RELEASE_TAIL, [this](GameMachine& g) { record(g, s, RELEASE_TAIL); });
        place_fighter(m);
    }
};

// One pass of the fighter's current handler, called as the task system calls it.
inline void pass(GameMachine& m) {
    m.a(4) = FIGHTER;
    ASSERT_TRUE(m.call(m.read32(FIGHTER + HANDLER)));
}

}  // namespace fighter_reactions
