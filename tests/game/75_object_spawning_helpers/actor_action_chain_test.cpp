// The actor's action-or-hold state, the lookup of its action, the picked action it plays and
// the eight-frame hold of the actor and its parent.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Drives the actor's states and their lookup routine on the emulated machine, with the tables they
// read patched to known values. The looked-up value decides the path: not zero sends the actor to
// its picked action, which runs until its animation ends and the finish routine is called; zero
// leads to the hold tests, and when those pass the actor and its parent both go on an eight-pass
// hold with their old handlers saved in PENDING.
constexpr uint32_t ACTION_OR_HOLD = 0x06A43E, LOOKUP = 0x06A4D0, LOOKUP_DECODE = 0x06A500;
constexpr uint32_t LOOKUP_ZERO = 0x06A506, LOOKUP_READ = 0x06A50C, START_PICKED = 0x06A514;
constexpr uint32_t RUN_PICKED = 0x06A540, SELECT_TABLE = 0x06A574, MARK_168 = 0x06A5A8;
constexpr uint32_t HOLD_A = 0x06A5DC, HOLD_A_STEP = 0x06A5EE, HOLD_B = 0x06A608, HOLD_B_STEP = 0x06A61A;
constexpr uint32_t TABLES_BY_PLAYER = 0x06A598, MODE_27_TABLE = 0x06A688, HOLD_STATES = 0x06A4A4;
constexpr uint32_t MARK_STATES = 0x06A6DE, SIDE_TABLE = 0x10C500;
constexpr uint32_t UPDATE_FIGHTER = 0x00EA14, HIT_LIST = 0x031120, FINISH_LINKED = 0x046A70;
constexpr uint32_t MODE_CODE = 230, MOTION_FLAG = 140;

// An actor acting on the target (player 0), with its parent; the side table holds $0A00 + n for
// state n and the mode-27 table $0B00 + n.
struct Actor : EffectRun {
    explicit Actor(uint16_t state) {
        m.write32(ACTOR + LINKED_OBJECT, TARGET);
        m.write16(ACTOR + STATE_INDEX, state);
        set_parent(ACTOR, PARENT);
        for (uint32_t i = 0; i < 4; ++i) patch_long(TABLES_BY_PLAYER + 4 * i, SIDE_TABLE + 0x20 * i);
        for (uint16_t n = 0; n < 8; ++n) {
            // The value names its own source: table i and state n give $0A00 + $10 * i + n, so
            // $0A25 can have come from table 2, state 5 and nowhere else.
            for (uint32_t i = 0; i < 4; ++i) m.write16(SIDE_TABLE + 0x20 * i + 2 * n, static_cast<uint16_t>(0x0A00 + 0x10 * i + n));
            patch_word(MODE_27_TABLE + 2 * n, static_cast<uint16_t>(0x0B00 + n));
        }
        for (uint32_t service : {UPDATE_FIGHTER, HIT_LIST, FINISH_LINKED}) s.stand_in(service);
    }
};

TEST(ActorStateLookup, ReadsTheTargetsTableExceptInStates5And6BesideAType2Parent) {
    struct Case {
        uint16_t state, parent_type;
        uint8_t player, mode;
        uint16_t value;
    };
    // The table is picked by the low two bits of the player number, so 5 reads table 1 and gives
    // $0A13. In states 5 and 6 beside a type-2 parent the number counts as signed: $FF is -1,
    // below 2, and gets zero, while 2 goes on to its table. Mode 27 reads its own table even in
    // state 6.
    const Case cases[] = {
        {3, 2, 0, 0, 0x0A03},   {3, 2, 5, 0, 0x0A13},   {3, 2, 0, 27, 0x0B03},  // side, low bits, mode 27
        {5, 2, 0, 0, 0x0000},   {6, 2, 0xFF, 0, 0x0000}, {6, 2, 1, 0, 0x0000},  // zeroed, negative passes
        {5, 3, 0, 0, 0x0A05},   {5, 2, 2, 0, 0x0A25},   {6, 2, 0, 27, 0x0B06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " " << c.parent_type << " " << int(c.player) << " " << int(c.mode));
        Actor r(c.state);
        r.m.write16(PARENT + TYPE, c.parent_type);
        r.m.write8(TARGET + PLAYER_INDEX, c.player);
        r.m.write8(TARGET + MODE_CODE, c.mode);
        r.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(r.m.call(LOOKUP));
        EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), c.value);
        EXPECT_EQ(r.m.flag(FLAG_Z), c.value == 0);
        const bool reads_parent = (c.state == 5 || c.state == 6) && static_cast<int8_t>(c.player) < 2 && c.mode != 27;
        // A3 is left on the last object looked at, so it shows how far the checks went: {5, 3, 0,
        // 0} reaches the parent, finds type 3 and still reads the table.
        EXPECT_EQ(r.m.a(3), reads_parent ? PARENT : TARGET);
        EXPECT_EQ(r.m.d(0) >> 16, c.value == 0 ? 0u : 0xABCDu);
    }
}

