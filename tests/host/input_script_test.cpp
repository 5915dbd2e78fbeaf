#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/input_script.h"
#include "test_support.h"

namespace {

struct Line {
    const char* text;
    bool item;
    int64_t first, last;
    const char* word;
    const char* past_largest = "";  // the first number of the range past the largest
    const char* negative = "";      // its first negative number
};

}  // namespace

TEST(InputScript, LineForms) {
    const Line cases[] = {
        {"100 start", true, 100, 105, "start"},
        {"100-100 start", true, 100, 100, "start"},
        {"20-10 a", true, 20, 10, "a"},
        {"100 up down", true, 100, 105, "up"},
        {"100up", true, 100, 105, "up"},
        {"10-20up", true, 10, 20, "up"},
        {"  7 -  9 x", true, 7, 12, "-"},
        {"10 - 20 up", true, 10, 15, "-"},
        {"5-10", true, 5, 10, "-10"},
        {"5- 10 b", true, 5, 10, "b"},
        {"+3 a", true, 3, 8, "a"},
        {"42", false, 0, 0, ""},
        {"start 10", false, 0, 0, ""},
        {"", false, 0, 0, ""},
        {"99999999999999999999 a", true, INT64_MAX, INT64_MAX, "a", "99999999999999999999"},
        {"-99999999999999999999-3 a", true, INT64_MIN, 3, "a", "", "-99999999999999999999"},
        {"9223372036854775805 a", true, 9223372036854775805, INT64_MAX, "a"},
        {"9223372036854775807 a", true, INT64_MAX, INT64_MAX, "a"},
        {"9223372036854775808 a", true, INT64_MAX, INT64_MAX, "a", "9223372036854775808"},
        {"1-+9223372036854775808 a", true, 1, INT64_MAX, "a", "+9223372036854775808"},
        {" -5 coin", true, -5, 0, "coin", "", "-5"},
        {"-10--3 up", true, -10, -3, "up", "", "-10"},
        {"5--3 up", true, 5, -3, "up", "", "-3"},
        {"-5-99999999999999999999 up", true, -5, INT64_MAX, "up", "99999999999999999999", "-5"},
        {"-0 a", true, 0, 5, "a"},
        {"-5-10", true, -5, 0, "-10", "", "-5"},
    };
    for (const Line& c : cases) {
        int64_t first = -1, last = -1;
        ScriptWord word{};
        ScriptWord past_largest{1, 1};
        ScriptWord negative{1, 1};
        bool item = parse_script_line(c.text, std::strlen(c.text), &first, &last, &word, &past_largest, &negative);
        ASSERT_EQ(item, c.item) << c.text;
        if (!item) continue;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(last, c.last) << c.text;
        EXPECT_EQ(std::string(c.text + word.start, word.length), c.word) << c.text;
        EXPECT_EQ(std::string(c.text + past_largest.start, past_largest.length), c.past_largest) << c.text;
        EXPECT_EQ(std::string(c.text + negative.start, negative.length), c.negative) << c.text;
    }
}

TEST(InputScript, LongWordIsTakenWhole) {
    std::string line = "1 " + std::string(300, 'x') + " y";
    int64_t first, last;
    ScriptWord word{};
    ScriptWord past_largest{};
    ScriptWord negative{};
    ASSERT_TRUE(parse_script_line(line.data(), line.size(), &first, &last, &word, &past_largest, &negative));
    EXPECT_EQ(word.start, 2u);
    EXPECT_EQ(word.length, 300u);

    // Cut at any length, this word would end in "+c" and press C.
    ScratchDir dir;
    std::string path = dir.file("script.txt");
    std::string ups;
    while (ups.size() < 197) ups += "up+";
    write_text(path, "0-0 " + ups + "coin\n");
    InputScript script{};
    ASSERT_EQ(read_input_script(path.c_str(), &script), 0);
    InputState s{};
    apply_input_script(script, 0, &s);
    EXPECT_EQ(s.p1, 0x01);
    EXPECT_EQ(s.coin1, 1);
    free_input_script(&script);
}

