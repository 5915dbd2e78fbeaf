// The three-letter name entry: the cursor moved by buttons A and B, the letter stepped by left
// and right with its wrap, the clock that counts only without a new press, and the letters
// drawn in their attributes at the player's positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// Drives the name entry's routines in the game code, one at a time and frame by frame, and checks
// the task's fields and the recorded sound and text calls. Entry builds a running task with a
// clock and two attributes, press() fills the player's input record, and step() runs one frame and
// reports whether the entry ended. A frame either handles a new press or runs the clock, the
// letter change and the drawing. Tests that call an inner routine directly must first load the
// registers it works from.
constexpr uint32_t INIT_FIELDS = 0x02C820, NAME_ENTRY_STEP = 0x02C844, NAME_ENTRY_TICK = 0x02C87C,
                   DRAW_NAME_LETTERS = 0x02C8A8, CHANGE_LETTER = 0x02C8E0;
constexpr uint32_t TASK = 0x100C00, OWNER = 0x100000, INPUT_RECORDS = 0x10419E, CHARS = 0x02C9B4;
constexpr uint8_t BUTTON_A = 0x10, BUTTON_B = 0x20, LEFT = 0x04, RIGHT = 0x08;
// Indexed by player, then by letter; neighbouring letters are $40 apart.
constexpr uint16_t LETTER_AT[2][3] = {{0x7111, 0x7151, 0x7191}, {0x7351, 0x7391, 0x73D1}};

struct Entry {
    GameMachine m;
    services::GameServices s{m};
    explicit Entry(uint8_t player = 0) {
        s.sound_services().text_services();
        // Characters 'A' + code for the 44 codes; the letters' positions by player.
        std::vector<uint16_t> chars;
        // Each word holds two characters, the even code in the high byte: c = 0 gives $4142. A
        // code is therefore a byte offset into the table.
        for (int c = 0; c < 44; c += 2) chars.push_back(static_cast<uint16_t>((0x41 + c) << 8 | (0x42 + c)));
        m.patch_rom(CHARS, chars);
        // The table runs by letter first and by player within it, so the two players' positions
        // alternate.
        m.patch_rom(0x02C8D0, {LETTER_AT[0][0], LETTER_AT[1][0], LETTER_AT[0][1], LETTER_AT[1][1],
                               LETTER_AT[0][2], LETTER_AT[1][2]});
        m.a(4) = TASK;
        m.write16(TASK + 10, 0);  // the game-flow block owns it
        m.write8(TASK + 133, player);
        // +140 is the attribute of an ordinary letter, and +142 the one of the letter under the
        // cursor.
        m.write16(TASK + 140, 0xB000);
        m.write16(TASK + 142, 0xA000);
        // The seconds are BCD, so $30 means thirty; the frame count beside them is plain binary.
        m.write8(TASK + 146, 0x30);
        m.write8(TASK + 147, 60);
    }
    // Each player has a 4-byte record. New presses at +1 move the cursor, while held buttons at +2
    // step the letter, so the two can be set apart.
    void press(uint8_t newly, uint8_t held) {
        const uint32_t record = INPUT_RECORDS + 4 * m.read8(TASK + 133);
        m.write8(record + 1, newly);
        m.write8(record + 2, held);
    }
    uint8_t cursor() const { return m.read8(TASK + 128); }
    uint8_t code(int n) const { return m.read8(TASK + 130 + n); }
    bool step() {  // one frame; true when it reports the entry ended (Z set)
        m.a(4) = TASK;
        EXPECT_TRUE(m.call(NAME_ENTRY_STEP));
        // Bit 2 of the 68000's condition codes is Z.
        return (ccr() & 0x04) != 0;
    }
};

