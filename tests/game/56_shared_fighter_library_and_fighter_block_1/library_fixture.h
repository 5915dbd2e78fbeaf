// The fighters of the fighter fixture with the library's own addresses: the services its
// routines call, the per-player flags and the task-block bytes they share, and a byte patch of
// the ROM tables they read.
#pragma once

#include <cstdint>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "task_block.h"

namespace library {

using fighter::P1;
using fighter::P2;

// Services.
constexpr uint32_t SET_ACTION = 0x00E9DC, CREATE_TASK = 0x00126E, UPDATE = 0x00EA14, HIT_LIST = 0x031120;
constexpr uint32_t CLEAR_ATTACK_STATE = 0x03116A, STEP_SOUND = 0x071DA4, READ_SLOT_ENTRY = 0x031E9A;
constexpr uint32_t STOP_MOTION = 0x032046, DISPATCH_REQUEST = 0x0448C2, RANDOM_BYTE = 0x072E80;

// Task-block fields.
using task_block::TYPE, task_block::FACING, task_block::FACING_SAVED, task_block::ACTION_FLAGS;
constexpr uint32_t KIND = 18, SLOT_INDEX = 19;
using task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS;
constexpr uint32_t DIRECTION = 128, PLAYER = 136, GATE_137 = 137;
constexpr uint32_t REQUEST = 161, REQUEST_LIFE = 162, STEP_SOUNDS = 182, CLOSING_CHECK = 175, CLOSING_MARK = 183;
using task_block::ATTACK_FLAGS;
constexpr uint32_t STANCE = 188;

// Globals.
constexpr uint32_t STAGE_NUMBER = 0x105626, GAME_FLAGS_1 = 0x10E001, GAME_FLAGS_3 = 0x10E003;
constexpr uint32_t SLOT_TABLE = 0x1041AA;
constexpr uint32_t SPECIAL_REQUEST_FLAG = 0x108A84, SPECIAL_CONDITION_FLAG = 0x108A86, SPECIAL_BLOCK_FLAG = 0x108A88;

// A vector's handler, so that an exception entry shows where it went.
constexpr uint32_t EXCEPTION_HANDLER = 0x0F0000;

struct Library : fighter::Fighters {
    // One byte of the program ROM (a table entry), leaving its neighbour as it was.
    void patch_byte(uint32_t address, uint8_t value) {
        const uint32_t even = address & ~1u;
        const uint16_t old = m.read16(even);
        m.patch_rom(even, {static_cast<uint16_t>(address & 1 ? (old & 0xFF00) | value : (old & 0x00FF) | value << 8)});
    }
    void patch_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }
    // The exception of `vector` goes to EXCEPTION_HANDLER.
    void catch_vector(uint32_t vector) { patch_long(4 * vector, EXCEPTION_HANDLER); }
};

}  // namespace library
