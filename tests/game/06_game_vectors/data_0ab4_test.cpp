// Entries in the data words at $000AB4-$000BED: each runs what its words decode to, up to the
// first transfer of control. Where the words are known the routines are generated from them;
// the others run the ROM's own words, which the test image gets from stand-ins below.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint32_t RETURN_ADDRESS = 0x00ABCDEF;
constexpr uint32_t GLOBALS = 0x108000;               // A5
constexpr uint32_t COMPARED_LIMIT = GLOBALS + 0x5C4E;  // the word compared at $000BA2
constexpr uint32_t OBJECT = 0x10B000;                // A4; the word at +6 is loaded at $000B9E
constexpr uint32_t TABLE = 0x10C000;                 // A2 of the stand-in words
constexpr uint32_t TARGET = 0x10D000;                // A1 of the stand-in words
constexpr uint32_t LONG_AT_A6 = 0x10E000;            // A6: EOR.L D2,(A6) at $000BB0
constexpr uint32_t JUMP_VECTOR = 0x00123456;         // A3: JMP (A3) at the target of $000B92

constexpr uint32_t LOWER = 0x00005A61;   // BCS.W at $000BA6
constexpr uint32_t HIGHER = 0xFFFFC146;  // BHI.W at $000BAE: the 68000's 32-bit sum
constexpr uint32_t LESS_OR_EQUAL = 0x00005A2F;  // BLE.W at $000BB8
constexpr uint32_t CALL_5634 = 0x00005634;
constexpr uint32_t NO_PUSH = 0;

// Distinct values in every register, so that a register that changes shows; the bases point to
// work RAM, and a return address waits on the stack for the entries that end in RTS.
void prepare(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01020304u * static_cast<uint32_t>(i + 1);
    m.a(0) = 0x10A000;
    m.a(1) = TARGET;
    m.a(2) = TABLE;
    m.a(3) = JUMP_VECTOR;
    m.a(4) = OBJECT;
    m.a(5) = GLOBALS;
    m.a(6) = LONG_AT_A6;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
}

// The way out: a call pushes its return address over the waiting one, a return pops that, a
// branch out of the routine leaves the stack alone.
void expect_exit(GameMachine& m, uint32_t next_pc, uint32_t pushed) {
    EXPECT_EQ(m.pc(), next_pc);
    if (next_pc == RETURN_ADDRESS) {
        EXPECT_EQ(m.a(7), STACK);
    } else if (pushed != NO_PUSH) {
        EXPECT_EQ(m.a(7), STACK - 8);
        EXPECT_EQ(m.read32(STACK - 8), pushed);
    } else {
        EXPECT_EQ(m.a(7), STACK - 4);
    }
}

void run_and_count(GameMachine& m, uint32_t entry, int64_t& cycles, uint64_t& instructions) {
    const int64_t cycles_before = cpu.cycles;
    const uint64_t instructions_before = cpu.instr_count;
    m.run_block(entry);
    cycles = cpu.cycles - cycles_before;
    instructions = cpu.instr_count - instructions_before;
}

// ---- The entries whose words are known ------------------------------------------------------

struct KnownCase {
    const char* what;
    uint32_t entry;
    uint16_t d0;          // D0's low word (the word at A4 + 6 for $000B9E)
    uint16_t limit;       // the word at A5 + $5C4E
    uint16_t first_word;  // the word at A5
    uint16_t ccr;         // at entry
    uint32_t next_pc;
    uint32_t pushed;
    int64_t cycles;
    uint64_t instructions;
};

