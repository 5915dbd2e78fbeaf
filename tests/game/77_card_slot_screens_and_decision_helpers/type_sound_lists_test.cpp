// The random type sound (no registers saved) and the random type voice (a frame without D3):
// a list per type, a word picked by the masked random byte, folded once by the count.
#include "sound_fixture.h"

namespace {

using namespace sound;

constexpr uint32_t TYPE_SOUND = 0x070114, TYPE_SOUND_TABLE = 0x07017C;
constexpr uint32_t TYPE_VOICE = 0x0701E8, TYPE_VOICE_TABLE = 0x07023A;

// Type 3 is used throughout unless a test changes it, and its entry lies at 3 x 4 = 12 in both
// tables, so both routines read the same list. Each data register gets its own repeated byte (D3
// is $04040404), which shows whether a routine changed a whole register, only its low byte or
// nothing.
struct TypeLists : SoundMachine {
    TypeLists() {
        type(3);
        rom_long(TYPE_SOUND_TABLE + 12, LIST);
        rom_long(TYPE_VOICE_TABLE + 12, LIST);
        for (int r = 0; r < 8; ++r) m.d(r) = 0x01010101u * static_cast<uint32_t>(r + 1);
        m.a(0) = 0xA0;
        m.a(1) = 0xA1;
    }
    // A word's value is the base plus its index, so the queued word tells which index was picked.
    // The list may hold more words than its count says, as needed for indexes beyond the count.
    void words_from(uint16_t base, size_t n, uint8_t count, uint8_t mask) {
        std::vector<uint16_t> words(n);
        for (size_t i = 0; i < n; ++i) words[i] = static_cast<uint16_t>(base + i);
        list(LIST, count, mask, words);
    }
};

struct Pick {
    uint8_t count, mask, random;
    int index;
};
// The masked byte is compared with count - 1 as a signed byte, and the count is taken off once if
// it is above. {5, 7, 7}: 7 is above 4, so 7 - 5 = 2. {3, $FF, $80}: $80 is negative, hence not
// above 2, and is used unfolded as index $80.
const Pick PICKS[] = {{3, 3, 0, 0}, {3, 3, 2, 2}, {3, 3, 3, 0}, {5, 7, 7, 2}, {2, 3, 3, 1}, {3, 0xFF, 0x80, 0x80},
                     {3, 3, 0xFE, 2}, {5, 3, 0x07, 3}};  // the random bits outside the mask are dropped

TEST(TypeSound, PicksTheMaskedWordFoldedOnceByTheCount) {
    for (const Pick p : PICKS) {
        TypeLists e;
        e.words_from(0x2000, 0x81, p.count, p.mask);
        e.randoms({p.random});
        ASSERT_TRUE(e.m.call(TYPE_SOUND));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{static_cast<uint16_t>(0x2000 + p.index)}))
            << int(p.count) << " " << int(p.mask) << " " << int(p.random);
        // Nothing is saved here, so callers get back count and mask as full registers in D1 and
        // D2, while D3 has only its low byte replaced: a count of 3 gives $04040402. A0 is left on
        // the picked word, past the two bytes of count and mask; index 2 gives LIST + 6.
        EXPECT_EQ(e.m.d(1), p.count);
        EXPECT_EQ(e.m.d(2), p.mask);
        EXPECT_EQ(e.m.d(3), 0x04040400u + p.count - 1);
        EXPECT_EQ(e.m.a(0), LIST + 2 + 2 * static_cast<uint32_t>(p.index));
        EXPECT_EQ(e.m.d(7), 0x08080808u);
    }
}

// The test for type 0 comes before the table lookup, so A0 keeps its value and no random byte is
// used up.
TEST(TypeSound, TypeZeroReturnsWithD0AndD1Cleared) {
    TypeLists e;
    e.type(0);
    ASSERT_TRUE(e.m.call(TYPE_SOUND));
    EXPECT_TRUE(e.queued().empty());
    EXPECT_EQ(e.random_calls(), 0);
    EXPECT_EQ(e.m.d(0), 0u);
    EXPECT_EQ(e.m.d(1), 0u);
    EXPECT_EQ(e.m.a(0), 0xA0u);
}

TEST(TypeSound, CountZeroAndOneNeedNoRandomByte) {
    {
        TypeLists e;
        e.list(LIST, 0, 0, {0x1111});
        ASSERT_TRUE(e.m.call(TYPE_SOUND));
        EXPECT_TRUE(e.queued().empty());
        EXPECT_EQ(e.random_calls(), 0);
        // D2 as found shows that a count of 0 returns before the mask is read, even though a
        // nonzero word follows.
        EXPECT_EQ(e.m.d(2), 0x03030303u);
    }
    for (const uint16_t word : {0x0000, 0x1234}) {
        TypeLists e;
        // A count of 1 takes the first word directly: the mask of $FF plays no part and D3 is not
        // set to count - 1. A word of 0 still means no sound.
        e.list(LIST, 1, 0xFF, {word, 0x5555});
        ASSERT_TRUE(e.m.call(TYPE_SOUND));
        EXPECT_EQ(e.queued(), word ? std::vector<uint16_t>{word} : std::vector<uint16_t>{});
        EXPECT_EQ(e.random_calls(), 0);
        EXPECT_EQ(e.m.d(0), word);
        EXPECT_EQ(e.m.a(0), LIST + 2);
        EXPECT_EQ(e.m.d(3), 0x04040404u);
    }
}

