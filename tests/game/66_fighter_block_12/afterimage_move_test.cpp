// The afterimage move at $055772 with its afterimage starts and signals.
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

// Runs single states of the move on the shared fixture and compares the recorded service calls,
// with return address and D0, and the bytes left in the fighter's block and the A5 work area. A
// test enters a state by its address with pass, or with next_pass through the handler the last
// pass stored, so consecutive passes follow the move itself. The chain is wind-up, action $AC,
// slide, slide after its signal, recovery and its end. The side's AUX byte links them to the
// afterimages: slide and recovery write 2 there as a signal, and an afterimage start sets it back
// to 0.
constexpr uint32_t START = 0x055772, WIND_UP = 0x0557B6, ACTION_AC = 0x055800, SLIDE = 0x0558B0,
                   SLIDE_AFTER_SIGNAL = 0x0558CE, RECOVERY = 0x05597E, RECOVERY_END = 0x05599C;
// STATE and AUX hold one byte for each side, RECORD_TABLE and ROUTINE one long, so side 1's
// entries are at $108A4D, $108A61, $108A54 and $108A68.
constexpr uint32_t A5 = 0x108000, STATE = A5 + 0x0A4C, RECORD_TABLE = A5 + 0x0A50, AUX = A5 + 0x0A60,
                   ROUTINE = A5 + 0x0A64, WORK = A5 + 0x0A74;
constexpr uint32_t AFTERIMAGE_TASK = 0x042C0A, OWNER_TEST = 0x043160, RECORDS = 0x0559C4, SM_EFCT = 0x041202;

TEST(AfterimageMove, StartTurnsTheFighterAndRunsTheWindUp) {
    Block12 f;
    f.m.write8(P1 + 132, 0x80);
    // All bits are set beforehand, so the $7F expected below shows that only bit 7 is cleared.
    f.m.write8(P1 + 206, 0xFF);
    f.m.write16(P1 + 230, 0x1234);
    f.m.write8(P1 + 175, 0x12);
    f.set_motion(0x11111111);
    f.set_start_bytes();
    f.pass(START);
    // The last two return addresses lie past WIND_UP: the start runs on into the wind-up within
    // the same pass.
    EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, 0x05579C, 0x00AB},
                                            {TARGET_PLAYER_ENTRY, 0x0557B0, 0x00AB},
                                            {UPDATE, 0x0557C6, 0x00AB},
                                            {HIT_LIST, 0x0557CC, 0x00AB}}));
    EXPECT_EQ(f.m.read8(P1 + FACING), 0x80);
    f.expect_start_clears();
    EXPECT_EQ(f.m.read8(P1 + 89), 0x80);
    // The byte is taken from the record of the call, so the hit code must be written before the
    // action starts, not merely by the end of the pass.
    EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), 0x3F);
    EXPECT_EQ(f.m.read8(P1 + 206), 0x7F);
    EXPECT_EQ(f.m.read16(P1 + 230), 0);
    EXPECT_EQ(f.m.read8(P1 + 175), 0);
    EXPECT_EQ(f.handler(), WIND_UP);
    for (uint32_t field : MOTION) EXPECT_EQ(f.m.read32(P1 + field), 0x11111111u) << field;  // not reset
}

TEST(AfterimageMove, WindUpEndCreatesTheEffectAndStartsAC) {
    Block12 f;
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(WIND_UP);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{CREATE_TASK, 0x0557E0, 0},
                                            {QUEUE_SOUND, 0x0557EA, 0x1A52},
                                            {SET_ACTION, 0x0557FA, 0x00AC},
                                            {UPDATE, 0x05587A, 0x00AC},
                                            {HIT_LIST, 0x055880, 0x00AC}}));
    const services::ServiceCall task = f.s.calls_to(CREATE_TASK).at(0);
    EXPECT_EQ(task.a(6), SM_EFCT);
    EXPECT_EQ(task.word(REG_D0 + 7), 0x6000);
    EXPECT_EQ(task.d(6), P1);
    EXPECT_EQ(f.handler(), ACTION_AC);
}

