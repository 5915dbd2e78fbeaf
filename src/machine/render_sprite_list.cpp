/*
 * Condenses the sprite control blocks in video RAM into a cached list. When the version passed to
 * sprite_list_for differs from the cached one, resolve walks the entries in order, carrying
 * position and size from one sprite to the next. The list is a single static object, so a rebuild
 * replaces what earlier returned references show.
 */
#include "machine/render_sprite_list.h"

#include <algorithm>

namespace {

constexpr uint32_t SPRITE_SPACE_MASK = 0x1FF;
constexpr uint32_t FIRST_HIDDEN_X = 320;  // X 320-496 is off screen; 497-511 wraps in
constexpr uint32_t LAST_HIDDEN_X = 496;
constexpr uint32_t control_blocks[3] = {
    0x8000,  // bits 0-7 vertical shrink, 8-11 horizontal shrink
    0x8200,  // bits 0-5 height, 6 chain, 7-15 Y
    0x8400,  // bits 7-15 X
};

SpriteList sprite_list;

void resolve(const uint16_t* vram) {
    SpriteList& list = sprite_list;
    const uint16_t* shrink_block = vram + control_blocks[0];
    const uint16_t* y_block = vram + control_blocks[1];
    const uint16_t* x_block = vram + control_blocks[2];
    uint32_t top = 0, height = 0, vshrink = 0, x = 0, prev_shrink = 0;
    int count = 0;
    for (int n = 0; n < SPRITE_COUNT; ++n) {
        uint32_t shrink_word = shrink_block[n];
        uint32_t y_word = y_block[n];
        uint32_t hshrink = (shrink_word >> 8) & 15;
        if (y_word & 0x40) {
            // A chained sprite sits right of the previous one and shares its column's
            // top, height and vertical shrink.
            x = (x + prev_shrink + 1) & SPRITE_SPACE_MASK;
        } else {
            top = (512 - (y_word >> 7)) & SPRITE_SPACE_MASK;
            height = y_word & 0x3F;
            vshrink = shrink_word & 0xFF;
            x = x_block[n] >> 7;
        }
        // Recorded before the height test, so a dropped sprite still shifts the chained ones after
        // it; a shrink of 7 moves x on by 8.
        prev_shrink = hshrink;
        if (height == 0) continue;
        list.active[count++] = ActiveSprite{
            static_cast<uint16_t>(n),
            static_cast<uint16_t>(top),
            static_cast<uint16_t>(std::min(height, 32u) * 16),
            static_cast<uint16_t>(x),
            static_cast<int16_t>(x > LAST_HIDDEN_X ? static_cast<int>(x) - 512 : static_cast<int>(x)),
            static_cast<uint8_t>(x >= FIRST_HIDDEN_X && x <= LAST_HIDDEN_X),
            static_cast<uint8_t>(height),
            static_cast<uint8_t>(vshrink),
            static_cast<uint8_t>(hshrink),
        };
    }
    list.active_count = count;
    list.valid = true;
}

}  // namespace

const SpriteList& sprite_list_for(const uint16_t* vram, uint32_t control_version) {
    // The valid flag forces the first build even if the caller's version equals the zero the
    // static list starts with.
    if (!sprite_list.valid || sprite_list.control_version != control_version) {
        resolve(vram);
        sprite_list.control_version = control_version;
    }
    return sprite_list;
}
