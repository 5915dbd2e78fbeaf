// An effect object and its owner in work RAM, with the object, display, task, sound and random
// services stood in on the shared recorder, and the owner's position copied by a stand-in of
// copy_parent_position with its stated effect (A3 := the owner, the integer words of pos_x,
// pos_y and height and the facing byte copied).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace effects {

constexpr uint32_t EFFECT = 0x100400, OWNER = 0x100600, OTHER = 0x100800;

// Task block fields.
using task_block::HANDLER, task_block::PARENT, task_block::PENDING, task_block::TAG, task_block::POS_X,
      task_block::POS_Y, task_block::HEIGHT, task_block::VEL_X, task_block::VEL_Y, task_block::VEL_HEIGHT,
      task_block::VSPEED, task_block::GRAVITY, task_block::AUX_VEL_X, task_block::AUX_ACCEL_X,
      task_block::FACING, task_block::ACTION, task_block::FRAME_FLAGS, task_block::ANIM_FLAGS,
      task_block::OBJECT_FLAGS, task_block::HOLD_FLAGS, task_block::ATTACK_DATA, task_block::EXTRA_VEL_X,
      task_block::EXTRA_ACCEL_X;
constexpr uint32_t SIDE_BYTE = 112, DISPLAY_BYTE = 117, BOUND_ACTION = 128, RESUME_HANDLER = 130,
                   BOUND_ACTION_2 = 142, END_SIGNAL = 140, VARIANT = 182;

// The motion longs an effect's start-up clears.
inline const std::vector<uint32_t> MOTION_LONGS = {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X,
                                                   EXTRA_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT,
                                                   HEIGHT, VSPEED, GRAVITY};

using services::ADD_TO_DISPLAY_LIST, services::UPDATE_OBJECT, services::SET_OBJECT_ACTION,
    services::REMOVE_TASK, services::INIT_OBJECT_FROM_RECORD, services::QUEUE_SOUND_COMMAND,
    services::RANDOM_BYTE, services::GRAVITY_STEP;
constexpr uint32_t COPY_PARENT_POSITION = 0x046C82, TEST_PAST_AREA_EDGE = 0x042BD4,
                   SET_VELOCITY_X_BY_FACING = 0x00EFA6, UPDATE_FIGHTER_OBJECT = 0x00EA14,
                   RESET_FIGHTER_MOTION = 0x0637D8, MOVE_EXIT = 0x062512, HIT_LIST = 0x031120;
constexpr uint32_t SHARED_EFFECT_RECORD = 0x043222;

// The common ends and loops.
constexpr uint32_t FINAL_FRAME_AND_REMOVE = 0x03EC46, END_EFFECT = 0x03EC5A,
                   PLAY_UNTIL_ANIMATION_END = 0x03EC60, PLAY_HANDLER = 0x03EC66,
                   START_FOLLOW_OWNER = 0x03EC86, FOLLOW_HANDLER = 0x03EC8C,
                   CHECK_OWNER_ANIMATION = 0x03ECB0, TEST_PAST_BOUNDS = 0x03ECC4,
                   CHECK_ACTION_CHANGED = 0x03ECE6;

struct Effect {
    GameMachine m;
    services::GameServices s{m};

    Effect() {
        s.object_services().display_services().task_services().sound_services().random_services();
        s.stand_in(COPY_PARENT_POSITION, [](services::ServiceContext& c) {
            uint32_t a4 = c.a(4);
            uint32_t owner = 0x100000 + static_cast<uint32_t>(static_cast<int16_t>(c.read16(a4 + PARENT)));
            c.a(3) = owner;
            for (uint32_t field : {POS_X, POS_Y, HEIGHT}) c.write16(a4 + field, c.read16(owner + field));
            c.write8(a4 + FACING, c.read8(owner + FACING));
        });
        m.a(4) = EFFECT;
        m.write16(EFFECT + PARENT, static_cast<uint16_t>(OWNER - 0x100000));
    }

    // Runs the handler (or entry) as the task runner would call it.
    bool run(uint32_t entry) {
        s.clear();
        return m.call(entry);
    }
    std::vector<uint32_t> routines() const { return s.routines(); }
    std::vector<RecordedCall> recorded() const { return s.recorded(); }
    std::vector<uint16_t> actions() const { return s.words(SET_OBJECT_ACTION, REG_D0); }
    uint32_t handler() const { return m.read32(EFFECT + HANDLER); }
    void place_owner(int16_t x, int16_t y, int16_t height, uint8_t facing) {
        m.write16(OWNER + POS_X, static_cast<uint16_t>(x));
        m.write16(OWNER + POS_Y, static_cast<uint16_t>(y));
        m.write16(OWNER + HEIGHT, static_cast<uint16_t>(height));
        m.write8(OWNER + FACING, facing);
    }
    void fill_motion(uint32_t value = 0x11111111) {
        for (uint32_t field : MOTION_LONGS) m.write32(EFFECT + field, value);
    }
    // The integer word of height is the owner's (plus an offset) after the placement: only
    // its fraction word shows the clear.
    void expect_motion_cleared() const {
        for (uint32_t field : MOTION_LONGS) {
            if (field == HEIGHT)
                EXPECT_EQ(m.read16(EFFECT + HEIGHT + 2), 0u) << "height fraction";
            else
                EXPECT_EQ(m.read32(EFFECT + field), 0u) << "field +" << field;
        }
    }
};

}  // namespace effects
