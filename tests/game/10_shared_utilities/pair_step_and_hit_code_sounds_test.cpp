// The sound-selection routines that queue pairs of words, a word chosen by a step byte they
// advance, or a word chosen by the hit code: which table words each reads, when a zero word
// stops the pair and when it does not, what each leaves in its registers and step bytes, and the
// copies and the decode that other code enters at later addresses. Table words are patched into
// the program ROM; every expected address is worked out from the table's layout, not from the
// code.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t TYPE_SOUND_C = 0x070C5C;
constexpr uint32_t STEP_SOUND_E = 0x070CC0;
constexpr uint32_t STEP_SOUND_E_JOIN = 0x070CCE;
constexpr uint32_t STEP_SOUND_F = 0x070CF4;
constexpr uint32_t MOVE_SOUND_TABLE = 0x070D7C;
constexpr uint32_t HIT_SOUND_BY_TYPE = 0x070E92;
constexpr uint32_t TYPE_SOUND_LIST = 0x070F38;
constexpr uint32_t TYPE_SOUND_LIST_B = 0x07105E;
constexpr uint32_t TYPE_SOUND_LIST_C = 0x0710C4;
constexpr uint32_t MOVE_SOUND = 0x0710FA;

constexpr uint32_t TYPE_PAIRS_C = 0x070C88;   // type x 4
constexpr uint32_t STEP_WORDS_E = 0x070D06;   // (type - 1) x 4 + step x 2
constexpr uint32_t STEP_WORDS_F = 0x070D3A;   // (type - 1) x 4 + step x 2
constexpr uint32_t GROUP_BYTES = 0x070D6E;    // a byte a type
constexpr uint32_t GROUP_PAIRS = 0x070DD2;    // (group - 1) x 48, + 24 unless 59, + step x 4
constexpr uint32_t HIT_PAIRS = 0x070EC8;      // type x 8, + 4 unless 59
constexpr uint32_t LIST_PAIRS = 0x070F7E;     // type x 16 + ((hit code - $38) AND 3) x 4
constexpr uint32_t TYPE_PAIRS_B = 0x07108C;   // type x 4
constexpr uint32_t TYPE_WORDS_C = 0x0710DC;   // type x 2
constexpr uint32_t VOICE_TABLES = 0x072554;   // a long a type: its byte table
constexpr uint32_t VOICE_WORDS = 0x06FA1C;    // voice number x 2

constexpr uint8_t HIT_59 = 59;
constexpr uint8_t CCR_Z = 0x04;
constexpr uint32_t CALLER = 0x00ABCDEE;

void patch_byte(GameMachine& m, uint32_t address, uint8_t value) {
    const uint32_t even = address & ~1u;
    const uint16_t word = m.read16(even);
    m.patch_rom(even, {static_cast<uint16_t>(address & 1 ? (word & 0xFF00) | value
                                                           : (word & 0x00FF) | value << 8)});
}

// A pair of words at `at`, and what the routines that try both words queue from it: every
// non-zero word, the second with the second return point.
struct Pair {
    uint16_t first, second;
};

std::vector<Request> both_tried(Pair p, uint32_t first_return, uint32_t second_return) {
    std::vector<Request> r;
    if (p.first != 0) r.push_back({p.first, first_return});
    if (p.second != 0) r.push_back({p.second, second_return});
    return r;
}

std::vector<Request> stop_at_zero(Pair p, uint32_t first_return, uint32_t second_return) {
    if (p.first == 0) return {};
    return both_tried(p, first_return, second_return);
}

