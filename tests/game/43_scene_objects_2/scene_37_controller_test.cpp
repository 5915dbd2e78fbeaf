// Scene 37's controller: the opening (two waits on the global countdown around sound $0046, the
// speaker and the drop spawner, three sequences and 300 passes, the wait for the speaker's
// $FFFE, the fixed message 50 of set 5, 300 passes and the removal) and the closing (six slots
// with the speaker's key, three objects, the closing message, five sequences, the end).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t COUNTDOWN_37 = 0x108016;
constexpr uint32_t SOUND_WAIT = 0x026AD0, SPEAKER_SETUP = 0x026AEE, LATCH_A = 0x026B6A, START_SEQUENCES = 0x026B84,
                   WAIT_SPEAKER = 0x026BE8, FIXED_WAIT = 0x026C04, FIXED_STEP = 0x026C66, OPENING_END = 0x026C92,
                   CLOSING_SETUP = 0x026CC4, LATCH_B = 0x026D7A, CLOSING_MESSAGE = 0x026D94, SEQUENCES = 0x026DCC,
                   CLOSING_WAIT = 0x026E3E, MESSAGE_STEP = 0x026E5C, FINAL_WAIT = 0x026E78, WAIT_FINISHER = 0x026EB6,
                   IDLE = 0x026ED6;

// The sound 61 passes after the set-up stored 60 (its first decrement in the next pass); the
// speaker set-up 60 passes after that; then the cast, the latch and the sequences.
TEST(Scene37Opening, CountdownWaitsAndCast) {
    Controller t;
    t.m.write16(COUNTDOWN_37, 60);
    t.m.write16(OPPONENT_TYPE, 6);
    t.m.write8(FLAGS_INIT_1, 0x10);
    t.m.write8(FLAGS_INIT_2, 0x20);
    t.m.write16(MATCH_PLAYER_SIDES, 1);
    t.m.write8(DISPLAY_SLOT_MASK, 0x03);
    t.m.write16(MASTER + KEY, 0x5555);
    t.start(SOUND_WAIT);
    EXPECT_EQ(t.passes_to(SPEAKER_SETUP), 61);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x46});
    EXPECT_EQ(t.m.read16(COUNTDOWN_37), 59);
    EXPECT_EQ(t.passes_to(LATCH_A), 60);
    EXPECT_EQ(t.m.read16(FIGHTER_INDEX), 6);
    EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x10);
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00A0000E, 0x0077000E, 0x0071000E}));
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x026ED8, 0x8110, MASTER}, {0x026FE8, 0x8120, MASTER}}));
    t.turn_pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x01);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x83);
    EXPECT_EQ(t.handler(), START_SEQUENCES);
    t.turn_pass();
    EXPECT_EQ(t.step(), 1);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xA0, 0x3F0, 8}, {0x77, 0x77, 8}, {0x71, 0xBBD, 8}}));
    EXPECT_EQ(t.countdown(), 299);
    EXPECT_EQ(t.handler(), 0x026BD2u);  // scene_37_phase_1_wait
    EXPECT_EQ(t.passes_to(WAIT_SPEAKER), 300);
    EXPECT_EQ(t.step(), 2);
}

TEST(Scene37Opening, SecondFlagByteWhenSidesAreNotOne) {
    for (uint16_t sides : {uint16_t{0}, uint16_t{2}, uint16_t{0x8001}}) {
        Controller t;
        t.m.write8(FLAGS_INIT_1, 0x10);
        t.m.write8(FLAGS_INIT_2, 0x20);
        t.m.write16(MATCH_PLAYER_SIDES, sides);
        t.m.write16(COUNTDOWN_37, 0);
        t.start(SPEAKER_SETUP);
        t.pass();
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x20) << sides;
    }
}

// Step 2 ends on $FFFE in +130 (at once when it is there already); the hold of 60 (a button cuts
// it); message 50 of set 5 with three sequences, stepped until a negative D0; the sequence on key
// 0; 300 passes; the box clear and the removal of $8100-$8FFF.
TEST(Scene37Opening, SpeakerSignalFixedMessageAndEnd) {
    Controller t;
    t.m.write16(MASTER + SIGNAL, 0xFFFD);
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFF);
    t.start(WAIT_SPEAKER);
    t.turn_pass();
    t.turn_pass();
    EXPECT_EQ(t.handler(), WAIT_SPEAKER);
    EXPECT_EQ(t.skips(), 2);
    t.m.write16(MASTER + SIGNAL, 0xFFFE);
    t.turn_pass();
    EXPECT_EQ(t.handler(), FIXED_WAIT);
    EXPECT_EQ(t.countdown(), 59);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}, {0xFFFF, 0xFFFF}};
    EXPECT_EQ(t.passes_to(FIXED_STEP), 60);
    EXPECT_EQ(t.step(), 3);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{5u << 16 | 50});
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xA0, 0x0E, 8}, {0x77, 0x0E, 8}, {0x71, 0x0E, 7}}));
    EXPECT_EQ(t.msg.steps_taken(), 1);
    EXPECT_EQ(t.passes_to(OPENING_END), 2);  // D0 = 1 does not end it
    EXPECT_EQ(t.sequences().back(), (Sequence{0x0000, 0x0E, 8}));
    EXPECT_EQ(t.countdown(), 299);
    EXPECT_EQ(t.passes_to(CLOSING_SETUP), 300);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    EXPECT_EQ(t.removals(), std::vector<uint32_t>{0x81008FFF});
    EXPECT_EQ(t.skips(), 3);
}

