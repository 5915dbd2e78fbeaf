// Runs a program with arguments (no shell) and waits for it.
#pragma once

#include <string>
#include <vector>

namespace tools {

// Returns the program's exit status, or -1 (with a message) when it could not be started or
// did not exit normally.
int run_process(const std::vector<std::string>& argv);

}  // namespace tools
