// The card's allocation-table and directory primitives, one member per access mode. The card is
// plain work RAM here: the routines reach it only through A0, A1, A6 and the geometry variables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/machine.h"

namespace {

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_DIR_START = 0x10FD04;
constexpr uint32_t CARD_LAST_ENTRY = 0x10FD08;
constexpr uint32_t CARD_ACCESS_MODE = 0x10FD14;
constexpr uint32_t CARD_GAME_ID = 0x10FDCE;
constexpr uint32_t CARD_FILE_NUMBER = 0x10FDD0;

constexpr uint32_t TABLE = 0x102000;  // an allocation-table copy (A1)
constexpr uint32_t DIRECTORY = 0x103000;
constexpr uint32_t CARD_BASE = 0x104000;

enum Mode { ODD, WORD, MIRROR };
const char* const MODE_NAMES[] = {"odd-lane", "word", "mirrored"};

struct Primitives {
    GameMachine m;
    Mode mode;

    explicit Primitives(Mode mode_) : mode(mode_) {
        m.a(5) = SYS_A5;
        m.a(1) = TABLE;
        m.a(6) = CARD_BASE;
        m.write16(CARD_ACCESS_MODE, mode == ODD ? 0x0000 : mode == WORD ? 0x0001 : 0x0080);
    }
    // Allocation-table entry n where each mode keeps it. A mirrored card shows the word 4j at
    // 4j + 2 too; plain RAM does not, so the fixture writes both and reads an odd entry from
    // the mirror word, which is the one the chain routines address.
    uint32_t entry_address(int n) const {
        switch (mode) {
        case ODD: return TABLE + 2 * n + 1;
        case WORD: return TABLE + n;
        default: return TABLE + 4 * (n / 2) + 2 * (n & 1) + (n & 1);
        }
    }
    void set_entry(int n, uint8_t value) {
        m.write8(entry_address(n), value);
        if (mode == MIRROR) m.write8(TABLE + 4 * (n / 2) + 2 * (1 - (n & 1)) + (n & 1), value);
    }
    uint8_t entry(int n) const { return m.read8(entry_address(n)); }
    // Directory entry i, card bytes 0-3.
    uint32_t dir_entry(int i) const { return DIRECTORY + (mode == WORD ? 4 : 8) * i; }
    void set_dir(int i, uint8_t file, uint16_t game, uint8_t first_block) {
        const uint8_t bytes[4] = {file, uint8_t(game >> 8), uint8_t(game), first_block};
        const uint32_t at = dir_entry(i);
        for (int k = 0; k < 4; ++k) {
            switch (mode) {
            case ODD: m.write8(at + 2 * k + 1, bytes[k]); break;
            case WORD: m.write8(at + k, bytes[k]); break;
            default: m.write8(at + 4 * (k / 2) + (k & 1), bytes[k]); break;
            }
        }
    }
};

constexpr uint32_t FREE_CHAIN[] = {0xC144F8, 0xC14512, 0xC1454C};
constexpr uint32_t FIND_FREE_BLOCK[] = {0xC14588, 0xC145A8, 0xC145D8};
constexpr uint32_t FIND_FREE_ENTRY[] = {0xC1460C, 0xC1461A, 0xC1462A};
constexpr uint32_t NEXT_BLOCK[] = {0xC1463A, 0xC14654, 0xC1467A};
constexpr uint32_t BLOCK_ADDRESS[] = {0xC14644, 0xC1466A, 0xC14692};

TEST(CardFreeChain, ClearsEveryEntryOfTheChainAndNoOther) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Primitives p(mode);
        // Chain 5 -> 3 -> 4 -> 6 -> 1 (last block), small block numbers through odd and even
        // entries; the other entries belong to other files.
        for (int n = 0; n < 12; ++n) p.set_entry(n, uint8_t(0x40 + n));
        p.set_entry(5, 3);
        p.set_entry(3, 4);
        p.set_entry(4, 6);
        p.set_entry(6, 1);
        p.m.d(3) = 0xABCD1205;  // only the low byte names the block
        p.m.d(0) = 0x11111111;
        ASSERT_TRUE(p.m.call(FREE_CHAIN[mode])) << MODE_NAMES[mode];
        for (int n = 0; n < 12; ++n) {
            const bool in_chain = n == 5 || n == 3 || n == 4 || n == 6;
            EXPECT_EQ(p.entry(n), in_chain ? 0 : 0x40 + n) << MODE_NAMES[mode] << " entry " << n;
        }
        EXPECT_EQ(p.m.d(3) & 0xFF, 1u) << MODE_NAMES[mode] << ": the value that ended the chain";
        EXPECT_EQ(p.m.a(1), TABLE);
    }
}