TEST(Scene37Opening, SignalAlreadyThereAndButton) {
    Controller t;
    t.m.write16(MASTER + SIGNAL, 0xFFFE);
    t.m.write16(MASTER + COUNTDOWN, 0);
    t.msg.pressed_turns = {1};
    t.start(0x026BD2);
    t.turn_pass();  // step 1 ends, step 2 ends at once, a button ends the hold in the same pass
    EXPECT_EQ(t.step(), 3);
    EXPECT_EQ(t.handler(), FIXED_STEP);
}

TEST(Scene37Closing, SetUpLatchAndMessage) {
    Controller t;
    patch_rom_bytes(t.m, 0x025862 + 2, {0xF0});
    t.m.write16(FIGHTER_INDEX, 2);
    t.m.write8(FIGHTER_FLAGS, 0x20);
    t.m.write8(DISPLAY_SLOT_MASK, 0x07);
    t.start(CLOSING_SETUP);
    t.pass();
    EXPECT_EQ(t.step(), 4);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00000000, 0x0070000E, 0x0071000E, 0x0073000E, 0x0072000E,
                                               0x0010000E}));  // $F0 + $20 wraps to $10
    EXPECT_EQ(t.m.read16(MASTER + KEY), 0x0010);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x02709C, 0x8110, MASTER}, {0x0270D6, 0x8120, MASTER},
                                                   {0x027182, 0x8130, MASTER}}));
    t.pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x02);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x87);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}};
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    t.pass();
    EXPECT_EQ(t.step(), 5);
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{5u << 16 | 0x07});  // the byte at $0271DE
    EXPECT_EQ(t.handler(), 0x026DB0u);
    t.pass();
    EXPECT_EQ(t.handler(), SEQUENCES);
    EXPECT_EQ(t.countdown(), 59);
    EXPECT_EQ(t.skips(), 2);
}

// 60 passes, step 6 and five sequences; the wait of 60 (a button cuts it), step 7 and the message
// to its end (a single-page message ended in step 5 still needs a negative D0 here); 60 passes,
// step 8, the box clear, the finishing task; $FFEE to the parent once it has answered.
TEST(Scene37Closing, SequencesMessageAndEnd) {
    Controller t;
    t.m.write16(MASTER + KEY, 0x0033);
    t.m.write16(MASTER + COUNTDOWN, 60);
    t.start(SEQUENCES);
    EXPECT_EQ(t.passes_to(CLOSING_WAIT), 61);
    EXPECT_EQ(t.step(), 6);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 0xA4, 5}, {0x71, 0xCA, 5}, {0x73, 0xAF, 5}, {0x72, 0xD1, 5},
                                                  {0x33, 0x33, 5}}));
    t.msg.pressed_turns = {t.msg.turn + 5};
    t.msg.steps = {{0xFFFE, 1}, {0xFFFF, 0xFFFF}};
    EXPECT_EQ(t.passes_to(MESSAGE_STEP), 5);
    EXPECT_EQ(t.step(), 7);
    EXPECT_EQ(t.passes_to(FINAL_WAIT), 1);
    EXPECT_EQ(t.passes_to(WAIT_FINISHER), 60);
    EXPECT_EQ(t.step(), 8);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{FADE_OUT_TASK, 0x9000, MASTER}}));
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0xFFEE);
    EXPECT_EQ(t.handler(), IDLE);
    t.m.write16(FLOW_TASK + DONE_CODE, 0);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
}

TEST(Scene37Controller, DecodesAndResumePoints) {
    expect_entries_verified({0x026B00u, 0x026B04u, 0x026C00u, 0x026CC0u, 0x026D04u, 0x026D0Au, 0x026D20u, 0x026E04u,
                           0x026E06u, 0x026E08u}, MASTER);
}

}  // namespace
