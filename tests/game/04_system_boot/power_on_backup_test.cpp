// The power-on backup set-up: the fields started afresh at every power-on, the new bookkeeping
// day and month against the calendar, the slot count, the order of the sound check and the slot
// routines with the registers they are handed, backup_clock, and the lock and source latches
// around it all; and the per-game half of a new day, which moves the day ring of every installed
// game that holds a block. The services called are stand-ins that record what they were given
// and have the effects their callers rely on.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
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
using R = SystemBackupRecords;
using P = PowerOnBackupFields;

constexpr uint32_t BACKUP_STARTUP = 0xC11DB0;
constexpr uint32_t STARTUP_FROM_SLOT_COUNT = 0xC11EC2;
constexpr uint32_t ADVANCE_GAME_DAYS = 0xC12160;

constexpr uint32_t READ_CALENDAR = 0xC12C78;
constexpr uint32_t TRANSLATE_BYTE = 0xC131AA;
constexpr uint32_t START_DAY_RECORD = 0xC12592;
constexpr uint32_t CLEAR_RECORD = 0xC125A4;
constexpr uint32_t GAME_DAY_TABLE = 0xC12506;
constexpr uint32_t GAME_COUNTER_ADDRESS = 0xC1253E;
constexpr uint32_t SOUND_START_CHECK = 0xC12012;
constexpr uint32_t SCAN_SLOTS = 0xC11F5A;
constexpr uint32_t CLEAR_DUPLICATE_GAMES = 0xC12044;
constexpr uint32_t COLLECT_REMOVED_GAMES = 0xC12074;
constexpr uint32_t MATCH_SPARE_ENTRIES = 0xC120B4;
constexpr uint32_t MATCH_INSTALLED_GAMES = 0xC120EC;
constexpr uint32_t WRITE_SLOT_TABLE = 0xC12118;
constexpr uint32_t DATE_NEW_GAMES = 0xC12142;
constexpr uint32_t SYS_DELAY_A = 0xC184EC;
constexpr uint32_t SYS_ERROR_SCREEN = 0xC16ADA;

constexpr std::array<uint32_t, 7> SLOT_ROUTINES = {SCAN_SLOTS,          CLEAR_DUPLICATE_GAMES,
                                                   COLLECT_REMOVED_GAMES, MATCH_SPARE_ENTRIES,
                                                   MATCH_INSTALLED_GAMES, WRITE_SLOT_TABLE,
                                                   DATE_NEW_GAMES};

constexpr uint32_t A4_BACKUP = 0xD08000;
constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it

// Where the test puts block n's day ring (the system ROM's pointer table is not in the image).
constexpr uint32_t day_ring_of_block(int block) { return 0xD03000u + 0x240u * block; }

uint8_t backup8(uint32_t address) { return get_backup_ram()[address & 0xFFFF]; }
uint16_t backup16(uint32_t address) { return static_cast<uint16_t>(backup8(address) << 8 | backup8(address + 1)); }
uint32_t backup32(uint32_t address) { return uint32_t{backup16(address)} << 16 | backup16(address + 2); }
void put_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }
void put_backup16(uint32_t address, uint16_t value) {
    put_backup8(address, static_cast<uint8_t>(value >> 8));
    put_backup8(address + 1, static_cast<uint8_t>(value));
}
void put_backup32(uint32_t address, uint32_t value) {
    put_backup16(address, static_cast<uint16_t>(value >> 16));
    put_backup16(address + 2, static_cast<uint16_t>(value));
}
uint8_t work8(uint32_t address) { return get_work_ram()[address & 0xFFFF]; }
void put_work8(uint32_t address, uint8_t value) { get_work_ram()[address & 0xFFFF] = value; }
uint32_t work32(uint32_t address) {
    const uint8_t* p = get_work_ram() + (address & 0xFFFF);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

bool backup_writable() { return write_pages[0xD0] != nullptr; }

uint8_t bcd_to_binary(uint8_t bcd) { return static_cast<uint8_t>((bcd >> 4) * 10 + (bcd & 15)); }

// One call of a service: where, with which table or record (A0) and which argument (the byte
// or word in D0 the service takes; 0 where it takes none).
struct Call {
    uint32_t pc;
    uint32_t a0;
    uint32_t arg;
    bool operator==(const Call&) const = default;
};

// What a slot routine was handed.
struct SlotCall {
    uint32_t pc;
    uint32_t a2, a3, a4, a5;
    uint16_t d4;
    bool backup_writable;
    bool sources_from_cartridge;
};

std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << std::hex << "{$" << c.pc << " a0=$" << c.a0 << " arg=$" << c.arg << "}";
}

