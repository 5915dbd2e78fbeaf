// The system ROM's cold start, its power-on self-test and the memory clear that ends in the
// first state dispatch. The tests and services that the sequence calls belong to routines not
// built here; stand-ins record what each call is handed and give back what the sequence relies
// on, so the sequence's own decisions and device accesses show.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/calendar.h"
#include "machine/io.h"
#include "machine/palette.h"
#include "machine/video.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;
using R = SystemRomVariables;

constexpr uint32_t COLD_START = 0xC11002;
constexpr uint32_t COLD_START_AFTER_SR = 0xC11006;
constexpr uint32_t POWER_ON = 0xC11A84;
constexpr uint32_t CLEAR_MEMORY = 0xC11028;
constexpr uint32_t INIT_SYSTEM_VARIABLES = 0xC1102C;
constexpr uint32_t DISPATCH_STATE = 0xC11142;
constexpr uint32_t WAIT_CALENDAR_PULSE = 0xC11D94;
constexpr uint32_t CARD_TEST = 0xC11CC2;

// Where the sequence leaves for good.
constexpr uint32_t ERROR_SCREEN = 0xC16ADA;
constexpr uint32_t FIRST_SETUP = 0xC17062;
constexpr uint32_t CARD_FORMAT = 0xC1B4F0;

// Services the sequence calls.
constexpr uint32_t SHORT_DELAY = 0xC184F0;
constexpr uint32_t RAM_PATTERN_TEST = 0xC13134;
constexpr uint32_t BACKUP_CHECK = 0xC125C8;
constexpr uint32_t BACKUP_FORMAT = 0xC125F4;
constexpr uint32_t VRAM_TEST = 0xC130AA;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t CALENDAR_BIT_IO = 0xC12D6C;
constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t BACKUP_STARTUP = 0xC11DB0;
constexpr uint32_t CHECK_CARD_SIGNATURE = 0xC1B6FE;
constexpr uint32_t CLEAR_TEXT_LAYER = 0xC1835E;
constexpr uint32_t CLEAR_SPRITES = 0xC1839A;
constexpr uint32_t RESET_INPUT_BLOCKS = 0xC18462;

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it

// I/O state that a test changes, put back afterwards for the tests that follow.
class SysColdStart : public testing::Test {
protected:
    void SetUp() override {
        saved_inputs_ = io_state.input_state;
        saved_calendar_ = calendar_state;
    }
    void TearDown() override {
        io_state.input_state = saved_inputs_;
        calendar_state = saved_calendar_;
    }

private:
    InputState saved_inputs_{};
    CalendarState saved_calendar_{};
};

bool is_device(uint32_t address) { return address >= 0x300000 && address < 0x400000; }

// The accesses of a run, those to device registers only (work RAM, ROM and stack left out).
std::vector<Access> device_accesses(const AccessLogEntry* log, size_t count, bool with_kicks) {
    std::vector<Access> out;
    for (size_t i = 0; i < count; ++i) {
        if (!is_device(log[i].addr)) continue;
        if (!with_kicks && log[i].is_write && log[i].addr == WATCHDOG_KICK) continue;
        out.push_back({log[i].is_write, log[i].size, log[i].addr, log[i].value});
    }
    return out;
}

void expect_accesses(const std::vector<Access>& got, const std::vector<Access>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "access " << i);
        EXPECT_EQ(got[i].is_write, expected[i].is_write);
        EXPECT_EQ(got[i].size, expected[i].size);
        EXPECT_EQ(got[i].addr, expected[i].addr);
        EXPECT_EQ(got[i].value, expected[i].value);
    }
}

size_t count_writes(const AccessLogEntry* log, size_t count, uint32_t address) {
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) n += log[i].is_write && log[i].addr == address;
    return n;
}

uint16_t return_address_low(GameMachine& m) { return static_cast<uint16_t>(m.read32(m.a(7))); }

void put_backup_word(uint32_t address, uint16_t value) {
    uint8_t* backup = get_backup_ram();
    backup[address & 0xFFFF] = static_cast<uint8_t>(value >> 8);
    backup[(address & 0xFFFF) + 1] = static_cast<uint8_t>(value);
}

// The byte sum the power-on check computes: the system ROM's first 128 bytes (what $000000-
// $00007F show while the system vectors are selected) and $C00082-$C1FFFF.
uint8_t system_rom_byte_sum(GameMachine& m) {
    uint32_t sum = 0;
    for (uint32_t a = 0xC00000; a < 0xC00080; ++a) sum += m.read8(a);
    for (uint32_t a = 0xC00082; a < 0xC20000; ++a) sum += m.read8(a);
    return static_cast<uint8_t>(sum);
}

