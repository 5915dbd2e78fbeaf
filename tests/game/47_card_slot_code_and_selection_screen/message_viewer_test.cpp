// The message viewer: the selection steps of message_viewer_frame, the redraw only on a change,
// the page and its end (prompt or not), the page wait, leaving, and stray entries of its code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

constexpr uint32_t VIEWER_FRAME = 0x030800, PAGE_WAIT = 0x030A40, EMPTY_HOOK = 0x0308E8;
constexpr uint8_t LAST_INDEX[6] = {0x8A, 0x77, 0x10, 0x07, 0x33, 0x32};  // viewer_category_last_index
constexpr uint32_t LISTS = 0x0309D0, LIST = 0x108600, MESSAGE = 0x108700;

// Sets the wanted selection and the copy that was last drawn. With shown true the two agree and a
// frame has nothing to redraw; with shown false the copy is 0xFFFF in each word, which differs
// from the small values used here and forces a redraw.
void select(ToolMachine& t, uint16_t index, uint16_t category, uint16_t set, bool shown) {
    t.m.write16(TASK + 128, index);
    t.m.write16(TASK + 130, category);
    t.m.write16(TASK + 132, set);
    t.m.write16(TASK + 134, shown ? index : 0xFFFF);
    t.m.write16(TASK + 136, shown ? category : 0xFFFF);
    t.m.write16(TASK + 138, shown ? set : 0xFFFF);
}

// Every list of message_viewer_lists at LIST, whose entry n is MESSAGE + n; but lists 4 and 17,
// whose low words placed code overlays, keep the ROM's longs.
void patch_lists(ToolMachine& t) {
    for (uint32_t i = 0; i < 18; ++i) {
        if (i != 4 && i != 17) t.m.patch_rom(LISTS + 4 * i, {LIST >> 16, LIST & 0xFFFF});
    }
    // The targets lie one byte apart, so the address handed to the string routine tells which
    // entry was read. The 0x90 entries reach past the largest last index, 0x8A.
    for (uint32_t n = 0; n < 0x90; ++n) t.m.write32(LIST + 4 * n, MESSAGE + n);
}

// queue_encoded_string stood in: it consumes `consumed` bytes and stops with `end` in D6.
void page_ends(ToolMachine& t, uint16_t end, uint32_t consumed) {
    // The values are captured by copy because the lambda runs later, when this function has
    // already returned. The high half of D6 is kept, so a caller that looked at more than the low
    // word would be noticed.
    t.s.stand_in(QUEUE_ENCODED_STRING, [end, consumed](services::ServiceContext& c) {
        c.a(0) += consumed;
        c.d(6) = (c.d(6) & 0xFFFF0000) | end;
    });
}

