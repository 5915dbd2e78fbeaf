// The move started at $053A7E (a leap with check_grab_target_b, riding the grabbed opponent with
// place_on_grabbed_opponent at $053CD8 and a leap off it) and the move started at $053FD8 (the
// same with an afterimage trail and its own riding stages).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

// Drives the state routines of two grabbing moves pass by pass and checks what each pass leaves in
// the fighter's block, in the opponent's block and in the list of services called. A state hands
// over by storing the next routine in the fighter's handler, so most cases start one state alone
// on a fresh Block9, seed the fields it reads and check the handler it leaves. Bit 7 of the
// animation flags ends the waiting stages, the result of gravity_step decides air or ground, and
// the opponent follows through its pending handler. Further cases enter routines at inner
// addresses, where the registers or condition codes the caller brings decide the outcome.
constexpr uint32_t GRAB_START = 0x053A7E, ACTION_CA = 0x053AC4, GRAB_AIRBORNE = 0x053B2E, GRAB_TEST_B = 0x053B64;
constexpr uint32_t RIDING_CD_START = 0x053C76, RIDING_CD = 0x053C8C, PLACE = 0x053CD8, BETWEEN = 0x053E38;
constexpr uint32_t RIDING_88 = 0x053E72, LEAVE = 0x053EBE, LEAVE_RISING = 0x053F0C, LEAVE_TOP = 0x053F62;
constexpr uint32_t LEAVE_FALLING = 0x053F82, TABLE_OF_SIX = 0x053D3A, TABLE_OF_THREE = 0x053DE4;
constexpr uint32_t AFTERIMAGE_START = 0x053FD8, ACTION_CE = 0x05402E, AFTERIMAGE_AIRBORNE = 0x0540E6;
constexpr uint32_t RIDING_D1_START = 0x0541E0, RIDING_D1 = 0x05422E, EFFECTS = 0x054278, RIDING_E8 = 0x0542B2;
constexpr uint32_t GLOBALS = 0x108000;

// gravity_step as the game's: D0 := +68, +60 := D0, +68 := D0 - +72, D0 += +40 once not above 0.
void real_gravity(Block9& b) {
    // Works on the fighter's block by its fixed address, whatever A4 holds. The D0 returned is the
    // speed before gravity is taken off, so a pass that brings +68 to zero or below still reports
    // the fighter in the air.
    b.s.stand_in(GRAVITY_STEP, [](services::ServiceContext& g) {
        uint32_t d0 = g.read32(P1 + VSPEED);
        g.write32(P1 + VEL_HEIGHT, d0);
        g.write32(P1 + VSPEED, d0 - g.read32(P1 + GRAVITY));
        // The signed cast matters: as unsigned, $FFFFD800 would count as a large positive speed
        // and the height would not be added.
        if (static_cast<int32_t>(d0) <= 0) d0 += g.read32(P1 + HEIGHT);
        g.d(0) = d0;
    });
}

// The start only sets the move up; the leap itself waits for a later pass of the stored handler.
TEST(Block9GrabbingLeap, StartAndLeap) {
    Block9 b;
    ASSERT_TRUE(b.m.call(GRAB_START));
    EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00008000u);
    // Only bit 5 of +206 is pinned here; the other bits of the byte are left open.
    EXPECT_EQ(b.m.read8(P1 + 206) & 0x20, 0x20);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 94);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00CA}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CDC}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), ACTION_CA);

    Block9 t;
    // With bit 7 set, this one pass launches the leap, makes its first gravity step and already
    // leaves the airborne state as handler.
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(t.pass(ACTION_CA));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A8E}));
    EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00005000u);
    // The recording gravity_step does not touch +68, so this is the launch speed itself: 4.375 in
    // 16.16. At $5000 a step it would reach zero after 14 steps.
    EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x00046000u);
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00048000u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00CB}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), GRAB_AIRBORNE);
}