TEST(QueueTypeSoundC, TriesBothWordsOfTheTypesPair) {
    struct Case {
        const char* what;
        uint16_t type;
        Pair pair;
    };
    const Case cases[] = {
        {"type 3", 3, {0x0A31, 0x0A32}},
        {"type 0 reads the table's first pair", 0, {0x0A01, 0x0A02}},
        {"type 13", 13, {0x0AD1, 0x0AD2}},
        {"a zero first word does not stop the second", 5, {0x0000, 0x0A52}},
        {"a zero second word", 6, {0x0A61, 0x0000}},
        {"both zero", 7, {0x0000, 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        const uint32_t row = TYPE_PAIRS_C + 4u * c.type;
        s.m.patch_rom(row, {c.pair.first, c.pair.second});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_C);

        EXPECT_EQ(s.requests, both_tried(c.pair, 0x070C78, 0x070C86));
        EXPECT_EQ(s.m.d(0), c.pair.second);  // cleared first, then the last word read
        EXPECT_EQ(s.m.a(0), row + 2);
        if (c.pair.second == 0) {
            EXPECT_EQ(ccr() & 0x0F, CCR_Z);
        }
        expect_registers_kept(before, {0, 8});
    }
}

// The word read is table + (type - 1) x 4 + step x 2, with the step before the advance: steps
// past 1 read the rows of the following types. The counter advances (255 to 0) even for type 0.
TEST(QueueStepSoundEAndF, ReadTheStepsWordAndAdvanceTheirCounter) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t type;
        uint8_t step;
        uint16_t word;
    };
    const Case cases[] = {
        {"e: type 3, step 1", STEP_SOUND_E, 3, 1, 0x0E31},
        {"e: type 1, step 0", STEP_SOUND_E, 1, 0, 0x0E10},
        {"e: type 2, step 5 reads type 4's second word", STEP_SOUND_E, 2, 5, 0x0E25},
        {"e: step 255 wraps to 0", STEP_SOUND_E, 1, 255, 0x0EFF},
        {"e: a zero word", STEP_SOUND_E, 4, 0, 0x0000},
        {"e: type 0 still advances", STEP_SOUND_E, 0, 4, 0},
        {"f: type 13, step 1", STEP_SOUND_F, 13, 1, 0x0FD1},
        {"f: type 1, step 0", STEP_SOUND_F, 1, 0, 0x0F10},
        {"f: type 0, step 255 still advances", STEP_SOUND_F, 0, 255, 0},
    };
    constexpr uint8_t OTHER_STEP = 0x40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool e = c.entry == STEP_SOUND_E;
        SoundMachine s(c.type, e ? c.step : OTHER_STEP, e ? OTHER_STEP : c.step);
        const uint32_t table = e ? STEP_WORDS_E : STEP_WORDS_F;
        const uint32_t word_at = table + (c.type - 1u) * 4u + c.step * 2u;
        if (c.type != 0) s.m.patch_rom(word_at, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(c.entry);

        const uint8_t advanced = static_cast<uint8_t>(c.step + 1);
        EXPECT_EQ(s.m.read8(MOVE_STEP), e ? advanced : OTHER_STEP);
        EXPECT_EQ(s.m.read8(MOVE_STEP_B), e ? OTHER_STEP : advanced);
        if (c.type == 0) {
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(s.m.d(0), c.step * 2u);
            EXPECT_EQ(s.m.d(1), before[1] & 0xFFFF0000u);
            EXPECT_EQ(s.m.a(0), table);
            EXPECT_EQ(ccr() & 0x0F, CCR_Z);
        } else {
            if (c.word != 0) {
                EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x070CF2}}));
            } else {
                EXPECT_TRUE(s.requests.empty());
            }
            EXPECT_EQ(s.m.d(0), c.word);
            EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | (c.type - 1u) * 4u);
            EXPECT_EQ(s.m.a(0), word_at);
        }
        expect_registers_kept(before, {0, 1, 8});
    }
}

