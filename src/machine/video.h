// Video RAM and video registers ($3C0000-$3DFFFF): the data port, the raster timer, the
// vertical-blank interrupt, interrupt acknowledge, the line counter and auto-animation.
#pragma once

#include <cstdint>

constexpr int64_t TIMER_OFF = INT64_MAX;

// Bits of lspc_mode.
enum : uint8_t {
    LSPC_TIMER_IRQ_ENABLE = 0x10,
    LSPC_TIMER_RESTART_ON_RELOAD = 0x20,
    LSPC_TIMER_RESTART_ON_VBLANK = 0x40,
    LSPC_TIMER_REPEAT = 0x80,
};

struct VideoState {
    uint16_t vram[0x10000];        // only words $0000-$87FF are reachable
    // Bumped by every write to words $8000 and up (the sprite control blocks), so that the
    // renderer knows when its resolved sprite list is stale. Whoever writes vram directly
    // there bumps it too.
    uint32_t sprite_control_version;
    uint16_t vram_addr;            // word address of the data port
    uint16_t vram_modulo = 1;      // added to vram_addr after each data-port write
    uint8_t lspc_mode;             // LSPC_* bits of the last control write
    uint8_t auto_anim_disable;     // 1 stops the auto-animation counter
    uint8_t auto_anim_speed;       // frames to wait between counter steps
    uint8_t auto_anim_countdown;   // frames left before the next step
    uint8_t auto_anim_counter;     // its low 3 bits select animation frames
    uint32_t timer_reload;         // raster-timer period in pixel clocks, minus one
    int64_t timer_deadline = TIMER_OFF;  // cycle of the next raster-timer event, TIMER_OFF when off
};

extern VideoState video_state;

// Index into vram of a video address: the upper half folds onto its first 2K words.
inline uint32_t vram_index(uint16_t address) {
    return (address & 0x8000) ? ((address & 0x7FFu) | 0x8000u) : address;
}

uint16_t video_reg_read(uint32_t address);
void video_reg_write(uint32_t address, uint16_t value);
// Raised once per frame, 574 cycles into line 224.
void video_vblank();
int64_t timer_deadline_get();
// Called when the cycle counter has reached the raster-timer deadline.
void timer_fire();
void video_reset();