// The airborne passes of both grabbing leaps: the grab test on grab frames in the air only.
TEST(Block9GrabbingLeap, AirbornePasses) {
    // What differs between the two moves: the airborne state, the handler taken on a grab, the
    // opponent's reaction and the landing action. attack_pointer marks the second move, which also
    // calls SET_ATTACK_POINTER on landing and writes 2 to its side's byte at $0A60 + side.
    struct Move {
        uint32_t state, riding, reaction;
        uint16_t landing_action;
        bool attack_pointer;
    };
    struct Case {
        int32_t gravity;
        uint8_t frame_flags;
        bool grab;
    };
    for (const Move& mv : {Move{GRAB_AIRBORNE, RIDING_CD_START, 0x03DE4A, 0x00CC, false},
                           Move{AFTERIMAGE_AIRBORNE, RIDING_D1_START, 0x03DF84, 0x00D0, true}}) {
        // In turn: no grab frame, a grab frame whose test fails, a successful grab, and a landing
        // on a grab frame. The last shows that the ground is tested first: a gravity result of 0
        // already lands, and the grab test is not called although it would succeed.
        for (const Case& c : {Case{1, 0x00, true}, Case{1, 0x08, false}, Case{1, 0x08, true}, Case{0, 0x08, true}}) {
            SCOPED_TRACE(testing::Message() << std::hex << mv.state << " " << c.gravity << " " << int(c.frame_flags)
                                            << " " << c.grab);
            Block9 b;
            b.gravity_result = c.gravity;
            b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
            // Side 1 selects the byte at $0A61. The $55 seeded there must survive the first move
            // and become 2 in the second, both on landing and on a grab.
            b.m.write8(P1 + SIDE, 1);
            b.m.write8(GLOBALS + 0x0A61, 0x55);
            const bool grab = c.grab;
            // The grab test answers in the condition codes, not in a register: $04 is the Z bit,
            // and Z set means grabbed.
            b.s.stand_in(GRAB_TEST_B, [grab](services::ServiceContext& g) { set_ccr(g.m, grab ? 0x04 : 0x00); });
            b.set_motion(0x11111111);
            ASSERT_TRUE(b.pass(mv.state));
            std::vector<uint32_t> expected;
            if (c.gravity <= 0) {
                expected = {GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION};
                // The second move's extra call falls between the landing sound and the start of
                // the action.
                if (mv.attack_pointer) expected.insert(expected.begin() + 2, SET_ATTACK_POINTER);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.landing_action}));
                for (uint32_t f : {60u, 40u, 68u, 72u, 52u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
                EXPECT_EQ(b.m.read8(GLOBALS + 0x0A61), mv.attack_pointer ? 2 : 0x55);
            } else if (c.frame_flags & 0x08 && c.grab) {
                // The grab pass starts no action of its own; the riding state it leaves as handler
                // does that on the next pass.
                expected = {GRAVITY_STEP, GRAB_TEST_B, QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST};
                EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A6A}));
                for (uint32_t f : {52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
                // Unlike a landing, a grab keeps the height at +40 while the speeds are cleared.
                EXPECT_EQ(b.m.read32(P1 + HEIGHT), 0x11111111u);
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.riding);
                EXPECT_TRUE(b.opponent_switching_to(mv.reaction));
                EXPECT_EQ(b.m.read8(GLOBALS + 0x0A61), mv.attack_pointer ? 2 : 0x55);
            } else {
                expected = {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST};
                if (c.frame_flags & 0x08) expected.insert(expected.begin() + 1, GRAB_TEST_B);
                // A pass that stays airborne leaves 1 in +183, whether or not a grab was tried;
                // the leap off the opponent leaves that byte at 0.
                EXPECT_EQ(b.m.read8(P1 + 183), 1);
            }
            EXPECT_EQ(b.routines(), expected);
        }
    }
}

