// The system's interrupt services and its per-frame work: the vertical-blank service with its
// count-only mode, the raster-timer service, the decisions of sys_frame_io (hold timer, player
// start and demo end, backup store) and the flag word after it entered as code.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/machine.h"
#include "machine/video.h"

namespace {

using W = SystemWorkArea;

constexpr uint32_t VBLANK_SERVICE = 0xC11646;
constexpr uint32_t AFTER_MESSAGE_LIST = 0xC11664;
constexpr uint32_t TIMER_SERVICE = 0xC118CA;
constexpr uint32_t FRAME_IO = 0xC1167A;
constexpr uint32_t FLAG_WORD_ENTRY = 0xC116C6;
constexpr uint32_t PLAYER_START_LOOP = 0xC116D8;

// Services of other routines that sys_vblank_service and sys_frame_io call.
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t COIN_SERVICE = 0xC126B4;
constexpr uint32_t READ_INPUTS = 0xC1850E;
constexpr uint32_t CALL_PLAYER_START = 0xC116C8;
constexpr uint32_t CALL_DEMO_END = 0xC1183C;
constexpr uint32_t STORE_BACKUP = 0xC12BE6;

constexpr uint32_t STACK_TOP = 0x10F000;   // A7 of the interrupted code
constexpr uint32_t FRAME = STACK_TOP - 6;  // the interrupt frame: status word, then the PC
constexpr uint32_t INTERRUPTED_PC = 0x00C18716;
constexpr int64_t STAND_IN_CYCLES = 16;    // a lone RTS

// D0-D7 then A0-A6: distinct values, D0's low byte $5D (what the watchdog gets).
using Registers = std::array<uint32_t, 15>;
Registers interrupted_registers() {
    Registers r{};
    for (uint32_t i = 0; i < r.size(); ++i) r[i] = 0xA000005Du | i << 16 | i << 8;
    r[13] = W::sys_a5_base;  // A5 as the system keeps it
    return r;
}

uint32_t& reg(GameMachine& m, size_t i) {
    return i < 8 ? m.d(static_cast<int>(i)) : m.a(static_cast<int>(i - 8));
}

void expect_registers(GameMachine& m, const Registers& r) {
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(reg(m, i), r[i]) << (i < 8 ? "D" : "A") << (i % 8);
}

// The state the level-1 or level-2 interrupt entry leaves.
void take_interrupt(GameMachine& m, uint16_t sr, uint8_t level, uint8_t pending) {
    const Registers r = interrupted_registers();
    for (size_t i = 0; i < r.size(); ++i) reg(m, i) = r[i];
    m.write16(FRAME, sr);
    m.write32(FRAME + 2, INTERRUPTED_PC);
    m.a(7) = FRAME;
    m.flag(FLAG_S) = 1;
    m.flag(FLAG_T) = 0;
    m.flag(FLAG_MASK) = level;
    irq_pending = pending;
    watchdog_deadline = -1;
}

// Callees change registers freely; the service's save must undo it.
void scramble_registers(GameMachine& m, bool keep_a5) {
    for (size_t i = 0; i < 15; ++i) {
        if (keep_a5 && i == 13) continue;
        reg(m, i) = 0x5A5A0000u + static_cast<uint32_t>(i);
    }
    m.flag(FLAG_N) = 1;
    m.flag(FLAG_Z) = 1;
}

// Stand-ins for every service sys_frame_io calls, recording the order of the calls and the A5
// each one saw.
struct CallRecorder {
    std::vector<uint32_t> calls;
    std::vector<uint32_t> a5_seen;

