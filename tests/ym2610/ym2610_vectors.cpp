// Replays the recorded YM2610 scenarios through the chip and compares every output frame.
// Usage: ym2610_vectors [folder] [--only NAME] [--show N]
// Every scenario in the folder runs; those listed in `claimed_exact` must match bit for bit
// (and be there), the others are reported.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/ym2610/ym2610.h"

namespace {

// Scenarios the chip reproduces exactly. This list only grows.
const char* const claimed_exact[] = {
    "ssg_tones",        "ssg_noise_mixer",  "ssg_envelope",       "fm_total_level", "fm_alg0",
    "fm_alg1",          "fm_alg2",          "fm_alg3",            "fm_alg4",        "fm_alg5",
    "fm_alg6",          "fm_alg7",          "fm_detune_multiple", "fm_env_fast",    "fm_env_slow",
    "fm_key_scaling",   "fm_lfo",           "fm_lfo_sens",        "fm_ssgeg",       "fm_ch3_special",
    "fm_panning",       "fm_pitch",         "fm_chords",          "adpcma_levels",  "adpcma_channels",
    "adpcma_addresses", "adpcma_flags",     "adpcmb_control",     "adpcmb_rates",   "mixed_music",
    "edge_misc",
};

// Decides whether a mismatch fails the whole run or is only printed.
bool is_claimed(const std::string& name) {
    for (const char* c : claimed_exact)
        if (name == c) return true;
    return false;
}

// Every `<name>.txt` in the folder's vectors/ with its output file is a scenario, in name order.
std::vector<std::string> scenarios_in(const std::string& dir) {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception; `main` then reports each claimed scenario as missing. The output file is not
    // looked for here: a scenario without one is still listed and fails to load in `run_scenario`.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/vectors", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Unpacks the whole file into `out`, replacing what it held. gzread returns 0 at the end and a
// negative number on an error, so the last `n` tells the two apart; after an error `out` may hold
// the part read so far.
bool read_gzip(const std::string& path, std::vector<uint8_t>& out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    uint8_t buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
    gzclose(f);
    return n == 0;
}

// Both ADPCM kinds read the same image, and addresses past its end give 0. The image is borrowed:
// it must be set before the first ADPCM read and outlive the host.
struct image_host final : ym2610_host {
    const std::vector<uint8_t>* image = nullptr;
    uint8_t read_sample_memory(ym_memory_kind kind, uint32_t address) override {
        if (kind != ym_memory_kind::adpcm_a && kind != ym_memory_kind::adpcm_b) return 0;
        return address < image->size() ? (*image)[address] : 0;
    }
};

// For 'w' the value is the byte to write, for 'r' the byte the chip is expected to return. A reset
// leaves offset and value at 0.
struct event {
    uint32_t frame;
    char kind;  // 'w', 'r' or 'x' (reset)
    unsigned offset;
    unsigned value;
};

// The header's frame count and output file name (`<name>.out.gz` when it names none), then
// the events.
bool load_events(const std::string& path, uint32_t& frames, std::string& output, std::vector<event>& events) {
    // `output` is changed only if the header names a file, so the caller puts the default name in
    // first. The result is false when the file cannot be opened or gives no frame count above 0.
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    char line[256];
    frames = 0;
    events.clear();
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == '#' || line[0] == '\n') continue;
        if (std::strncmp(line, "frames ", 7) == 0) {
            frames = static_cast<uint32_t>(std::strtoul(line + 7, nullptr, 10));
            continue;
        }
        char name[128];
        if (std::strncmp(line, "output ", 7) == 0 && std::sscanf(line + 7, "%127s", name) == 1) {
            output = name;
            continue;
        }
        // Event lines start with their frame number; any other header line is passed over.
        if (line[0] < '0' || line[0] > '9') continue;
        event e{};
        char word[16];
        unsigned off = 0, val = 0;
        // Frame and offset are decimal, the value is hexadecimal: "120 w 1 3f" fills four fields
        // and writes $3F to offset 1 before frame 120. "120 reset" fills two, which is enough for
        // a reset only. That word is tested first because the other kinds are told by their first
        // letter, and it too starts with 'r'.
        int n = std::sscanf(line, "%u %15s %u %x", &e.frame, word, &off, &val);
        if (n >= 2 && std::strcmp(word, "reset") == 0) {
            e.kind = 'x';
        } else if (n == 4 && (word[0] == 'w' || word[0] == 'r')) {
            e.kind = word[0];
            e.offset = off;
            e.value = val;
        } else {
            continue;
        }
        events.push_back(e);
    }
    std::fclose(f);
    return frames > 0;
}

// UINT32_MAX in a `first_` field means no difference so far. `loaded` separates a scenario that
// could not be read from one that ran and matched nothing.
struct result {
    uint32_t frames = 0, matching = 0, first_diff = UINT32_MAX;
    uint32_t read_mismatches = 0, first_read_frame = UINT32_MAX;
    bool loaded = false;
};

