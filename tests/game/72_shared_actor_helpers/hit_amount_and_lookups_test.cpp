// The shared helpers: the animation start, the pause length, the push of the related object, the
// look-ups by +226 and +227, the decimal counter per side, the hit count accumulator, the hit
// amount +141 and its scalings, the check of +137 against +141, the partner routine table, the
// move totals, the dispatch on +244 and the hit code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hit_state_fixture.h"

namespace {

using namespace hit_states;

// These are addresses that the tests call directly. Names ending in TAIL, LATE or INSIDE point
// into the middle of a routine, so a test using one must load the registers that the skipped
// instructions would have set.
constexpr uint32_t SET_FLAG_139 = 0x0628E0, SET_FLAG_139_TAIL = 0x062908, PUSH_TAIL = 0x062950;
constexpr uint32_t READ_WORD_226_227 = 0x06296C, READ_WORD_226_227_LATE = 0x06297C, LOOKUP_2C0730 = 0x0629C4;
constexpr uint32_t UPDATE_BCD = 0x062A1A, UPDATE_BCD_LATE = 0x062A24, READ_BCD = 0x062A44;
constexpr uint32_t INIT_BYTES_143 = 0x062A60, ACCUMULATE_INSIDE = 0x062B7C;
constexpr uint32_t SCALE_7_8 = 0x062CE4, SCALE_3_4 = 0x062CFA, SCALE_TAIL = 0x062D06, HALVE = 0x062D28;
constexpr uint32_t ADD_RECORD_AMOUNT = 0x062D40, ADJUST_FOR_MOVE = 0x062D78, CHECK_RELATED_231 = 0x062D8C;
constexpr uint32_t CLEAR_141 = 0x062E2A, SCALE_1_16 = 0x062E30, RUN_PLAYER_SIDE = 0x062EAC;
constexpr uint32_t ADD_MOVE_VALUE = 0x062EFC, ADD_MOVE_VALUE_LATE = 0x062F34, TABLE_BY_254 = 0x062F32;
constexpr uint32_t TABLE_BY_188 = 0x062F56, SET_244_STATE_2 = 0x062F78, DISPATCH_244 = 0x062F90;
constexpr uint32_t COUNT_SIDE = 0x062FBC, SCALING_TABLES = 0x062CC2, SCALING_TABLE_2 = 0x062CD2;
constexpr uint32_t ADD_BCD_TO_SIDE_TOTALS = 0x01B110, LOOKUP_233_254_ENTRY = 0x06333A;
constexpr uint32_t JUMP_BY_HIT_CLASS = 0x06302A, RETURN_062CE2 = 0x062CE2;

constexpr uint32_t BCD_COUNTERS = 0x108A94, SIDE_RECORDS = 0x108CE6, FRAME_PACE = 0x104193;
constexpr uint32_t SCENE_PHASE = 0x10567A, GAME_FLAGS = 0x10E000, DEBUG_FLAGS = 0x10E001;
constexpr uint32_t WINDOW_DATA = 0x2E0000;  // free room in the window for the tables' byte lists

// A long of a banked table, in both banks, so that the reads come from whichever is selected.
void patch_window_long(GameMachine& m, uint32_t address, uint32_t value, int bank) {
    // One call writes one bank, and a test that needs both loops over the bank number. The long is
    // split with its high word at the lower address, the order in which the 68000 reads it.
    m.patch_rom(banked_image_offset(address, static_cast<uint32_t>(bank)),
                {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}
void patch_window_byte(GameMachine& m, uint32_t address, uint8_t value, int bank) {
    patch_byte(m, address, value, bank);
}

// Value 1 in +250 gives the fixed action $238, and 0 picks from the table at $0628A4 by +226. The
// other values tried, 2 and $FF, pick from $0628C4 by the type. For +226, $07 lands on byte offset
// 6 and $02 on offset 2, so bit 0 takes no part in the index. Type 3 likewise gives offset 6.
TEST(AnimationStart, TheActionComesFromByte250) {
    struct Case {
        uint8_t variant;
        uint8_t byte_226;
        uint16_t type;
        uint32_t table_word;  // address of the word expected, 0 for $238
    };
    for (const Case c : {Case{1, 6, 3, 0}, Case{0, 0x07, 3, 0x0628A4 + 6}, Case{0, 0x02, 3, 0x0628A4 + 2},
                         Case{2, 0, 3, 0x0628C4 + 6}, Case{0xFF, 0, 0, 0x0628C4}}) {
        HitStateRun r;
        // The two tables get disjoint values, so a read from the wrong table or the wrong slot
        // shows up as a different action number.
        r.m.patch_rom(0x0628A4, {0x0101, 0x0102, 0x0103, 0x0104});
        r.m.patch_rom(0x0628C4, {0x0200, 0x0201, 0x0202, 0x0203});
        r.m.write8(ACTOR + BYTE_250, c.variant);
        r.m.write8(ACTOR + BYTE_226, c.byte_226);
        r.m.write16(ACTOR + TYPE, c.type);
        ASSERT_TRUE(r.m.call(START_ACTOR_ANIMATION));
        // The expectation is read back from the words patched above: $0628A4 + 6 yields $0104, for
        // instance.
        const uint16_t expected = c.table_word ? r.m.read16(c.table_word) : 0x238;
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{expected})) << int(c.variant) << " " << int(c.byte_226);
        EXPECT_TRUE(r.every_action_flagged());
    }
}

// The call starts at $062870, ahead of the normal start. Both bytes go from $FF to $FD, so bit 1
// is cleared through A3 and through A5, and execution then runs on into the animation start, where
// +250 = 1 gives $238. A3 and A5 point at different bytes so that each clear is seen separately.
TEST(AnimationStart, EnteredAtTheTableTheThreeBitClearsRunFirst) {
    HitStateRun r;
    r.m.a(3) = 0x100900;
    r.m.a(5) = 0x100902;
    r.m.write8(0x100900, 0xFF);
    r.m.write8(0x100902, 0xFF);
    r.m.write8(ACTOR, 0x00);
    r.m.d(0) = 1;
    r.m.write8(ACTOR + BYTE_250, 1);
    ASSERT_TRUE(r.m.call(0x062870));
    EXPECT_EQ(r.m.read8(0x100900), 0xFD);
    EXPECT_EQ(r.m.read8(0x100902), 0xFD);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x238}));
}

