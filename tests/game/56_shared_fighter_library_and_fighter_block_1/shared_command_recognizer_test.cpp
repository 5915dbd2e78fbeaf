// The shared two-command recognizer: its element addresses (S + 3 x progress, so the element of
// progress 1 starts at S+3), the word +4 that keeps a waiting command alive, both commands in
// one frame, and the entries of its record table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/command_scripts.h"

namespace {

using namespace library;

constexpr uint32_t FIRST = SHARED_RECORDS_P0, SECOND = SHARED_RECORDS_P0 + 6;

struct Shared : Commands {
    // Shared scripts a and b.
    void scripts(uint32_t a, uint32_t b) {
        patch_long(SHARED_SCRIPTS, a);
        patch_long(SHARED_SCRIPTS + 4, b);
    }
    // Element 0 = pattern 7 with time 3; the element of progress 1 is the bytes S+3..S+5: mask 7,
    // pattern 3 and time `time`.
    uint32_t two_step(uint8_t time, uint8_t code) { return script({0, 0, 0xFF, 7, 3, time, code, 0, 0, 0}); }
    uint32_t idle() { return script({0, 0, 0xFF, 20, 0x80, 0}); }
    void frame(uint8_t input) { Commands::frame(input, SCAN_SHARED); }
};

TEST(SharedCommands, TheSecondElementStartsInsideTheFirst) {
    Shared s;
    s.scripts(s.two_step(0xFF, 0x31), s.idle());
    s.frame(7);
    EXPECT_EQ(s.progress(FIRST), 1);
    EXPECT_EQ(s.timer(FIRST), 3);
    s.frame(0x0B);  // masked by 7 it is 3
    EXPECT_EQ(s.m.read32(FIRST), 0u);
    EXPECT_EQ(s.m.read8(P1 + CODE_212), 0x31);
    EXPECT_EQ(s.m.read8(P1 + LIFE_213), 6);
}

TEST(SharedCommands, AWaitingCommandLivesWhileTheInputEqualsThePatternLastPassed) {
    struct Case {
        const char* what;
        uint16_t last_pattern;  // word +4, left from an earlier run
        uint8_t timer;
        uint8_t input;
        bool kept;
    };
    const Case cases[] = {
        {"masked input equals word +4", 5, 3, 5, true},
        {"the mask applies before the compare", 5, 3, 0xFD, true},
        {"another input", 5, 3, 6, false},
        {"equal but the timer was 0", 5, 0, 5, false},
        // only a borrow ends the wait: a timer of $80 or more counts down like any other
        {"a timer of $80", 5, 0x80, 5, true},
        {"a timer of $90", 5, 0x90, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shared s;
        s.scripts(s.two_step(0xFF, 0x31), s.idle());
        s.m.write16(FIRST, 1);
        s.m.write8(FIRST + 2, c.timer);
        s.m.write16(FIRST + 4, c.last_pattern);
        s.frame(c.input);
        if (c.kept) {
            EXPECT_EQ(s.progress(FIRST), 1);
            EXPECT_EQ(s.timer(FIRST), c.timer - 1);
        } else {
            EXPECT_EQ(s.m.read32(FIRST), 0u);
        }
        EXPECT_EQ(s.m.read16(FIRST + 4), c.last_pattern);  // a reset keeps it
        EXPECT_EQ(s.m.read8(P1 + CODE_212), 0);
    }
}

TEST(SharedCommands, NonZeroFacingValueUsesTheMirroredPatterns) {
    Shared s;
    s.scripts(s.two_step(0xFF, 0x31), s.idle());
    s.m.write8(P1 + FACING_VALUE, 1);
    s.frame(7);  // plain pattern 7
    EXPECT_EQ(s.progress(FIRST), 0);
    s.frame(mirrored(7));
    EXPECT_EQ(s.progress(FIRST), 1);
    EXPECT_EQ(s.timer(FIRST), 3);
}

TEST(SharedCommands, PassedElementNotesItsPatternAndA80TimeIsATimer) {
    Shared s;
    // Progress 1's element has time $80; progress 2's element is at S+6: mask $FF, pattern 9, last.
    s.scripts(s.script({0, 0, 0xFF, 7, 3, 0x80, 0xFF, 9, 0xFF, 50}), s.idle());
    s.frame(7);
    s.frame(3);
    EXPECT_EQ(s.progress(FIRST), 2);
    EXPECT_EQ(s.timer(FIRST), 0x80);
    EXPECT_EQ(s.m.read16(FIRST + 4), 3);
    s.frame(9);
    EXPECT_EQ(s.m.read8(P1 + CODE_212), 50);
}

TEST(SharedCommands, BothCommandsRunEveryFrameAndTheSecondCodeStays) {
    for (uint8_t player : {0, 1}) {
        SCOPED_TRACE(int(player));
        Shared s;
        s.m.write8(P1 + PLAYER, player);
        s.m.write8(P1 + REQUEST, 3);  // no test of the request here
        const uint32_t first = player ? SHARED_RECORDS_P1 : FIRST;
        s.m.write32(first, 0x00000000);
        s.scripts(s.script({0, 0, 0xFF, 7, 0x80, 1}), s.script({0, 0, 0xFF, 7, 0x80, 2}));
        s.frame(7);
        EXPECT_EQ(s.m.read8(P1 + CODE_212), 2);
        EXPECT_EQ(s.m.read32(first), 0u);
        EXPECT_EQ(s.m.read32(first + 6), 0u);
        s.scripts(s.two_step(0xFF, 1), s.two_step(0xFF, 2));
        s.frame(7);
        EXPECT_EQ(s.progress(first), 1);
        EXPECT_EQ(s.progress(first + 6), 1);
        EXPECT_EQ(s.timer(first + 6), 3);
    }
}

TEST(SharedCommandDecodes, RecordTableRunsIntoGetActionRequest) {
    Shared s;
    s.m.a(0) = 0x10C000;
    s.m.write8(0x10C000, 0x01);
    s.m.write8(P1 + REQUEST, 0x1F);
    ASSERT_TRUE(s.m.call(0x0448A0));
    EXPECT_EQ(s.m.read8(0x10C000), 0x01 | 0x9A | 0xA6);
    EXPECT_EQ(s.m.d(1), 0x1Fu);
}

TEST(SharedCommandDecodes, MatchFromTheTableChoiceLeavesD6AndA6) {
    Shared s;
    const uint32_t element = s.script({0x03, 0x05});  // the pattern index only
    s.m.a(6) = element;
    s.m.d(6) = 0x05;
    ASSERT_TRUE(s.m.call(0x044834));
    EXPECT_EQ(s.m.a(6), element + 1);
    EXPECT_EQ(s.m.d(1), 0x03u);
    EXPECT_EQ(s.m.flag(FLAG_Z), 0);
    s.m.a(6) = element;
    s.m.d(6) = 0x03;
    ASSERT_TRUE(s.m.call(0x044834));
    EXPECT_EQ(s.m.flag(FLAG_Z), 1);
}

}  // namespace
