#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/options.h"

namespace {

struct Parsed {
    ParseResult result;
    DriverOptions options;
};

Parsed parse(std::vector<std::string> words) {
    words.insert(words.begin(), "marrowgate");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    static std::vector<std::vector<std::string>> keep;  // the options point into the words
    Parsed p{};
    p.result = parse_options(int(argv.size()), argv.data(), &p.options);
    keep.push_back(std::move(words));
    return p;
}

}  // namespace

TEST(Options, DefaultsAndBiosPathFollowsRomPath) {
    Parsed p = parse({});
    ASSERT_EQ(p.result, ParseResult::ok);
    EXPECT_STREQ(p.options.rom_path, "roms");
    EXPECT_STREQ(p.options.bios_path, "roms");
    EXPECT_STREQ(p.options.bios, "sysmain.rom");
    EXPECT_EQ(p.options.frames, -1);
    EXPECT_EQ(p.options.scale, 3);
    EXPECT_FALSE(p.options.headless);

    p = parse({"--rom-path", "a", "--rom-path", "b"});
    EXPECT_STREQ(p.options.bios_path, "b");
    p = parse({"--bios-path", "sys", "--rom-path", "game"});
    EXPECT_STREQ(p.options.rom_path, "game");
    EXPECT_STREQ(p.options.bios_path, "sys");
}

TEST(Options, ValueIsTheNextWordWhateverItLooksLike) {
    Parsed p = parse({"--rom-path", "--headless"});
    ASSERT_EQ(p.result, ParseResult::ok);
    EXPECT_STREQ(p.options.rom_path, "--headless");
    EXPECT_FALSE(p.options.headless);
}

TEST(Options, NumbersFollowStrtol) {
    struct Case {
        const char* text;
        int64_t frames;
    } cases[] = {{"10", 10}, {" +7x", 7}, {"-7", -7}, {"abc", 0}, {"99999999999999999999", INT64_MAX}};
    for (const Case& c : cases) {
        Parsed p = parse({"--frames", c.text});
        ASSERT_EQ(p.result, ParseResult::ok) << c.text;
        EXPECT_EQ(p.options.frames, c.frames) << c.text;
    }
}

TEST(Options, Screenshots) {
    Parsed p = parse({"--screenshot", "5:a.png", "--screenshot", "5:b:c.png", "--screenshot", "x:d"});
    ASSERT_EQ(p.result, ParseResult::ok);
    ASSERT_EQ(p.options.screenshot_count, 3);
    EXPECT_EQ(p.options.screenshots[0].frame, 5);
    EXPECT_STREQ(p.options.screenshots[0].path, "a.png");
    EXPECT_STREQ(p.options.screenshots[1].path, "b:c.png");
    EXPECT_EQ(p.options.screenshots[2].frame, 0);

    std::vector<std::string> many;
    for (int i = 0; i < MAX_SCREENSHOTS; ++i) {
        many.push_back("--screenshot");
        many.push_back(std::to_string(i) + ":f.png");
    }
    EXPECT_EQ(parse(many).result, ParseResult::ok);
    many.push_back("--screenshot");
    many.push_back("64:f.png");
    EXPECT_EQ(parse(many).result, ParseResult::usage_error);
}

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
        {{"--scale", "0"}, ParseResult::usage_error},
        {{"--scale", "17"}, ParseResult::usage_error},
        {{"--scale", "4294967297"}, ParseResult::usage_error},
        {{"--scale", "-3"}, ParseResult::usage_error},
        {{"--scale", "16"}, ParseResult::ok},
        {{"--scale", "1"}, ParseResult::ok},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& w : c.words) shown += w + " ";
        EXPECT_EQ(parse(c.words).result, c.result) << shown;
    }
}

TEST(Options, UsageTextNamesTheProgram) {
    testing::internal::CaptureStderr();
    print_usage("./mg");
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text.rfind("usage: ./mg [options]\n", 0), 0u);
    EXPECT_NE(text.find("  --input FILE          scripted input (see docs/running.md)\n"), std::string::npos);
    const std::string last = "  --mute                no sound from the window\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
}
