// Stationary attack body 2: the follow-up choice, the move class and its request window for
// classes 3 and 2, and the frame steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t AFTER_MATCH = 0x03457C, WINDOW = 0x0345DE, FRAME = 0x03462A, FRAME_INSIDE = 0x03462E;
constexpr uint32_t MATCH_PLAYER = 0x0362BC, MOVE_CLASS = 0x036736, REQUEST = 0x0448A8, LOOKUP = 0x0311DC,
                   DISPATCH = 0x0448C2, MOVE_SOUND = 0x0710FA, VOICE = 0x06FA4E, UPDATE = 0x00EA14,
                   HIT_LIST = 0x031120, CLEAR_ATTACK = 0x03116A;

struct Body2 : Fighters {
    bool request = false, move_ran = false;
    uint8_t move_class = 1;
    Body2() {
        record(MATCH_PLAYER, [](GameMachine& g) { set_ccr(g, 0); });
        record(MOVE_CLASS, [this](GameMachine& g) { g.write8(g.a(4) + 173, move_class); });
        record(REQUEST, [this](GameMachine& g) { set_ccr(g, request ? 0 : 0x04); });
        record(LOOKUP, [this](GameMachine& g) { set_ccr(g, move_ran ? 0 : 0x04); });
        record({DISPATCH, MOVE_SOUND, VOICE, UPDATE, HIT_LIST, CLEAR_ATTACK});
        m.write8(P1 + 132, 0x80);
    }
};

TEST(StationaryAttackBody2, MoveClassDecidesTheWindow) {
    struct Case {
        uint8_t move_class, frame_flags;
        uint32_t handler;
        uint8_t window;
    };
    const Case cases[] = {{1, 0, FRAME, 0}, {2, 0, WINDOW, 8}, {2, 0x08, FRAME, 0}, {3, 0x08, WINDOW, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.move_class) << " " << int(c.frame_flags));
        Body2 b;
        b.move_class = c.move_class;
        b.m.write8(P1 + 106, c.frame_flags);
        b.m.write32(P1 + 52, 9);
        b.m.write8(P1 + 132, 0x01);  // unlike the hold value $80 of +133
        b.m.write8(P1 + 89, 0x55);
        set_ccr(b.m, 0);
        ASSERT_TRUE(b.m.call(AFTER_MATCH));
        EXPECT_EQ(b.m.read32(P1), c.handler);
        EXPECT_EQ(b.m.read8(P1 + 166), c.window);
        EXPECT_EQ(b.m.read8(P1 + 88), 0x01);
        EXPECT_EQ(b.m.read8(P1 + 89), 0x01);
        EXPECT_EQ(b.m.read8(P1 + 133), 0x80);
        EXPECT_EQ(b.m.read32(P1 + 52), 0u);
        EXPECT_EQ(b.targets().back(), HIT_LIST);
    }
}

// Entered at $03459E (the branch back from the advancing follow-up without a per-type motion),
// the facing comes from +88 as it is: +89 := +88, +133 := $80, no read of +132.
TEST(StationaryAttackBody2, FacingResumeTakesPlus88) {
    Body2 b;
    b.m.write8(P1 + 88, 0x01);
    b.m.write8(P1 + 89, 0x55);
    b.m.write8(P1 + 132, 0x80);
    b.m.write32(P1 + 52, 9);
    ASSERT_TRUE(b.m.call(0x03459E));
    EXPECT_EQ(b.m.read8(P1 + 88), 0x01);
    EXPECT_EQ(b.m.read8(P1 + 89), 0x01);
    EXPECT_EQ(b.m.read8(P1 + 133), 0x80);
    EXPECT_EQ(b.m.read32(P1 + 52), 0u);
    EXPECT_EQ(b.m.read32(P1), FRAME);  // class 1: no window
}

TEST(StationaryAttackBody2, RequestWindow) {
    struct Case {
        uint8_t move_class, frame_flags, anim, window;
        bool request, move_ran;
        uint8_t window_after;
        uint32_t handler_after;
        uint32_t last;
    };
    const Case cases[] = {
        {2, 0x08, 0x20, 5, true, false, 5, FRAME, HIT_LIST},     // the recheck fails: window end
        {3, 0x08, 0x00, 5, false, false, 5, WINDOW, HIT_LIST},   // no request bit: the frame steps
        {3, 0x00, 0x10, 0, false, false, 0xFF, FRAME, HIT_LIST}, // the countdown borrows
        {2, 0x00, 0x20, 5, true, false, 5, WINDOW, DISPATCH},    // the request is dispatched
        {2, 0x00, 0x20, 5, true, true, 4, WINDOW, HIT_LIST},     // a move ran: countdown and frame
    };
    for (const Case& c : cases) {
        Body2 b;
        b.request = c.request;
        b.move_ran = c.move_ran;
        b.m.write32(P1, WINDOW);
        b.m.write8(P1 + 173, c.move_class);
        b.m.write8(P1 + 106, c.frame_flags);
        b.m.write8(P1 + 126, c.anim);
        b.m.write8(P1 + 166, c.window);
        ASSERT_TRUE(b.m.call(WINDOW));
        EXPECT_EQ(b.m.read8(P1 + 166), c.window_after);
        EXPECT_EQ(b.m.read32(P1), c.handler_after);
        EXPECT_EQ(b.calls.back().target, c.last);
    }
}

TEST(StationaryAttackBody2, FrameStepsAndTheInsideEntry) {
    {
        Body2 b;
        b.m.write8(P1 + 110, 0x03);
        b.m.write8(P1 + 175, 1);
        b.m.write8(P1 + 183, 0x55);
        ASSERT_TRUE(b.m.call(FRAME));
        EXPECT_EQ(b.targets(), (std::vector<uint32_t>{MOVE_SOUND, VOICE, UPDATE, HIT_LIST}));
        EXPECT_EQ(b.m.read8(P1 + 183), 0x55);
    }
    {
        Body2 b;  // the animation ended with both sounds due: the sounds, then the end of attack
        b.m.write8(P1 + 110, 0x03);
        b.m.write8(P1 + 126, 0x80);
        b.m.a(7) -= 4;
        b.m.write32(b.m.a(7), GameMachine::RETURN_SENTINEL);
        b.m.pc() = FRAME;
        ASSERT_TRUE(b.m.run_until(CLEAR_ATTACK));
        EXPECT_EQ(b.targets(), (std::vector<uint32_t>{MOVE_SOUND, VOICE}));
    }
    {
        Body2 b;  // ORI.W #$6706 into the word at A6 + $4EB9, ORI.B #$FA,D7, then the voice step
        b.m.a(6) = 0x100000;
        b.m.write16(0x104EB8, 0x0001);
        b.m.d(7) = 0;
        ASSERT_TRUE(b.m.call(FRAME_INSIDE));
        EXPECT_EQ(b.m.read16(0x104EB8), 0x6707);
        EXPECT_EQ(b.m.d(7), 0xFAu);
        EXPECT_EQ(b.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
}

}  // namespace
