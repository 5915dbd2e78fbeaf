// The hold states: held effects only follow the owner (and are shown but for hold_in_bounds),
// resume the saved handler when the owner's hold bit clears, and end when the owner test fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Checks the states that park an effect while its owner is held, and the handlers that lead into
// them. A handler saves its own address in RESUME_HANDLER and jumps to a hold state, which
// installs itself 6 bytes past its entry as the new handler. On later passes the hold state tests
// the owner's action first, then the hold bit, and puts the saved address back once the bit is
// clear. The three states differ in the owner test: one action, either of two actions, or a range.
// Most cases go through expect_hold, the rest check the saving side and an entry inside the resume
// copy.
constexpr uint32_t HOLD_FOR_OWNER = 0x03ED30, HOLD_TWO_ACTIONS = 0x03ED74, HOLD_IN_BOUNDS = 0x03ED58,
                   SAVED = 0x0003F006;

struct HoldCase {
    uint32_t entry;
    uint16_t owner_action;
    bool held;
    bool ends;
    uint32_t handler;  // afterwards, when it does not end
};

// Runs one pass and checks its outcome. shown covers both the display call and the position copy:
// a state that does not display also leaves x at 0 instead of the owner's 300. UPDATE_OBJECT must
// not run in either case, so the animation stands still, even in the pass that resumes.
void expect_hold(const HoldCase& k, bool shown) {
    Effect e;
    e.m.write16(EFFECT + BOUND_ACTION, 0x00B0);
    e.m.write16(EFFECT + BOUND_ACTION_2, 0x00B4);
    e.m.write16(OWNER + ACTION, k.owner_action);
    // The two values are complements: 0x7F sets each bit except bit 7 and must still count as not
    // held.
    e.m.write8(OWNER + HOLD_FLAGS, k.held ? 0x80 : 0x7F);
    e.m.write32(EFFECT + RESUME_HANDLER, SAVED);
    e.place_owner(300, 20, 4, 0);
    ASSERT_TRUE(e.run(k.entry));
    SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.owner_action << " " << k.held);
    EXPECT_EQ(e.s.count(UPDATE_OBJECT), 0);
    if (k.ends) {
        EXPECT_EQ(e.routines().back(), REMOVE_TASK);
        EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 0);
        return;
    }
    EXPECT_EQ(e.s.count(REMOVE_TASK), 0);
    EXPECT_EQ(e.handler(), k.handler);
    EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), shown ? 1 : 0);
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), shown ? 300 : 0);
}

TEST(OwnerHoldStates, HoldForOwnerFollowsResumesOrEnds) {
    // The third row uses the second bound action, 0x00B4, and ends, so this state looks at the
    // first one alone. The fourth row is not held and still ends, which shows that the owner test
    // comes before the resume. The last row enters past the handler store, as a later pass does.
    for (const HoldCase& k : std::vector<HoldCase>{{HOLD_FOR_OWNER, 0x00B0, true, false, 0x03ED36},
                                                  {HOLD_FOR_OWNER, 0x00B0, false, false, SAVED},
                                                  {HOLD_FOR_OWNER, 0x00B4, true, true, 0},
                                                  {HOLD_FOR_OWNER, 0x00B1, false, true, 0},
                                                  {0x03ED36, 0x00B0, false, false, SAVED}})
        expect_hold(k, true);
    Effect e;
    e.m.write16(EFFECT + BOUND_ACTION, 0x00B0);
    e.m.write16(OWNER + ACTION, 0x00B0);
    ASSERT_TRUE(e.run(HOLD_FOR_OWNER));
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x03ED50},
                                                       {ADD_TO_DISPLAY_LIST, 0x03ED56}}));
}

TEST(OwnerHoldStates, HoldTwoActionsAcceptsEitherAction) {
    // 0x00B2 lies between the two bound actions and ends the effect, so the test is for equality
    // with either and not for a range.
    for (const HoldCase& k : std::vector<HoldCase>{{HOLD_TWO_ACTIONS, 0x00B0, true, false, 0x03ED7A},
                                                  {HOLD_TWO_ACTIONS, 0x00B4, true, false, 0x03ED7A},
                                                  {HOLD_TWO_ACTIONS, 0x00B4, false, false, SAVED},
                                                  {HOLD_TWO_ACTIONS, 0x00B2, true, true, 0},
                                                  {0x03ED7A, 0x00B0, false, false, SAVED}})
        expect_hold(k, true);
}

