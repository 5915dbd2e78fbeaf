// The editor's drawing: the label area and the row numbers only when the top row changed, the
// 64 bytes of the eight rows with their palettes, and the marked range in palette 14.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;

// Two long pointers in ROM, picked by the low bit of the top row: the first for an even row, the
// second for an odd one.
constexpr uint32_t ROW_LABEL_BLOCKS = 0x06D8C2;

// Patches the two label pointers to values that differ, so a test can tell from A0 which one was
// picked, and turns the recorded number calls into comparable values.
struct Rows : EditorMachine {
    Rows() { m.patch_rom(ROW_LABEL_BLOCKS, {0x0008, 0x1000, 0x0008, 0x2000}); }  // $081000 even, $082000 odd
    // The digits queued: value, attribute, address; one per call.
    struct Digits {
        uint8_t value;
        uint16_t attribute, vram;
        bool operator==(const Digits&) const = default;
    };
    // Reads the registers saved at each call: the value is D7's low byte, the attribute D0's low
    // word and the address D3's low word. The D1 check is an EXPECT because googletest's ASSERT
    // macros cannot be used in a function that returns a value.
    std::vector<Digits> digits() const {
        std::vector<Digits> out;
        for (const auto& c : s.calls_to(QUEUE_HEX_NUMBER)) {
            EXPECT_EQ(c.d(1), 1u);
            out.push_back({c.byte(REG_D0 + 7), c.word(REG_D0), c.word(REG_D0 + 3)});
        }
        return out;
    }
};
// Googletest finds this through the namespace of Digits and uses it in failure messages. The cast
// to int matters: a uint8_t would be streamed as a character.
void PrintTo(const Rows::Digits& d, std::ostream* os) {
    *os << std::hex << "{$" << int(d.value) << " attr $" << d.attribute << " at $" << d.vram << "}";
}

TEST(RowLabels, NothingWhenTheTopRowIsUnchanged) {
    Rows e;
    e.m.write16(TOP_ROW, 9);
    e.m.write16(DRAWN_TOP_ROW, 9);
    ASSERT_TRUE(e.m.call(DRAW_ROW_LABELS));
    EXPECT_TRUE(e.s.calls().empty());
}

TEST(RowLabels, BlockAndEightNumbersWithAlternatingPalettes) {
    for (const uint16_t top : {uint16_t(0x0010), uint16_t(0x00FF)}) {
        Rows e;
        e.m.write16(TOP_ROW, top);
        // $FFFF matches neither top row, so the labels have to be drawn; the routine then records
        // the row it drew, and the next call can return early.
        e.m.write16(DRAWN_TOP_ROW, 0xFFFF);
        ASSERT_TRUE(e.m.call(DRAW_ROW_LABELS));
        EXPECT_EQ(e.m.read16(DRAWN_TOP_ROW), top);
        const auto block = e.s.calls_to(QUEUE_TEXT_BLOCK);
        ASSERT_EQ(block.size(), 1u);
        EXPECT_EQ(block[0].a(0), top & 1 ? 0x082000u : 0x081000u);
        EXPECT_EQ(block[0].word(REG_D0 + 1), 27);
        EXPECT_EQ(block[0].word(REG_D0 + 2), 7);
        EXPECT_EQ(block[0].word(REG_D0 + 3), 0x70CF);
        EXPECT_EQ(block[0].return_address, 0x06D1D6u);
        std::vector<Rows::Digits> expected;
        for (int r = 0; r < 8; ++r) {
            const uint16_t n = uint16_t(top + r);
            // The palette follows the row number, not the screen line, and the value shown is its
            // low byte. From $00FF, the first line is $FF with $1000 at $70EF, the second $00
            // ($0100) with $2000 at $70F0.
            expected.push_back({uint8_t(n), uint16_t(n & 1 ? 0x1000 : 0x2000), uint16_t(0x70EF + r)});
        }
        EXPECT_EQ(e.digits(), expected) << top;
    }
}

TEST(DataRows, SixtyFourBytesLinesAlternatingAgainstTheirLabels) {
    for (const uint16_t top : {uint16_t(2), uint16_t(3)}) {
        Rows e;
        e.m.write16(TOP_ROW, top);
        // The values 1 to 64 all differ, so a wrong first byte or a swapped row and column shows
        // up in the comparison.
        for (uint32_t i = 0; i < 64; ++i) e.m.write8(DATA + 8 * top + i, uint8_t(i + 1));
        ASSERT_TRUE(e.m.call(DRAW_DATA_ROWS));
        // Each byte to the right adds $60 to the address, each line down adds 1. With top row 2, r
        // = 1 and k = 2 give value 11 at $7210, with $2000 because row 3 is odd; its label has
        // $1000.
        std::vector<Rows::Digits> expected;
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k)
                expected.push_back({uint8_t(8 * r + k + 1), uint16_t((top + r) & 1 ? 0x2000 : 0x1000),
                                    uint16_t(0x714F + r + 0x60 * k)});
        EXPECT_EQ(e.digits(), expected) << top;
        EXPECT_EQ(e.m.a(6), DATA + 8u * top);
        EXPECT_EQ(e.m.a(2), DATA + 8u * top + 64);
    }
}

