// Each side's name line, emblem, marks and notice; the name blink; and the top slot: the bonus
// figure and its hold, the score when it changes, the streak while match_player_sides is 3 and
// the caption with its choices.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

// Checks the name header, the name blink and the top slot of the fight display, running every case
// for both sides. SIDES holds the addresses, positions and bits in which the two routines of a
// pair differ, so one test body serves both. Each test writes the state the routine reads, calls
// it, and compares the queued calls in order. The slot tests go through Slot, whose frame() may be
// called repeatedly because the bonus, hold and last shown score stay in memory between frames.
constexpr uint32_t NAMES = 0x02DA44, EMBLEMS = 0x02E52A;

// The values that differ between the two sides' twins.
struct Side {
    const char* name;
    uint32_t header, from_highlight, blink, score_slot, object, highlight, blink_flag, notice_flag, score, shown,
        caption_select, state;
    // These are listed one by one because the sides are not a fixed distance apart: the names
    // differ by $200, the emblems by $400.
    uint16_t name_at, emblem_at, marks_at, notice_at, slot_at, digits_at, streak_digits_at, streak_at;
    uint32_t marks;
    // The side's bit number in two task bytes: +32 chooses score or caption, and +192 remembers
    // whether the name was last drawn in $CF.
    int bit;               // of +32 and +192
    uint32_t bonus, hold;  // task fields
    // The bits of the task's byte +58 that silence this side's caption: 0 and 2 for the first
    // side, 1 and 3 for the second.
    uint8_t flow_mask;
};

const Side SIDES[] = {
    {"first side", 0x02D85C, 0, 0x02D98E, 0x02DAEC, SIDE_1, 0x108A84, 0x108A86, 0x105666, PLAYER_1_SCORE, P1_SHOWN,
     0x10E006, STATE_1, 0x70C6, 0x7063, 0x7044, 0x7067, 0x70C3, 0x7143, 0x70E3, 0x70C3, 0x02E4BE, 0, 46, 50, 0x05},
    {"second side", 0x02D8F4, 0x02D900, 0x02D9E2, 0x02DC20, SIDE_2, 0x108A85, 0x108A87, 0x105667, PLAYER_2_SCORE,
     P2_SHOWN, 0x10E007, STATE_2, 0x72C6, 0x7463, 0x74A4, 0x7407, 0x72C3, 0x7343, 0x7303, 0x72E3, 0x02E4C2, 1, 52, 56,
     0x0A},
};

// A counter is given the number itself, where text() is given the address of its characters.
Queued counter(uint16_t attr, uint16_t at, uint32_t value) { return {QUEUE_COUNTER_DISPLAY, attr, 0, 0, at, 0, value}; }

TEST(FightDisplayNames, TheHeaderQueuesNameEmblemAndTheMarksAndNoticeWhenTheyApply) {
    struct Case { bool highlight; uint16_t sides; uint8_t notice, selector_high; bool marks, shown_notice; };
    // The marks come with sides 3. The notice needs its flag to be exactly 1, as 2 shows nothing,
    // and a selector high byte that is not too large: 4 still shows it, 5 does not.
    const Case cases[] = {
        {false, 0, 0, 0, false, false}, {true, 3, 1, 0, true, true}, {false, 0, 1, 5, false, false},
        {false, 3, 2, 0, true, false}, {true, 0, 1, 4, false, true},
    };
    for (const Side& side : SIDES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << side.name << " " << c.highlight << " " << c.sides << " " << int(c.notice)
                                            << " " << int(c.selector_high));
            Display d;
            // Names are 12 bytes a type and emblems 4 bytes each, so type 2 reads NAMES + 24 and
            // emblem 3 reads EMBLEMS + 12.
            d.m.write16(side.object + 16, 2);
            d.m.write8(side.object + 18, 3);
            d.m.write8(side.highlight, c.highlight);
            d.m.write16(MATCH_PLAYER_SIDES, c.sides);
            d.m.write8(side.notice_flag, c.notice);
            d.m.write16(FLOW_SELECTOR, static_cast<uint16_t>(c.selector_high << 8 | 1));
            d.m.a(3) = side.object;
            d.m.d(2) = 0xFFFF;  // every call loads its own height
            d.call(side.header);
            std::vector<Queued> want = {text(c.highlight ? 0xCF00 : 0x6F00, 11, 0, side.name_at, NAMES + 24),
                                        block(1, 0, side.emblem_at, EMBLEMS + 12)};
            if (c.marks) want.push_back(block(0, 1, side.marks_at, side.marks));
            if (c.shown_notice) want.push_back(text(0xAF00, 4, 1, side.notice_at, 0x02E4C6));
            EXPECT_EQ(d.take(), want);
        }
}

