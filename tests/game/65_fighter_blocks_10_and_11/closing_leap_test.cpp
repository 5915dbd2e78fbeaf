// The closing leap of the ninth fighter's afterimage grab: the take-off with its effect and the
// afterimage globals of the fighter's side, the rising state that launches the opponent once the
// upward speed is spent, the top of the leap, the fall and the landing, and the two entries that
// run the code from inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"

namespace {

using namespace blocks;

// Plays the leap one pass at a time on the emulated machine, with the effects of gravity_step
// chosen to steer the state. The take-off at $0542FE runs on into the rising state $0543A4, which
// stays until the vertical speed is no longer positive and then stores $0543E6; that pass starts
// the fall and stores $054406, which lands once gravity_step answers zero or below. The side byte
// picks the entry in the afterimage globals, as a plain index for the byte entries and times four
// for the longs.
TEST(ClosingLeap, TakeOffWritesTheSidesAfterimageEntriesAndLeapsByTheFacing) {
    struct Case {
        uint8_t side, facing;
        uint32_t vel_x;
    };
    // Facing bit 7 reverses the leap: 0 - $00058000 = $FFFA8000. The two sides with the same
    // facing show that the side does not affect the direction.
    for (const Case& c : {Case{0, 0x00, 0x00058000}, Case{1, 0x00, 0x00058000}, Case{0, 0x80, 0xFFFA8000}}) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " facing " << int(c.facing));
        Block b;
        b.m.write8(P1 + SIDE, c.side);
        b.m.write8(P1 + FACING, c.facing);
        b.m.write8(AFTERIMAGE_STATE + (c.side ^ 1), 0x55);  // the other side's entry stays
        b.m.write8(AFTERIMAGE_AUX + c.side, 0x77);
        // Zero or below would send this same pass down the launch branch, which steps at $0543B8
        // and stores $0543E6.
        b.vspeed_after = 0x00040000;  // still rising after the first step
        ASSERT_TRUE(b.pass(0x0542FE));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x054308}, {CREATE_TASK, 0x05431A},
                                                      {VEL_BY_FACING, 0x054336}, {SET_ACTION, 0x054346},
                                                      {SOUND, 0x054350}, {CREATE_TASK, 0x05439E},
                                                      {GRAVITY, 0x0543AA}} +
                               stepped(0x0543DE, 0x0543E4)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A36, 0x1E15}));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xE9}));
        EXPECT_TRUE(b.every_action_flagged());
        ASSERT_EQ(b.tasks.size(), 2u);
        EXPECT_EQ(b.tasks[0].handler, 0x040FD6u);
        EXPECT_EQ(b.tasks[1], (Task{0x042C0A, AFTERIMAGE_WORK}));
        EXPECT_EQ(b.m.read32(P1 + GRAVITY_F), 0x00004800u);
        // The setter is handed the positive speed for both facings; the sign is put on inside it.
        EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x00058000}));
        EXPECT_EQ(b.m.read32(P1 + VEL_X), c.vel_x);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + c.side), 1);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + (c.side ^ 1)), 0x55);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + c.side), 0);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_TABLE + 4 * c.side), 0x00054168u);
        EXPECT_EQ(b.m.read32(AFTERIMAGE_ROUTINE + 4 * c.side), 0x00043160u);
        EXPECT_EQ(b.handler(), 0x0543A4u);
    }
}

TEST(ClosingLeap, TakeOffSetsTheUpwardSpeedBeforeTheFirstGravityStep) {
    Block b;
    uint32_t vspeed_seen = 0;
    // Read inside the call, since a look after the pass could not tell whether the store came
    // before the first gravity step.
    b.record(GRAVITY, [&](GameMachine& g) { vspeed_seen = g.read32(P1 + VSPEED); });
    ASSERT_TRUE(b.pass(0x0542FE));
    EXPECT_EQ(vspeed_seen, 0x00048000u);
}

TEST(ClosingLeap, RisingLaunchesTheOpponentOnceTheUpwardSpeedIsZeroOrBelow) {
    struct Case {
        uint32_t vspeed;
        bool top;
    };
    // The test is signed: $FFFFFFFF is -1 and $80000000 the lowest long, and both count as the
    // top, while an unsigned compare would take them for large upward speeds.
    for (const Case& c : {Case{1, false}, Case{0x7FFFFFFF, false}, Case{0, true}, Case{0xFFFFFFFF, true},
                          Case{0x80000000, true}}) {
        SCOPED_TRACE(c.vspeed);
        Block b;
        b.m.write32(P1 + HANDLER, 0x0543A4);
        b.m.write32(P2 + PENDING, 0x00012345);
        b.vspeed_after = c.vspeed;
        ASSERT_TRUE(b.pass(0x0543A4));
        if (c.top) {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{GRAVITY, 0x0543AA}} + stepped(0x0543B8, 0x0543BE)));
            EXPECT_EQ(b.m.read32(P2 + PENDING), 0x8003E042u);
            EXPECT_EQ(b.handler(), 0x0543E6u);
        } else {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{GRAVITY, 0x0543AA}} + stepped(0x0543DE, 0x0543E4)));
            EXPECT_EQ(b.m.read32(P2 + PENDING), 0x00012345u);
            EXPECT_EQ(b.handler(), 0x0543A4u);
        }
    }
}

