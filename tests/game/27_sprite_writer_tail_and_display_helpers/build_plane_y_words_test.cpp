// build_plane_y_words: the vertical control words of a plane strip's 21 sprites into
// sprite_y_words ($107368) at entries n to n + 20: the first ((depth + offset - height) << 7)
// OR word A4+74, the others the same with the chain bit $40; A4+100 := $8201 + n.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t Y_WORDS = 0x007620, PLANE = 0x105800, CALLER = 0x007400;
constexpr uint32_t TABLE = 0x107368, SLOT_OFFSET = 0x107660, TOGGLE = 0x1056D0;
// Fills the table beforehand and differs from every word expected in these tests, so an entry that
// still holds it was not written.
constexpr uint16_t MARK = 0x5A5A;

// Inputs of the word: depth, offset and height give the position, and tiles is ORed in unmasked,
// so its bits above 6 can reach the position bits.
struct Fields {
    uint16_t depth, offset, height, tiles;
};

// Fills the table, sets the fields and pushes CALLER as the return address, since run_block enters
// without a call. Entries 0 to 239 are marked, which covers the strip at n = 190 and the guard
// entry 211 behind it. The fields go relative to plane, but A4 is set to it too, so a test that
// wants the two apart must reload A4 afterwards.
void prepare(GameMachine& m, const Fields& f, uint16_t toggle, uint16_t slot_offset, uint32_t plane = PLANE) {
    for (uint32_t i = 0; i < 240; ++i) m.write16(TABLE + 2 * i, MARK);
    m.write16(plane + 36, f.depth);
    m.write16(plane + 84, f.offset);
    m.write16(plane + 40, f.height);
    m.write16(plane + 74, f.tiles);
    m.write16(TOGGLE, toggle);
    m.write16(SLOT_OFFSET, slot_offset);
    m.a(4) = plane;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
}

// Checks all 21 entries and the neighbour on each side, so a strip that is shifted or too long
// fails. For n = 0 the entry before is skipped: it would lie below the table, where no mark was
// written.
void expect_strip(GameMachine& m, uint32_t n, uint16_t first, uint16_t chained) {
    EXPECT_EQ(m.read16(TABLE + 2 * n), first);
    for (uint32_t k = 1; k <= 20; ++k) EXPECT_EQ(m.read16(TABLE + 2 * (n + k)), chained) << "entry n + " << k;
    if (n > 0) {
        EXPECT_EQ(m.read16(TABLE + 2 * (n - 1)), MARK);
    }
    EXPECT_EQ(m.read16(TABLE + 2 * (n + 21)), MARK);
}

TEST(BuildPlaneYWords, TheFirstWordCarriesPositionAndHeightTheOthersTheChainBit) {
    struct Case {
        const char* what;
        Fields f;
        uint16_t toggle, slot_offset;
        uint16_t w;
        uint8_t x;
    };
    // Worked through for the first case: 100 + 0 - 20 = 80, 80 << 7 = $2800, OR 5 gives $2805, and
    // the chained words are $2845. For the wide difference, $0300 - $0080 = $0280; shifted by 7 in
    // a word it leaves $4000, and bit 9 is the last bit out, hence X = 1.
    const Case cases[] = {
        {"n = 0", {100, 0, 20, 5}, 0, 0, 0x2805, 0},
        {"n = 190", {100, 0, 20, 5}, 190, 0, 0x2805, 0},
        {"the vertical offset counts", {100, 30, 20, 5}, 0, 42, static_cast<uint16_t>((110 << 7) | 5), 0},
        {"height bit 6 set: the first word is chained too", {100, 0, 20, 0x0045}, 0, 0, 0x2845, 0},
        {"height bits above 6 go into the position", {100, 0, 20, 0x0285}, 0, 0, 0x2A85, 0},
        {"a difference of 512 or more loses bits 9-15; X = bit 9", {0x0300, 0x0000, 0x0080, 1}, 0, 0,
         static_cast<uint16_t>((0x0280 << 7) | 1), 1},
        {"a negative difference", {10, 0, 20, 3}, 0, 0, static_cast<uint16_t>((0xFFF6 << 7) | 3), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.f, c.toggle, c.slot_offset);
        const uint32_t n = c.toggle + c.slot_offset;
        const uint16_t chained = c.w | 0x40;
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(Y_WORDS);
        expect_added(start, 318, 26);
        EXPECT_EQ(m.pc(), CALLER);
        expect_strip(m, n, c.w, chained);
        EXPECT_EQ(m.read16(PLANE + 100), 0x8201 + n);
        // The chained word stands in both halves of D0 to D4, so five registers hold ten entries
        // and two stores of them fill the twenty chained ones.
        const uint32_t both = static_cast<uint32_t>(chained) << 16 | chained;
        for (int r = 0; r <= 4; ++r) EXPECT_EQ(m.d(r), both) << "D" << r;
        // The blocks are stored downwards from the end of the strip, so A1 finishes on entry n +
        // 1, the lowest chained one.
        EXPECT_EQ(m.a(1), TABLE + 2 * n + 2);
        expect_registers_kept(before, {0, 1, 2, 3, 4, 9});
        // N follows bit 15 of the chained word. X survives from the shift because the later OR and
        // moves leave it alone, while they clear C; Z stays clear as bit 6 is always set.
        EXPECT_EQ(ccr(), (c.x << 4) | (chained & 0x8000 ? 0x08 : 0x00));
    }
}