// The machine at the power-on step: backup RAM locked, the system's sources and vectors
// selected, and every service the set-up calls replaced by a recording stand-in.
struct PowerOnRig {
    GameMachine m;
    std::vector<Call> calls;
    std::vector<SlotCall> slot_calls;
    // Calendar read: year, month, day (BCD), weekday, hour, minute, second (BCD), and the byte
    // that follows calendar_time in work RAM.
    std::array<uint8_t, 8> calendar = {0x99, 0x07, 0x14, 0x03, 0x13, 0x45, 0x30, 0x77};

    // With real_sound_check the sound processor check is the translated one (it needs a stand-in
    // for its delay and an answer in the latch).
    explicit PowerOnRig(bool real_sound_check = false) {
        set_backup_lock(1);
        select_vectors(1);
        fix_select_board(BOARD_FIX_ROM);
        sound_rom_select(BOARD_SOUND_ROM);

        m.stand_in(READ_CALENDAR, [this](GameMachine& mm) {
            calls.push_back({READ_CALENDAR, 0, 0});
            for (size_t i = 0; i < calendar.size(); ++i) mm.write8(W::calendar_time + i, calendar[i]);
        });
        m.stand_in(TRANSLATE_BYTE, [this](GameMachine& mm) {
            const uint8_t in = static_cast<uint8_t>(mm.d(0));
            calls.push_back({TRANSLATE_BYTE, 0, in});
            mm.d(0) = (mm.d(0) & 0xFFFF0000u) | bcd_to_binary(in);
        });
        m.stand_in(START_DAY_RECORD, [this](GameMachine& mm) {
            calls.push_back({START_DAY_RECORD, mm.a(0), mm.d(0) & 0xFF});
            const uint16_t offset = static_cast<uint16_t>((mm.d(0) & 0xFF) * 16);
            mm.d(0) = (mm.d(0) & 0xFFFF0000u) | offset;
            for (uint32_t i = 0; i < 16; i += 4) mm.write32(mm.a(0) + offset + i, 0);
            mm.write32(mm.a(0) + offset, mm.read32(R::backup_date));
            mm.d(1) = 0;
        });
        m.stand_in(CLEAR_RECORD, [this](GameMachine& mm) {
            calls.push_back({CLEAR_RECORD, mm.a(0), mm.d(0) & 0xFFFF});
            const int32_t offset = static_cast<int16_t>(mm.d(0));
            for (uint32_t i = 0; i < 16; i += 4) mm.write32(mm.a(0) + offset + i, 0);
            mm.d(1) = 0;
        });
        // The locators: D0.W = 4 x the work slot's block word; the day ring of that block, or
        // its day counter.
        auto block_word_x4 = [](GameMachine& mm) {
            const uint8_t slot = mm.read8(B::backup_work_slot);
            const uint16_t word = mm.read16(B::backup_slot_table + 4u * slot + 2);
            const uint16_t d0 = static_cast<uint16_t>(word * 4);
            mm.d(0) = (mm.d(0) & 0xFFFF0000u) | d0;
            return d0;
        };
        m.stand_in(GAME_DAY_TABLE, [this, block_word_x4](GameMachine& mm) {
            calls.push_back({GAME_DAY_TABLE, 0, mm.read8(B::backup_work_slot)});
            mm.a(0) = day_ring_of_block((block_word_x4(mm) >> 2) & 7);
        });
        m.stand_in(GAME_COUNTER_ADDRESS, [this, block_word_x4](GameMachine& mm) {
            calls.push_back({GAME_COUNTER_ADDRESS, 0, mm.read8(B::backup_work_slot)});
            mm.a(0) = R::backup_game_counters + static_cast<int16_t>(block_word_x4(mm));
        });
        if (!real_sound_check) {
            m.stand_in(SOUND_START_CHECK, [this](GameMachine& mm) {
                calls.push_back({SOUND_START_CHECK, 0, 0});
                mm.d(0) &= 0xFFFFFF00u;  // the answer was 1
            });
        }
        for (uint32_t pc : SLOT_ROUTINES) {
            m.stand_in(pc, [this, pc](GameMachine& mm) {
                calls.push_back({pc, 0, 0});
                slot_calls.push_back({pc, mm.a(2), mm.a(3), mm.a(4), mm.a(5), static_cast<uint16_t>(mm.d(4)),
                                      backup_writable(), gfx_cache.fix_use_board_rom == 0});
            });
        }
    }

