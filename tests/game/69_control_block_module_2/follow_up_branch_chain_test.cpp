// The branch-table approach chain: the heads' index and target, the follow-up taken through the
// table at once or after the finish step and the waits on bit 24, and the entries inside its
// instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// The flow under test starts at the heads, which write an index and a class limit and then compare
// the fighter's distance class with that limit. If the class is reached, the follow-up is taken
// through the table of longs at BRANCH_TABLE. If not, the finish step installs AWAIT_BIT, which
// hands over to AWAIT_BIT_CLEAR, and that wait goes through the same table.
constexpr uint32_t BRANCH_TABLE = 0x05D682, AWAIT_BIT = 0x05D640, AWAIT_BIT_CLEAR = 0x05D656;

// The follow-up of index i is a stood-in state at $0FF100 + 16 x i.
uint32_t follow_up(int i) { return 0x0FF100 + 16 * static_cast<uint32_t>(i); }

struct ChainMachine : CommandStateMachine {
    ChainMachine() {
        for (int i = 0; i < 9; ++i) {
            rom_long(BRANCH_TABLE + 4 * static_cast<uint32_t>(i), follow_up(i));
            s.stand_in(follow_up(i));
        }
    }
    int taken() const {
        for (int i = 0; i < 9; ++i)
            if (s.count(follow_up(i))) return i;
        return -1;
    }
};

// The nine heads lie 14 bytes apart, so index 2 is at $05D5B0 + 28 = $05D5CC.
TEST(FollowUpBranchChain, TheHeadsTakeTheirFollowUpOnceTheClassIsReached) {
    for (int i = 0; i < 9; ++i) {
        uint32_t head = 0x05D5B0 + 14 * static_cast<uint32_t>(i);
        SCOPED_TRACE(head);
        ChainMachine c;
        c.set_cb16(cb::FOLLOW_UP, 0x0505);  // written over by every head
        // Class and limit are made equal, the edge at which the class still counts as reached.
        // Head 0 has the limit 0xFF, which is -1 as a signed byte, so a class of 1 would fall
        // short there.
        c.set_cb8(cb::DISTANCE_CLASS, i == 0 ? 0xFF : 1);
        ASSERT_TRUE(c.state(head));
        EXPECT_EQ(c.taken(), i);
        EXPECT_EQ(c.cb16(cb::FOLLOW_UP), i);
        EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), i == 0 ? 0xFF : 1);
        // The finish step would have set this to 1, so 0 shows that it was skipped.
        EXPECT_EQ(c.f8(tb::COMMAND_A), 0);
    }
}

TEST(FollowUpBranchChain, ShortOfTheClassTheFinishStepArmsTheWait) {
    // Besides heads 0 and 2, these are points 6 bytes into heads 7 and 8 and the class test they
    // share. Entering at the test itself writes no limit, which is why the limit is set
    // beforehand.
    for (uint32_t entry : {0x05D5B0u, 0x05D5CCu, 0x05D618u, 0x05D626u, 0x05D62Cu}) {
        SCOPED_TRACE(entry);
        ChainMachine c;
        c.set_cb8(cb::CLASS_LIMIT, 1);
        // Class 2 lies beyond the limit 1 and also beyond head 0's own limit of -1, so no entry in
        // the list takes its follow-up.
        c.set_cb8(cb::DISTANCE_CLASS, 2);
        ASSERT_TRUE(c.state(entry));
        EXPECT_EQ(c.taken(), -1);
        EXPECT_EQ(c.f8(tb::COMMAND_A), 1);
        EXPECT_EQ(c.f8(tb::COMMAND_A_FRAMES), 6);
        EXPECT_EQ(c.cb8(cb::STICK), 3);
        EXPECT_EQ(c.cb8(cb::NOTED_CLASS), 2);
        EXPECT_EQ(c.state_long(), AWAIT_BIT);
    }
}

TEST(FollowUpBranchChain, TheClassTestsCompareSignedBytes) {
    struct Case {
        uint8_t class_limit, distance_class;
        bool takes;
    };
    // The follow-up is taken when the class is not greater than the limit, both signed: 0x80 is
    // -128 and passes a limit of 1, while 0 fails a limit of -1. The last pair guards against
    // looking at the sign of the difference alone, since 127 - (-128) = 255 overflows a byte.
    const Case cases[] = {{1, 0, true},       {1, 2, false},     {1, 0x80, true},
                          {0xFF, 0, false},   {0xFF, 0xFE, true}, {0x7F, 0x80, true}};
    for (uint32_t entry : {0x05D62Cu, AWAIT_BIT_CLEAR}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << ": " << int(k.class_limit) << " against "
                                            << int(k.distance_class));
            ChainMachine c;
            c.set_state(entry);
            c.set_cb16(cb::FOLLOW_UP, 3);
            c.set_cb8(cb::CLASS_LIMIT, k.class_limit);
            c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
            c.set_f8(tb::ATTACK_BITS, 0x01);  // held: the clear wait goes on to its class test
            c.set_f8(tb::ROUTINE_LIST_TIMER, 3);
            ASSERT_TRUE(c.state(entry));
            EXPECT_EQ(c.taken(), k.takes ? 3 : -1);
        }
    }
}

