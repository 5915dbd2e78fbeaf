// sprite_column_writer_16: whole shapes from the set-up (columns from the run's last sprite
// down, the flag stream across columns, the tail after each column), the set-up alone, the
// budget at the back edge, the tail call, and resumes inside the tile steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_column_writer_16_fixture.h"

namespace {

using namespace writer_16;

// The cases fill this struct by position, so a field added or moved here shifts the values in each
// row of the table below.
struct ShapeCase {
    const char* what;
    uint8_t tail_control;
    uint16_t last_tile;
    uint8_t last_column;
    uint16_t attributes;
    std::vector<uint8_t> flags;
    uint32_t first_sprite;
};

// tail_control + 1, kept to a byte, becomes the tail's D6, so $FF gives 0 and no tail call. In the
// two-column case of three tiles, $93 holds the pairs 10 01 00 11: the first column uses three of
// them and the second starts with the 11 before $6C is read. In the 256-column case the three flag
// bytes cover 12 of 512 tiles, and the rest read as 0.
const ShapeCase shape_cases[] = {
    {"one tile, one column (step 0 only), no tail", 0xFF, 0, 0, 0x2C35, {0x40}, 5},
    {"sixteen tiles, one column (steps 15 to 1 interpreted)", 0xFF, 15, 0, 0x2C35, {0x1B, 0xFF, 0x80, 0x01}, 0x20},
    {"three tiles, two columns: the flag byte runs on into the next column", 0xFF, 2, 1, 0x0301, {0x93, 0x6C}, 3},
    {"one tile, three columns, the tail with D6 = 1", 0x00, 0, 2, 0x4DF1, {0xE4}, 0x40},
    {"four tiles, two columns, the tail with D6 = $FF", 0xFE, 3, 1, 0xFFFF, {0x1B, 0xE4}, 0x100},
    {"two tiles, 256 columns, the tail with D6 = $80", 0x7F, 1, 255, 0x8811, {0x5A, 0xA5, 0xC3}, 0x10},
};

// load_shape puts the run's first sprite in D5, yet column 0 must land in the last one. The set-up
// makes that move, so this test enters there and not at the loop head.
TEST(SpriteColumnWriter16, DrawsWholeShapesFromTheLastSpriteDown) {
    for (const ShapeCase& c : shape_cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        clear_vram();
        std::vector<TailCall> calls;
        record_tail_calls(m, calls);
        // Starting at $FFFE makes the word count wrap once a case has two or more columns: two
        // columns end at $0000, three at $0001.
        m.write16(SPRITE_TABLE_INDEX, 0xFFFE);
        Shape s;
        s.tail_control = c.tail_control;
        s.last_tile = c.last_tile;
        s.last_column = c.last_column;
        s.attributes = c.attributes;
        s.flags = c.flags;
        load_shape(m, s, c.first_sprite);
        ASSERT_TRUE(m.call(SETUP));

        const uint32_t rows = s.rows(), columns = s.last_column + 1u;
        // Column 0 goes to first_sprite + last_column and each later one a sprite lower. With
        // first_sprite 3 and two columns, that is sprite 4, then sprite 3.
        const DrawnPiece drawn{rows, columns, [&](uint32_t col) { return c.first_sprite + s.last_column - col; },
                               [&](uint32_t i) { return tile_word(s, i); },
                               [&](uint32_t i) { return attribute_word(s, i); }, "map", false};
        expect_drawn(drawn);
        EXPECT_EQ(calls, expected_tail_calls(drawn, s.tail_control, RETURN_POINT));
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), static_cast<uint16_t>(0xFFFE + columns));
        // The column count runs down as a word, so the last pass leaves $FFFF in the low half,
        // while the high half stays 0 from the set-up.
        EXPECT_EQ(m.d(7), 0x0000FFFFu);
        EXPECT_EQ(m.a(0), TILES + s.tiles());
        // A byte is fetched at the first of every four tiles and its unused pairs are dropped at
        // the end: six tiles read two bytes.
        EXPECT_EQ(m.a(2), FLAGS + (s.tiles() + 3) / 4);
        // The steps change D4 in place with word operations. The $5555 in its high half therefore
        // survives, and the low half keeps the last tile's attribute word, flip bit included.
        EXPECT_EQ(m.d(4), 0x55550000u | attribute_word(s, s.tiles() - 1));
        EXPECT_EQ(m.a(3), step(s.last_tile));
        // The last column drawn is first_sprite; its tiles advance the address by two words each,
        // then the column end takes 64 off. One tile in sprite 5 gives 320 + 2 - 64 = 258, so the
        // high word is $0102. The loop head does not run again, so nothing masks it.
        EXPECT_EQ(m.d(5), (64 * c.first_sprite + 2 * rows - 64) << 16 | attribute_word(s, s.tiles() - 1));
    }
}

