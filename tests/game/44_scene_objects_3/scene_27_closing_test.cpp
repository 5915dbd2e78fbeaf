// Scene 27's controller from the opening's box clear: the removal of the opening's tasks, the
// closing set-up, the latch, the closing message with its pause, the fighter sequences and the
// fighter's line, the cued closing message, the fade and the end value for the parent.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

constexpr uint32_t REMOVE_OPENING = 0x02740C, CLOSING_SETUP = 0x027422, LATCH = 0x0274D2, CLOSING_MESSAGE = 0x0274E6,
                   STEP_CLOSING = 0x027508, CLOSING_PAUSE = 0x027522, FIGHTER_SEQUENCES = 0x027534,
                   FIGHTER_PAUSE = 0x0275AC, STEP_LINE = 0x0275C6, LINE_PAUSE = 0x0275E0, CUED_STEP = 0x027634,
                   CUE_WAIT = 0x027652, FINAL_CUE_WAIT = 0x027672, CLOSING_FADE = 0x0276CA, FADE_WAIT = 0x0276DC,
                   END_WAIT = 0x027758, IDLE = 0x02778C;
constexpr uint32_t OFFSETS_B = 0x025872, WORDS_B = 0x02589E, LINE_TABLE = 0x027602, CUE_TABLE = 0x0276B2;
constexpr uint32_t CUE_COUNT = 192, CUE_OFFSET = 194, CUE_FLAG = 196;

// The fighter of type 3 with the flags $F0 and the table byte $20: the key wraps to $10.
void fighter_3(SceneServices& t) {
    t.m.write16(FIGHTER_TYPE, 3);
    t.m.write8(FIGHTER_FLAGS, 0xF0);
    patch_byte(t.m, OFFSETS_B + 3, 0x20);
}

TEST(Scene27Closing, RemovalThenSetUp) {
    SceneServices t;
    fighter_3(t);
    t.m.a(4) = CONTROLLER;
    ASSERT_TRUE(t.m.call(REMOVE_OPENING));
    EXPECT_EQ(t.take(), (std::vector<Event>{removal(0x9000, 0x91FF)}));
    EXPECT_EQ(t.handler(), CLOSING_SETUP);
    t.pass();
    EXPECT_EQ(t.step_word(), 4);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.take(), (std::vector<Event>{claim(0, 0), claim(112, 14), claim(0x10, 14), claim(166, 14), claim(167, 14),
                                            claim(15, 14), create(0x027988, 0x9010, CONTROLLER),
                                            create(0x0279B6, 0x9010, CONTROLLER), create(0x0279FA, 0x9010, CONTROLLER)}));
    EXPECT_EQ(t.handler(), LATCH);
}

// The type is a signed word index: $FFFF reads the byte in front of the table.
TEST(Scene27Closing, FighterKeyIndexIsSigned) {
    SceneServices t;
    t.m.write16(FIGHTER_TYPE, 0xFFFF);
    t.m.write8(FIGHTER_FLAGS, 0x01);
    patch_byte(t.m, OFFSETS_B - 1, 0x40);
    t.start(CLOSING_SETUP);
    EXPECT_EQ(t.take().at(2), claim(0x41, 14));
}

TEST(Scene27Closing, LatchAndClosingMessage) {
    SceneServices t;
    t.m.write8(DISPLAY_SLOT_MASK, 0x87);
    t.start(LATCH);
    EXPECT_EQ(t.m.read8(LATCHED), 0x02);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x87);
    EXPECT_EQ(t.handler(), CLOSING_MESSAGE);
    t.m.write16(SKIP_REQUEST, 0xFFFF);
    t.steps = {TYPED};
    t.pass();
    EXPECT_EQ(t.step_word(), 5);
    EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
    EXPECT_EQ(t.take(), (std::vector<Event>{message(3, 7), sound(0x195A), step()}));
    EXPECT_EQ(t.handler(), STEP_CLOSING);
    // A page pause that runs out (D0 = 1) keeps the step; the end starts 90 passes.
    t.steps = {PAGE_DONE, TEXT_END};
    t.pass();
    EXPECT_EQ(t.handler(), STEP_CLOSING);
    t.pass();
    EXPECT_EQ(t.handler(), CLOSING_PAUSE);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 89);
    EXPECT_EQ(t.passes_until(FIGHTER_SEQUENCES), 90);
}

