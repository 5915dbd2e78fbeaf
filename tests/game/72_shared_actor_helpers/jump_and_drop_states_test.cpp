// The jump step, actor_update_and_add_to_hit_list, actor_set_motion_from_tables, the slam-down
// start with its fall handler, the dive start with its fall step, and the entries of this folder
// over the jump starts' bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "movement_state_fixture.h"

namespace {

using namespace movement_states;

constexpr uint32_t JUMP_STEP = 0x0610A8, UPDATE_TAIL = 0x0610D0, SLAM_DOWN = 0x06113C;
constexpr uint32_t SLAM_FALL = 0x0611E8, DIVE = 0x06121E, FALL_STEP = 0x0612D6;

// A condition code as the gravity step may leave it, with the outcome the caller must draw from
// it.
struct LandingCase {
    uint8_t ccr;
    bool lands;
};
// The actor stays up while the result is greater than zero as a signed number, which needs Z clear
// and N equal to V. 0x0A has N and V both set, so it still counts as in the air; a test of N alone
// would land the actor there.
constexpr LandingCase LANDINGS[] = {{IN_THE_AIR, false}, {0x0A, false},  // N and V: still greater
                                    {LANDED_AT_ZERO, true}, {LANDED_BELOW, true}};

// A landing clears the vertical speeds and the height but leaves the horizontal motion to the next
// state. The pass ends with the update and the hit list in either case.
TEST(JumpStep, CountsDownAndLandsWhenGravityLeavesNoHeight) {
    for (const LandingCase& c : LANDINGS) {
        SCOPED_TRACE(int(c.ccr));
        MovementRun r;
        r.gravity_ccr = c.ccr;
        r.set_all_motion();
        r.m.write8(ACTOR + 175, 0);
        r.m.write8(ACTOR + 183, 0x55);
        // Checked at the call, because the choice of the next state must already find the actor on
        // the ground and byte 175 set. The OR of the three longs is zero only if each of them is.
        r.s.effects[SELECT_NEXT_STATE] = [](GameMachine& g) {
            EXPECT_EQ(g.read32(ACTOR + VEL_Y) | g.read32(ACTOR + VEL_HEIGHT) | g.read32(ACTOR + HEIGHT), 0u);
            EXPECT_EQ(g.read8(ACTOR + 175), 0xFF);
        };
        ASSERT_TRUE(r.m.call(JUMP_STEP));
        std::vector<RecordedCall> expected = {{COUNT_DOWN_232, 0x0610AC}, {PUT_ON_GROUND, 0x0610B0},
                                              {GRAVITY_STEP, 0x0610B6}};
        // The return address 0x0610D0 is UPDATE_TAIL itself, so after the choice of a state the
        // code falls into the shared frame end.
        if (c.lands) expected.push_back({SELECT_NEXT_STATE, 0x0610D0});
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x0610E2});
        expected.push_back({ADD_TO_HIT_LIST, 0x0610E8});
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.cleared_motion(),
                  (c.lands ? std::vector<uint32_t>{VEL_Y, VEL_HEIGHT, HEIGHT} : std::vector<uint32_t>{}));
        EXPECT_EQ(r.m.read8(ACTOR + 175), c.lands ? 0xFF : 0x00);
        EXPECT_EQ(r.m.read8(ACTOR + 183), c.lands ? 0x55 : 0x01);  // a landing has set +175 first
    }
}

// Entered at 0x0610AC the step leaves out the count-down. At 0x0610B6 gravity is left out too, and
// the caller's own flags decide about the landing.
TEST(JumpStep, EntriesAfterTheCountDownAndAtTheLandingTest) {
    MovementRun r;
    ASSERT_TRUE(r.m.call(0x0610AC));
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{PUT_ON_GROUND, GRAVITY_STEP, UPDATE_FIGHTER_OBJECT,
                                                    ADD_TO_HIT_LIST}));
    MovementRun landing;
    set_ccr(landing.m, LANDED_AT_ZERO);
    ASSERT_TRUE(landing.m.call(0x0610B6));
    EXPECT_EQ(landing.s.targets(), (std::vector<uint32_t>{SELECT_NEXT_STATE, UPDATE_FIGHTER_OBJECT,
                                                          ADD_TO_HIT_LIST}));
}

