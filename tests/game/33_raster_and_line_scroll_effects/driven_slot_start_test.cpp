// The driven slots' start routines and load_driven_slot_params: the parameter record of the
// slot's type loaded into the block, the raster record moved to the type's line, the type's
// slot pieces created in order, and the settle handler installed; and the entries inside their
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100C00;
constexpr uint32_t CREATE_TASK = 0x00126E, MOVE_RASTER_RECORD = 0x0023CA;
constexpr uint32_t PARAM_TABLE = 0x010F80, RECORDS = 0x108800;
constexpr uint32_t SETTLE_HANDLER = 0x0001102C;
constexpr uint32_t RASTER_RECORDS = 0x1056D4;

struct Child {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Child&) const = default;
};

void PrintTo(const Child& c, std::ostream* os) {
    *os << std::hex << "{$" << c.handler << " pri $" << c.priority << " parent $" << c.parent << "}";
}

// A parameter record per type in work RAM, each a little different, and the ROM table pointing
// at them.
uint32_t record_of(int type) { return RECORDS + 0x20 * static_cast<uint32_t>(type); }

void put_records(GameMachine& m) {
    std::vector<uint16_t> table;
    for (int type = 0; type < 8; ++type) {
        table.push_back(static_cast<uint16_t>(record_of(type) >> 16));
        table.push_back(static_cast<uint16_t>(record_of(type)));
        const uint32_t r = record_of(type);
        const uint16_t t = static_cast<uint16_t>(type);
        m.write32(r, 0x11223300u + t);
        const uint16_t words[] = {static_cast<uint16_t>(5 + t), 3, static_cast<uint16_t>(0x78 + t), 0x0123,
                                  0x0045, 0x0A0B, 0x0010, 0x0008};
        for (int i = 0; i < 8; ++i) m.write16(r + 4 + 2 * static_cast<uint32_t>(i), words[i]);
    }
    m.patch_rom(PARAM_TABLE, table);
}

struct MoveCall {
    uint16_t line, slot;
    uint32_t kind;
    bool operator==(const MoveCall&) const = default;
};

