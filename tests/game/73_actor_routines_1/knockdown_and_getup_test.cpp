// The knock-down chain from the throw to the rise, the rise and stand with the kind-5 override,
// upright_handler, the down action, the column of the action tables and the motion reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_routines_fixture.h"

namespace {

using namespace actor_routines;

// Runs a fighter's knock-down and rise routines by address and checks the RAM fields, registers
// and calls they leave. State travels in the object at A4: a pass runs the handler stored at
// +HANDLER, which may store the next one, in the order START_FALL, FALL, BOUNCE_WAIT, BOUNCE_FALL,
// DOWN_START, DOWN, RISE_WAIT, UPRIGHT. ChainRun replaces the rise and down action setters too, so
// the chain tests see only that they are called, while ActionRun lets them run on patched tables.
// Some tests enter inside an instruction or a table, where the same bytes act as different code,
// and pin that result as well.
constexpr uint32_t START_FALL = 0x063492, FALL = 0x0634B4, BOUNCE_WAIT = 0x06350A, BOUNCE_FALL = 0x063522;
constexpr uint32_t BOUNCE_FALL_INSIDE = 0x06353A, DOWN_START = 0x063564, DOWN = 0x06357C;
constexpr uint32_t RISE_WAIT = 0x063594, UPRIGHT = 0x0635B6, SET_DOWN_ACTION = 0x0635C4;
constexpr uint32_t SET_RISE_ACTION = 0x063612, STAND_TABLE_AS_BIT_CLEARS = 0x06366C, SET_STAND_ACTION = 0x0636A0;
constexpr uint32_t STAND_TABLE_WORDS = 0x063708, STAND_TABLE_WORDS_2 = 0x06370C;
constexpr uint32_t RISE_TABLE_INDEX = 0x06372E, TYPE5_OVERRIDE = 0x063768, RESET_MOTION = 0x0637D8;
constexpr uint32_t RESET_MOTION_INSIDE = 0x063808, RESET_MOTION_TAIL = 0x06380A, RISE_SOUND = 0x063822;
constexpr uint32_t RISE_SOUND_BRANCH = 0x063828, RISE_SOUND_INSIDE = 0x06383C;
constexpr uint32_t DOWN_TABLE = 0x0635F6, RISE_TABLE = 0x063630, STAND_TABLE = 0x0636BE;

// The services of the chain, stood in; the fighter update moves the height by vel_height.
struct ChainRun {
    GameMachine m;
    // Routines in this list are recorded instead of run, so SET_DOWN_ACTION and SET_RISE_ACTION
    // show up as single calls and no action table is read.
    ActorServices s{m, {SET_JUMP_FROM_TYPE_TABLES, SET_UNIT_SPEED, DISPATCH_BY_TYPE_B, DISPATCH_BY_TYPE_A,
                        PUT_OBJECT_ON_GROUND, QUEUE_STAGE_DEPENDENT_SOUND, SET_OBJECT_ACTION, SPAWN_SMOKE_MANAGER,
                        UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_DOWN_ACTION, SET_RISE_ACTION}};
    ChainRun() {
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        // This step comes after the handler in a pass. A landing therefore has to clear the
        // velocity at +60 as well as the height, or the height would be carried below 0 again.
        s.effects[UPDATE_FIGHTER_OBJECT] = [](GameMachine& g) {
            g.write32(ACTOR + HEIGHT, g.read32(ACTOR + HEIGHT) + g.read32(ACTOR + 60));
        };
    }
    void pass() { s.frame(); }
    static std::vector<uint32_t> tail() { return {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}; }
};

// The second half restages the fields just before a landing instead of running the arc out, so the
// landing numbers do not depend on the earlier passes.
TEST(KnockdownChain, ThrowThenFallUntilTheGround) {
    ChainRun r;
    r.m.write32(ACTOR + HANDLER, START_FALL);
    r.m.write32(ACTOR + HEIGHT, 0x00030000);
    r.m.write32(ACTOR + 68, 0x00000000);
    r.m.write32(ACTOR + 72, 0x00010000);  // gravity
    r.m.write32(ACTOR + ATTACK_BITS, 0x11111111);
    r.pass();
    // The old bits are gone, so the long is overwritten and not ORed: an OR would have left
    // 0x11311111.
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_JUMP_FROM_TYPE_TABLES, SET_UNIT_SPEED, DISPATCH_BY_TYPE_B,
                                                    PUT_OBJECT_ON_GROUND, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    // D1 = 0 picks the first jump speed of the type's row; the bounce later passes 4 for the
    // second.
    EXPECT_EQ(r.s.first(SET_JUMP_FROM_TYPE_TABLES).d1, 0u);
    // A3 must already hold the linked object here, because the jump setter takes the horizontal
    // direction from that object's side.
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);
    EXPECT_EQ(r.s.recorder.calls()[3].a(3), OTHER);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), FALL);
    // vspeed 0, -1, -2: height 3 -> 3 -> 2; the third step reaches 0 exactly and lands.
    r.pass();
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), FALL);
    r.m.write32(ACTOR + 60, 0);
    // Zeroed so that the 9 read back below can only come from the landing.
    r.m.write16(SCROLL_BLOCK_COUNTER, 0);
    // 2.0 with a vspeed of -2.0 gives exactly 0, the highest result that still lands.
    r.m.write32(ACTOR + HEIGHT, 0x00020000);
    r.m.write32(ACTOR + 68, 0xFFFE0000);
    // 0xFFFE0000 - 0x1234 = 0xFFFDEDCC, so a landing that cleared only the high word of +68 would
    // leave 0xEDCC behind and fail the test.
    r.m.write32(ACTOR + 72, 0x00001234);  // the step leaves vspeed with both words set
    r.pass();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{PUT_OBJECT_ON_GROUND, QUEUE_STAGE_DEPENDENT_SOUND,
                                                    SET_OBJECT_ACTION, SPAWN_SMOKE_MANAGER, DISPATCH_BY_TYPE_A,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0x1A1u);
    EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + 60), 0u);
    // The bounce depends on this zero: the jump setter changes nothing when it finds a non-zero
    // vspeed at +68.
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0u);
    EXPECT_EQ(r.m.read8(ACTOR + 139), 3);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), BOUNCE_WAIT);
}

