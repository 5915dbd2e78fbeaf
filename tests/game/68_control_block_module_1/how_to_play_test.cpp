// The how-to-play set-up and controller: the palette and the controller task, the fighters
// started and the presentation tasks created on the first frame, the latch and wait frames and
// the per-frame script steps that a button or a script's end turns into the end sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/how_to_play_fixture.h"

namespace {

using namespace how_to_play;
using services::CREATE_TASK;

// Runs the how-to-play controller one handler at a time, from the set-up that creates it to the
// frame that ends it. TASK hands on to LATCH_STEP and that to WAIT_SCREEN, which repeats until the
// screen state is 0; then PHASE_STEP leads to FRAME. FRAME steps both scripts until a button or a
// $FF from a step brings the end sequence. The tests call a handler by its address, so the memory
// it depends on has to be set by hand or left by the call before.
TEST(HowToPlay, TheSetUpLoadsPaletteSet11AndCreatesTheController) {
    Demo d;
    ASSERT_TRUE(d.run(SETUP, FLOW_BLOCK));
    // A recorded call pairs a routine with its return address, so this checks the order of the
    // calls and the place that each is made from.
    EXPECT_EQ(d.recorded(), (std::vector<RecordedCall>{{services::LOAD_PALETTE_SET, 0x0598D2}, {CREATE_TASK, 0x0598E4}}));
    EXPECT_EQ(d.m.read16(PALETTE_SET_NUMBER), 11);
    const services::ServiceCall task = d.s.calls_to(CREATE_TASK).at(0);
    EXPECT_EQ(task.a(6), TASK);
    EXPECT_EQ(task.word(REG_D0 + 7), 0x8000);
    // D6 carries the block that asks for the task: the flow block here, and the controller for the
    // tasks it creates itself.
    EXPECT_EQ(task.d(6), FLOW_BLOCK);
}

TEST(HowToPlay, TheFirstFrameStartsTheFixedBlocksAndCreatesThePresentationTasks) {
    Demo d;
    // Filled with a non-zero value so that the zeros found afterwards prove the clearing. The 20
    // bytes take in both script states and the marker at 144.
    for (uint32_t f = 128; f < 148; ++f) d.m.write8(CONTROLLER + f, 0x5A);
    // The old $40 must not survive. ORing the new value in would leave $C0 in the top byte instead
    // of $80.
    d.m.write8(SLOT_BLOCK_4 + PENDING, 0x40);
    ASSERT_TRUE(d.run(TASK));
    EXPECT_EQ(d.m.read32(CONTROLLER + TAG), 0x484F5732u);
    EXPECT_EQ(d.m.read32(CONTROLLER + TAG + 4), 0x504C4159u);
    EXPECT_EQ(d.m.read16(WORD_10561C), 1);
    EXPECT_EQ(d.m.read16(WORD_10561E), 10);
    EXPECT_EQ(d.m.read16(MATCH_PLAYER_SIDES), 5);
    EXPECT_EQ(d.m.read8(BYTE_104198), 0xFF);
    EXPECT_EQ(d.m.read16(FLOW_SELECTOR), 2);
    EXPECT_EQ(d.m.read32(PLAYER_1 + PENDING), 0x80030CDAu);
    EXPECT_EQ(d.m.read32(PLAYER_2 + PENDING), 0x80030D48u);
    EXPECT_EQ(d.m.read32(SLOT_BLOCK_3 + PENDING), 0x80031096u);
    EXPECT_EQ(d.m.read32(SLOT_BLOCK_4 + PENDING), 0x800310E4u);
    const std::vector<uint32_t> handlers = {INDICATOR, PAD_A, PAD_B, PAD_C, PAD_D, STATIC_PICTURE};
    const std::vector<uint16_t> priorities = {0x8010, 0x8020, 0x8030, 0x8040, 0x8050, 0x8100};
    // The three lists run in step, one entry for each task in order of creation; the return
    // addresses rise by $12 from one call to the next.
    const std::vector<uint32_t> returns = {0x05996E, 0x059980, 0x059992, 0x0599A4, 0x0599B6, 0x0599C8};
    const std::vector<services::ServiceCall> tasks = d.s.calls_to(CREATE_TASK);
    // The loop indexes the lists by the number of tasks found, so a wrong count has to stop the
    // test before it reads past their ends.
    ASSERT_EQ(tasks.size(), 6u);
    for (size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tasks[i].a(6), handlers[i]);
        EXPECT_EQ(tasks[i].word(REG_D0 + 7), priorities[i]);
        EXPECT_EQ(tasks[i].d(6), CONTROLLER);
        EXPECT_EQ(tasks[i].return_address, returns[i]);
    }
    for (uint32_t f = 128; f < 148; ++f) {
        EXPECT_EQ(d.m.read8(CONTROLLER + f), 0) << f;
    }
    EXPECT_EQ(d.m.read8(CONTROLLER + 148), 0);
    EXPECT_EQ(d.handler(), LATCH_STEP);
}

