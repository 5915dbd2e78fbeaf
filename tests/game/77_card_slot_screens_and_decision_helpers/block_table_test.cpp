// The block table: its start, the selection mode's keys and caption chain, the edit mode's
// steps and the table of 8 x 8 bytes with the row sums.
#include <gtest/gtest.h>

#include "grid_editor_fixture.h"

namespace {

using namespace grid;

// In selection mode a pass first looks at start and select, which install another handler and end
// the pass without drawing. Otherwise the direction keys step the set and subset, and the
// captions, backgrounds and table are queued. The edit mode runs four steps in a fixed order, or
// returns to selection on select. The bytes shown are found through two levels of pointers, subset
// first and then set, which the fixture builds. Some tests enter at addresses inside a routine,
// where the registers found on entry take the place of skipped loads.
constexpr uint32_t TABLE_EDITOR_START = 0x06EAC0, TABLE_SELECT_HANDLER = 0x06EADE, TABLE_EDIT_HANDLER = 0x06ED3A,
                   TABLE_DRAW_ROWS = 0x06EEDC;
constexpr uint32_t TABLE_VALUE_ENTRY = 0x06ED60, TABLE_CURSOR_STEP = 0x06EDB4, TABLE_CELL = 0x06EE3A;
constexpr uint32_t SUBSET_TABLES = 0x06EF88;
constexpr uint32_t SET_TABLES = 0x10B000;  // subset n's table of 14 longs at SET_TABLES + $40 n
constexpr uint32_t TABLE_BLOCKS = 0x10C000;

// A block is 64 bytes, eight rows of eight, and a subset owns 14 of them in a row. Subset 1, set 4
// is block 18, at $10C000 + $480 = $10C480.
uint32_t table_block(int subset, int set) { return TABLE_BLOCKS + 0x40 * (14 * subset + set); }

// This machine supplies the pointer levels that the table drawing follows: three longs in program
// ROM lead to one RAM table per subset, and the 14 longs in each lead to the byte blocks. Without
// them the drawing would have no valid block to read.
struct TableMachine : GridMachine {
    TableMachine() {
        std::vector<uint16_t> tops;
        for (uint32_t n = 0; n < 3; ++n) {
            // ROM is patched in 16-bit words, so a long pointer goes in as its high word followed
            // by its low word.
            tops.push_back(static_cast<uint16_t>((SET_TABLES + 0x40 * n) >> 16));
            tops.push_back(static_cast<uint16_t>(SET_TABLES + 0x40 * n));
            // Set 0 needs a pointer as well: the keys wrap within 1 to 13, but the handler accepts
            // a 0 it finds. The 14 longs take 56 bytes and fit in the $40 between tables.
            for (int set = 0; set < 14; ++set)
                m.write32(SET_TABLES + 0x40 * n + 4 * set, table_block(static_cast<int>(n), set));
        }
        m.patch_rom(SUBSET_TABLES, tops);
    }
};

TEST(BlockTable, StartResetsTheCursorAndPageAndKeepsTheSelectors) {
    TableMachine t;
    t.settings(9, 2);
    t.cursor(3, 4, 5);
    // Starting from 0 makes the reset to $FFFF visible; the cursor and tool choice are likewise
    // seeded with values the start must change.
    t.m.write16(DRAWN_TOP_ROW, 0);
    t.m.write16(TASK + TOOL_CHOICE, 1);
    ASSERT_TRUE(t.m.call(TABLE_EDITOR_START));
    EXPECT_EQ(t.top(), 0);
    EXPECT_EQ(t.row(), 0);
    EXPECT_EQ(t.column(), 0);
    EXPECT_EQ(t.m.read16(DRAWN_TOP_ROW), 0xFFFF);
    EXPECT_EQ(t.field16(TOOL_CHOICE), 0);
    EXPECT_EQ(t.handler(), TABLE_SELECT_HANDLER);
    EXPECT_EQ(t.set(), 9);
    EXPECT_EQ(t.subset(), 2);
}

TEST(BlockTable, KeysStepTheSetWithinOneToThirteenAndTheSubsetWithinZeroToTwo) {
    struct Case {
        int16_t set, subset;
        uint8_t pressed;
        int16_t want_set, want_subset;
    };
    // Up is applied before down and left before right, each with its own range check. From set 1,
    // up and down together go 1 to 0, stored as 13, then 14, stored as 1; from subset 0, left and
    // right go to -1, stored as 2, then 3, stored as 0. Without a key nothing is checked, so set 0
    // stays 0.
    const Case cases[] = {
        {1, 0, UP, 13, 0},       {13, 0, DOWN, 1, 0},     {0, 0, UP, 13, 0},  {0, 0, DOWN, 1, 0},
        {1, 0, UP | DOWN, 1, 0}, {6, 0, UP | DOWN, 6, 0}, {0, 0, 0, 0, 0},    {7, 0, LEFT, 7, 2},
        {7, 2, RIGHT, 7, 0},     {7, 1, LEFT | RIGHT, 7, 1}, {7, 0, LEFT | RIGHT, 7, 0},
        {-5, 0, DOWN, -4, 0},    {7, -5, RIGHT, 7, -4},   // signed compares: negatives stay
        {-5, 0, UP, 13, 0},      {7, -5, LEFT, 7, 2},     // and a negative result is out of range
    };
    for (const Case& c : cases) {
        TableMachine t;
        t.settings(c.set, c.subset);
        t.press(c.pressed);
        ASSERT_TRUE(t.m.call(TABLE_SELECT_HANDLER));
        EXPECT_EQ(t.set(), c.want_set) << c.set << " " << int(c.pressed);
        EXPECT_EQ(t.subset(), c.want_subset) << c.subset << " " << int(c.pressed);
        // The handler long still reads zero, so a pass with only direction keys stays in the same
        // mode.
        EXPECT_EQ(t.handler(), 0u);
    }
}

TEST(BlockTable, EveryPassQueuesTheCaptionChainAndTheTable) {
    TableMachine t;
    t.settings(4, 1);
    ASSERT_TRUE(t.m.call(TABLE_SELECT_HANDLER));
    // The names are fixed-width records picked by the selectors: 13 characters per set, so set 4
    // is at 13 x 4, and 14 per subset. The third number in an entry is the length less one: 6
    // stands for the seven characters from $06EFDE to $06EFE4. The last number is the address each
    // call returns to, which pins the order of the calls.
    std::vector<EditorMachine::Text> want = {
        {0x06EFDE, 0xF000, 6, 0, 0x706A, 0x06EB78},
        {0x06D4AA + 13 * 4, 0xF000, 12, 0, 0x714A, 0x06EB9E},
        {0x06EFE5 + 14 * 1, 0xF000, 13, 0, 0x72EA, 0x06EBC2},
        {0x06EFBC, 0x4000, 33, 0, 0x706B, 0x06EBDE},
    };
    // Row titles are five characters each, so eight of them fill $06EF94 up to the heading at
    // $06EFBC. The calls lie 28 bytes apart in the code, and the attribute alternates from row to
    // row.
    for (uint16_t k = 0; k < 8; ++k)
        want.push_back({0x06EF94u + 5 * k, static_cast<uint16_t>(k % 2 ? 0x2000 : 0x1000), 4, 0,
                        static_cast<uint16_t>(0x706C + k), 0x06EBFAu + 28 * k});
    EXPECT_EQ(t.texts(), want);
    std::vector<GridMachine::Block> blocks;
    // The same background text is queued four times, two rows further down each time, from $710C
    // to $7112.
    for (uint16_t j = 0; j < 4; ++j)
        blocks.push_back({0x06F010, 0x1C, 1, static_cast<uint16_t>(0x710C + 2 * j), 0x06ECD6u + 24 * j});
    EXPECT_EQ(t.blocks(), blocks);
    // A table is 64 byte values and one sum for each of its eight rows.
    EXPECT_EQ(t.numbers().size(), 64u + 8);
    EXPECT_EQ(t.m.a(6), table_block(1, 4));
}

TEST(BlockTable, Start2OpensTheEditModeAndWinsOverSelect2) {
    for (const uint8_t start : {START_2, uint8_t(START_2 | SELECT_2)}) {
        TableMachine t;
        t.settings(4, 1);
        // Up is held as well, so a set that is still 4 shows that the mode change comes before the
        // key steps, and the empty call list shows that nothing is drawn in that pass.
        t.press(UP, 0, start);
        ASSERT_TRUE(t.m.call(TABLE_SELECT_HANDLER));
        EXPECT_EQ(t.handler(), TABLE_EDIT_HANDLER);
        EXPECT_EQ(t.set(), 4);
        EXPECT_TRUE(t.s.routines().empty());
    }
    TableMachine t;
    t.press(0, 0, SELECT_2);
    ASSERT_TRUE(t.m.call(TABLE_SELECT_HANDLER));
    EXPECT_EQ(t.handler(), COM_TOOL_MENU_START);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(BlockTable, EntriesInsideTheKeyStepsAndTheCaptionChain) {
    {  // at the store of 13: then down, left, right and the chain with the D0 it finds
        TableMachine t;
        t.settings(6, 0);
        // The entry lies past the key read and the up step, so D0 must already hold the keys. The
        // store puts 13 in the set whatever it was, down takes it to 14 and so to 1, and right
        // takes the subset from 0 to 1.
        t.m.d(0) = DOWN | RIGHT;
        ASSERT_TRUE(t.m.call(0x06EB0A));
        EXPECT_EQ(t.set(), 1);  // 13 + 1 is above 13
        EXPECT_EQ(t.subset(), 1);
    }
    {  // at the store of 1
        TableMachine t;
        t.settings(6, 0);
        // After the store of 1 only left and right are still to be tested, so left takes subset 0
        // to 2 before the captions are queued.
        t.m.d(0) = LEFT;
        ASSERT_TRUE(t.m.call(0x06EB26));
        EXPECT_EQ(t.set(), 1);
        EXPECT_EQ(t.subset(), 2);
        // Four captions and eight row titles make the twelve texts.
        EXPECT_EQ(t.texts().size(), 12u);
    }
    {  // inside the second row title's address: MOVEP.W D1 to A5 + $4E71, then its call
        TableMachine t;
        // MOVEP writes the bytes of a register to every other address: $AB goes to $10CE71 and $CD
        // to $10CE73. The bytes at the even addresses between them must keep their $11 and $22.
        t.m.d(1) = 0x0000ABCD;
        t.m.write16(0x108000 + 0x4E70, 0x1111);
        t.m.write16(0x108000 + 0x4E72, 0x2222);
        // The block ends at the call, so the program counter is on the service and the top of the
        // stack holds the return address, the same one the full chain records for the second
        // title.
        t.m.run_block(0x06EC0C);
        EXPECT_EQ(t.m.read16(0x108000 + 0x4E70), 0x11AB);
        EXPECT_EQ(t.m.read16(0x108000 + 0x4E72), 0x22CD);
        EXPECT_EQ(t.m.pc(), QUEUE_TEXT);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x06EC16u);
    }
    {  // at the last background block's D2 load, with the D1 it finds
        TableMachine t;
        t.m.d(1) = 0x0007;
        t.m.run_block(0x06ED0A);
        EXPECT_EQ(t.m.pc(), QUEUE_TEXT_BLOCK);
        // The load of D1 is skipped by this entry, so the 7 found there goes to the service, while
        // D2, D3 and A0 are loaded as usual.
        EXPECT_EQ(t.m.d(1) & 0xFFFF, 7u);
        EXPECT_EQ(t.m.d(2) & 0xFFFF, 1u);
        EXPECT_EQ(t.m.d(3) & 0xFFFF, 0x7112u);
        EXPECT_EQ(t.m.a(0), 0x06F010u);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x06ED1Eu);
    }
}

