// Presses gated on the fighter's action: the landing-gated family (the wait on $00032400, the
// landing window, the lane deciding the next state, the budget at the branch back), the
// immediate family and the airborne press.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// A gated press waits out the move and the landing, then writes stick and button and chooses the
// next state by lane. In the same lane that is AWAIT_ATTACK; in the other lane the code branches
// back to SET_RELEASE, which stores RELEASE as the state. The immediate and the airborne press go
// on to AWAIT_ATTACK.
constexpr uint32_t AWAIT_ATTACK = 0x05D966, RELEASE = 0x05D92A, SET_RELEASE = 0x05D922;

struct Member {
    uint32_t entry;
    uint8_t button;
};
// The four members are the same code $42 bytes apart, and they differ in the button they press.
constexpr Member LANDING_GATED[] = {{0x05DA02, 1}, {0x05DA44, 3}, {0x05DA86, 2}, {0x05DAC8, 4}};

TEST(LandingGatedPresses, TheyWaitOnTheMoveAndTheLandingThenPressByLane) {
    struct Case {
        const char* what;
        uint32_t attack_bits, vel_height;
        uint16_t height;
        uint8_t lane;
        uint32_t state;  // SOME_STATE: stays, nothing written
    };
    // The mask $00032400 is bits 10, 13, 16 and 17, and any one of them holds the press, airborne
    // or not. The landing rows are airborne, falling and below height 16. The last row also falls
    // at height 10 but has no airborne bit, so it presses.
    const Case cases[] = {
        {"in the move", 0x00000400, 0, 0, 0, SOME_STATE},
        {"in the move, bit 13", 0x00002000, 0, 0, 0, SOME_STATE},
        {"in the move, bit 16", 0x00010000, 0, 0, 0, SOME_STATE},
        {"in the move, bit 17", 0x00020000, 0, 0, 0, SOME_STATE},
        {"in the move, airborne", 0x00042000, 0, 0, 0, SOME_STATE},
        {"landing", 0x00040000, 0xFFFF0000, 10, 0, SOME_STATE},
        {"landing, bit 23", 0x00800000, 0xFFFF0000, 10, 0, SOME_STATE},
        {"airborne, not landing", 0x00040000, 0, 10, 0, AWAIT_ATTACK},
        {"on the ground", 0x00000000, 0, 0, 0, AWAIT_ATTACK},
        {"on the ground, other lane", 0x00000000, 0, 0, 1, RELEASE},
        {"other bits only", 0x0000DBFF, 0, 0, 0, AWAIT_ATTACK},
        {"other bits only, high byte", 0xFF00DBFF, 0xFFFF0000, 10, 0, AWAIT_ATTACK},
    };
    for (const Member& member : LANDING_GATED) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << member.entry << ": " << k.what);
            CommandStateMachine c;
            c.set_state(SOME_STATE);
            // Neither 7 nor 9 is ever written by these presses, so finding them again proves that
            // a waiting call left both fields alone.
            c.set_cb8(cb::STICK, 7);
            c.set_cb8(cb::BUTTONS, 9);
            c.set_f32(tb::ATTACK_BITS, k.attack_bits);
            c.set_f32(tb::VEL_HEIGHT, k.vel_height);
            c.set_f16(tb::HEIGHT, k.height);
            c.set_f8(tb::DEPTH_LANE, k.lane);
            ASSERT_TRUE(c.state(member.entry));
            EXPECT_EQ(c.state_long(), k.state);
            bool pressed = k.state != SOME_STATE;
            EXPECT_EQ(c.cb8(cb::STICK), pressed ? 0 : 7);
            EXPECT_EQ(c.cb8(cb::BUTTONS), pressed ? member.button : 9);
        }
    }
}

TEST(LandingGatedPresses, AtTheBudgetTheBranchBackStopsBeforeTheStateStore) {
    for (const Member& member : LANDING_GATED) {
        SCOPED_TRACE(member.entry);
        CommandStateMachine c;
        c.set_state(SOME_STATE);
        c.set_f8(tb::DEPTH_LANE, 1);
        // With a budget of 0 the block stops at the backward branch. The button is already written
        // but the state is not, so the rest has to be done by a run resumed at next_pc.
        Block b = c.block(member.entry, 0);
        EXPECT_EQ(b.next_pc, SET_RELEASE);
        EXPECT_EQ(b.instructions, 10u);
        EXPECT_EQ(b.cycles, 134);
        EXPECT_EQ(c.state_long(), SOME_STATE);
        EXPECT_EQ(c.cb8(cb::BUTTONS), member.button);
    }
}

TEST(LandingGatedPresses, TheReturnPointsPressOnlyWhenTheWindowTestGave0) {
    // Each address is $20 bytes into its member, just behind the call of the landing test. The
    // code there goes by the Z flag: set means the result was 0, so the press follows; clear
    // returns with the state unchanged.
    for (uint32_t ret : {0x05DA22u, 0x05DA64u, 0x05DAA6u}) {
        for (uint8_t z : {0, 1}) {
            SCOPED_TRACE(testing::Message() << ret << " Z " << int(z));
            CommandStateMachine c;
            c.set_state(SOME_STATE);
            c.m.flag(FLAG_Z) = z;
            ASSERT_TRUE(c.state(ret));
            EXPECT_EQ(c.state_long(), z ? AWAIT_ATTACK : SOME_STATE);
        }
    }
}

TEST(LandingGatedPresses, TheImmediatePressesGiveStick5AndTheirButton) {
    // These entries have no wait in front, so a fresh machine presses on the first call.
    for (const Member& member : {Member{0x05DB0A, 1}, Member{0x05DB1E, 3}, Member{0x05DB32, 2}, Member{0x05DB46, 4}}) {
        SCOPED_TRACE(member.entry);
        CommandStateMachine c;
        ASSERT_TRUE(c.state(member.entry));
        EXPECT_EQ(c.cb8(cb::STICK), 5);
        EXPECT_EQ(c.cb8(cb::BUTTONS), member.button);
        EXPECT_EQ(c.state_long(), AWAIT_ATTACK);
    }
}

TEST(LandingGatedPresses, TheAirbornePressEndsOnTheGroundAndWaitsForParam7) {
    struct Case {
        uint32_t height;
        uint8_t param_7;
        bool ends, presses;
    };
    // Height is tested first and as a whole long, so 0x00000001 is already off the ground, and on
    // the ground the command ends whatever param_7 is. In the air, 1 and 0x80 both keep it waiting
    // and 0 lets the press through.
    for (const Case& k : {Case{0, 0, true, false}, Case{0, 1, true, false}, Case{0x00000001, 1, false, false},
                          Case{0x00010000, 0x80, false, false}, Case{0x00010000, 0, false, true}}) {
        SCOPED_TRACE(testing::Message() << k.height << " " << int(k.param_7));
        CommandStateMachine c;
        c.set_state(SOME_STATE);
        c.set_f32(tb::HEIGHT, k.height);
        c.set_cb8(cb::PARAM_7, k.param_7);
        c.set_cb8(cb::STICK, 7);
        ASSERT_TRUE(c.state(0x05DFCC));
        EXPECT_EQ(c.ended(), k.ends);
        if (!k.ends) {
            EXPECT_EQ(c.state_long(), k.presses ? AWAIT_ATTACK : SOME_STATE);
            EXPECT_EQ(c.cb8(cb::STICK), k.presses ? 5 : 7);
            EXPECT_EQ(c.cb8(cb::BUTTONS), k.presses ? 3 : 0);
        }
    }
}

}  // namespace
