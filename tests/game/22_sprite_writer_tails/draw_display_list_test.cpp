// The display-list handler of the second raster-record walk: an enabled list's sprite records in
// link order, each placed on the screen, skipped when off screen or when its sprites would take
// the frame past 190, otherwise counted and drawn by draw_sprite_record (control words, then tile
// columns) with the raster record kept on the stack; the costs of each stretch and the budget
// exits at the three back branches.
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

// Entry points into the handler and the addresses at which a block may stop. The AFTER_ values
// double as return addresses: the long that a call leaves on top of the stack is compared with
// them, so they serve both the resume tests and the stack checks.
constexpr uint32_t DRAW_DISPLAY_LIST = 0x0054DA, LOOP_HEAD = 0x0054E2, AFTER_CHAIN_LINK = 0x0054F8;
constexpr uint32_t AT_SKIP_TEST = 0x0054FC, AT_COUNT = 0x005500, AFTER_DRAW = 0x005522;
constexpr uint32_t DRAW_SPRITE_RECORD = 0x00552E, AFTER_CONTROLS = 0x005532, AFTER_COLUMNS = 0x005536;
constexpr uint32_t SPRITE_CHAIN_LINK = PLACEMENT, WRITE_CONTROLS = 0x005538, DRAW_COLUMNS = 0x0055D0;
// Lies under the return address that call() pushes. When the handler is done, A7 must point at
// this long again, which shows that it popped what it pushed plus exactly one return address.
constexpr uint32_t WALK_RETURN = 0x0054CC;
constexpr uint32_t SLOT_OFFSET = 0x107660;
constexpr uint32_t RASTER_RECORD = 0x105700;

using Record = ListNode;

// Binds the raster record for the cost test; the qualified call picks the fixture's three-argument
// function of the same name.
void build_list(GameMachine& m, const std::vector<Record>& records) {
    display_list_walk::build_list(m, RASTER_RECORD, records);
}

// The stack while write_sprite_record_controls runs, from the top.
struct Drawn {
    // The first two members come from registers, A4 and the low word of D7; the other four are the
    // longs at SP, SP+4, SP+8 and SP+12. The saved A3 lies between the two outer return addresses
    // because it is pushed before the call to draw_sprite_record.
    uint32_t record, count, return_to_drawer, return_to_walk, a3_saved, return_to_raster_walk;
    bool operator==(const Drawn&) const = default;
};

// Columns: enable byte, list number, starting count, nodes (offset, byte +18, off screen), offsets
// expected to be drawn, count at each draw, final count. A drawn record adds (byte +18 + 1) modulo
// 32: from 21, bytes 2 and 30 give 24 and then 55, the off-screen record between them adding
// nothing. Offsets are signed words, so $FFE0 means 32 bytes below the base; likewise $8001
// compares as -32767.
const WalkCase walk_cases[] = {
    {"list 9 tests bit 1, which is clear", 0xFD, 9, 21, {{0x40, 0, false}}, {}, {}, 21},
    {"list 10 tests bit 2, which is set", 0x04, 10, 21, {{0x40, 0, false}}, {0x40}, {22}, 22},
    {"only the head and the tail", 0x01, 0, 21, {}, {}, {}, 21},
    {"an off-screen record is neither counted nor drawn; the walk goes on", 0x04, 2, 21,
     {{0x40, 2, false}, {0x60, 0, true}, {0x80, 30, false}}, {0x40, 0x80}, {24, 55}, 55},
    {"byte +18 = 0 adds 1, 31 adds 0, 32 adds 1 and 255 adds 0 (modulo 32), all drawn", 0x02, 1, 21,
     {{0x40, 0, false}, {0x60, 31, false}, {0x80, 32, false}, {0xA0, 255, false}},
     {0x40, 0x60, 0x80, 0xA0}, {22, 22, 23, 23}, 23},
    {"exactly 190 is drawn and stored", 0x01, 0, 185, {{0x40, 4, false}}, {0x40}, {190}, 190},
    {"191 is skipped without storing; a later smaller record still fits", 0x01, 0, 185,
     {{0x40, 5, false}, {0x60, 4, false}, {0x80, 0, false}}, {0x60}, {190}, 190},
    {"a count above $7FFF compares below 190 as a signed word", 0x01, 0, 0x8000, {{0x40, 0, false}},
     {0x40}, {0x8001}, 0x8001},
    {"an offset of $FFE0 leads below the list base", 0x01, 0, 21, {{0xFFE0, 1, false}}, {0xFFE0}, {23}, 23},
};

