// The launch of the grab's attached object: the hand-over, the take-off with the afterimages
// of its side, the rise capped at a height of 256, the fall and the landing, with the object at
// its +148 switched at the apex and at the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "handed_over_moves_fixture.h"

namespace {

using namespace handed_over;

constexpr uint32_t HAND_OVER = 0x04F00A, TAKE_OFF = 0x04F024, RISE = 0x04F0A2, HEIGHT_CAP = 0x04F0F0,
                   FALL_START = 0x04F122, FALL = 0x04F144, LANDING = 0x04F176;
constexpr uint32_t APEX_REACTION = 0x03D362, LANDING_REACTION = 0x03D380, AFTERIMAGE_TASK = 0x042C0A;

TEST(AttachedObjectLaunch, HandOverInstallsTheTakeOffWithoutAnEndCheck) {
    HandedOver b;
    ASSERT_TRUE(b.object_pass(HAND_OVER));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.object_handler(), TAKE_OFF);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_160), 2);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_183), 0x55);
}

// Entered on the MOVE.L's second word: ORI.B #$24,D4, then the byte +160 store without the
// handler store; the MOVE.B leaves N, Z, V and C clear and X as it was.
TEST(AttachedObjectLaunch, EntryInsideTheHandlerStore) {
    HandedOver b;
    b.m.a(4) = LINKED;
    b.m.write32(LINKED + HANDLER, 0x0004EFEE);
    b.m.d(4) = 0x12345680;
    b.m.flag(FLAG_X) = 1;
    b.m.flag(FLAG_N) = 1;
    b.m.flag(FLAG_Z) = 1;
    ASSERT_TRUE(b.m.call(0x04F00C));
    EXPECT_EQ(b.m.d(4), 0x123456A4u);
    EXPECT_EQ(b.m.read32(LINKED + HANDLER), 0x0004EFEEu);
    EXPECT_EQ(b.m.read8(LINKED + BYTE_160), 2);
    EXPECT_EQ(b.s.calls_to(UPDATE_FIGHTER).at(0).ccr(), 0x10);
}

// The take-off writes the afterimage entries of the object's side only, creates the afterimage
// task and runs the first rising frame at once.
TEST(AttachedObjectLaunch, TakeOffStartsTheAfterimagesOfItsSide) {
    for (uint8_t side : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(side));
        HandedOver b;
        b.m.write8(LINKED + SIDE, side);
        for (uint32_t i = 0; i < 2; ++i) {
            b.m.write8(AFTERIMAGE_STATE + i, 0x55);
            b.m.write8(AFTERIMAGE_AUX + i, 0x55);
            b.m.write32(AFTERIMAGE_RECORDS + 4 * i, 0x55555555);
            b.m.write32(AFTERIMAGE_ROUTINE + 4 * i, 0x55555555);
        }
        b.m.d(7) = 0xABCD0000;
        ASSERT_TRUE(b.object_pass(TAKE_OFF));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, CREATE_TASK, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A95}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0066}));
        const services::ServiceCall task = b.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(task.a(6), AFTERIMAGE_TASK);
        EXPECT_EQ(task.d(7), 0xABCD6000u);
        EXPECT_EQ(task.d(6), LINKED);
        EXPECT_EQ(task.a(0), 0x108A74u);
        for (uint32_t i = 0; i < 2; ++i) {
            const bool own = i == side;
            EXPECT_EQ(b.m.read8(AFTERIMAGE_STATE + i), own ? 2 : 0x55);
            EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + i), own ? 0 : 0x55);
            EXPECT_EQ(b.m.read32(AFTERIMAGE_RECORDS + 4 * i), own ? 0x0004F100u : 0x55555555u);
            EXPECT_EQ(b.m.read32(AFTERIMAGE_ROUTINE + 4 * i), own ? 0x00043160u : 0x55555555u);
        }
        EXPECT_EQ(b.m.read32(LINKED + GRAVITY), 0x00008000u);
        EXPECT_EQ(b.m.read32(LINKED + VSPEED), 0x000F7000u);
        EXPECT_EQ(b.object_handler(), RISE);
    }
}

// A rising frame: the vertical speed after the gravity step decides the apex (zero or below,
// signed); the height cap compares signed and only runs while rising.
TEST(AttachedObjectLaunch, RiseFrames) {
    struct Case {
        uint32_t vspeed, height, height_after;
        bool apex;
    };
    const Case cases[] = {
        {0x00000001, 0x00FFFFFF, 0x00FFFFFF, false}, {0x00010000, 0x01000000, 0x01000000, false},
        {0x00010000, 0x01000001, 0x01000000, false}, {0x00010000, 0x7FFFFFFF, 0x01000000, false},
        {0x00010000, 0x80000000, 0x80000000, false}, {0x00000000, 0x02000000, 0x02000000, true},
        {0xFFFFFFFF, 0x02000000, 0x02000000, true},  {0x80000000, 0x00000000, 0x00000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vspeed << " " << c.height);
        HandedOver b;
        b.m.write32(LINKED + VSPEED, c.vspeed);
        b.m.write32(LINKED + HEIGHT, c.height);
        ASSERT_TRUE(b.object_pass(RISE));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read32(LINKED + HEIGHT), c.height_after);
        EXPECT_EQ(b.object_handler(), c.apex ? FALL_START : RISE);
        EXPECT_EQ(b.m.read8(LINKED + BYTE_160), c.apex ? 3 : 0);
        EXPECT_EQ(b.m.read32(THIRD + PENDING), c.apex ? (0x80000000u | APEX_REACTION) : 0u);
    }
}