TEST(BlockTable, RowsShowTheirBytesAndUnsignedSums) {
    TableMachine t;
    t.settings(0, 2);  // set 0 (left by another screen): entry 0 of the subset's table
    const uint32_t base = table_block(2, 0);
    // Row 0 is all $FF and its sum is 8 x 255 = $7F8, which needs a word and would come out wrong
    // if the bytes were added as signed. Row 7 is all zero, and the rows between them hold
    // distinct values up to 3 x 55 = 165.
    for (uint32_t i = 0; i < 64; ++i) t.m.write8(base + i, static_cast<uint8_t>(i < 8 ? 0xFF : i >= 56 ? 0 : 3 * i));
    t.m.d(0) = 0xFFFF0000;  // the table indexes are long: D0 is cleared before each
    ASSERT_TRUE(t.m.call(TABLE_DRAW_ROWS));
    const auto numbers = t.numbers();
    ASSERT_EQ(numbers.size(), 72u);
    for (uint16_t r = 0; r < 8; ++r) {
        const uint16_t row_attribute = r % 2 ? 0x1000 : 0x2000;
        uint16_t sum = 0;
        for (uint16_t c = 0; c < 8; ++c) {
            const auto& n = numbers[9 * r + c];
            const uint8_t byte = t.m.read8(base + 8 * r + c);
            sum = static_cast<uint16_t>(sum + byte);
            // Only the low byte is compared because the value may carry the neighbouring byte
            // above it; with two digits shown, that part does not appear.
            EXPECT_EQ(n.value & 0xFF, byte) << r << " " << c;
            EXPECT_EQ(n.digits, 1);
            // XOR with $3000 swaps $1000 and $2000, so the attribute alternates along a row as
            // well as down the rows and gives a checkerboard.
            EXPECT_EQ(n.attribute, c % 2 ? row_attribute ^ 0x3000 : row_attribute) << r << " " << c;
            // A column of the layer is 32 addresses, so 96 leaves three columns for each two-digit
            // byte. The sums at $744C stand 25 columns to the right of the first byte.
            EXPECT_EQ(n.vram, 0x712C + r + 96 * c);
        }
        EXPECT_EQ(numbers[9 * r + 8], (GridMachine::Number{sum, 2, row_attribute, uint16_t(0x744C + r)})) << r;
    }
    EXPECT_EQ(numbers[8].value, 0x7F8);
    EXPECT_EQ(numbers[9 * 7 + 8].value, 0);
    EXPECT_EQ(t.m.a(6), base);
    EXPECT_EQ(t.m.a(3), base + 64);
}