// Any non-zero value of byte 175 blocks the mark, not just a negative one, and byte 183 is then
// left as it was instead of being cleared: the marker 0x55 remains.
TEST(UpdateAndAddToHitList, MarksByte183OnlyWhileByte175IsZero) {
    for (uint8_t byte_175 : {0x00, 0x01, 0x80, 0xFF}) {
        SCOPED_TRACE(int(byte_175));
        MovementRun r;
        r.m.write8(ACTOR + 175, byte_175);
        r.m.write8(ACTOR + 183, 0x55);
        ASSERT_TRUE(r.m.call(UPDATE_TAIL));
        EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{UPDATE_FIGHTER_OBJECT, 0x0610E2},
                                                        {ADD_TO_HIT_LIST, 0x0610E8}}));
        EXPECT_EQ(r.m.read8(ACTOR + 183), byte_175 == 0 ? 1 : 0x55);
    }
}

// actor_set_motion_from_tables with the related object's type row of both tables.
struct MotionCase {
    // Used as a signed row number, eight bytes to a row, so 0xFFFF means the row before the table.
    uint16_t type;
    // A byte offset into the row: 0 for the first long, 4 for the second. Offset 4 also switches
    // the horizontal speed off.
    uint16_t column;  // D1.W on entry
    uint32_t actor_x, other_x;
    uint8_t facing;
    bool sets_vel_x;
    uint32_t d0_at_call;  // the speed handed to set_velocity_x_by_facing
};

// The basic speed is 2.0 away from the other object, mirrored by the facing. With facing 0x81 the
// side no longer matters and the result is +2.0 on both. In the signed case an unsigned comparison
// would put 0x80000000 on the right and give the opposite sign. In the second column D0 keeps the
// loaded -2.0 although the actor stands on the right, since the side is never applied.
TEST(SetMotionFromTables, GravityAndVerticalSpeedByTypeAndSpeedAwayFromTheOther) {
    const MotionCase cases[] = {
        {2, 0, 0x00500000, 0x00600000, 0x00, true, 0xFFFE0000},  // left of it, facing right: -2.0
        {2, 0, 0x00700000, 0x00600000, 0x00, true, 0x00020000},  // right of it: +2.0
        {2, 0, 0x00600000, 0x00600000, 0x80, true, 0xFFFE0000},  // same x counts as right; mirrored
        {2, 0, 0x00500000, 0x00600000, 0x80, true, 0x00020000},
        {2, 0, 0x00700000, 0x00600000, 0x81, true, 0x00020000},  // other bits always negate
        {2, 0, 0x00500000, 0x00600000, 0x81, true, 0x00020000},
        {2, 0, 0x80000000, 0x7FFFFFFF, 0x00, true, 0xFFFE0000},  // signed: far left
        {2, 4, 0x00700000, 0x00600000, 0x00, false, 0xFFFE0000},  // second column: no speed
        {0xFFFF, 0, 0x00700000, 0x00600000, 0x00, true, 0x00020000},  // row -1
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.type << " " << c.column << " " << c.actor_x << " "
                                          << int(c.facing));
        MovementRun r(SET_MOTION_FROM_TABLES);
        const int row = int16_t(c.type) * 8;
        // Row -1 lies in placed code: its gravity is the ROM's own long, unlike the one an
        // unsigned row would read.
        uint32_t gravity = 0x00001111;
        if (row >= 0) {
            // Both longs of the gravity row are filled, but 0x1111 is expected in either column:
            // the column picks the vertical speed only. For type 2 the row starts at byte 16.
            r.m.patch_rom(GRAVITY_ROWS + row, {0x0000, 0x1111, 0x0000, 0x2222});
        } else {
            gravity = r.m.read32(GRAVITY_ROWS + row);
            // Guards the test itself: if both places held the same long, a signed and an unsigned
            // row could not be told apart.
            ASSERT_NE(gravity, r.m.read32(GRAVITY_ROWS + 0xFFF8));
        }
        r.m.patch_rom(VSPEED_ROWS + row, {0x0003, 0x0000, 0x0004, 0x0000});
        r.m.write16(OTHER + TYPE, c.type);
        r.m.write32(ACTOR + POS_X, c.actor_x);
        r.m.write32(OTHER + POS_X, c.other_x);
        r.m.write8(ACTOR + FACING, c.facing);
        // The high word is a marker. The column is handled as a word, so it must come back
        // untouched.
        r.m.d(1) = 0xABCD0000u | c.column;
        ASSERT_TRUE(r.m.call(SET_MOTION_FROM_TABLES));
        EXPECT_EQ(r.m.read32(ACTOR + GRAVITY), gravity);
        EXPECT_EQ(r.m.read32(ACTOR + VSPEED), c.column ? 0x00040000u : 0x00030000u);
        // The addresses stay in the registers on return. The entries tested below start behind
        // their loads and expect the caller to supply them.
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.m.a(0), GRAVITY_ROWS);
        EXPECT_EQ(r.m.a(1), VSPEED_ROWS);
        if (c.sets_vel_x) {
            EXPECT_EQ(r.route(), (std::vector<RecordedCall>{{SET_VEL_X, 0x06113A}}));
            EXPECT_EQ(r.s.first(SET_VEL_X).d0, c.d0_at_call);
        } else {
            EXPECT_TRUE(r.s.calls().empty());
            EXPECT_EQ(r.m.d(0), c.d0_at_call);
            // D1 had become row plus column, 16 + 4 = 20, for the table access; the AND with 4
            // brings the column back.
            EXPECT_EQ(r.m.d(1), 0xABCD0004u);  // the high word kept through the AND
        }
    }
}

