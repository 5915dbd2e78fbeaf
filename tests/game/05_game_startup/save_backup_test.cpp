// The save of the game's data to backup RAM before control goes back to the system: in arcade
// mode the save area into the current slot's save block and the settings into the block's
// record, later slots that name a game but have no block cleared, all between one unlock and one
// lock of backup RAM; in home mode nothing at all. Also the routines that begin inside the save
// and the copy, and the copy's resume at its loop head.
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

constexpr uint32_t SAVE_GAME_TO_BACKUP = 0x00AA0A;
constexpr uint32_t SAVE_SECOND_MODE_TEST = 0x00AA0E;
constexpr uint32_t SAVE_GAME_TO_BACKUP_RECORD = 0x00AA2A;
constexpr uint32_t SAVE_SLOT_CLEANUP = 0x00AA3E;
constexpr uint32_t CLEANUP_SLOT_BRANCH = 0x00AA44;
constexpr uint32_t SAVE_SLOT_CLEANUP_BRANCH = 0x00AA52;
constexpr uint32_t CLEANUP_LOCK = 0x00AA6C;
constexpr uint32_t COPY_SAVE_AREA_TO_BACKUP = 0x00AA74;
constexpr uint32_t COPY_AT_TABLE = 0x00AA80;
constexpr uint32_t COPY_AT_INDEX = 0x00AA86;
constexpr uint32_t COPY_AT_UNLOCK = 0x00AA8A;
constexpr uint32_t COPY_MISALIGNED = 0x00AAA0;
constexpr uint32_t COPY_AT_SIZE = 0x00AAA2;
constexpr uint32_t COPY_AT_END = 0x00AAA8;
constexpr uint32_t COPY_AT_ADDA = 0x00AAAA;
constexpr uint32_t COPY_LOOP = 0x00AAAC;

constexpr uint32_t GAME_A5 = 0x108000;
constexpr uint32_t SAVE_AREA = 0x10A000;   // the test cartridge's save area in work RAM
constexpr uint32_t SAVED_SETTINGS = 16;     // $10FD84-$10FD93 of the 18 settings bytes
constexpr uint32_t AFTER_SETTINGS = 0x10FD94;
constexpr uint16_t NO_BLOCK = 0xFFFF;

uint32_t slot_entry(uint32_t slot) { return B::backup_slot_table + B::slot_table_entry_size * slot; }
uint32_t block_word_of(uint32_t slot) { return slot_entry(slot) + 2; }
uint32_t save_block(uint32_t block) { return K::backup_save_blocks + K::save_block_stride * block; }
uint32_t settings_record(uint32_t block) { return K::backup_game_settings + SAVED_SETTINGS * block; }

uint8_t area_byte(uint32_t i) { return static_cast<uint8_t>(0xA0 + i); }
uint8_t settings_byte(uint32_t i) { return static_cast<uint8_t>(0x40 + i); }

// Backup RAM behind the lock, for fixtures and results.
void set_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }
void set_backup16(uint32_t address, uint16_t value) {
    set_backup8(address, static_cast<uint8_t>(value >> 8));
    set_backup8(address + 1, static_cast<uint8_t>(value));
}
uint8_t backup8(uint32_t address) { return get_backup_ram()[address & 0xFFFF]; }
uint16_t backup16(uint32_t address) { return static_cast<uint16_t>(backup8(address) << 8 | backup8(address + 1)); }
bool backup_unlocked() { return write_pages[BACKUP_RAM >> 16] != nullptr; }

struct Cost {
    int64_t cycles;
    uint64_t instructions;
};
Cost operator+(Cost a, Cost b) { return {a.cycles + b.cycles, a.instructions + b.instructions}; }
Cost operator*(int64_t n, Cost a) { return {n * a.cycles, n * static_cast<uint64_t>(a.instructions)}; }
bool operator==(Cost a, Cost b) { return a.cycles == b.cycles && a.instructions == b.instructions; }
std::ostream& operator<<(std::ostream& out, Cost c) { return out << c.cycles << " cycles, " << c.instructions << " instructions"; }

