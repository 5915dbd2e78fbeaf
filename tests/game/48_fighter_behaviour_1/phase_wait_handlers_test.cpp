// The handlers that wait for scene_phase $22, $33 and $44, and the standing state's entry and
// its hand-over to the routine-list runner by scene_phase_b.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t WAIT_22 = 0x031C3A, WAIT_22_ADD = 0x031C3E, WAIT_22_BRANCH = 0x031C40;
constexpr uint32_t WAIT_33 = 0x031C4C, WAIT_33_OR = 0x031C5C, BEGIN_44 = 0x031C72, BEGIN_44_ORS = 0x031C92;
constexpr uint32_t WAIT_44 = 0x031CB0, WAIT_44_OR = 0x031CC0, ENTER_STANDING = 0x031D1A, STANDING_STEP = 0x031D3E;
constexpr uint32_t RUNNER_22 = 0x043230, RUNNER_33 = 0x04351A, RUNNER_B = 0x043E58, RUNNER_B_99 = 0x043EA8;
constexpr uint32_t SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, HIT_LIST = 0x031120, PLAYER_EVENT = 0x037D84;
constexpr uint32_t FLOW_SELECTOR = 0x10562C;

struct Waiting : Fighters {
    Waiting() {
        record({RUNNER_22, RUNNER_33, RUNNER_B, RUNNER_B_99, UPDATE, HIT_LIST});
        record(SET_ACTION, [](GameMachine& g) { g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0))); });
    }
};

TEST(PhaseWaitHandlers, EachHandlerWaitsForItsPhase) {
    struct Case {
        uint32_t handler;
        uint8_t phase;
        uint16_t selector;
        std::vector<uint32_t> calls;
        uint32_t handler_after;
    };
    const uint32_t H = 0x00ABCDEF;  // whatever was installed
    const Case cases[] = {
        {WAIT_22, 0x22, 0, {RUNNER_22}, H},     {WAIT_22, 0x21, 0, {}, H},
        {WAIT_22, 0x33, 0, {}, H},              {WAIT_33, 0x22, 1, {UPDATE, HIT_LIST}, H},
        {WAIT_33, 0x44, 1, {UPDATE, HIT_LIST}, H}, {WAIT_33, 0x33, 1, {RUNNER_33}, H},
        {WAIT_33, 0x33, 2, {UPDATE, HIT_LIST}, WAIT_44}, {WAIT_33, 0x33, 0x0101, {UPDATE, HIT_LIST}, WAIT_44},
        {WAIT_44, 0x33, 0, {UPDATE, HIT_LIST}, H}, {WAIT_44, 0x45, 0, {UPDATE, HIT_LIST}, H},
        {BEGIN_44, 0x00, 0, {SET_ACTION, UPDATE, HIT_LIST}, WAIT_44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int(c.phase) << " " << c.selector);
        Waiting w;
        w.m.write32(P1, H);
        w.m.write8(SCENE_PHASE, c.phase);
        w.m.write16(FLOW_SELECTOR, c.selector);
        w.m.write8(P1 + 132, 0x80);
        w.m.write8(P1 + 133, 0x01);
        ASSERT_TRUE(w.m.call(c.handler));
        EXPECT_EQ(w.targets(), c.calls);
        EXPECT_EQ(w.m.read32(P1), c.handler_after);
        if (c.handler_after == WAIT_44) {
            EXPECT_EQ(w.m.read32(P1 + 190), 0x80000000u);
            EXPECT_EQ(w.m.read8(P1 + 88), 0x80);
            EXPECT_EQ(w.m.read8(P1 + 89), 0x80);
            EXPECT_EQ(w.m.read8(P1 + 133), 0);
            // Action 1 is set only on the way through begin_phase_44_wait.
            EXPECT_EQ(w.m.read16(P1 + 96), c.handler == BEGIN_44 ? 1 : 0);
            EXPECT_EQ(w.calls.back().return_address, 0x031CAEu);
        }
    }
}

