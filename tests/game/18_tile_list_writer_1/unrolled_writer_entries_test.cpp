// Writer 1's unrolled tile steps entered part-way: at an instruction of a step the rest of that
// step works on the registers and sprite_word as found; at an extension word (+2, +30, +34, +40)
// the words decode as ORI.B into D6, the next tile word's high byte or D4 before rejoining the
// step. Every run goes on through step 15 and ends with D5 on by D4 and the tail call.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"
#include "writer_1_column_fixture.h"

namespace {

using namespace writer_1_column;

constexpr uint32_t ATTRIBUTES = TILE_BYTES, FLIP_BITS = FLAG_BYTES;
constexpr uint16_t COLUMN = 0x2FC0;
constexpr uint16_t TEMPLATE = 0x0300;

// The registers in the middle of a column: bits left in D1 (all 0), a large count in D3, D0 and
// sprite_word as the step before the entry would have left them, the carry clear.
void set_mid_column(GameMachine& m) {
    set_column_under_way(m, COLUMN, TEMPLATE, 0x1000);
    m.d(6) = 0x66666600;
}

// Every entry with every bit test branching: its totals, the tile and attribute words it sends,
// the flip-bit bytes it reads (only where it sets D3 to 3 itself), and the tail call.
TEST(UnrolledWriterEntries, EveryEntryRunsItsStepsToTheTail) {
    struct Case {
        uint32_t entry;
        uint32_t tile_words, attribute_words;
        int64_t cycles;
        uint64_t instructions;
        uint32_t flip_bytes_read;
    };
    const Case cases[] = {
        {0x0038D8, 15, 16, 1764, 171, 0}, {0x0038E6, 15, 16, 1744, 169, 0}, {0x0038F2, 15, 15, 1722, 166, 0},
        {0x0038FC, 14, 15, 1682, 163, 0}, {0x003906, 14, 15, 1650, 160, 0}, {0x00390E, 14, 15, 1640, 159, 0},
        {0x003912, 14, 15, 1634, 158, 0}, {0x003918, 14, 14, 1618, 156, 0}, {0x00391C, 14, 14, 1668, 163, 4},
        {0x003922, 13, 14, 1596, 154, 0}, {0x003928, 13, 14, 1576, 153, 0}, {0x003932, 13, 14, 1540, 150, 0},
        {0x003934, 13, 14, 1536, 149, 0}, {0x00393A, 13, 14, 1538, 148, 0}, {0x00393E, 13, 14, 1522, 147, 0},
        {0x003944, 13, 14, 1512, 146, 0}, {0x003948, 13, 13, 1554, 152, 3}, {0x00394C, 13, 13, 1546, 151, 3},
        {0x003956, 12, 13, 1462, 142, 0}, {0x003964, 12, 13, 1432, 138, 0}, {0x00396A, 12, 13, 1412, 137, 0},
        {0x003970, 12, 13, 1402, 136, 0}, {0x0039AA, 11, 11, 1266, 122, 0}, {0x0039B2, 10, 11, 1234, 120, 0},
        {0x0039E0, 9, 10, 1120, 109, 0},  {0x003A42, 7, 8, 868, 85, 0},     {0x003AB4, 5, 6, 600, 58, 0},
        {0x003B64, 1, 2, 158, 16, 0},     {0x003B68, 1, 2, 152, 15, 0},     {0x003B6C, 1, 2, 144, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        set_mid_column(m);
        const uint32_t stack = m.a(7);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.a(0), TILE_WORDS + 2 * c.tile_words);
        EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(COLUMN + c.tile_words + c.attribute_words));
        EXPECT_EQ(vram(COLUMN + c.tile_words + c.attribute_words - 1), TEMPLATE) << "the last attribute word";
        EXPECT_EQ(m.a(2), FLIP_BITS + c.flip_bytes_read);
        EXPECT_EQ(m.d(5), COLUMN + 0x40u);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), TAIL_RETURN);
    }
}

