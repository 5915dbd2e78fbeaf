// Stand-ins for the services that the burst, swaying, signal-release and animated scenery
// objects call, each recording what it was given. gravity_step, negate_by_facing and
// set_velocity_x_from_speed run for real.
#pragma once

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace object_services {

constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, SET_OBJECT_ACTION = 0x00E9DC,
                   UPDATE_OBJECT = 0x00E9F8, ADD_TO_DISPLAY_LIST = 0x0024EE, RANDOM_NIBBLE = 0x072E76,
                   MULTIPLY_BY_SINE = 0x072B90, QUEUE_SOUND_COMMAND = 0x075302, CREATE_TASK = 0x00126E,
                   REMOVE_TASK = 0x001326;
constexpr uint32_t BLOCK = 0x100B00;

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

struct ServiceLog {
    std::vector<uint32_t> records;      // A0 at each init_object_from_record
    std::vector<uint16_t> actions;      // D0.w at each set_object_action
    bool action_flag_set = true;        // bit 6 of +127 was set at every set_object_action
    int updates = 0;
    int displays = 0;
    std::vector<uint16_t> sounds;       // D0.w at each queue_sound_command
    std::vector<Created> created;       // A6, D7.w, D6 at each create_task
    std::vector<SineCall> sines;        // D0, D1.b at each multiply_by_sine
};

// The sine stand-in: value / 256 x angle (so angle 0 gives 0, as the real table does).
inline uint32_t sine_stub(uint32_t value, uint8_t angle) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) / 256 * angle);
}

// Stands in the services; `log` must outlive the machine's runs. set_object_action clears what
// the real one clears (frame counter, +106, action flags and timer, animation flags).
inline void stand_in_object_services(GameMachine& m, ServiceLog& log, uint32_t nibble = 0) {
    m.stand_in(INIT_OBJECT_FROM_RECORD, [&log](GameMachine& g) { log.records.push_back(g.a(0)); });
    m.stand_in(SET_OBJECT_ACTION, [&log](GameMachine& g) {
        const uint32_t b = g.a(4);
        log.actions.push_back(static_cast<uint16_t>(g.d(0)));
        log.action_flag_set = log.action_flag_set && (g.read8(b + 127) & 0x40) != 0;
        g.write8(b + 102, 0);
        g.write8(b + 106, 0);
        g.write16(b + 110, 0);
        g.write8(b + 126, 0);
    });
    m.stand_in(UPDATE_OBJECT, [&log](GameMachine&) { ++log.updates; });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&log](GameMachine&) { ++log.displays; });
    m.stand_in(QUEUE_SOUND_COMMAND, [&log](GameMachine& g) { log.sounds.push_back(static_cast<uint16_t>(g.d(0))); });
    m.stand_in(CREATE_TASK, [&log](GameMachine& g) {
        log.created.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        g.a(1) = 0x100E00;
        g.d(7) = 0;
    });
    m.stand_in(MULTIPLY_BY_SINE, [&log](GameMachine& g) {
        const uint8_t angle = static_cast<uint8_t>(g.d(1));
        log.sines.push_back({g.d(0), angle});
        g.d(0) = sine_stub(g.d(0), angle);
    });
    m.stand_in(RANDOM_NIBBLE, [nibble](GameMachine& g) { g.d(0) = nibble; });
}

}  // namespace object_services
