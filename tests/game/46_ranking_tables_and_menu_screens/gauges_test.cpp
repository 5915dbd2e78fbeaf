// The gauges of the fight display: the two rows of cells built from the shown value (the first
// side from its cell 0 rightward, the second from its last cell leftward), and each side's step
// of the shown value toward the actual one with its blinking and the fixed rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

// Runs the gauge code of the game on a prepared machine and compares its memory and its queued
// text calls with expectations worked out in C++. Gauges plants recognisable partial cells, rows()
// models what the two builders leave in RAM, and gauge_rows() and fixed_rows() model what the step
// routines queue. STEP_CASES is shared by both sides' step tests. Before a call, the side's shown
// value goes to +138, the actual value to +137, and the side's address to A3.
constexpr uint32_t BUILD_P1 = 0x02D672, BUILD_P2 = 0x02D7B6, P1_STEP = 0x02D5D2, P2_STEP = 0x02D714;
// An entry inside the first side's builder: the caller supplies the value in D0 and the row
// address in A0, and the blanking of the rows is skipped.
constexpr uint32_t P1_FROM_LOADED = 0x02D69A;
constexpr uint32_t FIXED_TOP = 0x02E49E, FIXED_BOTTOM = 0x02E4AE;

// The partial cells' characters: $A0+r and $B0+r for the first side, $C0+r and $D0+r for the
// second, so that a row shows which table and index it came from.
struct Gauges : Display {
    Gauges() {
        // Each table is eight upper bytes followed by eight lower bytes, packed two to a word, so
        // remainder 5 reads $A5 above and $B5 below.
        m.patch_rom(0x02D6CC, {0xA0A1, 0xA2A3, 0xA4A5, 0xA6A7, 0xB0B1, 0xB2B3, 0xB4B5, 0xB6B7});
        m.patch_rom(0x02D812, {0xC0C1, 0xC2C3, 0xC4C5, 0xC6C7, 0xD0D1, 0xD2D3, 0xD4D5, 0xD6D7});
        // The length is one less than the number of cells: 11 stands for 12 cells, and the same 11
        // comes back as the width of the queued rows.
        m.write16(GAUGE_LENGTH, 11);
        m.write16(GAUGE_VRAM, 0x70C4);
    }
};

// The rows a value gives: full cells from `first` in `step` direction, then the partial cell.
std::vector<uint8_t> rows(int value, int first, int step, uint8_t upper_base, uint8_t lower_base) {
    // Bytes 0-15 are the upper row and 16-31 the lower one, so a cell and its lower half are 16
    // bytes apart.
    std::vector<uint8_t> r(32);
    for (int i = 0; i < 16; ++i) r[i] = 0xCE, r[16 + i] = 0x09;
    if (value < 0) return r;
    int cell = first;
    // For 39 from cell 0 the loop takes 8 off four times, filling cells 0-3, and cell 4 gets index
    // 7: $A7 and $B7. An exact multiple still gets a partial cell, of index 0.
    for (int v = value; v - 8 >= 0; v -= 8, cell += step) r[cell] = 0xCD, r[16 + cell] = 0x04;
    r[cell] = static_cast<uint8_t>(upper_base + (value & 7));
    r[16 + cell] = static_cast<uint8_t>(lower_base + (value & 7));
    return r;
}

TEST(FightDisplayGauges, TheRowsShowFullCellsAndThePartialCellOfTheShownValue) {
    struct Case { int value; };
    // 120 and $7F both fill 15 cells and put the partial one in cell 15, the last byte of a row.
    for (Case c : {Case{0}, Case{7}, Case{39}, Case{96}, Case{120}, Case{0x7F}}) {
        SCOPED_TRACE(c.value);
        Gauges g;
        g.m.write8(SIDE_1 + 138, static_cast<uint8_t>(c.value));
        g.m.a(3) = SIDE_1;
        g.call(BUILD_P1);
        EXPECT_EQ(g.bytes(P1_GAUGE, 32), rows(c.value, 0, 1, 0xA0, 0xB0));
        // At 96 the partial cell would be 11 - 12 = -1, in front of the row, so the second side is
        // only built for smaller values.
        if (8 * 12 > c.value) {  // the second side's 12 cells hold it
            g.m.write8(SIDE_2 + 138, static_cast<uint8_t>(c.value));
            g.m.a(3) = SIDE_2;
            g.call(BUILD_P2);
            EXPECT_EQ(g.bytes(P2_GAUGE, 32), rows(c.value, 11, -1, 0xC0, 0xD0));
        }
        EXPECT_TRUE(g.take().empty());
    }
}

