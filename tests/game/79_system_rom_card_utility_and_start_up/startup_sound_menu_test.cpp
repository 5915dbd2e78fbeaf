// The start-up sound check menu: state 6 draws the four lines and the cursor and resets the sound
// output; state 7 moves the cursor without wrapping, plays the chosen line's sound on A (line 0
// resets the output over five frames instead) and leaves on start 1 after silencing the sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/sound_state.h"

namespace {

constexpr uint32_t MENU_INIT = 0xC1771C;
constexpr uint32_t MENU_STEP = 0xC1775A;
constexpr uint32_t WAIT_FRAME = 0xC1870C;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
// CURSOR and NEW_CURSOR are neighbouring bytes, so one word access at CURSOR covers both: writing
// 0x0302 there sets the cursor to 3 and the new cursor to 2.
constexpr uint32_t CURSOR = 0x10FCDE;
constexpr uint32_t NEW_CURSOR = 0x10FCDF;
constexpr uint32_t CHOICE = 0x10FCE2;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
// A long access here spans two colour words, colour 17 in the upper half and colour 18 in the
// lower.
constexpr uint32_t COLOURS_17_18 = 0x400022;

constexpr uint32_t FIXED_TEXTS = 0xC178EA;
constexpr uint32_t SOUND_TEXTS = 0xC17852;
constexpr uint32_t SOUND_COMMANDS = 0xC1779C;

constexpr uint8_t UP = 0x01, DOWN = 0x02, BUTTON_A = 0x10;

// Test texts: each line's chosen text and its ordinary text at addresses of their own.
uint32_t chosen_text(int line) { return 0xC1A000u + 0x10u * line; }
uint32_t ordinary_text(int line) { return 0xC1B000u + 0x10u * line; }
constexpr uint8_t LINE_SOUNDS[4] = {0xAA, 0x21, 0x32, 0x43};

// The list record's words after its long 0, with `choice` drawn as the chosen line.
std::vector<uint16_t> list_record(int choice) {
    std::vector<uint16_t> words{0x0003, 0x720A};
    for (int line = 0; line < 4; ++line) {
        uint32_t text = line == choice ? chosen_text(line) : ordinary_text(line);
        // Five words per line, with the text pointer split high word first; with the two opening
        // words and the closing 0 the result is 23 words.
        words.insert(words.end(), {0x000A, static_cast<uint16_t>(text >> 16), static_cast<uint16_t>(text),
                                   0x0005, 0x0002});
    }
    words.push_back(0);
    return words;
}

// The cursor record's words after its long 0: a space at the old line, the mark at the new one.
std::vector<uint16_t> cursor_record(int old_line, int new_line) {
    return {0x0003, static_cast<uint16_t>(0x718A + 3 * old_line), 0x1108, 0x20FF,
            0x0003, static_cast<uint16_t>(0x718A + 3 * new_line), 0x1108, 0x11FF, 0x0000};
}

// Calls the menu routines in the emulated ROM directly and judges them by work RAM, the sound
// command and the queued message words. Only the frame wait is replaced, and nothing here empties
// the message list, so a test that steps repeatedly must rewind MESSAGE_LIST_END itself.
class SysStartupSoundMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write8(MESSAGE_LIST_LOCK, 0);
        std::vector<uint16_t> texts;
        for (int line = 0; line < 4; ++line) {
            // The table holds two longs per line, chosen text first, so line n's pair starts 8 * n
            // bytes into it.
            for (uint32_t text : {chosen_text(line), ordinary_text(line)})
                texts.insert(texts.end(), {static_cast<uint16_t>(text >> 16), static_cast<uint16_t>(text)});
        }
        m.patch_rom(SOUND_TEXTS, texts);
        // The command table is bytes, but the patch takes words: the lower line goes in the high
        // byte, giving 0xAA21 and 0x3243.
        m.patch_rom(SOUND_COMMANDS, {static_cast<uint16_t>(LINE_SOUNDS[0] << 8 | LINE_SOUNDS[1]),
                                     static_cast<uint16_t>(LINE_SOUNDS[2] << 8 | LINE_SOUNDS[3])});
        // Records the command in force at each frame wait, which shows both how many frames a
        // routine took and what was sent before each. The vector grows for the whole test; neither
        // menu_at nor step clears it.
        m.stand_in(WAIT_FRAME, [this](GameMachine&) { commands_at_waits.push_back(sound_cpu.sound_cmd); });
        // The sound state is not a fixture member, so a command left by an earlier test has to be
        // cleared here.
        sound_cpu.sound_cmd = 0;
    }

    // Both cursor bytes get the same line, so the step starts with no move pending.
    void menu_at(int cursor, int choice) {
        m.write16(STARTUP_SCREEN_STATE, 7);
        m.write8(CURSOR, static_cast<uint8_t>(cursor));
        m.write8(NEW_CURSOR, static_cast<uint8_t>(cursor));
        m.write8(CHOICE, static_cast<uint8_t>(choice));
    }

    void step(uint8_t pressed, uint8_t start_select = 0) {
        m.write8(P1_PRESSED, pressed);
        m.write8(START_SELECT_PRESSED, start_select);
        // A failed ASSERT here only leaves this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(m.call(MENU_STEP));
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }

    std::vector<uint16_t> queued_words() {
        std::vector<uint16_t> words;
        for (uint32_t at = MESSAGE_LIST; at < m.read32(MESSAGE_LIST_END); at += 2) words.push_back(m.read16(at));
        return words;
    }

    // A record is queued either as a ROM address, as FIXED_TEXTS is, or as a long 0 followed by
    // its words; this builds the second form.
    static void append_inline(std::vector<uint16_t>& words, const std::vector<uint16_t>& record) {
        words.insert(words.end(), {0, 0});
        words.insert(words.end(), record.begin(), record.end());
    }

    GameMachine m;
    std::vector<uint8_t> commands_at_waits;
};

