// What the tests of the two display-list walks share (the sprite-block walk at $003694 and the
// raster-record walk's handler at $0054DA): a list of nodes linked from the list base, the
// placement stood in to record its calls and mark the nodes off screen, the placements a walk
// must make, where an uncut walk ends, and a list of one node for the runs of single stretches.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace display_list_walk {

constexpr uint32_t LIST_ENABLE = 0x1051E5, SPRITE_COUNT = 0x1051E8, LIST_BASE = 0x105800;
constexpr uint32_t PLACEMENT = 0x0026E8;  // place_display_node / sprite_chain_link

struct ListNode {
    uint16_t offset;  // from the list base; the node before links to it
    uint8_t columns_minus_1;
    bool off_screen;  // the placement sets bit 7 of byte +30
};

inline uint32_t node_address(uint16_t offset) { return LIST_BASE + static_cast<uint32_t>(static_cast<int16_t>(offset)); }

// The record carries the list base in its long +10; the head node at the base links to the first
// node, each node to the next, the last one to $0020.
inline void build_list(GameMachine& m, uint32_t record, const std::vector<ListNode>& nodes) {
    m.write32(record + 10, LIST_BASE);
    uint32_t previous = LIST_BASE;
    for (const ListNode& n : nodes) {
        const uint32_t node = node_address(n.offset);
        m.write16(previous + 4, n.offset);
        m.write8(node + 18, n.columns_minus_1);
        m.write8(node + 30, 0x00);
        previous = node;
    }
    m.write16(previous + 4, 0x0020);
}

// A whole walk: the list switched on or off (bit list_number & 7 of the enable byte), the
// frame's sprite count before, the nodes, and the nodes drawn with the count at each drawing.
struct WalkCase {
    const char* what;
    uint8_t enable;
    uint16_t list_number;
    uint16_t count_before;
    std::vector<ListNode> nodes;
    std::vector<uint16_t> drawn;  // offsets of the nodes drawn, in order
    std::vector<uint16_t> counts_at_draw;
    uint16_t count_after;
};

// The list of a whole walk, A3 at the record, A4 at the list base, A6 at the data port, D7 the
// list number and X N V C set (Z clear).
inline void set_walk(GameMachine& m, uint32_t record, const WalkCase& c) {
    build_list(m, record, c.nodes);
    m.write8(LIST_ENABLE, c.enable);
    m.write16(SPRITE_COUNT, c.count_before);
    m.a(3) = record;
    m.a(4) = LIST_BASE;
    m.a(6) = 0x3C0000;
    m.d(7) = c.list_number;
    set_ccr(m, 0x1B);
}

inline bool list_enabled(const WalkCase& c) { return c.enable >> (c.list_number & 7) & 1; }

// One stretch of a walk over a list of one node at $40: entered at `entry`, it exits at next_pc.
struct BlockCase {
    const char* what;
    uint32_t entry;
    bool at_node;  // A4 at the node (offset $40) rather than the list base
    uint8_t enable, byte_30, columns_minus_1;
    uint16_t count;
    int64_t budget;
    uint32_t next_pc, pushed;  // pushed: the return address a call leaves on top, else 0
    int64_t cycles;
    uint64_t instructions;
};

// One call of the placement: the node at A4, D0's low word, A3 and the return address.
struct Placed {
    uint32_t node, d0_low, a3, return_address;
    bool operator==(const Placed&) const = default;
};

// The placement stood in: it records its call, marks the off-screen nodes and changes D6 and D7
// (it changes D0, D6, D7 and A1).
inline void record_placements(GameMachine& m, const std::vector<ListNode>& nodes, std::vector<Placed>& placed) {
    m.stand_in(PLACEMENT, [&nodes, &placed](GameMachine& g) {
        placed.push_back({g.a(4), g.d(0) & 0xFFFF, g.a(3), g.read32(g.a(7))});
        for (const ListNode& n : nodes) {
            if (n.off_screen && g.a(4) == node_address(n.offset)) g.write8(g.a(4) + 30, 0x80);
        }
        g.d(7) = 0xFFFFFFFF;
        g.d(6) = 0xFFFFFFFF;
    });
}

// Every node placed in link order when the list is enabled, none when it is not.
inline std::vector<Placed> expected_placements(bool enabled, const std::vector<ListNode>& nodes, uint32_t record,
                                               uint32_t return_address) {
    std::vector<Placed> placed;
    if (!enabled) return placed;
    for (const ListNode& n : nodes) placed.push_back({node_address(n.offset), n.offset, record, return_address});
    return placed;
}

// Where a whole walk ends: a list switched off leaves every register and sets only Z; a walk
// ends at the last node with the record back in A3 and Z from comparing $20 with $20.
inline void expect_walk_end(GameMachine& m, bool enabled, const std::vector<uint32_t>& before, uint32_t record,
                            const std::vector<ListNode>& nodes) {
    if (!enabled) {
        expect_registers_kept(before, {});
        EXPECT_EQ(ccr(), 0x1F) << "only Z set by the bit test";
        return;
    }
    EXPECT_EQ(m.a(3), record);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x0020u);
    EXPECT_EQ(ccr() & 0x0F, 0x04) << "N V C clear, Z set from comparing $20 with $20";
    const uint32_t last = nodes.empty() ? LIST_BASE : node_address(nodes.back().offset);
    EXPECT_EQ(m.a(4), last) << "the last node reached";
}

// A list of one node at offset $40 with byte +30 as given, for the runs of single stretches: the
// list enabled as given, the frame's sprite count, A4 at the node or at the list base.
inline void set_one_node_list(GameMachine& m, uint32_t record, uint8_t columns_minus_1, uint8_t byte_30, uint8_t enable,
                              uint16_t count, bool at_node) {
    build_list(m, record, {{0x40, columns_minus_1, false}});
    m.write8(LIST_BASE + 0x40 + 30, byte_30);
    m.write8(LIST_ENABLE, enable);
    m.write16(SPRITE_COUNT, count);
    m.a(4) = at_node ? LIST_BASE + 0x40 : LIST_BASE;
}

}  // namespace display_list_walk
