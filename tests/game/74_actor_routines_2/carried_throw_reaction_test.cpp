// The carried-throw reaction: the set-up that faces the actor away from the fighter and records
// it as the holder, the held action at depth 24.0, the fighter's switch to the holder pause, the
// flight from whatever A3 addresses, the two landings and the signed recovery count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

// Runs one actor through a carried throw by placing it at a handler address, making one or more
// passes and comparing the recorded service calls, the object fields in emulated memory and the
// handler left installed. The chain goes from START_CARRIED by way of a wait to the hold, then to
// THROW_RELEASE, a second wait, FLIGHT, LANDING_WAIT, BOUNCE and RECOVERY_WAIT, which ends in
// ACTOR_HIT_REACTION. The tests enter the chain at separate points, so each seeds the fields its
// handler reads. Actor and fighter share state through RELATED, PENDING and A3, and the gravity
// step's result decides whether a pass stays in the air or lands.
constexpr uint32_t START_CARRIED = 0x067966, HOLD_ENTRY = 0x0679DC, HOLD_STATE = 0x067A04;
constexpr uint32_t THROW_RELEASE = 0x067A2C, FLIGHT_ENTRY = 0x067A70, FLIGHT = 0x067AD2;
constexpr uint32_t LANDING_WAIT = 0x067B16, LANDING_WAIT_DECODE = 0x067B20, BOUNCE = 0x067B2A;
constexpr uint32_t RECOVERY_WAIT = 0x067B7A;

TEST(CarriedThrow, StartFacesAwayFromTheFighterAndHandsTheActorToTheWait) {
    struct Case {
        uint8_t fighter_facing, facing;
    };
    // Only bit 7 of the fighter's facing is flipped and the low bits are carried over: 0x85 gives
    // 0x05. The actor's own earlier facing, 0x33, plays no part in the result and must turn up at
    // +89 instead.
    for (const Case& c : {Case{0x80, 0x00}, Case{0x00, 0x80}, Case{0x85, 0x05}}) {
        SCOPED_TRACE(int(c.fighter_facing));
        ChainRun r;
        r.m.write8(OTHER + FACING, c.fighter_facing);
        r.m.write8(ACTOR + FACING, 0x33);
        // A non-zero pattern in the motion longs makes the zeros expected below proof of a clear.
        fill_motion(r.m, 0x12345678);
        r.start(START_CARRIED);
        r.pass();
        // The last two values of an entry stay as they were loaded until something replaces them,
        // so the display-list call still shows the wait and the handler pending behind it.
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{CLEAR_ATTACK_STATE, 0x06798E, 0, 0},
                                                         {SET_TASK_HANDLER, 0x0679D8, ACTOR_WAIT_B, HOLD_ENTRY},
                                                         {ADD_TO_DISPLAY_LIST, 0x067BA2, ACTOR_WAIT_B, HOLD_ENTRY}}));
        EXPECT_EQ(r.m.read8(ACTOR + FACING), c.facing);
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x33);
        EXPECT_EQ(r.m.read8(ACTOR + HOLD_FLAGS), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + 168), 0xFF);
        EXPECT_EQ(r.m.read32(ACTOR + RELATED), OTHER);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00000400u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(motion(r.m), std::vector<uint32_t>(6, 0));
        // The wait is what runs next, while HOLD_ENTRY stays parked in PENDING. Checking one
        // without the other would miss a start that jumps straight into the hold.
        EXPECT_EQ(r.handler(), ACTOR_WAIT_B);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), HOLD_ENTRY);
    }
}

TEST(CarriedThrow, HeldActionPlaysAtDepth24AndItsEndRunsTheTwoChecks) {
    ChainRun r;
    r.m.write8(ACTOR + 135, 0x01);
    // Bits 7 and 6 are set along with bit 1 to show that the hold entry clears just the top two:
    // 0xC2 becomes 0x02.
    r.m.write8(ACTOR + HOLD_FLAGS, 0xC2);
    r.start(HOLD_ENTRY);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x0679FE, 0x01D2, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067B94, 0x01D2, 0},
                                                     {ADD_TO_HIT_LIST, 0x067B9A, 0x01D2, 0}}));
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x80}));  // bit 7, not bit 6
    EXPECT_EQ(r.m.read8(ACTOR + 135), 0);
    // The position is 16.16 fixed point, so 24.0 is 0x18 in the high word.
    EXPECT_EQ(r.m.read32(ACTOR + POS_Y), 0x00180000u);
    EXPECT_EQ(r.m.read8(ACTOR + HOLD_FLAGS), 0x02);
    EXPECT_EQ(r.handler(), HOLD_STATE);

    // The hold state leaves on the end of the animation, not on a count, so the test has to end it
    // before the second pass.
    r.end_animation();
    r.pass();
    // The call log covers the latest pass alone, so index 0 below is the first call of this second
    // pass. then_tail appends the two calls that close the pass.
    EXPECT_EQ(r.targets(), then_tail({SET_BYTE_141, CHECK_BYTES_137_141}));
    EXPECT_EQ(r.s.calls()[0].return_address, 0x067A1Cu);
    EXPECT_EQ(r.s.calls()[1].return_address, 0x067A22u);
    EXPECT_EQ(r.s.recorder.calls()[0].a(3), OTHER);
    EXPECT_EQ(r.handler(), THROW_RELEASE);
}