// Entered at the byte load or just after it, the counts run a fixed course whatever D1 and D3
// held: reloads three, seven and eleven steps on (the load at +4 reads one more byte at once),
// and the count that step 15 leaves. The entry at +2 also ORs $1A into D6.
TEST(UnrolledWriterEntries, EntriesAroundTheByteLoadFixTheReloads) {
    struct Case {
        uint32_t entry;
        uint32_t d1, d3;
        uint32_t bytes_read, d3_after, d6_after;
    };
    const Case cases[] = {
        {0x00391C, 0x00, 0x0000'0000, 4, 2, 0x66666600},
        {0x00391C, 0xFF, 0x1234'5678, 4, 2, 0x66666600},
        {0x003948, 0x00, 0xFFFF'FFFF, 3, 3, 0x6666661A},
        {0x00394C, 0x00, 0x0000'0001, 3, 3, 0x66666600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " D3 $" << c.d3);
        GameMachine m;
        set_mid_column(m);
        m.d(1) = c.d1;
        m.d(3) = c.d3;
        m.run_block(c.entry);
        EXPECT_EQ(m.a(2), FLIP_BITS + c.bytes_read);
        EXPECT_EQ(m.d(3), c.d3_after);
        EXPECT_EQ(m.d(6), c.d6_after);
    }
}

// The ORI.B #$01,(A0) decoded at +34 (entered there or at +30) sets bit 8 of the tile word that
// the next step sends, and keeps it in work RAM; from program ROM the write is dropped. The bit
// test after it always branches, so the +2 of that step is skipped and D1 is not shifted (its
// bits 7-6 serve the next tile: +6 cycles and 1 instruction for its second bit). +30 also ORs
// $40 into D6.
TEST(UnrolledWriterEntries, TheOriIntoTheNextTileWordReachesWorkRamOnly) {
    struct Case {
        uint32_t entry;
        bool tile_words_in_rom;
        uint32_t d6_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00393A, false, 0x66666600, 1538 + 6, 148 + 1},
        {0x00393A, true, 0x66666600, 1538 + 6, 148 + 1},
        {0x003964, false, 0x66666640, 1432 + 6, 138 + 1},
        {0x003964, true, 0x66666640, 1432 + 6, 138 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << (c.tile_words_in_rom ? " ROM" : " RAM"));
        GameMachine m;
        set_mid_column(m);
        if (c.tile_words_in_rom) m.a(0) = 0x000100;  // the vectors: ROM words that stay as they are
        const uint32_t tile_list = m.a(0);
        const uint16_t first_word = m.read16(tile_list);
        m.d(1) = 0x40;  // not shifted in this step: the next tile's second bit
        set_ccr(m, 0x1F);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        const uint16_t expected = c.tile_words_in_rom ? first_word : static_cast<uint16_t>(first_word | 0x0100);
        EXPECT_EQ(m.read16(tile_list), expected);
        EXPECT_EQ(vram(COLUMN), TEMPLATE) << "D0 as found, without the +2";
        EXPECT_EQ(vram(COLUMN + 1), expected) << "the next step's tile word";
        EXPECT_EQ(vram(COLUMN + 2), TEMPLATE + 2) << "D1 enters the next step unshifted";
        EXPECT_EQ(m.d(6), c.d6_after);
    }
}

// The ORI.B #$40,D4 decoded at +40: with D4 = $0040 it changes nothing and costs 8 cycles and
// one instruction more than an entry at the MOVE.W after it; with bit 6 clear the closing adds
// that bit to D5 as well.
TEST(UnrolledWriterEntries, TheOriIntoD4ReachesD5ThroughTheClosing) {
    struct Case {
        uint32_t entry, d4, d4_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x003912, 0x0040, 0x0040, 1634, 158},     {0x003916, 0x0040, 0x0040, 1626, 157},
        {0x003B68, 0x0040, 0x0040, 152, 15},       {0x003B6C, 0x0040, 0x0040, 144, 14},
        {0x003B68, 0xABCD0000, 0xABCD0040, 152, 15}, {0x003912, 0x0080, 0x00C0, 1634, 158},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " D4 $" << c.d4);
        GameMachine m;
        set_mid_column(m);
        m.d(4) = c.d4;
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(4), c.d4_after);
        EXPECT_EQ(m.d(5), static_cast<uint32_t>(COLUMN + (c.d4_after & 0xFFFF)));
    }
}

