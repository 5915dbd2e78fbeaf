// The partner's launch states: launch A ($04B956) and B ($04BB9A) with their dives and landings,
// the turn-and-relaunch ($04BCC4) and the stray entries among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

constexpr uint32_t LAUNCH_A = 0x04B956, DIVE_A = 0x04B9BA, LAUNCH_B = 0x04BB9A, WIND_UP_B = 0x04BBF2,
                   DIVE_B = 0x04BC64, TURN = 0x04BCC4, RELAUNCHED_DIVE = 0x04BD2A;

// Launch A: attached with variant $28, the owner's side bit only, 64 px in front and 36 up, the
// dive velocities; a partner still above the ground dives on in the same pass.
TEST(Block5PartnerLaunch, LaunchAStartsTheDive) {
    struct Case {
        uint8_t facing, owner_side;
        int16_t x;
    };
    for (const Case& c : {Case{0x00, 0xFF, 100 + 64}, Case{0x80, 0xFE, 100 - 64}, Case{0x01, 0x01, 100 - 64}}) {
        SCOPED_TRACE(int(c.facing));
        Block5 b;
        b.m.write8(P1 + SIDE_FLAGS, c.owner_side);
        b.m.write8(PARTNER + SIDE_FLAGS, 0xFE);
        b.m.write8(PARTNER + FACING, c.facing);
        b.m.write32(PARTNER + POS_X, 0x00648000);
        b.m.write32(PARTNER + HEIGHT, 0x000A4000);
        ASSERT_TRUE(b.partner_pass(LAUNCH_A));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION,
                                                       SET_VEL_X, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A48}));
        EXPECT_EQ(b.m.read16(PARTNER + VARIANT), 0x28);
        EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), c.owner_side & 1);
        EXPECT_EQ(b.m.read32(PARTNER + POS_X), (static_cast<uint32_t>(static_cast<uint16_t>(c.x)) << 16) | 0x8000);
        EXPECT_EQ(b.m.read32(PARTNER + HEIGHT), 0x002E4000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x121}));
        EXPECT_EQ(b.d0_values(SET_VEL_X), (std::vector<uint32_t>{0x0003C000}));
        EXPECT_EQ(b.m.read32(PARTNER + VEL_HEIGHT), 0xFFFC4000u);
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), DIVE_A);
        EXPECT_TRUE(b.closed_at(PARTNER));
    }
}

// A partner at the ground after the offsets lands in the first pass of its dive.
TEST(Block5PartnerLaunch, LaunchAtTheGroundLandsAtOnce) {
    Block5 b;
    b.m.write32(PARTNER + HEIGHT, 0xFFDC0000);  // -36 px: 0 after the offset
    ASSERT_TRUE(b.partner_pass(LAUNCH_A));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION,
                                                   SET_VEL_X, SET_OBJECT_ACTION, PARTNER_ATTACK}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x121, 0x122}));
    EXPECT_TRUE(b.motion_cleared_of(PARTNER));
}

// The dives test the whole height long: any positive fraction keeps the partner diving.
TEST(Block5PartnerLaunch, DivesLandAtZeroOrLess) {
    struct Dive {
        uint32_t state;
        uint16_t landing_action;
    };
    for (const Dive& d : {Dive{DIVE_A, 0x122}, Dive{DIVE_B, 0x125}}) {
        for (uint32_t height : {0x00000001u, 0x00000000u, 0xFFFF8000u, 0x80000000u}) {
            SCOPED_TRACE(testing::Message() << std::hex << d.state << " " << height);
            Block5 b;
            b.set_motion_of(PARTNER, 0x11111111);
            b.m.write32(PARTNER + HEIGHT, height);
            ASSERT_TRUE(b.partner_pass(d.state));
            const bool airborne = static_cast<int32_t>(height) > 0;
            if (airborne) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_TRUE(b.closed_at(PARTNER));
                EXPECT_EQ(b.m.read32(PARTNER + HANDLER), d.state);
            } else {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, PARTNER_ATTACK}));
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{d.landing_action}));
                EXPECT_TRUE(b.motion_cleared_of(PARTNER));
                EXPECT_EQ(b.m.read8(PARTNER + CLOSING_MARK), 0x55);
            }
        }
    }
}