// queue_step_sound_f's branch back to $070CCE gives control back when the budget is spent, with
// its counter advanced; the run from there queues what an uncut run does.
TEST(QueueStepSoundEAndF, FsBranchBackLeavesAtASpentBudget) {
    SoundMachine s(2, 0, 1);
    s.m.patch_rom(STEP_WORDS_F + 4 + 2, {0x0F21});
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), CALLER);
    s.m.run_block(STEP_SOUND_F, 0);
    EXPECT_EQ(s.m.pc(), STEP_SOUND_E_JOIN);
    EXPECT_EQ(s.m.read8(MOVE_STEP_B), 2);
    EXPECT_EQ(s.m.d(0), 1u);
    EXPECT_EQ(s.m.a(0), STEP_WORDS_F);

    s.m.run_block(STEP_SOUND_E_JOIN);
    EXPECT_EQ(s.m.pc(), QUEUE_SOUND_COMMAND);
    EXPECT_EQ(s.m.read32(s.m.a(7)), 0x070CF2u);
    EXPECT_EQ(s.m.d(0), 0x0F21u);
    EXPECT_EQ(s.m.read8(MOVE_STEP_B), 2);

    SoundMachine uncut(2, 0, 1);
    uncut.m.patch_rom(STEP_WORDS_F + 4 + 2, {0x0F21});
    uncut.m.run_block(STEP_SOUND_F);
    EXPECT_EQ(uncut.m.pc(), QUEUE_SOUND_COMMAND);
    EXPECT_EQ(uncut.m.d(0), 0x0F21u);
    EXPECT_EQ(uncut.m.read8(MOVE_STEP_B), 2);
}

TEST(QueueMoveSoundTable, TriesBothWordsOfTheGroupsPairForTheStep) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t group;
        uint8_t hit_code;
        uint8_t step;
        uint32_t offset;  // of the pair in the table at $070DD2
        Pair pair;
    };
    const Case cases[] = {
        {"group 2, hit code 59, step 0", 4, 2, HIT_59, 0, 48, {0x0D01, 0x0D02}},
        {"group 2, hit code 60, step 1", 4, 2, 60, 1, 76, {0x0D11, 0x0D12}},
        {"group 1, hit code 0, step 2", 0, 1, 0, 2, 24 + 8, {0x0D21, 0x0D22}},
        {"group 4, hit code 59, step 5", 13, 4, HIT_59, 5, 144 + 20, {0x0D31, 0x0D32}},
        {"hit code $BB is not 59", 7, 1, 0xBB, 0, 24, {0x0D41, 0x0D42}},
        {"a zero first word does not stop the second", 9, 3, HIT_59, 0, 96, {0x0000, 0x0D52}},
        {"a zero second word", 9, 3, HIT_59, 1, 100, {0x0D61, 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type, c.step);
        s.m.write8(HIT_CODE, c.hit_code);
        patch_byte(s.m, GROUP_BYTES + c.type, c.group);
        s.m.patch_rom(GROUP_PAIRS + c.offset, {c.pair.first, c.pair.second});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND_TABLE);

        EXPECT_EQ(s.requests, both_tried(c.pair, 0x070DC2, 0x070DD0));
        EXPECT_EQ(s.m.read8(MOVE_STEP), c.step + 1);
        EXPECT_EQ(s.m.d(0), c.pair.second);
        EXPECT_EQ(s.m.d(1), c.offset);
        EXPECT_EQ(s.m.d(2), (before[2] & 0xFFFF0000u) | c.type);
        EXPECT_EQ(s.m.a(0), GROUP_PAIRS + c.offset + 2);
        expect_registers_kept(before, {0, 1, 2, 8});
    }
}

TEST(QueueMoveSoundTable, GroupZeroQueuesNothingAndLeavesTheStep) {
    SoundMachine s(6, 3);
    s.m.write8(HIT_CODE, HIT_59);
    patch_byte(s.m, GROUP_BYTES + 6, 0);
    s.mark_registers();
    const std::vector<uint32_t> before = registers();
    s.run(MOVE_SOUND_TABLE);
    EXPECT_TRUE(s.requests.empty());
    EXPECT_EQ(s.m.read8(MOVE_STEP), 3);
    EXPECT_EQ(s.m.d(1), 0u);
    EXPECT_EQ(s.m.d(2), (before[2] & 0xFFFF0000u) | 6);
    EXPECT_EQ(ccr() & 0x0F, CCR_Z);
    expect_registers_kept(before, {1, 2});
}

