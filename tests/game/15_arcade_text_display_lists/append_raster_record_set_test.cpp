// append_raster_record_set: one raster record per display list whose word is not negative, keyed
// by the word, with the list number, handler index 0 and the list's start; raster_slot_mask gains
// the lists' bits and display_list_enable receives the whole mask. Then the resume entries, which
// take the N flag and D6 as they find them, and the entry inside list 1's handler index.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t APPEND_RASTER_RECORD_SET = 0x002436, APPEND_RASTER_RECORD = 0x0023A6;
constexpr uint32_t PROGRAM_RASTER_TIMER = 0x002344;
constexpr uint32_t RASTER_SLOT_MASK = 0x1051E4, DISPLAY_LIST_ENABLE = 0x1051E5;
constexpr uint32_t RECORDS = 0x1056D4, RECORDS_END = 0x105760;
constexpr uint32_t LIST_0 = 0x105762, LIST_1 = 0x106764, LIST_2 = 0x106F66;
constexpr uint32_t WORDS = 0x101000;  // the three parameter words

// What append_raster_record is handed, seen by a stand-in at its address.
struct Handed {
    uint32_t return_address;
    uint32_t d7, d6, d5, a3, a0;
    bool z;  // Z after the BSET: the list's bit was clear before
    bool operator==(const Handed&) const = default;
};

void PrintTo(const Handed& h, std::ostream* os) {
    *os << std::hex << "{ret $" << h.return_address << " D7 $" << h.d7 << " D6 $" << h.d6 << " D5 $" << h.d5
        << " A3 $" << h.a3 << " A0 $" << h.a0 << " Z " << h.z << "}";
}

constexpr uint32_t D7_HIGH = 0xABCD0000, D6_HIGH = 0x66660000, D5_HIGH = 0x55550000;

// A stand-in for append_raster_record that records what it is handed and, as the real one does,
// leaves X = 0 from its end-offset addition.
void record_appends(GameMachine& m, std::vector<Handed>& handed) {
    m.stand_in(
        APPEND_RASTER_RECORD,
        [&handed](GameMachine& g) {
            handed.push_back({g.read32(g.a(7)), g.d(7), g.d(6), g.d(5), g.a(3), g.a(0), g.flag(FLAG_Z) != 0});
            g.flag(FLAG_X) = 0;
        },
        0);
}

void put_words(GameMachine& m, uint16_t w0, uint16_t w1, uint16_t w2) {
    m.write16(WORDS, w0);
    m.write16(WORDS + 2, w1);
    m.write16(WORDS + 4, w2);
    m.a(0) = WORDS;
}