// Calls go straight to addresses inside the routines, so whatever the skipped instructions would
// have loaded must come from the test.
TEST(Block9GrabbingLeap, EntriesInsideTheLeap) {
    for (uint8_t z : {0x04, 0x00}) {
        Block9 b;
        // The caller's Z takes the place of the grab frame test: set, as for a clear frame flag,
        // it skips GRAB_TEST_B; clear, it runs it.
        set_ccr(b.m, z);
        b.s.stand_in(GRAB_TEST_B, [](services::ServiceContext& g) { set_ccr(g.m, 0x00); });
        ASSERT_TRUE(b.m.call(0x053B40));
        EXPECT_EQ(b.routines(), z ? (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST})
                                  : (std::vector<uint32_t>{GRAB_TEST_B, UPDATE_FIGHTER, HIT_LIST}));
    }
    Block9 l;
    // This entry lies after the gravity step, so the landing runs without asking whether the
    // fighter is in the air.
    ASSERT_TRUE(l.m.call(0x053C00));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    Block9 o;
    o.m.d(4) = 0x00010001;
    o.m.d(0) = 0x00033333;
    ASSERT_TRUE(o.m.call(0x053B0A));  // ORI.W #$203C,D4; ORI.B #0,D4; the speed with D0 as it is
    // $0001 OR $203C gives $203D in the low word; the word-sized OR leaves the upper word at
    // $0001.
    EXPECT_EQ(o.m.d(4), 0x0001203Du);
    EXPECT_EQ(o.d0_at(SET_VEL_X), 0x00033333u);
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x00CB}));
}

// An opponent of type 2 at frame 3: the entry at +24+6 of the table of six or +12+6 of the table
// of three. Entry bytes: X offset, then height offset.
void grabbed_opponent(Block9& b) {
    // Type and frame choose the entry: a row takes 12 bytes per type in the table of six and 6 in
    // the table of three, and a frame takes 2. Type 2 at frame 3 is thus 2*12+6 = 30 and 2*6+6 =
    // 18.
    b.m.write16(P2 + TYPE, 2);
    b.m.write32(P2 + POS_X, 0x01238000);
    b.m.write32(P2 + POS_Y, 0x00456789);
    b.m.write32(P2 + HEIGHT, 0x00404000);
    b.m.write8(P1 + FRAME, 3);
    // Both bytes of an entry are signed: $FB07 is X -5, height +7, and $0AFE is X +10, height -2.
    // Differing values show which table was read.
    b.m.patch_rom(TABLE_OF_SIX + 24 + 6, {0xFB07});
    b.m.patch_rom(TABLE_OF_THREE + 12 + 6, {0x0AFE});
}

TEST(Block9GrabbingLeap, PlacedOnTheGrabbedOpponent) {
    struct Case {
        uint32_t d0;
        uint8_t facing;
        uint16_t x, height;
    };
    // D0 selects the table: 0 the six, 4 the three. $0100 still reads the six, so the upper byte
    // of the word does not count. Facing bit 7 adds the X offset and a clear bit subtracts it: -5
    // gives $0123 - 5 with the bit set and $0123 + 5 without. The height offset is never mirrored.
    const Case cases[] = {{0, 0x00, 0x0123 + 5, 0x0040 + 7},     {0, 0x80, 0x0123 - 5, 0x0040 + 7},
                          {0x0100, 0x80, 0x0123 - 5, 0x0040 + 7}, {4, 0x80, 0x0123 + 10, 0x0040 - 2},
                          {4, 0x00, 0x0123 - 10, 0x0040 - 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d0 << " " << int(c.facing));
        Block9 b;
        grabbed_opponent(b);
        b.m.write8(P1 + FACING, c.facing);
        b.m.d(0) = c.d0;
        ASSERT_TRUE(b.m.call(PLACE));
        // Offsets change only the whole part in the upper word; the opponent's fraction $8000 is
        // carried over as it is.
        EXPECT_EQ(b.m.read32(P1 + POS_X), static_cast<uint32_t>(c.x) << 16 | 0x8000);
        EXPECT_EQ(b.m.read32(P1 + POS_Y), 0x00456789u);
        EXPECT_EQ(b.m.read32(P1 + HEIGHT), static_cast<uint32_t>(c.height) << 16 | 0x4000);
    }
    for (uint8_t z : {0x04, 0x00}) {
        Block9 d;
        // D0 brings the X offset and the byte at A0 the height offset. No position is seeded, so
        // the results are the bare offsets: 3 as it is, or 0 - 3 = $FFFD when mirrored.
        d.m.d(0) = 0x0003;
        d.m.a(0) = 0x108000;
        d.m.write8(0x108000, 0x01);
        set_ccr(d.m, z);
        ASSERT_TRUE(d.m.call(0x053D24));  // Z set: the mirror of a facing byte of 0
        EXPECT_EQ(d.m.read16(P1 + POS_X), z ? 0xFFFD : 0x0003);
        EXPECT_EQ(d.m.read16(P1 + HEIGHT), 0x0001);
    }
}