TEST(KnockdownChain, FallHandlerLandsAtZeroAndNotAbove) {
    struct Case {
        uint32_t height, vspeed;
        bool lands;
    };
    // The signed sum of height and vspeed decides. 1.0 - 1.0 = 0 lands; 0x00010000 + 0xFFFF0001
    // leaves 1, a 65536th above the ground, and keeps falling; 0 + 0xFFFFFFFF is -1 and lands; a
    // positive vspeed at height 5.0 stays up.
    const Case cases[] = {{0x00010000, 0xFFFF0000, true}, {0x00010000, 0xFFFF0001, false},
                          {0x00000000, 0xFFFFFFFF, true}, {0x00050000, 0x00010000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.height << " " << c.vspeed);
        ChainRun r;
        r.m.write32(ACTOR + HANDLER, FALL);
        r.m.write32(ACTOR + HEIGHT, c.height);
        r.m.write32(ACTOR + 68, c.vspeed);
        r.pass();
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.lands ? BOUNCE_WAIT : FALL);
        // The pass that lands still runs through the common tail, so the actor is updated and
        // listed for hits on that pass too.
        EXPECT_EQ(r.s.targets().back(), ADD_TO_HIT_LIST);
    }
}

TEST(KnockdownChain, BounceWaitCountsSignedFromThree) {
    // The bounce starts on the pass that brings the count to 0, so 3 lasts three passes. DOWN
    // waits for a negative result instead and lasts one pass longer than its count.
    for (const CountCase& c : SIGNED_COUNTS) {
        SCOPED_TRACE(int(c.count));
        ChainRun r;
        r.m.write32(ACTOR + HANDLER, BOUNCE_WAIT);
        r.m.write8(ACTOR + 139, c.count);
        r.pass();
        EXPECT_EQ(r.m.read8(ACTOR + 139), static_cast<uint8_t>(c.count - 1));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.ends ? BOUNCE_FALL : BOUNCE_WAIT);
        if (c.ends) {
            EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_JUMP_FROM_TYPE_TABLES, UPDATE_FIGHTER_OBJECT,
                                                            ADD_TO_HIT_LIST}));
            // 4 selects the second speed of the type's row, and with it the jump setter returns
            // before giving any horizontal speed.
            EXPECT_EQ(r.s.first(SET_JUMP_FROM_TYPE_TABLES).d1, 4u);
        } else {
            EXPECT_EQ(r.s.targets(), ChainRun::tail());
        }
    }
    ChainRun r;  // from the landing: the bounce starts on the third pass
    r.m.write32(ACTOR + HANDLER, BOUNCE_WAIT);
    r.m.write8(ACTOR + 139, 3);
    r.pass();
    r.pass();
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), BOUNCE_WAIT);
    r.pass();
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), BOUNCE_FALL);
}

