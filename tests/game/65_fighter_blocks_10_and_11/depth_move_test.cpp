// Block 10's depth move: the run to 8.0 and back past 24 to 34 with the follow-up window and
// latch, the depth-34 steps, the return ($D9, $DA, $DB) and the follow-up ($DC, $DD, $E2, $DE,
// $DF, $E0) with their signed depth tests and pass counters, and the entries inside the exit
// steps and at the last two states.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"
#include "game_checks.h"

namespace {

using namespace blocks;

// Prepares a fighter at a chosen depth, animation byte and flag byte, so that one pass of a state
// can be run and its calls, sounds, actions and fields compared. Depths and speeds are 16.16 fixed
// point: the default 0x00180000 is 24.0. In the animation byte $80 is the end and $20 the marker
// that opens the window; $02 in the flag byte is the frame event. The recorded calls do not move
// the fighter, so a test sets the depth it needs.
struct Depth : Block {
    explicit Depth(uint32_t depth = 0x00180000, uint8_t anim = 0, uint8_t flags_110 = 0) {
        m.write32(P1 + POS_Y, depth);
        m.write8(P1 + ANIM, anim);
        m.write8(P1 + FLAGS_110, flags_110);
    }
};

// The start falls through into the first pass of $B6, so the list runs on from the action call to
// the step calls, whose return addresses lie in the $B6 state at 0x054900. The window and the two
// bytes are seeded with 1 because a zero found afterwards would otherwise prove nothing.
TEST(DepthMove, StartPassSetsTheAttackAndStepsB6) {
    Depth b;
    b.m.write8(P1 + WINDOW, 1);
    b.m.write8(P1 + B168, 1);
    b.m.write8(P1 + B169, 1);
    ASSERT_TRUE(b.pass(0x0548BE));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{RESET, 0x0548C4}, {ATTACK_DATA, 0x0548D8}, {SET_ACTION, 0x0548FA}} +
                        stepped(0x054924, 0x05492A)));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00001000u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00100000u);
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x4A);
    EXPECT_EQ(b.m.read8(P1 + B168), 0);
    EXPECT_EQ(b.m.read8(P1 + B169), 0);
    EXPECT_EQ(b.m.read8(P1 + WINDOW), 0);
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB6}));
    EXPECT_EQ(b.handler(), 0x054900u);
}

TEST(DepthMove, B6PassesAndTheRunTowardEight) {
    {
        // Frame event without the end: the sound is queued, the event bit is cleared so that the
        // next pass does not repeat it, and the state steps on.
        Depth b(0x00180000, 0x00, 0x02);
        ASSERT_TRUE(b.pass(0x054900));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x05491E}} + stepped(0x054924, 0x05492A)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1C86}));
        EXPECT_EQ(b.m.read8(P1 + FLAGS_110), 0);
    }
    for (uint8_t facing : {0x00, 0x80}) {
        Depth b(0x00180000, 0x80, 0x02);  // the end wins over the frame event
        b.m.write8(P1 + FACING, facing);
        ASSERT_TRUE(b.pass(0x054900));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x054942}, {VEL_BY_FACING, 0x054956}, {SET_ACTION, 0x054974}} +
                            stepped(0x05498C, 0x054992)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1AB3}));
        // The X speed follows the facing, 3.25 or its negative 0xFFFCC000, while the depth speed
        // is -1.375 for both facings, because the run toward 8.0 goes the same way in depth
        // whichever way the fighter looks.
        EXPECT_EQ(b.m.read32(P1 + VEL_X), facing ? 0xFFFCC000u : 0x00034000u);
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0xFFFEA000u);
        EXPECT_EQ(b.m.read8(P1 + DEPTH_SIDE), 1);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00001000u);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB7}));
        EXPECT_EQ(b.handler(), 0x05497Au);
    }
}