TEST(SpriteColumnWriter16, TileAndAttributeWordsFollowTheBankAndFlipBits) {
    GameMachine m;
    clear_vram();
    Shape s;
    s.last_tile = 3;
    // With all bits set, the attribute words show what the step's mask removes: $FFFF becomes
    // $FF31. Tile 2 also shows that the flip bit tile 1 left in D4 is cleared before the next
    // test.
    s.attributes = 0xFFFF;
    s.bank_high = 0xA7;
    s.flags = {0x1B};  // 00 01 10 11
    load_shape(m, s, 2);
    ASSERT_TRUE(m.call(SETUP));
    const uint16_t expected[] = {0xA740, 0xFF31, 0xA741, 0xFF33, 0x0042, 0xFF31, 0x0043, 0xFF33};
    for (uint32_t w = 0; w < 8; ++w) EXPECT_EQ(vram(128 + w), expected[w]) << "word " << w;
}

// d3 and d5 replace the values load_shape sets. masked_d5 is D5 after the move to the last sprite
// and the loop head's mask, which keeps address bits 15-6 and clears everything below them.
struct SetupCase {
    const char* what;
    uint16_t last_tile;
    uint8_t last_column;
    uint32_t d3, d5;
    uint32_t masked_d5;
    int64_t cycles;
    uint64_t instructions;
};

TEST(SpriteColumnWriter16, SetupMovesToTheLastSpriteAndJumpsIntoTheSteps) {
    // The move adds 64 words per extra column: for four columns $0140 + $00C0 = $0200. In the
    // carry case D3's old 1 lands in the low word: $003FFFFF + $00C00001 = $01000000, one sprite
    // further than the offset alone. With $003EFFFF the sum is $00FF0000, and the mask brings it
    // back to $00C00000. A single column branches round the move, which saves 4 instructions and
    // 34 cycles.
    const SetupCase cases[] = {
        {"one column: D5 stays on its sprite", 0, 0, 0x12340000, 0x0147ABCD, 0x01400000, 120, 10},
        {"sixteen tiles, one column", 15, 0, 0, 0x0140FFFF, 0x01400000, 120, 10},
        {"four columns: three sprites on", 5, 3, 0, 0x0140FFFF, 0x02000000, 154, 14},
        {"D3's old high word carries out of D5's low word into address bits 5-0", 2, 3, 0x00010000, 0x003FFFFF,
         0x01000000, 154, 14},
        {"the same carry is masked off when address bits 5-0 are not all 1", 2, 3, 0x00010000, 0x003EFFFF,
         0x00C00000, 154, 14},
        {"256 columns", 7, 255, 0, 0x00000000, 0x3FC00000, 154, 14},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Shape s;
        s.last_tile = c.last_tile;
        s.last_column = c.last_column;
        load_shape(m, s, 0);
        m.d(3) = c.d3;
        m.d(5) = c.d5;
        // The stale high half must not reach the jump target: D6 is expected to end as the plain
        // product 42 * last_tile.
        m.d(6) = 0xFFFF0000;
        const Counters before = counters();
        m.run_block(SETUP);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), step(c.last_tile));
        EXPECT_EQ(m.a(3), step(c.last_tile));
        // 42 is the length of one tile step in bytes. Sixteen tiles give 15 * 42 = 630, so the
        // jump lands 630 bytes before step 0, at $006E2A.
        EXPECT_EQ(m.d(6), 42u * c.last_tile);
        EXPECT_EQ(m.d(7), c.last_column);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(5), c.masked_d5);
        EXPECT_EQ(m.flag(FLAG_V) | m.flag(FLAG_C), 0);
        EXPECT_EQ(m.flag(FLAG_Z), c.masked_d5 == 0);
    }
}

