// The partner's attach, follow and hold handlers of partner moves 3 and 4: the offset row by
// the owner's type, the detach on the owner's request or the end of the partner's animation,
// the holds that end on the owner's action or after 300 frames, and the release wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// The two attach entries lead into the same FOLLOW_STEP, while each hold start has a step handler
// of its own.
constexpr uint32_t ATTACH_1 = 0x0571C2, FOLLOW_STEP = 0x057216, HOLD_1_START = 0x057266, HOLD_1_STEP = 0x05728C,
                   RELEASE_WAIT = 0x0572C6, ATTACH_2 = 0x0574FA, HOLD_2_START = 0x05751E, HOLD_2_STEP = 0x05753A;

// The calls expected when the partner lets go. DETACH carries the sentinel as its return address,
// which means it is jumped to as the handler's last act and returns straight to the harness. The
// sound's return address is the one thing that differs between the places that detach.
std::vector<RecordedCall> detach(uint32_t sound_return) {
    return {{QUEUE_SOUND, sound_return}, {DETACH, GameMachine::RETURN_SENTINEL}};
}

// The handler runs for the partner but reads the type from the owner, so the type is written to
// FIGHTER and the row is read back from PARTNER. Attach 1 picks row $24 for type 12 and $27 for
// type 6; attach 2 gives $26 for both.
TEST(B13PartnerAttach, AttachTakesTheRowByTheOwnersTypeAndFollows) {
    struct Case {
        uint32_t entry;
        uint16_t owner_type;
        uint16_t row;
        std::vector<RecordedCall> first;
    };
    // Attach 1 sets the action and then attaches, attach 2 attaches first. The two types of attach
    // 1 queue the same sound from different calls, hence $0571DE and $0571EE.
    for (const Case& c : {Case{ATTACH_1, 12, 0x24, {{QUEUE_SOUND, 0x0571DE}, {SET_ACTION, 0x057206}, {ATTACH_TO_OWNER, 0x05720C}}},
                          Case{ATTACH_1, 6, 0x27, {{QUEUE_SOUND, 0x0571EE}, {SET_ACTION, 0x057206}, {ATTACH_TO_OWNER, 0x05720C}}},
                          Case{ATTACH_2, 12, 0x26, {{ATTACH_TO_OWNER, 0x057506}, {SET_ACTION, 0x057516}}},
                          Case{ATTACH_2, 6, 0x26, {{ATTACH_TO_OWNER, 0x057506}, {SET_ACTION, 0x057516}}}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " type " << c.owner_type);
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.owner_type);
        b.m.write8(PARTNER + SIDE_FLAGS, 0x33);
        ASSERT_TRUE(b.turn(c.entry, PARTNER));
        std::vector<RecordedCall> want = c.first;
        // These four calls belong to the follow step, which runs on in the attach frame. They are
        // the same for both entries, so they are appended to the part that differs.
        for (RecordedCall r : {RecordedCall{COPY_PARENT_POSITION, 0x057246}, RecordedCall{OFFSET_BY_TABLE, 0x05724C},
                               RecordedCall{UPDATE, 0x057252}, RecordedCall{HIT_LIST, 0x057258}})
            want.push_back(r);
        EXPECT_EQ(b.recorded(), want);
        EXPECT_EQ(b.sounds(), (c.entry == ATTACH_1 ? std::vector<uint16_t>{0x1A5A} : std::vector<uint16_t>{}));
        EXPECT_EQ(b.m.read16(PARTNER + MOVE_TABLE_INDEX), c.row);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x11A}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
        // The attach state lives in the owner's record, where the owner's own handlers read it to
        // learn whether the partner is still held.
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 1);
        EXPECT_EQ(b.handler(PARTNER), FOLLOW_STEP);
        EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 1);
    }
}

TEST(B13PartnerAttach, TheFollowStepDetachesOnRequestOrAtTheAnimationsEnd) {
    {   // A request already standing detaches in the attach frame.
        Block13 b;
        b.m.write8(FIGHTER + DETACH_REQUEST, 1);
        ASSERT_TRUE(b.turn(ATTACH_1, PARTNER));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A5A, 0x155A}));
        EXPECT_EQ(b.recorded().back(), (RecordedCall{DETACH, GameMachine::RETURN_SENTINEL}));
        EXPECT_EQ(b.m.read8(FIGHTER + ATTACH_STATE), 0);
        EXPECT_EQ(b.handler(PARTNER), IDLE_HANDLER);
    }
    // Either condition is enough by itself: the first pair has a request and a running animation,
    // the second no request and an ended one. $80 shows that the request is a non-zero test and
    // not a test of bit 0.
    for (auto [request, ended] : {std::pair{uint8_t{0x80}, false}, std::pair{uint8_t{0}, true}}) {
        Block13 b;
        b.m.write8(FIGHTER + DETACH_REQUEST, request);
        if (ended) b.end_animation(PARTNER);
        ASSERT_TRUE(b.turn(FOLLOW_STEP, PARTNER));
        EXPECT_EQ(b.recorded(), detach(0x05723A));
    }
    {   // $057220 goes on with A3 as found.
        Block13 b;
        // The request stands in the opponent's record and the fighter's stays clear. A detach
        // therefore proves that this entry reads through A3 as given and does not load the owner
        // again.
        b.m.write8(OPPONENT + DETACH_REQUEST, 1);
        b.m.a(3) = OPPONENT;
        ASSERT_TRUE(b.turn(0x057220, PARTNER));
        EXPECT_EQ(b.recorded(), detach(0x05723A));
    }
    {   // $057208: D4's low byte OR $3C, then the side flags and the follow step.
        Block13 b;
        b.m.d(4) = 0x00000001;
        b.m.write8(PARTNER + SIDE_FLAGS, 0x44);
        ASSERT_TRUE(b.turn(0x057208, PARTNER));
        EXPECT_EQ(b.m.d(4), 0x3Du);
        EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
        EXPECT_EQ(b.handler(PARTNER), FOLLOW_STEP);
    }
}

