// Entries in the data words at $000CFE-$000F91: each runs what its words decode to, up to the
// first transfer of control. Where the words are known the routines are generated from them;
// the others run the ROM's own words, which the test image gets from stand-ins below.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "access_recorder.h"
#include "core/entry_lookup.h"
#include "core/m68k/decoder.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint32_t RETURN_ADDRESS = 0x00ABCDEF;
constexpr uint32_t GLOBALS = 0x108000;           // A5
constexpr uint32_t COUNTED_WORD = 0x102FA0;      // -$5060(A5), gains 2 at $000E7E
constexpr uint32_t BASE_A0 = 0x10A000;
constexpr uint32_t STORE = 0x10C000;             // A1: where the word stores go
constexpr uint32_t TABLE = 0x10D000;             // A2
constexpr uint32_t OBJECT = 0x10B000;            // A4

constexpr uint32_t ILLEGAL_HANDLER = 0x0F0000;
constexpr uint32_t LINE_A_HANDLER = 0x0F0100;
constexpr uint32_t LINE_F_HANDLER = 0x0F0200;
constexpr uint32_t NO_EXCEPTION = 0;

// Stand-ins for words the reconstruction does not hold.
constexpr uint16_t NOP = 0x4E71;
constexpr uint16_t LINE_A_WORD = 0xA000;
constexpr uint16_t LINE_F_WORD = 0xFFFF;      // a line-F word with table time, as in other code
constexpr uint16_t UNASSIGNED_WORD = 0x4E7A;  // no 68000 instruction, no table time

struct Patch {
    uint32_t address;
    std::vector<uint16_t> words;
};

void patch(GameMachine& m, const std::vector<Patch>& patches) {
    // The line-F words that the decrement-and-branch pairs reach in other code, and the vectors.
    // The word at $003DAC is placed code and a line-F word of its own.
    EXPECT_EQ(m.read16(0x003DAC) >> 12, 0xF);
    m.patch_rom(0x005130, {LINE_F_WORD});
    m.patch_rom(4 * 4, {ILLEGAL_HANDLER >> 16, ILLEGAL_HANDLER & 0xFFFF});
    m.patch_rom(10 * 4, {LINE_A_HANDLER >> 16, LINE_A_HANDLER & 0xFFFF});
    m.patch_rom(11 * 4, {LINE_F_HANDLER >> 16, LINE_F_HANDLER & 0xFFFF});
    for (const Patch& p : patches)
        for (size_t i = 0; i < p.words.size(); ++i)
            m.patch_rom(p.address + 2 * static_cast<uint32_t>(i), {p.words[i]});
}

// Distinct values in every register, so that a register that changes shows; the bases point to
// work RAM, and a return address waits on the stack for the entries that end in RTS.
void prepare(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01020304u * static_cast<uint32_t>(i + 1);
    m.a(0) = BASE_A0;
    m.a(1) = STORE;
    m.a(2) = TABLE;
    m.a(3) = 0x10E000;
    m.a(4) = OBJECT;
    m.a(5) = GLOBALS;
    m.a(6) = 0x10E800;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
    set_ccr(m, 0x13);  // X, V and C set: a flag that an instruction leaves alone shows
}

// The nine longs that MOVEM.L (A7)+ at $000E0A restores, with the return address above them.
constexpr uint32_t SAVED[9] = {0xD0D0D0D0, 0xD3D3D3D3, 0xD4D4D4D4, 0xD5D5D5D5, 0xD7D7D7D7,
                               0x0010A1A1, 0x0010A2A2, 0x0010A3A3, 0x0010A6A6};
constexpr int SAVED_REGISTERS[9] = {0, 3, 4, 5, 7, 9, 10, 11, 14};

void push_saved_registers(GameMachine& m, int count) {
    m.a(7) = STACK - 4 - 4 * static_cast<uint32_t>(count);
    for (int i = 0; i < count; ++i) m.write32(m.a(7) + 4 * static_cast<uint32_t>(i), SAVED[i]);
}

// How a path leaves: returning (the waiting return address popped), calling (its return address
// pushed over the waiting one), branching away (the stack as it was), or through an exception
// (a six-byte frame with the status word and the address of the offending word).
enum class Exit { returns, calls, branches, exception, hands_back };

