// The sound processor handshakes and the cartridge slot select: the soft wait that gives the
// sound processor eight commands of four frames each and gives up silently, the power-on check
// that counts 50,001 polls and stops on error 8, and the slot select that records the slot and
// hands text layer, sound program and vectors to the cartridge.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/sound.h"
#include "machine/sound_state.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;

constexpr uint32_t SELECT_CARTRIDGE_SLOT = 0xC11F94;
constexpr uint32_t SOUND_INIT_WAIT = 0xC11FB2;
constexpr uint32_t SOUND_START_CHECK = 0xC12012;
constexpr uint32_t START_CHECK_POLL = 0xC12022;
constexpr uint32_t START_CHECK_COUNT = 0xC1201E;

constexpr uint32_t SYS_DELAY_A = 0xC184EC;
constexpr uint32_t SYS_ERROR_SCREEN = 0xC16ADA;

constexpr uint32_t SOUND_LATCH = 0x320000;  // SOUND_COMMAND when written, SOUND_REPLY when read

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint16_t SR_MASKED = 0x2700;

// The sound side as the waits see it: only the two latches, no sound program running.
void reset_sound_latches(uint8_t reply) {
    sound_cpu.sound_reply = reply;
    sound_cpu.sound_cmd = 0;
    sound_cpu.sound_cmd_pending = 0;
    sound_cpu.z80_nmi_enabled = 0;
}

// A command written since the last look; each look consumes it.
bool command_arrived() {
    bool arrived = sound_cpu.sound_cmd_pending != 0 && sound_cpu.sound_cmd == 1;
    sound_cpu.sound_cmd_pending = 0;
    sound_cpu.sound_cmd = 0;
    return arrived;
}

uint16_t frame_count_low() {
    const uint8_t* ram = get_work_ram() + (W::sys_frame_count_low & 0xFFFF);
    return static_cast<uint16_t>(ram[0] << 8 | ram[1]);
}
// Straight into work RAM, so that the access log holds only the code's own accesses.
void set_frame_count_low(uint16_t value) {
    uint8_t* ram = get_work_ram() + (W::sys_frame_count_low & 0xFFFF);
    ram[0] = static_cast<uint8_t>(value >> 8);
    ram[1] = static_cast<uint8_t>(value);
}

// The accesses to the given addresses, in order.
std::vector<Access> accesses_to(const std::vector<AccessLogEntry>& log, std::initializer_list<uint32_t> addresses) {
    std::vector<Access> out;
    for (const AccessLogEntry& e : log)
        for (uint32_t a : addresses)
            if (e.addr == a) out.push_back({e.is_write, e.size, e.addr, e.value});
    return out;
}

int count_of(const std::vector<AccessLogEntry>& log, uint8_t is_write, uint32_t address) {
    int n = 0;
    for (const AccessLogEntry& e : log) n += e.is_write == is_write && e.addr == address;
    return n;
}

void set_status(GameMachine& m, uint16_t sr) {
    m.flag(FLAG_T) = sr >> 15 & 1;
    m.flag(FLAG_S) = sr >> 13 & 1;
    m.flag(FLAG_MASK) = sr >> 8 & 7;
    m.flag(FLAG_X) = sr >> 4 & 1;
    m.flag(FLAG_N) = sr >> 3 & 1;
    m.flag(FLAG_Z) = sr >> 2 & 1;
    m.flag(FLAG_V) = sr >> 1 & 1;
    m.flag(FLAG_C) = sr & 1;
}

// Runs `entry` as a subroutine one dispatcher pass at a time (so every loop stops at its head
// after one round), calling `between` before each pass. Stops at the return or at the error
// screen. Returns false when `max_passes` run out first.
bool run_by_passes(GameMachine& m, uint32_t entry, const std::function<void(GameMachine&)>& between,
                   int max_passes = 400000) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = entry;
    for (int pass = 0; pass < max_passes; ++pass) {
        uint32_t pc = m.pc() & 0xFFFFFF;
        if (pc == GameMachine::RETURN_SENTINEL || pc == SYS_ERROR_SCREEN) return true;
        if (between) between(m);
        m.run_until(GameMachine::RETURN_SENTINEL, 1);
    }
    return false;
}

