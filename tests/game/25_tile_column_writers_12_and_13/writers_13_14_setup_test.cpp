// The set-up shared by tile-column writers 13 and 14: the palette byte after the tile-number
// words, the attribute template through sprite_word, the choice of writer by the flip bit, the
// first tile step 42 bytes earlier per extra tile, writer 14's start at the run's last sprite
// (with the carry that D3's upper word can bring in), the exit flags and costs; and the copies
// entered later in the set-up or inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Drives the emulated set-up block through GameMachine: each test seeds registers, and where
// needed the record and data, runs one block from a chosen entry address, then compares registers,
// memory, cycles and instruction counts. The main table enters at SETUP and covers both exits. The
// later tests enter further on, where whatever the skipped instructions would have loaded must be
// seeded by hand. The block ends with PC equal to A3, the address of the column's first tile step,
// so no tile is drawn here.
constexpr uint32_t SETUP = 0x006508;
constexpr uint32_t RECORD = 0x105800, DATA = 0x106000, SPRITE_WORD = 0x107F56;

// One run from SETUP: the record's fields and the registers going in, then the state expected when
// the block ends.
struct SetupCase {
    const char* what;
    uint16_t attr;
    uint8_t palette;
    uint16_t rows_minus_1;
    uint8_t columns_minus_1;
    // D1 counts tile words, so the palette byte lies 2 * d1 bytes past A0. D3 matters only to
    // writer 14 with more than one column, whose upper word ends up in the low word of the addend.
    uint32_t d1, d2, d3, d5;
    uint32_t pc;
    uint16_t sprite_word;
    uint32_t d5_out;
    uint8_t ccr_out;
    int64_t cycles;
    uint64_t instructions;
};

// In the first case the palette gives 0x1201 + 0x0300 = 0x1501. Bit 0 picks writer 14, and its two
// extra columns add 2 * 0x00400000 to D5: 0x0A401234 becomes 0x0AC01234, masked to 0x0AC00000.
// Four rows put the entry at 0x6AAC - 3 * 42 = 0x6A2E. In the low-word carry case the addend is
// 0x00408000, and 0x8000 + 0x8000 carries, giving 0x00800000 where the upper halves alone would
// give 0x007F and mask to 0x0040.
const SetupCase setup_cases[] = {
    {"writer 14 over three columns: D5 moves on to sprite 43", 0x1201, 0x03, 3, 2, 12, 0x22220000, 0,
     0x0A401234, 0x006A2E, 0x1501, 0x0AC00000, 0x00, 276, 25},
    {"the same group unflipped: writer 13 from sprite 41", 0x1200, 0x03, 3, 2, 12, 0x22220000, 0, 0x0A401234,
     0x00674A, 0x1500, 0x0A400000, 0x00, 234, 20},
    {"writer 13, one tile a column; the palette add carries into X", 0xF000, 0x20, 0, 0, 1, 0, 0,
     0x0A401234, 0x0067C8, 0x1000, 0x0A400000, 0x10, 234, 20},
    {"writer 13, sixteen tiles; N from the masked address", 0x0000, 0x00, 15, 0, 16, 0, 0, 0xFFFFFFFF,
     0x006552, 0x0000, 0xFFC00000, 0x08, 234, 20},
    {"writer 13; Z when the masked address is 0", 0x0000, 0x00, 1, 0, 2, 0, 0, 0x003FFFFF, 0x00679E,
     0x0000, 0x00000000, 0x04, 234, 20},
    {"writer 14, one column, sixteen tiles: D5 only masked, X from the palette add", 0x0101, 0xFF, 15, 0, 16,
     0, 0x12345678, 0x0A401234, 0x006836, 0x0001, 0x0A400000, 0x10, 242, 21},
    {"writer 14, 256 columns: D3's upper word comes down into D5's low word", 0x0001, 0x00, 0, 255, 0, 0,
     0x5555AAAA, 0x0A401234, 0x006AAC, 0x0001, 0x4A000000, 0x00, 276, 25},
    {"writer 14, the low words carry into the address", 0x0001, 0x00, 0, 1, 2, 0, 0x80000000, 0x003F8000,
     0x006AAC, 0x0001, 0x00800000, 0x00, 276, 25},
    {"writer 14, the address wraps: X from ADD.L", 0x0001, 0x00, 3, 255, 0, 0, 0, 0xF0000000, 0x006A2E,
     0x0001, 0x2FC00000, 0x10, 276, 25},
};

