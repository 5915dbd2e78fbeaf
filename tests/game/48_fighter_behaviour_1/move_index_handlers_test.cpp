// Handler and action selection by a fighter's move index (+188) through the ROM tables between
// the setters, and the entries inside those tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t BY_TYPE_TABLE = 0x03135A, BY_MOVE_INDEX = 0x0313D2, FROM_LONG_TABLE = 0x031400;
constexpr uint32_t ACTION_FROM_MOVE_INDEX = 0x03142E, SET_HANDLER_AND_MARK_MOVE = 0x045928;
constexpr uint32_t LINKED_BLOCK = 0x102000;

std::vector<uint16_t> longs(std::initializer_list<uint32_t> values) {
    std::vector<uint16_t> words;
    for (uint32_t v : values) {
        words.push_back(static_cast<uint16_t>(v >> 16));
        words.push_back(static_cast<uint16_t>(v));
    }
    return words;
}

// Byte tables: index i of the type-11 table holds i % 4, of the other table (i + 1) % 4; the
// second level maps n to n % 3 (type 11) or 2 - n % 3; the handler longs are distinct.
struct Tables : Fighters {
    Tables() {
        std::vector<uint16_t> t11, other;
        for (int i = 0; i < 44; i += 2) {
            t11.push_back(static_cast<uint16_t>((i % 4) << 8 | (i + 1) % 4));
            other.push_back(static_cast<uint16_t>(((i + 1) % 4) << 8 | (i + 2) % 4));
        }
        m.patch_rom(0x0314A0, t11);
        m.patch_rom(0x0314CC, other);
        m.patch_rom(0x0313A2, {0x0001, 0x0200, 0x0102, 0x0001, 0x0200, 0x0102});
        m.patch_rom(0x0313BA, {0x0201, 0x0002, 0x0102, 0x0001, 0x0200, 0x0102});
        m.patch_rom(0x0313AE, longs({0x00011110, 0x00011120, 0}));
        m.patch_rom(0x0313C6, longs({0x00022210, 0, 0x00022230}));
        m.patch_rom(0x031406, longs({0x00033310, 0x0003142E, 0x00033330, 0x00033340}));
        m.write32(P2 + LINKED, LINKED_BLOCK);
        m.write32(P1, 0x00031D3E);
    }
    uint8_t t11(int i) const { return static_cast<uint8_t>(i % 4); }
};

TEST(MoveIndexHandlers, TypeTableChoosesBySetAndLeavesTheHandlerOnZero) {
    struct Case {
        uint16_t type;
        int16_t index;
        uint32_t handler;  // 0: unchanged
    };
    // Type 11: byte i % 4 -> second level n % 3 at $0313A2 (0,1,2,0) -> long.
    // Others: byte (i + 1) % 4 -> second level at $0313BA (2,1,0,2) -> long.
    const Case cases[] = {
        {11, 0, 0x00011110}, {11, 1, 0x00011120}, {11, 2, 0},          {11, 3, 0x00011110},
        {12, 0, 0},          {12, 1, 0x00022210}, {12, 2, 0x00022230}, {10, 3, 0x00022230},
        {0xFFFF, 1, 0x00022210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.index);
        Tables t;
        t.m.write16(P1 + 16, c.type);
        t.m.write16(P2 + 16, 11);  // the related fighter's type does not decide here
        t.m.write16(LINKED_BLOCK + 188, static_cast<uint16_t>(c.index));
        t.m.write16(P1 + 188, 5);
        ASSERT_TRUE(t.m.call(BY_TYPE_TABLE));
        EXPECT_EQ(t.m.read32(P1), c.handler ? c.handler : 0x00031D3Eu);
        EXPECT_EQ(t.m.d(0), c.handler);
        EXPECT_EQ(t.m.a(3), LINKED_BLOCK);
    }
}

TEST(MoveIndexHandlers, MoveIndexChoosesByTheRelatedFightersType) {
    struct Case {
        uint16_t related_type;
        int16_t index;
        uint32_t handler;  // 0: unchanged, D0 = 0
    };
    const Case cases[] = {
        {11, 1, 0x00033310}, {11, 2, 0x0003142E}, {11, 4, 0},           {11, 3, 0x00033330},
        {12, 0, 0x00033310}, {12, 3, 0},          {0, 2, 0x00033330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.related_type << " " << c.index);
        Tables t;
        t.m.write16(P1 + 16, 11);
        t.m.write16(P2 + 16, c.related_type);
        t.m.write16(P1 + 188, static_cast<uint16_t>(c.index));
        t.m.write16(LINKED_BLOCK + 188, 1);
        ASSERT_TRUE(t.m.call(BY_MOVE_INDEX));
        EXPECT_EQ(t.m.read32(P1), c.handler ? c.handler : 0x00031D3Eu);
        if (!c.handler) {
            EXPECT_EQ(t.m.d(0), 0u);
        }
    }
}

