// The three pieces of the split and the afterimage: their set-ups on the fighter's position, the
// hold of the split action, the table actions, the fall and the lie before their removal; the
// entries inside their words; and set_action_from_index_table with its two tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "split_fixture.h"

namespace {

using namespace split6;

// Runs the split pieces' routines at fixed ROM addresses on an emulated machine whose outside
// calls are recorded, then compares the child object's fields, the recorded calls and the handler
// left for the next pass. The handlers form a chain: a set-up leaves HOLD, the end of the hold
// leaves FALLING, a landing leaves FIRST_COUNT, and its expiry leaves SECOND_COUNT, which ends in
// ANIMATE_THEN_REMOVE. The tests take that chain one link at a time by writing the fields the
// earlier link would have left. Each case builds a new Split, so nothing carries over between
// cases. Entries in the middle of the code are run directly, with the registers they rely on
// loaded by hand.
constexpr uint32_t HOLD = 0x04D6BC, FALLING = 0x04D6FA, FIRST_COUNT = 0x04D758, SECOND_COUNT = 0x04D76A;

TEST(Block6SplitPieces, SetUpsPlaceEachPieceByTheFacing) {
    struct Case {
        uint32_t entry;
        uint16_t index;
        int16_t dx, dh;
        uint32_t gravity;
    };
    // Only dx is mirrored by the facing; dh is added as it stands. With facing 0x80, piece 0 lands
    // at 0x0100 - 8 = 0x00F8 and piece 2, whose dx is already negative, at 0x0108, while piece 2's
    // height is 0x0030 either way.
    const Case cases[] = {{0x04D602, 0, 8, 16, 0x1200}, {0x04D61A, 1, 16, 32, 0x1C00}, {0x04D630, 2, -8, -16, 0x2000}};
    for (const Case& c : cases) {
        for (uint8_t facing : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(facing));
            Split b;
            b.m.write16(P1 + POS_X, 0x0100);
            b.m.write16(P1 + HEIGHT, 0x0040);
            b.m.write8(P1 + FACING, facing);
            b.s.random_values = {0x02};  // bit 0 clear: the facing stays the fighter's
            ASSERT_TRUE(b.child_pass(c.entry));
            EXPECT_EQ(b.m.read16(CHILD + INDEX), c.index);
            EXPECT_EQ(b.m.read16(CHILD + POS_X), static_cast<uint16_t>(0x0100 + (facing ? -c.dx : c.dx)));
            EXPECT_EQ(b.m.read16(CHILD + HEIGHT), static_cast<uint16_t>(0x0040 + c.dh));
            EXPECT_EQ(b.m.read32(CHILD + NEXT_GRAVITY), c.gravity);
            EXPECT_EQ(b.m.read8(CHILD + FACING), facing);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00F6}));
            EXPECT_EQ(b.s.registers(INIT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{0x043222}));
            EXPECT_EQ(b.handler_of(CHILD), HOLD);
            EXPECT_EQ(b.routines().back(), DISPLAY);
            EXPECT_EQ(b.s.count(HIT_LIST), 0);
        }
    }
}

// The fighter stands at position 0 here, so an offset taken after the change of facing would give
// 0xFFF8 instead of 8.
TEST(Block6SplitPieces, RandomBitForcesFacing80) {
    Split b;
    b.s.random_values = {0x01};
    ASSERT_TRUE(b.child_pass(0x04D602));
    EXPECT_EQ(b.m.read8(CHILD + FACING), 0x80);
    EXPECT_EQ(b.m.read16(CHILD + POS_X), 8);  // the offset taken before the facing changed
}