TEST(InputScript, ReadsItemsAndAppliesThem) {
    ScratchDir dir;
    std::string path = dir.file("script.txt");
    write_text(path,
               "# header comment\n"
               "0 coin\n"
               "50-60 a   # comment after the word\n"
               "55 b\n"
               "70-70 up+a\n"
               "71-71 up++a\n"
               "80-80 +coin\n"
               "90-90 p2right+start2+select+coin2+service+test+start\n"
               "start 5\n");
    InputScript script{};
    ASSERT_EQ(read_input_script(path.c_str(), &script), 0);
    ASSERT_EQ(script.count, 7);

    auto at = [&script](int64_t frame) {
        InputState s{};
        apply_input_script(script, frame, &s);
        return s;
    };
    EXPECT_EQ(at(0).coin1, 1);
    EXPECT_EQ(at(5).coin1, 1);
    EXPECT_EQ(at(6).coin1, 0);
    EXPECT_EQ(at(54).p1, 0x10);
    EXPECT_EQ(at(55).p1, 0x30);
    EXPECT_EQ(at(60).p1, 0x30);
    EXPECT_EQ(at(61).p1, 0);
    EXPECT_EQ(at(70).p1, 0x11);
    EXPECT_EQ(at(71).p1, 0x11);
    InputState coin = at(80);
    EXPECT_EQ(coin.p1 | coin.start1, 0);
    EXPECT_EQ(coin.coin1, 1);
    InputState s = at(90);
    EXPECT_EQ(s.p2, 0x08);
    EXPECT_EQ(s.start1 & s.start2 & s.select1 & s.coin2 & s.service & s.test, 1);
    EXPECT_EQ(s.select2, 0);  // no name presses player 2's select
    free_input_script(&script);
}

