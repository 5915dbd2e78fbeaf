// The choice screen's input handler: cursor moves through the move table from the auto-repeat
// byte of the controller's own slot, the choice by a newly pressed button, the arcade-mode
// countdown (a digit every 61 runs, the choice when the seconds pass below zero), and the entries
// of the handler's tail that tests of the flags or of registers as the caller left them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_screen_controller_services.h"

namespace {

using namespace choice_screen;

// INPUT comes straight after the four-byte move table at $020054. CHOSEN_STEP is the handler that
// the tests take as proof of a choice.
constexpr uint32_t INPUT = 0x020058, CHOSEN_STEP = 0x020108;
// CHOSEN is the value expected in the controller's PHASE word, the same $FFE6 that the panels'
// cursor handler waits for as PHASE_CHOSEN.
constexpr uint16_t MOVE_SOUND = 0x60, CHOICE_SOUND = 0x61, CHOSEN = 0xFFE6;
// A slot other than 0 shows that the handler indexes the input records: slot 2's record is at
// $10419A + 4 * 2 = $1041A2.
constexpr int SLOT = 2;

// The controller on its input handler, reading slot 2, with every input set in the other slots.
struct InputController : Controller {
    // Starts the clock at BCD $10 seconds with a frame count of 0, so in arcade mode the very
    // first run borrows and shows 9. Slot 2's own record is not written here; a test that needs
    // input sets it after construction.
    InputController(uint16_t cursor, bool arcade) : Controller(INPUT) {
        m.write8(TASK + SLOT_INDEX, SLOT);
        m.write16(TASK + CURSOR, cursor);
        m.write8(TASK + SECONDS, 0x10);
        m.write8(TASK + SECOND_FRAMES, 0);
        m.write8(ARCADE_MODE, arcade ? 1 : 0);
        // Every direction and button is set in the other slots, so reading the wrong record would
        // move the cursor or make a choice at once.
        for (int slot : {0, 1, 3}) input(slot, 0xFF, 0xFF, 0xFF);
    }
    // Looks at the handler alone; tests that care about the phase word and the 60-pass countdown
    // compare them separately.
    bool chosen() const { return handler() == CHOSEN_STEP; }
};

// The cursor is a two-bit position: up and down take or add 1, left and right take or add 2. The
// table byte masks the repeat byte first, so at position 2 all four directions shrink to down and
// left, giving 2 + 1 - 2 = 1. Positions 0 and 1 use the patched bytes $0A (right, down) and $09
// (right, up).
TEST(ChoiceScreenInput, MovesTheCursorOnlyInTheDirectionsTheTableAllows) {
    struct Case {
        uint16_t cursor;
        uint8_t held, pressed, repeat;
        uint16_t moved_to;
        std::vector<uint16_t> sounds;
    };
    const std::vector<Case> cases = {
        {2, 0, 0, UP, 2, {}},                               // position 2 allows down and left only
        {2, 0, 0, RIGHT, 2, {}},
        {2, 0, 0, DOWN, 3, {MOVE_SOUND}},
        {2, 0, 0, LEFT, 0, {MOVE_SOUND}},
        {2, 0, 0, DOWN | LEFT, 1, {MOVE_SOUND}},            // both moves, one sound
        {2, 0, 0, UP | DOWN | LEFT | RIGHT, 1, {MOVE_SOUND}},
        {3, 0, 0, UP, 2, {MOVE_SOUND}},
        {3, 0, 0, DOWN | RIGHT, 3, {}},
        {3, 0, 0, LEFT, 1, {MOVE_SOUND}},
        {0, 0, 0, RIGHT, 2, {MOVE_SOUND}},                  // positions 0 and 1 from the ROM bytes
        {0, 0, 0, DOWN, 1, {MOVE_SOUND}},
        {1, 0, 0, UP | RIGHT, 2, {MOVE_SOUND}},
        {1, 0, 0, DOWN | LEFT, 1, {}},
        {2, DOWN, DOWN, 0, 2, {}},                          // only the auto-repeat byte moves it
        {2, 0, 0, 0, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.cursor << " repeat " << int(c.repeat));
        // Arcade mode is off so that the countdown cannot add a digit or a choice to what the
        // directions do.
        InputController t(c.cursor, false);
        t.input(SLOT, c.held, c.pressed, c.repeat);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + CURSOR), c.moved_to);
        EXPECT_EQ(t.s.sounds(), c.sounds);
        EXPECT_FALSE(t.chosen());
        EXPECT_EQ(t.handler(), INPUT);
    }
}

