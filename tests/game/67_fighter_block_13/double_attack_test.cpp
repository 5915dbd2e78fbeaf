// The descriptor move, the descriptor's words entered as code, and the double attack's two
// actions and end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "67_fighter_block_13/block13_fixture.h"

namespace {

using namespace block13;

// Checks a move that is handed to a library routine by descriptor, and the two-action attack whose
// code follows that descriptor directly. The attack starts action $C6, goes on to $C7 when the
// first animation ends, and finishes the move at the end of the second. Its steps are linked by
// the handler field and by the animation flags, which the fixture clears at each action start.
constexpr uint32_t DESCRIPTOR = 0x05757A, DOUBLE_START = 0x0575AE, FIRST = 0x0575E4, SECOND = 0x05761C;

TEST(B13DescriptorMove, HandsTheDescriptorToTheLibrary) {
    Block13 b;
    ASSERT_TRUE(b.turn(0x057570));
    // The sentinel as return address means that the library routine was entered by a jump: it
    // returns straight to the caller of the move.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{START_DESCRIPTOR_MOVE, GameMachine::RETURN_SENTINEL}}));
    EXPECT_EQ(b.s.registers(START_DESCRIPTOR_MOVE, REG_A0), (std::vector<uint32_t>{DESCRIPTOR}));
}

// Stand-in words for the descriptor and what follows it: ANDI.B #$D3,D0 (attack parameter 2,
// action $D3), then twelve byte ORs into D5 and D4 that come to D5 OR $FE and D4 OR $A6.
std::vector<uint16_t> descriptor_words() {
    // The list must fill the gap exactly: 2 + 7 * 2 + 5 * 2 = 26 words are 52 bytes, and $05757A +
    // 52 is $0575AE, where the double attack starts.
    std::vector<uint16_t> w{0x0200, 0x00D3};
    for (uint16_t v : {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02}) w.insert(w.end(), {0x0005, v});
    for (uint16_t v : {0x80, 0x20, 0x04, 0x02, 0xA6}) w.insert(w.end(), {0x0004, v});
    return w;
}

TEST(B13DescriptorMove, TheDescriptorsWordsRunIntoTheDoubleAttack) {
    // From the first word, $BF AND $D3 leaves $93 in the low byte of D0. The second entry lies
    // four bytes on, behind the AND, and D0 keeps $BF. The upper three bytes stay as they were in
    // both cases.
    for (auto [entry, d0_after] : {std::pair{DESCRIPTOR, 0xFFFF0093u}, std::pair{0x05757Eu, 0xFFFF00BFu}}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Block13 b;
        b.m.patch_rom(DESCRIPTOR, descriptor_words());
        b.m.a(4) = FIGHTER;
        b.m.d(0) = 0xFFFF00BF;
        b.m.d(4) = 0x11111101;
        b.m.d(5) = 0x22222201;
        b.m.run_block(entry);
        EXPECT_EQ(b.m.d(0), d0_after);
        EXPECT_EQ(b.m.d(5), 0x222222FFu);
        EXPECT_EQ(b.m.d(4), 0x111111A7u);
        EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
        // The block stops on entry to the reset routine, so the top of the stack still holds the
        // return address, six bytes past the start of the double attack.
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x0575B4u);

        // A fresh machine is needed because the first one has already run the block and holds its
        // results in the registers.
        Block13 v;
        v.m.patch_rom(DESCRIPTOR, descriptor_words());
        v.m.a(4) = FIGHTER;
        expect_verified_block(v.m, entry);
    }
}

