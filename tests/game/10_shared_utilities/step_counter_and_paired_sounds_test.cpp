// The step-counter and paired sound selections: which table words each reads for the object's
// type, hit code and step bytes, which step byte it advances and when, the limits past which it
// stays silent, which of the two words of an entry it queues, the D7-indexed lookup with its
// tail that takes D0 and A0 back from the stack, and the two decodes that start inside
// queue_move_sound_pair. Table words are patched into the program ROM; every expected address is
// worked out from the tables' layout, not from the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t MOVE_SOUND_PAIR = 0x07193E;
constexpr uint32_t STEP_SOUND_B = 0x071C7C;
constexpr uint32_t STEP_SOUND_H = 0x071DA4;
constexpr uint32_t D7_SOUND_TAIL = 0x071F08;
constexpr uint32_t TABLE_SOUND_BY_D7 = 0x071F16;
constexpr uint32_t TABLE_SOUND_ZERO_RETURN = 0x071F1C;
constexpr uint32_t INSIDE_STEP_READ = 0x071946;
constexpr uint32_t INSIDE_TABLE_LOAD = 0x07197C;

constexpr uint32_t PAIR_RETURN_1 = 0x07198C;
constexpr uint32_t PAIR_RETURN_2 = 0x07199A;
constexpr uint32_t STEP_B_RETURN = 0x071CBE;
constexpr uint32_t STEP_H_RETURN_1 = 0x071DDA;
constexpr uint32_t STEP_H_RETURN_2 = 0x071DE8;
constexpr uint32_t BY_D7_RETURN = 0x071F26;

constexpr uint32_t MOVE_PAIRS = 0x07199C;   // type x 24 + (hit code - 56) x 8 + (+182 & 1) x 4
constexpr uint32_t STEP_WORDS_B = 0x071CC0; // (type - 1) x 16 + (+182 & 3) x 8 + (+187 & 3) x 2
constexpr uint32_t STEP_PAIRS_H = 0x071DEA; // type x 16 + (+182) x 4
constexpr uint32_t D7_WORDS = 0x072B50;     // D7.w, sign-extended

constexpr uint32_t MOVE_STEP_C = OBJECT + 187;

constexpr uint32_t CALLER = 0x00ABCDEE;
constexpr uint8_t CCR_Z = 0x04;

TEST(QueueMoveSoundPair, HitCodes56To59QueueTheStepParitysPair) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code, move_step;
        uint16_t first, second;
        std::vector<Request> expected;
    };
    const Case cases[] = {
        {"type 2, hit 57, step 5: parity 1", 2, 57, 5, 0x1101, 0x1102,
         {{0x1101, PAIR_RETURN_1}, {0x1102, PAIR_RETURN_2}}},
        {"the second word also after a zero first", 2, 57, 5, 0x0000, 0x1102, {{0x1102, PAIR_RETURN_2}}},
        {"a zero second word", 4, 56, 0, 0x1201, 0x0000, {{0x1201, PAIR_RETURN_1}}},
        {"both zero", 4, 58, 2, 0x0000, 0x0000, {}},
        {"type 0, hit 56, step 0: the table's first pair", 0, 56, 0, 0x1301, 0x1302,
         {{0x1301, PAIR_RETURN_1}, {0x1302, PAIR_RETURN_2}}},
        // Column offset 3 x 8 + 4 = 28 lies in the next row.
        {"hit 59, odd step: past the row", 14, 59, 1, 0x1401, 0x1402,
         {{0x1401, PAIR_RETURN_1}, {0x1402, PAIR_RETURN_2}}},
        {"step $FF: parity 1, wraps to 0", 7, 58, 0xFF, 0x1501, 0x1502,
         {{0x1501, PAIR_RETURN_1}, {0x1502, PAIR_RETURN_2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type, c.move_step);
        s.m.write8(HIT_CODE, c.hit_code);
        const uint32_t offset = c.type * 24u + (c.hit_code - 56u) * 8u + (c.move_step & 1u) * 4u;
        s.m.patch_rom(MOVE_PAIRS + offset, {c.first, c.second});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND_PAIR);

        EXPECT_EQ(s.requests, c.expected);
        EXPECT_EQ(s.m.read8(MOVE_STEP), static_cast<uint8_t>(c.move_step + 1));
        EXPECT_EQ(s.m.d(0), c.second);
        EXPECT_EQ(s.m.d(1), offset);
        EXPECT_EQ(s.m.d(2), (c.move_step & 1u) * 4u);
        EXPECT_EQ(s.m.a(0), MOVE_PAIRS + offset + 2);
        expect_registers_kept(before, {0, 1, 2, 8});
    }
}