// Moves are handled before the buttons in the same pass, so down with button A at position 2 ends
// at 3 with the move sound first and the choice sound second.
TEST(ChoiceScreenInput, ANewlyPressedButtonMakesTheChoiceWithTheCursorAsMoved) {
    struct Case {
        uint16_t cursor;
        uint8_t held, pressed, repeat;
        uint16_t cursor_after;
        std::vector<uint16_t> sounds;
    };
    const std::vector<Case> cases = {
        {2, 0, BUTTON_A, 0, 2, {CHOICE_SOUND}},
        {2, 0, BUTTON_D, 0, 2, {CHOICE_SOUND}},
        {2, 0, BUTTON_A, UP, 2, {CHOICE_SOUND}},                   // a move not allowed: no move sound
        {2, 0, BUTTON_A, DOWN, 3, {MOVE_SOUND, CHOICE_SOUND}},     // moved first, chosen at 3
        {2, 0, UP | DOWN | LEFT | RIGHT, 0, 2, {}},                // directions are not buttons
        {2, 0xF0, 0, 0, 2, {}},                                    // held only: no choice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << int(c.held) << " pressed " << int(c.pressed)
                                        << " repeat " << int(c.repeat));
        InputController t(c.cursor, false);
        // 7 is a marker: it must survive a pass without a choice, while a choice replaces it with
        // 60.
        t.m.write16(TASK + COUNTDOWN, 7);
        t.input(SLOT, c.held, c.pressed, c.repeat);
        t.pass();
        // The expected choice is read from the last expected sound. The size test has to come
        // first, because back() on an empty vector is undefined.
        const bool choice = c.sounds.size() > 0 && c.sounds.back() == CHOICE_SOUND;
        EXPECT_EQ(t.m.read16(TASK + CURSOR), c.cursor_after);
        EXPECT_EQ(t.s.sounds(), c.sounds);
        EXPECT_EQ(t.chosen(), choice);
        EXPECT_EQ(t.m.read16(TASK + PHASE), choice ? CHOSEN : 0);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), choice ? 60 : 7);
    }
}

TEST(ChoiceScreenInput, ArcadeCountdownShowsADigitEverySixtyFirstRunAndChoosesAfterZero) {
    InputController t(0, true);
    std::vector<int> digit_runs;
    int run = 0;
    // The limit of 700 ends the loop if the choice is never made; the comparison with 611 below
    // then fails instead of the test hanging.
    while (!t.chosen() && run < 700) {
        ++run;
        const size_t before = t.s.digits.size();
        t.pass();
        if (t.s.digits.size() != before) digit_runs.push_back(run);
    }
    EXPECT_EQ(run, 611);
    std::vector<int> expected_runs;
    std::vector<Digit> expected_digits;
    // Run 1 borrows from frame count 0, reloads 60 and turns $10 into 9. Sixty runs bring the
    // count back to 0 and the next one borrows, hence a step of 61: the digits 9 to 0 fall on runs
    // 1, 62 and so on up to 550. The borrow at run 611 goes below zero and chooses instead of
    // drawing.
    for (int n = 0; n < 10; ++n) {
        expected_runs.push_back(1 + 61 * n);
        expected_digits.push_back({static_cast<uint8_t>(9 - n), 0x8000, 0, 0x7423});
    }
    EXPECT_EQ(digit_runs, expected_runs);
    EXPECT_EQ(t.s.digits, expected_digits);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{CHOICE_SOUND});
    EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x00) << "the borrow below $00 is not stored";
    // The frame count is reloaded before the seconds are tested, so it reads 60 even on the run
    // that makes the choice.
    EXPECT_EQ(t.m.read8(TASK + SECOND_FRAMES), 60);
    EXPECT_EQ(t.m.read16(TASK + PHASE), CHOSEN);
}

TEST(ChoiceScreenInput, NoCountdownOutsideArcadeModeAndMovesDoNotStopIt) {
    {
        InputController t(0, false);
        // 700 runs are more than the 611 that would force a choice in arcade mode, so a countdown
        // running here would show.
        for (int run = 0; run < 700; ++run) t.pass();
        EXPECT_TRUE(t.s.digits.empty());
        EXPECT_FALSE(t.chosen());
        EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x10);
        EXPECT_EQ(t.m.read8(TASK + SECOND_FRAMES), 0);
    }
    {
        // The frame count starts at 0, so this single pass must both move the cursor from 0 to 2
        // and step the clock from $10 to $09.
        InputController t(0, true);
        t.input(SLOT, 0, 0, RIGHT);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + CURSOR), 2);
        EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{MOVE_SOUND});
        EXPECT_EQ(t.s.digits, (std::vector<Digit>{{0x09, 0x8000, 0, 0x7423}}));
        EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x09);
        EXPECT_EQ(t.m.read8(TASK + SECOND_FRAMES), 60);
    }
}

