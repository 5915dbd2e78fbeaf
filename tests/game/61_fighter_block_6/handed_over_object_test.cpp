// The object handed over by the opening: the attach with the owner side's follower entries
// cleared, the end of action $2E, the watch of the owner's +140 and the child task with the
// sound that starts the jumps; and the wait at $04DD06.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Runs the handed-over object's handlers one at a time from chosen memory and register values,
// then checks the memory, the next handler and the recorded calls. The attach leads to a first
// wait, whose end starts action $30 and the watch; the watch either ends the move with the owner
// or creates the child task and starts the jumps. P1 is the owner here and SECOND the object.
// Fields are seeded with values the code would not write, so a missing store or one too many
// shows.
constexpr uint32_t ATTACH = 0x04DC3C, FIRST_WAIT = 0x04DC94, WATCH = 0x04DCC4, WAIT_LOOP = 0x04DD06,
                   FIRST_JUMP_FRAME = 0x04DD54;

TEST(Block6HandedOver, AttachClearsTheOwnerSidesFollowerEntries) {
    for (uint8_t side : {0, 1}) {
        Split b;
        b.m.write8(P1 + SIDE, side);
        b.m.write8(P1 + SIDE_BITS, 0x81);
        // Both sides' bytes start at $5A so that clearing too much shows: for side 1 the byte at
        // +1 must become 0 while the byte at +0 keeps its $5A.
        for (uint32_t a : {FOLLOWER_BITS, FOLLOWER_ACTIVE}) b.m.write16(a, 0x5A5A);
        ASSERT_TRUE(b.partner_pass(ATTACH));
        EXPECT_EQ(b.m.read16(SECOND + OFFSET_ROW), 0x0019);
        EXPECT_EQ(b.m.read8(SECOND + SIDE_BITS), 0x01);
        EXPECT_EQ(b.m.read8(SECOND + BYTE_186), 0);
        EXPECT_EQ(b.m.read8(SECOND + BYTE_182), 0xFF);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x002E}));
        for (uint32_t a : {FOLLOWER_BITS, FOLLOWER_ACTIVE}) {
            EXPECT_EQ(b.m.read8(a + side), 0);
            EXPECT_EQ(b.m.read8(a + 1 - side), 0x5A);
        }
        EXPECT_EQ(b.handler_of(SECOND), FIRST_WAIT);
        EXPECT_EQ(b.m.read8(SECOND + CLOSING_MARK), 0x55);
    }
}

TEST(Block6HandedOver, AttachTakesBitZeroOfTheOwnersSideByte) {
    for (uint8_t owner_side : {0x80, 0x81, 0x01, 0xFE}) {
        Split b;
        b.m.write8(P1 + SIDE_BITS, owner_side);
        // The object's own $40 must vanish: owner $80 gives 0 and owner $81 gives 1, so the byte
        // is replaced, not merged.
        b.m.write8(SECOND + SIDE_BITS, 0x40);
        ASSERT_TRUE(b.partner_pass(ATTACH));
        EXPECT_EQ(b.m.read8(SECOND + SIDE_BITS), owner_side & 1);
    }
}

TEST(Block6HandedOver, FollowerIndexLeavesD0AsTheOwnersPlayerIndex) {
    Split b;
    b.m.write8(P1 + SIDE, 1);
    b.m.a(4) = SECOND;
    b.m.write32(SECOND + HANDLER, 0x04DC6E);
    // With D0 all ones beforehand, loading only a byte or word of the index would leave upper bits
    // set; the update must see exactly $00000001.
    b.m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(b.m.call(0x04DC6E));
    EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).d(0), 0x00000001u);
    EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).a(1), FOLLOWER_ACTIVE);
}

TEST(Block6HandedOver, EndOfActionTwoEStartsActionThirtyAndTheWatch) {
    Split b;
    b.m.write8(SECOND + ANIM_FLAGS, 0x80);
    // The leftover 7 must be cleared, because the jumps later use this count to select their table
    // row.
    b.m.write16(SECOND + COUNT, 7);
    ASSERT_TRUE(b.partner_pass(FIRST_WAIT));
    EXPECT_EQ(b.m.read16(SECOND + COUNT), 0);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
    EXPECT_EQ(b.handler_of(SECOND), WATCH);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
}

TEST(Block6HandedOver, WatchEndsTheMoveOnTheOwnersByte140) {
    Split b;
    b.m.write8(P1 + OWNER_END, 1);
    // The animation has ended too, which alone would create the child and start the jumps; the
    // owner's byte takes precedence.
    b.m.write8(SECOND + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.partner_pass(WATCH));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2F}));
    EXPECT_EQ(b.s.count(CREATE_TASK), 0);
    EXPECT_EQ(b.routines().back(), FINISH_CHILD);
}

TEST(Block6HandedOver, WatchCreatesTheChildOnceAndStartsTheJumps) {
    // The D7 that comes back makes no difference: action $32 and the first jump frame follow
    // either way, with no second attempt.
    for (uint32_t d7_back : {0u, 0xFFFFFFFFu}) {  // a task created, or none free
        Split b;
        b.s.stand_in(CREATE_TASK, [d7_back](services::ServiceContext& g) { g.d(7) = d7_back; });
        b.m.write8(SECOND + ANIM_FLAGS, 0x80);
        b.m.d(7) = 0x1234ABCD;  // the low word cleared before the priority goes in
        ASSERT_TRUE(b.partner_pass(WATCH));
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), 0x04E36Cu);
        EXPECT_EQ(task.d(7), 0x12346000u);
        EXPECT_EQ(task.d(6), SECOND);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2A}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0032}));
        EXPECT_EQ(b.handler_of(SECOND), FIRST_JUMP_FRAME);
        EXPECT_EQ(b.s.count(CREATE_TASK), 1);
    }
}

TEST(Block6HandedOver, PlainFramesWhileTheAnimationRuns) {
    // Both handlers share one pair of calls, which is why the same return addresses are expected
    // for either entry.
    for (uint32_t entry : {WATCH, WAIT_LOOP}) {
        Split b;
        ASSERT_TRUE(b.partner_pass(entry));
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE_FIGHTER, 0x04DCF8}, {HIT_LIST, 0x04DCFE}}));
        EXPECT_EQ(b.m.read8(SECOND + CLOSING_MARK), 0x55);
    }
}

TEST(Block6HandedOver, WaitLoopSoundsAtTheEnd) {
    Split b;
    b.m.write8(SECOND + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.partner_pass(WAIT_LOOP));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A2A}));
    // $04DD1C is also where the first jump's code begins, so the routine runs straight on into it
    // after the sound.
    EXPECT_EQ(b.s.calls_to(QUEUE_SOUND_COMMAND).at(0).return_address, 0x04DD1Cu);
}

TEST(Block6HandedOver, WaitLoopResumesAtItsHeadWhenTheBudgetIsSpent) {
    Split b;
    b.m.a(4) = SECOND;
    b.m.write32(SECOND + HANDLER, WAIT_LOOP);
    // With a budget of 0 the routine leaves at its loop head, the shared update call: a six-byte
    // JSR at $04DCF2 that returns to $04DCF8.
    b.m.run_block(WAIT_LOOP, 0);
    EXPECT_EQ(b.m.pc(), 0x04DCF2u);
}

}  // namespace
