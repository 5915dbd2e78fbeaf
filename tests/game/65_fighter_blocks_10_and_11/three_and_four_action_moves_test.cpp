// Block 10's record move, the move of actions $AA-$AD and the move of actions $AE-$B1: the start
// passes, each state's pass by its frame event and animation end, the exit steps, and the entries
// that run the code from inside an instruction or from the data in front of the first move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"
#include "game_checks.h"

namespace {

using namespace blocks;

TEST(RecordMove, PointsA0AtItsRecordAndJumpsToTheLibrary) {
    Block b;
    uint32_t a0 = 0;
    // The hook at the library entry copies A0 as the jump arrives. The record lies ten bytes past
    // the move's entry, directly behind the code that points to it; a jump that did not arrive
    // would leave the 0 from above.
    b.record(FROM_RECORD, [&](GameMachine& g) { a0 = g.a(0); });
    ASSERT_TRUE(b.pass(0x05446C));
    EXPECT_EQ(a0, 0x054476u);
}

TEST(ThreeActionMove, StartPassSetsTheAttackAndStepsActionAA) {
    Block b;
    b.m.write8(P1 + B168, 1);
    b.m.write8(P1 + B169, 1);
    // The end bit is stale here. If starting the action did not clear it, the $AA pass that
    // follows in the same call would take the animation as finished and go on to $AB.
    b.m.write8(P1 + ANIM, 0x80);  // cleared by the action start
    ASSERT_TRUE(b.pass(0x0544AA));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{RESET, 0x0544B0}, {ATTACK_DATA, 0x0544BC}, {SET_ACTION, 0x0544DA}} +
                        stepped(0x0544F0, 0x0544F6)));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00800000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x3E);
    EXPECT_EQ(b.m.read8(P1 + B168), 0);
    EXPECT_EQ(b.m.read8(P1 + B169), 0);
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xAA}));
    EXPECT_TRUE(b.every_action_flagged());
    EXPECT_EQ(b.handler(), 0x0544E0u);
    EXPECT_EQ(b.m.read8(P1 + B183), 1);
}

TEST(ThreeActionMove, ExitStepsLeaveByte183WhenByte175IsSet) {
    // Both 0x01 and 0x80 must keep the 0x44, so the test is for zero or not zero, not for the sign
    // or for one bit. A zero byte lets the exit steps store 1.
    for (uint8_t b175 : {0x00, 0x01, 0x80}) {
        Block b;
        b.m.write8(P1 + B175, b175);
        b.m.write8(P1 + B183, 0x44);
        ASSERT_TRUE(b.pass(0x0544E0));
        EXPECT_EQ(b.m.read8(P1 + B183), b175 ? 0x44 : 1) << int(b175);
    }
}

TEST(ThreeActionMove, StatePassesByFrameEventAndAnimationEnd) {
    const std::vector<RecordedCall> ab_steps = stepped(0x05454A, 0x054550), ac_steps = stepped(0x0545B0, 0x0545B6);
    const std::vector<RecordedCall> end_ac = {{ATTACK_POINTER, 0x0545D0}, {SET_ACTION, 0x0545E0}, {END_AFTER, END}};
    // A state that ends runs on into its successor's first step, so the rows for ended $AA and $AB
    // finish with the steps of $AB and $AC. The frame event is handled before the end: with both,
    // $AB queues 0x1C83 and then 0x1A20. An input of 0x03 leaves 0x02, so just the event bit is
    // cleared. $AC ends through END_AFTER, starting $AD without moving the handler.
    const StatePass cases[] = {
        {"$AA running", 0x0544E0, 0x01, 0x00, stepped(0x0544F0, 0x0544F6), {}, {}, 0x0544E0},
        {"$AA ended: sound, $AB and its first step", 0x0544E0, 0x01, 0x80,
         std::vector<RecordedCall>{{SOUND, 0x054510}, {SET_ACTION, 0x054520}} + ab_steps, {0x1A20}, {0xAB}, 0x054526},
        {"$AB running", 0x054526, 0x00, 0x00, ab_steps, {}, {}, 0x054526},
        {"$AB frame event", 0x054526, 0x03, 0x00, std::vector<RecordedCall>{{SOUND, 0x05453A}} + ab_steps, {0x1C83}, {},
         0x054526, 0, 0x02},
        {"$AB frame event and end: both sounds, then $AC", 0x054526, 0x01, 0x80,
         std::vector<RecordedCall>{{SOUND, 0x05453A}, {SOUND, 0x054568}, {SET_ACTION, 0x054586}} + ac_steps,
         {0x1C83, 0x1A20}, {0xAC}, 0x05458C, 0x3F},
        {"$AB ended", 0x054526, 0x00, 0x80, std::vector<RecordedCall>{{SOUND, 0x054568}, {SET_ACTION, 0x054586}} + ac_steps,
         {0x1A20}, {0xAC}, 0x05458C, 0x3F},
        {"$AC frame event while running", 0x05458C, 0x01, 0x00, std::vector<RecordedCall>{{SOUND, 0x0545A0}} + ac_steps,
         {0x1C84}, {}, 0x05458C, 0, 0x00},
        {"$AC ended", 0x05458C, 0x00, 0x80, end_ac, {}, {0xAD}, 0x05458C},
        {"$AC frame event and end", 0x05458C, 0x01, 0x80, std::vector<RecordedCall>{{SOUND, 0x0545A0}} + end_ac,
         {0x1C84}, {0xAD}, 0x05458C},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(ThreeActionMove, EndOfACSetsTheAttackPointer) {
    Block b;
    b.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(b.pass(0x05458C));
    // D0 must be 0x80000000 when the attack pointer is set, which the table above does not look
    // at, since it compares the calls and not their register.
    EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x80000000}));
}