TEST(DataWords0AB4Known, EndAsTheirWordsSayWithTheirCosts) {
    const KnownCase cases[] = {
        {"$000AB4 calls $000A0000", 0x000AB4, 0, 0, 0, 0, 0x000A0000, 0x000ABA, 20, 1},
        {"$000ABA returns", 0x000ABA, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000ABE returns", 0x000ABE, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000AEE returns", 0x000AEE, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000B02 returns", 0x000B02, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000B1E returns", 0x000B1E, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000B28 returns", 0x000B28, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000BC6 returns", 0x000BC6, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000BEC returns", 0x000BEC, 0, 0, 0, 0, RETURN_ADDRESS, NO_PUSH, 16, 1},
        {"$000B9C calls beyond the bus", 0x000B9C, 0, 0, 0, 0, 0x302C0006, 0x000BA2, 20, 1},
        {"$000BA8 calls beyond the bus", 0x000BA8, 0, 0, 0, 0, 0xB06D0000, 0x000BAE, 20, 1},
        {"$000B9E, lower", 0x000B9E, 0x0005, 0x0006, 0, 0, LOWER, NO_PUSH, 34, 3},
        {"$000B9E, higher than the word at A5", 0x000B9E, 0x9000, 0x0001, 0x8FFF, 0, HIGHER, NO_PUSH, 58, 5},
        {"$000B9E, equal to both", 0x000B9E, 0x1000, 0x1000, 0x1000, 0, CALL_5634, 0x000BB6, 78, 6},
        {"$000BA0: C cleared, so never lower", 0x000BA0, 0x0001, 0xFFFF, 0x0000, 0x01, HIGHER, NO_PUSH, 46, 5},
        {"$000BA0, not higher", 0x000BA0, 0x0001, 0xFFFF, 0xFFFF, 0x01, CALL_5634, 0x000BB6, 66, 6},
        {"$000BA2, lower", 0x000BA2, 0x0001, 0x8000, 0, 0, LOWER, NO_PUSH, 22, 2},
        {"$000BA2, $8000 is not below $0001 unsigned", 0x000BA2, 0x8000, 0x0001, 0x8000, 0, CALL_5634, 0x000BB6, 66, 5},
        {"$000BA2, higher", 0x000BA2, 0x8000, 0x0001, 0x7FFF, 0, HIGHER, NO_PUSH, 46, 4},
        {"$000BA6, C set at entry", 0x000BA6, 0x0000, 0, 0xFFFF, 0x01, LOWER, NO_PUSH, 10, 1},
        {"$000BA6, C clear, higher", 0x000BA6, 0x0002, 0, 0x0001, 0x00, HIGHER, NO_PUSH, 34, 3},
        {"$000BA6, C clear, lower than the word at A5", 0x000BA6, 0x0001, 0, 0x0002, 0x00, CALL_5634, 0x000BB6, 54, 4},
        {"$000BAA, higher", 0x000BAA, 0x0010, 0, 0x000F, 0, HIGHER, NO_PUSH, 22, 2},
        {"$000BAA, equal is not higher", 0x000BAA, 0x0010, 0, 0x0010, 0, CALL_5634, 0x000BB6, 42, 3},
        {"$000BAE, C and Z clear", 0x000BAE, 0, 0, 0, 0x00, HIGHER, NO_PUSH, 10, 1},
        {"$000BAE, Z set", 0x000BAE, 0, 0, 0, 0x04, CALL_5634, 0x000BB6, 30, 2},
        {"$000BAE, C set", 0x000BAE, 0, 0, 0, 0x01, CALL_5634, 0x000BB6, 30, 2},
        {"$000BB0 calls $005634", 0x000BB0, 0, 0, 0, 0, CALL_5634, 0x000BB6, 38, 2},
        {"$000BB6 runs the call at $007AB8", 0x000BB6, 0, 0, 0, 0, 0x00007B60, 0x00007ABC, 28, 2},
    };
    for (const KnownCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        if (c.entry == 0x000B9E) {
            m.write16(OBJECT + 6, c.d0);
        } else {
            m.d(0) = (m.d(0) & 0xFFFF0000u) | c.d0;
        }
        m.write16(COMPARED_LIMIT, c.limit);
        m.write16(GLOBALS, c.first_word);
        set_ccr(m, c.ccr);
        int64_t cycles = 0;
        uint64_t instructions = 0;
        run_and_count(m, c.entry, cycles, instructions);
        expect_exit(m, c.next_pc, c.pushed);
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(instructions, c.instructions);
    }
}

TEST(DataWords0AB4Known, ChangeOnlyTheRegistersAndMemoryTheirInstructionsName) {
    {
        SCOPED_TRACE("$000B9E loads D0's low word from A4 + 6 and keeps its high word");
        GameMachine m;
        prepare(m);
        m.write16(OBJECT + 6, 0x1234);
        m.write16(COMPARED_LIMIT, 0x0001);
        m.write16(GLOBALS, 0x1234);
        const std::vector<uint32_t> before = registers();
        m.run_block(0x000B9E);
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFF0000u) | 0x1234u);
        expect_registers_kept(before, {0});
        EXPECT_EQ(ccr(), 0x04);  // Z from the last compare, X as set up (clear)
    }
    {
        SCOPED_TRACE("$000BA0 ORs $6D into D6's low byte and adds 6 to A6 without flags");
        GameMachine m;
        prepare(m);
        m.d(6) = 0x12345680;
        m.d(0) = 0x00000001;
        m.write16(GLOBALS, 0x0001);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();
        m.run_block(0x000BA0);
        EXPECT_EQ(m.d(6), 0x123456EDu);
        EXPECT_EQ(m.a(6), LONG_AT_A6 + 6);
        expect_registers_kept(before, {6, 14});
        EXPECT_EQ(ccr() & 0x10, 0x10);  // X is left alone by everything on the path
        EXPECT_EQ(m.pc(), CALL_5634);
    }
    {
        SCOPED_TRACE("$000BB0 exclusive-ORs D2 into the long at A6");
        GameMachine m;
        prepare(m);
        m.d(2) = 0x80F0000F;
        m.write32(LONG_AT_A6, 0x00F0FFFF);
        set_ccr(m, 0x13);
        const std::vector<uint32_t> before = registers();
        m.run_block(0x000BB0);
        EXPECT_EQ(m.read32(LONG_AT_A6), 0x8000FFF0u);
        EXPECT_EQ(ccr(), 0x18);  // N from bit 31, V and C cleared, X kept
        expect_registers_kept(before, {});
    }
}

