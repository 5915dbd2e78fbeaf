// The grab: the type byte that refuses it, the start with the held object's hand-over, the hold
// with its sound and the hand-over of the +152 object, the two throw phases and their ends, and
// the attached object's stages during the grab.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Runs the grab from three sides: the fighter at P1, its +152 object SECOND, and the opponent P2.
// The fighter tests, holds and throws in two phases, each state storing the handler for a later
// pass. It steers the other blocks by writing their pending long, a handler address with the top
// bit set, so $8004EF70 means a switch to $04EF70. SECOND then goes through its own stages and
// switches P2 in the same way.
constexpr uint32_t TEST_AND_START = 0x04EE04, HOLD = 0x04EE66, FIRST_THROW = 0x04EEAA, FIRST_THROW_FRAME = 0x04EEC6,
                   SECOND_THROW = 0x04EF16, ATTACHED = 0x04EF70, FIRST_STAGE = 0x04EFA4, SECOND_STAGE = 0x04EFD4,
                   SECOND_STAGE_FRAME = 0x04EFEE, LAUNCH_CALL_RETURN = 0x04F01C;
constexpr uint32_t BYTE_206 = 206, BYTE_160 = 160;

struct Grab : Split {
    uint8_t type_byte = 0;
    Grab() {
        s.stand_in(LOOKUP_TYPE_BYTE, [this](services::ServiceContext& g) {
            // Only the low byte of D0 is replaced, as the recorded D0 on entry must show what the
            // caller put in the upper bytes.
            g.d(0) = (g.d(0) & 0xFFFFFF00u) | type_byte;
            g.flag(FLAG_Z) = type_byte == 0;
        });
        s.stand_in(LAUNCH_CALL_RETURN);  // the launch's code after the shared call
        // The stages of SECOND find the object they switch through this pointer, so P2's pending
        // long shows their hand-overs.
        m.write32(SECOND + OPPONENT, P2);
        m.a(4) = P1;
    }
};

TEST(Block6Grab, ANonZeroTypeByteRefusesTheGrab) {
    Grab g;
    g.type_byte = 0x01;
    g.m.write8(P2 + HIT_CODE, 0x23);
    g.m.d(0) = 0x0000AB00;  // the MOVEQ #0 clears all of D0 before the byte goes in
    ASSERT_TRUE(g.pass(TEST_AND_START));
    EXPECT_EQ(g.s.calls_to(LOOKUP_TYPE_BYTE).at(0).d(0), 0x23u);
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{LOOKUP_TYPE_BYTE, UPDATE_FIGHTER, HIT_LIST}));
    // A refusal leaves the handler where it was, so the test is made again on the next pass.
    EXPECT_EQ(g.m.read32(P1 + HANDLER), TEST_AND_START);
    EXPECT_EQ(g.m.read32(P2 + PENDING), 0u);
}

TEST(Block6Grab, TheStartHandsTheHeldObjectOverAndHolds) {
    Grab g;
    g.m.write8(P1 + BYTE_206, 0x01);
    ASSERT_TRUE(g.pass(TEST_AND_START));
    // Bit 5 is added and the bit 0 already there stays: $01 becomes $21.
    EXPECT_EQ(g.m.read8(P1 + BYTE_206), 0x21);
    EXPECT_EQ(g.attack_values(), (std::vector<uint32_t>{0x00080000}));
    EXPECT_TRUE(g.new_hit_code(0x4E));
    EXPECT_TRUE(g.opponent_switching_to(0x03D294));
    EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x00BA}));
    EXPECT_EQ(g.m.read32(P1 + HANDLER), HOLD);
    // The last two calls belong to the hold's first frame, which runs in the same pass as the
    // start.
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{LOOKUP_TYPE_BYTE, RESET_FIGHTER_ACTION, SET_ATTACK_DATA,
                                                   SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
}

// This entry lies after the code that clears D0 and loads A3, so both come from the caller: D0
// keeps its upper $FFFFFF and takes $45 from the block at A3.
TEST(Block6Grab, TheSecondWayInReadsTheHitCodeThroughA3) {
    Grab g;
    g.type_byte = 0x01;
    g.m.write8(SECOND + HIT_CODE, 0x45);
    g.m.a(3) = SECOND;
    g.m.d(0) = 0xFFFFFF00;
    ASSERT_TRUE(g.pass(0x04EE0A));
    EXPECT_EQ(g.s.calls_to(LOOKUP_TYPE_BYTE).at(0).d(0), 0xFFFFFF45u);
}