// Three entries, each further into the routine and each relying on more registers from the caller.
TEST(SetMotionFromTables, LaterEntriesTakeTheCallersTables) {
    constexpr uint32_t TABLES = 0x10C000;  // the caller's tables, in work RAM
    MovementRun r(SET_MOTION_FROM_TABLES);
    r.m.write32(TABLES, 0x00000005);
    r.m.patch_rom(VSPEED_ROWS + 12, {0x0006, 0x0000});
    // The code adds D0 to A0, so a base eight bytes early with D0 = 8 reads the long at TABLES.
    r.m.a(0) = TABLES - 8;
    r.m.a(3) = OTHER;
    r.m.d(0) = 8;
    // D1 is already row plus column at this point: 12 is row 1 (8) plus the second column (4),
    // which is why the long at VSPEED_ROWS + 12 is read.
    r.m.d(1) = 12;  // bit 2 set: no horizontal speed
    ASSERT_TRUE(r.m.call(0x0610FC));
    EXPECT_EQ(r.m.read32(ACTOR + GRAVITY), 0x00000005u);
    EXPECT_EQ(r.m.read32(ACTOR + VSPEED), 0x00060000u);

    MovementRun given(SET_MOTION_FROM_TABLES);
    // Sits at offset 0 of the caller's speed table and would turn up in VSPEED if the offset of 4
    // in D1 were ignored.
    given.m.write32(TABLES + 0x10, 0xAAAAAAAA);
    given.m.write32(TABLES + 0x14, 0x00070000);
    given.m.a(0) = TABLES;
    given.m.a(1) = TABLES + 0x10;
    given.m.d(0) = 0;
    given.m.d(1) = 4;
    ASSERT_TRUE(given.m.call(0x061100));
    EXPECT_EQ(given.m.read32(ACTOR + VSPEED), 0x00070000u);

    // This address is the return itself, so nothing is stored and nothing is called.
    MovementRun tail(SET_MOTION_FROM_TABLES);
    tail.m.write32(ACTOR + GRAVITY, 0x12345678);
    ASSERT_TRUE(tail.m.call(0x06113A));
    EXPECT_EQ(tail.m.read32(ACTOR + GRAVITY), 0x12345678u);
    EXPECT_TRUE(tail.s.calls().empty());
}

