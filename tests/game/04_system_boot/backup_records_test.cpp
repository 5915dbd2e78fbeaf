// The backup-RAM bookkeeping records: the three locators that turn the block of the slot in
// backup_work_slot into its day ring, day counter and hour table; sys_start_day_record and
// sys_clear_record, which leave the backup lock to their callers; and the tail of the slot
// restore entered inside an instruction at $C124D0.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using B = SystemBackupFields;
using R = SystemBackupRecords;

constexpr uint32_t GAME_DAY_TABLE = 0xC12506;
constexpr uint32_t GAME_COUNTER_ADDRESS = 0xC1253E;
constexpr uint32_t GAME_AREA_ADDRESS = 0xC1255A;
constexpr uint32_t START_DAY_RECORD = 0xC12592;
constexpr uint32_t CLEAR_RECORD = 0xC125A4;
constexpr uint32_t RESTORE_DECODE = 0xC124D0;

constexpr uint32_t A4_BACKUP = 0xD08000;

// Test values for the two ROM pointer tables (the system ROM's own values are not in the image).
constexpr uint32_t day_ring_marker(int block) { return 0x00E10000u + 0x240u * block; }
constexpr uint32_t hour_table_marker(int block) { return 0x00E20000u + 0x60u * block; }

void put_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }
void put_backup16(uint32_t address, uint16_t value) {
    put_backup8(address, static_cast<uint8_t>(value >> 8));
    put_backup8(address + 1, static_cast<uint8_t>(value));
}
void put_backup32(uint32_t address, uint32_t value) {
    put_backup16(address, static_cast<uint16_t>(value >> 16));
    put_backup16(address + 2, static_cast<uint16_t>(value));
}
uint8_t backup8(uint32_t address) { return get_backup_ram()[address & 0xFFFF]; }