// Entered without the LEA (the table base in A1 as found) and at the address store (D0 as
// found, the allocation words not read).
TEST(BuildPlaneYWords, EarlyEntriesTakeTheTableBaseOrTheOffsetAsFound) {
    {
        GameMachine m;
        prepare(m, {100, 0, 20, 5}, 0, 3);
        // Twenty bytes are ten entries, so the strip lands at 3 + 10 while A4+100 still gets $8201
        // + 3: that value comes from D0, not from A1.
        m.a(1) = TABLE + 20;
        Counters start = counters();
        m.run_block(0x007624);
        expect_added(start, 310, 25);
        expect_strip(m, 3 + 10, 0x2805, 0x2845);
        EXPECT_EQ(m.read16(PLANE + 100), 0x8201 + 3);
    }
    {
        GameMachine m;
        // The two allocation words add up to 380, far from the 7 in D0, so reading them here would
        // move the strip and change A4+100.
        prepare(m, {100, 0, 20, 5}, 190, 190);
        m.d(0) = 7;
        m.a(1) = TABLE;
        Counters start = counters();
        m.run_block(0x00762E);
        expect_added(start, 282, 22);
        expect_strip(m, 7, 0x2805, 0x2845);
        EXPECT_EQ(m.read16(PLANE + 100), 0x8201 + 7);
    }
}

// Inside the address store: two ORI.W into -(A4), D0 added undoubled, and every field read
// four bytes lower; A4 stays lowered and A4+100 is not written.
TEST(BuildPlaneYWords, EnteredInsideTheAddressStoreWorksFourBytesBelowA4) {
    GameMachine m;
    constexpr uint32_t LOWER = PLANE - 4;
    // The fields are laid out from LOWER because A4 is lowered by two words before they are read;
    // A4 itself then starts at PLANE.
    prepare(m, {100, 0, 20, 5}, 0, 0, LOWER);
    m.a(4) = PLANE;
    // One bit is seeded in each word so that the results show an OR into memory and not a plain
    // store.
    m.write16(PLANE - 2, 0x0001);
    m.write16(PLANE - 4, 0x0002);
    m.write16(PLANE + 100, 0x1234);
    // Added undoubled, 6 is a byte offset and therefore entry 3.
    m.d(0) = 6;
    m.a(1) = TABLE;
    Counters start = counters();
    m.run_block(0x007632);
    expect_added(start, 282, 21);
    EXPECT_EQ(m.a(4), LOWER);
    EXPECT_EQ(m.read16(PLANE - 2), 0xD16D);
    EXPECT_EQ(m.read16(PLANE - 4), 0xD042);
    EXPECT_EQ(m.read16(PLANE + 100), 0x1234);
    expect_strip(m, 3, 0x2805, 0x2845);
}