    // The date bookkeeping as it stood before this power-on.
    void set_previous_day(std::array<uint8_t, 4> date, uint8_t day_number) {
        for (uint32_t i = 0; i < 4; ++i) put_backup8(R::backup_date + i, date[i]);
        put_backup8(R::backup_system_day_number, day_number);
    }

    bool run_startup() { return m.call(BACKUP_STARTUP); }

    std::vector<Call> calls_to(std::initializer_list<uint32_t> pcs) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            for (uint32_t pc : pcs)
                if (c.pc == pc) out.push_back(c);
        return out;
    }
};

bool is_backup_or_latch(uint32_t address) {
    return (address >= 0xD00000 && address <= 0xD0FFFF) || (address >= 0x3A0000 && address <= 0x3A001F) ||
           address == SLOT_SELECT;
}

// ---- sys_backup_startup ----------------------------------------------------------------------

// First power-on after a format: every per-power-on field starts afresh, the date differs, the
// day number wraps from 35 to 0, this month's records are cleared everywhere, the slot routines
// run in order with their registers, and the machine is handed back locked and on its own sources.
TEST(SysPowerOnBackupStartup, FirstPowerOnAfterAFormat) {
    PowerOnRig rig;
    rig.set_previous_day({0, 0, 0, 0}, 35);
    for (uint32_t i = 0; i < 8; ++i) put_backup32(B::backup_slot_table + 4 * i, 0x0000FFFF);
    // Leftovers of the last run in the fields that start afresh, and markers around them.
    put_backup32(P::cleared_long_d00020, 0x11223344);
    for (uint32_t i = 0; i < P::cleared_bytes_size; ++i) put_backup8(P::cleared_bytes + i, static_cast<uint8_t>(0xA0 + i));
    put_backup8(0xD0001F, 0x5F);
    put_backup8(0xD0003A, 0x3A);
    put_backup32(P::cleared_long_d00048, 0x55667788);
    put_backup8(P::byte_d0004c, 0x12);
    put_backup16(P::word_d0005e, 0x1234);
    put_backup16(B::backup_slot_mode, 0x0101);
    put_backup8(B::backup_work_slot, 5);
    for (uint32_t i = 0; i < 64; ++i) put_work8(P::slot_scan_table + i, 0xEE);
    put_work8(W::start_hold_timer, 0);
    const uint8_t* system_vectors = read_pages[0];

    ASSERT_TRUE(rig.run_startup());

    // Per-power-on fields.
    EXPECT_EQ(backup32(P::cleared_long_d00020), 0u);
    for (uint32_t i = 0; i < P::cleared_bytes_size; ++i) EXPECT_EQ(backup8(P::cleared_bytes + i), 0) << i;
    EXPECT_EQ(backup8(0xD0001F), 0x5F);
    EXPECT_EQ(backup8(0xD0003A), 0x3A);
    EXPECT_EQ(backup32(P::cleared_long_d00048), 0u);
    EXPECT_EQ(backup8(P::byte_d0004c), 0x3B);
    EXPECT_EQ(backup16(P::word_d0005e), 0xFFFF);
    EXPECT_EQ(backup16(B::backup_slot_mode), 0);
    EXPECT_EQ(work8(W::start_hold_timer), 0xFF);

    // The new day and month.
    EXPECT_EQ(backup32(R::backup_date), 0x99071403u);
    EXPECT_EQ(work8(P::old_month_scratch), 0x00);
    EXPECT_EQ(work8(P::sys_date_changed), 1);
    EXPECT_EQ(backup8(R::backup_system_day_number), 0);
    EXPECT_EQ(backup32(R::backup_system_day_record), R::backup_system_days);
    EXPECT_EQ(backup32(R::backup_system_month_record), R::backup_system_months + 6 * 16);

    std::vector<Call> expected = {
        {READ_CALENDAR, 0, 0},
        {START_DAY_RECORD, R::backup_system_days_2, 0},
        {START_DAY_RECORD, R::backup_system_days, 0},
        {TRANSLATE_BYTE, 0, 0x07},
        {CLEAR_RECORD, R::backup_system_months_2, 0x60},
        {CLEAR_RECORD, R::backup_system_months, 0x60},
    };
    for (uint32_t k = 0; k < 8; ++k) expected.push_back({CLEAR_RECORD, R::backup_block_months, 0x60 + 0xC0 * k});
    expected.push_back({SOUND_START_CHECK, 0, 0});
    for (uint32_t pc : SLOT_ROUTINES) expected.push_back({pc, 0, 0});
    // No installed game holds a block after a format: no day ring moves.
    expected.push_back({TRANSLATE_BYTE, 0, 0x45});
    expected.push_back({TRANSLATE_BYTE, 0, 0x30});
    expected.push_back({TRANSLATE_BYTE, 0, 0x13});
    EXPECT_EQ(rig.calls, expected);

    // The slot routines: the scan with the cartridge's sources, all with backup RAM open and the
    // registers of the slot scan; this machine reads 2 slots.
    ASSERT_EQ(rig.slot_calls.size(), SLOT_ROUTINES.size());
    for (const SlotCall& c : rig.slot_calls) {
        SCOPED_TRACE(c.pc);
        EXPECT_EQ(c.a3, P::slot_scan_table);
        EXPECT_EQ(c.a4, A4_BACKUP);
        EXPECT_EQ(c.a5, W::sys_a5_base);
        EXPECT_EQ(c.d4, 8);
        EXPECT_TRUE(c.backup_writable);
        EXPECT_EQ(c.sources_from_cartridge, c.pc == SCAN_SLOTS);
        if (c.pc != SCAN_SLOTS) {
            EXPECT_EQ(c.a2, B::backup_slot_table);
        }
    }
    EXPECT_EQ(backup8(B::backup_slot_count), 2);
    // The scan started from game 0, block $FFFF, date 0 in every entry (the stand-ins left it).
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(work32(P::slot_scan_table + 4 * i), 0x0000FFFFu) << i;
        EXPECT_EQ(work32(P::slot_scan_dates + 4 * i), 0u) << i;
    }

    // backup_clock: the hour times 4, minute, second, a full second of frames.
    EXPECT_EQ(backup32(P::backup_clock), 0x342D1E3Cu);

    // Handed back as the power-on relies on.
    EXPECT_EQ(backup8(B::backup_work_slot), 0);
    EXPECT_FALSE(backup_writable());
    EXPECT_EQ(gfx_cache.fix_use_board_rom, 1);
    EXPECT_EQ(sound_cpu.sound_rom_is_board, 1u);
    EXPECT_EQ(read_pages[0], system_vectors);
    EXPECT_EQ(rig.m.a(7), STACK);
    EXPECT_EQ(rig.m.a(4), A4_BACKUP);
    EXPECT_EQ(rig.m.a(5), W::sys_a5_base);
}