TEST(PauseLength, TheCountByClassCodeFlagAndGlobals) {
    struct Case {
        uint16_t d0;
        uint8_t d1;
        uint8_t byte_1056ae;
        uint8_t debug;
        uint8_t count;
    };
    // With a zero high byte in D0, a D1 code of $13 or $14 gives 20. Otherwise bit 0 of D0 picks 6
    // or 8, a 1 in $1056AE brings the 8 back to 6, and debug bit 3 gives 4. The value $F7 sets the
    // other seven debug bits and still gives 6. A high byte of $03 gives 12 even with both globals
    // set, while $05 skips the $13 test and falls to the 6 or 8 pair.
    const Case cases[] = {{0x0000, 0x13, 0, 0, 20},    {0x0001, 0x14, 1, 0, 20}, {0x0000, 0x00, 0, 0, 6},
                          {0x0001, 0x00, 0, 0, 8},     {0x0001, 0x00, 1, 0, 6},  {0x0000, 0x00, 0, 0x08, 4},
                          {0x0300, 0x13, 1, 0x08, 12}, {0x0501, 0x13, 0, 0, 8},  {0x0500, 0x00, 0, 0xF7, 6}};
    for (const Case c : cases) {
        HitStateRun r;
        r.m.write8(0x1056AE, c.byte_1056ae);
        r.m.write8(DEBUG_FLAGS, c.debug);
        // The filled upper parts of D0 and D1 would upset a comparison made at the wrong width:
        // the class is in the low word of D0 and the code in the low byte of D1.
        r.m.d(0) = 0xABCD0000 | c.d0;
        r.m.d(1) = 0x1111'1100 | c.d1;
        ASSERT_TRUE(r.m.call(SET_FLAG_139));
        EXPECT_EQ(r.byte(PAUSE), c.count) << std::hex << c.d0 << " " << int(c.d1);
        // D1 is changed as a side effect. Leaving early with 20 keeps its low word, for example
        // $1113. On the other paths it ends as the high byte of D0 still in place, so D0 = $0501
        // leaves $0500.
        const bool passes_step_10 = (c.d0 & 0xFF00) || (c.d1 != 0x13 && c.d1 != 0x14);
        EXPECT_EQ(r.m.d(1) & 0xFFFF, passes_step_10 ? (c.d0 & 0xFF00u) : (0x1100u | c.d1));
    }
    // The high byte $03, which gave 12 from the main entry, has no effect here because the test
    // for it lies before this address.
    HitStateRun r;  // the tail entry: the pair by bit 0 alone
    r.m.d(0) = 0x0301;
    ASSERT_TRUE(r.m.call(SET_FLAG_139_TAIL));
    EXPECT_EQ(r.byte(PAUSE), 8);
}

TEST(RelatedObjectPush, TheRelatedObjectGetsTheNegatedSlide) {
    struct Case {
        uint8_t enabled;
        uint8_t index;
        uint32_t attack_bits;
        bool pushes;
    };
    // The mask $FFDBFFFF has all bits set except 18 and 21 and still allows the push, while
    // $00040000 (bit 18) and $00200000 (bit 21) each stop it. An index of $80 passes like 0, and
    // an index of 2 is refused.
    for (const Case c : {Case{1, 0, 0, true}, Case{1, 0x80, 0xFFDBFFFF, true}, Case{0, 0, 0, false},
                         Case{1, 2, 0, false}, Case{1, 1, 0x00040000, false}, Case{1, 1, 0x00200000, false}}) {
        HitStateRun r;
        r.m.write8(ACTOR + 181, c.enabled);
        r.m.write8(THIRD + PLAYER_INDEX, c.index);
        r.m.write32(THIRD + ATTACK_BITS, c.attack_bits);
        // Velocity and acceleration are both negated: $00020000 becomes $FFFE0000 and $FFFFE000
        // becomes $00002000. The $55 put in the related object beforehand proves that a refused
        // push writes nothing there.
        r.m.write32(ACTOR + AUX_VEL_X, 0x00020000);
        r.m.write32(ACTOR + AUX_ACCEL_X, 0xFFFFE000);
        r.m.write32(THIRD + AUX_VEL_X, 0x55);
        r.m.a(3) = 0x1234;
        ASSERT_TRUE(r.m.call(PUSH_RELATED_OBJECT));
        EXPECT_EQ(r.m.read32(THIRD + AUX_VEL_X), c.pushes ? 0xFFFE0000u : 0x55u) << int(c.index);
        if (c.pushes) {
            EXPECT_EQ(r.m.read32(THIRD + AUX_ACCEL_X), 0x00002000u);
        }
        // A3 is not preserved. Once +181 is nonzero it holds the related object, even when a later
        // condition refuses the push; with +181 zero the caller's value stays.
        EXPECT_EQ(r.m.a(3), c.enabled ? THIRD : 0x1234u);
    }
    HitStateRun r;  // the tail pushes into whatever A3 holds
    r.m.a(3) = OTHER;
    r.m.write32(ACTOR + AUX_VEL_X, 1);
    ASSERT_TRUE(r.m.call(PUSH_TAIL));
    EXPECT_EQ(r.m.read32(OTHER + AUX_VEL_X), 0xFFFFFFFFu);
}

// Byte +227 selects a list pointer and +226 a word in that list. The low six bits of +226 are the
// index, and bit 6 adds 40 words: $41 gives 1 + 40 = 41, while $3F gives 63.
TEST(StateByteLookups, TheWordListOf226And227) {
    for (const int bank : {0, 1}) {
        for (const uint8_t byte_226 : {0x41, 0x01, 0x3F}) {
            HitStateRun r;
            // The same addresses hold different words in the two banks, with the bank number in
            // the low digit, so the result tells which bank was read.
            for (int b = 0; b < 2; ++b) {
                patch_window_long(r.m, 0x2C0000 + 4 * 2, WINDOW_DATA, b);
                r.m.patch_rom(banked_image_offset(WINDOW_DATA + 2 * 41, b), {static_cast<uint16_t>(0x4100 + b)});
                r.m.patch_rom(banked_image_offset(WINDOW_DATA + 2 * 1, b), {static_cast<uint16_t>(0x0100 + b)});
                r.m.patch_rom(banked_image_offset(WINDOW_DATA + 2 * 63, b), {static_cast<uint16_t>(0x3F00 + b)});
            }
            r.m.write16(ROM_BANK_SELECT, static_cast<uint16_t>(bank));
            r.m.write8(ACTOR + BYTE_226, byte_226);
            r.m.write8(ACTOR + 227, 2);
            r.m.d(0) = 0xFFFFFFFF;
            r.m.d(2) = 0xABCD1234;
            ASSERT_TRUE(r.m.call(READ_WORD_226_227));
            // $4100, $0100 and $3F00 are marks for the three patched elements, not values derived
            // from the index.
            const uint16_t element = byte_226 == 0x41 ? 0x4100 : byte_226 == 0x01 ? 0x0100 : 0x3F00;
            // The comparison covers all 32 bits: D0 starts as $FFFFFFFF, so the routine must clear
            // its upper half before the word is read into it.
            EXPECT_EQ(r.m.d(0), static_cast<uint32_t>(element + bank)) << int(byte_226) << " bank " << bank;
            EXPECT_EQ(r.m.d(1), 8u);
            // D2 keeps the byte offset that bit 6 contributes, $50 = 2 x 40, or 0. Just its low
            // word is written, so the caller's $ABCD survives above it.
            EXPECT_EQ(r.m.d(2), byte_226 & 0x40 ? 0xABCD0050u : 0xABCD0000u);
            EXPECT_EQ(r.m.a(0), WINDOW_DATA);
        }
    }
    // At this entry D0 is already the word index and D1 the scaled pointer offset: 3 leads to the
    // word at byte 6 of the list, and 4 to the second pointer.
    HitStateRun r;  // from the later entry, D0 and D1 as given
    patch_window_long(r.m, 0x2C0000 + 4, WINDOW_DATA, 0);
    r.m.patch_rom(banked_image_offset(WINDOW_DATA + 2 * 3, 0), {0x7777});
    r.m.d(0) = 0x00000003;
    r.m.d(1) = 4;
    ASSERT_TRUE(r.m.call(READ_WORD_226_227_LATE));
    EXPECT_EQ(r.m.d(0) & 0xFFFF, 0x7777u);
}

