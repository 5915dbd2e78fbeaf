// Presentation screen task from the end of step 2 on: the waits of steps 3-5 with their counts,
// the side-2 palette step, the cut short by a button A-D in any wait, the closing sequence, the
// wait for a clear text layer with the done code to the creating task, the idle end, and the
// entries inside instructions of this code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/presentation_close_services.h"

namespace {

using namespace presentation;

// The second entry lies past the store of the step-3 count, so a run from there leaves the
// countdown alone and stores just the step and the handler.
constexpr uint32_t STEP_2_TAIL = 0x0209E0, STEP_2_TAIL_STORES = 0x0209E8;
// Each address doubles as the task's state: a wait ends by storing the next one as handler.
// SIDE_2_STEP lasts one pass, because it stores WAIT_STEP_4 and makes that wait's first count in
// the same pass.
constexpr uint32_t WAIT_STEP_3 = 0x0209F6, SIDE_2_STEP = 0x020A1C, WAIT_STEP_4 = 0x020A30,
                   WAIT_STEP_5 = 0x020A5C, WAIT_CLEARED = 0x020A8A, IDLE = 0x020AC0;
constexpr uint16_t CLOSING_SOUND = 0x0A60;

// Runs passes while the handler stays `handler`; returns how many ran (at most `limit`).
int passes_while(ScreenTask& t, uint32_t handler, int limit = 1000) {
    // The pass that changes the handler is counted too. If the handler never changes, the loop
    // stops at `limit` and the caller's comparison fails instead of the test hanging.
    int n = 0;
    while (t.handler() == handler && n < limit) {
        t.pass();
        ++n;
    }
    return n;
}

void expect_closing(const ScreenTask& t) {
    // This compares the whole sound record, so a caller must have queued no sound before the
    // closing pass.
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{CLOSING_SOUND});
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFE);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.handler(), WAIT_CLEARED);
    EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), 0) << "the state is $FE in the closing pass";
}

// A stored count of N ends on the borrow from 0, so it takes N + 1 counting passes. 60 and 120 are
// stored in the pass before their wait begins, which gives 61 and 121. 90 is stored and first
// stepped in the side-2 pass, so the 91 includes that pass.
TEST(PresentationSteps, StepsThreeToFiveLast61And91And121CallsThenTheScreenCloses) {
    ScreenTask t(STEP_2_TAIL);
    t.m.write16(TASK + KEYS_SIDE_1, 0x0011);  // side 1's list: not started here
    t.m.write16(TASK + KEYS_SIDE_1 + 2, 0x0200);
    t.m.write16(TASK + KEYS_SIDE_1 + 4, 0xFFFF);
    // A list is pairs of words, a key and the value passed with it, up to a key of $FFFF. Here
    // that makes two pairs, {$21, $300} and {$25, $301}.
    t.m.write16(TASK + KEYS_SIDE_2, 0x0021);
    t.m.write16(TASK + KEYS_SIDE_2 + 2, 0x0300);
    t.m.write16(TASK + KEYS_SIDE_2 + 4, 0x0025);
    t.m.write16(TASK + KEYS_SIDE_2 + 6, 0x0301);
    t.m.write16(TASK + KEYS_SIDE_2 + 8, 0xFFFF);
    t.pass();  // the borrow of the step-2 wait
    EXPECT_EQ(t.countdown(), 60);
    EXPECT_EQ(t.step(), 3);

    EXPECT_EQ(passes_while(t, WAIT_STEP_3), 61);
    EXPECT_EQ(t.step(), 4);
    EXPECT_EQ(t.countdown(), 0xFFFF);
    // The borrow only stores the side-2 step as handler; its sequences start one pass later.
    EXPECT_TRUE(t.s.sequences.empty());

    EXPECT_EQ(passes_while(t, SIDE_2_STEP) + passes_while(t, WAIT_STEP_4), 91);
    // Both pairs of side 2's list appear in list order. A pair from side 1 would show here as key
    // $11.
    EXPECT_EQ(t.s.sequences, (std::vector<Sequence>{{0x21, 5, 0x300}, {0x25, 5, 0x301}}));
    EXPECT_EQ(t.step(), 5);
    EXPECT_EQ(t.countdown(), 120);

    EXPECT_EQ(passes_while(t, WAIT_STEP_5), 121);
    EXPECT_EQ(t.step(), 5);
    // One input read per counting pass, the side-2 pass included. The first pass, from the step-2
    // tail, reads none.
    EXPECT_EQ(t.s.count(READ_INPUT), 61 + 91 + 121);
    expect_closing(t);
}