TEST(QueueHitSoundByType, TriesBothWordsOfThePairForHitCode59OrAnyOther) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint32_t offset;  // of the pair in the table at $070EC8
        Pair pair;
    };
    const Case cases[] = {
        {"type 2, hit code 59", 2, HIT_59, 16, {0x0E01, 0x0E02}},
        {"type 2, hit code 60", 2, 60, 20, {0x0E11, 0x0E12}},
        {"type 2, hit code $BB is not 59", 2, 0xBB, 20, {0x0E21, 0x0E22}},
        {"type 0 reads the table's first pair", 0, HIT_59, 0, {0x0E31, 0x0E32}},
        {"type 13, hit code 0", 13, 0, 108, {0x0E41, 0x0E42}},
        {"a zero first word does not stop the second", 5, 1, 44, {0x0000, 0x0E52}},
        {"both zero", 5, HIT_59, 40, {0x0000, 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.write8(HIT_CODE, c.hit_code);
        s.m.patch_rom(HIT_PAIRS + c.offset, {c.pair.first, c.pair.second});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(HIT_SOUND_BY_TYPE);

        EXPECT_EQ(s.requests, both_tried(c.pair, 0x070EB8, 0x070EC6));
        EXPECT_EQ(s.m.d(0), c.pair.second);
        EXPECT_EQ(s.m.a(0), HIT_PAIRS + c.offset + 2);
        expect_registers_kept(before, {0, 8});
    }
}

// Hit codes $38-$7F choose pair (code - $38) AND 3; the second word is read only after a
// non-zero first.
TEST(QueueTypeSoundList, QueuesThePairOfTheHitCodeUntilAZeroWord) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint32_t pair_offset;  // in the type's row of 16 bytes
        Pair pair;
    };
    const Case cases[] = {
        {"type 1, $38", 1, 0x38, 0, {0x1F01, 0x1F02}},
        {"type 1, $39", 1, 0x39, 4, {0x1F11, 0x1F12}},
        {"type 1, $3D uses the pair of $39", 1, 0x3D, 4, {0x1F21, 0x1F22}},
        {"type 0, $7F", 0, 0x7F, 12, {0x1F31, 0x1F32}},
        {"type 13, $3B", 13, 0x3B, 12, {0x1F41, 0x1F42}},
        {"a zero first word stops the pair", 4, 0x3A, 8, {0x0000, 0x1F52}},
        {"a zero second word", 4, 0x3A, 8, {0x1F61, 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.write8(HIT_CODE, c.hit_code);
        const uint32_t pair_at = LIST_PAIRS + c.type * 16u + c.pair_offset;
        s.m.patch_rom(pair_at, {c.pair.first, c.pair.second});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_LIST);

        EXPECT_EQ(s.requests, stop_at_zero(c.pair, 0x070F6E, 0x070F7C));
        EXPECT_EQ(s.m.d(0), c.pair.first == 0 ? 0u : c.pair.second);
        EXPECT_EQ(s.m.d(1), c.pair_offset);
        EXPECT_EQ(s.m.a(0), pair_at + 2);
        if (c.pair.first == 0 || c.pair.second == 0) {
            EXPECT_EQ(ccr() & 0x0F, CCR_Z);
        }
        expect_registers_kept(before, {0, 1, 8});
    }
}

// Hit codes below $38 as signed bytes are refused before the table: D0 holds the type, D1 the
// code - $38, A0 the table.
TEST(QueueTypeSoundList, HitCodesBelow38SignedQueueNothing) {
    for (uint8_t hit_code : {0x37, 0x00, 0x80, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(hit_code));
        SoundMachine s(2);
        s.m.write8(HIT_CODE, hit_code);
        for (uint32_t pair = 0; pair < 4; ++pair) s.m.patch_rom(LIST_PAIRS + 32 + pair * 4, {0x1F70, 0x1F71});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_LIST);
        EXPECT_TRUE(s.requests.empty());
        EXPECT_EQ(s.m.d(0), 2u);
        EXPECT_EQ(s.m.d(1), static_cast<uint8_t>(hit_code - 0x38));
        EXPECT_EQ(s.m.a(0), LIST_PAIRS);
        expect_registers_kept(before, {0, 1, 8});
    }
}