TEST(CarriedThrow, ReleaseSwitchesTheFighterToTheHolderPauseWhateverItHadPending) {
    // One value is an empty pending field and the other has bit 31 set with an address. Both must
    // be overwritten, so the release may not depend on the field being free.
    for (uint32_t fighter_pending : {0x00000000u, 0x80012345u}) {
        SCOPED_TRACE(fighter_pending);
        ChainRun r;
        r.m.write32(OTHER + HANDLER, 0x000ABCDE);
        r.m.write32(OTHER + PENDING, fighter_pending);
        r.start(THROW_RELEASE);
        r.pass();
        EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_TASK_HANDLER, 0x067A54, ACTOR_WAIT, FLIGHT_ENTRY},
                                                         {SPAWN_BOUND_EFFECT, 0x067A5A, ACTOR_WAIT, FLIGHT_ENTRY},
                                                         {SPAWN_SMOKE_MANAGER, 0x067A60, ACTOR_WAIT, FLIGHT_ENTRY},
                                                         {QUEUE_SOUND_FOR_STAGE, 0x067A66, ACTOR_WAIT, FLIGHT_ENTRY},
                                                         {ADD_TO_DISPLAY_LIST, 0x067BA2, ACTOR_WAIT, FLIGHT_ENTRY}}));
        // The fighter's running handler is kept at +240, and the new one goes into PENDING with
        // bit 31 set on top of the address. Without the saved copy the interrupted handler's
        // address would have no place in this check.
        EXPECT_EQ(r.m.read32(OTHER + 240), 0x000ABCDEu);
        EXPECT_EQ(r.m.read32(OTHER + PENDING), 0x80000000u | HOLDER_PAUSE);
        EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 7);
        EXPECT_EQ(r.handler(), ACTOR_WAIT);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), FLIGHT_ENTRY);
    }
}

TEST(CarriedThrow, FlightStartsFromWhateverA3AddressesOnEntry) {
    ChainRun r;
    // THIRD and OTHER get different x values so that the result tells which object was read:
    // 0x00456000 at +44 means A3, 0x00999000 would mean the recorded fighter.
    r.m.write32(THIRD + 32, 0x00456000);
    r.m.write32(THIRD + 40, 0x00123000);
    r.m.write32(OTHER + 32, 0x00999000);
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x80);
    r.m.write8(ACTOR + 234, 0xFF);
    r.m.write8(ACTOR + 168, 0xFF);
    r.m.write32(ACTOR + 40, 0x00010000);
    // The flight entry takes its first gravity step in the same pass. Unless that step reports the
    // actor still up, the pass would land and leave LANDING_WAIT instead of FLIGHT.
    r.airborne = {true};
    r.m.a(3) = THIRD;  // as the handler before it left A3
    r.start(FLIGHT_ENTRY);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x067AAC, 0x01DB, 0},
                                                     {SET_GRAVITY_FOR_TYPE, 0x067AB0, 0x01DB, 0},
                                                     {SET_VELOCITY_BY_FACING, 0x067AC4, 0x00028000, 0},
                                                     {GRAVITY_STEP, 0x067AD8, 0x00028000, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067B94, 0x00028000, 0},
                                                     {ADD_TO_HIT_LIST, 0x067B9A, 0x00028000, 0}}));
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x60}));
    EXPECT_EQ(r.m.read32(ACTOR + 44), 0x00456000u);
    EXPECT_EQ(r.m.read32(ACTOR + 48), 0u);  // copied, then cleared with the height
    EXPECT_EQ(r.m.read32(ACTOR + 40), 0u);
    // The starting speed at +68 is 7.0 in 16.16 form; the later bounce stores 3.0 in the same
    // long.
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00070000u);
    EXPECT_EQ(r.m.read8(ACTOR + 234), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 168), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 175), 0xFF);
    EXPECT_EQ(r.handler(), FLIGHT);
}

