// The block-7 fighter at $100400 with the side-1 object at $100500 named by its +148, on the
// stand-ins of block 8's fixture, with the further services the block-7 moves call: the
// secondary X setters, the move sound, the random voice and the end that keeps the height.
// set_object_action also clears +110 as the game's does, and bit 6 of +127, so that each start
// must set it again; the setters watch the block, so that a test sees the motion longs as each
// call found them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "63_fighter_block_8/block_8_fixture.h"

namespace block7 {

using namespace block8;

constexpr uint32_t SET_AUX_VEL = 0x0311A8, SET_AUX_ACCEL = 0x0311B4, MOVE_SOUND = 0x0710FA,
                   RANDOM_VOICE = 0x06FA4E, END_KEEP_HEIGHT = 0x0366B0;
// Fields besides block 8's.
constexpr uint32_t ACTION_REQUEST = 161, BYTE_162 = 162, BYTE_170 = 170, BYTE_171 = 171, ATTACK_EXTENT = 194,
                   ATTACK_DATA = 198, ATTACK_FLAGS_LOW = 203, MOVE_FLAGS = 205, POS_X_FIELD = 44;

struct Block7Leaps : Block8 {
    Block7Leaps() {
        s.stand_in(SET_OBJECT_ACTION,
                   services::service_effects::both(services::service_effects::starts_action(),
                                                   [](services::ServiceContext& g) {
                                                       g.write16(g.a(4) + ACTION_FLAGS, 0);
                                                       g.write8(g.a(4) + OBJECT_FLAGS,
                                                                g.read8(g.a(4) + OBJECT_FLAGS) & 0xBF);
                                                   }),
                   16, true);
        for (uint32_t setter : {SET_AUX_VEL, SET_AUX_ACCEL, SET_EXTRA_VEL, SET_EXTRA_ACCEL}) s.stand_in(setter, nullptr, 16, true);
        for (uint32_t service : {MOVE_SOUND, RANDOM_VOICE, END_KEEP_HEIGHT}) s.stand_in(service);
    }
    // The next pass of whatever state the handler holds.
    bool next_pass() { return m.call(m.read32(P1 + HANDLER)); }
    uint32_t handler() const { return m.read32(P1 + HANDLER); }
    // The long at `field` of the block as the first call of `routine` found it.
    uint32_t long_at(uint32_t routine, uint32_t field) const {
        const services::ServiceCall c = s.calls_to(routine).at(0);
        return static_cast<uint32_t>(c.memory16(field)) << 16 | c.memory16(field + 2);
    }
    // The motion longs as the first call of `routine` found them, in the order they are cleared.
    std::vector<uint32_t> motion_at(uint32_t routine) const {
        std::vector<uint32_t> longs;
        for (uint32_t f : motion_longs()) longs.push_back(long_at(routine, f));
        return longs;
    }
    // The sounds, the move sounds and the voices, as one list of routines.
    std::vector<uint32_t> calls_of(std::initializer_list<uint32_t> wanted) const {
        std::vector<uint32_t> picked;
        for (uint32_t r : s.routines())
            for (uint32_t w : wanted)
                if (r == w) picked.push_back(r);
        return picked;
    }
};

// The ten motion longs all clear.
inline std::vector<uint32_t> cleared_motion() { return std::vector<uint32_t>(10, 0); }

// One pass of a state of a chained move, from the frame flags (+106) and the animation flags
// (+126) it finds, with hit code $77 left by the state before: the services it calls, the
// handler it leaves, its sounds, the actions it starts and the hit code each start found.
struct StatePass {
    const char* name;
    uint32_t handler;
    uint8_t frame, anim;
    std::vector<uint32_t> routines;
    uint32_t next;
    std::vector<uint16_t> sounds, actions;
    std::vector<uint8_t> hits;
};

inline void expect_state_pass(const StatePass& c) {
    SCOPED_TRACE(c.name);
    Block7Leaps b;
    b.m.write8(P1 + HIT_CODE, 0x77);
    b.m.write8(P1 + FRAME_FLAGS, c.frame);
    b.m.write8(P1 + ANIM_FLAGS, c.anim);
    ASSERT_TRUE(b.pass(c.handler));
    EXPECT_EQ(b.routines(), c.routines);
    EXPECT_EQ(b.handler(), c.next);
    EXPECT_EQ(b.sounds(), c.sounds);
    EXPECT_EQ(b.actions(), c.actions);
    EXPECT_EQ(b.hit_codes(), c.hits);
    if (!c.routines.empty() && c.routines.front() == CREATE_TASK) {
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

}  // namespace block7
