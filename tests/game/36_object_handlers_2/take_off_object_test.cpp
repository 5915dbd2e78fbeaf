// The take-off object: its five constructors, the idle cycle with its random poses, and the
// launch and rise once stage_event_phase is 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "wave_launcher_and_take_off_services.h"

namespace {

using namespace wave_and_take_off;

// Steps the take-off object through its states by running passes over its handler long and
// checking what each pass stores, plays and shows. A constructor stores speeds and a sound delay
// and hands over to the cycle start, which draws a random idle time. When that runs out, a random
// byte picks a pose, whose wait returns to the cycle start once the animation ends. Stage event
// phase 1 leaves the idle state for the launch wait and then the rise, which ends at height 192.
// Several steps run on into the next state within one pass, so the expected call lists often span
// two states.
constexpr uint32_t CYCLE_START = 0x017348, IDLE = 0x01736A, POSE_WAIT_A = 0x0173DA,
                   POSE_WAIT_B = 0x01742E, LAUNCH_WAIT = 0x01745C, RISE = 0x017496;
// The addresses 0x017402, 0x017404 and 0x017406 are two bytes apart, so the last two start
// decoding inside the code that begins at the first and run different instructions from it.
constexpr uint32_t SILENT_POSE = 0x0173C4, SOUND_POSE = 0x0173F2, SOUND_ROLL = 0x017402,
                   DECODE_404 = 0x017404, DECODE_406 = 0x017406, SOUND_PICK = 0x017420;

// The pose table at $0173A4, indexed by random byte AND $1C.
const uint32_t pose_table[8] = {SILENT_POSE, SOUND_POSE, SOUND_ROLL, DECODE_404,
                                DECODE_406,  SILENT_POSE, SOUND_POSE, SILENT_POSE};

// Writes each target as high word then low word, the order in which the 68000 reads a long. The
// machine needs this table before any pass that can choose a pose.
void patch_pose_table(GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint32_t target : pose_table) {
        words.push_back(static_cast<uint16_t>(target >> 16));
        words.push_back(static_cast<uint16_t>(target));
    }
    m.patch_rom(0x0173A4, words);
}

// Shared setup for tests that may reach a pose choice: the common machine first, then the patched
// pose table.
GameMachine& take_off_machine(GameMachine& m, WaveServices& s) {
    wave_machine(m, s);
    patch_pose_table(m);
    return m;
}

TEST(TakeOffConstructors, StoreSpeedsAndDelayAndWaitForTheNextPass) {
    struct Case {
        uint32_t entry, record, speed, rise;
        uint16_t delay;
    };
    // Speeds are 16.16, so 0x00024000 is 2.25 and 0x0003C000 is 3.75. The delays rise in steps of
    // 30.
    const Case cases[] = {{0x01728C, 0x0174C8, 0x00030000, 0x00040000, 0},
                          {0x0172B0, 0x0174D6, 0x00024000, 0x00044000, 30},
                          {0x0172D6, 0x0174E4, 0x00020000, 0x00048000, 60},
                          {0x0172FC, 0x0174F2, 0x00040000, 0x0003C000, 90},
                          {0x017322, 0x017500, 0x00024000, 0x00040000, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        // A marker that no constructor stores, so the expected delay of 0 in the first case has to
        // be written and cannot be left over.
        m.write16(TASK + SOUND_DELAY, 0x5555);
        m.write32(TASK + HANDLER, c.entry);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.speed);
        EXPECT_EQ(m.read32(TASK + RISE_SPEED), c.rise);
        EXPECT_EQ(m.read16(TASK + SOUND_DELAY), c.delay);
        // The next handler is only stored; the cycle start first runs on the following pass, which
        // is why no action or display is recorded here.
        EXPECT_EQ(m.read32(TASK + HANDLER), CYCLE_START);
        EXPECT_EQ(s.routines(), std::vector<uint32_t>{INIT_OBJECT}) << "no action, no display";
        EXPECT_EQ(m.read8(TASK + OBJECT_FLAGS), 0);
    }
}

