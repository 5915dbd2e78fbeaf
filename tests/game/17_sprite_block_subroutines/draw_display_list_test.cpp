// The display-list sprite walk: an enabled list's nodes in link order, each placed on the
// screen, skipped when off screen or when its sprites would take the frame past 190, otherwise
// counted and drawn (control words, then tile-map refresh) with the record kept across the
// drawing; the costs of each stretch and the budget exits at the three back edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "17_sprite_block_subroutines/display_list_walk_fixture.h"

namespace {

using namespace display_list_walk;

// AFTER_PLACE and AFTER_DRAW are the return addresses of the walk's two calls. The tests use them
// both as the value that must lie on the stack during a call and as entries that resume the walk
// behind it.
constexpr uint32_t DRAW_DISPLAY_LIST = 0x003694, LOOP_HEAD = 0x00369C, AFTER_PLACE = 0x0036B2;
constexpr uint32_t AFTER_DRAW = 0x0036DC, DRAW_LIST_NODE = 0x0036E6;
constexpr uint32_t PLACE_DISPLAY_NODE = PLACEMENT, WRITE_CONTROL_WORDS = 0x0036F0, REFRESH_TILE_MAP = 0x003780;
constexpr uint32_t RECORD = 0x105600;

using Node = ListNode;

// Fixes the record at RECORD, so a test here gives only the nodes.
void build_list(GameMachine& m, const std::vector<Node>& nodes) { display_list_walk::build_list(m, RECORD, nodes); }

// State on entry to the control-word writer, two calls deep: (A7) holds the return into
// draw_list_node, 4(A7) the return into the walk and 8(A7) the A3 pushed before that call. The
// count is D7's low word.
struct Drawn {
    uint32_t node, count, a3_saved, return_to_walk, return_to_node;
    bool operator==(const Drawn&) const = default;
};

// A node counts for (byte +18 + 1) & 31 sprites and is drawn only while the total stays at or
// below 190. In the over-190 case 185 + 6 = 191 skips the first node, 185 + 5 = 190 draws the
// second and 190 + 1 = 191 skips the third. Link $FFE0 is -32, which puts that node at $1057E0.
const WalkCase walk_cases[] = {
    {"list 9 tests bit 1, which is clear", 0xFD, 9, 21, {{0x40, 0, false}}, {}, {}, 21},
    {"empty list", 0x01, 0, 21, {}, {}, {}, 21},
    {"an off-screen node is neither counted nor drawn; the walk goes on", 0x04, 2, 21,
     {{0x40, 2, false}, {0x60, 0, true}, {0x80, 30, false}}, {0x40, 0x80}, {24, 55}, 55},
    {"byte +18 = 0 adds 1, 31 adds 0 (modulo 32) and is still drawn", 0x02, 1, 21,
     {{0x40, 0, false}, {0x60, 31, false}}, {0x40, 0x60}, {22, 22}, 22},
    {"over 190 skipped without storing; a later smaller node still fits", 0x01, 0, 185,
     {{0x40, 5, false}, {0x60, 4, false}, {0x80, 0, false}}, {0x60}, {190}, 190},
    {"a link of $FFE0 leads below the list base", 0x01, 0, 21, {{0xFFE0, 1, false}}, {0xFFE0}, {23}, 23},
};

TEST(DrawDisplayList, WalksTheListAndDrawsWhatFits) {
    for (const WalkCase& c : walk_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_walk(m, RECORD, c);
        std::vector<Placed> placed;
        std::vector<Drawn> drawn;
        std::vector<std::pair<uint32_t, uint32_t>> refreshed;  // node, return address
        record_placements(m, c.nodes, placed);
        m.stand_in(WRITE_CONTROL_WORDS, [&](GameMachine& g) {
            const uint32_t sp = g.a(7);
            drawn.push_back({g.a(4), g.d(7) & 0xFFFF, g.read32(sp + 8), g.read32(sp + 4), g.read32(sp)});
            // If the walk went on with this value, the next placement would record it as A3 and
            // the comparison with RECORD would fail.
            g.a(3) = 0x00BAD000;  // the drawing need not keep A3
        });
        m.stand_in(REFRESH_TILE_MAP, [&](GameMachine& g) { refreshed.emplace_back(g.a(4), g.read32(g.a(7))); });
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(DRAW_DISPLAY_LIST));

        const bool enabled = list_enabled(c);
        // A node over the limit is still placed before it is skipped: the over-190 case expects
        // three placements but one drawing.
        EXPECT_EQ(placed, expected_placements(enabled, c.nodes, RECORD, AFTER_PLACE));
        std::vector<Drawn> expected_drawn;
        std::vector<std::pair<uint32_t, uint32_t>> expected_refreshed;
        for (size_t k = 0; k < c.drawn.size(); ++k) {
            const uint32_t node = node_address(c.drawn[k]);
            // $0036EA and, below, $0036EE are the return addresses of the two calls in
            // draw_list_node.
            expected_drawn.push_back({node, c.counts_at_draw[k], RECORD, AFTER_DRAW, 0x0036EA});
            expected_refreshed.emplace_back(node, 0x0036EEu);
        }
        EXPECT_EQ(drawn, expected_drawn);
        EXPECT_EQ(refreshed, expected_refreshed);
        EXPECT_EQ(m.read16(SPRITE_COUNT), c.count_after);
        EXPECT_EQ(m.a(7), 0x10F000u);
        expect_walk_end(m, enabled, before, RECORD, c.nodes);
    }
}

