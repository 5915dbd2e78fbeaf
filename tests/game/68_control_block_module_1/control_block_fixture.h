// The control block of a computer-controlled fighter: the fighter at $100400 driving its block
// at $108BE6, the opponent at $100500 (block $108C66), A3/A4/A6/A5 as the frame driver sets
// them, bank 1 of the banked program ROM selected with its identification word, and the steps
// of the module that lie outside these routines stood in on the shared record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace control_block {

constexpr uint32_t FIGHTER = 0x100400, OPPONENT = 0x100500, OPPONENT_PARTNER = 0x100700;
constexpr uint32_t BLOCK_0 = 0x108BE6, BLOCK_1 = 0x108C66;
constexpr uint32_t SLOT_TABLE = 0x1041AA, SCENE_PHASE = 0x10567A, LEVEL_SETTING = 0x10E04C,
                   FLOW_PROGRESS = 0x10562A;
constexpr uint32_t BANK_SELECT = 0x2FFFF0, BANK_1 = 0x200000;  // program image offset of bank 1

// Task block fields.
using task_block::TYPE, task_block::POS_X, task_block::HEIGHT, task_block::FACING, task_block::ACTION,
      task_block::PLAYER_INDEX, task_block::HIT_CODE, task_block::ATTACK_BITS, task_block::ATTACK_DATA,
      task_block::ATTACK_FLAGS;
constexpr uint32_t SLOT_INDEX = 19, CLASS_KEY = 135, OPPONENT_OBJECT = 148, PARTNER_OBJECT = 152,
                   ATTACH_STATE = 160, ACTION_REQUEST = 161, ACTION_REQUEST_AUX = 162,
                   MOVE_TABLE_INDEX = 188, ATTACK_EXTENT = 194, ATTACK_STATE = 204, FIGHTER_FLAGS = 206,
                   ATTACK_VARIANT = 225, STATE_FLAGS = 235;

// Control block fields.
constexpr uint32_t CB_COMMAND_ROUTINE = 0, CB_PARAM_TABLE = 12, CB_STATE = 16, CB_STATE_TIMER = 18,
                   CB_DISTANCE_CLASS = 20, CB_DISTANCE_CLASS_B = 21, CB_POSITION_ZONE = 22,
                   CB_PENDING = 23, CB_RESPONSE_STEP = 25, CB_COMMAND = 26, CB_DECISION_REQUEST = 28,
                   CB_ATTACK_ACTIVE = 36, CB_ATTACK_ACTIVE_PREV = 37, CB_DISTANCE_STEPS = 38,
                   CB_DISTANCE_STEPS_B = 39, CB_STICK = 40, CB_BUTTON = 41, CB_OPP_HIT_CODE = 46,
                   CB_OPP_HIT_SEEN = 47, CB_OPP_HIT_COUNT = 48, CB_OPP_HIT_ANSWERED = 49,
                   CB_REACTION_MARK = 50, CB_OPP_ATTACH_SEEN = 51, CB_REACTION_COUNTDOWN = 55,
                   CB_HOLD = 64, CB_DISTANCE_CLASS_PREV = 65;

// The routines of the module.
constexpr uint32_t RUN_CONTROL_BLOCK = 0x05A416, SELECT_CONTROL_BLOCK = 0x05A4AC,
                   SELECT_PARAM_TABLE = 0x05A4BC, TRACK_OPPONENT_HITS = 0x05A4EA, GET_PARAM_ENTRY = 0x05A5E8,
                   UPDATE_DISTANCE_CLASS = 0x05A5F8, UPDATE_DISTANCE_CLASS_B = 0x05A610,
                   UPDATE_POSITION_ZONE = 0x05A622, CLASSIFY_DISTANCE = 0x05A630, FIND_POSITION_ZONE = 0x05A682,
                   UPDATE_ATTACK_ACTIVE = 0x05A6F6, CHECK_HIT_RESET = 0x05A71E, CHOOSE_HIT_REACTION = 0x05A780,
                   RUN_REACTION_COUNTDOWN = 0x05A7E2, DISPATCH_CONTROL_STATE = 0x05A828,
                   TEST_ATTACK_OR_INPUT = 0x05A3D6, TEST_OPPONENT_ATTACKING = 0x05A96A,
                   TEST_CLOSING_ATTACK = 0x05A982, TEST_FIGHTER_READY = 0x05A9A0;
