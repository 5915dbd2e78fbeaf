// Move $87 with its launch handler, the attack starts $7C-$7F with their shared finish, and the
// pre-jump countdown before the gravity handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

constexpr uint32_t MOVE_87 = 0x039100, LAUNCH_HANDLER = 0x03913C, COUNTDOWN = 0x03937E, GRAVITY_HANDLER = 0x039398;
constexpr uint32_t AIR_ATTACK_POLL_RETURN = 0x03845C;  // subsystem 49's pass after the request check

struct LaunchRig : MoveRig {
    LaunchRig() {
        s.stand_in(LANDING_GOES_ON);
        s.stand_in(AIR_ATTACK_POLL_RETURN);
    }
};

TEST(Move87, StartsTheActionAndTakesAGravityStepWhileBit5IsClear) {
    LaunchRig r;
    // The fields start out nonzero so that the clears show; all ones in the extent prove that the
    // whole long is cleared, not just a byte or word of it.
    r.m.write32(FIGHTER + ATTACK_EXTENT, 0xFFFFFFFF);
    r.m.write8(FIGHTER + HIT_STEP, 1);
    r.m.write8(FIGHTER + HIT_MARK, 1);
    r.pass(MOVE_87);
    // The second value of each pair is the return address, which pins the call site. GRAVITY_STEP
    // returns to 0x03914A, past LAUNCH_HANDLER at 0x03913C, so the start has run on into its
    // handler.
    EXPECT_EQ(r.s.recorded(), (std::vector<RecordedCall>{{SET_ACTION, 0x039110},
                                                         {MOVE_SOUND, 0x039130},
                                                         {RANDOM_VOICE, 0x039136},
                                                         {GRAVITY_STEP, 0x03914A},
                                                         {UPDATE, 0x039156},
                                                         {HIT_LIST, 0x03915C}}));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x87, 0x40}}));
    EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), 32);
    EXPECT_EQ(r.m.read8(FIGHTER + HIT_STEP), 0);
    EXPECT_EQ(r.m.read8(FIGHTER + HIT_MARK), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), 0u);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), 0x40u);
    EXPECT_EQ(r.handler(), LAUNCH_HANDLER);
    EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0u);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
}

TEST(Move87, LaunchesWhenBit5IsSet) {
    // Entering at MOVE_87 makes the start's own calls first, while LAUNCH_HANDLER skips them.
    // Comparing just the last four calls lets one expectation serve both entries.
    for (uint32_t entry : {MOVE_87, LAUNCH_HANDLER}) {
        LaunchRig r;
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x20);
        r.m.d(0) = 0x12345678;
        r.pass(entry);
        const std::vector<uint32_t> all = r.s.routines();
        const std::vector<uint32_t> tail(all.end() - 4, all.end());
        EXPECT_EQ(tail, (std::vector<uint32_t>{SET_VELOCITY_X_BY_FACING, SET_ACTION, GET_ACTION_REQUEST,
                                               AIR_ATTACK_POLL_RETURN}));
        EXPECT_EQ(r.s.count(GRAVITY_STEP), 0);
        EXPECT_EQ(r.s.count(UPDATE), 0);
        EXPECT_EQ(r.s.velocity_x_asked(), 0xFFFE0000u);
        EXPECT_EQ(r.s.actions().back(), (Action{0x0E, 0x40}));
        EXPECT_EQ(r.s.registers(SET_ACTION, REG_D0).back(), 0xFFFE000Eu);  // the high word left by the speed
        EXPECT_EQ(r.m.read32(FIGHTER + VSPEED), 0x0005A000u);
        EXPECT_EQ(r.m.read32(FIGHTER + GRAVITY), 0x00004800u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x00200000u);
        EXPECT_EQ(r.handler(), JUMP_AIR_ATTACK);
    }
}

TEST(Move87, LaunchHandlerLandsAtZero) {
    LaunchRig r;
    r.s.landing_value = 0;
    r.m.write32(FIGHTER + HEIGHT, 5);
    r.pass(LAUNCH_HANDLER);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, CLEAR_ATTACK_STATE, LANDING_GOES_ON}));
    EXPECT_EQ(r.m.read32(FIGHTER + HEIGHT), 0u);
}

