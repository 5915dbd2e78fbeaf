// Recording stand-ins for the services that the choice controller's closing handlers call and
// that the common object stand-ins lack: the text-layer blank fill and the palette sequence and
// release of the palette-slot service.
#pragma once

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace choice_closing {

using namespace stage_objects;

constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00, START_PALETTE_SEQUENCE = 0x072EBE,
                   RELEASE_PALETTE_SLOT = 0x072F4C;

// The registers one service call was made with.
struct ServiceCall {
    uint32_t service;
    uint16_t d0, d1, d2, d3;
    bool operator==(const ServiceCall&) const = default;
};

struct ChoiceServices : Services {
    std::vector<ServiceCall> service_calls;

    void install(GameMachine& m) {
        Services::install(m);
        for (uint32_t at : {QUEUE_FILL_BLANK, START_PALETTE_SEQUENCE, RELEASE_PALETTE_SLOT}) {
            stand_in(at, [this, at](services::ServiceContext& g) {
                service_calls.push_back({at, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                         static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3))});
            });
        }
    }
};

}  // namespace choice_closing