// One hold with the owner action that keeps it alive. Hold 1 expects $CB for type 12 and $C3 for
// type 4, hold 2 expects $CF for both. update_return is where the UPDATE call of the step's frame
// tail returns to.
struct Hold {
    uint32_t start, step;
    uint16_t owner_type, owner_action;
    uint32_t update_return;
};

TEST(B13PartnerAttach, AHoldEndsOnTheOwnersActionOrAfter300Frames) {
    for (const Hold& c : {Hold{HOLD_1_START, HOLD_1_STEP, 12, 0xCB, 0x0572BE}, Hold{HOLD_1_START, HOLD_1_STEP, 4, 0xC3, 0x0572BE},
                          Hold{HOLD_2_START, HOLD_2_STEP, 12, 0xCF, 0x057558}, Hold{HOLD_2_START, HOLD_2_STEP, 4, 0xCF, 0x057558}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.start << " type " << c.owner_type);
        Block13 b;
        b.m.write16(FIGHTER + TYPE, c.owner_type);
        // The start runs the step in the same frame, so the owner must already be in the expected
        // action or the hold would end before it began.
        b.m.write16(FIGHTER + ACTION, c.owner_action);
        ASSERT_TRUE(b.turn(c.start, PARTNER));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x11B}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
        EXPECT_EQ(b.handler(PARTNER), c.step);
        EXPECT_EQ(b.m.read16(PARTNER + MOVE_TIMER), 299);  // counted in the start frame too
        // HIT_LIST is called directly after UPDATE by a six-byte call, so its return address is 6
        // further on: $0572BE + 6 = $0572C4.
        EXPECT_EQ(b.recorded().back(), (RecordedCall{HIT_LIST, c.update_return + 6}));
        EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 0);

        // The start turn counts as the first frame. The limit of 400 ends the loop if the handler
        // never leaves the hold.
        int frames = 1;
        while (b.handler(PARTNER) == c.step && frames < 400) {
            ASSERT_TRUE(b.turn(c.step, PARTNER));
            ++frames;
            // The frame that detaches has no frame tail, so it is left out here and checked after
            // the loop.
            if (b.handler(PARTNER) == c.step) {
                EXPECT_EQ(b.recorded(), frame_tail(c.update_return));
            }
        }
        // The timer starts at 300 and is down to 299 after frame 1 and to 1 after frame 299, so
        // frame 300 finds it at 1 and detaches.
        EXPECT_EQ(frames, 300);  // 299 frames held, the detach on the 300th
        EXPECT_EQ(b.recorded(), detach(0x05756A));
        EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 0);

        Block13 a;  // the owner leaves its action: the detach comes before the count
        a.m.write16(FIGHTER + TYPE, c.owner_type);
        a.m.write16(FIGHTER + ACTION, static_cast<uint16_t>(c.owner_action + 1));
        a.m.write16(PARTNER + MOVE_TIMER, 50);
        ASSERT_TRUE(a.turn(c.step, PARTNER));
        EXPECT_EQ(a.recorded(), detach(0x05756A));
        // An unchanged 50 proves the order: the owner's action is tested before the timer is
        // counted down.
        EXPECT_EQ(a.m.read16(PARTNER + MOVE_TIMER), 50);
    }
    for (uint16_t timer : {0x8000, 0x8001, 0}) {  // signed: these are all 1 or less
        Block13 b;
        b.m.write16(FIGHTER + ACTION, 0xCB);
        b.m.write16(PARTNER + MOVE_TIMER, timer);
        ASSERT_TRUE(b.turn(HOLD_1_STEP, PARTNER));
        EXPECT_EQ(b.recorded(), detach(0x05756A)) << timer;
    }
}

TEST(B13PartnerAttach, TheReleaseWaitDetachesOnBit3OfItsFrameFlags) {
    // $F7 sets all the bits but bit 3 and must keep waiting, while $08 sets bit 3 alone and must
    // detach.
    for (uint8_t flags : {0x00, 0xF7, 0x08}) {
        Block13 b;
        b.m.write8(PARTNER + FRAME_FLAGS, flags);
        ASSERT_TRUE(b.turn(RELEASE_WAIT, PARTNER));
        if (flags & 0x08) {
            EXPECT_EQ(b.recorded(), detach(0x0572D8));
        } else {
            EXPECT_EQ(b.recorded(), frame_tail(0x0572E4));
            EXPECT_EQ(b.m.read8(PARTNER + STEP_MARK), 0);
        }
    }
}

}  // namespace
