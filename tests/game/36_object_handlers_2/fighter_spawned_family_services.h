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

#include "game_checks.h"
#include "game_machine.h"

namespace fighter_spawned_family {

constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, SET_OBJECT_ACTION = 0x00E9DC,
                   UPDATE_OBJECT = 0x00E9F8, ADD_TO_DISPLAY_LIST = 0x0024EE, CREATE_TASK = 0x00126E,
                   QUEUE_SOUND_COMMAND = 0x075302, REMOVE_TASK = 0x001326;
constexpr uint32_t BLOCK = 0x100B00, PARENT = 0x101000;

struct CreatedTask {
    uint32_t handler;    // A6
    uint16_t priority;   // D7.w
    uint32_t parent;     // D6
    uint16_t offset;     // the creator's word +130 at the call
    uint16_t height;     // the creator's word +132 at the call
    bool operator==(const CreatedTask&) const = default;
};

struct ServiceLog {
    std::vector<uint32_t> records;
    std::vector<uint16_t> actions;
    bool action_flag_set = true;
    int updates = 0;
    int displays = 0;
    std::vector<uint16_t> sounds;
    std::vector<CreatedTask> tasks;
    std::vector<std::string> order;   // "sound" and "task", in call order
};

inline void add16(GameMachine& m, uint32_t address, uint32_t velocity_address) {
    const uint32_t v = m.read32(velocity_address);
    if (v != 0) m.write32(address, m.read32(address) + v);
}

// Stands in the services; `log` must outlive the machine's runs.
inline void stand_in_services(GameMachine& m, ServiceLog& log) {
    m.stand_in(INIT_OBJECT_FROM_RECORD, [&log](GameMachine& g) { log.records.push_back(g.a(0)); });
    m.stand_in(SET_OBJECT_ACTION, [&log](GameMachine& g) {
        const uint32_t b = g.a(4);
        log.actions.push_back(static_cast<uint16_t>(g.d(0)));
        // Cleared again here so that every call must set it anew.
        log.action_flag_set = log.action_flag_set && (g.read8(b + 127) & 0x40) != 0;
        g.write8(b + 127, g.read8(b + 127) & 0xBF);
        g.write16(b + 96, static_cast<uint16_t>(g.d(0)));
        g.write8(b + 106, 0);
        g.write8(b + 126, 0);
    });
    m.stand_in(UPDATE_OBJECT, [&log](GameMachine& g) {
        const uint32_t b = g.a(4);
        ++log.updates;
        add16(g, b + 32, b + 52);
        add16(g, b + 36, b + 56);
        add16(g, b + 40, b + 60);
    });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&log](GameMachine&) { ++log.displays; });
    m.stand_in(QUEUE_SOUND_COMMAND, [&log](GameMachine& g) {
        log.sounds.push_back(static_cast<uint16_t>(g.d(0)));
        log.order.push_back("sound");
    });
    m.stand_in(CREATE_TASK, [&log](GameMachine& g) {
        const uint32_t b = g.a(4);
        log.tasks.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6), g.read16(b + 130), g.read16(b + 132)});
        log.order.push_back("task");
    });
}

// A parent link word for a block at `address` ($100000 + the sign-extended word).
inline uint16_t link_to(uint32_t address) { return static_cast<uint16_t>(address - 0x100000); }

}  // namespace fighter_spawned_family