TEST(CarriedThrow, FirstLandingWaitsThreePassesThenBounces) {
    ChainRun r;
    r.fill_landing_fields(0x33333333);
    r.start(FLIGHT);
    r.pass();  // exactly 0: landed
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{GRAVITY_STEP, 0x067AD8, 0, 0},
                                                     {QUEUE_SOUND_FOR_STAGE, 0x067AF4, 0, 0},
                                                     {SPAWN_SMOKE_MANAGER, 0x067AFA, 0, 0},
                                                     {SET_OBJECT_ACTION, 0x067B0A, 0x0193, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067B94, 0x0193, 0},
                                                     {ADD_TO_HIT_LIST, 0x067B9A, 0x0193, 0}}));
    // The first landing clears three of the seven longs, +40, +56 and +60. The speed at +68 keeps
    // its old value here and is replaced when the bounce starts.
    EXPECT_EQ(r.landing_fields(),
              (std::vector<uint32_t>{0x33333333, 0, 0, 0x33333333, 0x33333333, 0x33333333, 0}));
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 7);
    // The landing pass already counts as the first of the three: the timer reads 2 now, 1 after
    // the next pass, and reaches 0 in the third, which bounces.
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 2);
    EXPECT_EQ(r.handler(), LANDING_WAIT);

    r.pass();
    EXPECT_EQ(r.targets(), then_tail({}));
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 1);
    r.airborne = {true};
    r.pass();  // the bounce and its first gravity step in the same pass
    EXPECT_EQ(r.targets(), then_tail({GRAVITY_STEP}));
    EXPECT_EQ(r.s.calls()[0].return_address, 0x067B30u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00030000u);
    EXPECT_EQ(r.handler(), BOUNCE);
}

// The entry lies inside the instruction that stores the bounce speed. The low word 0x0000 of
// 0x00030000 and the displacement 0x0044 (+68) then read as ORI.B #$44,D0, so D0 goes from 0x11 to
// 0x55 and the speed is not written, yet the code after it still installs BOUNCE.
TEST(CarriedThrow, DecodeInsideTheBounceSpeedSkipsItsStore) {
    ChainRun r;
    r.m.d(0) = 0x11;
    r.m.write32(ACTOR + 68, 0x00055555);
    r.airborne = {true};
    ASSERT_TRUE(r.m.call(LANDING_WAIT_DECODE));
    EXPECT_EQ(r.s.recorder.calls()[0].d(0), 0x55u);  // ORI.B #$44 before the gravity step
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00055555u);
    EXPECT_EQ(r.handler(), BOUNCE);
}

TEST(CarriedThrow, SecondLandingStartsTheTwelvePassRecovery) {
    ChainRun r;
    r.fill_landing_fields(0x44444444);
    r.start(BOUNCE);
    r.pass();
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{GRAVITY_STEP, 0x067B30, 0, 0},
                                                     {QUEUE_SOUND_FOR_STAGE, 0x067B38, 0, 0},
                                                     {SPAWN_SMOKE_MANAGER, 0x067B3E, 0, 0},
                                                     {START_ACTOR_ANIMATION, 0x067B44, 0, 0},
                                                     {UPDATE_FIGHTER_OBJECT, 0x067B94, 0, 0},
                                                     {ADD_TO_HIT_LIST, 0x067B9A, 0, 0}}));
    EXPECT_EQ(r.landing_fields(), std::vector<uint32_t>(7, 0));
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 4u);
    EXPECT_EQ(r.m.read16(SCROLL_BLOCK_COUNTER), 7);
    // As with the first landing, this pass uses up one count, so a wait of twelve passes shows 11
    // here.
    EXPECT_EQ(r.m.read8(ACTOR + TIMER), 11);
    EXPECT_EQ(r.handler(), RECOVERY_WAIT);
}

TEST(CarriedThrow, RecoveryEndsOnASignedCountAndClearsByte204) {
    for (const CountCase& c : SIGNED_COUNTS) {
        SCOPED_TRACE(int(c.count));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.count);
        r.m.write8(ACTOR + 204, 0x5A);
        r.start(RECOVERY_WAIT);
        r.pass();
        EXPECT_EQ(r.targets(), then_tail({}));
        // Byte +204 is cleared in the pass that ends the recovery and must survive the passes
        // before it, hence the 0x5A marker.
        EXPECT_EQ(r.m.read8(ACTOR + 204), c.ends ? 0 : 0x5A);
        EXPECT_EQ(r.handler(), c.ends ? ACTOR_HIT_REACTION : RECOVERY_WAIT);
    }
}

