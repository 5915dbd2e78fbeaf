// The resume copies of sprite_column_writer_11: what each writes from its entry to the tail call
// and what it costs, the entries inside a unit's words (ORI.B #$1A,D6 in a DBF's displacement,
// ORI.B #$45,D4 in a bit test's) and the copies that build on what they find in D5, the carry,
// sprite_word and D3.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_column_writer_11_fixture.h"

namespace {

using namespace writer_11;

constexpr uint32_t SPRITE = 4, B = 64 * SPRITE;

uint32_t words_written() { return sprite_writers::words_written(SPRITE); }

void run_to_tail(GameMachine& m, uint32_t entry) { sprite_writers::run_to_tail(m, entry, RETURN_POINT); }

// Flag bits clear, no flag byte due (but where the copy loads or sets D3 itself): the cost to the
// column end plus the 46 cycles and 4 instructions of the tail call, and the words and bytes.
TEST(SpriteColumnWriter11Copies, CostAndWorkToTheTail) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t tile_words, attribute_words, tile_bytes, attribute_bytes;
    };
    const Case cases[] = {
        {0x005EF2, 1730, 183, 12, 13, 12, 12}, {0x005F04, 1690, 178, 12, 12, 12, 12},
        {0x005F18, 1630, 172, 11, 12, 11, 12}, {0x005F24, 1590, 168, 11, 12, 11, 11},
        {0x005F28, 1584, 168, 11, 12, 11, 11}, {0x005F30, 1596, 170, 11, 11, 11, 11},
        {0x005F32, 1596, 170, 11, 11, 11, 11}, {0x005F38, 1548, 163, 11, 11, 11, 11},
        {0x005F3E, 1538, 162, 11, 11, 11, 11}, {0x005F44, 1514, 159, 10, 11, 10, 11},
        {0x005F72, 1396, 147, 10, 10, 10, 10}, {0x005FB6, 1196, 126, 8, 9, 8, 8},
        {0x005FC4, 1158, 123, 8, 9, 8, 8},     {0x005FCA, 1136, 120, 8, 8, 8, 8},
        {0x005FCC, 1154, 123, 8, 8, 8, 8},     {0x005FCE, 1154, 123, 8, 8, 8, 8},
        {0x005FD0, 1146, 122, 8, 8, 8, 8},     {0x005FD2, 1126, 119, 8, 8, 8, 8},
        {0x005FE2, 1082, 113, 7, 8, 7, 8},     {0x005FE8, 1062, 112, 7, 8, 7, 8},
        {0x005FEA, 1054, 111, 7, 8, 7, 7},     {0x006000, 1012, 108, 7, 7, 7, 7},
        {0x00600C, 974, 102, 7, 7, 7, 7},      {0x006014, 946, 99, 6, 7, 6, 7},
        {0x006032, 852, 90, 6, 6, 6, 6},       {0x00605A, 742, 79, 5, 6, 5, 5},
        {0x006094, 590, 63, 4, 5, 4, 4},       {0x006100, 290, 31, 2, 2, 2, 2},
        {0x006102, 284, 30, 2, 2, 2, 2},       {0x006110, 264, 27, 2, 2, 2, 2},
        {0x006112, 260, 27, 2, 2, 2, 2},       {0x006114, 256, 26, 2, 2, 2, 2},
        {0x006118, 236, 24, 1, 2, 1, 2},       {0x006122, 202, 21, 1, 2, 1, 1},
        {0x006136, 142, 15, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        const Counters before = counters();
        run_to_tail(m, c.entry);
        expect_added(before, c.cycles + 46, c.instructions + 4);
        EXPECT_EQ(words_written(), c.tile_words + c.attribute_words);
        EXPECT_EQ(m.a(0), DATA + c.tile_bytes);
        EXPECT_EQ(m.a(1), DATA + 16 + c.attribute_bytes);
    }
}