// Unlike the first landing, this one calls neither SET_OBJECT_ACTION nor DISPATCH_BY_TYPE_A; the
// next action comes from DOWN_START a pass later. Height 0.5 with vspeed -1.0 gives -0.5, so the
// ground is crossed, not met, and the height must be put back to 0.
TEST(KnockdownChain, SecondLandingStopsTheActorWithoutAnAction) {
    ChainRun r;
    r.m.write32(ACTOR + HANDLER, BOUNCE_FALL);
    fill_motion(r.m, 0x11111111);
    r.m.write32(ACTOR + HEIGHT, 0x00008000);
    r.m.write32(ACTOR + 68, 0xFFFF0000);
    r.pass();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{QUEUE_STAGE_DEPENDENT_SOUND, SPAWN_SMOKE_MANAGER,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 9);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), DOWN_START);

    ChainRun up;  // still in the air: only the tail
    up.m.write32(ACTOR + HANDLER, BOUNCE_FALL);
    up.m.write32(ACTOR + 68, 0x00010000);
    up.pass();
    EXPECT_EQ(up.s.targets(), ChainRun::tail());
    EXPECT_EQ(up.m.read32(ACTOR + HANDLER), BOUNCE_FALL);
}

TEST(KnockdownChain, InsideTheSecondLandingsClearing) {
    ChainRun r;
    r.m.d(0) = 0x0000FFF0;  // -16: the byte at A4 + 40
    fill_motion(r.m, 0x11111111);
    r.m.write8(ACTOR + 40, 0x01);
    r.m.write32(ACTOR + HANDLER, BOUNCE_FALL);
    r.s.clear();
    // The entry lies past the sound, the scroll counter and the first two motion clears. That is
    // why the counter stays 0, no sound is queued and two longs keep 0x11111111.
    ASSERT_TRUE(r.m.call(BOUNCE_FALL_INSIDE));
    EXPECT_EQ(r.m.read8(ACTOR + 40), 0x00);  // ORed to $AD, then cleared with the height
    EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{0x11111111, 0x11111111, 0, 0, 0, 0}));
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 0);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SPAWN_SMOKE_MANAGER, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
}

TEST(KnockdownChain, InsideTheSecondLandingsClearingOrsTheIndexedByte) {
    ChainRun r;
    // An index of 0x100 moves the target to +312, away from the height and motion fields, so the
    // OR result is not wiped before it can be read, as it is in the test above.
    r.m.d(0) = 0x00000100;
    r.m.write8(ACTOR + 56 + 0x100, 0x01);
    ASSERT_TRUE(r.m.call(BOUNCE_FALL_INSIDE));
    EXPECT_EQ(r.m.read8(ACTOR + 56 + 0x100), 0xAD);
}

