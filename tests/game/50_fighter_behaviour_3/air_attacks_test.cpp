// The air attack starts, their tails and the two airborne handler families.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

// Checks how the air attacks start, wait and fall. Four start entries choose an action, move code
// and pattern from two attack bits, then join one of two tails. Each tail installs a window or a
// fall handler and makes a gravity step in the same pass. A window handler polls for requests and
// counts down to its fall handler, which runs until the fighter lands or the animation ends. Tests
// seed fields with non-zero values, so a cleared field can be told from an untouched one.
constexpr uint32_t WINDOW_A = 0x038F68, FALL_A = 0x038FA0, WINDOW_B = 0x039080, FALL_B = 0x0390CC,
                   AFTER_APEX_HANDLER = 0x038C2C;

// The pass ends where subsystem 49's code takes it over: the landing's continuation and the
// request poll's pass after the apex.
struct AirRig : MoveRig {
    AirRig() {
        s.stand_in(LANDING_GOES_ON);
        // The marker separates the tails: one clears this byte, the other must leave 0x55 in
        // place.
        m.write8(FIGHTER + MOVE_STEP, 0x55);
    }
};

struct StartCase {
    uint32_t entry;
    uint32_t attack_bits;
    uint16_t action;
    uint8_t move;
    uint32_t pattern;
};

TEST(AirAttackStarts, ActionMoveAndPatternFromBits21And22) {
    // With bit 21 or 22 set, the action rises by 6 and the move by 4. The pattern moves right by 8
    // for bit 21 and by 4 for bit 22, so 0x00800000 becomes 0x00008000 or 0x00080000. Bit 22 wins
    // when both are set, as the 0x00600000 row shows. The row with 0x009FFFFF sets the low 24 bits
    // except these two and still gets the plain attack.
    const StartCase cases[] = {
        {0x038D78, 0, 0x70, 13, 0x00800000},          {0x038D78, 0x00200000, 0x76, 17, 0x00008000},
        {0x038D78, 0x00400000, 0x76, 17, 0x00080000}, {0x038D78, 0x00600000, 0x76, 17, 0x00080000},
        {0x038DE8, 0x00100000, 0x73, 15, 0x00200000}, {0x038DE8, 0x00200000, 0x79, 19, 0x00002000},
        {0x038DE8, 0x00400000, 0x79, 19, 0x00020000}, {0x038E5A, 0, 0x72, 14, 0x00400000},
        {0x038E5A, 0x00200000, 0x78, 18, 0x00004000}, {0x038E5A, 0x00400000, 0x78, 18, 0x00040000},
        {0x038ECC, 0x009FFFFF, 0x75, 16, 0x00100000}, {0x038ECC, 0x00200000, 0x7B, 20, 0x00001000},
        {0x038ECC, 0x00400000, 0x7B, 20, 0x00010000},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.attack_bits);
        AirRig r;
        r.m.write32(FIGHTER + ATTACK_BITS, c.attack_bits);
        r.m.write32(FIGHTER + ATTACK_DATA, 0xFFFFFFFF);
        r.m.write8(FIGHTER + HIT_STEP, 9);
        r.m.write8(FIGHTER + HIT_MARK, 9);
        r.pass(c.entry);
        ASSERT_EQ(r.s.actions().size(), 1u);
        EXPECT_EQ(r.s.actions()[0], (Action{c.action, 0x40}));
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_CODE), c.move);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_EXTENT), c.pattern);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_DATA), 0u);
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_STEP), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + HIT_MARK), 0);
        const bool tail_a = c.entry == 0x038D78 || c.entry == 0x038DE8;
        const uint32_t after = tail_a ? 0x038F42 : 0x03904A;
        // Return addresses show which tail ran. Entry 0 is the action start; the sound and voice
        // calls follow in that order, their return addresses 6 bytes apart.
        EXPECT_EQ(r.s.recorded()[1], (RecordedCall{MOVE_SOUND, after}));
        EXPECT_EQ(r.s.recorded()[2], (RecordedCall{RANDOM_VOICE, after + 6}));
        // Move class 0: straight to the fall handler and its gravity step.
        EXPECT_EQ(r.handler(), tail_a ? FALL_A : FALL_B);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), tail_a ? 0 : 0x55);  // tail a clears +182
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
    }
}