struct Case {
    const char* what;
    uint32_t entry;
    std::vector<Patch> stand_ins;
    std::function<void(GameMachine&)> setup;
    Exit exit;
    uint32_t next_pc;    // the target, the handler, or where the words hand back
    uint32_t pushed;     // calls: the return address; exceptions: the stacked PC
    int64_t cycles;      // exception entries included
    uint64_t instructions;
    int ccr_after;       // -1: not checked (exceptions: the flags before the entry)
    std::vector<int> changed;
    std::function<void(GameMachine&)> check;
};

void run_case(const Case& c) {
    SCOPED_TRACE(c.what);
    GameMachine m;
    patch(m, c.stand_ins);
    prepare(m);
    if (c.setup) c.setup(m);
    const uint32_t stack = m.a(7);
    const std::vector<uint32_t> before = registers();
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;

    m.run_block(c.entry);

    EXPECT_EQ(m.pc(), c.next_pc);
    EXPECT_EQ(cpu.cycles - cycles, c.cycles);
    EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    if (c.ccr_after >= 0) {
        EXPECT_EQ(ccr(), c.ccr_after);
    }
    expect_registers_kept(before, c.changed);
    switch (c.exit) {
    case Exit::returns:
        EXPECT_EQ(m.a(7), STACK);
        break;
    case Exit::calls:
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(stack - 4), c.pushed);
        EXPECT_EQ(m.read32(stack), RETURN_ADDRESS);
        break;
    case Exit::branches:
    case Exit::hands_back:
        EXPECT_EQ(m.a(7), stack);
        break;
    case Exit::exception:
        EXPECT_EQ(m.a(7), stack - 6);
        EXPECT_EQ(m.read16(stack - 6), 0x2700 | ccr());
        EXPECT_EQ(m.read32(stack - 4), c.pushed);
        break;
    }
    if (c.check) c.check(m);
}

// ---- Words the reconstruction holds: generated routines ---------------------------------------