TEST(BuildPlaneYWords, LaterEntriesStartFromTheirStatedRegisters) {
    // $00763C: A1 already at the first entry.
    {
        GameMachine m;
        prepare(m, {100, 0, 20, 5}, 0, 0);
        m.a(1) = TABLE + 2 * 9;
        Counters start = counters();
        m.run_block(0x00763C);
        expect_added(start, 240, 18);
        expect_strip(m, 9, 0x2805, 0x2845);
    }
    // $00764A: D1.W already shifted.
    {
        GameMachine m;
        prepare(m, {0, 0, 0, 5}, 0, 0);
        m.a(1) = TABLE + 2 * 4;
        // With depth, offset and height all zero, a position worked out again would give 0; $1105
        // shows that D1 was used as found.
        m.d(1) = 0x00001100;
        Counters start = counters();
        m.run_block(0x00764A);
        expect_added(start, 184, 14);
        expect_strip(m, 4, 0x1105, 0x1145);
    }
    // $007654: ORI.B #$41 into $40(A0), no chain bit, and the ten longs just below A1.
    {
        GameMachine m;
        prepare(m, {0, 0, 0, 0}, 0, 0);
        constexpr uint32_t BYTE_BASE = 0x104F00;
        m.write8(BYTE_BASE + 0x40, 0x80);
        m.a(0) = BYTE_BASE;
        // Twenty entries below entry 30 are filled, 10 to 29. The mark at entry 9 also shows that
        // no separate first word is written from here.
        m.a(1) = TABLE + 2 * 30;
        m.d(1) = 0x9999ABCD;
        Counters start = counters();
        m.run_block(0x007654);
        expect_added(start, 160, 11);
        EXPECT_EQ(m.read8(BYTE_BASE + 0x40), 0xC1);
        for (uint32_t k = 10; k < 30; ++k) EXPECT_EQ(m.read16(TABLE + 2 * k), 0xABCD) << "entry " << k;
        EXPECT_EQ(m.read16(TABLE + 2 * 9), MARK);
        EXPECT_EQ(m.read16(TABLE + 2 * 30), MARK);
        EXPECT_EQ(m.a(1), TABLE + 2 * 10);
        EXPECT_EQ(m.d(1), 0xABCDABCDu);
        // X is masked out; only N is expected, from bit 15 of $ABCD.
        EXPECT_EQ(ccr() & 0x0F, 0x08);
    }
    // $007664: D0 and D2 as found; $007668: all five as found.
    {
        GameMachine m;
        prepare(m, {0, 0, 0, 0}, 0, 0);
        m.a(1) = TABLE + 42;
        // D0 and D2 get unequal halves, so the order of words within a long shows in the table. D3
        // and D4 are not set: they take D1's value, which is why 3 fills the last four words of
        // each block.
        m.d(0) = 0x00010002;
        m.d(1) = 0x00030003;
        m.d(2) = 0x00040005;
        Counters start = counters();
        m.run_block(0x007664);
        expect_added(start, 120, 5);
        const uint16_t first_block[] = {1, 2, 3, 3, 4, 5, 3, 3, 3, 3};
        for (uint32_t i = 0; i < 10; ++i) {
            EXPECT_EQ(m.read16(TABLE + 2 + 2 * i), first_block[i]) << "entry " << 1 + i;
            EXPECT_EQ(m.read16(TABLE + 22 + 2 * i), first_block[i]) << "entry " << 11 + i;
        }
        EXPECT_EQ(m.a(1), TABLE + 2);
    }
    {
        GameMachine m;
        prepare(m, {0, 0, 0, 0}, 0, 0);
        m.a(1) = TABLE + 40;
        // Each register has its own value in both halves, so the table shows D0 lowest and D4
        // highest in both blocks.
        for (int r = 0; r < 5; ++r) m.d(r) = 0x01000100u * static_cast<uint32_t>(r + 1);
        Counters start = counters();
        m.run_block(0x007668);
        expect_added(start, 112, 3);
        for (uint32_t i = 0; i < 10; ++i) {
            const uint16_t expected = static_cast<uint16_t>(0x0100 * (i / 2 + 1));
            EXPECT_EQ(m.read16(TABLE + 2 * i), expected) << "word " << i;
            EXPECT_EQ(m.read16(TABLE + 20 + 2 * i), expected) << "word " << 10 + i;
        }
        EXPECT_EQ(m.a(1), TABLE);
    }
}

}  // namespace
