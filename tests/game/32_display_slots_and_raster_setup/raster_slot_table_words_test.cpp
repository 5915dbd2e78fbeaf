// Entries inside the raster slot handlers' ROM tables: stage_raster_index_table runs as byte ORs,
// ANDs and bit tests over the routine list into raster_slot_handler_a, and palette_raster_routines
// as byte ORs into D1 that end in park_raster_task. The table words are the ROM's; the test image
// gets stand-ins that fit every decode stated of them (each entry's count, cost and net change).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SCROLL_BLOCK = 0x100A00, DISPLAY_SLOT_MASK = 0x1051E2, PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t RETURN_ADDRESS = 0x00ABCDE0, STACK = 0x10F000;

// Routine numbers 0-3 whose words decode as the stated strings from every entry of the table.
const std::vector<uint16_t> STAGE_INDEX_WORDS = {
    0x0100, 0x0100, 0x0000, 0x0001, 0x0100, 0x0000, 0x0100, 0x0000,
    0x0100, 0x0100, 0x0100, 0x0100, 0x0000, 0x0100, 0x0003, 0x0102,
    0x0100, 0x0100, 0x0000, 0x0100, 0x0000, 0x0100, 0x0100, 0x0100,
    0x0000, 0x0100, 0x0202, 0x0001, 0x0100, 0x0000, 0x0100, 0x0100,
    0x0100, 0x0000, 0x0100, 0x0100, 0x0001, 0x0001, 0x0001, 0x0100,
    0x0000, 0x0100, 0x0100, 0x0100, 0x0100, 0x0003, 0x0101, 0x0100,
};

// Six routine addresses; entry 2 is the ROM's $011A90, the others are chosen so that the low
// bytes OR together to $FE over entries 0-5, 2-5 and 3-5 alike.
const std::vector<uint16_t> PALETTE_ROUTINE_WORDS = {0x0001, 0x0260, 0x0001, 0x0270, 0x0001, 0x1A90,
                                                     0x0001, 0x1AB0, 0x0001, 0x0A4E, 0x0001, 0x0260};

void prepare(GameMachine& m, uint8_t mask) {
    m.patch_rom(0x010168, STAGE_INDEX_WORDS);
    m.patch_rom(0x010248, PALETTE_ROUTINE_WORDS);
    m.d(0) = 0xA0A0A0A0;
    m.d(1) = 0x10101010;
    m.d(2) = 0xF2F2F2F2;
    m.d(3) = 0x30303030;
    m.a(0) = 0x106000;
    m.a(4) = SCROLL_BLOCK;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
    m.write8(DISPLAY_SLOT_MASK, mask);
}

// D1, D2 and D3 after the string: (before AND keep) OR set, per register.
struct Net {
    uint8_t d1_or, d2_and, d3_or;
};
constexpr Net WITH_D2{0xF9, 0x01, 0x03}, WITH_D2_D3_1{0xF9, 0x01, 0x01}, D1_D3{0xF9, 0xFF, 0x01};

TEST(RasterSlotTableWords, StageIndexWordsRunIntoHandlerA) {
    struct Case {
        uint32_t entry;
        int64_t cycles;  // up to $0101D7
        uint64_t instructions;
        Net net;
    };
    const Case cases[] = {
        {0x01016C, 248, 35, WITH_D2},      {0x01016E, 242, 34, WITH_D2},
        {0x010170, 240, 34, WITH_D2},      {0x010190, 164, 23, WITH_D2_D3_1},
        {0x010194, 156, 22, WITH_D2_D3_1}, {0x010196, 150, 21, WITH_D2_D3_1},
        {0x01019C, 136, 19, WITH_D2_D3_1}, {0x01019E, 130, 18, D1_D3},
        {0x0101AC, 100, 14, D1_D3},        {0x0101AE, 94, 13, D1_D3},
        {0x0101B0, 88, 12, D1_D3},         {0x0101C0, 52, 7, {0xF8, 0xFF, 0x01}},
        {0x0101C2, 46, 6, {0xF8, 0xFF, 0x01}},          {0x0101C4, 44, 6, {0xF8, 0xFF, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        prepare(m, 0x7F);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        // Then handler a: its move.b, the bmi.s not taken and the rts.
        expect_added(start, c.cycles + 36, c.instructions + 3);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.d(0), 0xA0A0A07Fu);
        EXPECT_EQ(m.d(1), 0x10101000u | (0x10u | c.net.d1_or));
        EXPECT_EQ(m.d(2), 0xF2F2F200u | (0xF2u & c.net.d2_and));
        EXPECT_EQ(m.d(3), 0x30303000u | (0x30u | c.net.d3_or));
        expect_registers_kept(before, {0, 1, 2, 3});

        GameMachine replay;
        prepare(replay, 0x7F);
        expect_verified_block(replay, c.entry);
    }
}

TEST(RasterSlotTableWords, StageIndexWordsThenHandlerACallsItsRoutine) {
    GameMachine m;
    prepare(m, 0x80);
    m.write16(PALETTE_SET_NUMBER, 2);
    m.patch_rom(0x010212, {0x0200});  // palette set 2: routine 2
    const Counters start = counters();
    m.run_block(0x0101C4);
    expect_added(start, 44 + 102, 6 + 10);
    EXPECT_EQ(m.pc(), 0x011A90u);
    EXPECT_EQ(m.read32(m.a(7)), 0x0101FAu);
    EXPECT_EQ(m.d(1), 8u) << "handler a clears D1 before the table read";
}

TEST(RasterSlotTableWords, PaletteRoutineWordsRunIntoParkRasterTask) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        bool moves_byte;  // $010252 starts with move.b (A0),(A5)
    };
    const Case cases[] = {
        {0x010248, 48 + 36, 6 + 2, false},
        {0x010250, 32 + 36, 4 + 2, false},
        {0x010252, 12 + 24 + 36, 1 + 3 + 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        prepare(m, 0);
        m.write8(0x106000, 0x5A);
        m.write8(0x108000, 0x00);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x00010266u);
        EXPECT_EQ(m.d(1), 0x101010FEu);
        EXPECT_EQ(m.read8(0x108000), c.moves_byte ? 0x5A : 0x00);
        expect_registers_kept(before, {1});

        GameMachine replay;
        prepare(replay, 0);
        expect_verified_block(replay, c.entry);
    }
}

}  // namespace