TEST(KnockdownChain, DownStartClearsTheHeightAndLiesEighteenPasses) {
    ChainRun r;
    r.m.write32(ACTOR + HANDLER, DOWN_START);
    r.m.write32(ACTOR + HEIGHT, 0x00401234);  // switched here still in the air
    r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    // Set to 0xFF to see when it is reset: it has to survive the start pass and the whole time
    // lying down, and go to 0 only with the rise.
    r.m.write8(FRAME_PACING, 0xFF);
    r.pass();
    EXPECT_EQ(r.m.read32(ACTOR + HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0u);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_DOWN_ACTION, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    // From 17 the next seventeen passes count down to 0, all still in DOWN; the eighteenth makes
    // it -1 and starts the rise.
    EXPECT_EQ(r.m.read8(ACTOR + 139), 17);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), DOWN);
    for (int pass = 1; pass <= 17; ++pass) {
        r.pass();
        ASSERT_EQ(r.m.read32(ACTOR + HANDLER), DOWN) << pass;
    }
    EXPECT_EQ(r.m.read8(FRAME_PACING), 0xFF);
    r.pass();  // the eighteenth pass after the start pass
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_RISE_ACTION, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read8(FRAME_PACING), 0);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RISE_WAIT);
}

TEST(KnockdownChain, DownHandlerEndsOnANegativeCount) {
    // The sign of the decremented byte decides: 0x00 becomes 0xFF and rises, 0x01 becomes 0 and
    // waits, 0x80 wraps to 0x7F and waits, 0x81 becomes 0x80 and rises.
    const std::pair<uint8_t, bool> cases[] = {{0x00, true}, {0x01, false}, {0x80, false}, {0x81, true}, {0xFF, true}};
    for (auto [count, rises] : cases) {
        SCOPED_TRACE(int(count));
        ChainRun r;
        r.m.write32(ACTOR + HANDLER, DOWN);
        r.m.write8(ACTOR + 139, count);
        r.pass();
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), rises ? RISE_WAIT : DOWN);
    }
}

// The rise and stand with the tables' actions and the kind-5 override.
struct ActionRun {
    GameMachine m;
    // The action setters are left out of this list, so their own code runs and the action they
    // choose can be read from D0 of the recorded SET_OBJECT_ACTION call.
    ActorServices s{m, {SET_OBJECT_ACTION, QUEUE_SOUND, TOGGLE_PHASE_BYTE, CLEAR_ATTACK_STATE,
                        UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}};
    // Each patched word carries its table in the top digit and its word index in the rest, so an
    // action read back names its cell: 0x2011 is stand word 17, which is kind 4, second column.
    ActionRun(uint16_t kind) {
        m.a(4) = ACTOR;
        m.write16(ACTOR + TYPE, kind);
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        std::vector<uint16_t> rise, stand, down;
        // 56 words are 14 kinds of four columns, and the stand table then ends at 0x06372E, where
        // RISE_TABLE_INDEX begins. The rise patch stops at 30 words because 0x063630 + 60 is
        // STAND_TABLE_AS_BIT_CLEARS, which another test runs.
        for (uint16_t i = 0; i < 56; ++i) {
            if (i < 30) rise.push_back(static_cast<uint16_t>(0x1000 + i));  // the rest is placed code
            stand.push_back(static_cast<uint16_t>(0x2000 + i));
        }
        // The down table has one word per kind. 0x0635F6 + 28 is SET_RISE_ACTION, so a longer
        // patch would overwrite that routine.
        for (uint16_t i = 0; i < 14; ++i) down.push_back(static_cast<uint16_t>(0x3000 + i));
        m.patch_rom(RISE_TABLE, rise);
        m.patch_rom(STAND_TABLE, stand);
        m.patch_rom(DOWN_TABLE, down);
    }
    uint16_t action() { return static_cast<uint16_t>(s.first(SET_OBJECT_ACTION).d0); }
};