TEST(FightDisplayGauges, ANegativeValueEmptiesTheFirstSidesRowsAndLeavesTheSecondSides) {
    Gauges g;
    // The $55 filling tells a row that was blanked from one that was never written.
    for (uint32_t i = 0; i < 32; ++i) g.m.write8(P1_GAUGE + i, 0x55), g.m.write8(P2_GAUGE + i, 0x55);
    g.m.write8(SIDE_1 + 138, 0x80);
    g.m.write8(SIDE_2 + 138, 0xFF);
    g.m.a(3) = SIDE_1;
    g.call(BUILD_P1);
    g.m.a(3) = SIDE_2;
    g.call(BUILD_P2);
    EXPECT_EQ(g.bytes(P1_GAUGE, 32), rows(-1, 0, 1, 0, 0));
    EXPECT_EQ(g.bytes(P2_GAUGE, 32), std::vector<uint8_t>(32, 0x55));
}

TEST(FightDisplayGauges, TheEntryWithTheValueLoadedBuildsTheCellsOfD0) {
    Gauges g;
    g.m.write8(SIDE_1 + 138, 0x30);
    g.m.a(3) = SIDE_1;
    g.call(BUILD_P1);  // the rows of 48
    g.m.d(0) = 17;
    g.m.a(0) = P1_GAUGE;
    // 48 left six full cells and a partial one in cell 6. As this entry does not blank, cells 3-6
    // of that build must survive beside the new cells 0-2.
    g.call(P1_FROM_LOADED);
    std::vector<uint8_t> want = rows(0x30, 0, 1, 0xA0, 0xB0);
    want[0] = want[1] = 0xCD, want[16] = want[17] = 0x04;
    want[2] = 0xA1, want[18] = 0xB1;  // 17: two full cells and remainder 1 over the cells of 48
    EXPECT_EQ(g.bytes(P1_GAUGE, 32), want);
}

// One step of a side: the bytes before it, the shown value after it, and what it queues. The same
// rows must hold for both sides.
struct StepCase {
    const char* name;
    int shown, actual;
    uint8_t blink_timer, timer_frames;
    int new_shown;
    enum { NONE, ROWS, FIXED } drawn;
    uint16_t attr;  // the rows' attribute word before the writer's $0E00 and $0300
};

// Where the value moves, both timers are equal, because the sides then blink by different ones.
// The two cases equal below $20 set them apart, and both sides follow the blink timer there. The
// new value decides the blink: $21 to $20 stays $3000, $20 to $1F turns $4000.
const StepCase STEP_CASES[] = {
    {"falling by one and rebuilt", 40, 38, 0, 0, 39, StepCase::ROWS, 0x3000},
    {"rising by one", 10, 20, 0, 0, 11, StepCase::ROWS, 0x3000},
    {"falling to $20: no blink", 0x21, 0x10, 4, 4, 0x20, StepCase::ROWS, 0x3000},
    {"falling to $1F: the blink bit", 0x20, 0x10, 4, 4, 0x1F, StepCase::ROWS, 0x4000},
    {"equal at $20: nothing", 0x20, 0x20, 4, 4, 0x20, StepCase::NONE, 0},
    {"equal below $20, blink bit clear", 0, 0, 0, 4, 0, StepCase::ROWS, 0x3000},
    {"equal below $20, blink bit set", 0, 0, 4, 0, 0, StepCase::ROWS, 0x4000},
    {"no gauge: the fixed rows", 0x80, 0x10, 4, 4, 0x80, StepCase::FIXED, 0},
    {"reaching -1: the fixed rows at once", 0, -1, 0, 0, 0xFF, StepCase::FIXED, 0},
};