TEST(Block9GrabbingLeap, RidingStages) {
    Block9 b;
    grabbed_opponent(b);
    // Starting the action and placing the fighter happen in the same pass, so there is no frame at
    // the old position.
    ASSERT_TRUE(b.pass(RIDING_CD_START));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00CD}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), RIDING_CD);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read16(P1 + POS_X), 0x0123 + 5);
    // The copy holds the height after placement, $40 + 7 with the fraction $4000, so it must be
    // taken after the offset is added.
    EXPECT_EQ(b.m.read32(P1 + HEIGHT_COPY), 0x00474000u);

    Block9 e;
    grabbed_opponent(e);
    // When the animation ends, the state hands both fighters on and skips the placement; the next
    // state places the fighter again.
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(RIDING_CD));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(e.opponent_switching_to(0x03DEAC));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), BETWEEN);
    EXPECT_EQ(e.m.read32(P1 + POS_X), 0u);  // not placed

    Block9 t;
    grabbed_opponent(t);
    // create_task leaves D7 at 0: the second creation loads its priority again.
    t.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0; });
    ASSERT_TRUE(t.pass(BETWEEN));
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x040F34, 0x040E4E}));
    EXPECT_TRUE(t.tasks_owned_by_fighter());
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x0088}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), RIDING_88);
    EXPECT_EQ(t.m.read16(P1 + POS_X), 0x0123 - 10);  // the table of three, facing 0
    // Guards the comparison below, which would also hold if the height and its copy were both left
    // at 0.
    ASSERT_NE(t.m.read32(P1 + HEIGHT), 0u);
    EXPECT_EQ(t.m.read32(P1 + HEIGHT_COPY), t.m.read32(P1 + HEIGHT));

    Block9 f;
    f.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(f.pass(RIDING_88));
    EXPECT_TRUE(f.opponent_switching_to(0x03DED6));
    EXPECT_EQ(f.m.read32(P1 + HANDLER), LEAVE);
}

// Leaving the opponent: from 4.5 with gravity $4800 the 16th gravity step leaves +68 at 0, and
// that pass hands the opponent on.
TEST(Block9GrabbingLeap, LeapOffTheOpponent) {
    Block9 b;
    real_gravity(b);
    b.m.write32(P1 + HEIGHT, 0x00100000);
    ASSERT_TRUE(b.pass(LEAVE));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A36}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040F60}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00040000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00D7}));
    // The count begins at 1 because the LEAVE pass has already made a gravity step: 16 * $4800 =
    // $48000, exactly the launch speed. The limit of 40 ends the loop if the top is never reached.
    int steps = 1;
    while (b.m.read32(P1 + HANDLER) == LEAVE_RISING && steps < 40) {
        // The opponent must not be handed on while the fighter still rises, so its pending handler
        // is checked before each further pass.
        EXPECT_EQ(b.m.read32(P2 + PENDING), 0u);
        ASSERT_TRUE(b.m.call(LEAVE_RISING));
        ++steps;
    }
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0u);
    EXPECT_TRUE(b.opponent_switching_to(0x03DF02));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), LEAVE_TOP);
    EXPECT_EQ(b.s.count(UPDATE_FIGHTER), 16);
    EXPECT_EQ(b.m.read8(P1 + 183), 0);

    // A step that takes the speed below zero tops the leap as well: the test is signed.
    Block9 n;
    real_gravity(n);
    n.m.write32(P1 + VSPEED, 0x00002000);
    n.m.write32(P1 + GRAVITY, 0x00004800);
    ASSERT_TRUE(n.pass(LEAVE_RISING));
    EXPECT_EQ(n.m.read32(P1 + VSPEED), 0xFFFFD800u);
    EXPECT_TRUE(n.opponent_switching_to(0x03DF02));
    EXPECT_EQ(n.m.read32(P1 + HANDLER), LEAVE_TOP);

    Block9 c;
    // The flag byte works once: the sound is queued ahead of the gravity step and the byte is
    // cleared, so the next pass does not repeat it.
    c.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(c.pass(LEAVE_RISING));
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1E13}));
    EXPECT_EQ(c.m.read8(P1 + ACTION_FLAGS), 0);
}

