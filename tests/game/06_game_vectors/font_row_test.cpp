// The font-a text writer from the head of a row pair: each text line becomes an upper and a
// lower queue row from the two-tile character map, the record is ended by $FFFF, and a budget
// stop at any loop head resumes to the same result. The data words just before it run into the
// writer's header code or restore nine registers and return.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "access_recorder.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint32_t SENTINEL = GameMachine::RETURN_SENTINEL;
constexpr uint32_t QUEUE_OFFSET = 0x1041DA;
constexpr uint32_t QUEUE = 0x1041DC;
constexpr uint32_t CHAR_MAP = 0x0020D2;
constexpr uint32_t STRING = 0x10C000;
constexpr uint32_t CALLER_A2 = 0x00ABCDEE;

constexpr uint32_t ROWS_ENTRY = 0x001704;
constexpr uint32_t UPPER_HEAD = 0x00170A;
constexpr uint32_t LOWER_HEAD = 0x001728;

// Test tiles of the character map: pair i holds upper tile i and lower tile $FF - i, so every
// word of a record tells which pair and which half it came from.
uint8_t upper_tile(unsigned pair) { return static_cast<uint8_t>(pair); }
uint8_t lower_tile(unsigned pair) { return static_cast<uint8_t>(0xFF - pair); }
unsigned pair_of(uint8_t c) { return static_cast<uint8_t>(c - 0x20); }

// Pairs $97-$98 and $EC on are placed code, which the writer reads as data: every pair needs tiles
// of its own to tell them apart.
void install_char_map(GameMachine& m) {
    for (unsigned pair = 0; pair < 256; ++pair)
        m.patch_placed_rom(CHAR_MAP + 2 * pair, {static_cast<uint16_t>(upper_tile(pair) << 8 | lower_tile(pair))});
}

// A string with printable characters, the space, control codes and bytes past the map's text.
uint8_t string_byte(unsigned k) {
    static constexpr uint8_t bytes[] = {0x41, 0x20, 0x1F, 0x00, 0x5A, 0xFF, 0x33, 0x7E, 0x30};
    return bytes[k % std::size(bytes)];
}

void install_string(GameMachine& m, unsigned length) {
    for (unsigned k = 0; k < length; ++k) m.write8(STRING + k, string_byte(k));
}

void set_flags(int x, int n, int z, int v, int c) {
    cpu.m68k_flags[FLAG_X] = static_cast<uint8_t>(x);
    cpu.m68k_flags[FLAG_N] = static_cast<uint8_t>(n);
    cpu.m68k_flags[FLAG_Z] = static_cast<uint8_t>(z);
    cpu.m68k_flags[FLAG_V] = static_cast<uint8_t>(v);
    cpu.m68k_flags[FLAG_C] = static_cast<uint8_t>(c);
}

void expect_flags(int x, int n, int z, int v, int c) {
    EXPECT_EQ(cpu.m68k_flags[FLAG_X], x) << "X";
    EXPECT_EQ(cpu.m68k_flags[FLAG_N], n) << "N";
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], z) << "Z";
    EXPECT_EQ(cpu.m68k_flags[FLAG_V], v) << "V";
    EXPECT_EQ(cpu.m68k_flags[FLAG_C], c) << "C";
}

// The writer's state at the head of a row pair: the caller's A2 and the return address on the
// stack, the header already in the queue.
struct RowState {
    unsigned chars;        // characters per row
    unsigned pairs;        // row pairs from this one on
    uint16_t offset;       // transfer_queue_offset
    uint32_t record;       // A1: where the next tile word goes
};

constexpr uint32_t D0_IN = 0xABCD4C11;  // attribute $4C in bits 15-8
constexpr uint32_t D1_HIGH = 0x12340000;
constexpr uint32_t D2_HIGH = 0x56780000;
constexpr uint32_t D3_IN = 0x9ABC7777;

