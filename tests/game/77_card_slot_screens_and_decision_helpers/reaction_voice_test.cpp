// The type sound and the reaction voice with their shared register frame: every way out pulls
// D0-D3/A0-A1/A3, so only the sound queue and the stack below A7 change.
#include "sound_fixture.h"

namespace {

using namespace sound;

constexpr uint32_t RUN_TYPE_DECISION = 0x0703A2, REACTION_VOICE = 0x0702C8, PULL = 0x07034C;
constexpr uint32_t DECISION_SOUND_TABLE = 0x0703C0, REACTION_VOICE_TABLE = 0x0703DC;

struct ReactionVoice : SoundMachine {
    // Type 2 reacting to OTHER, whose hit code 7 has category 1; list 1 at LIST.
    ReactionVoice() {
        type(2);
        m.write32(OBJECT + PLAYER_1_OBJECT, OTHER);
        m.write8(OTHER + HIT_CODE, 7);
        m.write8(BYTE_TABLE + 7, 1);
        rom_long(REACTION_VOICE_TABLE + 16, BYTE_TABLE);
        rom_long(REACTION_VOICE_TABLE + 20, LIST_TABLE);
        m.write32(LIST_TABLE + 4, LIST);
        for (int r = 0; r < 8; ++r) m.d(r) = 0x10101010u * static_cast<uint32_t>(r + 1);
        for (int r = 0; r < 4; ++r) m.a(r) = 0x00A000A0u + static_cast<uint32_t>(r);
    }
    void expect_registers_kept() {
        for (int r = 0; r < 8; ++r) EXPECT_EQ(m.d(r), 0x10101010u * static_cast<uint32_t>(r + 1)) << "D" << r;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(m.a(r), 0x00A000A0u + static_cast<uint32_t>(r)) << "A" << r;
        EXPECT_EQ(m.a(7), 0x10F000u);
    }
    void decision_word(uint16_t t, uint16_t word) { m.patch_rom(DECISION_SOUND_TABLE + 2 * t, {word}); }
};

TEST(TypeDecision, QueuesTheTypesWordOrNothingAndKeepsEveryRegister) {
    for (const uint16_t word : {0x0000, 0x1A2B}) {
        ReactionVoice e;
        e.decision_word(2, word);
        ASSERT_TRUE(e.m.call(RUN_TYPE_DECISION));
        EXPECT_EQ(e.queued(), word ? std::vector<uint16_t>{word} : std::vector<uint16_t>{});
        EXPECT_EQ(e.s.calls_to(services::QUEUE_SOUND_COMMAND).size(), word ? 1u : 0u);
        e.expect_registers_kept();
    }
}

// The backward branches to the pull stop there once the budget is spent; the frame stays pushed.
TEST(TypeDecision, BudgetSpentAtTheBranchBackLeavesThePullToTheDispatcher) {
    ReactionVoice e;
    e.decision_word(2, 0);
    e.m.run_block(RUN_TYPE_DECISION, 0);
    EXPECT_EQ(e.m.pc(), PULL);
    EXPECT_EQ(e.m.a(7), 0x10F000u - 28);
    e.m.run_block(PULL);
    EXPECT_EQ(e.m.a(7), 0x10F004u);
}

TEST(TypeDecision, BudgetSpentAfterTheQueuedWord) {
    ReactionVoice e;
    e.decision_word(2, 0x0042);
    e.m.run_block(RUN_TYPE_DECISION);
    ASSERT_EQ(e.m.pc(), services::QUEUE_SOUND_COMMAND);
    e.m.pc() = e.m.read32(e.m.a(7));
    e.m.a(7) += 4;
    e.m.run_block(0x0703BC, 0);
    EXPECT_EQ(e.m.pc(), PULL);
    EXPECT_EQ(e.m.a(7), 0x10F000u - 28);
}

TEST(ReactionVoice, EvenRandomByteQueuesNothing) {
    for (const uint32_t random : {0x10u, 0xFEu}) {  // only bit 0 counts
        ReactionVoice e;
        e.list(LIST, 1, 0, {0x0A0A});
        e.randoms({random, 0});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_TRUE(e.queued().empty()) << std::hex << random;
        EXPECT_EQ(e.random_calls(), 1);
        e.expect_registers_kept();
    }
}

TEST(ReactionVoice, CategoryPicksFromItsList) {
    struct Case {
        uint8_t count, mask, random;
        uint16_t word;
    };
    for (const Case c : {Case{3, 3, 0, 0x0A00}, Case{3, 3, 2, 0x0A02}, Case{3, 3, 3, 0x0A00}, Case{4, 7, 6, 0x0A02},
                         Case{3, 0xFF, 0x80, 0x0B80}, Case{3, 3, 0xFE, 0x0A02}, Case{5, 3, 0x07, 0x0A03}}) {
        ReactionVoice e;
        std::vector<uint16_t> words(0x81);
        for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint16_t>((i < 8 ? 0x0A00 : 0x0B00) + i);
        e.list(LIST, c.count, c.mask, words);
        e.randoms({1, c.random});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{c.word})) << int(c.count) << " " << int(c.random);
        e.expect_registers_kept();
    }
}

