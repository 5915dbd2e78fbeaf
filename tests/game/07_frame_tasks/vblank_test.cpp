// The vertical-blank interrupt handler: the hand-over to the system ROM, the game path up to the
// frame work and back out through the RTE, its resume entries, the entries inside its words,
// and the unused subroutine in front of it.
#include <gtest/gtest.h>

#include <array>

#include "game_machine.h"
#include "machine/machine.h"

namespace {

constexpr uint32_t SYS_MODE = 0x10FD80;
constexpr uint32_t FRAME_COUNTER = 0x104197;
constexpr uint32_t PALETTE_COPY_REQUEST = 0x10418D;
constexpr uint32_t SPRITE_PASS_ENABLE = 0x1051EE;
constexpr uint32_t GAME_GLOBALS = 0x108000;

constexpr uint32_t HANDLER = 0x001000;
constexpr uint32_t FRAME_WORK = 0x001044;
constexpr uint32_t AFTER_FRAME_WORK = 0x001038;
constexpr uint32_t AFTER_FRAME_IO = 0x00103E;
constexpr uint32_t SYS_VBLANK_SERVICE = 0xC00438;
constexpr uint32_t SYS_FRAME_IO = 0xC0044A;
constexpr uint32_t SYS_FRAME_IO_SERVICE = 0xC1167A;  // where the slot jumps

constexpr uint32_t STACK_TOP = 0x10F000;  // A7 of the interrupted code
constexpr uint32_t FRAME = STACK_TOP - 6;  // the exception frame: status word, then the PC
constexpr uint32_t SAVED = FRAME - 60;     // D0-D7/A0-A6 as the handler saves them
constexpr uint32_t INTERRUPTED_PC = 0x012346;
constexpr uint16_t INTERRUPTED_SR = 0x2015;  // supervisor, mask 0, X Z C

constexpr int64_t KICK_CYCLE = 16 + 10 + 20 + 128 + 12 + 20 + 16;  // through the watchdog write

// D0-D7 then A0-A6 of the interrupted code: distinct values, D0's low byte 0.
using Registers = std::array<uint32_t, 15>;
Registers interrupted_registers() {
    Registers r{};
    for (uint32_t i = 0; i < r.size(); ++i) r[i] = 0xA0000000u | i << 16 | i << 4;
    return r;
}

uint32_t& reg(GameMachine& m, size_t i) { return i < 8 ? m.d(static_cast<int>(i)) : m.a(static_cast<int>(i - 8)); }

void load_registers(GameMachine& m, const Registers& r) {
    for (size_t i = 0; i < r.size(); ++i) reg(m, i) = r[i];
}

void expect_registers(GameMachine& m, const Registers& r, const char* when) {
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(reg(m, i), r[i]) << when << ": " << (i < 8 ? "D" : "A") << (i % 8);
}

// The state the interrupt entry leaves: the frame pushed, supervisor state, mask 1.
void take_interrupt(GameMachine& m, uint16_t sr = INTERRUPTED_SR) {
    load_registers(m, interrupted_registers());
    m.write16(FRAME, sr);
    m.write32(FRAME + 2, INTERRUPTED_PC);
    m.a(7) = FRAME;
    m.flag(FLAG_S) = 1;
    m.flag(FLAG_MASK) = 1;
    irq_pending = IRQ_VBLANK;
    watchdog_deadline = -1;
}

// What a callee may do to the registers before it returns by RTS.
void return_from_callee(GameMachine& m) {
    for (size_t i = 0; i < 15; ++i) reg(m, i) = 0x5A5A0000u + static_cast<uint32_t>(i);
    m.pc() = m.read32(m.a(7));
    m.a(7) += 4;
}

TEST(VblankHandler, SystemPathHandsTheInterruptOverUntouched) {
    for (int mode : {0x00, 0x01, 0x7F}) {
        SCOPED_TRACE(mode);
        GameMachine m;
        take_interrupt(m);
        m.write8(SYS_MODE, static_cast<uint8_t>(mode));
        m.write8(FRAME_COUNTER, 0x41);
        m.write32(FRAME - 4, 0xDEADBEEF);
        for (int f : {FLAG_X, FLAG_N, FLAG_V, FLAG_C}) m.flag(f) = 1;

        m.run_block(HANDLER);

        EXPECT_EQ(m.pc(), SYS_VBLANK_SERVICE);
        EXPECT_EQ(cpu.cycles, 40);
        EXPECT_EQ(cpu.instr_count, 3u);
        expect_registers(m, interrupted_registers(), "system path");
        EXPECT_EQ(m.a(7), FRAME);
        EXPECT_EQ(m.read16(FRAME), INTERRUPTED_SR);
        EXPECT_EQ(m.read32(FRAME + 2), INTERRUPTED_PC);
        EXPECT_EQ(m.read32(FRAME - 4), 0xDEADBEEFu);
        EXPECT_EQ(m.read8(FRAME_COUNTER), 0x41);
        EXPECT_EQ(irq_pending, IRQ_VBLANK);  // the system's service acknowledges it
        EXPECT_EQ(watchdog_deadline, -1);
        EXPECT_EQ(m.flag(FLAG_N), 0);
        EXPECT_EQ(m.flag(FLAG_Z), mode == 0 ? 1 : 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.flag(FLAG_MASK), 1);
    }
}

TEST(VblankHandler, GamePathSavesAcknowledgesKicksCountsAndCallsTheFrameWork) {
    for (int mode : {0x80, 0xFF}) {
        SCOPED_TRACE(mode);
        GameMachine m;
        take_interrupt(m);
        m.write8(SYS_MODE, static_cast<uint8_t>(mode));
        m.write8(FRAME_COUNTER, 0x41);
        irq_pending = IRQ_VBLANK | IRQ_TIMER;

        m.run_block(HANDLER);

        EXPECT_EQ(m.pc(), FRAME_WORK);
        EXPECT_EQ(cpu.cycles, 256);
        EXPECT_EQ(cpu.instr_count, 9u);
        EXPECT_EQ(m.a(7), SAVED - 4);
        EXPECT_EQ(m.read32(SAVED - 4), AFTER_FRAME_WORK);
        const Registers before = interrupted_registers();
        for (uint32_t i = 0; i < before.size(); ++i) EXPECT_EQ(m.read32(SAVED + 4 * i), before[i]) << "slot " << i;
        EXPECT_EQ(m.read16(FRAME), INTERRUPTED_SR);
        EXPECT_EQ(m.read32(FRAME + 2), INTERRUPTED_PC);
        EXPECT_EQ(m.a(5), GAME_GLOBALS);
        for (size_t i = 0; i < 13; ++i) EXPECT_EQ(reg(m, i), before[i]) << "register " << i;
        EXPECT_EQ(m.a(6), before[14]);
        EXPECT_EQ(irq_pending, IRQ_TIMER);  // only the vertical blank is acknowledged
        EXPECT_EQ(watchdog_deadline, KICK_CYCLE + WATCHDOG_PERIOD);  // D0's low byte is 0
        EXPECT_EQ(m.read8(FRAME_COUNTER), 0x42);
        EXPECT_EQ(m.flag(FLAG_N) | m.flag(FLAG_Z) | m.flag(FLAG_V) | m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_S), 1);
        EXPECT_EQ(m.flag(FLAG_MASK), 1);
    }
}

