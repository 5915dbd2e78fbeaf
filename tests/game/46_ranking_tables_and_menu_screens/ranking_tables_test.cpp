// The ranking tables: the row search that picks the table by the score's low byte, the store
// that moves the lower rows down, and the defaults copied from ROM.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// Scores with low byte 0 for table 1, low byte 2 for table 2.
const Table ROWS_1 = {{{0x00500000, 0x41414100}, {0x00400000, 0x42424200}, {0x00300000, 0x43434300},
                       {0x00200000, 0x44444400}, {0x00100000, 0x45454500}}};
// Each score is the table 1 score plus 2 and each name differs, so a row read from or stored into
// the wrong table cannot pass unnoticed.
const Table ROWS_2 = {{{0x00500002, 0x4A4A4A00}, {0x00400002, 0x4B4B4B00}, {0x00300002, 0x4C4C4C00},
                       {0x00200002, 0x4D4D4D00}, {0x00100002, 0x4E4E4E00}}};

// A new machine with both tables filled. Cases build their own, because a store changes the rows
// that the next case would start from.
struct Tables {
    GameMachine m;
    Tables() {
        write_table(m, TABLE_1, ROWS_1);
        write_table(m, TABLE_2, ROWS_2);
    }
    // Passes the score in D0 and the player in D1. The search answers in registers: D7 the row
    // counted from 1, A0 that row's address and A1 the table. A failed ASSERT here leaves only
    // this helper, so the calling test still goes on to its own checks.
    void insert(uint32_t score, uint32_t player) {
        m.d(0) = score;
        m.d(1) = player;
        ASSERT_TRUE(m.call(INSERT_RANKING_ENTRY));
    }
};

TEST(InsertRankingEntry, FindsTheFirstRowNotAboveTheScoreInTheTableOfItsLowByte) {
    struct Case {
        uint32_t score;
        uint32_t row, table;
    };
    // Rows are in descending order, so the first row not above the score is the place it takes.
    // For 0x00300001 the low byte 1 picks table 2; row 3 holds 0x00300002 and is still above, row
    // 4 holds 0x00200002 and is not, so the answer is 4.
    const Case cases[] = {
        {0x00600000, 1, TABLE_1},  // above row 1
        {0x00500000, 1, TABLE_1},  // equal goes above
        {0x00300000, 3, TABLE_1},
        {0x00100003, 5, TABLE_2},  // a low byte of 3 picks table 2 and is part of the compare
        {0x00300003, 3, TABLE_2},  // above row 3's $00300002 by its low byte
        {0x00300001, 4, TABLE_2},
        {0x00100000, 5, TABLE_1},
        {0xF0000000, 1, TABLE_1},  // unsigned: a high bit is a high score
    };
    for (const Case& c : cases) {
        Tables t;
        t.insert(c.score, 0);
        EXPECT_EQ(t.m.d(7), c.row) << std::hex << c.score;
        EXPECT_EQ(t.m.a(1), c.table) << std::hex << c.score;
        EXPECT_EQ(t.m.a(0), c.table + 8 * (c.row - 1)) << std::hex << c.score;
        EXPECT_EQ(ccr() & 0x0F, 0) << "N, Z, V and C clear from the row";
        // The search only finds the place; both tables must be unchanged until the store runs.
        EXPECT_EQ(read_table(t.m, TABLE_1), ROWS_1);
        EXPECT_EQ(read_table(t.m, TABLE_2), ROWS_2);
    }
}

TEST(InsertRankingEntry, AScoreBelowAllRowsClearsOnlyThePlayersPendingBit) {
    struct Case {
        uint32_t score, player;
        uint8_t left;
        uint32_t end;
    };
    // 0x000FFF00 is just under row 5's 0x00100000. Player 9 clears bit 1, since 9 modulo 8 is 1,
    // and 0xFF becomes 0xFD.
    const Case cases[] = {{0x000FFF00, 0, 0xFE, TABLE_1 + 40},
                          {0x000FFF02, 1, 0xFD, TABLE_2 + 40},
                          {0x00000000, 9, 0xFD, TABLE_1 + 40}};  // the bit number modulo 8
    for (const Case& c : cases) {
        Tables t;
        // All bits start set, so clearing any bit besides the player's own would show.
        t.m.write8(PENDING_BITS, 0xFF);
        t.m.a(1) = 0x12345678;
        t.insert(c.score, c.player);
        // The row is minus one as a full long, which the store takes as a sign to write nothing.
        EXPECT_EQ(t.m.d(7), 0xFFFFFFFFu);
        EXPECT_EQ(t.m.read8(PENDING_BITS), c.left);
        EXPECT_EQ(t.m.a(0), c.end);
        EXPECT_EQ(t.m.a(1), 0x12345678u) << "A1 is left as found";
        EXPECT_EQ(ccr() & 0x0F, 0x08) << "N set, Z, V and C clear";
        EXPECT_EQ(read_table(t.m, TABLE_1), ROWS_1);
        EXPECT_EQ(read_table(t.m, TABLE_2), ROWS_2);
    }
}