TEST(Block6SplitPieces, HoldEndTakesTheTableActionAndFalls) {
    struct Case {
        uint16_t index, action;
    };
    for (const Case c : {Case{0, 0x0148}, Case{1, 0x0147}, Case{2, 0x0148}}) {
        Split b;
        b.stand_in_drift();
        b.m.write8(CHILD + ANIM_FLAGS, 0x80);
        b.m.write16(CHILD + INDEX, c.index);
        // A pattern with bits set besides bit 0 tells a copy of the whole byte from one of bit 0
        // alone, which is what the afterimage takes.
        b.m.write8(P1 + SIDE_BITS, 0xA5);
        // The set-up only parks the gravity in this field; it has to reach GRAVITY at the end of
        // the hold, before the first gravity step runs.
        b.m.write32(CHILD + NEXT_GRAVITY, 0x1C00);
        // A nonzero start makes the clearing visible; a mere decrement would leave 3.
        b.m.write16(CHILD + COUNT, 4);
        // A positive result means the piece is still above the ground. With 0 the same pass would
        // go on into the landing and set a second action.
        b.gravity_result = 1;
        ASSERT_TRUE(b.child_pass(HOLD));
        EXPECT_EQ(b.m.read8(CHILD + SIDE_BITS), 0xA5);  // the whole byte
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.m.read32(CHILD + GRAVITY), 0x1C00u);
        EXPECT_EQ(b.m.read16(CHILD + COUNT), 0);
        EXPECT_EQ(b.handler_of(CHILD), FALLING);
        // The second number of each pair is the return address. 0x04D700 lies just behind the call
        // that opens FALLING at 0x04D6FA, so the fall's first frame runs in the pass that ends the
        // hold, not one pass later.
        EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_OBJECT_ACTION, 0x04D7B8}, {GRAVITY_STEP, 0x04D700},
                                                           {RANDOM_DRIFT_STEP, 0x04D708}, {UPDATE_OBJECT, 0x04D70E},
                                                           {DISPLAY, 0x04D714}}));
    }
}

TEST(Block6SplitPieces, LandingTakesTheLandingActionAndLies) {
    struct Case {
        uint16_t index, action;
    };
    for (const Case c : {Case{0, 0x014B}, Case{1, 0x014A}, Case{2, 0x014C}}) {
        Split b;
        b.stand_in_drift();
        b.m.write16(CHILD + INDEX, c.index);
        b.set_motion_of(CHILD, 0x99);
        b.gravity_result = 0;
        ASSERT_TRUE(b.child_pass(FALLING));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_TRUE(b.motion_cleared_of(CHILD));
        EXPECT_EQ(b.m.read16(CHILD + COUNT), 11);
        EXPECT_EQ(b.m.read8(CHILD + ROUTINE_TIMER), 6);
        EXPECT_EQ(b.handler_of(CHILD), FIRST_COUNT);
        // The drift belongs to the airborne branch alone, so the pass that lands must skip it.
        EXPECT_EQ(b.s.count(RANDOM_DRIFT_STEP), 0);
    }
}

TEST(Block6SplitPieces, LieEndsIntoRemoval) {
    struct Case {
        uint32_t entry;
        uint16_t count;
        uint8_t timer;
        bool closes;
    };
    // Both counters end on a signed comparison. 0x8000 is -32768, so one less counts as below zero
    // and the countdown ends, although the stored word would wrap to 0x7FFF; 0x80 does the same
    // for the byte timer. In the two closing FIRST_COUNT cases the timer is 1, so the second
    // countdown runs and expires in the same pass as the first.
    for (const Case c : {Case{FIRST_COUNT, 2, 6, false}, Case{FIRST_COUNT, 1, 1, true}, Case{FIRST_COUNT, 0x8000, 1, true},
                         Case{SECOND_COUNT, 0, 2, false}, Case{SECOND_COUNT, 0, 1, true},
                         Case{SECOND_COUNT, 0, 0x80, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.count << " " << int(c.timer));
        Split b;
        b.m.write16(CHILD + COUNT, c.count);
        b.m.write8(CHILD + ROUTINE_TIMER, c.timer);
        ASSERT_TRUE(b.child_pass(c.entry));
        // +117 := $84 only in the frame the first countdown runs out
        EXPECT_EQ(b.m.read8(CHILD + BYTE_117), c.entry == FIRST_COUNT && c.count != 2 ? 0x84 : 0);
        // The handler stays at SECOND_COUNT even when the lie closes, since the pass then leaves
        // through ANIMATE_THEN_REMOVE without storing a new one.
        EXPECT_EQ(b.handler_of(CHILD), c.entry == FIRST_COUNT && c.count == 2 ? FIRST_COUNT : SECOND_COUNT);
        EXPECT_EQ(b.routines(), c.closes ? (std::vector<uint32_t>{SET_OBJECT_ACTION, ANIMATE_THEN_REMOVE})
                                         : (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
        if (c.closes) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0030}));
        }
    }
}