TEST(PresentationSteps, StepTwoTailStoresFromItsEntries) {
    for (uint32_t entry : {STEP_2_TAIL, STEP_2_TAIL_STORES}) {
        SCOPED_TRACE(entry);
        ScreenTask t(entry);
        // 7 differs from the stored 60, so it shows whether the entry ran the count store.
        t.m.write16(TASK + COUNTDOWN, 7);
        t.pass();
        EXPECT_EQ(t.countdown(), entry == STEP_2_TAIL ? 60 : 7);
        EXPECT_EQ(t.step(), 3);
        EXPECT_EQ(t.handler(), WAIT_STEP_3);
        EXPECT_TRUE(t.s.routines().empty());
    }
}

// In every wait a button A-D closes the screen at once, also in the pass whose count would run
// out, and leaves the step and the count as they were; directions and bits 8-15 never do.
// Without a button only the borrow ends the count (not the sign of the result).
TEST(PresentationSteps, ButtonsCloseAndOnlyTheBorrowEndsACount) {
    // The `next` fields hold what one pass leaves when the count runs out.
    struct Wait {
        uint32_t handler;
        uint16_t step;
        uint32_t next;
        uint16_t next_step, next_count;
    };
    // `closes` and `ends` are never both set; with neither, the pass just takes one off the count.
    struct Case {
        uint16_t input, count;
        bool closes, ends;
    };
    // Step 3 leaves $FFFF because 90 is stored only in the following pass, while step 4 stores 120
    // in the borrowing pass itself. Step 5 goes straight into the closing code, so its step number
    // stays 5.
    const Wait waits[] = {{WAIT_STEP_3, 3, SIDE_2_STEP, 4, 0xFFFF},
                          {WAIT_STEP_4, 4, WAIT_STEP_5, 5, 120},
                          {WAIT_STEP_5, 5, WAIT_CLEARED, 5, 0xFFFF}};
    // $0080 with a count of 0 sets a button against the borrow, and the button wins. $8000, $8001
    // and $FFFF become $7FFF, $8000 and $FFFE, so ending on a negative word or result would fail
    // here.
    const Case cases[] = {{0x0010, 9, true, false},  {0x0020, 9, true, false}, {0x0040, 9, true, false},
                          {0x0080, 0, true, false},  {0x000F, 9, false, false}, {0xFF0F, 9, false, false},
                          {0x0000, 1, false, false},
                          {0x0000, 0x8000, false, false}, {0x0000, 0x8001, false, false},
                          {0x0000, 0xFFFF, false, false}, {0x000F, 0, false, true}};
    for (const Wait& w : waits) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << w.handler << " " << c.input << " " << c.count);
            ScreenTask t(w.handler);
            t.m.write16(TASK + SCREEN_STEP, w.step);
            t.m.write16(TASK + COUNTDOWN, c.count);
            // The pass leaves the masked buttons in the low word of D6; the seeded upper word
            // shows that only a word is written.
            t.m.d(6) = 0x12340000;
            t.s.inputs.push_back(c.input);
            t.pass();
            EXPECT_EQ(t.m.d(6), 0x12340000u | (c.input & 0xF0)) << "upper word kept";
            // A button and the end of step 5 reach the same closing code; only the count tells
            // them apart, since the button test comes before the subtraction.
            if (c.closes || (c.ends && w.next == WAIT_CLEARED)) {
                expect_closing(t);
                EXPECT_EQ(t.step(), w.step);
                EXPECT_EQ(t.countdown(), c.closes ? c.count : 0xFFFF);
            } else if (c.ends) {
                EXPECT_TRUE(t.s.sounds().empty());
                EXPECT_EQ(t.handler(), w.next);
                EXPECT_EQ(t.step(), w.next_step);
                EXPECT_EQ(t.countdown(), w.next_count);
            } else {
                EXPECT_TRUE(t.s.sounds().empty());
                EXPECT_EQ(t.handler(), w.handler);
                EXPECT_EQ(t.step(), w.step);
                // The count is at least 1 here, as the rows with 0 either close or end.
                EXPECT_EQ(t.countdown(), static_cast<uint16_t>(c.count - 1));
                EXPECT_EQ(t.m.read8(SCREEN_STATE), 0);
            }
        }
    }
}

