// An afterimage copy at EFFECT linked to a fighter at OWNER (its parent for copy 1), the
// per-player globals, the fighter's record table with its eight records in work RAM, the
// depth-scale bytes it reads patched in, and set_task_handler with its stated effect.
#pragma once

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace afterimage {

using namespace scripted;
using services::CREATE_TASK, services::SET_TASK_HANDLER;

// Globals by player.
constexpr uint32_t STATE = 0x108A4C, RECORD_TABLE = 0x108A50, AUX = 0x108A60, ROUTINE = 0x108A64;
// Copy fields.
constexpr uint32_t TYPE = 16, DISPLAY_ATTR = 90, SCALE_WORD = 114, DISPLAY_FLAGS = 116,
                   DELAY = 128, LINGER = 129, INDEX = 130, COUNT = 131, READ_INDEX = 132,
                   WRITE_INDEX = 134, LINKED = 136, FOLLOW = 141, CUE_ARMED = 142,
                   CUE_COUNTDOWN = 143, RING = 144;
// Fighter fields.
constexpr uint32_t FIGHTER_STATE = 202, FIGHTER_PAUSE = 206;

// Handlers and routines.
constexpr uint32_t TASK_START = 0x042C0A, INIT_FROM_RECORD = 0x042D3A, DELAY_INSTALL = 0x042E30,
                   DELAY_HANDLER = 0x042E36, SPAWN_TABLE = 0x042EBA, FOLLOW_STATE = 0x042F5C,
                   RECORD_SAMPLE = 0x042F94, APPLY_SAMPLE = 0x042FDA, SET_HANDLER_IF_LINKED = 0x043032,
                   PAUSE_INSTALL = 0x043054, PAUSED_HANDLER = 0x04305A, RUN_END_TEST = 0x04308C,
                   TEST_AUX_ONE = 0x0430A4, CHECK_OWNER_OR_PLAYER = 0x0430BA,
                   COLLAPSE_HANDLER = 0x0430F8, END_ON_FIGHTER_STATE = 0x043160, NO_END_TEST = 0x043176;
// First handlers of copies 1-8.
inline const std::vector<uint32_t> FIRST_HANDLERS = {0x042C0A, 0x042C2E, 0x042C54, 0x042C7A,
                                                     0x042CA0, 0x042CC6, 0x042CEC, 0x042D12};

constexpr uint32_t POINTERS = 0x101000, RECORDS = 0x101100;  // the fighter block's table

// One record of the fighter block's table.
struct Record {
    uint16_t kind = 0x0123, display_attr = 0x4567, scale = 0x0089, action = 0x00AB;
    uint8_t display_flags = 0x12, sprite_mode = 0x34, delay = 2, sprite_attr = 0x05;
};

struct Afterimage : ScriptedEffect {
    explicit Afterimage(uint8_t player = 1) {
        actions_start();
        s.stand_in(CREATE_TASK, nullptr, 16, true);
        // set_task_handler: unless a switch is pending in +12, +12 := D1 and +0 := D0.
        s.stand_in(SET_TASK_HANDLER, [](services::ServiceContext& c) {
            uint32_t a4 = c.a(4);
            if (c.read32(a4 + PENDING) != 0) return;
            c.write32(a4 + PENDING, c.d(1));
            c.write32(a4 + HANDLER, c.d(0));
        });
        m.write8(OWNER + PLAYER_INDEX, player);
        m.write32(EFFECT + LINKED, OWNER);
        m.write32(ROUTINE + 4 * player, NO_END_TEST);
        m.write32(RECORD_TABLE + 4 * player, POINTERS);
        m.write8(STATE + player, 2);
        for (uint32_t i = 0; i < 8; ++i) {
            m.write32(POINTERS + 4 * i, RECORDS + 16 * i);
            write_record(i, Record{});
        }
    }
    void write_record(uint32_t index, const Record& r) {
        uint32_t at = RECORDS + 16 * index;
        m.write16(at + 0, r.kind);
        m.write16(at + 2, r.display_attr);
        m.write16(at + 4, r.scale);
        m.write16(at + 6, r.action);
        m.write8(at + 8, r.display_flags);
        m.write8(at + 9, r.sprite_mode);
        m.write8(at + 10, r.delay);
        m.write8(at + 11, r.sprite_attr);
    }
    // The depth-scale byte that a copy standing at pos_y reads (the table is game data).
    void depth_scale(uint16_t pos_y, uint8_t value) {
        uint32_t at = 0xEEDD + static_cast<uint16_t>(pos_y - 8);
        uint32_t even = at & ~1u;
        uint16_t word = m.read16(even);
        word = (at & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                        : static_cast<uint16_t>((word & 0x00FF) | value << 8);
        m.patch_rom(even, {word});
    }
    // A copy in a state: index, count, delay bytes, with its ring indices as given.
    void copy_state(uint32_t handler, uint8_t index, uint8_t count, uint8_t delay, uint8_t linger) {
        m.write32(EFFECT + HANDLER, handler);
        m.write8(EFFECT + INDEX, index);
        m.write8(EFFECT + COUNT, count);
        m.write8(EFFECT + DELAY, delay);
        m.write8(EFFECT + LINGER, linger);
    }
    uint8_t player() const { return m.read8(OWNER + PLAYER_INDEX); }
    void aux(uint8_t value) { m.write8(AUX + player(), value); }
    void pause_bit(bool set) { m.write8(OWNER + FIGHTER_PAUSE, set ? 0x80 : 0x7F); }
    // Ring entry i as six words (the facing byte as the last).
    std::vector<uint16_t> ring_entry(uint32_t i) const {
        uint32_t at = EFFECT + RING + 12 * i;
        return {m.read16(at), m.read16(at + 2), m.read16(at + 4), m.read16(at + 6), m.read16(at + 8),
                m.read8(at + 10)};
    }
    void write_ring_entry(uint32_t i, const std::vector<uint16_t>& words) {
        uint32_t at = EFFECT + RING + 12 * i;
        for (uint32_t k = 0; k < 5; ++k) m.write16(at + 2 * k, words[k]);
        m.write8(at + 10, static_cast<uint8_t>(words[5]));
    }
    std::vector<uint32_t> created_handlers() const {
        std::vector<uint32_t> out;
        for (const auto& c : s.calls_to(CREATE_TASK)) out.push_back(c.a(6));
        return out;
    }
};

}  // namespace afterimage