TEST(MessageViewerFrame, SelectTwoLeavesAtOnceAndPutsBackTheSavedGlobals) {
    ToolMachine t;
    select(t, 3, 2, 2, true);
    t.m.write8(START_PRESSED, 0x08);
    // These presses would change the category, index and set. The expected 3 and 2 below show that
    // leaving is decided before the selection steps.
    t.m.write8(P1_PRESSED, LEFT | D);
    t.m.write8(P1_REPEAT, UP | D);
    t.m.write32(TASK + 160, 0x0000ACA8);
    t.m.write8(TASK + 164, 0x3C);
    // Offsets 160, 164 and 165 hold the hook, the slot mask and the list enable that the start of
    // the viewer saved. The values are chosen to differ from each other so that a mix-up in the
    // restore shows.
    t.m.write8(TASK + 165, 0x06);
    t.m.write32(MAIN_LOOP_HOOK, 0x000308E8);
    t.m.write16(PAUSED_BANDS, 0x7FFE);
    const Counters before = counters();
    ASSERT_TRUE(t.m.call(VIEWER_FRAME));
    expect_added(before, 166, 9);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
    EXPECT_EQ(t.m.read32(MAIN_LOOP_HOOK), 0x0000ACA8u);
    EXPECT_EQ(t.m.read16(PAUSED_BANDS), 2u) << "the string set, not the bands saved at the start";
    EXPECT_EQ(t.m.read8(SLOT_MASK), 0x3Cu);
    EXPECT_EQ(t.m.read8(LIST_ENABLE), 0x06u);
    EXPECT_EQ(t.m.read32(TASK), 0x0002FF40u);
    EXPECT_EQ(t.m.read16(TASK + 128), 3u);
    EXPECT_EQ(t.m.read16(TASK + 130), 2u);
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(MessageViewerFrame, TheControlsStepCategoryIndexAndSet) {
    struct Case {
        uint16_t index, category, set;
        uint8_t pressed, repeat, held;
        uint16_t new_index, new_category, new_set;
    };
    // Left and right step the category through 0 to 5, and right wins when both are pressed. Up
    // raises the index and down lowers it, from the repeat byte rather than the pressed byte, with
    // up winning. Past either end the index wraps: in category 3, whose last index is 7, down
    // takes 0 to 7 and up takes 7 to 0. A held makes the step larger, so 5 passes the limit 0x10
    // and lands on 0. D steps the set through 0 to 2 and resets the index.
    const Case cases[] = {
        {0, 0, 0, LEFT, 0, 0, 0, 5, 0},           {0, 5, 0, RIGHT, 0, 0, 0, 0, 0},
        {0, 2, 0, LEFT | RIGHT, 0, 0, 0, 3, 0},   {0x50, 2, 0, RIGHT, 0, 0, 0x50, 3, 0},
        {0, 3, 0, 0, DOWN, 0, 7, 3, 0},           {7, 3, 0, 0, UP, 0, 0, 3, 0},
        {3, 2, 0, 0, DOWN, A, 0x10, 2, 0},        {5, 2, 0, 0, UP, A, 0, 2, 0},
        {0x80, 0, 0, 0, UP, A, 0, 0, 0},          {5, 1, 0, 0, UP | DOWN, 0, 6, 1, 0},
        {9, 4, 0, 0, 0, 0, 9, 4, 0},              {9, 4, 0, UP, 0, 0, 9, 4, 0},
        {9, 4, 0, 0, D, 0, 0, 4, 1},              {9, 4, 2, 0, D, 0, 0, 4, 0},
        {9, 4, 0xFFFF, 0, D, 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        select(t, c.index, c.category, c.set, true);
        t.m.write8(P1_PRESSED, c.pressed);
        t.m.write8(P1_REPEAT, c.repeat);
        t.m.write8(P1_HELD, c.held);
        // A marker value: it must survive unless D changes the set, which loads 47 for set 0 and
        // 95 for the other sets.
        t.m.write16(CHAR_BUDGET, 0x1234);
        ASSERT_TRUE(t.m.call(VIEWER_FRAME));
        EXPECT_EQ(t.m.read16(TASK + 128), c.new_index) << c.index << " " << c.category << " " << int(c.pressed) << int(c.repeat);
        EXPECT_EQ(t.m.read16(TASK + 130), c.new_category) << c.index << " " << c.category;
        EXPECT_EQ(t.m.read16(TASK + 132), c.new_set);
        EXPECT_EQ(t.m.read16(CHAR_BUDGET), (c.repeat & D) ? (c.new_set ? 95u : 47u) : 0x1234u);
    }
}

TEST(MessageViewerFrame, AnUnchangedSelectionQueuesNothing) {
    ToolMachine t;
    select(t, 7, 3, 1, true);
    // The page wait is entered as the current handler because that wait also runs this frame code
    // on a direction. An unchanged selection must not take the viewer out of the wait.
    t.m.write32(TASK, 0x00030A40);
    const Counters before = counters();
    ASSERT_TRUE(t.m.call(VIEWER_FRAME));
    expect_added(before, 242, 21);
    EXPECT_TRUE(t.s.routines().empty());
    EXPECT_EQ(t.m.read32(TASK), 0x00030A40u) << "the handler as found";
}

TEST(MessageViewerFrame, ALastIndexOfZeroKeepsTheIndexAtZero) {
    ToolMachine z;  // a last index of 0: up or down lands on 0 again
    // The table of last indexes is placed code, read here as data; no category of the ROM has a
    // last index of 0.
    z.m.patch_placed_rom(0x0308E2, {0x8A00, 0x1007, 0x3332});
    // Category 1 uses the second table byte, now 0. Down from 0 wraps to that last index, which is
    // 0 again, so the selection equals the drawn one and nothing is queued.
    select(z, 0, 1, 0, true);
    z.m.write8(P1_REPEAT, DOWN);
    ASSERT_TRUE(z.m.call(VIEWER_FRAME));
    EXPECT_TRUE(z.s.routines().empty());
}

TEST(MessageViewerRedraw, ANewSelectionPrintsNamesIndexAndOnePage) {
    for (uint16_t set : {0, 1, 2}) {
        ToolMachine t;
        patch_lists(t);
        page_ends(t, 0xFFFE, 5);
        select(t, 4, 3, set, false);
        t.m.write16(CHAR_BUDGET, 95);
        ASSERT_TRUE(t.m.call(VIEWER_FRAME));
        const uint32_t T = services::QUEUE_TEXT, F = services::QUEUE_FILL_BLANK;
        // Each pair is a routine and the return address of its call, so this fixes the order as
        // well as the place of the call. The page area is blanked before the page is queued,
        // otherwise remains of a longer page could stay.
        EXPECT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{T, 0x030924}, {T, 0x030948}, {QUEUE_HEX_NUMBER, 0x03095E},
                                                             {F, 0x03098E}, {QUEUE_ENCODED_STRING, 0x03099C}, {F, 0x0309C8}}));
        EXPECT_EQ(t.m.read16(TASK + 134), 4u);
        EXPECT_EQ(t.m.read16(TASK + 136), 3u);
        EXPECT_EQ(t.m.read16(TASK + 138), set);
        EXPECT_EQ(t.m.read8(SETTINGS_SELECTOR), set);
        // Set names are 8 bytes each and category names 6 bytes each, so category 3 starts 18
        // bytes into its table. The 7 and 5 in D1 are these lengths less one.
        EXPECT_EQ(t.s.registers(T, REG_A0), (std::vector<uint32_t>{0x030C34u + 8 * set, 0x030C4Cu + 18}));
        EXPECT_EQ(t.d3(T), (std::vector<uint16_t>{0x708D, 0x708E}));
        EXPECT_EQ(t.s.words(T, REG_D0 + 1), (std::vector<uint16_t>{7, 5}));
        EXPECT_EQ(t.s.words(T, REG_D0), (std::vector<uint16_t>{0x7300, 0x7300}));
        const services::ServiceCall hex = t.s.calls_to(QUEUE_HEX_NUMBER)[0];
        EXPECT_EQ(hex.d(7) & 0xFFFF, 4u);
        EXPECT_EQ(hex.d(3) & 0xFFFF, 0x714Eu);
        EXPECT_EQ(t.d3(F), (std::vector<uint16_t>{0x7090, 0x72D7}));
        EXPECT_EQ(t.s.words(F, REG_D0 + 1), (std::vector<uint16_t>{0x1F, 0xD}));
        EXPECT_EQ(t.s.words(F, REG_D0 + 2), (std::vector<uint16_t>{7, 0}));
        const services::ServiceCall page = t.s.calls_to(QUEUE_ENCODED_STRING)[0];
        // Index 4 reads the fifth long of the list, which points at MESSAGE + 4.
        EXPECT_EQ(page.a(0), MESSAGE + 4);
        EXPECT_EQ(page.d(1) & 0xFFFF, 95u);
        EXPECT_EQ(page.d(3) & 0xFFFF, 0x7090u);
        EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(VIEWER_FRAME)) << "the message ended on this page";
    }
}