TEST(InitNameEntryFields, ClearsTheCursorAndCodesAndSetsTheCharactersToA) {
    Entry e;
    for (uint32_t i = 128; i < 140; ++i) e.m.write8(TASK + i, 0x77);
    ASSERT_TRUE(e.m.call(INIT_FIELDS));
    // The $77 bytes left in the list are fields the routine must not touch, among them the player
    // number at +133, which would otherwise be lost when the fields are cleared.
    const std::vector<uint8_t> want = {0, 0x77, 0, 0, 0, 0x77, 0x77, 0x77, 0x41, 0x41, 0x41, 0x77};
    for (uint32_t i = 0; i < want.size(); ++i) EXPECT_EQ(e.m.read8(TASK + 128 + i), want[i]) << 128 + i;
}

TEST(ChangeLetterAtCursor, StepsTheCodeUnderTheCursorAndWrapsBothWays) {
    struct Case {
        uint8_t code, held, want;
        bool sound;
    };
    // A result above 43 becomes 0 and one below 0 becomes 43, judged after the step: 43 + 1 = 44
    // gives 0, and 0 - 1 gives 43.
    const Case cases[] = {
        {5, RIGHT, 6, true},         {5, LEFT, 4, true},   {43, RIGHT, 0, true}, {0, LEFT, 43, true},
        {5, LEFT | RIGHT, 6, true},  // right wins
        {60, RIGHT, 0, true},        // already outside 0-43
        {0x80, LEFT, 0, true},       // $7F: above 43 as a signed byte
        {5, 0x03, 5, false},         // other bits: nothing
    };
    for (const Case& c : cases) {
        Entry e;
        // The middle letter is chosen so that a write to either neighbour shows up in the checks
        // of codes 0 and 2 below.
        e.m.write8(TASK + 128, 1);
        e.m.write8(TASK + 131, c.code);
        e.press(0, c.held);
        // step() sets only A4, but this direct call needs the cursor's address in A2 and the input
        // records in A6.
        e.m.a(2) = TASK + 128;
        e.m.a(6) = INPUT_RECORDS;
        e.m.d(4) = 0xAAAAAA00;
        e.m.d(0) = 0xABCD5A5A;  // only D0's low word is formed: the test's bits, then the sound
        ASSERT_TRUE(e.m.call(CHANGE_LETTER));
        EXPECT_EQ(e.code(1), c.want) << int(c.code) << " held " << int(c.held);
        EXPECT_EQ(e.s.words(services::QUEUE_SOUND_COMMAND, REG_D0),
                  c.sound ? std::vector<uint16_t>{0x60} : std::vector<uint16_t>{});
        if (c.sound) {
            EXPECT_EQ(e.s.calls_to(services::QUEUE_SOUND_COMMAND).at(0).d(0), 0xABCD0060u);
        } else {
            EXPECT_EQ(e.m.d(0), 0xABCD0000u);
        }
        EXPECT_EQ(e.code(0), 0);
        EXPECT_EQ(e.code(2), 0);
    }
}

TEST(ChangeLetterAtCursor, ClearsTheWholeRegisterOnlyWhenWrappingToZero) {
    // 43 with right held wraps to 0 and clears all of D4. 0 with left held loads 43, $2B, into the
    // low byte alone, so the upper $AAAAAA remains.
    for (uint8_t code : {43, 0}) {
        Entry e;
        e.m.write8(TASK + 130, code);
        e.press(0, code ? RIGHT : LEFT);
        e.m.a(2) = TASK + 128;
        e.m.a(6) = INPUT_RECORDS;
        e.m.d(4) = 0xAAAAAA00;
        ASSERT_TRUE(e.m.call(CHANGE_LETTER));
        EXPECT_EQ(e.m.d(4), code ? 0u : 0xAAAAAA2Bu);
    }
}