// Below 56 as a signed byte ($80-$FF too: $90 - 56 overflows to a positive byte and still counts
// as below) or 60 and over: no table word is read and nothing is queued, but the step advances.
TEST(QueueMoveSoundPair, OtherHitCodesQueueNothingButAdvanceTheStep) {
    const uint8_t hit_codes[] = {55, 0, 60, 0x7F, 0x80, 0x90, 0xB8, 0xFF};
    for (uint8_t hit_code : hit_codes) {
        SCOPED_TRACE(static_cast<int>(hit_code));
        SoundMachine s(3, 0xFF);
        s.m.write8(HIT_CODE, hit_code);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND_PAIR);

        EXPECT_TRUE(s.requests.empty());
        EXPECT_EQ(s.m.read8(MOVE_STEP), 0);
        EXPECT_EQ(s.m.d(1), 3u * 24u);
        EXPECT_EQ(s.m.d(2), 4u);
        expect_registers_kept(before, {0, 1, 2});
    }
}

TEST(QueueStepSoundB, ReadsByTypeAndBothStepsAndAlwaysAdvancesPlus187) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t move_step, move_step_c;
        uint32_t word_at;  // 0: no word is read
        uint16_t word;
        uint8_t move_step_c_after;
    };
    const Case cases[] = {
        {"type 1, step 1, +187 = 6", 1, 1, 6, STEP_WORDS_B + 8 + 4, 0x2101, 7},
        {"the last row", 13, 2, 1, STEP_WORDS_B + 12 * 16 + 16 + 2, 0x2102, 2},
        // (step AND 3) x 8 = 24 reaches into the next row.
        {"step $FF, +187 $FF: past the row, +187 wraps", 2, 0xFF, 0xFF, STEP_WORDS_B + 16 + 24 + 6, 0x2103, 0},
        {"a zero word", 5, 0, 0, STEP_WORDS_B + 4 * 16, 0x0000, 1},
        {"type 0", 0, 1, 6, 0, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type, c.move_step);
        s.m.write8(MOVE_STEP_C, c.move_step_c);
        if (c.word_at != 0) s.m.patch_rom(c.word_at, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(STEP_SOUND_B);

        if (c.word_at != 0 && c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, STEP_B_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
        EXPECT_EQ(s.m.read8(MOVE_STEP_C), c.move_step_c_after);
        EXPECT_EQ(s.m.read8(MOVE_STEP), c.move_step);
        EXPECT_EQ(s.m.a(0), STEP_WORDS_B);
        expect_registers_kept(before, {0, 1, 8});
    }
}

// Four calls from step 0: steps 0, 1 and 2 each queue their pair's first word and then, only
// when that was not zero, the second unless it is zero; the fourth call finds step 3 and leaves it.
TEST(QueueStepSoundH, StepsZeroToTwoThenSilence) {
    SoundMachine s(2);
    s.m.patch_rom(STEP_PAIRS_H + 2 * 16, {0x3201, 0x3202, 0x0000, 0x3212, 0x3221, 0x0000});
    const std::vector<std::vector<Request>> per_call = {
        {{0x3201, STEP_H_RETURN_1}, {0x3202, STEP_H_RETURN_2}},
        {},  // a zero first word: the second is not looked at
        {{0x3221, STEP_H_RETURN_1}},
        {},
    };
    const uint8_t steps_after[] = {1, 2, 3, 3};
    for (size_t call = 0; call < per_call.size(); ++call) {
        SCOPED_TRACE(call);
        s.requests.clear();
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(STEP_SOUND_H);
        EXPECT_EQ(s.requests, per_call[call]);
        EXPECT_EQ(s.m.read8(MOVE_STEP), steps_after[call]);
        expect_registers_kept(before, {0, 1, 8});
    }
}

// $80-$FF count as below 3: the step enters the index as 128-255 and advances, $FF to 0.
TEST(QueueStepSoundH, NegativeStepsPassAndIndexFarIntoTheTable) {
    const uint8_t steps[] = {0x80, 0xFF};
    for (uint8_t step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        SoundMachine s(1, step);
        const uint32_t pair_at = STEP_PAIRS_H + 16 + step * 4u;
        s.m.patch_rom(pair_at, {0x3301, 0x3302});
        s.run(STEP_SOUND_H);
        EXPECT_EQ(s.requests, (std::vector<Request>{{0x3301, STEP_H_RETURN_1}, {0x3302, STEP_H_RETURN_2}}));
        EXPECT_EQ(s.m.read8(MOVE_STEP), static_cast<uint8_t>(step + 1));
        EXPECT_EQ(s.m.a(0), pair_at + 2);
    }
}

TEST(QueueTableSoundByD7, QueuesTheWordAtA0PlusD7WordKeepingD0sHighWord) {
    struct Case {
        const char* what;
        uint32_t d7;
        uint32_t word_at;
        uint16_t word;
    };
    const Case cases[] = {
        {"offset 6", 0x00000006, D7_WORDS + 6, 0x4101},
        {"D7's high word is not used", 0xFFFF0008, D7_WORDS + 8, 0x4102},  // placed code from +$0A on
        {"a negative offset", 0x0001FFFE, D7_WORDS - 2, 0x4103},
        {"a zero word", 0x00000004, D7_WORDS + 4, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(1);
        s.m.patch_rom(c.word_at, {c.word});
        s.mark_registers();
        s.m.a(0) = D7_WORDS;
        s.m.d(7) = c.d7;
        const std::vector<uint32_t> before = registers();
        s.run(TABLE_SOUND_BY_D7);

        if (c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, BY_D7_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(ccr() & CCR_Z, CCR_Z);
        }
        EXPECT_EQ(s.m.d(0), (before[0] & 0xFFFF0000u) | c.word);
        expect_registers_kept(before, {0});
    }
}

// Entered by a jump with the caller's D0 and A0 on the stack above its return address: queues
// the word of $072B50 at D7.w, then takes D0 and A0 back and returns past all three longs. The
// flags are those of the word read when it is zero (the restore leaves them).
TEST(QueueD7SoundTail, QueuesThenRestoresD0AndA0FromTheStack) {
    struct Case {
        uint32_t d7;
        uint16_t word;
    };
    const Case cases[] = {{6, 0x4201}, {0xFFF8, 0x4202}, {2, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d7);
        SoundMachine s(1);
        s.m.patch_rom(D7_WORDS + static_cast<uint32_t>(static_cast<int16_t>(c.d7)), {c.word});
        s.mark_registers();
        s.m.d(7) = c.d7;
        const uint32_t sp = s.m.a(7);
        s.m.a(7) -= 12;
        s.m.write32(s.m.a(7), 0x11223344);      // for D0
        s.m.write32(s.m.a(7) + 4, 0x00105000);  // for A0
        s.m.write32(s.m.a(7) + 8, GameMachine::RETURN_SENTINEL);
        const std::vector<uint32_t> before = registers();
        s.m.pc() = D7_SOUND_TAIL;
        ASSERT_TRUE(s.m.run_until(GameMachine::RETURN_SENTINEL));

        if (c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, BY_D7_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(ccr() & CCR_Z, CCR_Z);
        }
        EXPECT_EQ(s.m.d(0), 0x11223344u);
        EXPECT_EQ(s.m.a(0), 0x00105000u);
        EXPECT_EQ(s.m.a(7), sp);
        expect_registers_kept(before, {0, 8});
    }
}

TEST(QueueTableSoundByD7, ZeroWordReturnAloneChangesNothing) {
    SoundMachine s(1);
    s.mark_registers();
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), CALLER);
    const uint32_t sp = s.m.a(7);
    set_ccr(s.m, 0x15);
    const std::vector<uint32_t> before = registers();
    s.m.run_block(TABLE_SOUND_ZERO_RETURN);
    EXPECT_EQ(s.m.pc(), CALLER);
    EXPECT_EQ(s.m.a(7), sp + 4);
    EXPECT_EQ(ccr(), 0x15);
    expect_registers_kept(before, {});
}

