// Moves 202 and 206: the slide with its trail effects, the break into the second action, and
// what follows it: in 202 a 13-pass pause and action 204, in 206 an 11-pass pause, the leap, the
// rise, the fall and the landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// As with the hit codes, the second action follows from the first: action + 1 is played after the
// break. The later actions are written out in the tests, 204 for move 202 and 208 and 209 for move
// 206. slide and after_break are handler addresses, and reset is the routine the start calls
// first, which differs between the two moves.
struct Move {
    const char* name;
    uint32_t start, slide, after_break;
    uint32_t reset, attack_data, extra_speed;
    uint8_t hit, break_hit;
    uint16_t action;
};
const Move MOVES[] = {
    {"202", 0x05247A, 0x0524D8, 0x05259E, RESET_FIGHTER_ACTION, 0x8000, 0x00070000, 94, 95, 202},
    {"206", 0x05261A, 0x052688, 0x05274E, RESET_FIGHTER_STATE, 0x4000, 0x00080000, 98, 99, 206},
};
// Handler expected in the tasks created by the slide's countdown.
constexpr uint32_t TRAIL = 0x03EBBA;
// Calls of a pass that stays in the slide with no event and no effect due. An effect adds
// CREATE_TASK after them.
const std::vector<uint32_t> SLIDE_PASS = {MOTION_STEP, UPDATE_FIGHTER, HIT_LIST};

TEST(Block8Slides, Start) {
    for (int side : {0, 1})
        for (const Move& mv : MOVES) {
            SCOPED_TRACE(testing::Message() << mv.name << " side " << side);
            Block8 b;
            b.set_marks();
            b.m.write8(P1 + SIDE, static_cast<uint8_t>(side));
            // A pattern in both bytes shows which one is written and that the other is kept.
            b.m.write16(PLAYER_MARKS, 0x1111);
            ASSERT_TRUE(b.m.call(mv.start));
            const bool first_202 = mv.action == 202;
            std::vector<uint32_t> expected = {mv.reset, SET_ATTACK_DATA};
            // The moves set the action and the extra motion in opposite orders. The order is part
            // of what is compared, so the two lists cannot be merged.
            if (first_202)
                expected.insert(expected.end(), {SET_OBJECT_ACTION, SET_EXTRA_VEL, SET_EXTRA_ACCEL});
            else
                expected.insert(expected.end(), {SET_EXTRA_VEL, SET_EXTRA_ACCEL, SET_OBJECT_ACTION});
            expected.insert(expected.end(), {QUEUE_SOUND_COMMAND, MOTION_STEP, UPDATE_FIGHTER, HIT_LIST});
            EXPECT_EQ(b.routines(), expected);
            EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mv.attack_data);
            EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.hit}));
            EXPECT_TRUE(b.marks_cleared_at_actions());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.action}));
            EXPECT_EQ(b.d0_at(SET_EXTRA_VEL), mv.extra_speed);
            // Both moves use the same extra acceleration, while the extra speed comes from the
            // row.
            EXPECT_EQ(b.d0_at(SET_EXTRA_ACCEL), 0x00000800u);
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A93}));
            EXPECT_EQ(b.m.read8(P1 + EFFECT_COUNT), 11);  // 12, and the first slide pass
            EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.slide);
            // Move 206 writes 0xFF to the byte of its side and move 202 writes neither. The word
            // is big-endian, so side 0 is the high byte: 0x1111 becomes 0xFF11 for side 0 and
            // 0x11FF for side 1.
            const uint16_t marks = first_202 ? 0x1111 : side ? 0x11FF : 0xFF11;
            EXPECT_EQ(b.m.read16(PLAYER_MARKS), marks);
        }
}