TEST(CardFreeChain, ChainEndingAtOnceClearsOnlyItsFirstEntry) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (int start : {4, 5}) {  // the even and the odd paths of the word and mirrored modes
            for (uint8_t end : {0, 1, 2}) {
                Primitives p(mode);
                for (int n = 0; n < 8; ++n) p.set_entry(n, 0x33);
                p.set_entry(start, end);
                p.m.d(3) = uint32_t(start);
                ASSERT_TRUE(p.m.call(FREE_CHAIN[mode]));
                for (int n = 0; n < 8; ++n) {
                    EXPECT_EQ(p.entry(n), n == start ? 0 : 0x33)
                        << MODE_NAMES[mode] << " start " << start << " end " << int(end);
                }
            }
        }
    }
}

TEST(CardFreeChain, WordAndMirroredModesRewriteTheSharedWord) {
    // Word mode, block 5: the word at A1 + 4, its low byte cleared; block 4: its high byte.
    // Mirrored mode, block 3: the mirror word at A1 + 6, its low byte.
    struct Case {
        Mode mode;
        uint8_t block;
        uint32_t word_at;
        uint16_t after;
    };
    for (Case c : {Case{WORD, 5, TABLE + 4, 0x9A00}, Case{WORD, 4, TABLE + 4, 0x0001},
                   Case{MIRROR, 3, TABLE + 6, 0x7700}, Case{MIRROR, 2, TABLE + 4, 0x0002}}) {
        Primitives p(c.mode);
        if (c.mode == WORD) p.m.write16(TABLE + 4, 0x9A01);
        if (c.mode == MIRROR) p.m.write16(TABLE + 4, 0x0102);  // entries 2 and 3
        if (c.mode == MIRROR) p.m.write16(TABLE + 6, 0x7702);  // its mirror, as this fixture shows it
        p.m.d(3) = c.block;
        ASSERT_TRUE(p.m.call(FREE_CHAIN[c.mode])) << int(c.block);
        EXPECT_EQ(p.m.read16(c.word_at), c.after) << MODE_NAMES[c.mode] << " block " << int(c.block);
    }
}

TEST(CardFindFreeBlock, FirstFreeEntryAndItsIndex) {
    // Odd-lane mode hands back twice the index (a byte offset), the others the index itself.
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (int free_at : {0, 1, 6, 7}) {
            Primitives p(mode);
            for (int n = 0; n < 16; ++n) p.set_entry(n, n == free_at ? 0 : 0x05);
            p.m.write16(CARD_LAST_ENTRY, 15);
            p.m.d(7) = 0x1234ABCD;
            p.m.d(0) = 0x55;
            ASSERT_TRUE(p.m.call(FIND_FREE_BLOCK[mode]));
            EXPECT_EQ(p.m.d(0) & 0xFF, 0u) << MODE_NAMES[mode];
            EXPECT_EQ(p.m.d(3) & 0xFFFF, uint32_t(mode == ODD ? 2 * free_at : free_at))
                << MODE_NAMES[mode] << " free at " << free_at;
            EXPECT_EQ(p.m.d(7) & 0xFFFF, 0xABCDu) << "the caller's D7.w is kept";
        }
    }
}

TEST(CardFindFreeBlock, FullTableExaminesLastEntryPlusOneEntries) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (uint16_t last : {0, 1, 4}) {
            Primitives p(mode);
            for (int n = 0; n < 16; ++n) p.set_entry(n, n <= last ? 0x07 : 0);
            p.m.write16(CARD_LAST_ENTRY, last);
            p.m.d(7) = 0x0000BEEF;
            ASSERT_TRUE(p.m.call(FIND_FREE_BLOCK[mode]));
            EXPECT_NE(p.m.d(0) & 0xFF, 0u) << MODE_NAMES[mode] << " last " << last;
            EXPECT_EQ(p.m.d(3) & 0xFFFF, uint32_t((mode == ODD ? 2 : 1) * (last + 1)))
                << MODE_NAMES[mode] << " last " << last;
            EXPECT_EQ(p.m.d(7) & 0xFFFF, 0xBEEFu);
        }
    }
}

TEST(CardFindFreeEntry, StopsAtTheFirstFreeFileNumber) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (int free_at : {0, 2, -1}) {
            Primitives p(mode);
            for (int i = 0; i < 4; ++i) p.set_dir(i, i == free_at ? 0xFF : uint8_t(i), 0xFFFF, 0xFF);
            p.set_dir(4, 0xFF, 0, 0);  // one past the count: never reached
            p.m.a(0) = DIRECTORY;
            p.m.d(7) = 3;
            ASSERT_TRUE(p.m.call(FIND_FREE_ENTRY[mode]));
            if (free_at >= 0) {
                EXPECT_EQ(p.m.a(0), p.dir_entry(free_at)) << MODE_NAMES[mode];
                EXPECT_EQ(p.m.flag(2), 1) << MODE_NAMES[mode] << ": Z set when found";
                EXPECT_EQ(p.m.d(0) & 0xFF, 0u);
            } else {
                EXPECT_EQ(p.m.a(0), p.dir_entry(4)) << MODE_NAMES[mode];
                EXPECT_EQ(p.m.flag(2), 0) << MODE_NAMES[mode];
                EXPECT_EQ(p.m.d(7) & 0xFFFF, 0xFFFFu);
            }
        }
    }
}

