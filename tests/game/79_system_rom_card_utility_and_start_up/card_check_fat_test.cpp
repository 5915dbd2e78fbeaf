// The check and repair of the card's two allocation-table copies, for each access mode, against
// a small model of the sums and copies on a card held in work RAM (A6 = the card base).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_FAT_START = 0x10FD0A;
constexpr uint32_t CARD_FAT_SIZE = 0x10FD0E;
constexpr uint32_t CARD_ACCESS_MODE = 0x10FD14;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CHECK_FAT = 0xC14754;
constexpr uint32_t WRITE_UNLOCK = 0xC14E86;

constexpr uint32_t CARD_BASE = 0x104000;
constexpr uint32_t FAT = 0x104100;
constexpr uint16_t FAT_SIZE = 0x20;
constexpr uint32_t SPAN = 0x200;  // the card bytes the model keeps

enum Mode { ODD, WORD, MIRROR };
const char* const MODE_NAMES[] = {"odd-lane", "word", "mirrored"};
constexpr uint32_t RESTORE_FAT[] = {0xC147CE, 0xC14886, 0xC1494E};
constexpr uint32_t SUM_FAT[] = {0xC147FA, 0xC148B2, 0xC14986};

struct Card {
    GameMachine m;
    Mode mode;
    int unlocks = 0;

    explicit Card(Mode mode_) : mode(mode_) {
        m.a(5) = SYS_A5;
        m.a(6) = CARD_BASE;
        m.write16(CARD_ACCESS_MODE, mode == ODD ? 0x0000 : mode == WORD ? 0x0001 : 0x0080);
        m.write32(CARD_FAT_START, FAT);
        m.write16(CARD_FAT_SIZE, FAT_SIZE);
        for (uint32_t i = 0x100; i < SPAN; ++i) m.write8(CARD_BASE + i, uint8_t(i * 7 + 3));
        m.stand_in(WRITE_UNLOCK, [this](GameMachine&) { ++unlocks; });
    }
    uint32_t stride() const { return mode == MIRROR ? 4 : 2; }
    uint32_t words() const { return FAT_SIZE / 2; }
    // One sum pass from `at`, as each mode adds up its words.
    uint8_t sum(uint32_t at) const {
        uint8_t s = 0;
        for (uint32_t k = 0; k < words(); ++k) {
            const uint16_t w = m.read16(at + stride() * k);
            s = uint8_t(s + (w & 0xFF) + (mode == ODD ? 0 : w >> 8));
        }
        return s;
    }
    uint8_t sum1() const { return sum(FAT); }
    uint8_t sum2() const { return sum(FAT + stride() * words()); }
    // Stores checksums; `good1`/`good2` say whether each matches its copy.
    void set_checksums(bool good1, bool good2) {
        const uint8_t c1 = uint8_t(sum1() + (good1 ? 0 : 1));
        const uint8_t c2 = uint8_t(sum2() + (good2 ? 0 : 0x40));
        if (mode == MIRROR) {
            m.write16(CARD_BASE + 0x1A, 0x5AA5);
            m.write16(CARD_BASE + 0x1C, uint16_t(c1 << 8 | c2));
        } else {
            m.write16(CARD_BASE + 0x1A, uint16_t(0xC300 | c1));  // high bytes are not compared
            m.write16(CARD_BASE + 0x1C, uint16_t(0x3C00 | c2));
        }
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out(SPAN);
        for (uint32_t i = 0; i < SPAN; ++i) out[i] = m.read8(CARD_BASE + i);
        return out;
    }
    // The copies as the code makes them: word by word, ascending, copy 2 fat_size bytes on.
    static void copy_words(std::vector<uint8_t>& card, uint32_t from, uint32_t to, uint32_t stride) {
        for (uint32_t k = 0; k < FAT_SIZE / 2; ++k) {
            card[to + stride * k] = card[from + stride * k];
            card[to + stride * k + 1] = card[from + stride * k + 1];
        }
    }
};

constexpr uint32_t C1 = FAT - CARD_BASE;
constexpr uint32_t C2 = C1 + FAT_SIZE;

TEST(CardCheckFat, BothCopiesGoodTouchesNothing) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Card c(mode);
        c.set_checksums(true, true);
        c.m.write8(CARD_ANSWER, 0);
        const auto before = c.bytes();
        ASSERT_TRUE(c.m.call(CHECK_FAT));
        EXPECT_EQ(c.bytes(), before) << MODE_NAMES[mode];
        EXPECT_EQ(c.unlocks, 0) << MODE_NAMES[mode];
        EXPECT_EQ(c.m.read8(CARD_ANSWER), 0) << MODE_NAMES[mode];
        EXPECT_EQ(c.m.d(5) & 0xFF, 0u);
    }
}