// Here both bytes are masked: $FE becomes index $3E and $07 becomes list 3, which leaves D1 = 4 x
// 3 = 12. Bit 6 of +226 adds nothing, unlike in the lookup based at $2C0000.
TEST(StateByteLookups, TheWordListOf2C0480) {
    HitStateRun r;
    patch_window_long(r.m, 0x2C0480 + 4 * 3, WINDOW_DATA, 0);
    r.m.patch_rom(banked_image_offset(WINDOW_DATA + 2 * 0x3E, 0), {0x5A5A});
    r.m.write8(ACTOR + BYTE_226, 0xFE);
    r.m.write8(ACTOR + 227, 0x07);
    ASSERT_TRUE(r.m.call(LOOKUP_2C0480));
    EXPECT_EQ(r.m.d(0), 0x5A5Au);
    EXPECT_EQ(r.m.d(1), 12u);
}

TEST(StateByteLookups, TheByteListOf2C0730WithTheRecordBonus) {
    struct Case {
        uint8_t byte_226;
        uint8_t list_byte;
        uint8_t partner_index;
        uint32_t record_long;
        uint16_t result;
    };
    // element index 2 x (+226 >> 3) + (+226 AND 1): $1B gives 7, $08 gives 2
    const Case cases[] = {{0x1B, 0x03, 0, 0x00000001, 0x0B}, {0x1B, 0x03, 0, 0xFF000000, 0x03},
                          {0x08, 0x07, 1, 0x00000100, 0x0F}, {0x08, 0x08, 0, 0x00000100, 0x08},
                          {0x08, 0x03, 2, 0x00000100, 0x03}, {0x08, 0xFF, 0, 0x00000100, 0xFF},
                          {0x08, 0x03, 0x80, 0x00000100, 0x0B}};
    for (const Case c : cases) {
        HitStateRun r({GET_PLAYER_ACTOR_RECORD});
        // The effect gives the routine the result it needs from this call, the record's address in
        // A0. The long that decides the bonus is then read at offset 8 of that record.
        r.s.effects[GET_PLAYER_ACTOR_RECORD] = [](GameMachine& g) { g.a(0) = SIDE_RECORDS; };
        patch_window_long(r.m, 0x2C0730 + 4 * 1, WINDOW_DATA, 0);
        const uint32_t element = 2u * (c.byte_226 >> 3) + (c.byte_226 & 1);
        patch_window_byte(r.m, WINDOW_DATA + element, c.list_byte, 0);
        r.m.write8(ACTOR + BYTE_226, c.byte_226);
        r.m.write8(ACTOR + 227, 1);
        r.m.write8(THIRD + PLAYER_INDEX, c.partner_index);
        r.m.write32(SIDE_RECORDS + 8, c.record_long);
        r.m.a(3) = 0x4444;
        ASSERT_TRUE(r.m.call(LOOKUP_2C0730));
        EXPECT_EQ(r.m.d(0), c.result) << int(c.byte_226) << " " << int(c.list_byte);
        // The routine uses A3 for the related object internally and must hand the caller's value
        // back.
        EXPECT_EQ(r.m.a(3), 0x4444u);
    }
}

TEST(PlayerCounters, TheDecimalCounterOfTheRelatedSide) {
    struct Case {
        uint8_t before;
        uint8_t after;
        bool extend;
    };
    // The sum is packed decimal, so $09 goes to $10, and $99 wraps to $00 with the carry left in
    // X.
    for (const Case c : {Case{0x09, 0x10, false}, Case{0x99, 0x00, true}, Case{0x45, 0x46, false}}) {
        HitStateRun r;
        r.m.write8(OTHER + PLAYER_INDEX, 1);
        r.m.write8(BCD_COUNTERS + 1, c.before);
        // If the old X were added in, $45 would come out as $47 instead of $46.
        r.m.flag(FLAG_X) = 1;  // the previous X does not enter the sum
        ASSERT_TRUE(r.m.call(UPDATE_BCD));
        EXPECT_EQ(r.m.read8(BCD_COUNTERS + 1), c.after) << std::hex << int(c.before);
        EXPECT_EQ(r.m.flag(FLAG_X) != 0, c.extend);
        // The registers are part of the result: A3 is left at the object whose side was counted,
        // D2 holds the side number and A0 the base of the counters.
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.m.d(2), 1u);
        EXPECT_EQ(r.m.a(0), BCD_COUNTERS);
    }
    {
        HitStateRun r;  // bit 2 of +227 set: nothing
        r.m.write8(ACTOR + 227, 0x04);
        r.m.write8(BCD_COUNTERS, 0x09);
        r.m.a(3) = 0x2222;
        ASSERT_TRUE(r.m.call(UPDATE_BCD));
        EXPECT_EQ(r.m.read8(BCD_COUNTERS), 0x09);
        EXPECT_EQ(r.m.a(3), 0x2222u);
        // This goes on with the same machine, so bit 2 of +227 is still set and the counter still
        // $09. It moves to $10 because the test of +227 lies before this entry.
        ASSERT_TRUE(r.m.call(UPDATE_BCD_LATE));  // the later entry counts whatever +227 holds
        EXPECT_EQ(r.m.read8(BCD_COUNTERS), 0x10);
    }
    HitStateRun r;
    r.m.write8(OTHER + PLAYER_INDEX, 1);
    r.m.write8(BCD_COUNTERS + 1, 0x12);
    r.m.a(3) = 0x3333;
    // D0 starts filled so that the full comparison below proves the byte is zero-extended. Unlike
    // the update, this read gives A3 back unchanged.
    r.m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(r.m.call(READ_BCD));
    EXPECT_EQ(r.m.d(0), 0x12u);
    EXPECT_EQ(r.m.a(3), 0x3333u);
}

// The threshold +145 is a byte indexed directly by the type. The running values must start at
// zero: +143 and +144 as bytes, +146 and +246 as words. They are filled with 9 first so that a
// missed clear is seen.
TEST(PlayerCounters, TheCountBytesStartFromTheTypesThreshold) {
    HitStateRun r;
    patch_window_byte(r.m, 0x2C5C40 + 5, 0x2A, 0);
    r.m.write16(ACTOR + TYPE, 5);
    for (uint32_t f : {143u, 144u}) r.m.write8(ACTOR + f, 9);
    for (uint32_t f : {146u, 246u}) r.m.write16(ACTOR + f, 9);
    ASSERT_TRUE(r.m.call(INIT_BYTES_143));
    EXPECT_EQ(r.byte(145), 0x2A);
    for (uint32_t f : {143u, 144u}) EXPECT_EQ(r.byte(f), 0);
    for (uint32_t f : {146u, 246u}) EXPECT_EQ(r.m.read16(ACTOR + f), 0);
}