TEST(Block5PartnerLaunch, LaunchBHangsInItsWindUp) {
    Block5 b;
    b.m.write8(P1 + SIDE_FLAGS, 0x03);
    b.m.write8(PARTNER + FACING, 0x80);
    b.m.write32(PARTNER + POS_X, 0x00C80000);
    b.m.write32(PARTNER + HEIGHT, 0x00100000);
    b.m.write32(PARTNER + VEL_X, 0x12345678);
    b.m.write32(PARTNER + VEL_HEIGHT, 0x12345678);
    b.m.write32(PARTNER + VEL_Y, 0x12345678);
    ASSERT_TRUE(b.partner_pass(LAUNCH_B));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1EEB}));
    EXPECT_EQ(b.m.read16(PARTNER + VARIANT), 0x29);
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 1);
    EXPECT_EQ(b.m.read16(PARTNER + POS_X), 200 - 64);
    EXPECT_EQ(b.m.read16(PARTNER + HEIGHT), 16 + 52);
    EXPECT_EQ(b.m.read32(PARTNER + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(PARTNER + VEL_HEIGHT), 0u);
    EXPECT_EQ(b.m.read32(PARTNER + VEL_Y), 0x12345678u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x123}));
    EXPECT_EQ(b.m.read32(PARTNER + HANDLER), WIND_UP_B);
    EXPECT_TRUE(b.closed_at(PARTNER));
}

// The end of the wind-up: 32 px forward and 26 down, the steeper dive, and its first pass.
TEST(Block5PartnerLaunch, WindUpEndStartsDiveB) {
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(int(facing));
        Block5 b;
        b.m.write8(PARTNER + FACING, facing);
        b.m.write8(PARTNER + ANIM_FLAGS, 0x80);
        b.m.write32(PARTNER + POS_X, 0x00C80000);
        b.m.write32(PARTNER + HEIGHT, 0x00440000);
        ASSERT_TRUE(b.partner_pass(WIND_UP_B));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A48}));
        EXPECT_EQ(b.m.read16(PARTNER + POS_X), facing ? 200 - 32 : 200 + 32);
        EXPECT_EQ(b.m.read16(PARTNER + HEIGHT), 0x44 - 26);
        EXPECT_EQ(b.d0_values(SET_VEL_X), (std::vector<uint32_t>{0x00048000}));
        EXPECT_EQ(b.m.read32(PARTNER + VEL_HEIGHT), 0xFFF90000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x124}));
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), DIVE_B);
        EXPECT_TRUE(b.closed_at(PARTNER));
    }
    Block5 w;  // still winding up
    ASSERT_TRUE(w.partner_pass(WIND_UP_B));
    EXPECT_EQ(w.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(w.m.read32(PARTNER + HANDLER), WIND_UP_B);
    EXPECT_TRUE(w.closed_at(PARTNER));
}