TEST(DataWords0CFE, KnownWordsRunToTheirExits) {
    const Case cases[] = {
        {"$000CFE: the call of $002748", 0x000CFE, {}, nullptr, Exit::calls, 0x002748, 0x000D02, 18, 1,
         0x13, {}, nullptr},
        {"$000D42: the call of $000D84", 0x000D42, {}, nullptr, Exit::calls, 0x000D84, 0x000D46, 18, 1,
         0x13, {}, nullptr},
        {"$000D3C: ORI.W #$E000 at A0 + D6.W + $3C, D6.W negative, then the call of $000D84",
         0x000D3C, {},
         [](GameMachine& m) {
             m.d(6) = 0x7777FFF0;  // -16: the upper word plays no part
             m.write16(BASE_A0 - 16 + 0x3C, 0x0123);
         },
         Exit::calls, 0x000D84, 0x000D46, 40, 2, 0x18, {},
         [](GameMachine& m) { EXPECT_EQ(m.read16(BASE_A0 - 16 + 0x3C), 0xE123); }},
        {"$000D6C: ORI.B #$CA at A0 + $303C, the store of $0121, RTS", 0x000D6C, {},
         [](GameMachine& m) { m.write8(BASE_A0 + 0x303C, 0x01); }, Exit::returns, RETURN_ADDRESS, 0, 48,
         3, 0x10, {},
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(BASE_A0 + 0x303C), 0xCB);
             EXPECT_EQ(m.read16(STORE), 0x0121);
         }},
        {"$000D70: bit 4 of the byte below A1 set: Z clear, nothing written", 0x000D70, {},
         [](GameMachine& m) {
             m.write16(STORE - 2, 0x1234);
             m.write16(STORE, 0x5678);
         },
         Exit::returns, RETURN_ADDRESS, 0, 34, 3, 0x10, {0, 9},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0), 0x010232BCu);  // MOVE.W #$32BC,D0; bit number 4 = $BC modulo 8
             EXPECT_EQ(m.a(1), STORE - 1);
             EXPECT_EQ(m.read16(STORE - 2), 0x1234);
             EXPECT_EQ(m.read16(STORE), 0x5678);
         }},
        {"$000D70: bit 4 of the byte below A1 clear: Z set", 0x000D70, {},
         [](GameMachine& m) { m.write8(STORE - 1, 0xEF); }, Exit::returns, RETURN_ADDRESS, 0, 34, 3, 0x14,
         {0, 9}, [](GameMachine& m) { EXPECT_EQ(m.read8(STORE - 1), 0xEF); }},
        {"$000D72: the store of $0121, RTS", 0x000D72, {}, nullptr, Exit::returns, RETURN_ADDRESS, 0, 28,
         2, 0x10, {}, [](GameMachine& m) { EXPECT_EQ(m.read16(STORE), 0x0121); }},
        {"$000E00: bit 2 set at A4 + 6, $007F stored, nine registers restored", 0x000E00, {},
         [](GameMachine& m) {
             m.write8(OBJECT + 6, 0x81);
             push_saved_registers(m, 9);
         },
         Exit::returns, RETURN_ADDRESS, 0, 132, 4, 0x10, {0, 3, 4, 5, 7, 9, 10, 11, 14},
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(OBJECT + 6), 0x85);
             EXPECT_EQ(m.read16(STORE), 0x007F);  // at A1 as found, before the restore
             for (int i = 0; i < 9; ++i) EXPECT_EQ(cpu.m68k_regs[SAVED_REGISTERS[i]], SAVED[i]);
         }},
        {"$000E02: D2 counted down, branch taken: nothing stored", 0x000E02, {},
         [](GameMachine& m) {
             m.d(2) = 0xABCD0001;
             push_saved_registers(m, 9);
         },
         Exit::returns, RETURN_ADDRESS, 0, 110, 3, 0x13, {0, 2, 3, 4, 5, 7, 9, 10, 11, 14},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(2), 0xABCD0000u);
             EXPECT_EQ(m.read16(STORE), 0x0000);
             EXPECT_EQ(m.a(1), SAVED[5]);
         }},
        {"$000E02: D2 runs out: $007F stored first", 0x000E02, {},
         [](GameMachine& m) {
             m.d(2) = 0xABCD0000;
             push_saved_registers(m, 9);
         },
         Exit::returns, RETURN_ADDRESS, 0, 126, 4, 0x10, {0, 2, 3, 4, 5, 7, 9, 10, 11, 14},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(2), 0xABCDFFFFu);
             EXPECT_EQ(m.read16(STORE), 0x007F);
         }},
        {"$000E06: $007F stored, nine registers restored", 0x000E06, {},
         [](GameMachine& m) { push_saved_registers(m, 9); }, Exit::returns, RETURN_ADDRESS, 0, 112, 3,
         0x10, {0, 3, 4, 5, 7, 9, 10, 11, 14},
         [](GameMachine& m) { EXPECT_EQ(m.read16(STORE), 0x007F); }},
        {"$000E0A: nine registers restored in list order", 0x000E0A, {},
         [](GameMachine& m) { push_saved_registers(m, 9); }, Exit::returns, RETURN_ADDRESS, 0, 100, 2,
         0x13, {0, 3, 4, 5, 7, 9, 10, 11, 14},
         [](GameMachine&) {
             for (int i = 0; i < 9; ++i) EXPECT_EQ(cpu.m68k_regs[SAVED_REGISTERS[i]], SAVED[i]);
         }},
        {"$000E0E: RTS", 0x000E0E, {}, nullptr, Exit::returns, RETURN_ADDRESS, 0, 16, 1, 0x13, {}, nullptr},
        {"$000E8E: D2, D4 and D5 restored", 0x000E8E, {},
         [](GameMachine& m) { push_saved_registers(m, 3); }, Exit::returns, RETURN_ADDRESS, 0, 52, 2,
         0x13, {2, 4, 5},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(2), SAVED[0]);
             EXPECT_EQ(m.d(4), SAVED[1]);
             EXPECT_EQ(m.d(5), SAVED[2]);
         }},
        {"$000F0C: RTS", 0x000F0C, {}, nullptr, Exit::returns, RETURN_ADDRESS, 0, 16, 1, 0x13, {}, nullptr},
        {"$000F90: RTS", 0x000F90, {}, nullptr, Exit::returns, RETURN_ADDRESS, 0, 16, 1, 0x13, {}, nullptr},
    };
    for (const Case& c : cases) run_case(c);
}

// ---- Words that are the ROM's own: run at run time ---------------------------------------------

