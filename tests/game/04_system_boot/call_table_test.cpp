// The system ROM's call table: every slot the game uses only jumps on, the entries inside slot
// words run their decoded instruction and then the next slot's jump, the empty services return
// through the shared RTS, and the system ROM data word at $C10000 enters the line-F exception.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "core/entry_lookup.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "native_matches_interpreter.h"

namespace {

constexpr uint32_t STACK = 0x10F000;        // A7 as GameMachine leaves it
constexpr uint32_t USER_STACK = 0x10E800;   // the inactive stack pointer
constexpr uint32_t LINE_F_HANDLER = 0x0F0200;
constexpr uint32_t COLD_START = 0xC11002;

// Distinct values in every register, so that a register that changes shows.
void fill_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0120u * static_cast<uint32_t>(i + 1);
    cpu.m68k_regs[REG_OTHER_SP] = USER_STACK;
}

// ---- Slots ---------------------------------------------------------------------------------

TEST(SysCallTable, SlotsOnlyJumpToTheirServices) {
    struct Slot {
        uint32_t entry;
        uint32_t target;
    };
    const Slot slots[] = {
        {0xC00402, COLD_START}, {0xC00408, COLD_START}, {0xC0040E, COLD_START},
        {0xC00414, COLD_START}, {0xC0041A, COLD_START}, {0xC00420, COLD_START},
        {0xC00426, COLD_START}, {0xC0042C, COLD_START}, {0xC00432, COLD_START},
        {0xC00438, 0xC11646},  // sys_vblank_service
        {0xC0043E, 0xC118CA},  // sys_timer_service
        {0xC00444, 0xC112D2},  // sys_return_to_system
        {0xC0044A, 0xC1167A},  // sys_frame_io
        {0xC00450, 0xC117CE},  // sys_check_credits
        {0xC0045C, 0xC12C78},  // sys_read_calendar
        {0xC00468, 0xC1334C},  // sys_card_command
        {0xC0046E, 0xC133C0},  // sys_card_error
        {0xC004C2, 0xC1835E},  // sys_clear_text_layer
    };
    const uint16_t status_words[] = {0x2700, 0x271F, 0x0015};
    for (const Slot& s : slots) {
        for (uint16_t sr : status_words) {
            SCOPED_TRACE(testing::Message() << std::hex << "slot $" << s.entry << ", SR $" << sr);
            GameMachine m;
            fill_registers(m);
            set_sr(sr);
            const std::vector<uint32_t> before = registers();
            const Counters start = counters();

            access_log_begin();
            m.run_block(s.entry);
            const AccessLogEntry* log = nullptr;
            const size_t count = access_log_end(&log);

            EXPECT_EQ(count, 0u) << "a slot reads and writes nothing";
            expect_registers_and_stacks_kept(before, {});
            EXPECT_EQ(compose_sr(cpu.m68k_flags), sr);
            EXPECT_EQ(m.pc(), s.target);
            expect_added(start, 12, 1);
        }
    }
}

// The game's vertical-blank handler jumps through the slot with the interrupt frame on the
// stack; the service's RTE needs it exactly as it was.
TEST(SysCallTable, VblankSlotLeavesTheInterruptFrameForTheService) {
    GameMachine m;
    fill_registers(m);
    const uint32_t frame = STACK - 6;
    m.write16(frame, 0x2015);
    m.write32(frame + 2, 0x00012346);
    m.a(7) = frame;
    set_sr(0x2118);
    const std::vector<uint32_t> before = registers();

    m.run_block(0xC00438);

    expect_registers_and_stacks_kept(before, {});
    EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2118);
    EXPECT_EQ(m.pc(), 0xC11646u);
    EXPECT_EQ(m.read16(frame), 0x2015);
    EXPECT_EQ(m.read32(frame + 2), 0x00012346u);
}

// Slot 8 ($C00408) is the long that the cold start compares with the cold start's address.
TEST(SysCallTable, TypeWordAndColdStartSlotReadAsData) {
    GameMachine m;
    EXPECT_EQ(m.read16(SystemRomVariables::sys_rom_type), 0x8002);
    EXPECT_EQ(m.read8(SystemRomVariables::sys_rom_type), 0x80);
    EXPECT_EQ(m.read8(SystemRomVariables::sys_rom_region), 0x02);
    EXPECT_EQ(m.read32(0xC0040A), COLD_START);
}

// ---- Entries inside slot words ---------------------------------------------------------------

