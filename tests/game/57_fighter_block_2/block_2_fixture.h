// The second character's fighter at $100400 with its opponent at $100500 and its second object
// at $100600, over the move fixture of the fighter blocks (every service stood in on the shared
// record, set_object_action starting the action, gravity_step answering the test's D0), with the
// library routines and the afterimage variables that this block's moves use besides.
#pragma once

#include <cstdint>
#include <vector>

#include "64_fighter_block_9/block_9_fixture.h"

namespace block2 {

using namespace block9;

constexpr uint32_t SECOND = 0x100600;
constexpr uint32_t RESET_FIGHTER_STATE = 0x045624, RESET_ACTION_FLAGS = 0x045676, FINISH_CHILD = 0x045928,
                   ATTACH_TO_OWNER = 0x04693C, SET_X_VEL_FROM_TABLE = 0x046A90;
constexpr uint32_t AFTERIMAGE_STATE = 0x108A4C, AFTERIMAGE_RECORDS = 0x108A50, AFTERIMAGE_AUX = 0x108A60,
                   AFTERIMAGE_ROUTINE = 0x108A64, AFTERIMAGE_WORK = 0x108A74, AFTERIMAGE_TASK = 0x042C0A;
constexpr uint32_t COUNT = 164, REQUEST = 161, CLOSING_CHECK = 175, CLOSING_MARK = 183, SECOND_OBJECT = 152;
constexpr uint32_t PARENT = 10;  // the word that names an object's owner

// The owner as the library's attach and copy routines leave it in A3: the block its parent word
// names.
inline void owner_in_a3(services::ServiceContext& g) {
    g.a(3) = 0x100000u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(g.read16(g.a(4) + PARENT))));
}

struct Block2 : Block9 {
    bool steps_vspeed = false;  // gravity_step also stores vspeed_after in +68
    int32_t vspeed_after = 0;

    Block2() {
        for (uint32_t service : {RESET_FIGHTER_STATE, RESET_ACTION_FLAGS, FINISH_CHILD, ATTACH_TO_OWNER,
                                 SET_X_VEL_FROM_TABLE})
            s.stand_in(service);
        // set_object_action clears the word +110 as well, as the game's does.
        s.stand_in(SET_OBJECT_ACTION,
                   services::service_effects::both(services::service_effects::starts_action(),
                                                   [](services::ServiceContext& g) { g.write16(g.a(4) + 110, 0); }),
                   16, true);
        // create_task hands back D7 = 0, as the real one does for a created task.
        s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0; });
        s.stand_in(GRAVITY_STEP, [this](services::ServiceContext& g) {
            g.d(0) = static_cast<uint32_t>(gravity_result);
            if (steps_vspeed) g.write32(g.a(4) + VSPEED, static_cast<uint32_t>(vspeed_after));
        });
        m.write32(P1 + SECOND_OBJECT, SECOND);
        // Old hit-code bytes, so that a clear of the wrong byte shows.
        m.write8(P1 + 168, 0x77);
        m.write8(P1 + 169, 0x77);
        watch_closing_of(P1);
    }
    // The closing mark of `block` set apart from 1 and +175's neighbours set, so that a skipped
    // closing step or a test of the wrong byte shows.
    void watch_closing_of(uint32_t block) {
        m.write8(block + CLOSING_MARK, 0x55);
        m.write8(block + CLOSING_CHECK - 1, 0xFF);
        m.write8(block + CLOSING_CHECK + 1, 0xFF);
    }
    // One pass of the state at `entry` in `block` (the fighter, its second object or an effect).
    bool pass_in(uint32_t block, uint32_t entry) {
        m.a(4) = block;
        m.write32(block + HANDLER, entry);
        return m.call(entry);
    }
    // One pass of the second object's state at `entry`.
    bool partner_pass(uint32_t entry) { return pass_in(SECOND, entry); }
    // A new hit code, stored with +168 and +169 cleared.
    bool new_hit_code(uint8_t code) const {
        return m.read8(P1 + HIT_CODE) == code && m.read8(P1 + 168) == 0 && m.read8(P1 + 169) == 0;
    }
    // The closing step ran to its mark (+175 was zero).
    bool closed() const { return closed_at(P1); }
    bool closed_at(uint32_t block) const { return m.read8(block + CLOSING_MARK) == 1; }
    bool object_switching_to(uint32_t block, uint32_t handler) const {
        return m.read32(block + PENDING) == (0x80000000u | handler);
    }
    std::vector<uint32_t> attack_values() const { return s.registers(SET_ATTACK_DATA, REG_D0 + 7); }
};

}  // namespace block2
