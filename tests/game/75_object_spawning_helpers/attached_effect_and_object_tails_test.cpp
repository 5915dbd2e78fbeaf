// The POWRMARK effect riding on its grandparent, the shared display tail and the grandparent
// lookup.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Runs the routines at fixed program addresses on the emulated machine and checks the task blocks
// and recorded service calls they leave. Mark builds the chain mark, parent, grandparent; pass
// then enters a handler by address, while next_pass enters whatever handler the block holds, so
// state changes carry over between passes. The service log grows across passes, which is why it is
// cleared before a later pass is judged alone.
constexpr uint32_t POWRMARK_START = 0x069BEA, ATTACHED_STATE = 0x069C52, GET_GRANDPARENT = 0x06A310;
constexpr uint32_t KIND_ROWS = 0x069CC8, ROWS = 0x10C100, MARK = FIRST_FREE;
constexpr uint32_t GRANDPARENT = ACTOR;  // the mark's parent is PARENT, whose parent is the actor

// A mark of kind 2 (action $0011 from the kinds' action table) and row 1, whose grandparent
// stands at (200, 30, 10).
struct Mark : EffectRun {
    // Kind 2 selects the long at KIND_ROWS + 2 * 4, redirected here to ROWS, and row 1 is the four
    // bytes at ROWS + 4: the x offset, then a height offset of 7, so the mark ends at height 10 +
    // 7 = 17.
    Mark(int16_t x_offset, uint8_t grandparent_facing) {
        patch_long(KIND_ROWS + 8, ROWS);
        m.write16(ROWS + 4, static_cast<uint16_t>(x_offset));
        m.write16(ROWS + 6, 7);
        m.write8(MARK + 184, 2);
        m.write8(MARK + 169, 1);
        set_parent(MARK, PARENT);
        set_parent(PARENT, GRANDPARENT);
        m.write8(GRANDPARENT + FACING, grandparent_facing);
        m.write16(GRANDPARENT + POS_X, 200);
        m.write16(GRANDPARENT + POS_Y, 30);
        m.write16(GRANDPARENT + HEIGHT, 10);
        m.write16(MARK + SPAWN_X, 0x4444);
    }
};

TEST(PowrMark, TakesTheGrandparentsFacingFlippedUnlessTheRowsOffsetIsNegative) {
    struct Case {
        int16_t x_offset;
        uint8_t grandparent_facing, facing;
        int16_t x;
    };
    // A negative offset copies the facing, otherwise bit 7 is flipped. Separately, a nonzero
    // grandparent facing negates the offset: -5 with facing 0x01 keeps 0x01 and gives 200 + 5 =
    // 205.
    const Case cases[] = {{5, 0x00, 0x80, 205}, {0, 0x00, 0x80, 200}, {-5, 0x00, 0x00, 195},
                          {5, 0x80, 0x00, 195}, {5, 0x01, 0x81, 195}, {-5, 0x01, 0x01, 205}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x_offset << " " << int(c.grandparent_facing));
        Mark r(c.x_offset, c.grandparent_facing);
        r.pass(POWRMARK_START, MARK);
        EXPECT_EQ(r.tag(MARK), "PowrMark");
        EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x069CBA});
        EXPECT_EQ(r.m.read8(MARK + FACING), c.facing);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0011});
        EXPECT_TRUE(services::every_action_flagged(r.s));
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(MARK + POS_X)), c.x);
        EXPECT_EQ(r.m.read16(MARK + POS_Y), 30);
        EXPECT_EQ(r.m.read16(MARK + HEIGHT), 17);
        EXPECT_EQ(r.m.read16(MARK + SPAWN_X), 0x4444);  // the fraction words stay
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(MARK + HANDLER), ATTACHED_STATE);
    }
}

TEST(PowrMark, FollowsTheGrandparentAndEndsWithoutAStepOnceTheAnimationHasEnded) {
    Mark r(5, 0x00);
    r.pass(POWRMARK_START, MARK);
    r.s.clear();
    r.m.write16(GRANDPARENT + POS_X, 300);
    r.next_pass(MARK);
    EXPECT_EQ(r.m.read16(MARK + POS_X), 305);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    // Bit 7 of ANIM_FLAGS is tested before the update and display calls, so the ending pass
    // records no service call.
    r.s.clear();
    r.m.write8(MARK + ANIM_FLAGS, 0x80);
    r.next_pass(MARK);
    EXPECT_EQ(r.m.read32(MARK + HANDLER), REMOVE_TASK);
    EXPECT_TRUE(r.s.calls().empty());

    // The start handler runs on into the attached state within one pass, so the end test already
    // applies there, after the init and action calls.
    Mark ended(5, 0x00);  // already ended at the first pass
    ended.m.write8(MARK + ANIM_FLAGS, 0x80);
    ended.pass(POWRMARK_START, MARK);
    EXPECT_EQ(ended.m.read32(MARK + HANDLER), REMOVE_TASK);
    EXPECT_EQ(ended.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION}));
}

TEST(DisplayUntilAnimationEnd, StepsAndDisplaysTheLastFrameBeforeEnding) {
    for (bool ended : {false, true}) {
        EffectRun r;
        r.m.write32(FIRST_FREE + HANDLER, DISPLAY_TAIL);
        // 0x7F sets all the bits but bit 7, proving that the others do not end the effect.
        r.m.write8(FIRST_FREE + ANIM_FLAGS, ended ? 0x80 : 0x7F);
        r.pass(DISPLAY_TAIL, FIRST_FREE);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(FIRST_FREE + HANDLER), ended ? REMOVE_TASK : DISPLAY_TAIL);
    }
}

TEST(GetGrandparent, PointsA3AtTheParentsParentAndKeepsA4) {
    EffectRun r;
    r.set_parent(MARK, PARENT);
    r.set_parent(PARENT, GRANDPARENT);
    r.m.a(4) = MARK;
    ASSERT_TRUE(r.m.call(GET_GRANDPARENT));
    EXPECT_EQ(r.m.a(3), GRANDPARENT);
    EXPECT_EQ(r.m.a(4), MARK);
    // A6 also comes back holding the starting block, so a caller cannot keep a value of its own
    // there.
    EXPECT_EQ(r.m.a(6), MARK);

    // Parent words are offsets from 0x100000, so a zero word resolves to that base address and not
    // to a null pointer.
    r.m.write16(PARENT + PARENT_WORD, 0);  // no grandparent: the game globals block
    ASSERT_TRUE(r.m.call(GET_GRANDPARENT));
    EXPECT_EQ(r.m.a(3), 0x100000u);
}

}  // namespace
