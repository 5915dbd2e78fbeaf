// Card commands 1, 5, 6 and 7 on a small formatted card in each access mode: the file mask of
// one game, the walk over the used directory entries with the first bytes of each file, and the
// card label with its mark.
#include <gtest/gtest.h>

#include <cstdint>

#include "card_file_commands_fixture.h"

namespace {

using namespace card_file_commands;

constexpr uint32_t LIST_FILES = 0xC13D32;
constexpr uint32_t READ_ENTRY = 0xC142B8;
constexpr uint32_t WRITE_LABEL = 0xC1440E;
constexpr uint32_t READ_LABEL = 0xC14472;
constexpr Mode kModes[] = {Mode::odd_lane, Mode::word, Mode::mirrored};

TEST(CardListFiles, MaskHoldsTheFileNumbersOfOneGame) {
    for (Mode mode : kModes) {
        CardFixture f(mode);
        f.set_dir(1, 0x00, 0x12, 0x34, 9);
        f.set_dir(3, 0x13, 0x12, 0x34, 10);  // only the low four bits name the file: file 3
        f.set_dir(4, 0x05, 0x12, 0x35, 11);  // another game (low byte differs)
        f.set_dir(5, 0x06, 0x13, 0x34, 12);  // another game (high byte differs)
        f.set_dir(15, 0x0F, 0x12, 0x34, 13);  // the last entry counts too
        f.m.write16(CARD_GAME_ID, 0x1234);
        f.m.write16(CARD_FILE_NUMBER, 0xFFFF);
        ASSERT_TRUE(f.run(LIST_FILES)) << mode_name(mode);
        EXPECT_EQ(f.m.read16(CARD_FILE_NUMBER), 0x8009) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << mode_name(mode);
    }
}

TEST(CardListFiles, UnreadableCardLeavesAnEmptyMask) {
    CardFixture f(Mode::odd_lane);
    f.set_dir(0, 0x02, 0x12, 0x34, 9);
    f.identify_answer = 0x81;
    f.m.write16(CARD_GAME_ID, 0x1234);
    f.m.write16(CARD_FILE_NUMBER, 0xFFFF);
    ASSERT_TRUE(f.run(LIST_FILES));
    EXPECT_EQ(f.m.read16(CARD_FILE_NUMBER), 0);
    EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x81);
}

// Two used entries with a free one between them: the walk returns them in order with their
// ids, file numbers and first 20 bytes ($FF read as 0), then answers $82 and leaves the index.
TEST(CardReadEntry, WalksTheUsedEntries) {
    for (Mode mode : kModes) {
        CardFixture f(mode);
        f.set_dir(2, 0x13, 0xAB, 0xCD, 9);
        f.set_dir(5, 0x07, 0x01, 0x02, 10);
        for (int k = 0; k < 64; ++k) {
            f.set_data(9, k, uint8_t(0x40 + k));
            f.set_data(10, k, uint8_t(0x80 + k));
        }
        f.set_data(9, 0, 0xFF);   // high byte of a card word
        f.set_data(9, 7, 0xFF);   // low byte
        f.set_data(10, 19, 0xFF);  // the last byte copied
        f.set_data(10, 20, 0x55);  // not copied
        for (int i = 0; i < 24; ++i) f.m.write8(WORK_BUFFER + i, 0xEE);
        f.m.write16(CARD_SIZE, 0);

        ASSERT_TRUE(f.run(READ_ENTRY)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << mode_name(mode);
        EXPECT_EQ(f.m.read16(CARD_GAME_ID), 0xABCD) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_FILE_NUMBER), 3) << mode_name(mode);
        EXPECT_EQ(f.m.read16(CARD_SIZE), 1) << mode_name(mode);
        for (int k = 0; k < 20; ++k) {
            const uint8_t want = (k == 0 || k == 7) ? 0 : uint8_t(0x40 + k);
            EXPECT_EQ(f.m.read8(WORK_BUFFER + k), want) << mode_name(mode) << " byte " << k;
        }
        EXPECT_EQ(f.m.read8(WORK_BUFFER + 20), 0xEE) << mode_name(mode);

        ASSERT_TRUE(f.run(READ_ENTRY)) << mode_name(mode);
        EXPECT_EQ(f.m.read16(CARD_GAME_ID), 0x0102) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_FILE_NUMBER), 7) << mode_name(mode);
        EXPECT_EQ(f.m.read16(CARD_SIZE), 2) << mode_name(mode);
        EXPECT_EQ(f.m.read8(WORK_BUFFER + 18), 0x80 + 18) << mode_name(mode);
        EXPECT_EQ(f.m.read8(WORK_BUFFER + 19), 0) << mode_name(mode);
        EXPECT_EQ(f.m.read8(WORK_BUFFER + 20), 0xEE) << mode_name(mode);

        ASSERT_TRUE(f.run(READ_ENTRY)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x82) << mode_name(mode);
        EXPECT_EQ(f.m.read16(CARD_SIZE), 2) << mode_name(mode);
    }
}