TEST(Block6Grab, TheHoldsEndHandsTheSecondObjectOver) {
    for (uint8_t ended : {0x00, 0x80})
        for (uint8_t flags : {0x00, 0x01}) {
            Grab g;
            g.m.write8(P1 + ANIM_FLAGS, ended);
            // Bit 1 is set beside the tested bit 0 to show that the hold clears only bit 0 once it
            // has used it.
            g.m.write8(P1 + ACTION_FLAGS, flags | 0x02);
            ASSERT_TRUE(g.pass(HOLD));
            EXPECT_EQ(g.m.read8(P1 + ACTION_FLAGS), 0x02);
            EXPECT_EQ(g.sounds(), flags ? std::vector<uint16_t>{0x1CCE} : std::vector<uint16_t>{});
            // The end only stores the next handler; the first throw begins on the following pass,
            // after this frame's hit list.
            EXPECT_EQ(g.m.read32(P1 + HANDLER), ended ? FIRST_THROW : HOLD);
            EXPECT_EQ(g.m.read32(SECOND + PENDING), ended ? 0x8004EF70u : 0u);
            EXPECT_EQ(g.routines().back(), HIT_LIST);
        }
}

// Entering at the branch itself skips the animation test, so the caller's Z alone decides: Z clear
// takes the hand-over, Z set goes on holding.
TEST(Block6Grab, TheHoldsBranchTakesTheFlagsItFinds) {
    for (uint8_t z : {0, 1}) {
        Grab g;
        g.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(g.pass(0x04EE6C));
        EXPECT_EQ(g.m.read32(SECOND + PENDING), z ? 0u : 0x8004EF70u);
    }
}

TEST(Block6Grab, TheFirstThrowEndsOnTheCountOrOnByte160EqualToThree) {
    // The count ends the phase only when it goes below zero: 0 borrows and ends, 1 becomes 0 and
    // goes on. Byte +160 must equal 3 exactly, so 2 and 4 do not end it.
    struct Case {
        uint16_t count;
        uint8_t byte_160;
        bool ends;
    } cases[] = {{0, 1, true}, {1, 0, false}, {60, 3, true}, {60, 2, false}, {0x8000, 4, false}, {0xFFFF, 1, false}};
    for (const Case& c : cases) {
        Grab g;
        g.m.write16(P1 + COUNT, c.count);
        g.m.write8(P1 + BYTE_160, c.byte_160);
        g.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(g.pass(FIRST_THROW_FRAME));
        EXPECT_EQ(g.sounds().at(0), 0x1A27);  // before everything else of the frame
        EXPECT_EQ(g.m.read32(P1 + HANDLER), c.ends ? SECOND_THROW : FIRST_THROW_FRAME) << c.count;
        if (c.ends) {
            EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x00BC}));
            // The second phase loads 60 and counts once in this same pass, which leaves 59 in
            // place of the old count.
            EXPECT_EQ(g.m.read16(P1 + COUNT), 59);  // the second phase's first frame ran
        } else {
            EXPECT_EQ(g.m.read16(P1 + COUNT), static_cast<uint16_t>(c.count - 1));
        }
    }
}

TEST(Block6Grab, TheFirstThrowStartsWithSixtyFrames) {
    Grab g;
    // A 3 here would end the phase on its very first frame and carry on into the second throw.
    g.m.write8(P1 + BYTE_160, 1);
    ASSERT_TRUE(g.pass(FIRST_THROW));
    EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x00BB}));
    EXPECT_EQ(g.m.read16(P1 + COUNT), 59);
    EXPECT_EQ(g.m.read32(P1 + HANDLER), FIRST_THROW_FRAME);
}