// The hit count: from the tables of the related object's +188 (not a player side), or by its type
// and +233 or +254 - $23C.
struct AccumulateRun : HitStateRun {
    // These two members are the answers the stubbed calls give in the Z flag. They are read when
    // the call happens, so a test can change them after construction. The effects capture this, so
    // an instance must stay where it was built and not be copied or moved.
    bool special = false;
    bool dispatch_z = true;
    AccumulateRun() : HitStateRun({LOOKUP_251, DISPATCH_ON_BYTE_204}) {
        s.effects[LOOKUP_251] = [this](GameMachine& g) { g.flag(FLAG_Z) = special; };
        s.effects[DISPATCH_ON_BYTE_204] = [this](GameMachine& g) { g.flag(FLAG_Z) = dispatch_z; };
        // Type 2 selects the pointer at offset 8 of each long table, and +188 = 3 selects byte 3
        // of the tables used when the related object is no player side.
        m.write16(THIRD + TYPE, 2);
        m.write16(THIRD + 188, 3);
        // Tables come in pairs, one byte for the count +144 and one for the total +246. The three
        // sources differ on purpose: 1 and $F0 by +188, 2 and $80 by +233, 3 and $81 by +254, so
        // the sums tell which pair was read.
        patch_window_byte(m, 0x2C63C2 + 3, 1, 0);
        patch_window_byte(m, 0x2C6B60 + 3, 0xF0, 0);
        patch_window_long(m, 0x2C5C50 + 8, WINDOW_DATA, 0);
        patch_window_long(m, 0x2C63EE + 8, WINDOW_DATA + 0x100, 0);
        patch_window_byte(m, WINDOW_DATA + 0x10, 2, 0);
        patch_window_byte(m, WINDOW_DATA + 0x110, 0x80, 0);
        patch_window_long(m, 0x2C61B6 + 8, WINDOW_DATA + 0x200, 0);
        patch_window_long(m, 0x2C6954 + 8, WINDOW_DATA + 0x300, 0);
        patch_window_byte(m, WINDOW_DATA + 0x201, 3, 0);
        patch_window_byte(m, WINDOW_DATA + 0x301, 0x81, 0);
        // The index $10 leads to the bytes at $10 and $110 of the window data, and $23D - $23C = 1
        // leads to those at $201 and $301.
        m.write8(ACTOR + 233, 0x10);
        m.write16(ACTOR + 254, 0x23D);
        // Starting from a count of 7 and a threshold of 10, adding 1 or 2 stays below it, and
        // adding 3 reaches it exactly.
        m.write8(ACTOR + 144, 7);
        m.write8(ACTOR + 145, 10);
        m.write16(ACTOR + 246, 0x0100);
    }
};

TEST(HitCount, TheTablesByTheRelatedObject) {
    struct Case {
        uint8_t index;
        bool special;
        uint8_t count;
        uint16_t total;
    };
    // An index of 2 or $80 is treated as no player side: 7 + 1 = 8 and $0100 + $F0 = $01F0. Index
    // 0 reads by +233: 7 + 2 = 9 and $0180. Index 1 with the special answer reads by +254: 7 + 3 =
    // 10 and $0181. The index $80 is handled differently here than in the push and in the record
    // bonus, which accept it.
    for (const Case c : {Case{2, false, 8, 0x01F0}, Case{0x80, false, 8, 0x01F0}, Case{0, false, 9, 0x0180},
                         Case{1, true, 10, 0x0181}}) {
        AccumulateRun r;
        r.special = c.special;
        r.m.write8(THIRD + PLAYER_INDEX, c.index);
        r.m.a(3) = 0x7777;
        ASSERT_TRUE(r.m.call(ACCUMULATE_144_246));
        EXPECT_EQ(r.m.read16(ACTOR + 246), c.total) << int(c.index) << c.special;
        EXPECT_EQ(r.m.a(3), 0x7777u);
        if (c.count < 10) {
            EXPECT_EQ(r.byte(144), c.count);
            EXPECT_EQ(r.m.d(0), 0u);
            EXPECT_EQ(r.byte(145), 10);
        } else {
            // Reaching the threshold resets the count and raises the threshold from 10 to 20, and
            // D0 = -1 reports it to the caller. The total +246 is kept.
            EXPECT_EQ(r.byte(144), 0);
            EXPECT_EQ(r.byte(145), 20);
            EXPECT_EQ(r.m.d(0), 0xFFFFFFFFu);
        }
    }
    AccumulateRun r;  // the special pair below the threshold: the count byte from the first table
    r.special = true;
    r.m.write8(THIRD + PLAYER_INDEX, 1);
    // With the threshold at 20 the same 7 + 3 = 10 stays below it, so the count can be seen
    // instead of being reset.
    r.m.write8(ACTOR + 145, 20);
    ASSERT_TRUE(r.m.call(ACCUMULATE_144_246));
    EXPECT_EQ(r.byte(144), 10);
    EXPECT_EQ(r.m.read16(ACTOR + 246), 0x0181);
    EXPECT_EQ(r.m.d(0), 0u);
}

// With bank 1 selected every table of the window is read from bank 1; bank 0 holds other values
// at the same addresses.
TEST(WindowTables, TheyAreReadFromTheSelectedBank) {
    {
        HitStateRun r;  // the threshold +145 by type
        for (int b = 0; b < 2; ++b) patch_window_byte(r.m, 0x2C5C40 + 5, static_cast<uint8_t>(0x20 + b), b);
        r.m.write16(ROM_BANK_SELECT, 1);
        r.m.write16(ACTOR + TYPE, 5);
        ASSERT_TRUE(r.m.call(INIT_BYTES_143));
        EXPECT_EQ(r.byte(145), 0x21);
    }
    {
        HitStateRun r;  // the word list of $2C0480, its pointer and its word both from bank 1
        for (int b = 0; b < 2; ++b) {
            // Each bank's pointer names a different list address. A pointer taken from one bank
            // and a word from the other would therefore meet a place that this test has not
            // patched, not a plausible value.
            const uint32_t list = WINDOW_DATA + 0x40 * static_cast<uint32_t>(b);
            patch_window_long(r.m, 0x2C0480 + 4 * 1, list, b);
            r.m.patch_rom(banked_image_offset(list + 2 * 5, static_cast<uint32_t>(b)),
                          {static_cast<uint16_t>(0x5000 + b)});
        }
        r.m.write16(ROM_BANK_SELECT, 1);
        r.m.write8(ACTOR + BYTE_226, 5);
        r.m.write8(ACTOR + 227, 1);
        ASSERT_TRUE(r.m.call(LOOKUP_2C0480));
        EXPECT_EQ(r.m.d(0), 0x5001u);
    }
    {
        AccumulateRun r;  // the pair of byte tables by +188 of a related object that is no player side
        // Bank 1 gives 7 + 2 = 9 and $0100 + $10 = $0110. The bank 0 bytes from the constructor
        // would give 8 and $01F0.
        patch_window_byte(r.m, 0x2C63C2 + 3, 2, 1);
        patch_window_byte(r.m, 0x2C6B60 + 3, 0x10, 1);
        r.m.write16(ROM_BANK_SELECT, 1);
        r.m.write8(THIRD + PLAYER_INDEX, 2);
        ASSERT_TRUE(r.m.call(ACCUMULATE_144_246));
        EXPECT_EQ(r.byte(144), 9);
        EXPECT_EQ(r.m.read16(ACTOR + 246), 0x0110);
    }
}

// The resets, bit 2 of +203, the $FF in +175 and D0 = -1 come with the threshold whatever the
// class. Z from the dispatch on +204 decides the rest: when set, the motion longs are cleared and
// the handler becomes $06239C; when clear, both stay as they were.
TEST(HitCount, ReachingTheThresholdStopsTheActorWhenTheClassSaysSo) {
    for (const bool z : {true, false}) {
        AccumulateRun r;
        r.dispatch_z = z;
        r.m.write8(ACTOR + 144, 9);
        r.m.write8(THIRD + PLAYER_INDEX, 2);  // +1 from the first table
        r.m.write16(ACTOR + 146, 0x1234);
        r.fill_all_motion(0x5);
        r.start(0x123456);
        ASSERT_TRUE(r.m.call(ACCUMULATE_144_246));
        EXPECT_EQ(r.byte(145), 20);
        EXPECT_EQ(r.m.read16(ACTOR + 146), 0);
        EXPECT_EQ(r.byte(203) & 0x04, 0x04);
        EXPECT_EQ(r.byte(BYTE_175), 0xFF);
        EXPECT_EQ(r.m.d(0), 0xFFFFFFFFu);
        EXPECT_EQ(r.handler(), z ? 0x06239Cu : 0x123456u);
        for (uint32_t f : {52u, 56u, 60u, 76u, 80u, 68u}) EXPECT_EQ(r.field32(f), z ? 0u : 5u) << f;
    }
    AccumulateRun r;  // the threshold wraps
    // The count $F9 + 1 meets $FA, and the new threshold is $FA + 10 = 260, stored as 4 in a byte.
    // This also shows that 10 is added and the threshold is not doubled, which would have given
    // $F4.
    r.m.write8(ACTOR + 144, 0xF9);
    r.m.write8(ACTOR + 145, 0xFA);
    r.m.write8(THIRD + PLAYER_INDEX, 2);
    ASSERT_TRUE(r.m.call(ACCUMULATE_144_246));
    EXPECT_EQ(r.byte(145), 4);
}