// What sys_delay_a found when it was called.
struct DelayCall {
    uint8_t coin_sound_blocked;
    uint8_t mask;
    uint32_t d1;
    int commands_before;
    int polls_before;
};

// ---- sys_sound_init_wait -------------------------------------------------------------------

// A sound processor that answers after `answer_after` commands (0: never) and a frame clock
// that moves one frame per poll: every attempt polls five times, at the deadline's frames -4 to 0.
struct WaitCase {
    const char* name;
    int answer_after;
    uint16_t frame_start;
    int commands;
    int polls;
};

TEST(SysSoundStartInitWait, TriesEightTimesFourFramesEachAndRestoresTheCaller) {
    const uint8_t idle_reply = 0x00;
    const WaitCase cases[] = {
        {"answer to the first command", 1, 0x1000, 1, 2},
        {"answer to the third command", 3, 0x1000, 3, 2 * 5 + 2},
        {"answer to the last command", 8, 0x1000, 8, 7 * 5 + 2},
        {"never answers", 0, 0x1000, 8, 8 * 5},
        // The deadline is met by equality, so a frame count that wraps during the wait counts
        // the same four frames.
        {"never answers, frame count wraps", 0, 0xFFF0, 8, 8 * 5},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        reset_sound_latches(idle_reply);
        set_frame_count_low(c.frame_start);
        m.write8(W::coin_sound_blocked, 0);
        m.d(0) = 0xABCDEF77;
        m.d(1) = 0x13579BDF;
        set_status(m, SR_MASKED | 0x0A);  // N and V set: neither survives

        std::vector<DelayCall> delays;
        int commands = 0;
        bool mask_open_while_waiting = true;
        bool blocked_while_waiting = true;
        m.stand_in(SYS_DELAY_A, [&](GameMachine& mm) {
            delays.push_back({mm.read8(W::coin_sound_blocked), mm.flag(FLAG_MASK), mm.d(1), commands, 0});
        });

        AccessRecording recording;
        ASSERT_TRUE(run_by_passes(m, SOUND_INIT_WAIT, [&](GameMachine& mm) {
            uint32_t pc = mm.pc() & 0xFFFFFF;
            if (command_arrived()) ++commands;
            if (c.answer_after != 0 && commands >= c.answer_after) sound_cpu.sound_reply = 1;
            if (pc > SOUND_INIT_WAIT && pc < 0xC12006) {
                // Inside the wait: coin sounds held off, interrupts let in, one frame per pass.
                mask_open_while_waiting = mask_open_while_waiting && mm.flag(FLAG_MASK) == 0;
                blocked_while_waiting = blocked_while_waiting && get_work_ram()[W::coin_sound_blocked & 0xFFFF] == 1;
                set_frame_count_low(static_cast<uint16_t>(frame_count_low() + 1));
            }
        }));
        const std::vector<AccessLogEntry>& log = recording.entries();

        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(count_of(log, 1, SOUND_LATCH), c.commands);
        EXPECT_EQ(count_of(log, 1, WATCHDOG_KICK), c.polls) << "one kick per poll";
        EXPECT_EQ(count_of(log, 0, SOUND_LATCH), c.polls + 1) << "the first look, then every poll";
        EXPECT_TRUE(mask_open_while_waiting);
        EXPECT_TRUE(blocked_while_waiting);

        ASSERT_EQ(delays.size(), 1u);
        EXPECT_EQ(delays[0].coin_sound_blocked, 1) << "still held off during the delay";
        EXPECT_EQ(delays[0].mask, 7) << "the caller's SR is back before the delay";
        EXPECT_EQ(delays[0].d1, 0x13579BDFu);

        EXPECT_EQ(m.read8(W::coin_sound_blocked), 0);
        EXPECT_EQ(m.d(1), 0x13579BDFu);
        const uint8_t last_reply = c.answer_after != 0 ? 1 : idle_reply;
        EXPECT_EQ(m.d(0), 0xABCDEF00u | static_cast<uint8_t>(last_reply - 1));
        EXPECT_EQ(m.a(7), STACK);
        // The system byte comes back as pushed, with X from the first SUBQ (0 - 1 borrows);
        // the final CLR leaves only Z.
        EXPECT_EQ(compose_sr(cpu.m68k_flags), SR_MASKED | 0x10 | 0x04);
    }
}