// ---- The entries that run the ROM's own words -----------------------------------------------

// Words standing in for the ROM's where the reconstruction has none, chosen to fit what is known
// of the stretch: which addresses begin instructions, where each path ends.
constexpr uint32_t BRANCH_TARGET = 0x000BD0;  // where the BEQ.W at $000B92 goes

void patch_stand_in_words(GameMachine& m) {
    m.patch_rom(0x000ABC, {0x4840});                    // SWAP D0
    m.patch_rom(0x000ADC, {0x0641, 0x0100});            // ADDI.W #$0100,D1
    m.patch_rom(0x000AE0, {0x0043, 0x0010,              // ORI.W #$0010,D3
                           0x3280,                      // MOVE.W D0,(A1)
                           0x5244,                      // ADDQ.W #1,D4
                           0x2A3C, 0x1234, 0x5678});    // MOVE.L #$12345678,D5
    m.patch_rom(0x000B04, {0x4881,                      // EXT.W D1
                           0x4441,                      // NEG.W D1
                           0x0641, 0x0002,              // ADDI.W #2,D1
                           0x4602,                      // NOT.B D2
                           0x4243});                    // CLR.W D3
    m.patch_rom(0x000B16, {0x382A, 0x0002,              // MOVE.W 2(A2),D4
                           0xD86A, 0x0004});            // ADD.W 4(A2),D4
    m.patch_rom(0x000B6E, {0x0680, 0x0001, 0x0000,      // ADDI.L #$00010000,D0
                           0x223C, 0x1111, 0x2222,      // MOVE.L #$11112222,D1
                           0x0282, 0x0000, 0xFFFF,      // ANDI.L #$0000FFFF,D2 (14 cycles)
                           0x356A, 0x0010, 0x0012,      // MOVE.W $10(A2),$12(A2)
                           0x257C, 0x0000, 0x0001, 0x0008});  // MOVE.L #1,8(A2)
    m.patch_rom(0x000B94, {static_cast<uint16_t>(BRANCH_TARGET - 0x000B94)});
    m.patch_rom(BRANCH_TARGET, {0x4ED3});               // JMP (A3)
    m.patch_rom(0x000B96, {0x2C3C, 0x1234,              // MOVE.L #$12340047,D6
                           0x0047});                    // from $000B9A: ORI.W #$4EB9,D7
    m.patch_rom(0x000BBC, {0x3C05,                      // MOVE.W D5,D6
                           0x4846,                      // SWAP D6
                           0x283C, 0x5555, 0x6666});    // MOVE.L #$55556666,D4
}

