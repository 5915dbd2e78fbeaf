// The raster-timer interrupt handler: acknowledge, save D0/A0/A5/A6, call the routine stored in
// raster_irq_routine with A5 = the globals, restore, return from the exception.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "core/exec.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t HANDLER = 0x0010BC;
constexpr uint32_t HANDLER_RETURN = 0x0010D4;
constexpr uint32_t RASTER_IRQ_ROUTINE = 0x1051EA;
constexpr uint32_t LEVEL2_AUTOVECTOR = 0x000068;
constexpr uint32_t LONE_RTS = 0x001228;        // a task handler that only returns
constexpr uint32_t OTHER_LONE_RTS = 0x00122A;  // another one
constexpr uint32_t GLOBALS = 0x108000;
constexpr uint32_t SYSTEM_GLOBALS = 0x10F300;

// Test-only code in unused program ROM: the interrupted code's address (never run) and a raster
// routine that records what it was given, then changes everything the contract lets it change
// and D1/A1 besides.
constexpr uint32_t INTERRUPTED_PC = 0x0F0000;
constexpr uint32_t PROBE = 0x0F0100;
constexpr uint32_t PROBE_SEEN_A5 = 0x10FF00, PROBE_SEEN_A0 = 0x10FF04, PROBE_SEEN_RETURN = 0x10FF08;
void patch_probe(GameMachine& m) {
    m.patch_rom(PROBE, {0x23CD, 0x0010, 0xFF00,   // move.l a5,$10ff00
                        0x23C8, 0x0010, 0xFF04,   // move.l a0,$10ff04
                        0x23D7, 0x0010, 0xFF08,   // move.l (a7),$10ff08
                        0x70FF, 0x72FF,           // moveq #-1,d0; moveq #-1,d1
                        0x2040, 0x2240,           // movea.l d0,a0; movea.l d0,a1
                        0x2A40, 0x2C40,           // movea.l d0,a5; movea.l d0,a6
                        0x44FC, 0x001F,           // move #$1f,ccr
                        0x4E75});                 // rts
}

uint16_t ccr() { return compose_sr(cpu.m68k_flags) & 0x1F; }

void set_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0100u * static_cast<uint32_t>(i + 1);
}

