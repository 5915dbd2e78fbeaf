// The bout timer: the frame byte and the BCD seconds, the big digits with their blinking, the
// sounds $64 and $65 and the time-over marking; the start-button end; timer_setting 3; the
// two digit blocks; and the entries inside the timer step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

// ONES_BLOCK lies inside BUILD_DIGIT_BLOCKS, and the last two addresses lie inside the timer step.
// Calls to them depend on the registers and flags that the test sets first.
constexpr uint32_t TIMER_STEP = 0x02D3AE, BUILD_DIGIT_BLOCKS = 0x02D4EC, ONES_BLOCK = 0x02D506,
                   START_TEST_BRANCH = 0x02D3E4, DIGIT_TABLE_STRAY = 0x02D454;
// ONES is $58 bytes after TENS, which is eleven entries of 8 bytes.
constexpr uint32_t TENS = 0x02D522, ONES = 0x02D57A;

struct Timer : Display {
    Timer() {
        std::vector<uint16_t> digits;  // byte i of the tables' area is i
        // The area of $B0 bytes covers both tables. As each byte equals its offset from TENS, a
        // copied byte tells which entry it came from: $68 is $58 + 16, entry 2 of the ones.
        for (uint32_t i = 0; i < 0xB0; i += 2) digits.push_back(static_cast<uint16_t>(i << 8 | (i + 1)));
        m.patch_rom(TENS, digits);
        // The step does nothing in another phase, so each test starts in this one unless it writes
        // its own.
        m.write8(SCENE_PHASE, 0x44);
    }
    void set(uint8_t seconds, uint8_t frames) {
        m.write8(TIMER_SECONDS, seconds);
        m.write8(TIMER_FRAMES, frames);
    }
    std::vector<uint16_t> sounds() const { return s.words(services::QUEUE_SOUND_COMMAND, REG_D0); }
};

std::vector<Queued> digits(uint16_t attr, uint8_t seconds) {
    // The BCD byte is split into its nibbles, each an index of 8-byte entries: $19 gives TENS + 8
    // and ONES + 72.
    return {text(attr, 1, 3, 0x7243, TENS + 8 * (seconds >> 4)), text(attr, 1, 3, 0x7283, ONES + 8 * (seconds & 15))};
}

struct StepCase {
    const char* name;
    uint8_t seconds, frames;
    uint8_t new_seconds, new_frames;
    std::vector<uint16_t> sounds;
    uint16_t attr;  // 0: no digits drawn
};

TEST(FightDisplayBoutTimer, EachFrameCountsTheSecondsAndDrawsTheDigitsAsTheyChange) {
    // With the frames at 0 the count borrows: the frames restart at 60 and the seconds go down in
    // BCD, so $20 becomes $19 and not $1F. A new value of $10 or less brings the sound and
    // attribute $4E00. Between seconds the digits are redrawn only below $10, and bit 2 of the new
    // frame count picks the attribute: 4 has it set, 2 has not.
    const StepCase cases[] = {
        {"$11 to $10: sound $64, the blink attribute", 0x11, 0, 0x10, 60, {0x64}, 0x4E00},
        {"$20 to $19 in BCD, no sound", 0x20, 0, 0x19, 60, {}, 0x3E00},
        {"$91 to $90: above $10 unsigned, no sound", 0x91, 0, 0x90, 60, {}, 0x3E00},
        {"$10 to $09", 0x10, 0, 0x09, 60, {0x64}, 0x4E00},
        {"$09 between seconds, bit 2 of the frames set", 0x09, 5, 0x09, 4, {}, 0x4E00},
        {"$09 between seconds, bit 2 of the frames clear", 0x09, 3, 0x09, 2, {}, 0x3E00},
        {"$15 between seconds: nothing drawn", 0x15, 5, 0x15, 4, {}, 0},
        {"$10 between seconds: nothing drawn", 0x10, 5, 0x10, 4, {}, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Timer t;
        t.set(c.seconds, c.frames);
        t.m.write16(ELAPSED_FRAMES, 100);
        t.call(TIMER_STEP);
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), c.new_seconds);
        EXPECT_EQ(t.m.read8(TIMER_FRAMES), c.new_frames);
        EXPECT_EQ(t.m.read16(ELAPSED_FRAMES), c.frames ? 101 : 100);  // counted only without a borrow
        EXPECT_EQ(t.sounds(), c.sounds);
        // A case with attribute 0 expects an empty queue, not digits with attribute 0.
        EXPECT_EQ(t.take(), c.attr ? digits(c.attr, c.new_seconds) : std::vector<Queued>{});
        EXPECT_EQ(t.m.read8(SCENE_PHASE), 0x44);
    }
}