TEST(OwnerHoldStates, HoldInBoundsIsNotShownAndEndsOnlyAboveBoth) {
    // 0x00B1 equals neither bound but stays, and 0x00B5 ends because it is above 0x00B4. 0x8000
    // stays because the comparison is signed: it counts as -32768, below both bounds.
    for (const HoldCase& k : std::vector<HoldCase>{{HOLD_IN_BOUNDS, 0x00B4, true, false, 0x03ED5E},
                                                  {HOLD_IN_BOUNDS, 0x00B1, false, false, SAVED},
                                                  {HOLD_IN_BOUNDS, 0x00B5, true, true, 0},
                                                  {HOLD_IN_BOUNDS, 0x8000, true, false, 0x03ED5E},
                                                  {0x03ED5E, 0x00B0, false, false, SAVED}})
        expect_hold(k, false);
}

TEST(OwnerHoldStates, SavingEntriesKeepTheRunningHandler) {
    for (auto [entry, hold_handler] : std::vector<std::pair<uint32_t, uint32_t>>{{0x03F02A, 0x03ED36},
                                                                                {0x03F032, 0x03ED7A}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x0003F0E8);
        e.m.write16(EFFECT + BOUND_ACTION, 0x00B0);
        e.m.write16(OWNER + ACTION, 0x00B0);
        // With the bit clear the hold state would restore the saved handler in the same pass, and
        // the check of the hold handler below would fail. The save has to come before the hold
        // state's own store, or the effect would resume into the hold.
        e.m.write8(OWNER + HOLD_FLAGS, 0x80);
        ASSERT_TRUE(e.run(entry));
        EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), 0x0003F0E8u);
        EXPECT_EQ(e.handler(), hold_handler);
    }
}

TEST(OwnerHoldStates, ResumePendingCopiesTheWholeLong) {
    for (uint8_t held : {uint8_t{0x80}, uint8_t{0x00}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x03ED0A);
        // The high byte 0xC0 is not part of a 24-bit 68000 address, but it has to arrive in the
        // handler unchanged. While the owner is held, the handler stays as it is.
        e.m.write32(EFFECT + PENDING, 0xC003F0F2);
        e.m.write8(OWNER + HOLD_FLAGS, held);
        ASSERT_TRUE(e.run(0x03ED0A));
        EXPECT_EQ(e.handler(), held ? 0x03ED0Au : 0xC003F0F2u);
        EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x03ED28},
                                                           {ADD_TO_DISPLAY_LIST, 0x03ED2E}}));
    }
}

TEST(OwnerHoldStates, OnceTailHoldsEndsOrShows) {
    struct Case { bool held; uint8_t anim; };
    for (const Case& k : std::vector<Case>{{true, 0x00}, {false, 0x80}, {false, 0x00}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x0003F0F2);
        e.m.write16(EFFECT + BOUND_ACTION, 0x00B0);
        e.m.write16(OWNER + ACTION, 0x00B0);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        e.m.write8(OWNER + HOLD_FLAGS, k.held ? 0x80 : 0);
        // The entry lies behind the instruction that tests the hold bit, so its result is supplied
        // here: Z clear means held. The byte in memory must agree with it, because the hold state
        // reads it again.
        e.m.flag(FLAG_Z) = !k.held;
        e.s.clear();
        ASSERT_TRUE(e.m.call(0x03F106));
        if (k.held) {
            EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), 0x0003F0F2u);
            EXPECT_EQ(e.handler(), 0x03ED36u);
        } else if (k.anim) {
            EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
        } else {
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x03F11A},
                                                               {ADD_TO_DISPLAY_LIST, 0x03F120}}));
        }
    }
}