TEST(MessageViewerRedraw, APageBreakShowsThePromptAndWaits) {
    struct Case {
        uint16_t end;
        uint8_t selector;
        std::vector<uint8_t> after;  // the bytes after the page
        bool prompt;
        uint32_t next_page;  // offset from the page's end
    };
    // A low byte of 0xFD in D6 is a page break, and the next page starts where this one stopped.
    // With D6 at 0 the bytes after the page decide: set 0 tests the second byte of a pair and
    // skips 2, while set 1 tests the first byte and skips 1. So 0x12, 0xFD is a break in set 0 and
    // no break in set 1, and 0xFD, 0x12 the reverse.
    const Case cases[] = {
        {0xFFFD, 0, {}, true, 0},          {0x00FD, 1, {}, true, 0},         {0xFFFE, 0, {}, false, 0},
        {0x0000, 0, {0x12, 0xFD}, true, 2}, {0x0000, 1, {0xFD, 0x12}, true, 1}, {0x0000, 0, {0xFD, 0x12}, false, 0},
        {0x0000, 1, {0x12, 0xFD}, false, 0},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        patch_lists(t);
        page_ends(t, c.end, 3);
        select(t, 0, 0, c.selector, false);
        for (size_t i = 0; i < c.after.size(); ++i) t.m.write8(MESSAGE + 3 + static_cast<uint32_t>(i), c.after[i]);
        ASSERT_TRUE(t.m.call(VIEWER_FRAME));
        // The prompt and the blanking that replaces it go to the same map address, so a prompt
        // left by an earlier page is removed when the message ends.
        const services::ServiceCall last = t.s.calls_to(c.prompt ? services::QUEUE_TEXT : services::QUEUE_FILL_BLANK).back();
        EXPECT_EQ(last.d(3) & 0xFFFF, 0x72D7u);
        if (c.prompt) {
            EXPECT_EQ(last.a(0), 0x030C70u);
            EXPECT_EQ(last.d(0) & 0xFFFF, 0x6F00u);
            EXPECT_EQ(last.d(1) & 0xFFFF, 0xDu);
            EXPECT_EQ(t.m.read32(TASK + 140), MESSAGE + 3 + c.next_page);
            EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(PAGE_WAIT)) << std::hex << c.end;
        } else {
            EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(VIEWER_FRAME)) << std::hex << c.end;
        }
    }
}

