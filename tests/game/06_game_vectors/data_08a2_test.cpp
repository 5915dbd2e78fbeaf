// Entries in the data words at $0008A2-$0008BF and $0008D2-$000917: each runs what the words
// decode to from its entry up to the first transfer of control, with the 68000's effects,
// accesses and counts. The paths through the unknown words at $000904 and $00090E-$000915 are
// written by hand and are also checked against the interpreter for every encoding that fits
// what those words are known to do.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "core/entry_lookup.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint32_t RETURN = 0x00ABCDEF;  // the long on top of the stack: what an RTS pops
constexpr uint32_t GLOBALS = 0x108000;  // A5
constexpr uint32_t A0_AT = 0x104000;
constexpr uint32_t A1_AT = 0x104100;
constexpr uint32_t A2_AT = 0x104200;
constexpr uint32_t A3_AT = 0x104300;
constexpr uint32_t A4_AT = 0x104400;
constexpr uint32_t LOADED_A0 = 0x0000ABC0;  // the long at A5 + $53 (words at $108052, $108054)
constexpr uint32_t PC_TABLE_LONG = 0x00005678;  // the long at $000928 = $00092C + D0.W ($FFFC)

uint16_t ccr() { return compose_sr(cpu.m68k_flags) & 0x1F; }

std::vector<uint8_t> work_ram() { return std::vector<uint8_t>(get_work_ram(), get_work_ram() + 0x10000); }

// Registers in work RAM, D0.W = $FFFC (a negative index into the PC-relative table), the
// return address on the stack and a pattern in the memory the registers address.
void fixture(GameMachine& m, uint16_t sr) {
    m.d(0) = 0x1234FFFC;
    m.d(1) = 0x11111111;
    m.d(2) = 0x00000020;
    m.d(3) = 0x33333333;
    m.d(4) = 0x44444444;
    m.d(5) = 0x55555555;
    m.d(6) = 0x66666666;
    m.d(7) = 0x77777777;
    m.a(0) = A0_AT;
    m.a(1) = A1_AT;
    m.a(2) = A2_AT;
    m.a(3) = A3_AT;
    m.a(4) = A4_AT;
    m.a(6) = 0x106000;
    for (uint32_t a = 0x104000; a < 0x108000; ++a) m.write8(a, static_cast<uint8_t>(a * 37 + 11));
    m.write32(GLOBALS + 0x52, LOADED_A0);
    m.write32(STACK, RETURN);
    m.patch_rom(0x000928, {PC_TABLE_LONG >> 16, PC_TABLE_LONG & 0xFFFF});
    set_sr(sr);
}

void expect_log(const AccessLogEntry* log, size_t count, const std::vector<AccessLogEntry>& expected) {
    ASSERT_EQ(count, expected.size());
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "access " << i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, expected[i].size);
        EXPECT_EQ(log[i].addr, expected[i].addr);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
}

// ---- Every entry: where it goes, what it pushes or pops, and its totals ----------------------

