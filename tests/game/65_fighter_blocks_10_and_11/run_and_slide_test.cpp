// Block 10's run and slide: the start, the run that ends in a distance test against the
// opponent (80.0 or less is near, signed, either side), the optional $B4, the slide with its
// extra speed, acceleration and smoke spawner, and the entries before the sound step and inside
// the start.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"
#include "game_checks.h"

namespace {

using namespace blocks;

// The slide is reached from two places, the end of $B3 when the opponent is near and the end of
// $B4, and both run the same code, so one list serves for both. The order matters: sound, extra
// speed, extra acceleration, action, then the new task, followed at once by the first pass of $B5.
// That state makes three step calls, with HIT_LIST last.
const std::vector<RecordedCall> SLIDE_START = {{SOUND, 0x054834}, {EXTRA_VEL, 0x054844}, {EXTRA_ACCEL, 0x054850},
                                               {SET_ACTION, 0x054860}, {CREATE_TASK, 0x054872},
                                               {MOTION_STEP, 0x0548A2}, {UPDATE, 0x0548A8}, {HIT_LIST, 0x0548AE}};

TEST(RunAndSlide, StartPassAndTheEndOfB2) {
    {
        Block b;
        b.m.write8(P1 + B168, 1);
        b.m.write8(P1 + B169, 1);
        ASSERT_TRUE(b.pass(0x054708));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{RESET, 0x05470E}, {ATTACK_DATA, 0x05471A}, {SET_ACTION, 0x054738}} +
                            stepped(0x05474E, 0x054754)));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00200000u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 0x46);
        EXPECT_EQ(b.m.read8(P1 + B168), 0);
        EXPECT_EQ(b.m.read8(P1 + B169), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB2}));
        EXPECT_TRUE(b.every_action_flagged());
        EXPECT_EQ(b.handler(), 0x05473Eu);
    }
    // When $B2 ends, the run gets an X speed of 5.0, or 0xFFFB0000 (-5.0) with the facing byte at
    // 0x80, and $B3 is stepped in the same pass, as the return addresses behind SET_ACTION show.
    for (uint8_t facing : {0x00, 0x80}) {
        Block b;
        b.m.write8(P1 + FACING, facing);
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x05473E));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x05476E}, {VEL_BY_FACING, 0x054782}, {SET_ACTION, 0x054792}} +
                            stepped(0x0547DC, 0x0547E2)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1AB3}));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x40000000u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), facing ? 0xFFFB0000u : 0x00050000u);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB3}));
        EXPECT_EQ(b.handler(), 0x054798u);
    }
}

TEST(RunAndSlide, EndOfB3TestsTheDistanceToTheOpponent) {
    struct Case {
        const char* what;
        uint32_t own_x, opponent_x;
        bool near;
    };
    // 0x00900000 - 0x00400000 is 0x00500000, exactly 80.0, and still counts as near from either
    // side; one unit of 1/65536 more is far. The last row has -16.0 and -26.0: the difference of
    // 10.0 is near although both positions are negative.
    const Case cases[] = {
        {"80.0 ahead", 0x00400000, 0x00900000, true},
        {"80.0 behind", 0x00900000, 0x00400000, true},
        {"level", 0x00400000, 0x00400000, true},
        {"80.0 and $1 ahead", 0x00400000, 0x00900001, false},
        {"80.0 and $1 behind", 0x00900001, 0x00400000, false},
        {"below zero, 10.0 apart", 0xFFF00000, 0xFFE60000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block b;
        b.m.write32(P1 + POS_X, c.own_x);
        b.m.write32(P2 + POS_X, c.opponent_x);
        // The distance is looked at when $B3 has ended, so without this bit the pass would just
        // step the run.
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x054798));
        // Near goes straight to the slide. Far puts $B4 in between, and no sound is queued there
        // because the sound belongs to the start of the slide, which follows when $B4 ends.
        if (c.near) {
            EXPECT_EQ(b.calls, SLIDE_START);
            EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A21}));
            EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB5}));
            EXPECT_EQ(b.handler(), 0x054878u);
        } else {
            EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054800}} + stepped(0x054816, 0x05481C)));
            EXPECT_TRUE(b.sounds.empty());
            EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xB4}));
            EXPECT_EQ(b.handler(), 0x054806u);
        }
    }
}

