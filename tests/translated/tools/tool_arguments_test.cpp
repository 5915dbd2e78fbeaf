// The build tools' command lines: options with a value, repeated options, options that stand
// alone and plain arguments, and the one line that refuses anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tool_arguments.h"

namespace {

struct Parsed {
    bool ok;
    std::string error;
    std::string prog;
    std::vector<std::string> lists;
    bool force = false;
    std::vector<std::string> plain;
};

// A tool with --prog VALUE, --list VALUE (repeatable), --force and plain arguments that are not
// empty and do not start with '-'.
Parsed parse(std::vector<std::string> args) {
    Parsed parsed{};
    tools::ToolArguments arguments;
    arguments.value("--prog", parsed.prog).values("--list", parsed.lists).flag("--force", parsed.force);
    arguments.plain = [&](const std::string& arg) {
        if (arg.empty() || arg[0] == '-') return false;
        parsed.plain.push_back(arg);
        return true;
    };
    args.insert(args.begin(), "mg_tool");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    parsed.ok = tools::parse_tool_arguments("mg_tool", static_cast<int>(argv.size()), argv.data(), arguments);
    parsed.error = testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(ToolArguments, StoresEachOptionAndRefusesAnythingElseInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when taken
        const char* prog;
        std::vector<std::string> lists;
        bool force;
        std::vector<std::string> plain;
    };
    const Case cases[] = {
        {{}, "", "", {}, false, {}},
        {{"--prog", "p.bin", "a.s", "--list", "one", "--force", "--list", "two", "b.s"},
         "", "p.bin", {"one", "two"}, true, {"a.s", "b.s"}},
        {{"--prog", "first", "--prog", "second"}, "", "second", {}, false, {}},
        // A value may look like an option: it is the next argument, whatever it holds.
        {{"--prog", "--force"}, "", "--force", {}, false, {}},
        {{"--prog"}, "error: mg_tool: unexpected argument '--prog'\n", "", {}, false, {}},
        {{"a.s", "--list"}, "error: mg_tool: unexpected argument '--list'\n", "", {}, false, {"a.s"}},
        {{"--unknown", "a.s"}, "error: mg_tool: unexpected argument '--unknown'\n", "", {}, false, {}},
        {{"", "--force"}, "error: mg_tool: unexpected argument ''\n", "", {}, false, {}},
        {{"--force=1"}, "error: mg_tool: unexpected argument '--force=1'\n", "", {}, false, {}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        Parsed parsed = parse(c.args);
        EXPECT_EQ(parsed.ok, std::string(c.error).empty());
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.prog, c.prog);
        EXPECT_EQ(parsed.lists, c.lists);
        EXPECT_EQ(parsed.force, c.force);
        EXPECT_EQ(parsed.plain, c.plain);
    }
}

TEST(ToolArguments, WithoutPlainArgumentsEveryOtherArgumentIsRefused) {
    std::string prog;
    tools::ToolArguments arguments;
    arguments.value("--prog", prog);
    std::string tool = "mg_tool", file = "a.s";
    char* argv[] = {tool.data(), file.data()};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(tools::parse_tool_arguments("mg_tool", 2, argv, arguments));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: mg_tool: unexpected argument 'a.s'\n");
}

}  // namespace
