// Selector-1 scene controller: the first turn creates seven objects and clears the stage event
// words; then every step waits its delay from the ROM table, calls the routine that the offset
// table picks, and the object routines park the controller until their object reports in +146.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "36_object_handlers_2/fighter_spawned_family_services.h"

namespace {

using namespace fighter_spawned_family;

constexpr uint32_t START = 0x016A1A, SCHEDULE = 0x016AB4, CHILD_WAIT_START = 0x016B98,
                   CHILD_WAIT = 0x016BA2, CASCADE_SPAWN = 0x016BB8, CASCADE = 0x016BDE,
                   TABLE_DECODE_016B00 = 0x016B00;
constexpr uint32_t EVENT_PHASE = 0x108008, EVENT_PARAM_A = 0x10800A, EVENT_PARAM_B = 0x10800E;
constexpr uint32_t DELAYS = 0x016ADE, OFFSETS = 0x016AEE, ROUTINES = 0x016AFE;

struct Controller {
    GameMachine m;
    ServiceLog log;
    // Offsets of the routine table: 0 picks the cascade start, 4-20 the five object routines.
    Controller(const std::vector<uint16_t>& delays, const std::vector<uint16_t>& offsets) {
        stand_in_services(m, log);
        m.a(4) = BLOCK;
        m.patch_rom(DELAYS, delays);
        m.patch_rom(OFFSETS, offsets);
        m.patch_rom(ROUTINES, {0x0001});
    }
    uint32_t handler() const { return m.read32(BLOCK); }
    // The task runner leaves the creation registers undefined between turns.
    bool turn() {
        m.d(6) = m.d(7) = m.a(6) = 0;
        return m.call(handler());
    }
    void set_event_words() {
        m.write16(EVENT_PHASE, 3);
        m.write32(EVENT_PARAM_A, 0x11111111);
        m.write32(EVENT_PARAM_B, 0x22222222);
    }
    void expect_event_words_cleared() {
        EXPECT_EQ(m.read16(EVENT_PHASE), 0);
        EXPECT_EQ(m.read32(EVENT_PARAM_A), 0u);
        EXPECT_EQ(m.read32(EVENT_PARAM_B), 0u);
    }
};

const std::vector<uint16_t> kDelays{0, 1, 2, 3, 4, 5, 6, 7};
const std::vector<uint16_t> kObjectOffsets{4, 8, 12, 16, 20, 4, 8, 12};

TEST(Selector1SceneController, FirstTurnCreatesSevenObjectsAndStartsTheCountdown) {
    Controller c(kDelays, kObjectOffsets);
    c.set_event_words();
    c.m.write16(BLOCK + 128, 6);
    ASSERT_TRUE(c.m.call(START));
    const std::vector<CreatedTask> want{
        {0x01728C, 0x6101, BLOCK, 0, 0}, {0x0172B0, 0x6102, BLOCK, 0, 0}, {0x0172D6, 0x6103, BLOCK, 0, 0},
        {0x0172FC, 0x6104, BLOCK, 0, 0}, {0x017322, 0x6105, BLOCK, 0, 0}, {0x016D42, 0x5010, BLOCK, 0, 0},
        {0x016D14, 0x5012, BLOCK, 0, 0}};
    EXPECT_EQ(c.log.tasks(), want);
    c.expect_event_words_cleared();
    EXPECT_EQ(c.m.read16(BLOCK + 128), 0);
    EXPECT_EQ(c.m.read16(BLOCK + 130), 179);   // the schedule step ran in the same turn
    EXPECT_EQ(c.handler(), SCHEDULE);
    EXPECT_EQ(c.log.updates() + c.log.displays(), 0);
}

// The first step comes in the 181st turn, counting the first.
TEST(Selector1SceneController, FirstStepInTheControllersTurn181) {
    Controller c(kDelays, kObjectOffsets);
    ASSERT_TRUE(c.m.call(START));
    int turn = 1;
    while (c.handler() == SCHEDULE && turn < 400) {
        ++turn;
        ASSERT_TRUE(c.turn());
    }
    EXPECT_EQ(turn, 181);
    ASSERT_EQ(c.log.tasks().size(), 8u);
    EXPECT_EQ(c.log.tasks()[7], (CreatedTask{0x016E5C, 0x5100, BLOCK, 0, 0}));
    EXPECT_EQ(c.handler(), CHILD_WAIT_START);
    EXPECT_EQ(c.m.read16(BLOCK + 128), 2);
}

// Each step loads its delay and calls the routine that its offset picks; the index wraps after eight.
TEST(Selector1SceneController, StepsWalkTheTablesAndWrapAfterEight) {
    Controller c(kDelays, kObjectOffsets);
    const uint32_t routine_object[] = {0, 0x016E5C, 0x016E82, 0x016F1A, 0x016F40, 0x017118};
    const uint16_t routine_priority[] = {0, 0x5100, 0x5100, 0x5100, 0x5100, 0x5200};
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        c.m.write32(BLOCK, SCHEDULE);
        c.m.write16(BLOCK + 130, 0);
        c.log.clear();
        ASSERT_TRUE(c.turn());
        const int i = step % 8;
        EXPECT_EQ(c.m.read16(BLOCK + 130), kDelays[i]);
        EXPECT_EQ(c.m.read16(BLOCK + 128), ((i + 1) * 2) & 0x0E);
        ASSERT_EQ(c.log.tasks().size(), 1u);
        const int r = kObjectOffsets[i] / 4;
        EXPECT_EQ(c.log.tasks()[0], (CreatedTask{routine_object[r], routine_priority[r], BLOCK, kDelays[i], 0}));
        EXPECT_EQ(c.handler(), CHILD_WAIT_START);
    }
}

