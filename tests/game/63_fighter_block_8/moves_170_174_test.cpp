// Moves 170 and 174: the start, the follow-up check on the side-1 object's height, the sound
// events of the follow-up and the pause of 13 drawn-only passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// Runs moves 170 and 174 from one table of addresses and codes, since both have the same shape: a
// start, a check state that may go to a follow-up, a follow-up that may pause, and a state after
// the pause. If the check finds the side-1 object's height non-zero, it gives way for good to an
// in-air state without a follow-up. The moves differ in how the follow-up orders its sound event,
// its pause request and the exit at the animation's end, so those parts have a test per move.
struct Move {
    const char* name;
    uint32_t start, check, in_air, follow_up, pause, after_pause;
    uint32_t attack_data;
    uint8_t first_hit, follow_hit;
    uint16_t first_action, follow_action;
};
// The rows follow the order of the fields above. The pause test also picks its entry address by
// row index, so 170 must stay first.
const Move MOVES[] = {
    {"170", 0x051940, 0x051976, 0x05198A, 0x0519EE, 0x051A50, 0x051A26, 0x00800000, 62, 63, 170, 171},
    {"174", 0x051A68, 0x051A9E, 0x051AB2, 0x051B14, 0x051B5C, 0x051B1E, 0x00400000, 66, 67, 174, 175},
};

TEST(Block8Moves170And174, Start) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block8 b;
        b.set_marks();
        ASSERT_TRUE(b.m.call(mv.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mv.attack_data);
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.first_hit}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.first_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.check);
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    }
}

// The follow-up check: bit 5 of +126 without bit 4 looks at the side-1 object's height.
TEST(Block8Moves170And174, FollowUpCheck) {
    // The two ENDS outcomes both leave through END_MOVE and differ in the handler left behind: the
    // check state, or the in-air state stored just before the exit.
    enum Outcome { STAYS, FOLLOW_UP, NO_FOLLOW_UP, ENDS, ENDS_NO_FOLLOW_UP };
    struct Case {
        uint8_t anim;
        uint32_t height;
        Outcome outcome;
    };
    // Animation flags 0xA0 have both the look and the end bit: at height 0 the follow-up wins and
    // the move goes on, otherwise the in-air state is stored and the move ends in the same pass.
    // 0xB0 adds bit 4, which stops the look, so its height has no effect. Heights 0x00000001 and
    // 0x80000000 show that the whole long is compared with 0.
    const Case cases[] = {
        {0x00, 0, STAYS},           {0x10, 0, STAYS},       {0x30, 0, STAYS},
        {0x20, 0, FOLLOW_UP},       {0xA0, 0, FOLLOW_UP},   {0x20, 0x00000001, NO_FOLLOW_UP},
        {0x20, 0x80000000, NO_FOLLOW_UP}, {0x80, 0, ENDS},  {0xA0, 0x00010000, ENDS_NO_FOLLOW_UP},
        {0xB0, 0x00010000, ENDS},
    };
    for (const Move& mv : MOVES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mv.name << " anim " << std::hex << int(c.anim) << " height " << c.height);
            Block8 b;
            b.m.write8(P1 + ANIM_FLAGS, c.anim);
            b.m.write32(P2 + HEIGHT, c.height);
            // A marker in A3 shows whether the pass loaded the side-1 object's address at all.
            b.m.a(3) = 0x00ABCDEF;
            b.set_marks();
            ASSERT_TRUE(b.pass(mv.check));
            // Bit 5 set and bit 4 clear: 0xA0 & 0x30 is 0x20, so it looks; 0xB0 & 0x30 is 0x30, so
            // it does not.
            const bool looked = (c.anim & 0x30) == 0x20;
            EXPECT_EQ(b.m.a(3), looked ? P2 : 0x00ABCDEFu);
            switch (c.outcome) {
            case STAYS:
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.check);
                break;
            case FOLLOW_UP:
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.follow_action}));
                EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.follow_hit}));
                EXPECT_TRUE(b.marks_cleared_at_actions());
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.follow_up);
                break;
            case NO_FOLLOW_UP:
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.in_air);
                break;
            case ENDS:
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{END_MOVE}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.check);
                break;
            case ENDS_NO_FOLLOW_UP:
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{END_MOVE}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.in_air);
                break;
            }
        }
}

