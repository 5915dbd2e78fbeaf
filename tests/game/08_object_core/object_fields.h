// Offsets of the object fields in a task block (A4 while an object's handler runs), named after
// the fields. Shared by the behaviour tests of the object core: add fields, never renumber.
#pragma once

#include <cstdint>

namespace task_block {

constexpr uint32_t size = 256;

constexpr uint32_t type = 16;              // word: object kind, index of the per-kind tables
constexpr uint32_t pos_x = 32;             // long 16.16
constexpr uint32_t pos_y = 36;             // long 16.16: depth
constexpr uint32_t height = 40;            // long 16.16
constexpr uint32_t pos_x_copy = 44;        // long 16.16: base x of the display step
constexpr uint32_t height_copy = 48;       // long 16.16: base height of the display step
constexpr uint32_t vel_x = 52;             // long 16.16
constexpr uint32_t vel_y = 56;             // long 16.16
constexpr uint32_t vel_height = 60;        // long 16.16
constexpr uint32_t speed_x = 64;           // long 16.16: base horizontal speed
constexpr uint32_t vspeed = 68;            // long 16.16: positive = rising
constexpr uint32_t gravity = 72;           // long 16.16: taken off vspeed per step
constexpr uint32_t aux_vel_x = 76;         // long 16.16: second horizontal velocity of fighters
constexpr uint32_t aux_accel_x = 80;       // long 16.16: its change per step, 0 = not in use
constexpr uint32_t graphic_data = 84;      // long: the long of the current graphic record
constexpr uint32_t facing_flags = 88;      // byte: bit 7 = mirrored
constexpr uint32_t graphic_header = 92;    // word: bits 15-13 = number of pieces
constexpr uint32_t graphic_number = 94;    // word
constexpr uint32_t action = 96;            // word
constexpr uint32_t sequence = 98;          // word
constexpr uint32_t loaded_sequence = 100;  // word: $FFFF asks for a script load
constexpr uint32_t frame_ptr = 102;        // long: top byte is frame_index
constexpr uint32_t frame_index = 102;      // byte
constexpr uint32_t frame_data_ptr = 106;   // long: top byte is frame_flags
constexpr uint32_t frame_flags = 106;      // byte: bit 5 end, bit 6 loop
constexpr uint32_t action_flags = 110;     // byte
constexpr uint32_t frame_timer = 111;      // byte
constexpr uint32_t not_mirrored = 113;     // byte: 1 when bit 7 of facing_flags is clear
constexpr uint32_t graphic_tail_ptr = 118; // long: the data after the pieces
constexpr uint32_t sprite_list_ptr = 122;  // long: piece count in the top byte, 0 = none
constexpr uint32_t scale = 114;            // word: set from the depth for most kinds
constexpr uint32_t anim_flags = 126;       // byte: bit 7 = animation ended or held
constexpr uint32_t object_flags = 127;     // byte: bits 7, 6 anchor requests; bit 5 anchored
constexpr uint32_t linked_object = 156;    // long: the block whose base position is used
constexpr uint32_t edge_flags = 181;       // byte: bit 0 at or beyond a screen edge, bit 1 moved back

}  // namespace task_block
