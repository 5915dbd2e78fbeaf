// Saving a game's settings and save area into its block, switching to the previous or next slot
// that holds a game, restoring a slot's game from its block, the backup-RAM lock of the coin and
// credit service and the slot-number pulse on the board's outputs.
//
// The delays, the slot select and the month-number table stand in here; the record locators run
// as they are, on per-block pointer tables that the tests put into the system ROM image. Every
// bus access is recorded, so each test also sees the outputs in order and that every write to
// backup RAM falls between an unlock and a lock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "06_game_vectors/cartridge_header.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;
using K = SystemBackupRecords;
using H = CartridgeHeader;

constexpr uint32_t BACKUP_RAM_LOCK_ROUTINE = 0xC121C6;
constexpr uint32_t SAVE_GAME_SETTINGS = 0xC122D8;
constexpr uint32_t SAVE_GAME_DATA = 0xC12322;
constexpr uint32_t SWITCH_TO_PREVIOUS_SLOT = 0xC12372;
constexpr uint32_t RESTORE_CURRENT_SLOT = 0xC123A8;
constexpr uint32_t SWITCH_TO_NEXT_SLOT = 0xC123C4;
constexpr uint32_t PULSE_COIN_OUTPUT = 0xC1268A;

constexpr uint32_t SELECT_CARTRIDGE_SLOT = 0xC11F94;
constexpr uint32_t TRANSLATE_BYTE = 0xC131AA;
constexpr uint32_t DELAY_A = 0xC184EC;
constexpr uint32_t SHORT_DELAY = 0xC184F0;

constexpr uint32_t SYS_STACK = 0x10F300;
constexpr uint32_t BACKUP_A4 = 0xD08000;
constexpr uint32_t SAVE_AREA = 0x10A000;        // the test cartridge's save area in work RAM
constexpr uint32_t SAVED_SETTINGS_SIZE = 16;   // $10FD84-$10FD93 of the 18 settings bytes
constexpr uint32_t SOUND_CHOICE = 0x10FD8A;     // the settings byte that game 5's restore may set
constexpr uint16_t SOUND_GAME = 5;

// Where the test puts each block's day ring and hour table; the month areas are the system's.
constexpr uint32_t DAY_RINGS = 0xD08320;
constexpr uint32_t DAY_RING_SIZE = 576;
constexpr uint32_t HOUR_TABLES = 0xD0A1A0;
constexpr uint32_t HOUR_TABLE_SIZE = 96;

uint32_t day_ring(uint32_t block) { return DAY_RINGS + DAY_RING_SIZE * block; }
uint32_t hour_table(uint32_t block) { return HOUR_TABLES + HOUR_TABLE_SIZE * block; }
uint32_t month_area(uint32_t block) { return K::backup_block_months + K::block_month_area_size * block; }
uint32_t save_block(uint32_t block) { return K::backup_save_blocks + K::save_block_stride * block; }
uint32_t saved_settings(uint32_t block) { return K::backup_game_settings + SAVED_SETTINGS_SIZE * block; }
uint32_t game_total(uint32_t block) { return K::backup_game_totals + K::record_size * block; }
uint32_t slot_entry(uint32_t slot) { return B::backup_slot_table + B::slot_table_entry_size * slot; }

// Distinct contents per block, so that a byte from the wrong block shows.
uint8_t save_byte(uint32_t block, uint32_t i) { return static_cast<uint8_t>(0x80 + block * 0x10 + i); }
uint8_t settings_byte(uint32_t block, uint32_t i) { return static_cast<uint8_t>(block * 0x20 + i + 1); }

// Backup RAM behind the lock, for fixtures and results.
void set_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }
void set_backup16(uint32_t address, uint16_t value) {
    set_backup8(address, static_cast<uint8_t>(value >> 8));
    set_backup8(address + 1, static_cast<uint8_t>(value));
}
uint8_t backup8(uint32_t address) { return get_backup_ram()[address & 0xFFFF]; }
uint32_t backup32(uint32_t address) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < 4; ++i) v = v << 8 | backup8(address + i);
    return v;
}
bool backup_unlocked() { return write_pages[BACKUP_RAM >> 16] != nullptr; }

