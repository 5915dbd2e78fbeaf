// Addresses of the game's globals (A5 = $108000) used by the behaviour tests of the start-up
// code and the main loop. Shared by those tests: add names, never renumber.
#pragma once

#include <cstdint>

namespace game_globals {

constexpr uint32_t base = 0x108000;  // A5 of all game code

// The main-flow block: its first long names the routine the main loop calls once per pass.
constexpr uint32_t game_globals_block = 0x100000;
constexpr uint32_t main_flow_handler = 0x100000;  // long

// Per-pass state of the main loop.
constexpr uint32_t task_paused_bands = 0x10418A;     // word: bit n set = band n paused
constexpr uint32_t palette_copy_request = 0x10418D;  // byte: the pass's frame flag
constexpr uint32_t task_pass_skip = 0x10418E;        // byte: non-zero skips the task pass
constexpr uint32_t main_pass_active = 0x104190;      // byte: $FF while a pass runs
constexpr uint32_t task_pass_held = 0x104191;        // byte: $FF when the task pass was held
constexpr uint32_t slow_motion_mode = 0x104193;      // byte: $FF one pass in four held, $FE every second
constexpr uint32_t main_pass_counter = 0x104196;     // byte: +1 per pass

// The saved data from $10E000 on.
constexpr uint32_t game_flags = 0x10E000;          // byte: bit 5 = four-button step every pass
constexpr uint32_t game_flags_2 = 0x10E001;        // byte: bit 7 = card-slot and sound-test steps
constexpr uint32_t game_flags_3 = 0x10E002;        // byte: bit 7 = clear system latch 0 every pass
constexpr uint32_t coin_sound_request = 0x10E04A;  // byte: $84 = a coin was counted

// Written by the system's requests.
constexpr uint32_t game_flags_4 = 0x10E003;           // byte
constexpr uint32_t saved_marker_word = 0x10E048;      // word: $FFFF after requests 0 and 1
constexpr uint32_t status_display_enable = 0x10E065;  // byte: read by the player status display
constexpr uint32_t card_state_byte = 0x1056AD;        // byte: compared by the card-record code

}  // namespace game_globals