    void install(GameMachine& m, uint32_t address, bool keep_a5) {
        m.stand_in(address, [this, address, keep_a5](GameMachine& g) {
            calls.push_back(address);
            a5_seen.push_back(g.a(5));
            scramble_registers(g, keep_a5);
        });
    }
    void install_frame_io_services(GameMachine& m) {
        for (uint32_t a : {COIN_SERVICE, READ_INPUTS, CALL_PLAYER_START, CALL_DEMO_END, STORE_BACKUP})
            install(m, a, true);
    }
};

// ---- sys_vblank_service ---------------------------------------------------------------------

// One whole service through the dispatcher: every register and the status come back, the
// interrupt is acknowledged, the watchdog kicked, the message list runs before the frame work,
// sys_wait_frame is released and the interrupt counted (255 wraps to 0).
TEST(SysIrqServices, VblankServiceRunsTheFrameAndRestoresTheInterruptedCode) {
    const uint16_t status_words[] = {0x2015, 0x200A};
    for (uint16_t sr : status_words) {
        SCOPED_TRACE(sr);
        GameMachine m;
        CallRecorder rec;
        rec.install(m, RUN_MESSAGE_LIST, false);  // may even lose A5: sys_frame_io reloads it
        rec.install_frame_io_services(m);
        take_interrupt(m, sr, 1, IRQ_VBLANK);
        m.write8(W::sys_frame_flag, 1);
        m.write8(W::vblank_count, 0xFF);
        m.write32(W::sys_frame_count, 0x0000FFFF);
        m.write8(W::start_hold_timer, 0xFF);  // no starts: keeps the frame work short
        m.pc() = VBLANK_SERVICE;
        const int64_t start = cpu.cycles;
        const uint64_t count = cpu.instr_count;

        ASSERT_TRUE(m.run_until(INTERRUPTED_PC, 10'000));

        const std::vector<uint32_t> order = {RUN_MESSAGE_LIST, COIN_SERVICE, READ_INPUTS};
        EXPECT_EQ(rec.calls, order);
        EXPECT_EQ(rec.a5_seen[1], W::sys_a5_base);
        expect_registers(m, interrupted_registers());
        EXPECT_EQ(m.a(7), STACK_TOP);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), sr);
        EXPECT_EQ(irq_pending, 0);
        EXPECT_GT(watchdog_deadline, 0);
        EXPECT_EQ(m.read8(W::sys_frame_flag), 0);
        EXPECT_EQ(m.read8(W::vblank_count), 0);
        EXPECT_EQ(m.read32(W::sys_frame_count), 0x00010000u);
        // Service 206 + 18 + 192, frame work 54 + 18 + 86 (hold timer bit 7, no coin operation),
        // three stand-ins.
        EXPECT_EQ(cpu.cycles - start, 206 + 18 + 192 + 54 + 18 + 86 + 3 * STAND_IN_CYCLES);
        EXPECT_EQ(cpu.instr_count - count, 6u + 1 + 4 + 3 + 1 + 7);
    }
}

// The first block: acknowledge, kick with D0's low byte, the mode test, then all fifteen
// registers pushed (A6 first, each long low word first) and the call of the message list.
TEST(SysIrqServices, VblankServiceFirstBlockAccessesInOrder) {
    GameMachine m;
    take_interrupt(m, 0x2000, 1, IRQ_VBLANK);
    const int64_t start = cpu.cycles;

    access_log_begin();
    m.run_block(VBLANK_SERVICE);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    ASSERT_EQ(count, 3u + 30 + 2);
    expect_log(log, 3, {{1, 2, IRQ_ACKNOWLEDGE, 0x0004}, {1, 1, WATCHDOG_KICK, 0x5D}, {0, 1, W::vblank_count_only, 0}});
    const Registers r = interrupted_registers();
    EXPECT_EQ(log[3].addr, FRAME - 2u);  // A6's low word
    EXPECT_EQ(log[3].value, r[14] & 0xFFFF);
    EXPECT_EQ(log[32].addr, FRAME - 60u);  // D0's high word
    EXPECT_EQ(log[32].value, r[0] >> 16);
    EXPECT_EQ(m.read32(FRAME - 64), AFTER_MESSAGE_LIST);
    EXPECT_EQ(m.a(7), FRAME - 64);
    EXPECT_EQ(m.pc(), RUN_MESSAGE_LIST);
    EXPECT_EQ(cpu.cycles - start, 206);
}

// During the power-on timing test the service only acknowledges, kicks and counts: nothing is
// saved, nothing called, sys_wait_frame is not released.
TEST(SysIrqServices, VblankServiceCountOnlyMode) {
    struct Case {
        uint8_t count_only;
        uint8_t count;
        uint8_t count_after;
    };
    const Case cases[] = {{1, 0x00, 0x01}, {0x80, 0x3A, 0x3B}, {1, 0xFF, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.count_only) << " " << int(c.count));
        GameMachine m;
        take_interrupt(m, 0x2000, 1, IRQ_VBLANK);
        m.write8(W::vblank_count_only, c.count_only);
        m.write8(W::vblank_count, c.count);
        m.write8(W::sys_frame_flag, 1);
        const int64_t start = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;

        access_log_begin();
        m.run_block(VBLANK_SERVICE);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count,
                   {{1, 2, IRQ_ACKNOWLEDGE, 0x0004},
                    {1, 1, WATCHDOG_KICK, 0x5D},
                    {0, 1, W::vblank_count_only, c.count_only},
                    {0, 1, W::vblank_count, c.count},
                    {1, 1, W::vblank_count, c.count_after},
                    {0, 2, FRAME, 0x2000},
                    {0, 2, FRAME + 2, INTERRUPTED_PC >> 16},
                    {0, 2, FRAME + 4, INTERRUPTED_PC & 0xFFFF}});
        EXPECT_EQ(m.read8(W::vblank_count), c.count_after);
        EXPECT_EQ(m.read8(W::sys_frame_flag), 1);
        EXPECT_EQ(m.pc(), INTERRUPTED_PC);
        EXPECT_EQ(m.a(7), STACK_TOP);
        EXPECT_EQ(m.flag(FLAG_MASK), 0);
        EXPECT_EQ(irq_pending, 0);
        expect_registers(m, interrupted_registers());
        EXPECT_EQ(cpu.cycles - start, 102);
        EXPECT_EQ(cpu.instr_count - instructions, 6u);
    }
}