// Phase $44 resets the motion and input state and runs the first standing step at once.
TEST(PhaseWaitHandlers, Phase44EntersTheStandingStateInTheSameFrame) {
    Waiting w;
    w.m.write8(SCENE_PHASE, 0x44);
    w.m.write8(P1 + 132, 0x80);
    w.m.write8(P1 + 133, 0x01);
    const uint32_t longs[] = {40, 52, 56, 60, 68, 72, 76, 80, 216, 220};
    for (uint32_t at : longs) w.m.write32(P1 + at, 0x12345678);
    for (uint32_t at : {128u, 129u, 130u, 131u, 135u, 168u, 175u, 234u}) w.m.write8(P1 + at, 0x77);
    w.m.write8(P1 + 136, 1);
    w.m.write16(0x108A86, 0x5555);
    w.m.write32(P1 + 36, 0x00110000);  // pos_y is no motion field
    for (int r = 1; r < 8; ++r) w.m.d(r) = 0x0BADF00D;  // the longs are cleared whatever the registers hold
    w.m.a(7) -= 4;
    w.m.write32(w.m.a(7), GameMachine::RETURN_SENTINEL);
    w.m.pc() = WAIT_44;
    ASSERT_TRUE(w.m.run_until(PLAYER_EVENT));
    for (uint32_t at : longs) EXPECT_EQ(w.m.read32(P1 + at), 0u) << at;
    for (uint32_t at : {128u, 129u, 130u, 131u, 135u, 168u, 175u, 234u}) EXPECT_EQ(w.m.read8(P1 + at), 0) << at;
    EXPECT_EQ(w.m.read32(P1 + 36), 0x00110000u);
    EXPECT_EQ(w.m.read8(P1 + 88), 0x80);
    EXPECT_EQ(w.m.read8(P1 + 89), 0x80);
    EXPECT_EQ(w.m.read8(P1 + 133), 0);
    EXPECT_EQ(w.m.read32(P1 + 190), 0x80000000u);
    EXPECT_EQ(w.m.read16(0x108A86), 0x5500);
    EXPECT_EQ(w.m.read32(P1), STANDING_STEP);
    EXPECT_EQ(w.m.read32(w.m.a(7)), 0x031D88u);
    EXPECT_TRUE(w.calls.empty());
}

TEST(PhaseWaitHandlers, StandingStepHandsOverByScenePhaseB) {
    struct Case {
        uint8_t phase_b;
        uint32_t target;
    };
    const Case cases[] = {{0x44, RUNNER_B}, {0x88, RUNNER_B}, {0x55, RUNNER_B}, {0x66, RUNNER_B},
                          {0x99, RUNNER_B_99}, {0x33, PLAYER_EVENT}, {0x38, PLAYER_EVENT},
                          {0x77, PLAYER_EVENT}, {0x00, PLAYER_EVENT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.phase_b));
        Waiting w;
        w.m.write8(SCENE_PHASE_B, c.phase_b);
        w.m.a(7) -= 4;
        w.m.write32(w.m.a(7), GameMachine::RETURN_SENTINEL);
        w.m.pc() = STANDING_STEP;
        // The runner's entries are stood in and return to the task runner at once.
        ASSERT_TRUE(w.m.run_until(c.target == PLAYER_EVENT ? PLAYER_EVENT : GameMachine::RETURN_SENTINEL));
        if (c.target == PLAYER_EVENT) {
            EXPECT_TRUE(w.calls.empty());
        } else {
            EXPECT_EQ(w.targets(), std::vector<uint32_t>{c.target});
        }
    }
}

TEST(PhaseWaitHandlers, EnterStandingStateClearsThePlayersByte) {
    Waiting w;
    w.m.write8(SCENE_PHASE_B, 0x44);
    w.m.write8(P1 + 136, 0);
    w.m.write16(0x108A86, 0x6666);
    ASSERT_TRUE(w.m.call(ENTER_STANDING));
    EXPECT_EQ(w.m.read16(0x108A86), 0x0066);
    EXPECT_EQ(w.m.read32(P1), STANDING_STEP);
    EXPECT_EQ(w.targets(), std::vector<uint32_t>{RUNNER_B});
}

TEST(PhaseWaitHandlers, EntriesInsideInstructions) {
    {
        Waiting w;  // ADD.W of the word at $038344 into D3, then RTS
        const uint16_t word = w.m.read16(0x038344);  // the ROM's own word (code of the jumps)
        ASSERT_NE(word, 0);
        w.m.d(3) = 0x1234FFFF;  // the carry out of the word must not reach the high word
        ASSERT_TRUE(w.m.call(WAIT_22_ADD));
        EXPECT_EQ(w.m.d(3), 0x12340000u | static_cast<uint16_t>(word + 0xFFFF));
    }
    for (bool z : {false, true}) {
        Waiting w;  // the branch on the caller's Z
        set_ccr(w.m, z ? 0x04 : 0);
        ASSERT_TRUE(w.m.call(WAIT_22_BRANCH));
        EXPECT_EQ(w.calls.size(), z ? 1u : 0u);
    }
    for (uint32_t entry : {WAIT_33_OR, WAIT_44_OR}) {
        Waiting w;  // ORI.B #$20,D3, then RTS
        w.m.d(3) = 0x01;
        ASSERT_TRUE(w.m.call(entry));
        EXPECT_EQ(w.m.d(3), 0x21u);
        EXPECT_TRUE(w.calls.empty());
    }
    {
        Waiting w;  // ORI.L into D4 and ORI.B into D0, the store of +88, the update and the hit list
        w.m.d(4) = 0;
        w.m.d(0) = 0x100;
        w.m.write8(P1 + 132, 0x80);
        ASSERT_TRUE(w.m.call(BEGIN_44_ORS));
        EXPECT_EQ(w.m.d(4), 0x0059197Cu);
        EXPECT_EQ(w.m.d(0), 0x185u);
        EXPECT_EQ(w.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
}

}  // namespace
