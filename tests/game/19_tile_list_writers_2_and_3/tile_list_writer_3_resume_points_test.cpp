// sprite_writer_3's other resume points: entered on the set-up's extension words (which run as
// ORI instructions, then SUBA.L D6,A3 and the column head), at instruction boundaries inside the
// steps, and inside a step's DBF or BCC.W (ORI.B #$1A,D6, ORI.B #$00,D4, ORI.B #$40,D4).
#include <gtest/gtest.h>

#include "game_checks.h"
#include "tile_list_writer_3_fixture.h"

namespace {

using namespace writer3;

TEST(SpriteWriter3ResumePoints, EachEntryFinishesTheColumn) {
    const EntryCase cases[] = {
        {"$003F64: step 2, fourteen tiles", 0x003F64, 0x00, 100, 0x00, 0x1200, 28, 14, 14, 0, 1730, 184},
        {"$003FA6: tile byte under D0's high byte", 0x003FA6, 0x00, 100, 0x00, 0x5A00, 26, 13, 13, 0, 1580, 167},
        {"$003FC6: no load, D3 := 3", 0x003FC6, 0x00, 100, 0x00, 0x1200, 24, 12, 12, 2, 1520, 163},
        {"$004000 with C = 0", 0x004000, 0x00, 100, 0x00, 0x5A00, 22, 11, 11, 0, 1346, 142},
        {"$004000 with C = 1: D0 cleared", 0x004000, 0x01, 100, 0x00, 0x0000, 22, 11, 11, 0, 1352, 143},
        {"$004010: offset added to sprite_word as found", 0x004010, 0x00, 100, 0x00, 0x4700, 21, 10, 11, 0, 1300, 138},
        {"$004012: D0's byte added to sprite_word as found", 0x004012, 0x00, 100, 0x00, 0xC200, 21, 10, 10, 0, 1292, 137},
        {"$004088: load whatever D3 holds", 0x004088, 0x00, 100, 0x00, 0x1200, 16, 8, 8, 2, 1016, 109},
        {"$004102", 0x004102, 0x00, 100, 0x00, 0xC200, 11, 5, 5, 0, 682, 72},
        {"$004112: D0 as found", 0x004112, 0x00, 100, 0x00, 0x5A7E, 11, 5, 5, 0, 640, 68},
        {"$004122: D0 not cleared", 0x004122, 0x01, 100, 0x00, 0x5A00, 10, 5, 5, 0, 612, 64},
        {"$00413E: no +2", 0x00413E, 0x01, 100, 0x00, 0x5A7E, 9, 4, 4, 0, 526, 56},
        {"$004142", 0x004142, 0x00, 100, 0x00, 0x5A7E, 9, 4, 4, 0, 518, 55},
        {"$004160", 0x004160, 0x00, 100, 0x00, 0x4700, 7, 3, 4, 0, 446, 47},
        {"$0041D6: no load with D3 = 0", 0x0041D6, 0x00, 0, 0x00, 0x1200, 2, 1, 1, 0, 146, 16},
        {"$004202", 0x004202, 0x00, 100, 0x00, 0x5A7E, 1, 0, 0, 0, 30, 3},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        check_entry_case(c);
    }
}

// Inside a DBF: D3 := 3 without a load, the step takes the bits left in D1, D6.b |= $1A.
TEST(SpriteWriter3ResumePoints, InsideTheCountdownNoLoad) {
    GameMachine m;
    set_writer_3(m, 0x0300, 15, 0);
    m.d(1) = 0x40;  // tile: first bit 0, second bit 1
    m.d(3) = 0;
    m.d(6) = 0xABCD0100;
    m.write8(BIT_PAIRS, 0xFF);
    video_state.vram_addr = COLUMN;
    m.run_block(0x0041D6);
    EXPECT_EQ(m.d(6), 0xABCD011Au);
    EXPECT_EQ(m.d(3), 3u);
    EXPECT_EQ(m.a(2), BIT_PAIRS);
    EXPECT_EQ(vram(COLUMN), 0x1200);
    EXPECT_EQ(vram(COLUMN + 1), 0x0302);
}

// Inside step 11's first BCC.W the first bit is not consumed: the test at +38 takes bit 7 of D1.
// Inside its second BCC.W, ORI.B #$40,D4 runs in place of the +2.
TEST(SpriteWriter3ResumePoints, InsideTheBitTests) {
    struct Case {
        uint32_t entry;
        uint8_t d1;
        uint32_t d4, d4_after;
        uint16_t words[2];
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x004122, 0x80, 0x00000040, 0x00000040, {0x5A00, 0x0602}, 618, 65},
        {0x00413E, 0x00, 0x00000001, 0x00000041, {0x5A7E, 0x1200}, 526, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        set_writer_3(m, 0x0300, 15, 0);
        m.write8(OFFSETS, 3);
        m.d(0) = 0x5A7E;
        m.d(1) = c.d1;
        m.d(3) = 100;
        m.d(4) = c.d4;
        set_ccr(m, 0x01);
        video_state.vram_addr = COLUMN;
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(4), c.d4_after);
        EXPECT_EQ(vram(COLUMN), c.words[0]);
        EXPECT_EQ(vram(COLUMN + 1), c.words[1]);
    }
}

// On the set-up's extension words: ORI.W #$3C2C,D0 ($003EEA only), ORI.B #$FC,(A0) and
// ORI.B #$FA,-34(A0,D0.W) on memory, A3 := A3 - D6 as found, then the column head.
TEST(SpriteWriter3ResumePoints, InsideTheSetUp) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d0_after;
        int32_t index;  // D0.w after the ORI.W, sign-extended
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x003EEA, 0xFFFF0001, 0xFFFF3C2D, 0x3C2D, 80, 7},
        {0x003EEE, 0x0000FFF0, 0x0000FFF0, -16, 72, 6},
    };
    constexpr uint32_t DATA = 0x106800;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        set_writer_3(m, 0x0300, 15, 0);
        const uint32_t indexed = static_cast<uint32_t>(DATA + c.index - 34);
        m.write8(DATA, 0x01);
        m.write8(indexed, 0x04);
        m.a(0) = DATA;
        m.a(3) = 0x004000;
        m.d(0) = c.d0;
        m.d(4) = 0x1111;
        m.d(6) = 0x60;
        m.d(5) = 0x1234;
        set_ccr(m, 0x1F);
        Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.read8(DATA), 0xFD);
        EXPECT_EQ(m.read8(indexed), 0xFE);
        EXPECT_EQ(m.d(4), 0x1111u);
        EXPECT_EQ(m.d(6), 0x60u);
        EXPECT_EQ(m.a(3), 0x003FA0u);
        EXPECT_EQ(m.pc(), 0x003FA0u);
        EXPECT_EQ(video_state.vram_addr, 0x1200);
        EXPECT_EQ(ccr(), 0x10) << "N, Z from D5, V = C = 0, X kept";
    }
}

}  // namespace
