// The power-on slot scan and the reconciliation of backup_slot_table: each installed slot is
// selected and its cartridge's game number noted, repeated games are dropped, and every game
// found keeps the block and date recorded for it wherever the old table had it; games no longer
// found move to the entries past the installed range as long as there is room. Run as the
// power-on backup set-up runs them: A4 = $D08000, A3 = slot_scan_table, A2 = backup_slot_table,
// D4.W = 4 x backup_slot_count, backup RAM unlocked throughout.
//
// The board's slot select reaches no cartridge here, so a test that needs a different cartridge
// per slot runs the scan one loop pass at a time and puts the slot's header into the program ROM
// image before the pass that reads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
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
using P = PowerOnBackupFields;
using H = CartridgeHeaderFields;

constexpr uint32_t SCAN_SLOTS = 0xC11F5A;
constexpr uint32_t SCAN_NEXT_SLOT = 0xC11F62;
constexpr uint32_t CLEAR_DUPLICATE_GAMES = 0xC12044;
constexpr uint32_t COLLECT_REMOVED_GAMES = 0xC12074;
constexpr uint32_t MATCH_SPARE_ENTRIES = 0xC120B4;
constexpr uint32_t MATCH_INSTALLED_GAMES = 0xC120EC;
constexpr uint32_t WRITE_SLOT_TABLE = 0xC12118;
constexpr uint32_t DATE_NEW_GAMES = 0xC12142;
constexpr uint32_t RECONCILIATION[] = {CLEAR_DUPLICATE_GAMES, COLLECT_REMOVED_GAMES, MATCH_SPARE_ENTRIES,
                                       MATCH_INSTALLED_GAMES, WRITE_SLOT_TABLE,      DATE_NEW_GAMES};
// Where a run cut at a back-edge may stop: the loop heads of the seven routines.
const std::set<uint32_t> LOOP_HEADS = {0xC11F62, 0xC12052, 0xC1205C, 0xC1207A, 0xC1208C, 0xC12096, 0xC120B6,
                                       0xC120BE, 0xC120EE, 0xC120F6, 0xC1211A, 0xC12130, 0xC12144};

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it

constexpr uint32_t TODAY = 0x24031502;  // backup_date: year, month, day (BCD), weekday
constexpr uint16_t NO_BLOCK = 0xFFFF;
constexpr uint32_t D0 = 0x23010100, D1 = 0x23020201, D2 = 0x23030302, D3 = 0x23040403;
constexpr uint32_t D5 = 0x23060605, D6 = 0x23070706, D7 = 0x23080800;

struct Entry {
    uint16_t game;
    uint16_t block;
    uint32_t date;
    bool operator==(const Entry&) const = default;
};
constexpr Entry BLANK{0, NO_BLOCK, 0};
using Table = std::vector<Entry>;  // eight entries

std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << std::hex << "{game $" << e.game << ", block $" << e.block << ", date $" << e.date << "}";
}

struct Cartridge {
    uint16_t game;
    uint8_t logo_mode;
};

bool backup_writable() { return write_pages[0xD0] != nullptr; }

// A machine as the power-on backup set-up hands it to the seven routines.
struct SlotBench {
    SlotBench() {
        m.write8(BACKUP_RAM_UNLOCK, 0);
        m.a(4) = B::sys_a4_base;
        m.a(3) = P::slot_scan_table;
        m.a(2) = B::backup_slot_table;
        m.write32(R::backup_date, TODAY);
        // As the power-on set-up leaves them: a blank scan table, and a formatted slot table.
        write_table(P::slot_scan_table, Table(8, BLANK));
        write_table(B::backup_slot_table, Table(8, BLANK));
    }

    // D4's high word is not the count's: only its low word (low byte in the scan) may count.
    void set_slot_count(int n) {
        m.write8(B::backup_slot_count, static_cast<uint8_t>(n));
        m.d(4) = 0x5A5A0000u | static_cast<uint32_t>(4 * n);
    }

    void write_entry(uint32_t table, int i, const Entry& e) {
        m.write16(table + 4 * i, e.game);
        m.write16(table + 4 * i + 2, e.block);
        m.write32(table + 32 + 4 * i, e.date);
    }
    void write_table(uint32_t table, const Table& entries) {
        for (int i = 0; i < 8; ++i) write_entry(table, i, entries[i]);
    }
    Table read_table(uint32_t table) {
        Table t;
        for (int i = 0; i < 8; ++i)
            t.push_back({m.read16(table + 4 * i), m.read16(table + 4 * i + 2), m.read32(table + 32 + 4 * i)});
        return t;
    }

