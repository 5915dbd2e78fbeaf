// Stand-ins for the services that the ambient figures, drifters and props call beyond the common
// object services: the angle multiplies (real cosine and sine of the 256-unit angle, recorded),
// random_nibble, the stage-scroll and countdown helpers, and the layer visibility test.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace ambient_d_figures {

using namespace stage_objects;

constexpr uint32_t MULTIPLY_COS = 0x072B8C, MULTIPLY_SIN = 0x072B90, RANDOM_NIBBLE = 0x072E76;
constexpr uint32_t ADD_STAGE_SCROLL_X = 0x0188A8, COUNTDOWN_WAIT = 0x0188B6, SET_RANDOM_COUNTDOWN = 0x0188C6;
constexpr uint32_t ADD_RANDOM_HEIGHT = 0x0188D2, APPLY_LAYER_SCROLL_X = 0x01799E;
constexpr uint32_t PENDING = 12, AMBIENT_KIND = 128, AMBIENT_VARIANT = 130, BASE_ACTION = 192;
constexpr uint32_t FRAME_COUNTER = 102;
constexpr uint32_t LAYER_SCROLL_X = 0x100A4C;

inline int32_t times_cos(int32_t value, uint8_t angle) {
    return static_cast<int32_t>(std::lround(value * std::cos(angle * 2 * M_PI / 256)));
}
inline int32_t times_sin(int32_t value, uint8_t angle) {
    return static_cast<int32_t>(std::lround(value * std::sin(angle * 2 * M_PI / 256)));
}

struct AmbientServices : Services {
    std::vector<uint8_t> cos_angles, sin_angles;  // D1.b of each multiply
    std::vector<uint16_t> height_masks;           // D1.w of each add_random_height
    std::deque<uint8_t> nibbles;
    bool visible = true;                          // what apply_layer_scroll_x reports

    void install_all(GameMachine& m) {
        install(m);
        stand_in(MULTIPLY_COS, [this](services::ServiceContext& g) {
            cos_angles.push_back(static_cast<uint8_t>(g.d(1)));
            g.d(0) = static_cast<uint32_t>(times_cos(static_cast<int32_t>(g.d(0)), static_cast<uint8_t>(g.d(1))));
        });
        stand_in(MULTIPLY_SIN, [this](services::ServiceContext& g) {
            sin_angles.push_back(static_cast<uint8_t>(g.d(1)));
            g.d(0) = static_cast<uint32_t>(times_sin(static_cast<int32_t>(g.d(0)), static_cast<uint8_t>(g.d(1))));
        });
        stand_in(RANDOM_NIBBLE, [this](services::ServiceContext& g) {
            uint8_t value = 0;
            if (!nibbles.empty()) {
                value = nibbles.front();
                nibbles.pop_front();
            }
            g.d(0) = value;
        });
        // The stated effects of the stage helpers.
        stand_in(ADD_STAGE_SCROLL_X, [this](services::ServiceContext& g) {
            const uint32_t layer = LAYER_SCROLL_X + static_cast<int16_t>(g.d(0));
            g.write32(g.a(4) + POS_X, g.read32(g.a(4) + POS_X) + g.read32(layer));
        });
        stand_in(SET_RANDOM_COUNTDOWN, [this](services::ServiceContext& g) {
            uint8_t value = 0;
            if (!random.empty()) {
                value = random.front();
                random.pop_front();
            }
            g.d(0) = value;
            g.write16(g.a(4) + COUNTDOWN, value);
        });
        stand_in(ADD_RANDOM_HEIGHT, [this](services::ServiceContext& g) {
            height_masks.push_back(static_cast<uint16_t>(g.d(1)));
        });
        stand_in(APPLY_LAYER_SCROLL_X, [this](services::ServiceContext& g) {
            g.d(0) = visible ? 0 : 0xFFFFFFFF;
            set_ccr(g.m, visible ? 0x04 : 0x08);
        });
    }
};

// A machine with A4 on the task block and every stand-in in place.
inline GameMachine& ambient_machine(GameMachine& m, AmbientServices& s) {
    s.install_all(m);
    m.a(4) = TASK;
    return m;
}

// One task pass: the handler in +0 runs as the task runner would call it.
inline void run_pass(GameMachine& m) { ASSERT_TRUE(m.call(m.read32(TASK + HANDLER))); }

// Bytes as big-endian words for patch_rom (an even count).
inline std::vector<uint16_t> byte_words(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> words;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) words.push_back(static_cast<uint16_t>(bytes[i] << 8 | bytes[i + 1]));
    return words;
}

}  // namespace ambient_d_figures
