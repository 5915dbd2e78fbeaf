// The services that the burst, swaying, signal-release and animated scenery objects call: the
// shared stand-ins, recording every call, with the effects these objects rely on.
// gravity_step, negate_by_facing and set_velocity_x_from_speed run for real.
#pragma once

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"
#include "game_machine.h"
#include "game_services.h"

namespace object_services {

using scenery_objects::ADD_TO_DISPLAY_LIST, scenery_objects::BLOCK, scenery_objects::INIT_OBJECT_FROM_RECORD,
    scenery_objects::MULTIPLY_BY_SINE, scenery_objects::QUEUE_SOUND_COMMAND, scenery_objects::RANDOM_NIBBLE,
    scenery_objects::REMOVE_TASK, scenery_objects::SET_OBJECT_ACTION, scenery_objects::UPDATE_OBJECT;
using services::CREATE_TASK;

struct Created {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Created&) const = default;
};

struct SineCall {
    uint32_t value;
    uint8_t angle;
    bool operator==(const SineCall&) const = default;
};

// The calls of the shared recorder (scenery_object_services.h), with the tasks created and the
// sine products asked for.
struct ServiceLog : scenery_objects::ServiceLog {
    std::vector<Created> created() const {  // A6, D7.w, D6 at each create_task
        std::vector<Created> found;
        for (const services::ServiceCall& c : calls_to(CREATE_TASK)) found.push_back({c.a(6), c.word(REG_D0 + 7), c.d(6)});
        return found;
    }
    std::vector<SineCall> sines() const {  // D0, D1.b at each multiply_by_sine
        std::vector<SineCall> found;
        for (const services::ServiceCall& c : calls_to(MULTIPLY_BY_SINE)) found.push_back({c.d(0), c.byte(REG_D0 + 1)});
        return found;
    }
};

// The sine stand-in: value / 256 x angle (so angle 0 gives 0, as the real table does).
inline uint32_t sine_stub(uint32_t value, uint8_t angle) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) / 256 * angle);
}

// Stands in the services; `log` must outlive the machine's runs. set_object_action clears what
// the real one clears (frame counter, +106, action flags and timer, animation flags).
inline void stand_in_object_services(GameMachine& m, ServiceLog& log, uint32_t nibble = 0) {
    scenery_objects::stand_in_object_services(m, log);
    log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& c) {
        const uint32_t b = c.a(4);
        c.write8(b + 102, 0);
        c.write8(b + 106, 0);
        c.write16(b + 110, 0);
        c.write8(b + 126, 0);
    }, 16, true);
    log.stand_in(CREATE_TASK, [](services::ServiceContext& c) {
        c.a(1) = 0x100E00;
        c.d(7) = 0;
    });
    log.stand_in(MULTIPLY_BY_SINE, [](services::ServiceContext& c) {
        c.d(0) = sine_stub(c.d(0), static_cast<uint8_t>(c.d(1)));
    });
    log.stand_in(RANDOM_NIBBLE, services::service_effects::returns_d0(nibble));
}

}  // namespace object_services