// Entries at later instructions of the handler's tail: a branch first tests the flags as they
// come in, and the BCD step uses D0, D7 and X as they stand.
TEST(ChoiceScreenInputTailEntries, UseTheFlagsAndRegistersAsTheyComeIn) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;  // X N Z V C
        uint32_t d0, d7;
        uint8_t seconds, frames;
        uint8_t seconds_after, frames_after;
        std::vector<uint8_t> digits;
        bool chosen;
    };
    // The seconds step is BCD D7 - D0 - X. Entered at $0200CC with D7 = $10, D0 = 1 and X set it
    // gives $08. With D7 = $00 it borrows, and the stored $05 stays because the choice is taken
    // before the store. At $0200C6, D0.w $FFFF wraps to 0 and sets X, so one second still comes
    // off: $05 becomes $04.
    const std::vector<Case> cases = {
        {"RTS only", 0x0200E8, 0, 0, 0, 0x05, 7, 0x05, 7, {}, false},
        {"B2 Z set: no countdown", 0x0200B2, 0x04, 0, 0, 0x05, 0, 0x05, 0, {}, false},
        {"B2 Z clear: a countdown step", 0x0200B2, 0x00, 0, 0, 0x05, 3, 0x05, 2, {}, false},
        {"BA carry clear: RTS", 0x0200BA, 0x00, 0, 0, 0x05, 0, 0x05, 0, {}, false},
        // The frame count ends on its borrow, not on its sign; so do the BCD seconds.
        {"B6 frames $FF: not over", 0x0200B6, 0x00, 0, 0, 0x05, 0xFF, 0x05, 0xFE, {}, false},
        {"B6 frames $81: not over", 0x0200B6, 0x00, 0, 0, 0x05, 0x81, 0x05, 0x80, {}, false},
        {"B6 frames 1: not over", 0x0200B6, 0x00, 0, 0, 0x05, 0x01, 0x05, 0x00, {}, false},
        {"B6 frames 0: a new second", 0x0200B6, 0x00, 0, 0, 0x05, 0x00, 0x04, 60, {0x04}, false},
        {"C4 seconds $80: no borrow", 0x0200C4, 0x00, 0, 0, 0x80, 9, 0x79, 9, {0x79}, false},
        {"C4 seconds $01: no borrow", 0x0200C4, 0x00, 0, 0, 0x01, 9, 0x00, 9, {0x00}, false},
        {"BA carry set: a new second", 0x0200BA, 0x01, 0, 0, 0x05, 3, 0x04, 60, {0x04}, false},
        {"C6 with D0.w $FFFF: 0 plus X", 0x0200C6, 0x00, 0xFFFF, 0, 0x05, 9, 0x04, 9, {0x04}, false},
        {"CC with D0.b 1 and X: two off", 0x0200CC, 0x10, 1, 0x10, 0x05, 9, 0x08, 9, {0x08}, false},
        {"CC borrow below $00: the choice", 0x0200CC, 0x00, 1, 0x00, 0x05, 9, 0x05, 9, {}, true},
        {"D2 stores the incoming D7", 0x0200D2, 0x00, 0, 0x37, 0x05, 9, 0x37, 9, {0x37}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputController t(0, true);
        t.m.write8(TASK + SECONDS, c.seconds);
        t.m.write8(TASK + SECOND_FRAMES, c.frames);
        t.m.d(0) = c.d0;
        t.m.d(7) = c.d7;
        set_ccr(t.m, c.ccr);
        // Called at the entry address itself, not through a task pass, so that the first
        // instruction meets the registers and flags set just above.
        ASSERT_TRUE(t.m.call(c.entry));
        EXPECT_EQ(t.m.read8(TASK + SECONDS), c.seconds_after);
        EXPECT_EQ(t.m.read8(TASK + SECOND_FRAMES), c.frames_after);
        std::vector<uint8_t> digits;
        // Keeps the values only; attribute and position are compared in the arcade countdown test.
        for (const Digit& d : t.s.digits) digits.push_back(d.value);
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(t.chosen(), c.chosen);
    }
}