TEST(SpriteColumnWriter16, SetupResumesFromItsBranchAndItsLastInstructions) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool z;
        uint32_t d5_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // The first two rows differ only in Z, which decides the move even though D7 holds 3 in both.
    // In the ADD.L row D3 is used as found: $FFFF + $FFFF = $1FFFE puts a 1 in the address half,
    // below the bits the mask keeps. The last row is one MOVEQ plus the loop head, 4 + 22 cycles.
    const Case cases[] = {
        {"BEQ.W with Z clear: three sprites on", 0x006E06, false, 0x00C00000, 138, 12},
        {"BEQ.W with Z set: no move whatever D7 holds", 0x006E06, true, 0x00000000, 104, 8},
        {"ADD.L D3,D5: a carry into the address, masked off", 0x006E10, false, 0x00000000, 100, 8},
        {"MOVEQ #0,D3 and the loop head", 0x006E20, false, 0x00000000, 26, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Shape s;
        s.last_tile = 4;
        load_shape(m, s, 0);
        m.d(7) = 3;
        m.d(3) = 0x0000FFFF;
        m.d(5) = 0x0000FFFF;
        m.d(6) = 4;
        // This marker is not a step address. The entry at $006E20 comes after A3 is computed, so
        // it must jump here, while the earlier entries overwrite it with step(4).
        m.a(3) = 0x00123456;
        set_ccr(m, c.z ? 0x04 : 0x00);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.pc(), c.entry == 0x006E20 ? 0x00123456u : step(4));
    }
}

TEST(SpriteColumnWriter16, StopsOnTheBudgetOnlyAtTheBackEdge) {
    // A one-tile column from step 0 with the tail skipped: 98 for the step, 26 to the return
    // point and 42 to the budget test.
    for (int64_t slack : {0, 1}) {
        SCOPED_TRACE(slack ? "budget one cycle later: the loop head runs on" : "budget reached exactly");
        GameMachine m;
        load_column_state(m, 6);
        m.write8(RECORD + 13, 0xFF);
        m.d(7) = 2;
        m.a(3) = step(0);
        const Counters before = counters();
        // The budget is an absolute cycle count, not a length, hence the sum with the count before
        // the run. At 167 the test at 166 still passes, and the run then ends at 188, beyond the
        // budget, because nothing checks it in between.
        m.run_block(step(0), static_cast<int64_t>(before.cycles) + 166 + slack);
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 1u);
        EXPECT_EQ(m.d(7), 1u);
        if (slack == 0) {
            expect_added(before, 166, 19);
            EXPECT_EQ(m.pc(), HEAD);
            // At the stop D5 is already on the next sprite down but still holds the two words of
            // advance and the old data half. Resuming at HEAD is what cleans it.
            EXPECT_EQ(m.d(5), (64 * 6 + 2 - 64) << 16 | 0x2C30u);
            const Counters at_head = counters();
            m.run_block(HEAD);
            expect_added(at_head, 22, 2);
        } else {
            expect_added(before, 188, 21);
        }
        // Both paths must meet in the same state here: stopping and resuming at the loop head
        // costs the same 22 cycles and 2 instructions as running on.
        EXPECT_EQ(m.pc(), step(0));
        EXPECT_EQ(m.d(5), (64 * 5) << 16);
    }
}

TEST(SpriteColumnWriter16, LastColumnReturnsAndTheTailIsCalledWithItsCount) {
    {
        SCOPED_TRACE("tail skipped, last column: RTS");
        GameMachine m;
        load_column_state(m, 6);
        m.write8(RECORD + 13, 0xFF);
        m.a(7) -= 4;
        // RTS pops this address, so it only has to be recognisable when it turns up in the PC.
        m.write32(m.a(7), 0x00005536);
        const uint32_t sp = m.a(7);
        const Counters before = counters();
        m.run_block(step(0));
        expect_added(before, 98 + 88, 13 + 7);
        EXPECT_EQ(m.pc(), 0x00005536u);
        EXPECT_EQ(m.a(7), sp + 4);
        EXPECT_EQ(m.d(7), 0x0000FFFFu);
    }
    {
        SCOPED_TRACE("tail_control $7F: the tail gets D6 = $80 with V set");
        GameMachine m;
        load_column_state(m, 6);
        m.write8(RECORD + 13, 0x7F);
        const uint32_t sp = m.a(7);
        const Counters before = counters();
        m.run_block(step(0));
        expect_added(before, 98 + 46, 13 + 4);
        expect_tail_reached(m, sp, RETURN_POINT, 0x80u);
        EXPECT_EQ(ccr(), 0x0A);  // N and V
        // The tail sees D5 still in the current sprite. The 64 words come off at the return point,
        // after the tail.
        EXPECT_EQ(m.d(5), (64 * 6 + 2) << 16 | 0x2C30u);
    }
}

