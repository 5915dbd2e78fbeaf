// The palette-slot records: finding a record by its key, claiming one (the key's own record, or
// the highest-numbered free one) with a capture request, starting a fade or a colour cycle on a
// held key, releasing it, and clearing the whole service; the two entries inside the claim's
// tail. Each case compares the records, the bytes written and their order, and the registers.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t START_SEQUENCE = 0x072EBE;
constexpr uint32_t START_CYCLE = 0x072EDE;
constexpr uint32_t CLAIM = 0x072EFE;
constexpr uint32_t CLAIM_MODE_STORE = 0x072F2C;
constexpr uint32_t CLAIM_INSIDE_MODE_STORE = 0x072F2E;
constexpr uint32_t RELEASE = 0x072F4C;
constexpr uint32_t FIND = 0x072F64;
constexpr uint32_t CLEAR = 0x072F84;

constexpr uint32_t BUFFERS = 0x1090A6;
constexpr uint32_t SLOTS = 0x1094A6;
constexpr uint32_t SLOTS_END = 0x1095A6;

enum { D0 = 0, D1, D2, D3, D4, D5, D6, D7, A0 };

uint32_t record(int n) { return SLOTS + 8 * static_cast<uint32_t>(n); }

struct Slot {
    uint16_t target, key;
    uint8_t mode, rate, count, span;
    bool operator==(const Slot&) const = default;
};

void PrintTo(const Slot& s, std::ostream* os) {
    *os << std::hex << "{target $" << s.target << " key $" << s.key << " mode $" << int(s.mode) << " rate $"
        << int(s.rate) << " count $" << int(s.count) << " span $" << int(s.span) << "}";
}

constexpr Slot FREE = {0, 0xFFFF, 0, 0, 0, 0};

void put_slot(GameMachine& m, int n, const Slot& s) {
    m.write16(record(n), s.target);
    m.write16(record(n) + 2, s.key);
    m.write8(record(n) + 4, s.mode);
    m.write8(record(n) + 5, s.rate);
    m.write8(record(n) + 6, s.count);
    m.write8(record(n) + 7, s.span);
}

Slot slot_at(GameMachine& m, int n) {
    return {m.read16(record(n)), m.read16(record(n) + 2), m.read8(record(n) + 4),
            m.read8(record(n) + 5), m.read8(record(n) + 6), m.read8(record(n) + 7)};
}

// Record n of the fixture holds key $100 + n (keys the cases do not look for), a cycle with a
// pending write-back and fields that differ from record to record.
Slot held(int n, uint16_t key) {
    return {static_cast<uint16_t>(0x40 + n), key, 0x90, static_cast<uint8_t>(n), static_cast<uint8_t>(n + 1), 3};
}
Slot held(int n) { return held(n, static_cast<uint16_t>(0x100 + n)); }

uint8_t buffer_byte(uint32_t at) { return static_cast<uint8_t>(at * 5 + 0x3B); }

void fill_table(GameMachine& m) {
    for (int n = 0; n < 32; ++n) put_slot(m, n, held(n));
    for (uint32_t at = 0; at < 1024; ++at) m.write8(BUFFERS + at, buffer_byte(at));
}

std::vector<Slot> all_slots(GameMachine& m) {
    std::vector<Slot> slots;
    for (int n = 0; n < 32; ++n) slots.push_back(slot_at(m, n));
    return slots;
}

void expect_buffers_kept(GameMachine& m) {
    for (uint32_t at = 0; at < 1024; ++at)
        if (m.read8(BUFFERS + at) != buffer_byte(at)) {
            ADD_FAILURE() << "buffer byte $" << std::hex << BUFFERS + at << " changed";
            return;
        }
}

struct Access {
    uint32_t addr;
    uint8_t size;  // 1 byte, 2 word
    uint32_t value;
    bool operator==(const Access&) const = default;
};

void PrintTo(const Access& a, std::ostream* os) {
    *os << std::hex << "{$" << a.addr << (a.size == 1 ? ".b $" : ".w $") << a.value << "}";
}

struct Accesses {
    std::vector<Access> reads, writes;  // outside the stack
};