// A trail effect on the 12th slide pass (the starting pass counts as the first), then every 12th.
TEST(Block8Slides, TrailEffectEveryTwelfthPass) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Block8 b;
        ASSERT_TRUE(b.m.call(mv.start));
        std::vector<int> effect_passes;
        // Counting begins at 2 because the start has already run the first slide pass. Thirty
        // passes cover two effects and stop short of the third, due on pass 36.
        for (int pass = 2; pass <= 30; ++pass) {
            // Comparing the number of tasks before and after the call ties an effect to its pass;
            // the list of tasks alone would not tell when each was created.
            const size_t before = b.s.calls_to(CREATE_TASK).size();
            ASSERT_TRUE(b.m.call(mv.slide));
            if (b.s.calls_to(CREATE_TASK).size() != before) {
                effect_passes.push_back(pass);
                // The effect comes after the motion, the update and the hit list, at the very end
                // of the pass.
                EXPECT_EQ(b.s.routines().back(), CREATE_TASK);
                // The count is reloaded in the pass that creates the effect. The start leaves 11
                // after pass 1, so pass 12 reaches 0 and reloads 12, and pass 24 reaches 0 again.
                EXPECT_EQ(b.m.read8(P1 + EFFECT_COUNT), 12);
            }
        }
        EXPECT_EQ(effect_passes, (std::vector<int>{12, 24}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{TRAIL, TRAIL}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
    }
}

// The countdown ends on a result zero or below as a signed byte.
TEST(Block8Slides, TrailCountdownIsSigned) {
    struct Case {
        uint8_t count;
        bool effect;
    };
    // The rows at the sign boundary matter most. 0x81 less 1 is 0x80, which is -128, so an effect
    // is due. 0x80 less 1 is 0x7F, positive as a byte, but the subtraction overflowed and the
    // signed comparison still counts it as below zero. 0x7F less 1 is 0x7E and just goes on.
    for (const Move& mv : MOVES)
        for (const Case& c : {Case{2, false}, Case{1, true}, Case{0, true}, Case{0x81, true}, Case{0x80, true},
                              Case{0x7F, false}}) {
            Block8 b;
            b.m.write8(P1 + EFFECT_COUNT, c.count);
            ASSERT_TRUE(b.pass(mv.slide));
            EXPECT_EQ(b.s.calls_to(CREATE_TASK).size(), c.effect ? 1u : 0u) << mv.name << " " << int(c.count);
            EXPECT_EQ(b.m.read8(P1 + EFFECT_COUNT), c.effect ? 12 : c.count - 1) << mv.name << " " << int(c.count);
        }
}

// Every slide pass: the event sound, the break test, the end test, then the motion.
TEST(Block8Slides, SlidePass) {
    enum Outcome { SLIDES, BREAKS, ENDS };
    struct Case {
        uint8_t anim;
        Outcome outcome;
    };
    // A break needs bit 5 set and bit 4 clear: 0x20 breaks, 0x30 does not. Bit 7 ends the move,
    // but the break is tested first, so 0xA0 breaks, while 0xB0 ends because bit 4 holds the break
    // back.
    const Case cases[] = {{0x00, SLIDES}, {0x10, SLIDES}, {0x30, SLIDES}, {0x20, BREAKS},
                          {0xA0, BREAKS}, {0x80, ENDS},   {0xB0, ENDS}};
    for (const Move& mv : MOVES)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mv.name << " " << std::hex << int(c.anim));
            Block8 b;
            b.m.write8(P1 + ANIM_FLAGS, c.anim);
            b.m.write8(P1 + ACTION_FLAGS, 0x03);
            // High enough that no trail effect falls due, and it shows whether the countdown ran:
            // 4 after a pass that slides, still 5 after a break.
            b.m.write8(P1 + EFFECT_COUNT, 5);
            b.set_motion(0x11111111);
            b.set_marks();
            ASSERT_TRUE(b.pass(mv.slide));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E4F}));
            // The event is handled before the outcome is chosen, so its sound is queued and bit 0
            // is taken in all three outcomes; bit 1 stays.
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02);
            std::vector<uint32_t> expected = {QUEUE_SOUND_COMMAND};
            switch (c.outcome) {
            case SLIDES:
                expected.insert(expected.end(), SLIDE_PASS.begin(), SLIDE_PASS.end());
                EXPECT_EQ(b.routines(), expected);
                EXPECT_EQ(b.m.read8(P1 + EFFECT_COUNT), 4);
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.slide);
                break;
            case BREAKS:
                // Index 0 is the event's sound. The calls after the action belong to the next
                // state's first pass and are not compared here.
                EXPECT_EQ(b.routines().at(1), SET_OBJECT_ACTION);
                EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.break_hit}));
                EXPECT_TRUE(b.marks_cleared_at_actions());
                EXPECT_TRUE(b.motion_cleared());
                EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(mv.action + 1)}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.after_break);
                EXPECT_EQ(b.m.read8(P1 + EFFECT_COUNT), 5);
                break;
            case ENDS:
                // The end skips the motion step, the update and the hit list.
                expected.push_back(END_MOVE);
                EXPECT_EQ(b.routines(), expected);
                break;
            }
        }
}

