#include "host/options.h"

#include <cstdio>
#include <cstring>

#include "core/shown_text.h"
#include "host/output/table.h"
#include "host/standard_streams.h"

namespace {

// The options that name no output; those that do are rows of the output table.
enum class Option {
    rom_path, bios_path, bios, frames, input, scale, headless, interp, verify, fullscreen, mute,
};

// What an option's value is: a flag has none, the text ones must not be empty.
enum class Value { none, folder, file, number };

struct OptionName {
    const char* name;
    Option option;
    Value value;
};

constexpr OptionName option_names[] = {
    {"--rom-path", Option::rom_path, Value::folder},   {"--bios-path", Option::bios_path, Value::folder},
    {"--bios", Option::bios, Value::file},             {"--frames", Option::frames, Value::number},
    {"--input", Option::input, Value::file},           {"--scale", Option::scale, Value::number},
    {"--headless", Option::headless, Value::none},     {"--interp", Option::interp, Value::none},
    {"--verify", Option::verify, Value::none},         {"--fullscreen", Option::fullscreen, Value::none},
    {"--mute", Option::mute, Value::none},
};

const OptionName* find_option(const char* word) {
    for (const OptionName& o : option_names)
        if (std::strcmp(word, o.name) == 0) return &o;
    return nullptr;
}

enum class Number { ok, not_whole, too_large, too_small };

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole decimal number from min to max: blanks, a sign, then digits alone. No digit, or any
// other character (a blank after the sign or the digits, a fraction, an exponent, a base
// prefix) makes it none (not_whole): read as a prefix, "5x" or "1e3" would be a number nobody
// wrote.
Number read_whole_number(const char* text, size_t length, int64_t min, int64_t max, int64_t* out) {
    size_t i = 0;
    while (i < length && is_blank(text[i])) ++i;
    bool negative = i < length && text[i] == '-';
    if (i < length && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == length) return Number::not_whole;
    // The largest magnitude on this side of zero that the range holds.
    uint64_t limit = 0;
    if (negative && min < 0) limit = uint64_t{0} - static_cast<uint64_t>(min);
    if (!negative && max > 0) limit = static_cast<uint64_t>(max);
    uint64_t magnitude = 0;
    bool beyond = false;
    for (; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return Number::not_whole;
        uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (beyond || digit > limit || magnitude > (limit - digit) / 10) beyond = true;
        else magnitude = magnitude * 10 + digit;
    }
    if (beyond) return negative ? Number::too_small : Number::too_large;
    int64_t value = negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
    if (value < min) return Number::too_small;
    if (value > max) return Number::too_large;
    *out = value;
    return Number::ok;
}

Number read_whole_number(const char* text, int64_t min, int64_t max, int64_t* out) {
    return read_whole_number(text, std::strlen(text), min, max, out);
}

std::string quoted(const char* value) {
    std::string text(1, '\'');
    text += shown_name(value);
    text += '\'';
    return text;
}

// A --screenshot FRAME:FILE request added to o; empty, or the usage error.
std::string add_screenshot(const char* value, DriverOptions* o) {
    const char* colon = std::strchr(value, ':');
    if (!colon) return "--screenshot needs FRAME:FILE, not " + quoted(value);
    int64_t frame = 0;
    std::string frame_text(value, colon);
    switch (read_whole_number(value, frame_text.size(), 0, INT64_MAX, &frame)) {
    case Number::ok: break;
    case Number::too_large:
        return "--screenshot frame " + quoted(frame_text.c_str()) + " is too large; the largest is " +
               std::to_string(INT64_MAX);
    case Number::too_small:
        // No run reaches it: the request would be dropped without a word.
        return "--screenshot frame " + quoted(frame_text.c_str()) + " is before the first frame, 0";
    case Number::not_whole:
        return "--screenshot needs a whole frame number before the ':', not " + quoted(value);
    }
    if (!colon[1]) return "--screenshot needs a file name after the ':', not " + quoted(value);
    if (o->screenshot_count == MAX_SCREENSHOTS) return "at most 64 --screenshot requests can be made";
    o->screenshots[o->screenshot_count++] = ScreenshotRequest{frame, colon + 1};
    return {};
}

// An output option's value taken into o; empty, or the usage error.
std::string add_output(const OutputKind& kind, const char* value, DriverOptions* o) {
    if (!kind.file) return add_screenshot(value, o);
    // A later name replaces an earlier one, as for every option that takes a value.
    o->*kind.file = value;
    return {};
}

// The options whose file is simply opened (the script read, the WAV file written): an empty name
// is a file that cannot be opened, found where it is opened.
bool opened_as_named(const OptionName* option, const OutputKind* output) {
    if (output) return std::strcmp(output->option, "--wav") == 0;
    return option->option == Option::input;
}

}  // namespace