TEST(RunAndSlide, SlideStartClearsTheOwnSpeedAndSetsTheExtraMotion) {
    Block b;
    // An own speed of 5.5 is seeded so that the zero below is a real clear; from here on the
    // motion comes from the extra speed.
    b.m.write32(P1 + VEL_X, 0x00058000);
    b.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(b.pass(0x054806));
    EXPECT_EQ(b.calls, SLIDE_START);
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
    // D0 is noted at the two extra-motion calls in their order: a speed of 5.0 first, then an
    // acceleration of 0x2000, which is 0.125.
    EXPECT_EQ(b.d0_at_motion, (std::vector<uint32_t>{0x00050000, 0x00002000}));
    ASSERT_EQ(b.tasks.size(), 1u);
    EXPECT_EQ(b.tasks[0].handler, 0x041580u);
    EXPECT_TRUE(b.every_action_flagged());
}

TEST(RunAndSlide, StatePassesOfB3B4AndB5) {
    // These rows show which states look at the frame event. $B3 and $B5 queue a sound and clear
    // the bit, while $B4 leaves it at 0x01. In $B5 an event and the end in one pass both take
    // effect, sound first, and the ending pass makes no step calls.
    const StatePass cases[] = {
        {"$B3 running", 0x054798, 0x00, 0x00, stepped(0x0547DC, 0x0547E2), {}, {}, 0x054798},
        {"$B3 frame event, then the animation test", 0x054798, 0x01, 0x00,
         std::vector<RecordedCall>{{SOUND, 0x0547AC}} + stepped(0x0547DC, 0x0547E2), {0x1C86}, {}, 0x054798, 0, 0x00},
        {"$B4 running", 0x054806, 0x01, 0x00, stepped(0x054816, 0x05481C), {}, {}, 0x054806, 0, 0x01},
        {"$B5 sliding", 0x054878, 0x00, 0x00,
         {{MOTION_STEP, 0x0548A2}, {UPDATE, 0x0548A8}, {HIT_LIST, 0x0548AE}}, {}, {}, 0x054878},
        {"$B5 frame event", 0x054878, 0x01, 0x00,
         {{SOUND, 0x05488C}, {MOTION_STEP, 0x0548A2}, {UPDATE, 0x0548A8}, {HIT_LIST, 0x0548AE}}, {0x1C87}, {}, 0x054878,
         0, 0x00},
        {"$B5 ended", 0x054878, 0x00, 0x80, {{END_MOVE, END}}, {}, {}, 0x054878},
        {"$B5 frame event and end", 0x054878, 0x01, 0x80, {{SOUND, 0x05488C}, {END_MOVE, END}}, {0x1C87}, {}, 0x054878,
         0, 0x00},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(RunAndSlide, EntryInsideTheBsetOfTheStartOrsIntoD6) {
    Block b;
    b.m.d(6) = 0x11111100;
    b.m.d(0) = 0x00000042;
    b.m.write8(P1 + OBJ_FLAGS, 0x40);  // this entry runs no BSET of its own
    ASSERT_TRUE(b.pass(0x05472E));
    // The byte OR turns the low 0x00 into 0x7F and keeps 0x111111 above it. The entry lies behind
    // the reset, the attack data and the load of D0, so neither of those calls appears and the
    // action is the 0x42 already in D0.
    EXPECT_EQ(b.m.d(6), 0x1111117Fu);
    EXPECT_EQ(b.actions, (std::vector<uint16_t>{0x42}));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x054738}} + stepped(0x05474E, 0x054754)));
}

// The word in front of the sound step is not known: an instruction of 4 cycles that only sets
// the flags (the test image gets TST.W D0 there), then the sound step and its call.
TEST(RunAndSlide, WordBeforeTheSoundStepRunsIntoIt) {
    Block b;
    b.m.patch_rom(0x054762, {0x4A40});
    b.m.a(7) = 0x10F000;
    const Counters start = counters();
    b.m.run_block(0x054762);
    // 4 cycles for the patched word, 8 for the load of the sound number and 20 for the call, three
    // instructions in all. The block stops at the call, so the program counter is at SOUND and the
    // return address is on the stack.
    expect_added(start, 4 + 8 + 20, 3);
    EXPECT_EQ(b.m.d(0) & 0xFFFF, 0x1AB3u);
    EXPECT_EQ(b.m.pc(), SOUND);
    EXPECT_EQ(b.m.read32(b.m.a(7)), 0x05476Eu);

    // The first machine has already run and its registers and stack have changed, so the verified
    // run starts from a fresh one with the same patch.
    Block v;
    v.m.patch_rom(0x054762, {0x4A40});
    v.m.a(7) = 0x10F000;
    expect_verified_block(v.m, 0x054762);
}

}  // namespace