std::vector<Queued> gauge_rows(uint16_t attr, uint16_t top_at, uint32_t top, uint32_t bottom) {
    // The attribute's top digit is the only part that blinks: $3000 gives $3E00 and $3300, $4000
    // gives $4E00 and $4300. The lower row goes one address further on.
    return {text(static_cast<uint16_t>(attr | 0x0E00), 11, 0, top_at, top),
            text(static_cast<uint16_t>(attr | 0x0300), 11, 0, static_cast<uint16_t>(top_at + 1), bottom)};
}
std::vector<Queued> fixed_rows(uint16_t top_at) {
    return {text(0x3E00, 11, 0, top_at, FIXED_TOP), text(0x3300, 11, 0, static_cast<uint16_t>(top_at + 1), FIXED_BOTTOM)};
}

TEST(FightDisplayGauges, TheSecondSidesStepMovesTheShownValueAndDrawsTheGauge) {
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.name);
        Gauges g;
        g.m.write8(SIDE_2 + 138, static_cast<uint8_t>(c.shown));
        g.m.write8(SIDE_2 + 137, static_cast<uint8_t>(c.actual));
        g.m.write8(BLINK_TIMER, c.blink_timer);
        g.m.write8(TIMER_FRAMES, c.timer_frames);
        g.m.a(3) = SIDE_2;
        g.call(P2_STEP);
        EXPECT_EQ(g.m.read8(SIDE_2 + 138), static_cast<uint8_t>(c.new_shown));
        // For a NONE case this stays empty, so the comparison then demands that nothing was
        // queued.
        std::vector<Queued> want;
        if (c.drawn == StepCase::ROWS) want = gauge_rows(c.attr, 0x72C4, P2_GAUGE, P2_GAUGE + 16);
        if (c.drawn == StepCase::FIXED) want = fixed_rows(0x72C4);
        EXPECT_EQ(g.take(), want);
    }
}

TEST(FightDisplayGauges, TheFirstSidesStepDrawsAtItsAddressAndBlinksByTheBlinkTimerAlone) {
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.name);
        Gauges g;
        g.m.write8(SIDE_1 + 138, static_cast<uint8_t>(c.shown));
        g.m.write8(SIDE_1 + 137, static_cast<uint8_t>(c.actual));
        g.m.write8(BLINK_TIMER, c.blink_timer);
        g.m.write8(TIMER_FRAMES, c.timer_frames);
        g.m.a(3) = SIDE_1;
        g.call(P1_STEP);
        EXPECT_EQ(g.m.read8(SIDE_1 + 138), static_cast<uint8_t>(c.new_shown));
        std::vector<Queued> want;
        if (c.drawn == StepCase::ROWS) want = gauge_rows(c.attr, 0x70C4, P1_GAUGE, P1_GAUGE + 16);
        if (c.drawn == StepCase::FIXED) want = fixed_rows(0x70C4);
        EXPECT_EQ(g.take(), want);
    }
}

TEST(FightDisplayGauges, WhileMovingBelow20TheSidesBlinkByDifferentBits) {
    struct Case { uint8_t blink_timer, timer_frames; uint16_t p1_attr, p2_attr; };
    // Only bit 2 of each byte matters here: 4 in the blink timer turns the first side to $4000, 4
    // in the timer frames turns the second.
    for (Case c : {Case{4, 0, 0x4000, 0x3000}, Case{0, 4, 0x3000, 0x4000}, Case{4, 4, 0x4000, 0x4000}}) {
        SCOPED_TRACE(testing::Message() << int(c.blink_timer) << " " << int(c.timer_frames));
        Gauges g;
        g.m.write8(BLINK_TIMER, c.blink_timer);
        g.m.write8(TIMER_FRAMES, c.timer_frames);
        // Shown $1F and actual $10 make both sides fall to $1E, which keeps them moving and below
        // $20, where the blink applies.
        for (uint32_t side : {SIDE_1, SIDE_2}) g.m.write8(side + 138, 0x1F), g.m.write8(side + 137, 0x10);
        g.m.a(3) = SIDE_1;
        g.call(P1_STEP);
        g.m.a(3) = SIDE_2;
        g.call(P2_STEP);
        std::vector<Queued> want = gauge_rows(c.p1_attr, 0x70C4, P1_GAUGE, P1_GAUGE + 16);
        for (const Queued& q : gauge_rows(c.p2_attr, 0x72C4, P2_GAUGE, P2_GAUGE + 16)) want.push_back(q);
        EXPECT_EQ(g.take(), want);
        EXPECT_EQ(g.m.read8(SIDE_1 + 138), 0x1E);
    }
}

}  // namespace