void enter_rows(GameMachine& m, const RowState& s) {
    install_char_map(m);
    install_string(m, s.chars * s.pairs);
    m.write16(QUEUE_OFFSET, s.offset);
    for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0200u * static_cast<uint32_t>(i + 1);
    m.d(0) = D0_IN;
    m.d(1) = D1_HIGH | static_cast<uint16_t>(s.chars - 1);
    m.d(2) = D2_HIGH | static_cast<uint16_t>(s.pairs - 1);
    m.d(3) = D3_IN;
    m.d(4) = 0xFFFFFFFF;
    m.a(0) = STRING;
    m.a(1) = s.record;
    m.a(2) = CHAR_MAP;
    m.a(5) = 0x108000;
    m.a(7) = STACK - 8;
    m.write32(STACK - 4, SENTINEL);
    m.write32(STACK - 8, CALLER_A2);
    set_flags(1, 0, 1, 1, 1);
}

// The record's tile words, the end marker and the state after the RTS.
void expect_rows_written(GameMachine& m, const RowState& s, const std::vector<uint32_t>& before) {
    const unsigned n = s.chars;
    uint32_t at = s.record;
    for (unsigned p = 0; p < s.pairs; ++p) {
        for (int half = 0; half < 2; ++half) {
            for (unsigned k = 0; k < n; ++k) {
                const unsigned pair = pair_of(string_byte(p * n + k));
                const uint8_t tile = half == 0 ? upper_tile(pair) : lower_tile(pair);
                ASSERT_EQ(m.read16(at), 0x4C00 | tile) << "row pair " << p << (half ? " lower" : " upper")
                                                       << " character " << k;
                at += 2;
            }
        }
    }
    EXPECT_EQ(m.read16(at), 0xFFFF) << "end marker";
    const uint16_t offset = static_cast<uint16_t>(s.offset + 4 * n * s.pairs);
    EXPECT_EQ(m.read16(QUEUE_OFFSET), offset) << "the marker is not counted";

    const unsigned last_pair = pair_of(string_byte(n * s.pairs - 1));
    EXPECT_EQ(m.pc(), SENTINEL);
    EXPECT_EQ(m.a(7), STACK);
    EXPECT_EQ(m.d(0), (D0_IN & 0xFFFFFF00) | lower_tile(last_pair));
    EXPECT_EQ(m.d(1), before[1]);
    EXPECT_EQ(m.d(2), D2_HIGH | 0xFFFF);
    EXPECT_EQ(m.d(3), (D3_IN & 0xFFFF0000) | 0xFFFF);
    EXPECT_EQ(m.d(4), 2 * last_pair);
    EXPECT_EQ(m.a(0), STRING + n * s.pairs);
    EXPECT_EQ(m.a(1), at);
    EXPECT_EQ(m.a(2), CALLER_A2);
    for (int r : {5, 6, 7, 8 + 3, 8 + 4, 8 + 5, 8 + 6}) EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
    // X is the carry of the last addition to the offset word: it went from offset - 2 to offset.
    const int carry = offset < 2 ? 1 : 0;
    expect_flags(carry, 1, 0, 0, 0);
}

int64_t rows_cycles(unsigned n, unsigned pairs) { return 144 * n * pairs + 62 * pairs + 52; }
uint64_t rows_instructions(unsigned n, unsigned pairs) { return 16 * n * pairs + 5 * pairs + 3; }

const RowState ROW_CASES[] = {
    {1, 1, 0x0006, QUEUE + 6},
    {3, 1, 0x0006, QUEUE + 6},
    {4, 3, 0x0120, QUEUE + 0x120},
    {9, 2, 0xFFE8, QUEUE + 0x20},  // the offset word wraps before the last word: X clear
    {2, 1, 0xFFF8, QUEUE + 0x40},  // the last addition wraps it to 0: X set
};

// ---- The row-pair loop ----------------------------------------------------------------------

TEST(FontRowLoop, WritesEveryRowPairAndReturnsInOneBlock) {
    for (const RowState& s : ROW_CASES) {
        SCOPED_TRACE(testing::Message() << s.chars << " characters, " << s.pairs << " row pairs, offset $"
                                        << std::hex << s.offset);
        GameMachine m;
        enter_rows(m, s);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(ROWS_ENTRY);
        expect_rows_written(m, s, before);
        EXPECT_EQ(cpu.cycles - start.cycles, rows_cycles(s.chars, s.pairs));
        EXPECT_EQ(cpu.instr_count - start.instructions, rows_instructions(s.chars, s.pairs));
    }
}