// Entered at the BGE.S of the cap with the caller's flags: N equal to V caps.
TEST(AttachedObjectLaunch, CapEntryTakesTheCallersFlags) {
    for (int n = 0; n < 2; ++n)
        for (int v = 0; v < 2; ++v) {
            SCOPED_TRACE(testing::Message() << "N=" << n << " V=" << v);
            HandedOver b;
            b.m.a(4) = LINKED;
            b.m.write32(LINKED + HEIGHT, 0x00123456);
            b.m.flag(FLAG_N) = static_cast<uint8_t>(n);
            b.m.flag(FLAG_V) = static_cast<uint8_t>(v);
            ASSERT_TRUE(b.m.call(HEIGHT_CAP));
            EXPECT_EQ(b.m.read32(LINKED + HEIGHT), n == v ? 0x01000000u : 0x00123456u);
        }
}

// The cap's paths from the compare: a height of exactly $01000000 is not below it and takes
// the store ([1/24] [2/34] [1/16]); below it the frame returns at once ([1/24] [2/24]).
TEST(AttachedObjectLaunch, HeightCapPaths) {
    struct Case {
        uint32_t height;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x00FFFFFF, 48, 3}, Case{0x01000000, 74, 4}, Case{0x80000000, 48, 3}}) {
        SCOPED_TRACE(c.height);
        HandedOver b;
        b.m.a(4) = LINKED;
        b.m.a(7) = 0x10F000;
        b.m.write32(0x10F000, GameMachine::RETURN_SENTINEL);
        b.m.write32(LINKED + HEIGHT, c.height);
        const Counters before = counters();
        b.m.run_block(0x04F0E8);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(b.m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

TEST(AttachedObjectLaunch, FallStartsAction67AndRunsItsFirstFrame) {
    HandedOver b;
    b.m.write32(LINKED + VSPEED, 0x12345678);
    ASSERT_TRUE(b.object_pass(FALL_START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0067}));
    EXPECT_EQ(b.m.read32(LINKED + GRAVITY), 0x0000A000u);
    EXPECT_EQ(b.m.read32(LINKED + VSPEED), 0u);
    EXPECT_EQ(b.object_handler(), FALL);
}

// A falling frame lands when gravity_step's D0 is zero or below (signed), and still updates.
TEST(AttachedObjectLaunch, FallFrames) {
    for (int32_t d0 : {1, 0x7FFFFFFF, 0, -1, INT32_MIN}) {
        SCOPED_TRACE(d0);
        HandedOver b;
        b.gravity_result = d0;
        ASSERT_TRUE(b.object_pass(FALL));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        const bool landed = d0 <= 0;
        EXPECT_EQ(b.object_handler(), landed ? LANDING : FALL);
        EXPECT_EQ(b.m.read32(THIRD + PENDING), landed ? (0x80000000u | LANDING_REACTION) : 0u);
    }
}

// The landing: any non-zero facing byte steps back; only the integer word of pos_x moves.
TEST(AttachedObjectLaunch, LandingStepsByFacingAndFinishes) {
    for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x80}, uint8_t{0x01}}) {
        SCOPED_TRACE(int(facing));
        HandedOver b;
        b.m.write8(LINKED + SIDE, 1);
        b.m.write8(AFTERIMAGE_AUX, 0x55);
        b.m.write8(AFTERIMAGE_AUX + 1, 0x55);
        b.set_motion_of(LINKED, 0x11111111);
        b.m.write8(LINKED + FACING, facing);
        b.m.write32(LINKED + POS_X, 0x01005678);
        b.m.write32(LINKED + POS_X_COPY, 0x0ABCDEF0);
        ASSERT_TRUE(b.object_pass(LANDING));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, FINISH_ACTION_THEN_IDLE}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x0086}));
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX + 1), 2);
        EXPECT_EQ(b.m.read8(AFTERIMAGE_AUX), 0x55);
        EXPECT_TRUE(b.motion_cleared_of(LINKED));
        EXPECT_EQ(b.m.read8(LINKED + BYTE_117), 0x84);
        EXPECT_EQ(b.m.read32(LINKED + POS_X), facing ? 0x00D05678u : 0x01305678u);
        EXPECT_EQ(b.m.read32(LINKED + POS_X_COPY), 0x0ABCDEF0u);
    }
}

}  // namespace