// Every access of one run with an answer to the first command, in order: the first look at the
// reply, the block, the deadline and command, two polls, the release.
TEST(SysSoundStartInitWait, AccessesInOrder) {
    GameMachine m;
    reset_sound_latches(0);
    set_frame_count_low(0x2222);
    m.d(0) = 0x00000011;
    m.d(1) = 0x89ABCDEF;
    set_status(m, SR_MASKED);
    m.stand_in(SYS_DELAY_A);

    AccessRecording recording;
    ASSERT_TRUE(run_by_passes(m, SOUND_INIT_WAIT, [&](GameMachine&) {
        if (command_arrived()) sound_cpu.sound_reply = 1;
    }));
    const std::vector<AccessLogEntry>& log = recording.entries();

    const uint32_t blocked = W::coin_sound_blocked;
    const uint32_t frames = W::sys_frame_count_low;
    const std::vector<Access> expected = {
        {0, 1, SOUND_LATCH, 0x00},       // the first look: no answer
        {1, 1, blocked, 0x01},
        {0, 2, frames, 0x2222},          // deadline $2226
        {1, 1, SOUND_LATCH, 0x01},       // the command
        {1, 1, WATCHDOG_KICK, 0xFF},     // D0.b = reply - 1
        {0, 1, SOUND_LATCH, 0x00},
        {0, 2, frames, 0x2222},          // the deadline compare
        {1, 1, WATCHDOG_KICK, 0xFF},
        {0, 1, SOUND_LATCH, 0x01},       // the answer
        {1, 1, blocked, 0x00},
    };
    EXPECT_EQ(accesses_to(log, {SOUND_LATCH, WATCHDOG_KICK, blocked, frames}), expected);

    // SR (with the flags of the first SUBQ: X N C) pushed as a word, then D1 as a long, low
    // word first; after the pops, the delay's return address goes where they were.
    const std::vector<Access> stack_writes = {
        {1, 2, STACK - 6, 0x2719},  {1, 2, STACK - 8, 0xCDEF}, {1, 2, STACK - 10, 0x89AB},
        {1, 2, STACK - 8, 0x00C1},  {1, 2, STACK - 6, 0x200A},
    };
    std::vector<Access> writes;
    for (const Access& a : accesses_to(log, {STACK - 10, STACK - 8, STACK - 6}))
        if (a.is_write) writes.push_back(a);
    EXPECT_EQ(writes, stack_writes);
    EXPECT_EQ(m.d(1), 0x89ABCDEFu);
    EXPECT_EQ(m.d(0), 0x00000000u);
}