TEST(ThreeActionMove, EntriesInsideTheSteps) {
    {
        Block b;  // at the call: whatever D0.w holds is queued, then $AB
        // 0x1234 replaces the sound number that the skipped load would have put in D0. It reaches
        // the sound call and no further, because the action number is loaded after the call and
        // $AB starts as usual.
        b.m.d(0) = 0x00001234;
        ASSERT_TRUE(b.pass(0x05450A));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1234}));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x054510}, {SET_ACTION, 0x054520}} +
                            stepped(0x05454A, 0x054550)));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xAB}));
    }
    {
        Block b;  // at the BSET: the action D0.w holds
        // This entry lies behind the load of the action number, so 0x77 is started instead of $AB.
        // The flag is still set and the handler still becomes that of the $AB state, because those
        // steps follow the entry.
        b.m.d(0) = 0x00000077;
        ASSERT_TRUE(b.pass(0x054514));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0x77}));
        EXPECT_TRUE(b.every_action_flagged());
        EXPECT_EQ(b.handler(), 0x054526u);
    }
}

// The data in front of the move decodes as twelve ORI.B #imm into D4 and D5 (8 cycles each);
// the test image gets words of that shape whose ors come to $A6 and $FE.
TEST(ThreeActionMove, DataWordsInFrontOrIntoD4AndD5ThenCallTheReset) {
    // The same words have to go into both machines below, as each has its own image. They
    // alternate between D4 and D5: $80, $20, $04 and $02 come to $A6, and $80, $40, $20, $10, $08
    // and $06 to $FE.
    auto patch = [](GameMachine& m) {
        m.patch_rom(0x05447A, {0x0004, 0x0080, 0x0005, 0x0080, 0x0004, 0x0020, 0x0005, 0x0040, 0x0004, 0x0004,
                               0x0005, 0x0020, 0x0004, 0x0002, 0x0005, 0x0010, 0x0004, 0x0000, 0x0005, 0x0008,
                               0x0004, 0x0000, 0x0005, 0x0006});
    };
    Block b;
    patch(b.m);
    b.m.d(4) = 0x12345601;
    b.m.d(5) = 0x89ABCD00;
    b.m.a(7) = 0x10F000;
    const Counters start = counters();
    b.m.run_block(0x05447A);
    expect_added(start, 12 * 8 + 20, 13);
    // The low byte 0x01 OR $A6 is 0xA7, and the upper three bytes of both registers stay as they
    // were because the operations are byte-sized.
    EXPECT_EQ(b.m.d(4), 0x123456A7u);
    EXPECT_EQ(b.m.d(5), 0x89ABCDFEu);
    // The flags come from the last OR, whose result $FE has its top bit set; the call behind it
    // changes none. The mask leaves out X, which ORI does not touch.
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // N set, Z, V and C clear
    EXPECT_EQ(b.m.pc(), RESET);
    EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0544B0u);

    Block v;
    patch(v.m);
    v.m.a(7) = 0x10F000;
    expect_verified_block(v.m, 0x05447A);
}

