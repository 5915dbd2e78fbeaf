// Stand-ins for the services of the round presentation tasks that the common object stand-ins
// lack: create_task with a result, the text and blank-fill queue writers, the round grade
// chooser and the score addition, each recording its inputs. Also the globals they share.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "35_object_handlers_1/stage_object_services.h"

namespace round_presentation {

using namespace stage_objects;

constexpr uint32_t QUEUE_TEXT_FONT_C = 0x0017D2, QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t CHOOSE_ROUND_GRADE = 0x01A5F6, ADD_POINTS_TO_SCORE = 0x01B110;

constexpr uint32_t SCENE_PHASE = 0x10567A, ROUND_PHASE = 0x10567B, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t OPPONENT_TYPE = 0x105662, PLAYER_TYPE = 0x105664;
constexpr uint32_t WINNER_CODE = 0x10002C, WINNER_SIDE = 0x10002D, OTHER_SIDE = 0x10002E;
constexpr uint32_t ROUNDS_WON_P1 = 0x105666, ROUNDS_WON_P2 = 0x105667, DRAWN_MATCH = 0x10567E;

constexpr uint32_t SCALE = 114, FINAL_X = 128;

struct TextCall {
    uint16_t attribute;  // D0.w (0 for a blank fill)
    uint16_t columns;    // D1.w
    uint16_t rows;       // D2.w
    uint16_t vram;       // D3.w
    uint32_t text;       // A0 (0 for a blank fill)
    bool operator==(const TextCall&) const = default;
};

struct GradeCall {
    uint32_t points;  // A0
    uint32_t object;  // A3
    bool operator==(const GradeCall&) const = default;
};

struct Award {
    uint32_t amount;  // D0
    uint8_t side;     // D1.b
    bool operator==(const Award&) const = default;
};

struct Presentation : Services {
    std::vector<TextCall> texts, fills;
    std::vector<GradeCall> grades;
    std::vector<Award> awards;
    std::deque<bool> create_fails;  // create_task results in order; none left: success
    uint32_t bonus = 0x500;         // what the grade chooser returns in D0
    bool versus = false;            // the Z flag it returns
    uint32_t watched_word = 0;      // its value is kept at each fill in fill_saw
    std::vector<uint16_t> fill_saw;

    void install(GameMachine& m) {
        Services::install(m);
        stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            bool fail = false;
            if (!create_fails.empty()) {
                fail = create_fails.front();
                create_fails.pop_front();
            }
            g.d(7) = fail ? 0xFFFFFFFF : 0;
        });
        stand_in(QUEUE_TEXT_FONT_C, [this](services::ServiceContext& g) {
            texts.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                             static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
        });
        stand_in(QUEUE_FILL_BLANK, [this](services::ServiceContext& g) {
            fills.push_back({0, static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)),
                             static_cast<uint16_t>(g.d(3)), 0});
            if (watched_word) fill_saw.push_back(g.read16(watched_word));
        });
        stand_in(CHOOSE_ROUND_GRADE, [this](services::ServiceContext& g) {
            grades.push_back({g.a(0), g.a(3)});
            g.d(0) = bonus;
            set_ccr(g.m, versus ? 0x04 : 0x00);
        });
        stand_in(ADD_POINTS_TO_SCORE, [this](services::ServiceContext& g) {
            awards.push_back({g.d(0), static_cast<uint8_t>(g.d(1))});
        });
    }
};

// One pass of the task: its stored handler, called as the task runner calls it.
inline void run_pass(GameMachine& m) {
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
}

}  // namespace round_presentation
