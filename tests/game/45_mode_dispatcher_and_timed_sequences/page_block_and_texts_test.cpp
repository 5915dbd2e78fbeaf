// The page routines of the paged sequence: the page block copied into the middle of the page
// buffer (also when the copy is cut by the cycle budget), the palette list, phase and scroll, and
// the two text routines with their rows of the text table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// LOOP_HEAD is where the block copy can stop when its cycles run out and be entered again with the
// registers as they were.
constexpr uint32_t LOAD_PAGE_BLOCK = 0x0295CC, LOOP_HEAD = 0x0295E8, TEXTS_A = 0x029814, TEXTS_B = 0x029866;
constexpr uint32_t LOAD_PALETTE_LIST = 0x00FB6A, PRINT_AT = 0x028AE8, PRINT = 0x028AEE;
constexpr uint32_t PAGE_BLOCK_TABLE = 0x02960C, PAGE_TEXT_ADDRESSES = 0x02984E, PAGE_TEXT_TABLE = 0x02989E;
// MIDDLE is BUFFER + 640. The 480 longs of the buffer make three parts of 640 bytes, and a page
// load may write only the second.
constexpr uint32_t BUFFER = 0x108094, MIDDLE = 0x108314, SCROLL_X = 0x100A20;
constexpr uint32_t BLOCK = 0x10C000;
constexpr uint32_t PAGE_OFFSET = 128, PAGE_TEXT_OFFSET = 132, PAGE_PHASE = 134;

struct PageBlock {
    GameMachine m;
    std::vector<uint16_t> palette_lists;  // D3.w of each load_palette_list call
    // Builds a block table of its own in ROM, with sources in RAM whose contents are known, and
    // fills the buffer and both masks with values the load must visibly change or leave.
    PageBlock() {
        m.stand_in(LOAD_PALETTE_LIST, [this](GameMachine& g) { palette_lists.push_back(static_cast<uint16_t>(g.d(3))); });
        std::vector<uint16_t> table;
        // The fifteen entries share four blocks in rotation, and the page offset is the byte
        // offset of an entry. Offset 56 is entry 14, and 14 % 4 = 2 gives BLOCK + $800.
        for (uint32_t i = 0; i < 15; ++i) {
            const uint32_t block = BLOCK + 0x400 * (i % 4);  // four blocks in RAM
            // The ROM is patched in words, so each long address goes in as its high word followed
            // by its low word.
            table.push_back(static_cast<uint16_t>(block >> 16));
            table.push_back(static_cast<uint16_t>(block));
        }
        m.patch_rom(PAGE_BLOCK_TABLE, table);
        // Every source long differs from the others: the second block starts with $B0000400. A
        // wrong block or a shifted copy therefore cannot match by chance.
        for (uint32_t i = 0; i < 4 * 0x400; i += 4) m.write32(BLOCK + i, 0xB0000000u + i);
        for (uint32_t i = 0; i < 480 * 4; i += 4) m.write32(BUFFER + i, 0x00FF0000);
        m.write16(SEQUENCE_TASK + PAGE_OFFSET, 4);
        m.write8(DISPLAY_SLOT_MASK, 0xFF);
        m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xFF);
        m.a(4) = SEQUENCE_TASK;
    }
    // The assertions inside leave only this helper when they fail, not the test that called it, so
    // the caller's later checks still run.
    void expect_loaded(uint32_t block) {
        for (uint32_t i = 0; i < 640; i += 4) {
            ASSERT_EQ(m.read32(MIDDLE + i), m.read32(block + i)) << i;
        }
        // The filler must survive on both sides, which catches a copy that starts too early as
        // well as one that runs too long.
        for (uint32_t i = 0; i < 640; i += 4) {
            ASSERT_EQ(m.read32(BUFFER + i), 0x00FF0000u) << "first third " << i;
            ASSERT_EQ(m.read32(MIDDLE + 640 + i), 0x00FF0000u) << "last third " << i;
        }
        EXPECT_EQ(m.read16(SEQUENCE_TASK + PAGE_PHASE), 0x3456);
        EXPECT_EQ(m.read32(SCROLL_X), 0x02800000u);
        // Both masks started at $FF. The live one loses just bit 7, while the latched one ends as
        // $01.
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK), 0x7F);
        EXPECT_EQ(m.read8(DISPLAY_SLOT_MASK_LATCHED), 0x01);
    }
};

