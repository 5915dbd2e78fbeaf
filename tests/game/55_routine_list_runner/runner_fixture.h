// A fighter for the routine-list runner and the result and entrance sequences: the two main
// fighters of the fighter fixture, set_object_action stood in with its effect on the block
// (the action word stored, the animation-ended bit and the sound cue bits cleared; bit 6 of
// +127 is recorded and cleared, so that each call shows its own flag), and the
// frame services, the sound queues and create_task recorded. Lists and their routines live in
// program ROM that nothing else uses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "task_block.h"

namespace runner {

using fighter::P1;
using fighter::P2;

constexpr uint32_t SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14, HIT_LIST = 0x031120, CREATE_TASK = 0x00126E;
constexpr uint32_t QUEUE_STEP_SOUND_B = 0x071C7C, QUEUE_STEP_SOUND = 0x070928, QUEUE_SOUND = 0x075302;
constexpr uint32_t QUEUE_STEP_SOUND_G = 0x070646, QUEUE_STEP_SOUND_C = 0x0706FC, QUEUE_STEP_SOUND_D = 0x070880;
constexpr uint32_t GET_RELATED_STATE = 0x03237C;

constexpr uint32_t ROUTINE_LIST_END = 0x043BFA;
constexpr uint32_t SAVED_HANDLER = 0x108A8C, CURSOR = 0x108AA2;  // side 0; side 1 is 4 further
constexpr uint32_t RESULT_PHASE = 0x10567B;

using task_block::ACTION, task_block::ACTION_FLAGS, task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS;
using task_block::PLAYER_INDEX;
constexpr uint32_t MOVE_COUNTER = 164, LIST_TIMER = 167, LIST_VARIANT = 182;

// Free program ROM for test lists and the routines they name.
constexpr uint32_t TEST_ROM = 0x0F8000;

struct Runner : fighter::Fighters {
    std::vector<uint16_t> actions_set;  // D0.w of each set_object_action call
    std::vector<bool> flagged;          // bit 6 of +127 at each of those calls

    Runner() {
        record(SET_ACTION, [this](GameMachine& g) {
            const uint32_t b = g.a(4);
            actions_set.push_back(static_cast<uint16_t>(g.d(0)));
            flagged.push_back((g.read8(b + OBJECT_FLAGS) & 0x40) != 0);
            g.write16(b + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(b + ANIM_FLAGS, g.read8(b + ANIM_FLAGS) & 0x7F);
            g.write8(b + ACTION_FLAGS, g.read8(b + ACTION_FLAGS) & 0xFC);
            g.write8(b + OBJECT_FLAGS, g.read8(b + OBJECT_FLAGS) & 0xBF);  // each call must set it again
        });
        record({UPDATE, HIT_LIST, QUEUE_STEP_SOUND_B, QUEUE_STEP_SOUND, QUEUE_SOUND, QUEUE_STEP_SOUND_G,
                QUEUE_STEP_SOUND_C, QUEUE_STEP_SOUND_D, CREATE_TASK});
    }
    // One pass of the task loop for the fighter: its handler is called with A4 = the block and
    // A0 = the handler, as run_tasks loads them.
    bool pass(uint32_t block = P1) {
        m.a(4) = block;
        m.a(0) = m.read32(block);
        return m.call(m.read32(block));
    }
    // Bit 6 of +127 was set before every set_object_action call so far.
    bool every_call_flagged() const {
        for (bool f : flagged)
            if (!f) return false;
        return true;
    }
    void end_animation(uint32_t block = P1) { m.write8(block + ANIM_FLAGS, m.read8(block + ANIM_FLAGS) | 0x80); }
    std::vector<uint32_t> targets_since(size_t from) const {
        std::vector<uint32_t> t;
        for (size_t i = from; i < calls.size(); ++i) t.push_back(calls[i].target);
        return t;
    }
};

// A routine-list record as its five words.
struct Record {
    uint16_t action;
    uint32_t routine;
    uint16_t counter;
    uint8_t selector;
    uint8_t repeats;
};

inline std::vector<uint16_t> list_words(std::initializer_list<Record> records) {
    std::vector<uint16_t> w;
    for (const Record& r : records) {
        w.push_back(r.action);
        w.push_back(static_cast<uint16_t>(r.routine >> 16));
        w.push_back(static_cast<uint16_t>(r.routine));
        w.push_back(r.counter);
        w.push_back(static_cast<uint16_t>(r.selector << 8 | r.repeats));
    }
    return w;
}

}  // namespace runner