// A move index of $8000 or more reads before the table (sign-extended word index).
TEST(MoveIndexHandlers, NegativeMoveIndexReadsBeforeTheTable) {
    Tables t;
    t.m.write16(P2 + 16, 11);
    t.m.write16(P1 + 188, 0xFFFF);
    t.m.patch_rom(0x03149E, {0x0003});  // $03149F: handler number 3
    ASSERT_TRUE(t.m.call(BY_MOVE_INDEX));
    EXPECT_EQ(t.m.read32(P1), 0x00033330u);
}

TEST(MoveIndexHandlers, LongTableEntryStoresTheLongAtA0PlusD0) {
    Fighters f;
    f.m.write32(0x102010, 0x00012345);
    f.m.a(0) = 0x102000;
    f.m.d(0) = 0x10;
    ASSERT_TRUE(f.m.call(FROM_LONG_TABLE));
    EXPECT_EQ(f.m.read32(P1), 0x00012345u);
}

TEST(MoveIndexHandlers, ActionFromMoveIndexStartsTheActionAndHandsOver) {
    for (uint8_t flags : {0x00, 0x40, 0xBF}) {
        Fighters f;
        f.m.patch_rom(0x03144A + 2 * 3, {0x0123});
        f.m.write16(P1 + 188, 3);
        f.m.write8(P1 + 127, flags);
        f.m.write16(P1 + 100, 0x0005);
        f.record(SET_HANDLER_AND_MARK_MOVE);
        ASSERT_TRUE(f.m.call(ACTION_FROM_MOVE_INDEX));
        EXPECT_EQ(f.m.read16(P1 + 96), 0x0123);
        EXPECT_EQ(f.m.read16(P1 + 100), 0xFFFF);
        EXPECT_EQ(f.m.read8(P1 + 127), flags | 0x40);
        EXPECT_EQ(f.m.d(0) & 0xFFFF, 0x0123u);
        EXPECT_EQ(f.targets(), std::vector<uint32_t>{SET_HANDLER_AND_MARK_MOVE});
    }
}

// Entered inside the tables, the words run as code into the setter after them. Words that fit
// the stated effects: three zero longs then ORI.B #$FA,D5 would be four instructions, so the
// test uses two zero words less at $0313C6 (ORI.B #0,D0; ORI.B #0,D0; ORI.B #$FA,D5).
TEST(MoveIndexHandlers, TableEntriesRunTheirWordsIntoTheSetters) {
    {
        Tables t;
        t.m.patch_rom(0x0313C6, {0x0000, 0x0000, 0x0000, 0x0000, 0x0005, 0x00FA});
        t.m.write16(P2 + 16, 11);
        t.m.write16(P1 + 188, 4);  // handler number 0
        t.m.d(5) = 0x00000001;
        ASSERT_TRUE(t.m.call(0x0313C6));
        EXPECT_EQ(t.m.d(5), 0xFBu);
        EXPECT_EQ(t.m.d(0), 0u);
        EXPECT_EQ(t.m.read32(P1), 0x00031D3Eu);
        t.m.write32(t.m.a(7) - 4, GameMachine::RETURN_SENTINEL);
        t.m.a(7) -= 4;
        expect_verified_block(t.m, 0x0313C6);
    }
    {
        Fighters f;
        f.m.patch_rom(0x031428, {0x0000, 0x0004, 0x0070});  // $03142A: ORI.B #$70,D4
        f.m.patch_rom(0x03144A, {0x0042});
        f.record(SET_HANDLER_AND_MARK_MOVE);
        f.m.d(4) = 0x0000000F;
        ASSERT_TRUE(f.m.call(0x03142A));
        EXPECT_EQ(f.m.d(4), 0x7Fu);
        EXPECT_EQ(f.m.read16(P1 + 96), 0x0042);
    }
}

}  // namespace