// The init record in front of the first constructor taken as code, with record words that fit:
// ORI.B #$E0,(A0), two ORI.B #0,D0, then ORI.L with the constructor's LEA as its immediate, so
// the run ends at the constructor's call of the init routine with A0 not reloaded.
TEST(TakeOffRecordWords, RunIntoTheFirstConstructorsInitCall) {
    constexpr uint32_t A0 = 0x104000;
    for (bool verified : {false, true}) {
        SCOPED_TRACE(verified);
        GameMachine m;
        // Seven words fill the 14 bytes up to the constructor at 0x01728C. The last one, 0x0080,
        // is the ORI.L opcode, so the constructor's first two words become its immediate value.
        m.patch_rom(0x01727E, {0x0010, 0x00E0, 0x0000, 0x0000, 0x0000, 0x0000, 0x0080});
        m.a(0) = A0;
        m.a(4) = TASK;
        m.a(7) = 0x10F000;
        m.d(0) = 0x00000001;
        m.write8(A0, 0x01);
        // One round hands the block to the shared verification helper, and the other runs it here
        // and checks the registers and memory directly.
        if (verified) {
            expect_verified_block(m, 0x01727E);
            continue;
        }
        m.run_block(0x01727E);
        EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x017294}));
        EXPECT_EQ(m.a(0), A0);
        // The marker bit survives the OR: 0x01 | 0xE0 = 0xE1.
        EXPECT_EQ(m.read8(A0), 0xE1);
        // The LEA's two words, 0x41FA023A, ORed into the initial 1. The displacement 0x023A is the
        // one that leads from 0x01728E to the record at 0x0174C8.
        EXPECT_EQ(m.d(0), 0x41FA023Bu);
    }
}

TEST(TakeOffCycle, RestartSetsEightTimesTheNibbleAndRunsTheFirstIdlePass) {
    struct Case {
        uint8_t random;  // random_nibble keeps the low four bits
        uint16_t countdown_after;
        std::vector<uint32_t> calls;
        std::vector<uint16_t> actions;
    };
    // The stored count is already one lower than 8 x nibble, because the first idle pass runs at
    // once: 0x37 gives 7, then 56, then 55. Nibble 0 gives 0, which borrows to 0xFFFF in the same
    // pass and so reaches the pose choice.
    const std::vector<Case> cases = {
        {0x37, 8 * 7 - 1, {RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY}, {0x00B8}},
        {0x01, 7, {RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY}, {0x00B8}},
        // Nibble 0: the choice in the same pass (silent pose: random byte 0 picks entry 0).
        {0xF0, 0xFFFF, {RANDOM_BYTE, SET_ACTION, RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY}, {0x00B8, 0x00B9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        // Random bytes are taken in order; the second is drawn only when the idle time ends within
        // this pass.
        s.random = {c.random, 0x00};
        m.write32(TASK + HANDLER, CYCLE_START);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), c.countdown_after);
        EXPECT_EQ(s.routines(), c.calls);
        EXPECT_EQ(s.actions(), c.actions);
        EXPECT_FALSE(s.action_without_bit_6());
        // One action means that only the restart ran and the object is idle. Two mean that the
        // silent pose was also started and its wait is in place.
        EXPECT_EQ(m.read32(TASK + HANDLER), c.actions.size() == 1 ? IDLE : POSE_WAIT_A);
    }
}

