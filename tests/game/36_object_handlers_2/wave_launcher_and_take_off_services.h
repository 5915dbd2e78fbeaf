// Stand-ins for the wave launcher, its flyers and the take-off object: the common object
// services, an init routine with its stated clears, and a visibility test whose answer the test
// sets. set_task_handler and random_nibble run as the game's own code.
#pragma once

#include <cstdint>

#include "35_object_handlers_1/stage_object_services.h"

namespace wave_and_take_off {

using namespace stage_objects;

constexpr uint32_t APPLY_LAYER_SCROLL_X = 0x01799E;
constexpr uint32_t PARENT = 10, PENDING = 12, WAVE_COUNTER = 128, RISE_SPEED = 128, SOUND_DELAY = 132;
constexpr uint32_t CREATOR = 0x100600;  // TaskBlock.parent holds $0600
constexpr uint32_t STAGE_EVENT_PHASE = 0x108008;

struct WaveServices : Services {
    bool visible = true;  // the answer of apply_layer_scroll_x

    void install(GameMachine& m) {
        Services::install(m);
        // init_object_from_record's clears that the flyers rely on (the record itself is ROM data).
        stand_in(INIT_OBJECT, [this](services::ServiceContext& g) {
            const uint32_t t = g.a(4);
            g.write32(t + VEL_X, 0);
            g.write32(t + VEL_Y, 0);
            g.write32(t + VEL_HEIGHT, 0);
            g.a(0) += 14;
        }, 16, true);
        stand_in(APPLY_LAYER_SCROLL_X, [this](services::ServiceContext& g) {
            g.d(0) = visible ? 0 : 0xFFFFFFFF;
            set_ccr(g.m, visible ? 0x04 : 0x08);
        });
    }
};

inline GameMachine& wave_machine(GameMachine& m, WaveServices& s) {
    s.install(m);
    m.a(4) = TASK;
    m.write16(TASK + PARENT, CREATOR & 0xFFFF);
    return m;
}

// One pass of the task: its current handler, called as the task runner does (D0.w = 0).
inline bool pass(GameMachine& m) {
    m.d(0) = 0;
    m.a(4) = TASK;
    return m.call(m.read32(TASK + HANDLER));
}

}  // namespace wave_and_take_off
