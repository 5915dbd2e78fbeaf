// Advancing attack body: the forward D set-up tail, the first frame of the forward-stepping
// attacks, follow-up start A and the end of attack that installs the standing state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Drives the advancing attack from its set-up to the standing state, with the called game routines
// stubbed so that a pass leaves a list of targets and return addresses. Set-up runs straight on
// into BODY, which branches on the Z flag left by the MATCH call. Tests that enter at BODY must
// therefore set the flag themselves. An ended animation leads to CLEAR_ATTACK, whose return
// address is END_OF_ATTACK, so that entry is tested separately.
constexpr uint32_t D_SETUP = 0x033CFC, BODY = 0x034670, FOLLOW_UP_A = 0x03482E, END_OF_ATTACK = 0x0366D6,
                   END_FIGHTER_ATTACK = 0x0366B0;
constexpr uint32_t EXTRA_VELOCITY = 0x0311C2, EXTRA_ACCEL = 0x0311CE, MATCH = 0x0346C0, MOVE_SOUND = 0x0710FA,
                   VOICE = 0x06FA4E, MOTION = 0x037D1C, UPDATE = 0x00EA14, HIT_LIST = 0x031120,
                   CLEAR_ATTACK = 0x03116A, MOVE_POINTER = 0x0347F8;

struct Attack : Fighters {
    bool matched = false;
    std::vector<uint32_t> extra;
    Attack() {
        record(EXTRA_VELOCITY, [this](GameMachine& g) { extra.push_back(g.d(0)); });
        record(EXTRA_ACCEL, [this](GameMachine& g) { extra.push_back(g.d(0)); });
        // Z set means a move matched and sends BODY into the follow-up; the default, Z clear, lets
        // the first frame go on.
        record(MATCH, [this](GameMachine& g) { set_ccr(g, matched ? 0x04 : 0); });
        record({MOVE_SOUND, VOICE, MOTION, UPDATE, HIT_LIST, MOVE_POINTER});
        record(CLEAR_ATTACK);
    }
};

TEST(AdvancingAttackBody, ForwardDSetUpThenTheFirstFrame) {
    Attack a;
    a.m.write32(P1 + 52, 0x1234);
    ASSERT_TRUE(a.m.call(D_SETUP));
    EXPECT_EQ(a.extra, (std::vector<uint32_t>{0x00030000, 0x00001000}));
    EXPECT_EQ(a.m.read8(P1 + 133), 0x80);
    EXPECT_EQ(a.m.read32(P1 + 52), 0u);
    EXPECT_EQ(a.targets(), (std::vector<uint32_t>{EXTRA_VELOCITY, EXTRA_ACCEL, MATCH, MOTION, UPDATE, HIT_LIST}));
    EXPECT_EQ(a.calls[2].return_address, 0x034670u);
    EXPECT_EQ(a.m.read32(P1), 0x03467Au);
}

TEST(AdvancingAttackBody, FirstFrameSoundsAndEnd) {
    struct Case {
        uint8_t flags110, anim;
        std::vector<uint32_t> calls;
    };
    // Bit 0 of +110 asks for the move sound and bit 1 for the voice. In the last row $02 gives the
    // voice alone, and $80 at +126 ends the attack before the motion step is reached.
    const Case cases[] = {
        {0x00, 0, {MOTION, UPDATE, HIT_LIST}},
        {0x03, 0, {MOVE_SOUND, VOICE, MOTION, UPDATE, HIT_LIST}},
        {0x02, 0x80, {VOICE, CLEAR_ATTACK}},
    };
    for (const Case& c : cases) {
        Attack a;
        a.m.write8(P1 + 110, c.flags110);
        a.m.write8(P1 + 126, c.anim);
        a.m.write8(P1 + 234, 1);
        set_ccr(a.m, 0);  // match_move_conditions found nothing
        if (c.anim) {
            // The end path is stopped at CLEAR_ATTACK, so the return address is pushed by hand.
            // The pending call is then read off the stack and appended to the list.
            a.m.a(7) -= 4;
            a.m.write32(a.m.a(7), GameMachine::RETURN_SENTINEL);
            a.m.pc() = BODY;
            ASSERT_TRUE(a.m.run_until(CLEAR_ATTACK));
            a.calls.push_back({CLEAR_ATTACK, a.m.read32(a.m.a(7))});
            EXPECT_EQ(a.calls.back().return_address, 0x0366D6u);
            EXPECT_EQ(a.m.read8(P1 + 234), 0);
        } else {
            ASSERT_TRUE(a.m.call(BODY));
        }
        EXPECT_EQ(a.targets(), c.calls);
        EXPECT_EQ(a.m.read8(P1 + 110) & 3, 0);
    }
}

