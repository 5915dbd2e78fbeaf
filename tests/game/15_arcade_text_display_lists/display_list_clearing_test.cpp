// Emptying the display lists: each list's head and tail nodes written and linked, its next-free
// word set to 64, old nodes left as they were, the order of the writes, the registers and flags
// left, and the entries that start inside the reset or use the D7 found at entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t CLEAR_DISPLAY_LISTS = 0x00248C, RESET_DISPLAY_LIST = 0x0024BC;
// Each next-free word sits directly after its list's buffer, and the next list starts two bytes
// later: $105762 + $1000 = $106762, $106764 + $800 = $106F64, $106F66 + $400 = $107366. The two
// arrays are indexed together.
constexpr uint32_t LIST_STARTS[] = {0x105762, 0x106764, 0x106F66};
constexpr uint32_t NEXT_FREE[] = {0x106762, 0x106F64, 0x107366};

// Gives every word from the first list to the last next-free word a value that can be recomputed
// from its address, so a test can tell an untouched word without keeping a copy.
void fill_lists(GameMachine& m) {
    for (uint32_t a = 0x105762; a < 0x107368; a += 2) m.write16(a, static_cast<uint16_t>(a * 7));
}

// Reads just the two keys and the two links; the rest of a 32-byte node is not compared here.
std::vector<uint16_t> node(const GameMachine& m, uint32_t at) {
    return {m.read16(at), m.read16(at + 2), m.read16(at + 4), m.read16(at + 6)};
}

// Links are byte offsets from the list's start: the head points forward to $0020, the tail points
// back to 0, and $FFFF marks no neighbour.
const std::vector<uint16_t> HEAD = {0x0000, 0x0000, 0x0020, 0xFFFF};
const std::vector<uint16_t> TAIL = {0x7FFF, 0xFFFF, 0xFFFF, 0x0000};

TEST(ClearDisplayLists, EmptiesAllThreeListsAndKeepsTheOldNodes) {
    // The second pass clears a fresh machine twice, showing that a repeated clear ends in the same
    // state; costs are compared for the single call.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        GameMachine m;
        fill_lists(m);
        m.d(7) = 0x77770000;
        // All five flags start set, so the $10 expected at the end shows both that X survives and
        // that the other four are cleared.
        set_ccr(m, 0x1F);
        std::vector<uint32_t> before = registers();
        Counters start = counters();
        for (int i = 0; i < call; ++i) ASSERT_TRUE(m.call(CLEAR_DISPLAY_LISTS));
        for (int list = 0; list < 3; ++list) {
            SCOPED_TRACE(list);
            EXPECT_EQ(node(m, LIST_STARTS[list]), HEAD);
            EXPECT_EQ(node(m, LIST_STARTS[list] + 32), TAIL);
            EXPECT_EQ(m.read16(NEXT_FREE[list]), 0x0040);
            const uint32_t old = LIST_STARTS[list] + 64;
            EXPECT_EQ(m.read16(old), static_cast<uint16_t>(old * 7)) << "nodes from 64 on keep their contents";
            EXPECT_EQ(m.read16(LIST_STARTS[list] + 8), static_cast<uint16_t>((LIST_STARTS[list] + 8) * 7));
        }
        EXPECT_EQ(m.d(7), 0x77770020u);
        // A0 ends on the last list's tail: $106F66 + $20.
        EXPECT_EQ(m.a(0), 0x106F86u);
        expect_registers_kept(before, {7, 8});
        EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C clear";
        if (call == 1) {
            expect_added(start, 594, 44);
        }
    }
}

TEST(ResetDisplayList, WritesTheHeadAndTailNodes) {
    GameMachine m;
    fill_lists(m);
    // An address that is no list's start shows that the reset works from A0, which it leaves on
    // the tail.
    m.a(0) = 0x106000;
    m.d(7) = 0xABCD1234;
    Counters start = counters();
    ASSERT_TRUE(m.call(RESET_DISPLAY_LIST));
    EXPECT_EQ(node(m, 0x106000), HEAD);
    EXPECT_EQ(node(m, 0x106020), TAIL);
    EXPECT_EQ(m.a(0), 0x106020u);
    EXPECT_EQ(m.d(7), 0xABCD0020u);
    EXPECT_EQ(ccr() & 0x0F, 0x08);
    expect_added(start, 148, 11);
}

// Entered past the load of D7, the tail lands at A0 + the low word found in D7; from $0024C4 the
// head's forward link keeps its old value too.
TEST(ResetDisplayList, LaterEntriesUseTheD7FoundAtEntry) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d7;
        bool writes_head_link, writes_head_rest;
        int64_t cycles;
        uint64_t instructions;
    };
    // Each OR adds 8 cycles and one instruction to the 84 and 6 of $0024D4: one gives 92 and 7,
    // three give 108 and 9.
    const Case cases[] = {
        {"$0024C4, D7 = $0040", 0x0024C4, 0x0040, false, true, 128, 9},
        {"$0024D4, D7 = $FFF0: the tail below A0", 0x0024D4, 0xFFF0, false, false, 84, 6},
        {"$0024C8: the ORs into D6 and D0, then the tail", 0x0024C8, 0x0020, false, false, 108, 9},
        {"$0024D0: one OR, then the tail", 0x0024D0, 0x0020, false, false, 92, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_lists(m);
        const uint32_t head = 0x106100;
        m.a(0) = head;
        m.d(7) = 0x99990000u | c.d7;
        // Starting from zero, the low bytes read back later hold only the bits that were ORed in.
        m.d(6) = 0;
        m.d(0) = 0;
        const std::vector<uint16_t> old_head = node(m, head);
        Counters start = counters();
        ASSERT_TRUE(m.call(c.entry));
        // The low word is a signed index: $FFF0 is -16, which puts the tail at $1060F0, while
        // $0040 puts it at $106140.
        const uint32_t tail = head + static_cast<uint32_t>(static_cast<int16_t>(c.d7));
        EXPECT_EQ(node(m, tail), TAIL);
        EXPECT_EQ(m.a(0), tail);
        EXPECT_EQ(m.d(7), 0x99990000u | c.d7) << "not loaded";
        EXPECT_EQ(m.read16(head + 4), old_head[2]) << "the head's forward link untouched";
        if (c.writes_head_rest) {
            EXPECT_EQ(m.read16(head + 6), 0xFFFF);
            EXPECT_EQ(m.read16(head), 0);
        }
        if (c.entry == 0x0024C8) {
            EXPECT_EQ(m.d(6) & 0xFF, 0xBCu);
            EXPECT_EQ(m.d(0) & 0xFF, 0x7Eu);
        }
        if (c.entry == 0x0024D0) {
            EXPECT_EQ(m.d(0) & 0xFF, 0x02u);
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

}  // namespace