// The task raises the request every pass until the text layer is clear, then reports to
// whatever task its parent link names, claims key $E5 once more and idles.
TEST(PresentationClose, WaitsForAClearTextLayerThenReportsToItsCreator) {
    // The second address shows that the report follows the task's link and not a fixed block.
    for (uint32_t parent : {PARENT, 0x100A40u}) {
        SCOPED_TRACE(parent);
        ScreenTask t(WAIT_CLEARED);
        // The link is one word, the offset from $100000: $100A40 is stored as $0A40.
        t.m.write16(TASK + 10, static_cast<uint16_t>(parent - 0x100000));
        // Any nonzero byte keeps the task waiting, with bit 7 set or clear.
        for (uint8_t state : {0xFE, 0x01, 0x80}) {
            t.m.write8(SCREEN_STATE, state);
            // Cleared before each pass, so that $FF afterwards proves a new write.
            t.m.write8(SCREEN_STATE_REQUEST, 0);
            t.pass();
            EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
            EXPECT_EQ(t.handler(), WAIT_CLEARED);
        }
        EXPECT_TRUE(t.s.claims.empty());
        EXPECT_EQ(t.m.read16(parent + PARENT_DONE), 0);

        t.m.write8(SCREEN_STATE, 0);
        t.m.write8(SCREEN_STATE_REQUEST, 0);
        t.pass();
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
        EXPECT_EQ(t.m.read16(parent + PARENT_DONE), MATCHUP_DONE_CODE);
        EXPECT_EQ(t.m.read16(parent + 32), 0);
        EXPECT_EQ(t.s.claims, (std::vector<Claim>{{0xE5, 0xE5}}));
        EXPECT_EQ(t.handler(), IDLE);

        // An idle pass must call no routine and leave the cleared request at 0.
        const size_t calls = t.s.routines().size();
        t.m.write8(SCREEN_STATE_REQUEST, 0);
        t.pass();
        EXPECT_EQ(t.s.routines().size(), calls);
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0);
        EXPECT_EQ(t.handler(), IDLE);
    }
}