TEST(QueueTypeSoundListB, QueuesTheTypesPairUntilAZeroWord) {
    struct Case {
        const char* what;
        uint16_t type;
        Pair pair;
    };
    const Case cases[] = {
        {"type 5", 5, {0x2B51, 0x2B52}},
        {"type 0", 0, {0x2B01, 0x2B02}},
        {"type 13", 13, {0x2BD1, 0x2BD2}},
        {"a zero first word stops the pair", 6, {0x0000, 0x2B62}},
        {"a zero second word", 7, {0x2B71, 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        const uint32_t row = TYPE_PAIRS_B + 4u * c.type;
        s.m.patch_rom(row, {c.pair.first, c.pair.second});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_LIST_B);

        EXPECT_EQ(s.requests, stop_at_zero(c.pair, 0x07107C, 0x07108A));
        EXPECT_EQ(s.m.d(0), c.pair.first == 0 ? 0u : c.pair.second);
        EXPECT_EQ(s.m.a(0), row + 2);
        expect_registers_kept(before, {0, 8});
    }
}

TEST(QueueTypeSoundListC, QueuesTheTypesWordAndKeepsD0sHighWord) {
    struct Case {
        uint16_t type;
        uint16_t word;
    };
    const Case cases[] = {{0, 0x2C00}, {5, 0x2C05}, {14, 0x2C0E}, {9, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SoundMachine s(c.type);
        s.m.patch_rom(TYPE_WORDS_C + 2u * c.type, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_LIST_C);

        if (c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x0710DA}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
        EXPECT_EQ(s.m.d(0), (before[0] & 0xFFFF0000u) | c.word);
        expect_registers_kept(before, {0});
    }
}

// The type's byte table lies in work RAM for these cases; its address is the ROM long.
constexpr uint32_t BYTE_TABLE = 0x10C000;

void set_voice(SoundMachine& s, uint16_t type, uint8_t hit_code, uint8_t voice) {
    s.m.patch_rom(VOICE_TABLES + 4u * type, {BYTE_TABLE >> 16, BYTE_TABLE & 0xFFFF});
    s.m.write8(HIT_CODE, hit_code);
    s.m.write8(BYTE_TABLE + hit_code, voice);
}

TEST(QueueMoveSound, QueuesTheWordOfTheHitCodesVoiceEvenAZeroWord) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint8_t voice;
        uint16_t word;
    };
    const Case cases[] = {
        {"type 3, hit code 5, voice 7", 3, 5, 7, 0x3007},
        {"type 13, hit code 200, voice 255", 13, 200, 255, 0x30FF},
        {"hit code $80 indexes upwards", 1, 0x80, 0x80, 0x3080},
        {"a zero word is queued", 2, 0, 1, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        set_voice(s, c.type, c.hit_code, c.voice);
        s.m.patch_rom(VOICE_WORDS + 2u * c.voice, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND);

        EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x071132}}));
        EXPECT_EQ(s.m.d(0), c.word);
        EXPECT_EQ(s.m.d(1), c.type * 4u);
        EXPECT_EQ(s.m.a(0), VOICE_WORDS);
        expect_registers_kept(before, {0, 1, 8});
    }
}

TEST(QueueMoveSound, TypeZeroAndVoiceZeroQueueNothing) {
    {
        SCOPED_TRACE("type 0");
        SoundMachine s(0);
        set_voice(s, 0, 5, 7);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND);
        EXPECT_TRUE(s.requests.empty());
        EXPECT_EQ(s.m.d(0), 0u);
        EXPECT_EQ(s.m.d(1), 0u);
        EXPECT_EQ(s.m.a(0), VOICE_TABLES);
        EXPECT_EQ(ccr() & 0x0F, CCR_Z);
        expect_registers_kept(before, {0, 1, 8});
    }
    {
        SCOPED_TRACE("voice 0");
        SoundMachine s(4);
        set_voice(s, 4, 9, 0);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND);
        EXPECT_TRUE(s.requests.empty());
        EXPECT_EQ(s.m.d(0), 0u);
        EXPECT_EQ(s.m.d(1), 16u);
        EXPECT_EQ(s.m.a(0), BYTE_TABLE);
        EXPECT_EQ(ccr() & 0x0F, CCR_Z);
        expect_registers_kept(before, {0, 1, 8});
    }
}