// The date against backup_date: year, month and day; the weekday is not compared. A new day
// moves both system day rings and, with an installed game holding a block, that block's ring;
// a new month (by its month byte only) clears the month records.
struct DateCase {
    const char* name;
    std::array<uint8_t, 4> stored;
    uint8_t day_number;
    std::array<uint8_t, 4> calendar;
    bool new_day;
    bool new_month;
    uint8_t day_number_after;
};

TEST(SysPowerOnBackupStartup, NewDayAndNewMonthAgainstTheCalendar) {
    const DateCase cases[] = {
        {"the next day", {0x99, 0x07, 0x13, 2}, 5, {0x99, 0x07, 0x14, 3}, true, false, 6},
        {"a new month", {0x99, 0x06, 0x30, 3}, 12, {0x99, 0x07, 0x01, 4}, true, true, 13},
        {"day 34 moves to the last record", {0x99, 0x07, 0x13, 2}, 34, {0x99, 0x07, 0x14, 3}, true, false, 35},
        {"day 35 wraps to record 0", {0x99, 0x07, 0x13, 2}, 35, {0x99, 0x07, 0x14, 3}, true, false, 0},
        {"a day number of $FF wraps to 0", {0x99, 0x07, 0x13, 2}, 0xFF, {0x99, 0x07, 0x14, 3}, true, false, 0},
        {"an earlier date is a new day too", {0x99, 0x07, 0x15, 4}, 0, {0x99, 0x07, 0x14, 3}, true, false, 1},
        // Only the month byte decides a new month: the same month a year on clears nothing.
        {"the same month and day a year on", {0x98, 0x07, 0x14, 2}, 7, {0x99, 0x07, 0x14, 3}, true, false, 8},
        {"the same date", {0x99, 0x07, 0x14, 3}, 9, {0x99, 0x07, 0x14, 3}, false, false, 9},
        {"the same date, another weekday", {0x99, 0x07, 0x14, 6}, 9, {0x99, 0x07, 0x14, 3}, false, false, 9},
    };
    constexpr uint32_t OLD_DAY_POINTER = 0xD09C40;
    constexpr uint32_t OLD_MONTH_POINTER = 0xD0A030;
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        PowerOnRig rig;
        rig.set_previous_day(c.stored, c.day_number);
        for (size_t i = 0; i < 4; ++i) rig.calendar[i] = c.calendar[i];
        put_backup32(R::backup_system_day_record, OLD_DAY_POINTER);
        put_backup32(R::backup_system_month_record, OLD_MONTH_POINTER);
        // Slot 0 holds a game with block 2; the stand-in slot routines leave the table as it is.
        put_backup32(B::backup_slot_table, 0x12340002);
        put_backup32(B::backup_slot_table + 4, 0x0000FFFF);
        put_backup8(R::backup_game_day_numbers + 2, 20);
        put_backup32(R::backup_game_counters + 8, 99);

        ASSERT_TRUE(rig.run_startup());

        const uint32_t calendar_date = uint32_t{c.calendar[0]} << 24 | uint32_t{c.calendar[1]} << 16 |
                                       uint32_t{c.calendar[2]} << 8 | c.calendar[3];
        const uint32_t stored_date = uint32_t{c.stored[0]} << 24 | uint32_t{c.stored[1]} << 16 |
                                     uint32_t{c.stored[2]} << 8 | c.stored[3];
        EXPECT_EQ(work8(P::sys_date_changed), c.new_day ? 1 : 0);
        EXPECT_EQ(backup32(R::backup_date), c.new_day ? calendar_date : stored_date);
        EXPECT_EQ(backup8(R::backup_system_day_number), c.day_number_after);
        EXPECT_EQ(backup32(R::backup_system_day_record),
                  c.new_day ? R::backup_system_days + 16u * c.day_number_after : OLD_DAY_POINTER);
        const uint32_t month_offset = 16u * (bcd_to_binary(c.calendar[1]) - 1);
        EXPECT_EQ(backup32(R::backup_system_month_record),
                  c.new_month ? R::backup_system_months + month_offset : OLD_MONTH_POINTER);

        std::vector<Call> day_calls;
        if (c.new_day) {
            day_calls = {{START_DAY_RECORD, R::backup_system_days_2, c.day_number_after},
                         {START_DAY_RECORD, R::backup_system_days, c.day_number_after},
                         {GAME_DAY_TABLE, 0, 0},
                         {START_DAY_RECORD, day_ring_of_block(2), 21},
                         {GAME_COUNTER_ADDRESS, 0, 0}};
        }
        EXPECT_EQ(rig.calls_to({START_DAY_RECORD, GAME_DAY_TABLE, GAME_COUNTER_ADDRESS}), day_calls);
        EXPECT_EQ(rig.calls_to({CLEAR_RECORD}).size(), c.new_month ? 10u : 0u);
        // The month goes through the table only for a new day in a new month; the clock always.
        EXPECT_EQ(rig.calls_to({TRANSLATE_BYTE}).size(), c.new_day && c.new_month ? 4u : 3u);
        if (c.new_day) {
            EXPECT_EQ(work8(P::old_month_scratch), c.stored[1]);
        }

        // The installed game's block moves on with a new day only.
        EXPECT_EQ(backup8(R::backup_game_day_numbers + 2), c.new_day ? 21 : 20);
        EXPECT_EQ(backup32(R::backup_game_counters + 8), c.new_day ? 100u : 99u);
        EXPECT_EQ(backup8(B::backup_work_slot), 0);
        EXPECT_FALSE(backup_writable());
    }
}

