// The leap attack and the jumping attack, which share their phases: the start, the ground
// action with its early (bit 5) and late (bit 7) take-offs, the rises up to the top, the fall and
// the landing. Each test runs over both moves with their own constants; the jumping attack's
// boost has a test of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "leap_and_jump_fixture.h"

namespace {

using namespace block7;

struct Move {
    const char* name;
    uint32_t start, ground, early_rise, late_rise, fall;
    uint32_t attack_data, vspeed, gravity;
    uint16_t ground_action, early_action, late_action;
    uint8_t ground_hit, early_hit, late_hit;
    bool start_stores_attack_bits;  // the leap stores $80000000 before set_attack_data
    uint32_t late_attack_bits;      // what the late take-off leaves in attack_bits
};

const Move LEAP{"leap_attack", 0x050006, 0x050044, 0x05015E, 0x0500D0, 0x0501AC, 0x00800000, 0x00063000,
                0x00004800, 0xAA, 0xAB, 0xAD, 62, 63, 65, true, 0x80000000};
const Move JUMP{"jump_attack", 0x050224, 0x05025A, 0x05037C, 0x0502EE, 0x050440, 0x00400000, 0x00054000,
                0x00003000, 0xAE, 0xAF, 0xB1, 66, 67, 69, false, 0x00200000};
const Move MOVES[] = {LEAP, JUMP};
constexpr uint32_t JUMP_BOOST_RISE = 0x0503F2;

const std::vector<uint32_t> RUNNING = {UPDATE_FIGHTER, HIT_LIST};

std::vector<uint32_t> concat(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Block7LeapAndJump, StartSetsUpTheGroundAction) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        LeapAndJump b;
        b.set_marks();
        b.m.write32(P1 + ATTACK_BITS, 0x12345678);
        ASSERT_TRUE(b.m.call(mv.start));
        EXPECT_EQ(b.routines(),
                  (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        const services::ServiceCall data = b.s.calls_to(SET_ATTACK_DATA).at(0);
        EXPECT_EQ(data.d(7), mv.attack_data);
        EXPECT_EQ(LeapAndJump::long_at(data, ATTACK_BITS), mv.start_stores_attack_bits ? 0x80000000u : 0x12345678u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.ground_action}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.ground_hit}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.ground);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
}

// Bit 5 before bit 7; the sound bit 0 is taken first, whichever way the pass goes on.
TEST(Block7LeapAndJump, GroundHandlerTakeOffs) {
    enum Way { STAY, EARLY, LATE };
    struct Case {
        uint8_t anim_flags;
        Way way;
    };
    const Case cases[] = {{0x00, STAY}, {0x5F, STAY}, {0x20, EARLY}, {0x80, LATE}, {0xA0, EARLY}};
    for (const Move& mv : MOVES) {
        for (const Case& c : cases) {
            for (uint8_t action_flags : {0x00, 0x01, 0xFE, 0xFF}) {
                SCOPED_TRACE(mv.name);
                SCOPED_TRACE(int(c.anim_flags));
                SCOPED_TRACE(int(action_flags));
                LeapAndJump b;
                b.set_marks();
                b.m.write32(P1 + ATTACK_BITS, 0x80000000);
                b.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
                b.m.write8(P1 + ACTION_FLAGS, action_flags);
                ASSERT_TRUE(b.pass(mv.ground));
                std::vector<uint16_t> sounds;
                std::vector<uint32_t> routines;
                if (action_flags & 1) {
                    sounds.push_back(0x1CA4);
                    routines.push_back(QUEUE_SOUND_COMMAND);
                }
                if (c.way == STAY) {
                    EXPECT_EQ(b.routines(), concat(routines, RUNNING));
                    EXPECT_EQ(b.sounds(), sounds);
                    EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), action_flags & 0xFE);
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.ground);
                    continue;
                }
                const bool early = c.way == EARLY;
                sounds.push_back(0x1A23);
                EXPECT_EQ(b.sounds(), sounds);
                EXPECT_EQ(b.routines(), concat(routines, {QUEUE_SOUND_COMMAND, SET_VEL_X, SET_OBJECT_ACTION,
                                                          GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                const services::ServiceCall launch = b.s.calls_to(SET_VEL_X).at(0);
                EXPECT_EQ(launch.d(0), 0xFFFF0000u);
                EXPECT_EQ(LeapAndJump::long_at(launch, GRAVITY), mv.gravity);
                EXPECT_EQ(LeapAndJump::long_at(launch, VSPEED), mv.vspeed);
                EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), early ? 0x00200000u : mv.late_attack_bits);
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{early ? mv.early_action : mv.late_action}));
                EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{early ? mv.early_hit : mv.late_hit}));
                EXPECT_TRUE(b.marks_cleared_at_actions());
                EXPECT_EQ(b.m.read32(P1 + HANDLER), early ? mv.early_rise : mv.late_rise);
            }
        }
    }
}

