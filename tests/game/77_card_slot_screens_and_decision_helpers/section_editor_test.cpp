// The section editor: the set list, the editor's entry and pass, and the page drawing (line
// numbers over the page's background, drawn when the page moved, and the 64 bytes of the page
// from the set's section in the banked window).
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

// Entry points of the routines under test, as ROM addresses that the tests hand to call. The list
// handler installs the editor handler on start 2, and the editor handler goes back to the list on
// select 2. The two drawing routines are also steps of the editor's pass.
constexpr uint32_t SECTION_EDITOR_START = 0x06E362, SECTION_LIST_HANDLER = 0x06E370,
                   SECTION_EDITOR_HANDLER = 0x06E456, SECTION_DRAW_LABELS = 0x06E57E,
                   SECTION_DRAW_BYTES = 0x06E5FE;
// In the order the pass calls them, which is not address order: the third step lies behind the
// fourth and fifth. SECTION_DRAW_LABELS is the fourth and SECTION_DRAW_BYTES the fifth.
constexpr uint32_t SECTION_STEPS[] = {0x06E48A, 0x06E51E, 0x06E68E, 0x06E57E, 0x06E5FE, 0x06E6E2};
constexpr uint32_t SECTIONS = 0x200E98, BACKGROUNDS = 0x06E7CA;
constexpr uint32_t SECTION = 0x10A000;  // the section of every set in these tests

// The section table in bank 0 of the banked window (image offset $100000): set n at SECTION + $200 n.
void lay_sections(GameMachine& m) {
    // Each entry is a long laid as two words, high word first. Set 13, the last, gives $10A000 +
    // $1A00 = $10BA00, so the words $0010, $BA00.
    std::vector<uint16_t> table;
    for (uint32_t n = 0; n < 14; ++n) {
        table.push_back(static_cast<uint16_t>((SECTION + 0x200 * n) >> 16));
        table.push_back(static_cast<uint16_t>(SECTION + 0x200 * n));
    }
    m.patch_rom(0x100000 + (SECTIONS & 0xFFFFF), table);
    // Two longs, $00071000 and $00072000: the image for an even top row and the one for an odd top
    // row.
    m.patch_rom(BACKGROUNDS, {0x0007, 0x1000, 0x0007, 0x2000});
}