TEST(MessageViewerPageWait, ButtonsAndDirectionsDuringThePrompt) {
    struct Case {
        uint8_t pressed, repeat, start;
        uint32_t handler;
        bool next_page;
    };
    // A turns the page, but not together with D. Right in the repeat byte does enter the viewer
    // frame, yet the category steps on the pressed byte, so the selection is unchanged and the
    // wait stays the handler. Of the start bits, 0x08 leaves and 0x05 does nothing.
    const Case cases[] = {
        {0, 0, 0, PAGE_WAIT, false},          {A, 0, 0, PAGE_WAIT, true},         {A | D, 0, 0, PAGE_WAIT, false},
        {0, RIGHT, 0, PAGE_WAIT, false},       {0, 0, 0x08, 0x02FF40, false},     {B | C, 0, 0x05, PAGE_WAIT, false},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        patch_lists(t);
        page_ends(t, 0xFFFD, 2);
        select(t, 1, 1, 0, true);
        t.m.write32(TASK, PAGE_WAIT);
        t.m.write32(TASK + 140, 0x108900);
        t.m.write8(P1_PRESSED, c.pressed);
        t.m.write8(P1_REPEAT, c.repeat);
        t.m.write8(START_PRESSED, c.start);
        ASSERT_TRUE(t.m.call(PAGE_WAIT));
        EXPECT_EQ(t.m.read32(TASK), c.handler) << int(c.pressed) << " " << int(c.repeat);
        const std::vector<uint32_t> pages = t.s.registers(QUEUE_ENCODED_STRING, REG_A0);
        EXPECT_EQ(pages, c.next_page ? std::vector<uint32_t>{0x108900} : std::vector<uint32_t>{});
        if (c.next_page) {
            EXPECT_EQ(t.m.read32(TASK + 140), 0x108902u);
        }
    }
}

TEST(MessageViewerPageWait, StatedTotalsAndTheBudgetAtItsBranchesBack) {
    {
        ToolMachine t;
        // Leaves one long on the stack for the RTS that ends this block to pop. The two cases with
        // a budget of 0 stop at a branch before an RTS and do not need it.
        t.m.a(7) -= 4;
        const Counters before = counters();
        t.m.run_block(PAGE_WAIT);
        expect_added(before, 146, 12);
    }
    {
        ToolMachine t;
        t.m.write8(START_PRESSED, 0x08);
        t.m.a(7) -= 4;
        const Counters before = counters();
        t.m.run_block(PAGE_WAIT);
        expect_added(before, 268, 18);
    }
    {
        ToolMachine t;
        t.m.write8(P1_REPEAT, UP);
        const Counters before = counters();
        t.m.run_block(PAGE_WAIT, 0);
        expect_added(before, 30, 3);
        EXPECT_EQ(t.m.pc(), static_cast<uint32_t>(VIEWER_FRAME));
    }
    {
        ToolMachine t;
        t.m.write8(P1_PRESSED, A);
        const Counters before = counters();
        t.m.run_block(PAGE_WAIT, 0);
        expect_added(before, 100, 9);
        EXPECT_EQ(t.m.pc(), 0x03097Cu);
    }
}

