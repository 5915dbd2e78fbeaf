// The fighter of block 9 at $100400 with its opponent at $100500, and every service its states
// call stood in on the shared record: set_object_action starts the action (+96, +106 and +126
// as the game's does) and watches the block, gravity_step answers the D0 the test chooses, and
// the rest only record and return.
#pragma once

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace block9 {

using fighter::P1;
using fighter::P2;
using services::CREATE_TASK;
using services::GRAVITY_STEP;
using services::QUEUE_SOUND_COMMAND;
using services::SET_OBJECT_ACTION;

constexpr uint32_t RESET_FIGHTER_ACTION = 0x045628, SET_ATTACK_DATA = 0x031196, UPDATE_FIGHTER = 0x00EA14,
                   HIT_LIST = 0x031120, SET_VEL_X = 0x00EFA6, TYPE_SOUND = 0x071AEC, TYPE_SOUND_2 = 0x07190E,
                   SET_ATTACK_POINTER = 0x031186, END_MOVE = 0x0456E6, END_AFTER_ANIMATION = 0x0458FE,
                   START_FROM_RECORD = 0x0468DE, LOOKUP_TYPE_BYTE = 0x044F3A, SET_EXTRA_VEL = 0x0311C2,
                   SET_EXTRA_ACCEL = 0x0311CE, MOTION_STEP = 0x037D1C, SPAWN_BY_FLAG = 0x068F12;

// Task block fields.
using task_block::HANDLER, task_block::PENDING, task_block::TYPE, task_block::POS_X, task_block::POS_Y,
      task_block::HEIGHT, task_block::HEIGHT_COPY, task_block::POS_X_COPY, task_block::VEL_X,
      task_block::VEL_Y, task_block::VEL_HEIGHT, task_block::VSPEED, task_block::GRAVITY,
      task_block::AUX_VEL_X, task_block::AUX_ACCEL_X, task_block::FACING, task_block::ACTION,
      task_block::FRAME_FLAGS, task_block::ACTION_FLAGS, task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS,
      task_block::HIT_CODE, task_block::ATTACK_BITS, task_block::EXTRA_VEL_X, task_block::EXTRA_ACCEL_X;
constexpr uint32_t FRAME = 102, SIDE = 136, OPPONENT = 148;

// The ten motion longs, in the order the landings clear them.
inline const std::vector<uint32_t>& motion_longs() {
    static const std::vector<uint32_t> longs = {76, 80, 216, 220, 52, 56, 60, 40, 68, 72};
    return longs;
}

struct Block9 {
    GameMachine m;
    services::GameServices s{m};
    int32_t gravity_result = 0x10000;  // what gravity_step leaves in D0 (above 0: in the air)

    Block9(const Block9&) = delete;
    Block9& operator=(const Block9&) = delete;
    Block9() {
        m.a(5) = 0x108000;
        m.write32(P1 + OPPONENT, P2);
        m.write32(P2 + OPPONENT, P1);
        m.a(4) = P1;
        for (uint32_t service : {RESET_FIGHTER_ACTION, SET_ATTACK_DATA, UPDATE_FIGHTER, HIT_LIST, SET_VEL_X, TYPE_SOUND,
                                 TYPE_SOUND_2, SET_ATTACK_POINTER, END_MOVE, END_AFTER_ANIMATION, START_FROM_RECORD,
                                 LOOKUP_TYPE_BYTE, SET_EXTRA_VEL, SET_EXTRA_ACCEL, MOTION_STEP, SPAWN_BY_FLAG,
                                 CREATE_TASK, QUEUE_SOUND_COMMAND})
            s.stand_in(service);
        s.stand_in(SET_OBJECT_ACTION, services::service_effects::starts_action(), 16, true);
        s.stand_in(GRAVITY_STEP, [this](services::ServiceContext& g) { g.d(0) = static_cast<uint32_t>(gravity_result); });
    }
    // One pass of the state at `entry`, as the task system runs it: the handler holds it.
    bool pass(uint32_t entry) {
        m.write32(P1 + HANDLER, entry);
        return m.call(entry);
    }
    std::vector<uint32_t> routines() const { return s.routines(); }
    std::vector<uint16_t> sounds() const { return s.words(QUEUE_SOUND_COMMAND, REG_D0); }
    // The actions started, in order; $DEAD for a start made without bit 6 of +127 set.
    std::vector<uint16_t> actions() const { return fighter::actions_started(s); }
    std::vector<uint32_t> task_handlers() const { return s.registers(CREATE_TASK, REG_A0 + 6); }
    uint32_t d0_at(uint32_t routine) const { return s.calls_to(routine).at(0).d(0); }
    // Every task was created with priority $6000 and the fighter as its parent.
    bool tasks_owned_by_fighter() const { return fighter::tasks_owned_by(s, P1); }
    void set_motion(uint32_t value) { set_motion_of(P1, value); }
    bool motion_cleared() const { return motion_cleared_of(P1); }
    // The same for another object's block.
    void set_motion_of(uint32_t block, uint32_t value) {
        for (uint32_t f : motion_longs()) m.write32(block + f, value);
    }
    bool motion_cleared_of(uint32_t block) const {
        for (uint32_t f : motion_longs())
            if (m.read32(block + f) != 0) return false;
        return true;
    }
    // The opponent was asked to switch to `handler` at the end of the pass.
    bool opponent_switching_to(uint32_t handler) const { return m.read32(P2 + PENDING) == (0x80000000u | handler); }
};

}  // namespace block9
