// The entries on the words of the sound routines: the two type-sound routines nothing calls, and
// the routines entered inside instructions or on the sound lists in front of the code. Each runs
// as one block from its entry to the first call or return.
#include "sound_fixture.h"

namespace {

using namespace sound;

constexpr uint32_t TYPE_SOUND_F = 0x0700A8, TABLE_F = 0x0700C2, TABLE_G = 0x0700F8;
constexpr uint32_t STACK = 0x10F000, CALLER = 0x012340;

struct WordEntries : SoundMachine {
    WordEntries() {
        type(3);
        m.a(7) = STACK - 4;
        m.write32(STACK - 4, CALLER);
    }
    bool returned() { return m.pc() == CALLER && m.a(7) == STACK; }
};

TEST(TypeSoundPair, QueuesTheTableWordOfTheType) {
    for (const uint16_t word : {0x0000, 0x0C0C}) {
        WordEntries e;
        e.m.patch_rom(TABLE_F + 6, {word});
        e.m.d(0) = 0xFFFF0000;
        ASSERT_TRUE(e.m.call(TYPE_SOUND_F));
        EXPECT_EQ(e.queued(), word ? std::vector<uint16_t>{word} : std::vector<uint16_t>{});
        EXPECT_EQ(e.m.d(0), word);
    }
}

TEST(TypeSoundPair, EntryAtTheTypeLoadKeepsD0sUpperHalf) {
    WordEntries e;
    e.m.patch_rom(TABLE_F + 6, {0x0C0C});
    e.m.d(0) = 0xABCD0000;
    ASSERT_TRUE(e.m.call(0x0700AA));
    EXPECT_EQ(e.m.d(0), 0xABCD0C0Cu);
    EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0C0C}));
}

// ORI.B #$40,(A0) from the type load's displacement, then the table read with D0.w of entry.
TEST(TypeSoundPair, EntriesOnTheTypeLoadsDisplacementSetBitSixAtA0) {
    for (const auto& [entry, table] : {std::pair{0x0700ACu, TABLE_F}, std::pair{0x0700E2u, TABLE_G}}) {
        WordEntries e;
        e.m.a(0) = 0x10A000;
        e.m.write8(0x10A000, 0x81);
        e.m.d(0) = 4;
        e.m.patch_rom(table + 4, {0x0707});
        e.m.run_block(entry);
        EXPECT_EQ(e.m.read8(0x10A000), 0xC1);
        EXPECT_EQ(e.m.pc(), services::QUEUE_SOUND_COMMAND) << std::hex << entry;
        EXPECT_EQ(e.m.d(0), 0x0707u);
    }
}

TEST(TypeSoundPair, BranchEntriesFollowZAsFound) {
    for (const uint32_t entry : {0x0700B4u, 0x0700EAu}) {
        for (const bool z : {true, false}) {
            WordEntries e;
            e.m.flag(FLAG_Z) = z;
            e.m.run_block(entry);
            EXPECT_EQ(z ? e.returned() : e.m.pc() == services::QUEUE_SOUND_COMMAND, true) << std::hex << entry;
        }
    }
}

TEST(TypeSoundPair, EntriesInTheCallsAddressWords) {
    struct Case {
        uint32_t entry;
        int reg;
        uint32_t before, after;
    };
    for (const Case c : {Case{0x0700BE, 2, 0x00000000, 0x000000FF}, Case{0x0700F4, 2, 0x00001200, 0x000012FF},
                         Case{0x0700F2, 7, 0x00000081, 0x00000083}}) {
        WordEntries e;
        e.m.d(c.reg) = c.before;
        e.m.run_block(c.entry);
        EXPECT_EQ(e.m.d(c.reg), c.after) << std::hex << c.entry;
        EXPECT_TRUE(e.returned());
    }
}

// The word before queue_type_sound_f is data; with a word there that does nothing in 6 cycles,
// the entry stores D0.b at A7, raises A7 by 2 and returns through the long two bytes higher.
TEST(TypeSoundPair, EntryOnTheDataBeforeTheCodeRunsTheRomsWords) {
    WordEntries e;
    e.m.patch_rom(0x0700A4, {0xC140});  // EXG D0,D0
    e.m.patch_rom(TABLE_F + 6, {0x0000});
    e.m.a(7) = STACK - 6;
    e.m.write16(STACK - 6, 0x5500);
    e.m.d(0) = 0x77;
    expect_verified_block(e.m, 0x0700A4);
    EXPECT_EQ(e.m.a(7), STACK);
    EXPECT_EQ(e.m.pc(), CALLER);
    EXPECT_EQ(e.m.read8(STACK - 6), 0x77);
}