// Path totals of the code.
constexpr Cost HOME_MODE{50, 4};          // both mode tests, the branch, the RTS
constexpr Cost HOME_MODE_FROM_SECOND{38, 3};
constexpr Cost SAVE_TO_COPY{54, 4};       // both mode tests and the BSR
constexpr Cost COPY_TO_LOOP{156, 17};
constexpr Cost COPY_AGAIN{44, 4};
constexpr Cost COPY_LAST{58, 5};          // the last byte and the RTS
constexpr Cost RECORD{160, 11};           // after the copy up to the cleanup's loop head
constexpr Cost SLOT_WITHOUT_GAME{50, 6};
constexpr Cost SLOT_WITH_BLOCK{70, 8};
constexpr Cost SLOT_CLEARED{102, 10};
constexpr Cost CLEANUP_END{54, 5};        // past slot 7: the lock and the RTS

Cost copy_cost(uint32_t size) { return COPY_TO_LOOP + static_cast<int64_t>(size > 1 ? size - 1 : 0) * COPY_AGAIN + COPY_LAST; }

std::string hex(uint32_t v, int digits) {
    char text[12];
    std::snprintf(text, sizeof text, "%0*X", digits, v);
    return text;
}

// A machine as the request handlers call the save: game A5, arcade mode, backup RAM locked, the
// test cartridge's save area and the system's settings filled with bytes of their own.
class SaveBench {
public:
    GameMachine m;
    std::vector<AccessLogEntry> log;
    uint32_t stack_at_run = 0;

    explicit SaveBench(uint16_t save_size = 4) {
        m.patch_rom(H::cart_save_area, {static_cast<uint16_t>(SAVE_AREA >> 16), static_cast<uint16_t>(SAVE_AREA)});
        m.patch_rom(H::cart_save_size, {save_size});
        for (uint32_t i = 0; i < 0x20; ++i) m.write8(SAVE_AREA + i, area_byte(i));
        for (uint32_t i = 0; i < W::game_settings_size; ++i) m.write8(W::game_settings + i, settings_byte(i));
        m.write8(W::arcade_mode, 1);
        m.a(5) = GAME_A5;
        set_backup_lock(1);
    }

    void slot(uint32_t slot, uint16_t game, uint16_t block_word) {
        set_backup16(slot_entry(slot), game);
        set_backup16(block_word_of(slot), block_word);
    }
    void current_slot(uint8_t slot, uint16_t block) {
        set_backup8(B::backup_current_slot, slot);
        this->slot(slot, 0x0777, block);
    }

    // Runs an entry as a subroutine with every bus access recorded; returns what it cost.
    Cost run(uint32_t entry) {
        const uint32_t stack = m.a(7);
        stack_at_run = stack;
        const Cost before{cpu.cycles, cpu.instr_count};
        access_log_begin();
        const bool returned = m.call(entry);
        const AccessLogEntry* entries = nullptr;
        const size_t count = access_log_end(&entries);
        log.assign(entries, entries + count);
        EXPECT_TRUE(returned);
        EXPECT_EQ(m.a(7), stack);
        return {cpu.cycles - before.cycles, cpu.instr_count - before.instructions};
    }

    // The accesses to backup RAM, its latches and the watchdog, in order: "R2 D0013E",
    // "W1 D01320=A0", "unlock", "lock", "kick".
    std::vector<std::string> backup_trace() const {
        std::vector<std::string> out;
        for (const AccessLogEntry& e : log) {
            const uint32_t a = e.addr & 0xFFFFFF;
            if (e.is_write && a == BACKUP_RAM_UNLOCK) out.push_back("unlock");
            else if (e.is_write && a == BACKUP_RAM_LOCK) out.push_back("lock");
            else if (e.is_write && a == WATCHDOG_KICK) out.push_back("kick");
            else if ((a >> 20) == (BACKUP_RAM >> 20)) {
                char text[24];
                if (e.is_write) std::snprintf(text, sizeof text, "W%u %06X=%0*X", e.size, a, e.size * 2, e.value);
                else std::snprintf(text, sizeof text, "R%u %06X", e.size, a);
                out.push_back(text);
            }
        }
        return out;
    }
    // Writes other than the push of the return address.
    size_t writes() const {
        size_t n = 0;
        for (const AccessLogEntry& e : log)
            n += e.is_write && ((e.addr & 0xFFFFFF) < stack_at_run - 4 || (e.addr & 0xFFFFFF) >= stack_at_run);
        return n;
    }
};