TEST(CardCheckFat, BadCopyTwoIsRewrittenFromCopyOne) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Card c(mode);
        c.set_checksums(true, false);
        auto expected = c.bytes();
        Card::copy_words(expected, C1, C2, c.stride());
        ASSERT_TRUE(c.m.call(CHECK_FAT));
        const uint8_t s = c.sum1();
        // Both checksum words take the new sum: 0:sum, or sum:sum in mirrored mode.
        const uint16_t word = mode == MIRROR ? uint16_t(s << 8 | s) : s;
        for (uint32_t at : {0x1Au, 0x1Cu}) {
            expected[at] = uint8_t(word >> 8);
            expected[at + 1] = uint8_t(word);
        }
        EXPECT_EQ(c.bytes(), expected) << MODE_NAMES[mode];
        EXPECT_EQ(c.unlocks, 1) << MODE_NAMES[mode];
        EXPECT_EQ(c.m.read8(CARD_ANSWER), 0);
        EXPECT_EQ(c.m.d(5) & 0xFF, 2u);
    }
}

TEST(CardCheckFat, BadCopyOneIsRewrittenFromCopyTwo) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Card c(mode);
        c.set_checksums(false, true);
        auto expected = c.bytes();
        Card::copy_words(expected, C2, C1, c.stride());
        if (mode == MIRROR) {
            expected[0x1C] = expected[0x1D];  // the low byte of +$1C into its high byte
        } else {
            expected[0x1A] = expected[0x1C];  // the word +$1C over +$1A
            expected[0x1B] = expected[0x1D];
        }
        ASSERT_TRUE(c.m.call(CHECK_FAT));
        EXPECT_EQ(c.bytes(), expected) << MODE_NAMES[mode];
        EXPECT_EQ(c.unlocks, 1) << MODE_NAMES[mode];
        EXPECT_EQ(c.m.read8(CARD_ANSWER), 0);
    }
}

TEST(CardCheckFat, BothCopiesBadRefusesTheCard) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Card c(mode);
        c.set_checksums(false, false);
        const auto before = c.bytes();
        ASSERT_TRUE(c.m.call(CHECK_FAT));
        EXPECT_EQ(c.m.read8(CARD_ANSWER), 0x83) << MODE_NAMES[mode];
        EXPECT_EQ(c.bytes(), before) << MODE_NAMES[mode];
        EXPECT_EQ(c.unlocks, 0) << MODE_NAMES[mode];
    }
}

TEST(CardCheckFat, RestoreUnlocksAndCopiesBack) {
    // What a handler calls to undo its changes to copy 1, whatever the checksums say.
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Card c(mode);
        c.set_checksums(true, true);
        auto expected = c.bytes();
        Card::copy_words(expected, C2, C1, c.stride());
        if (mode == MIRROR) {
            expected[0x1C] = expected[0x1D];
        } else {
            expected[0x1A] = expected[0x1C];
            expected[0x1B] = expected[0x1D];
        }
        ASSERT_TRUE(c.m.call(RESTORE_FAT[mode]));
        EXPECT_EQ(c.bytes(), expected) << MODE_NAMES[mode];
        EXPECT_EQ(c.unlocks, 1);
    }
}

TEST(CardCheckFat, SumPassLeavesA0PastItsSpan) {
    for (Mode mode : {ODD, WORD, MIRROR}) {
        Card c(mode);
        c.m.a(0) = FAT;
        c.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(c.m.call(SUM_FAT[mode]));
        EXPECT_EQ(c.m.d(0), uint32_t(c.sum1())) << MODE_NAMES[mode];
        EXPECT_EQ(c.m.a(0), FAT + c.stride() * FAT_SIZE / 2) << MODE_NAMES[mode];
    }
}

TEST(CardCheckFat, CopyRoutinesPlaceCopyTwoByTheSizeAlone) {
    // The commit and undo paths enter the copies with whatever D0 holds; copy 2 still lies
    // card_fat_size bytes after copy 1.
    constexpr uint32_t COPY_1_TO_2[] = {0xC147A4, 0xC14858, 0xC14916};
    constexpr uint32_t COPY_2_TO_1[] = {0xC147D8, 0xC14890, 0xC14958};
    for (Mode mode : {ODD, WORD, MIRROR}) {
        for (bool forward : {true, false}) {
            Card c(mode);
            c.set_checksums(true, true);
            auto expected = c.bytes();
            if (forward) {
                Card::copy_words(expected, C1, C2, c.stride());
            } else {
                Card::copy_words(expected, C2, C1, c.stride());
            }
            c.m.d(0) = 0xFFFF0000;
            ASSERT_TRUE(c.m.call(forward ? COPY_1_TO_2[mode] : COPY_2_TO_1[mode]));
            auto got = c.bytes();
            for (uint32_t at : {0x1Au, 0x1Bu, 0x1Cu, 0x1Du}) got[at] = expected[at];  // checksums: above
            EXPECT_EQ(got, expected) << MODE_NAMES[mode] << (forward ? " 1 to 2" : " 2 to 1");
        }
    }
}

}  // namespace