TEST(LoadPageBlock, CopiesThePagesBlockAndLoadsItsPaletteList) {
    struct Case {
        uint16_t page_offset;
        uint32_t block;
    };
    for (const Case c : {Case{4, BLOCK + 0x400}, Case{56, BLOCK + 0x800}, Case{0, BLOCK}}) {
        PageBlock p;
        p.m.write16(SEQUENCE_TASK + PAGE_OFFSET, c.page_offset);
        ASSERT_TRUE(p.m.call(LOAD_PAGE_BLOCK));
        p.expect_loaded(c.block);
        // The list number is the page offset plus 200, so offset 4 asks for list 204 and offset 56
        // for list 256.
        EXPECT_EQ(p.palette_lists, (std::vector<uint16_t>{static_cast<uint16_t>(c.page_offset + 200)}));
        // A1 is left just past the last long written, 160 longs after the start of the middle
        // part.
        EXPECT_EQ(p.m.a(1), MIDDLE + 640);
    }
}

TEST(LoadPageBlock, ACopyCutByTheBudgetResumesAtItsLoopHead) {
    PageBlock p;
    // run_block is given no return address, so one is pushed by hand. The routine's final return
    // then lands on the sentinel that run_until waits for below.
    p.m.a(7) -= 4;
    p.m.write32(p.m.a(7), GameMachine::RETURN_SENTINEL);
    int cuts = 0;
    p.m.run_block(LOAD_PAGE_BLOCK, cpu.cycles + 200);
    // A program counter at the loop head means the budget of 200 cycles ran out within the copy.
    // Each turn resumes there with a new budget; the limit of 1000 keeps a copy that makes no
    // progress from hanging the test.
    while (p.m.pc() == LOOP_HEAD && cuts < 1000) {
        ++cuts;
        p.m.run_block(LOOP_HEAD, cpu.cycles + 200);
    }
    // Without this the test could pass with a copy that was never interrupted at all.
    EXPECT_GT(cuts, 5);
    ASSERT_TRUE(p.m.run_until(GameMachine::RETURN_SENTINEL));
    p.expect_loaded(BLOCK + 0x400);
    EXPECT_EQ(p.m.read32(MIDDLE + 640), 0x00FF0000u) << "exactly 160 longs";
}

// One recorded print. For PRINT_AT only A0 matters, so its d3 is stored as 0; for PRINT the low
// word of D3 is kept along with A0.
struct PrintCall {
    uint32_t routine, d3, a0;
    bool operator==(const PrintCall&) const = default;
};

// Google Test finds this overload by argument lookup and uses it to show mismatched calls in
// hexadecimal.
void PrintTo(const PrintCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.routine << " $" << c.d3 << " $" << c.a0 << "}";
}

struct PageTexts {
    GameMachine m;
    std::vector<PrintCall> calls;
    PageTexts() {
        m.stand_in(PRINT_AT, [this](GameMachine& g) { calls.push_back({PRINT_AT, 0, g.a(0)}); });
        m.stand_in(PRINT, [this](GameMachine& g) { calls.push_back({PRINT, g.d(3) & 0xFFFF, g.a(0)}); });
        std::vector<uint16_t> rows;
        // Fourteen rows of four longs, each long holding $000A1000 plus its own index, so a
        // recorded A0 tells directly which table entry was read.
        for (uint32_t i = 0; i < 14 * 4; ++i) {
            rows.push_back(0x000A);
            rows.push_back(static_cast<uint16_t>(0x1000 + i));
        }
        m.patch_rom(PAGE_TEXT_TABLE, rows);
        std::vector<uint16_t> addresses;
        // Word i is $7100 + i, and the text offset is a byte offset into this table: offset 22
        // picks word 11, the last one, $710B.
        for (uint16_t i = 0; i < 12; ++i) addresses.push_back(static_cast<uint16_t>(0x7100 + i));
        m.patch_rom(PAGE_TEXT_ADDRESSES, addresses);
        m.a(4) = SEQUENCE_TASK;
    }
};