// OR.B D2,D0 at $C00400 and MOVE.B D2,D0 at $C00412 change D0's low byte and N Z V C, keep X,
// and run into a cold-start slot.
TEST(SysCallTable, ByteDecodesSetD0AndRunIntoTheColdStart) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0;
        uint32_t d2;
        uint16_t sr;
        uint32_t d0_after;
        uint16_t sr_after;
    };
    const Case cases[] = {
        {"OR, negative result", 0xC00400, 0x12345601, 0x00000080, 0x2703, 0x12345681, 0x2708},
        {"OR, zero result, X kept", 0xC00400, 0xFFFFFF00, 0xABCDEF00, 0x271B, 0xFFFFFF00, 0x2714},
        {"OR, positive, user state", 0xC00400, 0x00000030, 0xFFFFFF05, 0x0008, 0x00000035, 0x0000},
        {"MOVE, negative", 0xC00412, 0xAABBCCDD, 0x11223380, 0x2707, 0xAABBCC80, 0x2708},
        {"MOVE, zero, X kept", 0xC00412, 0xAABBCCDD, 0x11223300, 0x271A, 0xAABBCC00, 0x2714},
        {"MOVE, positive", 0xC00412, 0x000000FF, 0x0000007F, 0x270C, 0x0000007F, 0x2700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        m.d(0) = c.d0;
        m.d(2) = c.d2;
        set_sr(c.sr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(count, 0u);
        EXPECT_EQ(m.d(0), c.d0_after);
        expect_registers_and_stacks_kept(before, {0});
        EXPECT_EQ(compose_sr(cpu.m68k_flags), c.sr_after);
        EXPECT_EQ(m.pc(), COLD_START);
        expect_added(start, 4 + 12, 2);
    }
}

// OR.W D1,(A6)+ at $C004C6 runs into the sprite clear; OR.L D1,(A2)+ at $C004CC into the
// message list. Each reads its operand once and writes it once, a long as two words, high first.
TEST(SysCallTable, MemoryDecodesOrD1IntoMemoryAndRunIntoTheNextSlot) {
    struct Case {
        const char* what;
        uint32_t entry;
        int address_reg;  // A6 or A2
        uint32_t address;
        uint32_t before;  // the word or long there
        uint32_t d1;
        uint16_t sr;
        uint32_t after;
        uint16_t sr_after;
        uint32_t target;
        int64_t cycles;
    };
    const Case cases[] = {
        {"word, positive", 0xC004C6, 6, 0x100100, 0x1200, 0xFFFF0034, 0x271F, 0x1234, 0x2710, 0xC1839A, 24},
        {"word, negative", 0xC004C6, 6, 0x10FFFE, 0x0001, 0x00008000, 0x2700, 0x8001, 0x2708, 0xC1839A, 24},
        {"word, zero", 0xC004C6, 6, 0x100200, 0x0000, 0x12340000, 0x270B, 0x0000, 0x2704, 0xC1839A, 24},
        {"long, positive", 0xC004CC, 2, 0x100000, 0x12340000, 0x00005678, 0x2713, 0x12345678, 0x2710, 0xC1871E, 32},
        {"long, negative", 0xC004CC, 2, 0x104000, 0x00000001, 0x80000000, 0x2700, 0x80000001, 0x2708, 0xC1871E, 32},
        {"long, zero", 0xC004CC, 2, 0x100010, 0x00000000, 0x00000000, 0x0000, 0x00000000, 0x0004, 0xC1871E, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        const bool is_long = c.entry == 0xC004CC;
        if (is_long) {
            m.write32(c.address, c.before);
        } else {
            m.write16(c.address, static_cast<uint16_t>(c.before));
        }
        m.write16(c.address + (is_long ? 4 : 2), 0xA5A5);  // the next word stays
        m.a(c.address_reg) = c.address;
        m.d(1) = c.d1;
        set_sr(c.sr);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        if (is_long) {
            expect_log(log, count,
                       {{0, 2, c.address, c.before >> 16},
                        {0, 2, c.address + 2, c.before & 0xFFFF},
                        {1, 2, c.address, c.after >> 16},
                        {1, 2, c.address + 2, c.after & 0xFFFF}});
            EXPECT_EQ(m.read32(c.address), c.after);
        } else {
            expect_log(log, count, {{0, 2, c.address, c.before}, {1, 2, c.address, c.after}});
            EXPECT_EQ(m.read16(c.address), c.after);
        }
        EXPECT_EQ(m.read16(c.address + (is_long ? 4 : 2)), 0xA5A5);
        EXPECT_EQ(m.a(c.address_reg), c.address + (is_long ? 4u : 2u));
        expect_registers_and_stacks_kept(before, {8 + c.address_reg});
        EXPECT_EQ(compose_sr(cpu.m68k_flags), c.sr_after);
        EXPECT_EQ(m.pc(), c.target);
        expect_added(start, c.cycles, 2);
    }
}

// ---- Empty services and the shared return -----------------------------------------------------

TEST(SysCallTable, EmptyServicesBranchToTheSharedReturn) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {{0xC0048A, 4 + 10, 2}, {0xC004A4, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        fill_registers(m);
        set_sr(0x271F);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(c.entry);

        expect_registers_and_stacks_kept(before, {});
        EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x271F);
        EXPECT_EQ(m.pc(), 0xC004DAu);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The RTS pops all 32 bits of the return address and keeps the flags; called through the
// dispatcher, a no-operation service comes back exactly like a direct RTS.
TEST(SysCallTable, SharedReturnPopsTheReturnAddress) {
    GameMachine m;
    fill_registers(m);
    set_sr(0x2715);
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, 0xFF012345);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    m.run_block(0xC004DA);

    expect_registers_and_stacks_kept(before, {15});
    EXPECT_EQ(m.a(7), STACK);
    EXPECT_EQ(m.pc(), 0xFF012345u);
    EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2715);
    expect_added(start, 16, 1);

    for (uint32_t service : {0xC0048Au, 0xC004A4u}) {
        SCOPED_TRACE(testing::Message() << std::hex << "call $" << service);
        GameMachine called;
        fill_registers(called);
        const Counters call_start = counters();
        ASSERT_TRUE(called.call(service));
        EXPECT_EQ(called.a(7), STACK);
        expect_added(call_start, (service == 0xC0048A ? 14 : 10) + 16, service == 0xC0048A ? 3 : 2);
    }
}

// A slot with no translated routine runs in the interpreter and goes on wherever its jump
// leads; here a test-only jump to the shared return brings the call back.
TEST(SysCallTable, SlotWithoutRoutineRunsInTheInterpreter) {
    GameMachine m;
    EXPECT_EQ(lookup_entry(0xC00456), nullptr);
    m.patch_rom(0xC00456, {0x4EF9, 0x00C0, 0x04DA});
    fill_registers(m);
    set_sr(0x2700);
    const Counters start = counters();

    ASSERT_TRUE(m.call(0xC00456));

    EXPECT_EQ(m.a(7), STACK);
    expect_added(start, 12 + 16, 1);  // the count is of translated instructions: the RTS only
}

// ---- The system ROM data word at $C10000 -----------------------------------------------------

TEST(SysRomLineFWord, EntersTheLineFExceptionWithItsOwnAddress) {
    const uint16_t status_words[] = {0x2715, 0x2300, 0x001A};
    for (uint16_t sr : status_words) {
        SCOPED_TRACE(testing::Message() << std::hex << "SR $" << sr);
        GameMachine m;
        m.patch_rom(11 * 4, {LINE_F_HANDLER >> 16, LINE_F_HANDLER & 0xFFFF});
        fill_registers(m);
        set_sr(sr);
        const bool supervisor = (sr & 0x2000) != 0;
        const uint32_t supervisor_stack = supervisor ? m.a(7) : cpu.m68k_regs[REG_OTHER_SP];
        const uint32_t user_stack = supervisor ? cpu.m68k_regs[REG_OTHER_SP] : m.a(7);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(0xC10000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count,
                   {{1, 2, supervisor_stack - 4, 0x00C1},
                    {1, 2, supervisor_stack - 2, 0x0000},
                    {1, 2, supervisor_stack - 6, sr},
                    {0, 2, 11 * 4, LINE_F_HANDLER >> 16},
                    {0, 2, 11 * 4 + 2, LINE_F_HANDLER & 0xFFFF}});
        expect_registers_and_stacks_kept(before, {15, REG_OTHER_SP});
        EXPECT_EQ(m.a(7), supervisor_stack - 6);
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], user_stack);
        EXPECT_EQ(m.pc(), LINE_F_HANDLER);
        EXPECT_EQ(cpu.m68k_flags[FLAG_S], 1);
        EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], (sr >> 8) & 7) << "the mask is kept";
        EXPECT_EQ(compose_sr(cpu.m68k_flags) & 0x1F, sr & 0x1F);
        expect_added(start, 4 + 34, 1);
    }
}

