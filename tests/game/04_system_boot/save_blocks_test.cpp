// The save block assignment of the initialisation passes: from backup_work_slot on, the first
// slot with a game and no block gets the lowest free block with fresh bookkeeping and the
// cartridge's title, a marked block of an installed slot only loses its mark, and everything
// else is walked past. The record locators, record routines and the slot select stand in here
// with the effects the system gives them, recording what each call saw; the ROM's per-block
// pointer tables and the cartridge's settings blocks are test data.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "06_game_vectors/cartridge_header.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;
using K = SystemBackupRecords;
using R = SystemRomVariables;
using H = CartridgeHeader;

constexpr uint32_t ASSIGN_SAVE_BLOCK = 0xC121D6;
constexpr uint32_t NEXT_SLOT = 0xC121EC;       // the walk's head
constexpr uint32_t AFTER_MARK_SELECT = 0xC122D6;
constexpr uint32_t COMMON_EXIT = 0xC122C0;

constexpr uint32_t SELECT_CARTRIDGE_SLOT = 0xC11F94;
constexpr uint32_t GAME_DAY_TABLE = 0xC12506;
constexpr uint32_t GAME_COUNTER_ADDRESS = 0xC1253E;
constexpr uint32_t GAME_AREA_ADDRESS = 0xC1255A;
constexpr uint32_t START_DAY_RECORD = 0xC12592;
constexpr uint32_t CLEAR_RECORD = 0xC125A4;

// Where the test puts each block's day ring and hour table; the month areas are the system's.
constexpr uint32_t DAY_RINGS = 0xD08320;
constexpr uint32_t DAY_RING_SIZE = 576;
constexpr uint32_t HOUR_TABLES = 0xD0A1A0;
constexpr uint32_t HOUR_TABLE_SIZE = 96;
constexpr uint32_t TITLE_SIZE = 16;
constexpr uint32_t SETTINGS_BLOCKS = 0x0F8000;  // program ROM for the test's settings blocks

constexpr uint32_t DATE = 0x24031502;  // backup_date: year, month, day, weekday
constexpr uint16_t NO_BLOCK = 0xFFFF;

uint32_t day_ring(uint32_t block) { return DAY_RINGS + DAY_RING_SIZE * block; }
uint32_t hour_table(uint32_t block) { return HOUR_TABLES + HOUR_TABLE_SIZE * block; }
uint32_t month_area(uint32_t block) { return K::backup_block_months + K::block_month_area_size * block; }
uint32_t settings_block(uint32_t region) { return SETTINGS_BLOCKS + 0x100 * region; }
uint8_t title_byte(uint32_t region, uint32_t i) { return static_cast<uint8_t>(0x41 + region * 0x20 + i); }

bool backup_unlocked() { return write_pages[BACKUP_RAM >> 16] != nullptr; }

// Backup RAM as a byte image, written behind the lock.
std::vector<uint8_t> backup_image() {
    const uint8_t* ram = get_backup_ram();
    return std::vector<uint8_t>(ram, ram + 0x10000);
}
void put8(std::vector<uint8_t>& image, uint32_t address, uint8_t v) { image[address & 0xFFFF] = v; }
void put16(std::vector<uint8_t>& image, uint32_t address, uint16_t v) {
    put8(image, address, static_cast<uint8_t>(v >> 8));
    put8(image, address + 1, static_cast<uint8_t>(v));
}
void put32(std::vector<uint8_t>& image, uint32_t address, uint32_t v) {
    put16(image, address, static_cast<uint16_t>(v >> 16));
    put16(image, address + 2, static_cast<uint16_t>(v));
}
void fill(std::vector<uint8_t>& image, uint32_t address, uint32_t size, uint8_t v) {
    for (uint32_t i = 0; i < size; ++i) put8(image, address + i, v);
}

// Names the first byte of backup RAM that differs from the expected image.
std::string first_difference(const std::vector<uint8_t>& expected) {
    const std::vector<uint8_t> actual = backup_image();
    for (uint32_t i = 0; i < expected.size(); ++i) {
        if (actual[i] != expected[i]) {
            char text[80];
            std::snprintf(text, sizeof text, "$%06X is $%02X, expected $%02X", BACKUP_RAM + i, actual[i],
                          expected[i]);
            return text;
        }
    }
    return "";
}

// A call of a service as its stand-in saw it.
struct Call {
    uint32_t address;
    uint16_t d0;
    uint32_t a0;
    uint8_t d5;
    uint8_t work_slot;
    bool unlocked;
    bool operator==(const Call&) const = default;
};

