// Move-row actions: the row step, the attack record, the action parameter list and the two
// pending-row tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t ROW_STEP = 0x03495A, LOAD_RECORD = 0x034994, APPLY = 0x034AEC, PENDING = 0x034B2C,
                   LATCHED = 0x034B4E;
constexpr uint32_t SET_ACTION = 0x00E9DC, EXTRA_VELOCITY = 0x0311C2, EXTRA_ACCEL = 0x0311CE, SCAN = 0x0352CC;
constexpr uint32_t RECORDS = 0x034A08, BITS = 0x0349D8, KINDS = 0x0349E4, TABLE = 0x102000, KIND_HANDLER = 0x0FF000;

struct Rows : Fighters {
    uint32_t a0_at_handler = 0, d2_at_handler = 0;
    std::vector<uint32_t> extra;
    Rows() {
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
        record(EXTRA_VELOCITY, [this](GameMachine& g) { extra.push_back(g.d(0)); });
        record(EXTRA_ACCEL, [this](GameMachine& g) { extra.push_back(g.d(0)); });
        record(SCAN);
        record(KIND_HANDLER, [this](GameMachine& g) {
            a0_at_handler = g.a(0);
            d2_at_handler = g.d(2);
        });
        // Record 2: hit code 9, selector as set, value $11223344, bits index 1.
        m.patch_rom(BITS, {0x0000, 0x0001, 0xAABB, 0xCCDD});
        m.patch_rom(KINDS + 4 * 3, {static_cast<uint16_t>(KIND_HANDLER >> 16), static_cast<uint16_t>(KIND_HANDLER)});
        m.write32(P1 + 208, TABLE);
    }
    void record_2(uint8_t selector) {
        // Records are 8 bytes long, so record 2 starts at 16; the first word packs the hit code 9
        // above the selector byte.
        m.patch_rom(RECORDS + 16, {static_cast<uint16_t>(0x0900 | selector), 0x1122, 0x3344, 0x0001});
    }
};

TEST(MoveRowActions, RowStepActsOnTheRowOfByte167) {
    for (uint8_t acted : {0, 1}) {
        Rows r;
        r.record_2(0);
        r.m.write8(P1 + 167, acted);
        r.m.write8(TABLE + 26 * acted + 2, 3);     // kind 3
        r.m.write16(TABLE + 26 * acted + 10, 2);   // record 2
        ASSERT_TRUE(r.m.call(ROW_STEP));
        ASSERT_EQ(r.calls.size(), 1u);
        EXPECT_EQ(r.calls[0].target, KIND_HANDLER);
        // A0 arrives just behind the record word at +10, and D2 holds the kind scaled to a long
        // offset, 3 * 4 = 12.
        EXPECT_EQ(r.a0_at_handler, TABLE + 26u * acted + 12);
        EXPECT_EQ(r.d2_at_handler, 12u);
        EXPECT_EQ(r.m.read8(P1 + 167), acted + 1);
        EXPECT_EQ(r.m.read32(P1 + 202), 1u);
        EXPECT_EQ(r.m.read8(P1 + 180), 9);
        EXPECT_EQ(r.m.read32(P1 + 190), 0xAABBCCDDu);
    }
}

TEST(MoveRowActions, AttackRecordBySelector) {
    // Zero sends the value to +194, nonzero to +198; $80 beside 1 shows that the whole selector
    // byte decides, not one bit of it.
    for (uint8_t selector : {0, 1, 0x80}) {
        Rows r;
        r.record_2(selector);
        r.m.write8(P1 + 168, 1);
        r.m.write8(P1 + 169, 1);
        // Both longs start out nonzero because the one not chosen must be cleared, not left alone.
        r.m.write32(P1 + 194, 0x5555);
        r.m.write32(P1 + 198, 0x6666);
        r.m.write16(0x102100, 2);
        r.m.a(0) = 0x102100;
        ASSERT_TRUE(r.m.call(LOAD_RECORD));
        EXPECT_EQ(r.m.read32(P1 + 194), selector ? 0u : 0x11223344u);
        EXPECT_EQ(r.m.read32(P1 + 198), selector ? 0x11223344u : 0u);
        EXPECT_EQ(r.m.read8(P1 + 168), 0);
        EXPECT_EQ(r.m.read8(P1 + 169), 0);
        EXPECT_EQ(r.m.a(0), 0x102102u);
        EXPECT_EQ(r.m.a(1), RECORDS + 16 + 6);
        EXPECT_EQ(r.m.d(1) & 0xFF, selector);
        // The low word is the bits index as an offset, 1 * 4; the high word is still that of the
        // value $11223344.
        EXPECT_EQ(r.m.d(0), 0x11220004u);
    }
}