// backup_clock from the calendar's time through the byte table: hour x 4, minute, second, and
// 60 frames; the byte after the seconds, copied along with them, never survives.
TEST(SysPowerOnBackupStartup, BackupClockFromTheCalendarTime) {
    struct ClockCase {
        std::array<uint8_t, 4> time;  // hour, minute, second (BCD), the byte after
        uint32_t clock;
    };
    const ClockCase cases[] = {
        {{0x13, 0x45, 0x30, 0x77}, 0x342D1E3C},
        {{0x00, 0x00, 0x00, 0x00}, 0x0000003C},
        {{0x23, 0x59, 0x59, 0xFF}, 0x5C3B3B3C},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.clock);
        PowerOnRig rig;
        rig.set_previous_day({0x99, 0x07, 0x14, 3}, 0);
        for (size_t i = 0; i < 4; ++i) rig.calendar[4 + i] = c.time[i];
        put_backup32(P::backup_clock, 0xDEADBEEF);
        ASSERT_TRUE(rig.run_startup());
        EXPECT_EQ(backup32(P::backup_clock), c.clock);
        const std::vector<Call> translations = {
            {TRANSLATE_BYTE, 0, c.time[1]}, {TRANSLATE_BYTE, 0, c.time[2]}, {TRANSLATE_BYTE, 0, c.time[0]}};
        EXPECT_EQ(rig.calls_to({TRANSLATE_BYTE}), translations);
    }
}