struct Entry {
    uint16_t game;
    uint16_t block;
};

// A machine as sys_start_step_0 calls the routine: system A5, backup RAM locked, the lock held.
struct AssignBench {
    GameMachine m;
    std::vector<Call> calls;

    AssignBench() {
        m.a(5) = W::sys_a5_base;
        m.write8(W::backup_lock_hold, 1);
        set_backup_lock(1);
        for (uint32_t b = 0; b < 8; ++b) {
            patch_long(K::block_month_area_table + 4 * b, month_area(b));
            patch_long(K::block_day_ring_table + 4 * b, day_ring(b));
            patch_long(K::block_hour_table_table + 4 * b, hour_table(b));
        }
        for (uint32_t r = 0; r < 3; ++r) {
            for (uint32_t i = 0; i < TITLE_SIZE; i += 2) {
                m.patch_rom(settings_block(r) + i,
                            {static_cast<uint16_t>(title_byte(r, i) << 8 | title_byte(r, i + 1))});
            }
            patch_long(H::settings_block_address(r), settings_block(r));
        }
        // Every byte of backup RAM holds something, so that a clear shows and a stray write too.
        uint8_t* ram = get_backup_ram();
        for (uint32_t i = 0; i < 0x10000; ++i) ram[i] = static_cast<uint8_t>(i * 7 + 0x93);
        std::vector<uint8_t> image = backup_image();
        put32(image, K::backup_date, DATE);
        load(image);

        record(SELECT_CARTRIDGE_SLOT, [](GameMachine& mm) {
            mm.write8(B::backup_current_slot, static_cast<uint8_t>(mm.d(5)));
        });
        record(GAME_DAY_TABLE, [](GameMachine& mm) {
            mm.a(0) = mm.read32(K::block_day_ring_table + locate_block(mm));
        });
        record(GAME_COUNTER_ADDRESS, [](GameMachine& mm) {
            mm.a(0) = K::backup_game_counters + locate_block(mm);
        });
        record(GAME_AREA_ADDRESS, [](GameMachine& mm) {
            mm.a(0) = mm.read32(K::block_hour_table_table + locate_block(mm));
        });
        record(START_DAY_RECORD, [](GameMachine& mm) {
            const uint16_t offset = static_cast<uint16_t>((mm.d(0) & 0xFF) << 4);
            mm.d(0) = (mm.d(0) & 0xFFFF0000u) | offset;
            clear_record(mm);
            mm.write32(mm.a(0) + offset, mm.read32(K::backup_date));
        });
        record(CLEAR_RECORD, clear_record);
    }

    void patch_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }

    static void load(const std::vector<uint8_t>& image) { std::memcpy(get_backup_ram(), image.data(), image.size()); }

    // The locators' common part: D0.W = 4 x the work slot's block word, as a signed index.
    static int32_t locate_block(GameMachine& mm) {
        const uint32_t entry = B::backup_slot_table + 4u * mm.read8(B::backup_work_slot);
        const uint16_t index = static_cast<uint16_t>(mm.read16(entry + 2) << 2);
        mm.d(0) = (mm.d(0) & 0xFFFF0000u) | index;
        return static_cast<int16_t>(index);
    }

    static void clear_record(GameMachine& mm) {
        mm.d(1) = 0;
        const uint32_t at = mm.a(0) + static_cast<uint32_t>(static_cast<int16_t>(mm.d(0)));
        for (uint32_t i = 0; i < 16; i += 4) mm.write32(at + i, 0);
    }

    void record(uint32_t address, std::function<void(GameMachine&)> effect) {
        m.stand_in(address, [this, address, effect](GameMachine& mm) {
            calls.push_back({address, static_cast<uint16_t>(mm.d(0)), mm.a(0), static_cast<uint8_t>(mm.d(5)),
                             mm.read8(B::backup_work_slot), backup_unlocked()});
            if (effect) effect(mm);
        });
    }

    void set_region(uint8_t region) {
        const uint8_t type = m.read8(R::sys_rom_type);
        m.patch_placed_rom(R::sys_rom_type, {static_cast<uint16_t>(type << 8 | region)});  // a system ROM of another type or region: read as data
    }

    // The slot table, the installed count and the first slot to look at, behind the lock.
    std::vector<uint8_t> set_up(const std::array<Entry, 8>& entries, uint8_t slot_count, uint8_t first_slot) {
        std::vector<uint8_t> image = backup_image();
        for (uint32_t i = 0; i < 8; ++i) {
            put16(image, B::backup_slot_table + 4 * i, entries[i].game);
            put16(image, B::backup_slot_table + 4 * i + 2, entries[i].block);
        }
        put8(image, B::backup_slot_count, slot_count);
        put8(image, B::backup_work_slot, first_slot);
        load(image);
        return image;
    }

    // Runs the routine to its return; it must come back with backup RAM locked and its stack
    // as it found it.
    void run() {
        const uint32_t stack = m.a(7);
        ASSERT_TRUE(m.call(ASSIGN_SAVE_BLOCK));
        EXPECT_EQ(m.a(7), stack);
        EXPECT_FALSE(backup_unlocked());
        EXPECT_EQ(m.a(4), B::sys_a4_base);
        EXPECT_EQ(m.a(2), B::backup_slot_table);
    }
};

