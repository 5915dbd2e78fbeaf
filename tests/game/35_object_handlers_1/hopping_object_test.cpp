// The hopping object: constructor, the idle state's start, the hop and the leap away, each
// handler run for a pass with the services stood in.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

// Both are used as words, so together they take bytes 128 to 131 of the block.
constexpr uint32_t HOP_REPEAT = 128, HOP_VISITS = 130;
// The constructor runs on into this address: its random call returns to $013462, six bytes
// further, the length of a JSR with a long address.
constexpr uint32_t CHOOSE_STATE = 0x01345C;

TEST(HoppingObject, CreateLoadsItsRecordClearsTheVisitCountAndDrawsAState) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(TASK + HOP_VISITS, 0x1234);
    m.run_block(0x013450);
    // run_block stops with the call still pending, so the pair names the routine about to run and
    // the address it would return to.
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x013458}));
    EXPECT_EQ(m.a(0), 0x013A9Eu);
    // Drops the return address of the pending call, as the routine's RTS would, so the next block
    // starts with the stack level it expects.
    m.a(7) += 4;
    m.run_block(0x013458);
    EXPECT_EQ(m.read16(TASK + HOP_VISITS), 0);
    EXPECT_EQ(pending_call(m), (RecordedCall{RANDOM_BYTE, 0x013462}));
}

TEST(HoppingObject, IdleStateCountsTwoPlaysAndStartsActionA5) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.run_block(0x01348C);
    EXPECT_EQ(m.read16(TASK + HOP_REPEAT), 2);
    // Only the low word of D0 is compared, since the action number is a word and the upper half is
    // not part of the check.
    EXPECT_EQ(m.d(0) & 0xFFFF, 0xA5u);
    // Bit 6 has to be set before the action call is made, and stopping at the pending call shows
    // that it already is.
    EXPECT_TRUE(m.read8(TASK + OBJECT_FLAGS) & 0x40);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x0134A2}));
}

// The turn after action $A7 (its code holds the entry below): bit 7 of the facing byte alone.
TEST(HoppingObject, TurnTogglesTheFacingBitAloneAndReturnsToTheChoice) {
    // $7F must become $FF: the seven low bits survive, so the toggle is an exclusive or and not a
    // store of $80 or 0.
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}, uint8_t{0x7F}}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write8(TASK + FACING, facing);
        // The byte after the facing byte and the display attribute get patterns of their own, so a
        // toggle of the wrong width or in the wrong place would show.
        m.write8(TASK + FACING + 1, 0x55);
        m.write16(TASK + DISPLAY_ATTR, 0x2AAA);
        ASSERT_TRUE(m.call(0x013534));
        EXPECT_EQ(m.read8(TASK + FACING), facing ^ 0x80);
        EXPECT_EQ(m.read8(TASK + FACING + 1), 0x55);
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x2AAA);
        EXPECT_EQ(m.read32(TASK + HANDLER), CHOOSE_STATE);
    }
}

// Entered on the facing toggle's displacement word: OR.W #$28BC into (A0)+, OR.B #$5C into D1.
TEST(HoppingObject, EntryInsideTheFacingToggleRunsTwoOrsAndReturns) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.a(0) = 0x100200;
    m.write16(0x100200, 0x0001);
    m.d(1) = 0x12345680;
    // run_block pushes no return address, so one is placed by hand for the RTS that ends this
    // block. The PC check at the end proves that it was taken.
    m.a(7) -= 4;
    m.write32(m.a(7), 0x0ABCDE);
    m.run_block(0x01353A);
    // $0001 OR $28BC is $28BD, and the word access moves A0 on by 2. In D1 only the low byte
    // changes: $80 OR $5C is $DC.
    EXPECT_EQ(m.read16(0x100200), 0x28BD);
    EXPECT_EQ(m.a(0), 0x100202u);
    EXPECT_EQ(m.d(1), 0x123456DCu);
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // N from bit 7, Z V C clear
    EXPECT_EQ(m.pc(), 0x0ABCDEu);
}