TEST(Block9GrabbingLeap, TopFallAndLanding) {
    Block9 b;
    // No animation bit is needed here: the state starts the fall at once and makes a gravity step
    // in the same pass.
    ASSERT_TRUE(b.pass(LEAVE_TOP));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A35}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00D8}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), LEAVE_FALLING);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    Block9 l;
    // Zero is the boundary value and counts as landed.
    l.gravity_result = 0;
    l.set_motion(0x11111111);
    ASSERT_TRUE(l.pass(LEAVE_FALLING));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                   END_AFTER_ANIMATION}));
    EXPECT_EQ(l.d0_at(SET_ATTACK_POINTER), 0x80000000u);
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00E7}));
    for (uint32_t f : {60u, 40u, 68u, 72u, 52u}) EXPECT_EQ(l.m.read32(P1 + f), 0u) << f;
}

TEST(Block9AfterimageGrab, StartMarksTheSide) {
    for (uint8_t side : {0, 1}) {
        Block9 b;
        b.m.write8(P1 + SIDE, side);
        ASSERT_TRUE(b.m.call(AFTERIMAGE_START));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00004000u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 98);
        EXPECT_EQ(b.m.read8(P1 + 206) & 0x20, 0x20);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00CE}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1CDC}));
        EXPECT_EQ(b.m.read8(GLOBALS + 0x0A88 + side), 0xFF);
        // Each side has its own byte; the other side's must stay 0 so that one fighter's start
        // does not mark its opponent.
        EXPECT_EQ(b.m.read8(GLOBALS + 0x0A88 + (side ^ 1)), 0);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), ACTION_CE);
    }
}

TEST(Block9AfterimageGrab, LeapSetsTheSidesAfterimageEntries) {
    for (uint8_t side : {0, 1}) {
        SCOPED_TRACE(int(side));
        Block9 b;
        b.m.write8(P1 + SIDE, side);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        // The seed makes the 0 expected below a real clear and not just untouched memory.
        b.m.write8(GLOBALS + 0x0A60 + side, 0x55);
        // Watching takes a copy of the globals at the moment of the call, which proves the entries
        // are filled in before the task is created. The $20 bytes run from $0A4C to $0A6B, just
        // enough for side 1's long at $0A64 + 4.
        b.s.stand_in_watching(CREATE_TASK, GLOBALS + 0x0A4C, 0x20);
        ASSERT_TRUE(b.pass(ACTION_CE));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, CREATE_TASK, SET_VEL_X, SET_OBJECT_ACTION,
                                                       GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), 0x042C0Au);
        // The address in A0 is the same for both sides, while the entries above are indexed by
        // side.
        EXPECT_EQ(task.a(0), GLOBALS + 0x0A74);
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(task.watched8(GLOBALS + 0x0A4C + side), 1);
        EXPECT_EQ(task.watched8(GLOBALS + 0x0A60 + side), 0);
        EXPECT_EQ(task.watched32(GLOBALS + 0x0A50 + 4 * side), 0x00054168u);
        EXPECT_EQ(task.watched32(GLOBALS + 0x0A64 + 4 * side), 0x00043160u);
        EXPECT_EQ(task.watched8(GLOBALS + 0x0A4C + (side ^ 1)), 0);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A8E}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
        EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004000u);
        // A flatter leap than the first: 3.5 up with gravity 0.25, again 14 steps to zero speed,
        // but with 6.5 along X in place of 4.5.
        EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00038000u);
        EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00068000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00CF}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), AFTERIMAGE_AIRBORNE);
    }
}

