// The spawning object, the objects it looks at and the blocks that create_task hands out, with
// the object, display, sound and palette services recorded through the shared stand-ins.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace effects {

constexpr uint32_t ACTOR = 0x100400, TARGET = 0x100600, RELATED = 0x100800, PARENT = 0x100A00;
constexpr uint32_t FIRST_FREE = 0x101000, SECOND_FREE = 0x101200, THIRD_FREE = 0x101400;
constexpr uint32_t A5_BASE = 0x108000;

// Fields of a TaskBlock.
constexpr uint32_t HANDLER = 0, PRIORITY = 8, PARENT_WORD = 10, PENDING = 12, TYPE = 16, TAG = 24;
constexpr uint32_t POS_X = 32, SPAWN_X = 34, POS_Y = 36, SPAWN_Y = 38, HEIGHT = 40, SPAWN_HEIGHT = 42;
constexpr uint32_t VEL_X = 52, VEL_Y = 56, VEL_HEIGHT = 60, VSPEED = 68, GRAVITY = 72, AUX_VEL_X = 76;
constexpr uint32_t AUX_ACCEL_X = 80, FACING = 88, DISPLAY_ATTR = 90, ACTION = 96, FRAME_FLAGS = 106;
constexpr uint32_t SIDE_FLAG = 112, NOT_MIRRORED = 113, DISPLAY_FLAGS = 116, ANIM_FLAGS = 126;
constexpr uint32_t OBJECT_FLAGS = 127, PLAYER_INDEX = 136, STATE_INDEX = 188, RELATED_OBJECT = 148;
constexpr uint32_t LINKED_OBJECT = 156, HIT_CODE = 180, HOLD_FLAGS = 206, STATE_CLASS = 226;
constexpr uint32_t REACTION_CODE = 233;

constexpr uint32_t REMOVE_TASK = services::REMOVE_TASK, DISPLAY_TAIL = 0x069D18;
constexpr uint32_t CREATE_TASK = services::CREATE_TASK, SET_OBJECT_ACTION = services::SET_OBJECT_ACTION;
constexpr uint32_t UPDATE_OBJECT = services::UPDATE_OBJECT, ADD_TO_DISPLAY_LIST = services::ADD_TO_DISPLAY_LIST;
constexpr uint32_t INIT_OBJECT = services::INIT_OBJECT_FROM_RECORD;

struct EffectRun {
    GameMachine m;
    services::GameServices s{m};
    std::deque<uint32_t> free_blocks;

    explicit EffectRun(std::initializer_list<uint32_t> blocks = {FIRST_FREE, SECOND_FREE, THIRD_FREE})
        : free_blocks(blocks) {
        s.object_services().display_services().sound_services().palette_services();
        // create_task: the next free block in A1 with its handler, priority and parent, D7 = 0 and
        // Z set; none left: D7 = -1, N set, Z clear.
        s.stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            g.flag(FLAG_V) = 0;
            g.flag(FLAG_C) = 0;
            if (free_blocks.empty()) {
                g.d(7) = 0xFFFFFFFF;
                g.flag(FLAG_N) = 1;
                g.flag(FLAG_Z) = 0;
                return;
            }
            const uint32_t block = free_blocks.front();
            free_blocks.pop_front();
            g.a(1) = block;
            g.write32(block + HANDLER, g.a(6));
            g.write16(block + PRIORITY, static_cast<uint16_t>(g.d(7)));
            g.write16(block + PARENT_WORD, static_cast<uint16_t>(g.d(6)));
            g.d(7) = 0;
            g.flag(FLAG_N) = 0;
            g.flag(FLAG_Z) = 1;
        });
        m.a(4) = ACTOR;
        m.a(5) = A5_BASE;
        m.a(7) = 0x10F000;
    }

    // The first handlers, priorities and parents of the blocks created, in order.
    std::vector<uint32_t> created() const { return s.registers(CREATE_TASK, REG_A0 + 6); }
    std::vector<uint16_t> priorities() const { return s.words(CREATE_TASK, REG_D0 + 7); }
    std::vector<uint32_t> parents() const { return s.registers(CREATE_TASK, REG_D0 + 6); }
    std::vector<uint16_t> actions() const { return s.words(SET_OBJECT_ACTION, REG_D0); }
    std::string tag(uint32_t block) const {
        std::string t;
        for (uint32_t i = 0; i < 8; ++i) t += static_cast<char>(m.read8(block + TAG + i));
        return t;
    }
    // Runs the handler at `entry` as the task runner does, with A4 = `block` and D0 = 0.
    void pass(uint32_t entry, uint32_t block) {
        m.a(4) = block;
        m.d(0) = 0;
        ASSERT_TRUE(m.call(entry)) << std::hex << entry;
    }
    // One pass of whatever handler the block holds.
    void next_pass(uint32_t block) { pass(m.read32(block + HANDLER), block); }
    // A block whose parent word names `parent`.
    void set_parent(uint32_t block, uint32_t parent) {
        m.write16(block + PARENT_WORD, static_cast<uint16_t>(parent - 0x100000));
    }
    // A long of program ROM replaced (a table row the test chooses).
    void patch_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }
    void patch_word(uint32_t address, uint16_t value) { m.patch_rom(address, {value}); }
    void patch_byte(uint32_t address, uint8_t value) {
        const uint16_t word = m.read16(address & ~1u);
        patch_word(address & ~1u, (address & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                                                : static_cast<uint16_t>((word & 0x00FF) | value << 8));
    }
};

}  // namespace effects