// Sequence 6 on the three keys and on the fighter's: its key and the low byte of its word both
// gain the flags, each wrapping within its byte.
TEST(Scene27Closing, FighterSequencesAndLine) {
    SceneServices t;
    fighter_3(t);
    t.m.write8(FIGHTER_FLAGS, 0xC2);
    patch_byte(t.m, OFFSETS_B + 3, 0x50);
    t.m.patch_rom(WORDS_B + 6, {0x0B3F});
    patch_byte(t.m, LINE_TABLE + 3, 0x2C);
    t.start(FIGHTER_SEQUENCES);
    EXPECT_EQ(t.step_word(), 6);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(166, 0x0B3A, 6), sequence(167, 0x0B3B, 6), sequence(112, 0x00C6, 6),
                                            sequence(0x12, 0x0B01, 6)}));
    EXPECT_EQ(t.handler(), FIGHTER_PAUSE);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 89);
    t.m.write16(SKIP_REQUEST, 0xFFFE);
    EXPECT_EQ(t.passes_until(STEP_LINE), 90);
    EXPECT_EQ(t.step_word(), 7);
    EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
    EXPECT_EQ(t.take(), (std::vector<Event>{message(5, 0x2C), step()}));
    t.steps = {PAGE_DONE, TEXT_END};
    t.pass();
    EXPECT_EQ(t.handler(), STEP_LINE);
    t.pass();
    EXPECT_EQ(t.handler(), LINE_PAUSE);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 59);
    t.take();
    for (int n = 1; n < 60; ++n) t.pass();
    EXPECT_EQ(t.handler(), LINE_PAUSE);
    EXPECT_TRUE(t.take().empty());
    // The borrow starts message 8 of set 3, and the cued step follows at once with its first cue.
    t.m.patch_rom(CUE_TABLE, {0x0031, 0x0002, 0x0000});
    t.m.write16(CONTROLLER + CUE_FLAG, 0x7777);
    t.m.write16(SKIP_REQUEST, 0xFFFF);
    t.pass();
    EXPECT_EQ(t.step_word(), 8);
    EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
    EXPECT_EQ(t.take(), (std::vector<Event>{message(3, 8), sound(0x31), step()}));
    EXPECT_EQ(t.handler(), CUED_STEP);
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_COUNT), 2);
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_OFFSET), 6);
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_FLAG), 0);
}

// The cue records (command, count, flag): a count N plays the next cue N + 1 steps later; a page
// end waits for a flagged cue, clears the flag and returns to the message; the text's end waits
// for one more flag, in the same pass already, and leaves it set.
TEST(Scene27Closing, SoundCues) {
    SceneServices t;
    t.m.patch_rom(CUE_TABLE, {0x0040, 0x0001, 0x0000, 0x0041, 0x0000, 0x0005, 0x0042, 0x0002, 0x0000,
                              0x0043, 0x0000, 0x0001});
    t.m.a(4) = CONTROLLER;
    t.m.write16(CONTROLLER + CUE_COUNT, 0x0005);  // the start clears all three words
    t.m.write16(CONTROLLER + CUE_OFFSET, 0x0012);
    t.m.write16(CONTROLLER + CUE_FLAG, 0x0001);
    t.steps = {WAITING};
    ASSERT_TRUE(t.m.call(0x02761E));
    EXPECT_EQ(t.take(), (std::vector<Event>{sound(0x40), step()}));
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_OFFSET), 6);
    // A page end in the next pass: no cue yet (count 1 left 0), the cue wait follows.
    t.steps = {PAGE_DONE};
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{step()}));
    EXPECT_EQ(t.handler(), CUE_WAIT);
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{sound(0x41)}));  // flag 5: back to the message
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_FLAG), 0);
    EXPECT_EQ(t.handler(), CUED_STEP);
    // Count 0: the next cue in the next pass; the text ends in it, two cue steps run.
    t.steps = {TEXT_END};
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{sound(0x42), step()}));
    EXPECT_EQ(t.handler(), FINAL_CUE_WAIT);
    t.pass();  // count 2: the second cue step of the text's pass and this one use it up
    EXPECT_EQ(t.take(), std::vector<Event>{});
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{sound(0x43)}));
    EXPECT_EQ(t.handler(), CLOSING_FADE);
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_FLAG), 1);
}