// Backup RAM is unlocked once, before its first access, and locked once, after its last; the
// per-power-on fields are written in the order given, and the latches follow the lock.
TEST(SysPowerOnBackupStartup, BackupAccessesLieBetweenUnlockAndLock) {
    PowerOnRig rig;
    rig.set_previous_day({0x99, 0x07, 0x13, 2}, 3);
    put_backup32(B::backup_slot_table, 0x12340001);

    AccessRecording recording;
    ASSERT_TRUE(rig.run_startup());
    std::vector<Access> accesses;
    for (const AccessLogEntry& e : recording.entries())
        if (is_backup_or_latch(e.addr)) accesses.push_back({e.is_write, e.size, e.addr, e.value});

    // The head: unlock, then the fields that start afresh.
    std::vector<Access> head = {
        {1, 1, BACKUP_RAM_UNLOCK, 0x00},
        {1, 2, P::word_d0005e, 0xFFFF},
        {1, 2, B::backup_slot_mode, 0x0000},
        {1, 2, P::cleared_long_d00048, 0},
        {1, 2, P::cleared_long_d00048 + 2, 0},
        {1, 2, P::cleared_long_d00020, 0},
        {1, 2, P::cleared_long_d00020 + 2, 0},
        {1, 1, P::byte_d0004c, 0x3B},
    };
    for (uint32_t i = 0; i < P::cleared_bytes_size; ++i) head.push_back({1, 1, P::cleared_bytes + i, 0});
    ASSERT_GE(accesses.size(), head.size());
    EXPECT_EQ(std::vector<Access>(accesses.begin(), accesses.begin() + head.size()), head);

    // The tail: the clock bytes through the table (13:45:30), the work slot, then the latches.
    const std::vector<Access> tail = {
        {0, 1, P::backup_clock + 1, 0x45},    {1, 1, P::backup_clock + 1, 45},
        {0, 1, P::backup_clock + 2, 0x30},    {1, 1, P::backup_clock + 2, 30},
        {0, 1, P::backup_clock, 0x13},        {1, 1, P::backup_clock, 52},
        {1, 1, P::backup_clock + 3, 60},      {1, 1, B::backup_work_slot, 0},
        {1, 1, BACKUP_RAM_LOCK, 52},          {1, 1, SOURCES_FROM_SYSTEM, 52},
        {1, 1, VECTORS_FROM_SYSTEM, 52},
    };
    ASSERT_GE(accesses.size(), tail.size());
    EXPECT_EQ(std::vector<Access>(accesses.end() - tail.size(), accesses.end()), tail);

    int unlocks = 0, locks = 0;
    for (const Access& a : accesses) {
        unlocks += a.is_write && a.addr == BACKUP_RAM_UNLOCK;
        locks += a.is_write && a.addr == BACKUP_RAM_LOCK;
    }
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(locks, 1);

    // Around the scan: the slot select cleared and the cartridge's sources, afterwards the
    // system's again.
    std::vector<Access> scan_latches;
    for (const Access& a : accesses)
        if (a.addr == SLOT_SELECT || a.addr == SOURCES_FROM_CARTRIDGE || a.addr == SOURCES_FROM_SYSTEM)
            scan_latches.push_back({a.is_write, a.size, a.addr, 0});
    const std::vector<Access> expected_latches = {
        {1, 1, SLOT_SELECT, 0}, {1, 1, SOURCES_FROM_CARTRIDGE, 0}, {1, 1, SOURCES_FROM_SYSTEM, 0},
        {1, 1, SOURCES_FROM_SYSTEM, 0}};
    EXPECT_EQ(scan_latches, expected_latches);
    for (const Access& a : accesses) {
        if (a.addr == SLOT_SELECT) {
            EXPECT_EQ(a.value, 0u);
        }
    }
}

