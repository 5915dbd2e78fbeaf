// The next progress scene chooser: which scene start or result route each progress value
// reaches, and the grading of progress 13 by the score total.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100000;
constexpr uint32_t CHOOSER = 0x00D3C6;
constexpr uint32_t START_SCENE = 0x022F2C;
constexpr uint32_t START_SCENE_SETS = 0x02591E;

struct Inputs {
    uint16_t progress, opponent;
    uint8_t variant;
    uint16_t stage;
    int16_t score;
};

// Runs the chooser for one pass with every place it can leave for stood in; returns the one
// reached.
uint32_t choose(GameMachine& m, const Inputs& s) {
    uint32_t reached = 0;
    for (uint32_t target : {START_SCENE, START_SCENE_SETS}) {
        m.stand_in(target, [&reached, target](GameMachine&) { reached = target; });
    }
    m.a(4) = TASK;
    m.write16(0x10562A, s.progress);
    m.write16(0x105662, s.opponent);
    m.write8(0x107FC1, s.variant);
    m.write16(0x105626, s.stage);
    m.write16(0x107FBE, static_cast<uint16_t>(s.score));
    m.write8(0x1056B2, 0x55);
    EXPECT_TRUE(m.call(CHOOSER));
    return reached;
}

TEST(ChooseNextProgressScene, PathsByProgressAndGate) {
    struct Case {
        Inputs s;
        uint32_t reached;
    };
    const Case cases[] = {
        {{15, 0, 0, 1, 0}, 0},                 // the result routes, run inline
        {{6, 11, 0, 1, 0}, START_SCENE},       // the gate skips the scene sets
        {{6, 0xFFFF, 0, 1, 0}, START_SCENE_SETS},
        {{3, 0, 0, 15, 0}, START_SCENE_SETS},
        {{13, 0, 0, 1, 0}, START_SCENE_SETS},  // graded by the progress 13 route
        {{14, 0, 0, 1, 0}, 0},
        {{3, 0, 0, 1, 0}, START_SCENE},
        {{3, 0, 1, 15, 0}, START_SCENE},
    };
    for (const Case& c : cases) {
        GameMachine m;
        EXPECT_EQ(choose(m, c.s), c.reached) << c.s.progress;
        EXPECT_EQ(m.read16(0x1041D0), 18);
        if (c.reached == START_SCENE || c.reached == START_SCENE_SETS) {
            EXPECT_EQ(m.read32(TASK), 0x00D4CEu) << c.s.progress;
        }
        EXPECT_EQ(m.read8(0x1056B2), c.reached == START_SCENE ? 0 : 0x55) << c.s.progress;
    }
}

TEST(ChooseNextProgressScene, GradesProgress13ByScore) {
    const struct {
        int16_t score;
        uint16_t grade;
    } cases[] = {{159, 12}, {160, 13}, {179, 13}, {180, 14}, {-1, 12}};
    for (const auto& c : cases) {
        GameMachine m;
        EXPECT_EQ(choose(m, {13, 11, 0, 1, c.score}), START_SCENE);
        EXPECT_EQ(m.read16(0x107FBC), c.grade) << c.score;
        EXPECT_EQ(m.read32(TASK), 0x00D4CEu);
    }
}

}  // namespace
