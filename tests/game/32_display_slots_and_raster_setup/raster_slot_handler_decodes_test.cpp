// Entries of the slot handlers' stretch that start inside an instruction or inside a table: the
// words decode as other instructions until they fall into step with a handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SCROLL_BLOCK = 0x100A00, DISPLAY_SLOT_MASK = 0x1051E2, PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t RETURN_ADDRESS = 0x00ABCDE0, STACK = 0x10F000;
constexpr uint32_t BUFFER = 0x106000;  // A0, A2, A6 point into it

void prepare(GameMachine& m, uint8_t mask) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11111111u * static_cast<uint32_t>(r);
    m.a(0) = BUFFER + 0x100;
    m.a(2) = BUFFER + 0x200;
    m.a(6) = BUFFER + 0x300;
    m.a(4) = SCROLL_BLOCK;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
    m.write8(DISPLAY_SLOT_MASK, mask);
}

void put_rom_byte(GameMachine& m, uint32_t address, uint8_t value) {
    const uint16_t word = m.read16(address & ~1u);
    m.patch_rom(address & ~1u, {static_cast<uint16_t>(address & 1 ? (word & 0xFF00) | value
                                                                   : (word & 0x00FF) | value << 8)});
}

// The words of stage_raster_routines run as ANDs into memory through A0 and ORs into D1, then
// handler a returns at once (bit 7 clear) or goes on to its call.
TEST(RasterSlotHandlerDecodes, RoutineListWordsRunIntoHandlerA) {
    struct Case {
        const char* what;
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t pre_decrement;  // A0 lowered by 2 and the word there masked to bit 0
        bool indexed;            // the word at A0 + D0 - 48 masked to bit 0
        uint32_t d1;             // the ORs that the routine list's words make
    };
    const Case cases[] = {
        {"$0101CA: two ANDs, ori.b #$68", 0x0101CA, 84, 6, 2, true, 0x11111179},
        {"$0101CC: three ORs, $70 $D0 $68", 0x0101CC, 60, 6, 0, false, 0x111111F9},
        {"$0101CE: one AND, ori.b #$68", 0x0101CE, 66, 5, 0, true, 0x11111179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x7F);
        m.d(0) = 0x40;
        m.write16(BUFFER + 0x100 - 2, 0xFFFF);
        m.write16(BUFFER + 0x100 - c.pre_decrement + 0x40 - 48, 0xFFFF);
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(0), BUFFER + 0x100 - c.pre_decrement);
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.read16(BUFFER + 0x100 - 2), c.pre_decrement ? 0x0001 : 0xFFFF);
        EXPECT_EQ(m.read16(BUFFER + 0x100 - c.pre_decrement + 0x40 - 48), c.indexed ? 0x0001 : 0xFFFF);
        EXPECT_EQ(m.d(0), 0x7Fu);
    }
}

// $0101D2 and $0101D6 end in an AND that clears N, so handler a's bmi.s never goes on.
TEST(RasterSlotHandlerDecodes, EntriesBeforeHandlerAAlwaysReturn) {
    struct Case {
        const char* what;
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint8_t bset_byte;  // the byte at A0 afterwards
    };
    const Case cases[] = {
        {"$0101D2: bset #1,(A0) first", 0x0101D2, 60, 4, 0x02},
        {"$0101D6: only the AND", 0x0101D6, 44, 3, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0xFF);
        m.a(0) = 0x10A000;
        m.write8(0x10A000, 0);
        m.write16(0x10A000 - 11806, 0xFFFF);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.read16(0x10A000 - 11806), 0x102D);
        EXPECT_EQ(m.read8(0x10A000), c.bset_byte);
        expect_registers_kept(before, {});
        EXPECT_EQ(m.read32(SCROLL_BLOCK), 0u) << "no routine ran";
    }
}

// Inside the first instructions of both handlers: ADDA.L -(A2),A0, then the handler's bmi.s
// decides on the N flag found.
TEST(RasterSlotHandlerDecodes, AddaDecodeThenTheBranchOnTheFlagFound) {
    // N clear returns, with V set too (the branch tests N alone).
    for (uint8_t flags : {uint8_t{0x00}, uint8_t{0x02}})
    for (uint32_t entry : {0x010128u, 0x0101DAu}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry << " flags " << int(flags));
        GameMachine m;
        prepare(m, 0xFF);  // not read: the move.b lies before the entry
        m.write32(BUFFER + 0x200 - 4, 0x00000010);
        set_ccr(m, flags);
        const Counters start = counters();
        m.run_block(entry);
        expect_added(start, 40, 3);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(2), BUFFER + 0x200 - 4);
        EXPECT_EQ(m.a(0), BUFFER + 0x110);
        EXPECT_EQ(m.d(0), 0u) << "D0 as found";
    }
    {
        SCOPED_TRACE("$0101DA with N and V set: handler a from the palette-set read");
        GameMachine m;
        prepare(m, 0);
        m.write16(PALETTE_SET_NUMBER, 0x0005);
        put_rom_byte(m, 0x010215, 2);
        set_ccr(m, 0x0A);
        const Counters start = counters();
        m.run_block(0x0101DA);
        expect_added(start, 106, 10);
        EXPECT_EQ(m.pc(), 0x011A90u);
        EXPECT_EQ(m.read32(m.a(7)), 0x0101FAu);
        EXPECT_EQ(m.d(1), 8u);
    }
}

// Inside handler b's index arithmetic: the D0 found becomes the index (or is multiplied).
TEST(RasterSlotHandlerDecodes, DecodesInHandlerBUseTheIndexFound) {
    {
        SCOPED_TRACE("$010136 with D0.w = 7: byte $01016F; ori.b #$2D,D6");
        GameMachine m;
        prepare(m, 0x80);
        m.d(0) = 7;
        m.d(6) = 0;
        m.d(3) = 0x33333301;
        m.a(4) = 0x108000;  // A4 - 12223 lies in work RAM
        m.write8(0x108000 - 12223, 0x20);
        put_rom_byte(m, 0x01016F, 1);
        const Counters start = counters();
        m.run_block(0x010136);
        expect_added(start, 80, 8);
        EXPECT_EQ(m.pc(), 0x010270u);
        EXPECT_EQ(m.read32(m.a(7)), 0x01014Eu);
        EXPECT_EQ(m.d(6), 0x2Du);
        EXPECT_EQ(m.d(3), 0x33333321u);
        EXPECT_EQ(m.d(1), 4u);
    }
    {
        SCOPED_TRACE("$010132: add.b -(A6),D3, then the D0 found times 6");
        GameMachine m;
        prepare(m, 0x80);
        m.d(0) = 0xFFFF0002;
        m.d(3) = 0x333333F0;
        m.write8(BUFFER + 0x300 - 1, 0x20);
        m.write16(0x10562C, 1);  // flow_selector
        put_rom_byte(m, 0x010168 + 13, 2);
        const Counters start = counters();
        m.run_block(0x010132);
        expect_added(start, 128, 10);
        EXPECT_EQ(m.pc(), 0x0108D0u);
        EXPECT_EQ(m.a(6), BUFFER + 0x300 - 1);
        EXPECT_EQ(m.d(3), 0x33333310u) << "byte add wraps";
        EXPECT_EQ(m.d(0), 13u);
    }
}

}  // namespace
