// The fighter of block 6 at $100400 with the block it holds at +152 ($100600, whose parent is
// the fighter) and a created task's block at $100700 (parent the fighter), over block 2's move
// fixture: every service stood in on the shared record, set_object_action starting the action,
// gravity_step answering gravity_result. Added here: the object services of the effects, the
// services the split and the hops call, set_velocity_x_by_facing storing +52 by the facing, and
// the attach and copy routines leaving the owner in A3 with its position copied.
#pragma once

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/block_2_fixture.h"

namespace split6 {

using namespace block2;

constexpr uint32_t CHILD = 0x100700, GRANDPARENT = 0x100800;
constexpr uint32_t SPAWN_BOUND_EFFECT = 0x068EFE, COPY_PARENT_POSITION = 0x046C82,
                   UPDATE_OBJECT = services::UPDATE_OBJECT, DISPLAY = services::ADD_TO_DISPLAY_LIST,
                   RANDOM_BYTE = services::RANDOM_BYTE, INIT_FROM_RECORD = services::INIT_OBJECT_FROM_RECORD,
                   ANIMATE_THEN_REMOVE = 0x03EC60, RANDOM_DRIFT_STEP = 0x04D5AE, TABLE_ACTION = 0x04D7A0,
                   TURN = 0x04E0F0, REACH_TEST = 0x04E1A8, COUNTDOWN_STEP = 0x04EA4E, COMMON_END = 0x04E264;
constexpr uint32_t SIDE_BITS = 112, BYTE_117 = 117, OBJ_FLAGS = 127, INDEX = 128, MIRROR = 132, BYTE_133 = 133,
                   OWNER_END = 140, LINK = 160, ROUTINE_TIMER = 167, BYTE_168 = 168, BYTE_182 = 182,
                   BYTE_186 = 186, OFFSET_ROW = 188, NEXT_GRAVITY = 208;
constexpr uint32_t FOLLOWER_BITS = 0x108BB2, FOLLOWER_ACTIVE = 0x108BB4;

inline void copy_position_from_owner(services::ServiceContext& g) {
    owner_in_a3(g);
    for (uint32_t f : {POS_X, POS_Y, HEIGHT}) g.write16(g.a(4) + f, g.read16(g.a(3) + f));
    g.write8(g.a(4) + FACING, g.read8(g.a(3) + FACING));
}

struct Split : Block2 {
    Split() {
        for (uint32_t service : {SPAWN_BOUND_EFFECT, ANIMATE_THEN_REMOVE, COUNTDOWN_STEP, UPDATE_OBJECT, DISPLAY,
                                 INIT_FROM_RECORD})
            s.stand_in(service);
        s.stand_in(RANDOM_BYTE, services::service_effects::hands_out(s.random_values));
        s.stand_in(COPY_PARENT_POSITION, copy_position_from_owner);
        s.stand_in(ATTACH_TO_OWNER, owner_in_a3);
        s.stand_in(SET_VEL_X, [](services::ServiceContext& g) {
            if (g.read8(g.a(4) + FACING) & 0x80) g.d(0) = 0u - g.d(0);
            g.write32(g.a(4) + VEL_X, g.d(0));
        });
        for (uint32_t block : {SECOND, CHILD}) m.write16(block + PARENT, static_cast<uint16_t>(P1 - 0x100000));
        m.write16(P1 + PARENT, static_cast<uint16_t>(GRANDPARENT - 0x100000));
        watch_closing_of(SECOND);
    }
    // The drift step stood in (it is tested on its own), for the states that call it.
    void stand_in_drift() { s.stand_in(RANDOM_DRIFT_STEP); }
    bool child_pass(uint32_t entry) { return pass_in(CHILD, entry); }
    uint32_t handler_of(uint32_t block) const { return m.read32(block + HANDLER); }
    std::vector<RecordedCall> recorded() const { return s.recorded(); }
};

}  // namespace split6
