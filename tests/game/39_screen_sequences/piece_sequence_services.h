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
        return [&s, service](GameMachine& g) {
            s.calls.push_back(service);
            s.palette.push_back({service, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                 static_cast<uint16_t>(g.d(2))});
            scramble_data_registers(g);
        };
    };
    m.stand_in(CLAIM_PALETTE, palette_call(CLAIM_PALETTE));
    m.stand_in(START_SEQUENCE, palette_call(START_SEQUENCE));
    m.stand_in(QUEUE_TEXT, [&s](GameMachine& g) {
        s.calls.push_back(QUEUE_TEXT);
        s.texts.push_back({QUEUE_TEXT, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                           static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
        scramble_data_registers(g);
    });
    m.stand_in(CREATE_TASK, [&s](GameMachine& g) {
        s.calls.push_back(CREATE_TASK);
        s.created.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        scramble_data_registers(g);
    });
}

}  // namespace piece_sequence