TEST(VblankHandler, FrameCounterWrapsAndOverflowsLikeAByteAdd) {
    struct Case {
        uint8_t before, after;
        uint8_t x_c, v, n, z;
    };
    const Case cases[] = {
        {0xFF, 0x00, 1, 0, 0, 1},
        {0x7F, 0x80, 0, 1, 1, 0},
        {0x00, 0x01, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.before});
        GameMachine m;
        take_interrupt(m);
        m.write8(SYS_MODE, 0x80);
        m.write8(FRAME_COUNTER, c.before);
        m.flag(FLAG_X) = 1;
        m.run_block(HANDLER);
        EXPECT_EQ(m.read8(FRAME_COUNTER), c.after);
        EXPECT_EQ(m.flag(FLAG_X), c.x_c);
        EXPECT_EQ(m.flag(FLAG_C), c.x_c);
        EXPECT_EQ(m.flag(FLAG_V), c.v);
        EXPECT_EQ(m.flag(FLAG_N), c.n);
        EXPECT_EQ(m.flag(FLAG_Z), c.z);
    }
}

// The whole game path block by block, with callees that scramble every register, in
// supervisor and in user state of the interrupted code.
TEST(VblankHandler, ReturnRestoresTheInterruptedCode) {
    struct Case {
        uint16_t sr;
        uint8_t x, n, z, v, c, s, mask;
    };
    const Case cases[] = {
        {INTERRUPTED_SR, 1, 0, 1, 0, 1, 1, 0},
        {0x000A, 0, 1, 0, 1, 0, 0, 0},
    };
    constexpr uint32_t USER_SP = 0x10E800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sr);
        GameMachine m;
        take_interrupt(m, c.sr);
        m.write8(SYS_MODE, 0x80);
        cpu.m68k_regs[REG_OTHER_SP] = USER_SP;

        m.run_block(HANDLER);
        ASSERT_EQ(m.pc(), FRAME_WORK);
        return_from_callee(m);
        ASSERT_EQ(m.pc(), AFTER_FRAME_WORK);
        m.run_block(AFTER_FRAME_WORK);
        EXPECT_EQ(m.pc(), SYS_FRAME_IO);
        EXPECT_EQ(m.read32(m.a(7)), AFTER_FRAME_IO);
        EXPECT_EQ(m.a(7), SAVED - 4);
        return_from_callee(m);
        ASSERT_EQ(m.pc(), AFTER_FRAME_IO);
        m.run_block(AFTER_FRAME_IO);

        EXPECT_EQ(m.pc(), INTERRUPTED_PC);
        EXPECT_EQ(cpu.cycles, 256 + 20 + 152);
        EXPECT_EQ(cpu.instr_count, 12u);
        expect_registers(m, interrupted_registers(), "after the RTE");
        EXPECT_EQ(m.a(7), c.s ? STACK_TOP : USER_SP);
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], c.s ? USER_SP : STACK_TOP);
        EXPECT_EQ(m.flag(FLAG_X), c.x);
        EXPECT_EQ(m.flag(FLAG_N), c.n);
        EXPECT_EQ(m.flag(FLAG_Z), c.z);
        EXPECT_EQ(m.flag(FLAG_V), c.v);
        EXPECT_EQ(m.flag(FLAG_C), c.c);
        EXPECT_EQ(m.flag(FLAG_S), c.s);
        EXPECT_EQ(m.flag(FLAG_MASK), c.mask);
    }
}