// With no budget left every taken branch back stops at its loop head; the entry table takes
// each head back to a routine that goes on, to the same record, state and totals.
TEST(FontRowLoop, ResumesFromEveryBudgetStopToTheSameResult) {
    for (const RowState& s : ROW_CASES) {
        SCOPED_TRACE(testing::Message() << s.chars << " characters, " << s.pairs << " row pairs");
        GameMachine m;
        enter_rows(m, s);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.pc() = ROWS_ENTRY;
        int blocks = 0;
        while (m.pc() != SENTINEL && blocks < 10000) {
            m.run_block(m.pc(), cpu.cycles);
            ++blocks;
        }
        expect_rows_written(m, s, before);
        EXPECT_EQ(cpu.cycles - start.cycles, rows_cycles(s.chars, s.pairs));
        EXPECT_EQ(cpu.instr_count - start.instructions, rows_instructions(s.chars, s.pairs));
        // One block per taken branch back, and the last one.
        EXPECT_EQ(blocks, static_cast<int>(2 * (s.chars - 1) * s.pairs + s.pairs));
    }
}

// Two characters, two row pairs, no budget: where each block stops, what it costs, and what the
// stack holds there.
TEST(FontRowLoop, StopsAtEachLoopHeadWithTheStatedCosts) {
    struct Block {
        uint32_t from;
        uint32_t stops_at;
        int64_t cycles;
        uint64_t instructions;
        bool string_saved;  // the row pair's string address is on the stack
        uint32_t a0;
        uint16_t d3;
    };
    const Block blocks[] = {
        {ROWS_ENTRY, UPPER_HEAD, 20 + 72, 2 + 8, true, STRING + 1, 0},
        {UPPER_HEAD, LOWER_HEAD, 100 + 72, 10 + 8, false, STRING + 1, 0},
        {LOWER_HEAD, ROWS_ENTRY, 86, 9, false, STRING + 2, 0xFFFF},
        {ROWS_ENTRY, UPPER_HEAD, 20 + 72, 2 + 8, true, STRING + 3, 0},
        {UPPER_HEAD, LOWER_HEAD, 100 + 72, 10 + 8, false, STRING + 3, 0},
        {LOWER_HEAD, SENTINEL, 138, 12, false, STRING + 4, 0xFFFF},
    };
    const RowState s{2, 2, 0x0006, QUEUE + 6};
    GameMachine m;
    enter_rows(m, s);
    const std::vector<uint32_t> before = registers();
    m.pc() = ROWS_ENTRY;
    unsigned words = 0;
    for (const Block& b : blocks) {
        SCOPED_TRACE(testing::Message() << std::hex << "block from $" << b.from);
        ASSERT_EQ(m.pc(), b.from);
        const Counters start = counters();
        m.run_block(b.from, cpu.cycles);
        EXPECT_EQ(m.pc(), b.stops_at);
        EXPECT_EQ(cpu.cycles - start.cycles, b.cycles);
        EXPECT_EQ(cpu.instr_count - start.instructions, b.instructions);
        EXPECT_EQ(m.a(0), b.a0);
        EXPECT_EQ(m.d(3) & 0xFFFF, b.d3);
        if (b.stops_at == SENTINEL) break;
        words += b.from == UPPER_HEAD ? 2 : 1;
        EXPECT_EQ(m.a(1), QUEUE + 6 + 2 * words);
        EXPECT_EQ(m.read16(QUEUE_OFFSET), 0x0006 + 2 * words) << "every stored word is counted";
        EXPECT_EQ(m.read16(m.a(1)), 0) << "no end marker at a stop";
        // The flags at a stop are those of the last addition to the offset word.
        expect_flags(0, 0, 0, 0, 0);
        if (b.string_saved) {
            EXPECT_EQ(m.a(7), STACK - 12);
            EXPECT_EQ(m.read32(m.a(7)), b.a0 - 1) << "the string address saved at the row pair's start";
        } else {
            EXPECT_EQ(m.a(7), STACK - 8);
        }
        EXPECT_EQ(m.read32(STACK - 8), CALLER_A2);
    }
    expect_rows_written(m, s, before);
}

