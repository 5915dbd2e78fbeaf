// Stand-ins for the stage-scroll, countdown and random helpers that the ambient spawners and
// figures call, beside the object services of the scenery tests, all on the shared recorder.
#pragma once

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace ambient_figures {

using namespace scenery_objects;

using services::ADD_STAGE_SCROLL_X, services::MULTIPLY_BY_COSINE, services::SET_TASK_HANDLER;
constexpr uint32_t SET_RANDOM_COUNTDOWN = 0x0188C6, COUNTDOWN_WAIT_HANDLER = 0x0188B6,
                   ADD_RANDOM_HEIGHT = 0x0188D2, APPLY_AMBIENT_PARAMS = 0x0188E0;
constexpr uint32_t PICK_AMBIENT_C = 0x0189C4, WAIT_A = 0x018910, WAIT_B = 0x018978;

// What the helpers were given, read from the shared recorder of the object services.
struct HelperLog {
    const ServiceLog& calls;
    std::vector<uint32_t> params() const { return calls.registers(APPLY_AMBIENT_PARAMS, REG_A0); }
    std::vector<uint32_t> scroll_longs() const { return calls.registers(ADD_STAGE_SCROLL_X, REG_D0); }
    std::vector<uint16_t> height_masks() const { return calls.words(ADD_RANDOM_HEIGHT, REG_D0 + 1); }
    std::vector<uint8_t> cosine_angles() const { return calls.bytes(MULTIPLY_BY_COSINE, REG_D0 + 1); }
    std::vector<uint32_t> cosine_values() const { return calls.registers(MULTIPLY_BY_COSINE, REG_D0); }
};

// The helpers with their stated effects where the callers rely on them: the countdown is set
// from `countdown`, the cosine returns `cosine_result`, the visibility test reports `visible`.
struct AmbientServices {
    ServiceLog objects;
    HelperLog helpers{objects};
    bool visible = true;
    uint16_t countdown = 0x37;
    uint32_t cosine_result = 0x00012345;

    int visibility_tests() const { return objects.count(APPLY_LAYER_SCROLL_X); }

    void install(GameMachine& m) {
        stand_in_object_services(m, objects);
        objects.stand_in(SET_RANDOM_COUNTDOWN, [this](services::ServiceContext& c) {
            c.d(0) = countdown;
            c.write16(c.a(4) + 22, countdown);
        });
        objects.stand_in(APPLY_AMBIENT_PARAMS);
        objects.stand_in(ADD_STAGE_SCROLL_X);
        objects.stand_in(ADD_RANDOM_HEIGHT);
        objects.stand_in(MULTIPLY_BY_COSINE, [this](services::ServiceContext& c) { c.d(0) = cosine_result; });
        objects.stand_in(APPLY_LAYER_SCROLL_X, services::service_effects::answers_visible(visible));
    }
};

}  // namespace ambient_figures
