// The block-8 fighter at $100400 with the side-1 object at $100500 named by its +148, on the
// stand-ins of block 9's fixture, with the further services block 8's moves call: the display
// list, reset_fighter_state and the slot entry read (which answers byte 0 and byte 2 of the
// fighter's entry of object_slot_table as the game's does); set_velocity_x_by_facing watches
// the block, so that a test sees the launch's fields as the call found them.
#pragma once

#include <cstdint>
#include <vector>

#include "64_fighter_block_9/block_9_fixture.h"

namespace block8 {

using namespace block9;
using services::ADD_TO_DISPLAY_LIST;

constexpr uint32_t RESET_FIGHTER_STATE = 0x045624, GET_SLOT_ENTRY = 0x031EB6, SLOT_TABLE = 0x1041AA,
                   PLAYER_MARKS = 0x108A88;
// Fields besides block 9's.
constexpr uint32_t SLOT_INDEX = 19, COUNTDOWN = 164, REPEATS = 182, EFFECT_COUNT = 187, PAUSE_FLAGS = 206,
                   BYTE_168 = 168, BYTE_169 = 169, BYTE_175 = 175, BYTE_183 = 183, BYTE_225 = 225;

struct Block8 : Block9 {
    Block8() {
        s.stand_in(ADD_TO_DISPLAY_LIST);
        s.stand_in(SET_VEL_X, nullptr, 16, true);  // the block as the launch leaves it
        s.stand_in(RESET_FIGHTER_STATE);
        s.stand_in(GET_SLOT_ENTRY, [](services::ServiceContext& g) {
            const uint32_t offset = 4u * g.read8(g.a(4) + SLOT_INDEX);
            g.d(0) = offset;
            g.a(0) = SLOT_TABLE + offset;
            g.d(7) = g.read8(SLOT_TABLE + offset);
            g.d(6) = g.read8(SLOT_TABLE + offset + 2);
        });
    }
    // The hit code and bytes +168 and +169 as each set_object_action found them.
    std::vector<uint8_t> hit_codes() const { return at_actions(HIT_CODE); }
    std::vector<uint8_t> at_actions(uint32_t field) const { return s.block8(SET_OBJECT_ACTION, field); }
    // Bytes +168 and +169 were clear at every action start.
    bool marks_cleared_at_actions() const {
        for (const services::ServiceCall& c : s.calls_to(SET_OBJECT_ACTION))
            if (c.memory8(BYTE_168) != 0 || c.memory8(BYTE_169) != 0) return false;
        return true;
    }
    void set_marks() {
        m.write8(P1 + BYTE_168, 0xFF);
        m.write8(P1 + BYTE_169, 0xFF);
    }
    std::vector<RecordedCall> calls() const { return s.recorded(); }
};

}  // namespace block8