TEST(CardNextBlock, FollowsTheEntryToItsBlockAddress) {
    // Block 0x23 follows the given block; odd-lane and mirrored blocks are 128 window bytes,
    // word-mode blocks 64.
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (int block : {4, 5, 6, 7}) {
            Primitives p(mode);
            for (int n = 0; n < 10; ++n) p.set_entry(n, 0x11);
            p.set_entry(block, 0x23);
            p.m.d(3) = 0x7700 + block;
            ASSERT_TRUE(p.m.call(NEXT_BLOCK[mode]));
            EXPECT_EQ(p.m.d(3) & 0xFF, 0x23u) << MODE_NAMES[mode] << " block " << block;
            const uint32_t size = mode == WORD ? 64 : 128;
            EXPECT_EQ(p.m.d(4), 0x23 * size);
            EXPECT_EQ(p.m.a(3), CARD_BASE + 0x23 * size) << MODE_NAMES[mode] << " block " << block;
        }
    }
}

TEST(CardNextBlock, MirroredModeReadsOddBlocksThroughTheMirrorWord) {
    // Block 3: the free chain and the next-block step read the word at A1 + 6.
    Primitives p(MIRROR);
    p.m.write16(TABLE + 4, 0x0944);  // the card's own word: entry 2 = 9, entry 3 = $44
    p.m.write16(TABLE + 6, 0x0955);  // what the mirror shows in this fixture
    p.m.d(3) = 3;
    ASSERT_TRUE(p.m.call(NEXT_BLOCK[MIRROR]));
    EXPECT_EQ(p.m.d(3) & 0xFF, 0x55u);
    p.m.d(3) = 2;
    ASSERT_TRUE(p.m.call(NEXT_BLOCK[MIRROR]));
    EXPECT_EQ(p.m.d(3) & 0xFF, 0x09u);
}

TEST(CardBlockAddress, UsesOnlyTheLowByteOfD3) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Primitives p(mode);
        p.m.d(3) = 0xFFFF80FF;
        p.m.d(4) = 0xFFFFFFFF;
        ASSERT_TRUE(p.m.call(BLOCK_ADDRESS[mode]));
        const uint32_t size = mode == WORD ? 64 : 128;
        EXPECT_EQ(p.m.d(4), 0xFF * size) << MODE_NAMES[mode];
        EXPECT_EQ(p.m.a(3), CARD_BASE + 0xFF * size) << MODE_NAMES[mode];
        EXPECT_EQ(p.m.d(3), 0xFFFF80FFu);
    }
}

constexpr uint32_t FIND_FILE = 0xC146A2;
constexpr uint32_t FIND_FILE_MIRROR = 0xC1471C;

// Directory: 0 another game, 1 free entry with matching bytes, 2 other file number,
// 3 the file, 4 the same file again (never reached).
void fill_directory(Primitives& p) {
    p.m.write32(CARD_DIR_START, DIRECTORY);
    p.m.write16(CARD_GAME_ID, 0x1234);
    p.m.write8(CARD_FILE_NUMBER, 0x02);
    p.set_dir(0, 0x02, 0x1235, 9);
    p.set_dir(1, 0xFF, 0x1234, 9);
    p.set_dir(2, 0x03, 0x1234, 9);
    p.set_dir(3, 0x02, 0x1234, 9);
    p.set_dir(4, 0x02, 0x1234, 9);
}

TEST(CardFindFile, FindsTheEntryOfGameAndFileNumber) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Primitives p(mode);
        fill_directory(p);
        p.m.write16(CARD_LAST_ENTRY, 4);
        p.m.d(3) = 0xFFFFFFFF;
        ASSERT_TRUE(p.m.call(mode == MIRROR ? FIND_FILE_MIRROR : FIND_FILE));
        EXPECT_EQ(p.m.d(3), 0u) << MODE_NAMES[mode];
        EXPECT_EQ(p.m.a(0), p.dir_entry(3)) << MODE_NAMES[mode];
    }
}