TEST(HoppingObject, TurnAndPoseWaitsUpdateFirst) {
    // A return address of entry + 6 means that the update call is the very first instruction, so
    // no flag or counter is tested before the animation has advanced.
    for (uint32_t entry : {0x01351Eu, 0x01355Au}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.run_block(entry);
        EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, entry + 6}));
    }
}

TEST(HoppingObject, HopTakeOffWaitsForBit3OfTheFrameByte) {
    struct Case {
        uint8_t frame_top;
        RecordedCall call;
    };
    // $08 has bit 3 alone and $F7 has every bit but that one, so the two rows together show that
    // no other bit of the byte matters.
    const Case cases[] = {{0x08, {VELOCITY_FROM_SPEED, 0x0135C6}},
                          {0xF7, {UPDATE, 0x0135B8}},
                          {0x00, {UPDATE, 0x0135B8}}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write8(TASK + FRAME_DATA_TOP, c.frame_top);
        m.run_block(0x0135A8);
        EXPECT_EQ(pending_call(m), c.call) << std::hex << int(c.frame_top);
    }
}

TEST(HoppingObject, TakeOffSetsTheVelocityAndStepsGravityAtOnce) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x0135A8);
    m.write8(TASK + FRAME_DATA_TOP, 0x08);
    // Facing bit 7 reverses the direction: a speed of 1.0 has to come out as an X velocity of
    // -1.0, $FFFF0000.
    m.write8(TASK + FACING, 0x80);
    m.write32(TASK + SPEED_X, 0x00010000);
    m.write32(TASK + VSPEED, 0x00010000);
    m.write32(TASK + GRAVITY, 0x00002000);
    ASSERT_TRUE(m.call(0x0135A8));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0135CCu);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFF0000u);
    // The gravity step comes before the update, so the object leaves the ground in the same pass
    // that sees bit 3 and not one pass later.
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{VELOCITY_FROM_SPEED, GRAVITY_STEP, UPDATE, DISPLAY}));
}

// The landing test takes gravity_step's flags as signed "less or equal": zero lands, and so
// does a sum whose sign disagrees with its overflow.
TEST(HoppingObject, HopAirLandsWhenTheGravityResultIsZeroOrBelow) {
    struct Case {
        const char* what;
        uint32_t vspeed, height;
        bool lands;
    };
    // The first four rows are plain sums of speed and height: 16.25, 2.0, 0 and -1.0. In the
    // fifth, $FFFFFFFF + $80000000 wraps to $7FFFFFFF, which looks positive, but the overflow flag
    // is set and the signed test still lands. A test of the sign bit alone would miss that row.
    const Case cases[] = {
        {"still rising", 0x00004000, 0x00100000, false},
        {"falling, above ground", 0xFFFF0000, 0x00030000, false},
        {"exactly on the ground", 0xFFFF0000, 0x00010000, true},
        {"below the ground", 0xFFFE0000, 0x00010000, true},
        {"sum overflows to positive", 0xFFFFFFFF, 0x80000000, true},
        {"sum negative without overflow", 0x00000000, 0x80000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x0135CC);
        m.write32(TASK + VSPEED, c.vspeed);
        m.write32(TASK + GRAVITY, 0x00002000);
        m.write32(TASK + HEIGHT, c.height);
        m.write32(TASK + VEL_X, 0x00018000);
        m.write32(TASK + 48, 0x11223344);  // the long before vel_x is left alone
        ASSERT_TRUE(m.call(0x0135CC));
        EXPECT_EQ(m.read32(TASK + 48), 0x11223344u);
        // Both velocities must end at 0, or the object would go on moving while the landing action
        // plays. The landing wait runs in the same pass, and it supplies the single update and
        // display.
        if (c.lands) {
            EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA2}));
            EXPECT_FALSE(s.action_without_bit_6());
            EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
            EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
            EXPECT_EQ(m.read32(TASK + HANDLER), 0x013602u);
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, SET_ACTION, UPDATE, DISPLAY}));
        } else {
            // In the air the X velocity is kept as the take-off set it, and no action is started.
            EXPECT_TRUE(s.actions().empty());
            EXPECT_EQ(m.read32(TASK + VEL_X), 0x00018000u);
            EXPECT_EQ(m.read32(TASK + HANDLER), 0x0135CCu);
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
        }
    }
}

