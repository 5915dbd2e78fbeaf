// Move-condition matching over the type's four records and the move-table selection by the
// matched record number.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Patches a type's condition row into ROM, runs the matcher on the fighter's input bytes, and
// checks which record stopped the search and what it left behind. The matcher leaves the record
// number at +182, and the selection then turns that number and the type into the move-table
// pointer at +208. Since the matcher clears +208 first, the selection has to run after it.
constexpr uint32_t MATCH = 0x0346C0, FROM_RECORD_1 = 0x0346FC, FROM_RECORD_4 = 0x0347C2, SELECT = 0x0347F8,
                   SELECT_INNER = 0x034808;
constexpr uint32_t CONDITIONS = 0x03542E, LISTS = 0x03535E;

using Record = std::array<uint8_t, 6>;

// Given records are packed into big-endian words from the start of the row. A case lists only as
// many as the search reaches; the rest of the row is not patched.
struct Matching : Fighters {
    explicit Matching(uint16_t type, const std::vector<Record>& records) {
        m.write16(P1 + 16, type);
        std::vector<uint16_t> words;
        for (const Record& r : records)
            for (int i = 0; i < 6; i += 2) words.push_back(static_cast<uint16_t>(r[i] << 8 | r[i + 1]));
        // Each type has 24 bytes, four records of six, and types count from 1. Type 0 has no row,
        // so nothing may be patched for it.
        if (type) m.patch_rom(CONDITIONS + 24u * (type - 1), words);
        // These marker values make a cleared or stored field distinguishable from one that was
        // never touched.
        m.write8(P1 + 186, 0x55);
        m.write32(P1 + 208, 0x12345678);
        m.write8(P1 + 174, 0x77);
        m.write8(P1 + 182, 0x77);
    }
    void input(uint8_t button, uint8_t direction, uint8_t hit) {
        m.write8(P1 + 130, button);
        m.write8(P1 + 128, direction);
        m.write8(P1 + 180, hit);
    }
};