std::vector<uint8_t> backup_bytes(uint32_t address, uint32_t count) {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < count; ++i) out.push_back(backup8(address + i));
    return out;
}
std::vector<uint8_t> area_bytes(uint32_t count) {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < count; ++i) out.push_back(area_byte(i));
    return out;
}
std::vector<uint8_t> saved_settings() {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < SAVED_SETTINGS; ++i) out.push_back(settings_byte(i));
    return out;
}

TEST(SaveGameToBackup, SavesAreaAndSettingsBetweenOneUnlockAndOneLock) {
    SaveBench s(2);
    s.current_slot(6, 2);
    s.slot(7, 0x1234, NO_BLOCK);
    const Cost cost = s.run(SAVE_GAME_TO_BACKUP);

    // Exactly the Part's accesses: the slot and block word read, the unlock, a kick before each
    // byte, the record as four longs, the slot again, slot 7 examined and cleared, the lock.
    EXPECT_EQ(s.backup_trace(), (std::vector<std::string>{
                                    "R1 D00108", "unlock", "R2 D0013E",
                                    "kick", "W1 D02320=A0", "kick", "W1 D02321=A1",
                                    "R2 D0013E",
                                    "W2 D00240=4041", "W2 D00242=4243", "W2 D00244=4445", "W2 D00246=4647",
                                    "W2 D00248=4849", "W2 D0024A=4A4B", "W2 D0024C=4C4D", "W2 D0024E=4E4F",
                                    "R1 D00108", "R2 D00140", "R2 D00142", "W2 D00140=0000", "W2 D00142=0000",
                                    "lock"}));
    EXPECT_EQ(backup_bytes(save_block(2), 3), (std::vector<uint8_t>{0xA0, 0xA1, 0x00}));
    EXPECT_EQ(backup_bytes(settings_record(2), SAVED_SETTINGS), saved_settings());
    EXPECT_EQ(backup8(settings_record(3)), 0x00);  // $10FD94-$10FD95 stay behind
    EXPECT_FALSE(backup_unlocked());

    EXPECT_EQ(s.m.d(0) & 0xFF, 8u);
    EXPECT_EQ(s.m.a(2), block_word_of(7));
    EXPECT_EQ(s.m.a(0), 0xD00230u + 16 * 2);
    EXPECT_EQ(s.m.a(1), AFTER_SETTINGS);
    EXPECT_EQ(s.m.a(3), SAVE_AREA + 2);
    EXPECT_EQ(cost, SAVE_TO_COPY + copy_cost(2) + RECORD + SLOT_CLEARED + CLEANUP_END);
}

// Home mode, at either entry: nothing written anywhere, not even the lock latch. The mode byte
// is read relative to A5, so with the system's A5 it is $107082 that decides.
TEST(SaveGameToBackup, HomeModeWritesNothing) {
    struct Case {
        uint32_t entry;
        uint32_t a5;
        Cost cost;
    };
    for (const Case c : {Case{SAVE_GAME_TO_BACKUP, GAME_A5, HOME_MODE}, Case{SAVE_SECOND_MODE_TEST, GAME_A5, HOME_MODE_FROM_SECOND},
                         Case{SAVE_GAME_TO_BACKUP, W::sys_a5_base, HOME_MODE}}) {
        SCOPED_TRACE(hex(c.entry, 6) + " with A5 = " + hex(c.a5, 6));
        SaveBench s;
        s.current_slot(0, 0);
        s.slot(1, 0x1234, NO_BLOCK);
        s.m.a(5) = c.a5;
        if (c.a5 == GAME_A5) s.m.write8(W::arcade_mode, 0);  // else arcade_mode stays 1
        const Cost cost = s.run(c.entry);
        EXPECT_EQ(s.writes(), 0u);
        EXPECT_EQ(backup16(slot_entry(1)), 0x1234);
        EXPECT_EQ(backup8(save_block(0)), 0x00);
        EXPECT_FALSE(backup_unlocked());
        EXPECT_EQ(cost, c.cost);
    }
}

