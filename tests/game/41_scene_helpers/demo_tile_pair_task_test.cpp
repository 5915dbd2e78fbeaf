// The tile pair of DEMOCHR1's kind 13: it waits for the figure's caption, claims palette key 15
// with $0B10 raised by scene_fighter_flags (byte sum), waits a frame, writes its two tiles and
// ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "demo_character_1_services.h"

namespace {

using namespace demo_character_1;

// Enters one task handler at a chosen address on an emulated machine and checks what the recording
// services saw. Each test builds its own Pair, so no memory or recorded call carries over, and the
// second state is entered directly rather than reached through the wait.
constexpr uint32_t PAIR = 0x100600, FIGURE = 0x100400;
constexpr uint32_t FIRST_HANDLER = 0x0221E8, AFTER_WAIT = 0x02221E, TEXT = 0x022242;
constexpr uint32_t TALK_STARTED = 255, SCENE_FIGHTER_FLAGS = 0x10569E;

struct Pair {
    GameMachine m;
    Services s;
    DemoServices demo;

    Pair() {
        demo.install(m, s);
        // The link holds only the low word of the figure's address, here 0x0400, relative to
        // 0x100000.
        m.write16(PAIR + 10, static_cast<uint16_t>(FIGURE - 0x100000));
        m.write32(PAIR, FIRST_HANDLER);
    }
    void run(uint32_t at) {
        m.a(4) = PAIR;
        m.d(1) = 0xABCD1234;
        m.d(2) = 0x5678FFFF;
        // A failed ASSERT leaves only run(), so the calling test still carries on with its own
        // checks.
        ASSERT_TRUE(m.call(at));
    }
};

TEST(DemoTilePairTask, WaitsWhileTheFiguresCaptionHasNotStarted) {
    Pair p;
    for (int turn = 0; turn < 3; ++turn) p.run(FIRST_HANDLER);
    EXPECT_TRUE(p.s.routines().empty());
    EXPECT_EQ(p.m.read32(PAIR), FIRST_HANDLER);
}

TEST(DemoTilePairTask, ClaimsKey15WithTheFlagsInTheLowByteThenWaitsOneFrame) {
    struct Case {
        uint8_t started, flags;
        uint16_t word;
    };
    // The flags are added to the low byte alone: 0x10 + 0xF0 = 0x100 keeps 0x00, and 0x10 + 0xFF
    // keeps 0x0F, with no carry into 0x0B. Any of these non-zero start bytes ends the wait.
    const Case cases[] = {{0xFF, 0x00, 0x0B10}, {0x01, 0x05, 0x0B15}, {0x80, 0xF0, 0x0B00}, {0xFF, 0xFF, 0x0B0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Pair p;
        p.m.write8(FIGURE + TALK_STARTED, c.started);
        p.m.write8(SCENE_FIGHTER_FLAGS, c.flags);
        p.run(FIRST_HANDLER);
        EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{CLAIM_PALETTE_SLOT, TASK_WAIT_FRAMES}));
        EXPECT_EQ(p.demo.palette_claims, std::vector<uint32_t>{15});
        EXPECT_EQ(p.demo.claim_words, std::vector<uint32_t>{c.word});
        // One frame sits in the top byte above the resume address, giving 0x0102221E.
        EXPECT_EQ(p.demo.waits, std::vector<uint32_t>{1u << 24 | AFTER_WAIT});
    }
}

TEST(DemoTilePairTask, WritesItsTwoTilesAndEnds) {
    Pair p;
    p.run(AFTER_WAIT);
    EXPECT_EQ(p.demo.texts, (std::vector<DemoServices::Text>{{0xFC00, 1, 0, 0x72E9, TEXT}}));
    EXPECT_EQ(p.m.read32(PAIR), REMOVE_TASK);
}

}  // namespace
