// The machine for the decision steps of the control block: a driven fighter, its opponent and
// the side's control block, bank 1 of program ROM 2 in the window (each bank identified at
// $200002), the shared random and text stand-ins, and stand-ins with the stated effects for the
// parameter-entry lookup, the control-block reset and its shared end, which lie in code that these
// tests do not build.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace decision {

constexpr uint32_t FIGHTER = 0x100400;
constexpr uint32_t OPPONENT = 0x100500;
constexpr uint32_t PARTNER = 0x100700;   // the opponent's partner object
constexpr uint32_t BLOCK = 0x108BE6;     // the control block of player index 0
constexpr uint32_t GLOBALS = 0x108000;   // A5
constexpr uint32_t SCRATCH_BYTES = 0x108BDE;
constexpr uint32_t PAD_RECORDS = 0x1041AA;
constexpr uint32_t PARAM_TABLE = 0x200F78;  // in bank 1
constexpr uint32_t TABLES = 0x109000;       // work RAM that the tests' tables use
constexpr uint32_t ROM_BANK_ID = 0x200002;
constexpr uint32_t ROM_BANK_SELECT = 0x2FFFF0;

constexpr uint32_t GET_PARAM_ENTRY = 0x05A5E8;
constexpr uint32_t TEST_ATTACK_OR_INPUT = 0x05A3D6;
constexpr uint32_t END_CONTROL_SEQUENCE = 0x05F61A;
constexpr uint32_t RESET_CONTROL_BLOCK = 0x05F648;
constexpr uint32_t QUEUE_HEX_NUMBER = 0x00187C;

// The routines of this folder, by their entries.
constexpr uint32_t FIND_ACTION_IN_LIST = 0x05A9F6, MATCH_FIXED_ACTIONS = 0x05AA24;
constexpr uint32_t TEST_STATE_8 = 0x05AA64, TEST_STATE_4 = 0x05AAB4, TEST_STATE_5 = 0x05AB04,
                   TEST_STATE_7 = 0x05AB2A, TEST_STATE_6 = 0x05AB86;
constexpr uint32_t ENTER_STATE_1_OR_3 = 0x05ABD6, PICK_COMMAND_ROUTINE = 0x05AC10,
                   PICK_WEIGHTED_INDEX = 0x05AC86;
constexpr uint32_t SELECT_RESPONSE_CODES = 0x05ACAC, SELECT_RESPONSE_WEIGHTS = 0x05ACF0,
                   RANGE_CHECK_6 = 0x05AD0A, RANGE_CHECK_7 = 0x05AD6C;
constexpr uint32_t CONTROL_BLOCK_RESET_STEP = 0x05ADC6, ENTER_STATE_2 = 0x05ADE0, ENTER_STATE_3 = 0x05AE0A;
constexpr uint32_t CLASSIFY_OPPONENT_ATTACK = 0x05AF14, CLASSIFY_BY_DATA = 0x05B074,
                   CLASSIFY_BY_EXTENT = 0x05B0A8, CLASSIFY_BY_FLAGS = 0x05B28E, CLASSIFY_BY_TABLE = 0x05B2CC;
constexpr uint32_t CHOOSE_WEIGHTED_RESPONSE = 0x05B36E, START_RESPONSE_STEP = 0x05B3D6,
                   INSTALL_COMMAND_ROUTINE = 0x05B488, RUN_COMMAND_ROUTINE = 0x05B49E, FINISH_RESPONSE = 0x05B4AC;
constexpr uint32_t PICK_SETTING_A = 0x05B4EC, CHOOSE_IDLE_COUNTDOWN = 0x05B530, PICK_SETTING_B = 0x05B57C;
constexpr uint32_t SELECT_RECORD_BY_SETTING_B = 0x05B5C0, WRITE_CONTROL_BLOCK_PAD = 0x05B5EE,
                   PICK_WEIGHTED_OPTION = 0x05B680, RESET_PICKED_SETTINGS = 0x05B6B2,
                   ADJUST_PICKED_SETTINGS = 0x05B6C0;
constexpr uint32_t STATE_1_MODE_TEST = 0x05D502, CHOOSE_STATE_1_COMMAND = 0x05F5DC;