// ---- sys_timer_service ----------------------------------------------------------------------

TEST(SysIrqServices, TimerServiceAcknowledgesAndSwitchesTheTimerOff) {
    GameMachine m;
    take_interrupt(m, 0x2104, 2, IRQ_TIMER | IRQ_VBLANK);
    video_state.lspc_mode = LSPC_TIMER_IRQ_ENABLE | LSPC_TIMER_REPEAT;
    video_state.auto_anim_speed = 3;
    video_state.auto_anim_disable = 1;
    const int64_t start = cpu.cycles;

    access_log_begin();
    m.run_block(TIMER_SERVICE);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    expect_log(log, count,
               {{1, 2, IRQ_ACKNOWLEDGE, 0x0002},
                {1, 2, VIDEO_CONTROL, 0x4000},
                {0, 2, FRAME, 0x2104},
                {0, 2, FRAME + 2, INTERRUPTED_PC >> 16},
                {0, 2, FRAME + 4, INTERRUPTED_PC & 0xFFFF}});
    EXPECT_EQ(irq_pending, IRQ_VBLANK);
    EXPECT_EQ(video_state.lspc_mode, 0);
    EXPECT_EQ(video_state.auto_anim_speed, 0x40);
    EXPECT_EQ(video_state.auto_anim_disable, 0);
    EXPECT_EQ(m.pc(), INTERRUPTED_PC);
    EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2104);
    EXPECT_EQ(m.a(7), STACK_TOP);
    expect_registers(m, interrupted_registers());
    EXPECT_EQ(cpu.cycles - start, 60);
}

// ---- sys_frame_io ---------------------------------------------------------------------------