// With the system's A5 and a non-zero byte at $107082 the save runs although arcade_mode is 0,
// and still takes the settings from $10FD84: only the mode test follows A5.
TEST(SaveGameToBackup, OnlyTheModeTestFollowsA5) {
    SaveBench s(1);
    s.current_slot(0, 1);
    s.m.a(5) = W::sys_a5_base;
    s.m.write8(W::arcade_mode, 0);
    s.m.write8(0x107082, 1);
    // What settings read relative to this A5 would be: $117084 on, work RAM's $107084.
    for (uint32_t i = 0; i < SAVED_SETTINGS; ++i) s.m.write8(0x107084 + i, 0xEE);
    s.run(SAVE_GAME_TO_BACKUP);
    EXPECT_EQ(backup8(save_block(1)), 0xA0);
    EXPECT_EQ(backup_bytes(settings_record(1), SAVED_SETTINGS), saved_settings());
    EXPECT_FALSE(backup_unlocked());
}

// The cleanup looks only at the slots after the current one and clears those that name a game
// but have the block word $FFFF; slot 7 as the current slot leaves nothing to examine.
TEST(SaveGameToBackup, CleanupClearsOnlyLaterGamesWithoutABlock) {
    struct Entry {
        uint16_t game, block;
    };
    struct Case {
        const char* name;
        uint8_t current;
        std::vector<Entry> before;  // slots 0-7
        std::vector<Entry> after;
        Cost cleanup;
    };
    const Entry own{0x0777, 0x0000};
    const Entry none{0, 0};
    const Entry empty_no_block{0, NO_BLOCK};
    const Entry with_block{0x1234, 0x0002};
    const Entry marked{0x5678, 0x8003};
    const Entry no_block{0x1234, NO_BLOCK};
    const std::vector<Case> cases = {
        {"the Part's three entries", 0,
         {own, empty_no_block, with_block, no_block, none, marked, no_block, empty_no_block},
         {own, empty_no_block, with_block, none, none, marked, none, empty_no_block},
         SLOT_WITHOUT_GAME + SLOT_WITH_BLOCK + SLOT_CLEARED + SLOT_WITHOUT_GAME + SLOT_WITH_BLOCK + SLOT_CLEARED +
             SLOT_WITHOUT_GAME + CLEANUP_END},
        {"slots below the current one stay", 3,
         {no_block, no_block, none, own, none, no_block, with_block, none},
         {no_block, no_block, none, own, none, none, with_block, none},
         SLOT_WITHOUT_GAME + SLOT_CLEARED + SLOT_WITH_BLOCK + SLOT_WITHOUT_GAME + CLEANUP_END},
        {"slot 7 examines nothing", 7,
         {no_block, none, no_block, none, none, none, no_block, own},
         {no_block, none, no_block, none, none, none, no_block, own},
         CLEANUP_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveBench s(1);
        for (uint32_t i = 0; i < 8; ++i) s.slot(i, c.before[i].game, c.before[i].block);
        set_backup8(B::backup_current_slot, c.current);
        const Cost cost = s.run(SAVE_GAME_TO_BACKUP);
        for (uint32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(backup16(slot_entry(i)), c.after[i].game) << "slot " << i;
            EXPECT_EQ(backup16(block_word_of(i)), c.after[i].block) << "slot " << i;
        }
        EXPECT_EQ(s.m.a(2), block_word_of(7));
        EXPECT_EQ(s.m.d(0) & 0xFF, 8u);
        EXPECT_EQ(cost, SAVE_TO_COPY + copy_cost(1) + RECORD + c.cleanup);
        EXPECT_FALSE(backup_unlocked());
    }
}

// The copy tests its end after each byte: a size of 0 still copies one byte. Each byte follows
// its own watchdog kick.
TEST(SaveGameToBackup, CopiesAtLeastOneByteWithAKickBeforeEach) {
    for (const uint16_t size : {uint16_t{0}, uint16_t{1}, uint16_t{5}}) {
        SCOPED_TRACE("size " + std::to_string(size));
        SaveBench s(size);
        s.current_slot(7, 1);
        const Cost cost = s.run(SAVE_GAME_TO_BACKUP);
        const uint32_t copied = size ? size : 1;
        EXPECT_EQ(backup_bytes(save_block(1), copied + 1), [&] {
            std::vector<uint8_t> v = area_bytes(copied);
            v.push_back(0x00);
            return v;
        }());
        std::vector<std::string> copy_part;
        for (const std::string& e : s.backup_trace())
            if (e == "kick" || e.rfind("W1 D01", 0) == 0) copy_part.push_back(e);
        std::vector<std::string> expected;
        for (uint32_t i = 0; i < copied; ++i) {
            expected.push_back("kick");
            expected.push_back("W1 " + hex(save_block(1) + i, 6) + "=" + hex(area_byte(i), 2));
        }
        EXPECT_EQ(copy_part, expected);
        EXPECT_EQ(s.m.a(3), SAVE_AREA + size);
        EXPECT_EQ(cost, SAVE_TO_COPY + copy_cost(size) + RECORD + CLEANUP_END);
    }
}

// Entered at its A1 load: the settings go wherever A0 points, then the cleanup and the lock.
TEST(SaveGameToBackup, EnteredAtTheRecordCopy) {
    SaveBench s;
    set_backup_lock(0);
    set_backup8(B::backup_current_slot, 5);
    s.slot(6, 0x1234, NO_BLOCK);
    s.m.a(0) = settings_record(4);
    s.m.a(2) = block_word_of(5);
    s.m.d(0) = 0xFFFFFFFF;
    const Cost cost = s.run(SAVE_GAME_TO_BACKUP_RECORD);
    EXPECT_EQ(backup_bytes(settings_record(4), SAVED_SETTINGS), saved_settings());
    EXPECT_EQ(backup16(slot_entry(6)), 0x0000);
    EXPECT_EQ(s.m.d(0), 0xFFFFFF08u);
    EXPECT_EQ(s.m.a(1), AFTER_SETTINGS);
    EXPECT_FALSE(backup_unlocked());
    EXPECT_EQ(s.backup_trace().back(), "lock");
    EXPECT_EQ(cost, (Cost{108, 6} + SLOT_CLEARED + SLOT_WITHOUT_GAME + CLEANUP_END));
}

// Entered inside the cleanup with the flags as found: at the slot compare's branch, the carry
// decides between the lock and the next slot; at the $FFFF compare's branch, Z decides whether
// the slot at A2 is cleared; at the lock, only the lock.
TEST(SaveGameToBackup, EnteredInsideTheCleanup) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t flag;  // index of the flag set, the others clear
        uint8_t d0;
        bool slot6_cleared;
        std::vector<std::string> trace;
    };
    const std::vector<Case> cases = {
        {"slot compare, carry clear", CLEANUP_SLOT_BRANCH, FLAG_Z, 6, false, {"lock"}},
        {"slot compare, carry set", CLEANUP_SLOT_BRANCH, FLAG_C, 6, true,
         {"R2 D0013C", "R2 D0013E", "W2 D0013C=0000", "W2 D0013E=0000", "R2 D00140", "lock"}},
        {"$FFFF compare, equal", SAVE_SLOT_CLEANUP_BRANCH, FLAG_Z, 6, true,
         {"W2 D0013C=0000", "W2 D0013E=0000", "R2 D00140", "lock"}},
        {"$FFFF compare, not equal", SAVE_SLOT_CLEANUP_BRANCH, FLAG_N, 6, false, {"R2 D00140", "lock"}},
        {"the lock", CLEANUP_LOCK, FLAG_Z, 6, false, {"lock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveBench s;
        set_backup_lock(0);
        s.slot(6, 0x1234, NO_BLOCK);
        // At $00AA44 A2 is still on slot 5's block word; at $00AA52 already on slot 6's.
        s.m.a(2) = c.entry == CLEANUP_SLOT_BRANCH ? block_word_of(5) : block_word_of(6);
        s.m.d(0) = c.d0;
        for (int f = FLAG_X; f <= FLAG_C; ++f) s.m.flag(f) = 0;
        s.m.flag(c.flag) = 1;
        s.run(c.entry);
        EXPECT_EQ(backup16(slot_entry(6)), c.slot6_cleared ? 0x0000 : 0x1234);
        EXPECT_EQ(s.backup_trace(), c.trace);
        EXPECT_FALSE(backup_unlocked());
    }
}

// The copy on its own: it leaves backup RAM unlocked, A2 on the slot's block word, A0 one past
// the last byte written, A1 = A3 = the area's end and D0 = the size.
TEST(SaveGameToBackupCopy, LeavesItsRegistersAndBackupUnlocked) {
    SaveBench s(3);
    s.current_slot(4, 2);
    const Cost cost = s.run(COPY_SAVE_AREA_TO_BACKUP);
    EXPECT_EQ(backup_bytes(save_block(2), 4), (std::vector<uint8_t>{0xA0, 0xA1, 0xA2, 0x00}));
    EXPECT_TRUE(backup_unlocked());
    EXPECT_EQ(s.m.a(2), block_word_of(4));
    EXPECT_EQ(s.m.a(0), save_block(2) + 3);
    EXPECT_EQ(s.m.a(1), SAVE_AREA + 3);
    EXPECT_EQ(s.m.a(3), SAVE_AREA + 3);
    EXPECT_EQ(s.m.d(0), 3u);
    EXPECT_EQ(cost, copy_cost(3));
    EXPECT_EQ(s.backup_trace().front(), "R1 D00108");
    EXPECT_EQ(s.backup_trace()[1], "unlock");
}

// The entries inside the copy run it on from their instruction with the registers as found.
TEST(SaveGameToBackupCopy, EntriesInsideTheCopy) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t d0, a0, a1, a2, a3;
        uint32_t dest;     // where the first byte goes
        uint32_t first;    // offset of the first byte in the save area
        uint32_t copied;
        bool unlocks;
    };
    const uint32_t X = 0xDEAD0000;  // a register the entry does not read
    const std::vector<Case> cases = {
        {"slot table", COPY_AT_TABLE, 4 * 3, X, X, X, X, save_block(1), 0, 4, true},
        {"slot index", COPY_AT_INDEX, 4 * 3, X, X, slot_entry(0), X, save_block(1), 0, 4, true},
        {"unlock", COPY_AT_UNLOCK, X, X, X, block_word_of(3), X, save_block(1), 0, 4, true},
        {"size", COPY_AT_SIZE, X, save_block(5), SAVE_AREA + 2, X, X, save_block(5), 2, 4, false},
        {"end pointer", COPY_AT_END, 2, save_block(6), SAVE_AREA + 1, X, X, save_block(6), 1, 2, false},
        {"end sum", COPY_AT_ADDA, 3, save_block(6), SAVE_AREA, X, SAVE_AREA + 2, save_block(6), 0, 5, false},
        {"loop head", COPY_LOOP, X, save_block(7), SAVE_AREA + 4, X, SAVE_AREA + 7, save_block(7), 4, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveBench s(4);
        s.slot(3, 0x0777, 1);
        if (!c.unlocks) set_backup_lock(0);
        s.m.d(0) = c.d0;
        s.m.a(0) = c.a0;
        s.m.a(1) = c.a1;
        s.m.a(2) = c.a2;
        s.m.a(3) = c.a3;
        s.run(c.entry);
        std::vector<uint8_t> expected;
        for (uint32_t i = 0; i < c.copied; ++i) expected.push_back(area_byte(c.first + i));
        expected.push_back(0x00);
        EXPECT_EQ(backup_bytes(c.dest, c.copied + 1), expected);
        EXPECT_EQ(s.m.a(0), c.dest + c.copied);
        EXPECT_TRUE(backup_unlocked());
    }
}