// Entries at a bit test decide on the carry found; entries further into a step use D0, D1 and
// sprite_word as found. The first attribute word sent shows it, with the cost of the bit tests
// that did not branch.
TEST(UnrolledWriterEntries, PartStepsUseWhatTheyFind) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool carry;
        uint32_t d0, d1;
        uint16_t sprite_word;
        uint32_t first_attribute_at;  // words after COLUMN
        uint16_t first_attribute;
        int64_t extra_cycles;
        uint64_t extra_instructions;
    };
    const Case cases[] = {
        {"carry set at the first bit test: bit 16 of the tile number", 0x0038D8, true, 0x0300, 0x00, TEMPLATE, 0, 0x0310, 10, 1},
        {"carry clear at the first bit test, D1 bit 7 is the second bit", 0x0038D8, false, 0x0300, 0x80, TEMPLATE, 0, 0x0302, 6, 1},
        {"carry set at the first bit test of step 1", 0x003906, true, 0x0300, 0x00, TEMPLATE,0, 0x0310, 10, 1},
        {"carry set at the first bit test of step 2", 0x003934, true, 0x0300, 0x00, TEMPLATE,0, 0x0310, 10, 1},
        {"carry set at the second bit test", 0x00393E, true, 0x0300, 0x00, TEMPLATE,0, 0x0302, 6, 1},
        {"the second bit from $FFFE wraps to 0", 0x003B64, false, 0xFFFE, 0x80, TEMPLATE, 0, 0x0000, 6, 1},
        {"ADDQ whatever the bits", 0x0038E6, false, 0x12FF, 0x00, TEMPLATE, 0, 0x1301, 0, 0},
        {"the attribute byte from D0.B, added to sprite_word as found", 0x0038FC, false, 0x00F0, 0x00, 0x2045, 0, 0x1045, 0, 0},
        {"sprite_word as found goes out", 0x003A42, false, 0x0000, 0xC0, 0x5A00, 0, 0x5A12, 16, 2},
        {"D0 as found goes out; D1 serves the next four tiles", 0x003AB4, false, 0xBEEF, 0xFF, TEMPLATE, 0, 0xBEEF, 4 * 16, 4 * 2},
    };
    const struct {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    } totals[] = {{0x0038D8, 1764, 171}, {0x003906, 1650, 160}, {0x003934, 1536, 149}, {0x00393E, 1522, 147},
                  {0x003B64, 158, 16},   {0x0038E6, 1744, 169}, {0x0038FC, 1682, 163}, {0x003A42, 868, 85},
                  {0x003AB4, 600, 58}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_mid_column(m);
        m.d(0) = 0xDDDD'0000 | c.d0;
        m.d(1) = c.d1;
        m.write16(SPRITE_WORD, c.sprite_word);
        set_ccr(m, c.carry ? 0x11 : 0x00);
        Counters before = counters();
        m.run_block(c.entry);
        for (const auto& t : totals) {
            if (t.entry == c.entry) {
                expect_added(before, t.cycles + c.extra_cycles, t.instructions + c.extra_instructions);
            }
        }
        EXPECT_EQ(vram(COLUMN + c.first_attribute_at), c.first_attribute);
        EXPECT_EQ(m.d(0) >> 16, 0xDDDDu);
    }
}

}  // namespace