// The start closes its own frame, with update and hit list, before it installs the next handler.
// The fall is not that handler: it is put into PENDING, while REACT_STATE_HANDLER runs first.
TEST(SlamDownStart, StopsTheActorAndLeavesTheFallPendingBehindTheShake) {
    MovementRun r;
    r.dirty_prologue_fields();
    // A non-zero byte 175 would block the mark, so the 1 found in byte 183 at the end shows that
    // the start has cleared it.
    r.m.write8(ACTOR + 175, 0xEE);
    r.expect_prologue_at(STOP_MOTION, true);
    r.expect_action(0x0234);
    r.m.write32(ACTOR + VEL_X, 0x11111111);
    r.m.write32(ACTOR + VEL_HEIGHT, 0x22222222);
    // The gravity service must find the old speeds gone, the downward speed stored and both attack
    // longs written.
    r.s.effects[SET_GRAVITY_FOR_TYPE] = [](GameMachine& g) {
        EXPECT_EQ(g.read32(ACTOR + VEL_X) | g.read32(ACTOR + VEL_HEIGHT), 0u);
        EXPECT_EQ(g.read32(ACTOR + VSPEED), 0xFFFD0000u);  // -3.0
        EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0x00800000u);
        EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
    };
    ASSERT_TRUE(r.m.call(SLAM_DOWN));
    const std::vector<RecordedCall> expected = {
        {STOP_MOTION, 0x061162},         {FACE_FIRST_RELATED, 0x061166},   {SET_OBJECT_ACTION, 0x061176},
        {CALL_LINKED, 0x06117A},         {SET_UNIT_SPEED, 0x06118E},       {SET_GRAVITY_FOR_TYPE, 0x0611A8},
        {TARGET_PLAYER_ENTRY, 0x0611AE}, {SPAWN_HIT_SPARK, 0x0611B4},      {UPDATE_FIGHTER_OBJECT, 0x0611BA},
        {ADD_TO_HIT_LIST, 0x0611C0},     {SET_TASK_HANDLER, 0x0611DE},     {SET_BYTE_141, 0x0611E2},
        {CHECK_BYTES_137_141, 0x0611E6},
    };
    EXPECT_EQ(r.route(), expected);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), SLAM_FALL);
}

// The opcode of the first store is skipped, so ATTACK_BITS keeps its marker and the store's
// remaining bytes act on D0 instead: 0x01 OR 0xBE is 0xBF. The next store is intact and replaces
// ATTACK_FLAGS as a whole.
TEST(SlamDownStart, InsideTheAttackBitsStoreOnlyTheFlagsAreWritten) {
    MovementRun r;
    r.m.d(0) = 0x12345601;
    r.m.write32(ACTOR + ATTACK_BITS, 0x55555555);
    r.m.write32(ACTOR + ATTACK_FLAGS, 0xFFFFFFFF);
    r.m.write8(ACTOR + 175, 0xFF);
    r.m.write8(ACTOR + 183, 0x55);
    ASSERT_TRUE(r.m.call(0x06117C));
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x55555555u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
    EXPECT_EQ(r.s.first(SET_UNIT_SPEED).return_address, 0x06118Eu);
    EXPECT_EQ(r.s.first(SET_UNIT_SPEED).d0, 0x123456BFu);  // ORI.L #$BE
    EXPECT_EQ(r.m.read8(ACTOR + 183), 0x55);
}

TEST(SlamFallHandler, ClearsAllMotionBeforeTheNextStateOnLanding) {
    for (const LandingCase& c : LANDINGS) {
        SCOPED_TRACE(int(c.ccr));
        MovementRun r;
        r.gravity_ccr = c.ccr;
        r.set_all_motion();
        r.s.effects[SELECT_NEXT_STATE] = [&r](GameMachine&) { EXPECT_EQ(r.cleared_motion().size(), 7u); };
        ASSERT_TRUE(r.m.call(SLAM_FALL));
        std::vector<RecordedCall> expected = {{GRAVITY_STEP, 0x0611EE}};
        if (c.lands) expected.push_back({SELECT_NEXT_STATE, 0x061210});
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x061216});
        expected.push_back({ADD_TO_HIT_LIST, 0x06121C});
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.cleared_motion().size(), c.lands ? 7u : 0u);
    }
}

// In the air the handler's block runs on from the landing test to its update call; it does not
// stop at $061210, the entry of the shared tail.
TEST(SlamFallHandler, InTheAirOneBlockRunsOnToTheUpdateCall) {
    MovementRun r;
    set_ccr(r.m, IN_THE_AIR);
    // Starts right behind the gravity call with the flags set by hand. The block ends in the
    // update call, whose return address then lies on top of the stack.
    r.m.run_block(0x0611EE);
    EXPECT_EQ(r.m.pc(), UPDATE_FIGHTER_OBJECT);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x061216u);
}

