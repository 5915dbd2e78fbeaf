// The owner-linked chain: the follow phase on the owner's position, the 64-pixel step, the hold
// of at most 120 passes that the owner can cut short, the stop with its motion clear and the end
// phase that hands the object to detach_and_idle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "64_fighter_block_9/block_9_fixture.h"

namespace {

using namespace block9;

constexpr uint32_t FOLLOW = 0x04FE56, STEP = 0x04FEC8, HOLD = 0x04FF22, END = 0x04FFA4;
constexpr uint32_t COPY_PARENT = 0x046C82, OFFSET_BY_TABLE = 0x04699A, DETACH = 0x046A70;
constexpr uint32_t SCROLL_BLOCK_COUNTER = 0x100A44;
constexpr uint32_t PARENT = 10, BYTE_117 = 117, COUNTDOWN = 164, BYTE_175 = 175, BYTE_183 = 183, OWNER_END = 140;
constexpr uint32_t OWNER = P2;

struct Chain : Block9 {
    Chain() {
        s.stand_in(COPY_PARENT);
        s.stand_in(OFFSET_BY_TABLE);
        s.stand_in(DETACH);
        m.write16(P1 + PARENT, static_cast<uint16_t>(OWNER));
        m.write8(P1 + BYTE_117, 0x84);
        m.write16(SCROLL_BLOCK_COUNTER, 0x7777);
    }
};

const std::vector<uint32_t> RUNNING = {UPDATE_FIGHTER, HIT_LIST};

TEST(OwnerLinkedChain, FollowPhaseRunsOnTheOwnersPosition) {
    struct Case {
        uint8_t byte_175;
        uint8_t byte_183_after;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0x5A}, Case{0x80, 0x5A}}) {
        SCOPED_TRACE(int(c.byte_175));
        Chain t;
        t.m.write8(P1 + BYTE_175, c.byte_175);
        t.m.write8(P1 + BYTE_183, 0x5A);
        t.m.write8(P1 + ANIM_FLAGS, 0x7F);
        ASSERT_TRUE(t.pass(FOLLOW));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{COPY_PARENT, OFFSET_BY_TABLE, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 4);
        EXPECT_EQ(t.m.read8(P1 + BYTE_183), c.byte_183_after);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), FOLLOW);
        EXPECT_EQ(t.m.a(3), OWNER);
    }
}

// A non-zero owner byte +140 ends the follow phase at once: no motion clear, no action, no step.
TEST(OwnerLinkedChain, OwnerEndsTheFollowPhaseThroughDetach) {
    for (uint8_t owner_end : {0x01, 0x80}) {
        Chain t;
        t.m.write8(OWNER + OWNER_END, owner_end);
        t.m.write8(P1 + ANIM_FLAGS, 0x80);
        t.set_motion(0x11111111);
        t.m.write32(P1 + POS_X, 0x01234567);
        ASSERT_TRUE(t.pass(FOLLOW));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{DETACH}));
        EXPECT_EQ(t.m.read32(P1 + POS_X), 0x01234567u);
        EXPECT_EQ(t.m.read8(P1 + BYTE_117), 0x84);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), FOLLOW);
        EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 0x7777);
        for (uint32_t f : motion_longs()) EXPECT_EQ(t.m.read32(P1 + f), 0x11111111u) << f;
    }
}

// At the end of action $B3 the integer word of pos_x moves by 64, against the facing for any
// non-zero +88, wrapping at 16 bits; then $154 starts and the step phase runs in the same pass.
TEST(OwnerLinkedChain, StepOfSixtyFourPixelsAlongTheFacing) {
    struct Case {
        uint8_t facing;
        uint32_t pos_x, after;
    };
    const Case cases[] = {
        {0x00, 0x01001234, 0x01401234},
        {0x80, 0x01001234, 0x00C01234},
        {0x01, 0x01001234, 0x00C01234},
        {0x00, 0xFFE0ABCD, 0x0020ABCD},
        {0x40, 0x00200001, 0xFFE00001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos_x);
        SCOPED_TRACE(int(c.facing));
        Chain t;
        t.m.write8(P1 + FACING, c.facing);
        t.m.write32(P1 + POS_X, c.pos_x);
        t.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(t.pass(FOLLOW));
        EXPECT_EQ(t.m.read32(P1 + POS_X), c.after);
        EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x154}));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(t.m.read32(P1 + HANDLER), STEP);
        EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 4);
    }
}

