// The reaction and grab chains of an actor (A4) and the fighter it reacts to (long +148): the
// services the chains call stood in and recorded, set_object_action with its stated effect (the
// action stored, the frame bytes, the frame-event flags and the animation-ended bit cleared) and
// the +127 flags it found, and gravity_step answering "still in the air" or "landed" pass by pass.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "73_actor_routines_1/actor_routines_fixture.h"
#include "task_block.h"

namespace reaction_chains {

using namespace actor_routines;

// The chains' services.
constexpr uint32_t STORE_REACTION_CODE = 0x0676D0, CHECK_INPUT_MATCH = 0x0676FA, LOOKUP_CODE_WORD = 0x06768E;
constexpr uint32_t LOOKUP_ACTION_BY_PARITY = 0x067768, SET_REACTION_MOTION = 0x06761C;
constexpr uint32_t SET_GRAVITY_FOR_TYPE = 0x0673CA, START_ACTOR_ANIMATION = 0x062876;
constexpr uint32_t QUEUE_SOUND_FOR_STAGE = 0x071B1C, SPAWN_EFFECT_AT_OBJECT = 0x069D96;
constexpr uint32_t SET_VELOCITY_BY_FACING = 0x00EFA6, SPAWN_HIT_MARK = 0x069046, SPAWN_BOUND_EFFECT = 0x068EFE;
constexpr uint32_t QUEUE_MOVE_SOUND_B = 0x070B52, QUEUE_MOVE_SOUND_PAIR = 0x07193E;
constexpr uint32_t QUEUE_OBJECT_TYPE_SOUND = 0x071AEC, QUEUE_OBJECT_TYPE_SOUND_2 = 0x07190E;
constexpr uint32_t SPAWN_MOVE_CHILD = 0x068254, CREATE_TASK = services::CREATE_TASK;
constexpr uint32_t READ_OBJECT_SLOT_BYTES = 0x031E9A, TEST_REACH_BOX = 0x06814E;
// Handlers the chains install or jump to.
constexpr uint32_t ACTOR_HIT_REACTION = 0x06260E, STOP_FIGHTER_MOTION = 0x032046, ACTOR_WAIT = 0x0604CA;
constexpr uint32_t HOLDER_PAUSE = 0x060470, ACTOR_WAIT_B = 0x06033E, FIGHTER_RESUME = 0x0456E6;
constexpr uint32_t RELEASE_REACTION = 0x067486, REMOVE_TASK = services::REMOVE_TASK;

// Fields of the actor's block that the chains work with.
using task_block::POS_X, task_block::POS_Y, task_block::ANIM_FLAGS, task_block::ACTION_FLAGS;
constexpr uint32_t TIMER = 139;
using task_block::REACTION_CODE, task_block::HOLD_FLAGS;
constexpr uint32_t REACTION_FLAGS = 235, REPEAT_COUNT = 237;
using task_block::PARENT;
constexpr uint32_t SLOT_INDEX = 19;
// The motion longs in the order the landings clear them, the height last.
constexpr uint32_t LANDING_CLEARS[] = {52, 56, 60, 76, 80, 68, 40};

struct ChainRun {
    GameMachine m;
    ActorServices s{m,
                    {SET_OBJECT_ACTION, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, GRAVITY_STEP, SET_TASK_HANDLER,
                     ADD_TO_DISPLAY_LIST, QUEUE_SOUND, SET_BYTE_141, CHECK_BYTES_137_141, CLEAR_ATTACK_STATE,
                     SET_REACTION_MOTION, SET_GRAVITY_FOR_TYPE, START_ACTOR_ANIMATION, QUEUE_SOUND_FOR_STAGE,
                     SPAWN_SMOKE_MANAGER, SPAWN_EFFECT_AT_OBJECT, SET_VELOCITY_BY_FACING, SPAWN_HIT_MARK,
                     SPAWN_BOUND_EFFECT, QUEUE_MOVE_SOUND_B, QUEUE_MOVE_SOUND_PAIR, QUEUE_OBJECT_TYPE_SOUND,
                     QUEUE_OBJECT_TYPE_SOUND_2, CREATE_TASK, ACTOR_HIT_REACTION,
                     STOP_FIGHTER_MOTION, FIGHTER_RESUME}};
    // What each gravity_step answers, in order: true = above 0 (greater than), false = landed
    // with a result of exactly 0. Landed once none are left.
    std::deque<bool> airborne;
    // +127 of the actor at each of its action starts.
    std::vector<uint8_t> flags_at_action;