void patch_rom_long(GameMachine& m, uint32_t address, uint32_t value) {
    m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

// Runs `entry` as a subroutine with every bus access recorded (the return address is pushed
// before the recording starts). Returns the accesses, less those of the stack (work RAM from
// $10E000 on).
struct CallResult {
    bool returned;
    int64_t cycles;
    uint64_t instructions;
    std::vector<Access> accesses;
};
CallResult call_recorded(GameMachine& m, uint32_t entry) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = entry;
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    access_log_begin();
    const bool returned = m.run_until(GameMachine::RETURN_SENTINEL, 100000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    CallResult result{returned, cpu.cycles - cycles, cpu.instr_count - instructions, {}};
    for (size_t i = 0; i < count; ++i) {
        const AccessLogEntry& e = log[i];
        if ((e.addr & 0xFF0000) == 0x100000 && e.addr >= 0x10E000) continue;  // the stack
        result.accesses.push_back({e.is_write, e.size, e.addr, e.value});
    }
    return result;
}

bool touches_lock_latches(const std::vector<Access>& accesses) {
    for (const Access& a : accesses)
        if (a.addr == BACKUP_RAM_LOCK || a.addr == BACKUP_RAM_UNLOCK) return true;
    return false;
}

// ---- The three locators ---------------------------------------------------------------------

struct LocatorCase {
    const char* what;
    uint8_t work_slot;
    uint16_t block_word;
    uint16_t offset;      // D0.w: 4 x the block word
    uint32_t day_ring;    // A0 from sys_game_day_table
    uint32_t hour_table;  // A0 from sys_game_area_address
    uint32_t counter;     // A0 from sys_game_counter_address
};

TEST(BackupRecordLocators, FindTheBlockOfTheWorkSlot) {
    // A slot without a block reads the long in front of each ROM table: the locator's own
    // MOVEA.L extension word and RTS.
    constexpr uint32_t WORDS_BEFORE_TABLE = 0x00044E75;
    const LocatorCase cases[] = {
        {"slot 0, block 0", 0, 0x0000, 0x0000, day_ring_marker(0), hour_table_marker(0), 0xD00200},
        {"slot 5, block 7", 5, 0x0007, 0x001C, day_ring_marker(7), hour_table_marker(7), 0xD0021C},
        {"slot 7, block 2", 7, 0x0002, 0x0008, day_ring_marker(2), hour_table_marker(2), 0xD00208},
        {"marked block $8003", 1, 0x8003, 0x000C, day_ring_marker(3), hour_table_marker(3), 0xD0020C},
        {"no block", 3, 0xFFFF, 0xFFFC, WORDS_BEFORE_TABLE, WORDS_BEFORE_TABLE, 0xD001FC},
    };
    for (const LocatorCase& c : cases) {
        for (uint32_t entry : {GAME_DAY_TABLE, GAME_AREA_ADDRESS, GAME_COUNTER_ADDRESS}) {
            SCOPED_TRACE(testing::Message() << c.what << ", entry $" << std::hex << entry);
            GameMachine m;
            for (int block = 0; block < 8; ++block) {
                patch_rom_long(m, R::block_day_ring_table + 4 * block, day_ring_marker(block));
                patch_rom_long(m, R::block_hour_table_table + 4 * block, hour_table_marker(block));
            }
            // Every other slot holds a different block, so only the work slot's entry can give
            // the result.
            for (uint32_t slot = 0; slot < 8; ++slot) {
                put_backup16(B::backup_slot_table + 4 * slot, static_cast<uint16_t>(0x0100 + slot));
                put_backup16(B::backup_slot_table + 4 * slot + 2, static_cast<uint16_t>(7 - slot));
            }
            put_backup16(B::backup_slot_table + 4 * c.work_slot + 2, c.block_word);
            put_backup8(B::backup_work_slot, c.work_slot);
            m.d(0) = 0xDEADBEEF;
            m.d(1) = 0x11111111;
            m.a(0) = 0x22222222;
            m.a(4) = A4_BACKUP;

            const CallResult r = call_recorded(m, entry);
            ASSERT_TRUE(r.returned);
            EXPECT_EQ(m.d(0), c.offset);  // the high word is cleared with the rest
            const uint32_t expected = entry == GAME_DAY_TABLE      ? c.day_ring
                                      : entry == GAME_AREA_ADDRESS ? c.hour_table
                                                                   : c.counter;
            EXPECT_EQ(m.a(0), expected);
            EXPECT_EQ(m.d(1), 0x11111111u);
            EXPECT_EQ(m.a(4), A4_BACKUP);
            // Only reads: the work slot, then the slot's block word.
            ASSERT_GE(r.accesses.size(), 2u);
            EXPECT_EQ(r.accesses[0], (Access{0, 1, B::backup_work_slot, c.work_slot}));
            EXPECT_EQ(r.accesses[1], (Access{0, 2, B::backup_slot_table + 4 * c.work_slot + 2u, c.block_word}));
            for (const Access& a : r.accesses) EXPECT_EQ(a.is_write, 0) << std::hex << a.addr;
        }
    }
}

// ---- sys_start_day_record -------------------------------------------------------------------

struct StartCase {
    const char* what;
    uint32_t d0;
    uint32_t table;
    uint32_t record_offset;  // the byte offset the record lies at, and D0.w on return
};

TEST(BackupRecordStart, ClearsAndDatesTheRecordOfTheLowByte) {
    constexpr uint32_t DATE = 0x95031204;  // 12 March 95, weekday 4
    const StartCase cases[] = {
        {"record $23 of $0123", 0xABCD0123, R::backup_system_days, 0x230},
        {"record 0", 0x0000FF00, R::backup_system_days_2, 0x000},
        {"record 35", 0x00000023, R::backup_system_days_2, 0x230},
        {"record $FF", 0x000000FF, R::backup_block_months, 0xFF0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const uint32_t record = c.table + c.record_offset;
        for (uint32_t a = record - 16; a < record + 32; ++a) put_backup8(a, 0xA5);
        put_backup32(R::backup_date, DATE);
        m.write8(BACKUP_RAM_UNLOCK, 0);  // the caller's job
        m.a(0) = c.table;
        m.a(4) = A4_BACKUP;
        m.d(0) = c.d0;
        m.d(1) = 0xFFFFFFFF;

        const CallResult r = call_recorded(m, START_DAY_RECORD);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.record_offset);
        EXPECT_EQ(m.d(0) >> 16, c.d0 >> 16);
        EXPECT_EQ(m.d(1), 0u);
        EXPECT_EQ(m.a(0), c.table);
        EXPECT_EQ(m.read32(record), DATE);
        for (uint32_t i = 4; i < 16; ++i) EXPECT_EQ(backup8(record + i), 0) << "byte +" << i;
        for (uint32_t i = 1; i <= 16; ++i) EXPECT_EQ(backup8(record - i), 0xA5) << "byte -" << i;
        for (uint32_t i = 16; i < 32; ++i) EXPECT_EQ(backup8(record + i), 0xA5) << "byte +" << i;
        // ANDI, LSL, BSR; MOVEQ, four MOVE.L, RTS; MOVE.L, RTS.
        EXPECT_EQ(r.instructions, 11u);
        EXPECT_EQ(r.cycles, 40 + 92 + 46);

        // The record is cleared first, then dated; the lock is left alone.
        std::vector<Access> expected;
        for (uint32_t i = 0; i < 16; i += 2) expected.push_back({1, 2, record + i, 0});
        expected.push_back({0, 2, R::backup_date, DATE >> 16});
        expected.push_back({0, 2, R::backup_date + 2, DATE & 0xFFFF});
        expected.push_back({1, 2, record, DATE >> 16});
        expected.push_back({1, 2, record + 2, DATE & 0xFFFF});
        EXPECT_EQ(r.accesses, expected);
    }
}

TEST(BackupRecordStart, WritesNothingWhileBackupRamIsLocked) {
    GameMachine m;  // backup RAM locked, as after every reset
    const uint32_t record = R::backup_system_days + 0x10;
    for (uint32_t i = 0; i < 16; ++i) put_backup8(record + i, static_cast<uint8_t>(0x40 + i));
    put_backup32(R::backup_date, 0x95031204);
    m.a(0) = R::backup_system_days;
    m.a(4) = A4_BACKUP;
    m.d(0) = 1;

    const CallResult r = call_recorded(m, START_DAY_RECORD);
    ASSERT_TRUE(r.returned);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(backup8(record + i), 0x40 + i) << "byte +" << i;
    EXPECT_FALSE(touches_lock_latches(r.accesses));
}

// ---- sys_clear_record -----------------------------------------------------------------------

// This month's record in all eight block month areas, the way the new-month step clears them:
// A0 and D0 survive each call, so the caller only steps D0 by the area size.
TEST(BackupRecordClear, SteppedThroughTheBlockMonthAreas) {
    GameMachine m;
    constexpr uint32_t MONTH_OFFSET = 0x20;  // March: record 2
    const uint32_t end = R::backup_block_months + 8 * R::block_month_area_size;
    for (uint32_t a = R::backup_block_months - 16; a < end + 16; ++a) put_backup8(a, 0x5A);
    m.write8(BACKUP_RAM_UNLOCK, 0);
    m.a(0) = R::backup_block_months;
    m.a(4) = A4_BACKUP;
    m.d(0) = 0x7F000000 | MONTH_OFFSET;
    m.d(1) = 0x12345678;

    for (uint32_t area = 0; area < 8; ++area) {
        const CallResult r = call_recorded(m, CLEAR_RECORD);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(m.a(0), R::backup_block_months);
        EXPECT_EQ(m.d(0), 0x7F000000u | (MONTH_OFFSET + area * R::block_month_area_size));
        EXPECT_EQ(m.d(1), 0u);
        EXPECT_FALSE(touches_lock_latches(r.accesses));
        m.d(0) += R::block_month_area_size;
    }
    for (uint32_t a = R::backup_block_months - 16; a < end + 16; ++a) {
        const bool in_area = a >= R::backup_block_months && a < end;
        const bool cleared = in_area && (a - R::backup_block_months) % R::block_month_area_size / 16 == 2;
        EXPECT_EQ(backup8(a), cleared ? 0 : 0x5A) << std::hex << "$" << a;
    }
}

// The offset is a signed word: $FFF0 clears the record in front of A0.
TEST(BackupRecordClear, OffsetIsSignExtended) {
    GameMachine m;
    const uint32_t base = R::backup_system_months + 16;
    for (uint32_t a = base - 32; a < base + 16; ++a) put_backup8(a, 0x77);
    m.write8(BACKUP_RAM_UNLOCK, 0);
    m.a(0) = base;
    m.d(0) = 0x0000FFF0;

    ASSERT_TRUE(m.call(CLEAR_RECORD));
    for (uint32_t a = base - 32; a < base + 16; ++a)
        EXPECT_EQ(backup8(a), a >= base - 16 && a < base ? 0 : 0x77) << std::hex << "$" << a;
    EXPECT_EQ(m.a(0), base);
    EXPECT_EQ(m.d(0), 0x0000FFF0u);
}

// ---- The restore's tail entered at $C124D0 ---------------------------------------------------

struct DecodeCase {
    const char* what;
    uint32_t d0;
    uint8_t x;
    uint8_t dst;  // the byte below A0
    uint8_t src;  // the byte below A6
    uint8_t result;
    uint8_t borrow;  // X after the subtraction; the MOVEs after it leave X alone
};

TEST(BackupRecordRestoreDecode, OrsD0ThenSubtractsBcdAndLocksBackupRam) {
    const DecodeCase cases[] = {
        {"45 - 17", 0x12345681, 0, 0x45, 0x17, 0x28, 0},
        {"17 - 45 - X", 0xFFFFFF00, 1, 0x17, 0x45, 0x71, 1},
        {"0 - 1", 0x00000048, 0, 0x00, 0x01, 0x99, 1},
        {"equal", 0x00000037, 0, 0x45, 0x45, 0x00, 0},
        {"equal - X", 0x000000B6, 1, 0x45, 0x45, 0x99, 1},
    };
    constexpr uint32_t A0_IN = 0x100201;
    constexpr uint32_t A6_IN = 0x100301;
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(A0_IN - 1, c.dst);
        m.write8(A6_IN - 1, c.src);
        m.write8(BACKUP_RAM_UNLOCK, 0);
        m.a(0) = A0_IN;
        m.a(6) = A6_IN;
        m.d(0) = c.d0;
        m.flag(FLAG_X) = c.x;
        m.flag(FLAG_Z) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;

        const CallResult r = call_recorded(m, RESTORE_DECODE);
        ASSERT_TRUE(r.returned);
        const uint8_t d0_byte = static_cast<uint8_t>(c.d0 | 0x48);
        EXPECT_EQ(m.d(0), (c.d0 & 0xFFFFFF00) | d0_byte);
        EXPECT_EQ(m.a(0), A0_IN - 1);
        EXPECT_EQ(m.a(6), A6_IN - 1);
        EXPECT_EQ(m.read8(A0_IN - 1), c.result);
        EXPECT_EQ(m.read8(A6_IN - 1), c.src);
        // N, Z, V and C come from the last MOVE, of D0.b to the lock latch.
        EXPECT_EQ(m.flag(FLAG_N), d0_byte >> 7);
        EXPECT_EQ(m.flag(FLAG_Z), 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_X), c.borrow);
        EXPECT_EQ(r.instructions, 5u);  // ORI.B, SBCD, MOVE.B, MOVE.B, RTS
        EXPECT_EQ(r.cycles, 78);

        const std::vector<Access> expected = {
            {0, 1, A6_IN - 1, c.src},
            {0, 1, A0_IN - 1, c.dst},
            {1, 1, A0_IN - 1, c.result},
            {1, 1, COIN_OUTPUT_1, 0xFF},
            {1, 1, BACKUP_RAM_LOCK, d0_byte},
        };
        EXPECT_EQ(r.accesses, expected);

        // Locked again: a write to backup RAM is dropped.
        m.write8(R::backup_game_counters, 0x99);
        EXPECT_EQ(backup8(R::backup_game_counters), 0);
    }
}

}  // namespace
