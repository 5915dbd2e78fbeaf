// An actor in the hit states: its block, the object it reacts to and the services the states
// call, stood in and recorded. set_object_action notes whether bit 6 of +127 was set at the call
// and clears it, gravity_step answers "still in the air" or "landed" by its flags, and the
// routines of this folder that a state calls are stood in where a test names them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "73_actor_routines_1/actor_routines_fixture.h"
#include "task_block.h"

namespace hit_states {

using namespace actor_routines;

// Services.
constexpr uint32_t SET_VELOCITY_X_BY_FACING = 0x00EFA6, QUEUE_TYPE_SOUND_FOR_STAGE = 0x071B1C;
constexpr uint32_t QUEUE_TYPE_SOUND_D = 0x071C46, SPAWN_EFFECT_AT_OBJECT = 0x069D96;
constexpr uint32_t MOVE_PLAYER_EVENT_BYTE = 0x037D84, SPAWN_CHILD_TASK_B = 0x068EC4;
constexpr uint32_t STOP_AND_CONTINUE_MOTION = 0x0605C8, RESET_ACTOR_LINKS = 0x06061E;
constexpr uint32_t SET_AUX_MOTION_FROM_TABLE = 0x060B26, SET_JUMP_MOTION_BY_TYPE = 0x060E6A;
constexpr uint32_t SELECT_NEXT_STATE = 0x05FF2E, RESET_FIGHTER_MOTION = 0x0637D8;
constexpr uint32_t STOP_FIGHTER_MOTION = 0x032046, CHECK_ACTION_REQUEST_B = 0x044C7C;
constexpr uint32_t LOOKUP_251 = 0x0601C6, GET_PLAYER_ACTOR_RECORD = 0x060692;
constexpr uint32_t DISPATCH_ON_BYTE_204 = 0x0632A0;

// Routines of this folder that other states call.
constexpr uint32_t START_ACTOR_ANIMATION = 0x062876, PUSH_RELATED_OBJECT = 0x06292C;
constexpr uint32_t LOOKUP_2C0480 = 0x06299A, START_ACTION_BY_226 = 0x062852;
constexpr uint32_t START_ACTION_BY_250 = 0x0626F2, ACCUMULATE_144_246 = 0x062A82;
constexpr uint32_t RECOVERY_STATE = 0x062512;

// Fields.
using task_block::POS_X, task_block::POS_Y, task_block::VEL_X, task_block::VEL_Y, task_block::VEL_HEIGHT,
      task_block::VSPEED;
using task_block::GRAVITY, task_block::AUX_VEL_X, task_block::AUX_ACCEL_X, task_block::ACTION_FLAGS;
using task_block::ANIM_FLAGS;
constexpr uint32_t DEPTH_MODE = 135, BYTE_137 = 137, PAUSE = 139, AMOUNT = 141;
constexpr uint32_t BYTE_175 = 175, BYTE_183 = 183, BYTE_226 = 226, BYTE_236 = 236, BYTE_250 = 250;

constexpr uint32_t ALL_MOTION[] = {VEL_X, VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT};

struct HitStateRun {
    GameMachine m;
    ActorServices s;
    std::vector<bool> flagged;  // bit 6 of +127 at each action start
    bool airborne = true;       // what gravity_step answers

    explicit HitStateRun(std::initializer_list<uint32_t> more = {})
        : s(m, {SET_OBJECT_ACTION, QUEUE_SOUND, SET_VELOCITY_X_BY_FACING, SPAWN_SMOKE_MANAGER, SPAWN_EFFECT_AT_OBJECT,
                UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, QUEUE_TYPE_SOUND_FOR_STAGE, QUEUE_TYPE_SOUND_D, GRAVITY_STEP,
                CLEAR_ATTACK_STATE, SET_TASK_HANDLER, TARGET_PLAYER_ENTRY, SPAWN_HIT_SPARK, CALL_LINKED,
                MOVE_PLAYER_EVENT_BYTE, ADD_TO_DISPLAY_LIST}) {
        for (uint32_t address : more) s.record(address);
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write32(ACTOR + RELATED, THIRD);
        s.effects[SET_OBJECT_ACTION] = [this](GameMachine& g) {
            const uint8_t flags = g.read8(g.a(4) + OBJECT_FLAGS);
            flagged.push_back((flags & 0x40) != 0);
            g.write8(g.a(4) + OBJECT_FLAGS, static_cast<uint8_t>(flags & ~0x40));
        };
        s.effects[GRAVITY_STEP] = [this](GameMachine& g) {
            g.flag(FLAG_Z) = !airborne;
            g.flag(FLAG_N) = 0;
            g.flag(FLAG_V) = 0;
        };
    }

    void start(uint32_t handler) { m.write32(ACTOR + HANDLER, handler); }
    void pass() { s.frame(); }
    uint32_t handler() const { return m.read32(ACTOR + HANDLER); }
    uint8_t byte(uint32_t field) const { return m.read8(ACTOR + field); }
    uint32_t field32(uint32_t field) const { return m.read32(ACTOR + field); }

    // The actions started, in order.
    std::vector<uint16_t> actions() const {
        std::vector<uint16_t> out;
        for (const ServiceCall& c : s.calls())
            if (c.target == SET_OBJECT_ACTION) out.push_back(static_cast<uint16_t>(c.d0));
        return out;
    }
    bool every_action_flagged() const {
        return !flagged.empty() && std::find(flagged.begin(), flagged.end(), false) == flagged.end();
    }
    // The first recorded call of `target` with all its registers; fails the test when there is none.
    services::ServiceCall call_of(uint32_t target) const {
        for (const services::ServiceCall& c : s.recorder.calls())
            if (c.routine == target) return c;
        ADD_FAILURE() << std::hex << "no call of $" << target;
        return {};
    }
    // The calls of this pass, by target.
    std::vector<uint32_t> targets() const { return s.targets(); }
    // Every motion long and the height hold `value`.
    bool all_motion_is(uint32_t value) const {
        return std::all_of(std::begin(ALL_MOTION), std::end(ALL_MOTION),
                           [&](uint32_t f) { return m.read32(ACTOR + f) == value; });
    }
    void fill_all_motion(uint32_t value) {
        for (uint32_t f : ALL_MOTION) m.write32(ACTOR + f, value);
    }
};

// The targets of one frame end: update_fighter_object, add_object_to_hit_list.
inline std::vector<uint32_t> ending(std::vector<uint32_t> calls) {
    calls.push_back(UPDATE_FIGHTER_OBJECT);
    calls.push_back(ADD_TO_HIT_LIST);
    return calls;
}

}  // namespace hit_states
