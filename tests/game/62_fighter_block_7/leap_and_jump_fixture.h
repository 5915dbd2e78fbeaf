// The block-7 fighter at $100400 for its leap and jumping attacks, on the stand-ins of block 9's
// fixture: set_object_action clears the action's flag word +110 as well (the game's does, so a
// phase that is run on into never sees the previous action's sound bit), and
// set_attack_data and set_velocity_x_by_facing watch the block, so that a test sees the attack
// bits and the launch's gravity and vertical speed as each call found them.
#pragma once

#include <cstdint>
#include <vector>

#include "64_fighter_block_9/block_9_fixture.h"

namespace block7 {

using namespace block9;

constexpr uint32_t BYTE_168 = 168, BYTE_169 = 169, BYTE_175 = 175, BYTE_183 = 183;

struct LeapAndJump : Block9 {
    LeapAndJump() {
        s.stand_in(SET_OBJECT_ACTION, services::service_effects::both(services::service_effects::starts_action(),
                                                                      [](services::ServiceContext& g) {
                                                                          g.write16(g.a(4) + ACTION_FLAGS, 0);
                                                                      }),
                   16, true);
        s.stand_in(SET_ATTACK_DATA, nullptr, 16, true);
        s.stand_in(SET_VEL_X, nullptr, 16, true);
    }
    // The hit code as each set_object_action found it, and whether bytes +168 and +169 were clear.
    std::vector<uint8_t> hit_codes() const { return s.block8(SET_OBJECT_ACTION, HIT_CODE); }
    bool marks_cleared_at_actions() const {
        for (const services::ServiceCall& c : s.calls_to(SET_OBJECT_ACTION))
            if (c.memory8(BYTE_168) != 0 || c.memory8(BYTE_169) != 0) return false;
        return true;
    }
    void set_marks() {
        m.write8(P1 + BYTE_168, 0xFF);
        m.write8(P1 + BYTE_169, 0xFF);
    }
    std::vector<uint32_t> d0s(uint32_t routine) const { return s.registers(routine, REG_D0); }
    static uint32_t long_at(const services::ServiceCall& c, uint32_t field) {
        return static_cast<uint32_t>(c.memory16(field)) << 16 | c.memory16(field + 2);
    }
};

}  // namespace block7