// Stand-ins for the unknown words: four-byte ORI.B #0,D0 before the first pair, NOPs where the
// loop on D1 lands, and branches back to the pair from $000D54 and $000D7E.
const Patch BEFORE_PAIR_A{0x000D66, {0x0000, 0x0000}};
const Patch AT_D1_TARGET{0x000D94, {NOP, NOP, NOP, NOP}};
const Patch D54_TO_PAIR_A{0x000D54, {0x6014}};  // BRA.S $000D6A
const Patch D7E_TO_PAIR_A{0x000D7E, {0x60EA}};  // BRA.S $000D6A
const Patch AT_D2_TARGET{0x000EC4, {NOP, NOP, NOP, NOP, NOP, NOP, NOP, NOP, UNASSIGNED_WORD}};

auto counters_at(uint16_t d1, uint16_t d2) {
    return [d1, d2](GameMachine& m) {
        m.d(1) = 0x11110000u | d1;
        m.d(2) = 0x22220000u | d2;
    };
}

auto pair_b_counters(uint16_t d3, uint16_t d2) {
    return [d3, d2](GameMachine& m) {
        m.d(3) = 0x33330000u | d3;
        m.d(2) = 0x22220000u | d2;
        m.write16(COUNTED_WORD, 0xFFFF);
        push_saved_registers(m, 3);
    };
}

void expect_pair_a_store(GameMachine& m) { EXPECT_EQ(m.read16(STORE), 0x0121); }

void expect_pair_b_end(GameMachine& m) {
    EXPECT_EQ(m.read16(STORE), 0x42AC);
    EXPECT_EQ(m.d(2), SAVED[0]);
    EXPECT_EQ(m.d(4), SAVED[1]);
    EXPECT_EQ(m.d(5), SAVED[2]);
}