struct Cost {
    int64_t cycles;
    uint64_t instructions;
};
Cost operator+(Cost a, Cost b) { return {a.cycles + b.cycles, a.instructions + b.instructions}; }
Cost operator*(int64_t n, Cost a) { return {n * a.cycles, n * static_cast<uint64_t>(a.instructions)}; }

// Path totals of the code, and what the stand-ins charge (a lone RTS).
constexpr Cost STAND_IN{16, 0};
constexpr Cost LOCATOR{92, 8};                      // each of the two record locators that run
constexpr Cost RESTORE_FROM_S1{220, 21};            // $C123A8 to the copy loop
constexpr Cost RESTORE_FROM_SOUND_COMMAND{170, 16};  // $C12416 to the copy loop
constexpr Cost COPY_LOOP_AGAIN{44, 4};
// From the last copied byte to the return, not game 5: the settings and the locator call, the
// day and month records, the hour table, the totals.
const Cost RESTORE_TAIL = Cost{212, 17} + LOCATOR + Cost{128, 12} + STAND_IN + Cost{64, 5} +
                          LOCATOR + Cost{122, 9};

// One bus access, or a call of a stand-in service (service != 0).
struct Event {
    bool write;
    uint32_t address;
    uint32_t value;
    uint32_t service;
};

std::string hex2(uint32_t v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v & 0xFF);
    return text;
}

// A machine as the return handlers leave it for these routines: system A5 and stack, backup RAM
// locked, the test cartridge's save area and the ROM's per-block pointer tables in place.
class SlotBench {
public:
    GameMachine m;
    std::vector<Event> events;
    std::vector<uint8_t> selected;  // D5 at each slot select

    explicit SlotBench(uint16_t save_size = 8) {
        m.patch_rom(H::cart_save_area, {static_cast<uint16_t>(SAVE_AREA >> 16), static_cast<uint16_t>(SAVE_AREA)});
        m.patch_rom(H::cart_save_size, {save_size});
        for (uint32_t block = 0; block < 8; ++block) {
            patch_long(K::block_month_area_table + 4 * block, month_area(block));
            patch_long(K::block_day_ring_table + 4 * block, day_ring(block));
            patch_long(K::block_hour_table_table + 4 * block, hour_table(block));
        }
        m.a(5) = W::sys_a5_base;
        m.a(7) = SYS_STACK;
        set_backup_lock(1);
        for (uint32_t delay : {DELAY_A, SHORT_DELAY}) m.stand_in(delay, [this, delay](GameMachine&) { mark(delay); });
        m.stand_in(SELECT_CARTRIDGE_SLOT, [this](GameMachine& mm) {
            mark(SELECT_CARTRIDGE_SLOT);
            selected.push_back(static_cast<uint8_t>(mm.d(5)));
            mm.write8(B::backup_current_slot, static_cast<uint8_t>(mm.d(5)));  // dropped while locked
        });
        // The ROM's table turns a BCD month into its number; D0.W leaves as that byte.
        m.stand_in(TRANSLATE_BYTE, [this](GameMachine& mm) {
            mark(TRANSLATE_BYTE);
            uint32_t bcd = mm.d(0) & 0xFF;
            mm.d(0) = (mm.d(0) & 0xFFFF0000u) | ((bcd >> 4) * 10 + (bcd & 0xF));
        });
    }