TEST(DepthMove, B7StopsAtEightOrBelowSigned) {
    // The values sit on both sides of 8.0 and at the ends of the signed range. 0xFFFF0000 is -1.0
    // and has to stop the run; an unsigned compare would see a huge depth and let it go on.
    // 0x00080001 is the smallest value still above the limit.
    for (uint32_t depth : {0x00080000u, 0x0007FFFFu, 0xFFFF0000u, 0x00080001u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(depth);
        Depth b(depth);
        b.m.write32(P1 + VEL_X, 0x00034000);
        b.m.write32(P1 + VEL_Y, 0xFFFEA000);
        ASSERT_TRUE(b.pass(0x05497A));
        if (static_cast<int32_t>(depth) > 0x00080000) {
            EXPECT_EQ(b.calls, stepped(0x05498C, 0x054992));
            EXPECT_EQ(b.m.read32(P1 + POS_Y), depth);
            continue;
        }
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x0549C8}} + stepped(0x0549DE, 0x0549E4)));
        // The depth is set to exactly 8.0, also when the run has passed it: 0x0007FFFF and -1.0
        // both come back as 0x00080000, so the way back starts from a known depth.
        EXPECT_EQ(b.m.read32(P1 + POS_Y), 0x00080000u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0u);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000800u);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB8}));
        EXPECT_EQ(b.handler(), 0x0549CEu);
    }
}

// The way back uses the depth speed of the first run with its sign turned, +1.375 instead of
// -1.375. D0 is checked as it stands at the call that applies the facing, so it is the unsigned
// 3.25 and not the resulting X speed.
TEST(DepthMove, EndOfB8RunsBackTowardTwentyFour) {
    Depth b(0x00080000, 0x80);
    ASSERT_TRUE(b.pass(0x0549CE));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x054A04}, {VEL_BY_FACING, 0x054A18}, {SET_ACTION, 0x054A28}} +
                        stepped(0x054A6A, 0x054A70)));
    EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A21}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000400u);
    EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0x00016000u);
    EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x00034000}));
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB9}));
    EXPECT_EQ(b.handler(), 0x054A2Eu);
}

TEST(DepthMove, B9RecordsTheMarkerThenStartsE1AtTwentyFour) {
    struct Case {
        const char* what;
        uint32_t depth;
        uint8_t anim, flags_110, request;
        bool e1;
        uint8_t window, latch;
        uint32_t handler;
    };
    // The order inside one pass shows in the fourth row: the marker opens the window, the depth
    // test starts $E1, which clears the latch, and the new state's own test then finds window and
    // request and sets the latch to 1. The handler therefore ends at 0x054AC0, past the latch
    // test, and not at 0x054AA6.
    const Case cases[] = {
        {"23.99: stepped, frame event", 0x0017FFFF, 0x00, 0x02, 0, false, 0, 0x11, 0x054A2E},
        {"23.99 with the marker", 0x0017FFFF, 0x20, 0x00, 0, false, 1, 0x11, 0x054A2E},
        {"24.0: $E1 without the frame-event sound", 0x00180000, 0x00, 0x02, 0, true, 0, 0, 0x054AA6},
        {"24.0 with the marker and a request of 4: latched at once", 0x00180000, 0x20, 0x00, 4, true, 1, 1, 0x054AC0},
        {"below zero: stepped", 0xFFFF0000, 0x00, 0x00, 0, false, 0, 0x11, 0x054A2E},
        {"23 with a fraction word of $0040: the test of 34 stays false", 0x00170040, 0x00, 0x00, 0, false, 0, 0x11,
         0x054A2E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Depth b(c.depth, c.anim, c.flags_110);
        b.m.write32(P1 + POS_X, 0x00000040);  // a word of 64 beside the depth's integer word
        b.m.write16(0x108000 + POS_Y, 0x0100);  // the same offset from A5: not the fighter's depth
        // The handler field starts at the entry under test, so a pass that just steps must leave
        // it alone and a started $E1 must replace it.
        b.m.write32(P1 + HANDLER, 0x054A2E);
        // 0x11 is neither of the values the code stores, 0 or 1. It tells a latch left untouched,
        // as below 24.0, from one that the start of $E1 cleared.
        b.m.write8(P1 + LATCH, 0x11);
        b.m.write8(P1 + REQUEST, c.request);
        ASSERT_TRUE(b.pass(0x054A2E));
        // At 24.0 the depth test comes before the frame event, so the row with both expects no
        // sound. Below 24.0 the same event bit gives sound 0x1C87 in front of the steps.
        if (c.e1) {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054AA0}} + stepped(0x054AD0, 0x054AD6)));
            EXPECT_TRUE(b.sounds.empty());
            EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xE1}));
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00001000u);
            EXPECT_EQ(b.m.read8(P1 + DEPTH_SIDE), 2);
        } else if (c.flags_110) {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x054A64}} + stepped(0x054A6A, 0x054A70)));
            EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1C87}));
        } else {
            EXPECT_EQ(b.calls, stepped(0x054A6A, 0x054A70));
        }
        EXPECT_EQ(b.m.read8(P1 + WINDOW), c.window);
        EXPECT_EQ(b.m.read8(P1 + LATCH), c.latch);
        EXPECT_EQ(b.handler(), c.handler);
    }
}