TEST(TakeOffCycle, CountdownOf8nShowsTheObjectIn8nPassesAndChoosesInTheNext) {
    GameMachine m;
    WaveServices s;
    take_off_machine(m, s);
    s.random = {0x02, 0x00};  // nibble 2, then the silent pose
    m.write32(TASK + HANDLER, CYCLE_START);
    int shown = 0, choice_pass = 0;
    // The limit of 20 passes makes a countdown that never ends fail the checks below rather than
    // loop forever.
    for (int p = 1; p <= 20 && choice_pass == 0; ++p) {
        s.forget_routines();
        ASSERT_TRUE(pass(m));
        // The restart's action from pass 1 stays listed, so a second entry marks the choice.
        // Starting from 16, pass 1 leaves 15, pass 16 leaves 0 and pass 17 borrows.
        if (s.actions().size() == 2) {
            choice_pass = p;
        } else {
            shown += s.count(DISPLAY);
        }
    }
    EXPECT_EQ(shown, 16);
    EXPECT_EQ(choice_pass, 17);
}

// The idle time is a word that ends only on its borrow: $8000 and up keep the object idle, shown.
TEST(TakeOffCycle, IdleTimeEndsOnlyOnTheBorrow) {
    // A count of 1 reaches 0 and is still idle. A test of the sign in place of the borrow would
    // end the idle time for 0x8001 and 0xFFFF, whose results still have the top bit set.
    for (uint16_t count : {uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(count);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        m.write32(TASK + HANDLER, IDLE);
        m.write16(TASK + COUNTDOWN, count);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), IDLE);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), uint16_t(count - 1));
        EXPECT_TRUE(s.actions().empty());
        EXPECT_EQ(s.count(DISPLAY), 1);
    }
}

TEST(TakeOffCycle, PoseChoicesWithTheirSoundsAndHandlers) {
    struct Case {
        const char* what;
        uint8_t pick, roll;
        uint16_t action;  // 0: none started
        std::vector<uint16_t> sounds;
        uint32_t handler;
    };
    // The pick is a byte offset into a table of longs, so entry n is n << 2. The low nibble of the
    // roll selects the sound: 0 plays 0x18BC, 1 plays 0x18BB and the others tried play nothing.
    // Roll $F1 shows that the high nibble is ignored, and roll 8 shows that bit 3 is not.
    const std::vector<Case> cases = {
        {"silent pose", 0 << 2, 0x00, 0x00B9, {}, POSE_WAIT_A},
        {"sound pose, roll 1", 1 << 2, 0x01, 0x00BA, {0x18BB}, POSE_WAIT_B},
        {"sound pose, roll 0", 1 << 2, 0x00, 0x00BA, {0x18BC}, POSE_WAIT_B},
        {"sound pose, roll $F1", 1 << 2, 0xF1, 0x00BA, {0x18BB}, POSE_WAIT_B},
        {"sound pose, roll 2", 1 << 2, 0x02, 0x00BA, {}, POSE_WAIT_B},
        {"sound pose, roll 8", 6 << 2, 0x08, 0x00BA, {}, POSE_WAIT_B},
        {"entry $017402: no action", 2 << 2, 0x00, 0, {0x18BC}, POSE_WAIT_B},
        {"entry $017404: handler stays idle", 3 << 2, 0x01, 0, {0x18BB}, IDLE},
        {"entry $017406: handler stays idle", 4 << 2, 0x04, 0, {}, IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        // Entry 1 arrives as 0x07, and 0x07 AND $1C is 4, the offset of the second long.
        s.random = {static_cast<uint8_t>(c.pick | 0x03), c.roll};  // bits 0-1 ignored by AND $1C
        // A count of 0 borrows on this very pass, which brings on the choice.
        m.write16(TASK + COUNTDOWN, 0);
        m.write32(TASK + HANDLER, IDLE);
        // D1 and D2 hold markers so that the effects of the entries at 0x017404 and 0x017406 on
        // these registers can be told apart.
        m.d(1) = 0x11111100;
        m.d(2) = 0x22222222;
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.actions(), c.action ? std::vector<uint16_t>{c.action} : std::vector<uint16_t>{});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(s.sounds(), c.sounds);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
        // The choice does not reload the countdown; it keeps the value left by the borrow until a
        // restart sets it.
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0xFFFF);
        EXPECT_EQ(s.count(UPDATE), 1) << "the pose wait shows it once";
        EXPECT_EQ(s.count(DISPLAY), 1);
        if (c.pick == 3 << 2) {
            EXPECT_EQ(m.d(1) & 0xFFFF, c.roll & 1u) << "ORI.B #$2E,D1, then the roll";
        }
        if (c.pick == 4 << 2) {
            EXPECT_EQ(m.d(2), 0x2Eu) << "MOVEQ #$2E,D2";
        }
    }
}