TEST(Writers1314Setup, LoadsTheWritersRegistersAndChoosesTheWriter) {
    for (const SetupCase& c : setup_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(RECORD + 14, c.attr);
        m.write16(RECORD + 16, c.rows_minus_1);
        m.write8(RECORD + 18, c.columns_minus_1);
        m.write8(DATA + 2 * c.d1, c.palette);
        m.a(0) = DATA;
        m.a(1) = 0x11111111;
        m.a(4) = RECORD;
        m.a(6) = 0x3C0000;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        m.d(3) = c.d3;
        m.d(5) = c.d5;
        m.d(7) = 0x77777777;
        // Every flag starts set, so an expected 0x00 proves that the block rewrites X as well as
        // N, Z, V and C.
        set_ccr(m, 0x1F);
        const auto before = registers();
        const Counters start = counters();
        m.run_block(SETUP);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.a(3), c.pc);
        EXPECT_EQ(m.a(2), DATA + 2 * c.d1 + 1) << "the first flag byte";
        EXPECT_EQ(m.read16(SPRITE_WORD), c.sprite_word);
        EXPECT_EQ(m.d(0), 0x00400000u);
        // Only the low word of D2 is replaced; case one's 0x2222 must survive above it.
        EXPECT_EQ(m.d(2), (c.d2 & 0xFFFF0000) | c.sprite_word);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x00010000u);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(m.d(6), 42u * c.rows_minus_1);
        // D7 was seeded with 0x77777777, so comparing the whole long also proves that its upper
        // bytes are cleared.
        EXPECT_EQ(m.d(7), c.columns_minus_1);
        EXPECT_EQ(ccr(), c.ccr_out);
        // The numbers run D0-D7, then A0-A7, so 10 and 11 are A2 and A3. D1, which the set-up only
        // reads, is deliberately not in the list.
        expect_registers_kept(before, {0, 2, 3, 4, 5, 6, 7, 10, 11});
        EXPECT_EQ(m.a(7), before[15]) << "nothing pushed or popped";
    }
}

// The copies entered later in the set-up take what the skipped instructions would have loaded
// as they find it. Each case: writer 13 (bit 0 clear) or writer 14 with one more column.
struct LaterEntryCase {
    const char* what;
    uint32_t entry;
    bool writer_14;
    int64_t cycles;
    uint64_t instructions;
};

// The costs fall as the entry moves on, because fewer instructions run. At each entry writer 14
// costs 42 cycles and 5 instructions more than writer 13, the same gap as 276/25 against 234/20 in
// the full set-up.
const LaterEntryCase later_entries[] = {
    {"after MOVEA.L: A2 as found", 0x00650A, false, 230, 19},
    {"after MOVEA.L, writer 14", 0x00650A, true, 272, 24},
    {"at the MOVE.L of D4: A2 as found", 0x00650E, false, 218, 17},
    {"at the MOVE.L of D4, writer 14", 0x00650E, true, 260, 22},
    {"inside the MOVE.L of D4: ORI.B #$00,D1, D4 and A2 as found", 0x006510, false, 214, 17},
    {"inside it, writer 14", 0x006510, true, 256, 22},
    {"inside both MOVE.Ls: ORI.B #$3C,D0 and ORI.W #0,D0", 0x006512, false, 210, 17},
    {"inside both, writer 14", 0x006512, true, 252, 22},
    {"at the palette byte: sprite_word as found", 0x006520, false, 174, 14},
    {"at the palette byte, writer 14", 0x006520, true, 216, 19},
};