// Entered at the step read's displacement, the words run as five OR-immediates: into a long at
// A6 + D5.w + 44, a long at A6 + D3.w + 44, the byte at A0 twice (the second with A0 := A0 + 1)
// and a long at A4 + D6 (the whole long) + 4; then it returns. Only bits are set, only there.
TEST(QueueMoveSoundPairDecodes, InsideTheStepReadOrsFiveTargetsAndReturns) {
    SoundMachine s(1);
    s.mark_registers();
    s.m.a(6) = 0x102000;
    s.m.d(5) = 0xABCD0010;  // index +16
    s.m.d(3) = 0x1234FFF0;  // index -16
    s.m.a(0) = 0x103001;
    s.m.d(6) = 0xFFFFFF00;  // index -256
    const uint32_t targets[] = {0x102000 + 16 + 44, 0x102000 - 16 + 44, 0x100400 - 256 + 4};
    for (uint32_t at : targets) s.m.write32(at, 0x80000000);
    s.m.write8(0x103001, 0x01);
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), CALLER);
    const std::vector<uint32_t> before = registers();

    s.m.run_block(INSIDE_STEP_READ);
    EXPECT_EQ(s.m.pc(), CALLER);
    EXPECT_EQ(s.m.a(0), 0x103002u);
    for (uint32_t at : targets) {
        const uint32_t value = s.m.read32(at);
        EXPECT_EQ(value & 0x80000000u, 0x80000000u) << std::hex << at;
        EXPECT_NE(value, 0x80000000u) << std::hex << at;
        EXPECT_EQ(s.m.read32(at + 4), 0u) << std::hex << at;
    }
    EXPECT_EQ(s.m.read8(0x103001) & 0x01, 0x01);
    EXPECT_NE(s.m.read8(0x103001), 0x01);
    EXPECT_EQ(s.m.read8(0x103000), 0);
    EXPECT_EQ(s.m.read8(0x103002), 0);
    EXPECT_EQ(s.m.read8(MOVE_STEP), 0);
    EXPECT_TRUE(s.requests.empty());
    expect_registers_kept(before, {8});
}

