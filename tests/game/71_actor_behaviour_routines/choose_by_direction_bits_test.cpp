// actor_choose_by_direction_bits: a code byte from one of three banked tables (the related
// object's +160 rule, its action range, its hit code) and the object's class pick a word of two
// banked word tables: the first minus 1 in D0, the low byte of the second in +171.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t CHOOSE = 0x060236, COUNT_DIRECTION_BITS = 0x05FC90;

// A banked-window address as an offset into the program image (bank 0).
constexpr uint32_t bank0(uint32_t address) { return address - 0x200000 + 0x100000; }

// Code byte tables and word tables placed in the window for the tests.
constexpr uint32_t HIT_CODES = 0x2D0000, ACTION_CODES = 0x2D0100, WORDS_1 = 0x2D1000, WORDS_2 = 0x2D2000;
constexpr uint16_t RELATED_TYPE = 3;

struct ChooseRun {
    GameMachine m;
    uint8_t direction_class = 0;
    int class_calls = 0;

    ChooseRun() {
        m.stand_in(COUNT_DIRECTION_BITS, [this](GameMachine& g) {
            ++class_calls;
            g.d(6) = (g.d(6) & 0xFFFF0000u) | direction_class;
        });
        // per-type pointers: type 3 at offset 12
        m.patch_rom(bank0(0x2C457E + 12), {0x002D, 0x0000});
        m.patch_rom(bank0(0x2C4AE4 + 12), {0x002D, 0x0100});
        // the class pointers at offsets 16-28, class c at WORDS_n + $400 x c
        std::vector<uint16_t> first, second;
        for (uint16_t c = 0; c < 4; ++c) {
            first.insert(first.end(), {0x002D, static_cast<uint16_t>(0x1000 + 0x400 * c)});
            second.insert(second.end(), {0x002D, static_cast<uint16_t>(0x2000 + 0x400 * c)});
        }
        m.patch_rom(bank0(0x2C0000 + 16), first);
        m.patch_rom(bank0(0x2C0530 + 16), second);
        // word tables: the first word at offset o of class c is $1000 x (c + 1) + o, the second
        // $AB00 + o / 2 (only the low byte is kept)
        for (uint16_t c = 0; c < 4; ++c) {
            std::vector<uint16_t> w1, w2;
            for (uint16_t o = 0; o < 0x200; o += 2) {
                w1.push_back(static_cast<uint16_t>(0x1000 * (c + 1) + o));
                w2.push_back(static_cast<uint16_t>(0xAB00 + o / 2));
            }
            m.patch_rom(bank0(WORDS_1 + 0x400 * c), w1);
            m.patch_rom(bank0(WORDS_2 + 0x400 * c), w2);
        }
        m.a(4) = ACTOR;
        m.a(3) = THIRD;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write16(OTHER + TYPE, RELATED_TYPE);
    }

    void code_bytes(uint32_t table, uint16_t index, uint8_t code) {
        const uint32_t at = table + index;
        const uint16_t word = m.read16(at & ~1u);
        m.patch_rom(bank0(at & ~1u), {static_cast<uint16_t>(at & 1 ? (word & 0xFF00) | code : (word & 0x00FF) | code << 8)});
    }
};

struct CodeCase {
    uint8_t code;
    uint8_t direction_class;
    uint16_t offset;  // into the word tables
};

TEST(ChooseByDirectionBits, TheHitCodeRulePicksBothWords) {
    const CodeCase cases[] = {{0x05, 0, 0x0A}, {0x45, 1, 0x5A}, {0xC0, 2, 0x150}, {0x80, 3, 0x100}, {0x00, 0, 0}};
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << int(c.code) << " class " << int(c.direction_class));
        ChooseRun r;
        r.direction_class = c.direction_class;
        r.m.write8(OTHER + HIT_CODE, 0x93);  // bit 7 dropped: index $13
        r.code_bytes(HIT_CODES, 0x13, c.code);
        ASSERT_TRUE(r.m.call(CHOOSE));
        const uint16_t first = static_cast<uint16_t>(0x1000 * (c.direction_class + 1) + c.offset);
        EXPECT_EQ(r.m.d(0) & 0xFFFF, static_cast<uint16_t>(first - 1u));
        EXPECT_EQ(r.m.d(1) & 0xFFFF, 0xAB00u + c.offset / 2);
        EXPECT_EQ(r.m.read8(ACTOR + 171), (c.offset / 2) & 0xFF);
        EXPECT_EQ(r.m.a(3), THIRD);
        EXPECT_EQ(r.class_calls, 1);
    }
}

TEST(ChooseByDirectionBits, TheActionRangeRuleIndexesByActionMinus572) {
    ChooseRun r;
    r.m.write8(OTHER + 205, 0x01);
    r.m.write16(OTHER + ACTION, 605);
    r.m.write8(OTHER + HIT_CODE, 0);  // not read on this path
    r.code_bytes(ACTION_CODES, 605 - 572, 0x07);
    r.direction_class = 1;
    ASSERT_TRUE(r.m.call(CHOOSE));
    EXPECT_EQ(r.m.d(0) & 0xFFFF, 0x2000u + 0x0E - 1);
    EXPECT_EQ(r.m.read8(ACTOR + 171), 0x07);
}

TEST(ChooseByDirectionBits, Byte160TakesWord188OfTheObjectAt152) {
    ChooseRun r;
    r.m.write8(OTHER + 160, 1);
    r.m.write32(OTHER + 152, THIRD);
    r.m.write16(THIRD + 188, 0x0021);
    r.code_bytes(0x2C4CF0, 0x21, 0x03);
    r.m.write8(OTHER + 205, 0x01);  // the range test is not made
    r.m.write16(OTHER + ACTION, 580);
    r.direction_class = 3;
    ASSERT_TRUE(r.m.call(CHOOSE));
    EXPECT_EQ(r.m.d(0) & 0xFFFF, 0x4000u + 6 - 1);
    EXPECT_EQ(r.m.read8(ACTOR + 171), 0x03);
    EXPECT_EQ(r.m.a(3), THIRD);
}

TEST(ChooseByDirectionBits, AZeroHitCodeReturnsThroughTheSavedA3) {
    ChooseRun r;
    r.m.a(3) = 0x012344;  // popped as the return address
    r.m.write8(ACTOR + 171, 0x5A);
    r.m.d(0) = 0xFFFFFFFF;
    r.m.a(7) -= 4;
    r.m.write32(r.m.a(7), 0x0FFFF0);
    r.m.pc() = CHOOSE;
    ASSERT_TRUE(r.m.run_until(0x012344));
    EXPECT_EQ(r.m.d(0), 0u);
    EXPECT_EQ(ccr() & 0x0F, 0x04);
    EXPECT_EQ(r.m.read8(ACTOR + 171), 0x5A);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x0FFFF0u);  // the caller's return address stays
}

TEST(ChooseByDirectionBits, TheLoopHeadEndsABlockAtTheBudget) {
    ChooseRun r;
    r.m.write8(OTHER + 160, 1);
    r.m.write32(OTHER + 152, THIRD);
    r.m.a(7) -= 4;
    r.m.write32(r.m.a(7), 0x0FFFF0);
    r.m.run_block(CHOOSE, 0);
    EXPECT_EQ(r.m.pc(), 0x060272u);
}

}  // namespace
