// The sound-selection routines by type and step: which table word each reads for the object's
// type and step bytes, which step byte it advances and how, the limits past which it stays
// silent, and that a zero word queues nothing. Table words are patched into the program ROM;
// every expected address is worked out from the table's layout, not from the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t QUEUE_TYPE_SOUND_E = 0x070610;
constexpr uint32_t QUEUE_STEP_SOUND_G = 0x070646;
constexpr uint32_t QUEUE_STEP_SOUND_C = 0x0706FC;
constexpr uint32_t QUEUE_STEP_SOUND_D = 0x070880;
constexpr uint32_t QUEUE_STEP_SOUND = 0x070928;

constexpr uint32_t TYPE_WORDS = 0x07062A;     // a word a type
constexpr uint32_t STEP_PAIRS_G = 0x07068C;   // type x 8 + step x 4, pairs of words
constexpr uint32_t STEP_WORDS_C = 0x070748;   // (type - 1) x 24 + (+182) x 4 + (+186) x 2
constexpr uint32_t STEP_WORDS_D = 0x0708B8;   // type x 8 + (+182) x 4 + (+186) x 2
constexpr uint32_t STEP_WORDS = 0x07096E;     // (type - 1) x 8 + (+182 & 1) x 4 + (+186 & 1) x 2

TEST(QueueTypeSoundE, QueuesTheTypesWordUnlessZeroAndChangesOnlyD0) {
    struct Case {
        uint16_t type;
        uint16_t word;
    };
    const Case cases[] = {{3, 0x0123}, {0, 0x0456}, {13, 0x8001}, {7, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SoundMachine s(c.type);
        s.m.patch_rom(TYPE_WORDS + 2u * c.type, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_TYPE_SOUND_E);

        EXPECT_EQ(s.m.d(0), c.word);  // the high word cleared first
        expect_registers_kept(before, {0});
        if (c.word == 0) {
            EXPECT_TRUE(s.requests.empty());
        } else {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x070628}}));
        }
    }
}

// Four calls from step 0: steps 0, 1 and 2 each queue their pair's first word when it is not
// zero and then the second when that is not zero either; step 2 of a type is the first pair of
// the next type's row. The fourth call finds the step past 2 and leaves it.
TEST(QueueStepSoundG, StepsZeroToTwoThenSilence) {
    SoundMachine s(2);
    s.m.patch_rom(STEP_PAIRS_G + 2 * 8, {0x0201, 0x0202, 0x0000, 0x0212});
    s.m.patch_rom(STEP_PAIRS_G + 3 * 8, {0x0301, 0x0000});
    const std::vector<std::vector<Request>> per_call = {
        {{0x0201, 0x07067C}, {0x0202, 0x07068A}},
        {},  // the first word is zero: the second is not looked at
        {{0x0301, 0x07067C}},
        {},
    };
    const uint8_t steps_after[] = {1, 2, 3, 3};
    for (size_t call = 0; call < per_call.size(); ++call) {
        SCOPED_TRACE(call);
        s.requests.clear();
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_STEP_SOUND_G);
        EXPECT_EQ(s.requests, per_call[call]);
        EXPECT_EQ(s.m.read8(MOVE_STEP), steps_after[call]);
        expect_registers_kept(before, {0, 1, 8});
    }
}

// "At most 2" is signed: a step byte of $80 or more advances too, $7F and 3 stay.
TEST(QueueStepSoundG, ANegativeStepCountsAsAtMostTwo) {
    struct Case {
        uint8_t step, after;
    };
    for (const Case& c : {Case{0x80, 0x81}, Case{0xFF, 0x00}, Case{0x7F, 0x7F}, Case{3, 3}}) {
        SCOPED_TRACE(int(c.step));
        SoundMachine s(2, c.step);
        s.run(QUEUE_STEP_SOUND_G);
        EXPECT_EQ(s.m.read8(MOVE_STEP), c.after);
    }
}

// Step 2 of the last type reads past the table into the first words of the next routine, the
// two MOVEQ #0 that clear D0 and D1 at the start of queue_step_sound_c.
TEST(QueueStepSoundG, StepTwoOfTheLastTypeReadsTheNextRoutinesFirstWords) {
    SoundMachine s(13, 2);
    s.run(QUEUE_STEP_SOUND_G);
    EXPECT_EQ(s.requests, (std::vector<Request>{{0x7000, 0x07067C}, {0x7200, 0x07068A}}));
    EXPECT_EQ(s.m.read8(MOVE_STEP), 3);
}

