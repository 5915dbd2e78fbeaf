// The partner-launch moves A ($049A6A) and B ($049C2A): the fighter's states, and the partner's
// attach, hold, launch, flight and projectile states.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_4_fixture.h"

namespace {

using namespace block4;

struct LaunchMove {
    // The fighter's five states in the order they run, each installed by the one before it.
    uint32_t start, first_hold, second_action, second_hold, closing;
    // The partner's five states. The fighter starts attach and launch by making them pending; the
    // partner goes through the others by itself.
    uint32_t attach, hold, launch, flight, projectile;
    uint32_t attack_data;
    uint8_t hit_code;
    // held_owner_action is the fighter's second action. The partner compares it with the owner's
    // ACTION while held, so changing one of the two numbers alone would release the partner early.
    uint16_t first, second, closing_action, held_owner_action, launch_action, flight_action;
    uint16_t variant;
    // drop is the amount taken from the whole part of the partner's height at the launch.
    int16_t offset, drop;
};

const LaunchMove MOVES[] = {
    {0x049A6A, 0x049AA0, 0x049AEE, 0x049B04, 0x049B3E, 0x049B54, 0x049B8C, 0x049BC0, 0x049C0E, 0x049C24,
     0x00800000, 0x3E, 0xAA, 0xAB, 0xAC, 0xAB, 0xA6, 0x1B, 13, 112, 4},
    {0x049C2A, 0x049C60, 0x049CB0, 0x049CC6, 0x049D02, 0x049D18, 0x049D50, 0x049D86, 0x049DD4, 0x049DEA,
     0x00400000, 0x42, 0xAE, 0xAF, 0xB0, 0xAF, 0xA7, 0xC1, 14, 128, 8},
};

TEST(Block4PartnerLaunch, FighterStatesHandTheAttachAndTheLaunchToThePartner) {
    for (const LaunchMove& v : MOVES) {
        SCOPED_TRACE(v.start);
        Block4 b;
        ASSERT_TRUE(b.pass(v.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{v.attack_data}));
        EXPECT_TRUE(b.new_hit_code(v.hit_code));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{v.first}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), v.first_hold);
        EXPECT_EQ(b.m.read32(PARTNER + PENDING), 0u);
        EXPECT_TRUE(b.closed());

        // The cue and the end in one pass: the sound once, the partner's attach, the tail.
        Block4 e;
        // 0x81 has bit 7 set beside the cue bit, so the 0x80 left afterwards shows that only bit 0
        // was cleared.
        e.m.write8(P1 + ACTION_FLAGS, 0x81);
        e.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.pass(v.first_hold));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E28}));
        EXPECT_EQ(e.m.read8(P1 + ACTION_FLAGS), 0x80);
        EXPECT_TRUE(e.object_switching_to(PARTNER, v.attach));
        EXPECT_EQ(e.m.read32(P1 + HANDLER), v.second_action);
        EXPECT_TRUE(e.closed());

        // Neither: nothing but the tail.
        Block4 n;
        // Every bit except the tested one is set: 0x7F lacks bit 7 and 0xFE lacks bit 0. A test
        // with too wide a mask would react here.
        n.m.write8(P1 + ANIM_FLAGS, 0x7F);
        n.m.write8(P1 + ACTION_FLAGS, 0xFE);
        ASSERT_TRUE(n.pass(v.first_hold));
        EXPECT_EQ(n.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(n.m.read32(PARTNER + PENDING), 0u);
        EXPECT_EQ(n.m.read32(P1 + HANDLER), v.first_hold);

        // The second action, its end and the closing action.
        Block4 s;
        ASSERT_TRUE(s.pass(v.second_action));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{v.second}));
        EXPECT_EQ(s.m.read32(P1 + HANDLER), v.second_hold);
        EXPECT_EQ(s.m.read32(PARTNER + PENDING), 0u);
        Block4 t;
        t.m.write8(P1 + ANIM_FLAGS, 0x80);
        // A state is already pending, and the launch has to overwrite it whole and not be merged
        // with it or dropped.
        t.m.write32(PARTNER + PENDING, 0x40012345);
        ASSERT_TRUE(t.pass(v.second_hold));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_TRUE(t.object_switching_to(PARTNER, v.launch));
        EXPECT_EQ(t.m.read32(P1 + HANDLER), v.closing);
        Block4 c;
        ASSERT_TRUE(c.pass(v.closing));
        // No tail follows the closing action; END_AFTER_ANIMATION finishes the move.
        EXPECT_EQ(c.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(c.actions(), (std::vector<uint16_t>{v.closing_action}));
    }
}