TEST(NameEntryStep, ButtonsMoveTheCursorAndAWinsOverB) {
    struct Case {
        uint8_t cursor, newly, want;
        bool ended;
    };
    // A at the last letter moves the cursor to 3, which ends the entry, while B at the first
    // letter leaves it at 0. With both pressed A decides: 1 becomes 2.
    const Case cases[] = {
        {0, BUTTON_A, 1, false}, {2, BUTTON_A, 3, true}, {1, BUTTON_A | BUTTON_B, 2, false},
        {2, BUTTON_B, 1, false}, {0, BUTTON_B, 0, false},
    };
    for (const Case& c : cases) {
        Entry e;
        e.m.write8(TASK + 128, c.cursor);
        // Right is held as well, so that a letter change in the same frame would be noticed.
        e.press(c.newly, RIGHT);
        EXPECT_EQ(e.step(), c.ended) << int(c.cursor) << " " << int(c.newly);
        EXPECT_EQ(e.cursor(), c.want);
        // The sound plays even for B at cursor 0, where nothing moves.
        EXPECT_EQ(e.s.words(services::QUEUE_SOUND_COMMAND, REG_D0), std::vector<uint16_t>{0x61});
        EXPECT_EQ(e.s.count(services::QUEUE_TEXT_FONT_B), 0) << "no letters drawn in a frame with a press";
        EXPECT_EQ(e.m.read8(TASK + 147), 60) << "nor does the clock count";
        EXPECT_EQ(e.code(0), 0) << "nor does the letter change";
    }
}

TEST(NameEntryStep, WithoutAPressItCountsStepsTheLetterAndDrawsAll) {
    for (uint8_t player : {0, 1}) {
        Entry e(player);
        e.m.write8(TASK + 128, 1);
        e.m.write8(TASK + 131, 2);
        e.press(0, LEFT);
        EXPECT_FALSE(e.step());
        EXPECT_EQ(e.code(1), 1);
        EXPECT_EQ(e.m.read8(TASK + 147), 59);
        EXPECT_EQ(e.s.words(services::QUEUE_SOUND_COMMAND, REG_D0), std::vector<uint16_t>{0x60});
        // The text call takes its position in D3, its attribute in D0, its size in D1 and D2 and
        // its character's address in A0.
        EXPECT_EQ(e.s.words(services::QUEUE_TEXT_FONT_B, REG_D0 + 3),
                  (std::vector<uint16_t>{LETTER_AT[player][0], LETTER_AT[player][1], LETTER_AT[player][2]}));
        EXPECT_EQ(e.s.words(services::QUEUE_TEXT_FONT_B, REG_D0), (std::vector<uint16_t>{0xB000, 0xA000, 0xB000}));
        // The letter is stepped before the drawing: code 2 has already become 1, so the middle
        // address is CHARS + 1 in this same frame.
        EXPECT_EQ(e.s.registers(services::QUEUE_TEXT_FONT_B, REG_A0),
                  (std::vector<uint32_t>{CHARS + 0, CHARS + 1, CHARS + 0}));
        EXPECT_EQ(e.m.read8(TASK + 136), 0x41);
        EXPECT_EQ(e.m.read8(TASK + 137), 0x42);
        EXPECT_EQ(e.s.words(services::QUEUE_TEXT_FONT_B, REG_D0 + 1), std::vector<uint16_t>(3, 1));
        EXPECT_EQ(e.s.words(services::QUEUE_TEXT_FONT_B, REG_D0 + 2), std::vector<uint16_t>(3, 1));
    }
}

