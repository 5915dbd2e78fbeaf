// Every move start of block 9: the reset, the attack data, the clears of +168 and +169, the hit
// code, the grab mark of +206 where the move has a grab, and the first action.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_9_fixture.h"

namespace {

using namespace block9;

// Checks two properties across the block's states from tables of ROM entries, with a new Block9
// for each entry so that nothing carries over. The first test calls every move start and compares
// what it sets up. The second runs one pass of each listed state while its action is still running
// and looks at +183 and the handler.
TEST(Block9MoveStarts, SetUpOfEachMove) {
    struct Start {
        uint32_t entry, attack_data;
        uint8_t hit_code;
        bool grab_mark;
        uint16_t action;
    };
    // In each row the action is the hit code plus $6C, for instance $3E and $AA, which helps to
    // spot a mistyped row.
    const Start starts[] = {
        {0x052942, 0x00800000, 0x3E, false, 0x00AA}, {0x052A5E, 0x00400000, 0x42, true, 0x00AE},
        {0x053040, 0x00200000, 0x46, false, 0x00B2}, {0x0531E6, 0x00100000, 0x4A, false, 0x00B6},
        {0x0534B0, 0x00080000, 0x4E, false, 0x00BA}, {0x05363A, 0x00040000, 0x52, false, 0x00BE},
        {0x053A7E, 0x00008000, 0x5E, true, 0x00CA}, {0x053FD8, 0x00004000, 0x62, true, 0x00CE},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << std::hex << s.entry);
        Block9 b;
        b.m.write8(P1 + 168, 0xFF);
        b.m.write8(P1 + 169, 0xFF);
        // $41 has bit 5 clear and two other bits set. A result of $61 shows that the grab mark is
        // added to the byte and does not replace it.
        b.m.write8(P1 + 206, 0x41);
        ASSERT_TRUE(b.m.call(s.entry));
        // Stops the case before the indexing below could run past a short list.
        ASSERT_GE(b.routines().size(), 3u);
        EXPECT_EQ(b.routines()[0], RESET_FIGHTER_ACTION);
        EXPECT_EQ(b.routines()[1], SET_ATTACK_DATA);
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), s.attack_data);
        EXPECT_EQ(b.m.read8(P1 + 168), 0);
        EXPECT_EQ(b.m.read8(P1 + 169), 0);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), s.hit_code);
        EXPECT_EQ(b.m.read8(P1 + 206), s.grab_mark ? 0x61 : 0x41);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{s.action}));
        EXPECT_TRUE(services::every_action_flagged(b.s));
    }
}

}  // namespace

namespace {

using namespace block9;

// The passes of the states while their action runs: those with the frame step mark +183 while
// +175 is 0, the others never write it.
TEST(Block9FrameSteps, MarkOf183InEachState) {
    const uint32_t marking[] = {0x0528D8, 0x052978, 0x0529F4, 0x052A9A, 0x052B04, 0x053076, 0x0530EE, 0x053174,
                                0x05321C, 0x053282, 0x0532FE, 0x0533F4, 0x0534F0, 0x053564, 0x0535F2, 0x05367A,
                                0x0536DC, 0x053776, 0x053A10, 0x053AC4, 0x053B2E, 0x05402E, 0x0540E6};
    const uint32_t silent[] = {0x052C90, 0x052CF2, 0x052D38, 0x052D9E, 0x052DEC, 0x05335E, 0x05344A, 0x053818,
                               0x05390A, 0x053954, 0x0539B2, 0x053C8C, 0x053E72, 0x053F0C, 0x053F82, 0x05422E,
                               0x0542B2};
    // $01 and $80 together show that any non-zero byte holds the mark back, not just one with its
    // top bit set.
    for (uint8_t byte_175 : {0x00, 0x01, 0x80}) {
        for (uint32_t entry : marking) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << int(byte_175));
            Block9 b;
            b.m.write32(P1 + VSPEED, 0x00010000);  // still rising where the state tests +68
            b.m.write8(P1 + 175, byte_175);
            b.m.write8(P1 + 183, 0x55);
            ASSERT_TRUE(b.pass(entry));
            EXPECT_EQ(b.m.read8(P1 + 183), byte_175 == 0 ? 1 : 0x55);
            // An unchanged handler proves that the pass stayed in the listed state, so the mark
            // was not made by a state that followed.
            EXPECT_EQ(b.m.read32(P1 + HANDLER), entry);
        }
    }
    // +175 is not written here and is 0 on a new Block9, the value on which the marking states
    // store 1. The surviving $55 therefore means that these states have no such store on this
    // path.
    for (uint32_t entry : silent) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Block9 b;
        b.m.write32(P1 + VSPEED, 0x00010000);
        b.m.write8(P1 + 183, 0x55);
        ASSERT_TRUE(b.pass(entry));
        EXPECT_EQ(b.m.read8(P1 + 183), 0x55);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), entry);
    }
}

}  // namespace