TEST(Block6SplitPieces, EntriesInsideTheSetUpWords) {
    {  // $04D62C: MOVE.B D0,D6, then piece 1's branch with the registers found
        Split b;
        b.m.d(0) = 0x1234ABCD;
        b.m.d(6) = 0x55555555;
        b.m.a(4) = CHILD;
        ASSERT_TRUE(b.m.call(0x04D62C));
        EXPECT_EQ(b.s.calls_to(INIT_FROM_RECORD).at(0).d(6), 0x555555CDu);
    }
    {  // $04D698: the long on top of the stack := D0
        Split b;
        b.m.a(4) = CHILD;
        b.m.d(0) = 0x00000002;
        b.m.a(7) = 0x10F000;
        b.m.write32(0x10F000, 0x0011BCDE);
        // This entry overwrites the long at A7, where a subroutine's return address would lie, so
        // the block is run on a hand-made stack instead of being called.
        b.m.run_block(0x04D698);
        EXPECT_EQ(b.m.read32(0x10F000), 0x00000002u);
    }
    {  // $04D6D8: ORI.B #0,(A0), then +112 from whatever A3 holds and the hold's end action
        Split b;
        b.stand_in_drift();
        b.gravity_result = 1;
        b.m.a(4) = CHILD;
        b.m.a(0) = 0x101010;
        b.m.write8(0x101010, 0x5A);
        b.m.a(3) = GRANDPARENT;
        b.m.write8(GRANDPARENT + SIDE_BITS, 0x3C);
        // The fighter's byte differs from the grandparent's, so the 0x3C expected below can only
        // have come through A3.
        b.m.write8(P1 + SIDE_BITS, 0x01);
        b.m.write16(CHILD + INDEX, 1);
        ASSERT_TRUE(b.m.call(0x04D6D8));
        EXPECT_EQ(b.m.read8(0x101010), 0x5A);
        EXPECT_EQ(b.m.read8(CHILD + SIDE_BITS), 0x3C);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0147}));
        EXPECT_EQ(b.handler_of(CHILD), FALLING);
    }
}

TEST(Block6SplitPieces, AfterimageTakesTheGrandparentsBitAndTheStopAction) {
    struct Case {
        uint8_t fighter, grandparent, taken;
    };
    // The fighter's bit 0 is the opposite of the grandparent's in both cases, which shows the
    // source. In the second case 0x03 must give 0x01, so the other bits are masked off.
    for (const Case c : {Case{0x01, 0xFE, 0x00}, Case{0x00, 0x03, 0x01}}) {
        Split b;
        b.m.write8(P1 + SIDE_BITS, c.fighter);
        b.m.write8(GRANDPARENT + SIDE_BITS, c.grandparent);
        b.m.write8(CHILD + SIDE_BITS, 0x00);  // as init_object_from_record leaves it
        b.m.write16(P1 + POS_X, 0x0123);
        b.m.write16(P1 + HEIGHT, 0x0033);
        // The height is a long with the copied word in its upper half. Without the clear, the copy
        // of 0x0033 would leave 0x00337777.
        b.m.write32(CHILD + HEIGHT, 0x77777777);
        ASSERT_TRUE(b.child_pass(0x04D7BA));
        EXPECT_EQ(b.m.read8(CHILD + SIDE_BITS), c.taken);
        EXPECT_EQ(b.m.read8(CHILD + BYTE_117), 0x84);
        EXPECT_EQ(b.m.read32(CHILD + HEIGHT), 0x00330000u);  // cleared before the copy
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x003C}));
        EXPECT_EQ(b.s.registers(INIT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{0x043222}));
        EXPECT_EQ(b.routines().back(), ANIMATE_THEN_REMOVE);
        EXPECT_EQ(b.s.calls_to(ANIMATE_THEN_REMOVE).at(0).a(3), GRANDPARENT);
    }
}

