// The scene stand-ins for the piece sequence's tests, changed so that each palette, text and
// task service leaves D0-D3 scrambled: every call must then load its own inputs, as the code
// does, instead of finding them left over from the call before.
#pragma once

#include <cstdint>

#include "38_object_handlers_4/scene_and_menu_services.h"

namespace piece_sequence {

using scene_menu::SceneServices;

inline void scramble_data_registers(GameMachine& g) {
    for (int i = 0; i < 4; ++i) g.d(i) = 0x5A5A5A50u + static_cast<uint32_t>(i);
}

// Installs the scene stand-ins, then wraps the ones whose inputs the piece code loads.
inline void install(GameMachine& m, SceneServices& s) {
    using namespace scene_menu;
    using stage_objects::CREATE_TASK;
    s.install(m);
    auto palette_call = [&s](uint32_t service) {
        return [&s, service](services::ServiceContext& g) {
            s.palette.push_back({service, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                 static_cast<uint16_t>(g.d(2))});
            scramble_data_registers(g.m);
        };
    };
    s.stand_in(CLAIM_PALETTE, palette_call(CLAIM_PALETTE));
    s.stand_in(START_SEQUENCE, palette_call(START_SEQUENCE));
    s.stand_in(QUEUE_TEXT, [&s](services::ServiceContext& g) {
        s.texts.push_back({QUEUE_TEXT, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                           static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
        scramble_data_registers(g.m);
    });
    s.stand_in(CREATE_TASK, [](services::ServiceContext& g) {
        scramble_data_registers(g.m);
    });
}

}  // namespace piece_sequence