// The top row's offset is a 16-bit shift added sign-extended.
TEST(DataRows, TopRowTimesEightAbove7FFFIsNegative) {
    Rows e;
    e.m.write32(TASK + DATA_BASE, 0x10C000);
    e.m.write16(TOP_ROW, 0x1800);  // x 8 = $C000
    ASSERT_TRUE(e.m.call(DRAW_DATA_ROWS));
    // $C000 as a signed word is -$4000, so $10C000 becomes $108000 and not $118000.
    EXPECT_EQ(e.m.a(6), 0x108000u);
}

TEST(DataRows, MarkedRangeInPalette14WithinTheLimits) {
    struct Case {
        uint32_t start, end, low, high;
        // Zero turns the mark off; both $FFFF and $0001 turn it on.
        uint16_t shown;
        std::vector<int> highlighted;  // byte offsets from DATA among the first line
    };
    // A byte is highlighted when it lies in the range and within both limits, ends included. In
    // the fourth case offset 6 is in the range but above the limit DATA + 5, which leaves 2 to 5.
    const Case cases[] = {
        {DATA + 2, DATA + 4, DATA, DATA + 100, 0xFFFF, {2, 3, 4}},
        {DATA + 4, DATA + 2, DATA, DATA + 100, 0xFFFF, {2, 3, 4}},   // ends swapped for the test only
        {DATA + 2, DATA + 4, DATA + 3, DATA + 100, 0xFFFF, {3, 4}},
        {DATA + 2, DATA + 6, DATA, DATA + 5, 0xFFFF, {2, 3, 4, 5}},
        {DATA + 2, DATA + 4, DATA, DATA + 100, 0, {}},
        {DATA + 5, DATA + 5, DATA + 5, DATA + 5, 0x0001, {5}},
        // Every compare is signed: an end or limit of $FFFFFFFF or $FFFFFFF0 is below the data.
        {0xFFFFFFFF, DATA + 3, 0xFFFFFFFF, DATA + 100, 0xFFFF, {0, 1, 2, 3}},
        {0xFFFFFFF0, 0xFFFFFFFF, DATA, DATA + 100, 0xFFFF, {}},
        {DATA + 2, DATA + 4, DATA, 0xFFFFFFFF, 0xFFFF, {}},
    };
    for (const Case& c : cases) {
        Rows e;
        e.m.write32(TASK + RANGE_START, c.start);
        e.m.write32(TASK + RANGE_END, c.end);
        e.m.write32(TASK + RANGE_LOW, c.low);
        e.m.write32(TASK + RANGE_HIGH, c.high);
        e.m.write16(TASK + RANGE_SHOWN, c.shown);
        ASSERT_TRUE(e.m.call(DRAW_DATA_ROWS));
        const auto d = e.digits();
        std::vector<int> highlighted;
        for (int i = 0; i < 64; ++i) {
            if (d[i].attribute == 0xE000) highlighted.push_back(i);
            else EXPECT_EQ(d[i].attribute, i / 8 % 2 ? 0x2000 : 0x1000) << i;
        }
        EXPECT_EQ(highlighted, c.highlighted) << std::hex << c.start;
        // Drawing must leave the stored start as it was, also when the start lies after the end.
        EXPECT_EQ(e.field32(RANGE_START), c.start);
    }
}

TEST(DataRows, DataByteKeepsD4sUpperWordAndD7) {
    Rows e;
    e.m.d(0) = 0x5A;
    e.m.d(3) = 0x7100;
    e.m.d(4) = 0xABCD2000;
    e.m.d(7) = 0x13572468;
    e.m.write16(TASK + ROW_ATTRIBUTE, 0x1000);
    // Enters at the output of a single byte: it is queued with the attribute already in D4, and
    // after that D4's low word is loaded from ROW_ATTRIBUTE and D3 moves on by $60.
    ASSERT_TRUE(e.m.call(0x06D254));
    EXPECT_EQ(e.digits(), (std::vector<Rows::Digits>{{0x5A, 0x2000, 0x7100}}));
    EXPECT_EQ(e.m.d(4), 0xABCD1000u);
    EXPECT_EQ(e.m.d(7), 0x13572468u);
    EXPECT_EQ(e.m.d(3) & 0xFFFF, 0x7160u);
}

TEST(RowLabels, EntryInsideTheNumberCall) {
    Rows e;
    e.m.d(0) = 0x1000;
    e.m.d(6) = 0;
    e.m.d(3) = 0x70F0;
    e.m.d(5) = 4;
    ASSERT_TRUE(e.m.call(0x06D1F8));
    // The result is $207C: flipping bits 12 and 13 turns $1000 into $2000, which is how the
    // palettes alternate from line to line.
    EXPECT_EQ(e.m.d(0) & 0xFFFF, 0x107Cu ^ 0x3000);
    EXPECT_EQ(e.m.d(3) & 0xFFFF, 0x70F1u);
    EXPECT_EQ(e.m.d(7) & 0xFFFF, 5u);
    EXPECT_TRUE(e.s.calls().empty());
}

}  // namespace
