// The D action of a window: one pass switches to send_window_to_back_handler, keeping the pass
// handler as the continuation; the next gives the window number 1 and links it first.
#include <gtest/gtest.h>

#include <vector>

#include "game_machine.h"

namespace {

// The first entry stores the second as the window's handler; the second, run on a later pass, does
// the renumbering and relinking.
constexpr uint32_t SEND_TO_BACK = 0x06BEE8, SEND_TO_BACK_HANDLER = 0x06BEF8;
constexpr uint32_t PASS_HANDLER = 0x06B900;  // any handler the window had

// A list head, windows 1-3 and the WINDOW task, linked in this order.
struct WindowList {
    GameMachine m;
    // Offsets from $100000, the form in which the links are stored. In each block, +4 is the next
    // block, +6 the previous one and +8 the priority; $FFFF ends the list either way.
    static constexpr uint16_t HEAD = 0x0100, W1 = 0x0300, W2 = 0x0400, W3 = 0x0500, TAIL = 0x0200;
    WindowList() {
        const uint16_t order[] = {HEAD, W1, W2, W3, TAIL};
        // Priorities rise along the list. A window's number is the low byte, 1 to 3, and the last
        // block's $FFF0 keeps it behind them.
        const uint16_t priorities[] = {0x0000, 0xFF01, 0xFF02, 0xFF03, 0xFFF0};
        for (int i = 0; i < 5; ++i) {
            const uint32_t block = 0x100000 + order[i];
            m.write16(block + 4, i < 4 ? order[i + 1] : 0xFFFF);
            m.write16(block + 6, i > 0 ? order[i - 1] : 0xFFFF);
            m.write16(block + 8, priorities[i]);
        }
    }
    // The blocks along the links, at most eight (a broken list may loop).
    std::vector<uint16_t> forwards() const {
        std::vector<uint16_t> out;
        for (uint16_t b = HEAD; b != 0xFFFF && out.size() < 8; b = m.read16(0x100000 + b + 4)) out.push_back(b);
        return out;
    }
    // Follows the +6 links. A move has to mend both directions, and a fault in one would not show
    // in the other.
    std::vector<uint16_t> backwards() const {
        std::vector<uint16_t> out;
        for (uint16_t b = TAIL; b != 0xFFFF && out.size() < 8; b = m.read16(0x100000 + b + 6)) out.push_back(b);
        return out;
    }
    uint16_t priority(uint16_t block) const { return m.read16(0x100000 + block + 8); }
};

TEST(SendWindowToBack, SwitchesToTheHandlerKeepingThePassHandler) {
    GameMachine m;
    // A4 is the task block: its first long is the handler, and the long at +12 is the
    // continuation.
    m.a(4) = 0x100500;
    m.write32(0x100500, PASS_HANDLER);
    ASSERT_TRUE(m.call(SEND_TO_BACK));
    EXPECT_EQ(m.read32(0x100500), SEND_TO_BACK_HANDLER);
    EXPECT_EQ(m.read32(0x100500 + 12), PASS_HANDLER);
}

TEST(SendWindowToBack, PendingSwitchLeavesTheWindowAlone) {
    GameMachine m;
    m.a(4) = 0x100500;
    m.write32(0x100500, PASS_HANDLER);
    // A continuation is already waiting here; storing the pass handler over it would lose it, so
    // the request is dropped and both longs stay.
    m.write32(0x100500 + 12, 0x80001234);
    ASSERT_TRUE(m.call(SEND_TO_BACK));
    EXPECT_EQ(m.read32(0x100500), PASS_HANDLER);
    EXPECT_EQ(m.read32(0x100500 + 12), 0x80001234u);
}

TEST(SendWindowToBack, TopWindowBecomesNumberOneAndFirstOfTheWindows) {
    WindowList w;
    w.m.a(4) = 0x100000 + WindowList::W3;
    w.m.write32(w.m.a(4), SEND_TO_BACK_HANDLER);
    w.m.write32(w.m.a(4) + 12, PASS_HANDLER);
    ASSERT_TRUE(w.m.call(SEND_TO_BACK_HANDLER));
    // The window takes number 1, and those that had lower numbers than it move up by one: W1 from
    // 1 to 2, W2 from 2 to 3. The numbers stay unique and without gaps.
    EXPECT_EQ(w.priority(WindowList::W3), 0xFF01);
    EXPECT_EQ(w.priority(WindowList::W1), 0xFF02);
    EXPECT_EQ(w.priority(WindowList::W2), 0xFF03);
    EXPECT_EQ(w.forwards(), (std::vector<uint16_t>{WindowList::HEAD, WindowList::W3, WindowList::W1, WindowList::W2,
                                                   WindowList::TAIL}));
    EXPECT_EQ(w.backwards(), (std::vector<uint16_t>{WindowList::TAIL, WindowList::W2, WindowList::W1, WindowList::W3,
                                                    WindowList::HEAD}));
    // The handler comes back from +12, which is not cleared, so both longs hold the pass handler
    // afterwards.
    EXPECT_EQ(w.m.read32(w.m.a(4)), PASS_HANDLER);
    EXPECT_EQ(w.m.read32(w.m.a(4) + 12), PASS_HANDLER);
    EXPECT_EQ(w.m.a(3), 0x100000u + WindowList::W1);  // the former number 1
}

TEST(SendWindowToBack, MiddleWindowMovesOnlyTheOnesBelowIt) {
    WindowList w;
    w.m.a(4) = 0x100000 + WindowList::W2;
    // The handler long is not set because the routine is called directly; it needs just the
    // continuation.
    w.m.write32(w.m.a(4) + 12, PASS_HANDLER);
    ASSERT_TRUE(w.m.call(SEND_TO_BACK_HANDLER));
    EXPECT_EQ(w.priority(WindowList::W2), 0xFF01);
    EXPECT_EQ(w.priority(WindowList::W1), 0xFF02);
    // W3 was above the moved window, so its number and its place after the others stay.
    EXPECT_EQ(w.priority(WindowList::W3), 0xFF03);
    EXPECT_EQ(w.forwards(), (std::vector<uint16_t>{WindowList::HEAD, WindowList::W2, WindowList::W1, WindowList::W3,
                                                   WindowList::TAIL}));
    EXPECT_EQ(w.backwards(), (std::vector<uint16_t>{WindowList::TAIL, WindowList::W3, WindowList::W1, WindowList::W2,
                                                    WindowList::HEAD}));
}

TEST(SendWindowToBack, NumberOneOnlyGetsItsHandlerBack) {
    WindowList w;
    w.m.a(4) = 0x100000 + WindowList::W1;
    w.m.write32(w.m.a(4), SEND_TO_BACK_HANDLER);
    w.m.write32(w.m.a(4) + 12, PASS_HANDLER);
    const auto before = w.forwards();
    ASSERT_TRUE(w.m.call(SEND_TO_BACK_HANDLER));
    EXPECT_EQ(w.forwards(), before);
    EXPECT_EQ(w.priority(WindowList::W1), 0xFF01);
    EXPECT_EQ(w.priority(WindowList::W2), 0xFF02);
    EXPECT_EQ(w.priority(WindowList::W3), 0xFF03);
    // Even with nothing to move the handler has to be restored, or the task would stay in the
    // send-to-back handler.
    EXPECT_EQ(w.m.read32(w.m.a(4)), PASS_HANDLER);
}

// A pass cut by the budget at the loop head ends as an uncut one.
TEST(SendWindowToBack, RenumberingResumesAtTheLoopHead) {
    WindowList w;
    w.m.a(4) = 0x100000 + WindowList::W3;
    w.m.write32(w.m.a(4) + 12, PASS_HANDLER);
    // Pushes the return address that the second run waits for, since the pass is not started
    // through call().
    w.m.a(7) -= 4;
    w.m.write32(w.m.a(7), GameMachine::RETURN_SENTINEL);
    // A budget of 0 stops the pass at the renumbering loop, before the list is complete.
    w.m.run_block(SEND_TO_BACK_HANDLER, 0);
    EXPECT_EQ(w.m.pc(), 0x06BF0Eu);
    ASSERT_TRUE(w.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(w.forwards(), (std::vector<uint16_t>{WindowList::HEAD, WindowList::W3, WindowList::W1, WindowList::W2,
                                                   WindowList::TAIL}));
    // $FF03 shows that W2 was raised exactly once; a step repeated after the cut would give $FF04.
    EXPECT_EQ(w.priority(WindowList::W2), 0xFF03);
}

}  // namespace
