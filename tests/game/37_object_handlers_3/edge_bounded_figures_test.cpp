// Edge-bounded figures: fixed-speed figures recycled past fixed X limits (no scroll or visibility
// test), and the returning figure that hides for 301 passes at X 992 and comes back leftwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ambient_figure_services.h"

namespace {

using namespace ambient_figures;

// EDGE_HANDLER serves four constructors. The returning figure goes from OUT through a countdown
// wait to BACK, which constructs it anew and runs on into BACK_STEP.
constexpr uint32_t EDGE_HANDLER = 0x018CEA, OUT = 0x018D3A, BACK = 0x018D6A, BACK_STEP = 0x018D90;

// The tests build one of these for each case, so no position, count or recorded call carries over.
// A4 must point at the object's block before a handler is entered.
struct Figure {
    GameMachine m;
    AmbientServices s;
    Figure() {
        s.install(m);
        m.a(4) = BLOCK;
    }
};

TEST(EdgeBoundedFigures, ConstructorsSetRecordActionHeightAndSpeed) {
    struct Case {
        uint32_t entry, record;
        uint16_t action;
        std::vector<uint16_t> masks;
        uint32_t velocity, handler;
        int draws;  // the returning figure's constructors run on into their handler
    };
    // Velocities are signed 16.16 longs: 0x0001C000 is 1.75, 0xFFFE4000 is -1.75, 0x00018000 is
    // 1.5 and 0xFFFEE000 is -1.125. An empty mask list means that no random height is added.
    for (const Case& c : {Case{0x018C06, 0x018C56, 0xCF, {}, 0x0001C000, EDGE_HANDLER, 0},
                          Case{0x018C2E, 0x018C64, 0xCF, {}, 0xFFFE4000, EDGE_HANDLER, 0},
                          Case{0x018C72, 0x018CCE, 0xCC, {63}, 0x00020000, EDGE_HANDLER, 0},
                          Case{0x018CA0, 0x018CCE, 0xCC, {31}, 0xFFFE0000, EDGE_HANDLER, 0},
                          Case{0x018D14, 0x018DA8, 0xCD, {}, 0x00018000, OUT, 1},
                          Case{BACK, 0x018DB6, 0xCE, {}, 0xFFFEE000, BACK_STEP, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Figure f;
        // The two constructors with a draw test X on this same pass. From 992 up OUT would go into
        // its wait, and below -64 BACK_STEP would recycle the figure, so the expected handlers
        // need an X between those limits.
        f.m.write16(BLOCK + 32, 300);  // the record stand-in leaves X inside every limit
        f.m.write32(BLOCK, c.entry);
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.s.objects.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(f.s.objects.actions(), std::vector<uint16_t>{c.action});
        EXPECT_TRUE(f.s.objects.action_flag_set());
        EXPECT_EQ(f.s.helpers.height_masks(), c.masks);
        EXPECT_EQ(f.m.read32(BLOCK + 52), c.velocity);
        EXPECT_EQ(f.m.read32(BLOCK), c.handler);
        EXPECT_EQ(f.s.objects.updates(), c.draws);
        EXPECT_EQ(f.s.objects.displays(), c.draws);
    }
}

TEST(EdgeBoundedFigures, HandlersKeepOrRecycleAtTheirLimits) {
    struct Case {
        uint32_t entry;
        int16_t x;
        uint32_t handler_after;
        int draws;
    };
    // The shared handler keeps X from -64 to 944 inclusive. BACK_STEP has only the left limit and
    // OUT only the right one, so an X beyond the opposite edge must not end them. In the last two
    // cases the word subtraction wraps: 32760 + 64 looks negative and -32000 - 992 looks positive,
    // yet the signed comparison must hold.
    for (const Case& c : {Case{EDGE_HANDLER, -64, EDGE_HANDLER, 1}, Case{EDGE_HANDLER, 944, EDGE_HANDLER, 1},
                          Case{EDGE_HANDLER, -65, PICK_AMBIENT_C, 0}, Case{EDGE_HANDLER, 945, PICK_AMBIENT_C, 0},
                          Case{EDGE_HANDLER, -32768, PICK_AMBIENT_C, 0}, Case{EDGE_HANDLER, 32767, PICK_AMBIENT_C, 0},
                          Case{BACK_STEP, -64, BACK_STEP, 1}, Case{BACK_STEP, -65, PICK_AMBIENT_C, 0},
                          Case{BACK_STEP, 2000, BACK_STEP, 1}, Case{OUT, 991, OUT, 1}, Case{OUT, -200, OUT, 1},
                          // signed comparisons whose subtraction overflows
                          Case{BACK_STEP, 32760, BACK_STEP, 1}, Case{OUT, -32000, OUT, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << std::dec << " " << c.x);
        Figure f;
        f.m.write16(BLOCK + 32, static_cast<uint16_t>(c.x));
        // The count must still be 77 afterwards: recycling goes straight to the picker, without
        // setting a new wait, and a figure that stays does not count.
        f.m.write16(BLOCK + 22, 77);
        f.m.write32(BLOCK, c.entry);
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.m.read32(BLOCK), c.handler_after);
        EXPECT_EQ(f.m.read16(BLOCK + 22), 77);
        EXPECT_EQ(f.s.objects.updates(), c.draws);
        EXPECT_EQ(f.s.objects.displays(), c.draws);
    }
}

TEST(EdgeBoundedFigures, ReturningFigureStartsItsAbsenceAt992AndIsDrawnOnce) {
    // The limit includes 992 itself, and 991 is covered above as still going out. The pass that
    // starts the absence loads 300, parks BACK as the continuation at +12 and still updates and
    // draws the figure once.
    for (int16_t x : {992, 993, 32767}) {
        SCOPED_TRACE(x);
        Figure f;
        f.m.write16(BLOCK + 32, static_cast<uint16_t>(x));
        f.m.write32(BLOCK, OUT);
        ASSERT_TRUE(f.m.call(OUT));
        EXPECT_EQ(f.m.read16(BLOCK + 22), 300);
        EXPECT_EQ(f.m.read32(BLOCK), COUNTDOWN_WAIT_HANDLER);
        EXPECT_EQ(f.m.read32(BLOCK + 12), BACK);
        EXPECT_EQ(f.s.objects.updates(), 1);
        EXPECT_EQ(f.s.objects.displays(), 1);
    }
}

// The return leg leaves by a branch back to rejoin_pick_ambient_c: with the budget spent the
// block ends there before the store.
TEST(EdgeBoundedFigures, ReturnLegExitWithTheBudgetSpentStopsAtTheRejoin) {
    Figure f;
    // X -65 is the first position past the left limit, so the step takes its exit.
    f.m.write16(BLOCK + 32, static_cast<uint16_t>(-65));
    f.m.write32(BLOCK, BACK_STEP);
    f.m.pc() = BACK_STEP;
    // A budget of 0 stops the block when it takes the backward branch. The handler long therefore
    // still names BACK_STEP, and the store happens only once the code at the rejoin runs.
    f.m.run_block(BACK_STEP, 0);
    EXPECT_EQ(f.m.pc(), 0x018D0Cu);
    EXPECT_EQ(f.m.read32(BLOCK), BACK_STEP);
    // The first run left the program counter at the rejoin, so it is set back to take the whole
    // path again, this time through the store.
    f.m.pc() = BACK_STEP;
    f.m.run_block(BACK_STEP);
    EXPECT_EQ(f.m.read32(BLOCK), PICK_AMBIENT_C);
}

// Inside the first constructor's velocity store: ORI.B #0,D1, ORI.B #$BC,(1,A4,D0.W) and
// DIVU $4E75(A2),D6 (the handler's low word and the return), then the second constructor.
TEST(EdgeBoundedFigures, EntryInsideTheVelocityStoreOrsAndDivides) {
    struct Case {
        uint32_t dividend;
        uint16_t divisor;
        uint32_t d6_after;
        uint8_t ccr_after, ccr_mask;  // on overflow only V is defined
    };
    // DIVU leaves the remainder in the high word and the quotient in the low word: 100007 / 10 is
    // 10000 (0x2710) with remainder 7. In the second case 0x50000 / 2 = 163840 does not fit 16
    // bits, so D6 stays as it was and V is set. The third has a divisor with its top bit set,
    // which must be taken as unsigned.
    for (const Case& c : {Case{100007, 10, 0x0007'2710, 0x00, 0x0F}, Case{0x00050000, 2, 0x00050000, 0x02, 0x02},
                          Case{0x12345678, 0x8000, 0x56782468, 0x00, 0x0F}}) {
        SCOPED_TRACE(c.dividend);
        Figure f;
        // The indexed operand is A4 + D0.W + 1, so 0x10 selects the byte at +0x11, where 0x01 OR
        // 0xBC gives 0xBD.
        f.m.d(0) = 0x0010;
        f.m.d(1) = 0x80;
        f.m.d(6) = c.dividend;
        // The displacement 0x4E75 is odd, so A2 must be odd too: the sum 0x104E76 is even, as a
        // word read on the 68000 requires.
        f.m.a(2) = 0x100001;
        f.m.write16(0x100001 + 0x4E75, c.divisor);
        f.m.write8(BLOCK + 0x11, 0x01);
        f.m.pc() = 0x018C20;
        f.m.run_block(0x018C20);
        EXPECT_EQ(f.m.read8(BLOCK + 0x11), 0xBD);
        EXPECT_EQ(f.m.d(1), 0x80u);
        EXPECT_EQ(f.m.d(6), c.d6_after);
        // The block stops at the second constructor's first call, with that constructor's record
        // in A0 and the return address on the stack. This shows that execution ran on past the
        // division.
        EXPECT_EQ(f.m.pc(), INIT_OBJECT_FROM_RECORD);
        EXPECT_EQ(f.m.a(0), 0x018C64u);
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x018C36u);
        EXPECT_EQ(ccr() & c.ccr_mask, c.ccr_after);
    }
}

TEST(EdgeBoundedFigures, EntryInsideTheVelocityStoreRaisesDivideByZero) {
    Figure f;
    f.m.a(2) = 0x100001;
    f.m.d(6) = 1234;
    f.m.pc() = 0x018C20;
    f.m.run_block(0x018C20);
    // Divide by zero is exception vector 5, whose handler address is the long at 5 * 4 = 20. The
    // frame holds the status word first, so the saved program counter lies at A7 + 2. It names the
    // instruction after the division, and D6 keeps its dividend.
    EXPECT_EQ(f.m.pc(), f.m.read32(5 * 4));
    EXPECT_EQ(f.m.read32(f.m.a(7) + 2), 0x018C2Eu);
    EXPECT_EQ(f.m.d(6), 1234u);
}

}  // namespace
