// Scroll-zone objects a and b: the waiting handler places the object and starts the zone's
// action below the low limit or above the high one (both strict), and the zone handlers draw it
// until the scroll word is back at or inside their limit.
#include <gtest/gtest.h>

#include <cstdint>

#include "scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t LAYER_SCROLL_WORD = 0x100A4C;

// The scroll range from low to high, both included, is the waiting range. For variant a, 143 is in
// the low zone, 144 to 203 wait and 204 is in the high zone.
struct Variant {
    const char* name;
    uint32_t create, record, wait, low_handler, high_handler;
    int16_t low, high;
    uint32_t low_x, high_x;
    uint16_t low_action, high_action;
};

const Variant VARIANTS[] = {
    {"a", 0x0123F0, 0x013370, 0x0123FE, 0x012436, 0x012478, 144, 203, 0x00000000, 0x02230000, 2, 1},
    {"b", 0x01249C, 0x01337E, 0x0124AA, 0x0124E2, 0x012524, 355, 496, 0x014B0000, 0x03400000, 1, 5},
};

struct Pass {
    uint32_t handler;
    int displays;
    uint32_t pos_x;
    std::vector<uint16_t> actions;
    bool flag_set;
};

// The first long of the block holds the handler for the next pass, so reading it back shows
// whether the object changed state.
Pass run_pass(uint32_t entry, uint32_t handler_before, int16_t scroll) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write32(BLOCK, handler_before);
    // A mark in the position long; if it is still there afterwards, the pass did not place the
    // object.
    m.write32(BLOCK + 32, 0x7777AAAA);
    m.write16(LAYER_SCROLL_WORD, static_cast<uint16_t>(scroll));
    EXPECT_TRUE(m.call(entry));
    // A3 is the base from which the scroll word is reached: $100A00 + $4C = LAYER_SCROLL_WORD.
    EXPECT_EQ(m.a(3), 0x100A00u);
    // An object that is drawn must also be updated in the same pass, and a hidden one neither.
    EXPECT_EQ(log.updates(), log.displays());
    return {m.read32(BLOCK), log.displays(), m.read32(BLOCK + 32), log.actions(), log.action_flag_set()};
}

TEST(ZoneObjects, WaitingHandlerEntersAZoneOnlyBeyondItsLimit) {
    for (const Variant& v : VARIANTS) {
        SCOPED_TRACE(v.name);
        struct Case {
            int16_t scroll;
            int zone;  // -1 low, 0 none, 1 high
        };
        // The limits themselves still wait; one step beyond them enters a zone. -1 and -32768 must
        // count as low, which fails if the scroll word is compared as unsigned, where -1 would be
        // 65535.
        const Case cases[] = {{static_cast<int16_t>(v.low - 1), -1}, {v.low, 0},  {v.high, 0},
                              {static_cast<int16_t>(v.high + 1), 1}, {-1, -1},    {-32768, -1},
                              {32767, 1}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.scroll);
            Pass p = run_pass(v.wait, v.wait, c.scroll);
            if (c.zone == 0) {
                EXPECT_EQ(p.handler, v.wait);
                EXPECT_EQ(p.displays, 0);
                EXPECT_EQ(p.pos_x, 0x7777AAAAu);
                EXPECT_TRUE(p.actions.empty());
                continue;
            }
            // Placed, action started, and drawn in the same pass.
            EXPECT_EQ(p.handler, c.zone < 0 ? v.low_handler : v.high_handler);
            EXPECT_EQ(p.pos_x, c.zone < 0 ? v.low_x : v.high_x);
            EXPECT_EQ(p.actions, std::vector<uint16_t>{c.zone < 0 ? v.low_action : v.high_action});
            EXPECT_TRUE(p.flag_set);
            EXPECT_EQ(p.displays, 1);
        }
    }
}

// A zone handler tests only its own limit and, on leaving, neither draws nor places the object nor
// starts an action. From the low zone a jump past the high limit therefore goes to waiting first,
// and the high zone starts one pass later.
TEST(ZoneObjects, ZoneHandlersGoBackToWaitingAtTheirLimit) {
    for (const Variant& v : VARIANTS) {
        SCOPED_TRACE(v.name);
        struct Case {
            uint32_t handler;
            int16_t scroll;
            bool stays;
        };
        const Case cases[] = {
            {v.low_handler, static_cast<int16_t>(v.low - 1), true},
            {v.low_handler, v.low, false},
            {v.low_handler, static_cast<int16_t>(v.high + 1), false},  // hidden for a pass first
            {v.high_handler, static_cast<int16_t>(v.high + 1), true},
            {v.high_handler, v.high, false},
            {v.high_handler, -5, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.scroll);
            Pass p = run_pass(c.handler, c.handler, c.scroll);
            EXPECT_EQ(p.handler, c.stays ? c.handler : v.wait);
            EXPECT_EQ(p.displays, c.stays ? 1 : 0);
            EXPECT_EQ(p.pos_x, 0x7777AAAAu);
            EXPECT_TRUE(p.actions.empty());
        }
    }
}

// The constructor reads the variant's record and runs the waiting test in the same pass.
TEST(ZoneObjects, ConstructorRunsTheWaitingTestAtOnce) {
    for (const Variant& v : VARIANTS) {
        SCOPED_TRACE(v.name);
        // One value inside the waiting range and one above it, 145 and 204 for variant a. The
        // first must leave the waiting handler stored, the second the high handler with one
        // display already made.
        for (int16_t scroll : {static_cast<int16_t>(v.low + 1), static_cast<int16_t>(v.high + 1)}) {
            GameMachine m;
            ServiceLog log;
            stand_in_object_services(m, log);
            m.a(4) = BLOCK;
            m.write16(LAYER_SCROLL_WORD, static_cast<uint16_t>(scroll));
            ASSERT_TRUE(m.call(v.create));
            EXPECT_EQ(log.records(), std::vector<uint32_t>{v.record});
            EXPECT_EQ(m.read32(BLOCK), scroll > v.high ? v.high_handler : v.wait);
            EXPECT_EQ(log.displays(), scroll > v.high ? 1 : 0);
        }
    }
}

}  // namespace
