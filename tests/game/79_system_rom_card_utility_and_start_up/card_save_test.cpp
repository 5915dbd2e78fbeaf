// Card command 3 on a small formatted card in each access mode: the blocks taken and linked in
// table copy 1, the data written through the mode's lanes, the directory entry written last,
// the replacement of an existing file, the commit of copy 2 and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "card_file_commands_fixture.h"

namespace {

using namespace card_file_commands;

constexpr uint32_t SAVE = 0xC13F0A;
constexpr Mode kModes[] = {Mode::odd_lane, Mode::word, Mode::mirrored};

void put_record(CardFixture& f, uint16_t id, uint8_t file, int size) {
    f.m.write16(CARD_GAME_ID, id);
    f.m.write8(CARD_FILE_NUMBER, file);
    f.m.write16(CARD_SIZE, uint16_t(size));
    for (int k = 0; k < 256; ++k) f.m.write8(WORK_BUFFER + k, uint8_t(k * 7 + 3));
}

// The bytes of the chain from `first`, as the table and the blocks give them.
std::vector<int> chain(const CardFixture& f, int first) {
    std::vector<int> blocks{first};
    while (f.fat(0, blocks.back()) >= 3 && blocks.size() < 20) blocks.push_back(f.fat(0, blocks.back()));
    return blocks;
}

// Sizes that take one, two and three blocks: the new blocks are linked in order, the last one
// marked 1, the data lies in them block by block, and the entry names the first block.
// Consecutive blocks make every pairing of even and odd neighbours in the shared table words
// of word and mirrored mode.
TEST(CardSaveCommand, NewFileTakesLinkedBlocks) {
    struct Case {
        int size, blocks;
    };
    for (Mode mode : kModes) {
        for (Case c : {Case{62, 1}, Case{64, 1}, Case{65, 2}, Case{130, 3}, Case{192, 3}}) {
            CardFixture f(mode);
            f.set_dir(0, 0x01, 0x77, 0x77, 3);  // a used entry first: the new one goes to entry 1
            f.set_fat(0, 9, 0x55);               // block 9 in use: the file takes 8, 10, 11
            f.set_fat(1, 9, 0x55);
            put_record(f, 0x1234, 0x12, c.size);
            ASSERT_TRUE(f.run(SAVE)) << mode_name(mode) << c.size;
            const std::string what = std::string(mode_name(mode)) + " size " + std::to_string(c.size);
            EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << what;
            EXPECT_EQ(f.m.read8(CARD_FILE_NUMBER), 2) << what;
            EXPECT_EQ(f.dir(1, 0), 2) << what;
            EXPECT_EQ(f.dir(1, 1), 0x12) << what;
            EXPECT_EQ(f.dir(1, 2), 0x34) << what;
            EXPECT_EQ(f.dir(1, 3), 8) << what;
            EXPECT_EQ(f.used_entries(), 2) << what;

            const std::vector<int> taken = {8, 10, 11};
            const std::vector<int> want(taken.begin(), taken.begin() + c.blocks);
            EXPECT_EQ(chain(f, 8), want) << what;
            EXPECT_EQ(f.fat(0, want.back()), 1) << what;
            EXPECT_EQ(f.fat(0, 9), 0x55) << what;
            for (int n = 0; n < kSystemBlocks; ++n) EXPECT_EQ(f.fat(0, n), 2) << what << " block " << n;
            for (int n = 12; n < kEntries; ++n) EXPECT_EQ(f.fat(0, n), 0) << what << " block " << n;
            EXPECT_EQ(f.fat_copy(1), f.fat_copy(0)) << what;
            EXPECT_EQ(f.commits(), 1) << what;
            EXPECT_EQ(f.free_block_searches(), c.blocks) << what << ": a full last block needs no further search";

            // Odd-lane mode writes exactly the bytes; the other modes whole words.
            const int written = mode == Mode::odd_lane ? c.size : (c.size + 1) & ~1;
            for (int k = 0; k < written; ++k)
                ASSERT_EQ(f.data(want[k / 64], k % 64), uint8_t(k * 7 + 3)) << what << " byte " << k;
            if (written % 64) {
                EXPECT_EQ(f.data(want.back(), written % 64), 0) << what;
            }
        }
    }
}

// Three blocks around one that is in use, so that the links meet every pairing of an even or odd
// block with an even or odd one before it; the whole of table copy 1 must read as expected, so
// a link that spoils the other byte of a shared word shows.
TEST(CardSaveCommand, LinksKeepTheOtherEntriesOfTheirWords) {
    struct Case {
        int used;
        std::vector<int> taken;
    };
    for (Mode mode : kModes) {
        for (const Case& c : {Case{9, {8, 10, 11}}, Case{8, {9, 10, 11}}, Case{10, {8, 9, 11}}}) {
            CardFixture f(mode);
            f.set_fat(0, c.used, 0x5A);
            f.set_fat(1, c.used, 0x5A);
            f.set_fat(0, 12, 0x0C);  // a neighbour after the last block taken
            f.set_fat(1, 12, 0x0C);
            f.set_fat(0, 13, 0x33);
            f.set_fat(1, 13, 0x33);
            put_record(f, 0x2222, 1, 150);
            ASSERT_TRUE(f.run(SAVE)) << mode_name(mode) << c.used;
            std::vector<uint8_t> want(kEntries, 0);
            for (int n = 0; n < kSystemBlocks; ++n) want[size_t(n)] = 2;
            want[size_t(c.used)] = 0x5A;
            want[12] = 0x0C;
            want[13] = 0x33;
            want[size_t(c.taken[0])] = uint8_t(c.taken[1]);
            want[size_t(c.taken[1])] = uint8_t(c.taken[2]);
            want[size_t(c.taken[2])] = 1;
            EXPECT_EQ(f.fat_copy(0), want) << mode_name(mode) << " block " << c.used << " in use";
            EXPECT_EQ(f.dir(0, 3), c.taken[0]) << mode_name(mode);
        }
    }
}

TEST(CardSaveCommand, OddSizeInWordModesTakesTheFollowingByte) {
    for (Mode mode : {Mode::word, Mode::mirrored}) {
        CardFixture f(mode);
        put_record(f, 0x0101, 0, 3);
        ASSERT_TRUE(f.run(SAVE));
        EXPECT_EQ(f.data(8, 2), 3 * 7 + 3 - 7) << mode_name(mode);
        EXPECT_EQ(f.data(8, 3), uint8_t(3 * 7 + 3)) << mode_name(mode);
        EXPECT_EQ(f.data(8, 4), 0) << mode_name(mode);
    }
}

// A file of the same id and number keeps its entry, which now names the new chain; its old
// blocks are free in both copies and the entry taken for the new file stays free.
TEST(CardSaveCommand, ExistingFileIsSwitchedToTheNewChain) {
    for (Mode mode : kModes) {
        CardFixture f(mode);
        f.set_dir(0, 0x03, 0x12, 0x34, 12);
        f.set_dir(1, 0xFF, 0x00, 0x9C, 0x44);  // a deleted entry: only its file number is $FF
        f.set_dir(2, 0x04, 0x12, 0x34, 14);  // another file of the game
        for (int copy = 0; copy < 2; ++copy) {
            f.set_fat(copy, 12, 13);
            f.set_fat(copy, 13, 1);
            f.set_fat(copy, 14, 1);
        }
        put_record(f, 0x1234, 0x03, 100);
        ASSERT_TRUE(f.run(SAVE)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << mode_name(mode);
        EXPECT_EQ(f.used_entries(), 2) << mode_name(mode);
        EXPECT_EQ(f.dir(0, 0), 3) << mode_name(mode);
        EXPECT_EQ(f.dir(0, 3), 8) << mode_name(mode);
        EXPECT_EQ(f.dir(1, 0), 0xFF) << mode_name(mode);
        EXPECT_EQ(f.dir(1, 1), 0x00) << mode_name(mode) << ": only the first-block field is written";
        EXPECT_EQ(f.dir(1, 2), 0x9C) << mode_name(mode);
        EXPECT_EQ(f.dir(1, 3), 8) << mode_name(mode);
        EXPECT_EQ(chain(f, 8), (std::vector<int>{8, 9})) << mode_name(mode);
        EXPECT_EQ(f.fat(0, 9), 1) << mode_name(mode);
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_EQ(f.fat(copy, 12), 0) << mode_name(mode);
            EXPECT_EQ(f.fat(copy, 13), 0) << mode_name(mode);
            EXPECT_EQ(f.fat(copy, 14), 1) << mode_name(mode);
        }
        EXPECT_EQ(f.commits(), 1) << mode_name(mode);
    }
}

// Refusals: the answer, and neither the directory nor the committed table changes.
TEST(CardSaveCommand, RefusalsLeaveTheDirectoryAndTable) {
    struct Case {
        const char* what;
        int setup;  // 0 write refused, 1 identify fails, 2 directory full, 3 table full, 4 one block for 100 bytes
        uint8_t answer;
    };
    for (Mode mode : kModes) {
        for (Case c : {Case{"refused", 0, 0x85}, Case{"unidentified", 1, 0x81}, Case{"directory full", 2, 0x84},
                       Case{"no block", 3, 0x84}, Case{"one block short", 4, 0x84}}) {
            CardFixture f(mode);
            const std::string what = std::string(mode_name(mode)) + " " + c.what;
            if (c.setup == 0) f.set_status(0x40);
            if (c.setup == 1) f.identify_answer = 0x81;
            if (c.setup == 2) {
                for (int i = 0; i < kEntries; ++i) f.set_dir(i, uint8_t(i & 0x0F), 0x12, 0x34, 3);
            }
            if (c.setup >= 3) {
                for (int n = kSystemBlocks; n < kEntries - (c.setup == 4 ? 1 : 0); ++n) {
                    f.set_fat(0, n, 1);
                    f.set_fat(1, n, 1);
                }
            }
            put_record(f, 0x1234, 0x02, 100);  // the file exists when the directory is full
            const std::vector<uint8_t> copy2 = f.fat_copy(1);
            const int used = f.used_entries();
            ASSERT_TRUE(f.run(SAVE)) << what;
            EXPECT_EQ(f.m.read8(CARD_ANSWER), c.answer) << what;
            EXPECT_EQ(f.used_entries(), used) << what;
            EXPECT_EQ(f.fat_copy(1), copy2) << what;
            EXPECT_EQ(f.fat_copy(0), copy2) << what;
            EXPECT_EQ(f.commits(), 0) << what;
            EXPECT_EQ(f.restores(), c.setup == 4 ? 1 : 0) << what;
            EXPECT_EQ(f.unlocks(), c.setup >= 2 ? 1 : 0) << what;
        }
    }
}

}  // namespace
