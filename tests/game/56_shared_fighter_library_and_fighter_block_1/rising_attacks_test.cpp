// Block 1's two rising attacks with the voice $1C28: the start and wind-up, the launch into the
// counted rise, the count running out, the top with its second attack, the descent and the
// landing that goes on into finish_action_then_end_move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

// The byte +187 counts the frames of the first part of the rise, before the state that watches for
// the top takes over.
constexpr uint32_t FRAMES = 187;

// One row per attack, so that each test can run the same steps over both. The code addresses
// follow the order of the states; landing_branch is the branch at the end of the descent that
// leads to the shared ending.
struct Attack {
    const char* name;
    uint32_t start, wind_up, counted, rise, descent, landing_branch;
    uint32_t attack, gravity, vspeed, launch_speed;
    uint8_t start_hit, launch_hit, top_hit, frames;
    uint16_t wind_up_action, launch_action, top_action, recovery_action;
};

const Attack ATTACKS[] = {
    {"first", 0x045AD8, 0x045B0C, 0x045BA4, 0x045BB2, 0x045C10, 0x045C9E, 0x00200000, 0x00004800, 0x00063000,
     0x00028000, 70, 71, 72, 4, 0xB2, 0xB3, 0xB4, 0xB5},
    {"second", 0x045CA2, 0x045CD6, 0x045D6E, 0x045D7C, 0x045DE6, 0x045E74, 0x00100000, 0x00005800, 0x00079000,
     0x00030000, 74, 75, 76, 6, 0xB6, 0xB7, 0xB8, 0xB9},
};

TEST(RisingAttacks, StartRunsTheFirstWindUpPassWithoutATask) {
    for (const Attack& a : ATTACKS) {
        SCOPED_TRACE(a.name);
        Block1 b;
        b.m.write8(P1 + 168, 0x11);
        b.m.write8(P1 + 169, 0x22);
        // The value $55 is neither 0 nor 1, so a mark that is set, one that is cleared and one
        // that is left alone can all be told apart. The later tests use it in the same way.
        b.m.write8(P1 + CLOSING_MARK, 0x55);
        ASSERT_TRUE(b.m.call(a.start));
        // The whole list is compared, order included. UPDATE_FIGHTER and HIT_LIST at its end show
        // that the wind-up state already runs in the starting frame, and the absence of
        // CREATE_TASK that no task is made yet.
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_ATTACK_DATA, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), a.attack);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.wind_up_action}));
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), a.start_hit);
        EXPECT_EQ(b.m.read8(P1 + 168), 0);
        EXPECT_EQ(b.m.read8(P1 + 169), 0);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), a.wind_up);
        EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);  // no closing mark in the wind-up
    }
}

TEST(RisingAttacks, LaunchRunsTheCountedRiseAtOnce) {
    for (const Attack& a : ATTACKS) {
        for (const uint8_t cue : {0x00, 0x01}) {
            SCOPED_TRACE(testing::Message() << a.name << " cue " << int(cue));
            Block1 b;
            b.m.write8(P1 + ACTION_FLAGS, cue);
            // Bit 7 of the animation flags is set for the pass that leaves the wind-up. The cue in
            // ACTION_FLAGS is separate and decides only whether the voice $1C28 is queued before
            // the launch.
            b.m.write8(P1 + ANIM_FLAGS, 0x80);
            b.m.write8(P1 + 168, 0x11);
            b.m.write8(P1 + 169, 0x22);
            b.m.write8(P1 + CLOSING_MARK, 0x55);
            ASSERT_TRUE(b.pass(a.wind_up));
            std::vector<uint32_t> routines;
            std::vector<uint16_t> sounds;
            if (cue) routines.push_back(QUEUE_SOUND_COMMAND), sounds.push_back(0x1C28);
            for (uint32_t r : {CREATE_TASK, SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP,
                               UPDATE_FIGHTER, HIT_LIST})
                routines.push_back(r);
            sounds.push_back(0x1A8F);
            EXPECT_EQ(b.routines(), routines);
            EXPECT_EQ(b.sounds(), sounds);
            EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00400000u);
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03EF58}));
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), a.launch_hit);
            EXPECT_EQ(b.m.read8(P1 + 168), 0);
            EXPECT_EQ(b.m.read8(P1 + 169), 0);
            EXPECT_EQ(b.m.read32(P1 + GRAVITY), a.gravity);
            EXPECT_EQ(b.m.read32(P1 + VSPEED), a.vspeed);
            EXPECT_EQ(b.d0_at(SET_VEL_X), a.launch_speed);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.launch_action}));
            // The launch stores the count and runs on into the counted state in the same pass, so
            // the first attack's 4 already reads 3 and the second's 6 reads 5.
            EXPECT_EQ(b.m.read8(P1 + FRAMES), a.frames - 1);  // the first count in the launch frame
            EXPECT_EQ(b.m.read32(P1 + HANDLER), a.counted);
            // The first attack's count skips every closing mark; the second's ends in a closing step.
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), a.start == 0x045CA2 ? 1 : 0x55);
        }
    }
}

