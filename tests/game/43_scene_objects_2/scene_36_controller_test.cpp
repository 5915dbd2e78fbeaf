// Scene 36's controller from its first handler to its end: the opening (steps 0-4), the middle
// (steps 5-9) and the closing (steps 10-11), with their palette work, messages, objects, waits
// and removals, and the hand-back of $FFEE once the finishing task has answered.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "43_scene_objects_2/scene_controller_fixture.h"

namespace {

using namespace scene_controllers;

constexpr uint32_t SETUP = 0x026098, CAST = 0x026104, START_SEQUENCES = 0x0261AE, FIRST_LOOP = 0x026234,
                   FIRST_HOLD = 0x026252, FIRST_REST = 0x026270, FIRST_CLOSE = 0x02628A,
                   OPENING_SEQUENCES = 0x0262C0, OPENING_END = 0x026318, MIDDLE_SETUP = 0x026336,
                   MIDDLE_CAST = 0x0263F0, SECOND_WAIT = 0x026462, SECOND_LOOP = 0x026482,
                   WAIT_SIGNAL = 0x0264A0, MIDDLE_SEQUENCES = 0x0264D0, MIDDLE_END = 0x026510,
                   CLOSING_SETUP = 0x026530, THIRD_WAIT = 0x0265B6, THIRD_LOOP = 0x0265D6,
                   CLOSING_SEQUENCES = 0x0265F0, FINAL_WAIT = 0x02665A, WAIT_FINISH = 0x026692, IDLE = 0x0266B2;

TEST(Scene36Opening, SetUpPassAndCast) {
    Controller t;
    patch_rom_bytes(t.m, 0x025862 + 5, {0x90});
    t.m.write16(OPPONENT_TYPE, 5);
    t.m.write8(FLAGS_INIT_1, 0x30);
    t.m.write8(FLAGS_INIT_2, 0x70);
    t.m.write16(MATCH_PLAYER_SIDES, 2);
    t.m.write16(MASTER + STEP, 0x5555);
    t.m.write16(MASTER + SIGNAL, 0x5555);
    t.m.write8(DISPLAY_SLOT_MASK, 0x07);
    t.m.write16(MASTER + KEY, 0x5555);
    t.start(SETUP);
    t.pass();
    EXPECT_EQ(t.palette_sets().size(), 1u);
    EXPECT_EQ(t.s.created(), SCENE_PIECES);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.step(), 0);
    EXPECT_EQ(t.m.read16(MASTER + SIGNAL), 0);
    EXPECT_EQ(t.handler(), CAST);
    t.s.clear();
    t.pass();
    EXPECT_EQ(t.m.read16(FIGHTER_INDEX), 5);
    EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), 0x70);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x0266B4, 0x8110, MASTER}, {0x02670C, 0x8120, MASTER}}));
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x0070000E, 0x0071000E, 0x0038000E, 0x0000000E}));  // $90 + $70
    EXPECT_EQ(t.m.read16(MASTER + KEY), 0x0000);
    EXPECT_EQ(t.handler(), 0x026194u);
    t.pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x01);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x87);
    EXPECT_EQ(t.handler(), START_SEQUENCES);
}

// Entered at the third creation's priority load: one task with the A6 it finds, then the fourth
// piece, and on into the opening's first state.
TEST(Scene36Opening, ThirdCreationEntry) {
    Controller t;
    t.m.a(4) = MASTER;
    t.m.a(6) = 0x012340;
    ASSERT_TRUE(t.m.call(0x0260C8));
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x012340, 0x9FF3, 0}, {0x022D80, 0x9FF4, 0}}));
    EXPECT_EQ(t.handler(), CAST);
}