// From the load's address word the bytes run as MOVEP.W $7000(A6),D0, then the size load without
// the MOVEQ: D0's upper half goes into the end pointer. With $FFFF there the end lies below the
// start, so exactly one byte is copied.
TEST(SaveGameToBackupCopy, MisalignedEntryKeepsD0sUpperHalf) {
    SaveBench s(6);
    set_backup_lock(0);
    s.m.d(0) = 0xFFFF1234;
    s.m.a(0) = save_block(3);
    s.m.a(1) = SAVE_AREA;
    s.m.a(6) = 0x104000;
    s.m.write8(0x104000 + 0x7000, 0x5A);
    s.m.write8(0x104000 + 0x7002, 0xC3);
    const Cost cost = s.run(COPY_MISALIGNED);
    std::vector<std::string> movep;
    for (const AccessLogEntry& e : s.log)
        if (!e.is_write && (e.addr & 0xFFFFFF) >= 0x10B000 && (e.addr & 0xFFFFFF) < 0x10B004)
            movep.push_back(hex(e.addr & 0xFFFFFF, 6) + "=" + hex(e.value, 2));
    EXPECT_EQ(movep, (std::vector<std::string>{"10B000=5A", "10B002=C3"}));
    EXPECT_EQ(s.m.d(0), 0xFFFF0006u);
    EXPECT_EQ(s.m.a(3), SAVE_AREA + 6 - 0x10000);
    EXPECT_EQ(backup_bytes(save_block(3), 2), (std::vector<uint8_t>{0xA0, 0x00}));
    EXPECT_EQ(cost, (Cost{38, 4} + COPY_LAST));
}

