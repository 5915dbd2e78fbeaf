// Side presenters, the fighter voice cue and the round-end caption.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/round_presentation_services.h"

namespace {

using namespace round_presentation;

constexpr uint32_t PRESENTER_1 = 0x01A4AC, PRESENTER_SLIDE_1 = 0x01A4DA, PRESENTER_SHOW_1 = 0x01A4EC;
constexpr uint32_t PRESENTER_2 = 0x01A4FA, PRESENTER_SLIDE_2 = 0x01A528, PRESENTER_SHOW_2 = 0x01A53A;
constexpr uint32_t VOICE_WINNER = 0x01A564, VOICE_PLAYER = 0x01A56C, VOICE_WAIT = 0x01A58E;
constexpr uint32_t VOICE_TABLE = 0x01A5BE;
constexpr uint32_t CAPTION = 0x01A0D8, CAPTION_HOLD = 0x01A100;
constexpr uint16_t WAIT_FIELD = 128;

struct Task {
    GameMachine m;
    Presentation s;
    explicit Task(uint32_t handler) {
        s.install(m);
        m.write32(TASK + HANDLER, handler);
    }
};

// Moves on its first 8 passes, the first included, and stops on the 9th, 256 pixels on; the
// same action for both sides. The byte +23 is not part of the count.
TEST(SidePresenter, SlidesEightStepsAndStands) {
    for (bool side2 : {false, true}) {
        SCOPED_TRACE(side2);
        Task t(side2 ? PRESENTER_2 : PRESENTER_1);
        t.m.write8(TASK + COUNTDOWN + 1, 0x5A);
        t.m.write32(TASK + POS_X, 0x01000000);
        run_pass(t.m);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{side2 ? 0x01A548u : 0x01A556u});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x13A});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(TASK + HANDLER), side2 ? PRESENTER_SLIDE_2 : PRESENTER_SLIDE_1);
        for (int pass = 2; pass <= 9; ++pass) run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + POS_X), side2 ? 0x00000000u : 0x02000000u);
        EXPECT_EQ(t.m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), side2 ? PRESENTER_SHOW_2 : PRESENTER_SHOW_1);
        EXPECT_EQ(t.m.read8(TASK + COUNTDOWN + 1), 0x5A);
        run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + POS_X), side2 ? 0x00000000u : 0x02000000u);
        EXPECT_EQ(t.s.count(DISPLAY), 10);
    }
}

// The type's sound at once, the closing step on pass n + 1 for a wait of n: round_phase $66 and
// the closing sound ($1EEA only after a winner code of 3), then remove_task stored.
TEST(VoiceCue, SoundWaitAndClosingStep) {
    struct Case {
        uint32_t entry;
        uint16_t wait;
        uint8_t winner_code;
        uint16_t closing;
    };
    for (const Case& c : {Case{VOICE_WINNER, 5, 1, 0x1EE8}, Case{VOICE_PLAYER, 5, 3, 0x1EEA},
                          Case{VOICE_WINNER, 0, 0, 0x1EE8}, Case{VOICE_PLAYER, 1, 2, 0x1EE8}}) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.wait << " " << int{c.winner_code});
        Task t(c.entry);
        // Types 2 (opponent) and 3 (player), four bytes each: sound word, wait word.
        t.m.patch_rom(VOICE_TABLE + 8, {0x2002, c.wait, 0x3003, c.wait});
        t.m.write16(OPPONENT_TYPE, 2);
        t.m.write16(PLAYER_TYPE, 3);
        t.m.write8(WINNER_CODE, c.winner_code);
        int pass = 0;
        while (t.m.read32(TASK + HANDLER) != REMOVE_TASK && pass < 100) {
            run_pass(t.m);
            ++pass;
            if (t.m.read32(TASK + HANDLER) != REMOVE_TASK) {
                EXPECT_EQ(t.m.read8(ROUND_PHASE), 0);
            }
        }
        EXPECT_EQ(pass, c.wait + 1);
        const uint16_t voice = c.entry == VOICE_WINNER ? 0x2002 : 0x3003;
        EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{voice, c.closing}));
        EXPECT_EQ(t.m.read8(ROUND_PHASE), 0x66);
        EXPECT_EQ(t.s.count(REMOVE_TASK), 0);
    }
}

// A wait of $FFFF: 65,535 quiet passes of the wait handler, the closing step on the next.
TEST(VoiceCue, WaitOfFFFFCountsThroughAllWords) {
    Task t(VOICE_WAIT);
    t.m.write16(TASK + WAIT_FIELD, 0xFFFF);
    for (int pass = 0; pass < 0xFFFF; ++pass) {
        t.m.a(4) = TASK;
        t.m.run_block(VOICE_WAIT);
    }
    EXPECT_EQ(t.m.read16(TASK + WAIT_FIELD), 0);
    EXPECT_EQ(t.m.read8(ROUND_PHASE), 0);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), VOICE_WAIT);
    run_pass(t.m);
    EXPECT_EQ(t.m.read8(ROUND_PHASE), 0x66);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
}

// 120 passes with the caption after the first; on the 121st the parent gets $FFF2 before the
// same area is blanked, and remove_task is stored.
TEST(RoundEndCaption, HoldsThenSignalsAndBlanksTheSameArea) {
    struct Case {
        uint16_t parent;
        uint32_t signal;
    };
    for (const Case& c : {Case{0x0700, 0x100722}, Case{0x0000, 0x100022}}) {
        SCOPED_TRACE(c.parent);
        Task t(CAPTION);
        t.m.write16(TASK + 10, c.parent);
        t.s.watched_word = c.signal;
        run_pass(t.m);
        EXPECT_EQ(t.s.texts, (std::vector<TextCall>{{0xA000, 0xF, 2, 0x718F, 0x01A134}}));
        EXPECT_EQ(t.m.read32(TASK + HANDLER), CAPTION_HOLD);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 119);
        int pass = 1;
        while (t.m.read32(TASK + HANDLER) == CAPTION_HOLD && pass < 500) {
            EXPECT_EQ(t.m.read16(c.signal), 0);
            run_pass(t.m);
            ++pass;
        }
        EXPECT_EQ(pass, 121);
        EXPECT_EQ(t.m.read16(c.signal), 0xFFF2);
        EXPECT_EQ(t.s.fills, (std::vector<TextCall>{{0, 0xF, 2, 0x718F, 0}}));
        EXPECT_EQ(t.s.fill_saw, std::vector<uint16_t>{0xFFF2});
        EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
    }
}

}  // namespace
