// The random spawner: a wait of 300 + r passes, then a table jump to a creation block; the
// walker blocks create three, two, one or no walkers and wait 600, the others restart the wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "walker_object_fixture.h"

namespace {

using namespace walker;

constexpr uint32_t START = 0x014FD0, WAIT = 0x014FE4, TABLE = 0x015002;
const std::vector<uint32_t> BLOCKS = {0x015022, 0x015034, 0x015046, 0x015058,
                                      0x015060, 0x01507A, 0x015094, 0x0150AE};

// The start entry falls through into the wait, so the stored value is already one lower than the
// sum: 300 + 17 - 1 = 316. The byte counts as unsigned, since 255 gives 554 and not 298.
TEST(RandomSpawner, StartSetsAWaitOf300PlusTheRandomByte) {
    for (auto [random, countdown] : {std::pair<uint8_t, uint16_t>{0, 299}, {255, 554}, {17, 316}}) {
        SCOPED_TRACE(random);
        Object o;
        o.m.write32(BLOCK, START);
        o.randoms = {random};
        o.pass();
        EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), countdown) << "set and decremented in the same pass";
        EXPECT_EQ(o.handler(), WAIT);
        EXPECT_TRUE(o.created().empty());
    }
}

// Pass 1 leaves 299, pass 300 leaves 0, and pass 301 borrows and makes the choice.
TEST(RandomSpawner, ChoiceComesInPass301PlusTheRandomByte) {
    Object o;
    o.patch_table(TABLE, BLOCKS);
    o.m.write32(BLOCK, START);
    o.randoms = {0};
    int passes = 0;
    // The cap of 400 ends the loop if nothing is ever created, so a broken wait fails the count
    // below instead of hanging.
    while (o.created().empty() && passes < 400) {
        // The byte is swapped just before the 301st pass, so the first draw sets the length of the
        // wait and the second picks the block.
        if (passes == 300) o.randoms = {4};  // the choice: the orbit trio block
        o.pass();
        ++passes;
    }
    EXPECT_EQ(passes, 301);
    EXPECT_EQ(o.handler(), START);
}

TEST(RandomSpawner, EachBlockCreatesItsTasks) {
    const Created walker{0x0150DA, 0x6210, 0};
    struct Case {
        uint8_t random;
        std::vector<Created> created;
        uint32_t handler;
        uint16_t countdown;  // after the pass
    };
    // The low three bits pick the block: 0x09 gives entry 1 and 0xFB entry 3. The countdown of 0
    // borrows to 0xFFFF, which the last four blocks leave in place because the start handler they
    // select sets it again.
    const std::vector<Case> cases = {
        {0x00, {walker, walker, walker}, WAIT, 600},
        {0x09, {walker, walker}, WAIT, 600},
        {0x02, {walker}, WAIT, 600},
        {0xFB, {}, WAIT, 600},
        {0x04, {{0x015476, 0x6210, 0}}, START, 0xFFFF},
        {0x05, {{0x015680, 0x6210, 0}}, START, 0xFFFF},
        {0x06, {{0x015808, 0x6210, 0}}, START, 0xFFFF},
        {0x07, {{0x015976, 0x6211, 0}, {0x01599A, 0x6212, 0}}, START, 0xFFFF},
    };
    // Both rounds expect the same tasks, handler and countdown, so a full table must not alter the
    // flow.
    for (bool full : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "random " << int(c.random) << " table full " << full);
            Object o;
            o.patch_table(TABLE, BLOCKS);
            o.task_table_full = full;
            o.m.write32(BLOCK, WAIT);
            o.m.write16(o.at(COUNTDOWN), 0);
            o.m.d(6) = 0x5555;
            o.randoms = {c.random};
            o.pass();
            EXPECT_EQ(o.created(), c.created) << "a failed creation is not noticed";
            EXPECT_EQ(o.handler(), c.handler);
            EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), c.countdown);
        }
    }
}

// This is the last pass before the choice: 1 becomes 0 without a borrow, so zero still counts as
// waiting.
TEST(RandomSpawner, WaitWithoutBorrowDrawsNothing) {
    Object o;
    o.m.write32(BLOCK, WAIT);
    o.m.write16(o.at(COUNTDOWN), 1);
    o.pass();
    EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 0);
    EXPECT_EQ(o.handler(), WAIT);
    EXPECT_TRUE(o.created().empty());
}

// Entered at the table itself: its longs run as ORI.B #imm,D1, then three walkers are made.
TEST(RandomSpawner, TableEnteredAsCodeOrsD1AndMakesThreeWalkers) {
    // The eight longs fill 0x015002 to 0x015021, so execution runs on into the first block at
    // 0x015022. Their low bytes 0x22, 0x34, 0x46, 0x58, 0x60, 0x7A, 0x94 and 0xAE, ORed with the
    // starting 0x01, give 0xFF; the upper 24 bits of D1 stay.
    Object o;
    o.patch_table(TABLE, BLOCKS);
    o.m.d(1) = 0x12345601;
    ASSERT_TRUE(o.m.call(TABLE));
    EXPECT_EQ(o.m.d(1), 0x123456FFu);
    EXPECT_EQ(o.created().size(), 3u);
    EXPECT_EQ(o.m.read16(o.at(COUNTDOWN)), 600);
}

}  // namespace
