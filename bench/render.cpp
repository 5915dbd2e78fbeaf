// Full frames of a busy scene: 96 sprites on every line (among 381 examined) and a text
// layer with a tile in every cell. One iteration is one 224-line frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/render.h"
#include "machine/video.h"

namespace {

void build_busy_scene() {
    std::mt19937 random(12345);
    std::vector<uint8_t> sprites(4096 * SPRITE_TILE_BYTES);
    for (uint8_t& b : sprites) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> fix(4096 * FIX_TILE_BYTES);
    for (uint8_t& b : fix) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> board_fix(BOARD_FIX_ROM_BYTES);
    for (uint8_t& b : board_fix) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> zoom(ZOOM_ROM_BYTES);
    for (int v = 0; v < 256; ++v)
        for (int r = 0; r < 256; ++r) zoom[v * 256 + r] = static_cast<uint8_t>(r * (v + 1) / 256);
    gfx_convert(sprites.data(), sprites.size(), fix.data(), fix.size(), board_fix.data(),
                zoom.data(), 0);
    for (int i = 0; i < PALETTE_COLOURS; ++i) palette_write(0x400000 + 2 * i, static_cast<uint16_t>(random()));

    video_reset();
    uint16_t* vram = video_state.vram;
    // Every fourth sprite is a full-height column: 96 of them cover every line; the ones
    // between are absent and only examined. A few use shrink, flips and wrap-around.
    for (int n = 0; n < 381; n += 4) {
        uint32_t x = (static_cast<uint32_t>(n) * 3 + 500) & 0x1FF;
        if (x >= 320 && x <= 496) x -= 200;
        uint32_t hshrink = n % 12 == 0 ? static_cast<uint32_t>(n / 4) % 16 : 15;
        uint32_t vshrink = n % 8 == 0 ? 255 : 200;
        vram[0x8000 + n] = static_cast<uint16_t>(hshrink << 8 | vshrink);
        vram[0x8200 + n] = static_cast<uint16_t>(496 << 7 | 32);
        vram[0x8400 + n] = static_cast<uint16_t>(x << 7);
        for (int ti = 0; ti < 32; ++ti) {
            vram[64 * n + 2 * ti] = static_cast<uint16_t>(random() & 0xFFF);
            vram[64 * n + 2 * ti + 1] = static_cast<uint16_t>((random() & 0xFF) << 8 | (random() & 3));
        }
    }
    for (int c = 0; c < 40; ++c)
        for (int row = 0; row < 32; ++row)
            vram[0x7000 + c * 32 + row] = static_cast<uint16_t>(random() & 0xFFFF);
    ++video_state.sprite_control_version;
}

void render_frame(benchmark::State& state) {
    build_busy_scene();
    for (auto _ : state) {
        for (int line = 0; line < FRAME_HEIGHT; ++line)
            render_line(line, framebuffer + line * FRAME_WIDTH);
        benchmark::DoNotOptimize(framebuffer);
        benchmark::ClobberMemory();
    }
    state.SetLabel("one 320x224 frame, 96 sprites per line, full text layer");
    gfx_free();
}

BENCHMARK(render_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
