#include "host/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Option {
    rom_path, bios_path, bios, record, frames, screenshot, input, dump_misses, scale, wav,
    headless, interp, verify, fullscreen, mute,
};

struct OptionName {
    const char* name;
    Option option;
    bool takes_value;
};

constexpr OptionName option_names[] = {
    {"--rom-path", Option::rom_path, true},     {"--bios-path", Option::bios_path, true},
    {"--bios", Option::bios, true},             {"--record", Option::record, true},
    {"--frames", Option::frames, true},         {"--screenshot", Option::screenshot, true},
    {"--input", Option::input, true},           {"--dump-misses", Option::dump_misses, true},
    {"--scale", Option::scale, true},           {"--wav", Option::wav, true},
    {"--headless", Option::headless, false},    {"--interp", Option::interp, false},
    {"--verify", Option::verify, false},        {"--fullscreen", Option::fullscreen, false},
    {"--mute", Option::mute, false},
};

const OptionName* find_option(const char* word, bool has_value) {
    for (const OptionName& o : option_names)
        if (std::strcmp(word, o.name) == 0 && (!o.takes_value || has_value)) return &o;
    return nullptr;
}

// Signed decimal by strtol's rules: blanks and a sign allowed, stops at the first other
// character, no digits gives 0, out of range saturates.
long read_number(const char* text) { return std::strtol(text, nullptr, 10); }

}  // namespace

ParseResult parse_options(int argc, char** argv, DriverOptions* options) {
    DriverOptions o{};
    o.rom_path = "roms";
    o.bios = "sysmain.rom";
    o.frames = -1;
    o.scale = 3;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        bool has_value = i + 1 < argc;
        const OptionName* found = find_option(word, has_value);
        if (!found) {
            if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0)
                return ParseResult::help;
            return ParseResult::usage_error;
        }
        const char* value = found->takes_value ? argv[++i] : nullptr;
        switch (found->option) {
        case Option::rom_path: o.rom_path = value; break;
        case Option::bios_path: o.bios_path = value; break;
        case Option::bios: o.bios = value; break;
        case Option::record: o.record = value; break;
        case Option::frames: o.frames = read_number(value); break;
        case Option::input: o.input = value; break;
        case Option::dump_misses: o.dump_misses = value; break;
        case Option::wav: o.wav = value; break;
        case Option::scale: {
            // A scale outside the range would make a window no display can hold, or an
            // overflowing size.
            long scale = read_number(value);
            if (scale < MIN_SCALE || scale > MAX_SCALE) return ParseResult::usage_error;
            o.scale = static_cast<int32_t>(scale);
            break;
        }
        case Option::screenshot: {
            const char* colon = std::strchr(value, ':');
            if (!colon || o.screenshot_count == MAX_SCREENSHOTS) return ParseResult::usage_error;
            o.screenshots[o.screenshot_count++] = ScreenshotRequest{read_number(value), colon + 1};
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

void print_usage(const char* program) {
    std::fprintf(stderr,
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
                 program ? program : "marrowgate");
}