// Every rising phase: the sound bit 0 with $1CA5, a gravity step, and the top of the leap when
// vspeed is 0 or below as a signed long, where the fall handler runs on with a second step.
TEST(Block7LeapAndJump, RisingPhasesReachTheTop) {
    struct Rise {
        const char* name;
        uint32_t handler, fall;
    };
    const Rise rises[] = {{"leap late", LEAP.late_rise, LEAP.fall},
                          {"leap early", LEAP.early_rise, LEAP.fall},
                          {"jump late", JUMP.late_rise, JUMP.fall},
                          {"jump rise", JUMP.early_rise, JUMP.fall},
                          {"jump boost", JUMP_BOOST_RISE, JUMP.fall}};
    for (const Rise& r : rises) {
        for (uint32_t vspeed : {1u, 0x7FFFFFFFu, 0u, 0xFFFFFFFFu, 0x80000000u}) {
            for (uint8_t action_flags : {0x00, 0x01, 0xDE}) {
                SCOPED_TRACE(r.name);
                SCOPED_TRACE(vspeed);
                SCOPED_TRACE(int(action_flags));
                LeapAndJump b;
                b.m.write32(P1 + VSPEED, vspeed);
                b.m.write8(P1 + ACTION_FLAGS, action_flags);
                b.m.write8(P1 + HIT_CODE, 63);
                ASSERT_TRUE(b.pass(r.handler));
                std::vector<uint32_t> routines;
                if (action_flags & 1) routines.push_back(QUEUE_SOUND_COMMAND);
                routines.push_back(GRAVITY_STEP);
                EXPECT_EQ(b.sounds(), (action_flags & 1) ? std::vector<uint16_t>{0x1CA5} : std::vector<uint16_t>{});
                EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), action_flags & 0xFE);
                if (static_cast<int32_t>(vspeed) > 0) {
                    EXPECT_EQ(b.routines(), concat(routines, RUNNING));
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), r.handler);
                    continue;
                }
                EXPECT_EQ(b.routines(), concat(routines, {SET_ATTACK_POINTER, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.d0s(SET_ATTACK_POINTER), (std::vector<uint32_t>{0x00800000}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), r.fall);
            }
        }
    }
}

// The jumping attack's rise takes bit 5 first: the boost at -2.0 with action $B0 and hit code
// 68, no gravity step of its own and the boost rise's one run on.
TEST(Block7LeapAndJump, JumpRiseBoost) {
    for (uint8_t anim_flags : {0x20, 0xA0}) {
        LeapAndJump b;
        b.set_marks();
        b.m.write8(P1 + ANIM_FLAGS, anim_flags);
        b.m.write32(P1 + VSPEED, 0x00010000);
        b.m.write32(P1 + ATTACK_BITS, 0x00200000);
        ASSERT_TRUE(b.pass(JUMP.early_rise));
        EXPECT_EQ(b.routines(),
                  (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.d0s(SET_VEL_X), (std::vector<uint32_t>{0xFFFE0000}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xB0}));
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{68}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), JUMP_BOOST_RISE);
    }
}