TEST(ActorStateLookup, TheTailEntriesReadOrClearWithoutTheStateChecks) {
    Actor r(5);
    r.m.a(0) = SIDE_TABLE;
    // This entry takes a state number and doubles it, so 6 reads the word at +12; the read entry
    // further on takes the byte offset itself, so 8 gives state 4. A0 is not set again between the
    // calls.
    r.m.d(0) = 6;
    r.m.d(2) = 0x01;
    ASSERT_TRUE(r.m.call(LOOKUP_DECODE));
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x0A06);
    EXPECT_EQ(r.m.d(2), 0x11u);
    r.m.d(0) = 8;
    ASSERT_TRUE(r.m.call(LOOKUP_READ));
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x0A04);
    r.m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(r.m.call(LOOKUP_ZERO));
    EXPECT_EQ(r.m.d(0), 0u);
    EXPECT_EQ(r.m.flag(FLAG_Z), 1);
}

TEST(ActionOrHold, MovesOnToThePickedActionWhenTheValueIsNotZero) {
    Actor r(3);
    r.pass(ACTION_OR_HOLD, ACTOR);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), START_PICKED);
}

TEST(ActionOrHold, HoldsTheActorAndItsParentOnlyWhenEveryTestPasses) {
    struct Case {
        uint8_t player, anim_flags, hold_byte, motion_flag;
        bool holds;
    };
    // Beyond a zero lookup, a hold needs the player number less 2 to be negative as a byte, bit 4
    // of the animation flags, a byte other than zero for the state in HOLD_STATES, and a clear
    // motion flag. $82 less 2 is $80, negative, and holds; $81 less 2 is $7F and does not.
    const Case cases[] = {
        {0, 0x10, 1, 0, true},  {1, 0x10, 1, 0, true},  {0x82, 0x10, 1, 0, true},  // minus 2 negative
        {2, 0x10, 1, 0, false}, {0x81, 0x10, 1, 0, false},
        {0, 0xEF, 1, 0, false}, {0, 0x10, 0, 0, false}, {0, 0x10, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.player) << " " << int(c.anim_flags) << " " << int(c.hold_byte));
        Actor r(5);
        r.m.write16(PARENT + TYPE, 2);  // state 5 beside a type-2 parent: the value is 0
        r.m.write8(TARGET + PLAYER_INDEX, c.player);
        // The byte offset 10 is state 5. Without these zeros the lookup could return a value, and
        // the pass would go to the picked action before the hold tests.
        r.m.write16(SIDE_TABLE + 0x40 + 10, 0);  // players 2 and $82 read a zero too
        r.m.write16(SIDE_TABLE + 0x20 + 10, 0);
        r.m.write8(ACTOR + ANIM_FLAGS, c.anim_flags);
        r.patch_byte(HOLD_STATES + 5, c.hold_byte);
        r.m.write8(PARENT + MOTION_FLAG, c.motion_flag);
        r.m.write32(ACTOR + HANDLER, ACTION_OR_HOLD);
        r.m.write32(PARENT + HANDLER, 0x0F2000);
        r.pass(ACTION_OR_HOLD, ACTOR);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.holds ? HOLD_A : ACTION_OR_HOLD);
        EXPECT_EQ(r.m.read32(PARENT + HANDLER), c.holds ? HOLD_B : 0x0F2000u);
        if (c.holds) {
            EXPECT_EQ(r.m.read32(ACTOR + PENDING), ACTION_OR_HOLD);
            EXPECT_EQ(r.m.read32(PARENT + PENDING), 0x0F2000u);
        }
    }
}

TEST(PickedAction, StopsTheActorAndPlaysTheLookedUpAction) {
    Actor r(3);
    for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED}) r.m.write32(ACTOR + field, 0x1234);
    r.pass(START_PICKED, ACTOR);
    for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED}) EXPECT_EQ(r.m.read32(ACTOR + field), 0u);
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0A03});
    EXPECT_TRUE(services::every_action_flagged(r.s));
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RUN_PICKED);
}

