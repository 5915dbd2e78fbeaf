// The raster-slot handlers entered at later words: handler b from its multiply, from inside its
// table read and at its release; handler b's routine list and handler a's table read run as
// decodes into handler a; and the entries inside the stage table, which run the ROM's table
// bytes (stand-in words here that fit each entry's count, cost and register changes).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100A00;
constexpr uint32_t DISPLAY_SLOT_MASK = 0x1051E2, SPRITE_PASS_ENABLE = 0x1051EE;
constexpr uint32_t FLOW_SELECTOR = 0x10562C, PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t STAGE_TABLE = 0x010168, PALETTE_TABLE = 0x010210, PALETTE_ROUTINES = 0x010248;

GameMachine& handler_task(GameMachine& m) {
    m.a(4) = TASK;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    return m;
}

TEST(RasterSlotHandlerB, FromTheMultiplyTheIndexIsD0AsFound) {
    GameMachine m;
    handler_task(m);
    std::vector<uint16_t> table(48, 0x0000);
    table[7] = 0x0001;  // byte 15 = $010177: routine 1
    m.patch_rom(STAGE_TABLE, table);
    m.d(0) = 0xFFFF0002;  // the stage number as the code before would leave it
    m.write16(FLOW_SELECTOR, 3);
    m.write8(DISPLAY_SLOT_MASK, 0);  // not tested from here
    const Counters before = counters();
    m.run_block(0x010134);
    expect_added(before, 118, 9);
    EXPECT_EQ(m.pc(), 0x010270u);
    EXPECT_EQ(m.read32(m.a(7)), 0x01014Eu);
    EXPECT_EQ(m.d(0) & 0xFFFF, 15u);
    EXPECT_EQ(m.d(1), 4u);
}

TEST(RasterSlotHandlerB, TableReadEntryDoublesD1Once) {
    GameMachine m;
    handler_task(m);
    m.a(6) = 0x106101;
    m.write8(0x106100, 0x02);
    m.d(1) = 0x00000002;  // x 2 = 4: the second routine of the list
    const Counters before = counters();
    m.run_block(0x010142);
    expect_added(before, 56, 4);
    EXPECT_EQ(m.a(6), 0x106100u);
    EXPECT_EQ(m.read8(0x106100), 0x43);
    EXPECT_EQ(m.pc(), 0x010270u);
    EXPECT_EQ(m.read32(m.a(7)), 0x01014Eu);
}

TEST(RasterSlotHandlerB, ReleaseEntryCopiesClearsAndReleases) {
    GameMachine m;
    handler_task(m);
    m.write8(TASK + 126, 4);
    m.write8(TASK + 64, 0);
    m.write8(DISPLAY_SLOT_MASK, 0);
    const Counters before = counters();
    m.run_block(0x010156);
    expect_added(before, 68, 4);
    EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), 4);
    EXPECT_EQ(m.read8(TASK + 126), 0);
    EXPECT_EQ(m.read8(TASK + 64), 0xFF);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