TEST(FightDisplayBoutTimer, PastZeroTheTimeOverFollowsUnlessItsMarkIsSet) {
    struct Case { uint16_t mark; uint8_t game_flags; bool expires; };
    // The timer expires only with the mark at 0 and bit 0 of the game flags clear. Otherwise the
    // seconds stay at $00 and the phase stays $44, but the frames still restart at 60 and the
    // zeros are still drawn.
    for (Case c : {Case{0, 0, true}, Case{0xFACE, 0, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mark << " " << int(c.game_flags));
        Timer t;
        t.set(0x00, 0);
        t.m.write16(TIME_OVER_MARK, c.mark);
        t.m.write8(GAME_FLAGS, c.game_flags);
        t.call(TIMER_STEP);
        EXPECT_EQ(t.take(), digits(0x4E00, 0x00));
        EXPECT_EQ(t.m.read8(TIMER_FRAMES), 60);
        EXPECT_EQ(t.sounds(), c.expires ? std::vector<uint16_t>{0x65} : std::vector<uint16_t>{});
        // $FF in the seconds goes with the end of the timer, both here and when a start button
        // ends it.
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), c.expires ? 0xFF : 0x00);
        EXPECT_EQ(t.m.read8(SCENE_PHASE), c.expires ? 0x66 : 0x44);
        EXPECT_EQ(t.m.read16(TIME_OVER_MARK), c.expires ? 0xFACE : c.mark);
    }
}

TEST(FightDisplayBoutTimer, WithBit0OfGameFlagsAHeldStartButtonEndsTheTimer) {
    struct Case { uint8_t buttons; uint16_t mark; bool ends, counts; };
    // Only bits 0 and 2 of the buttons count: $FA has both clear and leaves the timer running. The
    // last case holds both with the mark set, so the timer does not end again, yet the frame count
    // stands still.
    for (Case c : {Case{1, 0, true, false}, Case{4, 0, true, false}, Case{2, 0, false, true}, Case{0xFA, 0, false, true},
                   Case{8, 0, false, true},
                   Case{5, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.buttons) << " " << c.mark);
        Timer t;
        t.set(0x45, 10);
        t.m.write8(GAME_FLAGS, 1);
        t.m.write8(START_BUTTONS, c.buttons);
        t.m.write16(TIME_OVER_MARK, c.mark);
        t.call(TIMER_STEP);
        EXPECT_EQ(t.sounds(), c.ends ? std::vector<uint16_t>{0x65} : std::vector<uint16_t>{});
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), c.ends ? 0xFF : 0x45);
        EXPECT_EQ(t.m.read8(TIMER_FRAMES), c.counts ? 9 : 10);  // a start button goes before the count
        EXPECT_TRUE(t.take().empty());
    }
}

TEST(FightDisplayBoutTimer, WithTimerSetting3OnlyTheElapsedFramesCountUpTo5999) {
    struct Case { uint16_t elapsed, after; };
    // The limit is compared unsigned: $8000 is taken as above 5999 and stays, where a signed
    // compare would count it on.
    for (Case c : {Case{0, 1}, Case{5998, 5999}, Case{5999, 5999}, Case{0x8000, 0x8000}}) {
        SCOPED_TRACE(c.elapsed);
        Timer t;
        t.set(0x30, 0);
        t.m.write8(TIMER_SETTING, 3);
        t.m.write16(ELAPSED_FRAMES, c.elapsed);
        t.call(TIMER_STEP);
        EXPECT_EQ(t.m.read16(ELAPSED_FRAMES), c.after);
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), 0x30);
        // Frames at 0 would borrow and take a second with another setting; here both bytes stay as
        // they were.
        EXPECT_EQ(t.m.read8(TIMER_FRAMES), 0);
        EXPECT_TRUE(t.take().empty());
    }
}

TEST(FightDisplayBoutTimer, WithTimerSetting3AHeldStartButtonStillEndsTheTimer) {
    struct Case { uint8_t buttons; bool ends; };
    for (Case c : {Case{1, true}, Case{4, true}, Case{2, false}, Case{8, false}}) {
        SCOPED_TRACE(int(c.buttons));
        Timer t;
        t.set(0x30, 0);
        t.m.write8(TIMER_SETTING, 3);
        t.m.write8(GAME_FLAGS, 1);
        t.m.write8(START_BUTTONS, c.buttons);
        t.call(TIMER_STEP);
        EXPECT_EQ(t.sounds(), c.ends ? std::vector<uint16_t>{0x65} : std::vector<uint16_t>{});
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), c.ends ? 0xFF : 0x30);
        // With this setting the elapsed frame is counted even in the call that ends the timer.
        EXPECT_EQ(t.m.read16(ELAPSED_FRAMES), 1);
    }
}