TEST_F(SysStartupSoundMenuTest, InitResetsTheSoundAndDrawsTheMenuWithLineZeroChosen) {
    m.write16(STARTUP_SCREEN_STATE, 6);
    // Stale non-zero values, here and in CHOICE, make the zero checks below prove that the init
    // wrote them.
    m.write16(CURSOR, 0x0302);
    m.write8(CHOICE, 2);
    ASSERT_TRUE(m.call(MENU_INIT));

    EXPECT_EQ(m.read32(COLOURS_17_18), 0x0E000000u);
    // Command 3 is in force at all five waits, and 7 replaces it only after the last one.
    EXPECT_EQ(commands_at_waits, std::vector<uint8_t>(5, 3));
    EXPECT_EQ(sound_cpu.sound_cmd, 7);
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 7);
    EXPECT_EQ(m.read16(CURSOR), 0x0000);
    EXPECT_EQ(m.read8(CHOICE), 0);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);

    std::vector<uint16_t> expected{static_cast<uint16_t>(FIXED_TEXTS >> 16), static_cast<uint16_t>(FIXED_TEXTS)};
    append_inline(expected, list_record(0));
    append_inline(expected, cursor_record(0, 0));
    EXPECT_EQ(queued_words(), expected);
}

struct CursorCase {
    const char* name;
    int cursor;
    uint8_t pressed;
    int moved_to;  // -1: no move and no record
};

TEST_F(SysStartupSoundMenuTest, DirectionsMoveTheCursorWithinTheFourLines) {
    const CursorCase cases[] = {
        {"down from 0", 0, DOWN, 1},
        {"down from 2", 2, DOWN, 3},
        {"up from 3", 3, UP, 2},
        {"up from 1", 1, UP, 0},
        {"up on line 0", 0, UP, -1},
        {"down on line 3", 3, DOWN, -1},
        {"up and down: down wins", 1, UP | DOWN, 2},
        {"no direction", 2, 0x0C, -1},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine is shared by all cases, so the previous case's record must be dropped before
        // the queue is compared.
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        menu_at(c.cursor, 1);
        step(c.pressed);
        EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 7);
        EXPECT_EQ(m.read8(CHOICE), 1);
        EXPECT_EQ(sound_cpu.sound_cmd, 0);
        std::vector<uint16_t> expected;
        // A refused move queues nothing at all, so the expected list stays empty rather than
        // redrawing the cursor in place.
        if (c.moved_to >= 0) append_inline(expected, cursor_record(c.cursor, c.moved_to));
        EXPECT_EQ(queued_words(), expected);
        EXPECT_EQ(m.read8(CURSOR), c.moved_to >= 0 ? c.moved_to : c.cursor);
    }
}

TEST_F(SysStartupSoundMenuTest, ButtonAChoosesTheCursorLineAndPlaysItsSound) {
    for (int line = 1; line < 4; ++line) {
        SCOPED_TRACE(line);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // Cleared so that the sound of the previous line cannot stand in for this one's.
        sound_cpu.sound_cmd = 0;
        menu_at(line, 0);
        step(BUTTON_A | DOWN | UP);  // A is tested first: the cursor stays
        EXPECT_EQ(m.read8(CHOICE), line);
        EXPECT_EQ(m.read8(CURSOR), line);
        EXPECT_EQ(sound_cpu.sound_cmd, LINE_SOUNDS[line]);
        // Holds over all three lines, as the vector is never cleared: playing a sound takes no
        // frame wait.
        EXPECT_TRUE(commands_at_waits.empty());
        std::vector<uint16_t> expected;
        append_inline(expected, list_record(line));
        EXPECT_EQ(queued_words(), expected);
        EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 7);
    }
}

TEST_F(SysStartupSoundMenuTest, ChoosingLineZeroResetsTheSoundOverFiveFrames) {
    menu_at(0, 3);
    step(BUTTON_A);
    EXPECT_EQ(m.read8(CHOICE), 0);
    EXPECT_EQ(commands_at_waits, std::vector<uint8_t>(5, 3));
    EXPECT_EQ(sound_cpu.sound_cmd, 7);
    std::vector<uint16_t> expected;
    append_inline(expected, list_record(0));
    EXPECT_EQ(queued_words(), expected);
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 7);
}

TEST_F(SysStartupSoundMenuTest, StartOneSilencesTheSoundAndEndsTheMenu) {
    menu_at(2, 3);
    // A and down are held as well, to show that start 1 is handled before both: no choice, no move
    // and no record follow.
    step(BUTTON_A | DOWN, 0x01);
    EXPECT_EQ(sound_cpu.sound_cmd, 3);
    EXPECT_TRUE(commands_at_waits.empty());
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 8);
    EXPECT_EQ(m.read8(CHOICE), 3);  // the chosen line is kept
    EXPECT_EQ(m.read8(CURSOR), 2);
    EXPECT_TRUE(queued_words().empty());
}

TEST_F(SysStartupSoundMenuTest, OtherStartSelectBitsDoNotEndTheMenu) {
    menu_at(1, 1);
    // 0xFE sets all bits but bit 0, the start 1 bit.
    step(0, 0xFE);
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 7);
    EXPECT_EQ(sound_cpu.sound_cmd, 0);
}

}  // namespace