    // Re-mapping the ROM image locks backup RAM; it is opened again as the scan had it.
    void insert_cartridge(const Cartridge& c) {
        bool unlocked = backup_writable();
        uint8_t after_logo_mode = m.read8(H::cart_logo_mode + 1);
        m.patch_rom(H::cart_game_id, {c.game});
        m.patch_rom(H::cart_logo_mode, {static_cast<uint16_t>(c.logo_mode << 8 | after_logo_mode)});
        if (unlocked) m.write8(BACKUP_RAM_UNLOCK, 0);
    }

    // Runs `entry` as a subroutine one block at a time; `before_pass` runs before each block.
    // Returns the PCs at which blocks ended inside the routine.
    template <typename F>
    std::vector<uint32_t> run_by_passes(uint32_t entry, F before_pass) {
        std::vector<uint32_t> stops;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.pc() = entry;
        for (int pass = 0; pass < 1000; ++pass) {
            uint32_t pc = m.pc() & 0xFFFFFF;
            if (pc == GameMachine::RETURN_SENTINEL) return stops;
            if (pass > 0) stops.push_back(pc);
            before_pass();
            m.run_until(GameMachine::RETURN_SENTINEL, 1);
        }
        ADD_FAILURE() << "the routine at $" << std::hex << entry << " did not return";
        return stops;
    }

    // sys_scan_slots with one cartridge per installed slot.
    void scan(const std::vector<Cartridge>& slots) {
        ASSERT_EQ(slots.size() * 4, m.d(4) & 0xFF);
        insert_cartridge(slots[0]);
        run_by_passes(SCAN_SLOTS, [&] {
            if ((m.pc() & 0xFFFFFF) == SCAN_NEXT_SLOT) insert_cartridge(slots[(m.d(6) & 0xFFFF) / 4]);
        });
    }

    void reconcile() {
        for (uint32_t routine : RECONCILIATION) {
            SCOPED_TRACE(routine);
            ASSERT_TRUE(m.call(routine));
        }
    }

    void expect_caller_registers_kept(int n) {
        EXPECT_EQ(m.a(4), B::sys_a4_base);
        EXPECT_EQ(m.a(3), P::slot_scan_table);
        EXPECT_EQ(m.a(2), B::backup_slot_table);
        EXPECT_EQ(m.d(4), 0x5A5A0000u | static_cast<uint32_t>(4 * n));
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_TRUE(backup_writable()) << "backup RAM is left as the caller unlocked it";
    }

    GameMachine m;
};

// ---- sys_scan_slots ----------------------------------------------------------------------------

struct ScanCase {
    const char* name;
    std::vector<Cartridge> slots;
    uint8_t selected;  // backup_selected_slot afterwards
};

TEST(SysSlotScan, NotesEachSlotsGameAndTheFirstSlotThatLeavesTheLogoToTheSystem) {
    const ScanCase cases[] = {
        // This machine: every slot shows the same cartridge.
        {"one cartridge in both slots, its own logo", {{0x0042, 1}, {0x0042, 1}}, 0xFF},
        {"system logo in slots 1 and 2", {{0x0011, 1}, {0x0022, 0}, {0x0033, 0}, {0x0044, 2}}, 1},
        {"an empty slot reads as game 0", {{0x0000, 0xFF}, {0x0042, 0}}, 1},
        {"six slots, the logo left to the system in the last",
         {{0x0011, 1}, {0x0022, 1}, {0x0033, 2}, {0x0044, 1}, {0x0055, 3}, {0x0066, 0}}, 5},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        SlotBench b;
        GameMachine& m = b.m;
        int n = static_cast<int>(c.slots.size());
        b.set_slot_count(n);
        Table before(8, BLANK);
        // The entries past the installed slots are not the scan's: they keep what they hold.
        for (int i = n; i < 8; ++i) before[i] = {static_cast<uint16_t>(0x7700 + i), 0x1234, 0xCAFE0000u + i};
        b.write_table(P::slot_scan_table, before);
        m.write8(B::backup_selected_slot, 3);  // last power-on's choice does not count

        b.scan(c.slots);

        Table expected = before;
        for (int i = 0; i < n; ++i) expected[i] = {c.slots[i].game, NO_BLOCK, 0};
        EXPECT_EQ(b.read_table(P::slot_scan_table), expected);
        EXPECT_EQ(m.read8(B::backup_selected_slot), c.selected);
        EXPECT_EQ(m.read8(B::backup_current_slot), n - 1) << "the last slot selected";
        EXPECT_EQ(m.d(5) & 0xFF, static_cast<uint32_t>(n - 1));
        EXPECT_EQ(m.d(6) & 0xFFFF, static_cast<uint32_t>(4 * n));
        b.expect_caller_registers_kept(n);
    }
}