// Through the dispatcher, with the frame work as built (a lag frame with no raster mode returns
// at once) and a lone return standing in for the system's per-frame service behind its slot.
TEST(VblankHandler, LagFrameRunsThroughTheDispatcher) {
    GameMachine m;
    m.stand_in(SYS_FRAME_IO_SERVICE);
    take_interrupt(m);
    m.write8(SYS_MODE, 0x80);
    m.write8(PALETTE_COPY_REQUEST, 0);
    m.write8(SPRITE_PASS_ENABLE, 0);
    m.write8(FRAME_COUNTER, 0xFF);
    m.pc() = HANDLER;

    ASSERT_TRUE(m.run_until(INTERRUPTED_PC, 10'000));

    EXPECT_EQ(cpu.cycles, 256 + 60 + 20 + 12 + 16 + 152);  // the slot's JMP costs 12
    expect_registers(m, interrupted_registers(), "after the RTE");
    EXPECT_EQ(m.a(7), STACK_TOP);
    EXPECT_EQ(m.read8(FRAME_COUNTER), 0x00);
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(m.flag(FLAG_MASK), 0);
}

// Resumed at the branch after a raster-timer interrupt that came between the test and it: N
// as restored from that interrupt's frame decides, not sys_mode.
TEST(VblankHandler, ResumeAtTheBranchUsesNAsFound) {
    struct Case {
        uint8_t n, mode;
        uint32_t next;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {1, 0x00, FRAME_WORK, 240, 8},
        {0, 0x80, SYS_VBLANK_SERVICE, 24, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.n});
        GameMachine m;
        take_interrupt(m);
        m.write8(SYS_MODE, c.mode);
        m.flag(FLAG_N) = c.n;
        m.run_block(0x001006);
        EXPECT_EQ(m.pc(), c.next);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        EXPECT_EQ(m.a(7), c.n ? SAVED - 4 : FRAME);
    }
}

// The later instructions as resume points: each runs the rest of its block.
TEST(VblankHandler, ResumeEntriesRunTheRestOfTheirBlock) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        bool saves, acknowledges, kicks, counts;
        uint32_t next, return_address;
    };
    const Case cases[] = {
        {0x001010, 230, 7, true, true, true, true, FRAME_WORK, AFTER_FRAME_WORK},
        {0x001018, 210, 6, true, true, true, true, FRAME_WORK, AFTER_FRAME_WORK},
        {0x001022, 70, 4, false, true, true, true, FRAME_WORK, AFTER_FRAME_WORK},
        {0x00102A, 50, 3, false, false, true, true, FRAME_WORK, AFTER_FRAME_WORK},
        {0x001030, 34, 2, false, false, false, true, FRAME_WORK, AFTER_FRAME_WORK},
        {0x001034, 18, 1, false, false, false, false, FRAME_WORK, AFTER_FRAME_WORK},
        {0x001038, 20, 1, false, false, false, false, SYS_FRAME_IO, AFTER_FRAME_IO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        take_interrupt(m);
        if (!c.saves) {
            m.a(7) = SAVED;  // the registers are saved already and A5 is set
            m.a(5) = GAME_GLOBALS;
        }
        m.write8(FRAME_COUNTER, 0x10);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.next);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        EXPECT_EQ(m.a(7), SAVED - 4);
        EXPECT_EQ(m.read32(SAVED - 4), c.return_address);
        EXPECT_EQ(m.a(5), GAME_GLOBALS);
        if (c.saves) {
            EXPECT_EQ(m.read32(SAVED), interrupted_registers()[0]);
        }
        EXPECT_EQ(irq_pending, c.acknowledges ? 0 : IRQ_VBLANK);
        EXPECT_EQ(watchdog_deadline, c.kicks ? c.cycles - 34 + WATCHDOG_PERIOD : -1);
        EXPECT_EQ(m.read8(FRAME_COUNTER), c.counts ? 0x11 : 0x10);
    }
}

