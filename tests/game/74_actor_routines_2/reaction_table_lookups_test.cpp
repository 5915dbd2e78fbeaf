// The reaction table lookups against tables patched into program ROM: the action by related type,
// the gravity of a type, the byte by reaction code and related type, the launch motion and the
// facing flip of type 5.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hold_fixture.h"

namespace {

using namespace holds;

constexpr uint32_t LOOKUP_ACTION = 0x067124, ACTION_TABLE = 0x067130, GRAVITY = 0x0673CA, MOTION_ROWS = 0x038638;
constexpr uint32_t LOOKUP_BYTE = 0x0675F2, BYTE_TABLE = 0x068BFC, SET_MOTION = 0x06761C, MOTION_POINTERS = 0x0676B6;
constexpr uint32_t FLIP = 0x06766E, SUB_TABLE = 0x0A0000;
constexpr uint32_t REACTION_CODE = 233;

struct Lookup {
    GameMachine m;
    Lookup() {
        m.a(4) = ACTOR;
        m.a(3) = HELD;
        m.write32(ACTOR + PLAYER_1_OBJECT, HELD);
    }
};

TEST(ReactionTableLookups, TheActionOfTheRelatedTypeWithItsFlags) {
    struct Case {
        uint16_t type, word;
        uint8_t nz;
    };
    for (const Case& c : {Case{2, 0x0150, 0x0}, Case{3, 0x0000, 0x4}, Case{13, 0x8001, 0x8}}) {
        Lookup l;
        l.m.patch_rom(ACTION_TABLE + c.type * 2u, {c.word});
        l.m.write16(HELD + TYPE, c.type);
        l.m.d(0) = 0xABCD0000;
        set_ccr(l.m, 0x03);
        ASSERT_TRUE(l.m.call(LOOKUP_ACTION));
        EXPECT_EQ(l.m.d(0), 0xABCD0000u | c.word) << c.type;
        EXPECT_EQ(ccr() & 0x0F, c.nz) << c.type;
    }
}

TEST(ReactionTableLookups, TheGravityOfTheTypeAndAWrappingIndex) {
    struct Case {
        uint16_t type;
        uint32_t row;  // the row address read
    };
    // 4096 * 8 = $8000: the index word is negative.
    for (const Case& c : {Case{5, MOTION_ROWS + 40}, Case{4096, MOTION_ROWS - 0x8000}, Case{8192, MOTION_ROWS}}) {
        Lookup l;
        // The row $8000 below the table is placed code: its gravity is the ROM's own long, unlike
        // the one $8000 above.
        uint32_t gravity = 0x00006000;
        if (c.row < MOTION_ROWS) {
            gravity = l.m.read32(c.row);
            ASSERT_NE(gravity, l.m.read32(MOTION_ROWS + 0x8000));
        } else {
            l.m.patch_rom(c.row, {0x0000, 0x6000, 0x1111, 0x1111});
        }
        l.m.write16(ACTOR + TYPE, c.type);
        l.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(l.m.call(GRAVITY));
        EXPECT_EQ(l.m.read32(ACTOR + 72), gravity) << c.type;
        EXPECT_EQ(l.m.d(0), 0xABCD0000u | static_cast<uint16_t>(c.type * 8)) << c.type;
        EXPECT_EQ(l.m.a(0), MOTION_ROWS);
    }
}

TEST(ReactionTableLookups, TheByteOfTheCodesColumnOrZero) {
    struct Case {
        uint8_t code;
        bool read;
        uint32_t column;
    };
    const Case cases[] = {{0x38, true, 0}, {0x39, true, 1}, {0x3A, true, 2}, {0x42, true, 2}, {0x00, true, 0},
                          {0x3B, false, 0}, {0x3F, false, 0}, {0x53, false, 0}};
    for (const Case& c : cases) {
        Lookup l;
        l.m.patch_rom(BYTE_TABLE + 4 * 6, {0x1122, 0x3344});
        l.m.write16(HELD + TYPE, 6);
        l.m.write8(ACTOR + REACTION_CODE, c.code);
        l.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(l.m.call(LOOKUP_BYTE));
        SCOPED_TRACE(testing::Message() << std::hex << int(c.code));
        const uint8_t bytes[] = {0x11, 0x22, 0x33};
        if (c.read) {
            EXPECT_EQ(l.m.d(0), 0xFFFF0000u | bytes[c.column]);
            EXPECT_EQ(ccr() & 0x04, 0);
        } else {
            EXPECT_EQ(l.m.d(0), 0u);
            EXPECT_EQ(ccr() & 0x04, 4);
        }
    }
}

// What the byte lookup leaves in D0, D1, A0 and the flags at each exit (the caller branches on Z; a
// zero byte read from the table takes the same branch as a code without a column). Without a column
// X is still the borrow of the code less $38; on the table path the additions leave it clear.
TEST(ReactionTableLookups, TheByteLookupsRegistersAndFlagsAtBothExits) {
    struct Case {
        const char* name;
        uint8_t code;
        uint16_t type;
        uint8_t byte;  // at the address read
        uint32_t read_at, d0, d1, a0;
        uint8_t xnzvc;
    };
    const Case cases[] = {
        {"negative byte", 0x39, 6, 0x80, BYTE_TABLE + 25, 0xFFFF0080, 0x12340018, BYTE_TABLE, 0x8},
        {"zero byte", 0x38, 6, 0x00, BYTE_TABLE + 24, 0xFFFF0000, 0x12340018, BYTE_TABLE, 0x4},
        // type $2000: the index word $8002 is negative, so the read lands $7FFE before the table,
        // in placed code: the ROM's own $00 there, where $8002 after the table holds $70.
        {"index word wraps", 0x3A, 0x2000, 0x00, BYTE_TABLE - 0x7FFE, 0xFFFF8000, 0x12348000, BYTE_TABLE, 0x4},
        {"no column", 0x3B, 6, 0x11, BYTE_TABLE + 27, 0x00000000, 0x12345678, 0x00ABCDEF, 0x04},
        {"below $38, no column", 0x33, 6, 0x11, BYTE_TABLE + 27, 0x00000000, 0x12345678, 0x00ABCDEF, 0x14},
    };
    for (const Case& c : cases) {
        Lookup l;
        if (c.read_at < BYTE_TABLE) {
            ASSERT_EQ(l.m.read8(c.read_at), c.byte);
            ASSERT_NE(l.m.read8(c.read_at + 0x10000), c.byte);
        } else {
            patch_byte(l.m, c.read_at, c.byte);
        }
        l.m.write16(HELD + TYPE, c.type);
        l.m.write8(ACTOR + REACTION_CODE, c.code);
        l.m.d(0) = 0xFFFFFFFF;
        l.m.d(1) = 0x12345678;
        l.m.a(0) = 0x00ABCDEF;
        set_ccr(l.m, 0x1F);
        ASSERT_TRUE(l.m.call(LOOKUP_BYTE));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l.m.d(0), c.d0);
        EXPECT_EQ(l.m.d(1), c.d1);
        EXPECT_EQ(l.m.a(0), c.a0);
        EXPECT_EQ(ccr(), c.xnzvc);
    }
}