// The test of 34 after the test of 24 is never true: at 34 the pass starts $E1, whose own test
// of 34 then runs the unlatched depth-34 steps in the same pass.
TEST(DepthMove, B9AtThirtyFourStartsE1AndThenD9) {
    Depth b(0x00220000);
    ASSERT_TRUE(b.pass(0x054A2E));
    // There are two action calls but one set of step calls: the steps are reached once the chain
    // of depth tests has settled on $D9, so $E1 is started without being stepped.
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054AA0}, {SET_ACTION, 0x054B1A}} +
                        stepped(0x054B42, 0x054B48)));
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xE1, 0xD9}));
    EXPECT_EQ(b.handler(), 0x054B20u);
}

TEST(DepthMove, E1LatchesOnARequestOfFourWhileTheWindowIsOpen) {
    struct Case {
        const char* what;
        uint32_t entry, depth;
        uint8_t window, request, latch_before;
        uint8_t latch;
        uint16_t action;  // 0: stepped
    };
    // The two entries are two halves of one state. 0x054AA6 looks for the request and goes on into
    // the depth test; 0x054AC0, where the handler points once latched, makes the depth test alone.
    // At 34.0 the latch picks the way out: set gives the follow-up $DC, clear gives the return
    // $D9. The latched rows at 0x054AC0 have window and request at 0, so the latch alone must
    // carry the decision.
    const Case cases[] = {
        {"window and request", 0x054AA6, 0x001E0000, 1, 4, 0, 1, 0},
        {"request without the window", 0x054AA6, 0x001E0000, 0, 4, 0, 0, 0},
        {"window with another request", 0x054AA6, 0x001E0000, 1, 3, 0, 0, 0},
        {"window and request at 34: the follow-up at once", 0x054AA6, 0x00220000, 1, 4, 0, 1, 0xDC},
        {"request without the window at 34: the return", 0x054AA6, 0x00220000, 0, 4, 0, 0, 0xD9},
        {"33.99: stepped", 0x054AC0, 0x0021FFFF, 0, 0, 1, 1, 0},
        {"latched at 34", 0x054AC0, 0x00220000, 0, 0, 1, 1, 0xDC},
        {"below zero: stepped", 0x054AC0, 0xFFF00000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Depth b(c.depth);
        b.m.write32(P1 + HANDLER, c.entry);
        b.m.write8(P1 + WINDOW, c.window);
        b.m.write8(P1 + REQUEST, c.request);
        b.m.write8(P1 + LATCH, c.latch_before);
        // Both speeds start non-zero so that the zeros expected at 34.0 show a real stop.
        b.m.write32(P1 + VEL_X, 0x00034000);
        b.m.write32(P1 + VEL_Y, 0x00016000);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.m.read8(P1 + LATCH), c.latch);
        if (c.action == 0) {
            EXPECT_EQ(b.calls, stepped(0x054AD0, 0x054AD6));
            // A pass that latches from 0x054AA6 moves the handler on to 0x054AC0, so later passes
            // skip the request test. In the other stepped rows the handler stays at the entry.
            EXPECT_EQ(b.handler(), c.latch && c.entry == 0x054AA6 ? 0x054AC0u : c.entry);
            continue;
        }
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{c.action}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000800u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0u);
        if (c.action == 0xDC) {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054C0A}} + stepped(0x054C34, 0x054C3A)));
            EXPECT_EQ(b.m.read32(P1 + POS_Y), c.depth);  // stopped where it is
            EXPECT_EQ(b.handler(), 0x054C10u);
        } else {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054B1A}} + stepped(0x054B42, 0x054B48)));
            EXPECT_EQ(b.m.read32(P1 + POS_Y), 0x00220000u);
            EXPECT_EQ(b.m.read8(P1 + DEPTH_SIDE), 2);
            EXPECT_EQ(b.handler(), 0x054B20u);
        }
    }
}