// Once in the air the follow-up can no longer start: the state runs only the exit and the tail.
TEST(Block8Moves170And174, InAirStateNeverLooksAgain) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block8 b;
        // The same flags make the check state look at the height; here they must change nothing.
        b.m.write8(P1 + ANIM_FLAGS, 0x20);
        ASSERT_TRUE(b.pass(mv.in_air));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.in_air);
    }
}

TEST(Block8Moves170And174, FrameTailSetsByte183OnlyWhen175IsClear) {
    // The columns are +175, +183 before and +183 after. The tail sets the byte or leaves it, but
    // never clears it: 1 stays 1 and 0x55 stays 0x55 when +175 is non-zero.
    const uint8_t cases[][3] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {0x80, 0x55, 0x55}};
    for (const Move& mv : MOVES)
        for (const auto& c : cases) {
            Block8 b;
            b.m.write8(P1 + BYTE_175, c[0]);
            b.m.write8(P1 + BYTE_183, c[1]);
            ASSERT_TRUE(b.pass(mv.check));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), c[2]) << mv.name << " " << int(c[0]) << " " << int(c[1]);
        }
}

// Move 170: the first event plays $1E41, every later one $1E42; the event comes before the pause
// request, and the state after the pause tests neither.
TEST(Block8Move170, FollowUpEventsAndPauseRequest) {
    struct Case {
        uint32_t handler;
        uint8_t action_flags, frame_flags;
        std::vector<uint16_t> sounds;
        uint32_t handler_after;
        std::vector<uint32_t> routines;
    };
    const std::vector<uint32_t> tail = {UPDATE_FIGHTER, HIT_LIST};
    // Only bit 1 of the action flags is the event, so 0x01 plays nothing. The first event moves
    // the handler to 0x051A08; with a pause request in the same pass the pause state 0x051A50 is
    // what remains stored, and the pass draws without the update and the hit list.
    const Case cases[] = {
        {0x0519EE, 0x00, 0x00, {}, 0x0519EE, tail},
        {0x0519EE, 0x02, 0x00, {0x1E41}, 0x051A08, {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}},
        {0x0519EE, 0x01, 0x00, {}, 0x0519EE, tail},
        {0x051A08, 0x02, 0x00, {0x1E42}, 0x051A08, {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}},
        {0x051A08, 0x00, 0x00, {}, 0x051A08, tail},
        {0x0519EE, 0x02, 0x10, {0x1E41}, 0x051A50, {QUEUE_SOUND_COMMAND, ADD_TO_DISPLAY_LIST}},
        {0x051A08, 0x02, 0x10, {0x1E42}, 0x051A50, {QUEUE_SOUND_COMMAND, ADD_TO_DISPLAY_LIST}},
        {0x051A26, 0x02, 0x10, {}, 0x051A26, tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int(c.action_flags) << " " << int(c.frame_flags));
        Block8 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        ASSERT_TRUE(b.pass(c.handler));
        EXPECT_EQ(b.sounds(), c.sounds);
        // States that test the event also consume bit 1, so that one event plays one sound; the
        // state after the pause leaves the byte as it found it.
        const bool tests_events = c.handler != 0x051A26;
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), tests_events ? c.action_flags & ~0x02 : c.action_flags);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler_after);
        EXPECT_EQ(b.routines(), c.routines);
    }
}

