// A choice-screen child task at stage_objects::TASK whose parent link names an owner block
// (a choice panel or the choice screen controller), with the object stand-ins recording what
// each pass calls; pass() runs the current handler once through the dispatcher.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "35_object_handlers_1/stage_object_services.h"

namespace choice_followers {

using namespace stage_objects;

constexpr uint32_t OWNER = 0x100800;
constexpr uint32_t PARENT = 10, HIGHLIGHT = 112, WORD_128 = 128, WORD_130 = 130, CHOSEN = 254;

struct ChildRun {
    GameMachine m;
    Services s;

    ChildRun() {
        s.install(m);
        m.write16(TASK + PARENT, static_cast<uint16_t>(OWNER - 0x100000));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    void start(uint32_t handler) { m.write32(TASK + HANDLER, handler); }
    void owner_at(uint32_t x, uint32_t y, uint32_t height) {
        m.write32(OWNER + POS_X, x);
        m.write32(OWNER + POS_Y, y);
        m.write32(OWNER + HEIGHT, height);
    }
    void pass() {
        s.clear();
        m.a(4) = TASK;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(handler()));
    }
    bool drawn() const { return s.count(UPDATE) == 1 && s.count(DISPLAY) == 1; }
    bool untouched() const { return s.count(UPDATE) == 0 && s.count(DISPLAY) == 0; }
};

}  // namespace choice_followers