TEST(Block8Slides, Byte183StepOfTheSlide) {
    // Columns are byte +175, byte +183 before and byte +183 after. With +175 at zero the pass
    // writes 1; otherwise it leaves +183 alone, which takes two rows to show, one starting from 0
    // and one from 1.
    const uint8_t cases[][3] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 1}};
    for (const Move& mv : MOVES)
        for (const auto& c : cases) {
            Block8 b;
            b.m.write8(P1 + BYTE_175, c[0]);
            b.m.write8(P1 + BYTE_183, c[1]);
            // Keeps the countdown away from an effect, so the pass does nothing else of note.
            b.m.write8(P1 + EFFECT_COUNT, 5);
            ASSERT_TRUE(b.pass(mv.slide));
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), c[2]) << mv.name;
        }
    // $052528: byte +183 := 1 whatever +175 holds.
    Block8 b;
    // A value that would prevent the write on the normal path, so the 1 found afterwards shows
    // that the entry lies behind the test.
    b.m.write8(P1 + BYTE_175, 1);
    b.m.write8(P1 + EFFECT_COUNT, 5);
    ASSERT_TRUE(b.m.call(0x052528));
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    // The rest of the slide pass still runs from this entry, countdown included.
    EXPECT_EQ(b.m.read8(P1 + EFFECT_COUNT), 4);
}

// Move 202 after the break: action 203's event pauses 13 passes with bit 7 of +206 set; after the
// pause the event is not tested again; the end plays action 204 to its end.
TEST(Block8Move202, PauseAndEnd) {
    Block8 b;
    b.m.write8(P1 + FRAME_FLAGS, 0x10);
    // The end flag is set together with the event, and the event wins: the pause starts and the
    // end is not acted on until the state resumes.
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    // Bits 0 and 6 are set beforehand to show that the pause changes bit 7 alone: 0x41 becomes
    // 0xC1 and goes back to 0x41.
    b.m.write8(P1 + PAUSE_FLAGS, 0x41);
    // A leftover the start of the pause has to overwrite.
    b.m.write16(P1 + COUNTDOWN, 0x8000);
    ASSERT_TRUE(b.pass(0x05259E));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E50}));
    // The first pause pass runs together with the event and has already counted. The value is 11
    // after pass 1 and 0 after pass 12, and pass 13 borrows and ends the pause.
    EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 11);
    int passes = 1;
    // The limit of 40 keeps a pause that does not end from hanging the test; the check of passes
    // then fails instead.
    while (b.m.read32(P1 + HANDLER) == 0x0525DC && passes < 40) {
        EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), 0xC1);
        ASSERT_TRUE(b.m.call(0x0525DC));
        ++passes;
    }
    EXPECT_EQ(passes, 13);
    EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), 0x41);
    // The state resumes at an entry behind the event test, not at 0x05259E where it began. The
    // event flag is still set, so resuming at the start would pause again.
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x0525A8u);
    std::vector<uint32_t> expected = {QUEUE_SOUND_COMMAND};
    // One display-list call for each of the 13 passes: during the pause the fighter is drawn but
    // neither updated nor put through the hit list.
    expected.insert(expected.end(), 13, ADD_TO_DISPLAY_LIST);
    EXPECT_EQ(b.routines(), expected);

    b.s.clear();
    // With the end flag off, this pass isolates the event flag, which is still set.
    b.m.write8(P1 + ANIM_FLAGS, 0x00);
    ASSERT_TRUE(b.m.call(0x0525A8));  // bit 4 of +106 still set: no second pause
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));

    b.s.clear();
    // Now the end flag alone decides, and the resumed state plays the last action.
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.m.call(0x0525A8));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A41}));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{204}));

    // Before a pause the state tests the event on every pass.
    Block8 c;
    ASSERT_TRUE(c.pass(0x05259E));
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(c.m.read32(P1 + HANDLER), 0x05259Eu);
}