TEST(ReactionTableLookups, TheDecodeInsideTheCompareTakesTheTablePathAsGiven) {
    Lookup l;
    patch_byte(l.m, BYTE_TABLE + 4 * 2 + 6, 0x77);
    l.m.write16(HELD + TYPE, 2);
    l.m.d(0) = 6;  // no range check: column 6
    l.m.d(3) = 0x01;
    ASSERT_TRUE(l.m.call(0x067600));
    EXPECT_EQ(l.m.d(3), 0x15u);
    EXPECT_EQ(l.m.d(0) & 0xFF, 0x77u);
}

// A motion sub-table for the reaction code's low bits: the row of the related type with speeds.
void patch_motion(GameMachine& m, uint8_t code, uint16_t type) {
    m.patch_rom(MOTION_POINTERS + (code & 7) * 4u, {static_cast<uint16_t>(SUB_TABLE >> 16),
                                                    static_cast<uint16_t>(SUB_TABLE & 0xFFFF)});
    m.patch_rom(SUB_TABLE + type * 16u, {0x0005, 0x0000, 0x0006, 0x0000, 0xFFFC, 0x0000, 0xFFFB, 0x0000});
    m.patch_rom(MOTION_ROWS + 8, {0x0000, 0x4000});
}

TEST(ReactionTableLookups, TheLaunchMotionTakesTheType1GravityAndTheCodesRow) {
    struct Case {
        uint16_t related_type, column;
        uint32_t gravity, vspeed, vel_x;
    };
    const Case cases[] = {{3, 0, 0x4000, 0x00050000, 0xFFFC0000},
                          {3, 4, 0x4000, 0x00060000, 0xFFFB0000},
                          {7, 0, 0x5800, 0x00050000, 0xFFFC0000}};
    for (const Case& c : cases) {
        HoldRun r(11);  // the actor's own type never enters
        patch_motion(r.m, 0x3A, c.related_type);
        r.m.write16(HELD + TYPE, c.related_type);
        r.m.write8(ACTOR + REACTION_CODE, 0x3A);
        r.s.effects[SET_VELOCITY_BY_FACING] = [](GameMachine& g) { g.write32(ACTOR + 52, g.d(0)); };
        r.m.d(2) = 0xAAAA0000u | c.column;
        ASSERT_TRUE(r.m.call(SET_MOTION));
        SCOPED_TRACE(testing::Message() << c.related_type << " " << c.column);
        EXPECT_EQ(r.m.read32(ACTOR + 72), c.gravity);
        EXPECT_EQ(r.m.read32(ACTOR + 68), c.vspeed);
        EXPECT_EQ(r.m.read32(ACTOR + 52), c.vel_x);
        EXPECT_EQ(r.m.d(2), 0xAAAA0008u);  // (code & 7) * 4
        EXPECT_EQ(r.m.d(1) & 0xFFFF, c.related_type * 16u + c.column);
        EXPECT_EQ(r.m.a(1), SUB_TABLE);
        EXPECT_EQ(r.m.a(3), HELD);
        EXPECT_EQ(r.m.a(0), MOTION_ROWS);
        EXPECT_EQ(r.m.d(0), c.vel_x);  // the horizontal speed as it was passed on
    }
}

TEST(ReactionTableLookups, TheFlipOnlyForType5AndCode3ATogglesBit7) {
    struct Case {
        uint16_t type;
        uint8_t code;
        uint8_t after;  // from $81
    };
    for (const Case& c : {Case{5, 0x3A, 0x01}, Case{5, 0x39, 0x81}, Case{4, 0x3A, 0x81}}) {
        Lookup l;
        l.m.write16(HELD + TYPE, c.type);
        l.m.write8(ACTOR + REACTION_CODE, c.code);
        l.m.write8(ACTOR + FACING, 0x81);
        ASSERT_TRUE(l.m.call(FLIP));
        EXPECT_EQ(l.m.read8(ACTOR + FACING), c.after) << c.type << " " << int(c.code);
    }
    Lookup twice;
    twice.m.write16(HELD + TYPE, 5);
    twice.m.write8(ACTOR + REACTION_CODE, 0x3A);
    twice.m.write8(ACTOR + FACING, 0x80);
    ASSERT_TRUE(twice.m.call(FLIP));
    ASSERT_TRUE(twice.m.call(FLIP));
    EXPECT_EQ(twice.m.read8(ACTOR + FACING), 0x80);
}

}  // namespace
