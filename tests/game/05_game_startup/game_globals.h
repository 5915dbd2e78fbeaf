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

// The palette copy queue and the palette-bank flip step.
constexpr uint32_t palette_copy_count = 0x107F5E;      // word: records queued
constexpr uint32_t palette_copy_queue = 0x107F60;      // 10 records of 10 bytes
constexpr uint32_t palette_flip_count = 0x1056B8;      // byte, signed: flip cycles to run
constexpr uint32_t palette_bank_select = 0x1056B9;     // byte: bit 4 = bank 0, bit 7 = latch it
constexpr uint32_t palette_update_counter = 0x104194;  // word: +1 per palette-slot update

// The pause step and the status texts.
constexpr uint32_t pause_flag = 0x1041D2;            // byte: 0 running, $FF paused
constexpr uint32_t pause_owner = 0x10E064;           // byte: the mark of the pause, 0 after a resume
constexpr uint32_t code_entry_block = 0x104192;      // byte: non-zero stops the second pause path
constexpr uint32_t game_mode = 0x1041D0;             // word: 13 allows pausing
constexpr uint32_t screen_state = 0x1041D9;          // byte: non-zero/negative hides the status texts
constexpr uint32_t players_in_game_bits = 0x100024;  // byte: bit 0/1 = player 1/2 in the game
constexpr uint32_t home_credits_p1 = 0x10E004;       // byte: player 1's home credits
constexpr uint32_t home_credits_p2 = 0x10E005;       // byte: player 2's home credits
constexpr uint32_t level_setting = 0x10E04C;         // word: 0-7, or 8

}  // namespace game_globals