struct RomWordsCase {
    const char* what;
    uint32_t entry;
    uint16_t d0;   // D0's low word
    uint16_t ccr;  // at entry
    uint32_t next_pc;
    uint32_t pushed;
    int64_t cycles;
    uint64_t instructions;
};

TEST(DataWords0AB4RomWords, RunTheWordsFromTheEntryToTheFirstTransferOfControl) {
    const RomWordsCase cases[] = {
        {"$000AB8: ORI.B, the word at $000ABC, RTS", 0x000AB8, 0, 0, RETURN_ADDRESS, NO_PUSH, 28, 3},
        {"$000ABC", 0x000ABC, 0, 0, RETURN_ADDRESS, NO_PUSH, 20, 2},
        {"$000AD8, Z set: over the instruction at $000ADC", 0x000AD8, 0, 0x04, RETURN_ADDRESS, NO_PUSH, 58, 6},
        {"$000AD8, Z clear: through it", 0x000AD8, 0, 0x00, RETURN_ADDRESS, NO_PUSH, 68, 7},
        {"$000AE0", 0x000AE0, 0, 0, RETURN_ADDRESS, NO_PUSH, 48, 5},
        {"$000AE4", 0x000AE4, 0, 0, RETURN_ADDRESS, NO_PUSH, 40, 4},
        {"$000B04", 0x000B04, 0, 0, 0x000C0002, 0x000B16, 44, 6},
        {"$000B06", 0x000B06, 0, 0, 0x000C0002, 0x000B16, 40, 5},
        {"$000B08", 0x000B08, 0, 0, 0x000C0002, 0x000B16, 36, 4},
        {"$000B0C", 0x000B0C, 0, 0, 0x000C0002, 0x000B16, 28, 3},
        {"$000B0E", 0x000B0E, 0, 0, 0x000C0002, 0x000B16, 24, 2},
        {"$000B10", 0x000B10, 0, 0, 0x000C0002, 0x000B16, 20, 1},
        {"$000B16, the return address of that call", 0x000B16, 0, 0, RETURN_ADDRESS, NO_PUSH, 40, 3},
        {"$000B1A", 0x000B1A, 0, 0, RETURN_ADDRESS, NO_PUSH, 28, 2},
        {"$000B68", 0x000B68, 12, 0, 0x3B400000, 0x000B6E, 20, 1},
        {"$000B6E, D0 = 12", 0x000B6E, 12, 0, JUMP_VECTOR, NO_PUSH, 112, 8},
        {"$000B6E, D0 = 13", 0x000B6E, 13, 0, 0x302C0006, 0x000BA2, 138, 9},
        {"$000B74, D0 = 12", 0x000B74, 12, 0, JUMP_VECTOR, NO_PUSH, 96, 7},
        {"$000B74, D0 = $000C plus $10000 is still 12", 0x000B74, 12, 0, JUMP_VECTOR, NO_PUSH, 96, 7},
        {"$000B7A, D0 = 11", 0x000B7A, 11, 0, 0x302C0006, 0x000BA2, 110, 7},
        {"$000B80, D0 = 12", 0x000B80, 12, 0, JUMP_VECTOR, NO_PUSH, 70, 5},
        {"$000B86, D0 = 12", 0x000B86, 12, 0, JUMP_VECTOR, NO_PUSH, 50, 4},
        {"$000B86, D0 = $FFFF", 0x000B86, 0xFFFF, 0, 0x302C0006, 0x000BA2, 76, 5},
        {"$000B96", 0x000B96, 12, 0, 0x302C0006, 0x000BA2, 32, 2},
        {"$000BB8, Z set", 0x000BB8, 0, 0x04, LESS_OR_EQUAL, NO_PUSH, 10, 1},
        {"$000BB8, N set, V clear", 0x000BB8, 0, 0x08, LESS_OR_EQUAL, NO_PUSH, 10, 1},
        {"$000BB8, N and V set", 0x000BB8, 0, 0x0A, RETURN_ADDRESS, NO_PUSH, 48, 5},
        {"$000BB8, all clear", 0x000BB8, 0, 0x00, RETURN_ADDRESS, NO_PUSH, 48, 5},
        {"$000BC0", 0x000BC0, 0, 0, RETURN_ADDRESS, NO_PUSH, 28, 2},
    };
    for (const RomWordsCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.d(0) = (m.d(0) & 0xFFFF0000u) | c.d0;
        set_ccr(m, c.ccr);
        int64_t cycles = 0;
        uint64_t instructions = 0;
        run_and_count(m, c.entry, cycles, instructions);
        expect_exit(m, c.next_pc, c.pushed);
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(instructions, c.instructions);
    }
}