TEST(PrintPageTexts, TheFirstRoutinePrintsTheRowsFirstTwoRecordsAndTwoFixedTexts) {
    struct Case {
        uint16_t page_offset, text_offset;
    };
    // A row is 16 bytes, four times the step of the page offset, so the page offset equals the
    // index of the row's first long. Offset 48 is row 12 and prints entries 48 and 49, $000A1030
    // and $000A1031.
    for (const Case c : {Case{4, 0}, Case{48, 22}, Case{20, 6}}) {
        PageTexts t;
        t.m.write16(SEQUENCE_TASK + PAGE_OFFSET, c.page_offset);
        t.m.write16(SEQUENCE_TASK + PAGE_TEXT_OFFSET, c.text_offset);
        // D0 starts with all bits set, so an index that still carried its old upper half would
        // miss the row.
        t.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(t.m.call(TEXTS_A));
        const uint32_t row = c.page_offset;  // 4 longs a row: long k of row p is entry 4p + k
        const std::vector<PrintCall> want = {{PRINT_AT, 0, 0x000A1000u + row},
                                             {PRINT_AT, 0, 0x000A1000u + row + 1},
                                             {PRINT, 0x7088, 0x02B657},
                                             {PRINT, 0x7100u + c.text_offset / 2, 0x02B65D}};
        EXPECT_EQ(t.calls, want) << c.page_offset;
    }
}

TEST(PrintPageTexts, TheSecondRoutinePrintsTheRowsLastTwoRecordsAndTwoFixedTexts) {
    // Offset 52 is row 13, the last, whose final two longs are entries 54 and 55. The text offset
    // is left unset because both fixed texts here have constant D3 values.
    for (uint16_t page_offset : {4, 52}) {
        PageTexts t;
        t.m.write16(SEQUENCE_TASK + PAGE_OFFSET, page_offset);
        t.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(t.m.call(TEXTS_B));
        const std::vector<PrintCall> want = {{PRINT_AT, 0, 0x000A1000u + page_offset + 2},
                                             {PRINT_AT, 0, 0x000A1000u + page_offset + 3},
                                             {PRINT, 0x7088, 0x02B66B},
                                             {PRINT, 0x7090, 0x02B673}};
        EXPECT_EQ(t.calls, want) << page_offset;
    }
}

TEST(PrintPageTexts, TheEntryAtTheRowAddUsesD0AndA3AsGiven) {
    PageTexts t;
    t.m.write16(SEQUENCE_TASK + PAGE_TEXT_OFFSET, 2);
    t.m.a(3) = PAGE_TEXT_TABLE;
    // This entry lies after the row index has been worked out, so the page offset plays no part.
    // 32 bytes are two rows of 16, which is entry 8, while the text offset of 2 still selects
    // $7101.
    t.m.d(0) = 32;  // row 2
    ASSERT_TRUE(t.m.call(0x029820));
    ASSERT_EQ(t.calls.size(), 4u);
    EXPECT_EQ(t.calls[0].a0, 0x000A1008u);
    EXPECT_EQ(t.calls[1].a0, 0x000A1009u);
    EXPECT_EQ(t.calls[3].d3, 0x7101u);
}

TEST(LoadPageBlock, EntriesInsideTheScrollStoreRunOneOrThenReturn) {
    struct Case {
        uint32_t entry;
        uint32_t d0_after, d5_after, a0_after;
    };
    // The first entry sets bit 5 in D0's low byte, $00 to $20, and leaves A0 alone. The second
    // steps A0 back one byte to $10C00F and ORs the $5A there into D5: $77 | $5A = $7F.
    const Case cases[] = {{0x029606, 0x12345620, 0x00000077, 0x10C010},
                          {0x029608, 0x12345600, 0x00000077 | 0x5A, 0x10C00F}};
    for (const Case& c : cases) {
        GameMachine m;
        m.d(0) = 0x12345600;
        m.d(5) = 0x00000077;
        m.a(0) = 0x10C010;
        m.write8(0x10C00F, 0x5A);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(0), c.d0_after) << std::hex << c.entry;
        EXPECT_EQ(m.d(5), c.d5_after) << std::hex << c.entry;
        EXPECT_EQ(m.a(0), c.a0_after) << std::hex << c.entry;
    }
}

}  // namespace