TEST(CarriedThrow, LandingsTakeANegativeGravityResultAsLanded) {
    struct Case {
        uint32_t state, landed_in;
    };
    for (const Case& c : {Case{FLIGHT, LANDING_WAIT}, Case{BOUNCE, RECOVERY_WAIT}}) {
        SCOPED_TRACE(c.state);
        ChainRun r;
        // The handler branches on the condition codes the gravity step leaves, so setting flags is
        // enough to stand for a height below 0. A branch that tested for equality alone would keep
        // the actor in flight, since Z is clear.
        r.s.effects[GRAVITY_STEP] = [](GameMachine& g) {  // below 0: N set, Z, V and C clear
            g.flag(FLAG_N) = 1;
            g.flag(FLAG_Z) = 0;
            g.flag(FLAG_V) = 0;
            g.flag(FLAG_C) = 0;
        };
        r.start(c.state);
        r.pass();
        EXPECT_EQ(r.s.calls()[1].target, QUEUE_SOUND_FOR_STAGE);
        EXPECT_EQ(r.handler(), c.landed_in);
    }
}

TEST(CarriedThrow, LandingWaitEndsOnlyAtExactlyZero) {
    struct Case {
        uint8_t timer, after;
        bool bounces;
    };
    // The count is decremented first and then compared with zero, without regard to sign. 1
    // becomes 0 and bounces; 0 wraps to 0xFF and 0x81 becomes 0x80, and both go on waiting, unlike
    // the signed recovery count.
    for (const Case& c : {Case{1, 0, true}, Case{0, 0xFF, false}, Case{0x81, 0x80, false}}) {
        SCOPED_TRACE(int(c.timer));
        ChainRun r;
        r.m.write8(ACTOR + TIMER, c.timer);
        r.m.write32(ACTOR + 68, 0x00055555);
        r.airborne = {true};
        r.start(LANDING_WAIT);
        r.pass();
        EXPECT_EQ(r.m.read8(ACTOR + TIMER), c.after);
        EXPECT_EQ(r.targets(), then_tail(c.bounces ? std::vector<uint32_t>{GRAVITY_STEP} : std::vector<uint32_t>{}));
        EXPECT_EQ(r.m.read32(ACTOR + 68), c.bounces ? 0x00030000u : 0x00055555u);
        EXPECT_EQ(r.handler(), c.bounces ? BOUNCE : LANDING_WAIT);
    }
}

TEST(CarriedThrow, FlightStartSetsBit6ClearsBit7AndSetsBit5ThenBit6Again) {
    ChainRun r;
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x80);
    r.m.write8(ACTOR + 125, 0x00);
    r.m.a(3) = OTHER;
    r.airborne = {true};
    r.start(FLIGHT_ENTRY);
    // Logging begins after the start call, so the writes that set up the run are not counted.
    access_log_begin();
    r.pass();
    std::vector<uint32_t> flags;
    for (const LoggedAccess& a : writes_of(end_access_log(0, 0)))
        if (a.addr == ACTOR + OBJECT_FLAGS) flags.push_back(a.value);
    // From 0x80, setting bit 6 gives 0xC0, clearing bit 7 gives 0x40 and setting bit 5 gives 0x60.
    // The last write sets bit 6 again, which changes nothing but is still a write on the bus.
    EXPECT_EQ(flags, (std::vector<uint32_t>{0xC0, 0x40, 0x60, 0x60}));
    EXPECT_EQ(r.m.read8(ACTOR + 125), 0);
}

// The start, the first landing and the second landing clear their motion longs in the stated order.
TEST(CarriedThrow, MotionLongsAreClearedInTheirOrder) {
    struct Case {
        uint32_t state;
        std::vector<uint32_t> cleared;
    };
    // The start leaves the height at +40 alone, the first landing clears it before two of the
    // motion longs, and the second landing clears it after all six.
    const Case cases[] = {{START_CARRIED, {52, 56, 60, 76, 80, 68}},
                          {FLIGHT, {40, 60, 56}},
                          {BOUNCE, {52, 56, 60, 76, 80, 68, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ChainRun r;
        r.fill_landing_fields(0x55555555);
        r.start(c.state);
        access_log_begin();
        r.pass();  // a gravity step lands
        std::vector<uint32_t> cleared;
        for (const LoggedAccess& a : writes_of(end_access_log(0, 0)))
            for (uint32_t field : LANDING_CLEARS)
                if (a.addr == ACTOR + field) cleared.push_back(field);
        EXPECT_EQ(cleared, c.cleared);
    }
}

}  // namespace
