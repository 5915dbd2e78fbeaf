// Reaction class from the attack tables by the other fighter's hit code, and the reaction action
// by the move index of the object at +152 of the other fighter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks two table lookups that turn a hit into a reaction, plus an entry into the data behind
// them. The class lookup picks one of three tables by P1's attack bits at +190, then indexes it
// with P2's type and hit code and stores the result in +171. The action lookup picks among three
// word tables by the same bits and adjusts the word by the state in +170. ROM words are patched
// first, so the expected results come from the test's own tables.
constexpr uint32_t CLASS_FROM_TABLES = 0x032AE0, BY_MOVE_INDEX = 0x033202, DATA_ENTRY = 0x033A18;
constexpr uint32_t SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14;
constexpr uint32_t BYTES = 0x0FE000;  // three byte tables for type 2: $10 + i, $20 + i, $30 + i

TEST(ReactionLookups, ClassTableByOwnAttackBits) {
    struct Case {
        uint32_t bits;
        uint8_t hit;
        uint8_t cls;
        uint32_t d3, d4;
    };
    // D3 keeps a narrower set of attack bits than D4. A non-zero D3 selects the $20 table, a zero
    // D3 with a non-zero D4 the $30 table, and two zeros the $10 table. So 0x14E00000 leaves
    // 0x14000000 in D3 and hit code 1 reads 0x21, while the many bits of 0x0B1FFFFF count for
    // neither and hit code 4 reads 0x14.
    const Case cases[] = {
        {0, 0, 0x10, 0, 0},
        {0, 3, 0x13, 0, 0},
        {0x10000000, 1, 0x21, 0x10000000, 0x10000000},
        {0x14E00000, 1, 0x21, 0x14000000, 0x14E00000},
        {0x00400000, 2, 0x32, 0, 0x00400000},
        {0x0B1FFFFF, 4, 0x14, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bits << " " << int(c.hit));
        Fighters f;
        for (uint32_t t : {0x032B52u, 0x03346Au, 0x033A52u}) {
            const uint32_t table = BYTES + (t == 0x032B52u ? 0 : t == 0x03346Au ? 0x100 : 0x200);
            // The type selects a long pointer, so type 2 lies at 2 * 4 = 8 bytes, high word first.
            // The same 8 is expected in D1 below.
            f.m.patch_rom(t + 8, {static_cast<uint16_t>(table >> 16), static_cast<uint16_t>(table)});
        }
        std::vector<uint16_t> bytes;
        for (int base : {0x10, 0x20, 0x30})
            for (int i = 0; i < 0x100; i += 2) bytes.push_back(static_cast<uint16_t>((base + i) << 8 | (base + i + 1)));
        f.m.patch_rom(BYTES, std::vector<uint16_t>(bytes.begin(), bytes.begin() + 128));
        f.m.patch_rom(BYTES + 0x100, std::vector<uint16_t>(bytes.begin() + 128, bytes.begin() + 256));
        f.m.patch_rom(BYTES + 0x200, std::vector<uint16_t>(bytes.begin() + 256, bytes.end()));
        f.m.a(3) = P2;
        f.m.write16(P2 + 16, 2);
        f.m.write8(P2 + 180, c.hit);
        // The attack bits belong to P1, while the type and the hit code are read from P2.
        f.m.write32(P1 + 190, c.bits);
        ASSERT_TRUE(f.m.call(CLASS_FROM_TABLES));
        EXPECT_EQ(f.m.read8(P1 + 171), c.cls);
        EXPECT_EQ(f.m.d(2), c.cls);
        EXPECT_EQ(f.m.d(1), 8u);
        EXPECT_EQ(f.m.d(0), 0u);
        EXPECT_EQ(f.m.d(3), c.d3);
        EXPECT_EQ(f.m.d(4), c.d4);
    }
}

TEST(ReactionLookups, ActionByMoveIndex) {
    struct Case {
        uint32_t bits;
        uint8_t state;
        uint8_t cls;     // 0x77: unchanged
        uint16_t word;   // the table word read
        bool started;
    };
    // State 0 reads the table word but starts nothing. States 1, 2 and 3 add 0, 1 and 2 to it, so
    // 0x0200 in state 3 becomes action 0x0202. Bit 28 takes precedence over bits 21 to 23, as
    // 0x10E00000 shows.
    const Case cases[] = {
        {0, 0, 0x77, 0x0100, false},          {0, 2, 0x77, 0x0101, true},
        {0x10000000, 0, 0x10, 0x0300, false}, {0x10E00000, 1, 0x10, 0x0300, true},
        {0x00800000, 3, 0x16, 0x0202, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bits << " " << int(c.state));
        Fighters f;
        f.record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        // Move index 3 selects the word at byte offset 6 in each table; the three distinct values
        // tell which table was used.
        f.m.patch_rom(0x03326C + 6, {0x0100});
        f.m.patch_rom(0x0332C2 + 6, {0x0200});
        f.m.patch_rom(0x033318 + 6, {0x0300});
        f.m.a(3) = P2;
        f.m.write32(P2 + 152, 0x102000);
        f.m.write16(0x102000 + 188, 3);
        f.m.write32(P1 + 190, c.bits);
        f.m.write8(P1 + 170, c.state);
        f.m.write8(P1 + 171, 0x77);
        ASSERT_TRUE(f.m.call(BY_MOVE_INDEX));
        EXPECT_EQ(f.m.read8(P1 + 171), c.cls);
        EXPECT_EQ(f.m.d(0) & 0xFFFF, c.word);
        EXPECT_EQ(f.m.a(1), 0x102000u);
        EXPECT_EQ(f.calls.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(f.m.read16(P1 + 96), c.word);
        }
    }
}

// Inside the class byte tables: stand-in bytes (MOVE.B (A0),D0 and a NOP run) up to $033AFA.
TEST(ReactionLookups, DataEntriesRunIntoTheUpdateCall) {
    Fighters f;
    f.record(UPDATE);
    std::vector<uint16_t> words = {0x1010};  // MOVE.B (A0),D0
    while (DATA_ENTRY + 2 * words.size() < 0x033AFA) words.push_back(0x4E71);
    // Forms JSR UPDATE at 0x033AFA. It is six bytes long, which gives the return address 0x033B00
    // checked at the end.
    words.push_back(0x4EB9);
    words.push_back(0x0000);
    words.push_back(0xEA14);
    f.m.patch_rom(DATA_ENTRY, words);
    f.m.a(0) = 0x102000;
    f.m.write8(0x102000, 0x5A);
    f.m.d(0) = 0;
    f.m.run_block(DATA_ENTRY);
    EXPECT_EQ(f.m.pc(), UPDATE);
    EXPECT_EQ(f.m.d(0), 0x5Au);
    EXPECT_EQ(f.m.read32(f.m.a(7)), 0x033B00u);
}

}  // namespace
