// The attack classes: classify_opponent_attack by the opponent's attack bits (with the class key
// for the low bits), and the classifiers by attack data, extent, flags and per-type tables.
#include <gtest/gtest.h>

#include <string>

#include "decision_fixture.h"
#include "game_checks.h"

namespace {

using namespace decision;

// Checks the routines that turn the opponent's attack longs, hit code and class keys into one
// class number. A case writes those fields, calls a classifier and reads ATTACK_CLASS from the
// control block; D7 carries the number on the way, so an entry that skips a load stores what D7
// already held. The bits and extent classifiers work by priority, while the data and table
// classifiers index tables chosen by the opponent's type. With a zero data long the data
// classifier hands over to the extent one.
struct BitsCase {
    uint32_t bits;
    uint8_t key;
    uint8_t attack_class;
};

// Cases with two bits set fix the order of the tests: $03000000 gives 3, so bit 24 comes before
// bit 25; $00800040 gives 5, so bit 6 comes before bit 23; $00001010 gives 14, so bit 12 comes
// before bit 4. For several low bits the key picks between two neighbours, such as 14 for key 1
// and 15 for key 2. Bit 12 with key 0 gives 0.
TEST(AttackClassifiers, AttackBitsByPriority) {
    const BitsCase cases[] = {
        {0x80000000, 0, 0}, {0xFFFFFFFF, 2, 0}, {0x08000000, 1, 0}, {0x00020000, 1, 0}, {0x00010000, 1, 0},
        {0x00000080, 1, 0}, {0x40000000, 0, 1}, {0x20000000, 0, 2}, {0x01000000, 0, 3}, {0x03000000, 0, 3},
        {0x02000000, 0, 4}, {0x10000000, 0, 5}, {0x00000040, 0, 5}, {0x00800040, 0, 5}, {0x04000000, 0, 6},
        {0x00800000, 0, 7}, {0x00400000, 0, 8}, {0x00200000, 0, 9}, {0x00100000, 0, 10}, {0x00080000, 0, 11},
        {0x00040000, 0, 12}, {0x00008000, 0, 13}, {0x00004000, 0, 13}, {0x00002000, 0, 13},
        {0x00001000, 1, 14}, {0x00001000, 2, 15}, {0x00001000, 0, 0}, {0x00000400, 1, 16}, {0x00000400, 3, 16},
        {0x00000800, 1, 14}, {0x00000800, 2, 15}, {0x00000020, 1, 14}, {0x00000020, 0xFF, 15},
        {0x00000010, 1, 17}, {0x00000010, 2, 18}, {0x00000008, 1, 19}, {0x00000008, 2, 20},
        {0x00000200, 1, 17}, {0x00000200, 2, 18}, {0x00000100, 1, 19}, {0x00000100, 2, 20},
        {0x00001010, 1, 14}, {0x00000007, 1, 0}, {0x00000007, 2, 0},
    };
    for (const BitsCase& c : cases) {
        DecisionMachine f;
        f.m.write32(OPPONENT + tb::ATTACK_BITS, c.bits);
        f.m.write8(OPPONENT + tb::CLASS_KEY, c.key);
        f.m.d(1) = 0x55555555;
        ASSERT_TRUE(f.m.call(CLASSIFY_OPPONENT_ATTACK));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << std::hex << c.bits << " key " << int(c.key);
        EXPECT_EQ(f.m.d(7), c.attack_class) << std::hex << c.bits;
        EXPECT_EQ(f.m.d(0), c.bits);
        EXPECT_EQ(f.m.d(1), 0x55555555u);
    }
}

// Enters where the result of testing bit 21 sits in Z. Z clear means the bit was set, and the 9
// already in D7 is stored; Z set goes on to bit 20. D0 and D7 are filled by hand because the code
// that loads them is skipped.
TEST(AttackClassifiers, ResumeAfterTheTestOfBit21) {
    struct Case { uint32_t bits; bool z; uint8_t key; uint8_t attack_class; };
    const Case cases[] = {{0x00200000, false, 0, 9}, {0x00100000, true, 0, 10}, {0x00001000, true, 2, 15},
                          {0x00000000, true, 1, 0}};
    for (const Case& c : cases) {
        DecisionMachine f;
        f.m.d(0) = c.bits;
        f.m.d(7) = 9;
        f.m.flag(FLAG_Z) = c.z;
        f.m.write8(OPPONENT + tb::CLASS_KEY, c.key);
        ASSERT_TRUE(f.m.call(0x05AFA0));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << std::hex << c.bits;
    }
}

// The two keys are separate because different data bits use them: bits 26 to 29 go with the
// opponent's key, bits 24 and 25 with the fighter's own.
struct ExtentCase {
    std::string name;
    uint32_t extent, data, flags;
    uint8_t hit_code, opp_key, own_key;
    uint8_t attack_class;
};

// The extent long is looked at before the data long and the flags, bit 31 first. Class 1 has two
// sources: extent bit 30, and the fall-through when nothing matches, which data bits 2 and 3 also
// reach. The flags turn that fall-through into 30 when they hold a bit of $E2000000; bit 28 lies
// outside the mask, so $10000000 leaves 1.
TEST(AttackClassifiers, ExtentCascade) {
    const ExtentCase cases[] = {
        {"data bit 3 alone", 0, 0x00000008, 0, 0, 0, 0, 1},
        {"data bit 2", 0, 0x00000004, 0, 0, 0, 0, 1},
        {"flags bit 25, nothing else", 0, 0, 0x02000000, 0, 0, 0, 30},
        {"flags bit 28 only", 0, 0, 0x10000000, 0, 0, 0, 1},
        {"nothing", 0, 0, 0, 0, 0, 0, 1},
        {"extent bit 31 first", 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, 0, 0},
        {"extent bit 30, flags of class 30", 0x40000000, 0, 0x80000000, 0, 0, 0, 1},
        {"extent bit 29", 0x20000000, 0, 0x80000000, 0, 0, 0, 2},
        {"extent bit 28", 0x10000000, 0, 0, 0, 0, 0, 3},
        {"extent bit 27", 0x08000000, 0, 0, 0, 0, 0, 4},
        {"extent bit 26", 0x04000000, 0, 0, 0, 0, 0, 5},
        {"extent bit 25", 0x02000000, 0, 0, 0, 0, 0, 6},
        {"extent bit 24", 0x01000000, 0, 0, 0, 0, 0, 7},
        {"extent bit 21", 0x00200000, 0, 0, 0, 0, 0, 8},
        {"extent bit 20", 0x00100000, 0, 0, 0, 0, 0, 9},
        {"extent bit 17", 0x00020000, 0, 0, 0, 0, 0, 10},
        {"extent bit 16", 0x00010000, 0, 0, 0, 0, 0, 11},
        {"extent bit 13", 0x00002000, 0, 0, 0, 0, 0, 12},
        {"extent bit 12", 0x00001000, 0, 0, 0, 0, 0, 13},
        {"extent bit 9", 0x00000200, 0, 0, 0, 0, 0, 14},
        {"extent bit 8", 0x00000100, 0, 0, 0, 0, 0, 15},
        {"extent bit 5", 0x00000020, 0, 0, 0, 0, 0, 16},
        {"extent bit 4", 0x00000010, 0, 0, 0, 0, 0, 17},
        {"extent bit 1", 0x00000002, 0, 0, 0, 0, 0, 18},
        {"extent bit 0", 0x00000001, 0, 0, 0, 0, 0, 19},
        {"data bit 30, code 38", 0, 0x40000000, 0, 38, 0, 0, 20},
        {"data bit 31, code 37", 0, 0x80000000, 0, 37, 0, 0, 20},
        {"data bit 30, code 39", 0, 0x40000000, 0, 39, 0, 0, 21},
        {"data bit 29, key 2", 0, 0x20000000, 0, 0, 2, 0, 24},
        {"data bit 28, key 1", 0, 0x10000000, 0, 0, 1, 0, 22},
        {"data bit 26, key 2", 0, 0x04000000, 0, 0, 2, 0, 25},
        {"data bit 27, key 0", 0, 0x08000000, 0, 0, 0, 0, 23},
        {"data bit 25, code 47, own key 1", 0, 0x02000000, 0, 47, 0, 1, 26},
        {"data bit 25, code 47, own key 0", 0, 0x02000000, 0, 47, 0, 0, 27},
        {"data bit 24, code 46, own key 0", 0, 0x01000000, 0, 46, 0, 0, 28},
        {"data bit 24, code 48, own key 1", 0, 0x01000000, 0, 48, 0, 1, 29},
    };
    for (const ExtentCase& c : cases) {
        DecisionMachine f;
        f.m.write32(OPPONENT + tb::ATTACK_EXTENT, c.extent);
        f.m.write32(OPPONENT + tb::ATTACK_DATA, c.data);
        f.m.write32(OPPONENT + tb::ATTACK_FLAGS, c.flags);
        // Decides between classes for the upper data bits: with bit 30 set, 38 gives 20 and 39
        // gives 21.
        f.m.write8(OPPONENT + tb::HIT_CODE, c.hit_code);
        f.m.write8(OPPONENT + tb::CLASS_KEY, c.opp_key);
        f.m.write8(FIGHTER + tb::CLASS_KEY, c.own_key);
        ASSERT_TRUE(f.m.call(CLASSIFY_BY_EXTENT));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << c.name;
        EXPECT_EQ(f.m.d(7), c.attack_class) << c.name;
        EXPECT_EQ(f.m.d(0), c.extent) << c.name;
        EXPECT_EQ(f.m.d(1), c.data) << c.name;
    }
}

// These entries take D7, D0 or D2 as they find them, so the setup supplies what skipped
// instructions would have loaded.
TEST(AttackClassifiers, EntriesInsideTheExtentCascade) {
    {  // $05B20A: class 21
        DecisionMachine f;
        ASSERT_TRUE(f.m.call(0x05B20A));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), 21);
        EXPECT_EQ(f.m.d(7), 21u);
    }
    {  // $05B27A: 30 kept when the flags long has a bit of $E2000000
        DecisionMachine f;
        f.m.d(7) = 30;
        f.m.write32(OPPONENT + tb::ATTACK_FLAGS, 0x80000000);
        ASSERT_TRUE(f.m.call(0x05B27A));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), 30);
    }
    {  // $05B27E: D2 as found
        DecisionMachine f;
        f.m.d(7) = 30;
        // The complement of $E2000000: with no bit of the mask in D2, the 30 in D7 falls back to
        // 1.
        f.m.d(2) = 0x1DFFFFFF;
        ASSERT_TRUE(f.m.call(0x05B27E));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), 1);
    }
    {  // $05B100: the byte at A1 rewritten and A1 advanced, bit D0 of D4 cleared, row 8 on
        DecisionMachine f;
        f.m.a(1) = 0x109800;
        f.m.write8(0x109800, 0x5A);
        // D0 serves twice: bit 24 gives the class, and the low part is a bit number, taken modulo
        // 32 on a register, so $23 = 35 means bit 3.
        f.m.d(0) = 0x01000023;  // bit 24 set: class 7; bit 3 of D4 cleared
        f.m.d(4) = 0xFFFFFFFF;
        ASSERT_TRUE(f.m.call(0x05B100));
        EXPECT_EQ(f.m.a(1), 0x109801u);
        EXPECT_EQ(f.m.read8(0x109800), 0x5A);
        EXPECT_EQ(f.m.d(4), 0xFFFFFFF7u);
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), 7);
    }
    {  // $05B120: bit D0 of the byte at A0 + $7E09 inverted; row 10 without loading 9
        DecisionMachine f;
        f.m.a(0) = 0x101000;
        f.m.d(0) = 0x00400002;  // bit 22: the class stays D7
        f.m.d(7) = 0x33;
        ASSERT_TRUE(f.m.call(0x05B120));
        EXPECT_EQ(f.m.read8(0x101000 + 0x7E09), 0x04);
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), 0x33);
    }
}