// The landing is decided on gravity_step's D0 alone (above 0 as a signed long: still falling).
TEST(Block7LeapAndJump, FallAndLanding) {
    for (const Move& mv : MOVES) {
        for (int32_t d0 : {1, INT32_MAX, 0, -1, INT32_MIN}) {
            SCOPED_TRACE(mv.name);
            SCOPED_TRACE(d0);
            LeapAndJump b;
            b.gravity_result = d0;
            b.set_motion(0x11111111);
            b.m.write32(P1 + VSPEED, 0xFFF00000);  // falling, and the height is not read
            b.m.write32(P1 + HEIGHT, 0);
            b.m.write32(P1 + ATTACK_BITS, 0x00800000);
            ASSERT_TRUE(b.pass(mv.fall));
            if (d0 > 0) {
                EXPECT_EQ(b.routines(), concat({GRAVITY_STEP}, RUNNING));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.fall);
                continue;
            }
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, QUEUE_SOUND_COMMAND, SET_ATTACK_POINTER,
                                                           SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1AAC}));
            EXPECT_EQ(b.d0s(SET_ATTACK_POINTER), (std::vector<uint32_t>{0x80000000}));
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAC}));
            EXPECT_TRUE(b.motion_cleared());
        }
    }
}

// Entered inside the landing's clear, the clear starts at the field of that entry.
TEST(Block7LeapAndJump, LandingClearEntries) {
    struct Case {
        uint32_t entry, first_cleared;
    };
    const Case cases[] = {{0x0501E6, AUX_VEL_X}, {0x0501EA, AUX_ACCEL_X}, {0x0501EE, EXTRA_VEL_X},
                          {0x0501F2, EXTRA_ACCEL_X}, {0x0501F6, VEL_X},       {0x0501FA, VEL_Y},
                          {0x050202, HEIGHT},      {0x050206, VSPEED},      {0x05020A, GRAVITY},
                          {0x05047A, AUX_VEL_X}, {0x05048A, VEL_X},       {0x05049E, GRAVITY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        LeapAndJump b;
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.m.call(c.entry));
        bool cleared = false;
        for (uint32_t f : motion_longs()) {
            cleared = cleared || f == c.first_cleared;
            EXPECT_EQ(b.m.read32(P1 + f), cleared ? 0u : 0x11111111u) << f;
        }
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAC}));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    }
}

// Entered at a call, the call is made with the D0 the caller left.
TEST(Block7LeapAndJump, CallsEnteredWithTheCurrentD0) {
    struct Case {
        uint32_t entry, routine;
    };
    const Case cases[] = {{0x050038, SET_OBJECT_ACTION}, {0x050052, QUEUE_SOUND_COMMAND},
                          {0x05008A, QUEUE_SOUND_COMMAND}, {0x0500C4, SET_OBJECT_ACTION},
                          {0x0500DE, QUEUE_SOUND_COMMAND}, {0x050110, QUEUE_SOUND_COMMAND},
                          {0x05016C, QUEUE_SOUND_COMMAND}, {0x0501A0, SET_ATTACK_POINTER},
                          {0x05024E, SET_OBJECT_ACTION}, {0x050400, QUEUE_SOUND_COMMAND},
                          {0x050474, SET_ATTACK_POINTER}, {0x050368, SET_OBJECT_ACTION}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        LeapAndJump b;
        b.m.d(0) = 0x00C30123;
        ASSERT_TRUE(b.m.call(c.entry));
        ASSERT_FALSE(b.routines().empty());
        EXPECT_EQ(b.routines().front(), c.routine);
        EXPECT_EQ(b.s.calls().front().d(0), 0x00C30123u);
    }
}