// Resumed at the row loop's head after the budget ran out at the count-down: rows 1-7 follow.
TEST(BlockTable, RowLoopResumesAtItsHead) {
    TableMachine t;
    const uint32_t base = table_block(0, 1);
    for (uint32_t i = 0; i < 64; ++i) t.m.write8(base + i, static_cast<uint8_t>(i));
    // The stack is built as the loop would have it: the return address of the whole routine below,
    // and on top the saved D7 that the end of the row takes back.
    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), GameMachine::RETURN_SENTINEL);
    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), 0x712C);  // row 0's D7, pushed before its sum
    t.m.a(3) = base + 8;
    // The registers describe the end of row 0: its attribute in D4, A3 on row 1, and a count of 7
    // that has yet to be lowered.
    t.m.d(4) = 0x2000;
    t.m.d(6) = 7;
    // A budget of 0 makes the block give up at the backward branch, so the program counter must
    // already be at the loop's head for the rest to be run from there.
    t.m.run_block(0x06EF34, 0);
    ASSERT_EQ(t.m.pc(), 0x06EF0Au);
    ASSERT_TRUE(t.m.run_until(GameMachine::RETURN_SENTINEL));
    const auto numbers = t.numbers();
    ASSERT_EQ(numbers.size(), 7u * 9);
    // Row 1 begins with the bytes 8 and 9, and the first value is $0908: the byte to show is in
    // the low half and its neighbour above it.
    EXPECT_EQ(numbers[0], (GridMachine::Number{0x0908, 1, 0x1000, 0x712D}));
    // The bytes 8 to 15 add up to 8 x 8 + 28 = 92.
    EXPECT_EQ(numbers[8], (GridMachine::Number{8 * 8 + 28, 2, 0x1000, 0x744D}));
    EXPECT_EQ(numbers[62].vram, 0x744C + 7);
    EXPECT_EQ(t.m.a(3), base + 64);
}

