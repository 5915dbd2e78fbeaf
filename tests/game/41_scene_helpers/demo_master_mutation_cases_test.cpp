// The demonstration master: cases for its button mask, its handler stores and its countdown test.
#include <gtest/gtest.h>

#include <cstdint>

#include "41_scene_helpers/demo_master_scene_fixture.h"

namespace {

using namespace demo_master_scene;

// Cases that the sampled mutations showed missing.

// Only bits 4-7 of D6 are buttons in every state: other bits neither end nor hurry the scene.
TEST(DemoSceneMutationCases, OtherInputBitsAreNoButtons) {
    for (uint32_t handler : {WAIT_WALK, WAIT_DONE, CLOSING_WAIT}) {
        Demo t;
        t.m.write32(MASTER, handler);
        t.m.write16(MASTER + COUNTDOWN, 50);
        t.buttons = {0xFF0F};
        t.pass();
        EXPECT_EQ(t.handler(), handler) << std::hex << handler;
        EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0) << std::hex << handler;
        EXPECT_TRUE(t.s.created.empty()) << std::hex << handler;
    }
}

// The state handlers install their waits for the next turn: state 4's first turn leaves the
// closing wait as the handler.
TEST(DemoSceneMutationCases, ClosingHandlerInstallsTheClosingWait) {
    Demo t;
    t.m.write32(MASTER, CLOSING);
    t.m.write16(MASTER + COUNTDOWN, 90);
    t.pass();
    EXPECT_EQ(t.handler(), CLOSING_WAIT);
    EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 89);
}

// The closing wait ends on the borrow only, not on a signed overflow of the count.
TEST(DemoSceneMutationCases, ClosingWaitEndsOnTheBorrowOnly) {
    Demo t;
    t.m.write32(MASTER, CLOSING_WAIT);
    t.m.write16(MASTER + COUNTDOWN, 0x8000);
    t.pass();
    EXPECT_EQ(t.handler(), CLOSING_WAIT);
    EXPECT_EQ(t.m.read16(MASTER + COUNTDOWN), 0x7FFF);
}

}  // namespace