// Calls the routine at entry as a subroutine with every access recorded; keeps the accesses
// that do not touch the stack.
Accesses call_recorded(GameMachine& m, uint32_t entry) {
    const uint32_t stack_top = m.a(7);
    access_log_begin();
    const bool returned = m.call(entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_TRUE(returned);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    Accesses seen;
    for (size_t i = 0; i < count; ++i) {
        if (log[i].addr >= stack_top - 16 && log[i].addr < stack_top) continue;
        (log[i].is_write ? seen.writes : seen.reads).push_back({log[i].addr, log[i].size, log[i].value});
    }
    return seen;
}

// Registers with a marker in every byte the routines must not confuse with their own values.
void mark_registers(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0xA5A50000u | static_cast<uint32_t>(r * 0x1111);
    for (int r = 0; r < 7; ++r) m.a(r) = 0x00C00000u + static_cast<uint32_t>(r * 0x10);
    m.a(5) = 0x108000;
}

// ---- clear_palette_slots -----------------------------------------------------------------

TEST(ClearPaletteSlots, ZeroesEveryBufferAndFreesEveryRecordInAscendingOrder) {
    GameMachine m;
    fill_table(m);
    m.write8(BUFFERS - 1, 0x5A);  // the bytes on either side are not the service's
    m.write16(SLOTS_END, 0x1234);
    mark_registers(m);
    const std::vector<uint32_t> before = registers();

    const Accesses seen = call_recorded(m, CLEAR);

    std::vector<Access> expected;
    for (uint32_t at = 0; at < 1024; at += 2) expected.push_back({BUFFERS + at, 2, 0});
    for (int n = 0; n < 32; ++n) {
        expected.push_back({record(n), 2, 0x0000});
        expected.push_back({record(n) + 2, 2, 0xFFFF});
        expected.push_back({record(n) + 4, 2, 0});
        expected.push_back({record(n) + 6, 2, 0});
    }
    EXPECT_EQ(seen.writes, expected);
    EXPECT_EQ(all_slots(m), std::vector<Slot>(32, FREE));
    EXPECT_EQ(m.read8(BUFFERS - 1), 0x5A);
    EXPECT_EQ(m.read16(SLOTS_END), 0x1234);
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(m.d(6), 0x0000FFFFu);
    EXPECT_EQ(m.a(0), SLOTS_END);
    expect_registers_kept(before, {D0, D6, A0});
}

// ---- claim_palette_slot ------------------------------------------------------------------

struct ClaimCase {
    const char* what;
    std::vector<int> free;           // records made free
    std::vector<int> holding_key;    // records that hold the claimed key
    int slot;                        // the record claimed
    uint16_t last_free_offset;       // D4.w
    uint16_t last_key_read;          // D3.w
};

constexpr uint16_t KEY = 0x0033;

const ClaimCase claim_cases[] = {
    {"the key's own record 5, records 0-4 free below it", {0, 1, 2, 3, 4}, {5}, 5, 4 * 8, KEY},
    {"no record holds the key, records 3 and 20 free: the higher one", {3, 20}, {}, 20, 20 * 8, 0x011F},
    {"records 7 and 12 hold the key: the scan ends at 7, a free record above unseen", {30}, {7, 12}, 7, 0xFFFF, KEY},
    {"every record free: the last one", {}, {}, 31, 31 * 8, 0xFFFF},
};

TEST(ClaimPaletteSlot, TakesTheKeysRecordElseTheHighestFreeOneWithACaptureRequest) {
    for (const ClaimCase& c : claim_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_table(m);
        if (c.free.empty() && c.holding_key.empty())
            for (int n = 0; n < 32; ++n) put_slot(m, n, FREE);
        for (int n : c.free) put_slot(m, n, FREE);
        for (int n : c.holding_key) put_slot(m, n, held(n, KEY));
        const std::vector<Slot> slots_before = all_slots(m);
        mark_registers(m);
        m.d(1) = 0xFFFF0000u | KEY;
        m.d(2) = 0xEEEE0077u;  // target
        set_ccr(m, 0x1B);      // X, N, V and C set: the claim clears them
        const std::vector<uint32_t> before = registers();

        const Accesses seen = call_recorded(m, CLAIM);

        const uint32_t r = record(c.slot);
        const std::vector<Access> expected = {
            {r + 2, 2, KEY}, {r, 2, 0x0077}, {r + 4, 1, 0x20}, {r + 5, 1, 0}, {r + 6, 1, 0x20}};
        EXPECT_EQ(seen.writes, expected) << "key, target, then mode, rate and count";
        std::vector<Slot> slots_after = slots_before;
        slots_after[c.slot] = {0x0077, KEY, 0x20, 0, 0x20, slots_before[c.slot].span};
        EXPECT_EQ(all_slots(m), slots_after);
        expect_buffers_kept(m);
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(c.slot)) << "the slot index as a whole long";
        EXPECT_EQ(m.d(7), 0u);
        EXPECT_EQ(ccr(), 0x04) << "Z alone";
        EXPECT_EQ(m.a(0), SLOTS);
        EXPECT_EQ(m.d(3), (before[D3] & 0xFFFF0000u) | c.last_key_read);
        EXPECT_EQ(m.d(4), (before[D4] & 0xFFFF0000u) | c.last_free_offset);
        expect_registers_kept(before, {D0, D3, D4, D7, A0});
    }
}