// Entered with the slot count in D4.b: the count is stored, the sound check runs, and the slot
// routines get 4 x the count in D4.W (the 4- and 6-slot boards; this machine's port reads 2).
TEST(SysPowerOnBackupStartup, SlotCountEntryHandsFourTimesTheCount) {
    for (uint8_t count : {uint8_t{2}, uint8_t{4}, uint8_t{6}}) {
        SCOPED_TRACE(int{count});
        PowerOnRig rig;
        set_backup_lock(0);
        rig.m.a(4) = A4_BACKUP;
        rig.m.a(5) = W::sys_a5_base;
        rig.m.a(3) = P::slot_scan_table;
        rig.m.d(4) = 0xABCD0000u | count;
        put_work8(P::sys_date_changed, 0);
        put_backup8(B::backup_slot_count, 0x77);

        ASSERT_TRUE(rig.m.call(STARTUP_FROM_SLOT_COUNT));

        EXPECT_EQ(backup8(B::backup_slot_count), count);
        ASSERT_EQ(rig.calls.size(), 1 + SLOT_ROUTINES.size() + 3);
        EXPECT_EQ(rig.calls[0].pc, SOUND_START_CHECK);
        ASSERT_EQ(rig.slot_calls.size(), SLOT_ROUTINES.size());
        for (const SlotCall& c : rig.slot_calls) EXPECT_EQ(c.d4, 4 * count) << std::hex << c.pc;
        EXPECT_EQ(rig.m.d(4), 4u * count) << "reloaded from the stored count";
        EXPECT_FALSE(backup_writable());
    }
}

// A silent sound processor ends on the error screen with code 8; the slot count is already
// written, the slots are never scanned and backup RAM stays unlocked.
TEST(SysPowerOnBackupStartup, SilentSoundProcessorStopsWithBackupUnlocked) {
    PowerOnRig rig(true);
    GameMachine& m = rig.m;
    rig.set_previous_day({0x99, 0x07, 0x14, 3}, 0);
    put_backup8(B::backup_slot_count, 0x55);
    sound_cpu.sound_reply = 0x80;
    sound_cpu.sound_cmd_pending = 0;
    m.stand_in(SYS_DELAY_A);

    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = BACKUP_STARTUP;
    ASSERT_TRUE(m.run_until(SYS_ERROR_SCREEN, 5'000'000));

    EXPECT_EQ(m.d(6), 8u);
    EXPECT_EQ(backup8(B::backup_slot_count), 2);
    EXPECT_TRUE(rig.slot_calls.empty());
    EXPECT_TRUE(backup_writable());
}

// ---- sys_advance_game_days -------------------------------------------------------------------