TEST(CardReadEntry, LastDirectoryEntryIsReachedAndEmptyCardAnswers82) {
    CardFixture f(Mode::word);
    f.set_dir(15, 0x01, 0x00, 0x09, 9);
    f.m.write16(CARD_SIZE, 0);
    ASSERT_TRUE(f.run(READ_ENTRY));
    EXPECT_EQ(f.m.read8(CARD_ANSWER), 0);
    EXPECT_EQ(f.m.read16(CARD_GAME_ID), 0x0009);

    CardFixture empty(Mode::odd_lane);
    empty.m.write16(CARD_SIZE, 0);
    ASSERT_TRUE(empty.run(READ_ENTRY));
    EXPECT_EQ(empty.m.read8(CARD_ANSWER), 0x82);
    EXPECT_EQ(empty.m.read16(CARD_SIZE), 0);
}

TEST(CardReadEntry, FailedIdentificationEndsAtOnce) {
    CardFixture f(Mode::odd_lane);
    f.set_dir(0, 0x01, 0x00, 0x09, 9);
    f.identify_answer = 0x85;
    f.m.write16(CARD_SIZE, 0);
    ASSERT_TRUE(f.run(READ_ENTRY));
    EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x85);
    EXPECT_EQ(f.m.read16(CARD_SIZE), 0);
}

// The label and its mark, where each mode keeps them in the header.
uint8_t label_mark(CardFixture& f) {
    return f.mode() == Mode::mirrored ? f.window()[0x18] : f.window()[0x1F];
}
uint8_t label_byte(CardFixture& f, int k) {
    return f.mode() == Mode::mirrored ? f.window()[0x20 + 4 * (k / 2) + (k & 1)] : f.window()[0x21 + 2 * k];
}

TEST(CardLabel, WriteThenReadReturnsTheLabel) {
    for (Mode mode : kModes) {
        CardFixture f(mode);
        f.window()[0x19] = 0x5A;  // the byte beside the mirrored mark is kept
        f.window()[0x40] = 0x49;  // the identification after the label is not touched
        f.window()[0x41] = 0x44;
        const char* text = "MARROW SAVE  01";
        for (int k = 0; k < 16; ++k) f.m.write8(WORK_BUFFER + k, uint8_t(text[k]));
        f.m.write8(WORK_BUFFER + 15, 0xFF);
        ASSERT_TRUE(f.run(WRITE_LABEL)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << mode_name(mode);
        EXPECT_EQ(f.unlocks(), 1) << mode_name(mode);
        EXPECT_EQ(label_mark(f), 0xFF) << mode_name(mode);
        if (mode == Mode::mirrored) {
            EXPECT_EQ(f.window()[0x19], 0x5A);
        }
        EXPECT_EQ(f.window()[0x40], 0x49) << mode_name(mode);
        EXPECT_EQ(f.window()[0x41], 0x44) << mode_name(mode);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(label_byte(f, k), f.m.read8(WORK_BUFFER + k)) << mode_name(mode) << k;

        for (int k = 0; k < 16; ++k) f.m.write8(WORK_BUFFER + k, 0xEE);
        ASSERT_TRUE(f.run(READ_LABEL)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0) << mode_name(mode);
        for (int k = 0; k < 15; ++k) EXPECT_EQ(f.m.read8(WORK_BUFFER + k), uint8_t(text[k])) << mode_name(mode) << k;
        EXPECT_EQ(f.m.read8(WORK_BUFFER + 15), 0) << "$FF reads as 0 in " << mode_name(mode);
    }
}

TEST(CardLabel, ReadWithoutMarkAnswers82) {
    for (Mode mode : kModes) {
        CardFixture f(mode);
        for (int k = 0; k < 0x40; ++k) f.window()[k] = 0x41;  // a label's bytes, but no mark
        f.window()[mode == Mode::mirrored ? 0x18 : 0x1F] = 0;
        f.m.write8(WORK_BUFFER, 0xEE);
        ASSERT_TRUE(f.run(READ_LABEL)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x82) << mode_name(mode);
        EXPECT_EQ(f.m.read8(WORK_BUFFER), 0xEE) << mode_name(mode);
    }
}

TEST(CardLabel, UnreadableCardReadsNoLabel) {
    for (Mode mode : kModes) {
        CardFixture f(mode);
        for (int k = 0x18; k < 0x40; ++k) f.window()[k] = 0xFF;  // marked, label bytes present
        f.identify_answer = 0x81;
        f.m.write8(WORK_BUFFER, 0xEE);
        ASSERT_TRUE(f.run(READ_LABEL)) << mode_name(mode);
        EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x81) << mode_name(mode);
        EXPECT_EQ(f.m.read8(WORK_BUFFER), 0xEE) << mode_name(mode);
    }
}

TEST(CardLabel, RefusedOrUnreadableWriteChangesNothing) {
    struct Case {
        uint8_t status, identify, answer;
    };
    for (Case c : {Case{0x40, 0, 0x85}, Case{0x00, 0x81, 0x81}}) {
        CardFixture f(Mode::odd_lane);
        f.set_status(c.status);
        f.identify_answer = c.identify;
        for (int k = 0; k < 16; ++k) f.m.write8(WORK_BUFFER + k, 0x41);
        ASSERT_TRUE(f.run(WRITE_LABEL));
        EXPECT_EQ(f.m.read8(CARD_ANSWER), c.answer);
        EXPECT_EQ(f.unlocks(), 0);
        for (int k = 0x1E; k < 0x40; ++k) EXPECT_EQ(f.window()[k], 0) << k;
    }
}

}  // namespace
