// Stand-ins for what the presentation screen task calls beyond the scene services: the colour
// cycle, its own key-list subroutines ($020AC2 claims a side's list, $020BA6 starts its palette
// sequences) and the closing code at $020A7E, each recording its call; and a task block whose
// parent word names a game-flow block.
#pragma once

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/scene_and_menu_services.h"

namespace presentation_screen {

using namespace stage_objects;
using namespace scene_menu;

constexpr uint32_t START_CYCLE = 0x072EDE, CLAIM_KEY_LIST = 0x020AC2, START_KEY_LIST = 0x020BA6;
constexpr uint32_t CLOSING = 0x020A7E;
constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8;
constexpr uint32_t FIGHTER_1 = 0x10561C, FIGHTER_2 = 0x10561E, FLAGS_1 = 0x105624, FLAGS_2 = 0x105625;
constexpr uint32_t SCREEN_STEP = 128, KEYS_SIDE_1 = 132, KEYS_SIDE_2 = 142;
constexpr uint32_t FLOW = 0x100600;

struct KeyList {
    uint16_t fighter;  // D0.w
    uint32_t flags;    // D7, all 32 bits
    uint32_t list;     // A3
    bool operator==(const KeyList&) const = default;
};

struct PresentationServices : SceneServices {
    std::vector<KeyList> key_claims;
    std::vector<uint32_t> key_starts;  // A3 of each $020BA6 call

    void install(GameMachine& m) {
        SceneServices::install(m);
        stand_in(START_CYCLE, [this](services::ServiceContext& g) {
            palette.push_back({START_CYCLE, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                               static_cast<uint16_t>(g.d(2))});
        });
        stand_in(CLAIM_KEY_LIST, [this](services::ServiceContext& g) {
            key_claims.push_back({static_cast<uint16_t>(g.d(0)), g.d(7), g.a(3)});
            g.d(0) = g.d(1) = g.d(2) = g.d(7) = 0xA5A5A5A5u;  // the real list walk leaves them spent
        });
        stand_in(START_KEY_LIST, [this](services::ServiceContext& g) {
            key_starts.push_back(g.a(3));
        });
        stand_in(CLOSING);
    }
};

// The presentation screen task at TASK, child of the game-flow block at FLOW.
struct ScreenTask {
    GameMachine m;
    PresentationServices s;
    explicit ScreenTask(uint32_t handler) {
        s.install(m);
        start_child_task(m, handler, FLOW);
    }
    // One call of the task's handler, as the task system makes it.
    void pass(uint16_t pressed = 0) {
        s.inputs.assign(1, Input{0, 0, pressed});
        s.next_input = 0;
        ASSERT_TRUE(run_task_pass(m));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    uint16_t step() { return m.read16(TASK + SCREEN_STEP); }
    uint16_t countdown() { return m.read16(TASK + COUNTDOWN); }
};

}  // namespace presentation_screen