TEST(DrawDisplayList54da, WalksTheListAndDrawsWhatFits) {
    for (const WalkCase& c : walk_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_walk(m, RASTER_RECORD, c);
        m.write16(SLOT_OFFSET, 0x1234);
        std::vector<Placed> linked;
        std::vector<Drawn> drawn;
        std::vector<std::pair<uint32_t, uint32_t>> columns;  // record, return address
        record_placements(m, c.nodes, linked);
        // Runs at the entry of the control-word writer, where SP still points at the return
        // address pushed by draw_sprite_record, so the whole chain of pushed longs can be read
        // upward from there.
        m.stand_in(WRITE_CONTROLS, [&](GameMachine& g) {
            const uint32_t sp = g.a(7);
            drawn.push_back({g.a(4), g.d(7) & 0xFFFF, g.read32(sp), g.read32(sp + 4), g.read32(sp + 8),
                             g.read32(sp + 12)});
            // Cases with several drawn records depend on this: later placements are still expected
            // for RASTER_RECORD, so the handler has to reload A3 from the stack before it goes
            // round the loop.
            g.a(3) = 0x00BAD000;  // the drawing need not keep A3
        });
        m.stand_in(DRAW_COLUMNS, [&](GameMachine& g) { columns.emplace_back(g.a(4), g.read32(g.a(7))); });
        // The raster-record walk's call: its return address lies under the one call() pushes.
        m.a(7) -= 4;
        m.write32(m.a(7), WALK_RETURN);
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(DRAW_DISPLAY_LIST));

        const bool enabled = list_enabled(c);
        // Placement comes before the screen and limit tests, so the expectation is built from all
        // nodes of the case, not from the drawn ones.
        EXPECT_EQ(linked, expected_placements(enabled, c.nodes, RASTER_RECORD, AFTER_CHAIN_LINK));
        std::vector<Drawn> expected_drawn;
        std::vector<std::pair<uint32_t, uint32_t>> expected_columns;
        // The two lists run in parallel: counts_at_draw[k] belongs to drawn[k], so a case needs a
        // count for each drawn record or this loop reads past the end. With a disabled list both
        // are empty, and the comparisons below then show that nothing was drawn.
        for (size_t k = 0; k < c.drawn.size(); ++k) {
            const uint32_t record = node_address(c.drawn[k]);
            // The last long is the sentinel and not WALK_RETURN, because call() pushes its own
            // return address on top of the one stored above.
            expected_drawn.push_back(
                {record, c.counts_at_draw[k], AFTER_CONTROLS, AFTER_DRAW, RASTER_RECORD, GameMachine::RETURN_SENTINEL});
            expected_columns.emplace_back(record, AFTER_COLUMNS);
        }
        EXPECT_EQ(drawn, expected_drawn);
        EXPECT_EQ(columns, expected_columns);
        EXPECT_EQ(m.read16(SPRITE_COUNT), c.count_after);
        EXPECT_EQ(m.read16(SLOT_OFFSET), 0x1234) << "the handler itself leaves sprite_slot_offset";
        EXPECT_EQ(m.a(7), 0x10F000u - 4) << "back above the walk's return address";
        expect_walk_end(m, enabled, before, RASTER_RECORD, c.nodes);
    }
}