TEST(FightDisplayNames, TheSecondSidesEntryAtTheHighlightLoadDrawsTheNameInCF) {
    Display d;
    d.m.write16(SIDE_2 + 16, 1);
    d.m.a(3) = SIDE_2;
    // This address is 12 bytes into the second side's header routine, past its choice of
    // attribute, so the name comes out in $CF although the test sets no highlight. Type 1 reads
    // NAMES + 12.
    d.call(0x02D900);
    EXPECT_EQ(d.take().front(), text(0xCF00, 11, 0, 0x72C6, NAMES + 12));
}

TEST(FightDisplayNames, TheBlinkRedrawsAHighlightedNameAndEndsInCF) {
    struct Case { uint8_t highlight, blink_flag; bool last_cf; uint8_t timer; uint16_t attr; bool after_cf; };
    // The last two cases belong together: when the blink stops, the name is drawn once in $CF and
    // the bit is set, and with the bit set later frames queue nothing. Without that final draw the
    // name could stay in $6F.
    const Case cases[] = {
        {0, 1, false, 8, 0, false},          // no highlight: nothing, whatever the blink flag
        {1, 1, true, 8, 0x6F00, false},      // blinking, bit 3 set: $6F
        {1, 1, false, 0, 0xCF00, true},      // blinking, bit 3 clear: $CF
        {1, 0, true, 0, 0, true},            // no blink, last drawn in $CF: nothing
        {1, 0, false, 8, 0xCF00, true},      // no blink, last drawn otherwise: once more in $CF
    };
    for (const Side& side : SIDES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << side.name << " " << int(c.highlight) << " " << int(c.blink_flag) << " "
                                            << c.last_cf << " " << int(c.timer));
            Display d;
            d.m.write16(side.object + 16, 2);
            d.m.write8(side.highlight, c.highlight);
            d.m.write8(side.blink_flag, c.blink_flag);
            // Besides the side's own bit, an unrelated one is set, $80 for the first side and $40
            // for the second, to show that the routine leaves the rest of the byte alone.
            d.m.write8(TASK + 192, static_cast<uint8_t>((c.last_cf ? 1 : 0) << side.bit | 0x80 >> side.bit));
            d.m.write8(BLINK_TIMER, c.timer);
            d.m.a(3) = side.object;
            d.call(side.blink);
            EXPECT_EQ(d.take(), c.attr ? std::vector<Queued>{text(c.attr, 11, 0, side.name_at, NAMES + 24)}
                                       : std::vector<Queued>{});
            EXPECT_EQ(d.m.read8(TASK + 192), static_cast<uint8_t>((c.after_cf ? 1 : 0) << side.bit | 0x80 >> side.bit));
        }
}

// The top slot with the side's bit set, so that it shows the score and not the caption.
struct Slot : Display {
    const Side& side;
    explicit Slot(const Side& s) : side(s) {
        m.write8(TASK + 32, static_cast<uint8_t>(1 << s.bit));
        // A last shown score that no test uses makes the first real score count as changed and be
        // drawn.
        m.write32(s.shown, 0xFFFFFFFF);
    }
    std::vector<Queued> frame() {
        m.d(1) = m.d(2) = 0xFFFF;  // every text call loads its own width and height
        call(side.score_slot);
        return take();
    }
};

std::vector<Queued> score_shown(const Side& s, uint32_t value) {
    return {counter(0x6F00, s.digits_at, value), text(0x9C00, 3, 0, s.slot_at, 0x02E51C)};
}