// The count steps once a frame; below zero (signed) the state switches and marks its close.
TEST(RisingAttacks, CountedRiseSwitchesWhenTheCountGoesBelowZero) {
    struct Case {
        uint8_t frames;
        bool switches;
    };
    // The test is a signed less-than on the subtraction and not a look at the stored byte's sign:
    // $80 - 1 stores $7F, which looks positive, but the true result is -129 and the state
    // switches. A count of 1 goes to 0 and stays; 0 goes to $FF and switches.
    const Case cases[] = {{5, false}, {1, false}, {0, true}, {0x80, true}, {0x81, true}, {0xFF, true}};
    for (const Attack& a : ATTACKS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << a.name << " count " << int(c.frames));
            Block1 b;
            b.m.write8(P1 + FRAMES, c.frames);
            // Positive, so the rise that takes over on a switch cannot count as the top already,
            // and one gravity step is expected in every row.
            b.m.write32(P1 + VSPEED, 0x00010000);
            b.m.write8(P1 + CLOSING_MARK, 0x55);
            ASSERT_TRUE(b.pass(a.counted));
            EXPECT_EQ(b.m.read8(P1 + FRAMES), static_cast<uint8_t>(c.frames - 1));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), c.switches ? a.rise : a.counted);
            // The first attack's rise closes only at its start; the second's again after the calls.
            const bool marked = c.switches || a.start == 0x045CA2;
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), marked ? 1 : 0x55);
        }
    }
}

// A vertical speed of zero or below after the gravity step is the top: the second attack starts
// and the descent runs at once, with its own gravity step.
TEST(RisingAttacks, TopStartsTheSecondAttackAndRunsTheDescent) {
    for (const Attack& a : ATTACKS) {
        // 0 and -$8000 are both the top, while the smallest positive speed still rises; the border
        // lies between 0 and 1.
        for (const int32_t vspeed : {0, -0x8000, 0x00000001}) {
            SCOPED_TRACE(testing::Message() << a.name << " vspeed " << vspeed);
            Block1 b;
            b.m.write32(P1 + VSPEED, static_cast<uint32_t>(vspeed));
            // No cue, so the descent that runs in the same pass queues no sounds and the routine
            // list stays free of them.
            b.m.write8(P1 + ACTION_FLAGS, 0x00);
            b.m.write8(P1 + 168, 0x11);
            b.m.write8(P1 + 169, 0x22);
            ASSERT_TRUE(b.pass(a.rise));
            if (vspeed > 0) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), a.rise);
                continue;
            }
            // The first gravity step belongs to the rise and the second to the descent.
            // UPDATE_FIGHTER and HIT_LIST still come once, at the end, because the rise leaves for
            // the descent before reaching its own.
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GRAVITY_STEP, CREATE_TASK, SET_OBJECT_ACTION, GRAVITY_STEP,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F03A}));
            EXPECT_TRUE(b.tasks_owned_by_fighter());
            EXPECT_EQ(b.m.read8(P1 + HIT_CODE), a.top_hit);
            EXPECT_EQ(b.m.read8(P1 + 168), 0);
            EXPECT_EQ(b.m.read8(P1 + 169), 0);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.top_action}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), a.descent);
        }
    }
}