TEST(DepthMove, D9TakesALateRequestBeforeTheAnimationEnd) {
    {
        Depth b(0x00220000, 0x80);
        b.m.write8(P1 + WINDOW, 1);
        b.m.write8(P1 + REQUEST, 4);
        ASSERT_TRUE(b.pass(0x054B20));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054C0A}} + stepped(0x054C34, 0x054C3A)));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xDC}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000800u);
    }
    {
        Depth b(0x00220000, 0x00);
        b.m.write8(P1 + REQUEST, 4);
        ASSERT_TRUE(b.pass(0x054B20));
        EXPECT_EQ(b.calls, stepped(0x054B42, 0x054B48));
    }
    for (uint8_t facing : {0x00, 0x80}) {
        Depth b(0x00220000, 0x80);
        b.m.write8(P1 + FACING, facing);
        b.m.write8(P1 + REQUEST, 4);  // the window is closed
        ASSERT_TRUE(b.pass(0x054B20));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{VEL_BY_FACING, 0x054B78}, {SET_ACTION, 0x054B88}} +
                            stepped(0x054B9C, 0x054BA2)));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000400u);
        // The return has the -1.375 of the first run as its depth speed, but an X speed of 2.0
        // instead of 3.25, again negated by the facing.
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0xFFFEA000u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), facing ? 0xFFFE0000u : 0x00020000u);
        EXPECT_EQ(b.m.read8(P1 + COUNTER), 11);  // 12, and the first pass of $DA at once
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xDA}));
        EXPECT_EQ(b.handler(), 0x054B8Eu);
    }
}

// The pass counters of $DA and $DF: a signed test of the decremented byte, so 0 and $80 on entry
// end the state at once (-1, and $7F with overflow).
TEST(DepthMove, CountedStatesEndWhenTheDecrementIsZeroOrBelow) {
    struct Case {
        uint32_t entry;
        uint8_t counter;
        bool ends;
    };
    // $80 is the row to watch: as a signed byte it is -128, and one less is -129, which overflows
    // to a stored $7F. A test of the stored byte's sign would read +127 and keep running; the
    // signed condition after the subtraction takes overflow into account and ends the state.
    const Case cases[] = {{0x054B8E, 12, false}, {0x054B8E, 2, false}, {0x054B8E, 1, true}, {0x054B8E, 0, true},
                          {0x054B8E, 0x80, true}, {0x054D98, 2, false}, {0x054D98, 1, true}, {0x054D98, 0, true},
                          {0x054D98, 0x80, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.counter));
        const bool da = c.entry == 0x054B8E;
        // Starting at 32.0, away from the 24.0 that the end of either state stores, makes that
        // store visible and also shows that a pass which goes on leaves the depth alone.
        Depth b(0x00200000);
        b.m.write8(P1 + COUNTER, c.counter);
        b.m.write8(P1 + DEPTH_SIDE, 1);
        b.m.write8(P1 + B234, 0x99);
        b.m.write32(P1 + VEL_X, 0x00028000);  // both words of each speed non-zero
        b.m.write32(P1 + VEL_Y, 0x00012000);
        ASSERT_TRUE(b.pass(c.entry));
        // The decremented byte is written back before the state is left, so the counter is checked
        // for ending rows too: 1 leaves 0, and 0 leaves $FF.
        EXPECT_EQ(b.m.read8(P1 + COUNTER), static_cast<uint8_t>(c.counter - 1));
        if (!c.ends) {
            EXPECT_EQ(b.calls, da ? stepped(0x054B9C, 0x054BA2) : stepped(0x054DA6, 0x054DAC));
            EXPECT_EQ(b.m.read32(P1 + POS_Y), 0x00200000u);
            continue;
        }
        // The ending pass makes no step calls. It sets the attack pointer, starts the closing
        // action and leaves through END_AFTER. Both states share this shape and differ in their
        // addresses and in the action, $DB or $E0.
        EXPECT_EQ(b.calls, (da ? std::vector<RecordedCall>{{ATTACK_POINTER, 0x054BD0}, {SET_ACTION, 0x054BE0}, {END_AFTER, END}}
                              : std::vector<RecordedCall>{{ATTACK_POINTER, 0x054DCE}, {SET_ACTION, 0x054DEA}, {END_AFTER, END}}));
        EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x80000000}));
        EXPECT_EQ(b.m.read32(P1 + POS_Y), 0x00180000u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0u);
        EXPECT_EQ(b.m.read8(P1 + B234), 0);
        EXPECT_EQ(b.m.read8(P1 + DEPTH_SIDE), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{static_cast<uint16_t>(da ? 0xDB : 0xE0)}));
    }
}