TEST(CardFindFile, FreeEntryIsSkippedEvenWhenItsBytesMatch) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Primitives p(mode);
        fill_directory(p);
        p.m.write16(CARD_LAST_ENTRY, 2);  // entries 0-2: the file is not among them
        p.m.write8(CARD_FILE_NUMBER, 0xFF);  // the key of entry 1, which is free
        p.m.d(3) = 0x12340000;
        ASSERT_TRUE(p.m.call(mode == MIRROR ? FIND_FILE_MIRROR : FIND_FILE));
        EXPECT_EQ(p.m.d(3) & 0xFFFF, 0xFFFFu) << MODE_NAMES[mode];
        EXPECT_EQ(p.m.d(7) & 0xFFFF, 0xFFFFu) << MODE_NAMES[mode];
        EXPECT_EQ(p.m.a(0), p.dir_entry(3)) << MODE_NAMES[mode] << ": one past the last entry";
    }
}

TEST(CardFindFile, MatchesEachKeyByte) {
    // One entry only: it matches exactly when all three keys do.
    struct Case {
        uint16_t game;
        uint8_t file;
        bool found;
    };
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (Case c : {Case{0x1234, 0x02, true}, Case{0x1334, 0x02, false}, Case{0x1235, 0x02, false},
                       Case{0x1234, 0x03, false}}) {
            Primitives p(mode);
            p.m.write32(CARD_DIR_START, DIRECTORY);
            p.m.write16(CARD_LAST_ENTRY, 0);
            p.set_dir(0, 0x02, 0x1234, 9);
            p.m.write16(CARD_GAME_ID, c.game);
            p.m.write8(CARD_FILE_NUMBER, c.file);
            ASSERT_TRUE(p.m.call(mode == MIRROR ? FIND_FILE_MIRROR : FIND_FILE));
            EXPECT_EQ((p.m.d(3) & 0xFFFF) == 0, c.found) << MODE_NAMES[mode] << " " << std::hex << c.game;
        }
    }
}

TEST(CardFindFile, AnyNonZeroModeWordTakesTheWordModeLoop) {
    // $0100: the low byte is zero (odd-lane for the other routines), but the word is not.
    Primitives p(WORD);
    fill_directory(p);
    p.m.write16(CARD_ACCESS_MODE, 0x0100);
    p.m.write16(CARD_LAST_ENTRY, 4);
    ASSERT_TRUE(p.m.call(FIND_FILE));
    EXPECT_EQ(p.m.d(3) & 0xFFFF, 0u);
    EXPECT_EQ(p.m.a(0), p.dir_entry(3));
}

TEST(CardFindFile, SecondStartComparesFromTheGameLowByte) {
    // Entered at $C14700 with A0 at entry 1 (whose file number and game high byte are not
    // looked at) and D1.b = the file number taken before.
    Primitives p(WORD);
    fill_directory(p);
    p.m.write16(CARD_LAST_ENTRY, 4);
    p.set_dir(1, 0x99, 0xEE34, 9);
    p.m.a(0) = p.dir_entry(1);
    p.m.d(7) = 3;
    p.m.d(1) = 0x02;
    p.m.d(3) = 0;
    ASSERT_TRUE(p.m.call(0xC14700));
    EXPECT_EQ(p.m.a(0), p.dir_entry(1));
    EXPECT_EQ(p.m.d(3) & 0xFFFF, 0u);
}

TEST(CardSearches, KickTheWatchdogInEveryPassOfTheTableAndOddLaneFileSearches) {
    // The free-block searches and the odd-lane file search kick it in each pass (so also in
    // the last one); the word-mode file search never does.
    struct Case {
        const char* what;
        Mode mode;
        uint32_t entry;
        bool kicks;
    };
    for (Case c : {Case{"free block odd", ODD, FIND_FREE_BLOCK[ODD], true},
                   Case{"free block word", WORD, FIND_FREE_BLOCK[WORD], true},
                   Case{"free block mirror", MIRROR, FIND_FREE_BLOCK[MIRROR], true},
                   Case{"file odd", ODD, FIND_FILE, true}, Case{"file word", WORD, FIND_FILE, false},
                   Case{"file mirror", MIRROR, FIND_FILE_MIRROR, false}}) {
        Primitives p(c.mode);
        fill_directory(p);
        p.m.write8(CARD_FILE_NUMBER, 0x44);  // no such file: every entry is visited
        for (int n = 0; n < 16; ++n) p.set_entry(n, 0x09);
        p.m.write16(CARD_LAST_ENTRY, 3);
        watchdog_deadline = -1;
        ASSERT_TRUE(p.m.call(c.entry)) << c.what;
        if (c.kicks) {
            EXPECT_GT(watchdog_deadline, cpu.cycles + WATCHDOG_PERIOD - 200) << c.what;
        } else {
            EXPECT_EQ(watchdog_deadline, -1) << c.what;
        }
    }
}

}  // namespace