// A budget exit at the loop head leaves after one byte with the head as the PC; resuming there
// ends exactly as an uncut copy does.
TEST(SaveGameToBackupCopy, BudgetExitResumesAtTheLoopHead) {
    struct Result {
        std::vector<uint8_t> block;
        uint32_t a0, a1, pc;
        Cost cost;
    };
    auto copy = [](bool cut) {
        SaveBench s(5);
        s.current_slot(2, 3);
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), GameMachine::RETURN_SENTINEL);
        const Cost before{cpu.cycles, cpu.instr_count};
        if (cut) {
            s.m.run_block(COPY_SAVE_AREA_TO_BACKUP, 0);
            EXPECT_EQ(s.m.pc(), COPY_LOOP);
            EXPECT_EQ(backup_bytes(save_block(3), 2), (std::vector<uint8_t>{0xA0, 0x00}));
            EXPECT_EQ(s.m.a(1), SAVE_AREA + 1);
            s.m.run_block(COPY_LOOP);
        } else {
            s.m.run_block(COPY_SAVE_AREA_TO_BACKUP);
        }
        return Result{backup_bytes(save_block(3), 6), s.m.a(0), s.m.a(1), s.m.pc(),
                      {cpu.cycles - before.cycles, cpu.instr_count - before.instructions}};
    };
    const Result uncut = copy(false);
    const Result cut = copy(true);
    EXPECT_EQ(cut.block, uncut.block);
    EXPECT_EQ(cut.a0, uncut.a0);
    EXPECT_EQ(cut.a1, uncut.a1);
    EXPECT_EQ(cut.pc, GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(uncut.pc, GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(cut.cost, uncut.cost);
    EXPECT_EQ(uncut.cost, copy_cost(5));
}

}  // namespace
