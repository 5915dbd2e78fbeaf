// Text from outside the program (file names, words of a file) as it can be shown on a terminal.
#pragma once

#include <cstddef>
#include <string>

// The bytes with control characters, bytes of $80 and above (a lone $9B starts a control
// sequence on some terminals) and the backslash written as escapes (\xNN, \\), so that no byte
// acts on the terminal or splits a message's line. At most max_bytes of the text are shown,
// followed by "..." when there were more.
std::string shown_text(const char* bytes, size_t length, size_t max_bytes = static_cast<size_t>(-1));
// A NUL-terminated name, whole.
std::string shown_name(const char* name);