// Step 1's sequences and sound; the message 30 passes after; it ends on any non-zero D0; the
// hold of 60 (a button cuts it); the rest needs a negative D0 (1 keeps it); the close of 60
// clears the box; 60 more start the four sequences, 60 more remove $8100-$8FFF.
TEST(Scene36Opening, Timeline) {
    Controller t;
    patch_rom_bytes(t.m, 0x026A44, {0x0B, 0x17, 0x23});
    t.m.write16(FIGHTER_INDEX, 3);
    t.m.write16(MASTER + KEY, 0x0045);
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    t.start(START_SEQUENCES);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}};
    EXPECT_EQ(t.passes_to(FIRST_LOOP), 31);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 0x7C, 5}, {0x71, 0x7D, 5}, {0x38, 0x38, 5}, {0x45, 0x45, 5}}));
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x43});
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.step(), 2);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{1u << 16 | 0x23});
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
    EXPECT_EQ(t.handler(), FIRST_LOOP);
    t.turn_pass();
    EXPECT_EQ(t.handler(), FIRST_HOLD);
    EXPECT_EQ(t.skips(), 2);
    t.msg.pressed_turns = {t.msg.turn + 3};
    t.msg.steps = {{1, 0}, {0xFFFE, 1}, {0xFFFF, 0xFFFF}};
    EXPECT_EQ(t.passes_to(FIRST_REST), 3);
    EXPECT_EQ(t.step(), 3);
    EXPECT_EQ(t.passes_to(FIRST_CLOSE), 2);  // the D0 = 1 pass keeps step 3
    EXPECT_EQ(t.msg.steps_taken(), 5);
    EXPECT_EQ(t.passes_to(OPENING_SEQUENCES), 60);
    EXPECT_EQ(t.step(), 4);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    t.forget_sequences();
    EXPECT_EQ(t.passes_to(OPENING_END), 60);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 0x0E, 5}, {0x71, 0x0E, 5}, {0x38, 0x0E, 5}, {0x45, 14, 5}}));
    EXPECT_TRUE(t.removals().empty());
    EXPECT_EQ(t.passes_to(MIDDLE_SETUP), 60);
    EXPECT_EQ(t.removals(), std::vector<uint32_t>{0x81008FFF});
    EXPECT_EQ(t.skips(), 2);  // only the first loop hurries the message
}

// Step 5's palette work with the second key (a byte sum) and its word (a word sum), the cast,
// sound $0044, and the second message 121 passes after the cast.
TEST(Scene36Middle, SetUpAndCast) {
    Controller t;
    patch_rom_bytes(t.m, 0x025872 + 2, {0xF0});
    patch_rom_bytes(t.m, 0x02589E + 4, {0x12, 0xF0});
    // $026A4E is a placed scene 36 record, read here as data into the word sum: the case's sums
    // are those of these test bytes.
    t.m.patch_placed_rom(0x026A4E, {0x3132});
    t.m.write16(FIGHTER_INDEX, 2);
    t.m.write8(FIGHTER_FLAGS, 0x20);
    t.m.write16(MASTER + KEY, 0x0045);
    t.m.write8(DISPLAY_SLOT_MASK, 0x07);
    t.start(MIDDLE_SETUP);
    t.pass();
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{3, 7}));
    EXPECT_EQ(t.claims(), (std::vector<uint32_t>{0x00380038, 0x00C0000E, 0x007100D2, 0x00101310, 0x00A60B3A,
                                               0x00A70B3B}));
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x45, 0x45, 0}}));
    EXPECT_EQ(t.step(), 5);
    EXPECT_EQ(t.m.read16(MASTER + KEY), 0x0010);
    EXPECT_EQ(t.m.read16(MASTER + KEY + 2), 0x1310);
    t.pass();
    EXPECT_EQ(t.m.read8(LATCHED), 0x02);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x07);
    t.forget_sequences();
    t.pass();
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x026764, 0x8110, MASTER}, {0x0268A2, 0x8120, MASTER},
                                                   {0x0268FA, 0x8130, MASTER}}));
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xC0, 0xAB0, 6}, {0x70, 0xBB, 6}}));
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{3, 7, 0x44}));
    EXPECT_EQ(t.countdown(), 120);
    EXPECT_EQ(t.handler(), SECOND_WAIT);
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    EXPECT_EQ(t.passes_to(SECOND_LOOP), 121);
    EXPECT_EQ(t.step(), 6);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{5u << 16 | 0x32});
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
}