TEST(TakeOffCycle, SoundPickEnteredDirectlyUsesTheFlagsItFinds) {
    struct Case {
        uint8_t ccr;
        uint16_t sound;
    };
    // With Z set the routine plays 0x18BC; with Z clear it plays the word already in D0, here
    // 0x1234. The normal path sets up both before arriving, so a direct entry depends on what the
    // caller left.
    const Case cases[] = {{0x04, 0x18BC}, {0x00, 0x1234}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ccr);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        m.d(0) = 0x00001234;
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(SOUND_PICK));
        EXPECT_EQ(s.sounds(), std::vector<uint16_t>{c.sound});
    }
}

TEST(TakeOffCycle, PoseWaitsRestartWhenTheAnimationEnds) {
    for (uint32_t wait : {POSE_WAIT_A, POSE_WAIT_B}) {
        SCOPED_TRACE(wait);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        m.write32(TASK + HANDLER, wait);
        // The pose waits do not use the countdown, so a value of 0 must not make them choose
        // again.
        m.write16(TASK + COUNTDOWN, 0);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + HANDLER), wait);

        s.forget_routines();
        s.random = {0x03};
        // With the end flag set, the wait goes straight to the cycle start. The update and display
        // in the list come after the new action, so the finished pose is not shown again and the
        // object still appears once in this pass.
        m.write8(TASK + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{RANDOM_BYTE, SET_ACTION, UPDATE, DISPLAY}));
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x00B8});
        // Nibble 3 gives 24, and the idle step that follows at once takes 1.
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 23) << "restart and first idle pass";
        EXPECT_EQ(m.read32(TASK + HANDLER), IDLE);
    }
}

TEST(TakeOffLaunch, EventPhaseOneInTheIdleStateStartsTheLastPose) {
    GameMachine m;
    WaveServices s;
    take_off_machine(m, s);
    m.write16(STAGE_EVENT_PHASE, 1);
    // With the count at 0 a decrement would borrow and choose a random pose. That it stays 0 shows
    // that the event phase is tested before the countdown.
    m.write16(TASK + COUNTDOWN, 0);
    m.write32(TASK + HANDLER, IDLE);
    ASSERT_TRUE(pass(m));
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0) << "not decremented";
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x00BB});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), LAUNCH_WAIT);

    // The phase is still 1 here, so an unchanged handler shows that a running pose is not cut
    // short by the launch.
    for (uint32_t other : {POSE_WAIT_A, POSE_WAIT_B}) {  // the pose waits do not look
        s.forget_routines();
        m.write32(TASK + HANDLER, other);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), other);
    }
}

TEST(TakeOffLaunch, AnimationEndSetsBothVelocitiesAndRisesInTheSamePass) {
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(facing);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        m.write8(TASK + FACING, facing);
        m.write32(TASK + SPEED_X, 0x00024000);
        m.write32(TASK + RISE_SPEED, 0x0003C000);
        m.write16(TASK + SOUND_DELAY, 30);
        m.write8(TASK + ANIM_FLAGS, 0x80);
        m.write32(TASK + HANDLER, LAUNCH_WAIT);
        ASSERT_TRUE(pass(m));
        // The facing byte's top bit selects the direction: 2.25 is kept for 0x00 and negated to
        // 0xFFFDC000 for 0x80. The rise speed is copied the same way for both.
        EXPECT_EQ(m.read32(TASK + VEL_X), facing ? 0xFFFDC000u : 0x00024000u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x0003C000u) << "the whole long";
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x00BC});
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{VELOCITY_FROM_SPEED, SET_ACTION, UPDATE, DISPLAY}));
        // The delay has already dropped from 30 to 29 because the first step of the rise runs in
        // the pass that launches.
        EXPECT_EQ(m.read16(TASK + SOUND_DELAY), 29);
        EXPECT_EQ(m.read32(TASK + HANDLER), RISE);
    }
}