// In the first tail class 2 gets the window even with holder bit 3 set, and class 3 falls. In the
// second, class 3 gets it despite the bit, and class 2 only while the bit is clear. The fall paths
// leave the timer at 0x77.
TEST(AirAttackStarts, TailsChooseTheWindowByMoveClassAndHolderBit3) {
    struct Case {
        uint32_t entry;
        uint8_t move_class, holder_flags;
        uint32_t handler;
        uint8_t timer;
    };
    for (const Case& c : {Case{0x038D78, 2, 0x08, WINDOW_A, 8}, Case{0x038D78, 3, 0, FALL_A, 0x77},
                          Case{0x038DE8, 1, 0, FALL_A, 0x77}, Case{0x038E5A, 3, 0x08, WINDOW_B, 8},
                          Case{0x038E5A, 2, 0, WINDOW_B, 8}, Case{0x038ECC, 2, 0x08, FALL_B, 0x77},
                          Case{0x038ECC, 1, 0, FALL_B, 0x77}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " class " << int(c.move_class));
        AirRig r;
        r.s.move_class = c.move_class;
        r.m.write8(FIGHTER + HOLDER_FLAGS, c.holder_flags);
        r.m.write8(FIGHTER + MOVE_TIMER, 0x77);
        r.pass(c.entry);
        EXPECT_EQ(r.handler(), c.handler);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), c.timer);
        EXPECT_EQ(r.s.count(GRAVITY_STEP), 1);
        EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), 0);  // bits 4 and 5 of +126 clear
    }
}

TEST(AirAttackHandlers, WindowACountsNinePassesThenFalls) {
    AirRig r;
    r.m.write32(FIGHTER + HANDLER, WINDOW_A);
    r.m.write8(FIGHTER + MOVE_TIMER, 8);
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x10);
    for (int p = 1; p <= 9; ++p) {
        r.pass(r.handler());
        // The handler changes on the borrow, so a count of 8 lasts nine passes: 7 after the first,
        // 0 after the eighth, 0xFF after the ninth.
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), static_cast<uint8_t>(8 - p));
        EXPECT_EQ(r.handler(), p < 9 ? WINDOW_A : FALL_A) << "pass " << p;
    }
    EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), 9);
    EXPECT_EQ(r.s.count(GRAVITY_STEP), 9);
    EXPECT_EQ(r.s.count(UPDATE), 9);
}

TEST(AirAttackHandlers, WindowsCountOnlyWhileBit4Or5IsSet) {
    for (uint32_t window : {WINDOW_A, WINDOW_B}) {
        for (uint8_t flags : {0x00, 0x10, 0x20, 0xCF}) {
            AirRig r;
            r.m.write8(FIGHTER + MOVE_CLASS, 3);
            r.m.write8(FIGHTER + MOVE_TIMER, 5);
            // Bit 7 is masked off because it marks the animation end. 0xCF thus becomes 0x4F,
            // which shows that the other bits do not open the window.
            r.m.write8(FIGHTER + ANIM_FLAGS, flags & 0x7F);
            r.pass(window);
            const bool open = (flags & 0x30) != 0;
            EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), open ? 4 : 5) << std::hex << window << " " << int(flags);
            EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), open ? 1 : 0);
        }
    }
}

TEST(AirAttackHandlers, RequestAnsweredWithZSetGoesToTheRequestRoutine) {
    for (uint32_t window : {WINDOW_A, WINDOW_B}) {
        AirRig r;
        r.m.write8(FIGHTER + MOVE_CLASS, 3);
        r.m.write8(FIGHTER + MOVE_TIMER, 5);
        r.m.write8(FIGHTER + ANIM_FLAGS, 0x20);
        r.s.request = 3;
        r.s.lookup_finds_move = false;
        r.pass(window);
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, LOOKUP_MOVE, RUN_REQUEST}));
        // The pass leaves for the request routine before the countdown, so the timer keeps its 5.
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 5);
        // A found move only counts the window down.
        AirRig q;
        q.m.write8(FIGHTER + MOVE_CLASS, 3);
        q.m.write8(FIGHTER + MOVE_TIMER, 0);
        q.m.write8(FIGHTER + ANIM_FLAGS, 0x20);
        q.s.request = 3;
        q.pass(window);
        EXPECT_EQ(q.m.read8(FIGHTER + MOVE_TIMER), 0xFF);
        EXPECT_EQ(q.handler(), window == WINDOW_A ? FALL_A : FALL_B);
        EXPECT_EQ(q.s.count(GRAVITY_STEP), 1);
    }
}

// The holder bit is tested before the animation bits: although 0x30 would open the window, no
// request is polled and the timer stays at 5.
TEST(AirAttackHandlers, WindowBFallsAtOnceWithHolderBit3UnlessClass3) {
    AirRig r;
    r.m.write8(FIGHTER + MOVE_CLASS, 1);
    r.m.write8(FIGHTER + HOLDER_FLAGS, 0x08);
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x30);
    r.m.write8(FIGHTER + MOVE_TIMER, 5);
    r.pass(WINDOW_B);
    EXPECT_EQ(r.handler(), FALL_B);
    EXPECT_EQ(r.s.count(GET_ACTION_REQUEST), 0);
    EXPECT_EQ(r.m.read8(FIGHTER + MOVE_TIMER), 5);
}