// A flag still set from an earlier cue lets the cue wait leave at once; the final wait leaves in
// the very pass of the text's end.
TEST(Scene27Closing, StaleCueFlag) {
    SceneServices t;
    t.m.patch_rom(CUE_TABLE, {0x0050, 0x0009, 0x0003});
    t.m.a(4) = CONTROLLER;
    t.steps = {PAGE_DONE};
    ASSERT_TRUE(t.m.call(0x02761E));
    EXPECT_EQ(t.handler(), CUE_WAIT);
    t.pass();
    EXPECT_EQ(t.handler(), CUED_STEP);
    EXPECT_EQ(t.m.read16(CONTROLLER + CUE_FLAG), 0);
    t.m.write16(CONTROLLER + CUE_FLAG, 2);
    t.steps = {TEXT_END};
    t.take();
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{step()}));
    EXPECT_EQ(t.handler(), CLOSING_FADE);
}

TEST(Scene27Closing, FadeAndEnd) {
    SceneServices t;
    fighter_3(t);
    t.start(CLOSING_FADE);
    EXPECT_EQ(t.step_word(), 9);
    EXPECT_EQ(t.handler(), FADE_WAIT);
    EXPECT_EQ(t.passes_until(END_WAIT), 180);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0, 14, 5), sequence(166, 14, 5), sequence(167, 14, 5),
                                            sequence(112, 14, 5), sequence(0x10, 14, 5)}));
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 59);
    for (int n = 1; n < 60; ++n) t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + END_WORD), 0);
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + END_WORD), 0xFFEB);
    EXPECT_EQ(t.take(), (std::vector<Event>{sound(6), sound(7)}));
    EXPECT_EQ(t.handler(), IDLE);
    t.m.write16(FLOW_TASK + END_WORD, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW_TASK + END_WORD), 0);
    EXPECT_TRUE(t.take().empty());
}

// The resume points run their last argument loads and the call with the registers as found.
TEST(Scene27Closing, ResumePoints) {
    SceneServices t;
    t.m.a(4) = CONTROLLER;
    t.m.d(0) = 0x0077;
    t.m.d(2) = 0x0066;
    ASSERT_TRUE(t.m.call(0x027700));
    EXPECT_EQ(t.take().at(0), sequence(0x77, 0x66, 5));
    t.m.d(0) = 0x0055;
    ASSERT_TRUE(t.m.call(0x027720));
    EXPECT_EQ(t.take().at(0), sequence(0x55, 14, 5));
    t.m.d(1) = 0x0011;
    t.m.d(2) = 0x0004;
    ASSERT_TRUE(t.m.call(0x027402));
    EXPECT_EQ(t.take(), (std::vector<Event>{fill(0x11, 4, 0x7096), removal(0x9000, 0x91FF)}));
    // Entered inside the setup's first store, step 4 is not written.
    t.m.write16(CONTROLLER + STEP, 0x3333);
    ASSERT_TRUE(t.m.call(0x027424));
    EXPECT_EQ(t.step_word(), 0x3333);
    EXPECT_EQ(t.handler(), LATCH);
}

TEST(Scene27Closing, EntriesInsideInstructions) {
    SceneServices t;
    expect_entries_verified(t, {0x027400u, 0x027402u, 0x027404u, 0x02740Au, 0x027424u, 0x027620u, 0x027640u});
    // The line table's words from $027606, with a flag-only word (TST.W D0) as its last.
    t.m.patch_rom(LINE_TABLE + 4, {0x1216, 0x1A04, 0x2024, 0x4A40});
    expect_entries_verified(t, {0x027606u});
}

}  // namespace
