// The raster record list: appending records in key order (equal keys behind), moving a record
// found by its identity to a new key, the identity that no record carries, the registers and
// flags each routine leaves, the order of the link's accesses, the costs by the walks' lengths,
// and a walk left at its budget exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "logged_accesses.h"

namespace {

constexpr uint32_t PROGRAM_RASTER_TIMER = 0x002344, APPEND_RASTER_RECORD = 0x0023A6;
constexpr uint32_t MOVE_RASTER_RECORD = 0x0023CA, DETACH_RASTER_RECORD = 0x0023DE;
constexpr uint32_t LINK_RASTER_RECORD = 0x002412;
constexpr uint32_t RECORDS = 0x1056D4, RECORDS_END = 0x105760;
constexpr uint16_t TAIL = 14;

struct Record {
    uint16_t key, next, prev, param, index;
    uint32_t target;
    bool operator==(const Record&) const = default;
};

void PrintTo(const Record& r, std::ostream* os) {
    *os << std::hex << "{key $" << r.key << " next $" << r.next << " prev $" << r.prev << " param $" << r.param
        << " index $" << r.index << " target $" << r.target << "}";
}

Record record(const GameMachine& m, uint16_t offset) {
    const uint32_t at = RECORDS + offset;
    return {m.read16(at), m.read16(at + 2), m.read16(at + 4), m.read16(at + 6), m.read16(at + 8), m.read32(at + 10)};
}

// The offsets of the records between head and tail along the next links; each prev link must
// point back along the same chain.
std::vector<uint16_t> chain(const GameMachine& m) {
    std::vector<uint16_t> out;
    uint16_t previous = 0;
    for (uint16_t at = m.read16(RECORDS + 2); at != TAIL; at = m.read16(RECORDS + at + 2)) {
        EXPECT_EQ(m.read16(RECORDS + at + 4), previous) << "prev of record " << at;
        if (out.size() > 10) {
            ADD_FAILURE() << "the chain does not reach the tail";
            break;
        }
        out.push_back(at);
        previous = at;
    }
    EXPECT_EQ(m.read16(RECORDS + TAIL + 4), previous) << "the tail's prev";
    return out;
}

// A distinct identity and target per key and place, so that a record's fields show which call
// wrote them.
uint16_t param_for(uint16_t n) { return static_cast<uint16_t>(0x0100 + n); }
uint32_t target_for(uint16_t n) { return 0x00105762u + 0x100u * n; }

void set_inputs(GameMachine& m, uint16_t key, uint16_t param, uint16_t index, uint32_t target) {
    m.d(7) = 0x77770000u | key;
    m.d(6) = 0x66660000u | param;
    m.d(5) = 0x55550000u | index;
    m.a(3) = target;
}

void append(GameMachine& m, uint16_t key, uint16_t param, uint16_t index, uint32_t target) {
    set_inputs(m, key, param, index, target);
    ASSERT_TRUE(m.call(APPEND_RASTER_RECORD));
}

// A reset list with one record per key, the n-th with param_for(n), index 4 and target_for(n).
void list_of(GameMachine& m, const std::vector<uint16_t>& keys) {
    ASSERT_TRUE(m.call(PROGRAM_RASTER_TIMER));
    for (uint16_t n = 0; n < keys.size(); ++n) append(m, keys[n], param_for(n), 4, target_for(n));
}

constexpr uint16_t offset_of(uint16_t n) { return static_cast<uint16_t>(28 + 14 * n); }

TEST(AppendRasterRecord, LinksInKeyOrderWithEqualKeysBehind) {
    GameMachine m;
    list_of(m, {5, 3, 5});
    m.d(4) = 0x44440000;
    m.d(3) = 0x33333333;
    m.d(2) = 0x2222FFFF;
    set_inputs(m, 0, 0x0203, 0, 0x00106764);
    set_ccr(m, 0x1F);
    const std::vector<uint32_t> before = registers();
    Counters start = counters();
    ASSERT_TRUE(m.call(APPEND_RASTER_RECORD));

    EXPECT_EQ(chain(m), (std::vector<uint16_t>{70, 42, 28, 56}));
    EXPECT_EQ(m.read16(RECORDS_END), 84);
    EXPECT_EQ(record(m, 28), (Record{5, 56, 42, param_for(0), 4, target_for(0)}));
    EXPECT_EQ(record(m, 56), (Record{5, TAIL, 28, param_for(2), 4, target_for(2)}));
    EXPECT_EQ(record(m, 70), (Record{0, 42, 0, 0x0203, 0, 0x00106764}));

    EXPECT_EQ(m.a(1), 0x001056D4u);
    EXPECT_EQ(m.d(4), 0x44440046u) << "the new record's offset, high word kept";
    EXPECT_EQ(m.d(3), 42u) << "its successor, high word cleared";
    EXPECT_EQ(m.d(2), 0x22220000u) << "its predecessor, the head";
    expect_registers_kept(before, {1, 2, 3, 4, 9});
    EXPECT_EQ(ccr(), 0x00) << "X from the end offset's addition, N and Z from the offset";
    expect_added(start, 226 + 38 * 1, 16 + 3 * 1);
}

// The link walks k records along the chain to the first key above the new one: 226 + 38k
// cycles and 16 + 3k instructions for the whole append.
TEST(AppendRasterRecord, CostGrowsWithThePlaceInTheChain) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        uint16_t key;
        std::vector<uint16_t> expected;
        int64_t k;
    };
    const Case cases[] = {
        {"into the empty list", {}, 7, {28}, 1},
        {"in front of a higher key", {9}, 2, {42, 28}, 1},
        {"behind an equal key", {5}, 5, {28, 42}, 2},
        {"behind two lower keys", {1, 2}, 3, {28, 42, 56}, 3},
        {"key $FFFE behind everything", {0, 0xFFFD, 7}, 0xFFFE, {28, 56, 42, 70}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        list_of(m, c.keys);
        Counters start = counters();
        append(m, c.key, 0x0300, 0, 0x00105762);
        EXPECT_EQ(chain(m), c.expected);
        expect_added(start, 226 + 38 * c.k, static_cast<uint64_t>(16 + 3 * c.k));
    }
}

