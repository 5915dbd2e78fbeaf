// The fighter's airborne handler: the split into an afterimage and three pieces, the stop, the
// landing with its effects and the bounce, and the frame in the air; then the bounce and the
// lying phase after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// The three states hand over in this order: a landing in AIRBORNE stores BOUNCE as the handler,
// and a landing in BOUNCE stores LYING.
constexpr uint32_t AIRBORNE = 0x04D3A6, BOUNCE = 0x04D8DC, LYING = 0x04D938;

enum class Outcome { split, stop, landing, air };

// Bit 4 of the animation flags splits, even with bit 5 set ($30). Bit 5 or bit 3 without it stops.
// With all three clear, the height word decides as a signed value: 0 and $FFF0 (-16) land, 1 stays
// in the air. $C7 sets every other bit and still gives the air frame.
TEST(Block6Airborne, DecisionByAnimationBitsAndHeight) {
    struct Case {
        uint8_t anim;
        uint16_t height;
        Outcome outcome;
    };
    for (const Case c : {Case{0x10, 0x40, Outcome::split}, Case{0x30, 0x40, Outcome::split},
                         Case{0x20, 0x40, Outcome::stop}, Case{0x08, 0x40, Outcome::stop},
                         Case{0x28, 0x40, Outcome::stop}, Case{0x00, 0x0000, Outcome::landing},
                         Case{0x00, 0xFFF0, Outcome::landing}, Case{0x00, 0x0001, Outcome::air},
                         Case{0xC7, 0x0001, Outcome::air}}) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.anim) << " " << c.height);
        Split b;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write16(P1 + HEIGHT, c.height);
        // Without that clear, $ABCD OR $6000 would pass $EBCD as the priority.
        b.m.d(7) = 0x0000ABCD;  // the first task's priority word cleared before the ORI
        ASSERT_TRUE(b.pass(AIRBORNE));
        const std::vector<uint16_t> actions = b.actions();
        switch (c.outcome) {
        case Outcome::split:
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x04D7BA, 0x04D602, 0x04D61A, 0x04D630}));
            EXPECT_EQ(actions, (std::vector<uint16_t>{0x00F6}));
            EXPECT_EQ(b.handler_of(P1), 0x04D4B8u);
            break;
        case Outcome::stop:
            EXPECT_EQ(actions, (std::vector<uint16_t>{0x003C}));
            // The stop leaves through FINISH_CHILD, so this pass makes neither the update nor the
            // hit list call.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
            EXPECT_EQ(b.m.read8(P1 + BYTE_117), 0x84);
            break;
        case Outcome::landing:
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x04D966, 0x04D9C0, 0x04DA14}));
            EXPECT_EQ(actions, (std::vector<uint16_t>{0x0147}));
            break;
        case Outcome::air:
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_TRUE(b.closed());
            break;
        }
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

// create_task leaves D7 = -1 when the free ring is empty; every creation still passes D7.w =
// $6000 with the fighter as parent, in the split and in the landing.
TEST(Block6Airborne, EachCreationLoadsThePriorityAfterAnEmptyRing) {
    // $40 goes with bit 4 set and takes the split, four creations; 0 goes with clear flags and
    // takes the landing, three.
    for (const uint16_t height : {uint16_t{0x0040}, uint16_t{0x0000}}) {
        SCOPED_TRACE(height);
        Split b;
        b.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0xFFFFFFFF; });
        b.m.write8(P1 + ANIM_FLAGS, height ? 0x10 : 0x00);
        b.m.write16(P1 + HEIGHT, height);
        ASSERT_TRUE(b.pass(AIRBORNE));
        EXPECT_EQ(b.s.count(CREATE_TASK), height ? 4 : 3);
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

TEST(Block6Airborne, SplitClearsAndRunsTheHoldInTheSameFrame) {
    Split b;
    b.m.write8(P1 + ANIM_FLAGS, 0x10);
    b.m.write8(P1 + BYTE_117, 0x84);
    b.m.write8(P1 + SIDE_BITS, 0x01);
    // Three different values, so that the 7 left in VEL_Y can't have come from another field.
    b.m.write32(P1 + VEL_X, 5);
    b.m.write32(P1 + VEL_HEIGHT, 6);
    b.m.write32(P1 + VEL_Y, 7);
    ASSERT_TRUE(b.pass(AIRBORNE));
    EXPECT_EQ(b.m.read8(P1 + BYTE_117), 0);
    EXPECT_EQ(b.m.read8(P1 + SIDE_BITS), 0);
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(P1 + VEL_HEIGHT), 0u);
    EXPECT_EQ(b.m.read32(P1 + VEL_Y), 7u);
    const std::vector<RecordedCall> r = b.recorded();
    // Stops the test before the indexing below can run past the end of a shorter list. The seven
    // calls are four creations, the action, the update and the hit list.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[3], (RecordedCall{CREATE_TASK, 0x04D492}));
    EXPECT_EQ(r[4], (RecordedCall{SET_OBJECT_ACTION, 0x04D4B2}));
    EXPECT_EQ(r[5], (RecordedCall{UPDATE_FIGHTER, 0x04D4C6}));  // the hold, not the air frame's end
    EXPECT_EQ(r[6], (RecordedCall{HIT_LIST, 0x04D4CC}));
}