// The step loads only D0's low word (the index, then the offset): the routine it calls finds
// D0's upper word as the controller's caller left it.
TEST(Selector1SceneController, StepKeepsTheUpperWordOfD0) {
    Controller c(kDelays, kObjectOffsets);
    c.m.write32(BLOCK, SCHEDULE);
    c.m.write16(BLOCK + 130, 0);
    c.m.write16(BLOCK + 128, 2);
    uint32_t d0_at_routine = 0;  // offset 8 of step 1 picks the routine at $016B30
    c.m.stand_in(0x016B30, [&](GameMachine& g) { d0_at_routine = g.d(0); });
    c.m.d(0) = 0xABCD0000;
    ASSERT_TRUE(c.turn());
    EXPECT_EQ(d0_at_routine, 0xABCD0008u);
}

// The countdown is unsigned: only a borrow from 0 steps.
TEST(Selector1SceneController, CountdownStepsOnlyOnTheBorrowFromZero) {
    for (const uint16_t count : {uint16_t{0x8000}, uint16_t{1}}) {
        SCOPED_TRACE(count);
        Controller c(kDelays, kObjectOffsets);
        c.m.write32(BLOCK, SCHEDULE);
        c.m.write16(BLOCK + 130, count);
        ASSERT_TRUE(c.turn());
        EXPECT_EQ(c.m.read16(BLOCK + 130), count - 1);
        EXPECT_TRUE(c.log.tasks().empty());
    }
}

// Only a report stored after the wait's first turn ends it; the countdown stands still meanwhile,
// and a delay of 0 steps again in the first schedule turn.
TEST(Selector1SceneController, ChildWaitIgnoresEarlyReportsAndFreezesTheCountdown) {
    Controller c(kDelays, kObjectOffsets);
    c.m.write32(BLOCK, CHILD_WAIT_START);
    c.m.write16(BLOCK + 130, 0);
    c.m.write16(BLOCK + 146, 0xFFFF);
    ASSERT_TRUE(c.turn());
    EXPECT_EQ(c.handler(), CHILD_WAIT);
    EXPECT_EQ(c.m.read16(BLOCK + 146), 0);
    for (const uint16_t report : {uint16_t{0x0000}, uint16_t{0x7FFF}}) {
        c.m.write16(BLOCK + 146, report);
        ASSERT_TRUE(c.turn());
        EXPECT_EQ(c.handler(), CHILD_WAIT);
    }
    c.m.write16(BLOCK + 146, 0x8000);
    ASSERT_TRUE(c.turn());
    EXPECT_EQ(c.handler(), SCHEDULE);
    EXPECT_EQ(c.m.read16(BLOCK + 146), 0);
    EXPECT_EQ(c.m.read16(BLOCK + 130), 0);
    EXPECT_TRUE(c.log.tasks().empty());
    ASSERT_TRUE(c.turn());
    EXPECT_EQ(c.log.tasks().size(), 1u);
}

// Offset 0 picks the cascade start: the drifter, the event words cleared, the cascade next.
TEST(Selector1SceneController, CascadeStepCreatesTheDrifterAndHandsOver) {
    Controller c(kDelays, {0, 0, 0, 0, 0, 0, 0, 0});
    c.set_event_words();
    c.m.write32(BLOCK, SCHEDULE);
    ASSERT_TRUE(c.turn());
    EXPECT_EQ(c.log.tasks(), (std::vector<CreatedTask>{{0x016D8C, 0x5011, BLOCK, 0, 0}}));
    c.expect_event_words_cleared();
    EXPECT_EQ(c.handler(), CASCADE);
    ASSERT_TRUE(c.m.call(CASCADE_SPAWN));
    EXPECT_EQ(c.log.tasks().size(), 2u);
}

// The table's low word of the first long, entered as code: BMI.S back to the step's RTS, or the
// following longs as ORI.B #imm,D1 into the first object routine.
TEST(Selector1SceneController, TableEnteredAsCodeBranchesOnN) {
    for (const bool n : {true, false}) {
        SCOPED_TRACE(n);
        Controller c(kDelays, kObjectOffsets);
        c.m.d(1) = 0x12345601;
        set_ccr(c.m, n ? 0x08 : 0x00);
        ASSERT_TRUE(c.m.call(TABLE_DECODE_016B00));
        if (n) {
            EXPECT_TRUE(c.log.tasks().empty());
            EXPECT_EQ(c.m.d(1), 0x12345601u);
            EXPECT_EQ(c.handler(), 0u);
        } else {
            EXPECT_EQ(c.m.d(1), 0x1234567Fu);
            EXPECT_EQ(c.log.tasks(), (std::vector<CreatedTask>{{0x016E5C, 0x5100, BLOCK, 0, 0}}));
            EXPECT_EQ(c.handler(), CHILD_WAIT_START);
        }
    }
}

}  // namespace
