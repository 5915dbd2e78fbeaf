// The byte search: the value taken and shown in every pass, B leaving, and A searching from the
// byte after the cursor cell to the end of the data block; a hit moves the cursor onto it.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

using namespace editor;
using Text = EditorMachine::Text;

struct Search : EditorMachine {
    // A block of limit + 8 rows for kind 1, all bytes $00 unless set.
    explicit Search(uint16_t limit = 4) {
        top_row_limits({24, limit, 24, 24, 24});
        m.write16(DATA_KIND, 1);
        for (uint32_t i = 0; i < 8u * (limit + 8) + 16; i += 2) m.write16(DATA + i, 0);
    }
};

TEST(ByteSearch, EveryPassTakesAndShowsTheValue) {
    Search e;
    e.m.write8(EDIT_VALUE, 0x5A);
    ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06D754, 0xF000, 27, 0, 0x70CD, 0x06CD28}}));
    const auto hex = e.s.calls_to(QUEUE_HEX_NUMBER).at(0);
    EXPECT_EQ(hex.byte(REG_D0 + 7), 0x5A);
    EXPECT_EQ(hex.word(REG_D0 + 1), 1);
    EXPECT_EQ(hex.word(REG_D0 + 3), 0x736D);
    EXPECT_EQ(hex.word(REG_D0), 0xF000);
    EXPECT_EQ(hex.return_address, 0x06CD3Eu);
    EXPECT_EQ(e.handler(), 0u);
}

TEST(ByteSearch, BLeavesThroughTheFinish) {
    Search e;
    e.m.write16(TASK + RANGE_SHOWN, 0xFFFF);
    e.press(B | A);
    ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
    EXPECT_EQ(e.field16(RANGE_SHOWN), 0);
    EXPECT_EQ(e.handler(), BLOCK_FINISH);
}

struct Hit {
    uint16_t top, row, column;
    bool operator==(const Hit&) const = default;
};
void PrintTo(const Hit& h, std::ostream* os) { *os << "{top " << h.top << " row " << h.row << " col " << h.column << "}"; }

TEST(ByteSearch, AFindsTheNextEqualByteAndMovesTheCursorOntoIt) {
    struct Case {
        Hit from;
        uint32_t at;  // offset of the byte equal to the value, from DATA
        Hit to;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, {0, 0, 1}},
        {{0, 0, 0}, 2, {0, 0, 2}},
        {{0, 0, 1}, 2, {0, 0, 2}},             // an odd cursor cell: the pass starts at a low byte
        {{0, 0, 1}, 3, {0, 0, 3}},
        {{0, 2, 6}, 8 * 3 + 1, {1, 2, 1}},     // the next row's columns: the column wraps, the data scrolls
        {{1, 3, 2}, 8 * 9 + 5, {4, 5, 5}},     // rows crossed beyond the limit: the cursor line moves down
        {{0, 0, 0}, 8 * 12 - 1, {4, 7, 7}},    // the last byte of the block
        // The limit test is signed: a top row of $8000 (its 16-bit x 8 is 0) is below any limit.
        {{0x8000, 0, 0}, 8 * 3 + 1, {0x8003, 0, 1}},
    };
    for (const Case& c : cases) {
        Search e;
        e.m.write8(EDIT_VALUE, 0x77);
        e.m.write8(DATA + c.at, 0x77);
        e.cursor(c.from.top, c.from.row, c.from.column);
        e.press(A);
        ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
        EXPECT_EQ((Hit{e.top(), e.row(), e.column()}), c.to) << c.at;
        EXPECT_EQ(e.texts().back(), (Text{0x06D770, 0xF000, 27, 0, 0x70CD, 0x06CE98}));
        EXPECT_EQ(e.handler(), SEARCH_HIT);
    }
}

TEST(ByteSearch, NotFound) {
    struct Case {
        Hit from;
        int32_t at;  // -1: no equal byte
    };
    const Case cases[] = {
        {{0, 0, 0}, 0},             // the cursor cell itself is never compared
        {{0, 0, 0}, -1},
        {{4, 7, 7}, -1},            // the last byte: the pass count underflows
        {{4, 7, 6}, 8 * 12 - 2},    // the cursor cell, one pass left
    };
    for (const Case& c : cases) {
        Search e;
        e.m.write8(EDIT_VALUE, 0x77);
        if (c.at >= 0) e.m.write8(DATA + c.at, 0x77);
        e.m.write8(DATA + 8 * 12, 0x77);  // just past the block
        e.cursor(c.from.top, c.from.row, c.from.column);
        e.press(A);
        ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
        EXPECT_EQ((Hit{e.top(), e.row(), e.column()}), c.from);
        EXPECT_EQ(e.texts().back(), (Text{0x06D78C, 0xF000, 27, 0, 0x70CD, 0x06CDE6}));
        const auto hex = e.s.calls_to(QUEUE_HEX_NUMBER);
        ASSERT_EQ(hex.size(), 2u);
        EXPECT_EQ(hex[1].word(REG_D0 + 3), 0x716D);
        EXPECT_EQ(hex[1].byte(REG_D0 + 7), 0x77);
        EXPECT_EQ(hex[1].return_address, 0x06CDFCu);
        EXPECT_EQ(e.handler(), SEARCH_MISS);
    }
}

TEST(ByteSearch, EmptyCardFindsFFInTheNextByte) {
    for (const uint8_t value : {uint8_t(0xFF), uint8_t(0x12)}) {
        Search e;
        e.m.write32(TASK + DATA_BASE, 0x800000);
        e.m.write8(EDIT_VALUE, value);
        e.cursor(0, 0, 3);
        e.press(A);
        ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
        EXPECT_EQ(e.handler(), value == 0xFF ? SEARCH_HIT : SEARCH_MISS);
        EXPECT_EQ(e.column(), value == 0xFF ? 4 : 3);
    }
}

// The start address is formed in the low word of data_base.
TEST(ByteSearch, StartAddressWrapsInTheLowWord) {
    Search e;
    e.m.write32(TASK + DATA_BASE, 0x10FFFC);
    e.m.write8(EDIT_VALUE, 0x77);
    e.m.write8(0x100004, 0x77);  // $10FFFC + 8 wrapped in the low word
    e.cursor(0, 0, 7);
    e.press(A);
    ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
    EXPECT_EQ(e.handler(), SEARCH_HIT);
    EXPECT_EQ((Hit{e.top(), e.row(), e.column()}), (Hit{1, 0, 0}));
}

TEST(ByteSearch, KeyInTheSamePassChangesTheValueFirst) {
    Search e;
    e.m.write8(EDIT_VALUE, 0x07);
    e.m.write32(P3_KEYS, 1u << 21);  // digit 1
    e.m.write8(DATA + 5, 0x71);
    e.press(A);
    ASSERT_TRUE(e.m.call(SEARCH_HANDLER));
    EXPECT_EQ(e.column(), 5);
}

TEST(ByteSearch, SearchResumesAtItsLoopHead) {
    Search e;
    e.m.write8(EDIT_VALUE, 0x77);
    e.m.write8(DATA + 60, 0x77);
    e.press(A);
    e.m.a(7) -= 4;
    e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
    e.s.stand_in(VALUE_ENTRY);
    e.m.run_block(0x06CD0C, 0);
    ASSERT_TRUE(e.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ((Hit{e.top(), e.row(), e.column()}), (Hit{4, 3, 4}));
}

}  // namespace
