// The move selection from the buttons and the head of the move dispatcher.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

// Checks the two halves of move selection: the first turns the button nibble in D6 into a move
// index in D0, the second uses such an index to call a routine through a table of addresses. Both
// mask the attack bits with 0x1F38 and look at the lane, but combine them differently. The tables
// are patched into ROM by the rig, so expected values follow from the data here.
constexpr uint32_t SELECT_MOVE_INDEX = 0x039722, DISPATCH_MOVE = 0x0397A2;
// Move routines that the dispatcher's tables name in these tests.
constexpr uint32_t MOVE_A = 0x07F000, MOVE_B = 0x07F100, MOVE_C = 0x07F200;

// The button code of each nibble is the nibble itself; the first move-index table gives codes
// 0-3 the indexes 0-3, the second 3-0; each routine table names one routine per index.
struct DispatchRig : MoveRig {
    // Routine tables hold one long per index, with a zero long at index 0. The table at 0x03976C
    // ends where the next begins, so it serves indexes up to 2; index 3 there would read the zero
    // at 0x039778.
    DispatchRig() {
        m.patch_rom(0x031EE8, {0x0001, 0x0203, 0x0405, 0x0607, 0x0809, 0x0A0B, 0x0C0D, 0x0E0F});
        m.patch_rom(0x03975C, {0x0001, 0x0203, 0x0000, 0x0000});
        m.patch_rom(0x039764, {0x0302, 0x0100, 0x0000, 0x0000});
        m.patch_rom(0x03976C, {0x0000, 0x0000, 0x0007, 0xF000, 0x0007, 0xF100});
        m.patch_rom(0x039778, {0x0000, 0x0000, 0x0007, 0xF100, 0x0007, 0xF200, 0x0007, 0xF000});
        m.patch_rom(0x03978C, {0x0000, 0x0000, 0x0007, 0xF200, 0x0007, 0xF000, 0x0007, 0xF100});
        for (uint32_t target : {MOVE_A, MOVE_B, MOVE_C}) s.stand_in(target);
    }
};

TEST(SelectMoveIndex, ButtonNibbleThroughTheCodeAndIndexTables) {
    struct Case {
        uint32_t d6;
        uint32_t attack_bits;
        uint8_t lane;
        uint8_t index;
    };
    // The second index table needs both a masked attack bit and a nonzero lane. Code 2 with 0x1000
    // gives 2 in lane 0 but 1 in lane 1. 0xFFFFE0C7 is the complement of 0x1F38, so it counts as
    // no bits.
    for (const Case& c : {Case{0x0000, 0, 0, 0}, Case{0x0010, 0, 0, 1}, Case{0xFF30, 0, 1, 3},
                          Case{0x0020, 0x1000, 0, 2}, Case{0x0020, 0x1000, 1, 1}, Case{0x0010, 0x0008, 1, 2},
                          Case{0x0010, 0xFFFFE0C7, 1, 1}}) {
        DispatchRig r;
        r.m.d(6) = 0xABCD0000 | c.d6;
        r.m.write8(FIGHTER + BUTTON, 0x5A);
        r.m.write32(FIGHTER + ATTACK_BITS, c.attack_bits);
        r.m.write8(FIGHTER + LANE, c.lane);
        r.pass(SELECT_MOVE_INDEX);
        EXPECT_EQ(r.m.d(0), c.index) << std::hex << c.d6 << " " << c.attack_bits;
        EXPECT_EQ(r.m.flag(FLAG_Z), c.index == 0);
        EXPECT_EQ(r.m.d(6), 0xABCD0000 | ((c.d6 & 0xF0) >> 4));
        EXPECT_EQ(r.m.d(1), c.attack_bits & 0x1F38u);
        EXPECT_EQ(r.m.read8(FIGHTER + 131), 0x5A);
    }
}

TEST(DispatchMove, CallsTheRoutineOfTheIndexFromTheTableOfTheState) {
    struct Case {
        uint32_t attack_bits;
        uint8_t lane, alt;
        uint8_t index;
        uint32_t routine, back;
        bool facing_from_related;
    };
    // With no masked bit and lane 0 the first table is used, whatever the alternate flag holds.
    // Otherwise that flag picks the second table when zero and the third when not: index 1 with
    // bit 3 set and the flag at 1 gives MOVE_C.
    for (const Case& c : {Case{0, 0, 0, 1, MOVE_A, 0x0397D4, false}, Case{0, 0, 1, 2, MOVE_B, 0x0397D4, false},
                          Case{0, 1, 0, 1, MOVE_B, 0x0397FA, true}, Case{0x08, 0, 0, 2, MOVE_C, 0x0397FA, true},
                          Case{0x08, 0, 1, 1, MOVE_C, 0x0397FA, true}, Case{0x1F38, 1, 7, 3, MOVE_B, 0x0397FA, true},
                          Case{0xFFFFE0C7, 0, 0, 2, MOVE_B, 0x0397D4, false}}) {
        DispatchRig r;
        r.m.d(0) = c.index;
        r.m.write32(FIGHTER + ATTACK_BITS, c.attack_bits);
        r.m.write8(FIGHTER + LANE, c.lane);
        r.m.write8(FIGHTER + ALT_ACTIONS, c.alt);
        r.m.write8(FIGHTER + MOVE_STEP, 4);
        r.m.write8(FIGHTER + FACING - 1, 0x22);
        r.m.write8(FIGHTER + FACING, 0x40);
        r.m.write8(FIGHTER + FACING_SAVED, 0x11);
        r.m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
        r.pass(DISPATCH_MOVE);
        ASSERT_EQ(r.s.recorded().size(), 1u);
        EXPECT_EQ(r.s.recorded()[0], (RecordedCall{c.routine, c.back}));
        const services::ServiceCall& call = r.s.calls()[0];
        EXPECT_EQ(call.a(0), c.routine);
        // D0 arrives at the routine as the byte offset into the table, four times the index, and
        // no longer as the index.
        EXPECT_EQ(call.word(REG_D0), 4 * c.index);
        EXPECT_EQ(call.d(1), c.attack_bits & 0x1F38u);
        EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(r.m.read8(FIGHTER + FACING), c.facing_from_related ? 0x80 : 0x40);
        // The preset 0x11 is overwritten on both paths, with the facing as it stands after the
        // dispatcher has settled it.
        EXPECT_EQ(r.m.read8(FIGHTER + FACING_SAVED), c.facing_from_related ? 0x80 : 0x40);
    }
}

TEST(DispatchMove, ReturnPointsOnlyReturn) {
    for (uint32_t entry : {0x0397D4u, 0x0397FAu}) {
        DispatchRig r;
        const Counters start = counters();
        r.block(entry);
        EXPECT_EQ(r.m.pc(), CALLER);
        // Sixteen cycles and one instruction are a lone RTS: nothing is left to do after the move
        // routine returns.
        expect_added(start, 16, 1);
    }
}

}  // namespace