TEST(VblankHandler, RteEntryReturnsFromTheFrame) {
    GameMachine m;
    take_interrupt(m);
    m.run_block(0x001042);
    EXPECT_EQ(m.pc(), INTERRUPTED_PC);
    EXPECT_EQ(m.a(7), STACK_TOP);
    EXPECT_EQ(cpu.cycles, 20);
    EXPECT_EQ(cpu.instr_count, 1u);
    EXPECT_EQ(m.flag(FLAG_MASK), 0);
    EXPECT_EQ(m.flag(FLAG_Z), 1);
}

// The two words in front of the handler and the address words of its first test, entered:
// they change D0, D3 or a byte at A0 and then run the handler's own steps.
TEST(VblankHandler, EntriesInFrontOfTheBranchDecodeTheirWords) {
    constexpr uint32_t A0_BYTE = 0x105000;
    struct Case {
        uint32_t entry;
        uint8_t mode;
        uint32_t next;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x000FFC, 0x00, SYS_VBLANK_SERVICE, 48, 4},
        {0x000FFC, 0x80, FRAME_WORK, 264, 10},
        {0x000FFE, 0x00, FRAME_WORK, 270, 10},  // the ORI.B #$80 always sets N
        {0x001002, 0x00, FRAME_WORK, 256, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.mode);
        GameMachine m;
        take_interrupt(m);
        m.write8(SYS_MODE, c.mode);
        m.a(0) = A0_BYTE;
        m.write8(A0_BYTE, 0x05);
        m.d(4) = 0xFFFF7000;  // a long index: -$9000, where the low word alone would be +$7000
        m.write16(FRAME + 0x39 - 0x9000 - 1, 0xBEEF);  // the odd address read as the word below
        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.next);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        Registers expected = interrupted_registers();
        expected[4] = 0xFFFF7000;
        expected[8] = A0_BYTE;
        if (c.entry == 0x000FFC) expected[0] |= 0x37;
        if (c.entry == 0x000FFE) expected[3] = (expected[3] & 0xFFFF0000) | 0xBEEF;
        EXPECT_EQ(m.read8(A0_BYTE), c.entry == 0x000FFC ? 0x05 : 0x85);
        if (c.next == FRAME_WORK) {
            for (uint32_t i = 0; i < expected.size(); ++i) EXPECT_EQ(m.read32(SAVED + 4 * i), expected[i]) << i;
            EXPECT_EQ(m.d(0), expected[0]);
        } else {
            expect_registers(m, expected, "system path");
            EXPECT_EQ(m.flag(FLAG_Z), 1);  // the TST.B of sys_mode decides the flags
        }
    }
}