TEST(OwnerLinkedChain, StepPhaseRunsUntilItsActionEnds) {
    for (uint8_t byte_175 : {0, 1}) {
        Chain t;
        t.m.write8(P1 + BYTE_175, byte_175);
        t.m.write8(P1 + ANIM_FLAGS, 0x7F);
        ASSERT_TRUE(t.pass(STEP));
        EXPECT_EQ(t.routines(), RUNNING);
        EXPECT_EQ(t.m.read8(P1 + BYTE_183), byte_175 == 0 ? 1 : 0);
        EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 4);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), STEP);
    }
}

// The end of $154 starts the hold: +117 cleared, $155, and the hold's first run in the same pass
// already counts 120 down to 119.
TEST(OwnerLinkedChain, StepPhaseEndStartsTheHold) {
    Chain t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    t.m.write16(P1 + COUNTDOWN, 0x5555);
    ASSERT_TRUE(t.pass(STEP));
    EXPECT_EQ(t.m.read8(P1 + BYTE_117), 0);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x155}));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.m.read16(P1 + COUNTDOWN), 119);
    EXPECT_EQ(t.m.read32(P1 + HANDLER), HOLD);
}

// The owner's byte +140 in the step and hold phases leads through the stop: +117 := $84, the ten
// motion longs cleared, $156, and the end phase's running pass (which leaves +183 alone).
TEST(OwnerLinkedChain, OwnerEndsStepAndHoldThroughTheStop) {
    for (uint32_t handler : {STEP, HOLD}) {
        SCOPED_TRACE(handler);
        Chain t;
        t.m.write8(OWNER + OWNER_END, 0x02);
        t.m.write8(P1 + BYTE_117, 0);
        t.m.write16(P1 + COUNTDOWN, 50);
        t.set_motion(0x11111111);
        ASSERT_TRUE(t.pass(handler));
        EXPECT_EQ(t.m.read8(P1 + BYTE_117), 0x84);
        EXPECT_TRUE(t.motion_cleared());
        EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x156}));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(t.m.read8(P1 + BYTE_183), 0);
        EXPECT_EQ(t.m.read16(P1 + COUNTDOWN), 50);
        EXPECT_EQ(t.m.read32(P1 + HANDLER), END);
    }
}

// The hold's three tests in order: the owner's action 208 (a whole word), the owner's +140, then
// the countdown, decremented only when the first two let it through and ending on a borrow.
TEST(OwnerLinkedChain, HoldPhaseTests) {
    struct Case {
        const char* what;
        uint16_t owner_action;
        uint8_t owner_end;
        uint16_t countdown;
        bool stops;
        uint16_t countdown_after;
    };
    const Case cases[] = {
        {"running", 207, 0, 50, false, 49},
        {"owner action 208", 208, 0, 50, true, 50},
        {"208 in the low byte only", 0x01D0, 0, 50, false, 49},
        {"208 and +140 both", 208, 1, 0, true, 0},
        {"countdown 1", 0, 0, 1, false, 0},
        {"countdown 0 borrows", 0, 0, 0, true, 0xFFFF},
        {"countdown $8000", 0, 0, 0x8000, false, 0x7FFF},
        {"countdown $FFFF", 0, 0, 0xFFFF, false, 0xFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain t;
        t.m.write16(OWNER + ACTION, c.owner_action);
        t.m.write8(OWNER + OWNER_END, c.owner_end);
        t.m.write16(P1 + COUNTDOWN, c.countdown);
        t.m.write8(P1 + BYTE_117, 0);
        ASSERT_TRUE(t.pass(HOLD));
        EXPECT_EQ(t.m.read16(P1 + COUNTDOWN), c.countdown_after);
        if (c.stops) {
            EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x156}));
            EXPECT_EQ(t.m.read32(P1 + HANDLER), END);
            EXPECT_EQ(t.m.read8(P1 + BYTE_117), 0x84);
        } else {
            EXPECT_EQ(t.routines(), RUNNING);
            EXPECT_EQ(t.m.read32(P1 + HANDLER), HOLD);
            EXPECT_EQ(t.m.read8(P1 + BYTE_183), 1);
            EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 4);
        }
    }
}

