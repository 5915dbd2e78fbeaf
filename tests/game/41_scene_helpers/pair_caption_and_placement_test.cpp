// apply_placement_record (a figure's position, speed, display attribute and action from its row)
// and start_pair_caption (the caption's message number by the pair of selectors).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PLACE = 0x022A22, PLACE_FROM_SUM = 0x022A2A, CAPTION = 0x022A58;
constexpr uint32_t START_MESSAGE = 0x022BCC, CAPTION_TABLE = 0x022A7E;
constexpr uint32_t FIGHTER_INDEX = 0x10569A, SECOND_INDEX = 0x10569C, SHOWN = 0x1056A8, DELAY = 0x1056AA;
constexpr uint32_t TABLE = 0x100900;

// A row is four words: a base X, a signed distance, the display attribute and the action. The
// figure is placed at base plus distance, and its 16.16 speed is the distance times 2048, so 32
// steps of that speed add up to the distance. Row 2 gives 100 - 64 = 36 and -64 x 2048 =
// $FFFE0000.
TEST(FigurePlacement, RowSetsPositionSpeedAttributeAndAction) {
    struct Case {
        uint16_t row, x, dx;
        uint32_t speed;
        uint16_t x_after;
    };
    for (const Case& c : {Case{0, 100, 64, 0x00020000, 164}, Case{2, 100, 0xFFC0, 0xFFFE0000, 36},
                          Case{3, 10, 1, 0x00000800, 11}, Case{1, 5, 0xFFFF, 0xFFFFF800, 4},
                          Case{4, 0, 0x7FFF, 0x03FFF800, 0x7FFF}}) {
        SCOPED_TRACE(c.row);
        GameMachine m;
        Services s;
        object_machine(m, s);
        const uint32_t at = TABLE + 8u * c.row;
        m.write16(at, c.x);
        m.write16(at + 2, c.dx);
        m.write16(at + 4, 0x2345);
        m.write16(at + 6, 0x0199);
        m.write16(TASK + 128, c.row);
        // Position and speed start with every fraction bit set, so a routine that wrote only the
        // upper words would leave visible remains.
        m.write32(TASK + POS_X, 0x7777FFFF);
        m.write32(TASK + SPEED_X, 0xFFFFFFFF);
        m.a(1) = TABLE;
        m.d(7) = 0xCAFEF00D;
        const Counters before = counters();
        m.run_block(PLACE);
        expect_added(before, 196, 16);
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x022A56}));
        EXPECT_EQ(m.read32(TASK + POS_X), static_cast<uint32_t>(c.x_after) << 16) << "fraction word 0";
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.speed);
        EXPECT_EQ(m.read32(TASK + SPEED_X) & 0x7FF, 0u);
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x2345);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x0199u);
        EXPECT_EQ(m.d(1), c.speed);
        EXPECT_EQ(m.a(1), at + 8) << "just past the row";
        EXPECT_EQ(m.d(7), 0xCAFEF00Du);
        EXPECT_TRUE(m.read8(TASK + OBJECT_FLAGS) & 0x40);
    }
}

// D1 = $18 selects the fourth 8-byte row, while the row word in the task is 0, so reading that
// word here would pick the wrong row. The result is 50 - 32 = 18, with speed -32 x 2048 =
// $FFFF0000. This entry runs three instructions fewer than PLACE.
TEST(FigurePlacement, LaterEntryAddsD1ToTheTable) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write16(TABLE + 0x18, 50);
    m.write16(TABLE + 0x1A, 0xFFE0);
    m.write16(TASK + 128, 0);
    m.a(1) = TABLE;
    m.d(1) = 0x18;
    const Counters before = counters();
    m.run_block(PLACE_FROM_SUM);
    expect_added(before, 168, 13);
    EXPECT_EQ(m.read16(TASK + POS_X), 18);
    EXPECT_EQ(m.read32(TASK + SPEED_X), 0xFFFF0000u);
}

TEST(FigurePlacement, HighWordOfD1OnEntryDoesNotReachTheRowOrTheSpeed) {
    // D1 is cleared before each word load: whatever it held comes into neither the row address
    // nor the speed, whose low 11 bits stay 0. The later entry takes D1 as a whole long offset
    // (here -8: the row in front of A1).
    struct Case {
        uint32_t entry, d1, a1;
        int cycles, instructions;
    };
    for (const Case& c : {Case{PLACE, 0x12340000, TABLE, 196, 16}, Case{PLACE, 0xFFFFFFFF, TABLE, 196, 16},
                          Case{PLACE_FROM_SUM, 0xFFFFFFF8, TABLE + 16, 168, 13}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " d1 " << c.d1);
        GameMachine m;
        Services s;
        object_machine(m, s);
        // All three cases must end at row 1: PLACE through the row word 1, the later entry through
        // TABLE + 16 - 8. X is then 300 - 16 = 284.
        m.write16(TABLE + 8, 300);
        m.write16(TABLE + 10, 0xFFF0);
        m.write16(TABLE + 12, 0x0011);
        m.write16(TABLE + 14, 0x0022);
        m.write16(TASK + 128, 1);
        m.a(1) = c.a1;
        m.d(1) = c.d1;
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read32(TASK + POS_X), 284u << 16);
        EXPECT_EQ(m.read32(TASK + SPEED_X), 0xFFFF8000u) << "-16 x 2048";
        EXPECT_EQ(m.a(1), TABLE + 16);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x0022u);
    }
}

// The table holds one byte per pair, 16 to each first selector, both counted from 1: index =
// (fighter - 1) x 16 + second - 1. The pair 3,5 gives 32 + 4 = 36. Nothing limits the selectors,
// so 2,0 lands on 15, the same entry as 1,16.
TEST(PairCaption, MessageNumberByThePairAndTheMessageShownFromItsStart) {
    struct Case {
        uint16_t fighter, second;
        uint32_t index;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{1, 16, 15}, Case{3, 5, 36}, Case{10, 16, 159}, Case{2, 0, 15}}) {
        SCOPED_TRACE(testing::Message() << c.fighter << "," << c.second);
        GameMachine m;
        Services s;
        object_machine(m, s);
        std::vector<uint16_t> table(80);
        // Entry i holds $80 + i, cut to a byte, packed two to a word with the even index in the
        // high byte. Values from $80 up would expose a sign extension of the number.
        for (uint32_t i = 0; i < 160; ++i)
            table[i / 2] = static_cast<uint16_t>(table[i / 2] | ((0x80 + i) & 0xFF) << (i % 2 ? 0 : 8));
        m.patch_rom(CAPTION_TABLE, table);
        std::vector<uint32_t> started;
        m.stand_in(START_MESSAGE, [&](GameMachine& g) {
            started.push_back(g.d(6) << 16 | (g.d(7) & 0xFFFF));
            EXPECT_EQ(g.d(7) >> 8, 0u) << "the number zero-extended";
            g.write16(SHOWN, 9);
            g.write8(DELAY, 9);
        });
        m.write16(FIGHTER_INDEX, c.fighter);
        m.write16(SECOND_INDEX, c.second);
        m.d(7) = 0xFFFFFFFF;
        m.d(6) = 0xFFFFFFFF;
        m.write8(DELAY + 1, 0x66);
        ASSERT_TRUE(m.call(CAPTION));
        EXPECT_EQ(started, (std::vector<uint32_t>{(0x80 + c.index) & 0xFF}));
        EXPECT_EQ(m.read16(SHOWN), 0);
        EXPECT_EQ(m.read8(DELAY), 0);
        EXPECT_EQ(m.read8(DELAY + 1), 0x66) << "the delay is a byte";
    }
}

}  // namespace