struct Copy {
    const char* what;
    uint32_t entry;
    uint16_t type;
    std::function<void(SoundMachine&)> set_up;  // registers, flags, memory, table words
    std::vector<Request> expected;
};

// The copies skip the instructions before their entry: the registers those would have set keep
// the caller's values, high words included. The decode at $070E96 ORs $48 into the byte at A0
// and goes on from the hit-code compare with D0 as found.
TEST(PairStepAndHitCodeSoundEntries, CopiesAndTheDecodeRunOnWithTheCallersRegisters) {
    const Copy copies[] = {
        // D0's high word enters the address: $070EC8 + $00090010 = $100ED8, in work RAM.
        {"$070E94: D0's high word as found", 0x070E94, 2,
         [](SoundMachine& s) {
             s.m.d(0) = 0x0009ABCD;
             s.m.write8(HIT_CODE, HIT_59);
             s.m.write16(0x100ED8, 0x4E01);
             s.m.write16(0x100EDA, 0x4E02);
         },
         {{0x4E01, 0x070EB8}, {0x4E02, 0x070EC6}}},
        // D0 = $18 as found, + 4 for a hit code other than 59: the words at $070EC8 + $1C.
        {"$070E96: ORI.B #$48,(A0), then D0 as found", 0x070E96, 9,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000018;
             s.m.a(0) = 0x10C100;
             s.m.write8(0x10C100, 0x81);
             s.m.write8(HIT_CODE, 60);
             s.m.patch_rom(HIT_PAIRS + 0x1C, {0x4E11, 0x4E12});
         },
         {{0x4E11, 0x070EB8}, {0x4E12, 0x070EC6}}},
        // Bits 8-15 of D0 stay above the hit code and the voice: byte at table + $0105, word
        // at $06FA1C + $0103 x 2.
        {"$0710FC: D0 not cleared", 0x0710FC, 3,
         [](SoundMachine& s) {
             s.m.d(0) = 0x12340100;
             s.m.patch_rom(VOICE_TABLES + 12, {BYTE_TABLE >> 16, BYTE_TABLE & 0xFFFF});
             s.m.write8(HIT_CODE, 5);
             s.m.write8(BYTE_TABLE + 0x105, 3);
             s.m.patch_rom(VOICE_WORDS + 0x206, {0x4F01});
         },
         {{0x4F01, 0x071132}}},
        // D0.w = $8005 indexes downwards; the voice word index $8002 x 2 wraps to 4.
        {"$0710FC: D0.w negative", 0x0710FC, 3,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00008000;
             s.m.patch_rom(VOICE_TABLES + 12, {BYTE_TABLE >> 16, BYTE_TABLE & 0xFFFF});
             s.m.write8(HIT_CODE, 5);
             s.m.write8(BYTE_TABLE - 0x8000 + 5, 2);
             s.m.patch_rom(VOICE_WORDS + 4, {0x4F02});
         },
         {{0x4F02, 0x071132}}},
        {"$07111C: Z clear calls with D0 as found", 0x07111C, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000005;
             set_ccr(s.m, 0x00);
             s.m.patch_rom(VOICE_WORDS + 10, {0x4F05});
         },
         {{0x4F05, 0x071132}}},
        {"$07111C: Z set returns", 0x07111C, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000005;
             set_ccr(s.m, CCR_Z);
             s.m.patch_rom(VOICE_WORDS + 10, {0x4F05});
         },
         {}},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        c.set_up(s);
        s.run(c.entry);
        EXPECT_EQ(s.requests, c.expected);
        if (c.entry == 0x070E96) {
            EXPECT_EQ(s.m.read8(0x10C100), 0xC9);
        }
    }
}

}  // namespace
