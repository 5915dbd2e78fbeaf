// follow_parent_x_scrolled: the slot's X is the owner's X scaled by the slot's factor (16 bits
// of the integer product, the carry of the fraction product, an arithmetic shift by 4) plus
// slot_scroll_x; then follow_parent_y and record_slot_position are called in that order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100B00, OWNER = 0x100A00;
constexpr uint32_t SLOT_SCROLL_X = 0x10800E;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C, RECORD_SLOT_POSITION = 0x0107C4;

void place_slot(GameMachine& m, uint32_t owner_x, uint16_t factor, uint32_t scroll) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, static_cast<uint16_t>(OWNER - 0x100000));
    m.write16(SLOT + 92, factor);
    m.write32(OWNER + 32, owner_x);
    m.write32(SLOT_SCROLL_X, scroll);
}

TEST(FollowParentXScrolled, ScalesTheOwnersXAndAddsTheScroll) {
    struct Case {
        const char* what;
        uint32_t owner_x;
        uint16_t factor;
        uint32_t scroll;
        uint32_t slot_x;
    };
    const Case cases[] = {
        {"factor 0: the scroll alone", 0x00640000, 0, 0x12345678, 0x12345678},
        {"factor 16 drops the owner's fraction", 0x00648000, 16, 0, 0x00640000},
        {"negative owner X through the signed shift", 0xFFF00000, 16, 0, 0xFFF00000},
        {"2048.0 wraps to -2048.0", 0x08000000, 16, 0x00010000, 0xF8010000},
        {"4096.0 wraps to 0", 0x10000000, 16, 0x00030000, 0x00030000},
        {"factor 8 halves", 0x00C80000, 8, 0, 0x00640000},
        {"fraction carry: 1.5 x 16.0", 0x00018000, 256, 0, 0x00100008},
        {"the sum wraps", 0x00020000, 16, 0xFFFF0000, 0x00010000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_slot(m, c.owner_x, c.factor, c.scroll);
        const Counters before = counters();
        m.run_block(0x010704);
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
        EXPECT_EQ(m.a(3), OWNER);
        EXPECT_EQ(m.pc(), FOLLOW_PARENT_Y);
        EXPECT_EQ(m.read32(m.a(7)), 0x010732u);
        expect_added(before, 220, 14);
        EXPECT_EQ(m.read32(OWNER + 32), c.owner_x);
    }
}

TEST(FollowParentXScrolled, CallsFollowParentYThenRecordSlotPosition) {
    GameMachine m;
    place_slot(m, 0x00300000, 16, 0x00050000);
    std::vector<uint32_t> order;
    m.stand_in(FOLLOW_PARENT_Y, [&order](GameMachine& g) {
        order.push_back(FOLLOW_PARENT_Y);
        EXPECT_EQ(g.read32(SLOT + 32), 0x00350000u);  // X is stored before the height
        EXPECT_EQ(g.a(3), OWNER);
    });
    m.stand_in(RECORD_SLOT_POSITION, [&order](GameMachine&) { order.push_back(RECORD_SLOT_POSITION); });
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(0x010704));
    EXPECT_EQ(order, (std::vector<uint32_t>{FOLLOW_PARENT_Y, RECORD_SLOT_POSITION}));
    EXPECT_EQ(m.a(7), stack);
}

// Entered after the owner's address is formed: A3 as found only gets $100000 added.
TEST(FollowParentXScrolled, LaterEntriesUseTheRegistersAsFound) {
    {
        SCOPED_TRACE("$010708: A3 holds the link word already");
        GameMachine m;
        place_slot(m, 0x00200000, 16, 0);
        m.write32(0x100C00 + 32, 0x00700000);
        m.a(3) = 0x0C00;
        const Counters before = counters();
        m.run_block(0x010708);
        EXPECT_EQ(m.a(3), 0x100C00u);
        EXPECT_EQ(m.read32(SLOT + 32), 0x00700000u);
        expect_added(before, 208, 13);
    }
    {
        SCOPED_TRACE("$010720: finishes from D1 and D2 as found");
        GameMachine m;
        place_slot(m, 0, 16, 0x00010000);
        m.d(1) = 0x01230000;  // integer product already swapped up
        m.d(2) = 0x00500000;  // fraction product, its carry still in the high word
        const Counters before = counters();
        m.run_block(0x010720);
        EXPECT_EQ(m.read32(SLOT + 32), ((0x01230050u >> 4) + 0x00010000u));
        expect_added(before, 76, 6);
    }
}

}  // namespace