TEST(AppendRasterRecordSet, OneRecordPerListWhoseWordIsNotNegative) {
    struct Case {
        const char* what;
        uint16_t words[3];
        uint8_t mask_before;
        std::vector<Handed> handed;
        uint8_t mask_after;
        uint8_t ccr_after;  // N and Z from the copied byte; X = 0 after a call, else as on entry (1)
        int64_t cycles;
        uint64_t instructions;
    };
    auto h = [](uint32_t ret, uint16_t key, uint16_t list, uint32_t target, uint32_t a0, bool z) {
        return Handed{ret, D7_HIGH | key, D6_HIGH | list, D5_HIGH, target, a0, z};
    };
    const Case cases[] = {
        {"all three",
         {0x0010, 0x7FFF, 0x0001},
         0x00,
         {h(0x2450, 0x0010, 0, LIST_0, WORDS + 2, true), h(0x246A, 0x7FFF, 1, LIST_1, WORDS + 4, true),
          h(0x2484, 0x0001, 2, LIST_2, WORDS + 6, true)},
         0x07, 0x00, 270, 23},
        {"a word of 0 is a key; bits 3-7 and an already set bit stay, Z reports the old bit",
         {0x0000, 0x8000, 0x0005},
         0xF9,
         {h(0x2450, 0x0000, 0, LIST_0, WORDS + 2, false), h(0x2484, 0x0005, 2, LIST_2, WORDS + 6, true)},
         0xFD, 0x08, 78 + 96 + 36, 7 + 9 + 2},
        {"list 1 alone",
         {0xFFFF, 0x1234, 0x8001},
         0x00,
         {h(0x246A, 0x1234, 1, LIST_1, WORDS + 4, true)},
         0x02, 0x00, 96 + 54, 9 + 4},
        {"list 2 alone",
         {0x8000, 0xC000, 0x0003},
         0x40,
         {h(0x2484, 0x0003, 2, LIST_2, WORDS + 6, true)},
         0x44, 0x00, 114 + 36, 11 + 2},
        {"none: the mask is copied as it was", {0x8000, 0xFFFF, 0x8000}, 0x00, {}, 0x00, 0x14, 90, 8},
        {"none, with bits of other code", {0x9000, 0xA000, 0xB000}, 0x88, {}, 0x88, 0x18, 90, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<Handed> handed;
        record_appends(m, handed);
        put_words(m, c.words[0], c.words[1], c.words[2]);
        m.d(7) = D7_HIGH;
        m.d(6) = D6_HIGH | 0x0999;
        m.d(5) = D5_HIGH | 0x0888;
        m.a(3) = 0x00FEDCBA;
        m.write8(RASTER_SLOT_MASK, c.mask_before);
        m.write8(DISPLAY_LIST_ENABLE, 0x5A);
        set_ccr(m, 0x13);  // X and C and V set, so that a kept or cleared flag shows
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        ASSERT_TRUE(m.call(APPEND_RASTER_RECORD_SET));

        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(m.read8(RASTER_SLOT_MASK), c.mask_after);
        EXPECT_EQ(m.read8(DISPLAY_LIST_ENABLE), c.mask_after);
        EXPECT_EQ(ccr(), c.ccr_after);
        EXPECT_EQ(m.a(0), WORDS + 6) << "all three words are read on every path";
        EXPECT_EQ(m.d(7), D7_HIGH | c.words[2]) << "the third word, high word kept";
        if (c.handed.empty()) {
            expect_registers_kept(before, {7, 8});
        } else {
            EXPECT_EQ(m.d(6), c.handed.back().d6);
            EXPECT_EQ(m.d(5), D5_HIGH);
            EXPECT_EQ(m.a(3), c.handed.back().a3);
            expect_registers_kept(before, {5, 6, 7, 8, 11});
        }
        EXPECT_EQ(m.a(7), before[15]) << "the return address popped";
        expect_added(start, c.cycles, c.instructions);
    }
}

// With the real append: the set's records land in the raster record list by key among a display
// slot's record, and carry what the frame's sprite-control update hands to routine 0.
TEST(AppendRasterRecordSet, RecordsJoinTheListInKeyOrder) {
    GameMachine m;
    ASSERT_TRUE(m.call(PROGRAM_RASTER_TIMER));
    m.d(7) = 4;  // a display slot's record, as init_display_slot appends it
    m.d(6) = 4;
    m.d(5) = 4;
    m.a(3) = 0x100F00;
    ASSERT_TRUE(m.call(APPEND_RASTER_RECORD));

    put_words(m, 0x0005, 0x8000, 0x0003);
    ASSERT_TRUE(m.call(APPEND_RASTER_RECORD_SET));

    struct Expected {
        uint16_t offset, key, param, index;
        uint32_t target;
    };
    const Expected chain[] = {
        {56, 3, 2, 0, LIST_2},
        {28, 4, 4, 4, 0x100F00},
        {42, 5, 0, 0, LIST_0},
    };
    uint16_t at = m.read16(RECORDS + 2), previous = 0;
    for (const Expected& e : chain) {
        ASSERT_EQ(at, e.offset);
        const uint32_t r = RECORDS + at;
        EXPECT_EQ(m.read16(r + 4), previous) << "prev of " << at;
        EXPECT_EQ(m.read16(r), e.key);
        EXPECT_EQ(m.read16(r + 6), e.param);
        EXPECT_EQ(m.read16(r + 8), e.index);
        EXPECT_EQ(m.read32(r + 10), e.target);
        previous = at;
        at = m.read16(r + 2);
    }
    EXPECT_EQ(at, 14) << "then the tail";
    EXPECT_EQ(m.read16(RECORDS + 14 + 4), 42);
    EXPECT_EQ(m.read16(RECORDS_END), 70);
    EXPECT_EQ(m.read8(RASTER_SLOT_MASK), 0x05);
    EXPECT_EQ(m.read8(DISPLAY_LIST_ENABLE), 0x05);
}

// The entries past the first: each runs to its call or its return, taking N (at a branch) and D6
// (at a BSET) as it finds them.
TEST(AppendRasterRecordSet, ResumeEntriesTakeTheStateTheyFind) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t d6;
        uint8_t mask_before;
        uint32_t next_pc, pushed;  // pushed 0: the exit returns to the caller
        uint8_t mask_after;
        bool z_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"$002436, list 0's bit already set", 0x002436, 0x00, 0, 0x01, 0x0023A6, 0x002450, 0x01, false, 78, 7},
        {"$002436, list 0's bit clear", 0x002436, 0x00, 0, 0x00, 0x0023A6, 0x002450, 0x01, true, 78, 7},
        {"$00243C", 0x00243C, 0x08, 0x1111, 0x00, 0x0023A6, 0x002450, 0x01, true, 58, 5},
        {"$00244C: the call alone", 0x00244C, 0x04, 0x1111, 0x00, 0x0023A6, 0x002450, 0x00, true, 18, 1},
        {"$00245E", 0x00245E, 0x00, 0x1111, 0x00, 0x0023A6, 0x00246A, 0x02, true, 42, 3},
        {"$002462 sets bit (D6 AND 7) of what D6 holds", 0x002462, 0x00, 0x0000000D, 0x00, 0x0023A6, 0x00246A,
         0x20, true, 34, 2},
        {"$00246C, N set: to the copy and the return", 0x00246C, 0x08, 0x1111, 0x30, 0x00ABCDEE, 0, 0x30, false,
         46, 3},
        {"$00246C, N clear: list 2's record", 0x00246C, 0x04, 0x1111, 0x00, 0x0023A6, 0x002484, 0x04, true, 70,
         6},
        {"$00247C sets bit (D6 AND 7) of what D6 holds", 0x00247C, 0x00, 0x00000008, 0x80, 0x0023A6, 0x002484,
         0x81, true, 34, 2},
        {"$002484: the copy and the return", 0x002484, 0x00, 0x1111, 0x00, 0x00ABCDEE, 0, 0x00, true, 36, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_words(m, 0x0042, 0x0043, 0x0044);
        m.d(6) = c.d6;
        m.write8(RASTER_SLOT_MASK, c.mask_before);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00ABCDEE);  // the caller's return address
        const uint32_t stack = m.a(7);
        set_ccr(m, c.ccr);
        Counters start = counters();
        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed != 0) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
            EXPECT_EQ(m.read8(DISPLAY_LIST_ENABLE), c.mask_after);
        }
        EXPECT_EQ(m.read8(RASTER_SLOT_MASK), c.mask_after);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, c.z_after);
        expect_added(start, c.cycles, c.instructions);
    }
}

