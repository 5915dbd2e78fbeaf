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
constexpr uint32_t PARENT = 10, SIDE_FLAGS = 112, RECORD_FLAGS = 117, PLAYER = 136, LINK_STATE = 160,
                   TIMER = 164, VARIANT = 188;
constexpr uint32_t MOVE_LATCH = 0x108A88;

struct Block3 : Block2 {
    Block3() {
        for (uint32_t service : {SET_SECONDARY_VEL, SET_SECONDARY_ACCEL, RUN_PROJECTILE}) s.stand_in(service);
        // The attach leaves A3 at the owner and marks the owner's link_state, as the library's does.
        s.stand_in(ATTACH_TO_OWNER, [](services::ServiceContext& g) {
            g.a(3) = 0x100000u + static_cast<uint32_t>(static_cast<int16_t>(g.m.read16(g.a(4) + PARENT)));
            g.write8(g.a(3) + LINK_STATE, 1);
        });
        m.write16(PARTNER + PARENT, static_cast<uint16_t>(P1));
        m.write8(PARTNER + CLOSING_MARK, 0x55);
        m.write8(PARTNER + CLOSING_CHECK - 1, 0xFF);
        m.write8(PARTNER + CLOSING_CHECK + 1, 0xFF);
    }
    // One pass of the partner's state at `entry`.
    bool partner_pass(uint32_t entry) {
        m.a(4) = PARTNER;
        m.write32(PARTNER + HANDLER, entry);
        return m.call(entry);
    }
    bool partner_closed() const { return m.read8(PARTNER + CLOSING_MARK) == 1; }
    void set_motion_of(uint32_t block, uint32_t value) {
        for (uint32_t f : motion_longs()) m.write32(block + f, value);
    }
    bool motion_cleared_of(uint32_t block) const {
        for (uint32_t f : motion_longs())
            if (m.read32(block + f) != 0) return false;
        return true;
    }
};

// The calls of a state that ends with the state tail, after `before`.
inline std::vector<uint32_t> then_tail(std::vector<uint32_t> before) {
    before.push_back(UPDATE_FIGHTER);
    before.push_back(HIT_LIST);
    return before;
}

}  // namespace block3