result run_scenario(const std::string& dir, const std::string& name, const std::vector<uint8_t>& image,
                    int show) {
    result r;
    uint32_t frames;
    std::vector<event> events;
    std::vector<uint8_t> expected;
    std::string output = name + ".out.gz";
    // The order matters: `load_events` sets the frame count and may replace the output name that
    // `read_gzip` then opens. Each frame is three 32-bit values, so 1000 frames need exactly 12000
    // bytes; the size check keeps the copy in the frame loop inside the buffer.
    if (!load_events(dir + "/vectors/" + name + ".txt", frames, output, events) ||
        !read_gzip(dir + "/vectors/" + output, expected) || expected.size() != frames * 12u)
        return r;
    r.loaded = true;
    r.frames = frames;
    image_host host;
    host.image = &image;
    ym2610 chip(host, 0x36);
    chip.set_fidelity(ym_fidelity::medium);
    chip.reset();
    size_t next = 0;
    int shown = 0;
    for (uint32_t f = 0; f < frames; ++f) {
        // Events of frame f take effect before that frame is generated, in file order. `next` only
        // moves forward, so the file must list its events by rising frame number: an event whose
        // frame has already passed would hold up all those after it.
        for (; next < events.size() && events[next].frame == f; ++next) {
            const event& e = events[next];
            if (e.kind == 'w') {
                chip.write(e.offset, static_cast<uint8_t>(e.value));
            } else if (e.kind == 'r') {
                unsigned got = chip.read(e.offset);
                if (got != e.value) {
                    if (r.read_mismatches++ == 0) r.first_read_frame = f;
                    // Read and frame differences share the one limit of `show` lines; beyond it
                    // they are still counted.
                    if (shown < show) {
                        std::printf("  read frame %u offset %u: expected %02x got %02x\n", f, e.offset,
                                    e.value, got);
                        ++shown;
                    }
                }
            } else {
                chip.reset();
            }
        }
        ym2610_output o;
        chip.generate(&o, 1);
        int32_t want[3];
        // The recording holds left, right and SSG in this machine's byte order; copying them out
        // avoids reading integers through a byte pointer.
        std::memcpy(want, &expected[f * 12u], 12);
        if (o.left == want[0] && o.right == want[1] && o.ssg == want[2]) {
            ++r.matching;
        } else {
            if (r.first_diff == UINT32_MAX) r.first_diff = f;
            if (shown < show) {
                std::printf("  frame %u: expected %d %d %d got %d %d %d\n", f, want[0], want[1], want[2],
                            o.left, o.right, o.ssg);
                ++shown;
            }
        }
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = MG_TESTDATA_DIR "/ym2610";
    std::string only;
    int show = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
        else if (std::strcmp(argv[i], "--show") == 0 && i + 1 < argc) show = std::atoi(argv[++i]);
        else dir = argv[i];
    }
    std::vector<uint8_t> image;
    // The memory image stands for the whole set of recordings: without it the run counts as
    // skipped and returns 0, even though scenarios are claimed.
    if (!read_gzip(dir + "/memory/std1.bin.gz", image)) {
        std::printf("skipped: YM2610 test vectors not found in %s\n", dir.c_str());
        return 0;
    }
    int failed_claims = 0, exact = 0, run = 0;
    std::vector<std::string> names = scenarios_in(dir);
    // A claimed scenario that is not in the folder counts as failed.
    for (const char* claimed : claimed_exact) {
        if (std::find(names.begin(), names.end(), claimed) != names.end()) continue;
        // With `--only`, other claimed scenarios that are absent do not count as failures.
        if (!only.empty() && only != claimed) continue;
        std::printf("%-20s missing [claimed, FAILED]\n", claimed);
        ++failed_claims;
    }
    for (const std::string& name : names) {
        if (!only.empty() && only != name) continue;
        result r = run_scenario(dir, name, image, show);
        ++run;
        if (!r.loaded) {
            std::printf("%-20s missing or unreadable\n", name.c_str());
            if (is_claimed(name)) ++failed_claims;
            continue;
        }
        // Matching sound is not enough: one differing register read also makes a scenario inexact.
        bool ok = r.matching == r.frames && r.read_mismatches == 0;
        exact += ok;
        std::printf("%-20s %6u/%6u frames exact", name.c_str(), r.matching, r.frames);
        if (r.first_diff != UINT32_MAX) std::printf(", first difference at frame %u", r.first_diff);
        if (r.read_mismatches)
            std::printf(", %u reads differ (first at frame %u)", r.read_mismatches, r.first_read_frame);
        std::printf("%s\n", is_claimed(name) ? (ok ? " [claimed]" : " [claimed, FAILED]") : "");
        if (is_claimed(name) && !ok) ++failed_claims;
    }
    std::printf("%d of %d scenarios exact\n", exact, run);
    // Only claimed scenarios decide the exit code; differences in the others show up in the
    // printed lines and the total.
    return failed_claims ? 1 : 0;
}
