// Recording stand-ins for the task-removal request and the raster reset that the end of the
// mode-1 sequence calls, on top of the palette-slot and object stand-ins, and a sequence task
// whose parent is a game-flow task.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "38_object_handlers_4/scene_and_menu_services.h"

namespace mode1_end {

constexpr uint32_t REQUEST_REMOVAL = 0x001362, RESET_RASTER = 0x00E164;
constexpr uint32_t FLOW = 0x100600;  // the game-flow task that started the sequence
constexpr uint32_t PARENT = 10, SCALE = 114, SEQ_PHASE = 132, SEQ_SIGNAL = 134;

struct Removal {
    uint16_t first, last;
    bool operator==(const Removal&) const = default;
};

struct EndServices : scene_menu::SceneServices {
    std::vector<Removal> removals;

    void install(GameMachine& m) {
        scene_menu::SceneServices::install(m);
        stand_in(REQUEST_REMOVAL, [this](services::ServiceContext& g) {
            removals.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1))});
        });
        stand_in(RESET_RASTER);
    }
};

// A task at stage_objects::TASK whose parent link names `parent`; pass() runs its current
// handler once through the dispatcher, as the task system does.
struct TaskRun {
    GameMachine m;
    EndServices s;

    explicit TaskRun(uint32_t parent = FLOW) {
        s.install(m);
        m.write16(stage_objects::TASK + PARENT, static_cast<uint16_t>(parent - 0x100000));
    }
    uint32_t handler() { return m.read32(stage_objects::TASK); }
    void start(uint32_t handler) { m.write32(stage_objects::TASK, handler); }
    void pass() {
        m.a(4) = stage_objects::TASK;
        ASSERT_TRUE(m.call(handler()));
    }
};

}  // namespace mode1_end