    void patch_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }

    // A slot-table entry, and the block's saved data: save block, settings and day number.
    void slot(uint32_t slot, uint16_t game, uint16_t block_word) {
        set_backup16(slot_entry(slot), game);
        set_backup16(slot_entry(slot) + 2, block_word);
    }
    static void fill_block(uint32_t block, uint8_t day_number) {
        for (uint32_t i = 0; i < 0x40; ++i) set_backup8(save_block(block) + i, save_byte(block, i));
        for (uint32_t i = 0; i < SAVED_SETTINGS_SIZE; ++i) set_backup8(saved_settings(block) + i, settings_byte(block, i));
        set_backup8(K::backup_game_day_numbers + block, day_number);
    }

    // Runs a routine as a subroutine with every bus access recorded; returns what it cost.
    Cost run(uint32_t entry) {
        events.clear();
        const Cost before{cpu.cycles, cpu.instr_count};
        access_log_begin();
        EXPECT_TRUE(m.call(entry));
        flush();
        EXPECT_EQ(m.a(7), SYS_STACK);
        return {cpu.cycles - before.cycles, cpu.instr_count - before.instructions};
    }

    // The outputs, latches and services in order (watchdog kicks left out).
    std::vector<std::string> outputs() const {
        std::vector<std::string> out;
        for (const Event& e : events) {
            switch (e.service) {
            case DELAY_A: out.push_back("delay"); continue;
            case SHORT_DELAY: out.push_back("short delay"); continue;
            case SELECT_CARTRIDGE_SLOT: out.push_back("select"); continue;
            case TRANSLATE_BYTE: out.push_back("month number"); continue;
            default: break;
            }
            if (!e.write) continue;
            switch (e.address) {
            case COIN_OUTPUT_1: out.push_back("coin1=" + hex2(e.value)); break;
            case COIN_OUTPUT_2: out.push_back("coin2=" + hex2(e.value)); break;
            case SOUND_COMMAND: out.push_back("sound=" + hex2(e.value)); break;
            case BACKUP_RAM_LOCK: out.push_back("lock"); break;
            case BACKUP_RAM_UNLOCK: out.push_back("unlock"); break;
            default: break;
            }
        }
        return out;
    }

    int count_writes(uint32_t address) const {
        int n = 0;
        for (const Event& e : events) n += e.service == 0 && e.write && e.address == address;
        return n;
    }

    // Every write to backup RAM must come between an unlock and the next lock; returns how many
    // writes there were.
    int backup_writes_while_unlocked(bool unlocked_at_start) const {
        bool unlocked = unlocked_at_start;
        int writes = 0;
        for (const Event& e : events) {
            if (e.service != 0 || !e.write) continue;
            if (e.address == BACKUP_RAM_UNLOCK) unlocked = true;
            if (e.address == BACKUP_RAM_LOCK) unlocked = false;
            if ((e.address & 0xFF0000) == BACKUP_RAM) {
                EXPECT_TRUE(unlocked) << "backup RAM written while locked at $" << std::hex << e.address;
                ++writes;
            }
        }
        return writes;
    }

private:
    void flush() {
        const AccessLogEntry* log = nullptr;
        size_t n = access_log_end(&log);
        for (size_t i = 0; i < n; ++i) events.push_back({log[i].is_write != 0, log[i].addr & 0xFFFFFF, log[i].value, 0});
    }
    void mark(uint32_t service) {
        flush();
        events.push_back({false, 0, 0, service});
        access_log_begin();
    }
};

// ---- The lock of the coin and credit service ------------------------------------------------

TEST(SlotSwitchingLock, LocksUnlessHeld) {
    struct Case {
        uint8_t hold;
        std::vector<std::string> outputs;
        bool unlocked_after;
        Cost cost;
    };
    const Case cases[] = {
        {0, {"lock"}, false, {56, 4}},
        {1, {}, true, {38, 3}},  // held open: no latch is written at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hold));
        SlotBench b;
        b.m.write8(W::backup_lock_hold, c.hold);
        set_backup_lock(0);
        const Cost cost = b.run(BACKUP_RAM_LOCK_ROUTINE);
        EXPECT_EQ(b.outputs(), c.outputs);
        EXPECT_EQ(backup_unlocked(), c.unlocked_after);
        EXPECT_EQ(cost.cycles, c.cost.cycles);
        EXPECT_EQ(cost.instructions, c.cost.instructions);
    }
}

