// The object services that the scenery objects of $0121F6-$012722 and many later objects call:
// the shared stand-ins (game_services.h), which only record, read back as the lists these
// tests compare, so a test sees which calls a pass made and in what state.
#pragma once

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace scenery_objects {

using services::ADD_TO_DISPLAY_LIST, services::APPLY_LAYER_SCROLL_X, services::INIT_OBJECT_FROM_RECORD,
    services::MULTIPLY_BY_SINE, services::QUEUE_SOUND_COMMAND, services::RANDOM_BYTE, services::RANDOM_NIBBLE,
    services::REMOVE_TASK, services::SET_OBJECT_ACTION, services::UPDATE_OBJECT;
constexpr uint32_t BLOCK = 0x100B00;

struct ServiceLog : services::GameServices {
    std::vector<uint32_t> records() const { return registers(INIT_OBJECT_FROM_RECORD, REG_A0); }
    std::vector<uint16_t> actions() const { return words(SET_OBJECT_ACTION, REG_D0); }
    bool action_flag_set() const { return services::every_action_flagged(*this); }
    int updates() const { return count(UPDATE_OBJECT); }
    int displays() const { return count(ADD_TO_DISPLAY_LIST); }
    std::vector<uint16_t> sounds() const { return words(QUEUE_SOUND_COMMAND, REG_D0); }
};

// Stands in init_object_from_record, set_object_action, update_object, add_to_display_list and
// queue_sound_command, recording only; `log` must outlive the machine's runs.
inline void stand_in_object_services(GameMachine& m, ServiceLog& log) {
    log.attach(m);
    for (uint32_t routine : {INIT_OBJECT_FROM_RECORD, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}) {
        log.stand_in(routine, nullptr, 16, true);
    }
    log.stand_in(QUEUE_SOUND_COMMAND);
}

// A random service that returns `value` in D0.
inline void stand_in_random(GameMachine& m, uint32_t service, uint32_t value) {
    m.stand_in(service, [value](GameMachine& g) { g.d(0) = value; });
}

}  // namespace scenery_objects
