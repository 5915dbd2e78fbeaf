// The block-6 fighter at $100400 with its linked object at $100500 (named by the fighter's
// +152) and a child of that object at $100600, on the stand-ins of block 7's fixture, with the
// further services the linked object and its children call: the attachment and detach, the
// object update, the record initialisation, the parent's position (which leaves A3 at the
// parent as the game's does), remove_task, the attack-state clear and the direction setter.
// gravity_step hands out the D0 values the test queues (then `gravity_result`), so that one
// pass can land several times.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "62_fighter_block_7/leap_fixture.h"

namespace block6 {

using namespace block7;
using services::REMOVE_TASK;
using services::UPDATE_OBJECT;

constexpr uint32_t LINKED = 0x100500, CHILD = 0x100600;
constexpr uint32_t ATTACH_TO_OWNER = 0x04693C, DETACH = 0x046A70, COPY_PARENT_POSITION = 0x046C82,
                   INIT_FROM_RECORD = 0x0121C0, CLEAR_ATTACK_STATE = 0x03116A, SET_DIRECTION = 0x0320D2,
                   STEP_TABLE = 0x04CC6E, OBJECT_RECORD = 0x043222, SCROLL_BLOCK_COUNTER = 0x100A44;
// Fields besides those of blocks 7 to 9.
constexpr uint32_t PARENT = 10, LINKED_OBJECT = 152, BYTE_112 = 112, BYTE_117 = 117, BYTE_160 = 160,
                   BYTE_167 = 167, BYTE_186 = 186, OFFSET_ROW = 188, ATTACK_EXTENT_L = 194, ATTACK_DATA_L = 198,
                   ATTACK_FLAGS_L = 202;

struct Block6 : Block7Leaps {
    std::deque<int32_t> gravity_results;  // D0 of the next gravity steps, then gravity_result

    Block6() {
        m.write32(P1 + LINKED_OBJECT, LINKED);
        for (uint32_t service : {ATTACH_TO_OWNER, DETACH, REMOVE_TASK}) s.stand_in(service);
        s.stand_in(CLEAR_ATTACK_STATE, nullptr, 16, true);
        s.stand_in(UPDATE_OBJECT, nullptr, 16, true);
        s.stand_in(INIT_FROM_RECORD, nullptr, 16, true);
        s.stand_in(COPY_PARENT_POSITION, [](services::ServiceContext& g) {
            g.a(3) = 0x100000u + static_cast<uint32_t>(static_cast<int16_t>(g.read16(g.a(4) + PARENT)));
        });
        s.stand_in(GRAVITY_STEP, [this](services::ServiceContext& g) {
            int32_t d0 = gravity_result;
            if (!gravity_results.empty()) {
                d0 = gravity_results.front();
                gravity_results.pop_front();
            }
            g.d(0) = static_cast<uint32_t>(d0);
        });
    }
    // One pass of the object at `block` from `entry`, its handler holding it.
    bool pass_of(uint32_t block, uint32_t entry) {
        m.a(4) = block;
        m.write32(block + HANDLER, entry);
        return m.call(entry);
    }
    uint32_t handler_of(uint32_t block) const { return m.read32(block + HANDLER); }
    // The D0 of each call of `routine`.
    std::vector<uint32_t> d0s(uint32_t routine) const { return s.registers(routine, REG_D0); }
    // The routines reached, leaving out the sound requests.
    std::vector<uint32_t> without_sounds() const {
        std::vector<uint32_t> picked;
        for (uint32_t r : s.routines())
            if (r != QUEUE_SOUND_COMMAND) picked.push_back(r);
        return picked;
    }
    // Every task was created with priority $6000, D7's upper word kept, and `owner` as parent.
    bool tasks_owned_by(uint32_t owner, uint16_t d7_high) const {
        for (const services::ServiceCall& c : s.calls_to(CREATE_TASK))
            if (c.d(7) != (static_cast<uint32_t>(d7_high) << 16 | 0x6000) || c.d(6) != owner) return false;
        return true;
    }
    // The step table: row r, step k = {gravity, vertical speed, horizontal speed} with values
    // that name their place.
    void patch_step_table() {
        std::vector<uint16_t> words;
        for (uint32_t r = 0; r < 4; ++r)
            for (uint32_t k = 0; k < 3; ++k)
                for (uint32_t v = 0; v < 3; ++v) {
                    words.push_back(static_cast<uint16_t>(0x0001 + r));
                    words.push_back(static_cast<uint16_t>(0x1000 * (k + 1) + 0x100 * v));
                }
        m.patch_rom(STEP_TABLE, words);
    }
    static uint32_t step_value(uint32_t row, uint32_t step, uint32_t which) {
        return (0x0001 + row) << 16 | (0x1000 * (step / 12 + 1) + 0x100 * which);
    }
};

}  // namespace block6