TEST(MoveRowActions, ActionParameterList) {
    struct Case {
        uint8_t facing;
        int16_t x, height;
        uint16_t x_after, height_after;
    };
    // A nonzero facing subtracts x, $01 as well as $80: 100 - 5 = 95. Height is added whatever the
    // facing: 50 - 3 = 47.
    const Case cases[] = {{0x00, 5, 0, 105, 50}, {0x80, 5, 0, 95, 50}, {0x01, 5, -3, 95, 47}, {0x80, 0, 7, 100, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << c.x << " " << c.height);
        Rows r;
        r.m.write8(P1 + 88, c.facing);
        r.m.write16(P1 + 32, 100);
        r.m.write16(P1 + 40, 50);
        const uint32_t block = 0x102100;
        r.m.write16(block, 0x0077);
        r.m.write32(block + 2, 0x00018000);
        r.m.write32(block + 6, 0xFFFF8000);
        r.m.write16(block + 10, static_cast<uint16_t>(c.x));
        r.m.write16(block + 12, static_cast<uint16_t>(c.height));
        r.m.a(0) = block;
        ASSERT_TRUE(r.m.call(APPLY));
        EXPECT_EQ(r.m.read16(P1 + 96), 0x0077);
        EXPECT_EQ(r.extra, (std::vector<uint32_t>{0x00018000, 0xFFFF8000}));
        EXPECT_EQ(r.m.read16(P1 + 32), c.x_after);
        EXPECT_EQ(r.m.read16(P1 + 40), c.height_after);
        EXPECT_EQ(r.m.a(0), block + 12);
        EXPECT_TRUE(r.m.read8(P1 + 127) & 0x40);
    }
}

TEST(MoveRowActions, PendingAndLatchedRowTests) {
    struct Case {
        bool latched;
        uint8_t flags110, acted, row, b174, anim;
        uint32_t d0;
        uint8_t b174_after;
    };
    // D0 = 0, with Z set to match, means a row is pending: bit 2 of +110 is set and +167 is below
    // +187 as signed bytes, so $80 (-128) is below 0 while $7F is not below $80. The latched test
    // also needs +174 nonzero, and bit 5 of +126 sets that byte to 1.
    const Case cases[] = {
        {false, 0x04, 0, 1, 0, 0, 0, 0},    {false, 0x04, 1, 1, 0, 0, 1, 0},    {false, 0x00, 0, 1, 0, 0, 1, 0},
        {false, 0x04, 0x80, 0, 0, 0, 0, 0}, {true, 0x04, 0, 1, 1, 0, 0, 1},     {true, 0x04, 0, 1, 0, 0, 1, 0},
        {true, 0x04, 0, 1, 0, 0x20, 0, 1},  {true, 0x00, 0, 1, 1, 0, 1, 1},     {true, 0x04, 2, 1, 1, 0, 1, 1},
        {true, 0x04, 0x80, 0, 1, 0, 0, 1},  {true, 0x04, 0x7F, 0x80, 1, 0, 1, 1}, {false, 0x04, 0x7F, 0x80, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latched << " " << int(c.flags110) << " " << int(c.acted) << " "
                                        << int(c.row) << " " << int(c.b174) << " " << int(c.anim));
        Rows r;
        r.m.write8(P1 + 110, c.flags110);
        r.m.write8(P1 + 167, c.acted);
        r.m.write8(P1 + 187, c.row);
        r.m.write8(P1 + 174, c.b174);
        r.m.write8(P1 + 126, c.anim);
        ASSERT_TRUE(r.m.call(c.latched ? LATCHED : PENDING));
        EXPECT_EQ(r.m.d(0), c.d0);
        EXPECT_EQ(ccr() & 0x04, c.d0 ? 0 : 0x04);
        EXPECT_EQ(r.m.read8(P1 + 174), c.b174_after);
        EXPECT_EQ(r.calls[0].return_address, c.latched ? 0x034B60u : 0x034B30u);
    }
}

}  // namespace