// ---- A new game gets the lowest free block -----------------------------------------------------

struct NewBlockCase {
    const char* name;
    std::array<Entry, 8> entries;
    uint8_t slot_count;
    uint8_t first_slot;
    uint8_t region;
    uint8_t slot;   // the slot that is set up
    uint8_t block;  // the block it gets
};

class AssignNewBlock : public ::testing::TestWithParam<NewBlockCase> {};

TEST_P(AssignNewBlock, FreshBookkeepingAndTitle) {
    const NewBlockCase& c = GetParam();
    AssignBench bench;
    bench.set_region(c.region);
    std::vector<uint8_t> expected = bench.set_up(c.entries, c.slot_count, c.first_slot);
    bench.run();

    const uint32_t b = c.block;
    put16(expected, B::backup_slot_table + 4u * c.slot + 2, c.block);
    put8(expected, B::backup_work_slot, c.slot);
    put8(expected, B::backup_current_slot, c.slot);
    put8(expected, K::backup_game_day_numbers + b, 0);
    fill(expected, day_ring(b), DAY_RING_SIZE, 0);
    put32(expected, day_ring(b), DATE);
    fill(expected, K::backup_game_totals + K::record_size * b, K::record_size, 0);
    fill(expected, hour_table(b), HOUR_TABLE_SIZE, 0);
    put32(expected, K::backup_game_counters + 4 * b, 0);
    fill(expected, month_area(b), K::block_month_area_size, 0);
    for (uint32_t i = 0; i < TITLE_SIZE; ++i) put8(expected, K::backup_game_titles + TITLE_SIZE * b + i, title_byte(c.region, i));
    EXPECT_EQ(first_difference(expected), "");

    const uint8_t s = c.slot;
    const std::vector<Call> expected_calls = {
        {GAME_DAY_TABLE, 0, K::backup_game_day_numbers, s, s, true},
        {START_DAY_RECORD, 0, day_ring(b), s, s, true},
        {CLEAR_RECORD, static_cast<uint16_t>(b * 16), K::backup_game_totals, s, s, true},
        {GAME_AREA_ADDRESS, static_cast<uint16_t>(b), K::backup_game_totals, s, s, true},
        {GAME_COUNTER_ADDRESS, static_cast<uint16_t>(b), hour_table(b) + HOUR_TABLE_SIZE, s, s, true},
        {SELECT_CARTRIDGE_SLOT, 0, month_area(b) + K::block_month_area_size, s, s, true},
    };
    // The first call's D0 is the block itself, not a value the routine passes: leave it out.
    ASSERT_EQ(bench.calls.size(), expected_calls.size());
    bench.calls[0].d0 = 0;
    EXPECT_EQ(bench.calls[0], expected_calls[0]);
    for (size_t i = 1; i < expected_calls.size(); ++i) {
        EXPECT_EQ(bench.calls[i].address, expected_calls[i].address) << "call " << i;
        EXPECT_EQ(bench.calls[i].a0, expected_calls[i].a0) << "call " << i;
        EXPECT_EQ(bench.calls[i].d5, s) << "call " << i;
        EXPECT_EQ(bench.calls[i].work_slot, s) << "call " << i;
        EXPECT_TRUE(bench.calls[i].unlocked) << "call " << i;
    }
    // Only these calls pass something in D0.
    EXPECT_EQ(bench.calls[1].d0 & 0xFF, 0);
    EXPECT_EQ(bench.calls[2].d0, b * 16);
    EXPECT_EQ(bench.calls[3].d0, b);
    EXPECT_EQ(bench.calls[4].d0, b);

    EXPECT_EQ(bench.m.d(5) & 0xFF, c.slot);
    EXPECT_EQ(bench.m.d(4) & 0xFFFF, b * 4u);
    EXPECT_EQ(bench.m.d(6) & 0xFFFF, c.slot * 4u);
}