// The second phase's sound on bit 0 of +110 comes first, on the frame that ends it too; the count
// ends it on the borrow only ($8000 - 1 and $FFFF - 1 are no end).
TEST(Block6Grab, TheSecondThrowEndsOnTheCountOrOnByte160Zero) {
    // Byte +160 has a different meaning from the first phase: 0 ends this one and 3 does not. With
    // flags $03 the sound uses up bit 0 and bit 1 is left, giving $02.
    struct Case {
        uint16_t count;
        uint8_t byte_160, action_flags;
        bool ends;
    } cases[] = {{0, 1, 0, true}, {5, 0, 0, true}, {5, 3, 0, false}, {1, 1, 0, false},
                 {0x8000, 1, 0, false}, {0xFFFF, 1, 0, false}, {5, 1, 0x03, false}, {0, 1, 0x01, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << int(c.byte_160) << " " << int(c.action_flags));
        Grab g;
        g.m.write16(P1 + COUNT, c.count);
        g.m.write8(P1 + BYTE_160, c.byte_160);
        g.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        ASSERT_TRUE(g.pass(SECOND_THROW));
        const bool sound = (c.action_flags & 1) != 0;
        EXPECT_EQ(g.sounds(), sound ? std::vector<uint16_t>{0x1A27} : std::vector<uint16_t>{});
        EXPECT_EQ(g.m.read8(P1 + ACTION_FLAGS), c.action_flags & 0xFE);
        // The count goes down even when byte +160 ends the phase: 5 becomes 4 in the second case,
        // so the decrement comes before that test.
        EXPECT_EQ(g.m.read16(P1 + COUNT), static_cast<uint16_t>(c.count - 1));
        std::vector<uint32_t> expected;
        if (sound) expected.push_back(QUEUE_SOUND_COMMAND);
        if (!c.ends) {
            expected.insert(expected.end(), {UPDATE_FIGHTER, HIT_LIST});
            EXPECT_EQ(g.routines(), expected);
            continue;
        }
        // On the ending frame the closing action replaces the usual update and hit list, and
        // waiting for its animation is left to END_AFTER_ANIMATION.
        expected.insert(expected.end(), {TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION});
        EXPECT_EQ(g.routines(), expected);
        EXPECT_EQ(g.d0_at(SET_ATTACK_POINTER), 0x80000000u);
        EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x00BD}));
    }
}

TEST(Block6GrabHold, TheAttachRunsTheFirstStageAtOnce) {
    // Only bit 0 of the owner's +112 is carried over: $FE gives 0 and $FF gives 1.
    for (uint8_t owner_112 : {0x00, 0x01, 0xFE, 0xFF}) {
        Grab g;
        g.m.write8(P1 + SIDE_BITS, owner_112);
        ASSERT_TRUE(g.partner_pass(ATTACHED));
        EXPECT_EQ(g.m.read16(SECOND + OFFSET_ROW), 0x001B);
        EXPECT_EQ(g.m.read8(SECOND + SIDE_BITS), owner_112 & 1);
        EXPECT_EQ(g.m.read8(SECOND + BYTE_117), 0x84);
        EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x0009}));
        EXPECT_EQ(g.handler_of(SECOND), FIRST_STAGE);
        EXPECT_EQ(g.routines(), (std::vector<uint32_t>{ATTACH_TO_OWNER, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    }
}

TEST(Block6GrabHold, EachStagesEndHandsTheObjectAtPlus148Over) {
    for (uint8_t ended : {0x00, 0x80}) {
        Grab g;
        g.m.write8(SECOND + ANIM_FLAGS, ended);
        ASSERT_TRUE(g.partner_pass(FIRST_STAGE));
        EXPECT_EQ(g.m.read32(P2 + PENDING), ended ? 0x8003D316u : 0u);
        EXPECT_EQ(g.handler_of(SECOND), ended ? SECOND_STAGE : FIRST_STAGE);
        EXPECT_EQ(g.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));

        // A fresh fixture keeps the first stage's recorded calls and P2's pending switch out of
        // the second stage's checks.
        Grab h;
        h.m.write8(SECOND + ANIM_FLAGS, ended);
        // The seed 7 differs from the 2 written at the end, so a write on a frame that does not
        // end would show.
        h.m.write8(SECOND + BYTE_160, 0x07);
        ASSERT_TRUE(h.partner_pass(SECOND_STAGE_FRAME));
        EXPECT_EQ(h.m.read32(P2 + PENDING), ended ? 0x8003D344u : 0u);
        EXPECT_EQ(h.handler_of(SECOND), ended ? 0x04F024u : SECOND_STAGE_FRAME);
        EXPECT_EQ(h.m.read8(SECOND + BYTE_160), ended ? 0x02 : 0x07);
        EXPECT_EQ(h.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, LAUNCH_CALL_RETURN}));
    }
}

TEST(Block6GrabHold, TheSecondStageStarts) {
    Grab g;
    // $84 is the value the attach leaves in this byte; the second stage has to clear it.
    g.m.write8(SECOND + BYTE_117, 0x84);
    ASSERT_TRUE(g.partner_pass(SECOND_STAGE));
    EXPECT_EQ(g.m.read8(SECOND + BYTE_117), 0);
    EXPECT_EQ(g.actions(), (std::vector<uint16_t>{0x0065}));
    EXPECT_EQ(g.handler_of(SECOND), SECOND_STAGE_FRAME);
    EXPECT_EQ(g.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, LAUNCH_CALL_RETURN}));
}

}  // namespace