// The hit code is read from the object at +148 and indexes the category table unsigned.
TEST(ReactionVoice, CategoryComesFromTheOtherObjectsHitCode) {
    ReactionVoice e;
    e.m.write8(OTHER + HIT_CODE, 0xC8);
    e.m.write8(BYTE_TABLE + 0xC8, 2);
    e.m.write32(LIST_TABLE + 8, LIST + 0x40);
    e.list(LIST + 0x40, 1, 0, {0x0505});
    e.list(LIST, 1, 0, {0x0101});
    e.randoms({1, 0});
    ASSERT_TRUE(e.m.call(REACTION_VOICE));
    EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0505}));
}

TEST(ReactionVoice, CategoryZeroAndZeroWordsQueueNothing) {
    {
        ReactionVoice e;
        e.m.write8(BYTE_TABLE + 7, 0);
        e.randoms({1, 1});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_TRUE(e.queued().empty());
        EXPECT_EQ(e.random_calls(), 1);
        e.expect_registers_kept();
    }
    {
        ReactionVoice e;
        e.list(LIST, 2, 1, {0x0000, 0x0202});
        e.randoms({1, 0});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_TRUE(e.queued().empty());
        e.expect_registers_kept();
    }
}

TEST(ReactionVoice, CategoryThreeQueuesTheTypeSound) {
    for (const uint16_t word : {0x0000, 0x0333}) {
        ReactionVoice e;
        e.m.write8(BYTE_TABLE + 7, 3);
        e.decision_word(2, word);
        e.randoms({1, 1});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_EQ(e.queued(), word ? std::vector<uint16_t>{word} : std::vector<uint16_t>{});
        EXPECT_EQ(e.random_calls(), 1);
        e.expect_registers_kept();
    }
}

// Type 8 in actions $013E, $013F, $0157 and $0158 queues $1E48; other actions take the categories.
TEST(ReactionVoice, TypeEightInTheListedActionsQueues1E48) {
    for (const uint16_t action : {0x013E, 0x013F, 0x0157, 0x0158, 0x013D, 0x0140, 0x0156, 0x0159}) {
        ReactionVoice e;
        e.type(8);
        e.m.write16(OBJECT + ACTION, action);
        e.rom_long(REACTION_VOICE_TABLE + 64, BYTE_TABLE);
        e.rom_long(REACTION_VOICE_TABLE + 68, LIST_TABLE);
        e.list(LIST, 1, 0, {0x0707});
        e.randoms({1, 0});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        const bool listed = action == 0x013E || action == 0x013F || action == 0x0157 || action == 0x0158;
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{static_cast<uint16_t>(listed ? 0x1E48 : 0x0707)}))
            << std::hex << action;
        e.expect_registers_kept();
    }
}

TEST(ReactionVoice, ListedActionTestLeavesZAndTheAction) {
    for (const uint16_t action : {0x013E, 0x0158, 0x0000, 0x8158}) {
        ReactionVoice e;
        e.m.write16(OBJECT + ACTION, action);
        ASSERT_TRUE(e.m.call(0x070352));
        EXPECT_EQ(e.m.d(3), 0x40400000u | action);
        EXPECT_EQ(e.m.flag(FLAG_Z) != 0, action == 0x013E || action == 0x0158) << std::hex << action;
    }
}

// On the type-8 path the two compares of the action change only the time: $013E takes the
// first branch to the call, $0157 the second, the other two load $1E48 again.
TEST(ReactionVoice, TypeEightComparesChangeOnlyTheTime) {
    struct Case {
        uint16_t action;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case c : {Case{0x013E, 56, 5}, Case{0x0157, 76, 7}, Case{0x013F, 86, 8}, Case{0x0158, 86, 8}}) {
        ReactionVoice e;
        e.m.d(3) = 0x10000 | c.action;
        e.m.flag(FLAG_Z) = 1;
        const Counters before = counters();
        e.m.run_block(0x0702EE);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(e.m.pc(), services::QUEUE_SOUND_COMMAND);
        EXPECT_EQ(e.m.d(0) & 0xFFFF, 0x1E48u) << std::hex << c.action;
    }
}