// Inside list 1's handler index the words read ORI.B #$3C,D0, ORI.B #$ED,D1 and ADDA.L -(A4),A0,
// then the second call.
TEST(AppendRasterRecordSet, EntryInsideListOnesIndexRunsItsWordsAsCode) {
    GameMachine m;
    m.d(0) = 0x12345601;
    m.d(1) = 0xFFFFFF00;
    m.a(4) = 0x101104;
    m.write32(0x101100, 0x00000120);
    m.a(0) = 0x101200;
    const uint32_t stack = m.a(7);
    set_ccr(m, 0x05);
    const std::vector<uint32_t> before = registers();
    Counters start = counters();
    m.run_block(0x00245C);

    EXPECT_EQ(m.d(0), 0x1234563Du);
    EXPECT_EQ(m.d(1), 0xFFFFFFEDu);
    EXPECT_EQ(m.a(4), 0x101100u);
    EXPECT_EQ(m.a(0), 0x101320u);
    expect_registers_kept(before, {0, 1, 8, 12});
    EXPECT_EQ(ccr(), 0x08) << "N from the second OR, V and C cleared, X kept clear";
    EXPECT_EQ(m.pc(), APPEND_RASTER_RECORD);
    EXPECT_EQ(m.a(7), stack - 4);
    EXPECT_EQ(m.read32(m.a(7)), 0x0000246Au);
    expect_added(start, 50, 4);
}

}  // namespace