TEST(Block4PartnerLaunch, PartnerAttachesAndStaysHeldOnlyWhileTheOwnerPlaysTheSecondAction) {
    for (const LaunchMove& v : MOVES) {
        SCOPED_TRACE(v.attach);
        Block4 b;
        // The two bytes differ in bit 0 and the owner's is set, so the 1 expected below can only
        // come from the owner, with the other seven bits removed.
        b.m.write8(P1 + SIDE_FLAGS, 0xFF);
        b.m.write8(PARTNER + SIDE_FLAGS, 0xFE);
        // The attach runs on into the hold in the same pass, so the owner must already show its
        // second action here or the partner would be released at once.
        b.m.write16(P1 + ACTION, v.held_owner_action);
        ASSERT_TRUE(b.pass_in(PARTNER, v.attach));
        // The moves do the same work in a different order: A queues the sound before setting the
        // action, B after it.
        const std::vector<uint32_t> attach_a{ATTACH_TO_OWNER, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                             HIT_LIST};
        const std::vector<uint32_t> attach_b{ATTACH_TO_OWNER, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, UPDATE_FIGHTER,
                                             HIT_LIST};
        EXPECT_EQ(b.routines(), v.start == 0x049A6A ? attach_a : attach_b);
        EXPECT_EQ(b.m.read16(PARTNER + VARIANT_INDEX), v.variant);
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A3F}));
        EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 1);
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x001D);
        EXPECT_NE(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS) & 0x40, 0);
        EXPECT_EQ(b.m.read32(PARTNER + HANDLER), v.hold);
        EXPECT_EQ(b.m.read8(PARTNER + CLOSING_MARK), 1);

        // The owner's action changed: released at once, no tail.
        Block4 r;
        // Any action but the second releases the partner; the fighter's first action serves as the
        // example. DETACH needs the owner in A3, which the last check confirms.
        r.m.write16(P1 + ACTION, v.first);
        ASSERT_TRUE(r.pass_in(PARTNER, v.hold));
        EXPECT_EQ(r.routines(), (std::vector<uint32_t>{DETACH}));
        EXPECT_EQ(r.s.calls_to(DETACH).at(0).a(3), P1);
    }
}

TEST(Block4PartnerLaunch, LaunchMovesTheWholeXWordByTheFacingAndLowersTheHeight) {
    struct Case {
        uint8_t facing;
        uint16_t x, expected_x_a, expected_x_b;
    };
    // Move A shifts by 112 (0x70) and move B by 128 (0x80), added for facing 0 and subtracted for
    // any other value: 0x0100 becomes 0x0170 or 0x0090 for A. The last case wraps within 16 bits:
    // 0xFFC0 + 0x70 = 0x10030, which is stored as 0x0030.
    for (const Case& c : {Case{0x00, 0x0100, 0x0170, 0x0180}, Case{0x80, 0x0100, 0x0090, 0x0080},
                          Case{0x01, 0x0100, 0x0090, 0x0080}, Case{0x00, 0xFFC0, 0x0030, 0x0040}}) {
        for (const LaunchMove& v : MOVES) {
            SCOPED_TRACE(testing::Message() << v.launch << " facing " << int(c.facing) << " x " << c.x);
            Block4 b;
            b.m.write8(PARTNER + FACING, c.facing);
            b.m.write16(PARTNER + POS_X, c.x);
            // The words on either side of the position are filled so that a long-sized addition,
            // or a carry out of the wrapping case, would change one of them.
            b.m.write16(PARTNER + POS_X + 2, 0x8001);
            b.m.write16(PARTNER + POS_X - 2, 0x1234);
            b.m.write32(PARTNER + HEIGHT, 0x00200004);
            ASSERT_TRUE(b.pass_in(PARTNER, v.launch));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_X_VEL_FROM_TABLE, SET_OBJECT_ACTION, UPDATE_FIGHTER,
                                                           HIT_LIST}));
            EXPECT_EQ(b.m.read16(PARTNER + POS_X), v.start == 0x049A6A ? c.expected_x_a : c.expected_x_b);
            EXPECT_EQ(b.m.read16(PARTNER + POS_X + 2), 0x8001);
            EXPECT_EQ(b.m.read16(PARTNER + POS_X - 2), 0x1234);
            // Only the whole part is lowered: 0x0020 - 4 = 0x001C for move A and 0x0020 - 8 =
            // 0x0018 for move B, with the fraction word 4 unchanged.
            EXPECT_EQ(b.m.read32(PARTNER + HEIGHT), static_cast<uint32_t>((0x20 - v.drop) << 16 | 4));
            EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), v.launch_action);
            EXPECT_EQ(b.m.read32(PARTNER + HANDLER), v.flight);
        }
    }
    for (const LaunchMove& v : MOVES) {
        SCOPED_TRACE(v.flight);
        Block4 f;
        ASSERT_TRUE(f.pass_in(PARTNER, v.flight));
        // From here RUN_PROJECTILE takes the place of the fighter tail. It already runs in the
        // pass that sets the flight action, so the projectile state has nothing left to do but
        // call it.
        EXPECT_EQ(f.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, RUN_PROJECTILE}));
        EXPECT_EQ(f.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), v.flight_action);
        EXPECT_EQ(f.m.read32(PARTNER + HANDLER), v.projectile);
        Block4 p;
        ASSERT_TRUE(p.pass_in(PARTNER, v.projectile));
        EXPECT_EQ(p.routines(), (std::vector<uint32_t>{RUN_PROJECTILE}));
    }
}

