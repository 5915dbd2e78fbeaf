// continue_after_move runs the ROM's own words: the test image gets stand-in words in the form
// the move dispatcher's description gives them, and the entry must replay without a difference.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

struct ContinueRig : MoveRig {
    // The entry runs the ROM's words through the interpreter. The stand-ins' last BRA.W reaches
    // one word into the placed code behind them, whose own words (what precedes them is not
    // known) would not make the stated jump.
    ContinueRig() {
        m.patch_placed_rom(0x03A728, {0x7000, 0x102C, 0x00B6,                  // MOVEQ #0,D0; MOVE.B 182(A4),D0
                               0x6600, static_cast<uint16_t>(0x397A2 - 0x3A730),  // BNE.W $0397A2
                               0x202C, 0x00BE, 0x0280, 0x0000, 0x0108,  // MOVE.L 190(A4),D0; ANDI.L #$108,D0
                               0x6600, static_cast<uint16_t>(0x3AB46 - 0x3A73E),  // BNE.W $03AB46
                               0x297C, 0x0000, 0x0400, 0x00BE,          // MOVE.L #$400,190(A4)
                               0x102C, 0x0058, 0xB02C, 0x0084,          // MOVE.B 88(A4),D0; CMP.B 132(A4),D0
                               0x6600, static_cast<uint16_t>(0x3AC8C - 0x3A752),  // BNE.W $03AC8C
                               0x303C, 0x0042,                          // MOVE.W #$42,D0
                               0x6000, static_cast<uint16_t>(0x3AB88 - 0x3A75A)});  // BRA.W $03AB88
    }
};

TEST(ContinueAfterMove, RomWordsTakeTheStatedPaths) {
    struct Case {
        uint8_t step, lane;
        uint32_t bits;
        uint8_t facing, related;
        uint32_t exit, back;
        uint16_t d0;
    };
    for (const Case& c : {Case{0, 1, 0x100, 0, 0, 0x03A35E, 0x03AB4A, 0}, Case{0, 1, 0x1, 0, 0, SET_ACTION, 0x03ABA0, 0x42},
                          Case{0, 0, 0x1, 0, 0, SET_ACTION, 0x03ABA0, 0x45}, Case{0, 1, 0x1, 0x80, 0, SET_ACTION, 0x03ACA8, 0x48},
                          Case{0, 2, 0x1, 0x80, 0, SET_ACTION, 0x03ACA8, 0x4B}}) {
        ContinueRig r;
        r.m.write8(FIGHTER + LANE, c.lane);
        r.m.write8(FIGHTER + MOVE_STEP, c.step);
        r.m.write32(FIGHTER + ATTACK_BITS, c.bits);
        r.m.write8(FIGHTER + FACING, c.facing);
        r.m.write8(FIGHTER + FACING_TO_RELATED, c.related);
        r.block(0x03A728);
        EXPECT_EQ(r.m.pc(), c.exit);
        EXPECT_EQ(r.m.read32(r.m.a(7)), c.back);
        if (c.d0) {
            EXPECT_EQ(static_cast<uint16_t>(r.m.d(0)), c.d0);
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), 0x400u);
        } else {
            EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_BITS), c.bits);
        }
        ContinueRig v;
        v.m.write8(FIGHTER + MOVE_STEP, c.step);
        v.m.write32(FIGHTER + ATTACK_BITS, c.bits);
        v.m.write8(FIGHTER + FACING, c.facing);
        v.m.a(7) = STACK_TOP - 4;
        v.m.write32(v.m.a(7), CALLER);
        expect_verified_block(v.m, 0x03A728);
    }
}

}  // namespace
