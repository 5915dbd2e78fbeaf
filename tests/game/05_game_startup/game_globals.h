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

// The start-up raster timer.
constexpr uint32_t raster_reload_base = 0x10E05C;  // word: base line value of the raster entries
constexpr uint32_t raster_countdown = 0x1051EF;    // byte: the raster step counter
constexpr uint32_t raster_step_byte = 0x1051F0;    // byte: the timer-reload source byte

// The input records of the players and the bytes that steer them.
constexpr uint32_t input_mode = 0x104198;            // byte: 0 no input, else copy; $F0 adds the objects
constexpr uint32_t input_records = 0x10419A;         // 4 slots of 4 bytes: held, pressed, repeat, previous
constexpr uint32_t start_select_bits = 0x1041CA;     // 4 slots of 2 bytes: held, pressed (bit 0 start, 1 select)
constexpr uint32_t active_player_bits = 0x100027;    // byte: bit 0/1 = player 1/2 in play
constexpr uint32_t player_selector_bits = 0x10002B;  // byte: the same layout
constexpr uint32_t player_object_1 = 0x100400;       // task block of player 1's object
constexpr uint32_t player_object_2 = 0x100500;       // task block of player 2's object
constexpr uint32_t player_bits_28 = 0x100028;        // byte: bit 0/1 = player 1/2, shown on the status panel
constexpr uint32_t player_bits_29 = 0x100029;        // byte: the same

// The game's settings, from the system's settings (arcade mode) or fixed home values.
constexpr uint32_t settings_bcd_value = 0x10E04E;  // byte: a BCD value, at least $10
constexpr uint32_t settings_selector = 0x10E04F;   // byte
constexpr uint32_t settings_word_e050 = 0x10E050;  // word: 47 or 95 in arcade mode
constexpr uint32_t double_start_rule = 0x10E052;   // word
constexpr uint32_t sound_choice = 0x10E054;        // byte: non-zero asks for sound command 4
constexpr uint32_t settings_byte_e055 = 0x10E055;  // byte
constexpr uint32_t settings_byte_e056 = 0x10E056;  // byte: 1 in home mode
constexpr uint32_t settings_byte_e057 = 0x10E057;  // byte: 2 in home mode
constexpr uint32_t button_map_a = 0x10E058;        // word
constexpr uint32_t button_map_b = 0x10E05A;        // word

// The first main-flow steps of the attract start.
constexpr uint32_t main_flow_pending_handler = 0x10000C;  // long: the main-flow block's handler after a switch
constexpr uint32_t flow_word_e0ae = 0x10E0AE;             // word: cleared by the first step
constexpr uint32_t flow_word_e0b0 = 0x10E0B0;             // word: 1 after the first step
constexpr uint32_t flow_word_e0b2 = 0x10E0B2;             // word: cleared by the first step
constexpr uint32_t flow_word_e0b4 = 0x10E0B4;             // word: cleared by the first step
constexpr uint32_t flow_byte_56ae = 0x1056AE;             // byte: cleared by the first step

// The per-object input records derived from the raw ones.
constexpr uint32_t object_slot_table = 0x1041AA;       // 4 slots of 4 bytes: the final records
constexpr uint32_t buffered_input_records = 0x1041BA;  // 4 slots of 4 bytes: held, pressed (buffered),
                                                       // pressed buttons + held directions, countdown
constexpr uint32_t scene_phase_2 = 0x10567B;           // byte: non-zero clears the objects' records

// The display slots' horizontal scroll, added to every slot's X.
constexpr uint32_t slot_scroll_x = 0x10800E;  // long (14(A5))

// Starting players: what the game checks and marks when the system offers a start.
constexpr uint32_t mode_frame_hook_enable = 0x1041D3;  // byte: bit 0/1 ORed in for a started player 1/2
constexpr uint32_t start_blocked_bits = 0x1041D5;      // byte: bit 0/1 = player 1/2 may not start
constexpr uint32_t start_cost_marker = 0x100030;       // byte: $FF = a home start always costs a credit
constexpr uint32_t last_started_player = 0x100025;     // byte: 1 or 2

// The hidden sound test.
constexpr uint32_t code_entry_progress = 0x10E05E;    // word: 0-4 steps matched, 23 open
constexpr uint32_t sound_test_code = 0x10E060;        // word: the sound command being edited
constexpr uint32_t sound_test_category = 0x10E062;    // byte, signed: 0-8, gives the code's high byte
constexpr uint32_t sound_test_high_digit = 0x10E063;  // byte: 1 edits the high digit of the low byte

// The attract sequence's random match.
constexpr uint32_t match_player_sides = 0x1041D6;         // word: 4 for the random match
constexpr uint32_t flow_selector = 0x10562C;              // word: 1 for the random match
constexpr uint32_t stage_number = 0x105626;               // word: the stage played
constexpr uint32_t random_stage_pick_1 = 0x10561C;        // word: the first draw
constexpr uint32_t random_stage_pick_2 = 0x10561E;        // word: the second draw
constexpr uint32_t fighter_flags_init_2 = 0x105625;       // byte: +1 when both draws are equal
constexpr uint32_t scene_phase = 0x10567A;                // byte
constexpr uint32_t opponent_fighter_type = 0x105662;      // word
constexpr uint32_t player_fighter_type = 0x105664;        // word
constexpr uint32_t match_word_5666 = 0x105666;            // word: cleared for the match
constexpr uint32_t match_word_5668 = 0x105668;            // word: cleared for the match
constexpr uint32_t display_slot_mask = 0x1051E2;          // byte: bit 7 = the display slots on
constexpr uint32_t display_slot_mask_latched = 0x1051E3;  // byte: the mask before the match

// The text countdown and the scene wait of the attract start (fields of the main-flow block).
constexpr uint32_t main_flow_countdown = 0x100016;   // byte: $F0 at the start, -1 each pass
constexpr uint32_t main_flow_break_word = 0x100020;  // word: 64 leaves for game mode 5
constexpr uint32_t main_flow_scene_word = 0x100022;  // word: -1 when the scene is over
constexpr uint32_t screen_state_request = 0x1041D8;  // byte: $FF asks the text layer for screen_state

// Credit requests of the title and start code (arcade mode).
constexpr uint32_t player_can_start = 0x10E006;      // 2 bytes: 1 = player 1 / player 2 may start
constexpr uint32_t credit_request_build = 0x10E066;  // 2 bytes: 1 = ask one credit for player 1 / 2

}  // namespace game_globals