// A reply of 1 already waiting: no command, nothing pushed, nothing blocked, SR kept.
TEST(SysSoundStartInitWait, ReplyAlreadyWaitingReturnsAtOnce) {
    GameMachine m;
    reset_sound_latches(1);
    m.write8(W::coin_sound_blocked, 0x5A);
    m.d(0) = 0x12345699;
    m.d(1) = 0x0BADF00D;
    set_status(m, SR_MASKED | 0x1B);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;

    AccessRecording recording;
    m.run_block(SOUND_INIT_WAIT);
    const std::vector<AccessLogEntry>& log = recording.entries();

    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), STACK);
    EXPECT_EQ(m.d(0), 0x12345600u);
    EXPECT_EQ(m.d(1), 0x0BADF00Du);
    EXPECT_EQ(m.read8(W::coin_sound_blocked), 0x5A);
    EXPECT_EQ(sound_cpu.sound_cmd_pending, 0u);
    EXPECT_EQ(count_of(log, 1, SOUND_LATCH), 0);
    // SUBQ.B left Z set and N V C X clear; the system byte is untouched.
    EXPECT_EQ(compose_sr(cpu.m68k_flags), SR_MASKED | 0x04);
    EXPECT_EQ(cpu.cycles - cycles, 44);
    EXPECT_EQ(cpu.instr_count - instructions, 4u);
}

// ---- sys_sound_start_check -----------------------------------------------------------------

struct StartCheckCase {
    const char* name;
    int answer_at_poll;  // the poll that first reads 1
    uint16_t polls_left;  // D7.W afterwards
};

TEST(SysSoundStartCheck, AnswerWithinTheCountReturns) {
    const StartCheckCase cases[] = {
        {"first poll", 1, 0xC350},
        {"second poll", 2, 0xC34F},
        {"last poll", 50001, 0x0000},
    };
    for (const StartCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        reset_sound_latches(0);
        m.d(0) = 0x55555544;
        m.d(6) = 0x66666666;
        m.d(7) = 0x77770000;

        int polls = 0;
        int commands = 0;
        std::vector<DelayCall> delays;
        m.stand_in(SYS_DELAY_A, [&](GameMachine& mm) {
            if (command_arrived()) ++commands;
            delays.push_back({0, mm.flag(FLAG_MASK), 0, commands, polls});
        });
        ASSERT_TRUE(run_by_passes(m, SOUND_START_CHECK, [&](GameMachine& mm) {
            uint32_t pc = mm.pc() & 0xFFFFFF;
            if (command_arrived()) ++commands;
            // Each pass from the count or the loop head polls exactly once.
            if (pc == START_CHECK_COUNT || pc == START_CHECK_POLL) {
                ++polls;
                if (polls == c.answer_at_poll) sound_cpu.sound_reply = 1;
            }
        }));

        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(polls, c.answer_at_poll);
        EXPECT_EQ(commands, 1);
        ASSERT_EQ(delays.size(), 2u);
        EXPECT_EQ(delays[0].commands_before, 1) << "the command goes out before the first delay";
        EXPECT_EQ(delays[0].polls_before, 0);
        EXPECT_EQ(delays[1].polls_before, c.answer_at_poll) << "the second delay follows the answer";
        EXPECT_EQ(m.d(0), 0x55555500u);
        EXPECT_EQ(m.d(7), 0x77770000u | c.polls_left);
        EXPECT_EQ(m.d(6), 0x66666666u);
        EXPECT_EQ(m.a(7), STACK);
    }
}

// No answer: 50,001 polls in one uncut block, each kicking the watchdog, then error 8.
TEST(SysSoundStartCheck, NoAnswerEndsOnErrorEight) {
    GameMachine m;
    reset_sound_latches(0x80);
    m.d(0) = 0x000000AA;
    m.d(6) = 0xFFFFFFFF;
    m.d(7) = 0x12340000;
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;

    AccessRecording recording;
    m.run_block(START_CHECK_COUNT);
    const std::vector<AccessLogEntry>& log = recording.entries();

    EXPECT_EQ(m.pc(), SYS_ERROR_SCREEN);
    EXPECT_EQ(m.d(6), 8u);
    EXPECT_EQ(m.d(7), 0x1234FFFFu);
    EXPECT_EQ(m.d(0), 0x0000007Fu);
    EXPECT_EQ(count_of(log, 0, SOUND_LATCH), 50001);
    EXPECT_EQ(count_of(log, 1, WATCHDOG_KICK), 50001);
    EXPECT_EQ(count_of(log, 1, SOUND_LATCH), 0);
    // The count, 50,000 rounds of the loop, the last poll with the expired count and the jump.
    EXPECT_EQ(cpu.cycles - cycles, 8 + 50000 * 54 + 74);
    EXPECT_EQ(cpu.instr_count - instructions, 1u + 50000u * 5u + 7u);
}