TEST(HoppingObject, LandWaitReturnsToTheChoiceWhenTheActionHasEnded) {
    // $7F has every bit but 7 and must keep waiting, while $80 and $C0 both end the wait, so bit 7
    // alone decides.
    for (uint8_t anim : {uint8_t{0x80}, uint8_t{0x7F}, uint8_t{0xC0}}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x013602);
        m.write8(TASK + ANIM_FLAGS, anim);
        ASSERT_TRUE(m.call(0x013602));
        EXPECT_EQ(m.read32(TASK + HANDLER), (anim & 0x80) ? CHOOSE_STATE : 0x013602u) << int(anim);
        // The object is updated and drawn in the ending pass too, so there is no empty frame
        // before the choice takes over.
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

TEST(HoppingObject, LandBranchFollowsTheZeroFlagItFinds) {
    // The block is entered after the flag test, so the test supplies the condition codes. A 68000
    // bit test sets Z when the bit is 0, so Z set means the action is still playing and the
    // handler stays.
    for (bool z : {false, true}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x013602);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x0ABCDE);
        set_ccr(m, z ? 0x04 : 0x00);
        m.run_block(0x013614);
        EXPECT_EQ(m.read32(TASK + HANDLER), z ? 0x013602u : CHOOSE_STATE);
        EXPECT_EQ(m.pc(), 0x0ABCDEu);
    }
}

// Set to 180 by the leap check, the count is tested 181 times: the borrow of the last one
// starts the take-off.
TEST(HoppingObject, LeapWaitLasts181CountTestsThenStartsActionA3) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(TASK + COUNTDOWN, 180);
    m.write32(TASK + HANDLER, 0x013660);
    int passes = 0;
    // The limit of 400 passes makes a wait that never ends fail the count check below and not hang
    // the test.
    while (m.read32(TASK + HANDLER) == 0x013660u && passes < 400) {
        ASSERT_TRUE(m.call(0x013660));
        ++passes;
    }
    // Pass 1 leaves 179, pass 180 leaves 0, and pass 181 takes 0 to $FFFF with a borrow.
    EXPECT_EQ(passes, 181);
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA3}));
    EXPECT_FALSE(s.action_without_bit_6());
    // The end of the wait also prepares the leap: gravity 0.125 and a rising speed of 3.0, which
    // the take-off step uses once bit 3 appears.
    EXPECT_EQ(m.read32(TASK + GRAVITY), 0x00002000u);
    EXPECT_EQ(m.read32(TASK + VSPEED), 0x00030000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01369Cu);
    EXPECT_EQ(s.count(UPDATE), 182);  // every pass, and the take-off test's in the last one
}

// Only a borrow ends the wait: counts of $8000 and above are large, not negative.
TEST(HoppingObject, LeapWaitEndsOnTheBorrowAlone) {
    struct Case {
        uint16_t count;
        bool starts;
    };
    // The two large counts catch different wrong branches. $FFFF - 1 is $FFFE, where a test of the
    // sign bit would end the wait. $8000 - 1 is $7FFF with signed overflow, where a signed
    // less-than would end it. Neither step borrows.
    const Case cases[] = {{0x0000, true}, {0x0001, false}, {0x8000, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x013660);
        m.write16(TASK + COUNTDOWN, c.count);
        ASSERT_TRUE(m.call(0x013660));
        // The lowered count is stored in every case, even on the borrow, where 0 becomes $FFFF.
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.starts ? 0x01369Cu : 0x013660u) << std::hex << c.count;
        EXPECT_EQ(s.actions().size(), c.starts ? 1u : 0u);
    }
}