// Move 174: the event is tested after the animation-end exit, before and after a pause; a pause
// request goes before both.
TEST(Block8Move174, FollowUpEventsAndPauseRequest) {
    struct Case {
        uint32_t handler;
        uint8_t action_flags, frame_flags, anim;
        std::vector<uint16_t> sounds;
        uint32_t handler_after;
        std::vector<uint32_t> routines;
    };
    // The fifth row has event, pause request and animation end together: the pause wins, with no
    // sound and no END_MOVE. Without the request the end wins over the event, as in the fourth
    // row. The third row shows that the state after the pause still plays the event but ignores
    // the request.
    const Case cases[] = {
        {0x051B14, 0x02, 0x00, 0x00, {0x1E4A}, 0x051B14, {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}},
        {0x051B14, 0x01, 0x00, 0x00, {}, 0x051B14, {UPDATE_FIGHTER, HIT_LIST}},
        {0x051B1E, 0x02, 0x10, 0x00, {0x1E4A}, 0x051B1E, {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}},
        {0x051B14, 0x02, 0x00, 0x80, {}, 0x051B14, {END_MOVE}},
        {0x051B14, 0x02, 0x10, 0x80, {}, 0x051B5C, {ADD_TO_DISPLAY_LIST}},
        {0x051B1E, 0x00, 0x00, 0x80, {}, 0x051B1E, {END_MOVE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int(c.action_flags) << " " << int(c.frame_flags)
                                        << " " << int(c.anim));
        Block8 b;
        b.m.write8(P1 + ACTION_FLAGS, c.action_flags);
        b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        ASSERT_TRUE(b.pass(c.handler));
        EXPECT_EQ(b.sounds(), c.sounds);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler_after);
        EXPECT_EQ(b.routines(), c.routines);
    }
}

// The pause: the count of 12 goes in whatever +164 held; 13 drawn-only passes in all, the last
// storing the state after the pause; an animation that has ended meanwhile waits for that state.
TEST(Block8Moves170And174, PauseOfThirteenPasses) {
    // Move 170 is entered at its pause test, behind the event code; move 174 at the head of its
    // follow-up, where the pause test comes first.
    const uint32_t requests[] = {0x051A1C, 0x051B14};
    for (int i = 0; i < 2; ++i) {
        const Move& mv = MOVES[i];
        for (uint16_t before : {0x0000, 0x0001, 0x8000, 0xFFFF}) {
            SCOPED_TRACE(testing::Message() << mv.name << " " << std::hex << before);
            Block8 b;
            b.m.write16(P1 + COUNTDOWN, before);
            b.m.write8(P1 + FRAME_FLAGS, 0x10);
            b.m.write8(P1 + ANIM_FLAGS, 0x80);
            ASSERT_TRUE(b.pass(requests[i]));
            // The requesting pass stores 12 and already counts it down once, which is why it is
            // the first of the thirteen.
            EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 11);
            int passes = 1;
            // The bound of 40 lets the test fail instead of hanging if the handler never leaves
            // the pause state.
            while (b.m.read32(P1 + HANDLER) == mv.pause && passes < 40) {
                ASSERT_TRUE(b.m.call(mv.pause));
                ++passes;
            }
            EXPECT_EQ(passes, 13);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.after_pause);
            // The count is 11 after pass 1, 0 after pass 12 and 0xFFFF after pass 13. The pause
            // ends when the count goes below 0, not when it reaches 0.
            EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 0xFFFF);
            EXPECT_EQ(b.routines(), std::vector<uint32_t>(13, ADD_TO_DISPLAY_LIST));
            EXPECT_EQ(b.m.read8(P1 + FRAME_FLAGS), 0x10);  // bit 4 is left set
            // The request bit is still set here, so this state must not test it, or the pause
            // would begin again; it sees the ended animation and leaves.
            ASSERT_TRUE(b.m.call(mv.after_pause));
            EXPECT_EQ(b.s.routines().back(), END_MOVE);
        }
    }
}

TEST(Block8Move170, EntriesInsideTheCode) {
    // $051A0A: ORI.B #$6E,D1, then the sound $1E42 whatever +110 holds.
    Block8 b;
    // The OR changes the low byte only: 0x01 | 0x6E = 0x6F.
    b.m.d(1) = 0x12345601;
    b.m.write8(P1 + ACTION_FLAGS, 0x00);
    b.m.write32(P1 + HANDLER, 0x051A08);
    ASSERT_TRUE(b.m.call(0x051A0A));
    EXPECT_EQ(b.m.d(1), 0x1234566Fu);
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E42}));
    EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x00);

    // $05197C: the branch after the bit-4 test on the Z flag found there.
    for (uint8_t z : {0x00, 0x04}) {
        Block8 c;
        c.m.write8(P1 + ANIM_FLAGS, 0x20);
        set_ccr(c.m, z);
        c.m.write32(P1 + HANDLER, 0x051976);
        ASSERT_TRUE(c.m.call(0x05197C));
        EXPECT_EQ(c.m.read32(P1 + HANDLER), z ? 0x0519EEu : 0x051976u) << int(z);
    }
}

}  // namespace