TEST(Block6Airborne, StopClearsBothVelocitiesOnly) {
    Split b;
    b.m.write8(P1 + ANIM_FLAGS, 0x20);
    b.m.write16(P1 + HEIGHT, 0x40);
    // Every byte is nonzero, so clearing only part of a long would show.
    for (uint32_t f : {VEL_X, VEL_Y, VEL_HEIGHT}) b.m.write32(P1 + f, 0x01010101);
    ASSERT_TRUE(b.pass(AIRBORNE));
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(P1 + VEL_HEIGHT), 0u);
    EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0x01010101u);
}

TEST(Block6Airborne, BounceTakesBitZeroOfTheParentsSideByte) {
    // $FF and $01 give 1, $FE gives 0. The fighter's own $80 must vanish, which shows that the
    // byte is replaced and not merged.
    for (uint8_t parent_side : {0xFF, 0xFE, 0x01}) {
        Split b;
        b.m.write16(P1 + HEIGHT, 0);
        b.m.write8(P1 + SIDE_BITS, 0x80);
        b.m.write8(GRANDPARENT + SIDE_BITS, parent_side);
        ASSERT_TRUE(b.pass(AIRBORNE));
        EXPECT_EQ(b.m.read8(P1 + SIDE_BITS), parent_side & 1);
    }
}

TEST(Block6Airborne, AirFrameRequestsTheSoundOncePerBit) {
    Split b;
    b.m.write16(P1 + HEIGHT, 0x20);
    b.m.write8(P1 + ACTION_FLAGS, 0x03);
    ASSERT_TRUE(b.pass(AIRBORNE));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A26}));
    EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02);
    // Only the record of calls is dropped. The flags byte keeps the $02 left by the first pass, so
    // the silent second pass also shows that bit 1 asks for no sound.
    b.s.clear();
    ASSERT_TRUE(b.pass(AIRBORNE));
    EXPECT_TRUE(b.sounds().empty());
}

TEST(Block6Airborne, EntryAtTheThirdTestBranchesOnZ) {
    for (uint8_t z : {0, 1}) {
        Split b;
        b.m.write16(P1 + HEIGHT, 0x20);
        b.m.write32(P1 + HANDLER, AIRBORNE);
        // This entry skips the pass helper, so the test loads the handler and A4 itself. Z stands
        // for the result of the skipped test: clear takes the stop, set goes on to the air frame.
        b.m.a(4) = P1;
        b.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(b.m.call(0x04D3C0));
        EXPECT_EQ(b.actions(), z ? std::vector<uint16_t>{} : std::vector<uint16_t>{0x003C});
    }
}

TEST(Block6Airborne, LandingSetsUpTheBounce) {
    Split b;
    b.set_motion(0x12345678);
    b.m.write32(P1 + HEIGHT, 0x0000FFFF);  // the height word 0: landed
    b.m.write8(P1 + FACING, 0x80);
    b.m.write8(GRANDPARENT + SIDE_BITS, 0xFF);
    // A positive result keeps the bounce in the air. With 0 or less its first frame, which runs in
    // this same pass, would go straight on to the lying phase and change the handler checked
    // below.
    b.gravity_result = 0x100;
    ASSERT_TRUE(b.pass(AIRBORNE));
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00002800u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x0001E000u);
    // Facing $80 turns the speed round: $FFFF8000 is minus half a pixel in 16.16, where facing 0
    // would give $00008000.
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0xFFFF8000u);
    for (uint32_t f : {76u, 80u, 216u, 220u, 56u, 60u, 40u})
        EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
    EXPECT_EQ(b.m.read8(P1 + SIDE_BITS), 0x01);  // bit 0 of the parent's
    EXPECT_EQ(b.handler_of(P1), BOUNCE);
    // The order is part of the check. The last three addresses lie beyond BOUNCE ($04D8DC), so
    // those calls are the bounce's own first frame.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{CREATE_TASK, 0x04D842}, {CREATE_TASK, 0x04D854},
                                                       {CREATE_TASK, 0x04D866}, {SPAWN_BOUND_EFFECT, 0x04D86C},
                                                       {SET_VEL_X, 0x04D8B0}, {SET_OBJECT_ACTION, 0x04D8D6},
                                                       {GRAVITY_STEP, 0x04D8E2}, {UPDATE_FIGHTER, 0x04D8EC},
                                                       {HIT_LIST, 0x04D8F2}}));
}

TEST(Block6Airborne, BounceLandsIntoTheLyingPhase) {
    for (int32_t result : {0, -5}) {
        Split b;
        b.set_motion(0x1111);
        b.gravity_result = result;
        ASSERT_TRUE(b.pass(BOUNCE));
        EXPECT_TRUE(b.motion_cleared());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0149}));
        // $17 is 23, and the lying phase ends on the borrow, not on zero, so it lasts 24 passes:
        // 23 bring the count to 0 and the next one ends it.
        EXPECT_EQ(b.m.read16(P1 + COUNT), 0x0017);
        EXPECT_EQ(b.handler_of(P1), LYING);
    }
}

TEST(Block6Airborne, LyingEndsOnTheBorrow) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    // 1 goes to 0 without ending, so reaching zero is not the test. $8000 goes to $7FFF without a
    // borrow and carries on, where a signed comparison would already take it as below zero.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{0x8000, false}}) {
        Split b;
        b.m.write16(P1 + COUNT, c.count);
        b.m.write8(P1 + SIDE_BITS, 1);
        ASSERT_TRUE(b.pass(LYING));
        if (c.ends) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_CHILD}));
            EXPECT_EQ(b.m.read8(P1 + SIDE_BITS), 0);
            EXPECT_EQ(b.m.read16(P1 + COUNT), 0xFFFF);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read8(P1 + SIDE_BITS), 1);
        }
    }
}

}  // namespace