TEST(FightDisplayBoutTimer, OutsideScenePhase44NothingChanges) {
    for (uint8_t setting : {0, 3}) {
        Timer t;
        t.m.write8(TIMER_SETTING, setting);
        t.m.write8(SCENE_PHASE, 0x33);
        // In phase $44 these values would give $10, a sound and new digits, so any work done out
        // of phase would show.
        t.set(0x11, 0);
        t.call(TIMER_STEP);
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), 0x11);
        EXPECT_EQ(t.m.read8(TIMER_FRAMES), 0);
        EXPECT_EQ(t.m.read16(ELAPSED_FRAMES), 0);
        EXPECT_TRUE(t.take().empty());
        EXPECT_TRUE(t.sounds().empty());
    }
}

TEST(FightDisplayBoutTimer, TheDigitBlocksTakeTheEntriesOfBothNibblesUnderTheirTopRow) {
    struct Case { uint8_t seconds; };
    for (Case c : {Case{0x00}, Case{0x37}, Case{0xFF}}) {
        SCOPED_TRACE(int(c.seconds));
        Timer t;
        t.m.write8(TIMER_SECONDS, c.seconds);
        t.m.d(1) = 0xFFFFFFFF;  // the byte loads leave the rest of D1 to the masks
        t.call(BUILD_DIGIT_BLOCKS);
        std::vector<uint8_t> want = {0x74, 0x74};
        // Entry 15 of the ones digits lies past the tables, in the code that follows them.
        for (uint32_t i = 0; i < 8; ++i) want.push_back(t.m.read8(TENS + 8 * (c.seconds >> 4) + i));
        // The ones block begins at byte 10 and has the same form: two bytes of $74, then the 8
        // bytes of its entry.
        want.push_back(0x74), want.push_back(0x74);
        for (uint32_t i = 0; i < 8; ++i) want.push_back(t.m.read8(ONES + 8 * (c.seconds & 15) + i));
        EXPECT_EQ(t.bytes(TIMER_BLOCKS, 20), want);
    }
    Timer t;  // the ones block alone leaves the tens block
    t.m.write8(TIMER_SECONDS, 0x42);
    t.call(ONES_BLOCK);
    EXPECT_EQ(t.bytes(TIMER_BLOCKS, 10), std::vector<uint8_t>(10, 0));
    // Digit 2 of the ones is 2 * 8 = 16 bytes into its table, which itself begins at offset $58.
    EXPECT_EQ(t.bytes(TIMER_BLOCKS + 10, 3), (std::vector<uint8_t>{0x74, 0x74, 0x58 + 16}));
}

TEST(FightDisplayBoutTimer, TheEntryAtTheStartTestsBranchReturnsOnZAndEndsTheTimerOtherwise) {
    for (bool z : {true, false}) {
        SCOPED_TRACE(z);
        Timer t;
        t.set(0x45, 10);
        t.m.d(0) = 0x12345678;
        // The entry comes after the button test, so the flag stands for its result: Z set means
        // that no start button was found.
        t.m.flag(FLAG_Z) = z;
        t.call(START_TEST_BRANCH);
        EXPECT_EQ(t.sounds(), z ? std::vector<uint16_t>{} : std::vector<uint16_t>{0x65});
        EXPECT_EQ(t.m.read8(TIMER_SECONDS), z ? 0x45 : 0xFF);
        if (z) {
            // The plain return leaves D0 alone, so a caller's value survives it.
            EXPECT_EQ(t.m.d(0), 0x12345678u);
        }
    }
}

TEST(FightDisplayBoutTimer, TheEntryInsideTheLastCompareSetsBit7AtA0AndDrawsTheDigitsInD0) {
    Timer t;
    t.set(0x27, 0);
    // A0 points to a spare byte of RAM because the stray instruction writes through it: $01
    // becomes $81.
    t.m.a(0) = 0x100900;
    t.m.write8(0x100900, 0x01);
    t.m.d(0) = 0x5E00;
    t.call(DIGIT_TABLE_STRAY);
    EXPECT_EQ(t.m.read8(0x100900), 0x81);
    // The count is skipped, so the seconds are drawn as they stand, both digits with the caller's
    // $5E00 in place of an attribute chosen by the step.
    EXPECT_EQ(t.take(), digits(0x5E00, 0x27));
    expect_verified_block(t.m, DIGIT_TABLE_STRAY);
}

}  // namespace