// The further copies: long writes to the video port from the entry to the column end.
TEST(SpriteColumnWriter11Copies, LongWritesToTheTail) {
    struct Case {
        uint32_t entry, long_writes;
    };
    const Case cases[] = {
        {0x005EC4, 26}, {0x005EC8, 26}, {0x005F1A, 23}, {0x005F1E, 23}, {0x005F22, 23}, {0x005F26, 23},
        {0x005F2A, 23}, {0x005F2C, 22}, {0x005F2E, 22}, {0x005F34, 22}, {0x005F36, 22}, {0x005F3A, 22},
        {0x005F3C, 22}, {0x005F40, 22}, {0x005F42, 22}, {0x005F46, 21}, {0x005F4C, 21}, {0x005F4E, 21},
        {0x005F5A, 21}, {0x005FD4, 16}, {0x005FD6, 16}, {0x005FD8, 16}, {0x005FDA, 16}, {0x005FDC, 16},
        {0x005FDE, 16}, {0x005FEE, 15}, {0x005FF2, 15}, {0x005FF4, 15}, {0x005FF6, 15}, {0x005FF8, 15},
        {0x005FFA, 15}, {0x005FFC, 14}, {0x005FFE, 14}, {0x006002, 14}, {0x006004, 14}, {0x006008, 14},
        {0x006010, 14}, {0x006012, 14}, {0x00601C, 13}, {0x00602C, 13}, {0x00605E, 11}, {0x006060, 11},
        {0x0060A2, 8},  {0x0060AA, 8},  {0x0060AC, 8},  {0x0060C4, 7},  {0x006104, 4},  {0x00611A, 3},
        {0x006120, 3},  {0x006126, 3},  {0x00615E, 1},  {0x006166, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        run_to_tail(m, c.entry);
        EXPECT_EQ(words_written(), c.long_writes) << "one video RAM word a long write";
    }
}

// Entries in a bit test's displacement run ORI.B #$45,D4: the step keeps those bits for the
// rest of the call. Entries in a DBF's displacement run ORI.B #$1A,D6 and MOVEQ #3,D3 without
// loading a flag byte; the column end replaces D6.
TEST(SpriteColumnWriter11Copies, EntriesInsideAnInstruction) {
    for (uint32_t entry : {0x005EF2u, 0x005F26u, 0x005F5Au, 0x005FF6u, 0x00605Eu, 0x005F3Cu, 0x005FD8u,
                           0x00600Cu, 0x006110u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        run_to_tail(m, entry);
        EXPECT_EQ(m.d(4), 0x00010045u);
    }
    struct Case {
        uint32_t entry, d3, flag_bytes;
    };
    const Case cases[] = {
        {0x005EC8, 3, 3}, {0x005F30, 1, 2}, {0x005FCC, 0, 1}, {0x006000, 1, 1}, {0x006104, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        m.d(3) = 0xABCD0000;
        m.d(6) = 0xFFFFFFFF;
        run_to_tail(m, c.entry);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.a(2), DATA + 32 + c.flag_bytes);
        EXPECT_EQ(m.d(4), 0x00010000u);
    }
}

// With D4 = $00010045 a written word of $FFBB or more carries into the address: the copy at
// $006110 writes unit 14's tile word $FFC0 and then its attribute word two words on, where the
// copy at $006114 (the same unit without the decode) writes it one word on.
TEST(SpriteColumnWriter11Copies, ChangedStepCarriesIntoTheAddress) {
    for (uint32_t entry : {0x006110u, 0x006114u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        clear_vram();
        const Object o = load_column_state(m, SPRITE);
        m.write8(DATA, 0xC0);
        m.d(5) = B << 16 | 0xFF00;
        run_to_tail(m, entry);
        const uint32_t step = entry == 0x006110 ? 2 : 1;
        EXPECT_EQ(vram(B), 0xFFC0);
        EXPECT_EQ(vram(B + step), sprite_word_of(o, 0));
        EXPECT_EQ(vram(B + step + 1), tile_word(o, 1));
        EXPECT_EQ(m.d(5) >> 16, B + step + 3);
    }
}

// Copies that build a word on what they find: D5's high byte at unit + 10, the carry at
// unit + 12, D5.W at + 46 and + 48, D5.B and sprite_word at + 32; each writes that word first.
TEST(SpriteColumnWriter11Copies, FirstWordFromWhatTheCopyFinds) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t carry;
        uint16_t d5_low;
        uint16_t first_word;
    };
    const Case cases[] = {
        {"unit 5 + 10: D5's high byte for the tile word", 0x005F38, 0, 0x5600, 0x5640},
        {"unit 8 + 12, carry clear: D5's high byte kept", 0x005FD6, 0, 0x3400, 0x3440},
        {"unit 8 + 12, carry set: CLR.W D5", 0x005FD6, 1, 0x3400, 0x0040},
        {"unit 14 + 16: $00 above the tile byte", 0x006112, 0, 0x3400, 0x0040},
        {"unit 14 + 32: D5.B onto sprite_word as found", 0x006122, 0, 0x0003, 0x0A00},
        {"unit 11 + 46: + 2 wraps", 0x006094, 0, 0xFFFF, 0x0001},
        {"unit 15 + 48: D5 as found", 0x006166, 0, 0x0555, 0x0555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        m.d(2) = 0x1200;
        m.d(5) = B << 16 | c.d5_low;
        set_ccr(m, c.carry);
        run_to_tail(m, c.entry);
        EXPECT_EQ(vram(B), c.first_word);
    }
}

// The copy at unit 5 + 16 takes one flag bit in unit 5: bit 7 of D1 is unit 5's second bit,
// bits 6 and 5 are unit 6's two.
TEST(SpriteColumnWriter11Copies, OneFlagBitInTheEntryUnit) {
    GameMachine m;
    clear_vram();
    const Object o = load_column_state(m, SPRITE);
    m.d(1) = 0x60;
    run_to_tail(m, 0x005F3E);
    EXPECT_EQ(vram(B), 0x0040);
    EXPECT_EQ(vram(B + 1), sprite_word_of(o, 0));
    EXPECT_EQ(vram(B + 2), 0x0041);
    EXPECT_EQ(vram(B + 3), sprite_word_of(o, 1) + 2);
    EXPECT_EQ(vram(B + 4), tile_word(o, 2));
}

// Unit 8 entered at its DBF with D3 = 0 ends as the copy at its flag byte load does, 14 cycles
// and one instruction dearer.
TEST(SpriteColumnWriter11Copies, ExpiredDbfMatchesTheLoadCopy) {
    uint32_t regs[2][16];
    Counters cost[2];
    const uint32_t entries[2] = {0x005FCA, 0x005FCE};
    for (int i = 0; i < 2; ++i) {
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        m.d(3) = 0;
        m.write8(DATA + 32, 0xB4);
        const Counters before = counters();
        run_to_tail(m, entries[i]);
        cost[i] = {cpu.cycles - before.cycles, cpu.instr_count - before.instructions};
        for (int r = 0; r < 16; ++r) regs[i][r] = cpu.m68k_regs[r];
    }
    for (int r = 0; r < 16; ++r) EXPECT_EQ(regs[0][r], regs[1][r]) << "register " << r;
    EXPECT_EQ(cost[0].cycles - cost[1].cycles, 14);
    EXPECT_EQ(cost[0].instructions - cost[1].instructions, 1u);
}

// A copy entered with the budget already spent still writes its column; a verified replay of
// the misaligned ones shows no difference from the processor.
TEST(SpriteColumnWriter11Copies, BudgetSpentAtEntryAndVerifiedReplays) {
    {
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        m.run_block(0x005FCA, cpu.cycles - 1);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(words_written(), 16u);
    }
    for (uint32_t entry : {0x005EC8u, 0x005EF2u, 0x005F30u, 0x005FD8u, 0x006104u, 0x006110u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        expect_verified_block(m, entry);
    }
}

// The entries in a DBF's displacement against the copy at the MOVEQ #3,D3 behind them: the same
// registers, flags and words, 8 cycles and one instruction more; where those 8 cycles reach the
// budget at the back edge, the decode stops at the loop head and the other runs it on.
TEST(SpriteColumnWriter11Copies, DbfDisplacementEntriesCostOneOri) {
    struct Case {
        uint32_t inside, behind;
        int64_t behind_to_back_edge;  // from the MOVEQ to the taken DBF D7, the tail skipped
    };
    const Case cases[] = {{0x005F30, 0x005F34, 1588 + 58}, {0x005FCC, 0x005FD0, 1146 + 58},
                          {0x006000, 0x006004, 1004 + 58}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.inside);
        uint32_t regs[2][16];
        Counters cost[2];
        uint32_t pcs[2];
        const uint32_t entries[2] = {c.inside, c.behind};
        for (int i = 0; i < 2; ++i) {
            GameMachine m;
            clear_vram();
            load_column_state(m, SPRITE);
            m.write8(RECORD + 13, 0xFF);
            m.a(3) = unit(9);
            m.d(6) = 0x12345678;
            m.d(7) = 1;
            const Counters before = counters();
            m.run_block(entries[i], cpu.cycles + c.behind_to_back_edge + 4);
            cost[i] = {cpu.cycles - before.cycles, cpu.instr_count - before.instructions};
            for (int r = 0; r < 16; ++r) regs[i][r] = cpu.m68k_regs[r];
            pcs[i] = m.pc();
        }
        EXPECT_EQ(pcs[0], HEAD) << "the decode's 8 cycles reach the budget";
        EXPECT_EQ(pcs[1], unit(9));
        EXPECT_EQ(cost[0].cycles, c.behind_to_back_edge + 8);
        EXPECT_EQ(cost[1].cycles, c.behind_to_back_edge + 22);
        EXPECT_EQ(cost[0].instructions + 1, cost[1].instructions) << "one more, but no loop head";
        for (int r = 0; r < 16; ++r) {
            if (r != 5) {
                EXPECT_EQ(regs[0][r], regs[1][r]) << "register " << r;
            }
        }
        EXPECT_EQ(regs[0][5] & 0xFFC00000, regs[1][5]) << "D5 masked only by the loop head";
        EXPECT_EQ(regs[0][6], 0u) << "D6 from the column end: MOVEQ #1, + $FF";
    }
}

}  // namespace