TEST(DataWords08A2, EveryEntryEndsWhereItsWordsSayWithItsPathTotals) {
    enum Ends { POPS, PUSHES, BRANCHES };
    struct Case {
        uint32_t entry;
        uint16_t sr;
        Ends ends;
        uint32_t next_pc;  // POPS: RETURN
        uint32_t pushed;   // PUSHES: the return address left on the stack
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t JSR_TARGET = 0x65005EF2;
    const Case cases[] = {
        {0x0008A2, 0x2700, PUSHES, JSR_TARGET, 0x000008B8, 72, 4},
        {0x0008A4, 0x2700, BRANCHES, 0x00005BD3, 0, 10, 1},
        {0x0008A4, 0x2704, POPS, RETURN, 0, 116, 7},
        {0x0008A6, 0x2700, PUSHES, JSR_TARGET, 0x000008B8, 56, 3},
        {0x0008A8, 0x2700, POPS, RETURN, 0, 104, 6},
        {0x0008AA, 0x2700, PUSHES, JSR_TARGET, 0x000008B8, 40, 2},
        {0x0008AC, 0x2700, POPS, RETURN, 0, 88, 5},
        {0x0008B0, 0x2700, POPS, RETURN, 0, 72, 4},
        {0x0008B2, 0x2700, PUSHES, JSR_TARGET, 0x000008B8, 20, 1},
        {0x0008B4, 0x2700, POPS, RETURN, 0, 48, 3},
        {0x0008B6, 0x2700, POPS, RETURN, 0, 42, 3},
        {0x0008B8, 0x2700, POPS, RETURN, 0, 36, 2},
        {0x0008BA, 0x2700, POPS, RETURN, 0, 24, 2},
        {0x0008BE, 0x2700, POPS, RETURN, 0, 16, 1},
        {0x0008D2, 0x2700, PUSHES, LOADED_A0, 0x000008E0, 64, 4},
        {0x0008D4, 0x2700, POPS, RETURN, 0, 16, 1},
        {0x0008D6, 0x2700, PUSHES, LOADED_A0, 0x000008E0, 48, 3},
        {0x0008D8, 0x2700, PUSHES, A0_AT, 0x000008E0, 32, 2},
        {0x0008DA, 0x2700, PUSHES, LOADED_A0, 0x000008E0, 32, 2},
        {0x0008DC, 0x2700, POPS, RETURN, 0, 216, 12},
        {0x0008DE, 0x2700, PUSHES, A0_AT, 0x000008E0, 16, 1},
        {0x0008E0, 0x2700, POPS, RETURN, 0, 200, 11},
        {0x0008E2, 0x2700, PUSHES, 0x000008ED, 0x000008EC, 34, 3},
        {0x0008E4, 0x2700, POPS, RETURN, 0, 182, 11},
        {0x0008E6, 0x2700, PUSHES, 0x000008ED, 0x000008EC, 26, 2},
        {0x0008E8, 0x2700, POPS, RETURN, 0, 166, 10},
        {0x0008EA, 0x2700, PUSHES, 0x000008ED, 0x000008EC, 18, 1},
        {0x0008EC, 0x2700, POPS, RETURN, 0, 150, 10},
        {0x0008EE, 0x2700, PUSHES, PC_TABLE_LONG, 0x000008FC, 54, 4},
        {0x0008F0, 0x2700, POPS, RETURN, 0, 134, 9},
        {0x0008F2, 0x2700, PUSHES, PC_TABLE_LONG, 0x000008FC, 42, 3},
        {0x0008F4, 0x2700, POPS, RETURN, 0, 126, 9},
        {0x0008F6, 0x2700, PUSHES, PC_TABLE_LONG, 0x000008FC, 34, 2},
        {0x0008F8, 0x2700, POPS, RETURN, 0, 102, 8},
        {0x0008FA, 0x2700, PUSHES, A0_AT, 0x000008FC, 16, 1},
        {0x0008FC, 0x2700, POPS, RETURN, 0, 68, 7},
        {0x0008FE, 0x2700, POPS, RETURN, 0, 80, 7},
        {0x000900, 0x2700, POPS, RETURN, 0, 60, 7},
        {0x000902, 0x2700, POPS, RETURN, 0, 56, 6},
        {0x000904, 0x2700, POPS, RETURN, 0, 52, 6},
        {0x000906, 0x2700, POPS, RETURN, 0, 48, 5},
        {0x000908, 0x2700, PUSHES, 0x00000002, 0x0000090E, 20, 1},
        {0x00090A, 0x2700, POPS, RETURN, 0, 40, 4},
        {0x00090E, 0x2700, POPS, RETURN, 0, 32, 3},
        {0x000916, 0x2700, POPS, RETURN, 0, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " SR $" << c.sr);
        GameMachine m;
        fixture(m, c.sr);
        const Counters start = counters();

        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        switch (c.ends) {
        case POPS: EXPECT_EQ(m.a(7), STACK + 4); break;
        case BRANCHES: EXPECT_EQ(m.a(7), STACK); break;
        case PUSHES: {
            // $0008A2 first takes A7 up by 2 with its (A7)+.
            const uint32_t below = (c.entry == 0x0008A2 ? STACK + 2 : STACK) - 4;
            EXPECT_EQ(m.a(7), below);
            EXPECT_EQ(m.read32(below), c.pushed);
            break;
        }
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

// ---- The stated effects, access by access -----------------------------------------------------

TEST(DataWords08A2, NotEqualAtTheFirstBranchLeavesEverythingAsItWas) {
    GameMachine m;
    fixture(m, 0x271B);  // Z clear, every other flag set
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    access_log_begin();
    m.run_block(0x0008A4);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    EXPECT_EQ(count, 0u);
    std::vector<uint32_t> expected = before;
    expected[REG_PC] = 0x00005BD3;
    EXPECT_EQ(registers(), expected);
    EXPECT_EQ(ccr(), 0x1B);
    expect_added(start, 10, 1);
}

// ORI.B #$00,(A7)+ reads and rewrites the byte on top of the stack and lifts A7 by 2; SUBQ.B
// counts down the byte at A5 + $18; MOVE.B #$6C goes to the device address $3A00A4; the JSR
// pushes $000008B8 two bytes above where the stack began.
TEST(DataWords08A2, FromTheFirstWordTheStackByteIsRewrittenAndTheCounterDecremented) {
    struct Case {
        uint8_t counter;
        uint8_t after;
        uint16_t sr;
        uint16_t ccr_after;  // MOVE.B clears N Z V C; X is SUBQ.B's borrow
    };
    const Case cases[] = {{0x00, 0xFF, 0x2700, 0x10}, {0x05, 0x04, 0x271F, 0x00}, {0x01, 0x00, 0x2700, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "counter $" << int{c.counter});
        GameMachine m;
        fixture(m, c.sr);
        m.write8(GLOBALS + 0x18, c.counter);
        const uint8_t stack_byte = m.read8(STACK);
        const Counters start = counters();

        access_log_begin();
        m.run_block(0x0008A2);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count,
                   {
                       {0, 1, STACK, stack_byte},
                       {1, 1, STACK, stack_byte},
                       {0, 1, GLOBALS + 0x18, c.counter},
                       {1, 1, GLOBALS + 0x18, c.after},
                       {1, 1, 0x3A00A4, 0x6C},
                       {1, 2, STACK - 2, 0x0000},
                       {1, 2, STACK, 0x08B8},
                   });
        EXPECT_EQ(m.read8(GLOBALS + 0x18), c.after);
        EXPECT_EQ(m.a(7), STACK - 2);
        EXPECT_EQ(m.pc(), 0x65005EF2u);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_added(start, 72, 4);
    }
}

// MOVEA.L $0053(A5),A0 reads the words at A5 + $52 and A5 + $54; the next PC is the A0 loaded.
TEST(DataWords08A2, OddLongReadLoadsA0FromTheTwoWordsBelowAndCallsIt) {
    GameMachine m;
    fixture(m, 0x2715);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    access_log_begin();
    m.run_block(0x0008DA);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    expect_log(log, count,
               {
                   {0, 2, GLOBALS + 0x52, LOADED_A0 >> 16},
                   {0, 2, GLOBALS + 0x54, LOADED_A0 & 0xFFFF},
                   {1, 2, STACK - 4, 0x0000},
                   {1, 2, STACK - 2, 0x08E0},
               });
    std::vector<uint32_t> expected = before;
    expected[REG_A0] = LOADED_A0;
    expected[REG_A7] = STACK - 4;
    expected[REG_PC] = LOADED_A0;
    EXPECT_EQ(registers(), expected);
    EXPECT_EQ(ccr(), 0x15) << "MOVEA changes no flag";
    expect_added(start, 32, 2);
}

// MOVEA.L $34(PC,D0.W),A0 with D0.W = $FFFC reads the long at $000928 from the program ROM.
TEST(DataWords08A2, PcRelativeLoadWithNegativeIndexCallsTheLongBelowTheTable) {
    GameMachine m;
    fixture(m, 0x2700);
    const Counters start = counters();

    access_log_begin();
    m.run_block(0x0008F6);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    expect_log(log, count,
               {
                   {0, 2, 0x000928, PC_TABLE_LONG >> 16},
                   {0, 2, 0x00092A, PC_TABLE_LONG & 0xFFFF},
                   {1, 2, STACK - 4, 0x0000},
                   {1, 2, STACK - 2, 0x08FC},
               });
    EXPECT_EQ(m.a(0), PC_TABLE_LONG);
    EXPECT_EQ(m.pc(), PC_TABLE_LONG);
    expect_added(start, 34, 2);
}

// ORI.W #$0005,$4EB9.W: the word at $004EB8 is read, ORed and written to the program ROM, which
// keeps it; then the RTS.
TEST(DataWords08A2, OrIntoTheOddAbsoluteShortWordLeavesTheRomAsItWas) {
    struct Case {
        uint16_t rom_word;
        uint16_t ored;
        uint16_t ccr_after;
    };
    const Case cases[] = {{0x1230, 0x1235, 0x10}, {0x8000, 0x8005, 0x18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "word $" << c.rom_word);
        GameMachine m;
        fixture(m, 0x2713);  // X kept, V C cleared
        // The word is placed code, which the ORI reads as data: other words show its flags.
        m.patch_placed_rom(0x004EB8, {c.rom_word});
        const Counters start = counters();

        access_log_begin();
        m.run_block(0x0008B8);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count,
                   {
                       {0, 2, 0x004EB8, c.rom_word},
                       {1, 2, 0x004EB8, c.ored},
                       {0, 2, STACK, RETURN >> 16},
                       {0, 2, STACK + 2, RETURN & 0xFFFF},
                   });
        EXPECT_EQ(m.read16(0x004EB8), c.rom_word);
        EXPECT_EQ(ccr(), c.ccr_after);
        EXPECT_EQ(m.pc(), RETURN);
        expect_added(start, 36, 2);
    }
}

// From $0008FC: MOVE.L #$00900005,D0 and the ORI.B masks $00 (into D6), $B9, $02 and $BE
// (into D0) leave D0 = $009000BF, N set, Z V C clear, X as found.
TEST(DataWords08A2, FromTheMoveLongD0EndsWithItsLowByteOrMasks) {
    for (uint16_t sr : {0x2700, 0x2717}) {
        SCOPED_TRACE(testing::Message() << std::hex << "SR $" << sr);
        GameMachine m;
        fixture(m, sr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(0x0008FC);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count, {{0, 2, STACK, RETURN >> 16}, {0, 2, STACK + 2, RETURN & 0xFFFF}});
        std::vector<uint32_t> expected = before;
        expected[REG_D0] = 0x009000BF;
        expected[REG_A7] = STACK + 4;
        expected[REG_PC] = RETURN;
        EXPECT_EQ(registers(), expected) << "D5 and D6 unchanged";
        EXPECT_EQ(ccr(), (sr & 0x10) | 0x08);
        expect_added(start, 68, 7);
    }
}

// The longest hand-written path: ORI.W to (A3), ORI.L at odd addresses (each word at the even
// address below, high word first, read before write), ORI.B through a negative index, ORI.L to
// (A0), the words at $000904-$000915 that touch no memory, then the RTS.
TEST(DataWords08A2, OrsIntoMemoryFromTheRegistersInOrderThenReturn) {
    GameMachine m;
    fixture(m, 0x2700);
    m.d(2) = 0x0000FFF0;  // $3C(A4,D2.W) = A4 + $2C
    const uint16_t w_a3 = m.read16(A3_AT);
    const uint32_t l_index = m.read32(A4_AT - 4);  // $01(A4,D0.W) with D0.W = $FFFC: A4 - 3
    const uint32_t l_a1 = m.read32(A1_AT + 0x322C);
    const uint32_t l_a0 = m.read32(A0_AT + 0x207A);
    const uint8_t b_index = m.read8(A4_AT + 0x2C);
    const uint32_t l_a0_plain = m.read32(A0_AT);
    const Counters start = counters();

    access_log_begin();
    m.run_block(0x0008DC);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    const uint32_t l_index_or = l_index | 0x0000422C;
    const uint32_t l_a1_or = l_a1 | 0x6101422C;
    const uint32_t l_a0_or = l_a0 | 0x43ED42AC;
    const uint32_t l_a0_plain_or = l_a0_plain | 0x00050006;
    expect_log(log, count,
               {
                   {0, 2, A3_AT, w_a3},
                   {1, 2, A3_AT, static_cast<uint16_t>(w_a3 | 0x4E90)},
                   {0, 2, A4_AT - 4, l_index >> 16},
                   {0, 2, A4_AT - 2, l_index & 0xFFFF},
                   {1, 2, A4_AT - 4, l_index_or >> 16},
                   {1, 2, A4_AT - 2, l_index_or & 0xFFFF},
                   {0, 2, A1_AT + 0x322C, l_a1 >> 16},
                   {0, 2, A1_AT + 0x322E, l_a1 & 0xFFFF},
                   {1, 2, A1_AT + 0x322C, l_a1_or >> 16},
                   {1, 2, A1_AT + 0x322E, l_a1_or & 0xFFFF},
                   {0, 2, A0_AT + 0x207A, l_a0 >> 16},
                   {0, 2, A0_AT + 0x207C, l_a0 & 0xFFFF},
                   {1, 2, A0_AT + 0x207A, l_a0_or >> 16},
                   {1, 2, A0_AT + 0x207C, l_a0_or & 0xFFFF},
                   {0, 1, A4_AT + 0x2C, b_index},
                   {1, 1, A4_AT + 0x2C, static_cast<uint8_t>(b_index | 0x90)},
                   {0, 2, A0_AT, l_a0_plain >> 16},
                   {0, 2, A0_AT + 2, l_a0_plain & 0xFFFF},
                   {1, 2, A0_AT, l_a0_plain_or >> 16},
                   {1, 2, A0_AT + 2, l_a0_plain_or & 0xFFFF},
                   {0, 2, STACK, RETURN >> 16},
                   {0, 2, STACK + 2, RETURN & 0xFFFF},
               });
    EXPECT_EQ(m.d(0), 0x1234FFFFu) << "ORI.B #$B9, #$02, #$BE into $FC";
    EXPECT_EQ(ccr(), 0x08);
    expect_added(start, 216, 12);
}

// CLR writes without reading first: the byte at A4 + 1, the byte at A4 + $322D, the long at
// A4 + $207B (two words at the even address below).
TEST(DataWords08A2, ClearsWriteWithoutReading) {
    struct Case {
        uint32_t entry;
        std::vector<AccessLogEntry> first;
    };
    const Case cases[] = {
        {0x0008E4, {{1, 1, A4_AT + 1, 0}}},
        {0x0008EC, {{1, 1, A4_AT + 0x322D, 0}}},
        {0x0008F4, {{1, 2, A4_AT + 0x207A, 0}, {1, 2, A4_AT + 0x207C, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        fixture(m, 0x2700);
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_GE(count, c.first.size());
        expect_log(log, c.first.size(), c.first);
    }
}

// ---- Carry set at $0008B4: the end of sprite tile-column writer 13 ---------------------------

constexpr uint32_t SPRITE_TABLE_INDEX = 0x107662;
constexpr uint32_t COLUMN_TAIL = 0x00712E;
constexpr uint32_t LOOP_HEAD = 0x00654A;
constexpr uint32_t STEP_15 = 0x0067C8;  // A3 for one tile a column

struct WriterRun {
    uint8_t flags_byte;     // D1's low byte at entry
    uint16_t countdown;     // D3's low word: 0 fetches a flag byte for the second tile
    uint8_t fetched_byte;   // the byte at A2
    uint8_t byte_13;        // of the column record: $FF skips the tail
    uint16_t columns_left;  // D7's low word
};

void writer_fixture(GameMachine& m, const WriterRun& r) {
    fixture(m, 0x2701);  // carry set
    m.d(0) = 0x00400000;
    m.d(1) = 0xAAAAAA00u | r.flags_byte;
    m.d(2) = 0x00000F00;
    m.d(3) = 0x33330000u | r.countdown;
    m.d(4) = 0x00010000;
    m.d(5) = 0x70005678;  // the first tile's number already in the low word
    m.d(7) = r.columns_left;
    m.a(3) = STEP_15;
    m.a(6) = VRAM_ADDRESS;
    m.write16(A0_AT, 0x1234);
    m.write8(A2_AT, r.fetched_byte);
    m.write8(A4_AT + 13, r.byte_13);
    m.write16(SPRITE_TABLE_INDEX, 0x0010);
}

// The two tiles written: the first's number and attribute word, then the second's.
std::vector<AccessLogEntry> tile_writes(uint16_t first_attribute, bool fetch, uint8_t fetched,
                                        uint16_t second_attribute) {
    std::vector<AccessLogEntry> w = {
        {1, 2, VRAM_ADDRESS, 0x7000}, {1, 2, VRAM_DATA, 0x5678},
        {1, 2, VRAM_ADDRESS, 0x7001}, {1, 2, VRAM_DATA, first_attribute},
    };
    if (fetch) w.push_back({0, 1, A2_AT, fetched});
    const std::vector<AccessLogEntry> second = {
        {0, 2, A0_AT, 0x1234},
        {1, 2, VRAM_ADDRESS, 0x7002}, {1, 2, VRAM_DATA, 0x1234},
        {1, 2, VRAM_ADDRESS, 0x7003}, {1, 2, VRAM_DATA, second_attribute},
        {0, 1, A4_AT + 13, 0},  // value filled in by the caller
    };
    w.insert(w.end(), second.begin(), second.end());
    return w;
}

TEST(DataWords08A2, CarrySetRunsTheEndOfTheColumnWriterToItsExits) {
    struct Case {
        const char* what;
        WriterRun run;
        int64_t budget;
        uint32_t next_pc;
        uint16_t first_attribute;
        uint16_t second_attribute;
        uint32_t d5_after;
        uint16_t d7_after;
        uint16_t index_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"tail called", {0x00, 1, 0x00, 0x00, 0}, INT64_MAX, COLUMN_TAIL, 0x0F00, 0x0F00, 0x70040F00, 0, 0x0010,
         226, 27},
        {"flag bits and a fetch, no tail, last column", {0x40, 0, 0x80, 0xFF, 0}, INT64_MAX, RETURN, 0x0F02,
         0x0F10, 0x70440F10, 0xFFFF, 0x0011, 290, 34},
        {"no tail, next column", {0x00, 1, 0x00, 0xFF, 1}, INT64_MAX, STEP_15, 0x0F00, 0x0F00, 0x70400000, 0, 0x0011,
         260, 31},
        {"no tail, budget reached at the column loop", {0x00, 1, 0x00, 0xFF, 1}, 0, LOOP_HEAD, 0x0F00, 0x0F00,
         0x70440F00, 0, 0x0011, 238, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        writer_fixture(m, c.run);
        const Counters start = counters();

        access_log_begin();
        m.run_block(0x0008B4, c.budget);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        std::vector<AccessLogEntry> expected =
            tile_writes(c.first_attribute, c.run.countdown == 0, c.run.fetched_byte, c.second_attribute);
        expected.back().value = c.run.byte_13;
        if (c.next_pc == COLUMN_TAIL) {
            expected.push_back({1, 2, STACK - 4, 0x0000});
            expected.push_back({1, 2, STACK - 2, 0x6800});
        } else {
            expected.push_back({0, 2, SPRITE_TABLE_INDEX, 0x0010});
            expected.push_back({1, 2, SPRITE_TABLE_INDEX, 0x0011});
            if (c.next_pc == RETURN) {
                expected.push_back({0, 2, STACK, RETURN >> 16});
                expected.push_back({0, 2, STACK + 2, RETURN & 0xFFFF});
            }
        }
        expect_log(log, count, expected);

        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(m.d(2) & 0xFFFF, c.second_attribute);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), c.index_after);
        EXPECT_EQ(m.d(6), c.run.byte_13 == 0xFF ? 0u : 1u + c.run.byte_13);
        EXPECT_EQ(m.a(0), A0_AT + 2);
        EXPECT_EQ(m.a(2), A2_AT + (c.run.countdown == 0 ? 1 : 0));
        EXPECT_EQ(m.d(3) & 0xFFFF, c.run.countdown == 0 ? 3u : c.run.countdown - 1u);
        EXPECT_EQ(m.d(7), c.d7_after);
        EXPECT_EQ(m.a(7), c.next_pc == COLUMN_TAIL ? STACK - 4 : c.next_pc == RETURN ? STACK + 4 : STACK);
        expect_added(start, c.cycles, c.instructions);
    }
}

// ---- The words known only by what they do ------------------------------------------------------

// Every encoding that fits: a two-byte, 4-cycle instruction with low byte $00 that changes no
// register and no flag that the ORI.B after it keeps; two ORI.B #,D0 whose masks make $BE. The
// hand-written routines must leave what the interpreter leaves with any of them in the image.
TEST(DataWords08A2, HandWrittenPathsMatchTheInterpreterOnEveryFittingEncoding) {
    struct Encoding {
        const char* what;
        uint16_t word_904;
        uint16_t mask_90e;
        uint16_t mask_912;
    };
    const Encoding encodings[] = {
        {"TST.B D0; $BE, $00", 0x4A00, 0x00BE, 0x0000},
        {"MOVE.B D0,D0; $80, $3E", 0x1000, 0x0080, 0x003E},
        {"OR.B D0,D0; $3E, $80", 0x8000, 0x003E, 0x0080},
        {"MOVE.L D0,D0; $BE, $BE", 0x2000, 0x00BE, 0x00BE},
        {"CMP.B D0,D0; $0E, $B0", 0xB000, 0x000E, 0x00B0},
        {"MOVE.W D0,D0; $00, $BE", 0x3000, 0x0000, 0x00BE},
    };
    struct Entry {
        uint32_t entry;
        int instructions;
    };
    const Entry entries[] = {
        {0x0008DC, 12}, {0x0008E0, 11}, {0x0008E4, 11}, {0x0008E8, 10}, {0x0008EC, 10}, {0x0008F0, 9},
        {0x0008F4, 9},  {0x0008F8, 8},  {0x0008FC, 7},  {0x0008FE, 7},  {0x000900, 7},  {0x000902, 6},
        {0x000904, 6},  {0x000906, 5},  {0x000908, 1},  {0x00090A, 4},  {0x00090E, 3},
    };
    struct State {
        uint32_t d0;
        uint32_t d6;
        uint16_t sr;
    };
    const State states[] = {{0x1234FFFC, 0x66666600, 0x2700}, {0x8765FF80, 0x000000F0, 0x271F}};
    for (const Encoding& e : encodings) {
        for (const Entry& n : entries) {
            for (const State& s : states) {
                SCOPED_TRACE(testing::Message() << e.what << std::hex << ", entry $" << n.entry << ", D0 $" << s.d0
                                                << ", SR $" << s.sr);
                auto prepare = [&](GameMachine& m) {
                    fixture(m, s.sr);
                    m.d(0) = s.d0;
                    m.d(6) = s.d6;
                    m.pc() = n.entry;
                };
                GameMachine native;
                prepare(native);
                const Counters start = counters();
                native.run_block(n.entry);
                const int64_t native_cycles = cpu.cycles - start.cycles;
                EXPECT_EQ(cpu.instr_count - start.instructions, static_cast<uint64_t>(n.instructions));
                const std::vector<uint32_t> native_regs = registers();
                const uint16_t native_sr = compose_sr(cpu.m68k_flags);
                const std::vector<uint8_t> native_ram = work_ram();

                GameMachine interpreted;
                interpreted.patch_rom(0x000904, {e.word_904});
                interpreted.patch_rom(0x00090E, {0x0000, e.mask_90e, 0x0000, e.mask_912});
                prepare(interpreted);
                interp_load_state();
                int64_t cycles = 0;
                for (int i = 0; i < n.instructions; ++i) cycles += m68k_execute(1);
                interp_store_state();

                EXPECT_EQ(native_cycles, cycles);
                EXPECT_EQ(native_regs, registers());
                EXPECT_EQ(native_sr, compose_sr(cpu.m68k_flags));
                EXPECT_TRUE(native_ram == work_ram()) << "work RAM differs";
            }
        }
    }
}

// ---- Wrong entries ----------------------------------------------------------------------------

TEST(DataWords08A2DeathTest, StopTheRunWhenEnteredAtAnotherAddress) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        uint32_t entry;
        uint32_t wrong_pc;
    } cases[] = {
        {0x0008A2, 0x0008A4},  // generated
        {0x0008B4, 0x0067A8},  // generated, inside its extent
        {0x0008DC, 0x0008DE},  // hand-written
        {0x000908, 0x00090A},  // hand-written with two entries
        {0x0008EC, 0x0008ED},  // where the BSR.B at $0008EA sends the dispatcher
    };
    for (const auto& c : cases) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$00");
    }
}

}  // namespace
