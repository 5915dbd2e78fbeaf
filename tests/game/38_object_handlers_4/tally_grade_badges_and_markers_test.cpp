// Tally grade badges and round markers: the grading and award of the badge (none in a versus
// match), the marker's action, the byte slide count and the final X taken whole from +128.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/round_presentation_services.h"

namespace {

using namespace round_presentation;

// The addresses are handler entries. Either set-up, GRADE or MARKER, ends by storing the same
// SLIDE_START of its side, so the badge and the marker share one slide. SLIDE_START leads to SLIDE
// and that to SHOW.
constexpr uint32_t GRADE_1 = 0x01A248, MARKER_1 = 0x01A278, SLIDE_START_1 = 0x01A2A2,
                   SLIDE_1 = 0x01A2B6, SHOW_1 = 0x01A2CE;
constexpr uint32_t GRADE_2 = 0x01A3D2, MARKER_2 = 0x01A402, SLIDE_START_2 = 0x01A42C,
                   SLIDE_2 = 0x01A440, SHOW_2 = 0x01A458;

// A test can enter the chain at any step: the given handler is stored in the task, and each
// run_pass goes on from whatever handler the last pass left there.
struct Piece {
    GameMachine m;
    Presentation s;
    explicit Piece(uint32_t handler) {
        s.install(m);
        m.write32(TASK + HANDLER, handler);
    }
};

TEST(TallyGradeBadge, GradesTheSideAndAwardsOutsideVersus) {
    struct Case {
        bool side2;
        bool versus;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.side2 << c.versus);
        Piece p(c.side2 ? GRADE_2 : GRADE_1);
        p.s.versus = c.versus;
        // A value with distinct digits, so the award below must carry this bonus through
        // unchanged.
        p.s.bonus = 0x00012345;
        run_pass(p.m);
        EXPECT_EQ(p.s.records(), std::vector<uint32_t>{c.side2 ? 0x01A474u : 0x01A2EAu});
        EXPECT_EQ(p.m.read32(TASK + FINAL_X), c.side2 ? 0x00D40000u : 0x006C0000u);
        EXPECT_EQ(p.s.grades, (std::vector<GradeCall>{c.side2 ? GradeCall{0x105694, 0x100500}
                                                              : GradeCall{0x105690, 0x100400}}));
        // In a versus match the list stays empty, so an award fails the test, while the grading
        // call above is expected either way.
        std::vector<Award> want;
        if (!c.versus) want.push_back({0x00012345, static_cast<uint8_t>(c.side2 ? 2 : 1)});
        EXPECT_EQ(p.s.awards, want);
        EXPECT_TRUE(p.s.actions().empty());  // the chooser sets the badge's action
        EXPECT_EQ(p.m.read32(TASK + HANDLER), c.side2 ? SLIDE_START_2 : SLIDE_START_1);
        // The set-up pass draws nothing; the first display belongs to the slide start.
        EXPECT_EQ(p.s.count(DISPLAY), 0);
    }
}

TEST(RoundMarker, ShowsAction132) {
    for (bool side2 : {false, true}) {
        SCOPED_TRACE(side2);
        Piece p(side2 ? MARKER_2 : MARKER_1);
        run_pass(p.m);
        EXPECT_EQ(p.s.records(), std::vector<uint32_t>{side2 ? 0x01A482u : 0x01A2F8u});
        EXPECT_EQ(p.m.read32(TASK + FINAL_X), side2 ? 0x01000000u : 0x00400000u);
        EXPECT_EQ(p.s.actions(), std::vector<uint16_t>{0x132});
        EXPECT_FALSE(p.s.action_without_bit_6());
        EXPECT_EQ(p.m.read32(TASK + HANDLER), side2 ? SLIDE_START_2 : SLIDE_START_1);
        EXPECT_EQ(p.s.count(DISPLAY), 0);
    }
}

// The slide start moves at once; 8 moves in all, the 9th pass takes the whole long +128 as X.
// Only the byte +22 counts: the byte +23 is never touched.
TEST(TallyPieceSlide, EightMovesThenTheFinalX) {
    for (bool side2 : {false, true}) {
        SCOPED_TRACE(side2);
        Piece p(side2 ? SLIDE_START_2 : SLIDE_START_1);
        // A guard value in the low byte: a word-sized decrement would turn $A5 into $A4 and fail
        // the check at the end.
        p.m.write8(TASK + COUNTDOWN + 1, 0xA5);
        // The fraction $8000 shows that the final X is copied as a long, not just as its integer
        // word.
        p.m.write32(TASK + FINAL_X, 0x00D48000);
        p.m.write32(TASK + POS_X, 0x00001234);
        // In 16.16 these are 32 pixels a pass, leftward for side 2 and rightward for side 1.
        const uint32_t step = side2 ? 0xFFE00000 : 0x00200000;
        run_pass(p.m);
        EXPECT_EQ(p.m.read32(TASK + HANDLER), side2 ? SLIDE_2 : SLIDE_1);
        // The first pass has already moved and counted. Passes 2 to 8 bring the count from 7 to 0,
        // and the ninth borrows.
        EXPECT_EQ(p.m.read8(TASK + COUNTDOWN), 7);
        for (int pass = 2; pass <= 8; ++pass) run_pass(p.m);
        // The sum wraps at 32 bits: side 2 ends at $FF001234, side 1 at $01001234.
        EXPECT_EQ(p.m.read32(TASK + POS_X), 0x00001234 + 8 * step);
        EXPECT_EQ(p.m.read32(TASK + HANDLER), side2 ? SLIDE_2 : SLIDE_1);
        run_pass(p.m);
        EXPECT_EQ(p.m.read32(TASK + POS_X), 0x00D48000u);
        EXPECT_EQ(p.m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(p.m.read32(TASK + HANDLER), side2 ? SHOW_2 : SHOW_1);
        EXPECT_EQ(p.m.read8(TASK + COUNTDOWN + 1), 0xA5);
        run_pass(p.m);
        // Eight moves, the pass that takes the final X and one show pass each display once.
        EXPECT_EQ(p.s.count(DISPLAY), 10);
    }
}

// The byte count ends on its borrow alone: counts with bit 7 set keep sliding.
TEST(TallyPieceSlide, EndsOnlyWhenTheByteCountWasZero) {
    struct Case {
        uint8_t count;
        bool ends;
    };
    for (bool side2 : {false, true}) {
        // Count 1 steps to 0 and must go on, which rules out a test for zero after the step; $81
        // steps to $80 and rules out a sign test.
        for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x81, false}, Case{0xFF, false}}) {
            SCOPED_TRACE(testing::Message() << side2 << " count " << int(c.count));
            const uint32_t slide = side2 ? SLIDE_2 : SLIDE_1;
            Piece p(slide);
            p.m.write32(TASK + VEL_X, 0x00200000);
            p.m.write32(TASK + FINAL_X, 0x00D48000);
            p.m.write8(TASK + COUNTDOWN, c.count);
            run_pass(p.m);
            // The step is stored in the ending pass too, so a count of 0 is left as $FF.
            EXPECT_EQ(p.m.read8(TASK + COUNTDOWN), static_cast<uint8_t>(c.count - 1));
            EXPECT_EQ(p.m.read32(TASK + HANDLER), c.ends ? (side2 ? SHOW_2 : SHOW_1) : slide);
            EXPECT_EQ(p.m.read32(TASK + VEL_X), c.ends ? 0u : 0x00200000u);
        }
    }
}

}  // namespace
