// The command line of a build tool: options that take the next argument as their value, options
// that stand alone, and plain arguments, each handed to what the tool stores it in.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

struct ToolArguments {
    struct Option {
        std::string name;  // "--prog"
        bool takes_value;
        std::function<void(const std::string&)> take;  // the value, or "" for one that stands alone
    };
    std::vector<Option> options;
    // Takes an argument that is no option; false refuses it. None: every such argument is refused.
    std::function<bool(const std::string&)> plain;

    ToolArguments& value(const std::string& name, std::string& out);
    // An option that may be given again: each value is added.
    ToolArguments& values(const std::string& name, std::vector<std::string>& out);
    ToolArguments& value(const std::string& name, std::function<void(const std::string&)> take);
    ToolArguments& flag(const std::string& name, bool& out);
};

// Reads argv[1..argc-1]. An argument that is neither an option nor a plain argument the tool
// takes, or an option whose value is missing, is reported as
// "error: TOOL: unexpected argument 'ARG'" and makes it false.
bool parse_tool_arguments(const char* tool, int argc, char** argv, const ToolArguments& arguments);

}  // namespace tools
