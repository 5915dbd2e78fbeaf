// DEMOCHR1 after its placement: the undrawn wait for the master's state 2, the 32 turns of the
// walk and the answer $FFFE, the caption's start (or the skip when the scene is being ended), the
// hurry request, the status it publishes, the answer $FFFD and the idle state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "demo_character_1_services.h"

namespace {

using namespace demo_character_1;

constexpr uint32_t FIGURE = TASK, MASTER = 0x100200;
constexpr uint32_t WAIT_CUE = 0x0220EA, WALK = 0x022112, TALK_START = 0x022142, TALK = 0x022178,
                   IDLE = 0x0221DA, CUED_FOLLOWER = 0x022468;
// REPLY and TALK_STATUS are both offset 130 but belong to different blocks: the answer goes to the
// master's, the caption status to the figure's own.
constexpr uint32_t STATE = 128, REPLY = 130, TALK_STATUS = 130, TALK_STARTED = 255;
constexpr uint32_t SKIP_REQUEST = 0x1056A6, MESSAGE_COUNT = 0x1056A8, MESSAGE_DELAY = 0x1056AA,
                   REVEAL_COUNT = 0x10E050;

struct Figure {
    GameMachine m;
    Services s;
    DemoServices demo;

    // The word at +10 links the figure to its master as an offset from $100000, here $0200. The
    // speed $00018000 is 1.5 in 16.16 fixed point. The reply starts at $1111, which is none of the
    // answers, so an unsent answer can be told from a sent one. REVEAL_COUNT gets 47 so that a
    // count copied from it is recognisable.
    explicit Figure(uint32_t handler) {
        demo.install(m, s);
        m.write16(FIGURE + 10, static_cast<uint16_t>(MASTER - 0x100000));
        m.write32(FIGURE, handler);
        m.write32(FIGURE + SPEED_X, 0x00018000);
        m.write16(MASTER + REPLY, 0x1111);
        m.write16(REVEAL_COUNT, 47);
    }
    // Forgetting the routines first makes routines() describe the latest turn alone. The handler
    // is read from the block on each call, so a handler installed in one turn runs in the next.
    void pass() {
        s.forget_routines();
        m.a(4) = FIGURE;
        ASSERT_TRUE(m.call(m.read32(FIGURE)));
    }
    uint32_t handler() const { return m.read32(FIGURE); }
    uint16_t reply() const { return m.read16(MASTER + REPLY); }
};

TEST(DemoCharacter1Walk, WaitsUndrawnUntilTheMastersState2) {
    // $0102 has 2 in its low byte only, so the cue has to compare the whole word.
    for (uint16_t state : {0, 1, 3, 4, 15, 0x0102}) {
        SCOPED_TRACE(state);
        Figure f(WAIT_CUE);
        f.m.write16(MASTER + STATE, state);
        for (int turn = 0; turn < 3; ++turn) f.pass();
        EXPECT_TRUE(f.s.routines().empty());
        EXPECT_EQ(f.handler(), WAIT_CUE);
    }
}

TEST(DemoCharacter1Walk, MovesOn32TurnsAndAnswersOnThe33rd) {
    Figure f(WAIT_CUE);
    f.m.write16(MASTER + STATE, 2);
    f.pass();  // the cue: velocity from speed, then the first walk step at once
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{VELOCITY_FROM_SPEED, UPDATE, DISPLAY}));
    EXPECT_EQ(f.handler(), WALK);
    // 31 are left after the cue turn's own step. Turns 2 to 32 bring the count to 0, and the 33rd
    // borrows.
    EXPECT_EQ(f.m.read16(FIGURE + COUNTDOWN), 31);
    for (int turn = 2; turn <= 32; ++turn) {
        if (turn == 10) f.m.write16(SKIP_REQUEST, 0xFFFF);  // an abort does not cut the walk short
        f.pass();
        ASSERT_EQ(f.reply(), 0x1111) << turn;
        ASSERT_EQ(f.handler(), WALK) << turn;
    }
    // 32 steps of 1.5 make 48 pixels, or $00300000, counted from an X of 0.
    EXPECT_EQ(f.m.read32(FIGURE + POS_X), 32u * 0x00018000);
    f.pass();  // the 33rd turn: stopped before its update, answered
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(f.m.read32(FIGURE + VEL_X), 0u);
    EXPECT_EQ(f.m.read32(FIGURE + POS_X), 32u * 0x00018000);
    EXPECT_EQ(f.reply(), 0xFFFE);
    EXPECT_EQ(f.handler(), TALK_START);
}

TEST(DemoCharacter1Talk, AnEndedSceneSkipsTheCaptionAndAnswersAtOnce) {
    Figure f(TALK_START);
    f.m.write16(SKIP_REQUEST, 0xFFFF);
    f.pass();
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(f.reply(), 0xFFFD);
    EXPECT_EQ(f.handler(), IDLE);
    // The started byte is still 0, so the answer was sent without any caption having begun.
    EXPECT_EQ(f.m.read8(FIGURE + TALK_STARTED), 0);
    f.pass();  // idle for good: drawn, nothing answered again
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(f.handler(), IDLE);
}