TEST(PickedAction, State24TakesTheParentsSideFlagOnEveryPassAndTheEndGoesToTheLibrary) {
    struct Case {
        uint16_t state;
        uint8_t anim_flags;
        uint8_t side_flag;
        std::vector<uint32_t> routines;
    };
    // State 24 copies the parent's $5A even on the pass that finds the animation ended ($80);
    // state 23 keeps its own $11 in both cases.
    const Case cases[] = {{24, 0x00, 0x5A, {UPDATE_FIGHTER, HIT_LIST}}, {24, 0x80, 0x5A, {FINISH_LINKED}},
                          {23, 0x00, 0x11, {UPDATE_FIGHTER, HIT_LIST}}, {23, 0x80, 0x11, {FINISH_LINKED}}};
    for (const Case& c : cases) {
        Actor r(c.state);
        r.m.write8(PARENT + SIDE_FLAG, 0x5A);
        r.m.write8(ACTOR + SIDE_FLAG, 0x11);
        r.m.write8(ACTOR + ANIM_FLAGS, c.anim_flags);
        r.pass(RUN_PICKED, ACTOR);
        EXPECT_EQ(r.m.read8(ACTOR + SIDE_FLAG), c.side_flag) << c.state;
        EXPECT_EQ(r.s.routines(), c.routines) << c.state;
    }
}

TEST(PickedAction, TableChoiceAndTheMoveTableMark) {
    Actor r(2);
    r.m.write8(TARGET + PLAYER_INDEX, 6);
    r.m.d(0) = 0xABCD0000;
    ASSERT_TRUE(r.m.call(SELECT_TABLE));
    EXPECT_EQ(r.m.a(0), SIDE_TABLE + 0x40);
    EXPECT_EQ(r.m.d(0), 0xABCD0008u);
    EXPECT_EQ(r.m.a(3), TARGET);

    struct Case {
        uint8_t player, anim_flags, table_byte;
        bool marks;
    };
    // The limit on the player is not signed here: $FF is refused, though the lookup above treats
    // it as below 2. A table byte of $80 marks as well as 1, and $DF fails because it lacks bit 5
    // alone.
    const Case cases[] = {{0, 0x20, 1, true}, {1, 0x20, 0x80, true}, {2, 0x20, 1, false}, {0xFF, 0x20, 1, false},
                          {0, 0xDF, 1, false}, {0, 0x20, 0, false}};
    for (const Case& c : cases) {
        Actor m168(4);
        m168.m.write8(TARGET + PLAYER_INDEX, c.player);
        m168.m.write8(ACTOR + ANIM_FLAGS, c.anim_flags);
        m168.patch_byte(MARK_STATES + 4, c.table_byte);
        m168.m.write8(ACTOR + 168, 0x12);
        m168.m.a(3) = 0x00ABCDEF;
        ASSERT_TRUE(m168.m.call(MARK_168));
        EXPECT_EQ(m168.m.read8(ACTOR + 168), c.marks ? 0xFF : 0x12) << int(c.player) << " " << int(c.anim_flags);
        EXPECT_EQ(m168.m.a(3), 0x00ABCDEFu);
    }
}

TEST(EightFrameHold, ShowsEachObjectOnEightPassesAndThenRestoresItsSavedHandler) {
    for (bool b : {false, true}) {
        EffectRun r;
        r.m.write8(ACTOR + HOLD_FLAGS, 0x55);
        r.m.write32(ACTOR + PENDING, 0x0F3000);
        r.m.write32(ACTOR + HANDLER, b ? HOLD_B : HOLD_A);
        for (int pass = 1; pass <= 8; ++pass) {
            ASSERT_NE(r.m.read32(ACTOR + HANDLER), 0x0F3000u) << pass;
            r.next_pass(ACTOR);
            if (pass == 1) {
                EXPECT_EQ(r.m.read8(ACTOR + 139), 7);
                EXPECT_EQ(r.m.read8(ACTOR + HOLD_FLAGS), 0xD5);
                EXPECT_EQ(r.m.read32(ACTOR + HANDLER), b ? HOLD_B_STEP : HOLD_A_STEP);
            }
            // The change halfway shows that PENDING is read when the hold ends, not copied when it
            // begins, so a handler put there during the hold is the one that comes next.
            if (pass == 5) r.m.write32(ACTOR + PENDING, 0x0F3100);  // whatever +12 holds at the end
        }
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x0F3100u);
        // $55 gained bit 7 for the hold ($D5); the end clears bits 7 and 6 together and leaves
        // $15.
        EXPECT_EQ(r.m.read8(ACTOR + HOLD_FLAGS), 0x15);
        EXPECT_EQ(r.m.read8(ACTOR + 139), 0);
        EXPECT_EQ(r.s.routines(), std::vector<uint32_t>(8, ADD_TO_DISPLAY_LIST));
    }
}

}  // namespace