TEST(Block4PartnerLaunch, StrayEntriesOfMoveA) {
    // $049AD2: A5 less the word at A6 + $4EB9, $14 into D0, then the hit list without the update.
    Block4 a;
    // A6 is odd on purpose: 0x104001 + 0x4EB9 = 0x108EBA is even, and a 68000 needs an even
    // address for a word.
    a.m.a(6) = 0x104001;
    a.m.write16(0x104001 + 0x4EB9, 0xFFF0);
    a.m.a(5) = 0x108000;
    a.m.d(0) = 0x12345601;
    ASSERT_TRUE(a.m.call(0x049AD2));
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{HIT_LIST}));
    // The word 0xFFF0 is sign-extended to -16 before the subtraction, so A5 goes up: 0x108000 +
    // 0x10 = 0x108010.
    EXPECT_EQ(a.m.a(5), 0x108010u);
    EXPECT_EQ(a.m.d(0), 0x12345615u);

    // $049B20: $3E into D4, then the whole tail.
    Block4 b;
    b.m.d(4) = 0x11111101;
    ASSERT_TRUE(b.m.call(0x049B20));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    // 0x01 | 0x3E = 0x3F, with the upper bytes of D4 kept.
    EXPECT_EQ(b.m.d(4), 0x1111113Fu);
    EXPECT_TRUE(b.closed());

    // $049C10: $EC into the byte at A3, A3 on by one, $7F into D6, the action D0 holds without bit 6.
    Block4 c;
    // This entry lies in the partner's flight state, so A4 has to name the partner; its handler is
    // the one checked at the end.
    c.m.a(4) = PARTNER;
    c.m.a(3) = 0x104100;
    c.m.write8(0x104100, 0x01);
    c.m.d(6) = 0x22222280;
    c.m.d(0) = 0x0000BEEF;
    c.m.write8(PARTNER + OBJECT_FLAGS, 0x00);
    ASSERT_TRUE(c.m.call(0x049C10));
    // 0x01 | 0xEC = 0xED, again an OR into memory and not a store.
    EXPECT_EQ(c.m.read8(0x104100), 0xED);
    EXPECT_EQ(c.m.a(3), 0x104101u);
    EXPECT_EQ(c.m.d(6), 0x222222FFu);
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, RUN_PROJECTILE}));
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{0xDEAD}));
    // The action number is whatever D0 held on entry, since the load of the real number is passed
    // over.
    EXPECT_EQ(c.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0xBEEF);
    EXPECT_EQ(c.m.read32(PARTNER + HANDLER), 0x049C24u);
}

}  // namespace