// Both afterimage starts (in action $AC and in the slide after its signal) write the side's
// entries and create the first afterimage task.
TEST(AfterimageMove, AfterimageStartWritesTheSidesEntries) {
    // The resume address tells which of the two starts ran, since both create the same task with
    // the same registers.
    struct Start {
        uint32_t state, resume;
        std::vector<uint32_t> targets;
    };
    const Start starts[] = {{ACTION_AC, 0x05586A, {CREATE_TASK, UPDATE, HIT_LIST}},
                            {SLIDE_AFTER_SIGNAL, 0x055924, {CREATE_TASK, MOTION_STEP, UPDATE, HIT_LIST}}};
    for (const Start& start : starts) {
        for (uint8_t side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << std::hex << start.state << " side " << int(side));
            Block12 f;
            f.m.write8(P1 + PLAYER_INDEX, side);
            // One word covers both sides' bytes, so a write to the wrong side would show as a
            // changed $55.
            for (uint32_t a : {STATE, AUX}) f.m.write16(a, 0x5555);
            for (uint32_t a : {RECORD_TABLE, ROUTINE}) {
                f.m.write32(a, 0x55555555);
                f.m.write32(a + 4, 0x55555555);
            }
            f.m.write8(AUX + side, 0x77);
            f.m.write8(P1 + FRAME_FLAGS, 0x08);
            // With D0 full of ones, a table index built there from the side byte without clearing
            // the upper bits would miss the expected entry.
            f.m.d(0) = 0xFFFFFFFF;
            f.pass(start.state);
            EXPECT_EQ(f.targets(), start.targets);
            const services::ServiceCall task = f.s.calls_to(CREATE_TASK).at(0);
            EXPECT_EQ(task.a(6), AFTERIMAGE_TASK);
            EXPECT_EQ(task.a(0), WORK);
            EXPECT_EQ(task.word(REG_D0 + 7), 0x6000);
            EXPECT_EQ(task.d(6), P1);
            EXPECT_EQ(task.return_address, start.resume);
            EXPECT_EQ(f.m.read8(STATE + side), 2);
            EXPECT_EQ(f.m.read8(STATE + (1 - side)), 0x55);
            EXPECT_EQ(f.m.read8(AUX + side), 0);
            EXPECT_EQ(f.m.read8(AUX + (1 - side)), 0x55);
            EXPECT_EQ(f.m.read32(RECORD_TABLE + 4 * side), RECORDS);
            EXPECT_EQ(f.m.read32(RECORD_TABLE + 4 * (1 - side)), 0x55555555u);
            EXPECT_EQ(f.m.read32(ROUTINE + 4 * side), OWNER_TEST);
            EXPECT_EQ(f.m.read32(ROUTINE + 4 * (1 - side)), 0x55555555u);
            EXPECT_EQ(f.m.read8(P1 + FRAME_FLAGS), 0);
        }
    }
}

// Sound mark, afterimage mark and animation end in one pass: all three, then the slide's first
// steps, whose signal test finds bit 3 already clear.
TEST(AfterimageMove, OnePassOfACCanDoAllThree) {
    Block12 f;
    f.m.write8(P1 + ACTION_FLAGS, 0x02);
    f.m.write8(P1 + FRAME_FLAGS, 0x08);
    f.m.write8(P1 + ANIM, 0x80);
    f.m.write8(AUX, 0x09);
    f.pass(ACTION_AC);
    // The order matters: the action start clears the sound and frame marks, so both must be
    // handled before the animation end is.
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055814, 0x1E93},
                                            {CREATE_TASK, 0x05586A, 0},
                                            {SET_EXTRA_VEL, 0x05588E, 0x00048000},
                                            {SET_EXTRA_ACCEL, 0x05589A, 0x00003000},
                                            {SET_ACTION, 0x0558AA, 0x00AE},
                                            {MOTION_STEP, 0x055932, 0x00AE},
                                            {UPDATE, 0x055938, 0x00AE},
                                            {HIT_LIST, 0x05593E, 0x00AE}}));
    EXPECT_EQ(f.handler(), SLIDE);
    EXPECT_EQ(f.m.read8(AUX), 0);  // no signal yet
}

