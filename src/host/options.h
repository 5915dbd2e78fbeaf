// The command line: the options record, its parser and the usage text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "machine/render.h"

constexpr int MAX_SCREENSHOTS = 64;
// The scale is used as given, up to the largest whose window width, scale x 320, is still a
// number SDL takes (an int); a window SDL cannot make is SDL's error.
constexpr int32_t MIN_SCALE = 1;
constexpr int32_t MAX_SCALE = INT32_MAX / FRAME_WIDTH;

struct ScreenshotRequest {
    int64_t frame;  // 0-based
    const char* path;
};

// Text fields point into the command-line words themselves.
struct DriverOptions {
    const char* rom_path;
    const char* bios_path;  // after parsing, never null
    const char* bios;
    const char* record;
    int64_t frames;  // -1 (no --frames, or a negative count): until a quit
    const char* input;
    const char* dump_misses;
    const char* wav;
    int32_t scale;
    bool headless;
    bool interp;
    bool verify;
    bool fullscreen;
    bool mute;
    ScreenshotRequest screenshots[MAX_SCREENSHOTS];
    int32_t screenshot_count;
};

enum class ParseResult {
    ok,
    usage_error,  // the caller prints the error line and the usage text; exit status 2
    help,         // --help or -h: the usage text, exit status 0
};

// Fills options from argv[1..argc-1]; prints nothing. On a usage error, error (when given)
// says in one line, without "error: " and the line feed, what is wrong; values in it are
// escaped.
ParseResult parse_options(int argc, char** argv, DriverOptions* options,
                          std::string* error = nullptr);
// The usage text with the program's name (escaped) in its first line. 0, or -1 when it could
// not be written (out is a standard stream that was closed at start included).
int print_usage(FILE* out, const char* program);
