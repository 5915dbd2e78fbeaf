// The objects that the three sending moves hand over: the one at $04F96A (five repeats of
// action $71 with a step of 24 at each end), the one at $04FB44 (the follow while the owner
// plays $CB, the push-off and the fade of byte +114) and the one at $04FE18, which attaches
// and runs on into the next block's follow handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "handed_over_moves_fixture.h"

namespace {

using namespace handed_over;

constexpr uint32_t REPEAT_ATTACH = 0x04F96A, REPEAT_START = 0x04F988, REPEAT_FRAME = 0x04F9B0;
constexpr uint32_t PUSH_ATTACH = 0x04FB44, PUSH_FIRST = 0x04FB7C, PUSH_SECOND = 0x04FBC2, PUSH_THIRD = 0x04FC58;
constexpr uint32_t NEXT_ATTACH = 0x04FE18, NEXT_FOLLOW = 0x04FE56;

const std::vector<uint32_t> frame = {UPDATE_FIGHTER, HIT_LIST};

TEST(RepeatObject, AttachStartsTheFirstRepeat) {
    HandedOver b;
    b.m.write8(P1 + BYTE_112, 0x03);
    b.m.write8(LINKED + BYTE_168, 0x77);
    b.m.write8(LINKED + BYTE_169, 0x77);
    ASSERT_TRUE(b.object_pass(REPEAT_ATTACH));
    EXPECT_EQ(b.routines(), with({ATTACH_TO_OWNER, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}, frame));
    EXPECT_EQ(b.m.read16(LINKED + OFFSET_ROW), 0x0012);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_112), 1);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_167), 5);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_168), 0);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_169), 0);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1AD7}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0071}));
    EXPECT_EQ(b.object_handler(), REPEAT_FRAME);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 1);
}

// A frame: with the owner's +140 clear each end of the animation steps 24 by facing and counts
// +167 down (signed: a result above 0 repeats); with it set the object only waits for the end
// and then lets go, without the end test.
TEST(RepeatObject, Frames) {
    struct Case {
        const char* name;
        uint8_t owner_140, anim, facing, count;
        std::vector<uint32_t> routines;
        uint16_t pos_after;
        uint8_t count_after, mark_after;
    };
    const std::vector<uint32_t> repeat = with({QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION}, frame);
    const Case cases[] = {
        {"plays", 0, 0x7F, 0, 5, frame, 0x0100, 5, 1},
        {"repeats", 0, 0x80, 0x00, 5, repeat, 0x0118, 4, 1},
        {"repeats facing left", 0, 0x80, 0x80, 5, repeat, 0x00E8, 4, 1},
        {"any facing byte", 0, 0x80, 0x01, 2, repeat, 0x00E8, 1, 1},
        {"the last repeat", 0, 0x80, 0x00, 1, {DETACH}, 0x0118, 0, 0x55},
        {"count 0", 0, 0x80, 0x00, 0, {DETACH}, 0x0118, 0xFF, 0x55},
        {"count $81", 0, 0x80, 0x00, 0x81, {DETACH}, 0x0118, 0x80, 0x55},
        {"the owner is busy", 1, 0x7F, 0x00, 5, frame, 0x0100, 5, 0x55},
        {"the owner is busy at the end", 0x80, 0x80, 0x00, 5, {DETACH}, 0x0100, 5, 0x55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write8(P1 + BYTE_140, c.owner_140);
        b.m.write8(LINKED + ANIM_FLAGS, c.anim);
        b.m.write8(LINKED + FACING, c.facing);
        b.m.write8(LINKED + BYTE_167, c.count);
        b.m.write32(LINKED + POS_X, 0x01008000);
        ASSERT_TRUE(b.object_pass(REPEAT_FRAME));
        EXPECT_EQ(b.routines(), c.routines);
        EXPECT_EQ(b.m.read16(LINKED + POS_X), c.pos_after);
        EXPECT_EQ(b.m.read16(LINKED + POS_X + 2), 0x8000);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_167), c.count_after);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_183), c.mark_after);
        if (c.routines == repeat) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0071}));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1AD7}));
        }
    }
}