// The word's value is not known, only that it is a line-F word of 4 table cycles: the routine
// must leave what the interpreter leaves for every word of that kind.
TEST(SysRomLineFWord, MatchesTheInterpreterOnEveryFittingWord) {
    const uint16_t words[] = {0xF500, 0xF5FF, 0xF700, 0xF9AB, 0xFB00, 0xFDFF, 0xFFFF};
    const uint16_t status_words[] = {0x2711, 0x001F};
    for (uint16_t word : words) {
        for (uint16_t sr : status_words) {
            SCOPED_TRACE(testing::Message() << std::hex << "word $" << word << ", SR $" << sr);
            auto prepare = [&](GameMachine& m) {
                m.patch_rom(11 * 4, {LINE_F_HANDLER >> 16, LINE_F_HANDLER & 0xFFFF});
                fill_registers(m);
                set_sr(sr);
                m.pc() = 0xC10000;
            };
            expect_native_matches_stepping(prepare, 0xC10000, 0xC10000, {word});
        }
    }
}

TEST(SysCallTableDeathTest, RoutinesStopTheRunWhenEnteredElsewhere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        uint32_t entry;
        uint32_t wrong_pc;
    } cases[] = {{0xC00438, 0xC0043A}, {0xC10000, 0xC10002}};
    for (const auto& c : cases) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$C");
    }
}

}  // namespace
