// After the leaping grab: riding the opponent ($052C68-$052D22) with place_on_opponent at
// $052FF0, then the release, the backward leap and the shared landing at $052E06.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

// Follows the fighter from the grab to the ground by running one state per pass and checking which
// handler it stores next. The chain is riding, after riding, release, action $C2, action $C4,
// backward leap and landing. Most hand-overs wait for the end mark in ANIM_FLAGS, while the leaps
// end when the gravity step's D0 is no longer positive. The two START entries and RELEASE set an
// action and go on into the following state in the same pass. The placement routine is also tested
// alone, with patched offset rows, before the states that use it.
constexpr uint32_t RIDING_START = 0x052C68, RIDING = 0x052C90, AFTER_RIDING_START = 0x052CD8, AFTER_RIDING = 0x052CF2;
constexpr uint32_t RELEASE = 0x052D22, ACTION_C2 = 0x052D38, ACTION_C4 = 0x052D9E, BACKWARD_LEAP = 0x052DEC;
// OFFSETS holds 32 bytes for each type, counted from type 1: sixteen pairs of signed bytes, X
// first and then height. Type 3 therefore starts 64 bytes in.
constexpr uint32_t LANDING = 0x052E06, THROW_LEAP = 0x053A64, PLACE = 0x052FF0, OFFSETS = 0x052E4E;

// The opponent of type 3 at X $0123.8000, height $0040.4000; the fighter's fractions $1111.
void opponent_of_type_3(Block9& b) {
    b.m.write16(P2 + TYPE, 3);
    // The opponent's fractions differ from the fighter's, so a copy of the whole long would show
    // up in the low word.
    b.m.write32(P2 + POS_X, 0x01238000);
    b.m.write32(P2 + HEIGHT, 0x00404000);
    b.m.write32(P1 + POS_X, 0x00501111);
    b.m.write32(P1 + HEIGHT, 0x00201111);
    // Row 2 (type 3), pair 3: X -5, height +7; pair 0: X +2, height -1.
    b.m.patch_rom(OFFSETS + 2 * 32, {0x02FF});
    // Pair 3 lies 6 bytes into the row, and $FB07 reads as -5 and +7.
    b.m.patch_rom(OFFSETS + 2 * 32 + 6, {0xFB07});
}

TEST(Block9PlaceOnOpponent, OffsetsByTypeFrameAndFacing) {
    struct Case {
        uint16_t type;
        uint8_t frame, facing;
        uint16_t x, height;
    };
    // The low four bits of the frame counter choose the pair: $13 gives pair 3 and $F0 gives pair
    // 0. In the first row X becomes $0123 + 5 = $0128 and the height $0047. Facing mirrors X only.
    const Case cases[] = {
        {3, 0x03, 0x00, 0x0123 + 5, 0x0040 + 7},  // facing 0 mirrors X
        {3, 0x03, 0x80, 0x0123 - 5, 0x0040 + 7},
        {3, 0x03, 0x01, 0x0123 - 5, 0x0040 + 7},  // any non-zero facing byte adds as stored
        {3, 0x13, 0x80, 0x0123 - 5, 0x0040 + 7},  // counter 16 and above wrap
        {3, 0xF0, 0x80, 0x0123 + 2, 0x0040 - 1},
        {0, 0x03, 0x00, 0x0123, 0x0040},          // type 0: no offset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.frame) << " " << int(c.facing));
        Block9 b;
        opponent_of_type_3(b);
        b.m.write16(P2 + TYPE, c.type);
        b.m.write8(P1 + FRAME, c.frame);
        b.m.write8(P1 + FACING, c.facing);
        ASSERT_TRUE(b.m.call(PLACE));
        // The low word keeps the fighter's own $1111, because only the integer words are taken
        // from the opponent.
        EXPECT_EQ(b.m.read32(P1 + POS_X), static_cast<uint32_t>(c.x) << 16 | 0x1111);
        EXPECT_EQ(b.m.read32(P1 + HEIGHT), static_cast<uint32_t>(c.height) << 16 | 0x1111);
        EXPECT_EQ(b.m.a(3), P2);
    }
}

