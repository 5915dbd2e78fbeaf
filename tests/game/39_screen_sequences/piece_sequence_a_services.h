// Recording stand-ins for the services that the mode-1 scene pieces and variant A of the piece
// sequence call: the common object services and palette slots, plus queue_text.
#pragma once

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/continue_scene_services.h"

namespace piece_sequence_a {

constexpr uint32_t QUEUE_TEXT = 0x001686;

struct QueuedText {
    uint16_t d0, d1, d2, d3;
    uint32_t string;
    bool operator==(const QueuedText&) const = default;
};

inline void PrintTo(const QueuedText& t, std::ostream* os) {
    *os << std::hex << "{D0=$" << t.d0 << " D1=$" << t.d1 << " D2=$" << t.d2 << " D3=$" << t.d3
        << " A0=$" << t.string << "}";
}

struct PieceServices : continue_scene::SceneServices {
    std::vector<QueuedText> texts;
    bool animation_ends_in_update = false;  // update_object also sets bit 7 of +126

    void install(GameMachine& m) {
        continue_scene::SceneServices::install(m);
        stand_in(QUEUE_TEXT, [this](services::ServiceContext& g) {
            texts.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                             static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
        });
        // Movement as the common stand-in does it, and optionally the end of the animation.
        stand_in(stage_objects::UPDATE, [this](services::ServiceContext& g) {
            using namespace stage_objects;
            const uint32_t t = g.a(4);
            g.write32(t + POS_X, g.read32(t + POS_X) + g.read32(t + VEL_X));
            g.write32(t + POS_Y, g.read32(t + POS_Y) + g.read32(t + VEL_Y));
            g.write32(t + HEIGHT, g.read32(t + HEIGHT) + g.read32(t + VEL_HEIGHT));
            if (animation_ends_in_update) g.write8(t + ANIM_FLAGS, g.read8(t + ANIM_FLAGS) | 0x80);
        });
    }
};

}  // namespace piece_sequence_a
