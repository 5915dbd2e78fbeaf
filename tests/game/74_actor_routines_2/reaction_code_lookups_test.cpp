// The reaction-code lookups over small tables patched into program ROM: the release word by the
// stored code and the fighter's type, the reaction code and first action for the hit code, the
// input test with the facing's swap of bits 2 and 3, the action by the code's parity, the
// animation of the actor's own move, the attack flags of a move code and the pointer table
// entered as code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

constexpr uint32_t POINTER_TABLE_CODE = 0x0676B6, ACTOR_NOOP_ENTRY = 0x0676CE;
constexpr uint32_t INPUT_AT_HIT_CODE = 0x067700, INPUT_AT_PARITY = 0x067708, INPUT_AT_MERGE = 0x067720;
constexpr uint32_t START_ANIMATION_BY_MOVE = 0x0677C4, SET_ATTACK_FLAGS = 0x067808;
constexpr uint32_t CODE_WORD_TABLES = 0x0685FC, ACTION_ROWS = 0x06851C, INPUT_ROWS = 0x06774C;
constexpr uint32_t PARITY_ROWS = 0x06778C, FACING_MASKS = 0x068D8C, MOVE_ACTION_TABLES = 0x068DFC;
constexpr uint32_t ATTACK_FLAG_LONGS = 0x067818;
constexpr uint32_t SPARE_ROM = 0x0F8000;  // room for the tables the pointers lead to
constexpr uint32_t SLOT_TABLE = 0x1041AA;

void patch_long(GameMachine& m, uint32_t address, uint32_t value) {
    m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

TEST(ReactionCode, CodeWordComesFromTheTableOfTheMaskedCode) {
    ChainRun r(false);
    r.m.write8(ACTOR + REACTION_CODE, 0x3B);  // AND 7 = 3
    r.m.write16(OTHER + TYPE, 2);
    patch_long(r.m, CODE_WORD_TABLES + 3 * 4, SPARE_ROM);
    r.m.patch_rom(SPARE_ROM + 2 * 2, {0x8123});
    r.m.d(0) = 0xABCD0000;
    r.m.a(3) = 0;
    ASSERT_TRUE(r.m.call(LOOKUP_CODE_WORD));
    EXPECT_EQ(r.m.d(0), 0xABCD8123u);  // the upper word kept
    EXPECT_EQ(r.m.a(3), OTHER);
    EXPECT_EQ(r.m.a(0), SPARE_ROM);
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // N from the word, Z, V and C clear
}

TEST(ReactionCode, ReactionCodeRaisesCodesBelow59AndPicksTheColumn) {
    struct Case {
        uint8_t hit_code;
        uint16_t d2;
        uint8_t stored;
    };
    const Case cases[] = {{58, 2, 60}, {59, 2, 59}, {57, 2, 59}, {56, 0, 56}, {63, 2, 63}, {60, 0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.hit_code) << " + " << c.d2);
        ChainRun r(false);
        r.m.write16(OTHER + TYPE, 3);
        r.m.write8(OTHER + HIT_CODE, c.hit_code);
        std::vector<uint16_t> row;
        for (uint16_t column = 0; column < 8; ++column) row.push_back(static_cast<uint16_t>(0x0300 + column));
        r.m.patch_rom(ACTION_ROWS + 3 * 16, row);
        r.m.a(3) = OTHER;
        r.m.d(1) = 0xFFFFFFFF;
        r.m.d(2) = c.d2;
        ASSERT_TRUE(r.m.call(STORE_REACTION_CODE));
        EXPECT_EQ(r.m.read8(ACTOR + REACTION_CODE), c.stored);
        EXPECT_EQ(r.m.d(0) & 0xFFFF, 0x0300u + (c.stored - 56));
        EXPECT_EQ(r.m.d(1), static_cast<uint32_t>((c.stored - 56) * 2));
        EXPECT_EQ(r.m.a(0), ACTION_ROWS);
    }
}

// read_object_slot_bytes as the lookups use it: D0 = slot x 4, A0 = the slot's record, D7 and D6
// its first two bytes, each cleared first.
void reads_slot_bytes(GameMachine& g) {
    g.d(0) = static_cast<uint32_t>(g.read8(g.a(4) + SLOT_INDEX) * 4);
    g.a(0) = SLOT_TABLE + g.d(0);
    g.d(7) = g.read8(g.a(0));
    g.d(6) = g.read8(g.a(0) + 1);
}

