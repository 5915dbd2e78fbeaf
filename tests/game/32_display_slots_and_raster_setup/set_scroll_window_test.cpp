// The scroll window: set_scroll_window calls the routine that scroll_window_table gives for
// match_player_sides; scroll_window_from_slot sets the window 80 to 240 pixels right of the
// view's edge, as 16-bit sums.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t VIEW = 0x100A00;
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6;
constexpr uint32_t WINDOW_LEFT = 0x1056B4, WINDOW_RIGHT = 0x1056B6;
constexpr uint32_t SET_SCROLL_WINDOW = 0x0104A2, SCROLL_WINDOW_TABLE = 0x0104B2;
constexpr uint32_t SCROLL_WINDOW_FROM_SLOT = 0x0104F6;

TEST(SetScrollWindow, CallsTheTableEntryOfMatchPlayerSides) {
    const uint32_t routines[] = {0x0F1000, 0x0F1010, 0x0F1020, 0x0F1030, 0x0F1040};
    for (uint16_t sides = 0; sides < 5; ++sides) {
        SCOPED_TRACE(sides);
        GameMachine m;
        std::vector<uint16_t> table;
        for (uint32_t r : routines) {
            table.push_back(static_cast<uint16_t>(r >> 16));
            table.push_back(static_cast<uint16_t>(r));
        }
        m.patch_rom(SCROLL_WINDOW_TABLE, table);
        std::vector<RecordedCall> calls;
        uint32_t d0_at_call = 0;
        for (uint32_t r : routines) {
            m.stand_in(r, [&calls, &d0_at_call, r](GameMachine& g) {
                calls.push_back({r, g.read32(g.a(7))});
                d0_at_call = g.d(0);
            });
        }
        m.write16(MATCH_PLAYER_SIDES, sides);
        m.d(0) = 0xFFFF0000;
        const Counters before = counters();
        ASSERT_TRUE(m.call(SET_SCROLL_WINDOW));
        EXPECT_EQ(calls, (std::vector<RecordedCall>{{routines[sides], 0x0104B0}}));
        EXPECT_EQ(d0_at_call, 0xFFFF0000u | (4u * sides));
        EXPECT_EQ(m.a(0), routines[sides]);
        expect_added(before, 54 + 16 + 16, 6);
    }
}

TEST(SetScrollWindow, FromSlotThroughTheTable) {
    GameMachine m;
    m.patch_rom(SCROLL_WINDOW_TABLE + 8, {0x0001, 0x04F6});
    m.a(4) = VIEW;
    m.write16(VIEW + 32, 100);
    m.write16(MATCH_PLAYER_SIDES, 2);
    ASSERT_TRUE(m.call(SET_SCROLL_WINDOW));
    EXPECT_EQ(m.read16(WINDOW_LEFT), 180);
    EXPECT_EQ(m.read16(WINDOW_RIGHT), 340);
}

TEST(ScrollWindowFromSlot, BoundsAreWrappingWordSums) {
    struct Case {
        uint16_t scroll_x;
        uint16_t left, right;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x0000, 0x0050, 0x00F0, 0x00},
        {0x7FA0, 0x7FF0, 0x8090, 0x08},  // N of the right bound, no carry
        {0xFF10, 0xFF60, 0x0000, 0x14},  // the right bound wraps to 0: X from the carry, Z
        {0xFFB0, 0x0000, 0x00A0, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll_x);
        GameMachine m;
        m.a(4) = VIEW;
        m.write32(VIEW + 32, static_cast<uint32_t>(c.scroll_x) << 16 | 0xC000);
        m.d(0) = 0x11110000;
        m.d(1) = 0x22220000;
        set_ccr(m, 0x13);  // X set before: the addition of 240 decides it
        const Counters before = counters();
        ASSERT_TRUE(m.call(SCROLL_WINDOW_FROM_SLOT));
        EXPECT_EQ(m.read16(WINDOW_LEFT), c.left);
        EXPECT_EQ(m.read16(WINDOW_RIGHT), c.right);
        EXPECT_EQ(m.d(0), 0x11110000u | c.left);
        EXPECT_EQ(m.d(1), 0x22220000u | c.right);
        EXPECT_EQ(ccr(), c.ccr);
        expect_added(before, 72, 7);
    }
}

TEST(ScrollWindowFromSlot, LaterEntriesStoreWhatTheyFind) {
    struct Case {
        uint32_t entry;
        uint16_t left, right;
        int64_t cycles;
        uint64_t instructions;
    };
    // D0 = $0123, D1 = $0456 on entry; the left word starts as $AAAA, the right as $BBBB.
    const Case cases[] = {
        {0x010500, 0x0123, 0x0546, 48, 4},
        {0x010504, 0x0123, 0x0456, 40, 3},
        {0x010508, 0xAAAA, 0x0456, 28, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.d(0) = 0x0123;
        m.d(1) = 0x0456;
        m.write16(WINDOW_LEFT, 0xAAAA);
        m.write16(WINDOW_RIGHT, 0xBBBB);
        const Counters before = counters();
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(WINDOW_LEFT), c.left);
        EXPECT_EQ(m.read16(WINDOW_RIGHT), c.right);
        expect_added(before, c.cycles, c.instructions);
    }
}

// $01050A lies on the last store's displacement: add.l 117(A6,D4.l),D3, then the start gate.
TEST(ScrollWindowFromSlot, EntryOnTheStoresDisplacementRunsIntoTheStartGate) {
    GameMachine m;
    m.a(6) = 0x104000;
    m.d(4) = 0x10;  // 117 + 16 = $85: the long at the even address $104084
    m.write32(0x104084, 0x00000100);
    m.d(3) = 1;
    const uint32_t slot = 0x100B00;
    m.a(4) = slot;
    m.write16(slot + 10, 0x0A00);
    m.write32(slot, 0x01050E);
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x01050A));  // slot_release 0: the gate returns
    EXPECT_EQ(m.d(3), 0x101u);
    EXPECT_EQ(m.a(3), 0x100A00u);
    EXPECT_EQ(m.read32(slot), 0x01050Eu);
    expect_added(before, 84, 6);
}

}  // namespace