TEST(FightDisplayScores, ABonusShowsOnceAndHoldsTheScoreFor60Frames) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        Slot s(side);
        s.m.write32(side.score, 0x5000);
        s.m.write32(TASK + side.bonus, 0x1234);
        // The bonus is shown with two more zeros: $1234 shifted left by 8 bits is $123400. The
        // score is waiting too, but the bonus goes first.
        EXPECT_EQ(s.frame(), (std::vector<Queued>{counter(0x5F00, side.digits_at, 0x123400),
                                                  block(4, 0, side.slot_at, 0x02E520)}));
        EXPECT_EQ(s.m.read32(TASK + side.bonus), 0u);
        EXPECT_EQ(s.m.read16(TASK + side.hold), 60);
        // The score $5000 still differs from the shown one during these frames, so it is the hold,
        // counting from 60 to 0, that keeps the slot quiet.
        for (int i = 0; i < 60; ++i) ASSERT_TRUE(s.frame().empty()) << i;
        EXPECT_EQ(s.m.read16(TASK + side.hold), 0);
        EXPECT_EQ(s.frame(), score_shown(side, 0x5000));  // the 62nd call
        EXPECT_EQ(s.m.read32(side.shown), 0x5000u);
        EXPECT_TRUE(s.frame().empty());  // unchanged: nothing
        s.m.write32(side.score, 0x5100);
        EXPECT_EQ(s.frame(), score_shown(side, 0x5100));
    }
}

TEST(FightDisplayScores, WithThreeSidesTheSlotShowsTheStreak) {
    struct Case { uint16_t off; uint8_t label_bits; bool label; };
    for (const Side& side : SIDES)
        for (Case c : {Case{1, 0, false}, Case{0, 3, true}, Case{0, static_cast<uint8_t>(2 >> side.bit), false}}) {
            SCOPED_TRACE(testing::Message() << side.name << " " << c.off << " " << int(c.label_bits));
            Slot s(side);
            s.m.write16(MATCH_PLAYER_SIDES, 3);
            s.m.write16(0x10E052, c.off);
            s.m.write8(0x100025, c.label_bits);
            s.m.write16(0x105676, 0x0123);
            s.m.write32(TASK + side.bonus, 0x99);
            std::vector<Queued> want;
            if (!c.off && c.label) want = {text(0x6F00, 11, 0, side.streak_at, 0x02E504)};
            if (!c.off && !c.label)
                want = {counter(0x6F00, side.streak_digits_at, 0x0123), block(5, 0, side.streak_at, 0x02E510)};
            EXPECT_EQ(s.frame(), want);
            // The streak path leaves a pending bonus as it was, neither showing nor clearing it.
            EXPECT_EQ(s.m.read32(TASK + side.bonus), 0x99u);
        }
}

TEST(FightDisplayScores, WithTheSideBitClearTheCaptionShowsUnlessTheEndFlowRuns) {
    struct Case { uint8_t flow, select, state, blink; uint16_t attr; uint32_t caption; };
    // With state 0 the select byte picks one of the first two captions. With another state, bit 6
    // of the blink timer alternates the last two, whatever the select byte holds: 0 gives $02E4E8,
    // $40 gives $02E4F4.
    const Case cases[] = {
        {0, 0, 0, 0, 0x7300, 0x02E4D0}, {0, 1, 0, 0, 0x8300, 0x02E4DC}, {0, 0, 3, 0, 0x8300, 0x02E4E8},
        {0, 1, 3, 0x40, 0x8300, 0x02E4F4}, {0, 0, 1, 0x40, 0x8300, 0x02E4F4},
        {0xFF, 0, 0, 0, 0, 0},  // the side's flow bits: nothing
    };
    for (const Side& side : SIDES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << side.name << " " << int(c.flow) << " " << int(c.select) << " "
                                            << int(c.state) << " " << int(c.blink));
            Slot s(side);
            s.m.write8(TASK + 32, static_cast<uint8_t>(2 >> side.bit));  // the other side's bit only
            // To silence the caption, one bit of the side's mask is enough: $05 & $01 = 1, or $0A
            // & $08 = 8. Otherwise all bits outside the mask are set, $FA or $F5, to show that
            // they do not matter.
            s.m.write8(TASK + 58, static_cast<uint8_t>(c.flow ? side.flow_mask & (side.bit ? 0x08 : 0x01) : ~side.flow_mask));
            s.m.write8(side.caption_select, c.select);
            s.m.write8(side.state, c.state);
            s.m.write8(BLINK_TIMER, c.blink);
            EXPECT_EQ(s.frame(), c.attr ? std::vector<Queued>{text(c.attr, 11, 0, side.slot_at, c.caption)}
                                        : std::vector<Queued>{});
        }
}

}  // namespace