// The decisions of one call: the hold timer, the player start and demo end while the game has
// control, the backup store in a game under way with coin operation, and the flag word's cost.
TEST(SysIrqServices, FrameIoDecisions) {
    constexpr uint32_t P = CALL_PLAYER_START, D = CALL_DEMO_END, S = STORE_BACKUP;
    struct Case {
        const char* what;
        uint8_t hold, mode, arcade, phase;
        uint16_t flag_word;
        uint8_t hold_after;
        std::vector<uint32_t> calls;  // after the coin service and the input reader
        int64_t cycles;               // of sys_frame_io's own instructions, its RTS included
        uint64_t instructions;
    };
    const Case cases[] = {
        {"hold $FF never counts", 0xFF, 0x80, 0, 2, 1, 0xFF, {}, 54 + 18 + 86, 11},
        {"hold $80 never counts", 0x80, 0x82, 0, 1, 1, 0x80, {}, 54 + 18 + 86, 11},
        {"flag word 0 costs 2 more", 0x80, 0x82, 0, 1, 0, 0x80, {}, 54 + 18 + 88, 11},
        {"hold counts down", 0x0A, 0x80, 0, 1, 1, 0x09, {}, 54 + 18 + 118, 14},
        {"hold 1 reaches 0, no start yet", 0x01, 0x80, 0, 1, 1, 0x00, {}, 54 + 18 + 118, 14},
        {"hold 0, game in control", 0x00, 0x82, 0, 1, 1, 0x00, {P, D}, 54 + 18 + 94 + 18 + 38, 16},
        {"hold 0, system in control", 0x00, 0x7F, 0, 1, 1, 0x00, {}, 54 + 18 + 116, 14},
        {"backup store in a game", 0xFF, 0x82, 1, 2, 1, 0xFF, {S}, 54 + 18 + 110 + 16, 14},
        {"system in control, backup store", 0x00, 0x00, 1, 2, 1, 0x00, {S}, 54 + 18 + 140 + 16, 17},
        {"start, demo end and store", 0x00, 0x81, 1, 2, 1, 0x00, {P, D, S}, 54 + 18 + 94 + 18 + 62 + 16, 19},
        {"coin operation, attract phase", 0xFF, 0x82, 1, 1, 1, 0xFF, {}, 54 + 18 + 110, 13},
        {"coin operation, phase 0", 0x05, 0x82, 1, 0, 1, 0x04, {}, 54 + 18 + 142, 16},
        {"no coin operation, phase 2", 0xFF, 0x82, 0, 2, 1, 0xFF, {}, 54 + 18 + 86, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        CallRecorder rec;
        rec.install_frame_io_services(m);
        // A system ROM whose word after the RTS differs: sys_frame_io tests it as data (TST.W),
        // and the word chooses the branch's cost.
        if (c.flag_word != 1) m.patch_placed_rom(SystemRomVariables::sys_frame_io_flag_word, {c.flag_word});
        m.write8(W::start_hold_timer, c.hold);
        m.write8(W::sys_mode, c.mode);
        m.write8(W::arcade_mode, c.arcade);
        m.write8(W::game_phase, c.phase);
        m.write32(W::sys_frame_count, 0xFFFFFFFF);
        m.a(5) = 0x108000;  // the game's A5: sys_frame_io loads its own
        const int64_t start = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;

        ASSERT_TRUE(m.call(FRAME_IO, 10'000));

        std::vector<uint32_t> expected = {COIN_SERVICE, READ_INPUTS};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(rec.calls, expected);
        for (uint32_t a5 : rec.a5_seen) EXPECT_EQ(a5, W::sys_a5_base);
        EXPECT_EQ(m.read8(W::start_hold_timer), c.hold_after);
        EXPECT_EQ(m.read32(W::sys_frame_count), 0u);
        EXPECT_EQ(m.read8(W::sys_mode), c.mode);
        EXPECT_EQ(m.read8(W::game_phase), c.phase);
        EXPECT_EQ(m.a(7), 0x10F000u);
        const int64_t stand_ins = static_cast<int64_t>(expected.size()) * STAND_IN_CYCLES;
        EXPECT_EQ(cpu.cycles - start, c.cycles + stand_ins);
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    }
}

// Written $0A, the hold timer lets ten calls pass and the eleventh takes starts; written $FF it
// holds them off until something writes a value below $80.
TEST(SysIrqServices, FrameIoHoldTimerLifecycle) {
    GameMachine m;
    CallRecorder rec;
    rec.install_frame_io_services(m);
    m.write8(W::sys_mode, 0x82);
    m.write8(W::game_phase, 1);
    m.write8(W::start_hold_timer, 0x0A);
    for (int call = 1; call <= 12; ++call) {
        SCOPED_TRACE(call);
        rec.calls.clear();
        ASSERT_TRUE(m.call(FRAME_IO, 10'000));
        const bool starts = call >= 11;
        EXPECT_EQ(rec.calls.size(), starts ? 4u : 2u);
        EXPECT_EQ(m.read8(W::start_hold_timer), call < 10 ? 10 - call : 0);
    }
    m.write8(W::start_hold_timer, 0xFF);
    for (int call = 0; call < 3; ++call) {
        rec.calls.clear();
        ASSERT_TRUE(m.call(FRAME_IO, 10'000));
        EXPECT_EQ(rec.calls.size(), 2u);
    }
    EXPECT_EQ(m.read8(W::start_hold_timer), 0xFF);
    m.write8(W::start_hold_timer, 0x7F);
    rec.calls.clear();
    ASSERT_TRUE(m.call(FRAME_IO, 10'000));
    EXPECT_EQ(m.read8(W::start_hold_timer), 0x7E);
}

// Resumed at its return points, each block runs the rest of its stretch: after the input
// reader the decisions, after the demo end the backup test, at the end the RTS.
TEST(SysIrqServices, FrameIoResumeEntries) {
    struct Case {
        uint32_t entry;
        uint32_t next_pc;  // where the block leaves
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t RETURN_ADDRESS = 0x00C116FE;
    const Case cases[] = {
        {0xC11688, READ_INPUTS, 18, 1},
        {0xC1168C, CALL_PLAYER_START, 94, 8},
        {0xC116AE, CALL_DEMO_END, 18, 1},
        {0xC116B2, STORE_BACKUP, 62, 5},
        {0xC116C4, RETURN_ADDRESS, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(5) = W::sys_a5_base;
        m.write8(W::sys_mode, 0x80);
        m.write8(W::arcade_mode, 1);
        m.write8(W::game_phase, 2);
        m.a(7) = 0x10F000 - 4;
        m.write32(m.a(7), RETURN_ADDRESS);
        const int64_t start = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;

        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(cpu.cycles - start, c.cycles);
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    }
}

// ---- The flag word entered as code ------------------------------------------------------------

// ORI.B #$2D,D1, then EORI.L #$670000AA into the long at A7 + $7000, then D1.b := the newly
// pressed start bits and D7 := 3; D0 is not cleared. It stops at the player-start loop head.
TEST(SysIrqServices, FlagWordDecodeJoinsThePlayerStartLoop) {
    struct Case {
        uint32_t target_long;
        uint8_t pressed;
        uint32_t target_after;
    };
    const Case cases[] = {
        {0x00000000, 0x05, 0x670000AA},
        {0x670000AA, 0x40, 0x00000000},
        {0x12345678, 0x00, 0x753456D2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target_long);
        GameMachine m;
        m.a(5) = W::sys_a5_base;
        m.a(7) = 0x108000;
        m.d(0) = 0xCAFEF00D;
        m.d(1) = 0x12345600;
        m.d(7) = 0xFFFFFFFF;
        m.flag(FLAG_X) = 1;
        m.write32(0x10F000, c.target_long);
        m.write8(W::start_buttons_pressed, c.pressed);
        const int64_t start = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;

        access_log_begin();
        m.run_block(FLAG_WORD_ENTRY);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count,
                   {{0, 2, 0x10F000, c.target_long >> 16},
                    {0, 2, 0x10F002, c.target_long & 0xFFFF},
                    {1, 2, 0x10F000, c.target_after >> 16},
                    {1, 2, 0x10F002, c.target_after & 0xFFFF},
                    {0, 1, W::start_buttons_pressed, c.pressed}});
        EXPECT_EQ(m.read32(0x10F000), c.target_after);
        EXPECT_EQ(m.d(0), 0xCAFEF00Du);
        EXPECT_EQ(m.d(1), 0x12345600u | c.pressed);
        EXPECT_EQ(m.d(7), 3u);
        EXPECT_EQ(m.pc(), PLAYER_START_LOOP);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2710);  // MOVEQ's flags, X kept
        EXPECT_EQ(cpu.cycles - start, 56);
        EXPECT_EQ(cpu.instr_count - instructions, 4u);
    }
}

}  // namespace