constexpr Entry EMPTY{0, NO_BLOCK};

INSTANTIATE_TEST_SUITE_P(
    SaveBlocks, AssignNewBlock,
    ::testing::Values(
        NewBlockCase{"blocks_0_1_3_in_use",
                     {{{0x0101, 0}, {0x0202, NO_BLOCK}, {0x0303, 1}, {0x0404, 3}, EMPTY, EMPTY, EMPTY, EMPTY}},
                     2, 0, 2, 1, 2},
        // Each taken candidate starts the search over from the first entry.
        NewBlockCase{"candidates_taken_in_falling_order",
                     {{{0x0101, NO_BLOCK}, {0x0202, 6}, {0x0303, 5}, {0x0404, 4}, {0x0505, 3}, {0x0606, 2},
                       {0x0707, 1}, {0x0808, 0}}},
                     6, 0, 0, 0, 7},
        // An empty entry's block and a marked block beyond the installed slots are taken too.
        NewBlockCase{"empty_and_marked_entries_hold_their_numbers",
                     {{{0x0101, NO_BLOCK}, EMPTY, EMPTY, {0, 1}, EMPTY, {0x0555, 0x8000}, EMPTY, EMPTY}},
                     2, 0, 1, 0, 2},
        NewBlockCase{"first_game_after_a_format",
                     {{{0x0101, NO_BLOCK}, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 0, 0, 0, 0},
        // Slots before backup_work_slot are not looked at; the slot being set up holds $FF.
        NewBlockCase{"walk_starts_at_the_work_slot",
                     {{{0x0101, NO_BLOCK}, {0x0202, 0}, {0x0303, 1}, {0x0404, NO_BLOCK}, EMPTY, EMPTY, EMPTY,
                       EMPTY}},
                     4, 2, 1, 3, 2}),
    [](const ::testing::TestParamInfo<NewBlockCase>& info) { return std::string(info.param.name); });

// ---- Slots that need no new block ---------------------------------------------------------------

struct PassCase {
    const char* name;
    std::array<Entry, 8> entries;
    uint8_t slot_count;
    uint8_t first_slot;
    uint8_t result;        // backup_work_slot and D5 on return
    int selected;          // the slot selected, or -1
};

class AssignPass : public ::testing::TestWithParam<PassCase> {};

// Apart from backup_work_slot (and a mark removed) nothing in backup RAM changes, and none of the
// bookkeeping routines runs.
TEST_P(AssignPass, OnlyTheWalkAndTheMark) {
    const PassCase& c = GetParam();
    AssignBench bench;
    std::vector<uint8_t> expected = bench.set_up(c.entries, c.slot_count, c.first_slot);
    bench.run();

    put8(expected, B::backup_work_slot, c.result);
    if (c.selected >= 0) {
        put8(expected, B::backup_slot_table + 4u * static_cast<uint32_t>(c.selected) + 2, 0);
        put8(expected, B::backup_current_slot, static_cast<uint8_t>(c.selected));
    }
    EXPECT_EQ(first_difference(expected), "");
    EXPECT_EQ(bench.m.d(5) & 0xFF, c.result);
    if (c.selected >= 0) {
        const uint8_t s = static_cast<uint8_t>(c.selected);
        ASSERT_EQ(bench.calls.size(), 1u);
        EXPECT_EQ(bench.calls[0].address, SELECT_CARTRIDGE_SLOT);
        EXPECT_EQ(bench.calls[0].d5, s);
        EXPECT_EQ(bench.calls[0].work_slot, s);
        EXPECT_TRUE(bench.calls[0].unlocked);
    } else {
        EXPECT_TRUE(bench.calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveBlocks, AssignPass,
    ::testing::Values(
        PassCase{"every_slot_has_its_block",
                 {{{0x0101, 0}, {0x0202, 1}, EMPTY, {0x0404, 2}, EMPTY, EMPTY, EMPTY, EMPTY}}, 4, 0, 8, -1},
        PassCase{"marked_block_in_installed_slot_1",
                 {{{0x0101, 0}, {0x0202, 0x8003}, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 0, 1, 1},
        PassCase{"marked_block_beyond_the_installed_slots_keeps_its_mark",
                 {{{0x0101, 0}, {0x0202, 1}, EMPTY, EMPTY, {0x0404, 0x8002}, EMPTY, EMPTY, EMPTY}}, 2, 0, 8, -1},
        // A game without a block before the work slot waits for a later pass.
        PassCase{"new_game_before_the_work_slot",
                 {{{0x0101, NO_BLOCK}, {0x0202, 0}, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 1, 8, -1}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

// Entered with backup_work_slot = 8, the first long of backup_slot_dates is looked at once as an
// entry: its second word is a BCD day and weekday, never negative, so nothing is set up.
TEST(SaveBlocks, WorkSlotEightLooksAtTheFirstDateOnce) {
    AssignBench bench;
    std::vector<uint8_t> expected =
        bench.set_up({{{0x0101, NO_BLOCK}, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 8);
    put32(expected, K::backup_slot_dates, DATE);
    AssignBench::load(expected);
    bench.run();

    put8(expected, B::backup_work_slot, 9);
    EXPECT_EQ(first_difference(expected), "");
    EXPECT_EQ(bench.m.d(5) & 0xFF, 9u);
    EXPECT_EQ(bench.m.d(6) & 0xFFFF, 32u);
    EXPECT_TRUE(bench.calls.empty());
}

// Nothing in backup RAM survives a locked write: the walk's own write proves the unlock, and the
// lock is set on the way out even while backup_lock_hold is set.
TEST(SaveBlocks, UnlocksForTheWalkAndLocksOnReturn) {
    AssignBench bench;
    bench.set_up({{EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 0);
    ASSERT_EQ(bench.m.read8(W::backup_lock_hold), 1);
    bench.run();
    EXPECT_EQ(bench.m.read8(B::backup_work_slot), 8);
    bench.m.write8(B::backup_work_slot, 0x55);
    EXPECT_EQ(bench.m.read8(B::backup_work_slot), 8);
}

// ---- Blocks and the cycle budget ------------------------------------------------------------------

// Slot 0 holds a block, slots 1-7 no game: the whole walk is one block without a budget.
TEST(SaveBlocks, WalkPastEverySlotAsOneBlock) {
    AssignBench bench;
    bench.set_up({{{0x0101, 0}, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 0);
    bench.m.a(7) -= 4;
    bench.m.write32(bench.m.a(7), GameMachine::RETURN_SENTINEL);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    bench.m.run_block(ASSIGN_SAVE_BLOCK);
    EXPECT_EQ(bench.m.pc(), GameMachine::RETURN_SENTINEL);
    // Entry 52/5; slot 0 with its block 64/6 and the step 34/4; six empty slots 38/4 and 34/4
    // each; the last one 38/4, then the step, the lock and the return 68/6.
    EXPECT_EQ(cpu.cycles - cycles, 52 + 64 + 34 + 6 * (38 + 34) + 38 + 68);
    EXPECT_EQ(cpu.instr_count - instructions, 5u + 6 + 4 + 6 * 8 + 4 + 6);
    EXPECT_EQ(bench.m.read8(B::backup_work_slot), 8);
}

// With the budget spent, the block ends at the walk's head on the way back to it, not on the
// forward branch to the step (which has no test).
TEST(SaveBlocks, BudgetEndsTheBlockAtTheWalksHead) {
    AssignBench bench;
    bench.set_up({{{0x0101, 0}, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}}, 2, 0);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    bench.m.run_block(ASSIGN_SAVE_BLOCK, 0);
    EXPECT_EQ(bench.m.pc(), NEXT_SLOT);
    EXPECT_EQ(cpu.cycles - cycles, 52 + 64 + 34);
    EXPECT_EQ(cpu.instr_count - instructions, 5u + 6 + 4);
    EXPECT_EQ(bench.m.d(5) & 0xFF, 1u);
    EXPECT_TRUE(backup_unlocked());
}

// After a marked block's slot select, the branch back to the common exit carries the test too.
TEST(SaveBlocks, BudgetAfterTheMarkedSlotsSelect) {
    AssignBench bench;
    const int64_t cycles = cpu.cycles;
    bench.m.run_block(AFTER_MARK_SELECT, 0);
    EXPECT_EQ(bench.m.pc(), COMMON_EXIT);
    EXPECT_EQ(cpu.cycles - cycles, 10);
}

}  // namespace
