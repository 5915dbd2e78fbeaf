// Stage 3 of the mode-1 sequence from phase $0303 to its end: the six pieces and the zoom of the
// scale word, the removal 30 passes after full scale, phase $0304's latch, wait and scroll-rate
// steps up to scene_scroll_b above 256, and the 1,200-pass final wait that reports $FFFF to the
// game-flow task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/mode1_seq_end_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;
using namespace mode1_end;

// Most of these are values that the task's handler long takes between passes. The last test enters
// LATCH_ENTRY directly, and RATE_CONT appears there only as part of the pending task-creation
// call.
constexpr uint32_t PHASE_0303 = 0x01D80E, ZOOM = 0x01D892, ZOOM_WAIT = 0x01D8AE, PHASE_0304 = 0x01D8CE,
                   LATCH_ENTRY = 0x01D8EE, RATE_CONT = 0x01D90C, PHASE_0304_WAIT = 0x01D91C,
                   RISE = 0x01D942, PHASE_0305 = 0x01D96E, LAST_TASK = 0x01D97C, FINAL_SETUP = 0x01D996,
                   FINAL_WAIT = 0x01D9A2;
// SCROLL_B is compared as a signed word, while SCROLL_RATE is a long that grows by $1000 on each
// pass that does not end the rise.
constexpr uint32_t SCROLL_B = 0x100A28, SCROLL_RATE = 0x100A38;

TEST(Mode1SeqStage3End, Phase0303CreatesSixPiecesAndZoomsTheScaleInTwentySevenSteps) {
    TaskRun t;
    // Bits 6, 2 and 0 are set beside bit 7, so the $80 expected after the pass shows that they are
    // dropped and bit 7 is kept.
    t.m.write8(SLOT_MASK_LATCHED, 0xC5);
    t.start(PHASE_0303);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0303);
    EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x80);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01E792, 0x9011, TASK},
                                                 {0x01E856, 0x9012, TASK},
                                                 {0x01E8A6, 0x9021, TASK},
                                                 {0x01E8CA, 0x9022, TASK},
                                                 {0x01E8EE, 0x9023, TASK},
                                                 {0x01E912, 0x9024, TASK}}));
    // The first step ran in the same pass; the 27th overflows the low byte ($FE + 3).
    EXPECT_EQ(t.m.read16(TASK + SCALE), 0x00B3);
    // Step n leaves $B0 + 3n, so step 26 gives $FE, the last value that fits in the low byte, and
    // the handler has not moved yet.
    for (int step = 2; step <= 26; ++step) {
        t.pass();
        ASSERT_EQ(t.m.read16(TASK + SCALE), 0x00B0 + 3 * step) << step;
        ASSERT_EQ(t.handler(), ZOOM);
    }
    // $FE + 3 is $101. The carry makes the scale stop at $FF instead of wrapping to $01, and the
    // same pass loads the wait count.
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SCALE), 0x00FF);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 29);
    EXPECT_EQ(t.handler(), ZOOM_WAIT);

    // The children go on the 30th pass after the carry.
    for (int pass = 1; pass < 30; ++pass) t.pass();
    // The 29 passes took the count from 29 to 0, and reaching 0 does not end the wait. The next
    // pass borrows from 0 and removes the whole priority range $9000 to $9FFF.
    EXPECT_TRUE(t.s.removals.empty());
    EXPECT_EQ(t.handler(), ZOOM_WAIT);
    t.pass();
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
    EXPECT_EQ(t.handler(), PHASE_0304);
    EXPECT_EQ(t.m.read16(TASK + SCALE), 0x00FF);
}

TEST(Mode1SeqStage3End, ZoomWaitRemovesThePiecesOnlyOnTheBorrow) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    // Only 0 borrows, becoming $FFFF. A count of 1 stops at 0, and $8000 and $FFFF are negative as
    // signed words but step down without a borrow, so a test of the sign would end those waits too
    // early.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.count);
        TaskRun t;
        t.m.write16(TASK + COUNTDOWN, c.count);
        t.start(ZOOM_WAIT);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(t.s.removals.size(), c.ends ? 1u : 0u);
        EXPECT_EQ(t.handler(), c.ends ? PHASE_0304 : ZOOM_WAIT);
    }
}