// One enabled list with one record that is drawn, the callees charging nothing: from the start 98
// to the first call, 126 from its return to the drawing, 52 and 3 in draw_sprite_record, 30 back
// to the loop head and 46 to the end.
TEST(DrawDisplayList54da, OneDrawnRecordCostsAsStated) {
    GameMachine m;
    build_list(m, {{0x40, 3, false}});
    m.write8(LIST_ENABLE, 0x01);
    m.write16(SPRITE_COUNT, 21);
    // A cost of 0 keeps the callees out of the counters, leaving the handler's and
    // draw_sprite_record's own instructions: 352 cycles and 28 instructions in all. The terms come
    // from rows of block_cases, 52 being 18 + 18 + 16, so a changed stretch has to be changed in
    // both places.
    for (uint32_t callee : {SPRITE_CHAIN_LINK, WRITE_CONTROLS, DRAW_COLUMNS}) m.stand_in(callee, nullptr, 0);
    m.a(3) = RASTER_RECORD;
    m.a(4) = LIST_BASE;
    m.d(7) = 0;
    const Counters start = counters();
    ASSERT_TRUE(m.call(DRAW_DISPLAY_LIST));
    expect_added(start, 98 + 126 + 52 + 30 + 46, 8 + 11 + 3 + 2 + 4);
    EXPECT_EQ(m.read16(SPRITE_COUNT), 25);
}

// Columns after the entry: whether the walk already stands at the node, enable byte, byte_30, byte
// +18, count, budget, expected PC, pushed long (0 for no call), cycles, instructions. With budget
// 0 a back branch stops at LOOP_HEAD; with INT64_MAX it runs on to the end for 46 cycles and 4
// instructions more. A call ends the block whatever the budget. Entries on one path nest: drawing
// costs 126, 114 and 102 cycles from $0054F8, $0054FC and $005500, one 12-cycle instruction less
// each time.
const BlockCase block_cases[] = {
    {"list off", DRAW_DISPLAY_LIST, false, 0x00, 0, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 38, 3},
    {"list on and empty", DRAW_DISPLAY_LIST, true, 0x01, 0, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0, 70, 6},
    {"start to the first record's placement", DRAW_DISPLAY_LIST, false, 0x01, 0, 0, 21, INT64_MAX, SPRITE_CHAIN_LINK,
     AFTER_CHAIN_LINK, 98, 8},
    {"loop head to the placement", LOOP_HEAD, false, 0x01, 0, 0, 21, 0, SPRITE_CHAIN_LINK, AFTER_CHAIN_LINK, 74, 6},
    {"loop head at the end of the list", LOOP_HEAD, true, 0x01, 0, 0, 21, 0, GameMachine::RETURN_SENTINEL, 0, 46, 4},
    {"off screen, then the end", AFTER_CHAIN_LINK, true, 0x01, 0x80, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL,
     0, 22 + 46, 6},
    {"off screen, budget spent", AFTER_CHAIN_LINK, true, 0x01, 0x80, 0, 21, 0, LOOP_HEAD, 0, 22, 2},
    {"over the limit, then the end", AFTER_CHAIN_LINK, true, 0x01, 0, 5, 185, INT64_MAX,
     GameMachine::RETURN_SENTINEL, 0, 78 + 46, 12},
    {"over the limit, budget spent", AFTER_CHAIN_LINK, true, 0x01, 0, 5, 185, 0, LOOP_HEAD, 0, 78, 8},
    {"counted and drawn", AFTER_CHAIN_LINK, true, 0x01, 0x7F, 4, 185, 0, DRAW_SPRITE_RECORD, AFTER_DRAW, 126, 11},
    {"at the skip test: off screen", AT_SKIP_TEST, true, 0x01, 0x80, 0, 21, 0, LOOP_HEAD, 0, 10, 1},
    {"at the skip test: over the limit", AT_SKIP_TEST, true, 0x01, 0, 5, 185, 0, LOOP_HEAD, 0, 66, 7},
    {"at the skip test: drawn", AT_SKIP_TEST, true, 0x01, 0, 4, 185, 0, DRAW_SPRITE_RECORD, AFTER_DRAW, 114, 10},
    {"at the count: over the limit, budget spent", AT_COUNT, true, 0x01, 0, 5, 185, 0, LOOP_HEAD, 0, 54, 6},
    {"at the count: over the limit, then the end", AT_COUNT, true, 0x01, 0, 5, 185, INT64_MAX,
     GameMachine::RETURN_SENTINEL, 0, 54 + 46, 10},
    {"at the count: drawn", AT_COUNT, true, 0x01, 0, 4, 185, 0, DRAW_SPRITE_RECORD, AFTER_DRAW, 102, 9},
    {"after drawing, then the end", AFTER_DRAW, true, 0x01, 0, 0, 21, INT64_MAX, GameMachine::RETURN_SENTINEL, 0,
     30 + 46, 6},
    {"after drawing, budget spent", AFTER_DRAW, true, 0x01, 0, 0, 21, 0, LOOP_HEAD, 0, 30, 2},
    {"draw_sprite_record: control words", DRAW_SPRITE_RECORD, true, 0x01, 0, 0, 21, 0, WRITE_CONTROLS, AFTER_CONTROLS,
     18, 1},
    {"draw_sprite_record: tile columns", AFTER_CONTROLS, true, 0x01, 0, 0, 21, 0, DRAW_COLUMNS, AFTER_COLUMNS, 18, 1},
    {"draw_sprite_record: return", AFTER_COLUMNS, true, 0x01, 0, 0, 21, 0, GameMachine::RETURN_SENTINEL, 0, 16, 1},
};