// Runs the real chain instead of a seeded counter. The pass that ends $D9 loads 12 and at once
// counts it down to 11; eleven more passes bring it to 0, which makes twelve.
TEST(DepthMove, ReturnRunLastsTwelvePassesFromTheEndOfD9) {
    Depth b(0x00220000, 0x80);
    ASSERT_TRUE(b.pass(0x054B20));
    int passes = 1;
    // The first action is $DA, so a second one means that the run is over. The limit of 20 keeps a
    // counter that does not end from looping forever.
    while (b.actions.size() < 2 && passes < 20) {
        ASSERT_TRUE(b.pass(b.handler()));
        ++passes;
    }
    EXPECT_EQ(passes, 12);
    EXPECT_EQ(b.actions.back(), 0xDB);
}

TEST(DepthMove, FollowUpStates) {
    // In the first row the last value is the flag byte left behind: the frame event goes in as
    // 0x02 and comes out as 0, so it is used up by its sound.
    const StatePass cases[] = {
        {"$DC frame event", 0x054C10, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x054C2E}} + stepped(0x054C34, 0x054C3A),
         {0x1C86}, {}, 0x054C10, 0, 0x00},
        {"$DE running", 0x054D3C, 0x00, 0x00, stepped(0x054D4C, 0x054D52), {}, {}, 0x054D3C},
    };
    for (const StatePass& c : cases) expect_state_pass(c);

    Depth b(0x00200000, 0x80, 0x02);  // $DC ended with a frame event: the end wins
    ASSERT_TRUE(b.pass(0x054C10));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x054C5A}, {VEL_BY_FACING, 0x054C6E}, {SET_ACTION, 0x054C8C}} +
                        stepped(0x054CA4, 0x054CAA)));
    EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A21}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00001000u);
    // The follow-up runs back at -1.125 in depth, slower than the -1.375 of the first run, and
    // takes hit code 0x4B where the start of the move stored 0x4A.
    EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0xFFFEE000u);
    EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x00034000}));
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x4B);
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xDD}));
    EXPECT_EQ(b.handler(), 0x054C92u);
}