// The first block's bus accesses: the string address pushed low word first, then one character.
TEST(FontRowLoop, SavesTheStringAddressLowWordFirst) {
    const RowState s{3, 1, 0x0040, QUEUE + 6};
    GameMachine m;
    enter_rows(m, s);
    access_log_begin();
    m.run_block(ROWS_ENTRY, cpu.cycles);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    const unsigned pair = pair_of(string_byte(0));
    const AccessLogEntry expected[] = {
        {1, 2, STACK - 8 - 2, 0xC000},
        {1, 2, STACK - 8 - 4, 0x0010},
        {0, 1, STRING, string_byte(0)},
        {0, 1, CHAR_MAP + 2 * pair, upper_tile(pair)},
        {1, 2, QUEUE + 6, 0x4C00u | upper_tile(pair)},
        {0, 2, QUEUE_OFFSET, 0x0040},
        {1, 2, QUEUE_OFFSET, 0x0042},
    };
    expect_log(log, count, expected);
}

// The map index is the character minus $20 modulo 256, doubled: nothing bounds it.
TEST(FontRowLoop, IndexesTheMapByCharacterMinusSpaceModulo256) {
    const struct {
        uint8_t c;
        unsigned pair;
    } cases[] = {{0x20, 0}, {0x21, 1}, {0x5A, 58}, {0xFF, 223}, {0x00, 224}, {0x1F, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "character $" << unsigned(c.c));
        GameMachine m;
        enter_rows(m, {1, 1, 0x0006, QUEUE + 6});
        m.write8(STRING, c.c);
        m.run_block(ROWS_ENTRY);
        EXPECT_EQ(m.d(4), 2 * c.pair);
        EXPECT_EQ(m.read16(QUEUE + 6), 0x4C00 | upper_tile(c.pair));
        EXPECT_EQ(m.read16(QUEUE + 8), 0x4C00 | lower_tile(c.pair));
        EXPECT_EQ(m.d(0) & 0xFF, lower_tile(c.pair));
    }
}

// Characters per row minus 1 of $FFFF: the row counter starts at $FFFF and counts on down.
TEST(FontRowLoop, CountsARowOf65536CharactersDown) {
    GameMachine m;
    enter_rows(m, {16, 1, 0x0006, QUEUE + 6});
    m.d(1) = D1_HIGH | 0xFFFF;
    const Counters start = counters();
    m.run_block(ROWS_ENTRY, cpu.cycles + 1000);
    // 20 + 72 per character: the 14th character's branch back reaches the budget.
    EXPECT_EQ(m.pc(), UPPER_HEAD);
    EXPECT_EQ(cpu.cycles - start.cycles, 20 + 14 * 72);
    EXPECT_EQ(m.d(3), (D3_IN & 0xFFFF0000) | 0xFFF1);
    EXPECT_EQ(m.a(0), STRING + 14);
    EXPECT_EQ(m.a(1), QUEUE + 6 + 28);
}

TEST(FontRowLoopDeathTest, StopsTheRunWhenEnteredAtAnotherAddress) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        uint32_t entry;
        uint32_t wrong_pc;
    } cases[] = {{ROWS_ENTRY, 0x001706}, {0x000DF6, 0x000DFE}, {0x000DF8, 0x000DF6}};
    for (const auto& c : cases) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        char expected[80];
        std::snprintf(expected, sizeof expected, "recompiled routine entered at \\$%06X, which it does not contain",
                      c.wrong_pc);
        EXPECT_DEATH(routine(), expected);
    }
}

// ---- The entries in the data words -----------------------------------------------------------

constexpr uint32_t BTST_BYTE = 0x10C0FF;  // A2 - 1: the byte that BTST D0,-(A2) tests (bit 5)
constexpr uint32_t RECORD = 0x10D000;     // A1 at entry
constexpr uint32_t SAVED[9] = {0xD0D0D0D0, 0xD3D3D3D3, 0xD4D4D4D4, 0xD5D5D5D5, 0xD7D7D7D7,
                               0x0010A1A0, 0x0010A2A2, 0x0010A3A4, 0x0010A6A6};
