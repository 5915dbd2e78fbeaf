// Offsets of the object fields in a task block (A4 while an object's handler runs), named after
// the fields. Shared by the behaviour tests of the object core: add fields, never renumber.
#pragma once

#include <cstdint>

namespace task_block {

constexpr uint32_t size = 256;

constexpr uint32_t type = 16;              // word: object kind, index of the per-kind tables
constexpr uint32_t pos_x = 32;             // long 16.16
constexpr uint32_t height = 40;            // long 16.16
constexpr uint32_t pos_x_copy = 44;        // long 16.16: base x of the display step
constexpr uint32_t height_copy = 48;       // long 16.16: base height of the display step
constexpr uint32_t facing_flags = 88;      // byte: bit 7 = mirrored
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
constexpr uint32_t anim_flags = 126;       // byte: bit 7 = animation ended or held
constexpr uint32_t object_flags = 127;     // byte: bits 7, 6 anchor requests; bit 5 anchored

}  // namespace task_block