TEST(FourActionMove, StartPassSetsTheAttackAndStepsActionAE) {
    Block b;
    // As with $AA, a stale end bit must be gone before the first pass of $AE, or this call would
    // run on to $AF.
    b.m.write8(P1 + ANIM, 0x80);
    b.m.write8(P1 + B168, 1);
    b.m.write8(P1 + B169, 1);
    ASSERT_TRUE(b.pass(0x0545E6));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{RESET, 0x0545EC}, {ATTACK_DATA, 0x0545F8}, {SET_ACTION, 0x054616}} +
                        stepped(0x05462C, 0x054632)));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00400000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x42);
    EXPECT_EQ(b.m.read8(P1 + B168), 0);
    EXPECT_EQ(b.m.read8(P1 + B169), 0);
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xAE}));
    EXPECT_EQ(b.handler(), 0x05461Cu);
}

TEST(FourActionMove, StatePassesByFrameEventAndAnimationEnd) {
    const std::vector<RecordedCall> af_steps = stepped(0x054684, 0x05468A), b0_steps = stepped(0x0546D6, 0x0546DC);
    // $AF has the shape of $AB, event first and then the end, so a pass with both queues 0x1C85
    // and then 0x1A20 before it starts $B0. $B0 does not look at the frame event: the bit goes in
    // as 0x01 and is still 0x01 afterwards.
    const StatePass cases[] = {
        {"$AE running", 0x05461C, 0x01, 0x00, stepped(0x05462C, 0x054632), {}, {}, 0x05461C},
        {"$AE ended: sound, $AF and its first step", 0x05461C, 0x00, 0x80,
         std::vector<RecordedCall>{{SOUND, 0x05464A}, {SET_ACTION, 0x05465A}} + af_steps, {0x1A20}, {0xAF}, 0x054660},
        {"$AF frame event", 0x054660, 0x01, 0x00, std::vector<RecordedCall>{{SOUND, 0x054674}} + af_steps, {0x1C85}, {},
         0x054660, 0, 0x00},
        {"$AF frame event and end: both sounds, then $B0", 0x054660, 0x01, 0x80,
         std::vector<RecordedCall>{{SOUND, 0x054674}, {SOUND, 0x0546A2}, {SET_ACTION, 0x0546C0}} + b0_steps,
         {0x1C85, 0x1A20}, {0xB0}, 0x0546C6, 0x43},
        {"$B0 running, frame event untouched", 0x0546C6, 0x01, 0x00, b0_steps, {}, {}, 0x0546C6, 0, 0x01},
        {"$B0 ended", 0x0546C6, 0x00, 0x80,
         {{ATTACK_POINTER, 0x0546F2}, {SET_ACTION, 0x054702}, {END_AFTER, END}}, {}, {0xB1}, 0x0546C6},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(FourActionMove, EndOfB0LoadsTheWholeLong7) {
    Block b;
    // With D0 full of ones, a load of the low word alone would leave 0xFFFF0007. The 7 expected at
    // the call shows that all 32 bits are replaced.
    b.m.d(0) = 0xFFFFFFFF;
    b.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(b.pass(0x0546C6));
    EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{7}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 7u);
}

TEST(FourActionMove, EntriesInsideTheStart) {
    {
        // From the second word of the CLR.B: ORI.L #$422C00A8,$303C(A1), ORI.L #$08EC0006,$7F(A6),
        // then the call of set_object_action with D0 as found.
        Block b;
        const uint32_t x = 0x106200, y = 0x106300;
        // The address registers are set back by the displacements $303C and $7F (127), so that the
        // two operations land on x and y.
        b.m.a(1) = x - 0x303C;
        b.m.a(6) = y - 127;
        // The two longs hold bits outside the constants, which tells an OR from a plain store:
        // 0x01000001 OR 0x422C00A8 is 0x432C00A9, and 0x10000010 OR 0x08EC0006 is 0x18EC0016.
        b.m.write32(x, 0x01000001);
        b.m.write32(y, 0x10000010);
        b.m.d(0) = 0x00000099;
        b.m.write8(P1 + OBJ_FLAGS, 0x40);  // this entry runs no BSET of its own
        ASSERT_TRUE(b.pass(0x054600));
        EXPECT_EQ(b.m.read32(x), 0x432C00A9u);
        EXPECT_EQ(b.m.read32(y), 0x18EC0016u);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0x99}));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054616}} + stepped(0x05462C, 0x054632)));
    }
    {
        Block b;  // at the BSET
        // The load of the action number is skipped, so 0x55 is started in place of $AE; the BSET
        // and the store of the handler still run.
        b.m.d(0) = 0x00000055;
        ASSERT_TRUE(b.pass(0x05460A));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0x55}));
        EXPECT_TRUE(b.every_action_flagged());
        EXPECT_EQ(b.handler(), 0x05461Cu);
    }
}

}  // namespace