TEST(GetUpActions, ColumnByReactionCodeSideAndVariant) {
    struct Case {
        uint8_t b244;
        uint16_t alternative;
        uint8_t side_hits;
        uint8_t b236;
        uint16_t column;  // bytes into the kind's row
    };
    // The offset gains 2 when +244 is not 3 and either the alternative word is non-zero or the
    // side's hits are exactly 2. It gains 4 when bit 1 of +236 is set, whatever +244 holds. The
    // row with 0x8000 and 0xFF gets both, 6.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {0, 1, 0, 0, 2}, {0, 0, 2, 0, 2}, {0, 0, 1, 0, 0}, {0, 0, 3, 0, 0},
        {3, 1, 2, 0, 0}, {0, 0, 0, 0x02, 4}, {0, 0x8000, 0, 0xFF, 6}, {3, 1, 2, 0x02, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "+244 " << int(c.b244) << " alt " << c.alternative << " hits "
                                          << int(c.side_hits) << " +236 " << int(c.b236));
        ActionRun r(3);
        r.m.write8(ACTOR + 244, c.b244);
        r.m.write16(ALTERNATIVE_COLUMNS, c.alternative);
        // Index 1 makes the routine read SIDE_HITS + 1, so the lookup by player is tested along
        // with the value.
        r.m.write8(ACTOR + PLAYER_INDEX, 1);
        r.m.write8(SIDE_HITS + 1, c.side_hits);
        r.m.write8(ACTOR + 236, c.b236);
        // The high word is set beforehand so that the compare of the full D0 also shows it cleared
        // on return.
        r.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(r.m.call(RISE_TABLE_INDEX));
        EXPECT_EQ(r.m.d(0), 3u * 8 + c.column);
        EXPECT_EQ(r.m.d(1) & 0xFFFF, 3u * 8);
        for (uint32_t entry : {SET_RISE_ACTION, SET_STAND_ACTION}) {
            r.s.clear();
            // Cleared before each entry, so that both setters have to set bit 0x40 themselves.
            r.m.write8(ACTOR + OBJECT_FLAGS, 0x00);
            ASSERT_TRUE(r.m.call(entry));
            const uint16_t base = entry == SET_RISE_ACTION ? 0x1000 : 0x2000;
            // Halving turns the byte offset into a word index: kind 3 with column 6 is (24 + 6) /
            // 2 = 15, giving 0x100F from the rise table and 0x200F from the stand table.
            EXPECT_EQ(r.action(), base + (3 * 8 + c.column) / 2);
            EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        }
    }
}

TEST(GetUpActions, Kind5OverrideAndItsSound) {
    struct Case {
        uint16_t other_kind;
        uint8_t b18;
        uint8_t b244;
        uint16_t alternative;
        uint8_t side_hits;
        bool overrides;
    };
    // The override needs the other object's kind to be at most 3 as a signed word (0xFFFF is -1
    // and passes, 4 does not), 3 and not 2 in +18, and the condition that also selects the second
    // column: +244 not 3, with the alternative word non-zero or exactly 2 hits.
    const Case cases[] = {
        {3, 3, 0, 1, 0, true},   {4, 3, 0, 1, 0, false}, {0xFFFF, 3, 0, 1, 0, true}, {0, 2, 0, 1, 0, false},
        {3, 3, 3, 1, 0, false},  {3, 3, 0, 0, 2, true},  {3, 3, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "other kind " << c.other_kind << " +18 " << int(c.b18) << " +244 "
                                          << int(c.b244) << " alt " << c.alternative << " hits " << int(c.side_hits));
        ActionRun r(5);
        r.m.write16(OTHER + TYPE, c.other_kind);
        r.m.write8(ACTOR + 18, c.b18);
        r.m.write8(ACTOR + 244, c.b244);
        r.m.write16(ALTERNATIVE_COLUMNS, c.alternative);
        r.m.write8(SIDE_HITS, c.side_hits);
        ASSERT_TRUE(r.m.call(SET_RISE_ACTION));
        EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{SET_OBJECT_ACTION});
        // The column rule is repeated here because a refused override leaves the table's action in
        // place: 0x1014 for kind 5, or 0x1015 in the second column.
        const bool column_1 = c.b244 != 3 && (c.alternative != 0 || c.side_hits == 2);
        const uint16_t rise_action = static_cast<uint16_t>(0x1000 + (5 * 8 + (column_1 ? 2 : 0)) / 2);
        EXPECT_EQ(r.action(), c.overrides ? 0x1B6 : rise_action);
        r.s.clear();
        ASSERT_TRUE(r.m.call(SET_STAND_ACTION));
        // Only the stand override queues a sound here, and does so before the action is set. The
        // rise override is silent at this point; its sound is queued from the RISE_WAIT handler.
        if (c.overrides) {
            EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{QUEUE_SOUND, SET_OBJECT_ACTION}));
            EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1E76u);
            EXPECT_EQ(r.s.first(QUEUE_SOUND).return_address, 0x0637D2u);
            EXPECT_EQ(r.action(), 0x1B7);
        } else {
            EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{SET_OBJECT_ACTION});
        }
    }
}

