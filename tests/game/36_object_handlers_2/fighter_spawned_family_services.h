// Stand-ins for the services that the fighter-spawned object, its launched child, its emitted
// effects and the selector-1 scene controller call. Calls that matter for ordering (sounds, task
// creation) go into one event list; set_object_action and update_object keep the fields the
// objects test (+106, +126, the positions) as the object core does, so that a test drives the
// animation by writing +106 and +126 between turns. gravity_step, set_velocity_x_by_facing and
// negate_by_facing are the translated routines themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace fighter_spawned_family {

using scenery_objects::ADD_TO_DISPLAY_LIST, scenery_objects::INIT_OBJECT_FROM_RECORD,
    scenery_objects::QUEUE_SOUND_COMMAND, scenery_objects::REMOVE_TASK, scenery_objects::SET_OBJECT_ACTION,
    scenery_objects::UPDATE_OBJECT;
using services::CREATE_TASK;
constexpr uint32_t BLOCK = 0x100B00, PARENT = 0x101000;

struct CreatedTask {
    uint32_t handler;    // A6
    uint16_t priority;   // D7.w
    uint32_t parent;     // D6
    uint16_t offset;     // the creator's word +130 at the call
    uint16_t height;     // the creator's word +132 at the call
    bool operator==(const CreatedTask&) const = default;
};

// The calls of the shared recorder, read back as the lists these tests compare.
struct ServiceLog : scenery_objects::ServiceLog {
    std::vector<CreatedTask> tasks() const {
        std::vector<CreatedTask> found;
        for (const services::ServiceCall& c : calls_to(CREATE_TASK)) {
            found.push_back({c.a(6), c.word(REG_D0 + 7), c.d(6), c.memory16(130), c.memory16(132)});
        }
        return found;
    }
    std::vector<std::string> order() const {  // "sound" and "task", in call order
        std::vector<std::string> found;
        for (uint32_t routine : routines()) {
            if (routine == QUEUE_SOUND_COMMAND) found.push_back("sound");
            if (routine == CREATE_TASK) found.push_back("task");
        }
        return found;
    }
};

// Stands in the services; `log` must outlive the machine's runs.
inline void stand_in_services(GameMachine& m, ServiceLog& log) {
    scenery_objects::stand_in_object_services(m, log);
    // Bit 6 of +127 cleared again here so that every call must set it anew.
    log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& c) {
        services::service_effects::starts_action()(c);
        c.write8(c.a(4) + 127, c.read8(c.a(4) + 127) & 0xBF);
    }, 16, true);
    log.stand_in(UPDATE_OBJECT, services::service_effects::moves_by_velocities(), 16, true);
    log.stand_in(CREATE_TASK, nullptr, 16, true);
}

// A parent link word for a block at `address` ($100000 + the sign-extended word).
inline uint16_t link_to(uint32_t address) { return static_cast<uint16_t>(address - 0x100000); }

}  // namespace fighter_spawned_family
