// test_box_record and dispatch_by_side_and_other_code: which pairs reach test_box_overlap, which
// codes fail at once, and the two-level choice of a handler by side_select and the other code.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TEST_BOX_RECORD = 0x00F0D4, DISPATCH_BY_SIDE = 0x00F0EC;
constexpr uint32_t TEST_BOX_OVERLAP = 0x00F490, SIDE_ROW_TABLE = 0x00F114;
constexpr uint32_t CURRENT = 0x100800, CURRENT_RECORD = 0x102000, OTHER_RECORD = 0x102100;
constexpr uint32_t ROWS = 0x103000;  // row s at ROWS + 0x100 s
constexpr uint32_t HANDLERS = 0x0FE000;  // handler of row s, code c at HANDLERS + 0x100 s + 4 (c - 7)

TEST(TestBoxRecord, OnlyTwoZeroCodesReachTheOverlapTest) {
    struct Case { uint8_t current, other; bool overlap; int64_t cycles; uint64_t instructions; };
    for (const Case& c : {Case{0, 0, true, 62 + 20 + 16, 6 + 1}, Case{1, 0, false, 42, 5}, Case{0, 0x80, false, 62, 7},
                          Case{0x80, 5, false, 42, 5}}) {
        GameMachine m;
        m.write8(CURRENT_RECORD, c.current);
        m.write8(OTHER_RECORD, c.other);
        m.a(2) = CURRENT_RECORD;
        m.a(1) = OTHER_RECORD;
        m.d(0) = 0x11111111;
        m.d(1) = 0x22222222;
        int overlaps = 0;
        m.stand_in(TEST_BOX_OVERLAP, [&](GameMachine& g) {
            ++overlaps;
            EXPECT_EQ(g.d(0), 0u);
            EXPECT_EQ(g.d(1) & 0xFF, 0u);
            g.d(0) = 0x0000ABCD;
        }, 20);
        const auto start = counters();
        ASSERT_TRUE(m.call(TEST_BOX_RECORD));
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(overlaps, c.overlap ? 1 : 0);
        EXPECT_EQ(m.d(0), c.overlap ? 0x0000ABCDu : 0xFFFFFFFFu);
        if (c.current != 0) {
            EXPECT_EQ(m.d(1), 0x22222222u);  // A1 is not read
        }
    }
}

// The four side rows of 21 handlers each (row s at ROWS + $100 s, handler k at HANDLERS + $100 s +
// 4 k), the current object's side byte and the other record's code, A4 and A1 on them.
void lay_side_rows(GameMachine& m, uint8_t side, uint8_t code) {
    for (uint16_t s = 0; s < 4; ++s) {
        const uint32_t row = ROWS + 0x100u * s;
        m.patch_rom(SIDE_ROW_TABLE + 4u * s, {static_cast<uint16_t>(row >> 16), static_cast<uint16_t>(row)});
        for (uint32_t k = 0; k < 21; ++k) m.write32(row + 4 * k, HANDLERS + 0x100u * s + 4 * k);
    }
    m.write8(CURRENT + 135, side);
    m.write8(OTHER_RECORD, code);
    m.a(4) = CURRENT;
    m.a(1) = OTHER_RECORD;
}

TEST(DispatchBySideAndOtherCode, PicksTheRowBySideAndTheHandlerByCode) {
    struct Case { uint8_t side, code; bool called; };
    for (const Case& c : {Case{2, 9, true}, Case{0, 7, true}, Case{1, 27, true}, Case{0, 6, false}, Case{3, 0x80, false},
                          Case{1, 0xFF, false}}) {
        GameMachine m;
        lay_side_rows(m, c.side, c.code);
        const uint32_t expected = HANDLERS + 0x100u * c.side + 4u * static_cast<uint32_t>(c.code - 7);
        bool called = false;
        for (uint32_t s = 0; s < 4; ++s)
            for (uint32_t k = 0; k < 21; ++k)
                m.stand_in(HANDLERS + 0x100 * s + 4 * k, [&, at = HANDLERS + 0x100 * s + 4 * k](GameMachine& g) {
                    called = true;
                    EXPECT_EQ(at, expected);
                    g.d(0) = 0;
                });
        const auto start = counters();
        ASSERT_TRUE(m.call(DISPATCH_BY_SIDE));
        EXPECT_EQ(called, c.called);
        if (c.called) {
            EXPECT_EQ(m.d(0), 0u);
            EXPECT_EQ(m.a(0), expected);
        } else {
            EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
            expect_added(start, 46, 6);
        }
    }
}

// dispatch_by_side_and_other_code with stale upper bits in D1 and D2 at entry: both registers are
// cleared before their byte is loaded, so the row and the handler depend on the two bytes alone.
TEST(DispatchBySideAndOtherCodeStaleRegisters, IndexesComeFromTheBytesOnly) {
    struct Case { uint8_t side, code; uint32_t d1, d2; };
    for (const Case& c : {Case{2, 9, 0xFFFFFF00, 0xFFFFFFFF}, Case{1, 7, 0x12345678, 0x0000FF00},
                          Case{3, 27, 0x0000FF03, 0x80008000}}) {
        GameMachine m;
        lay_side_rows(m, c.side, c.code);
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        const uint32_t expected = HANDLERS + 0x100u * c.side + 4u * static_cast<uint32_t>(c.code - 7);
        bool called = false;
        m.stand_in(expected, [&](GameMachine& g) {
            called = true;
            g.d(0) = 0;
        });
        ASSERT_TRUE(m.call(DISPATCH_BY_SIDE));
        EXPECT_TRUE(called) << "side " << int(c.side) << " code " << int(c.code);
        EXPECT_EQ(m.a(0), expected);
        EXPECT_EQ(m.d(1), 4u * c.side);
        EXPECT_EQ(m.d(2), 4u * static_cast<uint32_t>(c.code - 7));
    }
}

}  // namespace