TEST(HoppingObject, LeapTakeOffStartsTheRiseOnBit3) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x01369C);
    ASSERT_TRUE(m.call(0x01369C));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01369Cu);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));

    // Clears the log of the waiting pass, so the list checked at the end holds the second pass
    // alone.
    s.forget_routines();
    m.write8(TASK + FRAME_DATA_TOP, 0x08);
    m.write32(TASK + VSPEED, 0x00030000);
    m.write32(TASK + GRAVITY, 0x00002000);
    ASSERT_TRUE(m.call(0x01369C));
    EXPECT_EQ(m.read32(TASK + VEL_Y), 0x00002000u);
    // The first rising step runs at once and lowers the speed from 3.0 to 2.875. That is still
    // above 0, so the handler stays at the rise. Unlike the hop, the leap makes no
    // VELOCITY_FROM_SPEED call.
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0136C2u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
}

// At the top of the leap the object moves onto the background layer, which scrolls a quarter
// less: pos_x -= scroll_x - (12 x scroll_x >> 4).
TEST(HoppingObject, TopOfTheLeapMovesOntoTheBackgroundLayer) {
    struct Case {
        uint32_t scroll_x, pos_x_after;
    };
    // Worked for the last row: 12 x $01400000 is $0F000000, shifted right by 4 it is $00F00000,
    // and the difference of $00500000 taken from $01000000 leaves $00B00000. The row with scroll 0
    // must leave X unchanged.
    const Case cases[] = {
        {0x00000000, 0x01000000},
        {0x00100000, 0x00FC0000},  // 16.0: a quarter is 4.0
        {0x00018000, 0x00FFA000},  // 1.5: a quarter is 0.375
        {0x01400000, 0x00B00000},  // 320.0: a quarter is 80.0
    };
    // The last rising step leaves the speed zero or negative: both are the top.
    for (uint32_t vspeed : {0x00002000u, 0x00001000u})
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(SCROLL_X, c.scroll_x);
        m.write32(TASK + HANDLER, 0x0136C2);
        m.write32(TASK + POS_X, 0x01000000);
        m.write32(TASK + VSPEED, vspeed);
        m.write32(TASK + GRAVITY, 0x00002000);
        m.write32(TASK + HEIGHT, 0x00400000);
        // A pattern in the high word of D2 shows whether the load of the factor touches more than
        // the low word.
        m.d(2) = 0xA5A50000;
        ASSERT_TRUE(m.call(0x0136C2));
        EXPECT_EQ(m.read32(TASK + POS_X), c.pos_x_after) << std::hex << c.scroll_x;
        EXPECT_EQ(m.d(2), 0xA5A5000Cu) << "the factor is loaded into D2's low word only";
        EXPECT_EQ(m.read8(TASK + DISPLAY_FLAGS), 4);
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x2000);
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x01371Eu);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, MULTIPLY_FIXED, UPDATE, DISPLAY}));
    }
}

TEST(HoppingObject, LeapRiseKeepsRisingWhileTheSpeedIsPositive) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x0136C2);
    m.write32(TASK + POS_X, 0x01000000);
    m.write32(SCROLL_X, 0x00100000);
    // $4001 - $4000 leaves 1, the smallest positive speed, so this is the last value that still
    // counts as rising. The test above covers the other side of the limit.
    m.write32(TASK + VSPEED, 0x00004001);
    m.write32(TASK + GRAVITY, 0x00004000);
    ASSERT_TRUE(m.call(0x0136C2));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0136C2u);
    // With this scroll the move to the background layer would give $00FC0000, so an unchanged X
    // shows that it has not happened yet.
    EXPECT_EQ(m.read32(TASK + POS_X), 0x01000000u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
}

TEST(HoppingObject, LeapRemoveCallsRemoveTask) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    ASSERT_TRUE(m.call(0x01377C));
    // Here the removal routine is called directly, whereas the hopper leader stores it as the next
    // handler.
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
}

}  // namespace
