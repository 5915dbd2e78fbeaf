// The idler object's constructor, its 60-pass idle, the random pick and two of its behaviours.
#include <gtest/gtest.h>

#include "roaming_object_fixture.h"

namespace {

using namespace roaming;

// These are handler addresses. IDLER_IDLE sets the action and the count, IDLER_IDLE_STEP counts
// down, and PICK is reached both from the end of the idle and as the continuation of a behaviour.
constexpr uint32_t IDLER_IDLE = 0x012D70;
constexpr uint32_t IDLER_IDLE_STEP = 0x012D8C;
constexpr uint32_t PICK = 0x012D3E;
constexpr uint32_t IDLER_WAIT = 0x012F94;

TEST(IdlerObject, ConstructorOnlySetsUpAndStoresTheIdle) {
    Object o;
    o.pass(0x012D2C);
    EXPECT_EQ(o.record, 0x0133D2u);
    EXPECT_EQ(o.log, (Log{"init"}));
    EXPECT_EQ(o.handler(), IDLER_IDLE);
}

TEST(IdlerObject, IdleDrawsSixtyPassesAndPicksInTheSixtyFirst) {
    Object o;
    o.dispatch_tables(0x012D54, 8, 0x012D5C, 5);
    o.m.write32(BLOCK, IDLER_IDLE);
    o.pass();
    EXPECT_EQ(o.log, (Log{"action 90", "update", "display"}));
    EXPECT_EQ(o.countdown(), 59);
    EXPECT_EQ(o.handler(), IDLER_IDLE_STEP);
    // The pass above has already drawn once, so counting starts at 1. The count of 59 then allows
    // 59 more drawn passes, down to 0, and the next one borrows.
    int drawn = 1;
    for (;;) {
        // The queue is refilled before every pass because the test does not know beforehand which
        // one will pick.
        o.randoms = {0xFB};  // low bits 3: long 3
        o.pass();
        if (o.log != Log{"update", "display"}) break;
        ++drawn;
        o.randoms.clear();
    }
    EXPECT_EQ(drawn, 60);
    EXPECT_EQ(o.log, (Log{"random", "behaviour 3"}));
}

TEST(IdlerObject, PickUsesOnlyTheLowThreeBits) {
    Object o;
    o.dispatch_tables(0x012D54, 8, 0x012D5C, 5);
    // The values 5, 6 and 7 wrap round to behaviours 0, 1 and 2: $07 gives 7 % 5 = 2 and $FE gives
    // 6 % 5 = 1.
    for (int value : {0x00, 0x01, 0x04, 0x07, 0x08, 0xF9, 0xFE}) {
        o.randoms = {static_cast<uint8_t>(value)};
        o.pass(PICK);
        EXPECT_EQ(o.log, (Log{"random", "behaviour " + std::to_string((value & 7) % 5)})) << value;
    }
}

// The idle count is unsigned: only a decrement from 0 borrows; $8000 turns positive without one.
TEST(IdlerObject, IdleEndsOnlyWhenTheCountBorrows) {
    struct Case {
        uint16_t count;
        bool picks;
    };
    for (const Case& c : {Case{0x0000, true}, Case{0x0001, false}, Case{0x8000, false}, Case{0xFFFF, false},
                          Case{0x8001, false}}) {
        SCOPED_TRACE(c.count);
        Object o;
        o.dispatch_tables(0x012D54, 8, 0x012D5C, 5);
        o.m.write16(o.at(COUNTDOWN), c.count);
        o.randoms = {0x02};
        o.pass(IDLER_IDLE_STEP);
        EXPECT_EQ(o.log, (c.picks ? Log{"random", "behaviour 2"} : Log{"update", "display"}));
        EXPECT_EQ(o.countdown(), static_cast<uint16_t>(c.count - 1));
    }
}

TEST(IdlerObject, IdleEndWithTheBudgetSpentResumesAtThePick) {
    Object o;
    o.m.write16(o.at(COUNTDOWN), 0);
    // With no budget the block stops at the pick, but the decrement has already happened, so
    // resuming must not count again.
    o.m.run_block(IDLER_IDLE_STEP, 0);
    EXPECT_EQ(o.m.pc(), PICK);
    EXPECT_EQ(o.countdown(), 0xFFFF);
}

TEST(IdlerObject, BehavioursPlayAnActionAndWaitForItsEnd) {
    struct Case {
        uint32_t start;
        const char* action;
        // The continuation is kept in pending while IDLER_WAIT runs. The first behaviour returns
        // to the pick, the second goes on to a further step.
        uint32_t next;
    } cases[] = {{0x012DA2, "action 94", PICK}, {0x012DD2, "action 91", 0x012E02}};
    for (const Case& c : cases) {
        Object o;
        o.pass(c.start);
        EXPECT_EQ(o.log, (Log{c.action, "update", "display"}));
        EXPECT_EQ(o.handler(), IDLER_WAIT);
        EXPECT_EQ(o.pending(), c.next);
    }
}

}  // namespace