TEST(AirAttackHandlers, LandingAtZeroOrBelow) {
    for (uint32_t handler : {FALL_A, FALL_B, WINDOW_A, WINDOW_B}) {
        for (int32_t value : {0, -5}) {
            AirRig r;
            r.m.write8(FIGHTER + MOVE_CLASS, 3);
            // Zero already counts as landed. The pass then clears the motion fields and leaves
            // through the landing continuation, so the update is never reached.
            r.s.landing_value = value;
            for (uint32_t field : {VSPEED, GRAVITY, VEL_X, VEL_HEIGHT, HEIGHT}) r.m.write32(FIGHTER + field, 0x11111111);
            r.pass(handler);
            for (uint32_t field : {VSPEED, GRAVITY, VEL_X, VEL_HEIGHT, HEIGHT}) EXPECT_EQ(r.m.read32(FIGHTER + field), 0u);
            EXPECT_EQ(r.s.routines().back(), LANDING_GOES_ON);
            EXPECT_EQ(r.s.calls_to(CLEAR_ATTACK_STATE).at(0).return_address, LANDING_GOES_ON);
            EXPECT_EQ(r.s.count(UPDATE), 0);
        }
    }
}

TEST(AirAttackHandlers, FallAEndsTheAttackInTheAirAtTheAnimationEnd) {
    AirRig r;
    r.m.write8(FIGHTER + ANIM_FLAGS, 0x80);
    r.m.write16(FIGHTER + ACTION, 0x70);
    for (uint32_t byte : {LINK_FLAGS, MOVE_CLASS, HIT_STEP, DIRECTION_PREV, BUTTON, MOVE_STEP, SPEED_STEP, TIMER_167,
                          SHIFT_COUNT})
        r.m.write8(FIGHTER + byte, 0x33);
    r.m.write16(FIGHTER + INPUT_COUNTER, 0x1234);
    r.m.write32(FIGHTER + ATTACK_FLAGS, 0x12345678);
    r.pass(FALL_A);
    // The attack state is cleared and the next action started before the update, so the update
    // already runs with action 0x71 set.
    EXPECT_EQ(r.s.routines(),
              (std::vector<uint32_t>{GRAVITY_STEP, CLEAR_ATTACK_STATE, SET_ACTION, UPDATE, HIT_LIST}));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x71, 0x40}}));
    EXPECT_EQ(r.s.calls_to(SET_ACTION)[0].return_address, 0x039022u);
    EXPECT_EQ(r.handler(), AFTER_APEX_HANDLER);
    for (uint32_t byte : {LINK_FLAGS, MOVE_CLASS, HIT_STEP, DIRECTION_PREV, BUTTON, MOVE_STEP, SPEED_STEP, TIMER_167,
                          SHIFT_COUNT})
        EXPECT_EQ(r.m.read8(FIGHTER + byte), 0) << byte;
    // The direction is reset to 0xFF, not to 0 like the previous direction cleared above.
    EXPECT_EQ(r.m.read8(FIGHTER + DIRECTION), 0xFF);
    EXPECT_EQ(r.m.read16(FIGHTER + INPUT_COUNTER), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0u);
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
}

TEST(AirAttackHandlers, FallBClearsTheAttackStateAtTheAnimationEnd) {
    for (uint8_t flags : {0x80, 0x7F}) {
        AirRig r;
        r.m.write8(FIGHTER + ANIM_FLAGS, flags);
        r.m.write8(FIGHTER + MARK_INHIBIT, 1);
        r.pass(FALL_B);
        std::vector<uint32_t> expected{GRAVITY_STEP};
        if (flags & 0x80) expected.push_back(CLEAR_ATTACK_STATE);
        expected.insert(expected.end(), {UPDATE, HIT_LIST});
        EXPECT_EQ(r.s.routines(), expected);
        // The test never sets a handler, so 0 shows that this fall handler installs none at the
        // animation end, unlike the first one.
        EXPECT_EQ(r.handler(), 0u);
        EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 0);  // +175 set: no mark
    }
}

// Entering in the middle of the instruction turns its bytes into an OR on the low byte of D6: 0x80
// becomes 0xFF and the upper 24 bits stay. The code then reaches the same action call as the
// normal path, with return address $039022.
TEST(AirAttackHandlers, EntryInsideTheBitSetOrsD6) {
    AirRig r;
    r.m.d(6) = 0xABCD0080;
    r.block(0x039018);
    EXPECT_EQ(r.m.d(6), 0xABCD00FFu);
    EXPECT_EQ(r.m.pc(), SET_ACTION);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x039022u);
}

}  // namespace