constexpr int SAVED_REGS[9] = {0, 3, 4, 5, 7, 8 + 1, 8 + 2, 8 + 3, 8 + 6};

void enter_data_words(GameMachine& m, uint16_t d3, uint16_t d2, uint32_t d1, int x, uint8_t btst_byte) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01010101u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0300u * static_cast<uint32_t>(i + 1);
    m.d(1) = d1;
    m.d(2) = 0x22220000 | d2;
    m.d(3) = 0x33330000 | d3;
    m.a(1) = RECORD;
    m.a(2) = BTST_BYTE + 1;
    m.write8(BTST_BYTE, btst_byte);
    m.write16(RECORD, 0x1234);
    m.a(7) = STACK - 40;
    for (int i = 0; i < 9; ++i) m.write32(m.a(7) + 4 * static_cast<uint32_t>(i), SAVED[i]);
    m.write32(STACK - 4, SENTINEL);
    set_flags(x, 1, 1, 1, 1);
}

// D3 runs out: the nine registers are restored and the routine returns; $007F is written only
// when D2 runs out too. The entries before $000DFE first negate D1's low byte with X (only
// $000DF6), load D0 and test a bit of the byte below A2.
TEST(FontRowDataEntries, RestoreNineRegistersAndReturnWhenD3RunsOut) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d2;
        uint32_t d1;
        int x;
        uint8_t btst_byte;
        bool marker;
        uint32_t d1_after;
        int x_after, n_after, z_after, v_after, c_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$000DFE, D2 runs out", 0x000DFE, 0, 0x11223344, 1, 0, true, 0x11223344, 1, 0, 0, 0, 0, 140, 5},
        {"$000DFE, D2 left", 0x000DFE, 3, 0x11223344, 0, 0, false, 0x11223344, 0, 1, 1, 1, 1, 124, 4},
        {"$000DF8, D2 runs out", 0x000DF8, 0, 0x11223344, 1, 0x20, true, 0x11223344, 1, 0, 0, 0, 0, 158, 7},
        {"$000DF8, bit set", 0x000DF8, 3, 0x11223344, 0, 0x20, false, 0x11223344, 0, 0, 0, 0, 0, 142, 6},
        {"$000DF8, bit clear", 0x000DF8, 3, 0x11223344, 1, 0xDF, false, 0x11223344, 1, 0, 1, 0, 0, 142, 6},
        {"$000DF6, X in", 0x000DF6, 3, 0x11223344, 1, 0xDF, false, 0x112233BB, 1, 0, 1, 0, 0, 146, 7},
        {"$000DF6, zero byte, X clear", 0x000DF6, 3, 0x11223300, 0, 0x20, false, 0x11223300, 0, 0, 0, 0, 0, 146, 7},
        {"$000DF6, D2 runs out", 0x000DF6, 0, 0xFFFF0080, 0, 0x20, true, 0xFFFF0080, 1, 0, 0, 0, 0, 162, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        enter_data_words(m, 0, c.d2, c.d1, c.x, c.btst_byte);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), SENTINEL);
        EXPECT_EQ(m.a(7), STACK);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(cpu.m68k_regs[SAVED_REGS[i]], SAVED[i]) << "register " << SAVED_REGS[i];
        EXPECT_EQ(m.d(1), c.d1_after);
        EXPECT_EQ(m.d(2), 0x22220000u | static_cast<uint16_t>(c.d2 - 1));
        for (int r : {6, 8 + 0, 8 + 4, 8 + 5}) EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
        EXPECT_EQ(m.read16(RECORD), c.marker ? 0x007F : 0x1234);
        EXPECT_EQ(m.read8(BTST_BYTE), c.btst_byte) << "the bit test writes nothing";
        expect_flags(c.x_after, c.n_after, c.z_after, c.v_after, c.c_after);
        EXPECT_EQ(cpu.cycles - start.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count - start.instructions, c.instructions);
    }
}

