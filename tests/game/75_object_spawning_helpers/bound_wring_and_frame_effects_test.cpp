// The bound effect, the pair of frame effects an animation frame requests, and their placement
// from the per-type tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Checks how two effects are requested by a frame flag, and how these and the bound effect set
// themselves up from their creator. The spawners are called with the creator in A4, and the log of
// creation calls shows what they asked for. The start handlers are then run on a block whose
// parent word names the creator. For the frame effects, the creator's type selects a column row,
// its hit code a column in it, that byte a record, and its counter and facing the entry that gives
// position and action.
constexpr uint32_t SPAWN_BOUND = 0x068EFE, CREATE_AND_RETURN = 0x068F0A, SPAWN_BY_FLAG = 0x068F12;
constexpr uint32_t BOUND_START = 0x069372, WRING_START = 0x0693DA, MESS_START = 0x06969E;
constexpr uint32_t MESS_STATE = 0x069758, SHIFT_FOR_TYPE6 = 0x069780, NO_EFFECT = 0x06959C;
constexpr uint32_t WRING_COLUMNS = 0x0694BC, WRING_RECORDS = 0x069558, MESS_COLUMNS = 0x06979A;
constexpr uint32_t MESS_RECORDS = 0x069836, COLUMN_ROW = 0x10C200, RECORD = 0x10C300, EFFECT = FIRST_FREE;
constexpr uint32_t COUNTER = 245;
constexpr uint16_t CREATOR_TYPE = 3;
constexpr uint8_t RECORD_NUMBER = 5;

TEST(FrameEffects, TheFrameFlagMakesMessFrmThenWringOnce) {
    EffectRun r;
    // Bit 4 is the request: 0x5F becomes 0x4F, with the other bits kept. Because the spawner
    // clears it, the second call below creates nothing and the log stays at two entries.
    r.m.write8(ACTOR + FRAME_FLAGS, 0x5F);
    ASSERT_TRUE(r.m.call(SPAWN_BY_FLAG));
    EXPECT_EQ(r.created(), (std::vector<uint32_t>{MESS_START, WRING_START}));
    EXPECT_EQ(r.priorities(), (std::vector<uint16_t>{0x6000, 0x6000}));
    EXPECT_EQ(r.parents(), (std::vector<uint32_t>{ACTOR, ACTOR}));
    EXPECT_EQ(r.m.read8(ACTOR + FRAME_FLAGS), 0x4F);
    ASSERT_TRUE(r.m.call(SPAWN_BY_FLAG));
    EXPECT_EQ(r.created().size(), 2u);

    EffectRun full({});  // the second creation is tried after a failed first
    full.m.write8(ACTOR + FRAME_FLAGS, 0x10);
    ASSERT_TRUE(full.m.call(SPAWN_BY_FLAG));
    EXPECT_EQ(full.created(), (std::vector<uint32_t>{MESS_START, WRING_START}));
}

TEST(BoundEffect, SpawnerReturnsTheCreationsResultAndTheEffectFacesAway) {
    EffectRun r;
    ASSERT_TRUE(r.m.call(SPAWN_BOUND));
    EXPECT_EQ(r.created(), std::vector<uint32_t>{BOUND_START});
    EXPECT_EQ(r.m.a(1), FIRST_FREE);
    EXPECT_EQ(r.m.d(7), 0u);
    EXPECT_EQ(r.m.flag(FLAG_Z), 1);

    // The second entry point takes the handler from the caller's A6. The address is arbitrary,
    // since creation stores it without running it.
    EffectRun own;
    own.m.a(6) = 0x0F1230;
    ASSERT_TRUE(own.m.call(CREATE_AND_RETURN));
    EXPECT_EQ(own.created(), std::vector<uint32_t>{0x0F1230});

    EffectRun e;
    e.set_parent(EFFECT, ACTOR);
    // Facing away means flipping bit 7 alone: 0x81 becomes 0x01. X and y are copied from the
    // creator but its height of 67 is not, so the block keeps its 9.
    e.m.write8(ACTOR + FACING, 0x81);
    e.m.write16(ACTOR + POS_X, 123);
    e.m.write16(ACTOR + POS_Y, 45);
    e.m.write16(ACTOR + HEIGHT, 67);
    e.m.write16(EFFECT + HEIGHT, 9);  // as the init record leaves it
    e.pass(BOUND_START, EFFECT);
    EXPECT_EQ(e.tag(EFFECT), " Bound  ");
    EXPECT_EQ(e.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x0693CA});
    EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x01);
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 123);
    EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 45);
    EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 9);
    EXPECT_EQ(e.actions(), std::vector<uint16_t>{0x00F5});
    EXPECT_EQ(e.m.read32(EFFECT + HANDLER), DISPLAY_TAIL);
}