struct CompareCase {
    const char* what;
    uint16_t object_word;  // the word at A4 + 6, loaded into D0
    uint16_t limit;        // the word at A5 + $5C4E
    uint16_t first_word;   // the word at A5
    uint32_t next_pc;
    uint32_t pushed;
    int64_t cycles;
    uint64_t instructions;
};

TEST(DataWords0AB4RomWords, FromTheUnknownOpcodeAt000B9ARunOnIntoTheCompares) {
    const CompareCase cases[] = {
        {"lower", 0x0005, 0x0006, 0x0000, LOWER, NO_PUSH, 42, 4},
        {"higher than the word at A5", 0x0007, 0x0006, 0x0006, HIGHER, NO_PUSH, 66, 6},
        {"neither", 0x0006, 0x0006, 0x0006, CALL_5634, 0x000BB6, 86, 7},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.write16(OBJECT + 6, c.object_word);
        m.write16(COMPARED_LIMIT, c.limit);
        m.write16(GLOBALS, c.first_word);
        const std::vector<uint32_t> before = registers();
        int64_t cycles = 0;
        uint64_t instructions = 0;
        run_and_count(m, 0x000B9A, cycles, instructions);
        expect_exit(m, c.next_pc, c.pushed);
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(instructions, c.instructions);
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFF0000u) | c.object_word);
        EXPECT_EQ(m.d(7), before[7] | 0x4EB9u);
        expect_registers_kept(before, {0, 7});
    }
}

