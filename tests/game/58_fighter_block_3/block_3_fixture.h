// The fighter of block 3 at $100400 with its partner object at $100600 (whose parent word names
// the fighter), over the move fixture of fighter block 2 (every service stood in on the shared
// record, set_object_action starting the action and clearing +110, gravity_step answering the
// test's D0), with the secondary-velocity setters and the projectile run of the library besides.
#pragma once

#include <cstdint>
#include <vector>

#include "57_fighter_block_2/block_2_fixture.h"

namespace block3 {

using namespace block2;

constexpr uint32_t PARTNER = SECOND;
constexpr uint32_t SET_SECONDARY_VEL = 0x0311A8, SET_SECONDARY_ACCEL = 0x0311B4, RUN_PROJECTILE = 0x046B54;
constexpr uint32_t SIDE_FLAGS = 112, RECORD_FLAGS = 117, PLAYER = 136, LINK_STATE = 160,
                   TIMER = 164, VARIANT = 188;
constexpr uint32_t MOVE_LATCH = 0x108A88;

struct Block3 : Block2 {
    Block3() {
        for (uint32_t service : {SET_SECONDARY_VEL, SET_SECONDARY_ACCEL, RUN_PROJECTILE}) s.stand_in(service);
        // The attach leaves A3 at the owner and marks the owner's link_state, as the library's does.
        s.stand_in(ATTACH_TO_OWNER, [](services::ServiceContext& g) {
            owner_in_a3(g);
            g.write8(g.a(3) + LINK_STATE, 1);
        });
        m.write16(PARTNER + PARENT, static_cast<uint16_t>(P1));
        watch_closing_of(PARTNER);
    }
    bool partner_closed() const { return closed_at(PARTNER); }
};

// The calls of a state that ends with the state tail, after `before`.
inline std::vector<uint32_t> then_tail(std::vector<uint32_t> before) {
    before.push_back(UPDATE_FIGHTER);
    before.push_back(HIT_LIST);
    return before;
}

}  // namespace block3