TEST(SectionList, StartSetsTheScreenStateAndInstallsTheList) {
    GridMachine g;
    ASSERT_TRUE(g.m.call(SECTION_EDITOR_START));
    EXPECT_EQ(g.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(g.handler(), SECTION_LIST_HANDLER);
}

// The step comes first and the range check after it, on a signed word: below 0 becomes 13 and
// above 13 becomes 0. Up from 0 thus gives -1 and then 13. The check also runs without a pulse, so
// a set that is already out of range is brought back, and up with down cancels out.
TEST(SectionList, PulsesStepTheSetWithinZeroToThirteen) {
    struct Case {
        int16_t set;
        uint8_t repeat;
        int16_t want;
    };
    const Case cases[] = {
        {0, UP, 13},  {13, DOWN, 0},       {5, UP, 4},   {5, DOWN, 6}, {5, UP | DOWN, 5},
        {0, UP | DOWN, 0}, {14, 0, 0},     {-1, 0, 13},  {-32768, 0, 13}, {0x7FFF, 0, 0},
        {13, 0, 13},  {12, DOWN, 13},      // 13 is in range
    };
    for (const Case& c : cases) {
        GridMachine g;
        g.settings(c.set, 0);
        g.m.write8(0x10FD9E, c.repeat);  // p2_input_repeat: newly pressed is not what the list reads
        g.press(0, 0, START_1 | 0x50);   // only select 2 leaves and only start 2 opens
        ASSERT_TRUE(g.m.call(SECTION_LIST_HANDLER));
        EXPECT_EQ(g.set(), c.want) << c.set << " " << int(c.repeat);
        // The caption belongs to the corrected set, not the one found on entry. Captions lie 13
        // bytes apart: for set 13 the address is $06D4AA + 169 = $06D553. The last value of a Text
        // is the return address of its call.
        EXPECT_EQ(g.texts(), (std::vector<EditorMachine::Text>{{0x06D4AAu + 13 * static_cast<uint32_t>(c.want),
                                                                0xE000, 12, 0, 0x71D2, 0x06E3EC}}));
        EXPECT_EQ(g.handler(), 0u);
    }
}

TEST(SectionList, Start2QueuesTheCaptionAndTitleAndOpensTheEditor) {
    GridMachine g;
    g.settings(4, 0);
    // Nonzero values, so that the zeros expected below can only come from the opening.
    g.cursor(0x33, 5, 2);
    g.m.write16(DRAWN_TOP_ROW, 0x0012);
    g.press(0, 0, START_2);
    ASSERT_TRUE(g.m.call(SECTION_LIST_HANDLER));
    EXPECT_EQ(g.texts(), (std::vector<EditorMachine::Text>{{0x06D4AA + 13 * 4, 0xE000, 12, 0, 0x71D2, 0x06E3EC},
                                                           {0x06E7AC, 0xE000, 14, 1, 0x7186, 0x06E416},
                                                           {0x06D4AA + 13 * 4, 0xE000, 12, 0, 0x71A7, 0x06E43C}}));
    EXPECT_EQ(g.top(), 0);
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.column(), 0);
    // $FFFF differs from the top row 0 just set, which makes the label step draw on the editor's
    // first pass.
    EXPECT_EQ(g.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    EXPECT_EQ(g.handler(), SECTION_EDITOR_HANDLER);
}

// Select 2 wins over start 2 and over a pulse in the same pass: the set stays 4 and not even the
// caption is queued.
TEST(SectionList, Select2LeavesToTheToolMenu) {
    GridMachine g;
    g.settings(4, 0);
    g.press(0, 0, SELECT_2 | START_2);
    g.m.write8(0x10FD9E, UP);
    ASSERT_TRUE(g.m.call(SECTION_LIST_HANDLER));
    EXPECT_EQ(g.handler(), COM_TOOL_MENU_START);
    EXPECT_EQ(g.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(g.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    EXPECT_EQ(g.set(), 4);
    EXPECT_TRUE(g.s.routines().empty());
}

// The decoded instruction lowers A0 by one before it clears the bit, so $10B001 reaches the byte
// at $10B000, and bit 3 turns $FF into $F7. The lowered A0 then goes to the title's call as its
// text address. Only two texts follow because the entry lies behind the first caption's call.
TEST(SectionList, EntryInsideTheCaptionsAddressClearsABitBelowA0) {
    GridMachine g;
    g.m.a(0) = 0x10B001;
    g.m.write8(0x10B000, 0xFF);
    g.m.d(1) = 0x0000000B;  // bit 11 & 7 = 3
    ASSERT_TRUE(g.m.call(0x06E40C));
    EXPECT_EQ(g.m.read8(0x10B000), 0xF7);
    const auto calls = g.s.calls_to(QUEUE_TEXT);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].a(0), 0x10B000u);
    EXPECT_EQ(calls[0].return_address, 0x06E416u);
    EXPECT_EQ(g.handler(), SECTION_EDITOR_HANDLER);
}

TEST(SectionEditor, PassRunsTheSixStepsInOrderOrLeavesOnSelect2) {
    {
        GridMachine g;
        for (const uint32_t step : SECTION_STEPS) g.s.stand_in(step);
        g.press(0, 0, START_1 | START_2);  // only select 2 leaves
        ASSERT_TRUE(g.m.call(SECTION_EDITOR_HANDLER));
        EXPECT_EQ(g.s.routines(), std::vector<uint32_t>(std::begin(SECTION_STEPS), std::end(SECTION_STEPS)));
        // The return addresses are 4 bytes apart, so the six calls stand back to back with nothing
        // between them.
        std::vector<uint32_t> returns;
        for (const auto& c : g.s.recorded()) returns.push_back(c.return_address);
        EXPECT_EQ(returns, (std::vector<uint32_t>{0x06E466, 0x06E46A, 0x06E46E, 0x06E472, 0x06E476, 0x06E47A}));
    }
    {
        GridMachine g;
        for (const uint32_t step : SECTION_STEPS) g.s.stand_in(step);
        g.press(0, 0, SELECT_2);
        ASSERT_TRUE(g.m.call(SECTION_EDITOR_HANDLER));
        // Select 2 is tested before the steps, so a leaving pass draws and edits nothing.
        EXPECT_TRUE(g.s.routines().empty());
        EXPECT_EQ(g.handler(), SECTION_LIST_HANDLER);
        EXPECT_EQ(g.m.read8(SCREEN_STATE), 7);
    }
}

TEST(SectionDrawing, LabelsAreDrawnOnlyWhenThePageMoved) {
    struct Case {
        uint16_t top, drawn;
        int16_t set;
        bool drawn_now;
        uint32_t background;
        uint16_t first_number, first_attribute;
    };
    const Case cases[] = {
        {0, 0xFFFF, 0, true, 0x00071000, 0x00, 0x2000},  // the first pass after opening
        {0, 0, 0, false, 0, 0, 0},
        {5, 4, 0, true, 0x00072000, 0x05, 0x1000},       // odd: the second image, palette 1 first
        {2, 3, 0, true, 0x00071000, 0x02, 0x2000},       // only bit 0 chooses the image
        {0x70, 0, 3, true, 0x00071000, 0xF0, 0x2000},    // sets other than 0 add $80
    };
    for (const Case& c : cases) {
        GridMachine g;
        lay_sections(g.m);
        g.settings(c.set, 0);
        g.cursor(c.top, 0, 0);
        g.m.write16(DRAWN_TOP_ROW, c.drawn);
        ASSERT_TRUE(g.m.call(SECTION_DRAW_LABELS));
        const auto blocks = g.blocks();
        const auto numbers = g.numbers();
        // An equal top row and drawn row queue neither the background nor a number.
        if (!c.drawn_now) {
            EXPECT_TRUE(blocks.empty());
            EXPECT_TRUE(numbers.empty());
            continue;
        }
        EXPECT_EQ(blocks, (std::vector<GridMachine::Block>{{c.background, 14, 15, 0x7188, 0x06E5B4}})) << c.top;
        const auto& call = g.s.calls_to(QUEUE_TEXT_BLOCK).front();  // the loads leave N = Z = V = C = 0
        EXPECT_EQ(call.flags[FLAG_N] | call.flags[FLAG_Z] | call.flags[FLAG_V] | call.flags[FLAG_C], 0);
        // Storing the row just drawn is what keeps the next pass from drawing the same labels
        // again.
        EXPECT_EQ(g.m.read16(DRAWN_TOP_ROW), c.top);
        ASSERT_EQ(numbers.size(), 16u);
        for (uint16_t k = 0; k < 16; ++k) {
            // XOR with $3000 swaps $1000 and $2000, so the palettes alternate from line to line.
            const uint16_t attribute = k % 2 ? c.first_attribute ^ 0x3000 : c.first_attribute;
            EXPECT_EQ(numbers[k].value, c.first_number + k) << c.top << " " << k;  // D7.w as handed over
            EXPECT_EQ(numbers[k].digits, 1);
            EXPECT_EQ(numbers[k].attribute, attribute) << c.top << " " << k;
            EXPECT_EQ(numbers[k].vram, 0x71A8 + k);
        }
    }
}

TEST(SectionDrawing, BytesOfThePageInOppositeColumnPalettes) {
    for (const uint16_t top : {uint16_t(0), uint16_t(2), uint16_t(3)}) {  // only bit 0 chooses the palettes
        GridMachine g;
        lay_sections(g.m);
        g.settings(2, 0);
        g.cursor(top, 0, 0);
        // A line of data is 4 bytes, so a section of $200 bytes has $80 lines. For set 2 and top
        // row 3 the page starts at $10A000 + $400 + 12 = $10A40C.
        const uint32_t page = SECTION + 0x200 * 2 + 4 * top;
        // The values $A0 to $DF are all different, so a byte taken from the wrong place shows.
        for (uint32_t i = 0; i < 64; ++i) g.m.write8(page + i, static_cast<uint8_t>(0xA0 + i));
        g.m.d(0) = 0xFFFFFFFF;  // the step clears D0 before the set's index goes in
        ASSERT_TRUE(g.m.call(SECTION_DRAW_BYTES));
        // A6 still holds the page's start after all 64 bytes have been drawn.
        EXPECT_EQ(g.m.a(6), page);
        const auto numbers = g.numbers();
        ASSERT_EQ(numbers.size(), 64u);
        for (uint16_t line = 0; line < 16; ++line)
            for (uint16_t b = 0; b < 4; ++b) {
                const auto& n = numbers[4 * line + b];
                // The palette follows the line's number in the data, not its place on the screen.
                // With top row 3 the first line is odd and gets $2000, where the label beside it
                // gets $1000.
                const bool even_data_line = (top + line) % 2 == 0;
                EXPECT_EQ(n.value & 0xFF, (0xA0 + 4 * line + b) & 0xFF);
                EXPECT_EQ(n.digits, 1);
                EXPECT_EQ(n.attribute, even_data_line ? 0x1000 : 0x2000) << top << " " << line;
                EXPECT_EQ(n.vram, 0x7208 + line + 96 * b);
            }
    }
}

TEST(SectionDrawing, EntryAtTheDigitCountCallsWithTheRegistersAsFound) {
    GridMachine g;
    g.m.d(0) = 0x2000;
    g.m.d(3) = 0x7300;
    g.m.d(7) = 0x5A;
    // The block ends at the call, before the number routine runs, so the return address is still
    // on top of the stack and D1 shows the digit count just loaded.
    g.m.run_block(0x06E648);
    EXPECT_EQ(g.m.pc(), QUEUE_HEX_NUMBER);
    EXPECT_EQ(g.m.d(1), 1u);
    EXPECT_EQ(g.m.read32(g.m.a(7)), 0x06E650u);
}

}  // namespace