// Steps of the module built elsewhere.
constexpr uint32_t FIND_ACTION_IN_LIST = 0x05A9F6, MATCH_FIXED_ACTIONS = 0x05AA24,
                   REACTION_TEST_8 = 0x05AA64, REACTION_TEST_4 = 0x05AAB4, REACTION_TEST_5 = 0x05AB04,
                   REACTION_TEST_7 = 0x05AB2A, REACTION_TEST_6 = 0x05AB86, ENTER_STATE_1_OR_3 = 0x05ABD6,
                   ENTER_STATE_2 = 0x05ADE0, CHOOSE_WEIGHTED_RESPONSE = 0x05B36E,
                   START_RESPONSE_STEP = 0x05B3D6, RUN_COMMAND_ROUTINE = 0x05B49E, FINISH_RESPONSE = 0x05B4AC,
                   WRITE_CONTROL_BLOCK_PAD = 0x05B5EE, DRAW_MONITOR = 0x05B786,
                   CLEAR_CONTROL_BLOCK_FIELDS = 0x05F624, RESET_CONTROL_BLOCK = 0x05F648;
// ROM tables the routines read.
constexpr uint32_t HIT_FILTER_TABLE = 0x05A560, ZONE_VALUES = 0x05A6F0, REACTION_PAIRS = 0x05A7DA,
                   REACTION_INTERVALS = 0x05CC6C, REACTION_CHANCES = 0x05CCFC, STATE_HANDLERS = 0x05A836,
                   PARAM_TABLE = 0x200F78, CARD_PARAM_TABLE = 0x200010;

struct ControlBlockMachine {
    GameMachine m;
    services::GameServices s{m};

    ControlBlockMachine(const ControlBlockMachine&) = delete;
    ControlBlockMachine& operator=(const ControlBlockMachine&) = delete;
    ControlBlockMachine() {
        for (uint32_t r : {FIND_ACTION_IN_LIST, MATCH_FIXED_ACTIONS, REACTION_TEST_8, REACTION_TEST_4,
                           REACTION_TEST_5, REACTION_TEST_7, REACTION_TEST_6, ENTER_STATE_1_OR_3, ENTER_STATE_2,
                           CHOOSE_WEIGHTED_RESPONSE, START_RESPONSE_STEP, RUN_COMMAND_ROUTINE, FINISH_RESPONSE,
                           WRITE_CONTROL_BLOCK_PAD, DRAW_MONITOR, CLEAR_CONTROL_BLOCK_FIELDS, RESET_CONTROL_BLOCK})
            s.stand_in(r);
        // Each bank answers with its number at $200002; bank 1 is selected as the caller does.
        m.patch_rom(0x100002, {0});
        m.patch_rom(BANK_1 + 2, {1});
        m.a(5) = 0x108000;
        m.a(4) = FIGHTER;
        m.a(3) = OPPONENT;
        m.a(6) = BLOCK_0;
        m.write32(FIGHTER + OPPONENT_OBJECT, OPPONENT);
        m.write32(OPPONENT + OPPONENT_OBJECT, FIGHTER);
        m.write32(OPPONENT + PARTNER_OBJECT, OPPONENT_PARTNER);
        m.write8(OPPONENT + PLAYER_INDEX, 1);
        m.write8(OPPONENT + SLOT_INDEX, 1);
        m.write16(FIGHTER + TYPE, 1);
        m.write16(OPPONENT + TYPE, 1);
    }

    // A subroutine from `entry` with the registers as they stand, the record emptied first.
    bool run(uint32_t entry) {
        s.clear();
        m.write16(BANK_SELECT, 1);  // bank 1, as the caller selects it
        EXPECT_EQ(m.read16(0x200002), 1);
        return m.call(entry);
    }
    // The same with D0 chosen first.
    bool run_with_d0(uint32_t entry, uint32_t d0) {
        m.d(0) = d0;
        return run(entry);
    }

    bool z() { return m.flag(FLAG_Z) != 0; }
    uint8_t cb8(uint32_t field, uint32_t block = BLOCK_0) const { return m.read8(block + field); }
    uint16_t cb16(uint32_t field, uint32_t block = BLOCK_0) const { return m.read16(block + field); }
    void set_cb8(uint32_t field, uint8_t v, uint32_t block = BLOCK_0) { m.write8(block + field, v); }
    void set_cb16(uint32_t field, uint16_t v, uint32_t block = BLOCK_0) { m.write16(block + field, v); }

    // A table in bank 1 of the banked window, by its window address.
    void bank_1_words(uint32_t window_address, const std::vector<uint16_t>& words) {
        m.patch_rom(BANK_1 + (window_address - 0x200000), words);
    }
    // A long into bank 1's window.
    void bank_1_long(uint32_t window_address, uint32_t value) {
        bank_1_words(window_address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }
    void rom_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }

    std::vector<uint32_t> routines() const { return s.routines(); }
    std::vector<RecordedCall> recorded() const { return s.recorded(); }
};

}  // namespace control_block