// ---- Saving ---------------------------------------------------------------------------------

TEST(SlotSwitchingSave, SettingsGoIntoTheBlockOfTheCurrentSlot) {
    struct Case {
        const char* what;
        uint8_t current_slot;
        uint16_t block_word;
        bool saved;
        Cost cost;
    };
    const Case cases[] = {
        {"block 3", 1, 3, true, {264, 22}},
        {"block 7, the last", 1, 7, true, {264, 22}},
        {"no game running (slot 8)", 8, 3, false, {62, 6}},
        {"slot $FF", 0xFF, 3, false, {62, 6}},
        {"no block", 1, 0xFFFF, false, {112, 12}},
        {"a block marked for a fresh start", 1, 0x8003, false, {112, 12}},
        {"block word 8", 1, 8, false, {112, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotBench b;
        b.slot(1, 0x0123, c.block_word);
        set_backup8(B::backup_current_slot, c.current_slot);
        for (uint32_t i = 0; i < W::game_settings_size; ++i) b.m.write8(W::game_settings + i, static_cast<uint8_t>(0xA0 + i));
        const std::vector<uint8_t> before(get_backup_ram(), get_backup_ram() + 0x10000);

        const Cost cost = b.run(SAVE_GAME_SETTINGS);

        EXPECT_EQ(cost.cycles, c.cost.cycles);
        EXPECT_EQ(cost.instructions, c.cost.instructions);
        EXPECT_EQ(b.m.a(4), BACKUP_A4);  // on every exit: the return handler goes on through it
        EXPECT_FALSE(backup_unlocked());
        std::vector<uint8_t> expected = before;
        if (c.saved) {
            for (uint32_t i = 0; i < SAVED_SETTINGS_SIZE; ++i)
                expected[(saved_settings(c.block_word) + i) & 0xFFFF] = static_cast<uint8_t>(0xA0 + i);
            EXPECT_EQ(b.outputs(), (std::vector<std::string>{"unlock", "lock"}));
            EXPECT_EQ(b.backup_writes_while_unlocked(false), 8);  // four longs, two words each
        } else {
            EXPECT_TRUE(b.outputs().empty());
        }
        EXPECT_TRUE(std::vector<uint8_t>(get_backup_ram(), get_backup_ram() + 0x10000) == expected);
    }
}

TEST(SlotSwitchingSave, SaveAreaGoesIntoTheSaveBlock) {
    struct Case {
        const char* what;
        uint8_t current_slot;
        uint16_t save_size;
        uint32_t copied;  // bytes that arrive in the block
    };
    const Case cases[] = {
        {"five bytes", 2, 5, 5},
        {"size 0 still moves one byte", 2, 0, 1},
        {"no game running", 8, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotBench b(c.save_size);
        const uint32_t block = 6;
        b.slot(2, 0x0321, block);
        set_backup8(B::backup_current_slot, c.current_slot);
        for (uint32_t i = 0; i < 8; ++i) b.m.write8(SAVE_AREA + i, static_cast<uint8_t>(0x51 + i));
        set_backup8(save_block(block) + c.copied, 0xEE);  // the byte after the copy stays

        const Cost cost = b.run(SAVE_GAME_DATA);

        EXPECT_EQ(b.m.a(4), BACKUP_A4);
        EXPECT_FALSE(backup_unlocked());
        for (uint32_t i = 0; i < c.copied; ++i) EXPECT_EQ(backup8(save_block(block) + i), 0x51 + i) << i;
        EXPECT_EQ(backup8(save_block(block) + c.copied), 0xEE);
        EXPECT_EQ(b.count_writes(WATCHDOG_KICK), static_cast<int>(c.copied));  // one kick per byte
        if (c.copied == 0) {
            EXPECT_TRUE(b.outputs().empty());
            EXPECT_EQ(cost.cycles, 62);
            EXPECT_EQ(cost.instructions, 6u);
            continue;
        }
        EXPECT_EQ(b.outputs(), (std::vector<std::string>{"unlock", "lock"}));
        EXPECT_EQ(b.backup_writes_while_unlocked(false), static_cast<int>(c.copied));
        EXPECT_EQ(b.m.a(0), save_block(block) + c.copied);
        EXPECT_EQ(b.m.a(1), SAVE_AREA + c.copied);
        EXPECT_EQ(b.m.a(2), SAVE_AREA + c.save_size);
        const Cost expected = Cost{174, 16} + static_cast<int64_t>(c.copied - 1) * COPY_LOOP_AGAIN + Cost{74, 6};
        EXPECT_EQ(cost.cycles, expected.cycles);
        EXPECT_EQ(cost.instructions, expected.instructions);
    }
}

// ---- Restoring ------------------------------------------------------------------------------

// The restore's results for a slot whose block is `block`.
void expect_restored(SlotBench& b, uint8_t slot, uint32_t block, uint16_t save_size, uint8_t day_number,
                     uint8_t month) {
    const uint32_t copied = save_size ? save_size : 1;
    for (uint32_t i = 0; i < copied; ++i) EXPECT_EQ(b.m.read8(SAVE_AREA + i), save_byte(block, i)) << "save byte " << i;
    EXPECT_EQ(b.m.read8(SAVE_AREA + copied), 0x77) << "past the save area";
    for (uint32_t i = 0; i < SAVED_SETTINGS_SIZE; ++i) {
        if (W::game_settings + i == SOUND_CHOICE) continue;  // checked by the callers
        EXPECT_EQ(b.m.read8(W::game_settings + i), settings_byte(block, i)) << "settings byte " << i;
    }
    EXPECT_EQ(b.m.read8(W::game_settings + 16), 0x77);  // the last two settings bytes are not saved
    EXPECT_EQ(b.m.read8(W::game_settings + 17), 0x77);
    EXPECT_EQ(backup8(B::backup_current_slot), slot);
    EXPECT_EQ(backup8(B::backup_work_slot), slot);
    EXPECT_EQ(backup32(K::backup_game_day_record), day_ring(block) + K::record_size * day_number);
    EXPECT_EQ(backup32(K::backup_game_month_record), month_area(block) + K::record_size * (month - 1u));
    EXPECT_EQ(backup32(K::backup_game_area_record), hour_table(block));
    EXPECT_EQ(backup32(K::backup_game_total_record), game_total(block));
    EXPECT_EQ(b.m.a(4), BACKUP_A4);
    EXPECT_EQ(b.m.d(6) & 0xFFFF, block);
    EXPECT_FALSE(backup_unlocked());
}

// Work RAM where the restore writes, set to a marker value first.
void mark_work_ram(SlotBench& b) {
    for (uint32_t i = 0; i < 0x20; ++i) b.m.write8(SAVE_AREA + i, 0x77);
    for (uint32_t i = 0; i < W::game_settings_size; ++i) b.m.write8(W::game_settings + i, 0x77);
}

TEST(SlotSwitchingRestore, RestoresTheCurrentSlotFromItsBlock) {
    struct Case {
        const char* what;
        uint16_t save_size;
        uint16_t game;
        uint8_t sound_setting;
        uint8_t sound_choice;  // $10FD8A afterwards
        Cost tail;             // from the last copied byte to the return
    };
    const uint32_t block = 5;
    const uint8_t saved_choice = settings_byte(block, SOUND_CHOICE - W::game_settings);
    const Cost sound_game_tail = RESTORE_TAIL + Cost{20, 2};           // game 5 tests the setting
    const Cost sound_game_set_tail = RESTORE_TAIL + Cost{34, 3};       // and sets the byte
    const Case cases[] = {
        {"eight bytes", 8, 0x0042, 1, saved_choice, RESTORE_TAIL},
        {"size 0 still moves one byte", 0, 0x0042, 0, saved_choice, RESTORE_TAIL},
        {"game 5 with the sound setting on", 3, SOUND_GAME, 1, 1, sound_game_set_tail},
        {"game 5 with the sound setting off", 3, SOUND_GAME, 0, saved_choice, sound_game_tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotBench b(c.save_size);
        b.slot(1, c.game, block);
        b.fill_block(block, 17);
        set_backup8(B::backup_current_slot, 1);
        set_backup8(B::backup_sound_setting, c.sound_setting);
        set_backup8(K::backup_date + 1, 0x11);  // November
        mark_work_ram(b);

        const Cost cost = b.run(RESTORE_CURRENT_SLOT);

        expect_restored(b, 1, block, c.save_size, 17, 11);
        EXPECT_EQ(b.m.read8(SOUND_CHOICE), c.sound_choice);
        EXPECT_EQ(b.outputs(), (std::vector<std::string>{"unlock", "month number", "coin1=FF", "lock"}));
        EXPECT_EQ(b.backup_writes_while_unlocked(false), 9);  // work slot, then four pointer longs
        EXPECT_TRUE(b.selected.empty());
        const uint32_t copied = c.save_size ? c.save_size : 1;
        EXPECT_EQ(b.count_writes(WATCHDOG_KICK), static_cast<int>(copied));
        const Cost expected = RESTORE_FROM_S1 + static_cast<int64_t>(copied - 1) * COPY_LOOP_AGAIN + c.tail;
        EXPECT_EQ(cost.cycles, expected.cycles);
        EXPECT_EQ(cost.instructions, expected.instructions);
    }
}

TEST(SlotSwitchingRestore, GivesBackWhatTheSavesTook) {
    SlotBench b(12);
    const uint32_t block = 4;
    b.slot(3, 0x0777, block);
    set_backup8(B::backup_current_slot, 3);
    set_backup8(K::backup_date + 1, 0x01);
    for (uint32_t i = 0; i < 12; ++i) b.m.write8(SAVE_AREA + i, static_cast<uint8_t>(0x30 + 7 * i));
    for (uint32_t i = 0; i < SAVED_SETTINGS_SIZE; ++i) b.m.write8(W::game_settings + i, static_cast<uint8_t>(0xC0 + i));

    b.run(SAVE_GAME_SETTINGS);
    b.run(SAVE_GAME_DATA);
    mark_work_ram(b);
    b.run(RESTORE_CURRENT_SLOT);

    for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(b.m.read8(SAVE_AREA + i), 0x30 + 7 * i) << i;
    EXPECT_EQ(b.m.read8(SAVE_AREA + 12), 0x77);
    for (uint32_t i = 0; i < SAVED_SETTINGS_SIZE; ++i) EXPECT_EQ(b.m.read8(W::game_settings + i), 0xC0 + i) << i;
    EXPECT_EQ(backup32(K::backup_game_month_record), month_area(block));  // January: record 0
}

// ---- Switching ------------------------------------------------------------------------------

TEST(SlotSwitchingSwitch, MovesCyclicallyToTheNextSlotWithAGame) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t slot_count;
        std::vector<uint16_t> games;  // per installed slot; slot i holds block i + 2
        uint8_t current;
        uint8_t to;
        bool wrapped_forward;  // the next search's wrap clears all of D5
    };
    const Case cases[] = {
        {"next: only slot 0 of two holds a game", SWITCH_TO_NEXT_SLOT, 2, {0x0101, 0}, 0, 0, true},
        {"previous: only slot 0 of two holds a game", SWITCH_TO_PREVIOUS_SLOT, 2, {0x0101, 0}, 0, 0, false},
        {"next skips an empty slot", SWITCH_TO_NEXT_SLOT, 4, {0x0101, 0, 0x0202, 0}, 0, 2, false},
        {"next wraps past the last installed slot", SWITCH_TO_NEXT_SLOT, 4, {0x0101, 0, 0x0202, 0}, 2, 0, true},
        {"previous wraps to the last installed slot", SWITCH_TO_PREVIOUS_SLOT, 4, {0x0101, 0, 0x0202, 0}, 0, 2, false},
        {"previous skips an empty slot", SWITCH_TO_PREVIOUS_SLOT, 4, {0x0101, 0, 0x0202, 0}, 2, 0, false},
        {"next to the neighbour", SWITCH_TO_NEXT_SLOT, 6, {0x0101, 0x0202, 0, 0, 0, 0}, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotBench b(4);
        set_backup8(B::backup_slot_count, c.slot_count);
        for (uint32_t s = 0; s < c.games.size(); ++s) {
            b.slot(s, c.games[s], static_cast<uint16_t>(s + 2));
            b.fill_block(s + 2, static_cast<uint8_t>(s));
        }
        b.slot(c.slot_count, 0x0909, 7);  // past the installed slots: never looked at
        set_backup8(B::backup_current_slot, c.current);
        set_backup8(K::backup_date + 1, 0x07);
        mark_work_ram(b);
        b.m.d(5) = 0xABCDEF00;

        b.run(c.entry);

        EXPECT_EQ(b.selected, std::vector<uint8_t>{c.to});
        expect_restored(b, c.to, c.to + 2u, 4, c.to, 7);
        EXPECT_EQ(b.m.d(5), c.wrapped_forward ? 0u : 0xABCDEF00u | c.to);
        EXPECT_EQ(b.outputs(), (std::vector<std::string>{"coin1=FF", "delay", "unlock", "coin2=" + hex2(static_cast<uint8_t>(~c.to)),
                                                         "coin1=F7", "select", "sound=03", "month number",
                                                         "coin1=FF", "lock"}));
        b.backup_writes_while_unlocked(false);
    }
}

// From slot 0 with only slot 0 holding a game, both directions look at slot 1 first: the next
// search wraps to 0 past the count, the previous one wraps to count - 1 = 1 below 0.
TEST(SlotSwitchingSwitch, FromTheOnlyOccupiedSlotLooksAtTheOtherSlotFirst) {
    const Cost next_search = Cost{66, 9} + Cost{156, 17};      // slot 1 empty; wrap to slot 0
    const Cost previous_search = Cost{68, 10} + Cost{152, 16};  // wrap to slot 1, empty; slot 0
    struct Case {
        uint32_t entry;
        Cost search;
    };
    for (const Case& c : {Case{SWITCH_TO_NEXT_SLOT, next_search}, Case{SWITCH_TO_PREVIOUS_SLOT, previous_search}}) {
        SCOPED_TRACE(c.entry);
        SlotBench b(2);
        set_backup8(B::backup_slot_count, 2);
        b.slot(0, 0x0101, 3);
        b.slot(1, 0, 0xFFFF);
        b.fill_block(3, 0);
        set_backup8(B::backup_current_slot, 0);
        set_backup8(K::backup_date + 1, 0x07);

        const Cost cost = b.run(c.entry);

        EXPECT_EQ(b.selected, std::vector<uint8_t>{0});
        const Cost expected = Cost{50, 3} + STAND_IN + Cost{20, 2} + c.search + STAND_IN +
                              RESTORE_FROM_SOUND_COMMAND + COPY_LOOP_AGAIN + RESTORE_TAIL;
        EXPECT_EQ(cost.cycles, expected.cycles);
        EXPECT_EQ(cost.instructions, expected.instructions);
    }
}

// ---- The slot-number pulse ------------------------------------------------------------------

TEST(SlotSwitchingPulse, ShowsTheSlotComplementedBetweenTwoDelays) {
    SlotBench b;
    b.m.d(5) = 0x12345602;
    const Cost cost = b.run(PULSE_COIN_OUTPUT);
    EXPECT_EQ(b.outputs(), (std::vector<std::string>{"coin1=FF", "short delay", "coin2=FD", "coin1=F7",
                                                     "short delay", "coin1=FF"}));
    EXPECT_EQ(b.m.d(5), 0x123456FDu);
    EXPECT_EQ(cost.cycles, 38 + 58 + 36 + 2 * STAND_IN.cycles);
    EXPECT_EQ(cost.instructions, 8u);
}

}  // namespace