TEST(GetUpActions, OverrideWithoutTheStandActionQueuesNothing) {
    ActionRun r(5);
    r.m.write16(OTHER + TYPE, 3);
    r.m.write8(ACTOR + 18, 3);
    r.m.write16(ALTERNATIVE_COLUMNS, 1);
    r.m.d(0) = 0x0000ABCD;
    // D0 carries the table's action and D1 the proposed one. When the conditions hold D1 replaces
    // D0, and the sound depends on D1 being 0x1B7, not on the override as such.
    r.m.d(1) = 0x000001B6;
    ASSERT_TRUE(r.m.call(TYPE5_OVERRIDE));
    EXPECT_EQ(r.m.d(0), 0x000001B6u);
    EXPECT_TRUE(r.s.targets().empty());
    // Kind 6 is refused, so D0 comes back untouched and the action in D1 is ignored.
    ActionRun k(6);
    k.m.d(0) = 0x0000ABCD;
    k.m.d(1) = 0x000001B7;
    ASSERT_TRUE(k.m.call(TYPE5_OVERRIDE));
    EXPECT_EQ(k.m.d(0), 0x0000ABCDu);
}

TEST(GetUpActions, DownActionByVariant) {
    // 0xFD has every bit set except bit 1, which shows that this bit alone picks the table;
    // without it the fixed action 0x23B is used for the kind.
    for (uint8_t b236 : {0x00, 0xFD, 0x02}) {
        ActionRun r(11);
        r.m.write8(ACTOR + 236, b236);
        ASSERT_TRUE(r.m.call(SET_DOWN_ACTION));
        EXPECT_EQ(r.action(), (b236 & 2) ? 0x3000 + 11 : 0x23B);
        // The two return addresses show that each branch makes its own call, so a change to one
        // does not reach the other.
        EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).return_address, (b236 & 2) ? 0x0635F4u : 0x0635DCu);
        EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
    }
}

TEST(GetUpActions, RiseTableEnteredAsBitClears) {
    ActionRun r(2);
    r.m.a(2) = 0x101000;
    r.m.d(0) = 0x00000083;  // bit 3 of the byte at A2 + $83 - 76
    r.m.write8(0x101000 + 0x83 - 76, 0xFF);
    // The entry is the first byte after the thirty patched rise words. D0 is index and bit number
    // at once, and a bit clear in memory takes the number modulo 8: 0x83 is 131, so bit 3.
    ASSERT_TRUE(r.m.call(STAND_TABLE_AS_BIT_CLEARS));
    EXPECT_EQ(r.m.read8(0x101000 + 0x83 - 76), 0xF7);
    // Execution runs on from the table into SET_STAND_ACTION, which is why kind 2's stand action,
    // 0x2008, gets set.
    EXPECT_EQ(r.action(), 0x2000 + (2 * 8) / 2);
}