TEST(MoveConditionMatching, RecordsInOrder) {
    struct Case {
        const char* name;
        std::vector<Record> records;
        uint8_t button, direction, hit;
        uint32_t d0;
        uint8_t record, b174;
    };
    const Record none = {0, 0, 0, 0, 0, 0};
    // A record holds button, direction, two hit codes and the value for +174. Direction 0xFF and a
    // first hit code of 0 accept anything, while a second hit code of 0 matches only an input of
    // 0. An all-zero record ends the row with D0 = 1.
    const Case cases[] = {
        {"first matches", {{1, 2, 5, 6, 0x41, 0}}, 1, 2, 5, 0, 1, 0x41},
        {"second hit code", {{1, 2, 5, 6, 0x41, 0}}, 1, 2, 6, 0, 1, 0x41},
        {"any hit code", {{1, 2, 0, 9, 0x41, 0}}, 1, 2, 0x33, 0, 1, 0x41},
        {"any direction", {{1, 0xFF, 0, 0, 0x41, 0}}, 1, 7, 3, 0, 1, 0x41},
        {"hit code 0 with byte 3 = 0", {{1, 2, 5, 0, 0x41, 0}}, 1, 2, 0, 0, 1, 0x41},
        {"row ends at once", {none}, 1, 2, 3, 1, 1, 0x77},
        {"third record", {{2, 2, 0, 0, 0x41, 0}, {1, 3, 0, 0, 0x42, 0}, {1, 2, 0, 0, 0x43, 0}}, 1, 2, 9, 0, 3, 0x43},
        {"third record by its first hit code", {{2, 2, 0, 0, 0x41, 0}, {2, 2, 0, 0, 0x42, 0}, {1, 2, 9, 8, 0x43, 0}},
         1, 2, 9, 0, 3, 0x43},
        {"row ends at the second", {{2, 2, 0, 0, 0x41, 0}, none}, 1, 2, 9, 1, 2, 0x77},
        {"four fail on the button",
         {{2, 2, 0, 0, 1, 0}, {2, 2, 0, 0, 2, 0}, {2, 2, 0, 0, 3, 0}, {2, 2, 0, 0, 4, 0}}, 1, 2, 9, 1, 4, 0x77},
        {"four fail, the last on its direction",
         {{2, 2, 0, 0, 1, 0}, {2, 2, 0, 0, 2, 0}, {2, 2, 0, 0, 3, 0}, {1, 6, 0, 0, 4, 0}}, 1, 2, 9, 6, 4, 0x77},
        {"fourth matches", {{2, 2, 0, 0, 1, 0}, {2, 2, 0, 0, 2, 0}, {2, 2, 0, 0, 3, 0}, {1, 2, 9, 8, 4, 0}}, 1, 2,
         8, 0, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matching t(3, c.records);
        t.input(c.button, c.direction, c.hit);
        t.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(t.m.call(MATCH));
        // Zero is the match. Any other value is a failure, but not always 1: when the fourth
        // record fails on its direction, D0 is that direction byte, 6 in the case above.
        EXPECT_EQ(t.m.d(0), c.d0);
        EXPECT_EQ(ccr() & 0x04, c.d0 ? 0 : 0x04);
        // The number is stored on failure too, so it tells where the search stopped, not that a
        // record matched.
        EXPECT_EQ(t.m.read8(P1 + 182), c.record);
        EXPECT_EQ(t.m.read8(P1 + 174), c.b174);
        EXPECT_EQ(t.m.read8(P1 + 186), 0);
        EXPECT_EQ(t.m.read32(P1 + 208), 0u);
        // D1 is left as the row offset, 24 * (3 - 1) for type 3.
        EXPECT_EQ(t.m.d(1), 48u);
    }
}

TEST(MoveConditionMatching, TypeZeroAnswersAMatchWithoutARecord) {
    Matching t(0, {});
    ASSERT_TRUE(t.m.call(MATCH));
    EXPECT_EQ(t.m.d(0), 0u);
    EXPECT_EQ(t.m.d(1), 0u);
    EXPECT_EQ(ccr() & 0x04, 0x04);
    // Type 0 reports a match yet leaves the old record number in place, so the number is no proof
    // of a fresh match.
    EXPECT_EQ(t.m.read8(P1 + 182), 0x77);
    EXPECT_EQ(t.m.read8(P1 + 174), 0x77);
    EXPECT_EQ(t.m.read32(P1 + 208), 0u);
}

TEST(MoveConditionMatching, ResumeCopiesStartAtTheHitCodeTest) {
    {
        Matching t(1, {});
        t.input(1, 2, 7);
        // The record is placed in RAM and A0 and D0 are supplied by the test, because these
        // entries lie past the start of the search.
        t.m.a(0) = 0x102000;
        t.m.write32(0x102000, 0x01020000 | 0x0700);
        t.m.write16(0x102004, 0x4400);
        t.m.d(0) = 7;
        ASSERT_TRUE(t.m.call(FROM_RECORD_1));
        EXPECT_EQ(t.m.d(0), 0u);
        EXPECT_EQ(t.m.read8(P1 + 174), 0x44);
    }
    {
        Matching t(1, {});
        t.input(1, 2, 7);
        t.m.a(0) = 0x102000;
        t.m.write32(0x102000, 0x01030708);  // direction 3 fails
        t.m.d(0) = 7;
        ASSERT_TRUE(t.m.call(FROM_RECORD_4));
        EXPECT_EQ(t.m.d(0), 3u);
        EXPECT_EQ(ccr() & 0x04, 0);
    }
}

TEST(MoveConditionMatching, MoveTableFromTheRecordNumber) {
    struct Case {
        uint16_t type;
        uint8_t record;
        uint32_t table;  // 0: not written
    };
    // Type 2 uses the second list pointer, at `LISTS` + 4. Record 4 then reads the long at
    // 0x0FE000 + 4 * (4 - 1), which is 0x0FE400.
    const Case cases[] = {{2, 1, 0x0FE100}, {2, 4, 0x0FE400}, {2, 0, 0}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.record));
        Fighters f;
        f.m.patch_rom(LISTS + 4, {0x000F, 0xE000});
        f.m.patch_rom(0x0FE000, {0x000F, 0xE100, 0x000F, 0xE200, 0x000F, 0xE300, 0x000F, 0xE400});
        f.m.write16(P1 + 16, c.type);
        f.m.write8(P1 + 182, c.record);
        f.m.write32(P1 + 208, 0x12345678);
        f.m.d(1) = 0xAAAAAAAA;
        ASSERT_TRUE(f.m.call(SELECT));
        EXPECT_EQ(f.m.read32(P1 + 208), c.table ? c.table : 0x12345678u);
        // Record number 0 returns before D1 is used, so D1 keeps its value.
        if (c.record == 0) {
            EXPECT_EQ(f.m.d(1), 0xAAAAAAAAu);
        }
    }
    Fighters f;  // inside the type load: ORI.B #4 into the byte at A0, then RTS
    f.m.a(0) = 0x102000;
    f.m.write8(0x102000, 0x10);
    ASSERT_TRUE(f.m.call(SELECT_INNER));
    EXPECT_EQ(f.m.read8(0x102000), 0x14);
}

}  // namespace