// Globals.
constexpr uint32_t GAME_FLAGS = 0x10E000, LEVEL_SETTING = 0x10E04C, FLOW_PROGRESS = 0x10562A,
                   PLAYER_SIDE_BYTES = 0x105668, SECONDS_CLOCK = 0x105680, PICKED_SETTING_A = 0x10E0AA,
                   PICKED_SETTING_B = 0x10E0AC, P2_INPUT_PRESSED = 0x10FD9D, ADJUST_GATE = 0x1041D2;

// Fields of the control block (offsets from A6) and of the task blocks.
namespace cb {
constexpr uint32_t COMMAND_ROUTINE = 0, RESPONSE_CODES = 4, RESPONSE_WEIGHTS = 8, PARAM = 12, STATE = 16,
                   STATE_TIMER = 18, DISTANCE_CLASS = 20, DISTANCE_CLASS_B = 21, POSITION_ZONE = 22,
                   RESPONSE = 24, RESPONSE_STEP = 25, COMMAND = 26, ATTACK_CLASS = 27, DECISION_REQUEST = 28,
                   LAST_COMMAND = 29, STEP_REQUEST = 30, ENTRY_DISTANCE = 33, ATTACK_ACTIVE = 36,
                   DISTANCE_STEPS = 38, STICK = 40, BUTTON = 41, REACTION_ENABLE = 42, HIT_COUNT = 48,
                   HIT_ANSWERED = 49, REACTION_MARK = 50, WEIGHTED_OPTION = 52, SUB_INDEX = 53, MARKER = 54,
                   PANEL_TIMER = 58, SAVED = 59, HOLD_FLAG = 64;
}
namespace tb {
using task_block::TYPE, task_block::POS_X, task_block::HEIGHT, task_block::FACING, task_block::ACTION,
      task_block::PLAYER_INDEX, task_block::HIT_CODE, task_block::ATTACK_BITS, task_block::ATTACK_DATA,
      task_block::ATTACK_FLAGS;
constexpr uint32_t SLOT = 19, CLASS_KEY = 135, GAUGE = 137, OPPONENT_OBJECT = 148, PARTNER_OBJECT = 152,
                   ATTACH_STATE = 160, BYTE_181 = 181, MOVE_TABLE_INDEX = 188, ATTACK_EXTENT = 194,
                   ATTACK_VARIANT = 225;
}

// Where a subroutine of this folder went back to: the address right after the call (its own
// caller) or the caller of the handler that called it (a take-over).
constexpr uint32_t HANDLER_RETURN = 0x0FFFE0;
constexpr uint32_t HANDLER_CALLER = 0x0FFFD0;
constexpr uint32_t RUN_END = 0x0FFFC0;

struct DecisionMachine {
    GameMachine m;
    services::GameServices s{m};

    DecisionMachine() {
        m.patch_rom(0x100002, {0x0000});  // bank 0's identification word
        m.patch_rom(0x200002, {0x0001});  // bank 1's
        select_bank_1();
        s.random_services().text_services();
        s.stand_in(QUEUE_HEX_NUMBER);
        s.stand_in(GET_PARAM_ENTRY, [](services::ServiceContext& c) {
            uint16_t offset = static_cast<uint16_t>(c.d(0) << 2);
            c.d(0) = (c.d(0) & 0xFFFF0000u) | offset;
            c.a(0) = c.read32(c.read32(c.a(6) + cb::PARAM) + static_cast<int16_t>(offset));
        });
        s.stand_in(RESET_CONTROL_BLOCK, [](services::ServiceContext& c) { reset_block(c); });
        s.stand_in(END_CONTROL_SEQUENCE, [](services::ServiceContext& c) {
            reset_block(c);
            c.write8(c.a(6) + cb::STEP_REQUEST, 0xFF);
        });
        s.stand_in(TEST_ATTACK_OR_INPUT);
        m.a(3) = OPPONENT;
        m.a(4) = FIGHTER;
        m.a(5) = GLOBALS;
        m.a(6) = BLOCK;
        m.write32(FIGHTER + tb::OPPONENT_OBJECT, OPPONENT);
        m.write32(BLOCK + cb::PARAM, PARAM_TABLE);
    }

    // Bank 1 in the window, as while the control block runs.
    void select_bank_1() { m.write8(ROM_BANK_SELECT, 1); }

