#include "host/options.h"

#include <cstdio>
#include <cstring>

#include "core/shown_text.h"

namespace {

enum class Option {
    rom_path, bios_path, bios, record, frames, screenshot, input, dump_misses, scale, wav,
    headless, interp, verify, fullscreen, mute,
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
    {"--bios", Option::bios, Value::file},             {"--record", Option::record, Value::file},
    {"--frames", Option::frames, Value::number},       {"--screenshot", Option::screenshot, Value::file},
    {"--input", Option::input, Value::file},           {"--dump-misses", Option::dump_misses, Value::file},
    {"--scale", Option::scale, Value::number},         {"--wav", Option::wav, Value::file},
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

// A whole decimal number of digits alone, from min to max; a sign, blanks, a fraction, an
// exponent, a base prefix or any other character makes it none (not_whole).
Number read_whole_number(const char* text, size_t length, int64_t min, int64_t max, int64_t* out) {
    if (length == 0) return Number::not_whole;
    int64_t value = 0;
    bool too_large = false;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return Number::not_whole;
        int digit = text[i] - '0';
        if (too_large || value > (max - digit) / 10) {
            too_large = true;
            continue;
        }
        value = value * 10 + digit;
    }
    if (too_large) return Number::too_large;
    if (value < min) return Number::too_small;
    *out = value;
    return Number::ok;
}

Number read_whole_number(const char* text, int64_t min, int64_t max, int64_t* out) {
    return read_whole_number(text, std::strlen(text), min, max, out);
}

// The field of an option that names a file the run writes, or null.
const char** output_field(DriverOptions* o, Option option) {
    switch (option) {
    case Option::record: return &o->record;
    case Option::wav: return &o->wav;
    case Option::dump_misses: return &o->dump_misses;
    default: return nullptr;
    }
}

std::string quoted(const char* value) {
    std::string text(1, '\'');
    text += shown_name(value);
    text += '\'';
    return text;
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
        const OptionName* found = find_option(word);
        if (!found) {
            if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0)
                return ParseResult::help;
            return usage_error("unknown option " + quoted(word));
        }
        const char* value = nullptr;
        if (found->value != Value::none) {
            if (i + 1 == argc) return usage_error(std::string(found->name) + " needs a value");
            value = argv[++i];
            // An empty folder would read from the root folder; an empty file name names nothing.
            if (!*value && found->value == Value::folder)
                return usage_error(std::string(found->name) + " needs a folder, not ''");
            if (!*value && found->value == Value::file)
                return usage_error(std::string(found->name) + " needs a file name, not ''");
        }
        // A run writes one file of each kind: a second name would leave the first unwritten.
        const char** output = output_field(&o, found->option);
        if (output && *output)
            return usage_error(std::string(found->name) + " can be given once, not for both " +
                               quoted(*output) + " and " + quoted(value));
        switch (found->option) {
        case Option::rom_path: o.rom_path = value; break;
        case Option::bios_path: o.bios_path = value; break;
        case Option::bios: o.bios = value; break;
        case Option::record: o.record = value; break;
        case Option::frames:
            switch (read_whole_number(value, 0, INT64_MAX, &o.frames)) {
            case Number::ok: break;
            case Number::too_large:
                return usage_error("--frames " + quoted(value) + " is too large; the largest is " +
                                   std::to_string(INT64_MAX));
            case Number::not_whole:
            case Number::too_small:
                return usage_error("--frames needs a whole number of frames, not " + quoted(value));
            }
            break;
        case Option::input: o.input = value; break;
        case Option::dump_misses: o.dump_misses = value; break;
        case Option::wav: o.wav = value; break;
        case Option::scale: {
            // A scale outside the range would make a window no display can hold, or an
            // overflowing size.
            int64_t scale = 0;
            if (read_whole_number(value, MIN_SCALE, MAX_SCALE, &scale) != Number::ok)
                return usage_error("--scale needs a whole number from 1 to 16, not " + quoted(value));
            o.scale = static_cast<int32_t>(scale);
            break;
        }
        case Option::screenshot: {
            const char* colon = std::strchr(value, ':');
            if (!colon) return usage_error("--screenshot needs FRAME:FILE, not " + quoted(value));
            int64_t frame = 0;
            switch (read_whole_number(value, static_cast<size_t>(colon - value), 0, INT64_MAX, &frame)) {
            case Number::ok: break;
            case Number::too_large:
                return usage_error("--screenshot frame " + quoted(std::string(value, colon).c_str()) +
                                   " is too large; the largest is " + std::to_string(INT64_MAX));
            case Number::not_whole:
            case Number::too_small:
                return usage_error("--screenshot needs a whole frame number before the ':', not " +
                                   quoted(value));
            }
            if (!colon[1])
                return usage_error("--screenshot needs a file name after the ':', not " + quoted(value));
            if (o.screenshot_count == MAX_SCREENSHOTS)
                return usage_error("at most 64 --screenshot requests can be made");
            o.screenshots[o.screenshot_count++] = ScreenshotRequest{frame, colon + 1};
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
                 "  --mute                no sound to the audio device\n"
                 "  --help, -h            this text\n",
                 shown_name(program ? program : "marrowgate").c_str());
    // A full disk: the text did not arrive. (A pipe closed by its reader ends the program with
    // SIGPIPE before this, as it ends any other program that writes into it.)
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : -1;
}
