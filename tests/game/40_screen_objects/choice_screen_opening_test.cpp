// The choice screen's opening: screen state 7, the cleared cursor and phase, the 31-pass delay
// that ends by telling the children to arrive (-36), the wait for a panel's -24 that hands over
// to the input handler, and the entries that begin inside the opening's instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "40_screen_objects/choice_screen_controller_services.h"

namespace {

using namespace choice_screen;

// Drives the choice screen's controller one pass at a time from a chosen handler address, then
// checks the handler it stored for the next pass and the fields of its task record. Control moves
// from OPEN through DELAY and PHASE_WAIT to INPUT, and the phase word carries the signals between
// the controller and its children. Each case builds a new Controller, so no state carries over
// between cases. The inner-entry cases start between those handlers' addresses, where part of the
// normal work is skipped.
constexpr uint32_t OPEN = 0x02000C, DELAY = 0x020026, PHASE_WAIT = 0x02003C, INPUT = 0x020058;
// Negative phase values as unsigned words: 0x10000 - 36 = 0xFFDC and 0x10000 - 24 = 0xFFE8.
constexpr uint16_t ARRIVE = 0xFFDC, ARRIVED = 0xFFE8;

TEST(ChoiceScreenOpening, DelaysThirtyOnePassesThenTellsTheChildrenToArrive) {
    Controller t(OPEN);
    t.m.write16(TASK + CURSOR, 3);
    t.m.write16(TASK + PHASE, 0x1234);
    t.pass();
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.m.read16(TASK + CURSOR), 0);
    EXPECT_EQ(t.m.read16(TASK + PHASE), 0);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 29) << "the first delay step runs in the opening pass";
    EXPECT_EQ(t.handler(), DELAY);
    // Passes 2 to 30 make 29 decrements, 29 down to 0. Reaching 0 does not end the delay, so the
    // handler and the phase must hold through pass 30.
    for (int pass = 2; pass <= 30; ++pass) {
        t.pass();
        ASSERT_EQ(t.handler(), DELAY) << "pass " << pass;
        ASSERT_EQ(t.m.read16(TASK + PHASE), 0) << "pass " << pass;
    }
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0);
    t.pass();  // pass 31: the borrow
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0xFFFF);
    EXPECT_EQ(t.m.read16(TASK + PHASE), ARRIVE);
    EXPECT_EQ(t.handler(), PHASE_WAIT);
    EXPECT_EQ(t.m.read16(TASK + CURSOR), 0);
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(ChoiceScreenOpening, WaitsForExactlyMinusTwentyFourThenClearsThePhaseAndTakesInput) {
    struct Case {
        uint16_t phase;
        bool hands_over;
    };
    // The near misses are -36 (the controller's own signal), -23, -25 and +24. They rule out a
    // range test or one that ignores the sign.
    for (const Case& c : {Case{ARRIVE, false}, Case{0xFFE9, false}, Case{0xFFE7, false}, Case{0x0018, false},
                          Case{ARRIVED, true}}) {
        SCOPED_TRACE(c.phase);
        Controller t(PHASE_WAIT);
        t.m.write16(TASK + PHASE, c.phase);
        t.m.write16(TASK + CURSOR, 0);
        t.pass();
        EXPECT_EQ(t.handler(), c.hands_over ? INPUT : PHASE_WAIT);
        EXPECT_EQ(t.m.read16(TASK + PHASE), c.hands_over ? 0 : c.phase);
    }
}

TEST(ChoiceScreenOpening, DelayEnteredWithTheCountAtZeroStartsTheWaitInTheSamePass) {
    Controller t(DELAY);
    t.m.write16(TASK + COUNTDOWN, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + PHASE), ARRIVE);
    EXPECT_EQ(t.handler(), PHASE_WAIT);
}

