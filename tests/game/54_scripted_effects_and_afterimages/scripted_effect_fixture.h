// The effect fixture of the move-spawned effects (an effect block and its owner, the object,
// display, task and sound services stood in) with what the scripted effects read besides:
// A5 at the work RAM, the scene phase and the scroll position that the screen-edge test uses.
#pragma once

#include <cstdint>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace scripted {

using namespace effects;

constexpr uint32_t SCENE_PHASE = 0x10567A, SCROLL_X = 0x100A20;
constexpr uint8_t ENTRANCE_PHASE = 0x22;
constexpr uint32_t ACTION_FLAGS = 110, SCALE = 114, SPRITE_MODE = 117, PLAYER_INDEX = 136,
                   HOLD_TIMER = 138;

struct ScriptedEffect : Effect {
    ScriptedEffect() {
        m.a(5) = 0x108000;
        m.write8(SCENE_PHASE, 0x33);
        m.write32(SCROLL_X, 0);
    }
    // The fixture's set_object_action stand-in records only; this one also starts the action
    // as the game's does (+96 := D0.w, the end flag cleared).
    void actions_start() { s.stand_in(SET_OBJECT_ACTION, services::service_effects::starts_action(), 16, true); }
    void animation_ended(bool ended) { m.write8(EFFECT + ANIM_FLAGS, ended ? 0x80 : 0x00); }
    std::vector<uint16_t> sounds() const { return s.words(QUEUE_SOUND_COMMAND, REG_D0); }
};

}  // namespace scripted
