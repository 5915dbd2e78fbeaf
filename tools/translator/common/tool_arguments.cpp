/*
 * Builds a table of options, each paired with a function that stores its value, then walks the
 * command line and hands each argument to the first option of that name or else to the plain
 * handler. Options must be registered before parsing, and the variables they write to must outlive
 * it, since they are captured by reference.
 */
#include "tool_arguments.h"

#include <cstdio>

namespace tools {

ToolArguments& ToolArguments::value(const std::string& name, std::string& out) {
    // A lambda does not convert to std::string, so this picks the overload that takes a function.
    // A repeated option overwrites the earlier value.
    return value(name, [&out](const std::string& v) { out = v; });
}

ToolArguments& ToolArguments::values(const std::string& name, std::vector<std::string>& out) {
    return value(name, [&out](const std::string& v) { out.push_back(v); });
}

ToolArguments& ToolArguments::value(const std::string& name, std::function<void(const std::string&)> take) {
    options.push_back(Option{name, true, std::move(take)});
    return *this;
}

ToolArguments& ToolArguments::flag(const std::string& name, bool& out) {
    options.push_back(Option{name, false, [&out](const std::string&) { out = true; }});
    return *this;
}

namespace {

// Takes argv[i] (and its value); false when it is not the tool's.
bool take_argument(int& i, int argc, char** argv, const ToolArguments& arguments) {
    const std::string arg = argv[i];
    for (const ToolArguments::Option& option : arguments.options) {
        if (arg != option.name) continue;
        if (!option.takes_value) {
            option.take(std::string());
            return true;
        }
        if (i + 1 >= argc) return false;
        // Moves the caller's index past the value. The value is taken as it stands, even if it
        // looks like an option.
        option.take(argv[++i]);
        return true;
    }
    return arguments.plain && arguments.plain(arg);
}

}  // namespace

bool parse_tool_arguments(const char* tool, int argc, char** argv, const ToolArguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        // Kept before the call, which may advance i, so that the message names the argument
        // itself.
        const char* arg = argv[i];
        if (!take_argument(i, argc, argv, arguments)) {
            std::fprintf(stderr, "error: %s: unexpected argument '%s'\n", tool, arg);
            return false;
        }
    }
    return true;
}

}  // namespace tools
