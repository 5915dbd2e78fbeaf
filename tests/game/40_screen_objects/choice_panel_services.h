// The choice panels' test set-up: the shared object stand-ins, with init_object_from_record
// clearing the velocities +52..+63 as the real service does (so a velocity a constructor does not
// write reads 0), and the choice controller's block as the panel's parent.
#pragma once

#include <cstdint>

#include "35_object_handlers_1/stage_object_services.h"

namespace choice_panels {

using namespace stage_objects;

constexpr uint32_t CONTROLLER = 0x100600;  // the parent: TaskBlock.parent = $0600
constexpr uint32_t CHOICE_CURSOR = 128, CHOICE_PHASE = 130;
constexpr uint32_t DISPLAY_BYTE = 112, SCALE = 114, ACTION = 96, PANEL_INDEX = 128, HIGHLIGHT = 130,
                   EXIT_VEL_X = 132, EXIT_VEL_HEIGHT = 136, CHOSEN = 254;

constexpr uint16_t PHASE_START = 0xFFDC, PHASE_IN_PLACE = 0xFFE8, PHASE_CHOSEN = 0xFFE6,
                   PHASE_LEAVE = 0xFFE1, PHASE_GONE = 0xFFE4;

inline void install_panel_services(GameMachine& m, Services& s) {
    object_machine(m, s);
    s.stand_in(INIT_OBJECT, [](services::ServiceContext& g) {
        for (uint32_t off = 52; off < 64; off += 4) g.write32(g.a(4) + off, 0);
    }, 16, true);
    m.write16(TASK + 10, static_cast<uint16_t>(CONTROLLER & 0xFFFF));
}

}  // namespace choice_panels