// Step 6 ends at the first non-zero D0 and step 7 begins in that pass; $FFF9 brings step 8 and
// the growing pair; 60 passes, step 9 and two sequences; 90 more and the removal.
TEST(Scene36Middle, MessageSignalAndEnd) {
    Controller t;
    t.start(SECOND_LOOP);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}};
    EXPECT_EQ(t.passes_to(WAIT_SIGNAL), 2);
    EXPECT_EQ(t.step(), 7);
    EXPECT_EQ(t.skips(), 2);
    t.m.write16(MASTER + SIGNAL, 0xFFFA);
    t.turn_pass();
    EXPECT_EQ(t.handler(), WAIT_SIGNAL);
    t.m.write16(MASTER + SIGNAL, 0xFFF9);
    t.turn_pass();
    EXPECT_EQ(t.step(), 8);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x02682A, 0x8112, MASTER}}));
    EXPECT_EQ(t.handler(), MIDDLE_SEQUENCES);
    EXPECT_EQ(t.passes_to(MIDDLE_END), 60);
    EXPECT_EQ(t.step(), 9);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0xC0, 0x0F, 6}, {0x70, 0x0F, 6}}));
    EXPECT_EQ(t.passes_to(CLOSING_SETUP), 90);
    EXPECT_EQ(t.removals(), std::vector<uint32_t>{0x81008FFF});
    EXPECT_EQ(t.msg.steps_taken(), 2);
}

TEST(Scene36Closing, WholeClosing) {
    Controller t;
    t.m.write16(FIGHTER_INDEX, 4);  // the fourth byte of the third table, $12
    t.m.write16(MASTER + KEY, 0x0010);
    t.m.write8(DISPLAY_SLOT_MASK, 0x0F);
    t.start(CLOSING_SETUP);
    t.msg.steps = {{1, 0}, {0xFFFE, 1}};
    t.turn_pass();
    EXPECT_EQ(t.step(), 10);
    EXPECT_EQ(t.msg.blanks(), std::vector<uint32_t>{MESSAGE_BOX});
    EXPECT_EQ(t.m.read8(LATCHED), 0x04);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 0xC6, 0}}));
    EXPECT_EQ(t.claims(), std::vector<uint32_t>{0x00B00B20});
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x02698A, 0x8110, MASTER}, {0x0269C2, 0x8111, MASTER},
                                                   {0x0269FA, 0x8120, MASTER}}));
    EXPECT_EQ(t.handler(), THIRD_WAIT);
    t.m.write16(MESSAGE_SKIP_REQUEST, 0xFFFE);
    EXPECT_EQ(t.passes_to(THIRD_LOOP), 30);
    EXPECT_EQ(t.step(), 11);
    EXPECT_EQ(t.msg.started(), std::vector<uint32_t>{5u << 16 | 0x12});
    EXPECT_EQ(t.m.read16(MESSAGE_SKIP_REQUEST), 0x00FE);
    EXPECT_EQ(t.passes_to(CLOSING_SEQUENCES), 1);
    EXPECT_EQ(t.skips(), 0);
    t.forget_sequences();
    EXPECT_EQ(t.passes_to(FINAL_WAIT), 60);
    EXPECT_EQ(t.sequences(), (std::vector<Sequence>{{0x70, 15, 6}, {0xB0, 15, 6}, {0x10, 15, 6}, {0xA6, 15, 6},
                                                  {0xA7, 15, 6}}));
    EXPECT_EQ(t.passes_to(WAIT_FINISH), 60);
    EXPECT_EQ(t.msg.blanks().size(), 2u);
    EXPECT_EQ(t.s.created().back(), (Created{FADE_OUT_TASK, 0x9000, MASTER}));
    EXPECT_EQ(t.countdown(), 0);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0);
    t.m.write16(MASTER + COUNTDOWN, 0xFFFF);
    t.turn_pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + DONE_CODE), 0xFFEE);
    EXPECT_EQ(t.handler(), IDLE);
    t.turn_pass();
    EXPECT_EQ(t.step(), 11);
}

// Entries inside instructions and at instruction boundaries inside the states.
TEST(Scene36Controller, DecodesInsideInstructions) {
    expect_entries_verified({0x0260B2u, 0x0260B4u, 0x0260F4u, 0x026100u, 0x026106u, 0x02610Cu, 0x026204u, 0x026404u,
                           0x026464u, 0x026484u, 0x0264C6u, 0x026500u, 0x026506u, 0x026538u, 0x02656Cu, 0x0265B4u,
                           0x0265C4u, 0x026602u, 0x026606u, 0x02661Eu}, MASTER);
}

}  // namespace