// $053004 starts from the clearing of D0 with A3 and A0 as found; $053030 from the negation.
TEST(Block9PlaceOnOpponent, LaterEntries) {
    Block9 b;
    opponent_of_type_3(b);
    b.m.write8(P1 + FRAME, 0x03);
    b.m.a(3) = P2;
    b.m.a(0) = OFFSETS;
    ASSERT_TRUE(b.m.call(0x053004));
    EXPECT_EQ(b.m.read16(P1 + POS_X), 0x0050 + 5);  // the integer words are not copied first
    EXPECT_EQ(b.m.read16(P1 + HEIGHT), 0x0020 + 7);

    Block9 n;
    n.m.write32(P1 + POS_X, 0x00501111);
    n.m.write32(P1 + HEIGHT, 0x00201111);
    // D0 holds the X offset and A0 points at the height byte that follows it in the pair. The
    // entry negates 3 and adds it to X, then reads $FE as -2 for the height.
    n.m.d(0) = 0x0003;
    n.m.a(0) = 0x108000;
    n.m.write8(0x108000, 0xFE);
    ASSERT_TRUE(n.m.call(0x053030));
    EXPECT_EQ(n.m.read16(P1 + POS_X), 0x0050 - 3);
    EXPECT_EQ(n.m.read16(P1 + HEIGHT), 0x0020 - 2);
}

// The first pass already places the fighter, so it sits on the opponent from the first frame of
// the new action, and HEIGHT_COPY is brought into line with the new height.
TEST(Block9Riding, FirstPassAndThePlacedPasses) {
    Block9 b;
    opponent_of_type_3(b);
    b.m.write8(P1 + FRAME, 0x03);
    ASSERT_TRUE(b.pass(RIDING_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x040BE0}));
    EXPECT_TRUE(b.tasks_owned_by_fighter());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B1}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), RIDING);
    EXPECT_EQ(b.m.read16(P1 + POS_X), 0x0123 + 5);
    EXPECT_EQ(b.m.read32(P1 + HEIGHT_COPY), b.m.read32(P1 + HEIGHT));
    EXPECT_EQ(b.m.read8(P1 + 183), 0);  // no +175 test in these states
}

TEST(Block9Riding, EndOfTheRidingActionHandsTheOpponentOn) {
    Block9 b;
    opponent_of_type_3(b);
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    // A value the pass could not produce by chance, so that a refresh of the copy would be
    // noticed.
    b.m.write32(P1 + HEIGHT_COPY, 0x99999999);
    ASSERT_TRUE(b.pass(RIDING));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_TRUE(b.opponent_switching_to(0x03DB0E));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), AFTER_RIDING_START);
    EXPECT_EQ(b.m.read32(P1 + POS_X), 0x00501111u);  // not placed in this pass
    EXPECT_EQ(b.m.read32(P1 + HEIGHT_COPY), 0x99999999u);
}

TEST(Block9Riding, AfterRiding) {
    Block9 b;
    b.m.write32(P1 + HEIGHT, 0x00201111);
    ASSERT_TRUE(b.pass(AFTER_RIDING_START));
    // The whole long is cleared, fraction included, which puts the fighter back on the ground.
    EXPECT_EQ(b.m.read32(P1 + HEIGHT), 0u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00AD}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), AFTER_RIDING);
    EXPECT_EQ(b.m.read32(P2 + PENDING), 0u);  // the action start cleared the end mark
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));

    Block9 e;
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(AFTER_RIDING));
    EXPECT_TRUE(e.opponent_switching_to(0x03DB4E));
    // Only the handler is stored here. Action $C2 starts on the next pass, hence no
    // SET_OBJECT_ACTION in the list below.
    EXPECT_EQ(e.m.read32(P1 + HANDLER), RELEASE);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
}

