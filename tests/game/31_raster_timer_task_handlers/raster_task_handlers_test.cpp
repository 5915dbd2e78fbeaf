// The raster task's handlers: the request test and where each kind of request leaves the
// handler, the reset handler's clears and its switch to the request test, the idle return, and
// the entries inside their instructions, each leaving at its call or return.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs the handlers between $00FF18 and $00FF48 on an emulated machine and checks the registers,
// memory, exits and costs they leave. raster_task points A4 at a block whose first long holds the
// current handler; the handlers change step by rewriting that long. Requests come from the long at
// RASTER_SLOT_WORD. Tests that use call run an entry to its return, while run_block stops at the
// call or return, so the callee and the pushed return address can be read. Where a run_block test
// ends in an RTS, it first pushes RETURN_SENTINEL by hand.
constexpr uint32_t PROGRAM_RASTER_TIMER = 0x002344;
constexpr uint32_t RASTER_SLOT_WORD = 0x1051DE, SPRITE_PASS_ENABLE = 0x1051EE;
// The mask words are adjacent, so a long access at DISPLAY_SLOT_MASKS covers $1051E2 to $1051E5
// and has RASTER_SLOT_MASKS as its low half.
constexpr uint32_t DISPLAY_SLOT_MASKS = 0x1051E2, RASTER_SLOT_MASKS = 0x1051E4;
constexpr uint32_t SCROLL_BLOCK = 0x100A00;

// The long at A4 starts as the reset handler's address, so reading $00FF1E back later shows that
// no other handler was installed.
GameMachine& raster_task(GameMachine& m) {
    m.a(4) = SCROLL_BLOCK;
    m.write32(SCROLL_BLOCK, 0x0000FF1E);
    return m;
}

// A request without a list runs the ending within the handler, up to its RTS: slot_release
// cleared, the code consumed and the slot handler of the code installed.
TEST(RasterTimerTaskHandler, RequestTestLeavesByKindOfRequest) {
    constexpr uint32_t SLOT_HANDLER_A = 0x0101D8, SLOT_HANDLER_B = 0x010126;
    struct Case {
        const char* what;
        uint32_t request;
        uint32_t exit_pc;
        int64_t cycles;
        uint64_t instructions;
        uint32_t request_after, handler, d0;
    };
    // The cycle sums have one term per instruction. The two endings differ in one branch, 10
    // against 12, which gives 156 and 158 cycles for 11 instructions each. With a list the run
    // stops at the call after 76 cycles and 6 instructions.
    const Case cases[] = {
        {"bit 31 clear: returns at once", 0x7F012345, GameMachine::RETURN_SENTINEL, 40, 3, 0x7F012345, 0x0000FF1E,
         0x7F012345},
        {"code $FE, no list: the ending, slot handler a", 0xFE000000, GameMachine::RETURN_SENTINEL,
         16 + 10 + 14 + 10 + 24 + 12 + 16 + 8 + 10 + 20 + 16, 11, 0, SLOT_HANDLER_A, 0xFE},
        {"code $80, no list: the ending, slot handler b", 0x80000000, GameMachine::RETURN_SENTINEL,
         16 + 10 + 14 + 10 + 24 + 12 + 16 + 8 + 12 + 20 + 16, 11, 0, SLOT_HANDLER_B, 0x80},
        {"code $FF with a list: program_raster_timer", 0xFF012345, PROGRAM_RASTER_TIMER, 16 + 10 + 14 + 12 + 4 + 20, 6,
         0xFF012345, 0x0000FF1E, 0x00012345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        raster_task(m);
        m.write32(RASTER_SLOT_WORD, c.request);
        // Filled with ones so that a clear shows; the check further down expects zero just where
        // the request was consumed, and untouched ones otherwise.
        m.write32(SCROLL_BLOCK + 64, 0xFFFFFFFF);  // slot_release and the three bytes after it
        m.a(0) = 0x55AA;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(0x00FF38);
        EXPECT_EQ(m.pc(), c.exit_pc);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read32(RASTER_SLOT_WORD), c.request_after);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), c.handler);
        EXPECT_EQ(m.read32(SCROLL_BLOCK + 64), c.request_after == 0 ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(m.d(0), c.d0);
        if (c.exit_pc == PROGRAM_RASTER_TIMER) {
            EXPECT_EQ(m.a(0), c.request & 0x00FFFFFF);  // the list, kept through the call
            // The call is still open here: the long on top of the stack is the address after it,
            // where the handler would go on.
            EXPECT_EQ(m.read32(m.a(7)), 0x00FF54u);
        } else {
            // Without a list A0 keeps its marker value, and the RTS has popped the sentinel, which
            // leaves A7 four above where it stood.
            EXPECT_EQ(m.a(0), 0x55AAu);
            EXPECT_EQ(m.a(7), stack + 4);
        }
    }
}