TEST(ClaimPaletteSlot, SuccessiveNewKeysAfterAClearTakeSlots31Down) {
    GameMachine m;
    ASSERT_TRUE(m.call(CLEAR));
    const uint16_t keys[] = {10, 11, 12, 13, 10};
    const uint32_t slots[] = {31, 30, 29, 28, 31};  // the last claim finds key 10's own record
    for (int i = 0; i < 5; ++i) {
        m.d(1) = keys[i];
        m.d(2) = 0x0100 + keys[i];
        ASSERT_TRUE(m.call(CLAIM));
        EXPECT_EQ(m.d(0), slots[i]) << "claim " << i;
        EXPECT_EQ(m.d(7), 0u);
    }
    EXPECT_EQ(slot_at(m, 27), FREE);
}

TEST(ClaimPaletteSlot, FullTableOfOtherKeysWritesNothing) {
    GameMachine m;
    fill_table(m);
    mark_registers(m);
    m.d(1) = 0x0000FFFEu;  // a key no record holds
    const std::vector<uint32_t> before = registers();

    const Accesses seen = call_recorded(m, CLAIM);

    EXPECT_TRUE(seen.writes.empty());
    std::vector<Slot> expected;
    for (int n = 0; n < 32; ++n) expected.push_back(held(n));
    EXPECT_EQ(all_slots(m), expected);
    EXPECT_EQ(m.d(7), 0xFFFFFFFFu);
    EXPECT_EQ(m.flag(FLAG_N), 1);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.d(0), 0x00000100u);
    EXPECT_EQ(m.a(0), SLOTS);
    EXPECT_EQ(m.d(3), (before[D3] & 0xFFFF0000u) | 0x011F);
    EXPECT_EQ(m.d(4), (before[D4] & 0xFFFF0000u) | 0xFFFF);
    expect_registers_kept(before, {D0, D3, D4, D7, A0});
}