TEST(QueueStepSoundC, ReadsByTypeAndBothStepsAndAdvancesPlus186) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t move_step, move_step_b;
        uint32_t word_at;  // 0: no word is read
        uint16_t word;
        uint8_t move_step_b_after;
    };
    const Case cases[] = {
        {"a middle word", 2, 1, 2, STEP_WORDS_C + 24 + 4 + 4, 0x0C21, 3},
        {"the last word of the table", 13, 4, 3, STEP_WORDS_C + 12 * 24 + 16 + 6, 0x0C33, 4},
        {"a zero word", 5, 2, 0, STEP_WORDS_C + 4 * 24 + 8, 0x0000, 1},
        {"+186 at the limit 4", 1, 0, 4, 0, 0, 4},
        {"+186 far past the limit", 1, 0, 0x7F, 0, 0, 0x7F},
        {"type 0", 0, 0, 1, 0, 0, 1},
        // $80-$FF count as negative and pass; the byte enters the index as 0-255.
        {"+186 = $80", 1, 0, 0x80, STEP_WORDS_C + 0x80 * 2, 0x0C80, 0x81},
        {"+186 = $FF", 2, 4, 0xFF, STEP_WORDS_C + 24 + 4 * 4 + 510, 0x0CFF, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type, c.move_step, c.move_step_b);
        if (c.word_at != 0) s.m.patch_rom(c.word_at, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_STEP_SOUND_C);

        if (c.word_at != 0 && c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x070746}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
        EXPECT_EQ(s.m.read8(MOVE_STEP_B), c.move_step_b_after);
        EXPECT_EQ(s.m.read8(MOVE_STEP), c.move_step);
        expect_registers_kept(before, {0, 1, 2, 8});
    }
}

// Two calls from +186 = 0 read columns 0 and 2 of the step's pair and leave +186 at 0 again;
// the type's row starts at type x 8, type 0 included; D1's high word is the caller's.
TEST(QueueStepSoundD, TogglesPlus186BetweenTheTwoColumns) {
    struct Case {
        uint16_t type;
        uint8_t move_step;
        uint8_t move_step_b;
        std::vector<uint16_t> table;  // the words of the step's pair
        uint32_t pair_at;
        std::vector<Request> expected;
        uint8_t toggle_after_first;
    };
    const Case cases[] = {
        {4, 1, 0, {0x0D41, 0x0D42}, STEP_WORDS_D + 4 * 8 + 4, {{0x0D41, 0x0708B6}, {0x0D42, 0x0708B6}}, 1},
        {0, 0, 0, {0x0000, 0x0D02}, STEP_WORDS_D, {{0x0D02, 0x0708B6}}, 1},
        {13, 1, 1, {0x0DD1, 0x0DD2}, STEP_WORDS_D + 13 * 8 + 4, {{0x0DD2, 0x0708B6}, {0x0DD1, 0x0708B6}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SoundMachine s(c.type, c.move_step, c.move_step_b);
        s.m.patch_rom(c.pair_at, {c.table[0], c.table[1]});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_STEP_SOUND_D);
        EXPECT_EQ(s.m.read8(MOVE_STEP_B), c.toggle_after_first);
        s.run(QUEUE_STEP_SOUND_D);
        EXPECT_EQ(s.m.read8(MOVE_STEP_B), c.move_step_b);
        EXPECT_EQ(s.requests, c.expected);
        EXPECT_EQ(s.m.d(1) >> 16, before[1] >> 16);
        expect_registers_kept(before, {0, 1, 2});
    }
}

// +186 = $FF enters the index as 255 and the toggle takes it to 0.
TEST(QueueStepSoundD, Plus186OfFFReadsFarColumnAndTogglesToZero) {
    SoundMachine s(0, 0, 0xFF);
    s.m.patch_rom(STEP_WORDS_D + 255 * 2, {0x0DFF});
    s.run(QUEUE_STEP_SOUND_D);
    EXPECT_EQ(s.requests, (std::vector<Request>{{0x0DFF, 0x0708B6}}));
    EXPECT_EQ(s.m.read8(MOVE_STEP_B), 0);
}

TEST(QueueStepSound, ColumnsFromBitZeroOfBothStepsAndPlus186AlwaysAdvances) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t move_step, move_step_b;
        uint32_t word_at;  // 0: no word is read
        uint16_t word;
        uint8_t move_step_b_after;
    };
    const Case cases[] = {
        {"odd +182, even +186", 3, 3, 2, STEP_WORDS + 2 * 8 + 4, 0x0E31, 3},
        {"even +182, odd +186", 1, 6, 5, STEP_WORDS + 2, 0x0E12, 6},
        {"both $FF, the last word", 13, 0xFF, 0xFF, STEP_WORDS + 12 * 8 + 6, 0x0EDF, 0},
        {"a zero word", 6, 0, 0, STEP_WORDS + 5 * 8, 0x0000, 1},
        {"type 0 advances +186 all the same", 0, 1, 1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type, c.move_step, c.move_step_b);
        if (c.word_at != 0) s.m.patch_rom(c.word_at, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_STEP_SOUND);

        if (c.word_at != 0 && c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x07096C}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
        EXPECT_EQ(s.m.read8(MOVE_STEP_B), c.move_step_b_after);
        EXPECT_EQ(s.m.read8(MOVE_STEP), c.move_step);
        expect_registers_kept(before, {0, 1, 8});
    }
}

}  // namespace
