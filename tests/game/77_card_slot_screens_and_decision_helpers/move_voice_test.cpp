// The random voice of a fighter's move: an odd random byte, the type's record, the move code's
// list index, the list, and a second random byte for lists of more than one word.
#include "sound_fixture.h"

namespace {

using namespace sound;

constexpr uint32_t ENTRY = 0x06FA4E, MOVE_VOICE_TABLE = 0x06FAE8;

struct MoveVoice : SoundMachine {
    // Type 2's record: the byte table and the list table in work RAM; list index 1 for the code.
    MoveVoice(uint8_t hit_code = 5) {
        type(2);
        rom_long(MOVE_VOICE_TABLE + 16, BYTE_TABLE);
        rom_long(MOVE_VOICE_TABLE + 20, LIST_TABLE);
        m.write8(OBJECT + HIT_CODE, hit_code);
        m.write8(BYTE_TABLE + hit_code, 1);
        m.write32(LIST_TABLE + 4, LIST);
    }
};

TEST(MoveVoice, EvenFirstByteQueuesNothingAndKeepsTheRegisters) {
    MoveVoice e;
    e.randoms({0x42});
    e.m.d(1) = 0x11111111;
    e.m.d(2) = 0x22222222;
    e.m.d(7) = 0x77777777;
    ASSERT_TRUE(e.m.call(ENTRY));
    EXPECT_TRUE(e.queued().empty());
    EXPECT_EQ(e.m.d(0), 0u);
    EXPECT_EQ(e.m.d(1), 0x11111111u);
    EXPECT_EQ(e.m.d(2), 0x22222222u);
    EXPECT_EQ(e.m.d(7), 0x77777777u);
}

TEST(MoveVoice, TypeZeroClearsTheRegistersAndQueuesNothing) {
    MoveVoice e;
    e.type(0);
    e.randoms({0x43});
    e.m.d(1) = e.m.d(2) = e.m.d(7) = 0xFFFFFFFF;
    ASSERT_TRUE(e.m.call(ENTRY));
    EXPECT_TRUE(e.queued().empty());
    for (int r : {0, 1, 2, 7}) EXPECT_EQ(e.m.d(r), 0u) << "D" << r;
}

// The move code is compared signed with 62: $3E-$7F have no voice, $80-$FF index the table.
TEST(MoveVoice, MoveCodesAboveTheSignedLimitHaveNoVoice) {
    struct Case {
        uint8_t hit_code;
        bool voiced;
    };
    for (const Case c : {Case{0x00, true}, Case{0x3D, true}, Case{0x3E, false}, Case{0x7F, false},
                         Case{0x80, true}, Case{0xFF, true}}) {
        MoveVoice e(c.hit_code);
        e.list(LIST, 1, 0, {0x1234});
        e.randoms({1});
        ASSERT_TRUE(e.m.call(ENTRY));
        EXPECT_EQ(e.queued(), c.voiced ? std::vector<uint16_t>{0x1234} : std::vector<uint16_t>{})
            << std::hex << int(c.hit_code);
        EXPECT_EQ(e.random_calls(), 1);
    }
}

TEST(MoveVoice, ListIndexZeroQueuesNothing) {
    MoveVoice e;
    e.m.write8(BYTE_TABLE + 5, 0);
    e.list(LIST, 1, 0, {0x1234});
    e.randoms({1, 1});
    ASSERT_TRUE(e.m.call(ENTRY));
    EXPECT_TRUE(e.queued().empty());
    EXPECT_EQ(e.random_calls(), 1);
}

// The list index picks the list: index 3 reads the fourth long of the list table.
TEST(MoveVoice, ListIndexSelectsTheListAddress) {
    MoveVoice e;
    e.m.write8(BYTE_TABLE + 5, 3);
    e.m.write32(LIST_TABLE + 12, LIST + 0x40);
    e.list(LIST + 0x40, 1, 0, {0x0777});
    e.randoms({1});
    ASSERT_TRUE(e.m.call(ENTRY));
    EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0777}));
    EXPECT_EQ(e.m.a(0), MOVE_VOICE_TABLE + 16);
}

// Counts of 1 or less (signed) take the word after the mask without a second random byte.
TEST(MoveVoice, CountsOfOneOrLessTakeTheFirstWord) {
    for (const uint8_t count : {0x00, 0x01, 0x80, 0xFF}) {
        MoveVoice e;
        e.list(LIST, count, 3, {0x0ABC, 0x0DEF});
        e.randoms({1, 1});
        e.m.d(3) = 0x33333333;
        ASSERT_TRUE(e.m.call(ENTRY));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0ABC})) << int(count);
        EXPECT_EQ(e.random_calls(), 1);
        EXPECT_EQ(e.m.d(3), 0x33333333u);
    }
}

// The masked byte, less count once when it is above count - 1 as a signed byte.
TEST(MoveVoice, SecondByteMaskedAndFoldedOnce) {
    struct Case {
        uint8_t count, mask, random;
        int word;
    };
    for (const Case c : {Case{3, 3, 0x00, 0}, Case{3, 3, 0x02, 2}, Case{3, 3, 0x03, 0}, Case{3, 3, 0xF1, 1},
                         Case{5, 7, 0x05, 0}, Case{5, 7, 0x06, 1}, Case{5, 7, 0x07, 2}, Case{2, 1, 0x01, 1},
                         // A mask of $80 and more: a masked $80 is negative, nothing is subtracted.
                         Case{3, 0xFF, 0x80, 0x80}}) {
        MoveVoice e;
        std::vector<uint16_t> words(0x81);
        for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint16_t>(0x1000 + i);
        e.list(LIST, c.count, c.mask, words);
        e.randoms({1, c.random});
        e.m.d(3) = 0x33333300;
        ASSERT_TRUE(e.m.call(ENTRY));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{static_cast<uint16_t>(0x1000 + c.word)}))
            << int(c.count) << " " << int(c.mask) << " " << int(c.random);
        EXPECT_EQ(e.random_calls(), 2);
        EXPECT_EQ(e.m.d(3), 0x33333300u + c.count - 1);
        EXPECT_EQ(e.m.d(2), c.mask);
        EXPECT_EQ(e.m.d(1), c.count);
    }
}

TEST(MoveVoice, PickedWordZeroQueuesNothing) {
    for (const uint8_t count : {1, 3}) {
        MoveVoice e;
        e.list(LIST, count, 3, {0, 0x1111, 0x2222});
        e.randoms({1, 0});
        ASSERT_TRUE(e.m.call(ENTRY));
        EXPECT_TRUE(e.queued().empty()) << int(count);
    }
}

// The list index is doubled twice as a word and D1 is cleared before the count is read: an
// index of $41 leaves D1 = the count.
TEST(MoveVoice, HighListIndexLeavesOnlyTheCountInD1) {
    MoveVoice e;
    e.m.write8(BYTE_TABLE + 5, 0x41);
    e.m.write32(LIST_TABLE + 4 * 0x41, LIST + 0x40);
    e.list(LIST + 0x40, 1, 0, {0x0414});
    e.randoms({1});
    ASSERT_TRUE(e.m.call(ENTRY));
    EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0414}));
    EXPECT_EQ(e.m.d(1), 1u);
}

}  // namespace