// Entries ever closer to the end of the landing path: at the choice of the state no field is
// cleared any more, and one instruction earlier only the height is.
TEST(SlamFallHandler, LaterEntries) {
    MovementRun select;
    select.set_all_motion();
    ASSERT_TRUE(select.m.call(0x06120C));
    EXPECT_EQ(select.s.targets(), (std::vector<uint32_t>{SELECT_NEXT_STATE, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_TRUE(select.cleared_motion().empty());

    MovementRun height;
    height.set_all_motion();
    ASSERT_TRUE(height.m.call(0x061208));
    EXPECT_EQ(height.cleared_motion(), (std::vector<uint32_t>{HEIGHT}));
    EXPECT_EQ(height.s.targets().front(), SELECT_NEXT_STATE);

    // Inside the last CLR.L: ORI.W #$42AC,D4, then ORI.B #0 on the byte at A0 - $12E0.
    MovementRun inside;
    inside.set_all_motion();
    inside.m.d(4) = 0xFFFF0001;
    inside.m.a(0) = 0x102000;
    inside.m.write8(0x102000 - 0x12E0, 0x5A);
    // The OR takes the two words of the call to SELECT_NEXT_STATE as its operands, so that call
    // drops out. The offset is the call's own branch distance: 0x06120E - 0x12E0 = 0x05FF2E.
    ASSERT_TRUE(inside.m.call(0x061206));
    EXPECT_EQ(inside.m.d(4), 0xFFFF42ADu);
    EXPECT_EQ(inside.m.read8(0x102000 - 0x12E0), 0x5A);
    EXPECT_TRUE(inside.cleared_motion().empty());
    EXPECT_EQ(inside.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));

    MovementRun bytes;
    // Each access steps A0 down first: the byte is read at 0x102001 and written at 0x102000, where
    // A0 ends.
    bytes.m.a(0) = 0x102002;
    bytes.m.write8(0x102001, 0x77);
    ASSERT_TRUE(bytes.m.call(0x06121A));  // MOVE.B -(A0),-(A0) and the RTS
    EXPECT_EQ(bytes.m.a(0), 0x102000u);
    EXPECT_EQ(bytes.m.read8(0x102000), 0x77);
    EXPECT_TRUE(bytes.s.calls().empty());
}

// Built like the slam-down start, with a horizontal speed added: -3.0 goes to the facing service
// while VSPEED is -3.0 too. Its attack bit is a different one, and the pending handler is
// FALL_STEP.
TEST(DiveStart, FallsAtOnceAwayByFacingWithTheFallStepPending) {
    MovementRun r;
    r.dirty_prologue_fields();
    r.expect_prologue_at(STOP_MOTION, true);
    r.expect_action(0x0233);
    // The speed service writes VEL_X in real use, so the clearing must come before this call; the
    // attack longs are in place by then as well.
    r.s.effects[SET_VEL_X] = [](GameMachine& g) {
        EXPECT_EQ(g.read32(ACTOR + VEL_X) | g.read32(ACTOR + VEL_HEIGHT), 0u);
        EXPECT_EQ(g.read32(ACTOR + VSPEED), 0xFFFD0000u);
        EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);
    };
    r.m.write32(ACTOR + VEL_X, 0x11111111);
    r.m.write32(ACTOR + VEL_HEIGHT, 0x22222222);
    ASSERT_TRUE(r.m.call(DIVE));
    const std::vector<RecordedCall> expected = {
        {STOP_MOTION, 0x061244},           {FACE_FIRST_RELATED, 0x061248},  {SET_OBJECT_ACTION, 0x061258},
        {CALL_LINKED, 0x06125C},           {SET_UNIT_SPEED, 0x061270},      {SET_VEL_X, 0x061290},
        {SET_GRAVITY_FOR_TYPE, 0x061296},  {TARGET_PLAYER_ENTRY, 0x06129C}, {SPAWN_HIT_SPARK, 0x0612A2},
        {UPDATE_FIGHTER_OBJECT, 0x0612A8}, {ADD_TO_HIT_LIST, 0x0612AE},     {SET_TASK_HANDLER, 0x0612CC},
        {SET_BYTE_141, 0x0612D0},          {CHECK_BYTES_137_141, 0x0612D4},
    };
    EXPECT_EQ(r.route(), expected);
    EXPECT_EQ(r.s.first(SET_VEL_X).d0, 0xFFFD0000u);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), FALL_STEP);
}

