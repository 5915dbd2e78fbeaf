// A small fixture for the sprite-block routines: the sprite control words in video RAM and their
// RAM copy filled with patterns that show every word written, copied or kept.
#pragma once

#include <cstdint>

#include "game_machine.h"
#include "machine/video.h"

namespace sprite_blocks {

constexpr uint32_t BUILD_SPRITE_BLOCKS = 0x002850;
constexpr uint32_t SECOND_HALF = 0x002C00;
constexpr uint32_t FILL_SPRITE_PALETTE = 0x003264;
constexpr uint32_t EMIT_OBJECT = 0x002E54, EMIT_FIGHTER = 0x002DFC, SELECT_ROM2_BANK_1 = 0x002FCA;
constexpr uint32_t OBJECT_TAIL_RETURN = 0x002DC2, PLAYER_TAIL_RETURN = 0x002F9C;

constexpr uint32_t TOGGLE = 0x1056D0, TOGGLE_2 = 0x107F5A;
constexpr uint32_t MASK_LATCHED = 0x1051E3, LIST_ENABLE = 0x1051E5;
constexpr uint32_t CONTROL_BUFFER = 0x107368;  // slot s at CONTROL_BUFFER + 2(s - 1)
constexpr uint32_t GAME_FLAGS = 0x10E000;
constexpr uint16_t HALF = 0x00BE;              // slots in a half

// What video RAM held before the run, and what the RAM copy holds for slot s.
inline uint16_t vram_pattern(uint32_t address) { return static_cast<uint16_t>(0xA000 | (address & 0x0FFF)); }
inline uint16_t buffer_word(uint32_t slot) { return static_cast<uint16_t>(0x4000 | slot); }

inline uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// Video RAM words $8180-$847F hold the pattern, slots 1-380 of the RAM copy their own words, the
// words around the copy a marker, and the video-RAM address and modulo values no routine uses.
inline void fill_sprite_state(GameMachine& m) {
    for (uint32_t a = 0x8180; a < 0x8480; ++a) video_state.vram[vram_index(static_cast<uint16_t>(a))] = vram_pattern(a);
    video_state.vram_addr = 0x1234;
    video_state.vram_modulo = 7;
    for (uint32_t s = 1; s <= 380; ++s) m.write16(CONTROL_BUFFER + 2 * (s - 1), buffer_word(s));
    m.write16(CONTROL_BUFFER - 2, 0xBEEF);
    m.write16(CONTROL_BUFFER + 760, 0xBEEF);
}

// Pushes the sentinel as the caller's return address, as the frame work's JSR would.
inline void push_caller(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

}  // namespace sprite_blocks