TEST(DataWords0CFE, RomWordsRunToTheExitsOfTheirPaths) {
    ASSERT_EQ(([] {
                  M68kInstr in;
                  m68k_decode_opcode(&in, UNASSIGNED_WORD);
                  return in.op;
              }()),
              M68K_OP_ILLEGAL);
    const Case cases[] = {
        {"$000D02: words up to the call of $00468C", 0x000D02,
         {{0x000D02, {0x7203, NOP, NOP, NOP, NOP, 0x4EB9, 0x0000, 0x468C}}}, nullptr, Exit::calls,
         0x00468C, 0x000D12, 40, 6, 0x10, {1}, [](GameMachine& m) { EXPECT_EQ(m.d(1), 3u); }},
        {"$000D22: the call of $FFFFCF9C", 0x000D22, {}, nullptr, Exit::calls, 0xFFFFCF9C, 0x000D26, 18, 1,
         0x13, {}, nullptr},
        {"$000D46: RTS", 0x000D46, {}, nullptr, Exit::returns, RETURN_ADDRESS, 0, 16, 1, 0x13, {}, nullptr},
        {"$000D84: the call of $32C10000", 0x000D84, {}, nullptr, Exit::calls, 0x32C10000, 0x000D8A, 20, 1,
         0x13, {}, nullptr},
        {"$000D8A: ADD.L (A2)+,D3, then the line-A word", 0x000D8A, {{0x000D8C, {LINE_A_WORD}}},
         [](GameMachine& m) {
             m.d(3) = 0x7FFFFFFF;
             m.write32(TABLE, 0x00010002);
         },
         Exit::exception, LINE_A_HANDLER, 0x000D8C, 14 + 4 + 34, 2, 0x0A, {3, 10},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(3), 0x80010001u);
             EXPECT_EQ(m.a(2), TABLE + 4);
         }},
        {"$000DA2: the line-F word", 0x000DA2, {{0x000DA2, {LINE_F_WORD}}}, nullptr, Exit::exception,
         LINE_F_HANDLER, 0x000DA2, 4 + 34, 1, 0x13, {}, nullptr},
        {"$000D50, Z set: away to $FFFFCF26", 0x000D50, {}, [](GameMachine& m) { set_ccr(m, 0x04); },
         Exit::branches, 0xFFFFCF26, 0, 10, 1, 0x04, {}, nullptr},
        {"$000D50, Z clear: on through $000D54 to the pair, both counters run out", 0x000D50,
         {D54_TO_PAIR_A}, counters_at(0, 0), Exit::returns, RETURN_ADDRESS, 0, 12 + 10 + 14 + 14 + 12 + 16,
         6, 0x10, {1, 2}, expect_pair_a_store},
        {"$000D66, D1 loops: the call of $FFF00000", 0x000D66, {BEFORE_PAIR_A, AT_D1_TARGET},
         counters_at(5, 0), Exit::calls, 0xFFF00000, 0x000DA2, 8 + 10 + 16 + 20, 7, 0x10, {1},
         [](GameMachine& m) { EXPECT_EQ(m.d(1), 0x11110004u); }},
        {"$000D66, D1 runs out, D2 loops: the line-F word at $003DAC", 0x000D66, {BEFORE_PAIR_A},
         counters_at(0, 7), Exit::exception, LINE_F_HANDLER, 0x003DAC, 8 + 14 + 10 + 4 + 34, 4, 0x10,
         {1, 2},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(1), 0x1111FFFFu);
             EXPECT_EQ(m.d(2), 0x22220006u);
             EXPECT_EQ(m.read16(STORE), 0x0000);
         }},
        {"$000D66, both run out: $0121 stored, RTS", 0x000D66, {BEFORE_PAIR_A}, counters_at(0, 0),
         Exit::returns, RETURN_ADDRESS, 0, 8 + 14 + 14 + 12 + 16, 5, 0x10, {1, 2},
         [](GameMachine& m) {
             expect_pair_a_store(m);
             EXPECT_EQ(m.d(1), 0x1111FFFFu);
             EXPECT_EQ(m.d(2), 0x2222FFFFu);
         }},
        {"$000D3E: ASR.B #8,D0, the branch to $000D7E and on to the pair", 0x000D3E, {D7E_TO_PAIR_A},
         [](GameMachine& m) {
             counters_at(0, 0)(m);
             m.d(0) = 0x12345680;
         },
         Exit::returns, RETURN_ADDRESS, 0, 22 + 10 + 10 + 14 + 14 + 12 + 16, 7, 0x10, {0, 1, 2},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0), 0x123456FFu);
             expect_pair_a_store(m);
         }},
        {"$000D40: the branch to $000D7E and on to the pair, D1 loops", 0x000D40,
         {D7E_TO_PAIR_A, AT_D1_TARGET}, counters_at(1, 0), Exit::calls, 0xFFF00000, 0x000DA2,
         10 + 10 + 10 + 16 + 20, 8, 0x13, {1}, nullptr},
        {"$000D68: a four-byte instruction over the DBRA on D1, the ORI.B, the store, RTS", 0x000D68,
         {{0x000D68, {0x0000}}}, [](GameMachine& m) { m.write8(BASE_A0 + 0x303C, 0x10); }, Exit::returns,
         RETURN_ADDRESS, 0, 8 + 20 + 12 + 16, 4, 0x10, {0},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0), 0x010203CDu);  // ORI.B #$C9,D0: the immediate is the DBRA's opcode
             EXPECT_EQ(m.read8(BASE_A0 + 0x303C), 0xDA);
             expect_pair_a_store(m);
         }},
        {"$000E7E, D3 loops: the line-F word at $005130", 0x000E7E, {}, pair_b_counters(2, 0),
         Exit::exception, LINE_F_HANDLER, 0x005130, 16 + 10 + 4 + 34, 3, 0x11, {3},
         [](GameMachine& m) {
             EXPECT_EQ(m.read16(COUNTED_WORD), 0x0001);
             EXPECT_EQ(m.d(3), 0x33330001u);
         }},
        {"$000E7E, D3 runs out, D2 loops: the unassigned word at $000ED4", 0x000E7E, {AT_D2_TARGET},
         pair_b_counters(0, 2), Exit::exception, ILLEGAL_HANDLER, 0x000ED4, 16 + 14 + 10 + 8 * 4 + 34, 12,
         0x11, {2, 3},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(3), 0x3333FFFFu);
             EXPECT_EQ(m.d(2), 0x22220001u);
         }},
        {"$000E7E, both run out: $42AC stored, D2, D4, D5 restored", 0x000E7E, {}, pair_b_counters(0, 0),
         Exit::returns, RETURN_ADDRESS, 0, 16 + 14 + 14 + 12 + 36 + 16, 6, 0x10, {2, 3, 4, 5},
         [](GameMachine& m) {
             EXPECT_EQ(m.read16(COUNTED_WORD), 0x0001);
             expect_pair_b_end(m);
         }},
        {"$000E82, both run out", 0x000E82, {}, pair_b_counters(0, 0), Exit::returns, RETURN_ADDRESS, 0,
         14 + 14 + 12 + 36 + 16, 5, 0x10, {2, 3, 4, 5},
         [](GameMachine& m) {
             EXPECT_EQ(m.read16(COUNTED_WORD), 0xFFFF);
             expect_pair_b_end(m);
         }},
        {"$000F0A: one instruction, then the RTS at $000F0C", 0x000F0A, {{0x000F0A, {0x7205}}}, nullptr,
         Exit::returns, RETURN_ADDRESS, 0, 4 + 16, 2, 0x10, {1},
         [](GameMachine& m) { EXPECT_EQ(m.d(1), 5u); }},
        // MOVE.B $F6F(PC,D0.W),D1; MOVE.W D0,-(A1); NOP; ADDI.W #1,D3; then the unassigned word.
        {"$000F60: four instructions, then the unassigned word at $000F6C", 0x000F60,
         {{0x000F60, {0x123B, 0x000D, 0x3300, NOP, 0x0643, 0x0001, UNASSIGNED_WORD}}},
         [](GameMachine& m) { m.d(0) = 0x0001FFFE; },  // index -2: the byte at $000F6D
         Exit::exception, ILLEGAL_HANDLER, 0x000F6C, 14 + 8 + 4 + 8 + 34, 5, 0x00, {1, 3, 9},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(1), 0x0204067Au);
             EXPECT_EQ(m.a(1), STORE - 2);
             EXPECT_EQ(m.read16(STORE - 2), 0xFFFE);
             EXPECT_EQ(m.d(3), 0x04080C11u);
         }},
    };
    for (const Case& c : cases) run_case(c);
}