TEST(AfterimageMove, SlideSignalsThenStartsTheSecondAfterimagesOnALaterMark) {
    Block12 f;
    f.m.write8(P1 + PLAYER_INDEX, 1);
    f.m.write8(P1 + FRAME_FLAGS, 0x08);
    f.pass(SLIDE);
    EXPECT_EQ(f.m.read8(AUX + 1), 2);
    EXPECT_EQ(f.handler(), SLIDE_AFTER_SIGNAL);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{MOTION_STEP, UPDATE, HIT_LIST}));
    // The signal pass creates no task; it takes a mark in the following state to do that.
    f.m.write8(P1 + FRAME_FLAGS, 0x08);
    f.next_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{CREATE_TASK, MOTION_STEP, UPDATE, HIT_LIST}));
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).return_address, 0x055924u);
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).a(6), AFTERIMAGE_TASK);
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).a(0), WORK);
    EXPECT_EQ(f.m.read8(AUX + 1), 0);
    // This address is STATE + 1, the state byte of side 1.
    EXPECT_EQ(f.m.read8(0x108000 + 0x0A4D), 2);
}

TEST(AfterimageMove, SlideEndClearsTheMotionAndRecoveryOnlyTestsTheMark) {
    Block12 f;
    f.set_motion(0x22222222);
    f.m.write8(P1 + ANIM, 0x80);
    f.pass(SLIDE_AFTER_SIGNAL);
    f.expect_motion_cleared();
    EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00AD});
    EXPECT_EQ(f.handler(), RECOVERY);
    // The return address lies past RECOVERY_END, so recovery also runs through to the last state's
    // update in the pass that starts $AD.
    EXPECT_EQ(f.s.calls_to(UPDATE).at(0).return_address, 0x0559B0u);
    EXPECT_EQ(f.m.read8(AUX), 0);
    f.m.write8(P1 + FRAME_FLAGS, 0x08);
    f.next_pass();
    EXPECT_EQ(f.m.read8(AUX), 2);
    EXPECT_EQ(f.m.read8(P1 + FRAME_FLAGS), 0x08);  // tested only
    EXPECT_EQ(f.handler(), RECOVERY_END);
    // Zeroed by hand so that a second signal from the still marked frame would show as 2.
    f.m.write8(AUX, 0);
    f.next_pass();  // the frame still carries the mark: nothing is repeated
    EXPECT_EQ(f.m.read8(AUX), 0);
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
}

// The recovery's last state: +183 marked while +175 is 0; the end jumps without that test.
TEST(AfterimageMove, RecoveryEnd) {
    struct Case {
        uint8_t anim, b175, b183;
        std::vector<uint32_t> targets;
    };
    // In the third row +175 is 0, yet +183 keeps its $55: the animation end leaves for END_MOVE
    // before the test that would write 1.
    const Case cases[] = {{0x00, 0x00, 1, {UPDATE, HIT_LIST}},
                          {0x00, 0x01, 0x55, {UPDATE, HIT_LIST}},
                          {0x80, 0x00, 0x55, {END_MOVE}}};
    for (const Case& c : cases) {
        Block12 f;
        f.m.write8(P1 + ANIM, c.anim);
        f.m.write8(P1 + B175, c.b175);
        f.m.write8(P1 + B183, 0x55);
        // Entered one state early: without a frame mark, recovery falls through to the last
        // state's code, which is what the rows check.
        f.pass(RECOVERY);
        EXPECT_EQ(f.targets(), c.targets);
        EXPECT_EQ(f.m.read8(P1 + B183), c.b183);
    }
}

}  // namespace
