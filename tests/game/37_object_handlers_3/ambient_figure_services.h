// Stand-ins for the stage-scroll, countdown and random helpers that the ambient spawners and
// figures call, over the object services of the scenery tests, each recording what it was given.
#pragma once

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace ambient_figures {

using namespace scenery_objects;

constexpr uint32_t SET_RANDOM_COUNTDOWN = 0x0188C6, COUNTDOWN_WAIT_HANDLER = 0x0188B6,
                   ADD_STAGE_SCROLL_X = 0x0188A8, ADD_RANDOM_HEIGHT = 0x0188D2,
                   APPLY_AMBIENT_PARAMS = 0x0188E0, MULTIPLY_BY_COSINE = 0x072B8C,
                   SET_TASK_HANDLER = 0x0012E8;
constexpr uint32_t PICK_AMBIENT_C = 0x0189C4, WAIT_A = 0x018910, WAIT_B = 0x018978;

struct HelperLog {
    std::vector<uint32_t> params;        // A0 at each apply_ambient_params
    std::vector<uint32_t> scroll_longs;  // D0 at each add_stage_scroll_x
    std::vector<uint16_t> height_masks;  // D1.w at each add_random_height
    std::vector<uint8_t> cosine_angles;  // D1.b at each multiply_by_cosine
    std::vector<uint32_t> cosine_values; // D0 at each multiply_by_cosine
};

// The helpers with their stated effects where the callers rely on them: the countdown is set
// from `countdown`, the cosine returns `cosine_result`, the visibility test reports `visible`.
struct AmbientServices {
    ServiceLog objects;
    HelperLog helpers;
    bool visible = true;
    int visibility_tests = 0;
    uint16_t countdown = 0x37;
    uint32_t cosine_result = 0x00012345;

    void install(GameMachine& m) {
        stand_in_object_services(m, objects);
        m.stand_in(SET_RANDOM_COUNTDOWN, [this](GameMachine& g) {
            g.d(0) = countdown;
            g.write16(g.a(4) + 22, countdown);
        });
        m.stand_in(APPLY_AMBIENT_PARAMS, [this](GameMachine& g) { helpers.params.push_back(g.a(0)); });
        m.stand_in(ADD_STAGE_SCROLL_X, [this](GameMachine& g) { helpers.scroll_longs.push_back(g.d(0)); });
        m.stand_in(ADD_RANDOM_HEIGHT, [this](GameMachine& g) {
            helpers.height_masks.push_back(static_cast<uint16_t>(g.d(1)));
        });
        m.stand_in(MULTIPLY_BY_COSINE, [this](GameMachine& g) {
            helpers.cosine_angles.push_back(static_cast<uint8_t>(g.d(1)));
            helpers.cosine_values.push_back(g.d(0));
            g.d(0) = cosine_result;
        });
        m.stand_in(APPLY_LAYER_SCROLL_X, [this](GameMachine& g) {
            ++visibility_tests;
            g.d(0) = visible ? 0 : 0xFFFFFFFF;
            g.flag(FLAG_Z) = visible ? 1 : 0;
            g.flag(FLAG_N) = visible ? 0 : 1;
        });
    }
};

}  // namespace ambient_figures