TEST(DrivenSlotStart, EachTypeLoadsItsRecordCreatesItsPiecesAndSettles) {
    struct Case {
        uint32_t entry;
        int type;
        std::vector<Child> children;
    };
    const Case cases[] = {
        {0x010E08, 1, {}},
        {0x010E1A, 2, {}},
        {0x010E2C, 3, {{0x0112E8, 0x5011, SLOT}, {0x011316, 0x5012, SLOT}}},
        {0x010E62, 4, {{0x0113C8, 0x5021, SLOT}, {0x0113FC, 0x5022, SLOT}}},
        {0x010E98, 5, {}},
        {0x010EAA, 6, {}},
        {0x010EBC, 7, {{0x011214, 0x5031, SLOT}, {0x011240, 0x5032, SLOT}, {0x01126C, 0x5033, SLOT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameMachine m;
        put_records(m);
        std::vector<Child> children;
        std::vector<MoveCall> moves;
        // create_task finds no free block (D7 left as it was): the start carries on regardless.
        m.stand_in(CREATE_TASK, [&](GameMachine& g) {
            children.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        });
        m.stand_in(MOVE_RASTER_RECORD, [&](GameMachine& g) {
            moves.push_back({static_cast<uint16_t>(g.d(7)), static_cast<uint16_t>(g.d(6)), g.d(5)});
        });
        m.a(4) = SLOT;
        m.write16(SLOT + 68, 2);
        for (uint32_t field = 32; field < 44; field += 2) m.write16(SLOT + field, 0x7777);
        m.write32(SLOT, c.entry);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(SLOT), SETTLE_HANDLER);
        EXPECT_EQ(m.read16(SLOT + 128), c.type);
        EXPECT_EQ(children, c.children);
        EXPECT_EQ(moves, (std::vector<MoveCall>{{static_cast<uint16_t>(0x78 + c.type), 2, 4}}));
        EXPECT_EQ(m.read32(SLOT + 76), 0x11223300u + static_cast<uint32_t>(c.type));
        EXPECT_EQ(m.read16(SLOT + 72), 5 + c.type);
        EXPECT_EQ(m.read16(SLOT + 74), 3);
        EXPECT_EQ(m.read16(SLOT + 70), 0x78 + c.type);
        // Only the integer words come from the record: the fractions and the height are 0.
        EXPECT_EQ(m.read32(SLOT + 32), 0x01230000u);
        EXPECT_EQ(m.read32(SLOT + 36), 0x00450000u);
        EXPECT_EQ(m.read32(SLOT + 40), 0u);
        EXPECT_EQ(m.read16(SLOT + 130), 0x0045);
        EXPECT_EQ(m.read16(SLOT + 90), 0x0A0B);
        EXPECT_EQ(m.read16(SLOT + 92), 0x0010);
        EXPECT_EQ(m.read16(SLOT + 94), 0x0008);
        EXPECT_EQ(m.read16(SLOT + 84), 0xFF40);  // 16 x 3 - 240
        for (uint32_t field : {80u, 82u, 86u, 88u}) EXPECT_EQ(m.read16(SLOT + field), 0xFFFF) << field;
    }
}

TEST(DrivenSlotStart, ExtentWrapsAtSixteenBits) {
    struct Case {
        uint16_t rows, extent;
    };
    for (const Case& c : {Case{0, 0xFF10}, Case{15, 0x0000}, Case{0x1000, 0xFF10}, Case{0xFFFF, 0xFF00}}) {
        SCOPED_TRACE(c.rows);
        GameMachine m;
        put_records(m);
        m.write16(record_of(5) + 6, c.rows);
        m.stand_in(MOVE_RASTER_RECORD);
        m.a(4) = SLOT;
        m.write16(SLOT + 128, 5);
        ASSERT_TRUE(m.call(0x010F04));
        EXPECT_EQ(m.read16(SLOT + 84), c.extent);
        EXPECT_EQ(m.read16(SLOT + 74), c.rows);
        EXPECT_EQ(m.a(0), record_of(5) + 20) << "A0 just past the record";
        EXPECT_EQ(m.d(5), 4u);
    }
}

// With the real move_raster_record: the slot's record is moved to the type's line; a slot
// without a record leaves the list as it was, and the start still completes.
TEST(DrivenSlotStart, MovesTheSlotsRasterRecordWhenThereIsOne) {
    for (uint16_t slot : {uint16_t{1}, uint16_t{3}}) {
        SCOPED_TRACE(slot);
        GameMachine m;
        put_records(m);
        // Head (a display list, kind 0) at line 8, slot 1 (kind 4) at line 300, and the end
        // record with the highest key, which ends the walk that links a record in.
        const uint16_t list[] = {8,      14,     0xFFFF, 0, 0,      0x0010, 0x5762,
                                 300,    28,     0,      1, 4,      0x0010, 0x0C00,
                                 0xFFFF, 0xFFFF, 14,     7, 0xFFFF, 0,      0};
        for (int i = 0; i < 21; ++i) m.write16(RASTER_RECORDS + 2 * static_cast<uint32_t>(i), list[i]);
        m.write16(0x105760, 28);
        m.a(4) = SLOT;
        m.write16(SLOT + 68, slot);
        ASSERT_TRUE(m.call(0x010E1A));
        EXPECT_EQ(m.read32(SLOT), SETTLE_HANDLER);
        EXPECT_EQ(m.read16(SLOT + 70), 0x7A);
        EXPECT_EQ(m.read16(RASTER_RECORDS + 14), slot == 1 ? 0x7A : 300);
        EXPECT_EQ(m.read16(RASTER_RECORDS), 8);
        EXPECT_EQ(m.read16(RASTER_RECORDS + 2), 14);
    }
}

TEST(DrivenSlotStartInnerEntries, RunWhatTheirWordsSay) {
    {  // $010E0C: ORI.L into D0, then the settle handler without any load.
        GameMachine m;
        m.a(4) = SLOT;
        m.d(0) = 0x0000000F;
        m.write16(SLOT + 128, 0x3333);
        ASSERT_TRUE(m.call(0x010E0C));
        EXPECT_EQ(m.d(0), 0x610000FFu);
        EXPECT_EQ(m.read32(SLOT), SETTLE_HANDLER);
        EXPECT_EQ(m.read16(SLOT + 128), 0x3333);
    }
    {  // $010EF2: 8 added to the byte at A3 + D2.L + 12, then the third piece with A6, D7, D6 as found.
        GameMachine m;
        m.a(4) = SLOT;
        m.a(3) = 0x100D00;
        m.d(2) = 0x10;
        m.a(6) = 0x0ABCDE;
        m.d(6) = 0x600D;
        m.d(7) = 0x1234;
        m.write8(0x100D1C, 0xFC);
        std::vector<Child> children;
        m.stand_in(CREATE_TASK, [&](GameMachine& g) {
            children.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        });
        ASSERT_TRUE(m.call(0x010EF2));
        EXPECT_EQ(m.read8(0x100D1C), 0x04);
        EXPECT_EQ(children, (std::vector<Child>{{0x0ABCDE, 0x1234, 0x600D}}));
        EXPECT_EQ(m.read32(SLOT), SETTLE_HANDLER);
    }
    {  // $010F06: D0 ORed with $D040D040 is the table offset (a negative word reads below it).
        GameMachine m;
        m.a(4) = SLOT;
        m.d(0) = 0;
        m.stand_in(MOVE_RASTER_RECORD);
        // $010F80 + $D040 as a signed word is $00DFC0: point the long there at a record.
        put_records(m);
        m.patch_rom(0x00DFC0, {static_cast<uint16_t>(record_of(6) >> 16), static_cast<uint16_t>(record_of(6))});
        ASSERT_TRUE(m.call(0x010F06));
        EXPECT_EQ(m.read32(SLOT + 76), 0x11223306u);
    }
}

}  // namespace