TEST(Mode1SeqStage3End, WaitsOfPhase0304AndTheEndGoOnWithoutABorrow) {
    // $8000 steps to $7FFF with a signed overflow but no borrow.
    for (uint32_t handler : {PHASE_0304_WAIT, FINAL_WAIT}) {
        SCOPED_TRACE(handler);
        TaskRun t;
        // The word at FLOW + 34 receives the final $FFFF report, so clearing it first lets the
        // last check show that no report was made.
        t.m.write16(FLOW + 34, 0);
        t.m.write16(TASK + COUNTDOWN, 0x8000);
        t.start(handler);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0x7FFF);
        EXPECT_EQ(t.handler(), handler);
        EXPECT_TRUE(t.s.palette.empty());
        EXPECT_TRUE(t.s.removals.empty());
        EXPECT_EQ(t.m.read16(FLOW + 34), 0);
    }
}

TEST(Mode1SeqStage3End, Phase0304LatchesSlot2AndStartsTheSequenceOnThe60thPass) {
    TaskRun t;
    // The new latch is ($85 & $80) | ($47 & $04) = $84, and the mask itself gains bit 7: $47 | $80
    // = $C7.
    t.m.write8(SLOT_MASK, 0x47);
    t.m.write8(SLOT_MASK_LATCHED, 0x85);
    // A nonzero rate shows that the phase clears it before the first step; without the clear the
    // result would be $12346678.
    t.m.write32(SCROLL_RATE, 0x12345678);
    t.start(PHASE_0304);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0304);
    ASSERT_EQ(t.s.palette.size(), 1u);
    EXPECT_EQ(t.s.palette[0].service, CLAIM_PALETTE);
    EXPECT_EQ(t.s.palette[0].d1, 0xBA);
    EXPECT_EQ(t.s.palette[0].d2, 0xBA);
    EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x84);  // bit 7 kept, slot 2 of the mask added
    EXPECT_EQ(t.m.read8(SLOT_MASK), 0xC7);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01E97A, 0x9010, TASK}}));
    // The rate is cleared and the first rate step runs in the same pass.
    EXPECT_EQ(t.m.read32(SCROLL_RATE), 0x1000u);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 59);
    EXPECT_EQ(t.handler(), PHASE_0304_WAIT);

    // The phase word is wiped so that the $0304 found after the wait proves that the pass which
    // borrows writes it again.
    t.m.write16(TASK + SEQ_PHASE, 0);
    // The count goes from 59 to 0 here. With the step of the opening pass that makes 60 rate
    // steps, and the pass that starts the sequence adds the 61st.
    for (int pass = 1; pass < 60; ++pass) t.pass();
    EXPECT_EQ(t.s.palette.size(), 1u);
    EXPECT_EQ(t.m.read32(SCROLL_RATE), 60u * 0x1000);
    t.pass();
    ASSERT_EQ(t.s.palette.size(), 2u);
    EXPECT_EQ(t.s.palette[1].service, START_SEQUENCE);
    EXPECT_EQ(t.s.palette[1].d0, 0xBA);
    EXPECT_EQ(t.s.palette[1].d1, 5);
    EXPECT_EQ(t.s.palette[1].d2, 0x000F);
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0304);
    EXPECT_EQ(t.m.read32(SCROLL_RATE), 61u * 0x1000);
    EXPECT_EQ(t.handler(), RISE);
    EXPECT_TRUE(t.s.removals.empty());
}

TEST(Mode1SeqStage3End, RateStepEndsOnlyWhenScrollBIsAbove256AsASignedWord) {
    struct Case {
        uint16_t scroll_b;
        bool ends;
    };
    // $0100 is exactly 256 and goes on, $0101 ends the rise. $8000 and $FFFF are large unsigned
    // but negative as signed words, so they go on as well.
    for (const Case& c : {Case{0x00FF, false}, Case{0x0100, false}, Case{0x0101, true},
                          Case{0x7FFF, true}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.scroll_b);
        TaskRun t;
        t.m.write16(SCROLL_B, c.scroll_b);
        t.m.write32(SCROLL_RATE, 0x5000);
        t.start(RISE);
        t.pass();
        if (c.ends) {
            EXPECT_EQ(t.m.read32(SCROLL_RATE), 0u);
            EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
            EXPECT_EQ(t.handler(), PHASE_0305);
        } else {
            EXPECT_EQ(t.m.read32(SCROLL_RATE), 0x6000u);
            EXPECT_TRUE(t.s.removals.empty());
            EXPECT_EQ(t.handler(), RISE);
        }
    }
}

