// Button command dispatch: the command number from the type's grid at 8 x direction code +
// button code, its routine from command_routine_table ($031F60).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t DISPATCH = 0x031EFA, BIT_CLEARS = 0x031F06, TABLE_ENTRY = 0x031EE8;
constexpr uint32_t GRID_TABLE = 0x057C80, GRID_TABLE_2 = 0x058018, ROUTINES = 0x031F60;
constexpr uint32_t GRID = 0x0FE000, GRID_2 = 0x0FE400, COMMAND = 0x0FF000;

struct Commands : Fighters {
    uint32_t d0_at_command = 0, d1_at_command = 0, a1_at_command = 0;
    Commands() {
        // Type 3's grids; command numbers: grid byte i = i & $FF (grid 2: $FF - i).
        m.patch_rom(GRID_TABLE + 12, {static_cast<uint16_t>(GRID >> 16), static_cast<uint16_t>(GRID)});
        m.patch_rom(GRID_TABLE_2 + 12, {static_cast<uint16_t>(GRID_2 >> 16), static_cast<uint16_t>(GRID_2)});
        std::vector<uint16_t> g, g2;
        for (int i = 0; i < 256; i += 2) {
            g.push_back(static_cast<uint16_t>(i << 8 | (i + 1)));
            g2.push_back(static_cast<uint16_t>((0xFF - i) << 8 | (0xFE - i)));
        }
        m.patch_rom(GRID, g);
        m.patch_rom(GRID_2, g2);
        // The routine longs of the commands the cases reach, each recorded by its address.
        for (uint32_t n : {40u, 41u, 42u, 43u, 47u, 0xD5u, 0xD7u}) {
            const uint32_t routine = COMMAND + 2 * n;
            m.patch_rom(ROUTINES + 4 * n, {static_cast<uint16_t>(routine >> 16), static_cast<uint16_t>(routine)});
            record(routine);
        }
        m.stand_in(0x0320D2, [this](GameMachine& g) {  // set_direction_bytes_by_facing: code 5
            g.d(0) = 5;
        });
        m.write16(P1 + 16, 3);
    }
};

TEST(ButtonCommandDispatch, GridByDirectionAndButtonThenTheCommandRoutine) {
    struct Case {
        uint8_t button;
        uint8_t posture;
        uint32_t command;
    };
    const Case cases[] = {{1, 0, 41}, {3, 0, 43}, {0, 0, 40}, {2, 1, 42}, {2, 2, 0xFF - 42}, {7, 3, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " " << int(c.posture));
        Commands t;
        t.m.write8(P1 + 130, c.button);
        t.m.write8(P1 + 224, c.posture);
        t.m.write8(P1 + 171, 9);
        t.m.write8(P1 + 170, 9);
        t.m.write8(P1 + 205, 0xFF);
        ASSERT_TRUE(t.m.call(DISPATCH));
        ASSERT_EQ(t.calls.size(), 1u);
        EXPECT_EQ(t.calls[0].target, COMMAND + 2 * c.command);
        EXPECT_EQ(t.calls[0].return_address, 0x031F48u);
        EXPECT_EQ(t.m.read8(P1 + 171), 0);
        EXPECT_EQ(t.m.read8(P1 + 170), 0);
        EXPECT_EQ(t.m.read8(P1 + 205), 0x1F);
    }
}

// Command numbers of 128 and more index forward: the number is zero-extended.
TEST(ButtonCommandDispatch, HighCommandNumbersIndexForward) {
    Commands t;
    t.m.write8(P1 + 130, 0);
    t.m.write8(P1 + 224, 2);  // grid 2 byte 40 = $D7
    ASSERT_TRUE(t.m.call(DISPATCH));
    ASSERT_EQ(t.calls.size(), 1u);
    EXPECT_EQ(t.calls[0].target, COMMAND + 2 * 0xD7u);
}

TEST(ButtonCommandDispatch, BitClearEntryTakesTheCallersD1) {
    Commands t;
    t.m.write8(P1 + 130, 1);
    t.m.write8(P1 + 205, 0x00);
    t.m.write8(P1 + 171, 9);
    t.m.d(1) = 0xE3;
    ASSERT_TRUE(t.m.call(BIT_CLEARS));
    EXPECT_EQ(t.m.read8(P1 + 205), 0x03);
    EXPECT_EQ(t.m.read8(P1 + 171), 9);
    ASSERT_EQ(t.calls.size(), 1u);
}

// Entered at the button table: stand-in words with the stated net effect (ORI.B #5,D1;
// SUBI.B #5,D1; ADDQ.B #6,D6; four ORI.B #0,D0), then the dispatch.
TEST(ButtonCommandDispatch, TableEntryRunsItsWordsIntoTheDispatch) {
    Commands t;
    t.m.patch_rom(TABLE_ENTRY, {0x0001, 0x0005, 0x0401, 0x0005, 0x5C06, 0x0000, 0x0000, 0x0000, 0x0000});
    t.m.d(1) = 0x0A;
    t.m.d(6) = 0xFC;
    t.m.write8(P1 + 205, 0xE5);
    t.m.write8(P1 + 130, 1);
    ASSERT_TRUE(t.m.call(TABLE_ENTRY));
    EXPECT_EQ(t.m.d(6), 0x02u);
    EXPECT_EQ(t.m.read8(P1 + 205), 0x05);
    ASSERT_EQ(t.calls.size(), 1u);
    EXPECT_EQ(t.calls[0].target, COMMAND + 2 * 41u);
}

}  // namespace
