// Stand-ins for the stage-scroll, random, visibility and direction services that the phased
// figures, the long-wait spawner and its figures call, over the common object services; each
// has the stated effect the callers rely on and records what it was given.
#pragma once

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace ambient_figures_b {

using namespace stage_objects;

constexpr uint32_t ADD_STAGE_SCROLL_X = 0x0188A8, ADD_RANDOM_HEIGHT = 0x0188D2,
                   SET_RANDOM_COUNTDOWN = 0x0188C6, PICK_RANDOM_SPEED = 0x0198EC,
                   RANDOM_MIRROR = 0x019CA0, APPLY_LAYER_SCROLL_X = 0x01799E,
                   DIRECTION_VELOCITY = 0x01975A, RANDOM_NIBBLE = 0x072E76,
                   SET_TASK_HANDLER = 0x0012E8, COUNTDOWN_WAIT_HANDLER = 0x0188B6;
constexpr uint32_t WAIT_KIND_1 = 0x018F9C, WAIT_KIND_2 = 0x018FF4, WAIT_LONG = 0x019040;
constexpr uint32_t LAYER_SCROLL_X = 0x100A4C;
constexpr uint32_t PENDING = 12, AMBIENT_KIND = 128, BASE_ACTION = 192;

struct FigureServices : Services {
    bool visible = true;                 // what apply_layer_scroll_x reports
    bool mirror = false;                 // whether random_mirror_object mirrors
    uint32_t speed = 0x00018000;         // what pick_random_speed stores in +64
    uint16_t countdown = 0;              // what set_random_countdown returns
    uint8_t nibble = 0;                  // what random_nibble returns
    std::vector<uint32_t> scroll_offsets;  // D0 at each add_stage_scroll_x
    std::vector<uint16_t> height_masks;    // D1.w at each add_random_height
    std::vector<uint16_t> directions;      // D7.w at each set_velocity_from_direction_table

    void install(GameMachine& m) {
        Services::install(m);
        stand_in(ADD_STAGE_SCROLL_X, [this](services::ServiceContext& g) {
            scroll_offsets.push_back(g.d(0));
            const uint32_t t = g.a(4);
            g.write32(t + POS_X, g.read32(t + POS_X) + g.read32(LAYER_SCROLL_X + (g.d(0) & 0xFFFF)));
        });
        stand_in(ADD_RANDOM_HEIGHT, [this](services::ServiceContext& g) {
            height_masks.push_back(static_cast<uint16_t>(g.d(1)));
        });
        stand_in(SET_RANDOM_COUNTDOWN, [this](services::ServiceContext& g) {
            g.d(0) = countdown;
            g.write16(g.a(4) + COUNTDOWN, countdown);
        });
        stand_in(PICK_RANDOM_SPEED, [this](services::ServiceContext& g) {
            g.write32(g.a(4) + SPEED_X, speed);
        });
        stand_in(RANDOM_MIRROR, [this](services::ServiceContext& g) {
            if (!mirror) return;
            g.write8(g.a(4) + FACING, 0x80);
            g.write16(g.a(4) + POS_X, static_cast<uint16_t>(320 - g.read16(g.a(4) + POS_X)));
        });
        stand_in(APPLY_LAYER_SCROLL_X, [this](services::ServiceContext& g) {
            g.d(0) = visible ? 0 : 0xFFFFFFFF;
            set_ccr(g.m, visible ? 0x04 : 0x08);
        });
        stand_in(DIRECTION_VELOCITY, [this](services::ServiceContext& g) {
            directions.push_back(static_cast<uint16_t>(g.d(7)));
        });
        stand_in(RANDOM_NIBBLE, [this](services::ServiceContext& g) {
            g.d(0) = nibble;
        });
    }
};

// Runs `entry` as the task runner does, as a subroutine on the task block, until it returns.
inline void run_pass(GameMachine& m, uint32_t entry) { ASSERT_TRUE(m.call(entry)); }

// Runs the handler that +0 holds for one pass.
inline void run_handler(GameMachine& m) { run_pass(m, m.read32(TASK + HANDLER)); }

// Starts `entry` as a handler and runs it through the dispatcher until the PC reaches `stop`.
inline void run_handler_until(GameMachine& m, uint32_t entry, uint32_t stop) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = entry;
    ASSERT_TRUE(m.run_until(stop));
}

}  // namespace ambient_figures_b
