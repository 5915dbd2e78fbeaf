// The fighter of the move states with its services stood in and recorded on the shared record
// (through fighter::Fighters): the request check's answers are chosen per case, the sounds,
// updates and action starts only record their calls (the action start clears +110 and +126 as
// the object service does).
#pragma once

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "task_block.h"

namespace moves {

using fighter::P1;

constexpr uint32_t GET_REQUEST = 0x0448A8, LOOKUP_MOVE = 0x0311DC, RUN_REQUEST = 0x0448C2,
                   SET_ACTION = services::SET_OBJECT_ACTION, UPDATE = 0x00EA14, HIT_LIST = 0x031120,
                   MOVE_SOUND = 0x0710FA, MOVE_VOICE = 0x06FA4E, TYPE_SOUND = 0x0709D6, OBJECT_TYPE_SOUND = 0x071AEC,
                   ATTACK_SOUND = 0x071B96, CLEAR_ATTACK = 0x03116A, SET_EXTRA_VEL = 0x0311C2,
                   SET_EXTRA_ACCEL = 0x0311CE, SET_VEL_BY_FACING = 0x00EFA6, CREATE_TASK = services::CREATE_TASK,
                   QUEUE_SOUND = services::QUEUE_SOUND_COMMAND, MOTION_STEP = 0x037D1C, SLOT_BYTES = 0x031E9A,
                   SHIFT_BUTTON = 0x031ED4, END_MOVE = 0x0366B0, STOP_MOTION = 0x032046;

// Fighter fields by offset.
using task_block::HANDLER, task_block::HEIGHT, task_block::VEL_X, task_block::VEL_Y, task_block::VSPEED,
      task_block::GRAVITY, task_block::FACING, task_block::FACING_SAVED;
constexpr uint32_t VEL_H = 60, AUX_VEL = 76, AUX_ACCEL = 80, FLAGS_110 = 110, ANIM = 126, OBJ_FLAGS = 127,
                   FACE_TO = 132, LOCK = 133, CLASS = 173, WINDOW = 166, ROW = 167, B174 = 174, B175 = 175,
                   B183 = 183, MOVE_CODE = 180, ATTACK = 190, EXTRA_VEL = 216, EXTRA_ACCEL = 220;

struct Mover : fighter::Fighters {
    bool request = false;        // get_action_request answers Z clear
    bool lookup_takes = false;   // lookup_move_for_request answers Z set
    std::vector<uint16_t> actions;

    Mover() {
        record(GET_REQUEST, [this](GameMachine& g) { set_ccr(g, request ? 0 : 0x04); });
        record(LOOKUP_MOVE, [this](GameMachine& g) { set_ccr(g, lookup_takes ? 0x04 : 0); });
        record(SET_ACTION, [this](GameMachine& g) {
            actions.push_back(static_cast<uint16_t>(g.d(0)));
            g.write8(P1 + FLAGS_110, 0);
            g.write8(P1 + ANIM, 0);
        });
        record({UPDATE, HIT_LIST, MOVE_SOUND, MOVE_VOICE, TYPE_SOUND, OBJECT_TYPE_SOUND, ATTACK_SOUND,
                CLEAR_ATTACK, SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_VEL_BY_FACING, CREATE_TASK, QUEUE_SOUND,
                SLOT_BYTES, SHIFT_BUTTON});
    }
    // One pass of the handler at `entry` as the task runner calls it, up to its return, or up to
    // a jump to `stop` (a state left through a jump returns no more).
    bool pass(uint32_t entry) { return m.call(entry); }
    bool pass_until(uint32_t entry, uint32_t stop) {
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.pc() = entry;
        return m.run_until(stop);
    }
    uint32_t handler() const { return m.read32(P1 + HANDLER); }
    bool called(uint32_t target) const {
        for (const RecordedCall& c : calls)
            if (c.target == target) return true;
        return false;
    }
};

}  // namespace moves