// Words that loop run until a limit and hand back at an instruction boundary; a STOP after the
// first instruction is left to the interpreter.
TEST(DataWords0CFE, RomWordsHandBackAtALoopOrAStop) {
    const Case cases[] = {
        {"a branch to itself", 0x000D54, {{0x000D54, {0x60FE}}}, nullptr, Exit::hands_back, 0x000D54, 0,
         256 * 10, 256, 0x13, {}, nullptr},
        {"a STOP after one instruction", 0x000D54, {{0x000D54, {NOP, 0x4E72, 0x2700}}}, nullptr,
         Exit::hands_back, 0x000D56, 0, 4, 1, 0x13, {}, nullptr},
    };
    for (const Case& c : cases) run_case(c);
}

// Only data accesses reach the bus: the words' own fetches are not among them, so a recorded
// block shows what a replay in the interpreter shows.
TEST(DataWords0CFE, RomWordsMakeOnlyTheirDataAccesses) {
    GameMachine m;
    patch(m, {BEFORE_PAIR_A});
    prepare(m);
    counters_at(0, 0)(m);
    access_log_begin();
    m.run_block(0x000D66);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    const AccessLogEntry expected[] = {
        {1, 2, STORE, 0x0121},
        {0, 2, STACK - 4, RETURN_ADDRESS >> 16},
        {0, 2, STACK - 2, RETURN_ADDRESS & 0xFFFF},
    };
    expect_log(log, count, expected);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
}

TEST(DataWords0CFE, RomWordsTakeNoInterruptOnTheWay) {
    GameMachine m;
    patch(m, {BEFORE_PAIR_A, AT_D1_TARGET});
    prepare(m);
    counters_at(1, 0)(m);
    cpu.m68k_flags[FLAG_MASK] = 0;
    irq_pending = IRQ_VBLANK | IRQ_TIMER;
    const int64_t cycles = cpu.cycles;
    m.run_block(0x000D66);
    irq_pending = 0;
    EXPECT_EQ(m.pc(), 0xFFF00000u);
    EXPECT_EQ(m.a(7), STACK - 8);
    EXPECT_EQ(m.read32(STACK - 8), 0x000DA2u);
    EXPECT_EQ(cpu.cycles - cycles, 54);
    EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], 0);
}

