// The sprite list as the renderer walks it: chains resolved, absent sprites dropped.
#pragma once

#include <cstdint>

constexpr int SPRITE_COUNT = 381;

struct ActiveSprite {
    uint16_t n;        // index in the list: selects the tile map
    uint16_t top;      // first line in the 512-line sprite space
    uint16_t span;     // lines covered: min(height, 32) x 16
    uint16_t x;        // 0-511
    int16_t line_x;    // where it starts on the line: X 497-511 lie left of pixel 0
    uint8_t hidden;    // X 320-496: counted on its lines but never seen
    uint8_t height;    // in tiles, 1-63
    uint8_t vshrink;   // row of the zoom table
    uint8_t hshrink;   // row of the column table
};

struct SpriteList {
    ActiveSprite active[SPRITE_COUNT];  // sprites with a height, in list order
    int active_count;
    uint32_t control_version;           // `sprite_control_version` it was built for
    bool valid;
};

// The list for the control blocks in vram, rebuilt only when their version (bumped by every
// write to them) differs from last time: between most lines nothing in them changes.
const SpriteList& sprite_list_for(const uint16_t* vram, uint32_t control_version);
