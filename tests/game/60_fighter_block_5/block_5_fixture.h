// The fighter of block 5 at $100400 with its partner at $100600 (whose parent word names the
// fighter), over the move fixture of the fighter blocks, with the services its moves, its
// partner states and its effects call: the attach and copy routines hand back A3 = the owner as
// the game's do, and the rest only record and return.
#pragma once

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/block_2_fixture.h"

namespace block5 {

using namespace block2;

constexpr uint32_t PARTNER = SECOND;
constexpr uint32_t PARTNER_ATTACK = FINISH_CHILD, RUN_PROJECTILE = 0x046B54, DETACH = 0x046A70,
                   SET_TASK_HANDLER = services::SET_TASK_HANDLER, FINISH_FIGHTER_MOVE = 0x0366B0,
                   COPY_PARENT = 0x046C82, INIT_RECORD = services::INIT_OBJECT_FROM_RECORD, UPDATE_OBJECT = 0x00E9F8,
                   DISPLAY = services::ADD_TO_DISPLAY_LIST, REMOVE_TASK = 0x001326,
                   PLAY_ACTION = START_FROM_RECORD, COUNTDOWN_HANDLER = 0x037DAC;

// Task block fields of this block's objects.
constexpr uint32_t TAG = 24, SIDE_FLAGS = 112, MOVE_MARK = 168, MOVE_MARK_B = 169, LINK_STATE = 160,
                   TIMER = 164, PAUSE = 174, VARIANT = 188, EFFECTS_OFF = 140, CONTROL = 206, EFFECT_VARIANT = 128,
                   MOVE_FLAGS = 205, PLAYER = 136;

struct Block5 : Block2 {
    Block5() {
        for (uint32_t service : {PARTNER_ATTACK, RUN_PROJECTILE, DETACH, SET_TASK_HANDLER, FINISH_FIGHTER_MOVE,
                                 INIT_RECORD, UPDATE_OBJECT, DISPLAY, REMOVE_TASK})
            s.stand_in(service);
        s.stand_in(ATTACH_TO_OWNER, owner_in_a3);
        s.stand_in(COPY_PARENT, owner_in_a3);
        m.write16(PARTNER + PARENT, 0x0400);
        watch_closing_of(PARTNER);
    }
    // The partner was asked to switch to `handler` at the end of the pass.
    bool partner_switching_to(uint32_t handler) const { return object_switching_to(PARTNER, handler); }
    std::vector<uint32_t> d0_values(uint32_t routine) const { return s.registers(routine, REG_D0); }
};

}  // namespace block5
