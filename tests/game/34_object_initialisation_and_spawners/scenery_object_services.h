// Stand-ins for the object services that the scenery objects of $0121F6-$012722 call, each
// recording what it was given, so a test sees which calls a pass made and in what state.
#pragma once

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace scenery_objects {

constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, SET_OBJECT_ACTION = 0x00E9DC,
                   UPDATE_OBJECT = 0x00E9F8, ADD_TO_DISPLAY_LIST = 0x0024EE, RANDOM_BYTE = 0x072E80,
                   RANDOM_NIBBLE = 0x072E76, MULTIPLY_BY_SINE = 0x072B90, APPLY_LAYER_SCROLL_X = 0x01799E,
                   QUEUE_SOUND_COMMAND = 0x075302, REMOVE_TASK = 0x001326;
constexpr uint32_t BLOCK = 0x100B00;

struct ServiceLog {
    std::vector<uint32_t> records;      // A0 at each init_object_from_record
    std::vector<uint16_t> actions;      // D0.w at each set_object_action
    bool action_flag_set = true;        // bit 6 of +127 was set at every set_object_action
    int updates = 0;
    int displays = 0;
    std::vector<uint16_t> sounds;       // D0.w at each queue_sound_command
};

// Stands in the services; `log` must outlive the machine's runs.
inline void stand_in_object_services(GameMachine& m, ServiceLog& log) {
    m.stand_in(INIT_OBJECT_FROM_RECORD, [&log](GameMachine& g) { log.records.push_back(g.a(0)); });
    m.stand_in(SET_OBJECT_ACTION, [&log](GameMachine& g) {
        log.actions.push_back(static_cast<uint16_t>(g.d(0)));
        log.action_flag_set = log.action_flag_set && (g.read8(g.a(4) + 127) & 0x40) != 0;
    });
    m.stand_in(UPDATE_OBJECT, [&log](GameMachine&) { ++log.updates; });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&log](GameMachine&) { ++log.displays; });
    m.stand_in(QUEUE_SOUND_COMMAND, [&log](GameMachine& g) { log.sounds.push_back(static_cast<uint16_t>(g.d(0))); });
}

// A random service that returns `value` in D0.
inline void stand_in_random(GameMachine& m, uint32_t service, uint32_t value) {
    m.stand_in(service, [value](GameMachine& g) { g.d(0) = value; });
}

}  // namespace scenery_objects