TEST(TypeSoundFamily, DecodesInsideTheInstructions) {
    {  // ORI.B #$04,(A0), RTS
        WordEntries e;
        e.m.a(0) = 0x10A000;
        e.m.run_block(0x07011A);
        EXPECT_EQ(e.m.read8(0x10A000), 0x04);
        EXPECT_TRUE(e.returned());
    }
    {  // ORI.W #$D1C0,(A4), then the list load from A0
        WordEntries e;
        e.m.write16(OBJECT, 0x0001);
        e.m.a(0) = 0x10A100;
        e.m.write32(0x10A100, LIST);
        e.list(LIST, 0, 0, {});
        e.m.run_block(0x070128);
        EXPECT_EQ(e.m.read16(OBJECT), 0xD1C1);
        EXPECT_TRUE(e.returned());
    }
    {  // MOVE.L D0,(A7): the pick then returns to D0
        WordEntries e;
        e.m.d(0) = 0x00013570;
        e.m.d(2) = 0;
        e.m.d(3) = 0;
        e.m.a(0) = LIST + 2;
        e.list(LIST, 3, 0, {0x0000});
        e.m.run_block(0x07014A);
        EXPECT_EQ(e.m.pc(), 0x013570u);
    }
    {  // ORI.B #$80,D7, then the list of the type and the second random call
        WordEntries e;
        e.rom_long(0x07023A + 12, LIST);
        e.list(LIST, 3, 3, {1, 2, 3});
        e.m.d(0) = 1;
        e.m.d(7) = 0x01;
        e.m.run_block(0x0701EE);
        EXPECT_EQ(e.m.d(7), 0x81u);
        EXPECT_EQ(e.m.pc(), services::RANDOM_BYTE);
        EXPECT_EQ(e.m.read32(e.m.a(7)), 0x07021Eu);
    }
    {  // ORI.B #$C0,$50(A2,D2.W), then the count and mask from A0
        WordEntries e;
        e.m.a(2) = 0x10A000;
        e.m.d(2) = 0xFFF0;
        e.m.a(0) = LIST;
        e.list(LIST, 3, 3, {});
        e.m.run_block(0x070208);
        EXPECT_EQ(e.m.read8(0x10A000 - 0x10 + 0x50), 0xC0);
        EXPECT_EQ(e.m.d(3) & 0xFF, 2u);
        EXPECT_EQ(e.m.pc(), services::RANDOM_BYTE);
    }
}

// $0702B6: D7.b at (A7), overwritten by the bytes at A0 + $1EA9 and A2 + $0303, then D1-D3 at
// (A7)+, which raises A7 by 6 before the frame push (whose top covers those bytes).
TEST(ReactionVoiceFamily, ListWordsStoreThroughA7BeforeThePush) {
    WordEntries e;
    e.m.a(7) = 0x10A800;
    e.m.a(0) = 0x10A000;
    e.m.a(2) = 0x10A100;
    e.m.write8(0x10A000 + 0x1EA9, 0x5A);
    e.m.write8(0x10A100 + 0x0303, 0xA5);
    e.m.d(1) = 0x11;
    e.m.d(2) = 0x22;
    e.m.d(3) = 0x33;
    e.m.d(7) = 0x77;
    e.m.run_block(0x0702B6);
    EXPECT_EQ(e.m.a(7), 0x10A806u - 28 - 4);
    EXPECT_EQ(e.m.read32(e.m.a(7) + 8), 0x11u);  // the frame pushed above the return address
    EXPECT_EQ(e.m.pc(), services::RANDOM_BYTE);
}

TEST(ReactionVoiceFamily, FirstListWordRunsTheRomsWords) {
    WordEntries e;
    e.m.patch_rom(0x0702B0, {0x0303});
    e.m.a(7) = 0x10A800;
    e.m.d(5) = 0x55;
    expect_verified_block(e.m, 0x0702B0);
    EXPECT_EQ(e.m.pc(), services::RANDOM_BYTE);
    EXPECT_EQ(e.m.a(7), 0x10A806u - 32);
}

// Category branch entered with Z set: the frame found on the stack is pulled and RTS returns.
TEST(ReactionVoiceFamily, CategoryBranchWithZSetPullsAndReturns) {
    WordEntries e;
    e.m.a(7) = STACK - 32;
    for (uint32_t i = 0; i < 7; ++i) e.m.write32(STACK - 32 + 4 * i, 0x100 + i);
    e.m.write32(STACK - 4, CALLER);
    e.m.flag(FLAG_Z) = 1;
    e.m.run_block(0x070308);
    EXPECT_TRUE(e.returned());
    EXPECT_EQ(e.m.d(0), 0x100u);
    EXPECT_EQ(e.m.d(3), 0x103u);
    EXPECT_EQ(e.m.a(3), 0x106u);
    EXPECT_TRUE(e.queued().empty());
}

}  // namespace
