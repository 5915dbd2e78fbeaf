// The command states of the control block: the fighter at $100400 with its block at $108BE6
// and the opponent at $100500 (control_block_fixture.h), the random nibble handed out from
// random_values, reset_control_block stood in with its effect on the fields the states leave
// (state, stick, buttons, done_flag), read_other_attack_fields answering with Z, and a run of
// one block with its instructions, cycles and next PC.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/control_block_fixture.h"
#include "task_block.h"

namespace command_states {

using control_block::BLOCK_0;
using control_block::FIGHTER;
using control_block::OPPONENT;

// Control block fields as the command states use them.
namespace cb {
constexpr uint32_t STATE = 0, MODE = 16, HOLD_FRAMES = 18, DISTANCE_CLASS = 20, PARAM_7 = 22, BUSY = 23,
                   DECIDE = 28, DONE_MASK = 29, DONE_FLAG = 30, CHOICE = 31, CLASS_LIMIT = 32, NOTED_CLASS = 33,
                   COUNTDOWN = 34, STICK = 40, BUTTONS = 41, START_FLAG = 42, AIR_VARIANT = 43,
                   STOP_ON_HANDLER = 54, FOLLOW_UP = 56, RECHECK = 66;
}
// Task block fields of the fighters.
namespace tb {
using task_block::TYPE, task_block::HEIGHT, task_block::VEL_HEIGHT, task_block::HIT_CODE,
      task_block::ATTACK_BITS, task_block::ATTACK_DATA, task_block::ATTACK_FLAGS;
constexpr uint32_t DEPTH_LANE = 135, REACTION_LEVEL = 140, ACTION_REQUEST = 161, REQUEST_FRAMES = 162,
                   ROUTINE_LIST_TIMER = 167, LINKED = 181, ATTACK_EXTENT = 194, HANDLER_FLAGS = 206,
                   COMMAND_A = 212, COMMAND_A_FRAMES = 213, ATTACK_AUX = 225;
}

constexpr uint32_t RESET_CONTROL_BLOCK = 0x05F648, END_RETURN = 0x05F61C, READ_OTHER_ATTACK_FIELDS = 0x05F582,
                   ENTER_MODE_2 = 0x05ADE0, RANDOM_NIBBLE = 0x072E76, PICK_FOLLOW_UP = 0x05F5DC,
                   INSTALL_COMMAND_STATE = 0x05B488;
// A place in unused program ROM that tests use as a state reached by a JMP or a table.
constexpr uint32_t SOME_STATE = 0x0FF000, OTHER_STATE = 0x0FF010;

struct Block {
    uint64_t instructions;
    int64_t cycles;
    uint32_t next_pc;
};

// What reset_control_block leaves in the fields the states look at afterwards; done_mask is
// not among the fields it clears.
inline void reset_effect(services::ServiceContext& c) {
    uint32_t a6 = c.a(6) & ~1u;  // A6 is odd after one misdecoded entry
    c.write32(a6 + cb::STATE, 0);
    c.write8(a6 + cb::DONE_FLAG, 0);
    c.write8(a6 + cb::STICK, 0);
    c.write8(a6 + cb::BUTTONS, 0);
}

struct CommandStateMachine : control_block::ControlBlockMachine {
    bool other_fighter_attacks = false;  // what read_other_attack_fields answers

    CommandStateMachine() {
        s.random_services();
        s.stand_in(RESET_CONTROL_BLOCK, reset_effect);
        s.stand_in(READ_OTHER_ATTACK_FIELDS, [this](services::ServiceContext& c) {
            c.flag(FLAG_Z) = other_fighter_attacks ? 0 : 1;
        });
        for (uint32_t state : {SOME_STATE, OTHER_STATE}) s.stand_in(state);
        m.write8(BLOCK_0 + cb::DONE_FLAG, 0);
    }

    // A whole call of a state (or subroutine) from `entry`, with the random nibbles to hand out.
    bool state(uint32_t entry, std::vector<uint32_t> nibbles = {}) {
        s.random_values.assign(nibbles.begin(), nibbles.end());
        return run(entry);
    }
    // One block from `entry` with the given budget.
    Block block(uint32_t entry, int64_t budget = INT64_MAX) {
        s.clear();
        uint64_t i0 = cpu.instr_count;
        int64_t c0 = cpu.cycles;
        m.run_block(entry, budget);
        return {cpu.instr_count - i0, cpu.cycles - c0, m.pc()};
    }
    // The long the block pushed last (the return address of a call it left by).
    uint32_t pushed() { return m.read32(m.a(7)); }

    // The sequence ended through end_control_sequence: the reset ran and done_flag is up.
    bool ended() const { return s.count(RESET_CONTROL_BLOCK) == 1 && cb8(cb::DONE_FLAG) == 0xFF; }
    uint32_t state_long() const { return m.read32(BLOCK_0 + cb::STATE); }
    void set_state(uint32_t state) { m.write32(BLOCK_0 + cb::STATE, state); }

    uint8_t f8(uint32_t field, uint32_t object = FIGHTER) const { return m.read8(object + field); }
    void set_f8(uint32_t field, uint8_t v, uint32_t object = FIGHTER) { m.write8(object + field, v); }
    void set_f16(uint32_t field, uint16_t v, uint32_t object = FIGHTER) { m.write16(object + field, v); }
    void set_f32(uint32_t field, uint32_t v, uint32_t object = FIGHTER) { m.write32(object + field, v); }

    void rom_bytes(uint32_t address, const std::vector<uint8_t>& bytes) {
        std::vector<uint16_t> words;
        for (size_t i = 0; i < bytes.size(); i += 2)
            words.push_back(static_cast<uint16_t>(bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0)));
        m.patch_rom(address, words);
    }
};

}  // namespace command_states
