// The CHESSMAN object of the board scene at stage_objects::TASK with its board-scene parent at
// BOARD, the object stand-ins recording each pass's calls, and a stand-in for
// set_scale_from_depth that records its call and sets the scale to the Y word, so a test sees
// when the scale was taken and from which position.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace chessman {

using namespace stage_objects;

constexpr uint32_t CHESSMAN = TASK, BOARD = 0x100800;
constexpr uint32_t PARENT = 10, SIDE_FLAGS = 112, SCALE = 114, TARGET_X = 128, TARGET_Y = 132;
constexpr uint32_t PHASE = 128, SIGNAL = 130;

constexpr uint32_t SETUP = 0x021750, WAIT_PHASE_2 = 0x021896, WAIT_PHASE_3 = 0x0218B8,
                   PAUSE = 0x0218F0, WALK = 0x02193A, HOLD = 0x02199E, ARRIVAL_TASK = 0x0219C4,
                   LOAD_TABLE_TARGET = 0x02187C, POSITION_TABLE = 0x02183C, SET_SCALE = 0x021C18;

constexpr uint32_t FIGHTER_1 = 0x10561C, FIGHTER_2 = 0x10561E, FLAGS_1 = 0x105624, FLAGS_2 = 0x105625,
                   SIDES = 0x1041D6, STAGE = 0x105626, PREVIOUS_STAGE = 0x105628, FLOW = 0x10562A,
                   SCENE_STAGE = 0x10E06C;

// The test's scene_position_table: X grows and Y falls with the square.
inline uint16_t square_x(int n) { return static_cast<uint16_t>(0x20 + 0x10 * n); }
inline uint16_t square_y(int n) { return static_cast<uint16_t>(0x90 - 4 * n); }

struct Board {
    GameMachine m;
    Services s;
    std::vector<uint32_t> scale_returns;  // return address of each set_scale_from_depth call

    Board() {
        s.install(m);
        std::vector<uint16_t> table;
        for (int n = 0; n < 16; ++n) {
            table.push_back(square_x(n));
            table.push_back(square_y(n));
        }
        m.patch_rom(POSITION_TABLE, table);
        s.stand_in(SET_SCALE, [this](services::ServiceContext& g) {
            scale_returns.push_back(g.read32(g.a(7)));
            g.write16(g.a(4) + SCALE, g.read16(g.a(4) + POS_Y));
        }, 40);
        m.write16(CHESSMAN + PARENT, static_cast<uint16_t>(BOARD - 0x100000));
    }
    uint32_t handler() { return m.read32(CHESSMAN + HANDLER); }
    void start(uint32_t handler) { m.write32(CHESSMAN + HANDLER, handler); }
    void phase(uint16_t value) { m.write16(BOARD + PHASE, value); }
    uint16_t signal() { return m.read16(BOARD + SIGNAL); }
    void pass() {
        s.clear();
        scale_returns.clear();
        m.a(4) = CHESSMAN;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(handler()));
    }
    bool drawn() const { return s.count(UPDATE) == 1 && s.count(DISPLAY) == 1; }
    bool untouched() const { return s.count(UPDATE) == 0 && s.count(DISPLAY) == 0; }
};

}  // namespace chessman