// Entries inside instructions: what the decoded words do, and which call of the real code they
// skip.
TEST(Block7LeapAndJump, EntriesInsideInstructions) {
    // $050016: ORI.L #$00004EB9,D0; ORI.B #$96,D3, past the call of set_attack_data.
    {
        LeapAndJump b;
        b.m.d(0) = 0x00010000;
        b.m.d(3) = 0x00000001;
        ASSERT_TRUE(b.m.call(0x050016));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.d(3), 0x00000097u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 62);
    }
    // $05003A: ORI.B #$DC,D0, past set_object_action, into the ground handler.
    {
        LeapAndJump b;
        ASSERT_TRUE(b.m.call(0x05003A));
        EXPECT_EQ(b.routines(), RUNNING);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), LEAP.ground);
    }
    // $0500A4 and $0502C2: two ORI.B to D0, past set_velocity_x_by_facing.
    for (const uint32_t entry : {0x0500A4u, 0x0502C2u}) {
        LeapAndJump b;
        b.m.d(0) = 0x00120000;
        b.m.write32(P1 + VSPEED, 0x10000);
        ASSERT_TRUE(b.m.call(entry));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}))
            << entry;
    }
    // $0501AA: BCLR D0,$4EB9(A4); ORI.B #$CE,D0, and the landing test on that D0 without a
    // gravity step.
    for (const uint32_t d0 : {0x00000100u, 0x80000000u}) {
        LeapAndJump b;
        b.m.d(0) = d0;
        ASSERT_TRUE(b.m.call(0x0501AA));
        EXPECT_EQ(b.routines().front(), d0 == 0x100 ? UPDATE_FIGHTER : QUEUE_SOUND_COMMAND) << d0;
        EXPECT_EQ(b.s.count(GRAVITY_STEP), 0);
    }
    // $050200 and $050494: ORI #$AC,CCR; ORI.B #$AC,68(A0), then only the gravity cleared.
    for (const uint32_t entry : {0x050200u, 0x050494u}) {
        LeapAndJump b;
        b.set_motion(0x11111111);
        b.m.a(0) = 0x10C000;
        b.m.write8(0x10C000 + 68, 0x01);
        ASSERT_TRUE(b.m.call(entry));
        EXPECT_EQ(b.m.read8(0x10C000 + 68), 0xAD) << entry;
        for (uint32_t f : motion_longs()) EXPECT_EQ(b.m.read32(P1 + f), f == GRAVITY ? 0u : 0x11111111u) << f;
    }
    // $050210: ORI.L #$08EC0006,127(A4) on the long at +126, then set_object_action with D0.
    {
        LeapAndJump b;
        b.m.d(0) = 0x77;
        b.m.write8(P1 + 129, 0x10);
        ASSERT_TRUE(b.m.call(0x050210));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x77}));
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(ANIM_FLAGS), 0x08);
        EXPECT_EQ(b.s.calls_to(SET_OBJECT_ACTION).at(0).memory8(OBJECT_FLAGS), 0xEC);
        EXPECT_EQ(b.m.read8(P1 + 129), 0x16);
    }
}

// Every running pass of both moves sets byte +183 only while byte +175 is 0.
TEST(Block7LeapAndJump, RunningPassesMarkByte183WhileByte175IsClear) {
    const uint32_t handlers[] = {LEAP.ground, LEAP.early_rise, LEAP.late_rise, LEAP.fall, JUMP.ground,
                                 JUMP.early_rise, JUMP.late_rise, JUMP_BOOST_RISE, JUMP.fall};
    for (const uint32_t handler : handlers) {
        for (const uint8_t byte_175 : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(handler);
            SCOPED_TRACE(int(byte_175));
            LeapAndJump b;
            b.m.write32(P1 + VSPEED, 0x00010000);
            b.m.write8(P1 + BYTE_175, byte_175);
            b.m.write8(P1 + BYTE_183, 0x5A);
            ASSERT_TRUE(b.pass(handler));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), handler);
            EXPECT_EQ(b.s.routines().back(), HIT_LIST);
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), byte_175 == 0 ? 1 : 0x5A);
        }
    }
}

// Entries that shift A4 by one byte: the rest of the run works on the shifted block, and the
// hit list is given the shifted address.
TEST(Block7LeapAndJump, EntriesThatShiftA4) {
    struct Case {
        uint32_t entry;
        int32_t shift;
    };
    for (const Case c : {Case{0x050050, -1}, Case{0x05006A, 1}, Case{0x05040E, 1}}) {
        SCOPED_TRACE(c.entry);
        LeapAndJump b;
        b.m.a(6) = 0x10C000;
        const uint32_t shifted = P1 + static_cast<uint32_t>(c.shift);
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.m.a(4), shifted);
        EXPECT_EQ(b.s.registers(HIT_LIST, REG_A0 + 4), (std::vector<uint32_t>{shifted}));
        EXPECT_EQ(b.m.read8(shifted + BYTE_183), 1);
    }
}

}  // namespace
