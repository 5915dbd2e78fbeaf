// Stand-ins with the stated effects of the services that the hopping, palette-effect, dropping,
// counter-reactive and random-action objects call, on the shared recorder, so a test runs a
// handler for one pass through the dispatcher and compares the calls and fields it leaves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace stage_objects {

constexpr uint32_t TASK = 0x100400;
constexpr uint32_t INIT_OBJECT = services::INIT_OBJECT_FROM_RECORD, SET_ACTION = services::SET_OBJECT_ACTION,
                   UPDATE = services::UPDATE_OBJECT, DISPLAY = services::ADD_TO_DISPLAY_LIST;
using services::CREATE_TASK, services::GRAVITY_STEP, services::MULTIPLY_FIXED, services::RANDOM_BYTE,
    services::REMOVE_TASK, services::VELOCITY_FROM_SPEED, services::WRAP_X;
constexpr uint32_t QUEUE_SOUND = services::QUEUE_SOUND_COMMAND;

// Task block fields.
using task_block::HANDLER, task_block::COUNTDOWN, task_block::POS_X, task_block::POS_Y, task_block::HEIGHT,
      task_block::VEL_X, task_block::VEL_Y, task_block::VEL_HEIGHT, task_block::SPEED_X, task_block::VSPEED,
      task_block::GRAVITY, task_block::FACING, task_block::DISPLAY_ATTR, task_block::DISPLAY_FLAGS,
      task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS;
constexpr uint32_t FRAME_DATA_TOP = 106;
constexpr uint32_t SCROLL_X = 0x100A20;

struct Created {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Created&) const = default;
};

// The shared recorder (game_services.h) with the effects these objects rely on, and the lists
// their tests compare.
struct Services : services::GameServices {
    std::deque<uint8_t> random;  // bytes random_byte hands out (0 once none are left)

    std::vector<uint16_t> actions() const { return words(SET_ACTION, REG_D0); }   // D0.w of each set_object_action
    std::vector<uint32_t> records() const { return registers(INIT_OBJECT, REG_A0); }  // A0 of each init_object_from_record
    std::vector<uint16_t> sounds() const { return words(QUEUE_SOUND, REG_D0); }   // D0.w of each queue_sound_command
    std::vector<Created> created() const {                                          // each create_task
        std::vector<Created> found;
        for (const services::ServiceCall& c : calls_to(CREATE_TASK)) found.push_back({c.a(6), c.word(REG_D0 + 7), c.d(6)});
        return found;
    }
    // A set_object_action with bit 6 of +127 clear.
    bool action_without_bit_6() const { return !services::every_action_flagged(*this); }

    // The services reached since the last forget_routines(), in order; the lists above keep
    // every call.
    std::vector<uint32_t> routines() const {
        const std::vector<uint32_t> all = GameServices::routines();
        return {all.begin() + static_cast<std::ptrdiff_t>(routines_from_), all.end()};
    }
    int count(uint32_t service) const {
        int n = 0;
        for (uint32_t c : routines()) n += c == service;
        return n;
    }
    void forget_routines() { routines_from_ = calls().size(); }
    void clear() {
        GameServices::clear();
        routines_from_ = 0;
    }

    void install(GameMachine& m) {
        attach(m);
        stand_in(INIT_OBJECT, nullptr, 16, true);
        stand_in(SET_ACTION, [](services::ServiceContext& g) {
            g.write8(g.a(4) + FRAME_DATA_TOP, 0);
            g.write8(g.a(4) + ANIM_FLAGS, 0);
        }, 16, true);
        // Movement only: each velocity added to its position.
        stand_in(UPDATE, services::service_effects::moves_by_velocities(), 16, true);
        stand_in(DISPLAY, nullptr, 16, true);
        stand_in(GRAVITY_STEP, [](services::ServiceContext& g) {
            const uint32_t t = g.a(4);
            const uint32_t speed = g.read32(t + VSPEED);
            g.write32(t + VEL_HEIGHT, speed);
            g.write32(t + VSPEED, speed - g.read32(t + GRAVITY));
            if (static_cast<int32_t>(speed) > 0) {
                g.d(0) = speed;
                set_ccr(g.m, static_cast<uint8_t>((speed >> 28 & 8)));
                return;
            }
            const uint32_t height = g.read32(t + HEIGHT);
            const uint32_t sum = speed + height;
            const bool v = ((~(speed ^ height) & (speed ^ sum)) >> 31) != 0;
            g.d(0) = sum;
            set_ccr(g.m, static_cast<uint8_t>((sum >> 28 & 8) | (sum == 0 ? 4 : 0) | (v ? 2 : 0)));
        });
        stand_in(VELOCITY_FROM_SPEED, [](services::ServiceContext& g) {
            uint32_t speed = g.read32(g.a(4) + SPEED_X);
            if (g.read8(g.a(4) + FACING) & 0x80) speed = 0u - speed;
            g.d(0) = speed;
            g.write32(g.a(4) + VEL_X, speed);
        });
        stand_in(RANDOM_BYTE, [this](services::ServiceContext& g) {
            uint8_t value = 0;
            if (!random.empty()) {
                value = random.front();
                random.pop_front();
            }
            g.d(0) = value;
        });
        stand_in(MULTIPLY_FIXED, [](services::ServiceContext& g) {
            const uint32_t factor = g.d(2) & 0xFFFF;
            const uint32_t fraction = (g.d(1) & 0xFFFF) * factor;
            const uint32_t whole = (g.d(0) & 0xFFFF) * factor;
            g.d(1) = fraction;
            g.d(0) = ((whole << 16) | (whole >> 16)) + fraction;
        });
        stand_in(QUEUE_SOUND);
        stand_in(CREATE_TASK);
        stand_in(REMOVE_TASK);
        stand_in(WRAP_X);
    }

private:
    size_t routines_from_ = 0;
};

// A machine with A4 on the task block and the stand-ins in place.
inline GameMachine& object_machine(GameMachine& m, Services& s) {
    s.install(m);
    m.a(4) = TASK;
    return m;
}

// A task at TASK with its first handler and a parent link to the block at parent (A4 set).
inline void start_child_task(GameMachine& m, uint32_t handler, uint32_t parent) {
    m.a(4) = TASK;
    m.write32(TASK + HANDLER, handler);
    m.write16(TASK + 10, static_cast<uint16_t>(parent - 0x100000));
}

// One call of the task's handler, as the task system makes it: A4 on the block, A5 = $108000.
inline bool run_task_pass(GameMachine& m) {
    m.a(4) = TASK;
    m.a(5) = 0x108000;
    return m.call(m.read32(TASK + HANDLER));
}

// After run_block of a block that ends in a call: where it went and where it returns.
inline RecordedCall pending_call(GameMachine& m) { return {m.pc(), m.read32(m.a(7))}; }

}  // namespace stage_objects
