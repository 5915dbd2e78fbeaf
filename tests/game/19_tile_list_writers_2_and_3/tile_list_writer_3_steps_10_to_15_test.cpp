// sprite_writer_3 entered in steps 10, 13 and 15 and at the column end: each finishes the column
// to the call of sprite_writer_tail, with the stated counts and the words left to write.
#include <gtest/gtest.h>

#include "game_checks.h"
#include "tile_list_writer_3_fixture.h"

namespace {

using namespace writer3;

TEST(SpriteWriter3Steps10To15, EachEntryFinishesTheColumn) {
    const EntryCase cases[] = {
        {"$004100: offset added to sprite_word as found", 0x004100, 0x00, 100, 0x00, 0x4700, 11, 5, 6, 0, 690, 73},
        {"$004100 with D3 = 0: loads at steps 11 and 15", 0x004100, 0x00, 0, 0x00, 0x4700, 11, 5, 6, 2, 722, 77},
        {"$004110 with C = 0: the +2 all the same", 0x004110, 0x00, 100, 0x00, 0x5A80, 11, 5, 5, 0, 644, 69},
        {"$004110 with D3 = 0: loads at steps 11 and 15", 0x004110, 0x00, 0, 0x00, 0x5A80, 11, 5, 5, 2, 676, 73},
        {"$004180 with C = 0: D0's high byte", 0x004180, 0x00, 100, 0x00, 0x5A00, 6, 3, 3, 0, 370, 38},
        {"$004180 with C = 1: high byte $00", 0x004180, 0x01, 100, 0x00, 0x0000, 6, 3, 3, 0, 376, 39},
        {"$0041D4", 0x0041D4, 0x00, 100, 0x00, 0x1200, 2, 1, 1, 0, 144, 15},
        {"$0041D4 with D3 = 0: a byte is loaded", 0x0041D4, 0x00, 0, 0x00, 0x1200, 2, 1, 1, 1, 160, 17},
        {"$0041F0: offset added to sprite_word as found", 0x0041F0, 0x00, 100, 0x00, 0x4700, 1, 0, 1, 0, 80, 8},
        {"$0041FA, second bit 0", 0x0041FA, 0x01, 100, 0x00, 0x5A7E, 1, 0, 0, 0, 44, 5},
        {"$0041FA, second bit 1", 0x0041FA, 0x00, 100, 0x80, 0x5A80, 1, 0, 0, 0, 50, 6},
        {"$004200 with C = 0: the +2 all the same", 0x004200, 0x00, 100, 0x80, 0x5A80, 1, 0, 0, 0, 34, 4},
        {"$004204: nothing written", 0x004204, 0x00, 100, 0x00, 0, 0, 0, 0, 0, 22, 2},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        check_entry_case(c);
    }
}

// $004180 with C = 1 clears all of D0; bit 7 of D1 is left for the second test of step 13.
TEST(SpriteWriter3Steps10To15, BranchEntryTakesTheCarryFound) {
    GameMachine m;
    set_writer_3(m, 0x0300, 15, 0);
    m.d(0) = 0xFFFF5A7E;
    m.d(1) = 0x80;
    m.d(3) = 100;
    set_ccr(m, 0x01);
    video_state.vram_addr = COLUMN;
    m.run_block(0x004180);
    EXPECT_EQ(vram(COLUMN), 0x0000);
    EXPECT_EQ(vram(COLUMN + 1), 0x0302) << "bit 7 of D1 was step 13's second bit";
    EXPECT_EQ(m.d(0), 0x00000300u) << "D0's upper word cleared by MOVEQ #0,D0";
}

// $004200 with D0 = $FFFE writes $0000 and keeps D0's upper word; D1 is not shifted.
TEST(SpriteWriter3Steps10To15, AddqEntryWrapsTheWordOnly) {
    GameMachine m;
    set_writer_3(m, 0x0300, 15, 0);
    m.d(0) = 0x1234FFFE;
    m.d(1) = 0x000011AA;
    video_state.vram_addr = COLUMN;
    m.run_block(0x004200);
    EXPECT_EQ(vram(COLUMN), 0x0000);
    EXPECT_EQ(m.d(0), 0x12340000u);
    EXPECT_EQ(m.d(1), 0x000011AAu);
}

// $004204: D5's low word wraps without touching its upper word; the flags are ADD.W's.
TEST(SpriteWriter3Steps10To15, ColumnEndFlagsAndUpperWord) {
    struct Case {
        uint32_t d5;
        uint32_t d5_after;
        uint8_t ccr;
    };
    const Case cases[] = {
        {0x1234FFC0, 0x12340000, 0x15},  // carry: X, Z, C
        {0x00007FC0, 0x00008000, 0x0A},  // signed overflow: N, V
        {0x00001000, 0x00001040, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.d5);
        GameMachine m;
        set_writer_3(m, 0x0300, 15, 0);
        m.d(5) = c.d5;
        set_ccr(m, 0x1F);
        const uint32_t stack = m.a(7);
        m.run_block(0x004204);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.read16(stack - 4), 0x0000);
        EXPECT_EQ(m.read16(stack - 2), 0x420A);
        EXPECT_EQ(m.pc(), WRITER_TAIL);
    }
}

}  // namespace
