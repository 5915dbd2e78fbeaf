// A set_object_action stand-in for the mode-1 sequence's pieces that also clears bit 6 of
// TaskBlock.object_flags after recording the call: a piece must set the bit before every action
// start, not only before its first one, and a start without it shows in action_without_bit_6.
#pragma once

#include "35_object_handlers_1/stage_object_services.h"

namespace stage_objects {

inline void check_bit_6_at_every_action(Services& s) {
    s.stand_in(SET_ACTION, [](services::ServiceContext& g) {
        const uint32_t flags = g.a(4) + OBJECT_FLAGS;
        g.write8(flags, g.read8(flags) & ~0x40);
        g.write8(g.a(4) + FRAME_DATA_TOP, 0);
        g.write8(g.a(4) + ANIM_FLAGS, 0);
    }, 16, true);
}

}  // namespace stage_objects