// Action $00C2: the two cue bits, each cleared and answered, then the effect spawn check.
TEST(Block9Release, SoundCuesOfActionC2) {
    struct Case {
        uint8_t cues;
        std::vector<uint16_t> sounds;
    };
    // Bit 0 is answered before bit 1. With $FF the six higher bits survive, leaving $FC.
    const Case cases[] = {{0x00, {}}, {0x01, {0x1A96}}, {0x02, {0x1CDD}}, {0x03, {0x1A96, 0x1CDD}}, {0xFF, {0x1A96, 0x1CDD}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.cues));
        Block9 b;
        b.m.write8(P1 + ACTION_FLAGS, c.cues);
        // +245 is cleared in every case, whether or not a cue was set.
        b.m.write8(P1 + 245, 0x77);
        ASSERT_TRUE(b.pass(ACTION_C2));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.cues & 0xFC);
        EXPECT_EQ(b.m.read8(P1 + 245), 0);
        EXPECT_EQ(b.s.count(SPAWN_BY_FLAG), 1);
        EXPECT_EQ(b.s.count(UPDATE_FIGHTER), 1);
    }
    Block9 b;
    ASSERT_TRUE(b.pass(RELEASE));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C2}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), ACTION_C2);
    // SPAWN_BY_FLAG belongs to the $C2 state, so its presence shows that RELEASE went on into that
    // state.
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SPAWN_BY_FLAG, UPDATE_FIGHTER, HIT_LIST}));
}

TEST(Block9Release, TurnAboutWhenC2HasEnded) {
    Block9 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    // Bit 7 is turned over while bit 0 stays as it was. The list below has no SPAWN_BY_FLAG: a
    // pass that finds the action ended skips the effect check.
    b.m.write8(P1 + FACING, 0x81);
    ASSERT_TRUE(b.pass(ACTION_C2));
    EXPECT_EQ(b.m.read8(P1 + FACING), 0x01);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C4}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), ACTION_C4);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
}

TEST(Block9Release, BackwardLeap) {
    Block9 b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(ACTION_C4));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    // +234 is set for the time in the air, and the shared landing clears it again.
    EXPECT_EQ(b.m.read8(P1 + 234), 1);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00004000u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x00048000u);
    // As 16.16 numbers the leap has -4.0 across, 4.5 upward and 0.25 of gravity; the negative
    // speed makes it go backward.
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0xFFFC0000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0014}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), BACKWARD_LEAP);

    // Without the end mark the state only steps the frame and starts no leap.
    Block9 w;
    ASSERT_TRUE(w.pass(ACTION_C4));
    EXPECT_EQ(w.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
}

// Both airborne states land at 0 and below through the shared landing.
TEST(Block9Release, Landings) {
    for (uint32_t state : {BACKWARD_LEAP, THROW_LEAP}) {
        // 1 is the smallest positive long and still counts as airborne, so the limit lies exactly
        // between 1 and 0.
        for (int32_t gravity : {1, 0, -0x8000}) {
            SCOPED_TRACE(testing::Message() << std::hex << state << " " << gravity);
            Block9 b;
            b.gravity_result = gravity;
            b.set_motion(0x11111111);
            b.m.write8(P1 + 234, 1);
            b.m.write8(P1 + 183, 0x55);
            ASSERT_TRUE(b.pass(state));
            if (gravity > 0) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read8(P1 + 234), 1);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_OBJECT_ACTION,
                                                               END_AFTER_ANIMATION}));
                EXPECT_TRUE(b.motion_cleared());
                EXPECT_EQ(b.m.read8(P1 + 234), 0);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0015}));
            }
            // Neither the airborne pass nor the landing writes +183.
            EXPECT_EQ(b.m.read8(P1 + 183), 0x55);
        }
    }
}

TEST(Block9Release, ThrowLeapLandingTestsTheBudget) {
    Block9 b;
    // The entry lies after the gravity step, so its result has to be supplied by hand; 0 selects
    // the landing. With no budget left the run stops on reaching the shared landing, before its
    // first call.
    b.m.d(0) = 0;
    b.m.pc() = 0x053A6A;
    b.m.run_block(0x053A6A, 0);
    EXPECT_EQ(b.m.pc(), LANDING);
    EXPECT_TRUE(b.routines().empty());
}

}  // namespace