// Each slot is selected, and recorded as the current slot, before its header is read.
TEST(SysSlotScan, SelectsEachSlotBeforeReadingItsHeader) {
    SlotBench b;
    GameMachine& m = b.m;
    b.set_slot_count(2);
    b.insert_cartridge({0x0042, 0});

    std::vector<AccessLogEntry> log;
    access_log_begin();
    ASSERT_TRUE(m.call(SCAN_SLOTS));
    const AccessLogEntry* entries = nullptr;
    size_t count = access_log_end(&entries);
    for (size_t i = 0; i < count; ++i)
        if (entries[i].addr < STACK - 16 || entries[i].addr >= STACK) log.push_back(entries[i]);  // not the call's stack

    const Access expected[] = {
        {1, 1, B::backup_selected_slot, 0xFF},
        // Slot 0: the system's logo, and no slot chosen yet.
        {1, 1, B::backup_current_slot, 0},
        {1, 1, SLOT_SELECT, 0},
        {0, 2, H::cart_game_id, 0x0042},
        {1, 2, P::slot_scan_table, 0x0042},
        {0, 1, H::cart_logo_mode, 0},
        {0, 1, B::backup_selected_slot, 0xFF},
        {1, 1, B::backup_selected_slot, 0},
        // Slot 1: the same cartridge, but slot 0 was first.
        {1, 1, B::backup_current_slot, 1},
        {1, 1, SLOT_SELECT, 1},
        {0, 2, H::cart_game_id, 0x0042},
        {1, 2, P::slot_scan_table + 4, 0x0042},
        {0, 1, H::cart_logo_mode, 0},
        {0, 1, B::backup_selected_slot, 0},
    };
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, expected[i].size);
        EXPECT_EQ(log[i].addr, expected[i].addr);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
}

// ---- the reconciliation ------------------------------------------------------------------------

struct ReconcileCase {
    const char* name;
    bool slot_mode;
    std::vector<Cartridge> slots;  // one per installed slot
    Table before;                  // backup_slot_table with its dates
    Table after;
};

std::vector<Cartridge> games(std::initializer_list<uint16_t> ids) {
    std::vector<Cartridge> out;
    for (uint16_t id : ids) out.push_back({id, 1});
    return out;
}

const Table FORMATTED(8, BLANK);