// Type 1 takes the second table pointer, and the hit code less 31 is the index: 31 gives $90, 40
// gives index 9 and so $99. Code 20 lies below the table, so the $47 left in D7 is stored.
TEST(AttackClassifiers, ByDataTakesTheTypeTableOrTheCallersClass) {
    struct Case { uint32_t data; uint8_t hit_code; uint8_t attack_class; };
    const Case cases[] = {{0x00000010, 40, 0x99}, {0x00000010, 31, 0x90}, {0x00000010, 20, 0x47},
                          {0x00000000, 40, 1}};  // no data: the extent classifier (nothing set: 1)
    for (const Case& c : cases) {
        DecisionMachine f;
        f.m.write16(OPPONENT + tb::TYPE, 1);
        f.rom_longs(0x05C5D0, {0x00109900, 0x00109A00});
        for (uint8_t i = 0; i < 16; ++i) f.m.write8(0x109A00 + i, static_cast<uint8_t>(0x90 + i));
        f.m.write32(OPPONENT + tb::ATTACK_DATA, c.data);
        f.m.write8(OPPONENT + tb::HIT_CODE, c.hit_code);
        f.m.d(7) = 0x47;
        ASSERT_TRUE(f.m.call(CLASSIFY_BY_DATA));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << c.hit_code;
    }
}