TEST(Block8Move202, EntriesWithinAndInsideTheCode) {
    // $052570: the clears from vel_x on and action 203, without the hit code.
    Block8 b;
    // A pattern in each motion field shows where the run of clears begins for this entry.
    b.set_motion(0x11111111);
    b.m.write8(P1 + HIT_CODE, 0x33);
    ASSERT_TRUE(b.m.call(0x052570));
    for (uint32_t f : motion_longs()) {
        // These four fields are cleared ahead of the entry point, so they keep the pattern here.
        // On the normal break, checked in SlidePass, the whole set is cleared.
        const bool kept = f == AUX_VEL_X || f == AUX_ACCEL_X || f == EXTRA_VEL_X || f == EXTRA_ACCEL_X;
        EXPECT_EQ(b.m.read32(P1 + f), kept ? 0x11111111u : 0u) << f;
    }
    EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x33);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{203}));

    // $05260E: ORI.B #$DC,D0, then finish_animation_then_neutral.
    Block8 c;
    c.m.d(0) = 0x00000100;
    ASSERT_TRUE(c.m.call(0x05260E));
    // 0x00 | 0xDC = 0xDC in the low byte; the 0x01 above it survives because the operation is
    // byte-wide.
    EXPECT_EQ(c.m.d(0), 0x000001DCu);
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{END_AFTER_ANIMATION}));
}

// gravity_step leaving `vspeed` in +68 as well as its answer in D0.
void gravity_leaves(Block8& b, uint32_t vspeed) {
    // The speed written is the same at each call, so a pass that makes two gravity steps sees it
    // twice; the answer in D0 is read from b at the time of the call.
    b.s.stand_in(GRAVITY_STEP, [&b, vspeed](services::ServiceContext& g) {
        g.write32(P1 + VSPEED, vspeed);
        g.d(0) = static_cast<uint32_t>(b.gravity_result);
    });
}

// Move 206's action 207: the event is tested before the end, and either leads to the leap, the
// event after 11 drawn-only passes.
TEST(Block8Move206, Action207PauseOrLeap) {
    struct Case {
        uint8_t frame, anim;
        bool pauses, leaps;
    };
    // The third row has both flags set and must pause, which fixes the order of the two tests. The
    // last row reaches the leap directly, without a pause.
    for (const Case& c : {Case{0x00, 0x00, false, false}, Case{0x10, 0x00, true, false}, Case{0x10, 0x80, true, false},
                          Case{0x00, 0x80, false, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.frame) << " " << int(c.anim));
        Block8 b;
        b.m.write8(P1 + FRAME_FLAGS, c.frame);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        // Zero would end a pause at once, so the 9 found later proves that the count is loaded.
        b.m.write16(P1 + COUNTDOWN, 0x0000);
        ASSERT_TRUE(b.pass(0x05274E));
        if (c.pauses) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ADD_TO_DISPLAY_LIST}));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E51}));
            // Loaded and counted once in the same pass. It reaches 0 on pass 10 and borrows on
            // pass 11, the length checked in PauseOfElevenPasses.
            EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), 9);
            EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), 0x80);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x0527F8u);
        } else if (c.leaps) {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x0409A8}));
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            // Gravity and vertical speed are taken from the moment of the action call, so they are
            // known to be stored before it.
            const services::ServiceCall action = b.s.calls_to(SET_OBJECT_ACTION).at(0);
            EXPECT_EQ(action.memory16(GRAVITY) << 16 | action.memory16(GRAVITY + 2), 0x00008000u);
            EXPECT_EQ(action.memory16(VSPEED) << 16 | action.memory16(VSPEED + 2), 0x000A0000u);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{208}));
            // Half of the launch speed 0x000A0000. The rise's first pass runs in the pass of the
            // leap, which is also why GRAVITY_STEP is in the list.
            EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x00050000u);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x0527AAu);
        } else {
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x05274Eu);
        }
    }
}