// Five repeats in all: five sounds and five steps, then the release.
TEST(RepeatObject, FiveRepeatsThenTheRelease) {
    HandedOver b;
    ASSERT_TRUE(b.object_pass(REPEAT_ATTACH));
    int ends = 0;
    while (b.s.count(DETACH) == 0 && ends < 10) {
        b.m.write8(LINKED + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.next_object_pass());
        ++ends;
    }
    EXPECT_EQ(ends, 5);
    EXPECT_EQ(b.s.count(QUEUE_SOUND_COMMAND), 5);
    EXPECT_EQ(b.m.read16(LINKED + POS_X), 5 * 24);
    // The repeat branches back to a loop head: with the budget spent the routine leaves there.
    HandedOver r;
    r.m.a(4) = LINKED;
    r.m.write8(LINKED + ANIM_FLAGS, 0x80);
    r.m.write8(LINKED + BYTE_167, 5);
    r.m.run_block(REPEAT_FRAME, 0);
    EXPECT_EQ(r.m.pc(), REPEAT_START);
}

// Each attach takes bit 0 of the owner's +112 through the A3 that the attach routine leaves,
// whatever another address register points at.
TEST(AttachedObjects, AttachesCopyBitZeroOfTheOwnersByte112) {
    for (uint32_t entry : {REPEAT_ATTACH, NEXT_ATTACH, 0x04F652u})
        for (uint8_t owner_bits : {uint8_t{0xFE}, uint8_t{0x01}}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << int(owner_bits));
            HandedOver b;
            b.m.write8(P1 + BYTE_112, owner_bits);
            b.m.a(2) = THIRD;  // a block whose +112 says the opposite
            b.m.write8(THIRD + BYTE_112, static_cast<uint8_t>(~owner_bits));
            ASSERT_TRUE(b.object_pass(entry));
            EXPECT_EQ(b.m.read8(LINKED + BYTE_112), owner_bits & 1);
        }
}

TEST(RepeatObject, EntriesInsideInstructions) {
    {
        SCOPED_TRACE("$04F9A0: ORI.B #$7F,D6, then the action call");
        HandedOver b;
        b.m.a(4) = LINKED;
        b.m.d(6) = 0x12345600;
        ASSERT_TRUE(b.m.call(0x04F9A0));
        EXPECT_EQ(b.routines(), with({SET_OBJECT_ACTION}, frame));
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(6), 0x1234567Fu);
        EXPECT_EQ(b.object_handler(), REPEAT_FRAME);
    }
    {
        SCOPED_TRACE("$04FA02: ORI.B #$7E,D7 clears Z, so the BEQ.S falls to the release");
        HandedOver b;
        b.m.a(4) = LINKED;
        b.m.d(7) = 0x12345600;
        b.m.flag(FLAG_Z) = 1;
        ASSERT_TRUE(b.m.call(0x04FA02));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{DETACH}));
        EXPECT_EQ(b.m.d(7), 0x1234567Eu);
    }
    for (uint8_t z : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(testing::Message() << "$04FA06 with Z=" << int(z));
        HandedOver b;
        b.m.a(4) = LINKED;
        b.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(b.m.call(0x04FA06));
        EXPECT_EQ(b.routines(), z ? frame : std::vector<uint32_t>{DETACH});
    }
}

TEST(PushOffObject, AttachPlaysB3AndHoldsTheScrollCounter) {
    HandedOver b;
    b.m.write8(P1 + BYTE_112, 0x03);
    b.m.write8(LINKED + BYTE_112, 0x02);  // overwritten by the owner's byte before the AND
    b.m.a(2) = THIRD;                     // a block whose +112 is clear, not the owner
    ASSERT_TRUE(b.object_pass(PUSH_ATTACH));
    EXPECT_EQ(b.routines(), with({QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION}, frame));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A31}));
    EXPECT_EQ(b.m.read16(LINKED + OFFSET_ROW), 0x001D);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_112), 1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B3}));
    EXPECT_EQ(b.object_handler(), PUSH_FIRST);
    EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 3);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 1);
}