TEST(DataWords0AB4RomWords, LeaveTheRegistersFlagsAndMemoryTheWordsGive) {
    {
        SCOPED_TRACE("$000AB8: ORI.B #$75,D0, then the stand-in SWAP D0");
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.d(0) = 0x12345680;
        set_ccr(m, 0x10);
        const std::vector<uint32_t> before = registers();
        m.run_block(0x000AB8);
        EXPECT_EQ(m.d(0), 0x56F51234u);
        EXPECT_EQ(ccr(), 0x10);  // SWAP: N from bit 31 (clear), Z clear; X kept
        expect_registers_kept(before, {0});
    }
    {
        SCOPED_TRACE("$000AE4 writes D0's low word at A1");
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.d(0) = 0x0000BEEF;
        m.d(4) = 0x0000FFFF;
        const std::vector<uint32_t> before = registers();
        m.run_block(0x000AE4);
        EXPECT_EQ(m.read16(TARGET), 0xBEEF);
        EXPECT_EQ(m.d(4), 0x00000000u);
        EXPECT_EQ(m.d(5), 0x12345678u);
        expect_registers_kept(before, {4, 5});
    }
    {
        SCOPED_TRACE("$000B80 copies the word at A2 + $10 to A2 + $12, $000B86 stores a long at A2 + 8");
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.write16(TABLE + 0x10, 0x4321);
        m.d(0) = 13;
        set_ccr(m, 0x10);
        const std::vector<uint32_t> before = registers();
        m.run_block(0x000B80);
        EXPECT_EQ(m.read16(TABLE + 0x12), 0x4321);
        EXPECT_EQ(m.read32(TABLE + 8), 0x00000001u);
        EXPECT_EQ(m.d(6), 0x12340047u);
        EXPECT_EQ(ccr(), 0x10);  // from the MOVE.L into D6 after the compare; X kept
        expect_registers_kept(before, {6});
    }
}

TEST(DataWords0AB4DeathTest, StopTheRunWhenEnteredAtAnAddressTheyDoNotHold) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Called in the routine of the entry whose slot they share (the dispatcher itself runs
    // such a PC in the interpreter).
    for (uint32_t pc : {0x000B11u, 0x000AB5u, 0x01000B6Eu}) {
        SCOPED_TRACE(pc);
        GameMachine m;
        EXPECT_EQ(lookup_entry(pc), nullptr);
        NativeRoutine routine = lookup_entry(pc & 0xFFFFFE);
        ASSERT_NE(routine, nullptr);
        m.pc() = pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$");
    }
}

TEST(DataWords0AB4RomWords, TakeNoInterruptOnTheWay) {
    GameMachine m;
    patch_stand_in_words(m);
    prepare(m);
    cpu.m68k_flags[FLAG_MASK] = 0;
    irq_pending = IRQ_VBLANK | IRQ_TIMER;
    int64_t cycles = 0;
    uint64_t instructions = 0;
    run_and_count(m, 0x000B04, cycles, instructions);
    irq_pending = 0;
    expect_exit(m, 0x000C0002, 0x000B16);
    EXPECT_EQ(cycles, 44);
    EXPECT_EQ(instructions, 6u);
    EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], 0);
}

// A device write on the way sees the writing instruction already counted, as in every routine.
TEST(DataWords0AB4RomWords, CountTheWritingInstructionBeforeItsDeviceWrite) {
    GameMachine m;
    m.patch_rom(0x000ABC, {0x3281});  // MOVE.W D1,(A1), 8 cycles
    prepare(m);
    m.a(1) = 0x3C000A;                // TIMER_RELOAD_LOW
    m.d(1) = 0x00000010;
    const VideoState saved = video_state;
    video_state.lspc_mode = LSPC_TIMER_RESTART_ON_RELOAD;
    video_state.timer_reload = 0;
    const int64_t start = cpu.cycles;
    m.run_block(0x000ABC);
    const int64_t deadline = video_state.timer_deadline;
    video_state = saved;
    EXPECT_EQ(deadline, start + 8 + (0x10 + 1) * 2);
    EXPECT_EQ(cpu.cycle_budget, deadline);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
}

// Under --verify every block is replayed in the interpreter with its recorded accesses; the
// routines that run the ROM's words must record exactly the data accesses of the replay.
TEST(DataWords0AB4RomWords, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x000AB8u, 0x000AE4u, 0x000B16u, 0x000B80u, 0x000B9Au}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.d(0) = (m.d(0) & 0xFFFF0000u) | 13u;
        m.write16(OBJECT + 6, 0x0006);
        m.write16(COMPARED_LIMIT, 0x0006);
        m.write16(GLOBALS, 0x0006);
        expect_verified_block(m, entry);
    }
}

}  // namespace