// Entered at the table load's displacement: an OR into the byte at A0 - 1 with A0 decremented,
// then the pair's lookup at that A0 (steps 9-11: D1 is not added). The first word read is the
// one whose high byte the OR has just set, so a zero word there is queued all the same.
TEST(QueueMoveSoundPairDecodes, InsideTheTableLoadRunsThePairFromADecrementedA0) {
    SoundMachine s(1);
    s.mark_registers();
    s.m.a(0) = 0x103001;
    s.m.d(1) = 0x00000010;
    s.m.write16(0x103000, 0x0000);
    s.m.write16(0x103002, 0x5102);
    s.m.write16(0x103010, 0x5F01);  // where A0 + D1 would point
    const std::vector<uint32_t> before = registers();
    s.run(INSIDE_TABLE_LOAD);

    ASSERT_EQ(s.requests.size(), 2u);
    EXPECT_EQ(s.requests[0].word & 0x00FF, 0x00);
    EXPECT_NE(s.requests[0].word, 0x0000);
    EXPECT_EQ(s.requests[0].word, s.m.read16(0x103000));
    EXPECT_EQ(s.requests[0].return_point, PAIR_RETURN_1);
    EXPECT_EQ(s.requests[1], (Request{0x5102, PAIR_RETURN_2}));
    EXPECT_EQ(s.m.a(0), 0x103002u);
    EXPECT_EQ(s.m.read8(MOVE_STEP), 0);
    expect_registers_kept(before, {0, 8});
}

}  // namespace