// Zero or negative (signed) lands: a gravity result below zero takes the landing code too.
TEST(Move87, LaunchHandlerLandsBelowZeroToo) {
    // Read as unsigned these are 0xFFFFFFFF and 0xFFFF0000, so an unsigned comparison would keep
    // the fighter in the air.
    for (int32_t value : {-1, -0x10000}) {
        LaunchRig r;
        r.s.landing_value = value;
        r.m.write32(FIGHTER + HEIGHT, 5);
        r.pass(LAUNCH_HANDLER);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, CLEAR_ATTACK_STATE, LANDING_GOES_ON}));
    }
}

TEST(Move87, BranchBackToTheAirAttackHandlerLeavesAtTheBudget) {
    LaunchRig r;
    r.block(0x039198, 0);
    EXPECT_EQ(r.m.pc(), JUMP_AIR_ATTACK);
    EXPECT_EQ(r.handler(), JUMP_AIR_ATTACK);
}

struct AttackCase {
    uint32_t entry;
    uint32_t attack_bits;
    uint16_t action;
    uint8_t hit;
    uint32_t extent;
};

TEST(AttackStarts, ActionHitCodeAndExtentFromBits18And19) {
    // With bits 18 and 19 clear a start uses its base values. Either bit adds 4 to the action and
    // to the hit code, and the extent is shifted right by 8 for bit 18 or by 4 for bit 19: 0x800
    // becomes 0x08 or 0x80. Bit 19 wins when both are set, as 0x000C0000 turns 0x200 into 0x20.
    // The mask 0xFFF3FFFF sets the other thirty bits and still gives the base values.
    const AttackCase cases[] = {
        {0x0391AA, 0, 0x7C, 21, 0x800},        {0x0391AA, 0x00040000, 0x80, 25, 0x08},
        {0x0391AA, 0x00080000, 0x80, 25, 0x80}, {0x0391AA, 0xFFF3FFFF, 0x7C, 21, 0x800},
        {0x03921A, 0, 0x7E, 23, 0x200},         {0x03921A, 0x00040000, 0x82, 27, 0x02},
        {0x03921A, 0x000C0000, 0x82, 27, 0x20}, {0x03928A, 0, 0x7D, 22, 0x400},
        {0x03928A, 0x00040000, 0x81, 26, 0x04}, {0x03928A, 0x00080000, 0x81, 26, 0x40},
        {0x0392FA, 0, 0x7F, 24, 0x100},         {0x0392FA, 0x00040000, 0x83, 28, 0x01},
        {0x0392FA, 0x00080000, 0x83, 28, 0x10},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.attack_bits);
        LaunchRig r;
        r.m.write32(FIGHTER + ATTACK_BITS, c.attack_bits);
        r.m.write32(FIGHTER + ATTACK_DATA, 0xFFFFFFFF);
        // The start does not load this timer. It goes on into the countdown in the same pass,
        // which is why 3 reads 2 afterwards.
        r.m.write8(FIGHTER + TIMER_167, 3);
        r.pass(c.entry);
        EXPECT_EQ(r.s.actions(), (std::vector<Action>{{c.action, 0x40}}));
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), c.hit);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), c.extent);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), 0u);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), c.attack_bits);
        EXPECT_EQ(r.s.registers(SET_ACTION, REG_D0 + 1).at(0), c.attack_bits & 0x000C0000u);
        // The move sound, the voice and the countdown's first pass.
        EXPECT_EQ(r.s.calls_to(MOVE_SOUND).at(0).return_address, 0x039372u);
        EXPECT_EQ(r.s.calls_to(RANDOM_VOICE).at(0).return_address, 0x039378u);
        EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), 2);
        EXPECT_EQ(r.handler(), COUNTDOWN);
    }
}

TEST(AttackStarts, FinishFrom0391B4TakesTheActionInD0) {
    LaunchRig r;
    // This entry lies past the choice of action and hit code, so the action is the low word of D0,
    // 0x0123, and the preset 77 survives. The extent is still worked out from the attack bits,
    // here zero.
    r.m.d(0) = 0x55550123;
    r.m.write8(FIGHTER + HIT_CODE, 77);
    r.pass(0x0391B4);
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x0123, 0x40}}));
    EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), 77);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), 0x800u);
}