// The refusal has to come before the count and before the two stubbed calls, and it returns D0 =
// 0, the same answer as a hit below the threshold. The stack pointer is compared because an early
// exit must still leave the stack balanced.
TEST(HitCount, NothingIsCountedWhileBits5To7Of205AreSet) {
    AccumulateRun r;
    r.m.write8(ACTOR + 205, 0x20);
    const uint32_t sp = r.m.a(7);
    r.m.d(0) = 5;
    ASSERT_TRUE(r.m.call(ACCUMULATE_144_246));
    EXPECT_EQ(r.m.d(0), 0u);
    EXPECT_EQ(r.byte(144), 7);
    EXPECT_EQ(r.m.a(7), sp);
    EXPECT_TRUE(r.targets().empty());
}

// Callers can test Z as well as D0: it is set while bit 31 of D0 is clear and clear for a negative
// result such as the -1 of a reached threshold. D0 itself passes through unchanged.
TEST(HitCount, TheEntryInsideTheRestoreTestsBit31) {
    for (const uint32_t d0 : {0x7FFFFFFFu, 0x80000000u}) {
        HitStateRun r;
        r.m.d(0) = d0;
        ASSERT_TRUE(r.m.call(ACCUMULATE_INSIDE));
        EXPECT_EQ(r.m.flag(FLAG_Z) != 0, d0 == 0x7FFFFFFF);
        EXPECT_EQ(r.m.d(0), d0);
    }
}

// The amount +141: base, adjustments, multiplier and the two scalings.
struct AmountRun : HitStateRun {
    // As in AccumulateRun, this is the Z answer of the stubbed lookup, read at call time. The
    // captured this again ties the effects to the place where the instance was built.
    bool special = false;
    std::vector<uint32_t> scalings;  // the scaling routines called, in order
    AmountRun() : HitStateRun({LOOKUP_251, GET_PLAYER_ACTOR_RECORD}) {
        s.effects[LOOKUP_251] = [this](GameMachine& g) { g.flag(FLAG_Z) = special; };
        s.effects[GET_PLAYER_ACTOR_RECORD] = [](GameMachine& g) { g.a(0) = SIDE_RECORDS; };
        // Both routine tables name the lone RTS at $062CE2 unless a test says otherwise.
        m.patch_rom(SCALING_TABLES, {0x0006, 0x2CE2, 0x0006, 0x2CE2, 0x0006, 0x2CE2, 0x0006, 0x2CE2});
        // A table entry is a long written as two words, $0006 and $2CE2 for $062CE2. With both
        // tables pointing at a bare return, the amount reaches +141 unscaled and the other steps
        // can be checked alone.
        m.patch_rom(SCALING_TABLE_2, {0x0006, 0x2CE2, 0x0006, 0x2CE2, 0x0006, 0x2CE2, 0x0006, 0x2CE2});
        // The lists are chosen by the type of the other object, so type 7 uses the pointer at
        // offset 28. The first list is indexed by +233, the second by +254 - $23C.
        m.write16(OTHER + TYPE, 7);
        patch_window_long(m, 0x2C54A2 + 4 * 7, WINDOW_DATA, 0);
        patch_window_long(m, 0x2C5A08 + 4 * 7, WINDOW_DATA + 0x100, 0);
        m.write8(ACTOR + BYTE_137, 100);
    }
    // Sets the move number in the actor and patches the matching byte in the list of the other
    // object's type; both are needed for the amount to be found.
    void base_move(uint8_t move, uint8_t amount) {
        m.write8(ACTOR + 233, move);
        patch_window_byte(m, WINDOW_DATA + move, amount, 0);
    }
};

TEST(HitAmount, TheMovePathWithItsBonusAndDoubling) {
    struct Case {
        uint8_t move;
        uint8_t base;
        uint8_t flags_236;
        uint8_t amount;
    };
    // Move 62 raises a base of 10 to 12, while 61 leaves it alone. Bit 2 of +236 doubles the
    // amount, and the result is cut to a byte: 2 x 200 = 400, stored as 144.
    const Case cases[] = {{61, 10, 0, 10}, {62, 10, 0, 12}, {0x21, 200, 0x04, 144}, {0x21, 200, 0x00, 200}};
    for (const Case c : cases) {
        AmountRun r;
        r.base_move(c.move, c.base);
        r.m.write8(ACTOR + BYTE_236, c.flags_236);
        ASSERT_TRUE(r.m.call(SET_BYTE_141));
        EXPECT_EQ(r.byte(AMOUNT), c.amount) << int(c.move) << " " << int(c.flags_236);
    }
}

TEST(HitAmount, TheSpecialPathReadsByTheCodeAndTheCompanionPathByWord188) {
    {
        AmountRun r;
        r.special = true;
        r.m.write8(ACTOR + 233, 0x30);
        // The index is $23E - $23C = 2, so the byte comes from offset 2 of the second list; the
        // $30 in +233 is not used.
        r.m.write16(ACTOR + 254, 0x23E);
        patch_window_byte(r.m, WINDOW_DATA + 0x102, 33, 0);
        ASSERT_TRUE(r.m.call(SET_BYTE_141));
        EXPECT_EQ(r.byte(AMOUNT), 33);
    }
    AmountRun r;
    // A zero in +233 leads to the object pointed to by +152 of the other object, whose word +188
    // indexes the byte table at $2C5C14. The empty call list at the end shows that this path
    // leaves before the lookup is called, and with bits 2 and 3 of +236 set the 70 still comes
    // through unchanged.
    r.m.write8(ACTOR + 233, 0);
    r.m.write32(OTHER + 152, 0x100700);
    r.m.write16(0x100700 + 188, 0x0005);
    patch_window_byte(r.m, 0x2C5C14 + 5, 70, 0);
    r.m.write8(ACTOR + BYTE_236, 0x0C);  // no bonus on this path
    ASSERT_TRUE(r.m.call(SET_BYTE_141));
    EXPECT_EQ(r.byte(AMOUNT), 70);
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{}));
}

TEST(HitAmount, TheRecordBonusAddsAQuarterOfTheRecordsMoveAtLeastOne) {
    struct Case {
        uint8_t record_value;
        uint8_t bonus;
    };
    // The record's first byte, $12, is the index into the list for the actor's own type, not the
    // other object's. A quarter of 40 is 10, while 3 and 0 both give 0 after division and are
    // raised to 1.
    for (const Case c : {Case{40, 10}, Case{3, 1}, Case{0, 1}}) {
        AmountRun r;
        r.m.write16(ACTOR + TYPE, 1);
        patch_window_long(r.m, 0x2C54A2 + 4, WINDOW_DATA + 0x200, 0);
        r.m.write8(SIDE_RECORDS, 0x12);
        patch_window_byte(r.m, WINDOW_DATA + 0x212, c.record_value, 0);
        r.m.write8(ACTOR + AMOUNT, 5);
        r.m.write8(ACTOR + BYTE_236, 0x08);
        ASSERT_TRUE(r.m.call(ADD_RECORD_AMOUNT));
        EXPECT_EQ(r.byte(AMOUNT), 5 + c.bonus) << int(c.record_value);
    }
    // Bit 3 of +236 is clear here, so the amount stays 5 and the record is not even asked for.
    AmountRun r;
    r.m.write8(ACTOR + AMOUNT, 5);
    ASSERT_TRUE(r.m.call(ADD_RECORD_AMOUNT));
    EXPECT_EQ(r.byte(AMOUNT), 5);
    EXPECT_TRUE(r.targets().empty());
}