// Entries that begin inside the opening's instructions run their operand words as instructions
// (ORI forms, one MULS) and then the code from the next instruction boundary.
TEST(ChoiceScreenOpeningInnerEntries, RunTheirOperandWordsThenRejoinTheCode) {
    {
        SCOPED_TRACE("020010: MULS.W (A1)+,D0, then the opening without the screen state");
        Controller t(0x020010);
        // Only the low word takes part: 3 * -2 = -6, which replaces all of D0, including the
        // 0xABCD above it. A1 moves on by one word.
        t.m.d(0) = 0xABCD0003;
        t.m.a(1) = 0x100900;
        t.m.write16(0x100900, 0xFFFE);  // -2
        t.m.write8(SCREEN_STATE, 0);
        t.pass();
        EXPECT_EQ(t.m.d(0), 0xFFFFFFFAu);
        EXPECT_EQ(t.m.a(1), 0x100902u);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 0);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 29);
        EXPECT_EQ(t.handler(), DELAY);
    }
    {
        SCOPED_TRACE("020018: ORI.L to D2, ORI.B to (A6) and D2, then the delay step; the handler is kept");
        Controller t(0x020018);
        t.m.d(2) = 0x00000001;
        t.m.a(6) = 0x100900;
        t.m.write8(0x100900, 0x01);
        t.m.write16(TASK + COUNTDOWN, 5);
        t.pass();
        EXPECT_EQ(t.m.d(2), 0x397C003Fu);
        EXPECT_EQ(t.m.read8(0x100900), 0xBD);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 4);
        // Neither the countdown load nor the handler store lies on this path, so 5 drops to 4 and
        // the next pass would enter here again.
        EXPECT_EQ(t.handler(), 0x020018u);
    }
    {
        SCOPED_TRACE("020024: ORI.B #$6C,-(A6) and ORI.B #$04,(A6), then RTS");
        Controller t(0x020024);
        // The predecrement takes A6 to 0x100900 before the first OR: 0x01 | 0x6C = 0x6D. The
        // second OR adds nothing, because bit 2 is already set.
        t.m.a(6) = 0x100901;
        t.m.write8(0x100900, 0x01);
        t.m.write16(TASK + COUNTDOWN, 5);
        t.pass();
        EXPECT_EQ(t.m.a(6), 0x100900u);
        EXPECT_EQ(t.m.read8(0x100900), 0x6D);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 5);
    }
    {
        SCOPED_TRACE("020040: ORI.L to D2, then the hand-over to the input handler");
        Controller t(0x020040);
        t.m.d(2) = 0;
        // The phase is still -36, which PHASE_WAIT would refuse. The hand-over happens anyway,
        // since this entry goes past the phase test.
        t.m.write16(TASK + PHASE, ARRIVE);
        t.pass();
        EXPECT_EQ(t.m.d(2), 0x67044E75u);
        EXPECT_EQ(t.m.read16(TASK + PHASE), 0);
        EXPECT_EQ(t.handler(), INPUT);
    }
}

TEST(ChoiceScreenOpening, DelayEndsOnTheBorrowNotOnANegativeCount) {
    struct Case {
        uint16_t count, count_after;
        bool ends;
    };
    // 0x8000 - 1 overflows as a signed word and 0x8001 - 1 stays negative, yet neither borrows.
    // Only 0 - 1 does.
    for (const Case& c : {Case{0x8000, 0x7FFF, false}, Case{0xFFFF, 0xFFFE, false}, Case{0x8001, 0x8000, false},
                          Case{0x0001, 0x0000, false}, Case{0x0000, 0xFFFF, true}}) {
        SCOPED_TRACE(c.count);
        Controller t(0x020026);
        t.m.write16(TASK + COUNTDOWN, c.count);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), c.count_after);
        EXPECT_EQ(t.handler(), c.ends ? 0x02003Cu : 0x020026u);
        EXPECT_EQ(t.m.read16(TASK + PHASE), c.ends ? 0xFFDC : 0);
    }
}

}  // namespace