// The default gravity answer, $00010000, is positive, so the fall that begins in this pass does
// not land in it as well.
TEST(ClosingLeap, TopOfTheLeapStartsTheFallAndStepsItAtOnce) {
    Block b;
    ASSERT_TRUE(b.pass(0x0543E6));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x0543F0}, {SET_ACTION, 0x054400}, {GRAVITY, 0x05440C}} +
                        stepped(0x054418, 0x05441E)));
    EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A35}));
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xEA}));
    EXPECT_TRUE(b.every_action_flagged());
    EXPECT_EQ(b.handler(), 0x054406u);
}

TEST(ClosingLeap, FallingLandsWhenGravityAnswersZeroOrBelow) {
    // With $FFFFFF00, a high byte left in D0.w would turn side 1 into the index $FF01 and miss the
    // entry.
    for (uint32_t d0 : {0x00000001u, 0x00000000u, 0xFFFF0000u, 0xFFFFFF00u}) {  // D0.w cleared before the side
        SCOPED_TRACE(d0);
        Block b;
        b.m.write32(P1 + HANDLER, 0x054406);
        b.m.write8(P1 + SIDE, 1);
        b.m.write8(AFTERIMAGE_AUX + 1, 0x33);
        for (uint32_t f : {HEIGHT, VEL_X, VEL_H, VSPEED, GRAVITY_F}) b.m.write32(P1 + f, 0x11111111);
        b.gravity_d0 = d0;
        ASSERT_TRUE(b.pass(0x054406));
        // Of the four answers 1 alone is above zero, so this pass just steps and leaves the side's
        // byte as it was.
        if (d0 == 1) {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{GRAVITY, 0x05440C}} + stepped(0x054418, 0x05441E)));
            EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 0x33);
            continue;
        }
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{GRAVITY, 0x05440C}, {TYPE_SOUND, 0x054426},
                                                      {ATTACK_POINTER, 0x054442}, {SET_ACTION, 0x054466},
                                                      {END_AFTER, END}}));
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 2);
        EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x80000000}));
        for (uint32_t f : {HEIGHT, VEL_X, VEL_H, VSPEED, GRAVITY_F}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0x87}));
        EXPECT_TRUE(b.every_action_flagged());
    }
}

TEST(ClosingLeap, LandingStoreEntryWritesThroughA0AndD0AsFound) {
    Block b;
    b.m.a(0) = AFTERIMAGE_AUX;
    // The low word serves as the index, so $ABCD is ignored and the 2 goes to the entry of side 1.
    b.m.d(0) = 0xABCD0001;
    ASSERT_TRUE(b.pass(0x054430));
    EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 2);
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{ATTACK_POINTER, 0x054442}, {SET_ACTION, 0x054466}, {END_AFTER, END}}));
}

// From the branch's displacement word: ORI #$ED,CCR, EORI.W #$4230,-(A0), ORI.B #$ED,D0,
// EORI.W #$D040,(A0), ADD.W D0,D0, then the record table store and the take-off's last steps.
TEST(ClosingLeap, EntryInsideTheBranchChangesTheWordBelowA0AndStoresAtTwiceD0) {
    Block b;
    const uint32_t base = 0x106100;
    // The predecrement brings A0 down to base, which the later instructions then use.
    b.m.a(0) = base + 2;
    b.m.write16(base, 0x1234);
    // $01 OR $ED is $ED, and doubled as a word it gives the offset $1DA.
    b.m.d(0) = 0x00000001;
    b.vspeed_after = 0x00010000;
    ASSERT_TRUE(b.pass(0x054362));
    // $1234 becomes $5004 after the first exclusive-or and $8044 after the second.
    EXPECT_EQ(b.m.read16(base), 0x1234 ^ 0x4230 ^ 0xD040);
    EXPECT_EQ(b.m.read32(base + 0x1DA), 0x00054168u);  // D0.w = $ED doubled
    EXPECT_EQ(b.m.read32(AFTERIMAGE_ROUTINE + 0x1DA), 0x00043160u);
    EXPECT_EQ(b.tasks, (std::vector<Task>{{0x042C0A, AFTERIMAGE_WORK}}));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{CREATE_TASK, 0x05439E}, {GRAVITY, 0x0543AA}} +
                        stepped(0x0543DE, 0x0543E4)));
    EXPECT_EQ(b.handler(), 0x0543A4u);
}

}  // namespace
