// How much faster than real time the YM2610 renders a busy scene: four FM channels with
// vibrato and tremolo, three SSG tones with the envelope, six ADPCM-A voices and ADPCM-B.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "machine/corvane_ym.h"
#include "machine/timing.h"

namespace {

constexpr size_t SCENE_SECONDS = 60;

// Uses ports 0 and 1 for bank 0, ports 2 and 3 for bank 1. The address goes first, since it picks
// the register that takes the data.
void reg(unsigned bank, uint8_t address, uint8_t data) {
    ym_write(bank * 2, address);
    ym_write(bank * 2 + 1, data);
}

void start_busy_scene(const std::vector<uint8_t>& samples) {
    const uint8_t* region = samples.data();
    size_t size = samples.size();
    ym_create(&region, &size, 1);
    reg(0, 0x22, 0x0b);  // LFO on
    const uint8_t channel_keys[4] = {1, 2, 5, 6};
    // k of 0 to 3 gives bank 0 channels 1 and 2, then bank 1 channels 1 and 2; the key-on register
    // numbers these 1, 2, 5 and 6.
    for (unsigned k = 0; k < 4; ++k) {
        unsigned bank = k / 2, ch = 1 + k % 2;
        // A channel's four operators lie 4 registers apart, so channel 1's levels are at 0x41,
        // 0x45, 0x49 and 0x4d, with attenuations 0, 8, 16 and 24.
        for (unsigned slot = 0; slot < 16; slot += 4) {
            reg(bank, static_cast<uint8_t>(0x30 + slot + ch), 0x21);
            reg(bank, static_cast<uint8_t>(0x40 + slot + ch), static_cast<uint8_t>(slot * 2));
            reg(bank, static_cast<uint8_t>(0x50 + slot + ch), 0x1f);
            reg(bank, static_cast<uint8_t>(0x60 + slot + ch), 0x85);
            reg(bank, static_cast<uint8_t>(0x70 + slot + ch), 0x02);
            reg(bank, static_cast<uint8_t>(0x80 + slot + ch), 0x2f);
        }
        // Feedback 6 with algorithms 3 to 6, so that each channel connects its operators
        // differently.
        reg(bank, static_cast<uint8_t>(0xb0 + ch), static_cast<uint8_t>(0x30 | (k + 3)));
        reg(bank, static_cast<uint8_t>(0xb4 + ch), 0xf5);
        // The high byte (block and top frequency bits) is only latched; the write to 0xa0 that
        // follows puts both into effect.
        reg(bank, static_cast<uint8_t>(0xa4 + ch), static_cast<uint8_t>(0x20 + k * 4));
        reg(bank, static_cast<uint8_t>(0xa0 + ch), 0x6a);
        // Key-on for all four operators, last, once the channel is set up. This register is in
        // bank 0 for both banks' channels.
        reg(0, 0x28, static_cast<uint8_t>(0xf0 | channel_keys[k]));
    }
    // Register 8's 0x10 hands the first tone's level to the envelope; the other two have fixed
    // levels 12 and 10. Writing the shape, register 13, restarts the envelope, so it comes after
    // the period.
    const uint8_t ssg[][2] = {{0, 0x40}, {2, 0x90}, {4, 0xf0}, {6, 0x0c}, {7, 0x30}, {8, 0x10},
                              {9, 0x0c}, {10, 0x0a}, {11, 0x00}, {12, 0x02}, {13, 0x0e}};
    for (const auto& w : ssg) reg(0, w[0], w[1]);
    for (uint8_t v = 0; v < 6; ++v) {
        // Addresses count 256-byte units, so each voice has 640 KB of its own; the last ends at
        // unit 0x3bff, inside the 4 MB of samples.
        uint16_t start = static_cast<uint16_t>(v * 0x0a00), end = static_cast<uint16_t>(start + 0x09ff);
        reg(1, static_cast<uint8_t>(0x10 + v), start & 0xff);
        reg(1, static_cast<uint8_t>(0x18 + v), static_cast<uint8_t>(start >> 8));
        reg(1, static_cast<uint8_t>(0x20 + v), end & 0xff);
        reg(1, static_cast<uint8_t>(0x28 + v), static_cast<uint8_t>(end >> 8));
        reg(1, static_cast<uint8_t>(0x08 + v), 0xdc);
    }
    reg(1, 0x01, 0x38);
    // Starts all six voices at once, after their addresses and levels are in place.
    reg(1, 0x00, 0x3f);
    // Units 0 to 0x0fff are the first 1 MB. The control write to 0x10 is last because it starts
    // playback, with repeat on.
    const uint8_t delta_t[][2] = {{0x11, 0xc0}, {0x12, 0x00}, {0x13, 0x00}, {0x14, 0xff}, {0x15, 0x0f},
                                  {0x19, 0x9b}, {0x1a, 0x65}, {0x1b, 0xc0}, {0x10, 0x90}};
    for (const auto& w : delta_t) reg(0, w[0], w[1]);
}

void BM_ym2610_busy_scene(benchmark::State& state) {
    std::vector<uint8_t> samples(0x400000);
    // The fixed seed gives the same noise in every run; the top byte is taken because the low bits
    // of such a generator repeat after short periods.
    uint32_t x = 1;
    for (uint8_t& b : samples) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    std::vector<YmFrame> buffer(1024);
    for (auto _ : state) {
        start_busy_scene(samples);
        size_t left = SCENE_SECONDS * AUDIO_FRAMES_PER_SECOND;
        while (left) {
            // The last piece may be shorter than the buffer, so that exactly SCENE_SECONDS of
            // audio is rendered.
            size_t n = left < buffer.size() ? left : buffer.size();
            ym_generate(buffer.data(), n);
            left -= n;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    // Seconds of audio per second of processor time: the ratio to real time.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(SCENE_SECONDS * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ym2610_busy_scene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