TEST(DrawDisplayList54da, EachEntryRunsItsStretchAndExitsAsStated) {
    for (const BlockCase& c : block_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_one_node_list(m, RASTER_RECORD, c.columns_minus_1, c.byte_30, c.enable, c.count, c.at_node);
        m.a(3) = c.entry == AFTER_DRAW ? 0 : RASTER_RECORD;  // after drawing, A3 comes back from the stack
        m.d(0) = c.byte_30;  // as the byte test at $0054F8 leaves it for the later entries
        m.a(7) -= 4;
        // The handler's return at the end of the list pops this long, so reaching the end shows as
        // PC = RETURN_SENTINEL.
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        // This resume point starts by popping A3, so the saved copy must lie on top of the return
        // address.
        if (c.entry == AFTER_DRAW) {
            m.a(7) -= 4;
            m.write32(m.a(7), RASTER_RECORD);
        }
        // The branch at this entry takes its condition from the flags, not from D0, so the result
        // of the skipped byte test is supplied by hand: bit 7 of byte_30 becomes N ($08).
        if (c.entry == AT_SKIP_TEST) set_ccr(m, c.byte_30 & 0x80 ? 0x08 : 0x00);
        const uint32_t sp = m.a(7);
        const Counters start = counters();
        m.run_block(c.entry, c.budget);
        EXPECT_EQ(m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        if (c.pushed != 0) {
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        }
        // The fixed 190 holds because the rows that reach the drawing all start at 185 and add 4 +
        // 1. A row with other numbers would need its own expectation here.
        if (c.next_pc == DRAW_SPRITE_RECORD) {
            EXPECT_EQ(m.read32(m.a(7) + 4), RASTER_RECORD) << "A3 saved below the return address";
            EXPECT_EQ(m.read16(SPRITE_COUNT), 190);
            EXPECT_EQ(m.d(7), 190u) << "the new count, upper word 0";
            EXPECT_EQ(ccr() & 0x0F, 0x00) << "N and Z of 190, V and C clear";
        }
        if (c.entry == AFTER_DRAW) {
            EXPECT_EQ(m.a(3), RASTER_RECORD);
            EXPECT_EQ(m.a(7), sp + (c.next_pc == LOOP_HEAD ? 4u : 8u)) << "A3 popped (and the return taken)";
        }
        // The byte_30 condition leaves the over-limit rows, 185 + 5 + 1 = 191. An off-screen
        // record branches away before the compare, so its flags come from the byte test instead.
        // The mask $0F leaves X out.
        if (c.next_pc == LOOP_HEAD && c.entry != AFTER_DRAW && c.byte_30 == 0) {
            EXPECT_EQ(m.read16(SPRITE_COUNT), c.count) << "a skipped record leaves the count";
            EXPECT_EQ(ccr() & 0x0F, 0x00) << "191 compared with 190: greater, N = V = 0, Z = 0";
        }
    }
}

}  // namespace