// The stand table's words patched as BCLR D0,(d8,A5,D0.W) (the last one taking rise_table_index's
// first word as its extension: $0C2C, D0.L + 44), as the table is run from $063708 and $06370C.
TEST(GetUpActions, StandTableEnteredAsCodeRunsOnIntoTheColumnIndex) {
    for (uint32_t entry : {STAND_TABLE_WORDS, STAND_TABLE_WORDS_2}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        std::vector<uint16_t> words;
        // Nine two-word instructions and the lone opcode after them make 19 words, exactly the
        // room from 0x063708 to the routine at 0x06372E.
        for (int i = 0; i < 9; ++i) words.insert(words.end(), {0x01B5, static_cast<uint16_t>(0x0010 + i)});
        words.push_back(0x01B5);
        m.patch_rom(STAND_TABLE_WORDS, words);
        m.a(4) = ACTOR;
        m.d(0) = 0x00000001;  // bit 1 of each byte at A5 + 1 + disp
        m.d(3) = 0x00000001;
        m.write16(ACTOR + TYPE, 3);
        m.write16(ALTERNATIVE_COLUMNS, 1);
        for (uint32_t i = 0; i < 0x40; ++i) m.write8(0x108000 + i, 0xFF);
        ASSERT_TRUE(m.call(entry));
        // With its first word used up as an extension, the rest of the compare of +244 with 3 runs
        // as an OR of 0xF4 into D3: 0x01 | 0xF4 = 0xF5.
        EXPECT_EQ(m.d(3), 0xF5u);
        EXPECT_EQ(m.d(0), 3u * 8 + 2);  // the $10567E test was made
        // 0x06370C is one four-byte instruction further on, so the first bit clear is skipped and
        // its byte stays 0xFF.
        const int first = entry == STAND_TABLE_WORDS ? 0 : 1;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(m.read8(0x108000 + 1 + 0x10 + i), i >= first ? 0xFD : 0xFF) << i;
        EXPECT_EQ(m.read8(0x108000 + 1 + 0x2C), 0xFD);

        GameMachine v;
        v.patch_rom(STAND_TABLE_WORDS, words);
        v.a(4) = ACTOR;
        expect_verified_block(v, entry);
    }
}

TEST(RiseWait, WaitsForTheAnimationThenStandsUpright) {
    ActionRun r(0);
    r.m.write32(ACTOR + HANDLER, RISE_WAIT);
    r.m.write8(ACTOR + 236, 0xFF);
    // Bit 7 of +126 ends the wait; 0x7F shows that the other seven bits do not.
    r.m.write8(ACTOR + 126, 0x7F);
    r.s.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RISE_WAIT);
    // This address lies between UPRIGHT and SET_DOWN_ACTION, so RISE_WAIT ends in the upright
    // handler's code and a change there affects both.
    EXPECT_EQ(r.s.first(ADD_TO_HIT_LIST).return_address, 0x0635C2u);
    r.m.write8(ACTOR + 126, 0x80);
    fill_motion(r.m, 5);
    r.s.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SET_OBJECT_ACTION, TOGGLE_PHASE_BYTE, CLEAR_ATTACK_STATE,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.action(), 0x2000 + 4 / 2);  // +236 bit 1 still set for the stand action's column
    // The order matters: clearing +236 before the stand action is chosen would give 0x2000 instead
    // of 0x2002.
    EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), UPRIGHT);
    r.s.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
}

TEST(RiseWait, Kind5RiseSoundOnEveryPassItsConditionsHold) {
    struct Case {
        uint16_t kind, action;
        uint8_t frame, timer;
        bool queued;
    };
    // The first row meets all four conditions, and every other row breaks exactly one of them:
    // kind 5, action 0x1B6, frame 3 and timer 0.
    const Case cases[] = {{5, 0x1B6, 3, 0, true},  {4, 0x1B6, 3, 0, false}, {5, 0x1B7, 3, 0, false},
                          {5, 0x1B6, 2, 0, false}, {5, 0x1B6, 3, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.action << " " << int(c.frame) << " " << int(c.timer));
        ActionRun r(c.kind);
        r.m.write16(ACTOR + ACTION, c.action);
        r.m.write8(ACTOR + 102, c.frame);
        r.m.write8(ACTOR + 111, c.timer);
        r.m.write32(ACTOR + HANDLER, RISE_WAIT);
        // Nothing remembers that the sound was queued. The recorded update does not advance the
        // animation, so frame and timer still match on the second pass and the sound is queued
        // again.
        for (int pass = 0; pass < 2; ++pass) {
            r.s.frame();
            const std::vector<uint32_t> tail = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST};
            std::vector<uint32_t> expected = c.queued ? std::vector<uint32_t>{QUEUE_SOUND} : std::vector<uint32_t>{};
            expected.insert(expected.end(), tail.begin(), tail.end());
            EXPECT_EQ(r.s.targets(), expected);
            if (c.queued) {
                EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1E75u);
            }
        }
    }
}