TEST(Block8Move206, PauseOfElevenPasses) {
    Block8 b;
    b.m.write8(P1 + FRAME_FLAGS, 0x10);
    // Bit 0 has to survive both the setting and the clearing of bit 7.
    b.m.write8(P1 + PAUSE_FLAGS, 0x01);
    ASSERT_TRUE(b.pass(0x05274E));
    int passes = 1;
    // Same guard as in move 202's pause: the count of passes fails rather than the loop running
    // on.
    while (b.m.read32(P1 + HANDLER) == 0x0527F8 && passes < 40) {
        EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), 0x81);
        ASSERT_TRUE(b.m.call(0x0527F8));
        ++passes;
    }
    EXPECT_EQ(passes, 11);
    EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), 0x01);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x052772u);
    // The last pause pass stores the leap's entry but does not run it, so no effect exists yet.
    EXPECT_TRUE(b.s.calls_to(CREATE_TASK).empty());
    ASSERT_TRUE(b.m.call(0x052772));  // the leap from the next pass
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{208}));
}

TEST(Block8Move206, RiseAndFall) {
    struct Case {
        uint32_t vspeed;
        uint8_t facing;
        uint32_t vel_x;
    };
    // The X speed is half the vertical speed, negated first for a non-zero facing byte. The last
    // row fixes the order: -3 shifted right rounds down to -2, or 0xFFFFFFFE, whereas shifting 3
    // first would give 1 and then -1.
    for (const Case& c : {Case{0x000A0000, 0x00, 0x00050000}, Case{0x000A0000, 0x02, 0xFFFB0000},
                          Case{0x00000003, 0x80, 0xFFFFFFFE}}) {
        Block8 b;
        b.m.write32(P1 + VSPEED, c.vspeed);
        b.m.write8(P1 + FACING, c.facing);
        b.m.write8(P1 + BYTE_183, 0);
        gravity_leaves(b, 0x00000001);  // still rising by the least step
        ASSERT_TRUE(b.pass(0x0527AA));
        EXPECT_EQ(b.m.read32(P1 + VEL_X), c.vel_x) << std::hex << c.vspeed;
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
        // Staying at 0 matches move 178's rise and differs from move 182's, which writes 1.
        EXPECT_EQ(b.m.read8(P1 + BYTE_183), 0);
    }
    // The top: the fall clears vel_x and makes its own gravity step in that pass; 0 lands.
    struct Fall {
        int32_t d0;
        bool lands;
    };
    // Zero already lands here, unlike the descents of moves 178 and 182, which need a negative
    // answer.
    for (const Fall& f : {Fall{1, false}, Fall{0, true}, Fall{-1, true}}) {
        Block8 b;
        b.m.write32(P1 + VSPEED, 0x00004000);
        b.gravity_result = f.d0;
        // A speed of zero ends the rise. The result set on the line before is used by both gravity
        // steps, but only the fall's step looks at it for the landing.
        gravity_leaves(b, 0x00000000);
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.pass(0x0527AA));
        // The first step belongs to the rise, the second to the fall that begins in the same pass.
        std::vector<uint32_t> expected = {GRAVITY_STEP, GRAVITY_STEP};
        if (f.lands)
            expected.insert(expected.end(), {TYPE_SOUND, SET_OBJECT_ACTION, END_AFTER_ANIMATION});
        else
            expected.insert(expected.end(), {UPDATE_FIGHTER, HIT_LIST});
        EXPECT_EQ(b.routines(), expected) << f.d0;
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x052820u);
        if (f.lands) {
            EXPECT_TRUE(b.motion_cleared());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{209}));
        }
    }
}