// The new record's fields, then the predecessor's next, the new prev, the new next and the
// successor's prev, with the link's one read before them.
TEST(AppendRasterRecord, WritesTheRecordThenTheFourLinks) {
    GameMachine m;
    list_of(m, {1, 9});
    const uint32_t stack = m.a(7);
    access_log_begin();
    append(m, 4, 0x0123, 4, 0x00100F00);
    std::vector<LoggedAccess> seen;
    for (const LoggedAccess& a : end_access_log(stack, 8))
        if (a.addr >= RECORDS && a.addr < RECORDS_END + 2) seen.push_back(a);
    const uint32_t r = RECORDS + 56;
    const std::vector<LoggedAccess> expected = {
        {false, RECORDS_END, 56, 2},     {false, RECORDS_END, 56, 2},     {true, RECORDS_END, 70, 2},
        {true, r, 4, 2},                 {true, r + 6, 0x0123, 2},        {true, r + 8, 4, 2},
        {true, r + 10, 0x0010, 2},       {true, r + 12, 0x0F00, 2},
        // the walk: the head's next (28), its key 1; record 28's next (42), its key 9: stop
        {false, RECORDS + 2, 28, 2},     {false, RECORDS + 28, 1, 2},     {false, RECORDS + 30, 42, 2},
        {false, RECORDS + 42, 9, 2},     {false, RECORDS + 46, 28, 2},
        {true, RECORDS + 30, 56, 2},     {true, r + 4, 28, 2},            {true, r + 2, 42, 2},
        {true, RECORDS + 46, 56, 2},
    };
    EXPECT_EQ(seen, expected);
}

TEST(AppendRasterRecord, TheEighthRecordFillsTheStorage) {
    GameMachine m;
    list_of(m, {8, 7, 6, 5, 4, 3, 2});
    append(m, 1, 0x0400, 0, 0x00100F00);
    EXPECT_EQ(m.d(4) & 0xFFFF, 126u);
    EXPECT_EQ(m.read16(RECORDS_END), 140);
    EXPECT_EQ(chain(m), (std::vector<uint16_t>{126, 112, 98, 84, 70, 56, 42, 28}));
    EXPECT_EQ(record(m, 126), (Record{1, 112, 0, 0x0400, 0, 0x00100F00}));
}

