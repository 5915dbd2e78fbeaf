/*
 * Checks in this process, without starting the program, how command-line words become
 * DriverOptions, which words are refused and with what message, and how the usage text and the
 * table of outputs agree with the parser. Tests that look at results or options go through
 * parse(), which builds an argv and keeps its strings alive, so options from an earlier call stay
 * readable after later ones. The test of error messages builds its own argv, because parse() does
 * not hand the message back. The output test walks OUTPUT_KINDS itself, so a row added there is
 * tested with no change here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/options.h"
#include "host/output/table.h"

namespace {

// What one parse gave. The options' strings are borrowed pointers, valid after parse() returns
// only because it stores the words they point into.
struct Parsed {
    ParseResult result;
    DriverOptions options;
};

// Takes the words after the program's name and puts a name in front, as argv[0]. The list is by
// value, so a caller can go on adding to its own copy.
Parsed parse(std::vector<std::string> words) {
    words.insert(words.begin(), "marrowgate");
    std::vector<char*> argv;
    // Pointers are taken only after the insert above, which moves the strings, and by reference,
    // since a pointer into a loop copy would dangle. No null pointer follows the last word, so the
    // parser has to go by the count.
    for (std::string& w : words) argv.push_back(w.data());
    static std::vector<std::vector<std::string>> keep;  // the options point into the words
    Parsed p{};
    p.result = parse_options(int(argv.size()), argv.data(), &p.options);
    // Moving hands over the vector's storage with the strings where they are, so the pointers in p
    // stay good even for short words held inside the string object. Copying would leave them
    // pointing into words, which dies on return. Growth of keep moves the inner vectors in the
    // same way.
    keep.push_back(std::move(words));
    return p;
}

}  // namespace

// With no option for it, the system ROM folder is whatever the game ROM folder ends up as.
TEST(Options, DefaultsAndBiosPathFollowsRomPath) {
    Parsed p = parse({});
    ASSERT_EQ(p.result, ParseResult::ok);
    EXPECT_STREQ(p.options.rom_path, "roms");
    EXPECT_STREQ(p.options.bios_path, "roms");
    EXPECT_STREQ(p.options.bios, "sysmain.rom");
    // Minus one stands for no limit on frames; 0 is a real count.
    EXPECT_EQ(p.options.frames, -1);
    EXPECT_EQ(p.options.scale, 3);
    EXPECT_FALSE(p.options.headless);

    // The follower takes the last ROM path, b, so it cannot be settled when the first --rom-path
    // is read.
    p = parse({"--rom-path", "a", "--rom-path", "b"});
    EXPECT_STREQ(p.options.bios_path, "b");
    // A folder given for the system ROM stands even when --rom-path comes after it.
    p = parse({"--bios-path", "sys", "--rom-path", "game"});
    EXPECT_STREQ(p.options.rom_path, "game");
    EXPECT_STREQ(p.options.bios_path, "sys");
}

// A later value replaces an earlier one (a wrapper's defaults come before the user's options);
// only --screenshot adds a request each time.
TEST(Options, LaterValueReplacesAnEarlierOne) {
    // Every option here is given twice with different values, and no two options share a value, so
    // a kept first value or a value stored in the wrong field shows.
    Parsed p = parse({"--rom-path", "r1", "--bios-path", "b1", "--bios", "s1", "--frames", "5", "--input", "i1",
                      "--scale", "2", "--wav", "w1", "--record", "v1", "--dump-misses", "m1", "--rom-path", "r2",
                      "--bios-path", "b2", "--bios", "s2", "--frames", "7", "--input", "i2", "--scale", "4",
                      "--wav", "w2", "--record", "v2", "--dump-misses", "m2"});
    ASSERT_EQ(p.result, ParseResult::ok);
    EXPECT_STREQ(p.options.rom_path, "r2");
    EXPECT_STREQ(p.options.bios_path, "b2");
    EXPECT_STREQ(p.options.bios, "s2");
    EXPECT_EQ(p.options.frames, 7);
    EXPECT_STREQ(p.options.input, "i2");
    EXPECT_EQ(p.options.scale, 4);
    EXPECT_STREQ(p.options.wav, "w2");
    EXPECT_STREQ(p.options.record, "v2");
    EXPECT_STREQ(p.options.dump_misses, "m2");
    EXPECT_EQ(p.options.screenshot_count, 0);
}

// An option that needs a value takes the next word unexamined: --headless becomes the folder's
// name and its own flag stays off.
TEST(Options, ValueIsTheNextWordWhateverItLooksLike) {
    Parsed p = parse({"--rom-path", "--headless"});
    ASSERT_EQ(p.result, ParseResult::ok);
    EXPECT_STREQ(p.options.rom_path, "--headless");
    EXPECT_FALSE(p.options.headless);
}

// Whole decimal numbers, with leading blanks and a sign allowed.
TEST(Options, NumbersAreWholeDecimalNumbers) {
    // Any number below zero becomes -1, even one too long for 64 bits, while a positive number
    // that long is refused in the test of messages below. "-0" is 0, a run of no frames, and must
    // not turn into the endless -1.
    struct Case {
        const char* text;
        int64_t frames;
    } cases[] = {{"10", 10}, {"0", 0}, {"007", 7}, {"9223372036854775807", INT64_MAX}, {" 5", 5}, {"+5", 5},
                 {" \t\n\v\f\r+5", 5}, {"+0", 0}, {"+9223372036854775807", INT64_MAX},
                 // A negative count runs until a quit, as the default does.
                 {"-7", -1}, {"-1", -1}, {"-99999999999999999999", -1}, {"-0", 0}, {" -7", -1}, {"  -0", 0}};
    for (const Case& c : cases) {
        Parsed p = parse({"--frames", c.text});
        ASSERT_EQ(p.result, ParseResult::ok) << c.text;
        EXPECT_EQ(p.options.frames, c.frames) << c.text;
    }
    // The largest scale, 6710886, times 320 is 2147483520, which is 127 under the largest int; one
    // more would give 2147483840 and is refused below.
    struct Scale {
        const char* text;
        int32_t scale;
    } scales[] = {{"+2", 2}, {" 4", 4}, {"01", 1},
                  // Used as given, however large a window it makes: SDL says what it cannot make.
                  {"17", 17}, {"100", 100}, {"6710886", 6710886}};
    for (const Scale& c : scales) {
        Parsed p = parse({"--scale", c.text});
        ASSERT_EQ(p.result, ParseResult::ok) << c.text;
        EXPECT_EQ(p.options.scale, c.scale) << c.text;
    }
    // The frame before the colon is read by the same rules for blanks and signs; "-0" is frame 0,
    // though "-5" is an error.
    Parsed p = parse({"--screenshot", " 5:a.png", "--screenshot", "+6:b.png", "--screenshot", "-0:c.png"});
    ASSERT_EQ(p.result, ParseResult::ok);
    EXPECT_EQ(p.options.screenshots[0].frame, 5);
    EXPECT_EQ(p.options.screenshots[1].frame, 6);
    EXPECT_EQ(p.options.screenshots[2].frame, 0);
}

// Each refused value, and the one line that says why.
TEST(Options, UsageErrorsSayWhatIsWrong) {
    // Several cases fix the order of the checks. "99999999999999999999x" is called no number
    // rather than too large, so the whole text is looked at before its size. The scale 4294967297
    // is 2^32 + 1, which cut to 32 bits would pass as 1, so the range has to be checked before
    // narrowing. "bogus" before --help is an error, as words are taken in order.
    struct Case {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"--frames", "abc"}, "--frames needs a whole number of frames, not 'abc'"},
        {{"--frames", ""}, "--frames needs a whole number of frames, not ''"},
        {{"--frames", "0x10"}, "--frames needs a whole number of frames, not '0x10'"},
        {{"--frames", "1e3"}, "--frames needs a whole number of frames, not '1e3'"},
        {{"--frames", "-"}, "--frames needs a whole number of frames, not '-'"},
        {{"--frames", "--7"}, "--frames needs a whole number of frames, not '--7'"},
        {{"--frames", "-7x"}, "--frames needs a whole number of frames, not '-7x'"},
        {{"--frames", "- 7"}, "--frames needs a whole number of frames, not '- 7'"},
        {{"--frames", "-1.5"}, "--frames needs a whole number of frames, not '-1.5'"},
        {{"--frames", "7 "}, "--frames needs a whole number of frames, not '7 '"},
        {{"--frames", " "}, "--frames needs a whole number of frames, not ' '"},
        {{"--frames", "+"}, "--frames needs a whole number of frames, not '+'"},
        {{"--frames", "+-7"}, "--frames needs a whole number of frames, not '+-7'"},
        {{"--frames", "-+7"}, "--frames needs a whole number of frames, not '-+7'"},
        {{"--frames", "+ 7"}, "--frames needs a whole number of frames, not '+ 7'"},
        // Too large is said as such, with the largest number taken.
        {{"--frames", "9223372036854775808"},
         "--frames '9223372036854775808' is too large; the largest is 9223372036854775807"},
        {{"--frames", "99999999999999999999"},
         "--frames '99999999999999999999' is too large; the largest is 9223372036854775807"},
        {{"--frames", "99999999999999999999x"}, "--frames needs a whole number of frames, not '99999999999999999999x'"},
        {{"--screenshot", "99999999999999999999:x.png"},
         "--screenshot frame '99999999999999999999' is too large; the largest is 9223372036854775807"},
        {{"--scale", "3abc"}, "--scale needs a whole number from 1, not '3abc'"},
        {{"--scale", "16.9"}, "--scale needs a whole number from 1, not '16.9'"},
        {{"--scale", "0"}, "--scale needs a whole number from 1, not '0'"},
        {{"--scale", "-3"}, "--scale needs a whole number from 1, not '-3'"},
        // A window whose width, scale x 320, is no int: no size SDL takes.
        {{"--scale", "6710887"},
         "--scale '6710887' is too large: its window would be wider than 2147483647 pixels; the largest is 6710886"},
        {{"--scale", "4294967297"},
         "--scale '4294967297' is too large: its window would be wider than 2147483647 pixels; the largest is "
         "6710886"},
        {{"--screenshot", "abc:x.png"},
         "--screenshot needs a whole frame number before the ':', not 'abc:x.png'"},
        {{"--screenshot", ":x.png"}, "--screenshot needs a whole frame number before the ':', not ':x.png'"},
        {{"--screenshot", "5 :x.png"}, "--screenshot needs a whole frame number before the ':', not '5 :x.png'"},
        // A frame before the first would never be written.
        {{"--screenshot", "-5:x.png"}, "--screenshot frame '-5' is before the first frame, 0"},
        {{"--screenshot", "10"}, "--screenshot needs FRAME:FILE, not '10'"},
        {{"--screenshot", "1:"}, "--screenshot needs a file name after the ':', not '1:'"},
        {{"--rom-path", ""}, "--rom-path needs a folder, not ''"},
        {{"--bios-path", ""}, "--bios-path needs a folder, not ''"},
        {{"--record", ""}, "--record needs a file name, not ''"},
        {{"--bios", ""}, "--bios needs a file name, not ''"},
        {{"--frames"}, "--frames needs a value"},
        {{"bogus", "--help"}, "unknown option 'bogus'"},
        {{"-hx"}, "unknown option '-hx'"},
        // Values are escaped as file names are.
        {{"--frames", "1\n2\x1b[2J"}, "--frames needs a whole number of frames, not '1\\x0A2\\x1B[2J'"},
    };
    for (const Case& c : cases) {
        // Copied because the cases are const and argv needs writable characters. The copy lasts
        // for one pass of the loop, which is enough: the options are not read afterwards.
        std::vector<std::string> words = c.words;
        words.insert(words.begin(), "marrowgate");
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        DriverOptions options{};
        std::string error;
        EXPECT_EQ(parse_options(int(argv.size()), argv.data(), &options, &error), ParseResult::usage_error)
            << c.error;
        // Compared whole: the message carries no program name and no newline at its end.
        EXPECT_EQ(error, c.error);
    }
}

// The value is split at its first colon, so "5:b:c.png" is frame 5 and the file b:c.png. Requests
// stay in the order given, neither sorted by frame nor merged when two name the same frame.
TEST(Options, Screenshots) {
    Parsed p = parse({"--screenshot", "5:a.png", "--screenshot", "5:b:c.png", "--screenshot", "0:d"});
    ASSERT_EQ(p.result, ParseResult::ok);
    ASSERT_EQ(p.options.screenshot_count, 3);
    EXPECT_EQ(p.options.screenshots[0].frame, 5);
    EXPECT_STREQ(p.options.screenshots[0].path, "a.png");
    EXPECT_STREQ(p.options.screenshots[1].path, "b:c.png");
    EXPECT_EQ(p.options.screenshots[2].frame, 0);
    EXPECT_STREQ(p.options.screenshots[2].path, "d");

    // Exactly MAX_SCREENSHOTS requests fit.
    std::vector<std::string> many;
    for (int i = 0; i < MAX_SCREENSHOTS; ++i) {
        many.push_back("--screenshot");
        many.push_back(std::to_string(i) + ":f.png");
    }
    EXPECT_EQ(parse(many).result, ParseResult::ok);
    // This request is well formed like those before it, so only the full list can be the reason it
    // is refused.
    many.push_back("--screenshot");
    many.push_back("64:f.png");
    EXPECT_EQ(parse(many).result, ParseResult::usage_error);
}

// Help wins only if every word before it was accepted: "--headless --help" gives help, "bogus
// --help" an error. "-help" with one dash is not a spelling of it.
TEST(Options, UsageErrorsAndHelp) {
    struct Case {
        std::vector<std::string> words;
        ParseResult result;
    } cases[] = {
        {{"--screenshot", "10"}, ParseResult::usage_error},
        {{"--frames"}, ParseResult::usage_error},
        {{"--mute"}, ParseResult::ok},
        {{"-hx"}, ParseResult::usage_error},
        {{"-help"}, ParseResult::usage_error},
        {{"-h"}, ParseResult::help},
        {{"--headless", "--help"}, ParseResult::help},
        {{"bogus", "--help"}, ParseResult::usage_error},
        {{"--scale", "16"}, ParseResult::ok},
        {{"--scale", "1"}, ParseResult::ok},
    };
    for (const Case& c : cases) {
        // The words joined, so that a failure names its case.
        std::string shown;
        for (const std::string& w : c.words) shown += w + " ";
        EXPECT_EQ(parse(c.words).result, c.result) << shown;
    }
}

// The text is written out in full, so a change to an option, a default or the column layout has to
// be made here as well.
TEST(Options, UsageTextNamesTheProgram) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(print_usage(stderr, "./mg"), 0);
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text,
              "usage: ./mg [options]\n"
              "  --rom-path DIR        game ROM files (default: roms)\n"
              "  --bios-path DIR       system ROM files (default: the ROM path)\n"
              "  --bios FILE           system ROM (default: sysmain.rom, ZRK Asia/Europe)\n"
              "  --headless            no window; run as fast as possible\n"
              "  --record FILE.mp4     pipe frames to ffmpeg\n"
              "  --frames N            stop after N frames\n"
              "  --screenshot N:FILE   save frame N as PNG (repeatable)\n"
              "  --input FILE          scripted input (see docs/running.md)\n"
              "  --interp              run everything in the interpreter\n"
              "  --verify              re-run every recompiled block in the interpreter and compare\n"
              "  --dump-misses FILE    write interpreted entry points for the recompiler\n"
              "  --scale N             window scale (default 3)\n"
              "  --fullscreen          fullscreen, 4:3 letterboxed\n"
              "  --wav FILE            write the audio to a WAV file\n"
              "  --mute                no sound from the window\n");

    // The program's name is shown as every other name is.
    testing::internal::CaptureStderr();
    // Escaping keeps the first line whole: with a raw newline in the name, the text up to the
    // first newline would end at "usage: ./m" and the comparison would fail.
    print_usage(stderr, "./m\ng\x1b[2J");
    text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "usage: ./m\\x0Ag\\x1B[2J [options]\n");
}

// On Linux /dev/full opens normally and then fails each write with ENOSPC. Stdio can hold so short
// a text in its buffer, so -1 is due only if print_usage sees the text flushed before it returns.
TEST(Options, UsageTextThatCannotBeWrittenIsReported) {
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(print_usage(full, "mg"), -1);
    std::fclose(full);
}

// Each output of the table is parsed into its field (or the screenshot list), has its line in the
// usage text, and given twice asks for the later file alone, or for both when it is repeatable.
TEST(Options, EveryOutputOfTheTable) {
    testing::internal::CaptureStderr();
    print_usage(stderr, "mg");
    std::string usage = testing::internal::GetCapturedStderr();
    // By reference, since the address of the row is compared below; a copy would have another.
    for (const OutputKind& kind : OUTPUT_KINDS) {
        SCOPED_TRACE(kind.option);
        // The line start and indent before the name and the blank after it keep a mention inside
        // another line, or a longer option that begins the same, from counting.
        EXPECT_NE(usage.find(std::string("\n  ") + kind.option + " "), std::string::npos);
        // A null file member marks the kind whose value is FRAME:FILE and whose requests go to the
        // screenshot list instead of a single field.
        std::string value = kind.file ? "a.out" : "4:a.out";
        Parsed p = parse({kind.option, value});
        ASSERT_EQ(p.result, ParseResult::ok);
        std::vector<RequestedOutput> outputs = requested_outputs(p.options);
        ASSERT_EQ(outputs.size(), 1u);
        EXPECT_EQ(outputs[0].kind, &kind);
        EXPECT_STREQ(outputs[0].path, "a.out");
        // The request is shown as it was typed, frame included, such as "4:a.out" after the
        // option's name.
        EXPECT_EQ(shown_output(outputs[0]), std::string(kind.option) + " " + value);
        std::string later = kind.file ? "b.out" : "5:b.out";
        p = parse({kind.option, value, kind.option, later});
        ASSERT_EQ(p.result, ParseResult::ok);
        outputs = requested_outputs(p.options);
        // A field holds one file, so the second replaces the first; the list keeps both, in order,
        // which makes the last entry b.out either way.
        ASSERT_EQ(outputs.size(), kind.file ? 1u : 2u);
        EXPECT_STREQ(outputs.back().path, "b.out");
        // An empty WAV name is left to the file's open, which fails on it; the others name nothing.
        bool opened_as_named = std::string(kind.option) == "--wav";
        // For the screenshot kind the whole value is empty here; a frame with no file after its
        // colon is among the messages tested above.
        EXPECT_EQ(parse({kind.option, ""}).result, opened_as_named ? ParseResult::ok : ParseResult::usage_error);
    }
}
