// Offsets of the fields of a task block (the 256 bytes an object's handler sees at A4), named
// after what the game keeps there. Shared by the behaviour tests of every object, fighter and
// effect routine: add fields, never renumber.
#pragma once

#include <cstdint>

namespace task_block {

constexpr uint32_t SIZE = 256;

constexpr uint32_t HANDLER = 0;             // long: the routine run for the object
constexpr uint32_t PARENT = 10;
constexpr uint32_t PENDING = 12;
constexpr uint32_t TYPE = 16;               // word: object kind, index of the per-kind tables
constexpr uint32_t COUNTDOWN = 22;
constexpr uint32_t TAG = 24;
constexpr uint32_t POS_X = 32;              // long 16.16
constexpr uint32_t POS_Y = 36;              // long 16.16: depth
constexpr uint32_t HEIGHT = 40;             // long 16.16
constexpr uint32_t POS_X_COPY = 44;         // long 16.16: base x of the display step
constexpr uint32_t HEIGHT_COPY = 48;        // long 16.16: base height of the display step
constexpr uint32_t VEL_X = 52;              // long 16.16
constexpr uint32_t VEL_Y = 56;              // long 16.16
constexpr uint32_t VEL_HEIGHT = 60;         // long 16.16
constexpr uint32_t SPEED_X = 64;            // long 16.16: base horizontal speed
constexpr uint32_t VSPEED = 68;             // long 16.16: positive = rising
constexpr uint32_t GRAVITY = 72;            // long 16.16: taken off vspeed per step
constexpr uint32_t AUX_VEL_X = 76;          // long 16.16: second horizontal velocity of fighters
constexpr uint32_t AUX_ACCEL_X = 80;        // long 16.16: its change per step, 0 = not in use
constexpr uint32_t GRAPHIC_DATA = 84;       // long: the long of the current graphic record
constexpr uint32_t FACING = 88;             // byte: bit 7 = mirrored
constexpr uint32_t FACING_SAVED = 89;
constexpr uint32_t DISPLAY_ATTR = 90;
constexpr uint32_t GRAPHIC_HEADER = 92;     // word: bits 15-13 = number of pieces
constexpr uint32_t GRAPHIC_NUMBER = 94;     // word
constexpr uint32_t ACTION = 96;             // word
constexpr uint32_t SEQUENCE = 98;           // word
constexpr uint32_t LOADED_SEQUENCE = 100;   // word: $FFFF asks for a script load
constexpr uint32_t FRAME_PTR = 102;         // long: top byte is FRAME_INDEX
constexpr uint32_t FRAME_INDEX = 102;       // byte
constexpr uint32_t FRAME_DATA_PTR = 106;    // long: top byte is FRAME_FLAGS
constexpr uint32_t FRAME_FLAGS = 106;       // byte: bit 5 end, bit 6 loop
constexpr uint32_t ACTION_FLAGS = 110;      // byte
constexpr uint32_t FRAME_TIMER = 111;       // byte
constexpr uint32_t NOT_MIRRORED = 113;      // byte: 1 when bit 7 of FACING is clear
constexpr uint32_t SCALE = 114;             // word: set from the depth for most kinds
constexpr uint32_t DISPLAY_FLAGS = 116;
constexpr uint32_t GRAPHIC_TAIL_PTR = 118;  // long: the data after the pieces
constexpr uint32_t SPRITE_LIST_PTR = 122;   // long: piece count in the top byte, 0 = none
constexpr uint32_t ANIM_FLAGS = 126;        // byte: bit 7 = animation ended or held
constexpr uint32_t OBJECT_FLAGS = 127;      // byte: bits 7, 6 anchor requests; bit 5 anchored
constexpr uint32_t PLAYER_INDEX = 136;
constexpr uint32_t LINKED_OBJECT = 156;     // long: the block whose base position is used
constexpr uint32_t HIT_CODE = 180;
constexpr uint32_t EDGE_FLAGS = 181;        // byte: bit 0 at or beyond a screen edge, bit 1 moved back
constexpr uint32_t ATTACK_BITS = 190;
constexpr uint32_t ATTACK_DATA = 198;
constexpr uint32_t ATTACK_FLAGS = 202;
constexpr uint32_t HOLD_FLAGS = 206;
constexpr uint32_t EXTRA_VEL_X = 216;
constexpr uint32_t EXTRA_ACCEL_X = 220;
constexpr uint32_t REACTION_CODE = 233;

}  // namespace task_block