TEST(TypeSound, ZeroWordOfALongerListQueuesNothing) {
    TypeLists e;
    e.list(LIST, 3, 3, {0x1000, 0x0000, 0x1002});
    e.randoms({1});
    ASSERT_TRUE(e.m.call(TYPE_SOUND));
    EXPECT_TRUE(e.queued().empty());
}

// Bit 0 of a first random byte decides whether there is a voice at all; 2 is even, so the routine
// leaves without a pick.
TEST(TypeVoice, EvenRandomByteKeepsEveryRegister) {
    TypeLists e;
    e.randoms({2});
    ASSERT_TRUE(e.m.call(TYPE_VOICE));
    EXPECT_TRUE(e.queued().empty());
    for (int r = 0; r < 8; ++r) EXPECT_EQ(e.m.d(r), 0x01010101u * static_cast<uint32_t>(r + 1)) << "D" << r;
    EXPECT_EQ(e.m.a(0), 0xA0u);
    EXPECT_EQ(e.m.a(1), 0xA1u);
}

// Only D3's low byte comes back changed: count - 1, queued or not.
TEST(TypeVoice, PicksLikeTheTypeSoundAndReturnsCountLessOneInD3) {
    for (const Pick p : PICKS) {
        TypeLists e;
        e.words_from(0x3000, 0x81, p.count, p.mask);
        // The first byte, 1, is odd and lets the voice through; the second one makes the pick.
        e.randoms({1, p.random});
        ASSERT_TRUE(e.m.call(TYPE_VOICE));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{static_cast<uint16_t>(0x3000 + p.index)}))
            << int(p.count) << " " << int(p.mask) << " " << int(p.random);
        EXPECT_EQ(e.m.d(3), 0x04040400u + p.count - 1);
        for (int r : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(e.m.d(r), 0x01010101u * static_cast<uint32_t>(r + 1)) << "D" << r;
        EXPECT_EQ(e.m.a(0), 0xA0u);
        EXPECT_EQ(e.m.a(1), 0xA1u);
        // The stack pointer is back at its starting value, so the frame that saved the other
        // registers has been removed completely.
        EXPECT_EQ(e.m.a(7), 0x10F000u);
    }
}

TEST(TypeVoice, CountZeroAndZeroWordsQueueNothing) {
    {
        TypeLists e;
        e.list(LIST, 0, 1, {0x0000, 0x1111});
        e.randoms({1, 1});
        ASSERT_TRUE(e.m.call(TYPE_VOICE));
        // Unlike the type sound, this routine has no early exit for a count of 0: it draws the
        // second byte and goes through the pick.
        EXPECT_EQ(e.random_calls(), 2);
        EXPECT_EQ(e.m.d(3), 0x040404FFu);
        // Masked 1 above count - 1 = $FF (signed -1): less count 0, word 1.
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x1111}));
    }
    {
        TypeLists e;
        e.list(LIST, 2, 1, {0x0000, 0x1111});
        e.randoms({1, 0});
        ASSERT_TRUE(e.m.call(TYPE_VOICE));
        EXPECT_TRUE(e.queued().empty());
        EXPECT_EQ(e.m.d(3), 0x04040401u);  // count - 1 also when nothing is queued
        EXPECT_EQ(e.m.a(0), 0xA0u);
    }
}

// The type sound returns at once for type 0; here the first long of the table is used. A separate
// list at LIST + $40 proves which entry was read.
TEST(TypeVoice, TypeZeroIsLookedUpLikeAnyOther) {
    TypeLists e;
    e.type(0);
    e.rom_long(TYPE_VOICE_TABLE, LIST + 0x40);
    e.list(LIST + 0x40, 1, 0, {0x0F0F});
    e.randoms({1, 0});
    ASSERT_TRUE(e.m.call(TYPE_VOICE));
    EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0F0F}));
}

// Type x 4 is a 16-bit word, added to the table's address with the whole register (upper half 0):
// $4003 gives type 3's entry, $2003 the long at table + $800C.
TEST(TypeSound, TypeOffsetIsAWordAddedUnsigned) {
    for (const uint32_t table : {TYPE_SOUND_TABLE, TYPE_VOICE_TABLE}) {
        for (const uint16_t t : {uint16_t(0x4003), uint16_t(0x2003)}) {
            TypeLists e;
            e.type(t);
            e.list(LIST, 1, 0, {0x0A0A});
            // $2003 x 4 = $800C has its top bit set; with sign extension it would reach back to
            // table - $7FF4. $4003 x 4 = $1000C loses its carry and leaves 12.
            e.rom_long(table + 0x800C, LIST + 0x40);
            e.list(LIST + 0x40, 1, 0, {0x0B0B});
            // Only the type voice needs these bytes, 1 to pass its odd test and 0 for the pick;
            // with a count of 1 the type sound draws none.
            e.randoms({1, 0});
            ASSERT_TRUE(e.m.call(table == TYPE_SOUND_TABLE ? TYPE_SOUND : TYPE_VOICE));
            EXPECT_EQ(e.queued(), (std::vector<uint16_t>{static_cast<uint16_t>(t == 0x4003 ? 0x0A0A : 0x0B0B)}))
                << std::hex << table << " " << t;
        }
    }
}

}  // namespace