// From the step phase's end the hold runs its pass 120 times and stops on the 121st run.
TEST(OwnerLinkedChain, HoldLastsOneHundredAndTwentyPasses) {
    Chain t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(STEP));
    int hold_passes = 1;  // the first ran in the step phase's pass
    while (t.m.read32(P1 + HANDLER) == HOLD && hold_passes < 200) {
        ASSERT_TRUE(t.m.call(HOLD));
        ++hold_passes;
    }
    EXPECT_EQ(hold_passes, 121);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x155, 0x156}));
}

TEST(OwnerLinkedChain, EndPhase) {
    // Running: no byte +175 test, +183 kept.
    Chain t;
    t.m.write8(P1 + ANIM_FLAGS, 0x7F);
    ASSERT_TRUE(t.pass(END));
    EXPECT_EQ(t.routines(), RUNNING);
    EXPECT_EQ(t.m.read8(P1 + BYTE_183), 0);
    EXPECT_EQ(t.m.read16(SCROLL_BLOCK_COUNTER), 4);
    EXPECT_EQ(t.m.read32(P1 + HANDLER), END);

    // The end of $156: detach_and_idle.
    Chain u;
    u.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(u.pass(END));
    EXPECT_EQ(u.routines(), (std::vector<uint32_t>{DETACH}));
    EXPECT_EQ(u.m.read16(SCROLL_BLOCK_COUNTER), 0x7777);
}

// Entries inside the JSRs' address words: what their words decode to, then the code behind.
TEST(OwnerLinkedChain, EntriesInsideTheCalls) {
    // $04FEEC: ROXR.B #5,D4 (X clear), then the step phase from add_object_to_hit_list.
    Chain a;
    a.m.d(4) = 0x12345621;
    a.m.flag(FLAG_X) = 0;
    ASSERT_TRUE(a.m.call(0x04FEEC));
    EXPECT_EQ(a.m.d(4), 0x12345611u);
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{HIT_LIST}));
    EXPECT_EQ(a.m.read8(P1 + BYTE_183), 1);

    // $04FEF0: ORI.B #$20,D3, then the byte +175 test.
    Chain b;
    b.m.d(3) = 0xABCDEF01;
    ASSERT_TRUE(b.m.call(0x04FEF0));
    EXPECT_EQ(b.m.d(3), 0xABCDEF21u);
    EXPECT_TRUE(b.routines().empty());
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);

    // $04FF18: ORI.B #$DC,D0 without the action start, then the hold handler installed and run.
    Chain c;
    c.m.d(0) = 0x00000100;
    c.m.write16(P1 + COUNTDOWN, 7);
    ASSERT_TRUE(c.m.call(0x04FF18));
    EXPECT_EQ(c.m.d(0), 0x000001DCu);
    EXPECT_EQ(c.m.read32(P1 + HANDLER), HOLD);
    EXPECT_EQ(c.routines(), RUNNING);
    EXPECT_EQ(c.m.read16(P1 + COUNTDOWN), 6);
}

// Entries at instruction boundaries of the stop: the clear starts at the named field.
TEST(OwnerLinkedChain, StopEntriesClearFromTheirField) {
    struct Case {
        uint32_t entry;
        uint32_t first_cleared;
    };
    for (const Case c : {Case{0x04FF76, VEL_X}, Case{0x04FF82, HEIGHT}}) {
        SCOPED_TRACE(c.entry);
        Chain t;
        t.set_motion(0x11111111);
        t.m.d(0) = 0x156;
        ASSERT_TRUE(t.m.call(c.entry));
        bool cleared = false;
        for (uint32_t f : motion_longs()) {
            cleared = cleared || f == c.first_cleared;
            EXPECT_EQ(t.m.read32(P1 + f), cleared ? 0u : 0x11111111u) << f;
        }
        EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x156}));
        EXPECT_EQ(t.m.read32(P1 + HANDLER), END);
    }
}

}  // namespace