TEST(AttackStarts, OperandEntryOrsTheStackByteAndKeepsD0) {
    LaunchRig r;
    r.m.d(0) = 0x00000321;
    r.m.write8(FIGHTER + HIT_CODE, 77);
    // The address is six bytes into the start at 0x03921A, inside an instruction, so operand bytes
    // run as an OR into the long on top of the stack. The call then pushes its own return address
    // below that long, which is why 0x039286 reads back intact.
    r.block(0x039220);
    EXPECT_EQ(r.m.read8(STACK_TOP - 4), 0xB4u);  // $00 | $B4, the high byte of the return address
    EXPECT_EQ(r.m.pc(), SET_ACTION);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x039286u);
    EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), 0x0321);
    EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), 77);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), 0x200u);
}

TEST(AttackStarts, ReturnPointsBranchToTheSharedSoundCall) {
    for (uint32_t entry : {0x039216u, 0x039286u, 0x0392F6u, 0x039366u}) {
        LaunchRig r;
        r.m.a(7) = STACK_TOP;
        const Counters start = counters();
        r.m.run_block(entry);
        EXPECT_EQ(r.m.pc(), MOVE_SOUND);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x039372u);
        // A taken branch costs 10 cycles and a JSR to an absolute long address 20, which makes 30
        // cycles for two instructions.
        expect_added(start, 30, 2);
    }
}

TEST(PreJumpCountdown, CountsPositiveTimersDown) {
    struct Case {
        uint8_t timer, after;
        bool sets_motion;
        uint32_t handler;
    };
    // The timer is a signed byte. From 2 to 0x7F it counts down and the handler stays; 1 reaches
    // 0, sets the vertical motion and hands over to gravity. Zero and the negative values 0x80 and
    // 0xFF hand over without a count or a motion call.
    for (const Case& c : {Case{0, 0, false, GRAVITY_HANDLER}, Case{1, 0, true, GRAVITY_HANDLER},
                          Case{2, 1, false, COUNTDOWN}, Case{3, 2, false, COUNTDOWN},
                          Case{0x7F, 0x7E, false, COUNTDOWN}, Case{0x80, 0x80, false, GRAVITY_HANDLER},
                          Case{0xFF, 0xFF, false, GRAVITY_HANDLER}}) {
        SCOPED_TRACE(int(c.timer));
        LaunchRig r;
        r.m.write32(FIGHTER + HANDLER, COUNTDOWN);
        r.m.write8(FIGHTER + TIMER_167, c.timer);
        r.pass(COUNTDOWN);
        EXPECT_EQ(r.m.read8(FIGHTER + TIMER_167), c.after);
        EXPECT_EQ(r.s.count(SET_Y_MOTION), c.sets_motion ? 1 : 0);
        if (c.sets_motion) {
            EXPECT_EQ(r.s.calls_to(SET_Y_MOTION)[0].return_address, 0x039392u);
        }
        EXPECT_EQ(r.handler(), c.handler);
        // The gravity call belongs to GRAVITY_HANDLER at 0x039398, so a gravity step happens in
        // this pass whether or not the countdown has finished.
        EXPECT_EQ(r.s.calls_to(GRAVITY_STEP).at(0).return_address, 0x03939Eu);
        EXPECT_EQ(r.s.count(HIT_LIST), 1);
    }
}

TEST(PreJumpCountdown, GravityHandlerLandsAtZeroOrBelow) {
    // The value 1 is the smallest that stays in the air: it updates the animation, while 0 and -1
    // clear the attack state and skip the update.
    for (int32_t value : {0, -1, 1}) {
        LaunchRig r;
        r.s.landing_value = value;
        r.pass(GRAVITY_HANDLER);
        EXPECT_EQ(r.s.count(CLEAR_ATTACK_STATE), value <= 0 ? 1 : 0);
        EXPECT_EQ(r.s.count(UPDATE), value <= 0 ? 0 : 1);
    }
}

TEST(ClosingStep, EntryAtTheMarkSetsItAndReturns) {
    LaunchRig r;
    // The inhibit flag would normally suppress the mark, but this entry lies behind that test, so
    // the mark is set anyway.
    r.m.write8(FIGHTER + MARK_INHIBIT, 1);
    r.block(0x0393FC);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
    EXPECT_EQ(r.m.pc(), CALLER);
}

}  // namespace
