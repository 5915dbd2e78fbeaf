// Side choice and next-step chain: the signal wait, flow_selector's advance with the equal-counter
// mark at 4, and the two band removals (stage 8 keeps the raster effects).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "29_game_flow_handlers_2/game_mode_dispatch_machine.h"

using namespace game_mode_dispatch;

// Runs the step at $00D0BC to its end with its callees replaced, then checks what it stored, which
// callees ran in which order and the continuation handed on in A0. The second test covers the step
// before it, at $00D0A4, which waits on flow_signal and then stores $00D0BC as the next handler.
TEST(SideChoiceNextStepChain, AdvancesSelectorAndMarksEqualCountersAtFour) {
    struct Case { uint16_t selector; uint8_t counter_1, counter_2; uint16_t stage; uint16_t flag; };
    // The mark needs both equal counters and a selector that becomes 4: 3 with 1 and 1 sets it, 2
    // becomes 3 and 4 becomes 5 without it. $FFFF wraps to 0.
    const Case cases[] = {
        {3, 1, 1, 1, 1}, {3, 1, 2, 1, 0}, {2, 1, 1, 1, 0}, {4, 1, 1, 8, 0}, {0xFFFF, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        DispatchMachine f;
        std::vector<uint32_t> calls;
        uint32_t wait_continuation = 0;
        for (uint32_t s : {0x00E164u, 0x00E118u, 0x001362u})
            f.m.stand_in(s, [&calls, s](GameMachine&) { calls.push_back(s); });
        // A0 is caught at the call, since later code may change the register.
        f.m.stand_in(0x0012FC, [&](GameMachine& g) { wait_continuation = g.a(0); });
        f.m.write8(0x1041D9, 0);
        f.m.write16(flow_selector, c.selector);
        f.m.write8(side_1_counter, c.counter_1);
        f.m.write8(side_2_counter, c.counter_2);
        f.m.write16(0x105626, c.stage);
        // Starts nonzero so that the clear to 0 shows.
        f.m.write8(scene_phase, 5);
        ASSERT_TRUE(f.m.call(0x00D0BC));
        EXPECT_EQ(f.m.read16(flow_selector), uint16_t(c.selector + 1));
        EXPECT_EQ(f.m.read16(0x10567E), c.flag) << c.selector;
        EXPECT_EQ(f.m.read8(scene_phase), 0u);
        EXPECT_EQ(f.m.read8(0x108004), 0xFFu);
        // Stage 8 leaves out the call to $00E164; the other two keep their order.
        const std::vector<uint32_t> expected = c.stage == 8
            ? std::vector<uint32_t>{0x00E118, 0x001362}
            : std::vector<uint32_t>{0x00E164, 0x00E118, 0x001362};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(wait_continuation, c.stage == 8 ? 0x00C8FEu : 0x00C81Cu);
    }
}

TEST(SideChoiceNextStepChain, WaitsForSignalThenTextLayer) {
    DispatchMachine f;
    // One above the value that lets the step go on, so this run only returns.
    f.m.write16(flow_signal, 0xFFF1);
    f.run_one_block(0x00D0A4);
    EXPECT_EQ(f.m.pc(), CALLER);
    EXPECT_EQ(cpu.cycles, 40);
    f.m.write16(flow_signal, 0xFFF0);
    f.m.write8(0x1041D9, 1);
    f.run_one_block(0x00D0A4);
    EXPECT_EQ(f.m.pc(), CALLER);
    // The byte goes from 1 to $FE; the first test enters $00D0BC with it at 0.
    EXPECT_EQ(f.m.read8(0x1041D9), 0xFEu);
    EXPECT_EQ(f.m.read32(flow_handler), 0x00D0BCu);
}