// Entries inside the handler's instructions: their operand words act as ORI forms on registers
// before the handler's code takes over.
TEST(ChoiceScreenInputInnerEntries, RunTheirOperandWordsThenRejoinTheHandler) {
    {
        SCOPED_TRACE("020060: ORI.L #$103B00F0,D0 makes the mask $F0 or the old low byte");
        InputController t(2, false);
        t.m.d(0) = 0x00000008;
        // D0 becomes $08 | $F0 = $F8 in its low byte, replacing the table lookup. The right bit
        // passes that mask, so the cursor goes from 2 to 4, outside the four positions: the move
        // itself has no range check.
        t.m.d(5) = RIGHT;  // not allowed at position 2, but in the widened mask
        t.m.d(6) = 0;
        ASSERT_TRUE(t.m.call(0x020060));
        EXPECT_EQ(t.m.read16(TASK + CURSOR), 4);
        EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{MOVE_SOUND});
    }
    {
        SCOPED_TRACE("020086: the ORIs clear Z, so the right move is made, and D6's $6C is a button");
        InputController t(1, false);
        t.m.d(0) = 0;
        // D6 starts empty, so the choice comes from the bits the operand words put there: $6C &
        // $F0 = $60, which counts as a pressed button. The right move adds 2 to cursor 1.
        t.m.d(6) = 0;
        t.m.d(2) = 0x11;
        ASSERT_TRUE(t.m.call(0x020086));
        EXPECT_EQ(t.m.read16(TASK + CURSOR), 3);
        EXPECT_EQ(t.m.d(2), 0x11u);
        EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{MOVE_SOUND, CHOICE_SOUND}));
        EXPECT_TRUE(t.chosen());
    }
    {
        SCOPED_TRACE("020096: the sound call takes the old D0.w or $0060");
        InputController t(1, false);
        // 3 | $60 = $63, which shows that the sound number is ORed into the old D0 here instead of
        // being loaded afresh.
        t.m.d(0) = 0x00000003;
        t.m.d(6) = 0;
        ASSERT_TRUE(t.m.call(0x020096));
        EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x0063, CHOICE_SOUND}));
        EXPECT_EQ(t.m.read16(TASK + CURSOR), 1);
    }
    {
        SCOPED_TRACE("0200C2: ORI.L to D5, then the BCD step with D0 and X as they stand");
        InputController t(0, true);
        // The ORI to D5 swallows the two words that would set D0 to 1, so D0 = 2 and X = 1 remain:
        // $10 - 2 - 1 = $07 in BCD.
        t.m.d(0) = 0x02;
        t.m.d(5) = 0;
        set_ccr(t.m, 0x10);
        t.m.write8(TASK + SECONDS, 0x10);
        ASSERT_TRUE(t.m.call(0x0200C2));
        EXPECT_EQ(t.m.d(5), 0x70005240u);
        EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x07);
    }
    {
        SCOPED_TRACE("0200D0: ORI.B #$47,(A2)+ and ORI.L to D4, then the digit with D3 and D7 as they stand");
        InputController t(0, true);
        t.m.a(2) = 0x100900;
        t.m.write8(0x100900, 0x80);
        // The ORI to D4 swallows the operand of the seconds store and the load of position $7423
        // into D3. The seconds therefore stay $10 and the digit is drawn at the incoming $1234.
        // The byte at A2 becomes $80 | $47 = $C7.
        t.m.d(4) = 0;
        t.m.d(3) = 0x1234;
        t.m.d(7) = 0x42;
        t.m.write8(TASK + SECONDS, 0x10);
        ASSERT_TRUE(t.m.call(0x0200D0));
        EXPECT_EQ(t.m.read8(0x100900), 0xC7);
        EXPECT_EQ(t.m.a(2), 0x100901u);
        EXPECT_EQ(t.m.d(4), 0x363C7423u);
        EXPECT_EQ(t.s.digits, (std::vector<Digit>{{0x42, 0x8000, 0, 0x1234}}));
        EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x10);
    }
    {
        SCOPED_TRACE("0200F2: SUBQ.B #1,D2, then the choice's return point");
        InputController t(0, false);
        // A byte subtraction from $100 wraps the low byte to $FF without borrowing from the rest,
        // giving $1FF.
        t.m.d(2) = 0x100;
        ASSERT_TRUE(t.m.call(0x0200F2));
        EXPECT_EQ(t.m.d(2), 0x1FFu);
        EXPECT_TRUE(t.chosen());
        EXPECT_EQ(t.m.read16(TASK + PHASE), CHOSEN);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 60);
    }
}

// Leftover bits above the low byte of D6 must not look like a button when the slot's record is
// empty. The plain Controller is used with slot 0, so this test writes each field it depends on
// itself.
TEST(ChoiceScreenInput, ButtonTestIgnoresTheUpperByteOfD6) {
    for (uint32_t upper : {0x0000FF00u, 0x00000100u, 0xFFFF0F00u}) {
        SCOPED_TRACE(upper);
        Controller t(0x020058);
        t.m.write8(TASK + SLOT_INDEX, 0);
        t.m.write16(TASK + CURSOR, 2);
        t.m.write8(ARCADE_MODE, 0);
        t.input(0, 0, 0, 0);
        t.m.d(6) = upper;
        t.pass();
        EXPECT_EQ(t.handler(), 0x020058u) << "no button, no choice";
        EXPECT_TRUE(t.s.sounds().empty());
        // Only the low word is compared; the upper word of D6 is left open, as the third case
        // enters with $FFFF there.
        EXPECT_EQ(t.m.d(6) & 0xFFFF, 0u) << "D6.w keeps the newly pressed buttons A-D only";
    }
}

}  // namespace