// 0x4001 x 4 = 0x10004, and the low 16 bits leave 4, the offset of entry 1. An index computed in
// 32 bits would read far behind the table.
TEST(FollowUpBranchChain, TheTableIndexIsTheWordTimesFourIn16Bits) {
    ChainMachine c;
    c.set_cb16(cb::FOLLOW_UP, 0x4001);
    c.set_cb8(cb::CLASS_LIMIT, 1);
    c.set_cb8(cb::DISTANCE_CLASS, 1);
    ASSERT_TRUE(c.state(0x05D62C));
    EXPECT_EQ(c.taken(), 1);
}

TEST(FollowUpBranchChain, TheBitWaitWithdrawsTheCommandAndTheClearWaitDecides) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t byte_190, timer, distance_class;
        int taken;
        uint32_t state;
        uint8_t command_a;
    };
    // With the bit clear the follow-up is taken whatever the class, even 5 against a limit of 1.
    // With the bit held, the timer must be at least 3 as a signed byte and the class must be
    // reached. The third row does both waits in one call.
    const Case cases[] = {
        {"bit not yet up", AWAIT_BIT, 0x00, 9, 0, -1, AWAIT_BIT, 1},
        {"bit up, timer 2", AWAIT_BIT, 0x01, 2, 0, -1, AWAIT_BIT_CLEAR, 0},
        {"bit up, timer 3, class reached", AWAIT_BIT, 0x01, 3, 1, 4, AWAIT_BIT_CLEAR, 0},
        {"bit cleared", AWAIT_BIT_CLEAR, 0x00, 0, 5, 4, AWAIT_BIT_CLEAR, 1},
        {"bit held, timer 2", AWAIT_BIT_CLEAR, 0x01, 2, 0, -1, AWAIT_BIT_CLEAR, 1},
        {"bit held, timer 3, class reached", AWAIT_BIT_CLEAR, 0x01, 3, 1, 4, AWAIT_BIT_CLEAR, 1},
        {"bit held, timer 3, class short", AWAIT_BIT_CLEAR, 0x01, 3, 2, -1, AWAIT_BIT_CLEAR, 1},
        {"bit held, timer negative", AWAIT_BIT_CLEAR, 0x01, 0x80, 0, -1, AWAIT_BIT_CLEAR, 1},
        {"other bits of the byte", AWAIT_BIT_CLEAR, 0xFE, 0, 5, 4, AWAIT_BIT_CLEAR, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ChainMachine c;
        c.set_state(k.entry);
        c.set_cb16(cb::FOLLOW_UP, 4);
        c.set_cb8(cb::CLASS_LIMIT, 1);
        c.set_cb8(cb::DISTANCE_CLASS, k.distance_class);
        // This writes the top byte of the attack long, so bit 24 of the long is bit 0 here and
        // 0xFE counts as clear.
        c.set_f8(tb::ATTACK_BITS, k.byte_190);
        c.set_f8(tb::ROUTINE_LIST_TIMER, k.timer);
        // Starts at 1 so that the withdrawal by the bit wait can be told from a command that was
        // left alone.
        c.set_f8(tb::COMMAND_A, 1);
        ASSERT_TRUE(c.state(k.entry));
        EXPECT_EQ(c.taken(), k.taken);
        EXPECT_EQ(c.state_long(), k.state);
        EXPECT_EQ(c.f8(tb::COMMAND_A), k.command_a);
    }
}

TEST(FollowUpBranchChain, TheEntriesInsideInstructionsRunWhatTheirWordsDecodeTo) {
    {
        SCOPED_TRACE("$05D62A");
        ChainMachine c;
        // The decoded words step A0 back by 2 before they change memory, so A0 starts one word
        // above the word it is to reach.
        c.m.a(0) = 0x105002;
        c.m.write16(0x105000, 0x4001);
        c.set_f8(0, 0x41);
        ASSERT_TRUE(c.state(0x05D62A));
        EXPECT_EQ(c.m.a(0), 0x105000u);
        EXPECT_EQ(c.m.read16(0x105000), 0x6E2F);
        EXPECT_EQ(c.f8(0), 0x7F);  // the first byte of the fighter's own block
        EXPECT_EQ(c.f8(tb::COMMAND_A), 1);
        EXPECT_EQ(c.state_long(), AWAIT_BIT);
    }
    {
        SCOPED_TRACE("$05D658");
        ChainMachine c;
        c.m.d(0) = 0x12345601;
        c.set_f8(tb::ROUTINE_LIST_TIMER, 3);
        c.set_cb8(cb::CLASS_LIMIT, 1);
        c.set_cb8(cb::DISTANCE_CLASS, 1);
        c.set_cb16(cb::FOLLOW_UP, 2);
        c.set_f8(tb::ATTACK_BITS, 0);  // not tested: the bit test is gone
        ASSERT_TRUE(c.state(0x05D658));
        EXPECT_EQ(c.taken(), 2);
    }
    for (uint8_t z : {1, 0}) {
        SCOPED_TRACE(z ? "$05D664, Z set" : "$05D664, Z clear");
        ChainMachine c;
        c.set_cb8(cb::CLASS_LIMIT, 1);
        c.set_cb8(cb::DISTANCE_CLASS, 1);
        // With N and V held at 0, Z alone decides the branch: set, the block is over after two
        // instructions; clear, it runs on for nine.
        c.m.flag(FLAG_Z) = z;
        c.m.flag(FLAG_N) = 0;
        c.m.flag(FLAG_V) = 0;
        Block b = c.block(0x05D664);
        EXPECT_EQ(b.instructions, z ? 2u : 9u);
        EXPECT_EQ(b.cycles, z ? 26 : 88);
    }
}

}  // namespace
