// Stick 5 while the other fighter attacks: the bits $FF18 of its attack_extra move the chain on,
// read_other_attack_fields decides otherwise, and the release of the bits ends it.
#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// Drives the stick-5 hold and the wait behind it with one call per case and checks where that call
// leaves the chain. A set bit of $FF18 moves the chain to WAIT_CLEAR without
// read_other_attack_fields being called; with none set, that routine is asked, and its answer
// either holds the state or ends the sequence. WAIT_CLEAR then looks at the same bits alone and
// ends once they are gone.
constexpr uint32_t STICK_5 = 0x05D32C, STICK_5_BODY = 0x05D332, WAIT_CLEAR = 0x05D34E;

TEST(StickHoldWhileAttacked, TheBitsOfAttackExtraOrTheAttackFieldsDecide) {
    struct Case {
        uint32_t long_202;
        bool attacking;
        uint32_t state;  // 0: the sequence ended
        bool asked;
    };
    // $FFFF00E7 is every bit outside $FF18, so it behaves like 0, and $00000010 wins although
    // attacking is true.
    for (const Case& k : {Case{0x00000000, false, 0, true}, Case{0x00000000, true, SOME_STATE, true},
                          Case{0xFFFF00E7, false, 0, true}, Case{0x00000008, false, WAIT_CLEAR, false},
                          Case{0x00000010, true, WAIT_CLEAR, false}, Case{0x00008000, false, WAIT_CLEAR, false},
                          Case{0x00000100, false, WAIT_CLEAR, false}}) {
        for (uint32_t entry : {STICK_5, STICK_5_BODY}) {
            SCOPED_TRACE(testing::Message() << entry << ": " << k.long_202);
            CommandStateMachine c;
            c.set_state(SOME_STATE);
            c.set_cb8(cb::STICK, 9);
            c.set_f32(tb::ATTACK_FLAGS, k.long_202, OPPONENT);
            c.other_fighter_attacks = k.attacking;
            ASSERT_TRUE(c.state(entry));
            EXPECT_EQ(c.state_long(), k.state);
            EXPECT_EQ(c.ended(), k.state == 0);
            EXPECT_EQ(c.s.count(READ_OTHER_ATTACK_FIELDS), k.asked ? 1 : 0);
            if (k.state != 0) {
                // Only STICK_5 writes the 5; STICK_5_BODY starts after that write and keeps the 9
                // put there beforehand.
                EXPECT_EQ(c.cb8(cb::STICK), entry == STICK_5 ? 5 : 9);
            }
        }
    }
}

TEST(StickHoldWhileAttacked, TheWaitEndsOnTheBitsAloneAndLeavesTheStick) {
    struct Case {
        uint32_t long_202;
        bool ends;
    };
    // $0000FF00 still meets the mask $FF18 and holds, while $000000E7 AND $FF18 is 0 and ends the
    // wait.
    for (const Case& k : {Case{0x00000008, false}, Case{0x0000FF00, false}, Case{0x000000E7, true},
                          Case{0xFFFF0000, true}}) {
        SCOPED_TRACE(k.long_202);
        CommandStateMachine c;
        c.set_state(WAIT_CLEAR);
        c.set_cb8(cb::STICK, 9);
        c.set_f32(tb::ATTACK_FLAGS, k.long_202, OPPONENT);
        c.set_f32(tb::ATTACK_DATA, 0x12345678, OPPONENT);  // other attack fields do not hold it
        ASSERT_TRUE(c.state(WAIT_CLEAR));
        EXPECT_EQ(c.ended(), k.ends);
        if (!k.ends) {
            EXPECT_EQ(c.cb8(cb::STICK), 9);
        }
    }
}

}  // namespace