TEST(RasterSlotHandlerA, RoutineListAndTableReadDecodes) {
    {
        SCOPED_TRACE("$0101C8, slots not ready: four ORs into D1, then the early rts");
        GameMachine m;
        handler_task(m);
        m.d(1) = 0x12345601;
        m.write8(DISPLAY_SLOT_MASK, 0x7F);
        const Counters before = counters();
        m.run_block(0x0101C8);
        expect_added(before, 68, 7);
        EXPECT_EQ(m.d(1), 0x123456F9u);
        EXPECT_EQ(m.d(0) & 0xFF, 0x7Fu);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
    {
        SCOPED_TRACE("$0101C8, slots ready: handler a calls the palette set's routine");
        GameMachine m;
        handler_task(m);
        m.patch_rom(PALETTE_TABLE, {0x0002, 0x0000});  // palette set 1: routine 2
        m.patch_rom(PALETTE_ROUTINES, {0x0001, 0x0260, 0x0001, 0x0260, 0x0001, 0x1A90});
        m.write8(DISPLAY_SLOT_MASK, 0x80);
        m.write16(PALETTE_SET_NUMBER, 0x0181);
        const Counters before = counters();
        m.run_block(0x0101C8);
        expect_added(before, 134, 14);
        EXPECT_EQ(m.pc(), 0x011A90u);
        EXPECT_EQ(m.read32(m.a(7)), 0x0101FAu);
        EXPECT_EQ(m.d(0) & 0xFFFF, 1u);
        EXPECT_EQ(m.d(1), 8u);
    }
    {
        SCOPED_TRACE("$0101EE: ori.b #$41,-(A2), then D1 doubled once");
        GameMachine m;
        handler_task(m);
        m.patch_rom(PALETTE_ROUTINES, {0x0001, 0x0260, 0x0001, 0x0260, 0x0001, 0x1A90});
        m.a(2) = 0x106010;
        m.d(1) = 4;
        const Counters before = counters();
        m.run_block(0x0101EE);
        expect_added(before, 56, 4);
        EXPECT_EQ(m.a(2), 0x10600Fu);
        EXPECT_EQ(m.read8(0x10600F), 0x41);
        EXPECT_EQ(m.pc(), 0x011A90u);
    }
}

// Stand-in words for the stage table from $010176 on: ORI.B/ANDI.B #imm,Dn (4 bytes, 8 cycles)
// and BTST D0,D0 (2 bytes, 6 cycles), laid out so that every entry decodes with the count,
// cost and register changes it has in the ROM.
void patch_stage_table_stand_in(GameMachine& m) {
    m.patch_rom(0x010176, std::vector<uint16_t>{
        0x0100, 0x0100, 0x0100, 0x0000, 0x0000, 0x0000, 0x0100, 0x0100,  // $010176
        0x0100, 0x0003, 0x0002, 0x0000, 0x0100, 0x0000, 0x0000, 0x0100,  // $010186: ori.b #2,D3
        0x0100, 0x0000, 0x0000, 0x0202, 0x0001, 0x0100, 0x0000, 0x0000,  // $01019C: andi.b #1,D2
        0x0100, 0x0100, 0x0000, 0x0100, 0x0000, 0x0000, 0x0100, 0x0001,  // $0101B4: ori.b #1,D1
        0x0001, 0x0100, 0x0100, 0x0000, 0x0000, 0x0100, 0x0003, 0x0101,  // $0101C2: ori.b #1,D3
        0x0100});
}

TEST(StageRasterIndexTableWords, DecodeIntoHandlerA) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;  // up to $0101D7
        int64_t cycles;
        uint8_t d1_or, d2_and, d3_or;
    };
    const Case cases[] = {
        {0x010176, 32, 226, 0xF9, 0x01, 0x03}, {0x010180, 28, 200, 0xF9, 0x01, 0x03},
        {0x010182, 28, 198, 0xF9, 0x01, 0x03}, {0x010184, 27, 192, 0xF9, 0x01, 0x03},
        {0x01018C, 24, 172, 0xF9, 0x01, 0x01}, {0x01018E, 24, 170, 0xF9, 0x01, 0x01},
        {0x010198, 20, 144, 0xF9, 0x01, 0x01}, {0x0101A0, 18, 128, 0xF9, 0xFF, 0x01},
        {0x0101A2, 17, 122, 0xF9, 0xFF, 0x01}, {0x0101A6, 16, 114, 0xF9, 0xFF, 0x01},
        {0x0101AA, 14, 102, 0xF9, 0xFF, 0x01}, {0x0101B2, 12, 86, 0xF9, 0xFF, 0x01},
        {0x0101C6, 5, 38, 0xF8, 0xFF, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        handler_task(m);
        patch_stage_table_stand_in(m);
        m.write8(DISPLAY_SLOT_MASK, 0x00);  // handler a returns at once: the changes stay visible
        m.d(1) = 0x11111100;
        m.d(2) = 0x222222FE;
        m.d(3) = 0x33333300;
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles + 12 + 24, c.instructions + 1 + 2);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.d(1), 0x11111100u | c.d1_or);
        EXPECT_EQ(m.d(2), 0x22222200u | (0xFEu & c.d2_and));
        EXPECT_EQ(m.d(3), 0x33333300u | c.d3_or);
    }
}

TEST(StageRasterIndexTableWords, SlotsReadyReachesTheCallAndReplaysClean) {
    for (const uint32_t entry : {0x010176u, 0x0101A2u, 0x0101C6u}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        handler_task(m);
        patch_stage_table_stand_in(m);
        m.patch_rom(PALETTE_TABLE, {0x0000});
        m.patch_rom(PALETTE_ROUTINES, {0x0001, 0x0260});
        m.write8(DISPLAY_SLOT_MASK, 0x80);
        m.run_block(entry);
        EXPECT_EQ(m.pc(), 0x010260u);
        EXPECT_EQ(m.read32(m.a(7)), 0x0101FAu);
        GameMachine replay;
        handler_task(replay);
        patch_stage_table_stand_in(replay);
        replay.write8(DISPLAY_SLOT_MASK, 0x80);
        expect_verified_block(replay, entry);
    }
}

}  // namespace