// The claim's tail entered at the mode store, and two bytes into it, where the words decode as
// ORI.B #$04,-(A0): the tail's two byte stores then land one byte lower.
TEST(ClaimPaletteSlot, TailEntriesAtAndInsideTheModeStore) {
    struct Case {
        const char* what;
        uint32_t entry;
        std::vector<Access> writes;  // the slot is record 10
        uint32_t a0;
        uint8_t byte_before_table;
        Slot slot;
    };
    const uint32_t r = record(10);
    const Case cases[] = {
        {"at the mode store", CLAIM_MODE_STORE, {{r + 4, 1, 0x20}, {r + 5, 1, 0}, {r + 6, 1, 0x20}}, SLOTS, 0x41,
         {0x4A, 0x10A, 0x20, 0, 0x20, 3}},
        {"inside the mode store", CLAIM_INSIDE_MODE_STORE, {{SLOTS - 1, 1, 0x45}, {r + 4, 1, 0}, {r + 5, 1, 0x20}},
         SLOTS - 1, 0x45, {0x4A, 0x10A, 0, 0x20, 11, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_table(m);
        m.write8(SLOTS - 1, 0x41);  // the last byte of buffer 31
        mark_registers(m);
        m.a(0) = SLOTS;
        m.d(0) = 0x12340000u | 10 * 8;
        const std::vector<uint32_t> before = registers();

        const Accesses seen = call_recorded(m, c.entry);

        EXPECT_EQ(seen.writes, c.writes);
        EXPECT_EQ(slot_at(m, 10), c.slot);
        EXPECT_EQ(m.read8(SLOTS - 1), c.byte_before_table);
        EXPECT_EQ(m.a(0), c.a0);
        EXPECT_EQ(m.d(0), 0x12340000u | 10) << "a word shift: the upper word stays";
        EXPECT_EQ(m.d(7), 0u);
        EXPECT_EQ(ccr(), 0x04);
        expect_registers_kept(before, {D0, D7, A0});
    }
}

// ---- find_palette_slot and the routines that use it ----------------------------------------

// The fixture table with KEY held by records 7 and 12.
void fill_table_with_key_twice(GameMachine& m) {
    fill_table(m);
    put_slot(m, 7, held(7, KEY));
    put_slot(m, 12, held(12, KEY));
}

// What find_palette_slot gives for the record found (-1: none), also through its callers; they
// pass on its N flag, the stores after a find set Z their own way.
void expect_find_result(GameMachine& m, int found) {
    const bool hit = found >= 0;
    EXPECT_EQ(m.a(0), hit ? record(found) : SLOTS_END);
    EXPECT_EQ(m.d(7), hit ? 0u : 0xFFFFFFFFu);
    EXPECT_EQ(m.d(4), hit ? static_cast<uint32_t>(31 - found) : 0x0000FFFFu) << "a whole long";
    EXPECT_EQ(m.flag(FLAG_N), hit ? 0 : 1);
}

TEST(FindPaletteSlot, ReadsOneKeyPerRecordUpToTheFirstEqualOne) {
    struct Case {
        const char* what;
        uint16_t key;
        int found;  // -1: none
    };
    const Case cases[] = {
        {"record 0", 0x0100, 0},
        {"record 31", 0x011F, 31},
        {"records 7 and 12 hold it: the lower one", KEY, 7},
        {"a key that no record holds", 0x0033 ^ 0x8000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_table_with_key_twice(m);
        mark_registers(m);
        m.d(0) = 0xFFFF0000u | c.key;
        const std::vector<uint32_t> before = registers();

        const Accesses seen = call_recorded(m, FIND);

        const int last_read = c.found < 0 ? 31 : c.found;
        std::vector<Access> reads;
        for (int n = 0; n <= last_read; ++n) reads.push_back({record(n) + 2, 2, slot_at(m, n).key});
        EXPECT_EQ(seen.reads, reads);
        EXPECT_TRUE(seen.writes.empty());
        expect_find_result(m, c.found);
        EXPECT_EQ(m.flag(FLAG_Z), c.found >= 0 ? 1 : 0);
        expect_registers_kept(before, {D4, D7, A0});
    }
}

// Start a fade, start a cycle and release: the record in hand and the stores into it, in order.
struct StartCase {
    const char* what;
    uint32_t entry;
    uint32_t d1, d2;
    std::vector<Access> (*writes)(uint32_t record);
    Slot (*result)(const Slot& before);
};

const StartCase start_cases[] = {
    {"a fade: mode first, the pending write-back and cycle dropped", START_SEQUENCE, 0xFFFFFF06, 0xEEEE0123,
     [](uint32_t r) { return std::vector<Access>{{r + 4, 1, 0x40}, {r, 2, 0x0123}, {r + 5, 1, 6}, {r + 6, 1, 0x20}}; },
     [](const Slot& s) { return Slot{0x0123, s.key, 0x40, 6, 0x20, s.span}; }},
    {"a cycle: count starts at rate", START_CYCLE, 0xFFFFFF05, 0xEEEEEE0F,
     [](uint32_t r) { return std::vector<Access>{{r + 4, 1, 0x10}, {r + 7, 1, 0x0F}, {r + 5, 1, 5}, {r + 6, 1, 5}}; },
     [](const Slot& s) { return Slot{s.target, s.key, 0x10, 5, 5, 0x0F}; }},
    {"a cycle with rate 0: count 0, a rotation on every pass", START_CYCLE, 0xFFFFFF00, 0xEEEEEE03,
     [](uint32_t r) { return std::vector<Access>{{r + 4, 1, 0x10}, {r + 7, 1, 3}, {r + 5, 1, 0}, {r + 6, 1, 0}}; },
     [](const Slot& s) { return Slot{s.target, s.key, 0x10, 0, 0, 3}; }},
    {"a release: target 0, key $FFFF, the rest 0, as four word writes", RELEASE, 0xFFFFFFFF, 0xEEEEEEEE,
     [](uint32_t r) { return std::vector<Access>{{r, 2, 0}, {r + 2, 2, 0xFFFF}, {r + 4, 2, 0}, {r + 6, 2, 0}}; },
     [](const Slot&) { return FREE; }},
};

TEST(PaletteSlotStarts, ActOnTheLowerRecordThatHoldsTheKey) {
    for (const StartCase& c : start_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_table_with_key_twice(m);
        std::vector<Slot> expected = all_slots(m);
        expected[7] = c.result(expected[7]);
        mark_registers(m);
        m.d(0) = 0xFFFF0000u | KEY;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        const std::vector<uint32_t> before = registers();

        const Accesses seen = call_recorded(m, c.entry);

        EXPECT_EQ(seen.writes, c.writes(record(7)));
        EXPECT_EQ(all_slots(m), expected) << "record 12 with the same key untouched";
        expect_buffers_kept(m);
        expect_find_result(m, 7);
        expect_registers_kept(before, {D4, D7, A0});
    }
}

TEST(PaletteSlotStarts, KeyThatNoRecordHoldsChangesNothing) {
    for (const StartCase& c : start_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_table(m);
        const std::vector<Slot> slots_before = all_slots(m);
        mark_registers(m);
        m.d(0) = 0x0000FFFFu;  // no claimed record holds $FFFF, and none is free
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        const std::vector<uint32_t> before = registers();

        const Accesses seen = call_recorded(m, c.entry);

        EXPECT_TRUE(seen.writes.empty());
        EXPECT_EQ(all_slots(m), slots_before);
        expect_find_result(m, -1);
        expect_registers_kept(before, {D4, D7, A0});
    }
}

}  // namespace