// One enabled list with one node that is drawn: 300 cycles and 25 instructions in the walk, 52
// and 3 in draw_list_node, with the callees charging nothing.
TEST(DrawDisplayList, OneDrawnNodeCostsAsStated) {
    GameMachine m;
    build_list(m, {{0x40, 3, false}});
    m.write8(LIST_ENABLE, 0x01);
    m.write16(SPRITE_COUNT, 21);
    for (uint32_t callee : {PLACE_DISPLAY_NODE, WRITE_CONTROL_WORDS, REFRESH_TILE_MAP}) m.stand_in(callee, nullptr, 0);
    m.a(3) = RECORD;
    m.a(4) = LIST_BASE;
    m.d(7) = 0;
    const Counters start = counters();
    ASSERT_TRUE(m.call(DRAW_DISPLAY_LIST));
    // The totals are the sums of the stretches in block_cases: 98 + 126 + 76 = 300 cycles and 8 +
    // 11 + 6 = 25 instructions in the walk, and three single instructions of 18 + 18 + 16 = 52
    // cycles in draw_list_node.
    expect_added(start, 300 + 52, 25 + 3);
    EXPECT_EQ(m.read16(SPRITE_COUNT), 25);
}

// With budget 0 a stretch that jumps back stops with the PC at LOOP_HEAD; with INT64_MAX it runs
// on through the loop head to the end of the list, which adds 46 cycles and 4 instructions. Calls
// and returns end a stretch under either budget. Byte +30 = $7F still draws, since only bit 7
// means off screen.
const BlockCase block_cases[] = {
    {"list off", DRAW_DISPLAY_LIST, false, 0x00, 0, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 38, 3},
    {"start to the first node's placement", DRAW_DISPLAY_LIST, false, 0x01, 0, 0, 21, INT64_MAX, PLACE_DISPLAY_NODE, AFTER_PLACE, 24 + 74, 8},
    {"loop head to the placement", LOOP_HEAD, false, 0x01, 0, 0, 21, INT64_MAX, PLACE_DISPLAY_NODE, AFTER_PLACE, 74, 6},
    {"loop head at the end of the list", LOOP_HEAD, true, 0x01, 0, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 46, 4},
    {"off screen, then the end", AFTER_PLACE, true, 0x01, 0x80, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 22 + 46, 6},
    {"off screen, budget spent", AFTER_PLACE, true, 0x01, 0x80, 0, 21, 0, LOOP_HEAD, 0, 22, 2},
    {"over the limit, then the end", AFTER_PLACE, true, 0x01, 0, 5, 185, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 78 + 46, 12},
    {"over the limit, budget spent", AFTER_PLACE, true, 0x01, 0, 5, 185, 0, LOOP_HEAD, 0, 78, 8},
    {"counted and drawn", AFTER_PLACE, true, 0x01, 0x7F, 4, 185, 0, DRAW_LIST_NODE, AFTER_DRAW, 126, 11},
    {"after drawing, then the end", AFTER_DRAW, true, 0x01, 0, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 30 + 46, 6},
    {"after drawing, budget spent", AFTER_DRAW, true, 0x01, 0, 0, 21, 0, LOOP_HEAD, 0, 30, 2},
    {"draw_list_node: control words", DRAW_LIST_NODE, true, 0x01, 0, 0, 21, 0, WRITE_CONTROL_WORDS, 0x0036EA, 18, 1},
    {"draw_list_node: tile-map refresh", 0x0036EA, true, 0x01, 0, 0, 21, 0, REFRESH_TILE_MAP, 0x0036EE, 18, 1},
    {"draw_list_node: return", 0x0036EE, true, 0x01, 0, 0, 21, 0, GameMachine::RETURN_SENTINEL, 0, 16, 1},
};

TEST(DrawDisplayList, EachEntryRunsItsStretchAndExitsAsStated) {
    for (const BlockCase& c : block_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_one_node_list(m, RECORD, c.columns_minus_1, c.byte_30, c.enable, c.count, c.at_node);
        m.a(3) = c.entry == AFTER_DRAW ? 0 : RECORD;  // after drawing, A3 comes back from the stack
        // The sentinel takes the place of the walk's return address, so a stretch that reaches the
        // return ends with the PC there.
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        if (c.entry == AFTER_DRAW) {
            m.a(7) -= 4;
            m.write32(m.a(7), RECORD);
        }
        const uint32_t sp = m.a(7);
        const Counters start = counters();
        m.run_block(c.entry, c.budget);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        if (c.pushed != 0) {
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        }
        // The count must be stored before the drawing call: 185 plus the 5 sprites of byte +18 = 4
        // gives exactly 190, the largest total that is drawn.
        if (c.next_pc == DRAW_LIST_NODE) {
            EXPECT_EQ(m.read32(m.a(7) + 4), RECORD) << "A3 saved below the return address";
            EXPECT_EQ(m.read16(SPRITE_COUNT), 190);
        }
        if (c.entry == AFTER_DRAW) {
            EXPECT_EQ(m.a(3), RECORD);
            // Stopping at the loop head pops only the 4 bytes of A3; reaching the end of the list
            // also takes the 4-byte sentinel.
            EXPECT_EQ(m.a(7), sp + (c.next_pc == LOOP_HEAD ? 4u : 8u)) << "A3 popped (and the return taken)";
        }
        if (c.entry == AFTER_PLACE && c.next_pc != DRAW_LIST_NODE) {
            EXPECT_EQ(m.read16(SPRITE_COUNT), c.count) << "a skipped node leaves the count";
        }
    }
}

}  // namespace