// Bit 14 gives 31 even with bit 3 set, and 32 is both the class of bits 13 and 3 and the answer
// when nothing matches. $FFFD9FE7 sets the bits other than 3, 4, 13, 14 and 17 and still gives 32.
TEST(AttackClassifiers, ByFlags) {
    struct Case { uint32_t flags; uint8_t key; uint8_t attack_class; };
    const Case cases[] = {{0x00004008, 0, 31}, {0x00002000, 0, 32}, {0x00000008, 0, 32}, {0x00000010, 1, 33},
                          {0x00000010, 2, 34}, {0x00020000, 0, 35}, {0x00000000, 0, 32}, {0xFFFD9FE7, 1, 32},
                          {0x00022000, 0, 32}, {0x00000018, 2, 32}};  // bits 13 and 3 before 4 and 17
    for (const Case& c : cases) {
        DecisionMachine f;
        f.m.write32(OPPONENT + tb::ATTACK_FLAGS, c.flags);
        f.m.write8(OPPONENT + tb::CLASS_KEY, c.key);
        ASSERT_TRUE(f.m.call(CLASSIFY_BY_FLAGS));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << std::hex << c.flags;
        EXPECT_EQ(f.m.d(0), c.flags);
    }
}

// partner_byte is the class looked up for the partner's move, with $FF for none; a zero attach
// skips that lookup.
struct TableCase {
    std::string name;
    uint8_t attach;
    uint8_t partner_byte;
    uint32_t data, flags;
    uint8_t hit_code, variant;
    uint8_t attack_class;
};

