// The count of render input changes, by which the driver keeps lines that would be drawn the
// same again: every change of what a line shows counts, a write of what is already there does
// not.
#include "machine/render_inputs.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/cpu_state.h"
#include "machine/addresses.h"
#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/video.h"

namespace {

void write_vram(uint16_t address, uint16_t value) {
    video_reg_write(VRAM_ADDRESS, address);
    video_reg_write(VRAM_DATA, value);
}

TEST(RenderInputs, ChangesOfWhatIsDrawnCountWritesOfTheSameValueDoNot) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool counts;
    };
    const Case cases[] = {
        {"a text-layer word changed", [] { write_vram(0x7000, 0x1234); }, true},
        {"the same word again", [] { write_vram(0x7000, 0x1234); }, false},
        {"a sprite control word changed", [] { write_vram(0x8200, 0x0041); }, true},
        {"the address, modulo and mode registers", [] {
             video_reg_write(VRAM_ADDRESS, 0x1000);
             video_reg_write(VRAM_MODULO, 2);
             video_reg_write(VIDEO_CONTROL, 0x0000);
         }, false},
        {"a colour changed", [] { palette_write(0x400010, 0x7FFF); }, true},
        {"the same colour again", [] { palette_write(0x400010, 0x7FFF); }, false},
        {"the other palette bank", [] { palette_select_bank(1); }, true},
        {"the same bank again", [] { palette_select_bank(1); }, false},
        {"a vertical blank that steps the animation counter", [] { video_vblank(); }, true},
        {"the system text tiles for the game's", [] { fix_select_board(GAME_FIX_ROM); }, true},
        {"the same choice again", [] { fix_select_board(GAME_FIX_ROM); }, false},
        {"a video reset", [] { video_reset(); }, true},
    };
    // A known start, whatever other tests left: video RAM clear, animation running at full
    // speed, bank 0 with colour 8 black, the system text tiles.
    cpu = CpuState{};
    cpu.cycle_budget = INT64_MAX;
    video_reset();
    palette_select_bank(0);
    palette_write(0x400010, 0);
    fix_select_board(BOARD_FIX_ROM);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t before = render_input_generation;
        c.act();
        EXPECT_EQ(render_input_generation != before, c.counts);
    }
    palette_select_bank(0);
    fix_select_board(BOARD_FIX_ROM);
}

}  // namespace