// A budget exit inside the link's walk leaves the record filled in and the end offset advanced,
// but the record unlinked; resuming at the loop head finishes the link.
TEST(AppendRasterRecord, ABudgetExitInTheWalkLeavesTheRecordUnlinked) {
    GameMachine m;
    list_of(m, {1, 2});
    m.d(7) = 5;
    m.d(6) = 0x0500;
    m.d(5) = 4;
    m.a(3) = 0x00100E00;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(APPEND_RASTER_RECORD);
    ASSERT_EQ(m.pc(), LINK_RASTER_RECORD);
    m.run_block(LINK_RASTER_RECORD, 0);
    EXPECT_EQ(m.pc(), 0x002414u);
    EXPECT_EQ(m.read16(RECORDS_END), 70);
    EXPECT_EQ(record(m, 56).key, 5);
    EXPECT_EQ(record(m, 56).target, 0x00100E00u);
    EXPECT_EQ(chain(m), (std::vector<uint16_t>{28, 42}));
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(chain(m), (std::vector<uint16_t>{28, 42, 56}));
}

// Moving the n-th appended record (identity param_for(n):4) of a list to a new key. j: the
// place of the record in the search, k: the link's walk after it is detached.
TEST(MoveRasterRecord, RelinksTheFirstRecordWithTheIdentityBehindEqualKeys) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        uint16_t moved;  // n of the identity moved
        uint16_t key;
        std::vector<uint16_t> expected;
        int64_t j, k;
    };
    const Case cases[] = {
        {"key 3 to 5: behind both fives", {5, 3, 5, 0}, 1, 5, {70, 28, 56, 42}, 2, 4},
        {"to the key it has: behind the other five", {5, 3, 5, 0}, 0, 5, {70, 42, 56, 28}, 3, 4},
        {"to the front", {5, 3, 5, 0}, 2, 1, {70, 56, 42, 28}, 4, 2},
        {"the only record", {9}, 0, 2, {28}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        list_of(m, c.keys);
        const uint16_t at = offset_of(c.moved);
        const Record old = record(m, at);
        m.d(7) = 0x77770000u | c.key;
        m.d(6) = 0x66660000u | param_for(c.moved);
        m.d(5) = 0x55550000u | 4u;
        m.d(4) = 0x44444444;
        set_ccr(m, 0x1F);
        Counters start = counters();
        ASSERT_TRUE(m.call(MOVE_RASTER_RECORD));

        EXPECT_EQ(chain(m), c.expected);
        EXPECT_EQ(record(m, at).key, c.key);
        EXPECT_EQ(record(m, at).target, old.target);
        EXPECT_EQ(m.read16(RECORDS_END), offset_of(static_cast<uint16_t>(c.keys.size())));
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(param_for(c.moved)) << 16 | 4u);
        EXPECT_EQ(m.d(4), at);
        EXPECT_EQ(m.a(1), 0x001056D4u);
        EXPECT_EQ(ccr(), 0x10) << "X kept, N Z V C from the offset";
        expect_added(start, 270 + 56 * c.j + 38 * c.k, static_cast<uint64_t>(23 + 4 * c.j + 3 * c.k));
    }
}

TEST(MoveRasterRecord, TwoRecordsWithOneIdentityMoveTheFirstInTheChain) {
    GameMachine m;
    ASSERT_TRUE(m.call(PROGRAM_RASTER_TIMER));
    append(m, 6, 0x0042, 4, 0x00100E00);  // at 28, second in the chain
    append(m, 2, 0x0042, 4, 0x00100F00);  // at 42, first
    m.d(7) = 8;
    m.d(6) = 0x0042;
    m.d(5) = 4;
    ASSERT_TRUE(m.call(MOVE_RASTER_RECORD));
    EXPECT_EQ(chain(m), (std::vector<uint16_t>{28, 42}));
    EXPECT_EQ(record(m, 42).key, 8);
    EXPECT_EQ(record(m, 28).key, 6);
}