// For every installed slot: a game holding a block (0-7, or $80nn marked for a fresh start) has
// its block's day ring moved on (35 wraps to 0), the record started and its day counter raised;
// no game, or a negative block word other than $80nn, is passed over. Slots beyond the count are
// not looked at.
struct AdvanceCase {
    const char* name;
    uint8_t slot_count;
    std::array<uint32_t, 8> slots;  // game number, block word
    std::vector<uint32_t> advanced_slots;
};

TEST(SysPowerOnBackupAdvanceDays, MovesTheDayRingOfEveryInstalledGameWithABlock) {
    const AdvanceCase cases[] = {
        {"a block; no game in a slot with a block word; a game beyond the count",
         2,
         {0x01010003, 0x00000005, 0x03030004, 0x0000FFFF, 0x0000FFFF, 0x0000FFFF, 0x0000FFFF, 0x0000FFFF},
         {0}},
        {"no block, a marked block, a block, a marked block 0",
         4,
         {0x0101FFFF, 0x02028006, 0x03030001, 0x04048000, 0x05050007, 0x0000FFFF, 0x0000FFFF, 0x0000FFFF},
         {1, 2, 3}},
        {"negative block words other than $80nn",
         6,
         {0x0101FF03, 0x02028100, 0x0303FFFF, 0x0000FFFF, 0x0000FFFF, 0x0000FFFF, 0x06060002, 0x0000FFFF},
         {}},
        {"all eight slots of a board that says so",
         8,
         {0x01010000, 0x02020001, 0x03030002, 0x04040003, 0x05050004, 0x06060005, 0x07070006, 0x08080007},
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    const uint8_t day_before[8] = {35, 0, 7, 34, 12, 1, 10, 35};
    auto next_day = [&](int block) {
        return day_before[block] == 35 ? uint8_t{0} : static_cast<uint8_t>(day_before[block] + 1);
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PowerOnRig rig;
        set_backup_lock(0);
        GameMachine& m = rig.m;
        m.a(4) = A4_BACKUP;
        m.a(3) = 0x12345678;
        m.d(6) = 0xFFFFFFFF;
        put_backup8(B::backup_slot_count, c.slot_count);
        put_backup8(B::backup_work_slot, 0x33);
        put_backup32(R::backup_date, 0x99071403);
        for (uint32_t i = 0; i < 8; ++i) {
            put_backup32(B::backup_slot_table + 4 * i, c.slots[i]);
            put_backup8(R::backup_game_day_numbers + i, day_before[i]);
            put_backup32(R::backup_game_counters + 4 * i, 1000 + i);
        }

        ASSERT_TRUE(m.call(ADVANCE_GAME_DAYS));

        std::vector<Call> expected;
        std::array<bool, 8> advanced{};
        for (uint32_t slot : c.advanced_slots) {
            const int block = c.slots[slot] & 7;
            advanced[block] = true;
            expected.push_back({GAME_DAY_TABLE, 0, slot});
            expected.push_back({START_DAY_RECORD, day_ring_of_block(block), next_day(block)});
            expected.push_back({GAME_COUNTER_ADDRESS, 0, slot});
        }
        EXPECT_EQ(rig.calls, expected);
        for (int block = 0; block < 8; ++block) {
            SCOPED_TRACE(block);
            EXPECT_EQ(backup8(R::backup_game_day_numbers + block), advanced[block] ? next_day(block) : day_before[block]);
            EXPECT_EQ(backup32(R::backup_game_counters + 4 * block), 1000u + block + (advanced[block] ? 1 : 0));
            if (advanced[block]) {
                EXPECT_EQ(backup32(day_ring_of_block(block) + 16u * next_day(block)), 0x99071403u) << "dated";
            }
        }

        EXPECT_EQ(backup8(B::backup_work_slot), c.slot_count);
        EXPECT_EQ(m.d(6) & 0xFFFF, 4u * c.slot_count);
        EXPECT_EQ(m.a(2), B::backup_slot_table);
        EXPECT_EQ(m.a(3), c.advanced_slots.empty() ? 0x12345678u : R::backup_game_day_numbers);
        EXPECT_EQ(m.a(4), A4_BACKUP);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_TRUE(backup_writable()) << "the caller locks";
    }
}

}  // namespace