// A device write on the way sees the writing instruction already counted, as in every routine.
TEST(DataWords0CFE, RomWordsCountTheWritingInstructionBeforeItsDeviceWrite) {
    GameMachine m;
    patch(m, {{0x000F0A, {0x3281}}});  // MOVE.W D1,(A1), 8 cycles
    prepare(m);
    m.a(1) = 0x3C000A;                 // TIMER_RELOAD_LOW
    m.d(1) = 0x00000010;
    const VideoState saved = video_state;
    video_state.lspc_mode = LSPC_TIMER_RESTART_ON_RELOAD;
    video_state.timer_reload = 0;
    const int64_t start = cpu.cycles;
    m.run_block(0x000F0A);
    const int64_t deadline = video_state.timer_deadline;
    video_state = saved;
    EXPECT_EQ(deadline, start + 8 + (0x10 + 1) * 2);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
}

// Under --verify every block is replayed in the interpreter with its recorded accesses; the
// routines that run the ROM's words must record exactly the data accesses of the replay.
TEST(DataWords0CFE, RomWordsShowNoDifferenceUnderVerification) {
    struct Run {
        uint32_t entry;
        std::vector<Patch> stand_ins;
        std::function<void(GameMachine&)> setup;
    };
    const Run runs[] = {
        {0x000D3E, {D7E_TO_PAIR_A}, counters_at(0, 0)},
        {0x000D66, {BEFORE_PAIR_A, AT_D1_TARGET}, counters_at(3, 0)},
        {0x000D8A, {{0x000D8C, {LINE_A_WORD}}}, nullptr},
        {0x000E7E, {}, pair_b_counters(0, 0)},
        {0x000E7E, {AT_D2_TARGET}, pair_b_counters(0, 1)},
        {0x000F60, {{0x000F60, {0x123B, 0x000D, 0x3300, NOP, 0x0643, 0x0001, UNASSIGNED_WORD}}}, nullptr},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.entry);
        GameMachine m;
        patch(m, r.stand_ins);
        prepare(m);
        if (r.setup) r.setup(m);
        expect_verified_block(m, r.entry);
    }
}

// Every address of the stretch's entry table resolves, and the further entries share their
// routine; anywhere else a routine stops the run.
TEST(DataWords0CFE, EntriesResolveToTheirRoutines) {
    const std::vector<std::vector<uint32_t>> routines = {
        {0x000CFE}, {0x000D02}, {0x000D08}, {0x000D0C, 0x000D12, 0x000D22, 0x000D26}, {0x000D2C},
        {0x000D32, 0x000D36, 0x000D46}, {0x000D3C}, {0x000D3E}, {0x000D40}, {0x000D42},
        {0x000D4C, 0x000DA2}, {0x000D50}, {0x000D54}, {0x000D58}, {0x000D5E}, {0x000D66}, {0x000D68},
        {0x000D6C}, {0x000D70}, {0x000D72}, {0x000D84, 0x000D8A}, {0x000E00}, {0x000E02}, {0x000E06},
        {0x000E0A}, {0x000E0E}, {0x000E7E}, {0x000E82}, {0x000E8E}, {0x000F0A}, {0x000F0C}, {0x000F60},
        {0x000F90},
    };
    GameMachine m;
    std::vector<NativeRoutine> seen;
    for (const std::vector<uint32_t>& entries : routines) {
        NativeRoutine routine = lookup_entry(entries[0]);
        ASSERT_NE(routine, nullptr) << std::hex << entries[0];
        for (uint32_t e : entries) EXPECT_EQ(lookup_entry(e), routine) << std::hex << e;
        for (NativeRoutine other : seen) EXPECT_NE(other, routine) << std::hex << entries[0];
        seen.push_back(routine);
    }
}

TEST(DataWords0CFEDeathTest, StopTheRunWhenEnteredAtAnAddressTheyDoNotHold) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Odd addresses and one beyond the bus, called in the routine of the entry whose slot they
    // share (the dispatcher itself runs such a PC in the interpreter).
    for (uint32_t pc : {0x000D23u, 0x000D67u, 0x01000D12u, 0x000E01u}) {
        SCOPED_TRACE(pc);
        GameMachine m;
        EXPECT_EQ(lookup_entry(pc), nullptr);
        NativeRoutine routine = lookup_entry(pc & 0xFFFFFE);
        ASSERT_NE(routine, nullptr);
        m.pc() = pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$");
    }
}

}  // namespace