// A creator of type 3 at (100, 20, 30) whose column row names record 5 in columns 0 and 31 and the
// empty record 9 in the others; the
// record's entries are (x, height, display change, action) = (10 + n, 4, 2, 40 + n) for entry n,
// and for MESS FRM the mirrored half (-(10 + n), 4, 2, 60 + n).
struct FrameEffect : EffectRun {
    // The tables of longs in ROM are patched to point at a column row and a record in writable
    // memory, which a test can still alter after construction. Column bytes 0 and 31 carry 0xC0
    // above the record number, so the lookup has to drop those two bits to reach record 5. Record
    // 9 points at NO_EFFECT, which makes the effect end.
    FrameEffect(bool mess, uint8_t hit_code, uint8_t counter = 0, uint8_t facing = 0) {
        set_parent(EFFECT, ACTOR);
        m.write16(ACTOR + TYPE, CREATOR_TYPE);
        m.write8(ACTOR + HIT_CODE, hit_code);
        m.write8(ACTOR + COUNTER, counter);
        m.write8(ACTOR + FACING, facing);
        m.write16(ACTOR + POS_X, 100);
        m.write16(ACTOR + POS_Y, 20);
        m.write16(ACTOR + HEIGHT, 30);
        m.write32(ACTOR + RELATED_OBJECT, RELATED);
        m.write16(EFFECT + DISPLAY_ATTR, 0x1000);
        patch_long((mess ? MESS_COLUMNS : WRING_COLUMNS) + 4 * CREATOR_TYPE, COLUMN_ROW);
        for (uint32_t column = 0; column < 32; ++column)
            m.write8(COLUMN_ROW + column, (column == 0 || column == 31) ? 0xC0 | RECORD_NUMBER : 0x09);
        patch_long((mess ? MESS_RECORDS : WRING_RECORDS) + 4 * RECORD_NUMBER, RECORD);
        patch_long((mess ? MESS_RECORDS : WRING_RECORDS) + 4 * 9, NO_EFFECT);
        for (uint16_t n = 0; n < 8; ++n) {
            // A WRING entry is 8 bytes. A MESS FRM entry is 16, with the mirrored half 8 bytes in,
            // so entry 2 starts at RECORD + 32 and its mirrored half at RECORD + 40.
            const uint32_t entry = RECORD + n * (mess ? 16 : 8);
            write_entry(entry, static_cast<int16_t>(10 + n), static_cast<uint16_t>(40 + n));
            if (mess) write_entry(entry + 8, static_cast<int16_t>(-(10 + n)), static_cast<uint16_t>(60 + n));
        }
    }
    void write_entry(uint32_t entry, int16_t x, uint16_t action) {
        m.write16(entry, static_cast<uint16_t>(x));
        m.write16(entry + 2, 4);
        m.write16(entry + 4, 2);
        m.write16(entry + 6, action);
    }
};

TEST(WringEffect, PlacesTheEntryOfTheCountersStepAndFacesAwayExceptForAction15) {
    struct Case {
        uint8_t hit_code, counter, facing;
        int16_t x;
        uint16_t action;
        uint8_t effect_facing;
    };
    // The column is (hit code - 56) modulo 32 and the entry is the counter modulo 8. For hit code
    // 120, counter 3 and facing 0x01, the column is 64 modulo 32 = 0 and entry 3 holds x 13 and
    // action 43; the nonzero facing gives 100 - 13 = 87, and flipping bit 7 gives 0x81.
    const Case cases[] = {
        {56, 0, 0x00, 110, 40, 0x80},  {87, 9, 0x00, 111, 41, 0x80},  // column 0 and 31, entry 1
        {88, 7, 0x80, 83, 47, 0x00},   {120, 3, 0x01, 87, 43, 0x81},  // any facing bit negates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.hit_code) << " " << int(c.counter));
        FrameEffect r(false, c.hit_code, c.counter, c.facing);
        r.pass(WRING_START, EFFECT);
        EXPECT_EQ(r.tag(EFFECT), " Wring  ");
        EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x0694AE});
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(EFFECT + POS_X)), c.x);
        EXPECT_EQ(r.m.read16(EFFECT + POS_Y), 20);
        EXPECT_EQ(r.m.read16(EFFECT + HEIGHT), 34);
        EXPECT_EQ(r.m.read16(EFFECT + DISPLAY_ATTR), 0x1002);
        EXPECT_EQ(r.m.read8(EFFECT + FACING), c.effect_facing);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{c.action});
        // The creator's counter goes up by one without being reduced to the entry range: 9 selects
        // entry 1 and becomes 10.
        EXPECT_EQ(r.m.read8(ACTOR + COUNTER), static_cast<uint8_t>(c.counter + 1));
        EXPECT_EQ(r.m.read32(EFFECT + HANDLER), DISPLAY_TAIL);
    }
    // Entry 0's action word, at offset 6, is replaced by 15. The effect then copies the creator's
    // 0x80 where the flip would have given 0x00.
    FrameEffect keeps(false, 56, 0, 0x80);
    keeps.m.write16(RECORD + 6, 15);
    keeps.pass(WRING_START, EFFECT);
    EXPECT_EQ(keeps.m.read8(EFFECT + FACING), 0x80);
}

