// The fourth block's fighter at $100400 with its partner at $100600 (parent word $0400), over the
// move fixture of the fighter blocks, with the library and object services that this block's
// partner states and effect objects call: the attach leaves A3 at the owner as the library's
// does, create_task hands out a fresh block in A1 for each creation, and the rest record.
#pragma once

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/block_2_fixture.h"

namespace block4 {

using namespace block2;
using services::ADD_TO_DISPLAY_LIST;
using services::INIT_OBJECT_FROM_RECORD;
using services::SET_TASK_HANDLER;
using services::UPDATE_OBJECT;

constexpr uint32_t PARTNER = SECOND;
constexpr uint32_t DETACH = 0x046A70, RUN_PROJECTILE = 0x046B54, COPY_PARENT_POSITION = 0x046C82,
                   PLACE_RELATIVE = 0x04A800, SPAWN_TRAIL = 0x04A85C;
constexpr uint32_t SIDE_FLAGS = 112, FACING_SAVED = 89, STEP = 184, COUNTDOWN = 186, VARIANT = 128,
                   VARIANT_INDEX = 188, TIMER = 164, LIST_TIMER = 167, PHASE_COUNTDOWN = 187, CONTROL = 206,
                   EFFECTS_OFF = 140, ATTACK_DATA = 198, MOVE_FLAGS = 205, ATTACK_FLAGS = 202, ATTACK_EXTRA = 225;
constexpr uint32_t NEW_BLOCKS = 0x101000;  // where the create_task stand-in hands out blocks

struct Block4 : Block2 {
    uint32_t next_block = NEW_BLOCKS;

    Block4() {
        for (uint32_t service : {DETACH, RUN_PROJECTILE, INIT_OBJECT_FROM_RECORD, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST,
                                 SET_TASK_HANDLER})
            s.stand_in(service);
        s.stand_in(ATTACH_TO_OWNER, owner_in_a3);
        s.stand_in(COPY_PARENT_POSITION, owner_in_a3);
        s.stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            g.a(1) = next_block;
            next_block += 0x100;
            g.d(7) = 0;
        });
        m.write16(PARTNER + PARENT, static_cast<uint16_t>(P1 - 0x100000));
    }
    // The effect handlers created, in order.
    std::vector<uint32_t> created() const { return task_handlers(); }
};

}  // namespace block4