// One pair called on its own: both bytes at their columns and attributes, the sum and pointers
// advanced, the caller's D7 kept and D0.w left at the pair's first attribute.
TEST(BlockTable, BytePairLeavesTheSumPointersAndFirstAttribute) {
    TableMachine t;
    const uint32_t base = table_block(1, 3);
    t.m.write16(base, 0xC3F4);
    t.m.a(3) = base;
    t.m.d(0) = 0xFFFF0000;
    t.m.d(3) = 0x712E;
    t.m.d(4) = 0x1000;
    t.m.d(5) = 0x0100;
    t.m.d(7) = 0x12345678;
    ASSERT_TRUE(t.m.call(0x06EF44));
    const auto numbers = t.numbers();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].value & 0xFF, 0xC3);  // the byte at A3 first
    EXPECT_EQ(numbers[1].value & 0xFF, 0xF4);
    EXPECT_EQ(numbers[0].attribute, 0x1000);
    EXPECT_EQ(numbers[1].attribute, 0x2000);
    EXPECT_EQ(numbers[0].vram, 0x712E);
    EXPECT_EQ(numbers[1].vram, 0x712E + 96);
    // The pair adds to the sum it is given instead of starting one: $0100 + $C3 + $F4 = $02B7. A
    // row is thus summed by calling it repeatedly with D5 untouched in between.
    EXPECT_EQ(t.m.d(5) & 0xFFFF, 0x0100u + 0xC3 + 0xF4);
    EXPECT_EQ(t.m.a(3), base + 2);
    // Two bytes of three columns each move the address by 192, from $712E to $71EE, ready for the
    // next pair.
    EXPECT_EQ(t.m.d(3) & 0xFFFF, 0x712Eu + 2 * 96);
    EXPECT_EQ(t.m.d(4) & 0xFFFF, 0x1000u);
    EXPECT_EQ(t.m.d(0), 0xFFFF1000u);
    EXPECT_EQ(t.m.d(7), 0x12345678u);
}

