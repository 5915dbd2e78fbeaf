// The screen-leave chains' start and return points that the match-result and dispatcher routines
// hold: chain A's start after the caption's sound call, and the steps after end_game_flow_screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs each return point as a single block, entered directly instead of through the chain's
// earlier steps. Every case pushes a return address by hand, then checks the exact cost, the
// return to that address and the next handler stored in the task's first long. Two entries also
// change the pass count or the progress and score.
constexpr uint32_t TASK = 0x100000;
constexpr uint32_t COUNT = TASK + 22;
constexpr uint32_t FLOW_PROGRESS = 0x10562A, SCORE_TOTAL = 0x107FBE, MATCH_SCORE = 0x105674;
constexpr uint32_t CALLER = 0x012344;

TEST(ScreenLeaveReturnPoints, StoreTheNextStepAndReturn) {
    const struct {
        const char* what;
        uint32_t entry;
        uint32_t handler_after;
        int64_t cycles;
        uint64_t instructions;
    } cases[] = {
        {"$00D1C0: chain A stays 30 passes", 0x00D1C0, 0x00D1CC, 76, 5},
        {"$00D230: progress 4 to 5, then the next-scene chooser", 0x00D230, 0x00D3C6, 130, 9},
        {"$00D29A: chain B hands over to mode 19", 0x00D29A, 0x00D5EA, 36, 2},
        {"$00D2C2: chain C hands over to mode 20", 0x00D2C2, 0x00D658, 36, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = TASK;
        // A value that no case expects, so a block that skips its handler store fails the check.
        m.write32(TASK, 0x00ABCDEF);
        m.write16(FLOW_PROGRESS, 4);
        m.write16(MATCH_SCORE, 0x0100);
        m.write16(SCORE_TOTAL, 0x0023);
        // Stands for the caller's push: the block's final return pops this long into the PC.
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.read32(TASK), c.handler_after);
        if (c.entry == 0x00D1C0) {
            // The entry already counts its own pass, so 30 reads 29 here.
            EXPECT_EQ(m.read16(COUNT), 29);
        }
        if (c.entry == 0x00D230) {
            EXPECT_EQ(m.read16(FLOW_PROGRESS), 5);
            // $0100 from MATCH_SCORE is added to the $0023 already there.
            EXPECT_EQ(m.read16(SCORE_TOTAL), 0x0123);
        }
    }
}

}  // namespace