// ---- sys_select_cartridge_slot -------------------------------------------------------------

struct SlotCase {
    const char* name;
    bool backup_unlocked;
    uint8_t reply;      // the latch from the start; 1: the wait returns at once
    uint32_t d5;
    uint8_t d0_written;  // what the wait leaves in D0.b
};

TEST(SysSoundStartSlotSelect, RecordsTheSlotAndSwitchesToTheCartridge) {
    const SlotCase cases[] = {
        {"backup unlocked, sound answering", true, 0x01, 0xFFFFFF03, 0x00},
        {"backup locked: the slot is not recorded", false, 0x01, 0x00000001, 0x00},
        {"sound silent: the wait gives up", true, 0x00, 0x12345602, 0xFF},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        reset_sound_latches(c.reply);
        get_backup_ram()[B::backup_current_slot & 0xFFFF] = 0x5A;
        set_backup_lock(c.backup_unlocked ? 0 : 1);
        // The system's sources and vectors, as while the system runs.
        sound_rom_select(BOARD_SOUND_ROM);
        fix_select_board(BOARD_FIX_ROM);
        select_vectors(1);
        const uint8_t* system_vectors = read_pages[0];
        m.d(5) = c.d5;
        m.stand_in(SYS_DELAY_A);

        AccessRecording recording;
        ASSERT_TRUE(run_by_passes(m, SELECT_CARTRIDGE_SLOT, [&](GameMachine&) {
            set_frame_count_low(static_cast<uint16_t>(frame_count_low() + 1));
        }));
        const std::vector<AccessLogEntry>& log = recording.entries();

        const uint8_t slot = static_cast<uint8_t>(c.d5);
        const std::vector<Access> expected = {
            {1, 1, B::backup_current_slot, slot},
            {1, 1, SLOT_SELECT, slot},
            {1, 1, SOURCES_FROM_CARTRIDGE, c.d0_written},
            {1, 1, VECTORS_FROM_CARTRIDGE, c.d0_written},
        };
        EXPECT_EQ(accesses_to(log, {B::backup_current_slot, SLOT_SELECT, SOURCES_FROM_CARTRIDGE,
                                    VECTORS_FROM_CARTRIDGE}),
                  expected);
        // The wait comes first: its last look at the reply precedes the first of the writes.
        size_t last_reply_read = 0, first_write = 0;
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].addr == SOUND_LATCH && !log[i].is_write) last_reply_read = i;
            if (first_write == 0 && log[i].addr == B::backup_current_slot) first_write = i;
        }
        EXPECT_LT(last_reply_read, first_write);

        EXPECT_EQ(get_backup_ram()[B::backup_current_slot & 0xFFFF], c.backup_unlocked ? slot : 0x5A);
        EXPECT_EQ(sound_cpu.sound_rom_is_board, 0u) << "the game's sound program";
        EXPECT_EQ(gfx_cache.fix_use_board_rom, 0u) << "the game's text ROM";
        EXPECT_NE(read_pages[0], system_vectors) << "the game's vectors";
        const uint8_t* after = read_pages[0];
        select_vectors(0);
        EXPECT_EQ(read_pages[0], after);
        EXPECT_EQ(m.d(0) & 0xFF, c.d0_written);
        EXPECT_EQ(m.d(5), c.d5);
        EXPECT_EQ(m.a(7), STACK);
        set_backup_lock(1);
        sound_rom_select(BOARD_SOUND_ROM);
        fix_select_board(BOARD_FIX_ROM);
    }
}

}  // namespace