TEST(BlockTable, EditModeRunsItsStepsAroundTheTableOrGoesBackOnSelect2) {
    const uint32_t steps[] = {TABLE_VALUE_ENTRY, TABLE_CURSOR_STEP, TABLE_DRAW_ROWS, TABLE_CELL};
    {
        TableMachine t;
        for (const uint32_t step : steps) t.s.stand_in(step);
        ASSERT_TRUE(t.m.call(TABLE_EDIT_HANDLER));
        EXPECT_EQ(t.s.routines(), std::vector<uint32_t>(std::begin(steps), std::end(steps)));
        // The return addresses lie four bytes apart, which shows four calls directly after one
        // another with no other instruction between them.
        std::vector<uint32_t> returns;
        for (const auto& c : t.s.recorded()) returns.push_back(c.return_address);
        EXPECT_EQ(returns, (std::vector<uint32_t>{0x06ED4A, 0x06ED4E, 0x06ED52, 0x06ED56}));
    }
    {
        TableMachine t;
        for (const uint32_t step : steps) t.s.stand_in(step);
        // Select is tested before the first step, so leaving the edit mode changes neither the
        // table nor the cursor in that pass.
        t.press(0, 0, SELECT_2);
        ASSERT_TRUE(t.m.call(TABLE_EDIT_HANDLER));
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_EQ(t.handler(), TABLE_SELECT_HANDLER);
    }
}

// The ORs read and write back: a byte unchanged, a word with $6100 in it (N from its bit 15); into
// program ROM nothing changes, and only A0 and the flags do.
TEST(BlockTable, EntryInsideTheCallsSetsTheFlagsOfTheWordOr) {
    struct Case {
        uint32_t a0;
        uint16_t word, want_word;
        bool n;
    };
    // $0012 with $6100 gives $6112, and $8004 gives $E104 with bit 15 set. In the third case N is
    // set by the computed $F100, although the word in memory stays $9000.
    const Case cases[] = {{0x10B7FF, 0x0012, 0x6112, false},
                          {0x10B7FF, 0x8004, 0xE104, true},
                          {0x0A0001, 0x9000, 0x9000, true}};  // program ROM: the write is dropped
    for (const Case& c : cases) {
        TableMachine t;
        // A0 moves on by one before the word is addressed, so it has to start odd: $10B7FF + 1 +
        // $18C = $10B98C. An even start would give an odd word address, which the 68000 does not
        // allow.
        const uint32_t word_at = c.a0 + 1 + 0x18C;
        // Addresses below $100000 are program ROM here, and since normal writes are dropped there,
        // the test has to patch the word in.
        if (c.a0 < 0x100000) t.m.patch_rom(word_at, {c.word});
        else t.m.write16(word_at, c.word);
        t.m.a(0) = c.a0;
        t.m.run_block(0x06ED48);
        EXPECT_EQ(t.m.pc(), TABLE_CELL);
        EXPECT_EQ(t.m.a(0), c.a0 + 1);
        EXPECT_EQ(t.m.read16(word_at), c.want_word) << std::hex << c.a0;
        EXPECT_EQ(t.m.flag(FLAG_N), c.n) << std::hex << c.a0;
        EXPECT_FALSE(t.m.flag(FLAG_Z));
        EXPECT_FALSE(t.m.flag(FLAG_V));
        EXPECT_FALSE(t.m.flag(FLAG_C));
        // The return address is the one the fourth call leaves in a normal pass, so from here on
        // the entry rejoins the ordinary path.
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x06ED56u);
    }
}

TEST(BlockTable, EntryInsideTheCallsOrsIntoA0ThenCallsTheCellStep) {
    TableMachine t;
    t.s.stand_in(TABLE_CELL);
    t.m.a(0) = 0x10B7FF;
    t.m.write8(0x10B7FF, 0x42);
    t.m.write16(0x10B800 + 0x18C, 0x0012);
    ASSERT_TRUE(t.m.call(0x06ED48));
    EXPECT_EQ(t.m.a(0), 0x10B800u);
    EXPECT_EQ(t.m.read8(0x10B7FF), 0x42);
    EXPECT_EQ(t.m.read16(0x10B800 + 0x18C), 0x6112);
    // Only the cell step runs: the entry lies past the start of the first call, and the calls for
    // the cursor step and the row drawing are not made either.
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{TABLE_CELL}));
    EXPECT_EQ(t.s.recorded()[0].return_address, 0x06ED56u);
}

}  // namespace