TEST(SysSlotScan, KeepsEveryFoundGamesBlockAndDateAndListsTheOthersAfterTheSlots) {
    const ReconcileCase cases[] = {
        {"this machine after a format: slot 0 keeps the game, dated today", false, games({0x42, 0x42}),
         FORMATTED, {{0x42, NO_BLOCK, TODAY}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"slot mode: the game stays in every slot", true, games({0x42, 0x42}), FORMATTED,
         {{0x42, NO_BLOCK, TODAY}, {0x42, NO_BLOCK, TODAY}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"a known game keeps its block and date", false, games({0x42, 0x42}),
         {{0x42, 3, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK},
         {{0x42, 3, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"slot mode: every slot of the game gets its block", true, games({0x42, 0x42}),
         {{0x42, 3, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK},
         {{0x42, 3, D1}, {0x42, 3, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"moved from slot 0 to slot 1", false, games({0, 0x42}),
         {{0x42, 1, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK},
         {BLANK, {0x42, 1, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        // The removed games of the installed range come first, in slot order, then the old spare
        // entries whose games were not found; what does not fit is dropped (33, 66, 77).
        {"three games taken out of six slots", false, games({0, 0, 0, 0x44, 0, 0}),
         {{0x11, 0, D0}, {0x22, 1, D1}, {0x33, 2, D2}, {0x44, 3, D3}, BLANK, BLANK, {0x66, 6, D6}, {0x77, 7, D7}},
         {BLANK, BLANK, BLANK, {0x44, 3, D3}, BLANK, BLANK, {0x11, 0, D0}, {0x22, 1, D1}}},
        {"a game back from the spare entries", false, games({0x11, 0x55}),
         {{0x11, 1, D1}, BLANK, BLANK, BLANK, BLANK, {0x55, 4, D5}, {0x66, 6, D6}, BLANK},
         {{0x11, 1, D1}, {0x55, 4, D5}, {0x66, 6, D6}, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"the slots of a four-slot board swapped", false, games({0x22, 0x11, 0, 0}),
         {{0x11, 0, D0}, {0x22, 1, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK},
         {{0x22, 1, D1}, {0x11, 0, D0}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"a game seen before without a block is dated again", false, games({0x42, 0}),
         {{0x42, NO_BLOCK, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK},
         {{0x42, NO_BLOCK, TODAY}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"a block marked for a fresh start is kept, not dated", false, games({0x42, 0}),
         {{0x42, 0x8003, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK},
         {{0x42, 0x8003, D1}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
        {"repeated games in six slots stay in their first slot", false, games({0x42, 0x43, 0x42, 0, 0x43, 0x42}),
         FORMATTED,
         {{0x42, NO_BLOCK, TODAY}, {0x43, NO_BLOCK, TODAY}, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK}},
    };
    for (const ReconcileCase& c : cases) {
        SCOPED_TRACE(c.name);
        SlotBench b;
        int n = static_cast<int>(c.slots.size());
        b.set_slot_count(n);
        b.m.write16(B::backup_slot_mode, c.slot_mode ? 1 : 0);
        b.write_table(B::backup_slot_table, c.before);

        b.scan(c.slots);
        b.reconcile();

        EXPECT_EQ(b.read_table(B::backup_slot_table), c.after);
        b.expect_caller_registers_kept(n);
    }
}

// The spare list is the reconciliation's scratch: the removed games in slot order, then the
// spare entries not found again, then blank pairs.
TEST(SysSlotScan, TheSpareListHoldsEveryGameNotFound) {
    SlotBench b;
    GameMachine& m = b.m;
    b.set_slot_count(6);
    b.write_table(B::backup_slot_table,
                  {{0x11, 0, D0}, {0x22, 1, D1}, {0x33, 2, D2}, {0x44, 3, D3}, BLANK, BLANK, {0x66, 6, D6}, {0x77, 7, D7}});
    b.scan(games({0, 0, 0, 0x44, 0, 0}));
    b.reconcile();

    const Entry expected[8] = {{0x11, 0, D0}, {0x22, 1, D1}, {0x33, 2, D2}, {0x66, 6, D6},
                               {0x77, 7, D7}, BLANK,         BLANK,         BLANK};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        uint32_t pair = R::backup_spare_entries + 8 * i;
        EXPECT_EQ((Entry{m.read16(pair), m.read16(pair + 2), m.read32(pair + 4)}), expected[i]);
    }
}

// Cut at every back-edge, the seven routines stop only at their loop heads and end exactly
// where an uncut run ends; they never touch the lock latches.
TEST(SysSlotScan, ARunCutAtEveryBackEdgeEndsAsAnUncutRun) {
    const Table before = {{0x11, 0, D0}, {0x22, 1, D1}, {0x33, 2, D2}, {0x44, 3, D3},
                          BLANK,         {0x55, 5, D5}, {0x66, 6, D6}, {0x77, 7, D7}};
    const auto cartridges = games({0x55, 0x44, 0x44, 0, 0x99, 0x11});

    Table uncut;
    {
        SlotBench b;
        b.set_slot_count(6);
        b.write_table(B::backup_slot_table, before);
        b.scan(cartridges);
        b.reconcile();
        uncut = b.read_table(B::backup_slot_table);
    }
    // 44 stays in its first slot; 22 and 33 were taken out and fill the two spare entries.
    EXPECT_EQ(uncut, (Table{{0x55, 5, D5}, {0x44, 3, D3}, BLANK, BLANK, {0x99, NO_BLOCK, TODAY}, {0x11, 0, D0},
                            {0x22, 1, D1}, {0x33, 2, D2}}));

    SlotBench b;
    b.set_slot_count(6);
    b.write_table(B::backup_slot_table, before);
    b.scan(cartridges);
    int lock_writes = 0;
    for (uint32_t routine : RECONCILIATION) {
        SCOPED_TRACE(routine);
        access_log_begin();
        std::vector<uint32_t> stops = b.run_by_passes(routine, [] {});
        const AccessLogEntry* log = nullptr;
        size_t count = access_log_end(&log);
        for (size_t i = 0; i < count; ++i)
            lock_writes += log[i].addr == BACKUP_RAM_LOCK || log[i].addr == BACKUP_RAM_UNLOCK;
        EXPECT_FALSE(stops.empty()) << "every loop is cut";
        for (uint32_t pc : stops) EXPECT_TRUE(LOOP_HEADS.count(pc)) << std::hex << "stopped at $" << pc;
    }
    EXPECT_EQ(lock_writes, 0);
    EXPECT_EQ(b.read_table(B::backup_slot_table), uncut);
    b.expect_caller_registers_kept(6);
}

}  // namespace