ParseResult parse_options(int argc, char** argv, DriverOptions* options, std::string* error) {
    auto usage_error = [&](std::string text) {
        if (error) *error = std::move(text);
        return ParseResult::usage_error;
    };
    DriverOptions o{};
    o.rom_path = "roms";
    o.bios = "sysmain.rom";
    o.frames = -1;
    o.scale = 3;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        const OutputKind* output = find_output_kind(word);
        const OptionName* found = output ? nullptr : find_option(word);
        if (!output && !found) {
            if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0)
                return ParseResult::help;
            return usage_error("unknown option " + quoted(word));
        }
        const char* name = output ? output->option : found->name;
        Value value_kind = output ? Value::file : found->value;
        const char* value = nullptr;
        if (value_kind != Value::none) {
            if (i + 1 == argc) return usage_error(std::string(name) + " needs a value");
            value = argv[++i];
            // An empty folder would read from the root folder; an empty file name names nothing.
            // The script and the WAV file are opened as named, and '' fails there as any name
            // that cannot be opened does.
            if (!*value && value_kind == Value::folder)
                return usage_error(std::string(name) + " needs a folder, not ''");
            if (!*value && value_kind == Value::file && !opened_as_named(found, output))
                return usage_error(std::string(name) + " needs a file name, not ''");
        }
        if (output) {
            std::string error_text = add_output(*output, value, &o);
            if (!error_text.empty()) return usage_error(std::move(error_text));
            continue;
        }
        switch (found->option) {
        case Option::rom_path: o.rom_path = value; break;
        case Option::bios_path: o.bios_path = value; break;
        case Option::bios: o.bios = value; break;
        case Option::frames:
            // A negative count runs until a quit, as without --frames, however many digits it
            // has; "-0" is 0.
            switch (read_whole_number(value, INT64_MIN, INT64_MAX, &o.frames)) {
            case Number::ok:
                if (o.frames < 0) o.frames = -1;
                break;
            case Number::too_small: o.frames = -1; break;
            case Number::too_large:
                return usage_error("--frames " + quoted(value) + " is too large; the largest is " +
                                   std::to_string(INT64_MAX));
            case Number::not_whole:
                return usage_error("--frames needs a whole number of frames, not " + quoted(value));
            }
            break;
        case Option::input: o.input = value; break;
        case Option::scale: {
            int64_t scale = 0;
            switch (read_whole_number(value, MIN_SCALE, MAX_SCALE, &scale)) {
            case Number::ok: break;
            case Number::too_large:
                return usage_error("--scale " + quoted(value) + " is too large: its window would be wider than " +
                                   std::to_string(INT32_MAX) + " pixels; the largest is " +
                                   std::to_string(MAX_SCALE));
            case Number::not_whole:
            case Number::too_small:
                return usage_error("--scale needs a whole number from 1, not " + quoted(value));
            }
            o.scale = static_cast<int32_t>(scale);
            break;
        }
        case Option::headless: o.headless = true; break;
        case Option::interp: o.interp = true; break;
        case Option::verify: o.verify = true; break;
        case Option::fullscreen: o.fullscreen = true; break;
        case Option::mute: o.mute = true; break;
        }
    }
    if (!o.bios_path) o.bios_path = o.rom_path;
    *options = o;
    return ParseResult::ok;
}

int print_usage(FILE* out, const char* program) {
    std::fprintf(out,
                 "usage: %s [options]\n"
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
                 "  --mute                no sound from the window\n",
                 shown_name(program ? program : "marrowgate").c_str());
    // A full disk, a pipe whose reader has gone, or the /dev/null put in place of a stream that
    // was closed: the text did not arrive.
    return std::fflush(out) == 0 && !std::ferror(out) && !closed_at_start(fileno(out)) ? 0 : -1;
}