    // reset_control_block's stated clears, in its order.
    static void reset_block(services::ServiceContext& c) {
        uint32_t a4 = c.a(4), a6 = c.a(6);
        c.write8(a4 + 212, 0);
        c.write8(a4 + 188, 0);
        for (uint32_t f : {23u, 26u, 28u, 30u, 42u, 43u}) c.write8(a6 + f, 0);
        c.write32(a6, 0);
        for (uint32_t f : {50u, 40u, 41u}) c.write8(a6 + f, 0);
        uint32_t record = PAD_RECORDS + 4u * c.read8(a4 + tb::SLOT);
        for (uint32_t f : {3u, 0u, 1u, 2u}) c.write8(record + f, 0);
    }

    // Bytes in the program ROM (below $100000) or in bank 1 of the window ($200000-$2FFFFF).
    void rom_bytes(uint32_t address, const std::vector<uint8_t>& bytes) {
        uint32_t image = address;  // ROM 1 and bank 1 of ROM 2 lie at their own addresses in the image
        std::vector<uint16_t> words;
        uint32_t start = image & ~1u;
        std::vector<uint8_t> all;
        if (image & 1) all.push_back(m.read8(address - 1));
        all.insert(all.end(), bytes.begin(), bytes.end());
        if (all.size() & 1) all.push_back(m.read8(address + static_cast<uint32_t>(bytes.size())));
        for (size_t i = 0; i < all.size(); i += 2) words.push_back(static_cast<uint16_t>(all[i] << 8 | all[i + 1]));
        m.patch_rom(start, words);
    }
    void rom_longs(uint32_t address, std::initializer_list<uint32_t> longs) {
        std::vector<uint16_t> words;
        for (uint32_t l : longs) {
            words.push_back(static_cast<uint16_t>(l >> 16));
            words.push_back(static_cast<uint16_t>(l));
        }
        m.patch_rom(address, words);
    }
    // Parameter-table entry n of bank 1.
    void param_entry(int n, uint32_t value) { rom_longs(PARAM_TABLE + 4u * static_cast<uint32_t>(n), {value}); }

    // Parameter entries 0-11 leading to one table whose every level points on (types 0-3, the
    // gauge pair, sub-indices 0-15), for tests that only pass through a state entry.
    void install_flat_tables() {
        for (int n = 0; n <= 11; ++n) param_entry(n, TABLES);
        for (uint32_t i = 0; i < 4; ++i) m.write32(TABLES + 4 * i, TABLES + 0x100);
        for (uint32_t i = 0; i < 4; ++i) m.write32(TABLES + 0x100 + 4 * i, TABLES + 0x200);
        for (uint32_t i = 0; i < 16; ++i) m.write32(TABLES + 0x200 + 4 * i, TABLES + 0x400);
    }

    void ram_bytes(uint32_t address, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) m.write8(address++, b);
    }

    uint8_t block8(uint32_t field) const { return m.read8(BLOCK + field); }
    uint16_t block16(uint32_t field) const { return m.read16(BLOCK + field); }
    uint32_t block32(uint32_t field) const { return m.read32(BLOCK + field); }
    void set_block8(uint32_t field, uint8_t v) { m.write8(BLOCK + field, v); }
    void set_block16(uint32_t field, uint16_t v) { m.write16(BLOCK + field, v); }

    // Runs `entry` as called by a state handler that was itself called: returns the address the
    // routine went back to, HANDLER_RETURN (returned to the handler) or HANDLER_CALLER (took
    // over), or 0 when it did neither.
    uint32_t run_from_handler(uint32_t entry) {
        uint32_t reached = 0;
        m.stand_in(HANDLER_RETURN, [&reached](GameMachine& g) {
            if (!reached) reached = HANDLER_RETURN;
            g.a(7) += 4;  // past the handler's caller, to the end of the run
        }, 0);
        m.stand_in(HANDLER_CALLER, [&reached](GameMachine&) {
            if (!reached) reached = HANDLER_CALLER;
        }, 0);
        for (uint32_t address : {RUN_END, HANDLER_CALLER, HANDLER_RETURN}) {
            m.a(7) -= 4;
            m.write32(m.a(7), address);
        }
        stack_at_handler = m.a(7) + 4;
        m.pc() = entry;
        if (!m.run_until(RUN_END)) return 0;
        return reached;
    }
    uint32_t stack_at_handler = 0;  // A7 as the handler found it (its return address popped)
};

}  // namespace decision