TEST(InsertRankingEntry, KeepsThePendingBitWhenTheScoreRanks) {
    Tables t;
    t.m.write8(PENDING_BITS, 0x03);
    // Equal to row 5, the lowest score that still ranks in table 1.
    t.insert(0x00100000, 0);
    EXPECT_EQ(t.m.read8(PENDING_BITS), 0x03);
}

// The store takes the score in D0, the row in D7, the table in A1 and the name from offset 136 of
// the block at A4. Rows from the chosen one down move one place, and the old row 5 is lost; for
// row 5 nothing moves and the row is simply replaced.
TEST(StoreRankingEntry, MovesTheRowsBelowDownAndWritesScoreAndName) {
    struct Case {
        uint32_t row;
        Table want;
    };
    // The name's last byte is not zero, unlike those in the tables, so the check covers all four
    // bytes of the copied long.
    const Row NEW = {0x00350000, 0x58595A21};
    const Case cases[] = {
        {1, {{NEW, ROWS_1[0], ROWS_1[1], ROWS_1[2], ROWS_1[3]}}},
        {3, {{ROWS_1[0], ROWS_1[1], NEW, ROWS_1[2], ROWS_1[3]}}},
        {4, {{ROWS_1[0], ROWS_1[1], ROWS_1[2], NEW, ROWS_1[3]}}},
        {5, {{ROWS_1[0], ROWS_1[1], ROWS_1[2], ROWS_1[3], NEW}}},
    };
    for (const Case& c : cases) {
        Tables t;
        t.m.a(4) = 0x100C00;
        t.m.write32(0x100C00 + 136, NEW.name);
        t.m.d(0) = NEW.score;
        t.m.d(7) = c.row;
        t.m.a(1) = TABLE_1;
        ASSERT_TRUE(t.m.call(STORE_RANKING_ENTRY));
        EXPECT_EQ(read_table(t.m, TABLE_1), c.want) << c.row;
        EXPECT_EQ(read_table(t.m, TABLE_2), ROWS_2);
        EXPECT_EQ(t.m.a(0), TABLE_1 + 8 * (c.row - 1)) << c.row;
        EXPECT_EQ(t.m.d(6) & 0xFFFF, c.row);
    }
}

TEST(StoreRankingEntry, WritesNothingForANegativeRow) {
    // 0x00008000 is positive as a long but negative as a word, so this value shows that the sign
    // is taken from the low word of D7.
    for (uint32_t row : {0xFFFFFFFFu, 0x00008000u}) {
        Tables t;
        t.m.a(4) = 0x100C00;
        t.m.write32(0x100C00 + 136, 0x58595A00);
        t.m.d(0) = 0x00990000;
        t.m.d(7) = row;
        t.m.a(1) = TABLE_1;
        // A marker: A0 must come back unchanged, so the exit has to happen before the row address
        // is loaded.
        t.m.a(0) = 0x5555;
        ASSERT_TRUE(t.m.call(STORE_RANKING_ENTRY));
        EXPECT_EQ(read_table(t.m, TABLE_1), ROWS_1);
        EXPECT_EQ(t.m.a(0), 0x5555u);
    }
}

// Runs search and store back to back as a pair. D0, D7, A1 and A4 are not reloaded in between, so
// the search must leave the score and the A4 block pointer intact as well as deliver the row and
// table.
TEST(StoreRankingEntry, TheRowFoundByTheSearchTakesTheScore) {
    Tables t;
    t.m.a(4) = 0x100C00;
    t.m.write32(0x100C00 + 136, 0x50515200);
    t.insert(0x00300002, 1);  // equal to row 3 of table 2
    ASSERT_EQ(t.m.d(7), 3u);
    ASSERT_TRUE(t.m.call(STORE_RANKING_ENTRY));
    // The equal score goes above the old row 3, which moves to row 4, and the old row 5 drops out.
    const Table want = {{ROWS_2[0], ROWS_2[1], {0x00300002, 0x50515200}, ROWS_2[2], ROWS_2[3]}};
    EXPECT_EQ(read_table(t.m, TABLE_2), want);
    EXPECT_EQ(read_table(t.m, TABLE_1), ROWS_1);
}