TEST(HowToPlay, TheLatchWaitAndPhaseFrames) {
    Demo d;
    // The latched copy takes the mask before bit 7 is set in it: the copy is $15 and the mask
    // becomes $15 + $80 = $95.
    d.m.write8(DISPLAY_SLOT_MASK, 0x15);
    ASSERT_TRUE(d.run(LATCH_STEP));
    EXPECT_EQ(d.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0x15);
    EXPECT_EQ(d.m.read8(DISPLAY_SLOT_MASK), 0x95);
    EXPECT_EQ(d.m.read8(SCENE_PHASE), 0x22);
    EXPECT_EQ(d.handler(), WAIT_SCREEN);

    d.m.write8(SCREEN_STATE, 7);
    for (int frame = 0; frame < 3; ++frame) {
        // Reset before each call, so the $FF found after it shows that the request is written
        // again on every waiting frame and not just on the first.
        d.m.write8(SCREEN_STATE_REQUEST, 0);
        ASSERT_TRUE(d.run(WAIT_SCREEN));
        EXPECT_EQ(d.m.read8(SCREEN_STATE_REQUEST), 0xFF);
        EXPECT_TRUE(d.routines().empty());
        EXPECT_EQ(d.handler(), WAIT_SCREEN);
        EXPECT_EQ(d.m.read8(SCENE_PHASE), 0x22);
    }
    d.m.write8(SCREEN_STATE, 0);
    d.m.write8(SCREEN_STATE_REQUEST, 0);
    ASSERT_TRUE(d.run(WAIT_SCREEN));
    EXPECT_EQ(d.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    const services::ServiceCall box = d.s.calls_to(CREATE_TASK).at(0);
    EXPECT_EQ(box.a(6), FRAME_BOX);
    EXPECT_EQ(box.word(REG_D0 + 7), 0x8060);
    EXPECT_EQ(box.d(6), CONTROLLER);
    EXPECT_EQ(box.return_address, 0x059A20u);
    EXPECT_EQ(d.m.read8(SCENE_PHASE), 0x33);
    EXPECT_EQ(d.handler(), PHASE_STEP);

    ASSERT_TRUE(d.run(PHASE_STEP));
    EXPECT_EQ(d.m.read8(SCENE_PHASE), 0x44);
    EXPECT_EQ(d.handler(), FRAME);
}

TEST(HowToPlay, OnlyTheButtonsOfPlayersInPlayCount) {
    struct Case {
        uint8_t active, p1, p2, buttons;
    };
    // Bit 0 of the active byte admits player 1 and bit 1 player 2, and only the upper four bits of
    // an input count. With both in play, $1F and $80 give $10 + $80 = $90. $FC has neither bit
    // set, so even two inputs of $FF give 0.
    for (const Case& k : {Case{0, 0xF0, 0xF0, 0}, Case{1, 0x1F, 0x20, 0x10}, Case{2, 0x1F, 0x2F, 0x20},
                          Case{3, 0x1F, 0x80, 0x90}, Case{3, 0x0F, 0x0F, 0}, Case{0xFC, 0xFF, 0xFF, 0}}) {
        SCOPED_TRACE(k.active * 65536 + k.p1 * 256 + k.p2);
        Demo d;
        d.m.write8(ACTIVE_PLAYER_BITS, k.active);
        d.m.write8(P1_INPUT, k.p1);
        d.m.write8(P2_INPUT, k.p2);
        // All ones at the start, so the compare of the whole long shows that the bits above the
        // buttons are cleared too.
        d.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(d.run(READ_ACTIVE_BUTTONS));
        EXPECT_EQ(d.m.d(0), k.buttons);
        EXPECT_EQ(d.m.flag(FLAG_Z) != 0, k.buttons == 0);
    }
}

TEST(HowToPlay, EachFramePlaysBothScriptsUntilAButtonOrAScriptsEnd) {
    struct Case {
        uint8_t button, side_1, side_2;
        std::vector<RecordedCall> calls;
        bool ends;
    };
    const RecordedCall step_1{DEMO_SCRIPT_STEP, 0x059A5A}, step_2{DEMO_SCRIPT_STEP, 0x059A70},
        end_1{END_DEMO_SCRIPT, 0x059A84}, end_2{END_DEMO_SCRIPT, 0x059A90};
    // A button skips both steps, and a $FF from side 1 skips side 2's step, but the end routine
    // runs for both sides in each case. $FE and $7F do not end the demonstration.
    for (const Case& k : {Case{0, 0x12, 0xFE, {step_1, step_2}, false},
                          Case{0x10, 0, 0, {end_1, end_2}, true},
                          Case{0, 0xFF, 0, {step_1, end_1, end_2}, true},
                          Case{0, 0x12, 0xFF, {step_1, step_2, end_1, end_2}, true},
                          Case{0, 0x7F, 0x7F, {step_1, step_2}, false}}) {
        SCOPED_TRACE(k.calls.size() * 10 + k.button);
        Demo d;
        d.m.write8(ACTIVE_PLAYER_BITS, 1);
        d.m.write8(P1_INPUT, k.button);
        int call = 0;
        // The first call in a frame answers for side 1 and the next for side 2. The $AB above the
        // answer shows that only the low byte is compared: $ABFF must still count as the end.
        d.s.stand_in(DEMO_SCRIPT_STEP, [&call, &k](services::ServiceContext& g) {
            g.d(0) = 0xAB00 | (call++ == 0 ? k.side_1 : k.side_2);
        });
        d.s.stand_in(END_DEMO_SCRIPT);
        d.m.write16(FLOW_SELECTOR, 2);
        d.m.write16(WORD_10561C, 1);
        d.m.write16(WORD_10561E, 10);
        d.m.write8(SCENE_PHASE, 0x44);
        d.m.write32(CONTROLLER + HANDLER, FRAME);
        ASSERT_TRUE(d.run(FRAME));
        EXPECT_EQ(d.recorded(), k.calls);
        for (const services::ServiceCall& c : d.s.calls()) {
            // The return address tells which side a call was made for, as both sides go through
            // the same two routines.
            const bool side_1 = c.return_address == 0x059A5A || c.return_address == 0x059A84;
            EXPECT_EQ(c.a(1), side_1 ? PLAYER_1 : PLAYER_2);
            EXPECT_EQ(c.a(2), CONTROLLER + (side_1 ? DEMO_SCRIPT_1 : DEMO_SCRIPT_2));
            if (c.routine == DEMO_SCRIPT_STEP) {
                EXPECT_EQ(c.a(0), side_1 ? SCRIPT_1 : SCRIPT_2);
            }
        }
        EXPECT_EQ(d.m.read16(FLOW_SELECTOR), k.ends ? 1 : 2);
        EXPECT_EQ(d.m.read16(WORD_10561C), k.ends ? 0 : 1);
        EXPECT_EQ(d.m.read16(WORD_10561E), k.ends ? 0 : 10);
        EXPECT_EQ(d.m.read8(SCENE_PHASE), k.ends ? 0 : 0x44);
        // The flow block is the controller's parent, so the end is reported there, with $FFFA, or
        // -6 as a signed word.
        EXPECT_EQ(d.m.read16(FLOW_BLOCK + FLOW_WORD), k.ends ? 0xFFFA : 0);
        // The handler stays on FRAME even at the end, so the globals and the parent's word are
        // what tell that the demonstration is over.
        EXPECT_EQ(d.handler(), FRAME);
    }
}

}  // namespace