TEST(Block6PieceActionTable, ActionByIndexAndTable) {
    struct Case {
        uint32_t entry, table;
        uint16_t index, action;
        uint32_t a0_after;
    };
    // The index is doubled and added to A0, which is left on the word read: 0x04D79A with index 1
    // gives 0x04D79C. The last case enters at the first table itself, whose words then run as
    // instructions before the routine proper, and the result must still be that of a normal call.
    const Case cases[] = {
        {0x04D7A0, 0x04D794, 0, 0x0148, 0x04D794}, {0x04D7A0, 0x04D79A, 1, 0x014A, 0x04D79C},
        {0x04D7A0, 0x04D79A, 2, 0x014C, 0x04D79E}, {0x04D794, 0x04D794, 1, 0x0147, 0x04D796},
    };
    for (const Case& c : cases) {
        Split b;
        b.m.a(4) = CHILD;
        b.m.a(0) = c.table;
        // The words of the first table, run as code, also read memory through A2, so it needs a
        // readable address.
        b.m.a(2) = CHILD;
        b.m.write16(CHILD + INDEX, c.index);
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.m.a(0), c.a0_after);
    }
}

// The second table is three words long and a MOVEP takes two, so the last one swallows the
// routine's first word at 0x04D7A0 as its displacement. That word no longer runs as the
// instruction that clears D0, and the upper half keeps what was loaded.
TEST(Block6PieceActionTable, SecondTableEntryAddsTheMovepWord) {
    Split b;
    // 0x101000 + 0x7000 = 0x108000, where the loop below writes. MOVEP reads every second byte,
    // hence the step of 2; the bytes 00 01 00 00 make D0 0x00010000.
    b.m.a(4) = 0x101000;
    b.m.a(3) = 0x101000;
    b.m.a(0) = 0x04D79A;
    b.m.write16(0x101000 + INDEX, 1);
    // The bytes at A4 + $7000 become D0's upper word, which the ADDA.L adds to A0.
    for (uint32_t i = 0; i < 4; ++i) b.m.write8(0x108000 + 2 * i, i == 1 ? 0x01 : 0x00);
    ASSERT_TRUE(b.m.call(0x04D79A));
    // 0x04D79A + 0x00010000 + 2 * 1, the last term being the doubled index.
    EXPECT_EQ(b.m.a(0), 0x05D79Cu);
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).d(0) >> 16, 0x0001u);
}

}  // namespace

namespace {

using namespace split6;

TEST(Block6SplitPieces, SpeedTableEntryRunsTheRomsWordsIntoPieceZero) {
    Split b;
    // These two words fill the four bytes up to 0x04D602, so execution runs on into the set-up of
    // piece 0. ORI.B with zero leaves D0 as it was.
    b.m.patch_rom(0x04D5FE, {0x0000, 0x8000});  // the last speed, ORI.B #$00,D0
    b.m.a(4) = CHILD;
    b.m.d(0) = 0x12345678;
    b.m.run_block(0x04D5FE);
    // The block stops on reaching the first outside call, so the position is not written yet and
    // the offset and gravity are checked in D0 and D2.
    EXPECT_EQ(b.m.pc(), INIT_FROM_RECORD);
    EXPECT_EQ(b.m.read16(CHILD + INDEX), 0);
    // The set-up loads its offset as a word, so the caller's upper half of D0 survives.
    EXPECT_EQ(b.m.d(0) & 0xFFFF0000u, 0x12340000u);
    EXPECT_EQ(b.m.d(0) & 0xFFFFu, 0x0008u);
    EXPECT_EQ(b.m.d(2), 0x00001200u);
    b.m.write32(CHILD + HANDLER, 0);
    expect_verified_block(b.m, 0x04D5FE);
}

}  // namespace
