// Stand-ins for the services that the parallax pieces, their fragments, the dropped runners
// and the fighter-spawned object call, on the shared record: a test compares the calls of a
// pass, and their order, as one list of lines. The motion steps of the object core
// (gravity_step, apply_gravity_to_vertical_speed, negate_by_facing, set_velocity_x_*) run as
// translated.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace drop_and_runner {

using services::ADD_STAGE_SCROLL_X, services::ADD_TO_DISPLAY_LIST, services::APPLY_LAYER_SCROLL_X,
    services::CREATE_TASK, services::INIT_OBJECT_FROM_RECORD, services::QUEUE_SOUND_COMMAND, services::REMOVE_TASK,
    services::SET_OBJECT_ACTION, services::UPDATE_OBJECT;
constexpr uint32_t LAYER_SCROLL_DISPLAY = 0x017952;
constexpr uint32_t BLOCK = 0x100B00, PARENT = 0x100D00;
constexpr uint32_t STAGE_EVENT_WORD = 0x108012, SCENE_PHASE = 0x10567A, LAYER_SCROLL_X = 0x100A4C;

inline std::string hex_line(const char* what, uint32_t value) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %X", what, value);
    return text;
}

// The shared record (game_services.h) with the effects these objects rely on, read back as one
// line a call.
struct Services : services::GameServices {
    bool visible = true;  // what apply_layer_scroll_x answers
    // What init_object_from_record writes besides clearing the velocities (the record's effect
    // on the block).
    uint32_t record_pos_x = 0, record_height = 0;
    uint8_t record_facing = 0;
    // A line for a routine that a test stands in itself.
    std::map<uint32_t, std::string> named;

    // The calls in order, one line each: "record <A0>", "action <D0.w>", "update <+96>",
    // "display", "layer display", "visible" or "off screen" (as answered), "sound <D0.w>",
    // "task <A6> <D7.w> <D6>", "stage scroll <D0.w>", or the name a test gave.
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        size_t answer = 0;
        for (const services::ServiceCall& c : calls()) {
            switch (c.routine) {
            case INIT_OBJECT_FROM_RECORD: lines.push_back(hex_line("record", c.a(0))); break;
            case SET_OBJECT_ACTION: lines.push_back(hex_line("action", c.word(REG_D0))); break;
            case UPDATE_OBJECT: lines.push_back(hex_line("update", c.memory16(96))); break;
            case ADD_TO_DISPLAY_LIST: lines.push_back("display"); break;
            case LAYER_SCROLL_DISPLAY: lines.push_back("layer display"); break;
            case APPLY_LAYER_SCROLL_X: lines.push_back(answers_.at(answer++) ? "visible" : "off screen"); break;
            case QUEUE_SOUND_COMMAND: lines.push_back(hex_line("sound", c.word(REG_D0))); break;
            case CREATE_TASK: {
                char text[64];
                std::snprintf(text, sizeof text, "task %X %X %X", c.a(6), c.word(REG_D0 + 7), c.d(6));
                lines.push_back(text);
                break;
            }
            case ADD_STAGE_SCROLL_X: lines.push_back(hex_line("stage scroll", c.word(REG_D0))); break;
            default: lines.push_back(named.at(c.routine));
            }
        }
        return lines;
    }
    // Bit 6 of +127 was set at every set_object_action.
    bool action_flag_set() const { return services::every_action_flagged(*this); }
    void clear() {
        GameServices::clear();
        answers_.clear();
    }

    void install(GameMachine& m) {
        attach(m);
        stand_in(INIT_OBJECT_FROM_RECORD, [this](services::ServiceContext& g) {
            const uint32_t b = g.a(4);
            g.write32(b + 32, record_pos_x);
            g.write32(b + 40, record_height);
            g.write8(b + 88, record_facing);
            for (uint32_t field : {52u, 56u, 60u}) g.write32(b + field, 0);
        }, 16, true);
        stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            // Cleared again here (the real service leaves it), so that each call needs its own BSET.
            g.write8(g.a(4) + 127, g.read8(g.a(4) + 127) & ~0x40);
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
            g.write8(g.a(4) + 126, 0);
        }, 16, true);
        stand_in(UPDATE_OBJECT, [](services::ServiceContext& g) {
            const uint32_t b = g.a(4);
            g.write32(b + 32, g.read32(b + 32) + g.read32(b + 52));
            g.write32(b + 40, g.read32(b + 40) + g.read32(b + 60));
        }, 16, true);
        stand_in(ADD_TO_DISPLAY_LIST, nullptr, 16, true);
        stand_in(LAYER_SCROLL_DISPLAY, nullptr, 16, true);
        stand_in(APPLY_LAYER_SCROLL_X, [this](services::ServiceContext& g) {
            answers_.push_back(visible);
            g.d(0) = visible ? 0 : 0xFFFFFFFF;
            set_ccr(g.m, visible ? 0x04 : 0x08);
        }, 16, true);
        stand_in(QUEUE_SOUND_COMMAND);
        stand_in(CREATE_TASK);
        stand_in(ADD_STAGE_SCROLL_X, [](services::ServiceContext& g) {
            const uint32_t b = g.a(4);
            g.write32(b + 32, g.read32(b + 32) + g.read32(LAYER_SCROLL_X + (g.d(0) & 0xFFFF)));
        }, 16, true);
    }

private:
    std::vector<bool> answers_;  // apply_layer_scroll_x's answers, in order
};

// Counts lines of the log that start with `what`.
inline int count(const Services& s, const std::string& what) {
    int n = 0;
    for (const auto& line : s.log()) n += line.rfind(what, 0) == 0;
    return n;
}

inline void stand_in_services(GameMachine& m, Services& s) { s.install(m); }

// Runs the handler the block holds, as the task runner does: A4 = the block, D0.w = 0.
inline bool run_turn(GameMachine& m) {
    m.a(4) = BLOCK;
    m.d(0) = 0;
    return m.call(m.read32(BLOCK));
}

}  // namespace drop_and_runner
