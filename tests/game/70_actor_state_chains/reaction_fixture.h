// An actor at $100400 reacting to the object in A3 ($100500), with its related object at
// $100600: the routines of the actor subsystems it calls are stood in on the shared record
// (actor_check_related_state and actor_lookup_251 answer with the Z flag a test chooses,
// set_task_handler stores as the real one does), bank 1 of the banked program ROM is selected
// with its identification word, and tables of the window are patched into that bank.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "71_actor_behaviour_routines/actor_services.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace reaction {

constexpr uint32_t ACTOR = 0x100400, OTHER = 0x100500, RELATED = 0x100600;

// Task block fields.
using task_block::HANDLER, task_block::PENDING, task_block::TYPE, task_block::HEIGHT, task_block::ACTION,
      task_block::ANIM_FLAGS, task_block::PLAYER_INDEX, task_block::HIT_CODE, task_block::ATTACK_BITS,
      task_block::ATTACK_DATA;
constexpr uint32_t FRAME_DATA = 106, DEPTH_LANE = 135, REACT_OVERRIDE = 137, MODE_FLAG = 139,
                   REACTION_LEVEL = 140, OPPONENT_OBJECT = 148, RELATED_OBJECT = 156, REACTION_DUE = 168,
                   REACTION_FRAMES = 169, FLAG_170 = 170, MOVE_INDEX = 188, LONG_202 = 202,
                   REACTION_CLASS = 226, SITUATION = 227, REACTION_MODE = 230, ACTION_CODE = 231,
                   REACTION_SOURCE = 233, BYTE_251 = 251, REACTION_MOVE = 254;

// Routines of the actor subsystems the reaction code calls.
constexpr uint32_t PLAYER_RECORD = 0x060166, CHECK_RELATED_STATE = 0x060196, LOOKUP_251 = 0x0601C6,
                   CALL_06334E = 0x0601F8, SET_BYTE_226 = 0x060122, TAKE_MOVE_INDEX = 0x06018A,
                   SET_HANDLER_BY_MOVE_INDEX = 0x0313D2, SET_HANDLER_BY_TYPE_TABLE = 0x03135A,
                   HANDLER_BODY_06A43E = 0x06A43E, ILLEGAL_AT_00000C = 0x00000C;
// Routines of this folder that other routines here call.
constexpr uint32_t DISPATCH_BY_TYPE = 0x05FAF4, CLASSIFY_STANCE = 0x05FC90, STORE_SITUATION = 0x05FC7C,
                   DECIDE_FLAG = 0x05FBCE, SET_REACTION_CLASS = 0x05FD08, REACTION_FROM_ATTACK = 0x05FCB2,
                   STEP_BYTE_169 = 0x05FD20, STEP_BY_MOVE = 0x05FD80;
// A place in unused program ROM for handler and routine addresses that tables hand out.
constexpr uint32_t SOME_HANDLER = 0x0FF000, TYPE_ROUTINE = 0x0FF010;

struct ReactionMachine {
    GameMachine m;
    services::GameServices s{m};
    bool related_state = false;  // actor_check_related_state: Z set (D0 = 0) when true
    bool lookup_251 = false;     // actor_lookup_251 likewise

    ReactionMachine(const ReactionMachine&) = delete;
    ReactionMachine& operator=(const ReactionMachine&) = delete;
    ReactionMachine() {
        for (uint32_t r : {PLAYER_RECORD, CALL_06334E, SET_BYTE_226, TAKE_MOVE_INDEX, SET_HANDLER_BY_MOVE_INDEX,
                           SET_HANDLER_BY_TYPE_TABLE, HANDLER_BODY_06A43E, SOME_HANDLER, TYPE_ROUTINE,
                           services::QUEUE_SOUND_COMMAND})
            s.stand_in(r);
        s.stand_in(services::SET_TASK_HANDLER, actor::sets_task_handler);
        s.stand_in(CHECK_RELATED_STATE, [this](services::ServiceContext& c) { answer(c, related_state); });
        s.stand_in(LOOKUP_251, [this](services::ServiceContext& c) { answer(c, lookup_251); });
        m.patch_rom(0x100002, {0});
        m.patch_rom(0x200002, {1});
        m.write16(0x2FFFF0, 1);
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        m.write32(ACTOR + OPPONENT_OBJECT, OTHER);
        m.write32(ACTOR + RELATED_OBJECT, RELATED);
        m.write8(OTHER + PLAYER_INDEX, 1);
        m.write8(RELATED + PLAYER_INDEX, 1);
    }
    static void answer(services::ServiceContext& c, bool z) {
        c.d(0) = z ? 0 : 0xFFFFFFFF;
        c.flag(FLAG_Z) = z ? 1 : 0;
        c.flag(FLAG_N) = z ? 0 : 1;
    }

    bool run(uint32_t entry) {
        s.clear();
        return m.call(entry);
    }
    uint8_t f8(uint32_t field, uint32_t object = ACTOR) const { return m.read8(object + field); }
    uint32_t f32(uint32_t field, uint32_t object = ACTOR) const { return m.read32(object + field); }
    void set8(uint32_t field, uint8_t v, uint32_t object = ACTOR) { m.write8(object + field, v); }
    void set16(uint32_t field, uint16_t v, uint32_t object = ACTOR) { m.write16(object + field, v); }
    void set32(uint32_t field, uint32_t v, uint32_t object = ACTOR) { m.write32(object + field, v); }
    uint32_t handler() const { return m.read32(ACTOR + HANDLER); }

    void rom_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }
    // Bytes at `address` of program ROM 1 (even address), or of bank 1 of the window.
    void rom_bytes(uint32_t address, const std::vector<uint8_t>& bytes) {
        std::vector<uint16_t> words;
        for (size_t i = 0; i < bytes.size(); i += 2)
            words.push_back(static_cast<uint16_t>(bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0)));
        m.patch_rom(address, words);
    }
    // One byte anywhere, keeping its neighbour.
    void rom_byte(uint32_t address, uint8_t value) {
        uint32_t even = address & ~1u;
        uint16_t word = m.read16(even);
        word = (address & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                             : static_cast<uint16_t>((word & 0x00FF) | value << 8);
        m.patch_rom(even, {word});
    }
    std::vector<uint32_t> routines() const { return s.routines(); }
};

}  // namespace reaction