TEST(SpriteColumnWriter16, WorkedResumesInsideTheSteps) {
    {
        SCOPED_TRACE("MOVE.W D2,D5 of step 11 from the end, D3 = 2");
        GameMachine m;
        load_column_state(m, 5);
        // This entry lies after the step's count, so its tile leaves D3 at 2. The next two tiles
        // take it to 0 and the fourth reloads, as do the eighth and twelfth: three flag bytes for
        // twelve tiles.
        m.d(3) = 2;
        m.d(2) = 0x00000300;
        m.d(4) = 0x00001201;
        m.d(5) = 0x01400000;
        for (uint32_t i = 0; i < 12; ++i) m.write8(TILES + i, 0x11);
        const Counters before = counters();
        m.run_block(0x006EDA);
        expect_added(before, 1260, 165);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(vram(0x0140), 0x0311);
        EXPECT_EQ(vram(0x0141), 0x1201);
        EXPECT_EQ(vram(0x0157), 0x1201);
        EXPECT_EQ(m.a(2), FLAGS + 3);
        EXPECT_EQ(m.d(5), 0x01581201u);
    }
    {
        SCOPED_TRACE("the same with byte +13 = $FF and two columns left");
        GameMachine m;
        load_column_state(m, 5);
        m.write8(RECORD + 13, 0xFF);
        m.d(3) = 2;
        m.d(2) = 0x00000300;
        m.d(4) = 0x00001201;
        m.d(5) = 0x01400000;
        m.d(7) = 2;
        const Counters before = counters();
        m.run_block(0x006EDA);
        // Instead of the 46-cycle tail call, the column end takes 26 + 42 and the loop head 22, so
        // the run costs 44 more than the one above.
        expect_added(before, 1304, 169);
        EXPECT_EQ(m.pc(), step(15));
        EXPECT_EQ(m.read16(SPRITE_TABLE_INDEX), 1u);
        // Twelve tiles leave the address at $0158; less 64 it is $0118, and the mask gives $0100.
        // The next column starts at step 15 because A3 still holds the full height, whatever step
        // this run entered at.
        EXPECT_EQ(m.d(5), 0x01000000u);
    }
    {
        SCOPED_TRACE("MOVE.B (A2)+,D1 of step 10 from the end");
        GameMachine m;
        load_column_state(m, 5);
        const Counters before = counters();
        // D3 is 100 here, yet a byte is read at once, since the entry is past the count. The load
        // restarts the count, so tiles 1, 5 and 9 of the eleven read one each.
        m.run_block(0x006F00);
        expect_added(before, 1158, 152);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.a(2), FLAGS + 3);
        EXPECT_EQ(m.d(5), (64 * 5 + 22) << 16 | 0x2C30u);
    }
}

