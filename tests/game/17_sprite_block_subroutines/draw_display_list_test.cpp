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

namespace {

constexpr uint32_t DRAW_DISPLAY_LIST = 0x003694, LOOP_HEAD = 0x00369C, AFTER_PLACE = 0x0036B2;
constexpr uint32_t AFTER_DRAW = 0x0036DC, DRAW_LIST_NODE = 0x0036E6;
constexpr uint32_t PLACE_DISPLAY_NODE = 0x0026E8, WRITE_CONTROL_WORDS = 0x0036F0, REFRESH_TILE_MAP = 0x003780;
constexpr uint32_t LIST_ENABLE = 0x1051E5, SPRITE_COUNT = 0x1051E8;
constexpr uint32_t RECORD = 0x105600, LIST_BASE = 0x105800;

struct Node {
    uint16_t offset;  // from the list base; the node before links to it
    uint8_t columns_minus_1;
    bool off_screen;  // place_display_node sets bit 7 of byte +30
};

// The record at RECORD carries the list base in its long +10; the head node at the base links to
// the first node, each node to the next, the last one to $0020.
void build_list(GameMachine& m, const std::vector<Node>& nodes) {
    m.write32(RECORD + 10, LIST_BASE);
    uint32_t previous = LIST_BASE;
    for (const Node& n : nodes) {
        const uint32_t node = LIST_BASE + static_cast<uint32_t>(static_cast<int16_t>(n.offset));
        m.write16(previous + 4, n.offset);
        m.write8(node + 18, n.columns_minus_1);
        m.write8(node + 30, 0x00);
        previous = node;
    }
    m.write16(previous + 4, 0x0020);
}

struct Placed {
    uint32_t node, d0_low, a3, return_address;
    bool operator==(const Placed&) const = default;
};
struct Drawn {
    uint32_t node, count, a3_saved, return_to_walk, return_to_node;
    bool operator==(const Drawn&) const = default;
};

struct WalkCase {
    const char* what;
    uint8_t enable;
    uint16_t list_number;
    uint16_t count_before;
    std::vector<Node> nodes;
    std::vector<uint16_t> drawn;  // offsets of the nodes drawn, in order
    std::vector<uint16_t> counts_at_draw;
    uint16_t count_after;
};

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
        build_list(m, c.nodes);
        m.write8(LIST_ENABLE, c.enable);
        m.write16(SPRITE_COUNT, c.count_before);
        std::vector<Placed> placed;
        std::vector<Drawn> drawn;
        std::vector<std::pair<uint32_t, uint32_t>> refreshed;  // node, return address
        m.stand_in(PLACE_DISPLAY_NODE, [&](GameMachine& g) {
            placed.push_back({g.a(4), g.d(0) & 0xFFFF, g.a(3), g.read32(g.a(7))});
            for (const Node& n : c.nodes) {
                if (n.off_screen && g.a(4) == LIST_BASE + static_cast<uint32_t>(static_cast<int16_t>(n.offset))) {
                    g.write8(g.a(4) + 30, 0x80);
                }
            }
            g.d(7) = 0xFFFFFFFF;  // the placement changes D0, D6, D7 and A1
            g.d(6) = 0xFFFFFFFF;
        });
        m.stand_in(WRITE_CONTROL_WORDS, [&](GameMachine& g) {
            const uint32_t sp = g.a(7);
            drawn.push_back({g.a(4), g.d(7) & 0xFFFF, g.read32(sp + 8), g.read32(sp + 4), g.read32(sp)});
            g.a(3) = 0x00BAD000;  // the drawing need not keep A3
        });
        m.stand_in(REFRESH_TILE_MAP, [&](GameMachine& g) { refreshed.emplace_back(g.a(4), g.read32(g.a(7))); });
        m.a(3) = RECORD;
        m.a(4) = LIST_BASE;
        m.a(6) = 0x3C0000;
        m.d(7) = c.list_number;
        set_ccr(m, 0x1B);  // X N V C set, Z clear
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(DRAW_DISPLAY_LIST));

        const bool enabled = c.enable >> (c.list_number & 7) & 1;
        std::vector<Placed> expected_placed;
        if (enabled) {
            for (const Node& n : c.nodes) {
                expected_placed.push_back({LIST_BASE + static_cast<uint32_t>(static_cast<int16_t>(n.offset)),
                                           n.offset, RECORD, AFTER_PLACE});
            }
        }
        EXPECT_EQ(placed, expected_placed);
        std::vector<Drawn> expected_drawn;
        std::vector<std::pair<uint32_t, uint32_t>> expected_refreshed;
        for (size_t k = 0; k < c.drawn.size(); ++k) {
            const uint32_t node = LIST_BASE + static_cast<uint32_t>(static_cast<int16_t>(c.drawn[k]));
            expected_drawn.push_back({node, c.counts_at_draw[k], RECORD, AFTER_DRAW, 0x0036EA});
            expected_refreshed.emplace_back(node, 0x0036EEu);
        }
        EXPECT_EQ(drawn, expected_drawn);
        EXPECT_EQ(refreshed, expected_refreshed);
        EXPECT_EQ(m.read16(SPRITE_COUNT), c.count_after);
        EXPECT_EQ(m.a(7), 0x10F000u);
        if (!enabled) {
            expect_registers_kept(before, {});
            EXPECT_EQ(ccr(), 0x1F) << "only Z set by the bit test";
            continue;
        }
        EXPECT_EQ(m.a(3), RECORD);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x0020u);
        EXPECT_EQ(ccr() & 0x0F, 0x04) << "N V C clear, Z set from comparing $20 with $20";
        const uint32_t last = c.nodes.empty() ? 0 : static_cast<uint32_t>(static_cast<int16_t>(c.nodes.back().offset));
        EXPECT_EQ(m.a(4), LIST_BASE + last) << "the last node reached";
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
    expect_added(start, 300 + 52, 25 + 3);
    EXPECT_EQ(m.read16(SPRITE_COUNT), 25);
}

struct BlockCase {
    const char* what;
    uint32_t entry;
    bool at_node;          // A4 at the node (offset $40) rather than the list base
    uint8_t enable, byte_30, columns_minus_1;
    uint16_t count;
    int64_t budget;
    uint32_t next_pc, pushed;  // pushed: the return address a call leaves on top, else 0
    int64_t cycles;
    uint64_t instructions;
};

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
        build_list(m, {{0x40, c.columns_minus_1, false}});
        m.write8(LIST_BASE + 0x40 + 30, c.byte_30);
        m.write8(LIST_ENABLE, c.enable);
        m.write16(SPRITE_COUNT, c.count);
        m.a(3) = c.entry == AFTER_DRAW ? 0 : RECORD;  // after drawing, A3 comes back from the stack
        m.a(4) = c.at_node ? LIST_BASE + 0x40 : LIST_BASE;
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
        if (c.next_pc == DRAW_LIST_NODE) {
            EXPECT_EQ(m.read32(m.a(7) + 4), RECORD) << "A3 saved below the return address";
            EXPECT_EQ(m.read16(SPRITE_COUNT), 190);
        }
        if (c.entry == AFTER_DRAW) {
            EXPECT_EQ(m.a(3), RECORD);
            EXPECT_EQ(m.a(7), sp + (c.next_pc == LOOP_HEAD ? 4u : 8u)) << "A3 popped (and the return taken)";
        }
        if (c.entry == AFTER_PLACE && c.next_pc != DRAW_LIST_NODE) {
            EXPECT_EQ(m.read16(SPRITE_COUNT), c.count) << "a skipped node leaves the count";
        }
    }
}

}  // namespace