// Makes the stored sum at $C00080 agree with the image (the byte after it is kept).
void patch_expected_sum(GameMachine& m) {
    const uint8_t sum = system_rom_byte_sum(m);
    m.patch_rom(R::expected_byte_sum, {static_cast<uint16_t>(sum << 8 | m.read8(R::expected_byte_sum + 1))});
}

// ---- Cold start --------------------------------------------------------------------------------

// Every supervisor-state SR, trace bit included, becomes $2700, and the block ends after the write.
TEST_F(SysColdStart, ColdStartMasksEveryInterrupt) {
    for (uint16_t sr : {0x2000, 0x2415, 0x271F, 0xA31A}) {
        SCOPED_TRACE(testing::Message() << std::hex << "SR $" << sr);
        GameMachine m;
        set_sr(sr);
        const Counters start = counters();
        m.run_block(COLD_START);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2700);
        EXPECT_EQ(m.pc(), COLD_START_AFTER_SR);
        expect_added(start, 16, 1);
    }
}

// The watchdog gets D0's low byte, all three interrupt levels are acknowledged, the timer
// interrupt stops, and the power-on sequence starts with the system's A5.
TEST_F(SysColdStart, ColdStartAcknowledgesAndEntersThePowerOn) {
    GameMachine m;
    set_sr(0x2711);
    m.d(0) = 0x123456C3;
    m.a(5) = 0x108000;

    const Counters start = counters();
    access_log_begin();
    m.run_block(COLD_START_AFTER_SR);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    expect_accesses(device_accesses(log, count, true), {{1, 1, WATCHDOG_KICK, 0xC3},
                                                        {1, 2, IRQ_ACKNOWLEDGE, 7},
                                                        {1, 2, VIDEO_CONTROL, 0x4000}});
    EXPECT_EQ(m.a(5), W::sys_a5_base);
    EXPECT_EQ(m.pc(), POWER_ON);
    EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2710) << "the last MOVE clears N Z V C and keeps X";
    EXPECT_EQ(video_state.lspc_mode & LSPC_TIMER_IRQ_ENABLE, 0);
    expect_added(start, 80, 5);
}

// The two entries inside the video-register writes: ORI to CCR, then the rest of the cold start.
TEST_F(SysColdStart, EntriesInsideTheVideoWritesOrIntoTheFlags) {
    struct Case {
        uint32_t entry;
        uint16_t sr;
        uint16_t sr_after;
        bool writes_video_control;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        // ORI #$0C sets N and Z, then MOVE.W #$4000 leaves N Z V C clear; X is kept.
        {0xC11010, 0x2700, 0x2700, true, 64, 4},
        {0xC11010, 0x2713, 0x2710, true, 64, 4},
        // ORI #$06 sets Z and V; LEA and JMP leave the flags.
        {0xC11018, 0x2700, 0x2706, false, 44, 3},
        {0xC11018, 0x2219, 0x221F, false, 44, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "$" << c.entry << ", SR $" << c.sr);
        GameMachine m;
        set_sr(c.sr);
        const Counters start = counters();
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        if (c.writes_video_control) {
            expect_accesses(device_accesses(log, count, true), {{1, 2, VIDEO_CONTROL, 0x4000}});
        } else {
            EXPECT_EQ(count, 0u);
        }
        EXPECT_EQ(compose_sr(cpu.m68k_flags), c.sr_after);
        EXPECT_EQ(m.a(5), W::sys_a5_base);
        EXPECT_EQ(m.pc(), POWER_ON);
        expect_added(start, c.cycles, c.instructions);
    }
}

// ---- Calendar pulse wait -----------------------------------------------------------------------