TEST(HitAmount, TheMultiplierInEighthsForAnObjectWhoseByte18Is3) {
    struct Case {
        uint8_t byte_18;
        uint8_t factor;
        uint8_t amount;
    };
    // The result is amount x factor / 8, cut to a byte: 200 x 4 / 8 = 100, and 200 x 16 / 8 = 400,
    // stored as 144. A factor of 8 changes nothing, and with +18 = 2 the factor 16 is ignored.
    for (const Case c : {Case{3, 8, 200}, Case{3, 16, 144}, Case{3, 4, 100}, Case{2, 16, 200}}) {
        AmountRun r;
        r.base_move(0x10, 200);
        r.m.write8(OTHER + 18, c.byte_18);
        r.m.write16(0x10E04C, 0xFFF2);                                      // row 2
        r.m.write16(0x10562A, 0x0013);                                      // column 3
        // The index is 35 = $23, an odd address, so the factor is the low byte of the word patched
        // at $22. The junk in the upper bits of both globals must be masked off for the index to
        // come out right.
        r.m.patch_rom(0x05CBDC + 0x22, {static_cast<uint16_t>(c.factor)});  // index 16 x 2 + 3
        ASSERT_TRUE(r.m.call(SET_BYTE_141));
        EXPECT_EQ(r.byte(AMOUNT), c.amount) << int(c.factor);
    }
}

TEST(HitAmount, TheScalingRoutinesComeFromTheSideCountsByte137AndTheCounter) {
    struct Case {
        uint8_t own;
        uint8_t other;
        uint8_t byte_137;
        uint8_t counter;
        uint32_t first;
        uint32_t second;
    };
    // The last two columns are byte offsets, 4 per slot. The first table moves to slot 1 when the
    // own count is higher or +137 is 39, and to slot 2 when +137 is 19. The comparisons are
    // signed: $80 counts as below 20, and an own count of $FF is not above 0. The second table
    // follows the counter and stops at slot 3, so 3, 4 and $12 all give offset 12.
    const Case cases[] = {{0, 0, 40, 0, 0, 0},  {1, 0, 40, 1, 4, 4},       {0, 1, 39, 2, 4, 8},
                          {0, 0, 19, 3, 8, 12}, {0, 0, 0x80, 0x12, 8, 12}, {0xFF, 0, 40, 4, 0, 12}};
    for (const Case c : cases) {
        AmountRun r;
        std::vector<uint16_t> first, second;
        // Each slot gets an address of its own, and the list of recorded calls then tells which
        // slot was taken in each table and in which order.
        for (int slot = 0; slot < 4; ++slot) {
            first.insert(first.end(), {0x0006, static_cast<uint16_t>(0x3100 + 4 * slot)});
            second.insert(second.end(), {0x0006, static_cast<uint16_t>(0x3200 + 4 * slot)});
        }
        r.m.patch_rom(SCALING_TABLES, first);
        r.m.patch_rom(SCALING_TABLE_2, second);
        for (int slot = 0; slot < 4; ++slot) {
            r.s.record(0x063100 + 4 * slot);
            r.s.record(0x063200 + 4 * slot);
        }
        r.base_move(0x10, 50);
        // The actor is on side 1, so its own count is the second byte of the side hits; the other
        // object is on side 0 and its counter is the first.
        r.m.write8(ACTOR + PLAYER_INDEX, 1);
        r.m.write8(SIDE_HITS + 1, c.own);
        r.m.write8(SIDE_HITS + 0, c.other);
        r.m.write8(ACTOR + BYTE_137, c.byte_137);
        r.m.write8(OTHER + PLAYER_INDEX, 0);
        r.m.write8(BCD_COUNTERS, c.counter);
        ASSERT_TRUE(r.m.call(SET_BYTE_141));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{LOOKUP_251, 0x063100 + c.first, 0x063200 + c.second}))
            << int(c.own) << " " << int(c.byte_137) << " " << int(c.counter);
        EXPECT_EQ(r.s.first(0x063100 + c.first).d0 & 0xFFFF, 0u);  // s XOR 1
    }
}

TEST(HitAmount, TheScalingsNeverStoreZero) {
    struct Case {
        uint32_t routine;
        uint8_t before;
        uint8_t after;
    };
    // Results are rounded down and then raised to 1 if they came out as 0: 255 x 7 / 8 gives 223,
    // 15 / 16 gives 1, and even a 0 going in comes out as 1. CLEAR_141 is the one routine in the
    // list that does store 0.
    const Case cases[] = {{SCALE_7_8, 0, 1},     {SCALE_7_8, 1, 1},       {SCALE_7_8, 8, 7},   {SCALE_7_8, 255, 223},
                          {SCALE_3_4, 1, 1},     {SCALE_3_4, 0xFF, 0xBF}, {SCALE_3_4, 4, 3},   {HALVE, 1, 1},
                          {HALVE, 0, 1},         {HALVE, 0xFF, 0x7F},     {SCALE_1_16, 15, 1}, {SCALE_1_16, 16, 1},
                          {SCALE_1_16, 255, 15}, {SCALE_1_16, 0x20, 2},   {CLEAR_141, 0x55, 0}};
    for (const Case c : cases) {
        HitStateRun r;
        r.m.write8(ACTOR + AMOUNT, c.before);
        ASSERT_TRUE(r.m.call(c.routine));
        EXPECT_EQ(r.byte(AMOUNT), c.after) << std::hex << c.routine << " " << int(c.before);
        if (c.routine == SCALE_1_16) {
            // Bit 6 of +236 is the mark that the check of +137 looks at later: with it set, an
            // amount larger than a nonzero +137 leaves 0 instead of $FF.
            EXPECT_EQ(r.byte(BYTE_236) & 0x40, 0x40);
        }
    }
    HitStateRun r;  // the tail of the three quarters on the caller's D0
    // The tail does just the division by 4: $0123 / 4 = $48. The input is above 255 because three
    // times an amount does not fit a byte, so the shift must work on more than the low byte.
    r.m.d(0) = 0x0000'0123;
    ASSERT_TRUE(r.m.call(SCALE_TAIL));
    EXPECT_EQ(r.byte(AMOUNT), 0x48);
}

TEST(HitAmount, TheRoutineTablesTakenAsCodeReturnByTheirFinalRts) {
    for (const uint32_t entry : {SCALING_TABLES, SCALING_TABLE_2}) {
        HitStateRun r;
        // Read as instructions, each pair $0006, $xxxx is an ORI.B of the low byte into D6. Thus
        // $E2, $E4, $FA and $28 combine to $FE, whose top bit sets N. The 16 words fill both
        // tables up to $062CE2, where the RTS ends the run; starting at the second table meets the
        // same four values once instead of twice.
        r.m.patch_rom(SCALING_TABLES, {0x0006, 0x2CE2, 0x0006, 0x2CE4, 0x0006, 0x2CFA, 0x0006, 0x2D28, 0x0006, 0x2CE2,
                                       0x0006, 0x2CE4, 0x0006, 0x2CFA, 0x0006, 0x2D28});
        r.m.d(6) = 0x00;
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.m.d(6), 0xFEu);
        EXPECT_NE(r.m.flag(FLAG_N), 0);
        expect_verified_block(r.m, entry);
    }
}