TEST(EmptyMainLoopHook, ReturnsAtOnce) {
    GameMachine m;
    const std::vector<uint32_t> before = registers();
    const Counters counted = counters();
    ASSERT_TRUE(m.call(EMPTY_HOOK));
    // The total is that of a single RTS, 16 cycles on the 68000.
    expect_added(counted, 16, 1);
    expect_registers_kept(before, {});
}

TEST(MessageViewerStrayEntries, DecodesThatWriteMemoryOrMoveTheBaseRegisters) {
    {
        ToolMachine t;  // ORI.B #$41,(A0)+ before the list load
        patch_lists(t);
        t.m.a(0) = 0x108800;
        t.m.write8(0x108800, 0x02);
        t.m.d(0) = 0;
        t.m.a(7) -= 4;
        t.m.run_block(0x03096A);
        // 0x02 ORed with 0x41 gives 0x43.
        EXPECT_EQ(t.m.read8(0x108800), 0x43u);
        EXPECT_EQ(t.m.pc(), services::QUEUE_FILL_BLANK);
    }
    {
        ToolMachine t;  // ORI.B #$3C,(A7)+ moves the stack two bytes up before the call
        // The operands of the fill are run as code here. Its 0x001F is the opcode of the ORI to
        // (A7)+, which steps by 2 even for a byte because the 68000 keeps A7 even, and its 0x7090
        // is a MOVEQ that sign-extends 0x90 into D0.
        const uint32_t sp = t.m.a(7);
        t.m.run_block(0x03097E);
        EXPECT_EQ(t.m.a(7), sp + 2 - 4) << "the return address pushed two bytes higher";
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x03098Eu);
        EXPECT_EQ(t.m.d(0), 0xFFFFFF90u);
    }
    {
        ToolMachine t;  // ADDA.L -(A5),A0 lowers A5 before the handler store
        t.m.write32(0x107FFC, 0x00000010);
        t.m.a(0) = 0x100;
        t.m.a(7) -= 4;
        // The long predecrement takes A5 from 0x108000 to 0x107FFC, where the 0x10 stored above is
        // added to the 0x100 in A0.
        t.m.run_block(0x030A8C);
        EXPECT_EQ(t.m.a(5), 0x107FFCu);
        EXPECT_EQ(t.m.a(0), 0x110u);
        EXPECT_EQ(t.m.read32(TASK), 0x0002FF40u);
    }
    {
        GameMachine m;  // the store's displacement: BRA.S to an odd address ends the run there
        m.run_block(0x030900);
        // The branch counts from the word after its opcode: 0x030902 plus 0x4F is 0x030951.
        EXPECT_EQ(m.pc(), 0x030951u);
        expect_verified_block(m, 0x030900);
    }
    {
        GameMachine m;  // the table's last word branches back to an illegal word unless Z is set
        // 0x4AFC is the ILLEGAL opcode. Writing it at the branch target makes the end of the
        // second run predictable.
        m.patch_rom(0x0309F8, {0x4AFC});
        set_ccr(m, 0x00);
        m.run_block(0x030A16, 0);
        EXPECT_EQ(m.pc(), 0x0309F8u) << "the budget reached at the branch back";
        set_ccr(m, 0x00);
        m.run_block(0x030A16);
        EXPECT_EQ(m.pc(), m.read32(0x10)) << "the illegal-instruction exception";
        EXPECT_EQ(m.read32(m.a(7) + 2), 0x0309F8u);
    }
    {
        GameMachine m;  // the move's displacement branches into the lists: V set runs the illegal word
        // Bit 1 of the condition codes is V.
        set_ccr(m, 0x02);
        m.run_block(0x030990);
        EXPECT_EQ(m.pc(), m.read32(0x10)) << "the illegal-instruction exception";
        EXPECT_EQ(m.read32(m.a(7) + 2), 0x0309E4u);
        GameMachine clear;  // V clear joins the page wait instead
        set_ccr(clear, 0x00);
        clear.run_block(0x030990);
        EXPECT_NE(clear.pc(), clear.read32(0x10)) << "no exception";
    }
}

}  // namespace
