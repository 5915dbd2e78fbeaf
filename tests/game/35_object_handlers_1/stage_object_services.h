// Stand-ins with the stated effects of the services that the hopping, palette-effect, dropping,
// counter-reactive and random-action objects call, each recording its call, so a test runs a
// handler for one pass through the dispatcher and compares the calls and fields it leaves.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace stage_objects {

constexpr uint32_t TASK = 0x100400;
constexpr uint32_t INIT_OBJECT = 0x0121C0, SET_ACTION = 0x00E9DC, UPDATE = 0x00E9F8, DISPLAY = 0x0024EE;
constexpr uint32_t GRAVITY_STEP = 0x00EFCE, VELOCITY_FROM_SPEED = 0x00EFA2, RANDOM_BYTE = 0x072E80;
constexpr uint32_t MULTIPLY_FIXED = 0x072B82, QUEUE_SOUND = 0x075302, CREATE_TASK = 0x00126E;
constexpr uint32_t REMOVE_TASK = 0x001326, WRAP_X = 0x01790E;

// Task block fields.
constexpr uint32_t HANDLER = 0, COUNTDOWN = 22, POS_X = 32, POS_Y = 36, HEIGHT = 40, VEL_X = 52,
                   VEL_Y = 56, VEL_HEIGHT = 60, SPEED_X = 64, VSPEED = 68, GRAVITY = 72, FACING = 88,
                   DISPLAY_ATTR = 90, FRAME_DATA_TOP = 106, DISPLAY_FLAGS = 116, ANIM_FLAGS = 126,
                   OBJECT_FLAGS = 127;
constexpr uint32_t SCROLL_X = 0x100A20;

struct Created {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Created&) const = default;
};

struct Services {
    std::vector<uint32_t> calls;            // every service reached, in order
    std::vector<uint16_t> actions;          // D0.w of each set_object_action
    std::vector<uint32_t> records;          // A0 of each init_object_from_record
    std::vector<uint16_t> sounds;           // D0.w of each queue_sound_command
    std::vector<Created> created;           // each create_task
    std::deque<uint8_t> random;             // bytes random_byte hands out
    bool action_without_bit_6 = false;      // a set_object_action with bit 6 of +127 clear

    int count(uint32_t service) const {
        int n = 0;
        for (uint32_t c : calls) n += c == service;
        return n;
    }

    void install(GameMachine& m) {
        auto log = [this](uint32_t at) { return [this, at](GameMachine&) { calls.push_back(at); }; };
        m.stand_in(INIT_OBJECT, [this](GameMachine& g) {
            calls.push_back(INIT_OBJECT);
            records.push_back(g.a(0));
        });
        m.stand_in(SET_ACTION, [this](GameMachine& g) {
            calls.push_back(SET_ACTION);
            actions.push_back(static_cast<uint16_t>(g.d(0)));
            if (!(g.read8(g.a(4) + OBJECT_FLAGS) & 0x40)) action_without_bit_6 = true;
            g.write8(g.a(4) + FRAME_DATA_TOP, 0);
            g.write8(g.a(4) + ANIM_FLAGS, 0);
        });
        // Movement only: each velocity added to its position.
        m.stand_in(UPDATE, [this](GameMachine& g) {
            calls.push_back(UPDATE);
            const uint32_t t = g.a(4);
            g.write32(t + POS_X, g.read32(t + POS_X) + g.read32(t + VEL_X));
            g.write32(t + POS_Y, g.read32(t + POS_Y) + g.read32(t + VEL_Y));
            g.write32(t + HEIGHT, g.read32(t + HEIGHT) + g.read32(t + VEL_HEIGHT));
        });
        m.stand_in(DISPLAY, log(DISPLAY));
        m.stand_in(GRAVITY_STEP, [this](GameMachine& g) {
            calls.push_back(GRAVITY_STEP);
            const uint32_t t = g.a(4);
            const uint32_t speed = g.read32(t + VSPEED);
            g.write32(t + VEL_HEIGHT, speed);
            g.write32(t + VSPEED, speed - g.read32(t + GRAVITY));
            if (static_cast<int32_t>(speed) > 0) {
                g.d(0) = speed;
                set_ccr(g, static_cast<uint8_t>((speed >> 28 & 8)));
                return;
            }
            const uint32_t height = g.read32(t + HEIGHT);
            const uint32_t sum = speed + height;
            const bool v = ((~(speed ^ height) & (speed ^ sum)) >> 31) != 0;
            g.d(0) = sum;
            set_ccr(g, static_cast<uint8_t>((sum >> 28 & 8) | (sum == 0 ? 4 : 0) | (v ? 2 : 0)));
        });
        m.stand_in(VELOCITY_FROM_SPEED, [this](GameMachine& g) {
            calls.push_back(VELOCITY_FROM_SPEED);
            uint32_t speed = g.read32(g.a(4) + SPEED_X);
            if (g.read8(g.a(4) + FACING) & 0x80) speed = 0u - speed;
            g.d(0) = speed;
            g.write32(g.a(4) + VEL_X, speed);
        });
        m.stand_in(RANDOM_BYTE, [this](GameMachine& g) {
            calls.push_back(RANDOM_BYTE);
            uint8_t value = 0;
            if (!random.empty()) {
                value = random.front();
                random.pop_front();
            }
            g.d(0) = value;
        });
        m.stand_in(MULTIPLY_FIXED, [this](GameMachine& g) {
            calls.push_back(MULTIPLY_FIXED);
            const uint32_t factor = g.d(2) & 0xFFFF;
            const uint32_t fraction = (g.d(1) & 0xFFFF) * factor;
            const uint32_t whole = (g.d(0) & 0xFFFF) * factor;
            g.d(1) = fraction;
            g.d(0) = ((whole << 16) | (whole >> 16)) + fraction;
        });
        m.stand_in(QUEUE_SOUND, [this](GameMachine& g) {
            calls.push_back(QUEUE_SOUND);
            sounds.push_back(static_cast<uint16_t>(g.d(0)));
        });
        m.stand_in(CREATE_TASK, [this](GameMachine& g) {
            calls.push_back(CREATE_TASK);
            created.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        });
        m.stand_in(REMOVE_TASK, log(REMOVE_TASK));
        m.stand_in(WRAP_X, log(WRAP_X));
    }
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