TEST(PartnerRoutines, TheTableByTheRelatedObjectsByte231) {
    {
        HitStateRun r;
        // With bits 5 to 7 of +205 clear, the routine returns 0 without a call. The gate is the
        // reverse of the one in the hit count, which refuses to work while such a bit is set.
        r.m.write8(ACTOR + 205, 0x1F);
        r.m.d(0) = 7;
        ASSERT_TRUE(r.m.call(CHECK_RELATED_231));
        EXPECT_EQ(r.m.d(0), 0u);
        EXPECT_TRUE(r.targets().empty());
    }
    HitStateRun r({0x063300});
    r.m.patch_rom(0x062DBA + 4 * 3, {0x0006, 0x3300});
    r.s.effects[0x063300] = [](GameMachine& g) { g.d(0) = 0x99; };
    r.m.write8(ACTOR + 205, 0x40);
    r.m.write8(THIRD + 231, 3);
    r.m.a(3) = 0x1111;
    ASSERT_TRUE(r.m.call(CHECK_RELATED_231));
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{0x063300}));
    EXPECT_EQ(r.call_of(0x063300).a(3), THIRD);
    // Byte +231 = 3 is scaled to 12, which is both the table offset and the value left in D0 for
    // the routine called. That routine's own D0 is then returned unchanged, while A3 is restored.
    EXPECT_EQ(r.s.first(0x063300).d0 & 0xFFFF, 12u);
    EXPECT_EQ(r.m.d(0), 0x99u);
    EXPECT_EQ(r.m.a(3), 0x1111u);
}

TEST(PartnerRoutines, TheMoveValueGoesToTheSideTotals) {
    for (const bool special : {false, true}) {
        HitStateRun r({LOOKUP_251, ADD_BCD_TO_SIDE_TOTALS});
        r.s.effects[LOOKUP_251] = [special](GameMachine& g) { g.flag(FLAG_Z) = special; };
        // The caller has to pass the object in A3. Its type chooses the list and its +18 is handed
        // on in D1, while the index into the list comes from the actor: +233 = $21, or $23D - $23C
        // = 1 for the special answer.
        r.m.a(3) = OTHER;
        r.m.write16(OTHER + TYPE, 2);
        r.m.write8(OTHER + 18, 1);
        patch_window_long(r.m, 0x2C6B8C + 8, WINDOW_DATA, 0);
        patch_window_long(r.m, 0x2C70F2 + 8, WINDOW_DATA + 0x100, 0);
        patch_window_byte(r.m, WINDOW_DATA + 0x21, 0x45, 0);
        patch_window_byte(r.m, WINDOW_DATA + 0x101, 0x67, 0);
        r.m.write8(ACTOR + 233, 0x21);
        r.m.write16(ACTOR + 254, 0x23D);
        r.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(r.m.call(ADD_MOVE_VALUE));
        EXPECT_EQ(r.s.first(ADD_BCD_TO_SIDE_TOTALS).d0, special ? 0x67u : 0x45u);
        EXPECT_EQ(r.s.first(ADD_BCD_TO_SIDE_TOTALS).d1 & 0xFF, 1u);
    }
    HitStateRun r({ADD_BCD_TO_SIDE_TOTALS});  // the late entry: D0 = 2 x type, A0 = the long table
    r.m.a(0) = 0x2C70F2;
    patch_window_long(r.m, 0x2C70F2 + 12, WINDOW_DATA + 0x200, 0);
    patch_window_byte(r.m, WINDOW_DATA + 0x200, 0x0A, 0);
    r.m.a(3) = OTHER;
    r.m.write8(OTHER + 18, 2);
    r.m.write16(ACTOR + 254, 0x23C);
    // D0 = 6 stands for type 3 and is doubled once more to reach the long at offset 12. Which of
    // the two list tables is used depends on A0 alone at this point.
    r.m.d(0) = 6;
    ASSERT_TRUE(r.m.call(ADD_MOVE_VALUE_LATE));
    EXPECT_EQ(r.s.first(ADD_BCD_TO_SIDE_TOTALS).d0, 0x0Au);
}

TEST(PartnerRoutines, TheCompanionsMoveValueKeepsTheHighByteOfWord188) {
    HitStateRun r({ADD_BCD_TO_SIDE_TOTALS});
    r.m.write8(OTHER + 18, 1);
    r.m.write32(OTHER + 152, 0x100700);
    // The whole word $0102 is the table index, and the table byte then replaces just its low half.
    // The total routine therefore receives $0133, not $33.
    r.m.write16(0x100700 + 188, 0x0102);
    patch_window_byte(r.m, 0x2C72FE + 0x102, 0x33, 0);
    ASSERT_TRUE(r.m.call(TABLE_BY_188));
    EXPECT_EQ(r.s.first(ADD_BCD_TO_SIDE_TOTALS).d0, 0x0133u);
    EXPECT_EQ(r.s.first(ADD_BCD_TO_SIDE_TOTALS).d1 & 0xFF, 1u);
    // A3 is left at the companion, yet D1 is 1, the +18 of the object that points to it.
    EXPECT_EQ(r.call_of(ADD_BCD_TO_SIDE_TOTALS).a(3), 0x100700u);
}

// The check of +137 against the amount +141.
TEST(AmountCheck, ByteOf137AgainstTheAmount) {
    struct Case {
        uint8_t byte_137;
        uint8_t amount;
        uint8_t flags;
        uint8_t byte_236;
        uint8_t after;
        uint32_t d0;
        bool accumulates;
    };
    // An amount of 0 ends the check early. Otherwise it is subtracted: 5 - 3 = 2, and 5 - 5 = 0
    // still counts as a normal hit. Going below zero stores $FF and returns -1, unless bit 6 of
    // +236 is set and +137 was not already 0, in which case it stops at 0. Bit 1 of the game flags
    // leaves +137 alone but still counts the hit.
    const Case cases[] = {{5, 3, 0, 0, 2, 0, true},
                          {5, 0, 0, 0, 5, 0, false},
                          {3, 5, 0, 0x40, 0, 0, true},
                          {3, 5, 0, 0, 0xFF, 0xFFFFFFFF, false},
                          {0, 5, 0, 0x40, 0xFF, 0xFFFFFFFF, false},
                          {3, 5, 0x02, 0, 3, 0, true},
                          {5, 3, 0x02, 0, 5, 0, true},
                          {5, 5, 0, 0, 0, 0, true}};
    for (const Case c : cases) {
        HitStateRun r({ACCUMULATE_144_246});
        r.m.write8(SCENE_PHASE, 0x44);  // the fighting phase; +18 is not 3, so no side routine
        r.m.write8(ACTOR + BYTE_137, c.byte_137);
        r.m.write8(ACTOR + AMOUNT, c.amount);
        r.m.write8(GAME_FLAGS, c.flags);
        r.m.write8(ACTOR + BYTE_236, c.byte_236);
        ASSERT_TRUE(r.m.call(CHECK_BYTES_137_141));
        EXPECT_EQ(r.byte(BYTE_137), c.after) << int(c.byte_137) << " " << int(c.amount) << " " << int(c.flags);
        EXPECT_EQ(r.m.d(0), c.d0);
        EXPECT_EQ(r.targets(), c.accumulates ? std::vector<uint32_t>{ACCUMULATE_144_246} : std::vector<uint32_t>{});
        // A result of -1 goes with the same marks that SET_244_STATE_2 writes. The hit count is
        // not run in that case.
        if (c.d0) {
            EXPECT_EQ(r.byte(244), 2);
            EXPECT_EQ(r.byte(168), 0xFF);
            EXPECT_EQ(r.byte(BYTE_175), 0xFF);
        }
    }
}