TEST(Block8Move206, EntriesWithinAndInsideTheCode) {
    // $052800: the end of the pause whatever +164 holds.
    Block8 a;
    // A count that would keep a normal pause going. It is still 7 afterwards, so the entry lies
    // behind the countdown.
    a.m.write16(P1 + COUNTDOWN, 7);
    a.m.write8(P1 + PAUSE_FLAGS, 0x81);
    ASSERT_TRUE(a.m.call(0x052800));
    EXPECT_EQ(a.m.read8(P1 + PAUSE_FLAGS), 0x01);
    EXPECT_EQ(a.m.read16(P1 + COUNTDOWN), 7);
    EXPECT_EQ(a.m.read32(P1 + HANDLER), 0x052772u);
    EXPECT_EQ(a.routines(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));

    // $052802: ORI.B #$CE,D7, then the handler store and the display list.
    Block8 b;
    b.m.d(7) = 0x00000001;
    b.m.write8(P1 + PAUSE_FLAGS, 0x81);
    ASSERT_TRUE(b.m.call(0x052802));
    EXPECT_EQ(b.m.d(7), 0x000000CFu);
    // The entry is past the clearing of bit 7, so the flag stays set although the handler already
    // points at the leap. 0x01 | 0xCE = 0xCF in D7 comes from the word that is executed instead.
    EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), 0x81);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x052772u);

    // $05277C: create_task with A6 and D7 as they are.
    Block8 c;
    // Values the normal path would not pass, to show that this entry leaves both registers alone.
    // D6 holds the fighter's address at the call.
    c.m.a(6) = 0x00012345;
    c.m.d(7) = 0x00005000;
    ASSERT_TRUE(c.m.call(0x05277C));
    EXPECT_EQ(c.s.calls_to(CREATE_TASK).at(0).a(6), 0x00012345u);
    EXPECT_EQ(c.s.calls_to(CREATE_TASK).at(0).d(7), 0x00005000u);
    EXPECT_EQ(c.s.calls_to(CREATE_TASK).at(0).d(6), P1);

    // $05266C: the sound from D0 as it is, then the side's mark.
    Block8 d;
    // A number that is not the move's sound, so it can only have come from D0.
    d.m.d(0) = 0x00004321;
    d.m.write8(P1 + SIDE, 1);
    ASSERT_TRUE(d.m.call(0x05266C));
    EXPECT_EQ(d.sounds(), (std::vector<uint16_t>{0x4321}));
    EXPECT_EQ(d.m.read8(PLAYER_MARKS + 1), 0xFF);
}