// Entries on the second word of a step's 4-byte instructions: the words read as an ORI.B.
TEST(SpriteColumnWriter16, EntriesInsideInstructionsRunTheirDecodes) {
    struct Case {
        uint32_t entry;
        int offset;  // in its step
    };
    const Case cases[] = {
        {0x006E80, 2},  {0x006FD0, 2},  {0x006FFA, 2},  {0x007024, 2},  {0x006E8C, 14}, {0x006F0A, 14},
        {0x006FDC, 14}, {0x007006, 14}, {0x006F70, 32}, {0x006FC4, 32}, {0x00706C, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        const uint32_t start = c.entry - static_cast<uint32_t>(c.offset);
        const uint32_t j = (0x0070A0 - start) / 42;
        // This guards the table: an entry listed with the wrong offset would not fall on a step
        // boundary, and the expectations below would be worked out for the wrong j.
        ASSERT_EQ(step(static_cast<int>(j)), start);
        GameMachine m;
        load_column_state(m, 5);
        m.d(1) = 0xC0;  // bank 1 and flip 1 for the next tile, zeros after
        m.d(4) = 0x00002C30;
        m.d(6) = 0xFFFFFF00;
        const uint32_t base = 64 * 5;
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.d(6), 1u);  // the column end reloads it
        if (c.offset == 2) {
            // D3 := 3 without a flag byte: this tile takes D1's bits 7-6, the fifth tile loads.
            const uint32_t tiles = j + 1;
            EXPECT_EQ(vram(base), 0x0040);
            EXPECT_EQ(vram(base + 1), 0x2C32);
            EXPECT_EQ(vram(base + 2), tiles > 1 ? 0x1241 : 0);
            // For the entry in step 13 that is 14 tiles, with loads at tiles 5, 9 and 13. For the
            // one in step 3 it is four tiles and no load at all.
            EXPECT_EQ(m.a(2), FLAGS + (tiles - 1) / 4);
            EXPECT_EQ(m.d(5) >> 16, base + 2 * tiles);
        } else if (c.offset == 14) {
            // The tile word keeps D5's high byte; bit 0 of D4 stays set to the column's end.
            EXPECT_EQ(vram(base), 0x0540);
            EXPECT_EQ(vram(base + 1), 0x2C33);  // D1's bit 7 serves as the flip bit
            // Bit 0 is among the bits the $FF31 mask keeps, so no later step clears it.
            EXPECT_EQ(vram(base + 2 * j + 1), 0x2C31);
            EXPECT_EQ(m.d(5) >> 16, base + 2 * (j + 1));
        } else {
            // The attribute word is D4 OR $44 as found; the next step's ANDI clears it again.
            EXPECT_EQ(vram(base), 0x2C74);
            if (j > 0) {
                EXPECT_EQ(vram(base + 2), 0x2C32);  // D1's bits 7-6 serve the next tile
            }
            // The entry step writes only its attribute word, at the even address where a tile word
            // would normally go. Each later tile is therefore one word off its usual place, and
            // the total is odd.
            EXPECT_EQ(m.d(5) >> 16, base + 1 + 2 * j);
        }
    }
}

// Three entries start at a BCC.W and branch on the carry they find.
TEST(SpriteColumnWriter16, EntriesAtABranchUseTheCarryTheyFind) {
    struct Case {
        uint32_t entry;
        bool carry;
        uint16_t first_word;  // at the sprite's first word
    };
    // The first four rows enter at the bank test, after D5 would have been loaded from D2. With
    // carry clear the tile keeps the $05 that load_column_state left in D5, not the bank byte $12;
    // with carry set the high byte is cleared. The last two enter at the flip test, so the first
    // word written is an attribute word.
    const Case cases[] = {
        {0x006F86, false, 0x0540}, {0x006F86, true, 0x0040}, {0x007004, false, 0x0540},
        {0x007004, true, 0x0040},  {0x006F6E, false, 0x2C30}, {0x006F6E, true, 0x2C32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " carry " << c.carry);
        GameMachine m;
        load_column_state(m, 5);
        m.d(4) = 0x00002C30;
        set_ccr(m, c.carry ? 0x11 : 0x00);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(vram(64 * 5), c.first_word);
    }
}

TEST(SpriteColumnWriter16, EveryEntryIsInTheTable) {
    GameMachine m;  // loads the entry table
    const uint32_t entries[] = {
        0x006E00, 0x006E06, 0x006E10, 0x006E20, 0x006E22, 0x006E68, 0x006E70, 0x006E80, 0x006E8C, 0x006EA6,
        0x006EB8, 0x006ED8, 0x006EDA, 0x006EDC, 0x006F00, 0x006F02, 0x006F04, 0x006F08, 0x006F0A, 0x006F10,
        0x006F30, 0x006F42, 0x006F60, 0x006F68, 0x006F6C, 0x006F6E, 0x006F70, 0x006F74, 0x006F80, 0x006F86,
        0x006F90, 0x006FA4, 0x006FC4, 0x006FC6, 0x006FC8, 0x006FD0, 0x006FD2, 0x006FDC, 0x006FDE, 0x006FE0,
        0x006FEA, 0x006FEC, 0x006FF0, 0x006FF4, 0x006FF6, 0x006FF8, 0x006FFA, 0x006FFC, 0x006FFE, 0x007000,
        0x007002, 0x007004, 0x007006, 0x007008, 0x00700A, 0x007020, 0x007024, 0x007068, 0x00706C, 0x0070A0,
        0x0070D8,
    };
    // Step 0 ($0070A0) and the return point are listed, while the start of step 15 ($006E2A) is
    // not, although the set-up can jump there.
    for (uint32_t e : entries) EXPECT_NE(lookup_entry(e), nullptr) << std::hex << e;
}

}  // namespace