TEST(RiseWait, SoundEntriesInsideTheTests) {
    for (bool z : {true, false}) {
        ActionRun r(5);
        r.m.write16(ACTOR + ACTION, 0x1B6);
        r.m.write8(ACTOR + 102, 3);
        // Entering on the branch skips the compare before it, so this flag takes the place of its
        // result; the kind is 5 in both runs and does not matter.
        r.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(r.m.call(RISE_SOUND_BRANCH));
        EXPECT_EQ(r.s.targets().size(), z ? 1u : 0u);
    }
    ActionRun r(5);
    r.m.write16(ACTOR + ACTION, 0x1B6);
    r.m.write8(ACTOR + 102, 3);
    r.m.d(3) = 0x12345601;
    // This address is inside the compare of +102 with 3. The words left over OR 0x66, which is
    // 102, into D3: 0x01 becomes 0x67. That result is not zero, so the next branch sees "not
    // equal" and no sound is queued.
    ASSERT_TRUE(r.m.call(RISE_SOUND_INSIDE));
    EXPECT_EQ(r.m.d(3), 0x12345667u);
    EXPECT_TRUE(r.s.targets().empty());
}

struct ResetRun {
    GameMachine m;
    ActorServices s{m, {CLEAR_ATTACK_STATE}};
    ResetRun() {
        m.a(4) = ACTOR;
        // All bits start set so that a full clear and a masked one can be told apart: +204 goes to
        // 0, +205 loses only 0x18 and +206 only 0xC0.
        for (uint32_t field : {175u, 140u, 170u, 171u, 168u, 234u, 204u, 205u, 206u}) m.write8(ACTOR + field, 0xFF);
        m.write16(ACTOR + ATTACK_FLAGS, 0xBEEF);
        fill_motion(m, 0x22222222);
    }
};

TEST(ResetFighterMotion, ClearsTheStateAndKeepsWhatItMasks) {
    ResetRun r;
    ASSERT_TRUE(r.m.call(RESET_MOTION));
    for (uint32_t field : {175u, 140u, 170u, 171u, 168u, 234u, 204u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    // CLEAR_ATTACK_STATE is only recorded here, so this shows that the reset's own code leaves the
    // word alone and says nothing of the called routine.
    EXPECT_EQ(r.m.read16(ACTOR + ATTACK_FLAGS), 0xBEEF);
    EXPECT_EQ(r.m.read8(ACTOR + 205), 0xE7);
    EXPECT_EQ(r.m.read8(ACTOR + 206), 0x3F);
    EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{CLEAR_ATTACK_STATE});
    EXPECT_EQ(r.s.first(CLEAR_ATTACK_STATE).return_address, 0x063820u);
}

TEST(ResetFighterMotion, TailEntries) {
    for (uint32_t entry : {RESET_MOTION_TAIL, RESET_MOTION_INSIDE}) {
        SCOPED_TRACE(entry);
        ResetRun r;
        ASSERT_TRUE(r.m.call(entry));
        // RESET_MOTION_INSIDE starts two bytes before the tail, within an instruction, and the
        // clear of the height velocity is lost there. The first two longs stay filled for both
        // entries because their clears come earlier.
        const uint32_t height_velocity = entry == RESET_MOTION_TAIL ? 0 : 0x22222222;
        EXPECT_EQ(motion(r.m), (std::vector<uint32_t>{0x22222222, 0x22222222, height_velocity, 0, 0, 0}));
        EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
        EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{CLEAR_ATTACK_STATE});
    }
}

}  // namespace