// The pause's handler store entered at its third word runs the ROM's words: stand-ins for the two
// MOVE.L that the words decode to (as the image has them) and the word behind the RTS, then the fall.
TEST(Block8Move206, PauseEndWordsRunIntoTheFall) {
    Block8 b;
    // 0x4E71 is NOP. It replaces the word behind the RTS so that execution runs on into the fall.
    b.m.patch_rom(0x052814, {0x4E71});
    b.m.a(2) = 0x100900;
    // D4 is an index register here and cancels the displacement of -0x47 in the first move's
    // source, which leaves A2's own address, 0x100900.
    b.m.d(4) = 0x00000047;
    b.m.a(3) = 0x100A00;
    // The RTS word 0x4E75 is read as a displacement from A6. Subtracting it here makes the second
    // move's source 0x100B00.
    b.m.a(6) = 0x100000 - 0x4E75 + 0xB00;
    b.m.write32(0x100900, 0xCAFEF00D);
    b.m.write32(0x100B00, 0x12345678);
    b.m.write32(P1 + VEL_X, 0x00010000);
    b.m.pc() = 0x05280A;
    // run_block stops at the call of the gravity step, so the program counter is checked there and
    // the step itself is not carried out.
    b.m.run_block(0x05280A);
    // The order of the two moves shows in memory: the first copies the long at 0x100900 out, then
    // the second overwrites it from 0x100B00 and moves A2 on by 4.
    EXPECT_EQ(b.m.read32(0x100A00), 0xCAFEF00Du);
    EXPECT_EQ(b.m.read32(0x100900), 0x12345678u);
    EXPECT_EQ(b.m.a(2), 0x100904u);
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x052820u);
    EXPECT_EQ(b.m.pc(), GRAVITY_STEP);

    // A fresh machine with the same registers, since the run above has changed memory, A2 and the
    // handler.
    Block8 v;
    v.m.patch_rom(0x052814, {0x4E71});
    v.m.a(2) = 0x100900;
    v.m.d(4) = 0x00000047;
    v.m.a(3) = 0x100A00;
    v.m.a(6) = 0x100000 - 0x4E75 + 0xB00;
    expect_verified_block(v.m, 0x05280A);
}

// Both pauses end when the countdown borrows, not when it turns negative: $8000 and $8001 go on.
TEST(Block8Slides, PauseCountdownEndsOnBorrow) {
    struct Pause {
        const char* name;
        uint32_t handler, resume;
    };
    struct Case {
        uint16_t count;
        bool ends;
    };
    // resume is where the handler points once the pause is over: behind the event test in move
    // 202, at the leap in move 206.
    for (const Pause& p : {Pause{"202", 0x0525DC, 0x0525A8}, Pause{"206", 0x0527F8, 0x052772}})
        for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0x8001, false},
                              Case{0xFFFF, false}}) {
            SCOPED_TRACE(testing::Message() << p.name << " " << std::hex << c.count);
            Block8 b;
            b.m.write16(P1 + COUNTDOWN, c.count);
            b.m.write8(P1 + PAUSE_FLAGS, 0x81);
            ASSERT_TRUE(b.pass(p.handler));
            EXPECT_EQ(b.m.read16(P1 + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
            EXPECT_EQ(b.m.read8(P1 + PAUSE_FLAGS), c.ends ? 0x01 : 0x81);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.ends ? p.resume : p.handler);
            // The pass that ends the pause still just draws; the resumed state waits for the next
            // pass.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
        }
}

// Move 206's rise tests the vertical speed left by its gravity step as a signed long.
TEST(Block8Move206, TopOfTheRiseIsSigned) {
    struct Case {
        uint32_t vspeed;
        bool falls;
    };
    // The pairs lie on both sides of the two boundaries: 1 rises and 0 falls, 0x7FFFFFFF rises and
    // 0x80000000 falls. An unsigned test would treat the last two rows as still rising.
    for (const Case& c : {Case{0x7FFFFFFF, false}, Case{0x00000001, false}, Case{0x00000000, true},
                          Case{0xFFFFFFFF, true}, Case{0x80000000, true}}) {
        Block8 b;
        gravity_leaves(b, c.vspeed);
        ASSERT_TRUE(b.pass(0x0527AA));
        // The answer in D0 does not matter here: as RiseAndFall shows, the handler reads the fall
        // whether or not that pass lands.
        const uint32_t expected_handler = c.falls ? 0x052820 : 0x0527AA;
        EXPECT_EQ(b.m.read32(P1 + HANDLER), expected_handler) << std::hex << c.vspeed;
    }
}

}  // namespace
