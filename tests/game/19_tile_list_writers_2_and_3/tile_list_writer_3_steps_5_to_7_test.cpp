// sprite_writer_3 entered in steps 5 to 7: inside the first BCC.W (its displacement runs as
// ORI.B #$00,D4 and MOVEQ #0,D0 is skipped whatever C is), on ADDQ.W #2,D0 (run whatever the
// flags) and on the palette offset (added to sprite_word as found). Each finishes the column.
#include <gtest/gtest.h>

#include "tile_list_writer_3_fixture.h"

namespace {

using namespace writer3;

TEST(SpriteWriter3Steps5To7, EachEntryFinishesTheColumn) {
    const EntryCase cases[] = {
        {"$004002: tile word from D0's high byte", 0x004002, 0x00, 100, 0x00, 0x5A00, 22, 11, 11, 0, 1344, 142},
        {"$004002 with C = 1: D0 is not cleared", 0x004002, 0x01, 100, 0x00, 0x5A00, 22, 11, 11, 0, 1344, 142},
        {"$004020 with C = 0: the +2 all the same", 0x004020, 0x00, 100, 0x00, 0x5A80, 21, 10, 10, 0, 1254, 134},
        {"$004032", 0x004032, 0x1F, 100, 0x00, 0x5A00, 20, 10, 10, 0, 1222, 129},
        {"$004040: offset added to sprite_word as found", 0x004040, 0x00, 100, 0x00, 0x4700, 19, 9, 10, 0, 1178, 125},
        {"$004080 with C = 0: the +2 all the same", 0x004080, 0x00, 100, 0x00, 0x5A80, 17, 8, 8, 0, 1010, 108},
        // D3 = 0: the next step start loads a byte, and so does every fourth after it.
        {"$004080 with D3 = 0: loads at steps 8 and 12", 0x004080, 0x00, 0, 0x00, 0x5A80, 17, 8, 8, 2, 1042, 112},
        // Bits of 1: the first bit of step 6 clears D0 (high byte $00), the second adds 2.
        {"$004020 with D1 = $C0: step 6's bits", 0x004020, 0x00, 100, 0xC0, 0x5A80, 21, 10, 10, 0, 1266, 136},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        check_entry_case(c);
    }
}

// ORI.B #$00,D4 leaves D4 alone, whatever its low byte; MOVE.B (A0)+,D0 then sets the flags again.
TEST(SpriteWriter3Steps5To7, InsideTheBranchD4KeepsItsValue) {
    GameMachine m;
    set_writer_3(m, 0x0300, 15, 0);
    m.d(4) = 0xABCD0080;
    m.d(3) = 100;
    video_state.vram_addr = COLUMN;
    m.run_block(0x004002);
    EXPECT_EQ(m.d(4), 0xABCD0080u);
    EXPECT_EQ(m.d(5), COLUMN + 0x80u);
}

}  // namespace
