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
#include "task_block.h"

namespace effects {

constexpr uint32_t ACTOR = 0x100400, TARGET = 0x100600, RELATED = 0x100800, PARENT = 0x100A00;
constexpr uint32_t FIRST_FREE = 0x101000, SECOND_FREE = 0x101200, THIRD_FREE = 0x101400;
constexpr uint32_t A5_BASE = 0x108000;

// Fields of a TaskBlock.
using task_block::HANDLER, task_block::PENDING, task_block::TYPE, task_block::TAG;
constexpr uint32_t PRIORITY = 8, PARENT_WORD = 10;
using task_block::POS_X, task_block::POS_Y, task_block::HEIGHT;
constexpr uint32_t SPAWN_X = 34, SPAWN_Y = 38, SPAWN_HEIGHT = 42;
using task_block::VEL_X, task_block::VEL_Y, task_block::VEL_HEIGHT, task_block::VSPEED, task_block::GRAVITY,
      task_block::AUX_VEL_X;
using task_block::AUX_ACCEL_X, task_block::FACING, task_block::DISPLAY_ATTR, task_block::ACTION,
      task_block::FRAME_FLAGS;
using task_block::NOT_MIRRORED, task_block::DISPLAY_FLAGS, task_block::ANIM_FLAGS;
constexpr uint32_t SIDE_FLAG = 112;
using task_block::OBJECT_FLAGS, task_block::PLAYER_INDEX;
constexpr uint32_t STATE_INDEX = 188, RELATED_OBJECT = 148;
using task_block::LINKED_OBJECT, task_block::HIT_CODE, task_block::HOLD_FLAGS;
constexpr uint32_t STATE_CLASS = 226;
using task_block::REACTION_CODE;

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