// An editor's byte-order mark does not hide the first line.
TEST(InputScript, ByteOrderMarkIsSkipped) {
    ScratchDir dir;
    std::string path = dir.file("script.txt");
    write_text(path, "\xEF\xBB\xBF" "0-0 coin\n1-1 start\n");
    InputScript script{};
    ASSERT_EQ(read_input_script(path.c_str(), &script), 0);
    ASSERT_EQ(script.count, 2);
    InputState s{};
    apply_input_script(script, 0, &s);
    EXPECT_EQ(s.coin1, 1);
    free_input_script(&script);

    // Only at the start of the file.
    write_text(path, "0-0 coin\n\xEF\xBB\xBF" "1-1 start\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_input_script(path.c_str(), &script), 0);
    EXPECT_EQ(script.count, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    free_input_script(&script);
}

TEST(InputScript, LongCommentNeverBecomesInput) {
    ScratchDir dir;
    std::string path = dir.file("script.txt");
    // 300 characters of comment whose tail looks like an item.
    std::string comment = "# " + std::string(253, '.') + " 12 coin";
    comment += std::string(300 - comment.size(), ' ');
    write_text(path, comment + "\n" + "3-3 start\n" + std::string(1000, ' ') + "#\n" + "4 bogus\n");
    InputScript script{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_input_script(path.c_str(), &script), 1);
    // The error names the file's own line number.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), path + ":4: unknown button 'bogus'\n");
}

TEST(InputScript, Errors) {
    ScratchDir dir;
    struct Case {
        std::string text;
        std::string message;  // after "<path>:"
    } cases[] = {
        {"1 Up\n", "1: unknown button 'Up'\n"},
        {"\n\n10 - 20 up\n", "3: unknown button '-'\n"},
        {"5-10\n", "1: unknown button '-10'\n"},
        {"1 a+x+b\n", "1: unknown button 'x'\n"},
        // A frame past the largest would be held as another frame than the one written.
        {"99999999999999999999 a\n",
         "1: the frame 99999999999999999999 is past the largest, 9223372036854775807\n"},
        {"99999999999999999999-3 a\n",
         "1: the frame 99999999999999999999 is past the largest, 9223372036854775807\n"},
        {"1-9223372036854775808 a\n",
         "1: the frame 9223372036854775808 is past the largest, 9223372036854775807\n"},
        {"1 jump+\n", "1: unknown button 'jump'\n"},
        // Longer than any name: never cut into one, and shown only so far.
        {"1 coin" + std::string(250, 'x') + "+c\n",
         "1: unknown button 'coin" + std::string(60, 'x') + "...'\n"},
        {"1 " + std::string(10 << 20, 'y') + "\n", "1: unknown button '" + std::string(64, 'y') + "...'\n"},
        {"1 " + std::string(64, 'y') + "\n", "1: unknown button '" + std::string(64, 'y') + "'\n"},
        // The first 64 bytes are shown, each escaped.
        {"1 " + std::string(70, '\x01') + "\n", "1: unknown button '" + [] {
             std::string shown;
             for (int i = 0; i < 64; ++i) shown += "\\x01";
             return shown;
         }() + "...'\n"},
        // A NUL byte is a character of the name, not its end.
        {std::string("1 co\0in+a\n", 11), "1: unknown button 'co\\x00in'\n"},
        {std::string("1 coin\0\n", 9), "1: unknown button 'coin\\x00'\n"},
        // Control characters reach the terminal only as escapes.
        {"1 a+\x1b]0;owned\x07\x7f\\b\n", "1: unknown button '\\x1B]0;owned\\x07\\x7F\\\\b'\n"},
        {"1 \x01\n", "1: unknown button '\\x01'\n"},
        // So do bytes of $80 and above: a lone $9B is a control sequence introducer.
        {"1 \x9b" "31m\xc3\xa9\xff\n", "1: unknown button '\\x9B31m\\xC3\\xA9\\xFF'\n"},
    };
    for (const Case& c : cases) {
        std::string path = dir.file("s.txt");
        write_text(path, c.text);
        InputScript script{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(read_input_script(path.c_str(), &script), 1) << c.text;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), path + ":" + c.message) << c.text;
    }
    InputScript script{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_input_script(dir.file("absent.txt").c_str(), &script), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + dir.file("absent.txt") + "\n");

    // A folder opens, but reading it fails: an error, not an empty script.
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_input_script(dir.path.c_str(), &script), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot read " + dir.path + "\n");
    EXPECT_EQ(script.count, 0);

    // An endless file, and a regular one just over the limit, are refused rather than held.
    std::string big = dir.file("big.txt");
    write_text(big, std::string(INPUT_SCRIPT_MAX_BYTES + 1, ' '));
    for (const std::string& path : {std::string("/dev/zero"), big}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(read_input_script(path.c_str(), &script), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "error: " + path + " is too large for an input script\n");
        EXPECT_EQ(script.count, 0);
    }
}

// A range that ends before it starts and a frame before the first are read as written: frames
// before 0 never come. One warning names the line, and the script is read on.
TEST(InputScript, ReversedRangesAndNegativeFramesAreReadWithAWarning) {
    ScratchDir dir;
    struct Case {
        std::string text;
        std::string warning;      // after "warning: <path>:", empty for none
        int64_t pressed_from, pressed_to;  // the frames with the coin down (-1, -1: none)
    } cases[] = {
        {"20-10 coin\n", "1: the range 20-10 ends before it starts: the line matches no frame\n", -1, -1},
        {"0-0 start\n9223372036854775807-3 coin\n",
         "2: the range 9223372036854775807-3 ends before it starts: the line matches no frame\n", -1, -1},
        {"-5 coin\n", "1: the frame -5 is negative (frames count from 0): the line holds from frame 0 to 0\n", 0, 0},
        {"\n-3-4 coin\n", "2: the frame -3 is negative (frames count from 0): the line holds from frame 0 to 4\n",
         0, 4},
        {"-10--3 coin\n", "1: the frame -10 is negative (frames count from 0): the line matches no frame\n", -1, -1},
        {"3--1 coin\n", "1: the frame -1 is negative (frames count from 0): the line matches no frame\n", -1, -1},
        {"-99999999999999999999-2 coin\n",
         "1: the frame -99999999999999999999 is negative (frames count from 0): the line holds from frame 0 to 2\n",
         0, 2},
        {"-0 coin\n", "", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = dir.file("s.txt");
        write_text(path, c.text + "7-8 coin\n");
        InputScript script{};
        testing::internal::CaptureStderr();
        ASSERT_EQ(read_input_script(path.c_str(), &script), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning.empty() ? "" : "warning: " + path + ":" + c.warning);
        // The line after it still counts.
        for (int64_t frame = 0; frame <= 20; ++frame) {
            InputState s{};
            apply_input_script(script, frame, &s);
            bool pressed = (frame >= c.pressed_from && frame <= c.pressed_to) || frame == 7 || frame == 8;
            EXPECT_EQ(s.coin1 != 0, pressed) << "frame " << frame;
        }
        free_input_script(&script);
    }
}

// Empty names between, before and after '+' signs are skipped, and a word of '+' signs alone
// presses nothing. A word that ends in '+' may have lost a button: one warning names the line,
// and the script is read on.
TEST(InputScript, EmptyNamesAroundPlusSignsAreSkipped) {
    ScratchDir dir;
    struct Case {
        std::string word;
        uint8_t p1;           // pressed on frame 3
        std::string warning;  // after "warning: <path>:1: ", empty for none
    } cases[] = {
        {"up+a", 0x11, ""},
        {"up++a", 0x11, ""},
        {"+a", 0x10, ""},
        {"++up+++a", 0x11, ""},
        {"a+", 0x10, "'a+' ends in '+' with no button after it: the empty name is skipped"},
        {"up++a++", 0x11, "'up++a++' ends in '+' with no button after it: the empty name is skipped"},
        {"+", 0, "'+' names no button: the line presses nothing"},
        {"+++", 0, "'+++' names no button: the line presses nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::string path = dir.file("s.txt");
        write_text(path, "3-4 " + c.word + "   # comment\n4 coin\n");
        InputScript script{};
        testing::internal::CaptureStderr();
        ASSERT_EQ(read_input_script(path.c_str(), &script), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.warning.empty() ? "" : "warning: " + path + ":1: " + c.warning + "\n");
        ASSERT_EQ(script.count, 2);  // an item also when it presses nothing
        InputState s{};
        apply_input_script(script, 3, &s);
        EXPECT_EQ(s.p1, c.p1);
        EXPECT_EQ(s.coin1, 0);
        s = InputState{};
        apply_input_script(script, 4, &s);
        EXPECT_EQ(s.coin1, 1);  // the line after it counts
        free_input_script(&script);
    }
}
