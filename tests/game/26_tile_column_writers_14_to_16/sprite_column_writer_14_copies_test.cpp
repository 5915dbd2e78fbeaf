// The resume copies of sprite_column_writer_14: what each does from its entry to the tail call
// and what it costs, the entries inside a step's words (ORI.B #$1A,D6 in a DBRA's displacement,
// ORI.B #$42,D6 and ORI.B #$01,(A0) in the first branch word and ORI.W's immediate, ORI.B #$42,D4
// in the second branch word) and a copy that starts at a branch with the carry it finds.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_column_writer_14_fixture.h"

namespace {

using namespace writer_14;

constexpr uint32_t SPRITE = 4, B = 64 * SPRITE;

uint32_t words_written() { return sprite_writers::words_written(SPRITE); }

void run_to_tail(GameMachine& m, uint32_t entry) { sprite_writers::run_to_tail(m, entry, RETURN_POINT); }

// Flag bits clear, no flag byte due (but where the copy loads or sets D3 itself, after which one
// falls due every fourth step): the cost to the column end plus the 46 cycles and 4 instructions
// of the tail call, the tile words and flag bytes read and the video words written.
TEST(SpriteColumnWriter14Copies, CostAndWorkToTheTail) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t tile_words, flag_bytes, video_words;
    };
    const Case cases[] = {
        {0x006852, 1446, 185, 15, 0, 31}, {0x006876, 1372, 174, 14, 0, 29}, {0x00688A, 1316, 168, 14, 0, 28},
        {0x006900, 1060, 136, 11, 0, 23}, {0x006902, 1056, 135, 11, 0, 23}, {0x00690C, 1068, 137, 11, 3, 22},
        {0x006920, 984, 126, 10, 0, 21},  {0x006930, 946, 121, 10, 0, 20},  {0x006966, 828, 106, 8, 0, 18},
        {0x006970, 798, 102, 8, 0, 17},   {0x006982, 770, 98, 8, 0, 17},    {0x0069C2, 614, 79, 6, 0, 13},
        {0x006A00, 488, 62, 5, 0, 11},    {0x006A02, 476, 61, 5, 0, 10},    {0x006A04, 470, 60, 5, 0, 10},
        {0x006A0A, 480, 62, 5, 1, 10},    {0x006A1E, 424, 53, 4, 0, 9},     {0x006A2A, 394, 50, 4, 0, 9},
        {0x006A30, 378, 49, 4, 0, 8},     {0x006A34, 370, 48, 4, 0, 8},     {0x006A36, 366, 47, 4, 0, 8},
        {0x006A42, 328, 42, 3, 0, 7},     {0x006A4E, 312, 40, 3, 0, 7},     {0x006A50, 308, 40, 3, 0, 7},
        {0x006A62, 264, 34, 2, 0, 6},     {0x006A90, 152, 20, 1, 0, 3},     {0x006AAA, 100, 13, 1, 0, 2},
        {0x006AAC, 94, 12, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        const Counters before = counters();
        run_to_tail(m, c.entry);
        expect_added(before, c.cycles + 46, c.instructions + 4);
        EXPECT_EQ(words_written(), c.video_words);
        EXPECT_EQ(m.a(0), TILES + 2 * c.tile_words);
        EXPECT_EQ(m.a(2), FLAGS + c.flag_bytes);
        const bool starts_with_add = (c.entry - step(1)) % 42 == 40;
        EXPECT_EQ(m.d(5) >> 16, B + c.video_words + (starts_with_add ? 1 : 0)) << "one video word a write";
    }
}

// Every entry of both lists is in the entry table, and a verified replay of it (as --verify runs
// it) matches the interpreter, decoded entries and their byte writes into the tile list included.
TEST(SpriteColumnWriter14Copies, EveryEntryReplaysWithoutDifference) {
    const uint32_t entries[] = {0x00682E, 0x006852, 0x006876, 0x00688A, 0x006900, 0x006902, 0x00690C, 0x006920,
                                0x006930, 0x006966, 0x006970, 0x006982, 0x0069C2, 0x006A00, 0x006A02, 0x006A04,
                                0x006A0A, 0x006A1E, 0x006A2A, 0x006A30, 0x006A34, 0x006A36, 0x006A42, 0x006A4E,
                                0x006A50, 0x006A62, 0x006A90, 0x006AAA, 0x006AAC, 0x006AE4};
    for (uint32_t entry : entries) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry);
        GameMachine m;
        load_column_state(m, SPRITE);
        m.d(1) = 0xB4;
        m.d(3) = 1;
        expect_verified_block(m, entry);
    }
}