TEST(OwnerHoldStates, InBoundsHandlerOfMoveEffect1) {
    struct Case { uint8_t frame; uint16_t owner_action; bool held; uint32_t handler; std::vector<uint32_t> calls; };
    const std::vector<Case> cases = {
        {0x08, 0x00B0, false, PLAY_HANDLER, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
        {0x00, 0x00B5, false, 0x03EE3A, {COPY_PARENT_POSITION, REMOVE_TASK}},
        {0x00, 0x00B0, true, 0x03ED5E, {COPY_PARENT_POSITION}},
        {0x00, 0x00B0, false, 0x03EE3A, {COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
    };
    for (const Case& k : cases) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x03EE3A);
        e.m.write8(EFFECT + FRAME_FLAGS, k.frame);
        // The owner's 0x00B0 equals neither 0x00AA nor 0x00B4, so the last two rows pass by range
        // alone. In the first row the frame flag releases the effect before the position copy.
        e.m.write16(EFFECT + BOUND_ACTION, 0x00AA);
        e.m.write16(EFFECT + BOUND_ACTION_2, 0x00B4);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write8(OWNER + HOLD_FLAGS, k.held ? 0x80 : 0);
        ASSERT_TRUE(e.run(0x03EE3A));
        EXPECT_EQ(e.handler(), k.handler) << std::hex << k.owner_action;
        EXPECT_EQ(e.routines(), k.calls) << std::hex << k.owner_action;
        if (k.held) {
            EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), 0x03EE3Au);
        }
    }
}

TEST(OwnerHoldStates, TwoActionFollowStep) {
    struct Case { uint16_t owner_action; bool held; uint8_t anim; std::vector<uint32_t> calls; uint32_t handler; };
    // The step copies the position before it tests the owner, so the rows that end contain that
    // copy too. The held row has two copies, one from this step and one from the hold state it
    // enters.
    const std::vector<Case> cases = {
        {0x00B2, false, 0x00, {COPY_PARENT_POSITION, REMOVE_TASK}, 0x041284},
        {0x00B4, true, 0x00, {COPY_PARENT_POSITION, COPY_PARENT_POSITION, ADD_TO_DISPLAY_LIST}, 0x03ED7A},
        {0x00B0, false, 0x80, {COPY_PARENT_POSITION, REMOVE_TASK}, 0x041284},
        {0x00B0, false, 0x00, {COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}, 0x041284},
    };
    for (const Case& k : cases) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x041284);
        e.m.write16(EFFECT + BOUND_ACTION, 0x00B0);
        e.m.write16(EFFECT + BOUND_ACTION_2, 0x00B4);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write8(OWNER + HOLD_FLAGS, k.held ? 0x80 : 0);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(e.run(0x041284));
        EXPECT_EQ(e.routines(), k.calls) << std::hex << k.owner_action;
        EXPECT_EQ(e.handler(), k.handler);
    }
}

TEST(OwnerHoldStates, EntryInsideTheResumeCopy) {
    // D2 bit 31 clear after the OR: the bounds comparison from $03ECD2 with the caller's D1.
    Effect e;
    // The OR takes the following bytes as its constant $4EB90004, so 0x00000001 becomes
    // 0x4EB90005. $4EB9 is the JSR opcode, here used up as data, which is why no position copy is
    // recorded.
    e.m.d(2) = 0x00000001;
    // 9 is above both bounds, 5 and 6, which gives 1 in D0.
    e.m.d(1) = 0x0009;
    e.m.a(3) = OWNER;
    e.m.write16(EFFECT + BOUND_ACTION, 5);
    e.m.write16(EFFECT + BOUND_ACTION_2, 6);
    ASSERT_TRUE(e.run(0x03ED48));
    EXPECT_EQ(e.m.d(2), 0x4EB90005u);
    EXPECT_EQ(e.m.d(0), 1u);
    EXPECT_TRUE(e.routines().empty());
    // Bit 31 set: only the display call.
    Effect f;
    f.m.d(2) = 0x80000000;
    ASSERT_TRUE(f.run(0x03ED48));
    EXPECT_EQ(f.m.d(2), 0xCEB90004u);
    EXPECT_EQ(f.recorded(), (std::vector<RecordedCall>{{ADD_TO_DISPLAY_LIST, 0x03ED56}}));
}

}  // namespace