TEST(Writers1314Setup, LaterEntriesUseWhatTheyFind) {
    for (const LaterEntryCase& c : later_entries) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(RECORD + 14, c.writer_14 ? 0x2001 : 0x2000);
        m.write16(RECORD + 16, 2);
        m.write8(RECORD + 18, c.writer_14 ? 1 : 0);
        // Differs from both attribute words in the record, so the result shows whether sprite_word
        // was reloaded or used as found.
        m.write16(SPRITE_WORD, 0x4400);
        const uint32_t a2_found = DATA + 0x100;
        // The three candidate addresses hold different palettes, so the sum in sprite_word tells
        // which one was read.
        m.write8(a2_found, 0x01);        // palette byte where A2 points
        m.write8(a2_found + 6, 0x02);    // where it would point after two ADDA.L D1
        m.write8(DATA + 6, 0x03);        // where the whole set-up would find it
        m.a(0) = DATA;
        m.a(2) = a2_found;
        m.a(4) = RECORD;
        m.d(0) = 0x12340080;
        // With D1 = 3, two additions move A2 on by 6 bytes.
        m.d(1) = 3;
        m.d(4) = 0x00055555;
        m.d(5) = 0x01401234;
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);

        // Each flag asks whether the entry comes early enough for that load to run. The
        // comparisons depend on the entry addresses rising in instruction order.
        const bool loads_a2 = c.entry == 0x00650A;
        const bool loads_d4 = c.entry <= 0x00650E;
        const bool loads_d0 = c.entry <= 0x006510;
        const bool loads_sprite_word = c.entry <= 0x006512;
        const uint8_t palette = loads_a2 ? 0x02 : 0x01;
        // For writer 14, entry 0x650A gives 0x2001 + 0x0200 = 0x2201, while 0x6520 gives 0x4400 +
        // 0x0100 = 0x4500.
        const uint16_t sprite_word = static_cast<uint16_t>(
            (loads_sprite_word ? (c.writer_14 ? 0x2001 : 0x2000) : 0x4400) + (palette << 8));
        EXPECT_EQ(m.a(2), (loads_a2 ? a2_found + 6 : a2_found) + 1);
        EXPECT_EQ(m.d(4), loads_d4 ? 0x00010000u : 0x00055555u);
        const uint32_t d0_found = c.entry == 0x006512 ? 0x123400BCu : 0x12340080u;  // bits 5-2 ORed in
        EXPECT_EQ(m.d(0), loads_d0 ? 0x00400000u : d0_found);
        EXPECT_EQ(m.d(1), 3u);
        EXPECT_EQ(m.read16(SPRITE_WORD), sprite_word);
        EXPECT_EQ(m.d(2) & 0xFFFF, sprite_word);
        // Three rows give 2 * 42 = 84. At entry 0x6520 sprite_word has bit 0 clear in both cases,
        // yet writer 14 is still reached, so the choice comes from the record's attribute word and
        // not from sprite_word.
        EXPECT_EQ(m.pc(), c.writer_14 ? 0x006AAC - 84u : 0x0067C8 - 84u);
        // One extra column adds 0x00400000 before the low 22 bits are masked off; writer 13 only
        // masks.
        EXPECT_EQ(m.d(5), c.writer_14 ? 0x01800000u : 0x01400000u);
        EXPECT_EQ(m.d(3), 0u);
    }
}

// Both entries lie after the record has been read, so the test writes no record and the row count
// comes from D6 alone.
TEST(Writers1314Setup, MultiplyEntriesUseTheD6TheyFind) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"writer 13's MULU.W: A3 from D6 = 3, D3 and D7 as found", 0x006540, 0x0067C8 - 126, 78, 5},
        {"writer 14's MULU.W: A3 from D6 = 3, D3 cleared", 0x006822, 0x006AAC - 126, 82, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.d(3) = 0x00000055;
        m.d(5) = 0x0A7F1234;
        // MULU.W reads only the low word: 3 * 42 = 126, and the 0xFFFF above it must not reach the
        // product.
        m.d(6) = 0xFFFF0003;
        m.d(7) = 0x00000009;
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.d(6), 126u) << "the whole of D6 is the product";
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.a(3), c.pc);
        // Writer 14 clears D3 after its multiply, whereas writer 13's path has no clear left to
        // run at this point.
        EXPECT_EQ(m.d(3), c.entry == 0x006822 ? 0u : 0x55u);
        EXPECT_EQ(m.d(5), 0x0A400000u);
        EXPECT_EQ(m.d(7), 9u);
    }
}

// Starting on the multiply's immediate word makes it decode as an ORI.B that also swallows the
// load of A3. A3 and D6 are therefore used as found: 0x6A00 - 0x2A = 0x69D6.
TEST(Writers1314Setup, EntryInsideWriter14sMultiplyOrsAByteAtA2) {
    GameMachine m;
    m.a(2) = 0x105000;
    // 0x05 holds exactly the bits missing from the immediate 0xFA, so the OR yields 0xFF.
    m.write8(0x105000 + 644, 0x05);
    m.a(3) = 0x006A00;
    m.d(3) = 0x1234;
    m.d(5) = 0x0A401234;
    m.d(6) = 0x2A;
    set_ccr(m, 0x10);
    const Counters start = counters();
    m.run_block(0x006824);
    expect_added(start, 52, 5);
    EXPECT_EQ(m.read8(0x105000 + 644), 0xFF) << "bits 7-3 and 1 ORed in";
    EXPECT_EQ(m.a(3), 0x006A00u - 0x2A);
    EXPECT_EQ(m.pc(), 0x006A00u - 0x2A);
    EXPECT_EQ(m.d(6), 0x2Au) << "no multiply";
    EXPECT_EQ(m.d(3), 0u);
    EXPECT_EQ(m.d(5), 0x0A400000u);
    EXPECT_EQ(ccr(), 0x10) << "X kept, the rest from the loop head's ANDI.L";
}

}  // namespace