// The first phase's end starts $B4 with 240 frames and runs the second phase at once.
TEST(PushOffObject, FirstPhaseEndFollowsTheOwnerAtOnce) {
    HandedOver b;
    b.m.write8(LINKED + ANIM_FLAGS, 0x80);
    b.m.write16(P1 + ACTION, 0x00CB);
    ASSERT_TRUE(b.object_pass(PUSH_FIRST));
    EXPECT_EQ(b.routines(), with({SET_OBJECT_ACTION}, follow_calls()));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B4}));
    EXPECT_EQ(b.m.read16(LINKED + COUNTDOWN), 239);
    EXPECT_EQ(b.object_handler(), PUSH_SECOND);
    EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 3);
}

// A second-phase frame: it follows while the count does not borrow and the owner's action word
// is $00CB, stepping 40 by facing; otherwise the push-off steps 40 the other way and starts $AA.
TEST(PushOffObject, SecondPhaseFrames) {
    struct Case {
        const char* name;
        uint16_t count, owner_action;
        uint8_t facing;
        bool pushes;
        uint16_t pos_after;
    };
    const Case cases[] = {
        {"follows", 5, 0x00CB, 0x00, false, 0x0128},         {"follows facing left", 5, 0x00CB, 0x80, false, 0x00D8},
        {"count 1 follows", 1, 0x00CB, 0x01, false, 0x00D8}, {"another action", 5, 0x00CA, 0x00, true, 0x00D8},
        {"another action left", 5, 0x01CB, 0x80, true, 0x0128}, {"the borrow", 0, 0x00CB, 0x00, true, 0x00D8},
        {"count $8000 follows", 0x8000, 0x00CB, 0x00, false, 0x0128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandedOver b;
        b.m.write16(LINKED + COUNTDOWN, c.count);
        b.m.write16(P1 + ACTION, c.owner_action);
        b.m.write8(LINKED + FACING, c.facing);
        b.m.write32(LINKED + POS_X, 0x01004000);
        b.m.write8(LINKED + DISPLAY_FLAGS, 0x7F);
        b.m.write16(LINKED + SCALE, 0x8055);
        b.m.write16(SCROLL_BLOCK_COUNTER, 0x55AA);
        ASSERT_TRUE(b.object_pass(PUSH_SECOND));
        EXPECT_EQ(b.m.read16(LINKED + POS_X), c.pos_after);
        EXPECT_EQ(b.m.read16(LINKED + POS_X + 2), 0x4000);
        EXPECT_EQ(b.m.read16(LINKED + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 3);
        if (c.pushes) {
            EXPECT_EQ(b.routines(), with({SET_OBJECT_ACTION}, frame));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AA}));
            EXPECT_EQ(b.m.read8(LINKED + DISPLAY_FLAGS), 0x80);
            EXPECT_EQ(b.m.read8(LINKED + BYTE_168), 1);
            EXPECT_EQ(b.m.read16(LINKED + SCALE), 0x7855);  // the third phase's first fade step
            EXPECT_EQ(b.object_handler(), PUSH_THIRD);
            EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 0x55);
        } else {
            EXPECT_EQ(b.routines(), follow_calls());
            EXPECT_EQ(b.m.read8(LINKED + DISPLAY_FLAGS), 0x7F);
            EXPECT_EQ(b.object_handler(), PUSH_SECOND);
            EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 1);
        }
    }
}