// The address words of the watchdog write and the counter's displacement, entered: each runs
// its decoded instructions, ANDs D0 into the long at the stack top and calls the frame work.
TEST(VblankHandler, EntriesBeforeTheCallDecodeTheirWords) {
    constexpr uint32_t STACK = 0x10EF00;
    constexpr uint32_t A0_BASE = 0x105000;
    struct Case {
        uint32_t entry;
        int64_t cycles;
        bool indexed_or, d1_or;
    };
    const Case cases[] = {
        {0x00102C, 60, true, false},
        {0x00102E, 46, false, true},
        {0x001032, 38, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        take_interrupt(m);
        m.a(7) = STACK;
        m.write32(STACK, 0xF2345678);
        m.a(0) = A0_BASE;
        m.d(5) = 0x7FFF0003;  // word index 3
        m.d(1) = 0x12345640;
        m.write8(A0_BASE + 0x2D + 3, 0x80);
        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), FRAME_WORK);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.entry == 0x001032 ? 2u : 3u);
        EXPECT_EQ(m.a(7), STACK - 4);
        EXPECT_EQ(m.read32(STACK - 4), AFTER_FRAME_WORK);
        EXPECT_EQ(m.read32(STACK), 0xA0000000u);  // $F2345678 AND D0
        EXPECT_EQ(m.read8(A0_BASE + 0x2D + 3), c.indexed_or ? 0x81 : 0x80);
        EXPECT_EQ(m.d(1), c.d1_or ? 0x1234566Du : 0x12345640u);
        EXPECT_EQ(m.flag(FLAG_N), 1);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.read8(FRAME_COUNTER), 0);  // the counter's ADDQ is not among them
    }
}

TEST(VblankHandler, UnusedSubroutineSetsBit5AndStoresTheWord) {
    constexpr uint32_t BLOCK = 0x100400, WORD = 0x105100, RETURN = 0x012346;
    struct Case {
        uint32_t entry;
        uint8_t byte_before, byte_after;
        uint32_t d0;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x000FEA, 0x41, 0x61, 0x1E, 52, 4},
        {0x000FEA, 0x20, 0x20, 0x1E, 52, 4},
        {0x000FF2, 0x41, 0x41, 0xCAFEF00D, 28, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(int{c.byte_before});
        GameMachine m;
        m.a(4) = BLOCK;
        m.a(1) = WORD;
        m.d(0) = 0xCAFEF00D;
        m.write8(BLOCK + 6, c.byte_before);
        m.a(7) -= 4;
        m.write32(m.a(7), RETURN);
        const uint32_t sp = m.a(7);
        for (int f : {FLAG_N, FLAG_Z, FLAG_V, FLAG_C}) m.flag(f) = 1;

        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), RETURN);
        EXPECT_EQ(m.a(7), sp + 4);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        EXPECT_EQ(m.read8(BLOCK + 6), c.byte_after);
        EXPECT_EQ(m.read16(WORD), 0x007F);
        EXPECT_EQ(m.d(0), c.d0);
        // The word store decides the flags, whatever the bit test found.
        EXPECT_EQ(m.flag(FLAG_N) | m.flag(FLAG_Z) | m.flag(FLAG_V) | m.flag(FLAG_C), 0);
    }
}

}  // namespace
