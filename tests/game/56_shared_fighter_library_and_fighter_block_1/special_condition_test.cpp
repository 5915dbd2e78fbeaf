// The special condition: its gate and the jump through the type's condition routine, each
// condition routine with the tails it ends in, the four-word match, the budget exit of the
// branches back to the tails, and check_type9_special_request.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"
#include "task_block.h"

namespace {

using namespace library;

// The condition routines share two endings: SET_TAIL writes $FF to the player's condition flag and
// CLEAR_TAIL writes 0.
constexpr uint32_t EVALUATE = 0x044A8C, SET_TAIL = 0x044B2A, CLEAR_TAIL = 0x044B3C, FOUR_WORD_MATCH = 0x044C36;
constexpr uint32_t CHECK_TYPE9 = 0x044C7C;
// The type picks a byte in the first table, and that byte picks a long, a routine address, in the
// second. Nine longs from $044ADC end at $044B00, where the first condition routine begins.
// THRESHOLDS has four bytes per type, so type 5's start at $044BD0 + 20 = $044BE4.
constexpr uint32_t CONDITION_NUMBERS = 0x044ACE, CONDITION_ROUTINES = 0x044ADC, THRESHOLDS = 0x044BD0;
// The list is seven words long and ends at $044C60, which is itself the entry of the condition on
// bit 3 of +203.
constexpr uint32_t ACTION_LIST = 0x044C52, COUNTDOWN_BYTE = 0x105680;
using task_block::POS_X, task_block::HEIGHT, task_block::ACTION, task_block::ATTACK_BITS;
constexpr uint16_t TYPE_5 = 5;
// Differs from both results, 0 and $FF, so a path that leaves the flag alone can be told from one
// that writes it.
constexpr uint8_t UNTOUCHED = 0x55;

// The condition flag is one byte per player. The fixture makes P1 player 1, so the routines have
// to index to byte +1; player 0's byte holds $66 and shows a write that forgot the index.
struct Condition : Library {
    Condition() {
        m.write16(P1 + TYPE, TYPE_5);
        m.write8(P1 + PLAYER, 1);
        m.write8(SPECIAL_CONDITION_FLAG + 1, UNTOUCHED);
        m.write8(SPECIAL_CONDITION_FLAG, 0x66);
        // Type 5's thresholds: 40 to 90 pixels.
        m.patch_rom(THRESHOLDS + 4 * TYPE_5, {40, 90});
    }
    uint8_t flag() const { return m.read8(SPECIAL_CONDITION_FLAG + 1); }
    // Puts P1 d pixels from P2, on either side. For d = -32768 the sum $200 - $8000 wraps to
    // $8200, and $8200 - $200 is $8000, the one word whose negation is itself, so it stays
    // negative where an absolute value is expected.
    void distance(int16_t d) {
        m.write16(P1 + POS_X, static_cast<uint16_t>(0x200 + d));
        m.write16(P2 + POS_X, 0x200);
    }
};

TEST(EvaluateSpecialCondition, GateAndPlayerFlagsClearWithoutTheTypesRoutine) {
    struct Case {
        const char* what;
        uint8_t gate, request, block;
        uint8_t flag;
    };
    // Each of the first three cases has a single reason to refuse, with the other two conditions
    // met. The last passes with $9F, a gate byte that is neither zero nor below 32 as an unsigned
    // number.
    const Case cases[] = {
        {"gate 32", 32, 0xFF, 0, 0},
        {"no special request", 0, 0, 0, 0},
        {"special request blocked", 0, 0xFF, 1, 0},
        {"the type's routine runs", 0x9F, 0xFF, 0, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Condition k;
        // Type 5 gets condition number 8, the last entry of the table: its long is at $044ADC + 32
        // = $044AFC.
        k.patch_byte(CONDITION_NUMBERS + TYPE_5, 8);
        k.patch_long(CONDITION_ROUTINES + 4 * 8, 0x044C6E);  // bit 0 of the attack flags
        // With this bit set the chosen routine would answer $FF, so a flag of 0 proves that the
        // gate cleared it without running the routine.
        k.m.write8(P1 + 203, 0x01);
        k.m.write8(P1 + GATE_137, c.gate);
        k.m.write8(SPECIAL_REQUEST_FLAG + 1, c.request);
        k.m.write8(SPECIAL_BLOCK_FLAG + 1, c.block);
        ASSERT_TRUE(k.m.call(EVALUATE));
        EXPECT_EQ(k.flag(), c.flag);
        EXPECT_EQ(k.m.read8(SPECIAL_CONDITION_FLAG), 0x66);
        // D0 ends as the player number and A0 as the base of the flag pair, whether the flag was
        // cleared at the gate or set by the type's routine.
        EXPECT_EQ(k.m.d(0), 1u);
        EXPECT_EQ(k.m.a(0), SPECIAL_CONDITION_FLAG);
    }
}

TEST(ConditionRoutines, EachSetsOrClearsTheFlag) {
    using Setup = std::function<void(Condition&)>;
    struct Case {
        const char* what;
        uint32_t entry;
        Setup setup;
        uint8_t flag;
    };
    // The returned setups run after these helpers have returned, so they must capture their
    // arguments by value; references would dangle.
    auto byte = [](uint32_t field, uint8_t value) { return [=](Condition& k) { k.m.write8(P1 + field, value); }; };
    auto distance = [](int16_t d) { return [=](Condition& k) { k.distance(d); }; };
    // ATTACK_BITS is a big-endian long: bits 24 and 25 are $01 and $02 of its first byte, and bit
    // 17 is $02 of its second. Distances are tried from both sides, and both thresholds belong to
    // the range, so 40 and 90 pass while 39 and 91 fail.
    const Case cases[] = {
        {"$044B00, bit 0 of +205 clear", 0x044B00, byte(205, 0xFE), 0},
        {"$044B00, bit 0 of +205 set: untouched", 0x044B00, byte(205, 0x01), UNTOUCHED},
        {"$044B0C, bit 24", 0x044B0C, byte(ATTACK_BITS, 0x01), 0xFF},
        {"$044B0A, bit 24", 0x044B0A, byte(ATTACK_BITS, 0x01), 0xFF},
        {"$044B0C, bit 17 without bit 2 of +205", 0x044B0C, byte(ATTACK_BITS + 1, 0x02), 0},
        {"$044B0C, bit 2 of +205 and bit 17", 0x044B0C,
         [](Condition& k) { k.m.write8(P1 + 205, 0x04); k.m.write8(P1 + ATTACK_BITS + 1, 0x02); }, 0xFF},
        {"$044B0C, bit 2 of +205 without bit 17", 0x044B0C, byte(205, 0x04), 0},
        {"$044B4E, bit 25", 0x044B4E, byte(ATTACK_BITS, 0x02), 0xFF},
        {"$044B4E, bit 24 only", 0x044B4E, byte(ATTACK_BITS, 0x01), 0},
        {"$044B5A, distance 40", 0x044B5A, distance(40), 0xFF},
        {"$044B5A, distance 39", 0x044B5A, distance(-39), 0},
        {"$044B5A, a difference of $8000 (signed, below every threshold)", 0x044B5A, distance(-32768), 0},
        {"$044B7A, a difference of $8000", 0x044B7A, distance(-32768), 0},
        {"$044BA2, a difference of $8000", 0x044BA2,
         [](Condition& k) { k.distance(-32768); k.m.write8(COUNTDOWN_BYTE, 1); }, 0},
        {"$044B7A, distance 40", 0x044B7A, distance(-40), 0xFF},
        {"$044B7A, distance 90", 0x044B7A, distance(90), 0xFF},
        {"$044B7A, distance 91", 0x044B7A, distance(91), 0},
        {"$044B7A, distance 39", 0x044B7A, distance(39), 0},
        {"$044BA2, distance 40 and bit 0 of $105680", 0x044BA2,
         [](Condition& k) { k.distance(40); k.m.write8(COUNTDOWN_BYTE, 0x31); }, 0xFF},
        {"$044BA2, distance 40, bit 0 clear", 0x044BA2,
         [](Condition& k) { k.distance(40); k.m.write8(COUNTDOWN_BYTE, 0x30); }, 0},
        {"$044BA2, distance 39", 0x044BA2, [](Condition& k) { k.distance(39); k.m.write8(COUNTDOWN_BYTE, 1); }, 0},
        {"$044C60, bit 3 of the attack flags", 0x044C60, byte(203, 0x08), 0xFF},
        {"$044C60, bit 0 only", 0x044C60, byte(203, 0x01), 0},
        {"$044C6E, bit 0 of the attack flags", 0x044C6E, byte(203, 0x01), 0xFF},
        {"$044C6E, bit 3 only", 0x044C6E, byte(203, 0x08), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Condition k;
        c.setup(k);
        ASSERT_TRUE(k.m.call(c.entry));
        EXPECT_EQ(k.flag(), c.flag);
        EXPECT_EQ(k.m.read8(SPECIAL_CONDITION_FLAG), 0x66);
        // Where the flag is untouched no tail ran, so A0 and the condition codes are left
        // unchecked. After a tail the codes describe the byte written: $FF gives N = 1 and Z = 0,
        // and 0 the reverse.
        if (c.flag != UNTOUCHED) {
            EXPECT_EQ(k.m.a(0), SPECIAL_CONDITION_FLAG);
            EXPECT_EQ(k.m.flag(FLAG_N), c.flag ? 1 : 0);
            EXPECT_EQ(k.m.flag(FLAG_Z), c.flag ? 0 : 1);
        }
    }
}

TEST(ConditionRoutines, CountdownBitIsTestedInAClearedD1) {
    Condition k;
    // 50 lies inside type 5's range, so the routine gets past the distance test to the countdown
    // byte.
    k.distance(50);
    k.m.write8(COUNTDOWN_BYTE, 0xFF);
    // All ones in D1 show that the whole long is cleared before the byte is loaded. With the byte
    // at $FF, the result 1 also shows that just bit 0 is kept.
    k.m.d(1) = 0xFFFFFFFF;
    ASSERT_TRUE(k.m.call(0x044BA2));
    EXPECT_EQ(k.m.d(1), 1u);
    EXPECT_EQ(k.flag(), 0xFF);
}

TEST(ConditionRoutines, GroundedListedActionWithBit7Of204) {
    const uint16_t list[] = {0x0101, 0x0102, 0x0103, 0x0104, 0x0105, 0x0106, 0x0107};
    struct Case {
        const char* what;
        uint8_t bit7;
        uint32_t height;
        uint16_t action;
        uint8_t flag;
    };
    // Grounded means that the upper word of the height is zero: $00000001 still counts as on the
    // ground, $00010000 does not. The last case sets every bit of +204 except bit 7.
    const Case cases[] = {
        {"the first word", 0x80, 0, 0x0101, 0xFF},
        {"the seventh word, height $00000001", 0x80, 0x00000001, 0x0107, 0xFF},
        {"the fourth word", 0x80, 0, 0x0104, 0xFF},
        {"not listed", 0x80, 0, 0x0108, 0},
        {"airborne", 0x80, 0x00010000, 0x0101, 0},
        {"bit 7 of +204 clear", 0x7F, 0, 0x0101, 0},
    };
    // The entry two bytes earlier must give the same answers.
    for (uint32_t entry : {0x044C0Au, 0x044C08u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << c.what);
            Condition k;
            k.m.patch_rom(ACTION_LIST, std::vector<uint16_t>(std::begin(list), std::end(list)));
            k.m.write8(P1 + 204, c.bit7);
            k.m.write32(P1 + HEIGHT, c.height);
            k.m.write16(P1 + ACTION, c.action);
            ASSERT_TRUE(k.m.call(entry));
            EXPECT_EQ(k.flag(), c.flag);
        }
    }
}

TEST(ConditionRoutines, FourWordMatchTestsFourWordsWithoutPassingTheLast) {
    constexpr uint32_t WORDS = 0x10C000;
    for (uint16_t value : {0x0011, 0x0022, 0x0033, 0x0044, 0x0055}) {
        SCOPED_TRACE(value);
        Condition k;
        // Writes $11, $22, $33, $44 and $55; the fifth is a decoy just past the four that count.
        for (uint16_t i = 0; i < 5; ++i) k.m.write16(WORDS + 2 * i, static_cast<uint16_t>(0x11 * (i + 1)));
        k.m.a(0) = WORDS;
        k.m.d(0) = value;
        // No word in the list equals $9999, so a match cannot come from what D1 held on entry.
        k.m.d(1) = 0x9999;
        ASSERT_TRUE(k.m.call(FOUR_WORD_MATCH));
        EXPECT_EQ(k.flag(), value == 0x0055 ? 0 : 0xFF);  // the fifth word is not read
    }
}

TEST(ConditionRoutines, BranchBackToATailEndsTheBlockAtTheBudget) {
    Condition k;
    k.m.write8(P1 + ATTACK_BITS, 0x02);
    // run_block needs a return address on the stack for the tail's return to take.
    k.m.a(7) -= 4;
    k.m.write32(k.m.a(7), 0x00ABCDEE);
    // With a budget of 0 the backward branch is where the block stops: PC names the tail, but the
    // tail has not run, so the flag still holds its marker. Running the tail as a block of its own
    // then completes the routine.
    k.m.run_block(0x044B4E, 0);
    EXPECT_EQ(k.m.pc(), SET_TAIL);
    EXPECT_EQ(k.flag(), UNTOUCHED);
    k.m.run_block(SET_TAIL);
    EXPECT_EQ(k.flag(), 0xFF);
    EXPECT_EQ(k.m.pc(), 0x00ABCDEEu);
    k.m.write8(P1 + ATTACK_BITS, 0x00);
    // The tail's return popped the long, so the slot is taken again. This run stops at the
    // clearing tail, before any return.
    k.m.a(7) -= 4;
    k.m.run_block(0x044B4E, 0);
    EXPECT_EQ(k.m.pc(), CLEAR_TAIL);
}

TEST(ConditionTableWords, RunIntoTheFirstConditionRoutine) {
    Condition k;
    // Run as code, each long is ORI.B with D4, which uses the low byte of the second word. The
    // nine immediates $02, $04, $08, $10, $20, $40, $80, 0 and 0 together give $FE, so a skipped
    // non-zero entry would leave a hole in D4.
    k.m.patch_rom(CONDITION_ROUTINES, {0x0004, 0x4B02, 0x0004, 0x4B04, 0x0004, 0x4B08, 0x0004, 0x4B10, 0x0004,
                                       0x4B20, 0x0004, 0x4B40, 0x0004, 0x4B80, 0x0004, 0x4B00, 0x0004, 0x4B00});
    k.m.d(4) = 0x12345601;
    // Bit 0 clear sends the first routine to the clearing tail, so a flag of 0 instead of the
    // marker shows that execution ran off the table into it.
    k.m.write8(P1 + 205, 0x00);
    ASSERT_TRUE(k.m.call(CONDITION_ROUTINES));
    // $01 | $FE = $FF in the low byte; the byte-sized ORs leave the upper 24 bits as they were.
    EXPECT_EQ(k.m.d(4), 0x123456FFu);
    EXPECT_EQ(k.flag(), 0);
}

TEST(CheckType9SpecialRequest, LiveOnlyForRequest10OfAnUnblockedType9) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t request_flag, block_flag, request;
        bool live;
    };
    // Each refused case changes one field of the live one.
    const Case cases[] = {
        {"live", 9, 0xFF, 0, 10, true},
        {"request 9", 9, 0xFF, 0, 9, false},
        {"type 8", 8, 0xFF, 0, 10, false},
        {"no special request", 9, 0, 0, 10, false},
        {"blocked", 9, 0xFF, 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Condition k;
        k.m.write16(P1 + TYPE, c.type);
        k.m.write8(SPECIAL_REQUEST_FLAG + 1, c.request_flag);
        k.m.write8(SPECIAL_BLOCK_FLAG + 1, c.block_flag);
        k.m.write8(P1 + REQUEST, c.request);
        // The set upper bits reveal whether D1 was cleared: request 9 leaves exactly 9, while type
        // 8 stops earlier and leaves $FFFFFF00.
        k.m.d(1) = 0xFFFFFF00;
        ASSERT_TRUE(k.m.call(CHECK_TYPE9));
        EXPECT_EQ(k.m.d(0), c.live ? 0xFFFFFFFFu : 0u);
        // Past the flag tests the request is read into a cleared D1.
        const bool reads_request = c.type == 9 && c.request_flag != 0 && c.block_flag == 0;
        EXPECT_EQ(k.m.d(1), reads_request ? c.request : 0xFFFFFF00u);
        // The answer comes back in D0, -1 or 0, with Z to match. The condition flag is not part of
        // it and keeps its marker.
        EXPECT_EQ(k.m.flag(FLAG_Z), c.live ? 0 : 1);
        EXPECT_EQ(k.flag(), UNTOUCHED);
    }
}

}  // namespace
