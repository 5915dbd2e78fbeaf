// Stand-ins for the services that the parallax pieces, their fragments, the dropped runners
// and the fighter-spawned object call. Each appends one line to a log, so a test compares the
// calls of a pass, and their order, as one list. The motion steps of the object core
// (gravity_step, apply_gravity_to_vertical_speed, negate_by_facing, set_velocity_x_*) run as
// translated.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace drop_and_runner {

constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, SET_OBJECT_ACTION = 0x00E9DC,
                   UPDATE_OBJECT = 0x00E9F8, ADD_TO_DISPLAY_LIST = 0x0024EE,
                   LAYER_SCROLL_DISPLAY = 0x017952, APPLY_LAYER_SCROLL_X = 0x01799E,
                   QUEUE_SOUND_COMMAND = 0x075302, CREATE_TASK = 0x00126E,
                   ADD_STAGE_SCROLL_X = 0x0188A8, REMOVE_TASK = 0x001326;
constexpr uint32_t BLOCK = 0x100B00, PARENT = 0x100D00;
constexpr uint32_t STAGE_EVENT_WORD = 0x108012, SCENE_PHASE = 0x10567A, LAYER_SCROLL_X = 0x100A4C;

inline std::string hex_line(const char* what, uint32_t value) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %X", what, value);
    return text;
}

struct Services {
    std::vector<std::string> log;
    bool visible = true;          // what apply_layer_scroll_x answers
    bool action_flag_set = true;  // bit 6 of +127 was set at every set_object_action
    // What init_object_from_record writes besides logging A0 (the record's effect on the block).
    uint32_t record_pos_x = 0, record_height = 0;
    uint8_t record_facing = 0;
};

// Counts lines of the log that start with `what`.
inline int count(const Services& s, const std::string& what) {
    int n = 0;
    for (const auto& line : s.log) n += line.rfind(what, 0) == 0;
    return n;
}

inline void stand_in_services(GameMachine& m, Services& s) {
    m.stand_in(INIT_OBJECT_FROM_RECORD, [&s](GameMachine& g) {
        s.log.push_back(hex_line("record", g.a(0)));
        uint32_t b = g.a(4);
        g.write32(b + 32, s.record_pos_x);
        g.write32(b + 40, s.record_height);
        g.write8(b + 88, s.record_facing);
        for (uint32_t field : {52u, 56u, 60u}) g.write32(b + field, 0);
    });
    m.stand_in(SET_OBJECT_ACTION, [&s](GameMachine& g) {
        s.log.push_back(hex_line("action", g.d(0) & 0xFFFF));
        s.action_flag_set = s.action_flag_set && (g.read8(g.a(4) + 127) & 0x40) != 0;
        // Cleared again here (the real service leaves it), so that each call needs its own BSET.
        g.write8(g.a(4) + 127, g.read8(g.a(4) + 127) & ~0x40);
        g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
        g.write8(g.a(4) + 126, 0);
    });
    m.stand_in(UPDATE_OBJECT, [&s](GameMachine& g) {
        s.log.push_back(hex_line("update", g.read16(g.a(4) + 96)));
        uint32_t b = g.a(4);
        g.write32(b + 32, g.read32(b + 32) + g.read32(b + 52));
        g.write32(b + 40, g.read32(b + 40) + g.read32(b + 60));
    });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&s](GameMachine&) { s.log.push_back("display"); });
    m.stand_in(LAYER_SCROLL_DISPLAY, [&s](GameMachine&) { s.log.push_back("layer display"); });
    m.stand_in(APPLY_LAYER_SCROLL_X, [&s](GameMachine& g) {
        s.log.push_back(s.visible ? "visible" : "off screen");
        g.d(0) = s.visible ? 0 : 0xFFFFFFFF;
        set_ccr(g, s.visible ? 0x04 : 0x08);
    });
    m.stand_in(QUEUE_SOUND_COMMAND, [&s](GameMachine& g) { s.log.push_back(hex_line("sound", g.d(0) & 0xFFFF)); });
    m.stand_in(CREATE_TASK, [&s](GameMachine& g) {
        char text[64];
        std::snprintf(text, sizeof text, "task %X %X %X", g.a(6), g.d(7) & 0xFFFF, g.d(6));
        s.log.push_back(text);
    });
    m.stand_in(ADD_STAGE_SCROLL_X, [&s](GameMachine& g) {
        s.log.push_back(hex_line("stage scroll", g.d(0) & 0xFFFF));
        uint32_t b = g.a(4);
        g.write32(b + 32, g.read32(b + 32) + g.read32(LAYER_SCROLL_X + (g.d(0) & 0xFFFF)));
    });
}

// Runs the handler the block holds, as the task runner does: A4 = the block, D0.w = 0.
inline bool run_turn(GameMachine& m) {
    m.a(4) = BLOCK;
    m.d(0) = 0;
    return m.call(m.read32(BLOCK));
}

}  // namespace drop_and_runner