// The fade: byte +114 down by 8 each frame; the frame that borrows sets the word to $FFFF,
// clears +116 and lets go without the counter store. From $FF that is the 32nd frame.
TEST(PushOffObject, FadeThenRelease) {
    for (uint8_t scale : {uint8_t{0x08}, uint8_t{0x07}}) {
        SCOPED_TRACE(int(scale));
        HandedOver b;
        b.m.write16(LINKED + SCALE, static_cast<uint16_t>(scale << 8 | 0x55));
        b.m.write8(LINKED + DISPLAY_FLAGS, 0x80);
        b.m.write16(SCROLL_BLOCK_COUNTER, 0x55AA);
        ASSERT_TRUE(b.object_pass(PUSH_THIRD));
        if (scale == 0x08) {
            EXPECT_EQ(b.routines(), frame);
            EXPECT_EQ(b.m.read16(LINKED + SCALE), 0x0055);
            EXPECT_EQ(b.m.read8(LINKED + DISPLAY_FLAGS), 0x80);
            EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 3);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{DETACH}));
            EXPECT_EQ(b.m.read16(LINKED + SCALE), 0xFFFF);
            EXPECT_EQ(b.m.read8(LINKED + DISPLAY_FLAGS), 0);
            EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 0x55AA);
        }
        EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 0x55);
    }
    HandedOver b;
    b.m.write16(LINKED + SCALE, 0xFFFF);
    ASSERT_TRUE(b.object_pass(PUSH_THIRD));
    int frames = 1;
    while (b.s.count(DETACH) == 0 && frames < 40) {
        ASSERT_TRUE(b.next_object_pass());
        ++frames;
    }
    EXPECT_EQ(frames, 32);
}

// OR.W D4,D5 from the counter store's last word, then the update and the hit list.
TEST(PushOffObject, EntryInsideTheCounterStore) {
    HandedOver b;
    b.m.a(4) = LINKED;
    b.m.d(4) = 0xFFFF8001;
    b.m.d(5) = 0x12340100;
    ASSERT_TRUE(b.m.call(0x04FC00));
    EXPECT_EQ(b.routines(), frame);
    EXPECT_EQ(b.m.d(5), 0x12348101u);
}

TEST(NextBlockObject, AttachRunsOnIntoTheFollow) {
    HandedOver b;
    b.m.write8(P1 + BYTE_112, 0x01);
    ASSERT_TRUE(b.object_pass(NEXT_ATTACH));
    EXPECT_EQ(b.routines(), with({QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION}, follow_calls()));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A31}));
    EXPECT_EQ(b.m.read16(LINKED + OFFSET_ROW), 0x001E);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_112), 1);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_117), 0x84);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B3}));
    EXPECT_EQ(b.object_handler(), NEXT_FOLLOW);
    EXPECT_EQ(b.m.read16(SCROLL_BLOCK_COUNTER), 4);
}

TEST(NextBlockObject, OwnerAlreadyBusyReleasesAtOnce) {
    HandedOver b;
    b.m.write8(P1 + BYTE_140, 1);
    ASSERT_TRUE(b.object_pass(NEXT_ATTACH));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION, DETACH}));
}

// Were the animation already over when the follow first runs, it would step 64 by facing and
// start $154; the same routine carries that path up to the action call.
TEST(NextBlockObject, FirstFollowRunAtTheAnimationsEnd) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x02}}) {
        SCOPED_TRACE(int(facing));
        HandedOver b;
        b.s.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            g.write16(g.a(4) + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(g.a(4) + ANIM_FLAGS, 0x80);
        }, 16, true);
        b.m.a(4) = LINKED;
        b.m.write8(LINKED + FACING, facing);
        b.m.write32(LINKED + POS_X, 0x01001234);
        b.m.pc() = NEXT_ATTACH;
        ASSERT_TRUE(b.m.run_until(0x04FEC2));
        EXPECT_EQ(b.s.words(SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{0x00B3, 0x0154}));
        EXPECT_EQ(b.m.read16(LINKED + POS_X), facing ? 0x00C0 : 0x0140);
        EXPECT_EQ(b.m.read16(LINKED + POS_X + 2), 0x1234);
        EXPECT_EQ(b.s.count(COPY_PARENT_POSITION), 0);
    }
}

}  // namespace