TEST(FrameEffects, EndAtOnceOutsideTheHitCodesOrOnTheEmptyRecord) {
    for (bool mess : {false, true}) {
        // 55 lies just below the first accepted code, 56; 184 is past the upper limit, and 255 and
        // 0 are the extremes of the byte.
        for (uint8_t hit_code : {55, 184, 255, 0}) {
            FrameEffect r(mess, hit_code);
            r.pass(mess ? MESS_START : WRING_START, EFFECT);
            EXPECT_EQ(r.m.read32(EFFECT + HANDLER), REMOVE_TASK) << mess << " " << int(hit_code);
            EXPECT_TRUE(r.actions().empty());
        }
        FrameEffect empty(mess, 60);  // column 4: the empty record
        empty.pass(mess ? MESS_START : WRING_START, EFFECT);
        EXPECT_EQ(empty.m.read32(EFFECT + HANDLER), REMOVE_TASK);
        EXPECT_TRUE(empty.actions().empty());
    }
}

TEST(MessFrmEffect, TakesTheHalfOfTheCreatorsFacingWithoutCountingOrTurning) {
    struct Case {
        uint8_t counter, facing;
        int16_t x;
        uint16_t action;
    };
    // Hit code 87 selects column 31 throughout. A nonzero facing picks the mirrored half, whose x
    // is already negative and is added as it stands: counter 15 gives entry 7, so 100 - 17 = 83
    // with action 67.
    const Case cases[] = {{0, 0x00, 110, 40}, {2, 0x00, 112, 42}, {2, 0x40, 88, 62}, {15, 0x80, 83, 67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.counter) << " " << int(c.facing));
        FrameEffect r(true, 87, c.counter, c.facing);
        r.m.write8(EFFECT + FACING, 0x33);  // as the init record leaves it
        r.pass(MESS_START, EFFECT);
        EXPECT_EQ(r.tag(EFFECT), "MESS FRM");
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(EFFECT + POS_X)), c.x);
        EXPECT_EQ(r.m.read16(EFFECT + HEIGHT), 34);
        EXPECT_EQ(r.m.read16(EFFECT + DISPLAY_ATTR), 0x1002);
        EXPECT_EQ(r.m.read8(EFFECT + FACING), 0x33);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{c.action});
        // Unlike WRING, this effect leaves the creator's counter alone, so running it does not
        // change which entry comes next.
        EXPECT_EQ(r.m.read8(ACTOR + COUNTER), c.counter);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(EFFECT + HANDLER), MESS_STATE);
    }
}

// The type is read from the object that the creator's RELATED_OBJECT names, not from the creator.
// Types 5 and 7 show that the match is exact: 6 alone turns action 40 into 48.
TEST(MessFrmEffect, PlaysEightActionsLaterForAnOwnerOfType6) {
    for (uint16_t type : {5, 6, 7}) {
        FrameEffect r(true, 56);
        r.m.write16(RELATED + TYPE, type);
        r.pass(MESS_START, EFFECT);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{static_cast<uint16_t>(type == 6 ? 48 : 40)}) << type;
    }
    // Called directly, the helper expects the creator in A3 and the action in D0. It adds 8, keeps
    // the high word 0xABCD and leaves the related object in A2.
    EffectRun shift;
    shift.m.a(3) = ACTOR;
    shift.m.write32(ACTOR + RELATED_OBJECT, RELATED);
    shift.m.write16(RELATED + TYPE, 6);
    shift.m.d(0) = 0xABCD0100;
    ASSERT_TRUE(shift.m.call(SHIFT_FOR_TYPE6));
    EXPECT_EQ(shift.m.d(0), 0xABCD0108u);
    EXPECT_EQ(shift.m.a(2), RELATED);
}

TEST(MessFrmEffect, EndsOnTheAnimationsEndOrTheFramesEndFlag) {
    struct Case {
        uint8_t anim_flags, frame_flags;
        bool ends;
    };
    // Either bit is enough to end: bit 7 of ANIM_FLAGS or bit 6 of the effect's own FRAME_FLAGS.
    // 0x7F and 0xBF set all the bits except these, and the effect goes on.
    const Case cases[] = {{0x00, 0x00, false}, {0x80, 0x00, true}, {0x00, 0x40, true}, {0x7F, 0xBF, false}};
    for (const Case& c : cases) {
        EffectRun r;
        r.m.write32(EFFECT + HANDLER, MESS_STATE);
        r.m.write8(EFFECT + ANIM_FLAGS, c.anim_flags);
        r.m.write8(EFFECT + FRAME_FLAGS, c.frame_flags);
        r.pass(MESS_STATE, EFFECT);
        // The update and display calls are made even on the pass that ends the effect, so its last
        // frame is still shown.
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(EFFECT + HANDLER), c.ends ? REMOVE_TASK : MESS_STATE)
            << int(c.anim_flags) << " " << int(c.frame_flags);
    }
}

}  // namespace