// The relaunch flips the facing and takes the values of A for variant $28, of B for any other;
// the speed and step follow the new facing; the dive that follows has no update mark.
TEST(Block5PartnerLaunch, TurnRelaunch) {
    struct Case {
        uint16_t variant;
        uint8_t facing;
        uint16_t action;
        uint32_t vel_x, vel_height;
        int16_t x;
    };
    const Case cases[] = {
        {0x28, 0x80, 0x121, 0x0003C000, 0xFFFC4000, 100 + 24},  {0x28, 0x00, 0x121, 0xFFFC4000, 0xFFFC4000, 100 - 24},
        {0x29, 0x80, 0x124, 0x00048000, 0xFFF90000, 100 + 32},  {0x29, 0x01, 0x124, 0xFFFB8000, 0xFFF90000, 100 - 32},
        {0x15, 0x80, 0x124, 0x00048000, 0xFFF90000, 100 + 32},  {0x0128, 0x80, 0x124, 0x00048000, 0xFFF90000, 100 + 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.variant << " " << int(c.facing));
        Block5 b;
        b.m.write16(PARTNER + VARIANT, c.variant);
        b.m.write8(PARTNER + FACING, c.facing);
        b.m.write32(PARTNER + POS_X, 0x00640000);
        b.m.write32(PARTNER + HEIGHT, 0x00200000);
        ASSERT_TRUE(b.partner_pass(TURN));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read8(PARTNER + MOVE_MARK), 1);
        EXPECT_EQ(b.m.read8(PARTNER + FACING), c.facing ^ 0x80);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.m.read32(PARTNER + VEL_X), c.vel_x);
        EXPECT_EQ(b.m.read32(PARTNER + VEL_HEIGHT), c.vel_height);
        EXPECT_EQ(b.m.read16(PARTNER + POS_X), static_cast<uint16_t>(c.x));
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), RELAUNCHED_DIVE);
        EXPECT_EQ(b.m.read8(PARTNER + CLOSING_MARK), 0x55);
    }
}

// The relaunched dive tests the whole pixels only, and lands through step A or B by variant.
TEST(Block5PartnerLaunch, RelaunchedDiveLanding) {
    struct Case {
        uint32_t height;
        uint16_t variant, landing_action;  // 0: still diving
    };
    for (const Case& c : {Case{0x00010000, 0x28, 0}, Case{0x0000FFFF, 0x28, 0x122}, Case{0x0000FFFF, 0x29, 0x125},
                          Case{0xFFFF0000, 0x07, 0x125}, Case{0x80000000, 0x28, 0x122}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.height << " " << c.variant);
        Block5 b;
        b.m.write32(PARTNER + HEIGHT, c.height);
        b.m.write16(PARTNER + VARIANT, c.variant);
        ASSERT_TRUE(b.partner_pass(RELAUNCHED_DIVE));
        if (!c.landing_action) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read8(PARTNER + CLOSING_MARK), 0x55);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, PARTNER_ATTACK}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.landing_action}));
            EXPECT_TRUE(b.motion_cleared_of(PARTNER));
        }
    }
    // With the budget spent, the branch back to the landing step leaves with its address.
    Block5 t;
    t.m.a(4) = PARTNER;
    t.m.write32(PARTNER + HEIGHT, 0);
    t.m.write16(PARTNER + VARIANT, 0x28);
    t.m.run_block(RELAUNCHED_DIVE, 0);
    EXPECT_EQ(t.m.pc(), 0x04B9DAu);
}

// Stray entries: $04BC70 rotates D4.b right by 5 through X and skips the update; $04BD20 ORs
// $DC into D0.b and goes on with the handler store, without starting an action.
TEST(Block5PartnerLaunch, StrayEntries) {
    Block5 r;
    r.m.a(4) = PARTNER;
    r.m.d(4) = 0x12345601;
    set_ccr(r.m, 0x10);  // X set
    ASSERT_TRUE(r.m.call(0x04BC70));
    // 9-bit rotation of X:D4.b by 5: X=1, byte 00000001 -> byte 00011000 with X = 0.
    EXPECT_EQ(r.m.d(4), 0x12345618u);
    EXPECT_EQ(r.routines(), (std::vector<uint32_t>{HIT_LIST}));
    EXPECT_TRUE(r.closed_at(PARTNER));

    Block5 o;
    o.m.a(4) = PARTNER;
    o.m.d(0) = 0x00000101;
    o.m.write32(PARTNER + HEIGHT, 0x00100000);
    ASSERT_TRUE(o.m.call(0x04BD20));
    EXPECT_EQ(o.m.d(0) & 0xFFFF, 0x01DDu);
    EXPECT_EQ(o.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(o.m.read32(PARTNER + HANDLER), RELAUNCHED_DIVE);
}

}  // namespace