TEST(AmountCheck, OutsideTheFightingPhaseNothingIsChecked) {
    HitStateRun r({ACCUMULATE_144_246});
    r.m.write8(SCENE_PHASE, 0x43);
    r.m.write8(ACTOR + BYTE_137, 3);
    r.m.write8(ACTOR + AMOUNT, 5);
    // D0 is preloaded so that the 0 must come from the routine. Both D0 and Z report that nothing
    // happened, although 5 against 3 would have gone below zero inside the phase.
    r.m.d(0) = 7;
    ASSERT_TRUE(r.m.call(CHECK_BYTES_137_141));
    EXPECT_EQ(r.m.d(0), 0u);
    EXPECT_NE(r.m.flag(FLAG_Z), 0);
    EXPECT_EQ(r.byte(BYTE_137), 3);
    EXPECT_TRUE(r.targets().empty());
}

TEST(AmountCheck, InTheFightingPhaseThePlayerSideRoutineRunsFirst) {
    struct Case {
        uint8_t own_18;
        uint8_t other_18;
        uint8_t byte_205;
        bool runs;
    };
    // The side routine needs +18 = 3 in the actor, a different value in the other object, and +205
    // without its top bit. Each of the last three cases breaks one of these conditions.
    for (const Case c : {Case{3, 0, 0, true}, Case{3, 3, 0, false}, Case{2, 0, 0, false}, Case{3, 0, 0x80, false}}) {
        HitStateRun r({0x063404});
        r.m.patch_rom(0x062EEC, {0x0006, 0x3400, 0x0006, 0x3404, 0x0006, 0x3408, 0x0006, 0x340C});
        r.m.write8(SCENE_PHASE, 0x44);
        r.m.write8(ACTOR + 18, c.own_18);
        r.m.write8(OTHER + 18, c.other_18);
        r.m.write8(ACTOR + 205, c.byte_205);
        // The index 5 is reduced to slot 1, the entry $063404. The four entries differ, so a wrong
        // reduction would reach another address.
        r.m.write8(THIRD + PLAYER_INDEX, 5);
        r.m.a(3) = 0x2468;
        ASSERT_TRUE(r.m.call(CHECK_BYTES_137_141));
        EXPECT_EQ(r.targets(), c.runs ? std::vector<uint32_t>{0x063404} : std::vector<uint32_t>{}) << int(c.own_18);
        if (c.runs) {
            EXPECT_EQ(r.call_of(0x063404).a(3), THIRD);
        }
        EXPECT_EQ(r.m.a(3), 0x2468u);
        EXPECT_EQ(r.m.d(0), 0u);
    }
}

TEST(AmountCheck, TheDispatchOnByte244) {
    HitStateRun r({0x063504});
    r.m.patch_rom(0x062FA0, {0x0006, 0x3500, 0x0006, 0x3504});
    // The state is scaled to a long offset, 1 to 4, and the routine called still finds that offset
    // in D0.
    r.m.write8(ACTOR + 244, 1);
    ASSERT_TRUE(r.m.call(DISPATCH_244));
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{0x063504}));
    EXPECT_EQ(r.s.first(0x063504).d0, 4u);
}

// The hit code: the side's count and the frame pacing, then the hit class.
TEST(HitCode, TheSideCountAndTheFramePacing) {
    struct Case {
        uint8_t related_137;
        uint8_t count;
        uint16_t alternative;
        uint8_t pace;
        uint8_t count_after;
    };
    // The pace becomes $FE when the count reaches 2, or when it reaches 3 with the alternative
    // columns set. In the last row the other object's +137 is $FF, the value the amount check
    // stores on going below zero: the count then stays at 1, the word at $105664 is 0 instead of
    // the type, and +244 becomes 3.
    const Case cases[] = {{0x00, 0, 0, 0xFF, 1},
                          {0x00, 1, 0, 0xFE, 2},
                          {0x00, 2, 0, 0xFF, 3},
                          {0x00, 2, 1, 0xFE, 3},
                          {0xFF, 1, 1, 0xFF, 1}};
    for (const Case c : cases) {
        HitStateRun r({LOOKUP_233_254_ENTRY, DISPATCH_ON_BYTE_204, JUMP_BY_HIT_CLASS});
        r.m.write8(OTHER + BYTE_137, c.related_137);
        r.m.write8(ACTOR + PLAYER_INDEX, 1);
        r.m.write16(ACTOR + TYPE, 6);
        r.m.write8(SIDE_HITS + 1, c.count);
        r.m.write16(ALTERNATIVE_COLUMNS, c.alternative);
        // These bytes of the other object are filled first, because the routine must clear them in
        // all five cases.
        for (uint32_t f : {161u, 212u, 214u}) r.m.write8(OTHER + f, 0x11);
        r.m.write8(ACTOR + 244, 0x66);
        ASSERT_TRUE(r.m.call(COUNT_SIDE));
        EXPECT_EQ(r.m.read8(0x10567B), 0x33);
        for (uint32_t f : {161u, 212u, 214u}) EXPECT_EQ(r.m.read8(OTHER + f), 0) << f;
        EXPECT_EQ(r.m.read8(SIDE_HITS + 1), c.count_after);
        EXPECT_EQ(r.m.read8(FRAME_PACE), c.pace) << int(c.count) << " " << c.alternative;
        EXPECT_EQ(r.m.read16(0x105664), c.related_137 == 0xFF ? 0 : 6);
        EXPECT_EQ(r.byte(244), c.related_137 == 0xFF ? 3 : 0x66);
        EXPECT_EQ(r.byte(167), 5);
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{LOOKUP_233_254_ENTRY, DISPATCH_ON_BYTE_204, JUMP_BY_HIT_CLASS}));
        // The return address of the dispatch call is the hit class jump itself: control falls into
        // it after the return, with no separate call.
        EXPECT_EQ(r.s.first(DISPATCH_ON_BYTE_204).return_address, JUMP_BY_HIT_CLASS);
    }
}

TEST(HitCode, TheSmallReturnsAndTheStateTwoMark) {
    // Each of these addresses must return at once; an unchanged stack pointer shows that nothing
    // is left behind.
    for (const uint32_t entry : {RETURN_062CE2, 0x062FB8u, 0x062FBAu, 0x062D88u, 0x062D8Au}) {
        HitStateRun r;
        const uint32_t sp = r.m.a(7);
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.m.a(7), sp);
    }
    HitStateRun r;
    // The nonzero +234 shows that the mark clears this byte too. Z is set on return, which a
    // caller may test.
    r.m.write8(ACTOR + 234, 0x12);
    ASSERT_TRUE(r.m.call(SET_244_STATE_2));
    EXPECT_EQ(r.byte(244), 2);
    EXPECT_EQ(r.byte(168), 0xFF);
    EXPECT_EQ(r.byte(BYTE_175), 0xFF);
    EXPECT_EQ(r.byte(234), 0);
    EXPECT_NE(r.m.flag(FLAG_Z), 0);
}

}  // namespace