// The wait and the rise share the rate step, so the scroll limit can end the phase with 39 passes
// still to count. The handler then goes straight to phase $0305 and the palette sequence is not
// started.
TEST(Mode1SeqStage3End, ScrollAlreadyAboveDuringTheWaitSkipsTheSequenceOnSlotBA) {
    TaskRun t;
    t.m.write16(SCROLL_B, 0x0101);
    t.m.write32(SCROLL_RATE, 0x8000);
    t.m.write16(TASK + COUNTDOWN, 40);
    t.start(PHASE_0304_WAIT);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 39);
    EXPECT_EQ(t.m.read32(SCROLL_RATE), 0u);
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
    EXPECT_TRUE(t.s.palette.empty());
    EXPECT_EQ(t.handler(), PHASE_0305);
}

TEST(Mode1SeqStage3End, Phase0305EndsTheSequenceOnThe1200thPassAndKeepsCounting) {
    TaskRun t;
    t.m.write16(FLOW + 34, 0);
    t.start(PHASE_0305);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0305);
    EXPECT_EQ(t.handler(), LAST_TASK);
    EXPECT_TRUE(t.s.created().empty());
    t.pass();
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01E9B6, 0x9010, TASK}}));
    EXPECT_EQ(t.handler(), FINAL_SETUP);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 1199);
    EXPECT_EQ(t.handler(), FINAL_WAIT);
    // These 1,199 passes bring the count to 0 without a report; the borrow comes on the 1,200th
    // pass after the setup pass.
    for (int pass = 1; pass < 1200; ++pass) t.pass();
    EXPECT_EQ(t.m.read16(FLOW + 34), 0);
    EXPECT_TRUE(t.s.removals.empty());
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW + 34), 0xFFFF);
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
    EXPECT_EQ(t.s.count(RESET_RASTER), 1);
    // The handler stays after the report and the count runs on from $FFFF. The next pass has no
    // borrow, so the removal is not requested a second time.
    EXPECT_EQ(t.handler(), FINAL_WAIT);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0xFFFF);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0xFFFE);
    EXPECT_EQ(t.s.removals.size(), 1u);
}

TEST(Mode1SeqStage3End, EntryInsideTheLatchAndOrsD0WithoutTheMaskAndMovesA0) {
    GameMachine m;
    m.a(4) = TASK;
    // The entry steps A3 down by 4 to $10080C and adds the long found there to A0: $200000 + $100
    // = $200100.
    m.a(3) = 0x100810;
    m.write32(0x10080C, 0x00000100);
    m.a(0) = 0x00200000;
    // The low byte $03 goes into the latch as found: $40 | $03 = $43. Bit 6 survives because this
    // entry lies past the step that clears the old bits.
    m.d(0) = 0x12345603;
    m.write8(SLOT_MASK_LATCHED, 0x40);
    m.write8(SLOT_MASK, 0x01);
    // The block runs only as far as its call for a new task, so the arguments can be checked in
    // the registers: handler in A6, priority in D7, parent in D6.
    m.run_block(LATCH_ENTRY);
    EXPECT_EQ(m.a(3), 0x10080Cu);
    EXPECT_EQ(m.a(0), 0x00200100u);
    EXPECT_EQ(m.read8(SLOT_MASK_LATCHED), 0x43);
    EXPECT_EQ(m.read8(SLOT_MASK), 0x81);
    EXPECT_EQ(m.a(6), 0x01E97Au);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0x9010u);
    EXPECT_EQ(m.d(6), TASK);
    EXPECT_EQ(pending_call(m), (RecordedCall{0x00126E, RATE_CONT}));
}

}  // namespace