// A rising edge of bit 6 of COIN_CALENDAR_STATUS ends the wait; the caller's D0.b is the status
// before the first read. With the pulse's half period at 1,000 cycles the pulse is high from
// 1,000 to 1,999; each pass takes 66 cycles and reads the port 36 cycles in.
TEST_F(SysColdStart, PulseWaitReturnsAtTheFirstRisingEdge) {
    struct Case {
        const char* what;
        int64_t start;
        uint8_t previous;
        int passes;
    };
    const Case cases[] = {
        {"pulse high, caller says high: waits for the next rise", 1000, 0x40, 31},
        {"pulse high, caller says low: the first read is the edge", 1000, 0x00, 1},
        {"pulse low: the rise at 1,000", 0, 0x40, 16},
        {"other status bits do not count", 1000, 0xBF, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        calendar_state.rtc_tp_half_period = 1000;
        cpu.cycles = c.start;
        m.d(0) = 0x77777700u | c.previous;
        m.d(1) = 0x11111111;
        m.d(2) = 0x22222222;

        const Counters start = counters();
        access_log_begin();
        ASSERT_TRUE(m.call(WAIT_CALENDAR_PULSE, 100000));
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        const std::vector<Access> devices = device_accesses(log, count, true);
        ASSERT_EQ(devices.size(), 2u * static_cast<size_t>(c.passes));
        EXPECT_EQ(devices[0].addr, WATCHDOG_KICK);
        EXPECT_EQ(devices[0].value, c.previous) << "the first kick writes the caller's D0.b";
        EXPECT_EQ(devices[1].addr, COIN_CALENDAR_STATUS);
        EXPECT_EQ(m.d(0) & 0x40, 0x40u);
        EXPECT_EQ(m.d(0) & 0xFFFFFF00u, 0x77777700u);
        EXPECT_EQ(m.d(1), 0x11111100u | (m.d(0) & 0xFF));
        EXPECT_EQ(m.d(2), 0x22222240u);
        expect_added(start, 66 * (c.passes - 1) + 80, 8u * static_cast<uint64_t>(c.passes) + 1);
    }
}

// ---- Power-on sequence, call by call -----------------------------------------------------------

struct ServiceCall {
    uint32_t address;
    uint32_t d0, d4, d5, d6, a0, a1;
    int palette_bank;
    uint16_t sr;
};

// Stand-ins for every service the power-on sequence calls; each records its registers.
struct PowerOnServices {
    std::vector<ServiceCall> calls;
    uint8_t vblanks = 59;        // what the interrupts count while the second pulse wait runs
    uint8_t card_answer = 0;     // left by the card command
    uint16_t slot_count = 0;     // backup_slot_count, written by the backup set-up
    uint8_t card_signature = 0;  // D5 of the card signature check
    int pulse_waits = 0;

    void install(GameMachine& m) {
        const uint32_t plain[] = {SHORT_DELAY, RAM_PATTERN_TEST, BACKUP_CHECK, BACKUP_FORMAT,
                                  VRAM_TEST, VRAM_CLEAR_RUN, RUN_MESSAGE_LIST, CALENDAR_BIT_IO};
        for (uint32_t address : plain) m.stand_in(address, [this, address](GameMachine& g) { record(g, address); });
        m.stand_in(WAIT_CALENDAR_PULSE, [this](GameMachine& g) {
            record(g, WAIT_CALENDAR_PULSE);
            if (++pulse_waits == 2) g.write8(W::vblank_count, vblanks);
        });
        m.stand_in(CARD_COMMAND, [this](GameMachine& g) {
            record(g, CARD_COMMAND);
            g.write8(W::card_answer, card_answer);
        });
        m.stand_in(BACKUP_STARTUP, [this](GameMachine& g) {
            record(g, BACKUP_STARTUP);
            get_backup_ram()[B::backup_slot_count & 0xFFFF] = static_cast<uint8_t>(slot_count);
        });
        m.stand_in(CHECK_CARD_SIGNATURE, [this](GameMachine& g) {
            record(g, CHECK_CARD_SIGNATURE);
            g.d(5) = card_signature;
        });
    }

    void record(GameMachine& g, uint32_t address) {
        calls.push_back({address, g.d(0), g.d(4), g.d(5), g.d(6), g.a(0), g.a(1),
                         palette_state.palette_bank, compose_sr(cpu.m68k_flags)});
    }
};

// Runs the cold start until the sequence reaches `end`.
void run_power_on(GameMachine& m, uint32_t end) {
    set_sr(0x2700);
    m.d(0) = 0x000000A5;
    m.pc() = COLD_START;
    ASSERT_TRUE(m.run_until(end, 20'000'000)) << std::hex << "stopped at $" << m.pc();
}

// On this machine: all switches off, no card, backup RAM zero and a count of 0 slots, which
// the slot check reads as 256 entries. The sequence ends at the first set-up screens.
TEST_F(SysColdStart, PowerOnRunsEveryTestAndEndsAtTheFirstSetup) {
    GameMachine m;
    patch_expected_sum(m);
    PowerOnServices services;
    services.install(m);

    access_log_begin();
    run_power_on(m, FIRST_SETUP);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    // The latches get D0's low byte, $A5, until the switches are read into D0.
    std::vector<Access> expected = {
        {1, 2, IRQ_ACKNOWLEDGE, 7}, {1, 2, VIDEO_CONTROL, 0x4000},
        {1, 1, 0x380031, 0xFF}, {1, 1, 0x380041, 0xFF}, {1, 1, 0x380031, 0xF7},
        {1, 1, 0x380031, 0xFF}, {1, 1, 0x380031, 0xEF}, {1, 1, 0x380031, 0xFF},
        {1, 1, 0x380031, 0xDF}, {1, 1, 0x380031, 0xFF},
        {1, 1, 0x3A0003, 0xA5}, {1, 1, 0x3A000B, 0xA5}, {1, 1, 0x380065, 0xA5}, {1, 1, 0x380067, 0xA5},
        {1, 1, 0x3A001D, 0xA5},                          // backup RAM unlocked for its test
        {1, 1, 0x3A001F, 0xA5}, {1, 1, 0x3A000F, 0xA5},  // palette banks 0 and 1
        {1, 1, 0x3A001F, 0xA5}, {1, 2, VRAM_MODULO, 1},
        {1, 1, 0x3A000D, 0xA5}, {0, 1, DIP_SWITCHES, 0xFF},
    };
    std::vector<Access> got = device_accesses(log, count, false);
    ASSERT_GE(got.size(), expected.size() + 1);
    expect_accesses(std::vector<Access>(got.begin(), got.begin() + static_cast<long>(expected.size())), expected);
    ASSERT_EQ(got.size(), expected.size() + 1) << "then only the service button is read";
    EXPECT_EQ(got.back().addr, COIN_CALENDAR_STATUS);
    EXPECT_EQ(got.back().value & 4, 4u);
    // Kicks: the cold start's, then one per byte of the sum (the pulse waits are stood in).
    EXPECT_EQ(count_writes(log, count, WATCHDOG_KICK), 1u + 128u + 0x1FF7Eu);

    // What each service was handed.
    const std::vector<uint32_t> order = {SHORT_DELAY, SHORT_DELAY, SHORT_DELAY, SHORT_DELAY,
                                         SHORT_DELAY, SHORT_DELAY, RAM_PATTERN_TEST, BACKUP_CHECK,
                                         RAM_PATTERN_TEST, RAM_PATTERN_TEST, VRAM_TEST, VRAM_TEST,
                                         CALENDAR_BIT_IO, WAIT_CALENDAR_PULSE, WAIT_CALENDAR_PULSE,
                                         CALENDAR_BIT_IO, CARD_COMMAND, BACKUP_STARTUP};
    ASSERT_EQ(services.calls.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(services.calls[i].address, order[i]) << i;
    const auto& c = services.calls;
    EXPECT_EQ(c[6].d6, 0u);  // work RAM
    EXPECT_EQ(c[6].a0, 0x100000u);
    EXPECT_EQ(c[6].d5 & 0xFFFF, 0x7FFFu);
    EXPECT_EQ(c[7].d6 & 0xFF, 1u);  // backup RAM
    EXPECT_EQ(c[7].a0, 0xD00000u);
    EXPECT_EQ(c[8].d6, 2u);  // palette bank 0
    EXPECT_EQ(c[8].a0, 0x400000u);
    EXPECT_EQ(c[8].d5 & 0xFFFF, 0xFFFu);
    EXPECT_EQ(c[8].palette_bank, 0);
    EXPECT_EQ(c[9].d6, 3u);  // palette bank 1, D5 still $FFF
    EXPECT_EQ(c[9].a0, 0x400000u);
    EXPECT_EQ(c[9].d5 & 0xFFFF, 0xFFFu);
    EXPECT_EQ(c[9].palette_bank, 1);
    EXPECT_EQ(c[10].d6, 4u);  // video RAM $0000-$7FFF, bank 0 selected again
    EXPECT_EQ(c[10].a1, 0x3C0002u);
    EXPECT_EQ(c[10].d4, 0u);
    EXPECT_EQ(c[10].d5 & 0xFFFF, 0x7FFFu);
    EXPECT_EQ(c[10].palette_bank, 0);
    EXPECT_EQ(c[11].d4, 0x8000u);  // then $8000-$85FF
    EXPECT_EQ(c[11].d5 & 0xFFFF, 0x5FFu);
    EXPECT_EQ(c[12].d0, 8u);  // calendar command 8: the one-second pulse
    EXPECT_EQ(c[13].d0 & 0xFF, 0x40u);
    EXPECT_EQ(c[13].sr, 0x2700);
    EXPECT_EQ(c[14].sr & 0x0700, 0) << "the vertical blanks are let in for the counted second";
    EXPECT_EQ(c[15].d0, 7u);  // calendar command 7
    EXPECT_EQ(c[15].sr & 0x0700, 0x0700);

    EXPECT_EQ(m.read8(W::vblank_count_only), 0);
    EXPECT_EQ(m.read8(W::vblank_count), 59);
    EXPECT_EQ(m.read8(W::card_command), 5);
    EXPECT_EQ(m.read32(W::card_buffer), 0x0010F300u);
    EXPECT_EQ(m.read16(W::card_size), 0);
    // 256 slot-table entries examined, then D0 := the service bit.
    EXPECT_EQ(m.a(0), B::backup_slot_table + 256 * 4);
    EXPECT_EQ(m.d(0), 4u);
    EXPECT_EQ(m.a(5), W::sys_a5_base);
}

// Where the end of the sequence leads: a slot in use goes to the memory clear at once; with none,
// the held service button asks for the card signature and a foreign card gets the card screen.
TEST_F(SysColdStart, PowerOnLeavesBySlotTableAndServiceButton) {
    struct Case {
        const char* what;
        uint32_t used_entry;  // a non-zero game number there; 0: none
        uint16_t slot_count;
        bool service_held;
        uint8_t signature;
        uint32_t end;
        uint32_t a0;
        bool signature_checked;
    };
    const Case cases[] = {
        {"first entry in use", B::backup_slot_table, 2, false, 0, CLEAR_MEMORY, B::backup_slot_table, false},
        {"second of two", B::backup_slot_table + 4, 2, false, 0, CLEAR_MEMORY, B::backup_slot_table + 4, false},
        {"beyond the count", B::backup_slot_table + 8, 2, false, 0, FIRST_SETUP, B::backup_slot_table + 8, false},
        {"count 0 reaches far entries", B::backup_slot_table + 255 * 4, 0, false, 0, CLEAR_MEMORY,
         B::backup_slot_table + 255 * 4, false},
        {"service held, own card", 0, 2, true, 0, FIRST_SETUP, B::backup_slot_table + 8, true},
        {"service held, foreign card", 0, 2, true, 1, CARD_FORMAT, B::backup_slot_table + 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_expected_sum(m);
        PowerOnServices services;
        services.slot_count = c.slot_count;
        services.card_signature = c.signature;
        services.install(m);
        if (c.used_entry) put_backup_word(c.used_entry, 0x0123);
        io_state.input_state.service = c.service_held ? 1 : 0;

        run_power_on(m, c.end);

        EXPECT_EQ(m.a(0), c.a0);
        EXPECT_EQ(services.calls.back().address, c.signature_checked ? CHECK_CARD_SIGNATURE : BACKUP_STARTUP);
    }
}

// Failures: the error screen with the test's number in D6, after nothing else is called.
TEST_F(SysColdStart, PowerOnFailuresGoToTheErrorScreen) {
    struct Case {
        const char* what;
        uint8_t vblanks;
        bool sum_matches;
        uint8_t card_answer;
        uint32_t d6;
        uint32_t last_call;
    };
    const Case cases[] = {
        {"56 vertical blanks in the second", 56, true, 0, 5, CALENDAR_BIT_IO},
        {"64 vertical blanks", 64, true, 0, 5, CALENDAR_BIT_IO},
        {"none at all", 0, true, 0, 5, CALENDAR_BIT_IO},
        {"system ROM byte sum", 59, false, 0, 6, CALENDAR_BIT_IO},
        {"card RAM of an empty slot", 60, true, 0x81, 7, CARD_COMMAND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        if (c.sum_matches) {
            patch_expected_sum(m);
        } else {
            const uint8_t wrong = static_cast<uint8_t>(system_rom_byte_sum(m) + 1);
            m.patch_rom(R::expected_byte_sum, {static_cast<uint16_t>(wrong << 8 | m.read8(R::expected_byte_sum + 1))});
        }
        PowerOnServices services;
        services.vblanks = c.vblanks;
        services.card_answer = c.card_answer;
        services.install(m);

        run_power_on(m, ERROR_SCREEN);

        EXPECT_EQ(m.d(6), c.d6);
        EXPECT_EQ(m.a(5), W::sys_a5_base);
        EXPECT_EQ(services.calls.back().address, c.last_call);
    }
}

// Step by step at the vertical-blank count: 57-63 pass on to the byte sum (stopped at its loop
// head by a zero budget), anything else fails with code 5.
TEST_F(SysColdStart, VblankCountWindowIsFiftySevenToSixtyThree) {
    struct Case {
        uint8_t count;
        bool passes;
    };
    const Case cases[] = {{56, false}, {57, true}, {59, true}, {60, true}, {63, true}, {64, false}, {255, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << int(c.count));
        GameMachine m;
        m.write8(W::vblank_count, c.count);
        m.d(6) = 0x0000FF00;
        const Counters start = counters();
        m.run_block(0xC11C0A, 0);
        if (c.passes) {
            EXPECT_EQ(m.pc(), 0xC11C36u);
            EXPECT_EQ(m.d(6), 0x0000FF00u);
            EXPECT_EQ(m.a(0), 1u) << "one byte of the sum added";
            EXPECT_EQ(m.d(7), 126u);
            expect_added(start, 104 + 34, 13);
        } else {
            EXPECT_EQ(m.pc(), ERROR_SCREEN);
            EXPECT_EQ(m.d(6), 5u);
            expect_added(start, c.count < 57 ? 48 : 62, c.count < 57 ? 5 : 7);
        }
    }
}

// A system ROM whose cold-start slot leads elsewhere skips the byte sum entirely.
TEST_F(SysColdStart, ByteSumOnlyForTheKnownColdStartSlot) {
    GameMachine m;
    // The slot's JMP target is placed code; the cold start compares it as data (CMPI.L), so a
    // system ROM with another target is this case's point.
    m.patch_placed_rom(R::cold_start_slot_target, {0x00C1, 0x1004});
    m.write8(W::vblank_count, 60);
    const Counters start = counters();
    m.run_block(0xC11C0A);
    EXPECT_EQ(m.pc(), CARD_COMMAND);
    EXPECT_EQ(return_address_low(m), 0x1C82);
    EXPECT_EQ(m.read8(W::card_command), 5);
    expect_added(start, 88 + 86, 11);
}

// ---- Burn-in screen ----------------------------------------------------------------------------

// The blocks of the burn-in screen, which this machine's switches never select: the palette,
// the message list with the burn-in record, and the switch test that formats backup RAM.
TEST_F(SysColdStart, BurnInScreenSetsUpItsMessageList) {
    GameMachine m;
    m.a(5) = W::sys_a5_base;
    m.write8(W::message_list_lock, 1);
    const Counters start = counters();
    m.run_block(0xC11B86);
    EXPECT_EQ(m.pc(), RUN_MESSAGE_LIST);
    EXPECT_EQ(return_address_low(m), 0x1BA8);
    EXPECT_EQ(palette_state.palette_raw[palette_state.palette_bank][1], 0x0EEE);
    EXPECT_EQ(palette_state.palette_raw[palette_state.palette_bank][2], 0x0000);
    EXPECT_EQ(m.read32(W::message_list), R::burn_in_text_record);
    EXPECT_EQ(m.read32(W::message_list_end), W::message_list + 4);
    EXPECT_EQ(m.read8(W::message_list_lock), 0);
    expect_added(start, 110, 6);

    // With the switches reading $FF the loop ends: backup RAM is formatted.
    GameMachine n;
    n.run_block(0xC11BCA);
    EXPECT_EQ(n.pc(), BACKUP_FORMAT);
    EXPECT_EQ(return_address_low(n), 0x1BD6);
    EXPECT_EQ(n.d(0) & 0xFF, 0xFFu);
}

// ---- Card RAM test -----------------------------------------------------------------------------

// Entered at the first compare loop on RAM that holds what it should: $xx55 words (only the low
// byte is compared), then the $AA pass and the address pairs, and on to the backup set-up.
// One wrong low byte anywhere ends in the error screen with code 7.
TEST_F(SysColdStart, CardTestComparesLowBytesAndAddressPairs) {
    constexpr uint32_t CARD = 0x104000;  // work RAM standing in for the card window
    struct Case {
        const char* what;
        uint32_t bad_offset;  // 0: none
        uint32_t end;
    };
    const Case cases[] = {
        {"all good", 0, BACKUP_STARTUP},
        {"low byte of the last word", 0xFFF, ERROR_SCREEN},
        {"high byte only", 0x100, BACKUP_STARTUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        for (uint32_t i = 0; i < 0x1000; i += 2) m.write16(CARD + i, 0xAB55);
        if (c.bad_offset) m.write8(CARD + c.bad_offset, static_cast<uint8_t>(m.read8(CARD + c.bad_offset) ^ 1));
        m.a(0) = CARD;
        m.a(1) = CARD;
        m.d(0) = 0x55;
        m.d(7) = 0x7FF;
        m.d(6) = 0;
        m.pc() = CARD_TEST;

        ASSERT_TRUE(m.run_until(c.end, 1'000'000));

        if (c.end == ERROR_SCREEN) {
            EXPECT_EQ(m.d(6), 7u);
            continue;
        }
        EXPECT_EQ(return_address_low(m), 0x1D4E);
        // The card's RAM now holds, per long, bits 8-15 and the low word of its own address.
        for (uint32_t offset : {0x000u, 0x004u, 0x104u, 0xFFCu}) {
            const uint32_t address = CARD + offset;
            EXPECT_EQ(m.read16(address), (address & 0xFFFF) >> 8) << std::hex << address;
            EXPECT_EQ(m.read16(address + 2), address & 0xFFFF) << std::hex << address;
        }
    }
}

// ---- Memory clear ------------------------------------------------------------------------------

// Stand-ins for the three calls of the clear. The text-layer clear leaves what the clear relies
// on: D0.w = $0020, D1.w = $FFFF with its high word kept, video RAM address $7020, modulo 1.
struct ClearServices {
    std::vector<uint32_t> order;
    void install(GameMachine& m) {
        m.stand_in(CLEAR_TEXT_LAYER, [this](GameMachine& g) {
            order.push_back(CLEAR_TEXT_LAYER);
            g.d(0) = (g.d(0) & 0xFFFF0000u) | 0x0020;
            g.d(1) = (g.d(1) & 0xFFFF0000u) | 0xFFFF;
            g.a(0) = VRAM_DATA;
            g.write16(VRAM_MODULO, 1);
            g.write16(VRAM_ADDRESS, 0x7020);
        });
        m.stand_in(CLEAR_SPRITES, [this](GameMachine&) { order.push_back(CLEAR_SPRITES); });
        m.stand_in(RESET_INPUT_BLOCKS, [this](GameMachine&) { order.push_back(RESET_INPUT_BLOCKS); });
    }
};

// Work RAM and both palette banks end zero, video RAM gets $0020 at $7020 and then $FFFF and
// $0000 in turn for 24,384 words, wrapping from $7FFF to $0000; then the first variables are
// set and the input-block reset returns into the state dispatch.
TEST_F(SysColdStart, ClearMemoryClearsAndEntersTheStateDispatch) {
    GameMachine m;
    ClearServices services;
    services.install(m);
    std::memset(get_work_ram(), 0xA5, 0x10000);
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < PALETTE_COLOURS; ++i) palette_state.palette_raw[bank][i] = 0x5A5A;
    for (uint32_t i = 0; i < 0x8800; ++i) video_state.vram[i] = 0x1111;
    m.a(5) = W::sys_a5_base;
    m.d(0) = 0xFFFFFFFF;
    m.d(1) = 0xFFFFFFFF;
    m.pc() = CLEAR_MEMORY;

    access_log_begin();
    ASSERT_TRUE(m.run_until(DISPATCH_STATE, 5'000'000));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    EXPECT_EQ(services.order, (std::vector<uint32_t>{CLEAR_TEXT_LAYER, CLEAR_SPRITES, RESET_INPUT_BLOCKS}));
    EXPECT_EQ(m.a(7), STACK);

    // Work RAM: zero but for the variables set afterwards and the last return address pushed.
    const uint8_t* ram = get_work_ram();
    size_t non_zero = 0;
    for (uint32_t i = 0; i < 0x10000; ++i) {
        const uint32_t address = 0x100000 + i;
        const bool expected = (address >= STACK - 4 && address < STACK) ||
                              address == W::arcade_mode || address == W::region_code ||
                              (address >= W::message_list_end && address < W::message_list_end + 4);
        if (!expected) non_zero += ram[i] != 0;
    }
    EXPECT_EQ(non_zero, 0u);
    EXPECT_EQ(m.read32(STACK - 4), DISPATCH_STATE);
    EXPECT_EQ(m.read8(W::arcade_mode), 0x80);
    EXPECT_EQ(m.read8(W::region_code), 0x02);
    EXPECT_EQ(m.read32(W::message_list_end), 0x0010FF00u);

    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < PALETTE_COLOURS; ++i) ASSERT_EQ(palette_state.palette_raw[bank][i], 0) << bank << " " << i;
    EXPECT_EQ(palette_state.palette_bank, 0);

    EXPECT_EQ(video_state.vram[0x7020], 0x0020);
    for (uint32_t k = 0; k < 24384; ++k) {
        const uint32_t address = (0x7021 + k) & 0x7FFF;
        ASSERT_EQ(video_state.vram[address], (k & 1) ? 0x0000 : 0xFFFF) << std::hex << address;
    }
    EXPECT_EQ(video_state.vram[0x4F61], 0x1111) << "the fill ends at $4F60";
    EXPECT_EQ(video_state.vram[0x701F], 0x1111);
    EXPECT_EQ(video_state.vram[0x8000], 0x1111);

    // Kicks: one per 128 bytes of work RAM, two around the palette banks, one per 16 words.
    EXPECT_EQ(count_writes(log, count, WATCHDOG_KICK), 512u + 2u + 1524u);
    EXPECT_EQ(count_writes(log, count, VRAM_DATA), 1u + 24384u);
    std::vector<uint32_t> banks;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && (log[i].addr == 0x3A000F || log[i].addr == 0x3A001F)) banks.push_back(log[i].addr);
    EXPECT_EQ(banks, (std::vector<uint32_t>{0x3A000F, 0x3A001F}));
}

// The first block of the clear: up to the first back-edge of the work-RAM loop.
TEST_F(SysColdStart, ClearMemoryFirstPassStopsAtItsLoopHead) {
    GameMachine m;
    std::memset(get_work_ram() + 0xFF00, 0xA5, 0x100);
    m.d(7) = 0xFFFF0000;
    const Counters start = counters();
    m.run_block(CLEAR_MEMORY, 0);
    EXPECT_EQ(m.pc(), 0xC1104Au);
    EXPECT_EQ(m.a(0), 0x10FF80u);
    EXPECT_EQ(m.d(7), 0xFFFF01FEu) << "only the low word counts";
    for (uint32_t a = 0x10FF80; a < 0x110000; ++a) ASSERT_EQ(m.read8(a), 0) << std::hex << a;
    EXPECT_EQ(m.read8(0x10FF7F), 0xA5);
    expect_added(start, 46 + 346, 17);
}

// Entered inside the video fill's pass, the rest of the pass is written before the loop test;
// the copy entered at $C11100 leaves at the loop head when the count goes on.
TEST_F(SysColdStart, VideoFillEntriesFinishTheirPass) {
    struct Case {
        uint32_t entry;
        uint32_t d7;
        int words;
        uint32_t d1_after;
        uint32_t pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0xC110E2, 0, 16, 0x1234ABCD, CLEAR_SPRITES, 242, 35},
        {0xC110FC, 0, 11, 0xABCD1234, CLEAR_SPRITES, 166, 24},
        {0xC11100, 0, 10, 0x1234ABCD, CLEAR_SPRITES, 154, 22},
        {0xC110FC, 1, 11 + 16, 0xABCD1234, CLEAR_SPRITES, 142 + 242, 23 + 35},
        {0xC11100, 1, 10, 0x1234ABCD, 0xC110E2, 130, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "$" << c.entry << ", D7 " << c.d7);
        GameMachine m;
        for (uint32_t i = 0; i < 64; ++i) video_state.vram[0x100 + i] = 0x7777;
        m.write16(VRAM_ADDRESS, 0x100);
        m.write16(VRAM_MODULO, 1);
        m.a(1) = VRAM_DATA;
        m.d(1) = 0x1234ABCD;
        m.d(7) = c.d7;
        const Counters start = counters();
        m.run_block(c.entry);
        for (int i = 0; i < c.words; ++i) {
            EXPECT_EQ(video_state.vram[0x100 + i], (i & 1) ? 0x1234 : 0xABCD) << i;
        }
        EXPECT_EQ(video_state.vram[0x100 + c.words], 0x7777);
        EXPECT_EQ(m.d(1), c.d1_after);
        EXPECT_EQ(m.pc(), c.pc);
        if (c.pc == CLEAR_SPRITES) {
            EXPECT_EQ(return_address_low(m), 0x1132);
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

// sys_init_system_variables copies the ROM's type and region word, whatever it holds, and
// hands its return address $C11142 to the input-block reset.
TEST_F(SysColdStart, InitSystemVariablesCopiesTheRomWord) {
    for (uint16_t word : {0x8002, 0x0001}) {
        SCOPED_TRACE(testing::Message() << std::hex << "$" << word);
        GameMachine m;
        m.patch_placed_rom(R::sys_rom_type, {word});  // a system ROM of another type or region: read as data
        m.a(5) = W::sys_a5_base;
        m.write32(W::message_list_end, 0x0010FF40);
        const Counters start = counters();
        m.run_block(INIT_SYSTEM_VARIABLES);
        EXPECT_EQ(m.read16(W::arcade_mode), word);
        EXPECT_EQ(m.read32(W::message_list_end), 0x0010FF00u);
        EXPECT_EQ(m.pc(), RESET_INPUT_BLOCKS);
        EXPECT_EQ(m.read32(m.a(7)), DISPATCH_STATE);
        EXPECT_EQ(m.a(7), STACK - 4);
        expect_added(start, 76, 4);
    }
}

}  // namespace