TEST(TakeOffRise, SoundDelayComesBeforeTheHeightTest) {
    struct Case {
        uint16_t delay;
        int16_t height;
        bool sound, removed;
        uint16_t delay_after;
    };
    // The third case fixes the order: with delay 0 at height 192 the sound plays and the object is
    // removed in the same pass. The limit includes 192 itself, while 191 goes on rising. The
    // height is compared as signed, so -5 is below the limit, not far above it.
    const Case cases[] = {{0, 100, true, false, 0xFFFF}, {5, 100, false, false, 4},
                          {0, 192, true, true, 0xFFFF},  {3, 191, false, false, 2},
                          {3, 192, false, true, 2},      {3, -5, false, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " " << c.height);
        GameMachine m;
        WaveServices s;
        take_off_machine(m, s);
        m.write16(TASK + SOUND_DELAY, c.delay);
        // Going through uint16_t first keeps the sign bits out of the upper half: -5 becomes
        // 0xFFFB and then 0xFFFB0000.
        m.write32(TASK + HEIGHT, static_cast<uint32_t>(static_cast<uint16_t>(c.height)) << 16);
        m.write32(TASK + HANDLER, RISE);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(s.sounds(), c.sound ? std::vector<uint16_t>{0x18CF} : std::vector<uint16_t>{});
        EXPECT_EQ(m.read16(TASK + SOUND_DELAY), c.delay_after);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.removed ? REMOVE_TASK : RISE);
        // The pass that stores the removal does not display the object.
        EXPECT_EQ(s.count(DISPLAY), c.removed ? 0 : 1);
    }
}

// The rise's sound delay is an unsigned countdown: the sound plays only on the borrow from 0,
// so once it has played the wrapped delay ($FFFF and below) keeps the rise silent, and a
// delay in the upper half counts down without a sound as well.

TEST(TakeOffRiseSoundDelay, PlaysOnceOnTheBorrowOnly) {
    struct Case {
        uint16_t delay;
        int passes;
        int sounds;
        uint16_t delay_after;
    };
    // From 1, four passes leave 0, 0xFFFF, 0xFFFE and 0xFFFD, with the sound on the second. From
    // 0x8000, the second pass leaves 0x7FFE: crossing into the lower half is not a borrow and must
    // stay silent.
    const Case cases[] = {{1, 4, 1, 0xFFFD}, {0, 3, 1, 0xFFFD}, {0x8000, 2, 0, 0x7FFE},
                          {0x8001, 1, 0, 0x8000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.delay);
        GameMachine m;
        WaveServices s;
        wave_machine(m, s);
        m.write16(TASK + SOUND_DELAY, c.delay);
        m.write32(TASK + HEIGHT, 100u << 16);
        m.write32(TASK + VEL_HEIGHT, 0x00010000);  // one pixel a pass: stays below 192
        m.write32(TASK + HANDLER, RISE);
        for (int i = 0; i < c.passes; ++i) ASSERT_TRUE(pass(m));
        // Builds a list of c.sounds copies of the sound number; a count of 0 gives an empty list.
        EXPECT_EQ(s.sounds(), std::vector<uint16_t>(c.sounds, 0x18CF));
        EXPECT_EQ(m.read16(TASK + SOUND_DELAY), c.delay_after);
        EXPECT_EQ(m.read32(TASK + HANDLER), RISE);
        EXPECT_EQ(s.count(DISPLAY), c.passes);
    }
}

}  // namespace