TEST(ReactionCode, InputTestComposesTheSlotNibblesAndSwapsBits2And3WhenFacing) {
    struct Case {
        uint8_t first, second, facing, hit_code, required;
        bool match;
    };
    const Case cases[] = {
        {0x35, 0xA7, 0x00, 57, 0xA5, true},   // low nibble of the first, high of the second
        {0x35, 0xA7, 0x00, 57, 0x35, false},  // the other nibbles never count
        {0x30, 0xA1, 0x00, 57, 0xA0, true},   // not a bit of them, where the kept nibbles lack it
        {0x04, 0x00, 0x80, 57, 0x08, true},   // a lone bit 2 becomes bit 3
        {0x08, 0x00, 0x01, 58, 0x04, true},   // and the reverse, for any facing bit
        {0x0D, 0x00, 0x80, 58, 0x01, true},   // both set: both cleared
        {0x0D, 0x00, 0x00, 58, 0x0D, true},
        {0x04, 0x00, 0x80, 57, 0x04, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.first) << " " << int(c.second) << " " << int(c.facing));
        ChainRun r(false);
        r.s.effects[READ_OBJECT_SLOT_BYTES] = reads_slot_bytes;
        r.s.record(READ_OBJECT_SLOT_BYTES);
        r.m.write16(OTHER + TYPE, 1);
        r.m.write8(OTHER + HIT_CODE, c.hit_code);
        const uint32_t column = (c.hit_code - 57) & 1;  // 1 for an even hit code
        r.m.patch_rom(INPUT_ROWS + 2, {static_cast<uint16_t>(column ? c.required : c.required << 8)});
        r.m.write8(ACTOR + SLOT_INDEX, 2);
        r.m.write8(SLOT_TABLE + 8, c.first);
        r.m.write8(SLOT_TABLE + 9, c.second);
        r.m.write8(ACTOR + FACING, c.facing);
        r.m.a(3) = OTHER;
        ASSERT_TRUE(r.m.call(CHECK_INPUT_MATCH));
        EXPECT_EQ(r.s.calls()[0].return_address, 0x067718u);
        EXPECT_EQ(r.m.d(1) & 0xFF, c.required);
        EXPECT_EQ(r.m.read8(ACTOR + REACTION_FLAGS), c.match ? 0x40 : 0x00);
        EXPECT_EQ(r.m.read8(OTHER + REACTION_FLAGS), c.match ? 0x40 : 0x00);
    }
}

TEST(ReactionCode, InputMatchMarksTheActorFirstThenTheFighter) {
    ChainRun r(false);
    r.s.effects[READ_OBJECT_SLOT_BYTES] = reads_slot_bytes;
    r.s.record(READ_OBJECT_SLOT_BYTES);
    r.m.write16(OTHER + TYPE, 0);
    r.m.write8(OTHER + HIT_CODE, 57);
    r.m.patch_rom(INPUT_ROWS, {0x0300});
    r.m.write8(ACTOR + SLOT_INDEX, 0);
    r.m.write8(ACTOR + FACING, 0);
    r.m.write8(SLOT_TABLE, 0x03);
    r.m.write8(SLOT_TABLE + 1, 0x00);
    r.m.write8(ACTOR + REACTION_FLAGS, 0x01);
    r.m.write8(OTHER + REACTION_FLAGS, 0x02);
    r.m.a(3) = OTHER;
    access_log_begin();
    ASSERT_TRUE(r.m.call(CHECK_INPUT_MATCH));
    std::vector<LoggedAccess> marks;
    for (const LoggedAccess& a : writes_of(end_access_log(0, 0)))
        if (a.addr == ACTOR + REACTION_FLAGS || a.addr == OTHER + REACTION_FLAGS) marks.push_back(a);
    EXPECT_EQ(marks, (std::vector<LoggedAccess>{{true, ACTOR + REACTION_FLAGS, 0x41, 1}, {true, OTHER + REACTION_FLAGS, 0x42, 1}}));
}

TEST(ReactionCode, InputTestResumePoints) {
    // At the hit code's fetch D0 already holds type x 2; at the parity D1 holds what it holds; at
    // the merge D6 and D7 are taken as they are.
    ChainRun r(false);
    r.s.effects[READ_OBJECT_SLOT_BYTES] = reads_slot_bytes;
    r.s.record(READ_OBJECT_SLOT_BYTES);
    r.m.patch_rom(INPUT_ROWS + 4, {0x5A00});
    r.m.write8(OTHER + HIT_CODE, 59);
    r.m.a(3) = OTHER;
    r.m.d(0) = 4;
    ASSERT_TRUE(r.m.call(INPUT_AT_HIT_CODE));
    EXPECT_EQ(r.m.d(1) & 0xFF, 0x5Au);

    r.m.d(0) = 4;
    r.m.d(1) = 0xFF03;  // AND 1: the odd-code column + 1
    ASSERT_TRUE(r.m.call(INPUT_AT_PARITY));
    EXPECT_EQ(r.m.d(0), 0u);  // slot index 0 from the stood-in read

    r.m.write8(ACTOR + FACING, 0);
    r.m.write8(ACTOR + REACTION_FLAGS, 0);
    r.m.d(6) = 0xF3;
    r.m.d(7) = 0x0C;  // no masking here: OR gives $FF
    r.m.d(1) = 0xFF;
    ASSERT_TRUE(r.m.call(INPUT_AT_MERGE));
    EXPECT_EQ(r.m.read8(ACTOR + REACTION_FLAGS), 0x40);
}