TEST(DemoCharacter1Talk, StartsTheCaptionWithItsCompanionAndStepsItTheSameTurn) {
    // Neither half of $FFFF is enough to skip the caption: $00FF has just the low byte set, and
    // $FF00 is negative as a word yet still lets it start.
    for (uint16_t request : {0x0000, 0x00FF, 0xFF00}) {
        SCOPED_TRACE(request);
        Figure f(TALK_START);
        f.m.write16(SKIP_REQUEST, request);
        f.pass();
        EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{START_DEMO_MESSAGE, CREATE_TASK, STEP_SCREEN_MESSAGE,
                                                    UPDATE, DISPLAY}));
        EXPECT_EQ(f.s.created(), (std::vector<Created>{{CUED_FOLLOWER, 0x8111, FIGURE}}));
        EXPECT_EQ(f.m.read8(FIGURE + TALK_STARTED), 0xFF);
        EXPECT_EQ(f.m.read16(FIGURE + TALK_STATUS), 1);
        EXPECT_EQ(f.handler(), TALK);
        EXPECT_EQ(f.reply(), 0x1111);
    }
}

TEST(DemoCharacter1Talk, OnlyAHurryRequestJumpsTheCountAndIsConsumed) {
    struct Case {
        uint16_t request;
        DemoServices::StepSeen seen;
    };
    const Case cases[] = {
        {0xFFFE, {47, 0, 0}},        // whole page at the next step, request cleared
        {0x0000, {5, 0, 2}},
        {0xFFFF, {5, 0xFFFF, 2}},    // the abort is only read at the caption's start
        {0x00FE, {5, 0x00FE, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Figure f(TALK);
        f.m.write16(SKIP_REQUEST, c.request);
        // A count of 5 and a delay of 2 differ from what a hurry leaves, 47 from REVEAL_COUNT and
        // 0, so each row shows whether the jump took place.
        f.m.write16(MESSAGE_COUNT, 5);
        f.m.write8(MESSAGE_DELAY, 2);
        f.pass();
        EXPECT_EQ(f.demo.steps_seen, std::vector<DemoServices::StepSeen>{c.seen});
        EXPECT_EQ(f.handler(), TALK);
    }
}

TEST(DemoCharacter1Talk, PublishesEachStatusAndAnswersWhenTheCaptionEnds) {
    struct Case {
        const char* what;
        MessageStep answer;
        bool ended;
    };
    // The first number is D7, the status to publish, and the second is D0, whose sign decides the
    // end. A D7 of $FFFE therefore holds the page without ending it, while a D0 of $8000 ends the
    // caption even with a D7 of 1.
    const Case cases[] = {
        {"typing", {1, 0}, false},
        {"page held", {0xFFFE, 0}, false},
        {"pause over, next page", {0xFFFE, 1}, false},
        {"ended", {0xFFFF, 0xFFFF}, true},
        {"D0 negative alone ends it", {1, 0x8000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Figure f(TALK);
        f.demo.answers.push_back(c.answer);
        f.pass();
        // The status is published on the ending turn too, before the figure goes idle.
        EXPECT_EQ(f.m.read16(FIGURE + TALK_STATUS), c.answer.d7);
        EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{STEP_SCREEN_MESSAGE, UPDATE, DISPLAY}));
        EXPECT_EQ(f.handler(), c.ended ? IDLE : TALK);
        EXPECT_EQ(f.reply(), c.ended ? 0xFFFD : 0x1111);
    }
}

// The walk ends on the countdown's borrow (it was 0), not on a negative result: a countdown that
// is already past $7FFF still walks.

TEST(DemoCharacter1Walk, OnlyTheBorrowFromZeroEndsTheWalk) {
    struct Case {
        uint16_t countdown;
        bool ends;
    };
    // $8000 - 1 gives $7FFF, a signed overflow, and $8001 - 1 gives $8000, a negative result.
    // Neither borrows, so neither may stop the walk.
    const Case cases[] = {{0, true}, {1, false}, {0xFFFF, false}, {0x8000, false}, {0x8001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        // The machine is set up by hand here, without Figure's $1111 in the reply, so a walk that
        // goes on leaves 0 there.
        GameMachine m;
        Services s;
        DemoServices demo;
        demo.install(m, s);
        m.write16(FIGURE + 10, static_cast<uint16_t>(MASTER - 0x100000));
        m.write32(FIGURE, WALK);
        m.write16(FIGURE + COUNTDOWN, c.countdown);
        m.write32(FIGURE + VEL_X, 0x00010000);
        m.a(4) = FIGURE;
        ASSERT_TRUE(m.call(WALK));
        // The count is stored even when it borrows. The cast brings the int result -1 back to
        // $FFFF for the row that starts at 0.
        EXPECT_EQ(m.read16(FIGURE + COUNTDOWN), static_cast<uint16_t>(c.countdown - 1));
        EXPECT_EQ(m.read32(FIGURE), c.ends ? TALK_START : WALK);
        EXPECT_EQ(m.read32(FIGURE + VEL_X), c.ends ? 0u : 0x00010000u);
        EXPECT_EQ(m.read16(MASTER + REPLY), c.ends ? 0xFFFE : 0);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    }
}

}  // namespace