TEST(DepthMove, DDAndE2EndAtTheirDepthsOrBelowSigned) {
    struct Case {
        const char* what;
        uint32_t entry, depth;
        uint8_t flags_110;
        std::vector<RecordedCall> calls;
        std::vector<uint16_t> sounds, actions;
        uint32_t handler;
    };
    // At -1.0 $DD passes its own limit of 24.0 and the new $E2 at once finds its limit of 8.0
    // passed too, so one pass starts two actions and steps once, in $DE. In $E2 the depth test
    // comes before the frame event: at 8.0 the event gives no sound, at 0x00080001 it does.
    const Case cases[] = {
        {"$DD at 24.0", 0x054C92, 0x00180000, 0, std::vector<RecordedCall>{{SET_ACTION, 0x054CD6}} + stepped(0x054D02, 0x054D08),
         {}, {0xE2}, 0x054CDC},
        {"$DD just above", 0x054C92, 0x00180001, 0, stepped(0x054CA4, 0x054CAA), {}, {}, 0x054C92},
        {"$DD below zero (signed): $E2, and at once $DE", 0x054C92, 0xFFFF0000, 0,
         std::vector<RecordedCall>{{SET_ACTION, 0x054CD6}, {SET_ACTION, 0x054D36}} + stepped(0x054D4C, 0x054D52), {},
         {0xE2, 0xDE}, 0x054D3C},
        {"$E2 at 8.0 with a frame event: no sound", 0x054CDC, 0x00080000, 0x02,
         std::vector<RecordedCall>{{SET_ACTION, 0x054D36}} + stepped(0x054D4C, 0x054D52), {}, {0xDE}, 0x054D3C},
        {"$E2 below zero", 0x054CDC, 0xFFFF0000, 0, std::vector<RecordedCall>{{SET_ACTION, 0x054D36}} + stepped(0x054D4C, 0x054D52),
         {}, {0xDE}, 0x054D3C},
        {"$E2 just above, frame event", 0x054CDC, 0x00080001, 0x02,
         std::vector<RecordedCall>{{SOUND, 0x054CFC}} + stepped(0x054D02, 0x054D08), {0x1C87}, {}, 0x054CDC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Depth b(c.depth, 0, c.flags_110);
        b.m.write32(P1 + HANDLER, c.entry);
        b.m.write32(P1 + VEL_Y, 0xFFFEE000);
        ASSERT_TRUE(b.pass(c.entry));
        EXPECT_EQ(b.calls, c.calls);
        EXPECT_EQ(b.sounds, c.sounds);
        EXPECT_EQ(b.actions, c.actions);
        EXPECT_EQ(b.handler(), c.handler);
        // The whole list of actions is compared, so the chained row {0xE2, 0xDE} enters neither of
        // these blocks and is judged by its calls, sounds, actions and handler.
        if (c.actions == std::vector<uint16_t>{0xE2}) {
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000400u);
            EXPECT_EQ(b.m.read8(P1 + DEPTH_SIDE), 1);
        }
        if (c.actions == std::vector<uint16_t>{0xDE}) {
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000800u);
            // The depth speed was seeded with -1.125, so this zero shows that $DE stops the run.
            EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0u);
        }
    }
}

TEST(DepthMove, EndOfDELaunchesTheCountedRun) {
    for (uint8_t facing : {0x00, 0x80}) {
        Depth b(0x00080000, 0x80);
        b.m.write8(P1 + FACING, facing);
        ASSERT_TRUE(b.pass(0x054D3C));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{VEL_BY_FACING, 0x054D82}, {SET_ACTION, 0x054D92}} +
                            stepped(0x054DA6, 0x054DAC)));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00000400u);
        EXPECT_EQ(b.m.read32(P1 + VEL_Y), 0x00012000u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), facing ? 0xFFFE0000u : 0x00020000u);
        // The run is loaded with 14 and its first pass has already counted one off, in the same
        // way as $DA goes from 12 to 11.
        EXPECT_EQ(b.m.read8(P1 + COUNTER), 13);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xDF}));
        EXPECT_EQ(b.handler(), 0x054D98u);
    }
}

TEST(DepthMove, EntriesInsideTheExitStepsAndTheReturnStart) {
    // Byte +175 is 1 in both rounds, so a fresh test of it would clear Z and leave byte +183 at
    // 0x44 both times. The round with Z set (0x04) stores 1 all the same, which shows that this
    // entry lies behind the test and trusts the flag it finds.
    for (uint8_t ccr_z : {0x04, 0x00}) {
        Block b;  // at the branch: Z as found decides
        b.m.write8(P1 + B175, 1);
        b.m.write8(P1 + B183, 0x44);
        set_ccr(b.m, ccr_z);
        ASSERT_TRUE(b.pass(0x054D0C));
        EXPECT_EQ(b.m.read8(P1 + B183), ccr_z ? 1 : 0x44);
        EXPECT_TRUE(b.calls.empty());
    }
    {
        Block b;  // at the store: whatever byte +175 holds
        b.m.write8(P1 + B175, 1);
        ASSERT_TRUE(b.pass(0x054D0E));
        EXPECT_EQ(b.m.read8(P1 + B183), 1);
    }
    {
        Block b;  // from the second word of the MOVE.B: ORI.B #$87,D2, then $D9
        // The low byte starts at 0 and the upper three hold a pattern: a byte-sized OR gives 0x87
        // below and must leave 0x123456 above it.
        b.m.d(2) = 0x12345600;
        ASSERT_TRUE(b.pass(0x054B06));
        EXPECT_EQ(b.m.d(2), 0x12345687u);
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054B1A}} + stepped(0x054B42, 0x054B48)));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xD9}));
    }
}

}  // namespace