TEST(ReactionCode, ParityPicksColumn1ForEvenCodes) {
    for (uint8_t code : {58, 59, 60, 61, 62, 63}) {
        SCOPED_TRACE(int(code));
        ChainRun r(false);
        r.m.write8(ACTOR + REACTION_CODE, code);
        r.m.write16(OTHER + TYPE, 5);
        r.m.patch_rom(PARITY_ROWS + 5 * 4, {0x0111, 0x0222});
        r.m.a(3) = OTHER;
        r.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(r.m.call(LOOKUP_ACTION_BY_PARITY));
        EXPECT_EQ(r.m.d(0), code % 2 == 0 ? 0x0222u : 0x0111u);
        EXPECT_EQ(r.m.d(1) & 0xFFFF, 20u);
        EXPECT_EQ(r.m.a(0), PARITY_ROWS);
    }
}

TEST(ReactionCode, OwnMoveAnimationTurnsByItsMaskAndStartsItsAction) {
    ChainRun r(false);
    r.m.write16(ACTOR + TYPE, 2);
    r.m.write8(ACTOR + HIT_CODE, 59);
    r.m.write8(ACTOR + FACING, 0x81);
    r.m.write8(ACTOR + OBJECT_FLAGS, 0);
    r.m.patch_rom(FACING_MASKS + 2 * 8 + 2, {0x0080});  // column 3 of the type's row: $80
    patch_long(r.m, MOVE_ACTION_TABLES + 2 * 4, SPARE_ROM);
    r.m.patch_rom(SPARE_ROM + 3 * 2, {0x0177});
    r.m.d(0) = 0xFFFFFFFF;  // cleared before the hit code is loaded
    ASSERT_TRUE(r.m.call(START_ANIMATION_BY_MOVE));
    EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x01);
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{SET_OBJECT_ACTION, 0x067800, 0x0177, 8}}));
    EXPECT_EQ(r.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(r.m.d(2), 6u);
    EXPECT_EQ(r.m.a(0), SPARE_ROM);
}

TEST(ReactionCode, AttackFlagsByMoveCodeReadOnPastTheSixLongs) {
    struct Case {
        uint16_t code;
        uint32_t flags;
    };
    ChainRun probe(false);
    const uint32_t code_after = probe.m.read32(0x067830);  // the first long of the code that follows
    for (const Case& c : {Case{56, 0x11110001}, Case{61, 0x66660006}, Case{62, code_after}}) {
        SCOPED_TRACE(c.code);
        ChainRun r(false);
        for (uint32_t n = 0; n < 6; ++n) patch_long(r.m, ATTACK_FLAG_LONGS + 4 * n, 0x11110001 * (n + 1));
        r.m.d(0) = c.code;
        ASSERT_TRUE(r.m.call(SET_ATTACK_FLAGS));
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), c.flags);
        EXPECT_EQ(r.m.d(0), static_cast<uint32_t>((c.code - 56) * 4));
    }
    EXPECT_EQ(code_after, 0x08EC0007u);  // BSET #7,206(A4) of the turnaround reaction
}

TEST(ReactionCode, PointerTableEnteredAsCodeSetsBits2To7OfD6) {
    ChainRun r(false);
    const uint8_t immediates[] = {0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    for (uint32_t n = 0; n < 6; ++n) r.m.patch_rom(POINTER_TABLE_CODE + 4 * n, {0x0006, immediates[n]});
    r.m.d(6) = 0x12345601;
    ASSERT_TRUE(r.m.call(POINTER_TABLE_CODE));
    EXPECT_EQ(r.m.d(6), 0x123456FDu);
    EXPECT_EQ(ccr() & 0x0F, 0x08);
    r.m.a(7) -= 4;
    r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
    expect_verified_block(r.m, POINTER_TABLE_CODE);
    EXPECT_EQ(r.m.pc(), GameMachine::RETURN_SENTINEL);
    (void)ACTOR_NOOP_ENTRY;
}

}  // namespace
