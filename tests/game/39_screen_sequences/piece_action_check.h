// A set_object_action stand-in for the mode-1 sequence's pieces that also clears bit 6 of
// TaskBlock.object_flags after recording the call: a piece must set the bit before every action
// start, not only before its first one, and a start without it shows in action_without_bit_6.
#pragma once

#include "35_object_handlers_1/stage_object_services.h"

namespace stage_objects {

inline void check_bit_6_at_every_action(GameMachine& m, Services& s) {
    m.stand_in(SET_ACTION, [&s](GameMachine& g) {
        s.calls.push_back(SET_ACTION);
        s.actions.push_back(static_cast<uint16_t>(g.d(0)));
        const uint32_t flags = g.a(4) + OBJECT_FLAGS;
        if (!(g.read8(flags) & 0x40)) s.action_without_bit_6 = true;
        g.write8(flags, g.read8(flags) & ~0x40);
        g.write8(g.a(4) + FRAME_DATA_TOP, 0);
        g.write8(g.a(4) + ANIM_FLAGS, 0);
    });
}

}  // namespace stage_objects