TEST(RasterTaskResetHandler, ClearsFlagAndMasksThenInstallsTheRequestTest) {
    GameMachine m;
    raster_task(m);
    int timer_calls = 0;
    m.stand_in(PROGRAM_RASTER_TIMER, [&timer_calls](GameMachine& g) {
        ++timer_calls;
        EXPECT_EQ(g.read8(SPRITE_PASS_ENABLE), 0);  // cleared before the timer is reprogrammed
        EXPECT_EQ(g.read32(DISPLAY_SLOT_MASKS), 0u);
    });
    m.write8(SPRITE_PASS_ENABLE, 4);
    m.write32(DISPLAY_SLOT_MASKS, 0xE1E2E3E4);
    m.write8(0x1051E6, 0x77);  // the byte after the masks stays
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x00FF1E));
    EXPECT_EQ(timer_calls, 1);
    EXPECT_EQ(m.read16(RASTER_SLOT_MASKS), 0);
    EXPECT_EQ(m.read8(0x1051E6), 0x77);
    EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x0000FF38u);
    // Three clears of 16, the call at 20, the handler store at 20 and the RTS at 16 are the six
    // instructions. The remaining 16 belongs to no counted instruction, and the total is 120
    // cycles.
    expect_added(before, 16 * 3 + 20 + 16 + 20 + 16, 6);
}

TEST(RasterTaskIdleHandler, ReturnsAndTheWordPairAheadSetsD1) {
    GameMachine m;
    m.d(1) = 0x12345600;
    Counters before = counters();
    ASSERT_TRUE(m.call(0x00FF1C));
    EXPECT_EQ(m.d(1), 0x12345600u);
    expect_added(before, 16, 1);
    before = counters();
    // Starting four bytes earlier runs one more instruction, which sets the low byte of D1 to $FF
    // and keeps the upper 24 bits, then falls into the same RTS: 8 + 16 cycles.
    ASSERT_TRUE(m.call(0x00FF18));
    EXPECT_EQ(m.d(1), 0x123456FFu);
    expect_added(before, 8 + 16, 2);
}