    // The chains' calls of this folder's own lookups and spawner are stood in as well, unless the
    // test runs those routines themselves.
    explicit ChainRun(bool own_routines_stood_in = true) {
        if (own_routines_stood_in)
            for (uint32_t routine : {STORE_REACTION_CODE, CHECK_INPUT_MATCH, LOOKUP_CODE_WORD, LOOKUP_ACTION_BY_PARITY,
                                     SPAWN_MOVE_CHILD})
                s.record(routine);
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        s.effects[SET_OBJECT_ACTION] = [this](GameMachine& g) {
            const uint32_t block = g.a(4);
            if (block == ACTOR) flags_at_action.push_back(g.read8(block + OBJECT_FLAGS));
            g.write16(block + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(block + 102, 0);
            g.write8(block + 106, 0);
            g.write16(block + ACTION_FLAGS, 0);
            g.write8(block + ANIM_FLAGS, 0);
        };
        s.effects[GRAVITY_STEP] = [this](GameMachine& g) {
            const bool up = !airborne.empty() && airborne.front();
            if (!airborne.empty()) airborne.pop_front();
            g.flag(FLAG_N) = 0;
            g.flag(FLAG_V) = 0;
            g.flag(FLAG_Z) = up ? 0 : 1;
        };
    }
    void start(uint32_t handler) { m.write32(ACTOR + HANDLER, handler); }
    void pass() { s.frame(); }
    uint32_t handler() const { return m.read32(ACTOR + HANDLER); }
    std::vector<uint32_t> targets() const { return s.targets(); }
    std::vector<uint16_t> actions() const {
        std::vector<uint16_t> out;
        for (const ServiceCall& c : s.calls())
            if (c.target == SET_OBJECT_ACTION) out.push_back(static_cast<uint16_t>(c.d0));
        return out;
    }
    std::vector<uint16_t> sounds() const {
        std::vector<uint16_t> out;
        for (const ServiceCall& c : s.calls())
            if (c.target == QUEUE_SOUND) out.push_back(static_cast<uint16_t>(c.d0));
        return out;
    }
    std::vector<uint32_t> landing_fields() const {
        std::vector<uint32_t> out;
        for (uint32_t field : LANDING_CLEARS) out.push_back(m.read32(ACTOR + field));
        return out;
    }
    void fill_landing_fields(uint32_t value) {
        for (uint32_t field : LANDING_CLEARS) m.write32(ACTOR + field, value);
    }
    // The animation of the running action has ended.
    void end_animation() { m.write8(ACTOR + ANIM_FLAGS, 0x80); }
};

// The update tails that end the passes: update_fighter_object then add_object_to_hit_list.
inline std::vector<uint32_t> then_tail(std::vector<uint32_t> calls) {
    calls.push_back(UPDATE_FIGHTER_OBJECT);
    calls.push_back(ADD_TO_HIT_LIST);
    return calls;
}

// gravity_step with its whole effect in place of the "above 0 or exactly 0" answers: D0 := +68,
// +60 := D0, +68 := D0 - +72; D0 > 0 returns with D0's flags, otherwise D0 := D0 + +40 with the
// flags of that long addition (N, Z, V and C as ADD.L leaves them), so that a sum that overflows
// or comes out below 0 reaches the states as the 68000 hands it over.
inline void answer_gravity_step_as_stated(ChainRun& r) {
    r.s.effects[GRAVITY_STEP] = [](GameMachine& g) {
        const uint32_t block = g.a(4);
        const uint32_t speed = g.read32(block + 68);
        g.write32(block + 60, speed);
        g.write32(block + 68, speed - g.read32(block + 72));
        uint32_t result = speed;
        uint8_t overflow = 0, carry = 0;
        if (static_cast<int32_t>(speed) <= 0) {
            const uint32_t height = g.read32(block + HEIGHT);
            result = speed + height;
            overflow = ((~(speed ^ height) & (speed ^ result)) >> 31) & 1;
            carry = result < speed ? 1 : 0;
            g.flag(FLAG_X) = carry;
        }
        g.d(0) = result;
        g.flag(FLAG_N) = static_cast<uint8_t>(result >> 31);
        g.flag(FLAG_Z) = result == 0 ? 1 : 0;
        g.flag(FLAG_V) = overflow;
        g.flag(FLAG_C) = carry;
    };
}

}  // namespace reaction_chains