// The second attack's rise marks its close at the start and again in the closing step.
TEST(RisingAttacks, SecondRiseMarksItsCloseTwice) {
    Block1 b;
    // The replaced UPDATE_FIGHTER wipes the mark halfway through the pass. A 1 at the end must
    // then come from the second marking; for the first attack, which marks just at the start, the
    // wiped 0 remains.
    b.s.stand_in(UPDATE_FIGHTER, [](services::ServiceContext& g) { g.write8(g.a(4) + CLOSING_MARK, 0); });
    b.m.write32(P1 + VSPEED, 0x00010000);
    ASSERT_TRUE(b.pass(0x045D7C));
    EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 1);
    // With +175 set neither mark is made.
    Block1 held;
    // A nonzero +175 holds back both markings, so the $55 must still be there at the end.
    held.m.write8(P1 + CLOSING_CHECK, 1);
    held.m.write8(P1 + CLOSING_MARK, 0x55);
    held.m.write32(P1 + VSPEED, 0x00010000);
    ASSERT_TRUE(held.pass(0x045D7C));
    EXPECT_EQ(held.m.read8(P1 + CLOSING_MARK), 0x55);
    Block1 first;
    first.s.stand_in(UPDATE_FIGHTER, [](services::ServiceContext& g) { g.write8(g.a(4) + CLOSING_MARK, 0); });
    first.m.write32(P1 + VSPEED, 0x00010000);
    ASSERT_TRUE(first.pass(0x045BB2));
    EXPECT_EQ(first.m.read8(P1 + CLOSING_MARK), 0);
}

TEST(RisingAttacks, DescentAndLanding) {
    for (const Attack& a : ATTACKS) {
        for (const uint8_t cue : {0x00, 0x01}) {
            for (const int32_t gravity : {1, 0, -1}) {
                SCOPED_TRACE(testing::Message() << a.name << " cue " << int(cue) << " gravity " << gravity);
                Block1 b;
                // Sets the outcome of the gravity step: 1 is still in the air, while 0 and -1 both
                // count as landed.
                b.gravity_result = gravity;
                b.m.write8(P1 + ACTION_FLAGS, cue);
                // Fills the motion longs with a visible value, so that the landing's clears show,
                // and so does an unwanted clear while the fighter is still falling.
                b.set_motion(0x11111111);
                ASSERT_TRUE(b.pass(a.descent));
                std::vector<uint16_t> sounds;
                if (cue) sounds = {0x1C29, 0x1A11};
                EXPECT_EQ(b.sounds(), sounds);  // no $1511 at the landing
                // One queue call for each expected sound, ahead of the gravity step, so the cue is
                // handled before the landing is tested.
                std::vector<uint32_t> routines(sounds.size(), QUEUE_SOUND_COMMAND);
                routines.push_back(GRAVITY_STEP);
                if (gravity <= 0) {
                    for (uint32_t r : {TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION}) routines.push_back(r);
                }
                routines.push_back(UPDATE_FIGHTER);
                routines.push_back(HIT_LIST);
                EXPECT_EQ(b.routines(), routines);
                if (gravity <= 0) {
                    EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
                    for (uint32_t f : motion_longs()) EXPECT_EQ(b.m.read32(P1 + f), 0u) << f;
                    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.recovery_action}));
                    // FINISH_WAIT and not the descent: the landing goes into the shared ending in
                    // the same frame, and that ending has already set its own handler.
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), FINISH_WAIT);  // ran on into the ending
                } else {
                    EXPECT_EQ(b.m.read32(P1 + HEIGHT), 0x11111111u);
                    EXPECT_EQ(b.m.read32(P1 + HANDLER), a.descent);
                    EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 1);
                }
            }
        }
    }
}

TEST(RisingAttacks, LandingBranchStopsAtTheEndingWhenTheBudgetIsSpent) {
    for (const Attack& a : ATTACKS) {
        SCOPED_TRACE(a.name);
        Block1 b;
        b.m.a(7) -= 4;
        // A budget of 0 stops the run at the branch target, so the program counter shows where the
        // landing leads without running the ending itself.
        b.m.run_block(a.landing_branch, 0);
        EXPECT_EQ(b.m.pc(), FINISH_ACTION);
    }
}

// $045C4E is the closing mark's store entered at its immediate: ORI.B #$B7,D1, then the RTS.
TEST(RisingAttacks, ClosingMarkStoreEnteredAsCode) {
    Block1 b;
    b.m.d(1) = 0xAABBCC00;
    b.m.write8(P1 + CLOSING_MARK, 0x55);
    ASSERT_TRUE(b.m.call(0x045C4E));
    // The words $0001 and $00B7, which are the value and the offset of the store, become the
    // opcode and operand of the OR: $00 or $B7 is $B7 in the low byte of D1. Bit 7 is set, hence
    // N, and the closing mark keeps its $55 because nothing is stored.
    EXPECT_EQ(b.m.d(1), 0xAABBCCB7u);
    EXPECT_EQ(b.m.flag(FLAG_N), 1);
    EXPECT_EQ(b.m.flag(FLAG_Z), 0);
    EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);
    EXPECT_TRUE(b.routines().empty());
}

}  // namespace
