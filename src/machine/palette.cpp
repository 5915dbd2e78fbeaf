/*
 * Keeps two palette banks, each as raw 16-bit colours and as converted ARGB. Writes update both
 * forms in the selected bank, and changes are reported so that lines get redrawn.
 */
#include "machine/palette.h"

#include "machine/render_inputs.h"

PaletteState palette_state;

namespace {

inline uint32_t palette_index(uint32_t address) {
    return (address >> 1) & (PALETTE_COLOURS - 1);
}

inline uint32_t channel_to_8bit(uint32_t c6) { return c6 * 255 / 63; }

}  // namespace

uint32_t palette_to_argb(uint16_t colour) {
    // Bit 15 clear adds the lowest bit to all three 6-bit channels: 0x8000 gives 0xFF000000, while
    // 0x0000 gives 0xFF040404.
    uint32_t dark = (colour & 0x8000) ? 0 : 1;
    uint32_t red = ((colour >> 8) & 0xF) << 2 | ((colour >> 14) & 1) << 1 | dark;
    uint32_t green = ((colour >> 4) & 0xF) << 2 | ((colour >> 13) & 1) << 1 | dark;
    uint32_t blue = (colour & 0xF) << 2 | ((colour >> 12) & 1) << 1 | dark;
    return 0xFF000000u | channel_to_8bit(red) << 16 | channel_to_8bit(green) << 8 |
           channel_to_8bit(blue);
}

uint16_t palette_read(uint32_t address) {
    return palette_state.palette_raw[palette_state.palette_bank][palette_index(address)];
}

void palette_write(uint32_t address, uint16_t value) {
    uint32_t i = palette_index(address);
    int bank = palette_state.palette_bank;
    uint32_t argb = palette_to_argb(value);
    // The converted colour is compared too, because palette_fill_argb overwrites it without
    // touching the raw value; rewriting the same raw colour must then still restore it.
    if (palette_state.palette_raw[bank][i] == value && palette_state.palette_argb[bank][i] == argb) return;
    palette_state.palette_raw[bank][i] = value;
    palette_state.palette_argb[bank][i] = argb;
    render_inputs_changed();
}

void palette_select_bank(int bank) {
    if (palette_state.palette_bank != (bank & 1)) render_inputs_changed();
    palette_state.palette_bank = bank & 1;
}

void palette_fill_argb(uint32_t argb) {
    render_inputs_changed();
    for (auto& bank : palette_state.palette_argb)
        for (uint32_t& colour : bank) colour = argb;
}