// The first case has data and code 40, which would give $A9, but the partner's $21 wins. Codes
// outside a path's range give 0: 30 and 159 for the data path, 61 and 190 for the code path, which
// covers 62 to 189.
TEST(AttackClassifiers, ByTable) {
    const TableCase cases[] = {
        {"partner's class", 1, 0x21, 0xF0, 0, 40, 0, 0x21},
        {"partner without a class: data path", 1, 0xFF, 0x10, 0, 40, 0, 0xA9},
        {"data path, code 31", 0, 0, 0x10, 0, 31, 0, 0xA0},
        {"data path, code 30", 0, 0, 0x10, 0, 30, 0, 0},
        {"data path, code 159", 0, 0, 0x10, 0, 159, 0, 0},
        {"variant path", 0, 0, 0, 0x01000000, 0, 3, 0xB1},
        {"variant 0: index 255", 0, 0, 0, 0x01000000, 0, 0, 0xAE},
        {"code path, 62", 0, 0, 0, 0, 62, 0, 0xC0},
        {"code path, 189", 0, 0, 0, 0, 189, 0, 0x3F},
        {"code path, 61", 0, 0, 0, 0, 61, 0, 0},
        {"code path, 190", 0, 0, 0, 0, 190, 0, 0},
        {"code path: every flag but bit 24", 0, 0, 0, 0xFEFFFFFF, 62, 0, 0xC0},
    };
    for (const TableCase& c : cases) {
        DecisionMachine f;
        f.m.write16(OPPONENT + tb::TYPE, 1);
        f.m.write8(OPPONENT + tb::ATTACH_STATE, c.attach);
        f.m.write32(OPPONENT + tb::PARTNER_OBJECT, PARTNER);
        f.m.write16(PARTNER + tb::MOVE_TABLE_INDEX, 2);
        f.rom_bytes(0x05C320, {0x00, 0x00, c.partner_byte, 0x00});
        f.rom_longs(0x05BFFA, {0, 0x00109100});
        f.rom_longs(0x05C066, {0, 0x00109200});
        f.rom_longs(0x05C0E0, {0, 0x00109300});
        // The tables start at different values, so a result tells table and index. The index is
        // the code less 31, the variant less 1 or the code less 62: variant 3 gives $AF + 2 = $B1.
        // Variant 0 wraps to index 255, where $AF + 255 keeps the low byte $AE, so the full 256
        // bytes are needed.
        for (uint32_t i = 0; i < 256; ++i) {
            f.m.write8(0x109100 + i, static_cast<uint8_t>(0xA0 + i));
            f.m.write8(0x109200 + i, static_cast<uint8_t>(0xAF + i));
            f.m.write8(0x109300 + i, static_cast<uint8_t>(0xC0 + i));
        }
        f.m.write32(OPPONENT + tb::ATTACK_DATA, c.data);
        f.m.write32(OPPONENT + tb::ATTACK_FLAGS, c.flags);
        f.m.write8(OPPONENT + tb::HIT_CODE, c.hit_code);
        f.m.write8(OPPONENT + tb::ATTACK_VARIANT, c.variant);
        // Preset to a value no case expects, so that an answer of 0 is seen to be stored.
        f.set_block8(cb::ATTACK_CLASS, 0x77);
        ASSERT_TRUE(f.m.call(CLASSIFY_BY_TABLE));
        EXPECT_EQ(f.block8(cb::ATTACK_CLASS), c.attack_class) << c.name;
    }
}