TEST(StoreRankingEntry, AMoveLoopCutByTheBudgetResumesAtItsHead) {
    Tables t;
    t.m.a(4) = 0x100C00;
    t.m.write32(0x100C00 + 136, 0x58595A00);
    t.m.d(0) = 0x00550000;
    t.m.d(7) = 1;
    t.m.a(1) = TABLE_1;
    // A budget of 0 is used up at once, so the block returns at its first exit point with the move
    // half done. Each further call must carry on from the registers alone.
    t.m.run_block(STORE_RANKING_ENTRY, 0);
    EXPECT_EQ(t.m.pc(), 0x02C23Au) << "the first pass ends at the loop head";
    EXPECT_EQ(t.m.d(5) & 0xFFFF, 2u);
    while (t.m.pc() == 0x02C23A) t.m.run_block(0x02C23A, 0);
    const Table want = {{{0x00550000, 0x58595A00}, ROWS_1[0], ROWS_1[1], ROWS_1[2], ROWS_1[3]}};
    EXPECT_EQ(read_table(t.m, TABLE_1), want);
}

TEST(InsertRankingEntry, ASearchCutByTheBudgetResumesAtItsLoopHead) {
    // Each score equals row 5 of its own table, so the search passes every row and the loop head
    // is reached repeatedly.
    for (uint32_t score : {0x00100000u, 0x00100002u}) {
        Tables t;
        t.m.d(0) = score;
        t.m.d(1) = 0;
        t.m.run_block(INSERT_RANKING_ENTRY, 0);
        // The two tables are searched by separate loops, each with its own head to resume at.
        const uint32_t head = score & 0xFF ? 0x02C202u : 0x02C1DCu;
        ASSERT_EQ(t.m.pc(), head);
        EXPECT_EQ(t.m.d(7) & 0xFFFF, 2u);
        while (t.m.pc() == head) t.m.run_block(head, 0);
        EXPECT_EQ(t.m.d(7), 5u);
        EXPECT_EQ(t.m.a(1), score & 0xFF ? TABLE_2 : TABLE_1);
    }
}

TEST(InsertRankingEntry, FromItsBranchItTakesTheTableFromTheFlagsFound) {
    for (bool zero : {true, false}) {
        Tables t;
        // 0x00450002 falls between rows 1 and 2 of both tables, so the row is 2 either way and
        // only A1 tells which table was taken.
        t.m.d(0) = 0x00450002;  // its low byte says table 2; the flags decide
        // 0x04 is the Z flag, the result a test of the low byte gives for zero.
        set_ccr(t.m, zero ? 0x04 : 0x00);
        ASSERT_TRUE(t.m.call(0x02C1D0));
        EXPECT_EQ(t.m.d(7), 2u);
        EXPECT_EQ(t.m.a(1), zero ? TABLE_1 : TABLE_2);
    }
}

TEST(InitRankingTables, CopiesTheDefaultRowsAndClearsTheToggle) {
    GameMachine m;
    m.patch_rom(DEFAULT_ROWS_1, row_words(ROWS_1));
    m.patch_rom(DEFAULT_ROWS_2, row_words(ROWS_2));
    // Table 1 is emptied first, so its rows can only come from the ROM copy. The long just behind
    // table 2 is a guard against copying too far.
    write_table(m, TABLE_1, {});
    m.write16(DISPLAY_TOGGLE, 0xFFFF);
    m.write32(TABLE_2 + 40, 0x77777777);
    ASSERT_TRUE(m.call(INIT_RANKING_TABLES));
    EXPECT_EQ(read_table(m, TABLE_1), ROWS_1);
    EXPECT_EQ(read_table(m, TABLE_2), ROWS_2);
    EXPECT_EQ(m.read16(DISPLAY_TOGGLE), 0);
    EXPECT_EQ(m.read32(TABLE_2 + 40), 0x77777777u) << "40 bytes a table";
}

}  // namespace