TEST(B13DoubleAttack, TwoActionsThenTheEnd) {
    Block13 b;
    // Both stage bytes are made nonzero so that the zeros read after the start prove the clears.
    b.m.write8(FIGHTER + MOVE_STAGE, 2);
    b.m.write8(FIGHTER + MOVE_SUBSTAGE, 2);
    ASSERT_TRUE(b.turn(DOUBLE_START));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{RESET_FIGHTER_ACTION, 0x0575B4}, {SET_ATTACK_DATA, 0x0575C0},
                                                       {SET_ACTION, 0x0575DE}, {UPDATE, 0x0575F2}, {HIT_LIST, 0x0575F8}}));
    EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{0x10000}));
    EXPECT_EQ(b.m.read8(FIGHTER + HIT_CODE), 0x5A);
    EXPECT_EQ(b.m.read8(FIGHTER + MOVE_STAGE), 0);
    EXPECT_EQ(b.m.read8(FIGHTER + MOVE_SUBSTAGE), 0);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC6}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.handler(), FIRST);
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 1);

    // The end mark makes the first handler start $C7 and run on into the second, which sees the
    // mark cleared by the action start and so takes its frame tail instead of ending the move.
    b.end_animation();
    ASSERT_TRUE(b.turn(FIRST));
    // The second handler runs at once and finds the new animation running.
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{SET_ACTION, 0x057616}, {UPDATE, 0x05762C}, {HIT_LIST, 0x057632}}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xC7}));
    EXPECT_TRUE(services::every_action_flagged(b.s));
    EXPECT_EQ(b.handler(), SECOND);

    // Ending the move has to reset both fields, so they are loaded with nonzero values first.
    b.m.write16(FIGHTER + ACTOR_PARAM, 0x1234);
    b.m.write8(FIGHTER + STEP_MARK_HOLD, 0x55);
    b.end_animation();
    ASSERT_TRUE(b.turn(SECOND));
    EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{FINISH_MOVE, GameMachine::RETURN_SENTINEL}}));
    EXPECT_EQ(b.m.read16(FIGHTER + ACTOR_PARAM), 0);
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK_HOLD), 0);
}

// The frame tails of both handlers: +183 := 1 when +175 is 0, kept otherwise (the bytes beside
// +175 are set while it is 0, and clear while it is set).
TEST(B13DoubleAttack, FrameTailsMarkTheStepUnlessHeld) {
    struct Case { uint32_t handler, update_return; };
    for (const Case& c : {Case{FIRST, 0x0575F2}, Case{SECOND, 0x05762C}}) {
        for (uint8_t hold : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int(hold));
            Block13 b;
            // The neighbours hold the opposite state, so code that tested +174, +176 or a whole
            // word would give the wrong mark. The value $80 shows that a byte with bit 0 clear
            // also counts as held.
            b.m.write8(FIGHTER + STEP_MARK_HOLD - 1, hold ? 0x00 : 0x01);
            b.m.write8(FIGHTER + STEP_MARK_HOLD, hold);
            b.m.write8(FIGHTER + STEP_MARK_HOLD + 1, hold ? 0x00 : 0x01);
            b.m.write8(FIGHTER + STEP_MARK, 0);
            ASSERT_TRUE(b.turn(c.handler));
            EXPECT_EQ(b.recorded(), (std::vector<RecordedCall>{{UPDATE, c.update_return}, {HIT_LIST, c.update_return + 6}}));
            EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), hold ? 0 : 1);
        }
    }
}

// The store's last two words, $0001 for the value and $00B7 for the offset 183, read as an
// instruction of their own: ORI.B #$B7,D1. That turns $FFFFFF00 into $FFFFFFB7, and the mark is
// not written.
TEST(B13DoubleAttack, TheEntryInsideTheStepMarkStore) {
    Block13 b;
    b.m.d(1) = 0xFFFFFF00;
    b.m.write8(FIGHTER + STEP_MARK, 0);
    ASSERT_TRUE(b.turn(0x057600));
    EXPECT_EQ(b.m.d(1), 0xFFFFFFB7u);
    EXPECT_EQ(b.m.read8(FIGHTER + STEP_MARK), 0);
    EXPECT_TRUE(b.routines().empty());
}

}  // namespace