TEST(NameEntryTick, ASecondLasts61FramesAndTheSecondsCountInBCD) {
    struct Case {
        uint8_t seconds, frames;
        bool carry;
        uint8_t seconds_after, frames_after;
    };
    // Frames run from 60 down to 0 and the borrow comes on the step after 0, hence 61 steps a
    // second. At $00 seconds that borrow reports the end through carry and leaves the seconds at
    // $00 instead of wrapping.
    const Case cases[] = {
        {0x30, 60, false, 0x30, 59}, {0x30, 1, false, 0x30, 0}, {0x30, 0, false, 0x29, 60},
        {0x10, 0, false, 0x09, 60},  {0x01, 0, false, 0x00, 60}, {0x00, 0, true, 0x00, 60},
        {0x00, 0x80, false, 0x00, 0x7F},  // an unsigned count: $80 has no borrow
    };
    for (const Case& c : cases) {
        Entry e;
        e.m.write8(TASK + 146, c.seconds);
        e.m.write8(TASK + 147, c.frames);
        // A BCD subtraction on the 68000 also takes off X; if it were left set, $30 would drop to
        // $28 instead of $29.
        set_ccr(e.m, 0x10);  // X set, which the subtraction must not take in
        ASSERT_TRUE(e.m.call(NAME_ENTRY_TICK));
        EXPECT_EQ((ccr() & 0x01) != 0, c.carry) << std::hex << int(c.seconds) << " " << int(c.frames);
        EXPECT_EQ(e.m.read8(TASK + 146), c.seconds_after) << std::hex << int(c.seconds);
        EXPECT_EQ(e.m.read8(TASK + 147), c.frames_after);
    }
}

TEST(NameEntryStep, TheTimeRunsOutAfter1891FramesAndEndsTheEntry) {
    Entry e;
    e.press(0, 0);
    int frames = 0;
    bool ended = false;
    // The limit of 3000 keeps the loop finite should the entry never end.
    while (!ended && frames < 3000) {
        ended = e.step();
        ++frames;
    }
    // The seconds pass through 31 values, $30 down to $00, at 61 frames each: 31 * 61 = 1891.
    EXPECT_EQ(frames, 1891);
    EXPECT_EQ(e.cursor(), 3);
    EXPECT_EQ(e.m.d(0), 0u);
    EXPECT_EQ(e.s.words(services::QUEUE_SOUND_COMMAND, REG_D0), std::vector<uint16_t>{0x61});
    EXPECT_EQ(e.m.read8(TASK + 146), 0x00);
}

TEST(DrawNameLetters, AStoredEntryShowsEveryLetterInTheCursorAttribute) {
    for (uint8_t player : {0, 1}) {
        Entry e(player);
        // The owner's byte at +38 has one bit per player, 1 for player 0 and 2 for player 1, that
        // marks the entry as stored.
        e.m.write8(OWNER + 38, static_cast<uint8_t>(1 << player));
        e.m.write8(TASK + 128, 3);
        e.m.a(2) = TASK + 128;
        ASSERT_TRUE(e.m.call(DRAW_NAME_LETTERS));
        EXPECT_EQ(e.s.words(services::QUEUE_TEXT_FONT_B, REG_D0), std::vector<uint16_t>(3, 0xA000));
    }
    Entry e(1);  // the other player's bit: the letters in their own attribute
    e.m.write8(OWNER + 38, 0x01);
    // Cursor 3 is past the last letter, so no letter gets the cursor attribute by position; only
    // the stored bit could give it.
    e.m.write8(TASK + 128, 3);
    e.m.a(2) = TASK + 128;
    ASSERT_TRUE(e.m.call(DRAW_NAME_LETTERS));
    EXPECT_EQ(e.s.words(services::QUEUE_TEXT_FONT_B, REG_D0), std::vector<uint16_t>(3, 0xB000));
}

TEST(NameEntry, EntriesInsideAndAfterItsCallsRunAsTheInterpreterDoes) {
    for (uint32_t entry : {0x02C8F2u, 0x02C904u, 0x02C906u, 0x02C870u, 0x02C97Au, 0x02C990u, 0x02C9AAu, 0x02C8BAu}) {
        Entry e;
        e.m.a(2) = TASK + 128;
        e.m.a(6) = INPUT_RECORDS;
        // $2C is 44, one above the highest code, so an entry that tests the letter in D4 meets a
        // value beyond the range.
        e.m.d(4) = 0x2C;
        e.m.d(5) = 1;
        e.m.d(1) = 1;
        e.m.a(7) = 0x10F000;
        expect_verified_block(e.m, entry);
    }
}

}  // namespace
