// The actor's movement states: an actor with its related object, every service these states
// call stood in and recorded, and gravity_step answering with the flags a test chooses.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "71_actor_behaviour_routines/actor_services.h"
#include "game_checks.h"
#include "task_block.h"

namespace movement_states {

using namespace actor;

constexpr uint32_t SELECT_NEXT_STATE = 0x05FF2E, COUNT_DOWN_232 = 0x06237E, PUT_ON_GROUND = 0x06420A;
constexpr uint32_t SET_VEL_X = 0x00EFA6, SET_GRAVITY_FOR_TYPE = 0x0673CA, START_ACTION_BY_226 = 0x062852;
constexpr uint32_t START_ACTOR_ANIMATION = 0x062876, TYPE_SOUND_FOR_STAGE = 0x071B1C, SPAWN_SMOKE = 0x069D62;
constexpr uint32_t SPAWN_EFFECT = 0x069D96, CHECK_PLAYER_REQUEST = 0x0314F8, DISPATCH_REQUESTED = 0x0448C2;
constexpr uint32_t STOP_FIGHTER_MOTION = 0x032046, PUSH_RELATED = 0x06292C;

constexpr uint32_t GRAVITY_ROWS = 0x038638, VSPEED_ROWS = 0x062772;
constexpr uint32_t SCROLL_BLOCK_COUNTER = 0x100A44;

// Fields of the actor these states use beside those of actor_services.h.
using task_block::POS_X, task_block::VEL_X, task_block::VEL_Y, task_block::VEL_HEIGHT, task_block::VSPEED,
      task_block::GRAVITY;
using task_block::AUX_VEL_X, task_block::AUX_ACCEL_X, task_block::ANIM_FLAGS;
constexpr uint32_t PAUSE_FRAMES = 139;

// What gravity_step leaves in the condition codes: still in the air (greater than) or landed.
constexpr uint8_t IN_THE_AIR = 0x00, LANDED_AT_ZERO = 0x04, LANDED_BELOW = 0x08;

// The seven motion longs that a landing may clear.
constexpr uint32_t MOTION_LONGS[] = {VEL_X, VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED, HEIGHT};

// Every service that these states call.
constexpr uint32_t MOVEMENT_SERVICES[] = {
    SET_TASK_HANDLER, SET_OBJECT_ACTION, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, STOP_AND_CONTINUE, STOP_MOTION,
    SET_MOTION_FROM_TABLES, FACE_RELATED, FACE_FIRST_RELATED, SET_BYTE_141, CHECK_BYTES_137_141, SET_UNIT_SPEED,
    CALL_LINKED, SPAWN_HIT_SPARK, TARGET_PLAYER_ENTRY, QUEUE_SOUND, GRAVITY_STEP, SELECT_NEXT_STATE,
    COUNT_DOWN_232, PUT_ON_GROUND, SET_VEL_X, SET_GRAVITY_FOR_TYPE, START_ACTION_BY_226, START_ACTOR_ANIMATION,
    TYPE_SOUND_FOR_STAGE, SPAWN_SMOKE, SPAWN_EFFECT, CHECK_PLAYER_REQUEST, DISPATCH_REQUESTED,
    STOP_FIGHTER_MOTION, PUSH_RELATED};

struct MovementRun {
    GameMachine m;
    ActorServices s{m, {}};
    uint8_t gravity_ccr = IN_THE_AIR;

    // `runs_itself`: a service of this folder whose own code the test runs instead.
    explicit MovementRun(uint32_t runs_itself = 0) {
        for (uint32_t address : MOVEMENT_SERVICES)
            if (address != runs_itself) s.record(address);
        s.effects[GRAVITY_STEP] = [this](GameMachine& g) { set_ccr(g, gravity_ccr); };
        m.a(4) = ACTOR;
        m.a(5) = 0x108000;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
    }

    // The reaction bytes and the attack flags as a start finds them, to see what its prologue
    // clears.
    void dirty_prologue_fields() {
        for (uint32_t field : {170u, 171u, 172u, 175u}) m.write8(ACTOR + field, 0xEE);
        m.write8(ACTOR + 232, 0x99);
        m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    }
    // Checked at the stop routine's call: what the prologue has done by then (+175 and +232 as
    // they are now unless the prologue sets them).
    void expect_prologue_at(uint32_t stop_routine, bool clears_175_and_sets_232) {
        const uint8_t byte_175 = m.read8(ACTOR + 175), byte_232 = m.read8(ACTOR + 232);
        s.effects[stop_routine] = [=](GameMachine& g) {
            EXPECT_EQ(g.a(3), OTHER);
            EXPECT_EQ(g.read8(ACTOR + 170) | g.read8(ACTOR + 171) | g.read8(ACTOR + 172), 0);
            EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0xFFFFFF1Fu);  // bits 5-7 of +205 only
            EXPECT_EQ(g.read8(ACTOR + 175), clears_175_and_sets_232 ? 0x00 : byte_175);
            EXPECT_EQ(g.read8(ACTOR + 232), clears_175_and_sets_232 ? 12 : byte_232);
        };
    }
    // Checked at set_object_action: the action number and bit 6 of +127 set before the call.
    void expect_action(uint16_t action) {
        s.effects[SET_OBJECT_ACTION] = [action](GameMachine& g) {
            EXPECT_EQ(g.d(0) & 0xFFFF, action);
            EXPECT_EQ(g.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        };
    }

    // Every motion long set to a value of its own, to see which ones a pass clears.
    void set_all_motion() {
        uint32_t value = 0x00011111;
        for (uint32_t field : MOTION_LONGS) m.write32(ACTOR + field, value += 0x00010101);
    }
    std::vector<uint32_t> cleared_motion() const {
        std::vector<uint32_t> out;
        for (uint32_t field : MOTION_LONGS)
            if (m.read32(ACTOR + field) == 0) out.push_back(field);
        return out;
    }

    // The calls made, with where each was to return to.
    std::vector<RecordedCall> route() const {
        std::vector<RecordedCall> out;
        for (const ServiceCall& c : s.calls()) out.push_back({c.target, c.return_address});
        return out;
    }
};

}  // namespace movement_states
