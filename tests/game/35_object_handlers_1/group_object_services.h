// Stand-ins for the trigonometry and scroll services that the group objects (orbit trio,
// looping pair, hopper leader) call, added to the common object services. The sine stand-in
// returns the rounded product with the true sine, so tests can state expected positions.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace group_objects {

using namespace stage_objects;

constexpr uint32_t MULTIPLY_BY_SINE = 0x072B90, MULTIPLY_BY_COSINE = 0x072B8C;
constexpr uint32_t ADD_STAGE_SCROLL_X = 0x0188A8, LAYER_SCROLL_X = 0x100A4C;
constexpr uint32_t PARENT = 10, FLAGS_117 = 117, GROUP_STATE = 129;
constexpr uint32_t LEADER = 0x100600;  // the parent's block; TaskBlock.parent holds $0600

struct Trig {
    uint32_t value;
    uint8_t angle;
    bool operator==(const Trig&) const = default;
};

inline int32_t times_sine(uint32_t value, uint8_t angle) {
    const double s = std::sin(angle * 2.0 * M_PI / 256.0);
    return static_cast<int32_t>(std::llround(static_cast<int32_t>(value) * s));
}

struct GroupServices : Services {
    std::vector<Trig> sines, cosines;

    void install(GameMachine& m) {
        Services::install(m);
        stand_in(MULTIPLY_BY_SINE, [this](services::ServiceContext& g) {
            const auto angle = static_cast<uint8_t>(g.d(1));
            sines.push_back({g.d(0), angle});
            g.d(0) = static_cast<uint32_t>(times_sine(g.d(0), angle));
        });
        stand_in(MULTIPLY_BY_COSINE, [this](services::ServiceContext& g) {
            const auto angle = static_cast<uint8_t>(g.d(1));
            cosines.push_back({g.d(0), angle});
            g.d(0) = static_cast<uint32_t>(times_sine(g.d(0), static_cast<uint8_t>(angle + 64)));
        });
        stand_in(ADD_STAGE_SCROLL_X, [this](services::ServiceContext& g) {
            const uint32_t t = g.a(4);
            g.write32(t + POS_X, g.read32(t + POS_X) + g.read32(LAYER_SCROLL_X + 4 * g.d(0)));
        });
    }
};

inline GameMachine& group_machine(GameMachine& m, GroupServices& s) {
    s.install(m);
    m.a(4) = TASK;
    return m;
}

// Runs one pass of the handler the block holds.
inline bool pass(GameMachine& m) { return m.call(m.read32(TASK + HANDLER)); }

}  // namespace group_objects