// D3 not run out: the words branch into the writer's header code, which writes a record header
// from D3 - 1, D1 and D2 at A1 + the offset word, saves A2, loads the map and halves D2; the
// row-pair loop then writes the rows as for a call of the writer.
TEST(FontRowDataEntries, BranchIntoTheWriterWhenD3IsLeft) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d1;     // at entry
        int x;
        uint16_t attribute_row;  // the tile words' high byte, shifted
        uint32_t a2_saved;       // what the writer pushes and restores
        int64_t first_block_cycles;  // up to the row-pair loop head
        uint64_t first_block_instructions;
        int64_t leading_cycles;  // before $000DFE
        uint64_t leading_instructions;
    };
    constexpr uint32_t a2 = BTST_BYTE + 1;
    const Case cases[] = {
        // From $000DFE the one routine runs to the RTS; D0's attribute is kept.
        {"$000DFE", 0x000DFE, 0x00000002, 0, 0x0400, a2, 0, 0, 0, 0},
        // The data words set D0.w := $546D, so the attribute is $54, and take one byte off A2;
        // $000DF6 negates D1's low byte first ($FE with X clear becomes 2).
        {"$000DF8", 0x000DF8, 0x00000002, 0, 0x5400, a2 - 1, 18 + 98, 2 + 9, 18, 2},
        {"$000DF6", 0x000DF6, 0x000000FE, 0, 0x5400, a2 - 1, 22 + 98, 3 + 9, 22, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        install_char_map(m);
        install_string(m, 3);
        enter_data_words(m, 0x7001, 0x0001, c.d1, c.x, 0x20);
        m.d(0) = 0x00000411;
        m.a(0) = STRING;
        m.a(1) = QUEUE;
        m.a(5) = 0x108000;
        m.a(7) = STACK - 4;  // only the return address
        m.write16(QUEUE_OFFSET, 0x0010);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(c.entry);
        if (c.entry != 0x000DFE) {
            // These two leave at the row-pair loop head with the header written.
            EXPECT_EQ(m.pc(), ROWS_ENTRY);
            EXPECT_EQ(cpu.cycles - start.cycles, c.first_block_cycles);
            EXPECT_EQ(cpu.instr_count - start.instructions, c.first_block_instructions);
            EXPECT_EQ(m.a(2), CHAR_MAP);
            EXPECT_EQ(m.a(7), STACK - 8);
            EXPECT_EQ(m.read32(STACK - 8), c.a2_saved);
            EXPECT_EQ(m.d(2) & 0xFFFF, 0) << "rows - 1 halved";
            EXPECT_EQ(cpu.m68k_flags[FLAG_X], 1) << "the bit shifted out";
            ASSERT_TRUE(m.run_until(SENTINEL));
        }
        const uint32_t header = QUEUE + 0x10;
        EXPECT_EQ(m.read16(header), 0x7000);
        EXPECT_EQ(m.read16(header + 2), 0x0002);
        EXPECT_EQ(m.read16(header + 4), 0x0001);
        for (unsigned half = 0; half < 2; ++half)
            for (unsigned k = 0; k < 3; ++k) {
                const unsigned pair = pair_of(string_byte(k));
                const uint8_t tile = half == 0 ? upper_tile(pair) : lower_tile(pair);
                EXPECT_EQ(m.read16(header + 6 + 6 * half + 2 * k), c.attribute_row | tile) << half << " " << k;
            }
        EXPECT_EQ(m.read16(header + 18), 0xFFFF);
        EXPECT_EQ(m.read16(QUEUE_OFFSET), 0x0010 + 6 + 12);
        EXPECT_EQ(m.pc(), SENTINEL);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.a(0), STRING + 3);
        EXPECT_EQ(m.a(1), header + 18);
        EXPECT_EQ(m.a(2), c.a2_saved);
        EXPECT_EQ(m.d(1) & 0xFFFF, 0x0002);
        EXPECT_EQ(m.d(2), 0x2222FFFFu);
        EXPECT_EQ(m.d(3), 0x3333FFFFu);
        for (int r : {5, 6, 7, 8 + 3, 8 + 4, 8 + 6}) EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
        expect_flags(0, 1, 0, 0, 0);
        EXPECT_EQ(cpu.cycles - start.cycles, c.leading_cycles + 98 + rows_cycles(3, 1));
        EXPECT_EQ(cpu.instr_count - start.instructions, c.leading_instructions + 9 + rows_instructions(3, 1));
    }
}

}  // namespace