// The long ORed into the handler is 0x422C00AA, the instruction that clears byte 170 (0xAA); with
// 0x0F in the low byte this gives 0x422C00AF. Byte 170 therefore keeps its marker, while the later
// clear of byte 172 still runs.
TEST(DiveStart, InsideTheFirstLoadTheHandlerLongIsOred) {
    MovementRun r;
    r.m.write32(ACTOR + HANDLER, 0x0000000F);
    r.m.a(3) = THIRD;
    r.m.write8(ACTOR + 170, 0xEE);
    r.m.write8(ACTOR + 172, 0xEE);
    r.s.effects[STOP_MOTION] = [](GameMachine& g) {
        EXPECT_EQ(g.read32(ACTOR + HANDLER), 0x422C00AFu);
        EXPECT_EQ(g.a(3), THIRD);  // A3 not loaded
        EXPECT_EQ(g.read8(ACTOR + 170), 0xEE);
        EXPECT_EQ(g.read8(ACTOR + 172), 0x00);
    };
    ASSERT_TRUE(r.m.call(0x061220));
    EXPECT_EQ(r.s.first(STOP_MOTION).return_address, 0x061244u);
}

// The height stays as gravity left it, unlike after the jump step or the slam, and gravity itself
// is cleared. The frame end is shared with the slam's handler, hence the return addresses 0x061216
// and 0x06121C.
TEST(FallStep, LandingKeepsTheHeightAndClearsTheVerticalMotion) {
    for (const LandingCase& c : LANDINGS) {
        SCOPED_TRACE(int(c.ccr));
        MovementRun r;
        r.gravity_ccr = c.ccr;
        r.set_all_motion();
        // Set and checked on its own, since cleared_motion() does not report GRAVITY.
        r.m.write32(ACTOR + GRAVITY, 0x00003000);
        ASSERT_TRUE(r.m.call(FALL_STEP));
        std::vector<RecordedCall> expected = {{GRAVITY_STEP, 0x0612DC}};
        if (c.lands) expected.push_back({SELECT_NEXT_STATE, 0x0612F0});
        expected.push_back({UPDATE_FIGHTER_OBJECT, 0x061216});
        expected.push_back({ADD_TO_HIT_LIST, 0x06121C});
        EXPECT_EQ(r.route(), expected);
        EXPECT_EQ(r.cleared_motion(),
                  (c.lands ? std::vector<uint32_t>{VEL_Y, VEL_HEIGHT} : std::vector<uint32_t>{}));
        EXPECT_EQ(r.m.read32(ACTOR + GRAVITY), c.lands ? 0u : 0x00003000u);
    }
}

// Three places where a caller may join the jump starts: just before the action call, at the jump
// tail and at the start of the air path.
TEST(JumpStartEntries, SetActionJumpTailAndAirPath) {
    MovementRun action;
    action.m.d(6) = 0x12345680;
    action.m.d(0) = 0x0150;
    ASSERT_TRUE(action.m.call(0x061006));  // ORI.B #$7F,D6, then set_object_action
    EXPECT_EQ(action.m.d(6), 0x123456FFu);
    EXPECT_EQ(action.s.first(SET_OBJECT_ACTION).return_address, 0x061010u);
    EXPECT_EQ(action.s.first(SET_OBJECT_ACTION).d0, 0x0150u);

    MovementRun tail;
    tail.m.d(1) = 0xFFFFFFFF;
    ASSERT_TRUE(tail.m.call(0x061014));
    EXPECT_EQ(tail.s.first(SET_MOTION_FROM_TABLES).return_address, 0x061078u);
    // The tail clears the whole of D1, which selects the first column and with it a jump that has
    // a horizontal speed.
    EXPECT_EQ(tail.s.first(SET_MOTION_FROM_TABLES).d1, 0u);
    EXPECT_EQ(tail.m.read32(ACTOR + ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(tail.m.read32(ACTOR + ATTACK_FLAGS), 0x00006000u);

    MovementRun air;
    air.dirty_prologue_fields();
    air.expect_prologue_at(STOP_MOTION, true);
    ASSERT_TRUE(air.m.call(0x06101C));
    EXPECT_EQ(air.s.first(STOP_MOTION).return_address, 0x061042u);
}

}  // namespace