TEST(Block9AfterimageGrab, RidingAfterTheGrab) {
    // The second address enters after four of the clears, so +76, +80, +216 and +220 keep the
    // seeded pattern there, while the five later longs are cleared from both entries.
    for (uint32_t entry : {RIDING_D1_START, 0x0541F0u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Block9 b;
        grabbed_opponent(b);
        b.set_motion(0x11111111);
        // Bit 6 is seeded to show that bit 7 is added to the flags without replacing them: $40
        // becomes $C0, already in place when the action starts.
        b.m.write8(P1 + OBJECT_FLAGS, 0x40);
        ASSERT_TRUE(b.pass(entry));
        for (uint32_t f : {52u, 56u, 60u, 68u, 72u}) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
        for (uint32_t f : {76u, 80u, 216u, 220u})
            EXPECT_EQ(b.m.read32(P1 + f), entry == RIDING_D1_START ? 0u : 0x11111111u) << f;
        EXPECT_EQ(b.m.read32(P1 + 156), P2);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00D1}));
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS), 0xC0);  // bit 7 here
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E14}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), RIDING_D1);
        EXPECT_EQ(b.m.read16(P1 + POS_X), 0x0123 + 5);  // the table of six, facing 0
        EXPECT_EQ(b.m.read32(P1 + HEIGHT_COPY), 0x00474000u);
    }
    Block9 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    // As in the first move, the end of the animation skips the placement and hands the opponent
    // its next reaction.
    ASSERT_TRUE(e.pass(RIDING_D1));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(e.opponent_switching_to(0x03DFEC));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), EFFECTS);

    Block9 t;
    grabbed_opponent(t);
    // create_task leaves D7 at 0: the second creation loads its priority again.
    t.s.stand_in(CREATE_TASK, [](services::ServiceContext& g) { g.d(7) = 0; });
    ASSERT_TRUE(t.pass(EFFECTS));
    EXPECT_EQ(t.task_handlers(), (std::vector<uint32_t>{0x040FAA, 0x040E4E}));
    EXPECT_TRUE(t.tasks_owned_by_fighter());
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00E8}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), RIDING_E8);
    EXPECT_EQ(t.m.read16(P1 + POS_X), 0x0123 - 10);
    ASSERT_NE(t.m.read32(P1 + HEIGHT), 0u);
    EXPECT_EQ(t.m.read32(P1 + HEIGHT_COPY), t.m.read32(P1 + HEIGHT));

    Block9 f;
    f.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(f.pass(RIDING_E8));
    EXPECT_TRUE(f.opponent_switching_to(0x03E016));
    EXPECT_EQ(f.m.read32(P1 + HANDLER), 0x0542FEu);
}

TEST(Block9AfterimageGrab, EntriesOffThePath) {
    Block9 b;
    // A0 must point to writable memory, because the instructions met at this entry modify the byte
    // at 68(A0): $01 OR $AC = $AD.
    b.m.a(0) = 0x100800;
    b.m.write8(0x100800 + 68, 0x01);
    b.m.write32(P1 + GRAVITY, 0x1234);
    ASSERT_TRUE(b.m.call(0x0541FA));  // ORI #$AC,CCR; ORI.B #$AC,68(A0); then the clear of +72
    EXPECT_EQ(b.m.read8(0x100800 + 68), 0xAD);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0u);
    EXPECT_EQ(b.m.read32(P1 + 156), P2);
    EXPECT_EQ(b.s.words(SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{0x00D1}));
    EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS), 0x80);  // bit 7, not bit 6

    Block9 c;
    // The clear is relative to A6, so this base puts it at $10082C, where the $99 is seeded.
    c.m.a(6) = 0x100000;
    c.m.write8(0x10082C, 0x99);
    c.m.d(7) = 0x01;
    ASSERT_TRUE(c.m.call(0x05422C));  // CLR.B $82C(A6); ORI.B #$7E,D7; the branch not taken
    EXPECT_EQ(c.m.read8(0x10082C), 0);
    EXPECT_EQ(c.m.d(7), 0x7Fu);
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    // No animation bit was set, so the stage ends here because of the entry itself and not because
    // the animation finished.
    EXPECT_TRUE(c.opponent_switching_to(0x03DFEC));

    Block9 d;
    // The entry lies after the load of the second task's handler, so the caller's A6 is what gets
    // created, and only once. D6 is not set by the test, so the routine must still load the parent
    // after this point.
    d.m.a(6) = 0x00ABCDEF;
    d.m.d(7) = 0x1234;
    ASSERT_TRUE(d.m.call(0x054294));
    EXPECT_EQ(d.task_handlers(), (std::vector<uint32_t>{0x00ABCDEF}));
    EXPECT_EQ(d.s.calls_to(CREATE_TASK).at(0).d(6), P1);
    EXPECT_EQ(d.actions(), (std::vector<uint16_t>{0x00E8}));
}

}  // namespace