// The interrupt taken by the dispatcher at INTERRUPTED_PC, with the handler in the level-2
// autovector, runs to its return to the interrupted code.
TEST(GameTimerHandler, InterruptRunsTheRasterRoutineAndReturns) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint16_t interrupted_sr;  // supervisor; mask 0 (main loop) or 1 (frame work)
        uint32_t interrupted_a5;
        int64_t cycles;  // interrupt entry included; 0: not checked (the probe runs interpreted)
        uint64_t instructions;
    };
    const Case cases[] = {
        {"lone RTS, frame work", LONE_RTS, 0x2115, GLOBALS, 44 + 104 + 16 + 64, 8},
        {"lone RTS, main loop", LONE_RTS, 0x200A, GLOBALS, 44 + 104 + 16 + 64, 8},
        {"probe, frame work", PROBE, 0x2104, GLOBALS, 0, 0},
        {"probe, main loop, system A5", PROBE, 0x2000, SYSTEM_GLOBALS, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.patch_rom(LEVEL2_AUTOVECTOR, {0x0000, 0x10BC});
        patch_probe(m);
        m.write32(RASTER_IRQ_ROUTINE, c.routine);
        set_registers(m);
        m.a(5) = c.interrupted_a5;
        set_sr(c.interrupted_sr);
        m.pc() = INTERRUPTED_PC;
        irq_pending = IRQ_TIMER | IRQ_VBLANK;
        std::vector<uint32_t> before(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        cpu_run(cpu.cycles + 1);  // takes the interrupt, runs the handler up to its call
        ASSERT_EQ(m.pc(), c.routine);
        ASSERT_TRUE(m.run_until(INTERRUPTED_PC, 10000));

        EXPECT_EQ(compose_sr(cpu.m68k_flags), c.interrupted_sr);
        EXPECT_EQ(irq_pending, IRQ_VBLANK) << "only the raster timer is acknowledged";
        EXPECT_EQ(m.a(7), before[REG_A7]);
        for (int r : {0, 8, 13, 14}) EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
        if (c.routine == PROBE) {
            EXPECT_EQ(m.read32(PROBE_SEEN_A5), GLOBALS);
            EXPECT_EQ(m.read32(PROBE_SEEN_A0), PROBE);
            EXPECT_EQ(m.read32(PROBE_SEEN_RETURN), HANDLER_RETURN);
            EXPECT_EQ(m.d(1), 0xFFFFFFFFu) << "D1 is the routine's to keep";
            EXPECT_EQ(m.a(1), 0xFFFFFFFFu) << "A1 is the routine's to keep";
        } else {
            for (int r = 0; r < 15; ++r) EXPECT_EQ(cpu.m68k_regs[r], before[r]) << "register " << r;
            EXPECT_EQ(cpu.cycles - cycles0, c.cycles);
            EXPECT_EQ(cpu.instr_count - instr0, c.instructions);
        }
    }
}

// Entered at the handler with a frame already on the stack: the bus accesses in their order up
// to the call, and over the whole run with a lone RTS the acknowledge is the only device access.
TEST(GameTimerHandler, BusAccessesInOrder) {
    GameMachine m;
    m.write32(RASTER_IRQ_ROUTINE, LONE_RTS);
    set_registers(m);
    const uint32_t d0 = m.d(0), a0 = m.a(0), a5 = m.a(5), a6 = m.a(6);
    const uint32_t frame = 0x10F000 - 6;
    m.write16(frame, 0x2100);
    m.write32(frame + 2, INTERRUPTED_PC);
    m.a(7) = frame;
    set_sr(0x2200);
    m.pc() = HANDLER;
    const int64_t cycles0 = cpu.cycles;

    access_log_begin();
    bool returned = m.run_until(INTERRUPTED_PC, 10000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);
    EXPECT_EQ(cpu.cycles - cycles0, 104 + 16 + 64);

    struct Access {
        uint8_t is_write;
        uint32_t addr;
        uint32_t value;
    };
    const Access expected[] = {
        {1, IRQ_ACKNOWLEDGE, 0x0002},
        {1, frame - 2, a6 & 0xFFFF}, {1, frame - 4, a6 >> 16},
        {1, frame - 6, a5 & 0xFFFF}, {1, frame - 8, a5 >> 16},
        {1, frame - 10, a0 & 0xFFFF}, {1, frame - 12, a0 >> 16},
        {1, frame - 14, d0 & 0xFFFF}, {1, frame - 16, d0 >> 16},
        {0, RASTER_IRQ_ROUTINE, 0x0000}, {0, RASTER_IRQ_ROUTINE + 2, LONE_RTS},
        {1, frame - 20, 0x0000}, {1, frame - 18, HANDLER_RETURN},
    };
    ASSERT_GE(count, std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, 2);
        EXPECT_EQ(log[i].addr, expected[i].addr);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
    int device_accesses = 0;
    for (size_t i = 0; i < count; ++i) {
        if (log[i].addr >= 0x100000 && log[i].addr <= 0x10FFFF) continue;
        ++device_accesses;
        EXPECT_EQ(log[i].addr, IRQ_ACKNOWLEDGE);
    }
    EXPECT_EQ(device_accesses, 1);
}

// One block from each entry, with a frame and the four saved registers on the stack at $10F000.
TEST(GameTimerHandler, EveryEntryCostsAndEndsAsStated) {
    constexpr uint32_t SP = 0x10F000;
    constexpr uint32_t SAVED_D0 = 0xD0D0D0D0, SAVED_A0 = 0x00A0A0A0, SAVED_A5 = 0x00108000,
                       SAVED_A6 = 0x00A6A6A6;
    constexpr uint16_t FRAME_SR = 0x2104;
    constexpr uint32_t LONG_AT_SYSTEM_A5 = SYSTEM_GLOBALS - 0x2E16;  // what $0010CC reads
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t next_pc;
        int32_t sp_change;
        bool acknowledges;
        uint16_t ccr_after;  // entered with X, V, C set and D0.B = $80
    };
    const Case cases[] = {
        {0x0010B8, 120, 6, LONE_RTS, 2 - 20, true, 0x10},   // ORI.B #$75,(A7)+ first
        {0x0010BC, 104, 5, LONE_RTS, -20, true, 0x10},
        {0x0010C0, 104, 5, LONE_RTS, -20, false, 0x1F},     // ORI #$0C,CCR
        {0x0010CC, 36, 3, OTHER_LONE_RTS, -4, false, 0x18}, // OR.B D0,D0; the old A5
        {0x0010D0, 82, 3, INTERRUPTED_PC, 22, false, FRAME_SR & 0x1F},
        {0x0010D4, 64, 2, INTERRUPTED_PC, 22, false, FRAME_SR & 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry);
        GameMachine m;
        m.write32(RASTER_IRQ_ROUTINE, LONE_RTS);
        m.write32(LONG_AT_SYSTEM_A5, OTHER_LONE_RTS);
        m.write32(SP, SAVED_D0);
        m.write32(SP + 4, SAVED_A0);
        m.write32(SP + 8, SAVED_A5);
        m.write32(SP + 12, SAVED_A6);
        m.write16(SP + 16, FRAME_SR);
        m.write32(SP + 18, INTERRUPTED_PC);
        set_registers(m);
        m.d(0) = 0x11223380;
        m.a(5) = SYSTEM_GLOBALS;
        set_sr(0x2200 | 0x13);
        irq_pending = IRQ_TIMER;
        const uint8_t byte_at_sp = m.read8(SP);

        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count, c.instructions);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.a(7), SP + c.sp_change);
        EXPECT_EQ(irq_pending == 0, c.acknowledges);
        EXPECT_EQ(ccr(), c.ccr_after);
        if (c.next_pc == INTERRUPTED_PC) {
            EXPECT_EQ(compose_sr(cpu.m68k_flags), FRAME_SR);
            EXPECT_EQ(m.d(0), SAVED_D0);
            EXPECT_EQ(m.a(0), SAVED_A0) << "the ADDA result is replaced by the saved A0";
            EXPECT_EQ(m.a(5), SAVED_A5);
            EXPECT_EQ(m.a(6), SAVED_A6);
        } else {
            EXPECT_EQ(m.a(0), c.next_pc) << "the routine gets its own address in A0";
            EXPECT_EQ(m.read32(m.a(7)), HANDLER_RETURN);
            EXPECT_EQ(m.a(5), c.entry == 0x0010CC ? SYSTEM_GLOBALS : GLOBALS);
        }
        // What the words decoded inside an instruction access before joining the handler.
        ASSERT_GE(count, 2u);
        if (c.entry == 0x0010B8) {
            EXPECT_TRUE(log[0].is_write == 0 && log[0].size == 1 && log[0].addr == SP);
            EXPECT_TRUE(log[1].is_write == 1 && log[1].size == 1 && log[1].addr == SP);
            EXPECT_EQ(log[1].value, static_cast<uint32_t>(byte_at_sp | 0x75));
        }
        if (c.entry == 0x0010CC) {
            EXPECT_TRUE(log[0].is_write == 0 && log[0].addr == LONG_AT_SYSTEM_A5);
            EXPECT_TRUE(log[1].is_write == 0 && log[1].addr == LONG_AT_SYSTEM_A5 + 2);
        }
        if (c.entry == 0x0010D0) {
            EXPECT_TRUE(log[0].is_write == 0 && log[0].addr == m.a(2) + 0x4E90);
            EXPECT_TRUE(log[1].is_write == 0 && log[1].addr == m.a(2) + 0x4E92);
        }
    }
}

}  // namespace