// Entries inside instructions decode their own words first and then run on as the handler.
TEST(RasterTaskHandlers, EntriesInsideInstructionsDecodeThenJoin) {
    {
        // The displacement 17005 is $426D, the opcode word of a clear, so the entry swallows that
        // instruction. A0 becomes $3 + $100 + $20 = $123, and the clear of RASTER_SLOT_MASKS still
        // runs before the call.
        SCOPED_TRACE("$00FF20: adda.l 17005(A6),A0; adda.l -(A2),A0; then the call");
        GameMachine m;
        raster_task(m);
        m.a(6) = 0x104000;
        m.write32(0x104000 + 17004, 0x00000100);  // odd address: the word access takes the even one
        m.a(2) = 0x106004;
        m.write32(0x106000, 0x00000020);
        m.a(0) = 0x3;
        m.write8(RASTER_SLOT_MASKS, 0x55);
        m.run_block(0x00FF20);
        EXPECT_EQ(m.a(0), 0x123u);
        EXPECT_EQ(m.a(2), 0x106000u);
        EXPECT_EQ(m.read8(RASTER_SLOT_MASKS), 0);
        EXPECT_EQ(m.pc(), PROGRAM_RASTER_TIMER);
        EXPECT_EQ(m.read32(m.a(7)), 0x00FF30u);
    }
    {
        SCOPED_TRACE("$00FF28: adda.l -(A4),A0 leaves A4 lowered for the handler store");
        GameMachine m;
        // A4 starts four too high because the predecrement brings it down to the block. The later
        // store through A4 then lands on the handler long; starting at the block itself would put
        // it four bytes below.
        m.a(4) = SCROLL_BLOCK + 4;
        m.write32(SCROLL_BLOCK, 0x10);
        m.a(0) = 1;
        m.stand_in(PROGRAM_RASTER_TIMER);
        ASSERT_TRUE(m.call(0x00FF28));
        EXPECT_EQ(m.a(0), 0x11u);
        EXPECT_EQ(m.a(4), SCROLL_BLOCK);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x0000FF38u);
    }
    {
        // The displacement 10428 is $28BC, the opcode of the handler store, so that store does not
        // happen here. Its operand words decode as the ORI instead, and $100 becomes $138.
        SCOPED_TRACE("$00FF2E: move.l D4,10428(A1); ori.b #$38,D0; rts");
        GameMachine m;
        m.a(1) = 0x104000;
        m.d(4) = 0xCAFEF00D;
        m.d(0) = 0x100;
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x00FF2E));
        EXPECT_EQ(m.read32(0x104000 + 10428), 0xCAFEF00Du);
        EXPECT_EQ(m.d(0), 0x138u);
        expect_added(before, 16 + 8 + 16, 3);
    }
    {
        SCOPED_TRACE("$00FF2C: ori.b #$44,D0, then the handler store");
        GameMachine m;
        raster_task(m);
        m.d(0) = 0;
        ASSERT_TRUE(m.call(0x00FF2C));
        EXPECT_EQ(m.d(0), 0x44u);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x0000FF38u);
    }
    {
        // The displacement 8256 is $2040, the opcode of movea.l D0,A0, so A0 keeps its old value.
        // movep.w fills the low word of D0 from two bytes lying two apart, $12 and $34, and leaves
        // the upper word alone.
        SCOPED_TRACE("$00FF4A: movep.w 8256(A2),D0 joins at the call, past movea.l");
        GameMachine m;
        m.a(2) = 0x104000;
        m.write8(0x104000 + 8256, 0x12);
        m.write8(0x104000 + 8258, 0x34);
        m.d(0) = 0xAB000000;
        m.a(0) = 0x55AA;
        m.run_block(0x00FF4A);
        EXPECT_EQ(m.d(0), 0xAB001234u);
        EXPECT_EQ(m.a(0), 0x55AAu);
        EXPECT_EQ(m.pc(), PROGRAM_RASTER_TIMER);
        EXPECT_EQ(m.read32(m.a(7)), 0x00FF54u);
    }
}

TEST(RasterTimerTaskHandler, EntriesAtInstructionStartsDecideOnTheFlagsFound) {
    {
        SCOPED_TRACE("$00FF40: nop, then the mask, the test and the ending with the code in RAM");
        GameMachine m;
        raster_task(m);
        m.write32(RASTER_SLOT_WORD, 0x12000000);
        // The low 24 bits are zero, so the mask finds no list. The top byte differs from the one
        // in RAM to show which is used: D0 ends as $12, read again from the request long.
        m.d(0) = 0xFF000000;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        m.run_block(0x00FF40);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.d(0), 0x12u);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x010126u);
        expect_added(before, 4 + 14 + 10 + 24 + 12 + 16 + 8 + 12 + 20 + 16, 10);
    }
    {
        SCOPED_TRACE("$00FF48 with Z clear: the call with D0 as the list");
        GameMachine m;
        m.d(0) = 0x00012000;
        // With Z clear the branch to the ending is not taken. The mask lies before this entry, so
        // D0 goes to A0 just as the test set it.
        m.flag(FLAG_Z) = 0;
        m.run_block(0x00FF48);
        EXPECT_EQ(m.pc(), PROGRAM_RASTER_TIMER);
        EXPECT_EQ(m.a(0), 0x00012000u);
    }
}

// An entry at the bmi.s: a request is pending exactly when N is set; V plays no part.
TEST(RasterTimerTaskHandler, BranchEntryDecidesOnNAlone) {
    struct Case {
        const char* what;
        uint8_t ccr;
        uint32_t handler;
    };
    // $0A is N plus V and $02 is V alone. A signed less-than branch, which compares N with V,
    // would decide both cases the other way round.
    const Case cases[] = {
        {"N and V set: pending, the ending installs a slot handler", 0x0A, 0x010126},
        {"N clear, V set: no request", 0x02, 0x0000FF1E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        raster_task(m);
        m.d(0) = 0xFF000000;  // a request without a list
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        set_ccr(m, c.ccr);
        m.run_block(0x00FF3C);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), c.handler);
    }
}

}  // namespace
