// The screen-leave chains: the pass count, the clear handshake and, for chain A, the slot
// record and the progress step.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100000;
constexpr uint32_t COUNT = TASK + 22;
constexpr uint32_t SCREEN_STATE = 0x1041D9;
constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8;
constexpr uint32_t FLOW_PROGRESS = 0x10562A;
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6;
constexpr uint32_t OPPONENT_TYPE = 0x105662;
constexpr uint32_t VARIANT_FLAG = 0x107FC1;
constexpr uint32_t END_GAME_FLOW_SCREEN = 0x00D38A;

uint32_t run_handler(GameMachine& m) {
    m.a(4) = TASK;
    EXPECT_TRUE(m.call(m.read32(TASK)));
    return m.read32(TASK);
}

// Chain B: 60 passes counted from its entry, then the clear request and the wait for it.
TEST(ScreenLeaveChains, ChainBStaysSixtyPassesThenLeavesToMode19) {
    GameMachine m;
    int closes = 0;
    m.stand_in(END_GAME_FLOW_SCREEN, [&closes](GameMachine&) { ++closes; });
    m.write32(TASK, 0x00D264);
    int passes = 0;
    while (m.read32(TASK) != 0x00D286 && passes < 100) {
        run_handler(m);
        ++passes;
    }
    EXPECT_EQ(passes, 61);
    EXPECT_EQ(m.read16(COUNT), 0xFFFF);
    EXPECT_EQ(m.read8(SCREEN_STATE), 0xFE);
    m.write8(SCREEN_STATE_REQUEST, 0);
    run_handler(m);
    EXPECT_EQ(m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(closes, 0);
    m.write8(SCREEN_STATE, 0);
    EXPECT_EQ(run_handler(m), 0x00D5EAu);
    EXPECT_EQ(closes, 1);
}

TEST(ScreenLeaveChains, ChainCClosesOnceTheClearIsOver) {
    GameMachine m;
    m.stand_in(END_GAME_FLOW_SCREEN);
    m.write32(TASK, 0x00D2AE);
    m.write8(SCREEN_STATE, 0xFE);
    EXPECT_EQ(run_handler(m), 0x00D2AEu);
    m.write8(SCREEN_STATE, 0);
    EXPECT_EQ(run_handler(m), 0x00D658u);
}

// Chain A after the clear: the slot record and the progress step over 5.
TEST(ScreenLeaveChains, ChainARecordsTheSlotAndAdvancesProgress) {
    struct Case {
        uint16_t progress;
        uint16_t sides;
        uint16_t opponent;
        uint8_t variant;
        uint16_t progress_after;
        bool recorded;
        uint8_t recorded_byte;
    };
    const Case cases[] = {
        {5, 2, 0, 0, 6, false, 0},           // 5 records nothing
        {5, 2, 11, 0, 6, false, 0},          // the second check sees 6
        {4, 2, 0, 1, 6, true, 0x11},         // variant flag steps over 5
        {4, 1, 11, 0, 6, true, 0x22},        // opponent 11 steps over 5; one side: side 2's byte
        {4, 2, 0xFFFF, 0, 5, true, 0x11},    // opponent -1 is below 11
        {2, 1, 0, 0, 3, true, 0x22},
    };
    for (const Case& c : cases) {
        GameMachine m;
        m.stand_in(END_GAME_FLOW_SCREEN);
        m.write32(TASK, 0x00D1E2);
        m.write16(FLOW_PROGRESS, c.progress);
        m.write16(MATCH_PLAYER_SIDES, c.sides);
        m.write16(OPPONENT_TYPE, c.opponent);
        m.write8(VARIANT_FLAG, c.variant);
        m.write8(0x105624, 0x11);
        m.write8(0x105625, 0x22);
        m.write8(0x105632 + c.progress, 3);  // the step's slot
        m.write16(0x105674, 0x0100);         // match_score
        m.write16(0x107FBE, 0x0023);         // score_total
        EXPECT_EQ(run_handler(m), 0x00D3C6u);
        EXPECT_EQ(m.read16(FLOW_PROGRESS), c.progress_after) << c.progress << " " << c.opponent;
        EXPECT_EQ(m.read8(0x105642 + 3), c.recorded ? 0xFF : 0x00);
        EXPECT_EQ(m.read8(0x105652 + 3), c.recorded_byte);
        EXPECT_EQ(m.read16(0x107FBE), 0x0123);
    }
}

// Chain A stays 30 passes after its entry: the count runs 30 times down to 0 and borrows on the
// 31st pass, which asks for the clear.
TEST(ScreenLeaveChains, ChainAStaysThirtyPasses) {
    GameMachine m;
    m.stand_in(END_GAME_FLOW_SCREEN);
    m.write32(TASK, 0x00D1C0);
    int passes = 0;
    while (m.read32(TASK) != 0x00D1E2 && passes < 100) {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK)));
        ++passes;
    }
    EXPECT_EQ(passes, 31);
    EXPECT_EQ(m.read16(TASK + 22), 0xFFFF);
    EXPECT_EQ(m.read8(SCREEN_STATE), 0xFE);
}

}  // namespace