// The type's table offsets are 16-bit (type x 2 a signed displacement, type << 3 dropping the bits
// shifted out) and the record's offset is added with the whole register, upper half 0.
TEST(ReactionVoice, TypeOffsetsAreWordsAndTheRecordsOffsetIsUnsigned) {
    {  // $2002 << 3 = $10010: the record of type 2
        ReactionVoice e;
        e.type(0x2002);
        e.list(LIST, 1, 0, {0x0A0A});
        e.randoms({1, 0});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0A0A}));
    }
    {  // $1002 << 3 = $8010, added as $00008010: the record at $0783EC, not $0683EC
        ReactionVoice e;
        e.type(0x1002);
        e.rom_long(REACTION_VOICE_TABLE + 0x8010, BYTE_TABLE);
        e.rom_long(REACTION_VOICE_TABLE + 0x8014, LIST_TABLE);
        e.list(LIST, 1, 0, {0x0B0B});
        e.randoms({1, 0});
        ASSERT_TRUE(e.m.call(REACTION_VOICE));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{0x0B0B}));
    }
    {  // $4002 + $4002 = $8004: the word at $0703C0 - $7FFC
        ReactionVoice e;
        e.type(0x4002);
        // Placed code lies there: the sound is the ROM's own word, not the unsigned index's.
        const uint16_t sound = e.m.read16(DECISION_SOUND_TABLE - 0x7FFC);
        ASSERT_NE(sound, 0);
        ASSERT_NE(sound, e.m.read16(DECISION_SOUND_TABLE + 0x8004));
        ASSERT_TRUE(e.m.call(RUN_TYPE_DECISION));
        EXPECT_EQ(e.queued(), (std::vector<uint16_t>{sound}));
        e.expect_registers_kept();
    }
}

// Entered after the record's load, the body uses A0, A1, A3 and D1 as it finds them: D1's upper
// bits, which step 5 would have cleared, stay in the category table's index and in the list's.
TEST(ReactionVoiceEntries, ResumesInTheCategoryStepKeepWhatTheyFind) {
    struct Case {
        uint32_t entry, a3, d1;
    };
    for (const Case c : {Case{0x0702FC, 0x00FF00, 0x100}, Case{0x070300, OTHER, 0x100}, Case{0x070304, 0x00FF00, 0x107}}) {
        ReactionVoice e;
        e.m.a(0) = REACTION_VOICE_TABLE + 16;
        e.m.a(1) = BYTE_TABLE;
        e.m.a(3) = c.a3;
        e.m.d(1) = c.d1;
        e.m.write8(BYTE_TABLE + 0x107, 1);  // BYTE_TABLE + 7 holds category 1 too: the index must be $107
        e.m.write8(BYTE_TABLE + 7, 0);
        e.m.write32(LIST_TABLE + 0x404, LIST);  // category $101 x 4
        e.list(LIST, 3, 3, {});
        e.m.run_block(c.entry);
        EXPECT_EQ(e.m.pc(), services::RANDOM_BYTE) << std::hex << c.entry;
        EXPECT_EQ(e.m.read32(e.m.a(7)), 0x070332u);
        EXPECT_EQ(e.m.a(1), LIST + 2) << std::hex << c.entry;
        EXPECT_EQ(e.m.d(3) & 0xFF, 2u);
    }
}

// Inside the hit code load ($070302, ORI.L into A4 + D6.w) and the category branch ($07030A, ORI.W
// into D2, ORI.B #0 into D3, ORI.L into (A4)): then the list of the category that D1 indexes.
TEST(ReactionVoiceEntries, DecodesInsideTheCategoryStepOrIntoTheObjectAndPickWithD1AsFound) {
    for (const uint32_t entry : {0x070302u, 0x07030Au}) {
        ReactionVoice e;
        constexpr uint32_t BLOCK = 0x10B000;
        e.m.a(4) = BLOCK;
        e.m.d(6) = 8;
        e.m.a(0) = REACTION_VOICE_TABLE + 16;
        e.m.d(1) = 4;  // category 1, already times 4
        e.m.d(2) = 0x1000;
        e.list(LIST, 3, 3, {});
        e.m.run_block(entry);
        EXPECT_EQ(e.m.read32(BLOCK + 8), entry == 0x070302u ? 0xD3C11211u : 0u);
        EXPECT_EQ(e.m.read32(BLOCK), 0xD241D241u);
        EXPECT_EQ(e.m.pc(), services::RANDOM_BYTE) << std::hex << entry;
        EXPECT_EQ(e.m.read32(e.m.a(7)), 0x070332u);
        EXPECT_EQ(e.m.a(1), LIST + 2);
        EXPECT_EQ(e.m.d(2), 3u);  // cleared before the mask: the OR into D2 is gone
        EXPECT_EQ(e.m.d(1), 3u);
    }
}

}  // namespace