// An identity that no record carries: every record compared, the tail's included, nothing
// written, D4 = 0 and Z set; D2 and D3 as they were.
TEST(MoveRasterRecord, AnUnknownIdentityChangesNothing) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        uint16_t param, index;
        int64_t m;  // identities compared
    };
    const Case cases[] = {
        {"four records", {5, 3, 5, 0}, param_for(1), 0, 5},
        {"the empty list", {}, param_for(0), 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        list_of(m, c.keys);
        std::vector<uint16_t> storage;
        for (uint32_t at = RECORDS; at < RECORDS_END + 2; at += 2) storage.push_back(m.read16(at));
        m.d(7) = 1;
        m.d(6) = 0x66660000u | c.param;
        m.d(5) = 0x55550000u | c.index;
        m.d(4) = 0x44444444;
        m.d(3) = 0x33333333;
        m.d(2) = 0x22222222;
        set_ccr(m, 0x1B);
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        access_log_begin();
        ASSERT_TRUE(m.call(MOVE_RASTER_RECORD));
        for (const LoggedAccess& a : writes_of(end_access_log(before[15], 8)))
            EXPECT_FALSE(a.addr >= RECORDS && a.addr < RECORDS_END + 2) << std::hex << "write to $" << a.addr;
        std::vector<uint16_t> after;
        for (uint32_t at = RECORDS; at < RECORDS_END + 2; at += 2) after.push_back(m.read16(at));
        EXPECT_EQ(after, storage);
        EXPECT_EQ(m.d(4), 0u);
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(c.param) << 16 | c.index);
        expect_registers_kept(before, {0, 4, 9});
        EXPECT_EQ(ccr(), 0x14) << "X kept, Z set";
        expect_added(start, 110 + 56 * c.m, static_cast<uint64_t>(12 + 4 * c.m));
    }
}

// The detach alone: the record's neighbours joined, its own links and storage left, its key
// replaced; D2 and D3 its old prev and next.
TEST(DetachRasterRecord, UnlinksTheRecordAndKeepsItsOwnLinks) {
    GameMachine m;
    list_of(m, {1, 2, 3});
    m.a(1) = RECORDS;
    m.d(7) = 0x0099;
    m.d(6) = param_for(1);
    m.d(5) = 4;
    m.d(3) = 0x33330000;
    m.d(2) = 0x22220000;
    Counters start = counters();
    ASSERT_TRUE(m.call(DETACH_RASTER_RECORD));
    EXPECT_EQ(chain(m), (std::vector<uint16_t>{28, 56}));
    EXPECT_EQ(record(m, 42), (Record{0x0099, 56, 28, param_for(1), 4, target_for(1)}));
    EXPECT_EQ(m.d(2), 0x2222001Cu);
    EXPECT_EQ(m.d(3), 0x33330038u);
    EXPECT_EQ(m.d(4), 42u);
    EXPECT_EQ(ccr() & 0x0F, 0x00);
    EXPECT_EQ(m.read16(RECORDS_END), 70);
    expect_added(start, 108 + 56 * 2, 11 + 4 * 2);
}

// The link compares with D7, not with the key stored in the record.
TEST(LinkRasterRecord, PlacesByD7NotByTheStoredKey) {
    GameMachine m;
    list_of(m, {1, 5, 9});
    m.write16(RECORDS_END, 84);
    m.write16(RECORDS + 70, 0x0008);  // a record outside the chain, its stored key 8
    m.a(1) = RECORDS;
    m.d(4) = 70;
    m.d(7) = 2;
    Counters start = counters();
    ASSERT_TRUE(m.call(LINK_RASTER_RECORD));
    EXPECT_EQ(chain(m), (std::vector<uint16_t>{28, 70, 42, 56}));
    EXPECT_EQ(m.d(3), 42u);
    EXPECT_EQ(m.d(2) & 0xFFFF, 28u);
    expect_added(start, 92 + 38 * 2, 7 + 3 * 2);
}

}  // namespace