TEST(AdvancingAttackBody, FollowUpStartA) {
    Attack a;
    a.m.write8(P1 + 132, 0x80);
    a.m.write8(P1 + 88, 0x00);
    a.m.write8(P1 + 167, 3);
    a.m.write8(P1 + 187, 3);
    // All ones in the long at +202 show that the whole long is replaced by 2; +205 is its low byte
    // in big-endian order and so reads 2 as well.
    a.m.write32(P1 + 202, 0xFFFFFFFF);
    set_ccr(a.m, 0x04);  // the match: through BEQ.W into follow-up start A
    ASSERT_TRUE(a.m.call(BODY));
    EXPECT_EQ(a.calls, (std::vector<RecordedCall>{{MOVE_POINTER, 0x034832}, {MOTION, 0x034868}, {UPDATE, 0x034870},
                                                  {HIT_LIST, 0x034876}}));
    EXPECT_EQ(a.m.read32(P1 + 202), 2u);
    EXPECT_EQ(a.m.read8(P1 + 205), 2);
    EXPECT_EQ(a.m.read8(P1 + 167), 0);
    EXPECT_EQ(a.m.read8(P1 + 187), 0);
    EXPECT_EQ(a.m.read8(P1 + 88), 0x80);
    EXPECT_EQ(a.m.read8(P1 + 89), 0x80);
    EXPECT_EQ(a.m.read8(P1 + 133), 0x80);
    EXPECT_EQ(a.m.read32(P1), 0x034886u);
}

TEST(AdvancingAttackBody, EndOfAttackInstallsTheStandingState) {
    for (uint8_t b175 : {0x00, 0x01}) {
        Attack a;
        // The $77 fill makes a field left unwritten show up as non-zero. It must come before the
        // writes to +175 and +183, which lie within its range of 128 to 209.
        for (uint32_t at = 128; at < 210; ++at) a.m.write8(P1 + at, 0x77);
        a.m.write8(P1 + 175, b175);
        a.m.write8(P1 + 183, 0x55);
        ASSERT_TRUE(a.m.call(END_OF_ATTACK));
        // +175 is cleared before the update: the frame test always stores 1.
        EXPECT_EQ(a.m.read8(P1 + 183), 1);
        for (uint32_t at : {206u, 129u, 130u, 173u, 168u, 175u, 169u, 182u, 186u, 167u, 187u, 133u})
            EXPECT_EQ(a.m.read8(P1 + at), 0) << at;
        EXPECT_EQ(a.m.read8(P1 + 128), 0xFF);
        EXPECT_EQ(a.m.read16(P1 + 164), 0);
        EXPECT_EQ(a.m.read32(P1 + 202), 0u);
        EXPECT_EQ(a.m.read32(P1), 0x031D1Au);
        EXPECT_EQ(a.calls, (std::vector<RecordedCall>{{UPDATE, 0x036716}, {HIT_LIST, 0x03671C}}));
    }
}

TEST(AdvancingAttackBody, EndFighterAttackClearsTheMotion) {
    Attack a;
    // +40 is filled too but must keep $1111, which shows that the clearing passes over it while
    // the seven other longs go to zero.
    for (uint32_t at : {52u, 56u, 60u, 76u, 80u, 216u, 220u, 40u}) a.m.write32(P1 + at, 0x1111);
    a.m.write8(P1 + 234, 9);
    a.m.a(7) -= 4;
    a.m.write32(a.m.a(7), GameMachine::RETURN_SENTINEL);
    a.m.pc() = END_FIGHTER_ATTACK;
    ASSERT_TRUE(a.m.run_until(CLEAR_ATTACK));
    for (uint32_t at : {52u, 56u, 60u, 76u, 80u, 216u, 220u}) EXPECT_EQ(a.m.read32(P1 + at), 0u) << at;
    EXPECT_EQ(a.m.read32(P1 + 40), 0x1111u);
    EXPECT_EQ(a.m.read8(P1 + 234), 0);
}

}  // namespace
