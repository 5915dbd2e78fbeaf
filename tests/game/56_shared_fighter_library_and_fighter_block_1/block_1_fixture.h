// A fighter of block 1 at $100400 with its opponent at $100500, and the services its moves call
// stood in on the shared record: set_object_action starts the action (+96, +106 and +126 as the
// game's does), gravity_step answers the D0 the test chooses, and the rest only record and
// return. The library's own routines that the moves reach (the action reset, the endings) run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace block1 {

using fighter::P1;
using fighter::P2;
using services::CREATE_TASK;
using services::GRAVITY_STEP;
using services::QUEUE_SOUND_COMMAND;
using services::SET_OBJECT_ACTION;

constexpr uint32_t SET_ATTACK_DATA = 0x031196, UPDATE_FIGHTER = 0x00EA14, HIT_LIST = 0x031120,
                   SET_VEL_X = 0x00EFA6, TYPE_SOUND = 0x071AEC, SET_ATTACK_POINTER = 0x031186,
                   CLEAR_ATTACK_STATE = 0x03116A, MARK_BYTE_168 = 0x06A5A8;
constexpr uint32_t END_MOVE = 0x0456E6, FINISH_ACTION = 0x0458FE, FINISH_WAIT = 0x045904, FINISH_CHILD = 0x045928,
                   NEUTRAL = 0x031D1A, PARKED = 0x046A8E;

// Task block fields.
using task_block::HANDLER, task_block::PARENT, task_block::HEIGHT, task_block::VEL_X, task_block::VSPEED,
      task_block::GRAVITY, task_block::FACING, task_block::FRAME_FLAGS, task_block::ACTION_FLAGS,
      task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS, task_block::HIT_CODE, task_block::ATTACK_BITS;
constexpr uint32_t CHILD = 160, CLOSING_CHECK = 175, CLOSING_MARK = 183;

// The ten motion longs, in the order end_fighter_move clears them.
inline const std::vector<uint32_t>& motion_longs() {
    static const std::vector<uint32_t> longs = {76, 80, 216, 220, 52, 56, 60, 40, 68, 72};
    return longs;
}

struct Block1 {
    GameMachine m;
    services::GameServices s{m};
    int32_t gravity_result = 0x10000;  // what gravity_step leaves in D0 (above 0: in the air)

    Block1(const Block1&) = delete;
    Block1& operator=(const Block1&) = delete;
    explicit Block1(std::initializer_list<uint32_t> also_stood_in = {}) {
        m.a(5) = 0x108000;
        m.write32(P1 + 148, P2);
        m.write32(P2 + 148, P1);
        m.a(4) = P1;
        m.write8(0x108000 + CLOSING_CHECK, 1);  // the global at +175's offset from A5: a closing mark through A5 shows
        for (uint32_t service : {SET_ATTACK_DATA, UPDATE_FIGHTER, HIT_LIST, SET_VEL_X, TYPE_SOUND, SET_ATTACK_POINTER,
                                 MARK_BYTE_168, CREATE_TASK, QUEUE_SOUND_COMMAND})
            s.stand_in(service);
        for (uint32_t service : also_stood_in) s.stand_in(service);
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
    uint32_t d0_at(uint32_t routine, size_t index = 0) const { return s.calls_to(routine).at(index).d(0); }
    // Every task was created with priority $6000 and the fighter as its parent.
    bool tasks_owned_by_fighter() const { return fighter::tasks_owned_by(s, P1); }
    void set_motion(uint32_t value) {
        for (uint32_t f : motion_longs()) m.write32(P1 + f, value);
    }
};

// The closing step at `entry` sets +183 only when +175 is clear, whatever its neighbours hold.
inline void expect_closing_mark_from_175(uint32_t entry) {
    struct Case {
        uint8_t byte_175, neighbours;
        uint8_t mark;
    };
    for (const Case& c : {Case{0x00, 0x01, 1}, Case{0x01, 0x00, 0x42}}) {
        SCOPED_TRACE(static_cast<int>(c.byte_175));
        Block1 b;
        b.m.write8(P1 + CLOSING_CHECK, c.byte_175);
        b.m.write8(P1 + CLOSING_CHECK - 1, c.neighbours);
        b.m.write8(P1 + CLOSING_CHECK + 1, c.neighbours);
        b.m.write8(P1 + CLOSING_MARK, 0x42);
        ASSERT_TRUE(b.m.call(entry));
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), c.mark);
    }
}

}  // namespace block1