TEST(AttackClassifiers, EntryInsideTheBitsClassifier) {
    // $05AF1C: A7 up by 2, D0 from the bytes at A4 + $800.., A3 up by 1, bit D0 of D4 inverted,
    // then the list from bit 17 with D7 as found.
    GameMachine m;
    m.a(4) = 0x100400;
    m.a(3) = 0x100500;
    m.a(6) = BLOCK;
    // D0 is put together from alternate bytes, the highest first: 00, 02, 00, 00 at steps of 2
    // make $00020000.
    for (uint32_t i = 0; i < 4; ++i) m.write8(0x100C00 + 2 * i, static_cast<uint8_t>(i == 0 ? 0x00 : i == 1 ? 0x02 : 0));
    m.d(7) = 0x5A;
    m.d(4) = 0;
    m.a(7) -= 2;  // the routine's return long lies 2 above the stack pointer it is entered with
    m.write32(m.a(7) + 2, GameMachine::RETURN_SENTINEL);
    m.pc() = 0x05AF1C;
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(m.d(0), 0x00020000u);       // bit 17: class 0
    EXPECT_EQ(m.d(4), 0x00000001u);       // bit 0 of D4 (D0 mod 32 = 0) inverted
    EXPECT_EQ(m.a(3), 0x100501u);
    // Bit 17 normally gives class 0, but this entry keeps D7 as found, so $5A is stored.
    EXPECT_EQ(m.read8(BLOCK + cb::ATTACK_CLASS), 0x5A);
}

}  // namespace
