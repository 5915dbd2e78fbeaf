// The request and follow-up chains of the control block on the command-state machine of the
// module's second part: the per-type request table and the other ROM tables patched byte by
// byte, the services these chains call stood in (release_controls, find_action_in_list
// answering with Z, the bank error path), and the attack fields of either fighter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "69_control_block_module_2/command_state_fixture.h"
#include "task_block.h"

namespace request_chains {

using namespace command_states;

// Task block fields these chains use besides the module's.
namespace tbx {
using task_block::POS_X, task_block::FACING, task_block::ACTION;
constexpr uint32_t ANIM_STEP = 102, FLAG_170 = 170, MOVE_HIGH = 188, ATTACK_FLAGS_LOW = 203,
                   ATTACK_EXTRA = 204, COMMAND_B = 214, COMMAND_B_FRAMES = 215;
}
namespace cbx {
constexpr uint32_t COMMAND_CODE = 26;
}

constexpr uint32_t REQUEST_TABLE = 0x05E44E, AWAIT_REQUEST_TAKEN = 0x05E52E, AWAIT_REQUEST_TAKEN_STEER = 0x05E58E,
                   WATCH_REQUESTED_ATTACK = 0x05E554, AWAIT_ATTACK = 0x05D966, RELEASE_CONTROLS = 0x05F66E,
                   FIND_ACTION_IN_LIST = 0x05A9F6, ROM_BANK_ERROR = 0x00AACE, REQUEST_ACTION_BY_TYPE = 0x05E40E;

struct RequestChainMachine : CommandStateMachine {
    bool action_listed = false;  // what find_action_in_list answers (Z set)
    bool bank_error = false;     // rom_bank_error was reached

    RequestChainMachine() {
        s.stand_in(RELEASE_CONTROLS, [](services::ServiceContext& c) {
            c.write8(c.a(6) + cb::STICK, 0);
            c.write8(c.a(6) + cb::BUTTONS, 0);
        });
        s.stand_in(FIND_ACTION_IN_LIST, [this](services::ServiceContext& c) { c.flag(FLAG_Z) = action_listed ? 1 : 0; });
        m.stand_in(ROM_BANK_ERROR, [this](GameMachine&) { bank_error = true; });
        m.write32(control_block::OPPONENT + control_block::OPPONENT_OBJECT, control_block::FIGHTER);
        m.d(0) = 0xFFFFFFFF;  // what the caller leaves in D0 counts for nothing
    }

    // One byte of the program ROM, the other byte of its word kept.
    void rom_byte(uint32_t address, uint8_t value) {
        uint16_t word = m.read16(address & ~1u);
        word = (address & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                             : static_cast<uint16_t>((word & 0x00FF) | value << 8);
        m.patch_rom(address & ~1u, {word});
    }
    // The request code of the fighter type and column in action_request_table.
    void request_code(uint16_t type, int column, uint8_t code) {
        rom_byte(REQUEST_TABLE + 16u * type + static_cast<uint32_t>(column), code);
    }

    // A byte of the attack fields (+180, +225, +194..+201) of an object.
    void attack_field(uint32_t field, uint8_t v, uint32_t object = FIGHTER) { set_f8(field, v, object); }
    uint16_t f16(uint32_t field, uint32_t object = FIGHTER) const { return m.read16(object + field); }
    uint32_t f32(uint32_t field, uint32_t object = FIGHTER) const { return m.read32(object + field); }
    bool released() const { return s.count(RELEASE_CONTROLS) == 1; }
};

// The attack fields of a fighter, one byte each: any of them under way counts as an attack.
inline const uint32_t ATTACK_FIELDS[] = {tb::HIT_CODE, tb::ATTACK_AUX, tb::ATTACK_EXTENT, tb::ATTACK_EXTENT + 3,
                                         tb::ATTACK_DATA, tb::ATTACK_DATA + 3};

}  // namespace request_chains