// $006A1E and $006876: the byte at A0 (the next tile word's high byte) gets bit 0 set, the carry
// is cleared so the second branch is taken, and the step's attribute word is D2 as found (neither
// the ANDI.W nor the ADD.B before the branch ran); D1 is then one bit behind.
TEST(SpriteColumnWriter14Copies, DecodedOrSetsTheNextTileWordsBit8) {
    struct Case {
        uint32_t entry;
        uint32_t step_end;
    };
    const Case cases[] = {{0x006A1E, step(13)}, {0x006876, step(3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        m.d(1) = 0x80;  // not shifted here, so its top bit is the next step's first bit
        m.d(2) = 0x2CFF;
        m.d(6) = 0;
        set_ccr(m, 0x01);
        run_to_tail(m, c.entry);
        EXPECT_EQ(m.read16(TILES), 0x8300u) << "bit 0 of the byte at A0";
        EXPECT_EQ(vram(B), 0x2CFF) << "D2 unchanged";
        EXPECT_EQ(vram(B + 1), 0x8300) << "the tile word read after the byte was set";
        EXPECT_EQ(vram(B + 2), 0x2C11) << "the next step takes the bit this step left in D1";
        EXPECT_EQ(vram(B + 4), 0x2C01);
    }
}

// $006A30, in step 13's DBRA displacement: no flag byte is read, but D3 := 3, so the rest of the
// column (four tiles) uses D1 as it stands; D6's ORI is lost at the column end.
TEST(SpriteColumnWriter14Copies, DbraDisplacementEntryReloadsNothing) {
    GameMachine m;
    clear_vram();
    load_column_state(m, SPRITE);
    m.d(1) = 0xE4;
    m.d(3) = 0;
    const uint32_t a2 = m.a(2);
    run_to_tail(m, 0x006A30);
    EXPECT_EQ(m.a(2), a2);
    EXPECT_EQ(m.d(3), 0u);
    const uint16_t expected[] = {0x2C13, 0x2C11, 0x2C03, 0x2C01};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vram(B + 2 * i), tile_word(i)) << i;
        EXPECT_EQ(vram(B + 2 * i + 1), expected[i]) << i;
    }
}

// $006A4E, in step 13's second branch word: ORI.B #$42,D4 stays for the rest of the call, so every
// later ADD.L D4,D5 adds $42 to the data half, and a data half that overflows moves the address
// on by one more word.
TEST(SpriteColumnWriter14Copies, SecondBranchWordEntryChangesTheAddressStep) {
    GameMachine m;
    clear_vram();
    load_column_state(m, SPRITE);
    m.write16(TILES + 2, 0xFFF0);  // the second tile word overflows with $42 added
    m.d(2) = 0x2C01;
    run_to_tail(m, 0x006A4E);
    EXPECT_EQ(m.d(4), 0x00010042u);
    EXPECT_EQ(vram(B), 0x2C01) << "the ADDQ.W is not run";
    EXPECT_EQ(vram(B + 1), tile_word(0));
    EXPECT_EQ(vram(B + 2), 0x2C01);
    EXPECT_EQ(vram(B + 3), 0xFFF0);
    EXPECT_EQ(vram(B + 4), 0) << "skipped by the carry";
    EXPECT_EQ(vram(B + 5), 0x2C01);
    EXPECT_EQ(vram(B + 6), tile_word(2));
    EXPECT_EQ(vram(B + 7), 0x2C01);
    EXPECT_EQ(m.d(5), (B + 8) << 16 | 0x2C43);
}

// $006A42 starts at step 13's first BCC.W: the carry found in the flags decides tile number bit 16
// of that step's attribute word, whatever D1 holds.
TEST(SpriteColumnWriter14Copies, BranchEntryUsesTheCarryItFinds) {
    for (uint8_t carry : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "carry " << int{carry});
        GameMachine m;
        clear_vram();
        load_column_state(m, SPRITE);
        m.d(2) = 0x2C01;
        m.d(5) = B << 16 | 0x0555;
        set_ccr(m, carry);
        const Counters before = counters();
        run_to_tail(m, 0x006A42);
        expect_added(before, 328 + (carry ? 10 : 0) + 46, 42 + carry + 4);
        EXPECT_EQ(vram(B), carry ? 0x2C11 : 0x2C01);
        EXPECT_EQ(vram(B + 2), 0x2C01);
    }
}

}  // namespace