// Entries inside instructions: each runs its stray instruction and then the code it falls into.
TEST(PresentationSteps, EntriesInsideInstructions) {
    constexpr uint32_t SCRATCH = 0x100900;
    {
        SCOPED_TRACE("020A02: ORI.W to (A2,D0.W)+$16; the OR clears C, so no count");
        // Handler 0 marks a task whose code has stored none, so a final 0 shows that the entry
        // reached no handler store.
        ScreenTask t(0);
        t.m.a(2) = SCRATCH;
        // The index is the low word, -2, so the operand lies at $16 - 2 = $14 from A2.
        t.m.d(0) = 0xFFFFFFFE;
        t.m.write16(SCRATCH + 0x14, 0x8001);
        t.m.write16(TASK + COUNTDOWN, 0);
        ASSERT_TRUE(t.m.call(0x020A02));
        EXPECT_EQ(t.m.read16(SCRATCH + 0x14), 0xD36D);
        EXPECT_EQ(t.countdown(), 0);
        EXPECT_EQ(t.handler(), 0u);
    }
    {
        SCOPED_TRACE("020A06: ORI.B #4 to (A6), then RTS");
        ScreenTask t(0);
        t.m.a(6) = SCRATCH;
        // $11 OR 4 = $15; the count of 0 stays, as no subtraction is reached.
        t.m.write8(SCRATCH, 0x11);
        t.m.write16(TASK + COUNTDOWN, 0);
        ASSERT_TRUE(t.m.call(0x020A06));
        EXPECT_EQ(t.m.read8(SCRATCH), 0x15);
        EXPECT_EQ(t.countdown(), 0);
        EXPECT_EQ(t.handler(), 0u);
    }
    {
        SCOPED_TRACE("020A18: EORI.B #$75 to (A4)+, then the side-2 step on the next byte");
        ScreenTask t(0);
        // An empty list, so the side-2 step starts no sequence.
        t.m.write16(TASK + KEYS_SIDE_2, 0xFFFF);
        t.m.write8(TASK - 1, 0x0F);
        // One byte below the task, so that the post-increment leaves A4 on TASK. The byte becomes
        // $0F XOR $75 = $7A.
        t.m.a(4) = TASK - 1;
        t.m.a(5) = 0x108000;
        ASSERT_TRUE(t.m.call(0x020A18));
        EXPECT_EQ(t.m.read8(TASK - 1), 0x7A);
        EXPECT_EQ(t.m.a(4), TASK);
        EXPECT_EQ(t.countdown(), 89) << "stored 90, then the first count";
        EXPECT_EQ(t.handler(), WAIT_STEP_4);
    }
    {
        SCOPED_TRACE("020A26: ORI.W #$16 to (A2)+, then the handler store without the count");
        ScreenTask t(0);
        t.m.a(2) = SCRATCH;
        t.m.write16(SCRATCH, 0x0100);
        // The entry lies past the store of 90, so 7 is simply stepped to 6.
        t.m.write16(TASK + COUNTDOWN, 7);
        ASSERT_TRUE(t.m.call(0x020A26));
        EXPECT_EQ(t.m.read16(SCRATCH), 0x0116);
        EXPECT_EQ(t.m.a(2), SCRATCH + 2);
        EXPECT_EQ(t.countdown(), 6);
        EXPECT_EQ(t.handler(), WAIT_STEP_4);
    }
    {
        SCOPED_TRACE("020A2C: ORI.B #$30 to D2, then the step-4 wait");
        ScreenTask t(0);
        // Only the low byte changes: $02 OR $30 = $32.
        t.m.d(2) = 0xAAAA0102;
        t.m.write16(TASK + COUNTDOWN, 7);
        ASSERT_TRUE(t.m.call(0x020A2C));
        EXPECT_EQ(t.m.d(2), 0xAAAA0132u);
        EXPECT_EQ(t.countdown(), 6);
        EXPECT_EQ(t.handler(), 0u);
    }
    {
        SCOPED_TRACE("020A58: EORI.W #$4E75 to (A4)+, then the step-5 wait on the next word");
        ScreenTask t(0);
        t.m.write16(TASK - 2, 0x0F0F);
        t.m.write16(TASK + COUNTDOWN, 7);
        // Two bytes below this time, because a word access increments by 2; $0F0F XOR $4E75 =
        // $417A.
        t.m.a(4) = TASK - 2;
        t.m.a(5) = 0x108000;
        ASSERT_TRUE(t.m.call(0x020A58));
        EXPECT_EQ(t.m.read16(TASK - 2), 0x417A);
        EXPECT_EQ(t.m.a(4), TASK);
        EXPECT_EQ(t.countdown(), 6);
    }
    {
        SCOPED_TRACE("020A5E: ORI.B #$58 to D0, then the step-5 button test");
        ScreenTask t(0);
        t.m.d(0) = 0x12340001;
        // The entry lies past the input read, so the button test takes whatever D6 holds; $40 is
        // one of the buttons A-D.
        t.m.d(6) = 0x00000040;
        ASSERT_TRUE(t.m.call(0x020A5E));
        EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{CLOSING_SOUND});
        EXPECT_EQ(t.handler(), WAIT_CLEARED);
    }
    {
        SCOPED_TRACE("020A86: ORI.B #$8A to D2, then the wait for a clear text layer");
        ScreenTask t(0);
        // The screen state is still 0 in this fresh machine, so the wait ends, reports and idles
        // within one call.
        t.m.d(2) = 0x12340001;
        ASSERT_TRUE(t.m.call(0x020A86));
        EXPECT_EQ(t.s.claims, (std::vector<Claim>{{0xE5, 0xE5}}));
        EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), MATCHUP_DONE_CODE);
        EXPECT_EQ(t.handler(), IDLE);
    }
    {
        SCOPED_TRACE("020AA0: ORI.B #0 to (A0), then the done code into the A3 held at entry");
        ScreenTask t(0);
        t.m.a(0) = SCRATCH;
        t.m.write8(SCRATCH, 0x5A);
        // The entry lies past the load of A3 from the parent link, so the code goes to this block
        // and PARENT stays untouched.
        t.m.a(3) = 0x100B00;
        ASSERT_TRUE(t.m.call(0x020AA0));
        EXPECT_EQ(t.m.read8(SCRATCH), 0x5A);
        EXPECT_EQ(t.m.read16(0x100B00 + PARENT_DONE), MATCHUP_DONE_CODE);
        EXPECT_EQ(t.m.read16(PARENT + PARENT_DONE), 0);
        EXPECT_EQ(t.handler(), IDLE);
    }
}

}  // namespace
