// The board scene parent's first run in both variants: the lead object, the CHESSMAN object and
// the board marks in their order and priorities, variant B's opening with its sound $24, and the
// phase-1 wait for the lead object's landing report.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "41_scene_helpers/board_scene_services.h"

namespace {

using namespace board_scene;

std::vector<Created> marks(int count) {
    std::vector<Created> list;
    for (int k = 0; k < count; ++k) {
        const uint16_t priority = static_cast<uint16_t>(k < 12 ? 0x8221 + k : 0x822C);
        list.push_back({0x021AC4u + 14u * static_cast<uint32_t>(k), priority, TASK});
    }
    return list;
}

TEST(BoardSceneA, FirstRunCreatesTheSceneAndEntersPhase1) {
    SceneRun r;
    r.start(SCENE_A_FIRST);
    r.m.write8(SCREEN_STATE, 0);
    r.pass();
    std::vector<Created> want{{0x021462, 0x8100, TASK}, {0x021750, 0x8200, TASK}};
    for (const Created& c : marks(12)) want.push_back(c);
    EXPECT_EQ(r.s.created(), want);
    EXPECT_EQ(r.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(r.phase(), 1);
    EXPECT_EQ(r.handler(), SCENE_A_PHASE_1);
}

TEST(BoardSceneA, Phase1WaitsOnlyForTheLandingReport) {
    struct Case {
        uint16_t report;
        bool leaves;
    };
    for (const Case& c : {Case{0xFFFF, true}, Case{0xFFFE, false}, Case{0xFFFD, false}, Case{0, false},
                          Case{0x7FFF, false}}) {
        SCOPED_TRACE(c.report);
        SceneRun r;
        r.start(SCENE_A_PHASE_1, 1);
        r.m.write16(TASK + REPORT, c.report);
        r.pressed = r.held = 0xF0;
        r.pass();
        EXPECT_EQ(r.input_reads, 0);
        EXPECT_EQ(r.phase(), c.leaves ? 2 : 1);
        EXPECT_EQ(r.handler(), c.leaves ? PHASE_2 : SCENE_A_PHASE_1);
    }
}

// The branch of the report test entered with the flags as they stand.
TEST(BoardSceneA, Phase1BranchFollowsTheZFlag) {
    for (bool z : {true, false}) {
        SCOPED_TRACE(z);
        SceneRun r;
        r.start(SCENE_A_PHASE_1, 1);
        r.m.a(4) = TASK;
        set_ccr(r.m, z ? 0x04 : 0x00);
        ASSERT_TRUE(r.m.call(0x021202));
        EXPECT_EQ(r.phase(), z ? 2 : 1);
        EXPECT_EQ(r.handler(), z ? PHASE_2 : SCENE_A_PHASE_1);
    }
}

TEST(BoardSceneB, FirstRunCreatesTheSceneAndOpensIt) {
    SceneRun r;
    r.start(SCENE_B_FIRST);
    r.pass();
    std::vector<Created> want{{0x02151C, 0x8100, TASK}, {0x021750, 0x8200, TASK}};
    for (const Created& c : marks(13)) want.push_back(c);
    EXPECT_EQ(r.s.created(), want);
    EXPECT_EQ(r.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(r.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(r.phase(), 2);
    EXPECT_EQ(r.handler(), LATCH_SLOTS);
}

// Sound $24 at the opening: a pending request, or flow_progress 6, or 12 with the last
// create_task's D0 at most 3 (signed); the request byte is cleared whenever the sound goes.
TEST(BoardSceneB, OpeningSoundFollowsRequestFlagAndProgress) {
    struct Case {
        uint8_t request, flag;
        uint16_t progress, d0;
        bool sound;
    };
    const Case cases[] = {
        {1, 0, 0, 0x0100, true},     {0x80, 1, 13, 0x0100, true}, {0, 1, 6, 0x0100, false},
        {0, 1, 12, 0, false},        {0, 0, 6, 0x0100, true},     {0, 0, 13, 0, false},
        {0, 0, 0, 0, false},         {0, 0, 5, 0, false},         {0, 0, 7, 0, false},
        {0, 0, 12, 0x0100, false},   {0, 0, 12, 4, false},        {0, 0, 12, 3, true},
        {0, 0, 12, 0, true},         {0, 0, 12, 0xFFFF, true},    {0, 0, 12, 0x8000, true},
        {0, 0, 0x800C, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.request) << " " << int(c.flag) << " " << c.progress
                                        << " d0 " << c.d0);
        SceneRun r;
        r.start(SCENE_B_FIRST);
        r.create_task_d0 = c.d0;
        r.m.write8(SCENE_SOUND_REQUEST, c.request);
        r.m.write8(FLOW_FLAG, c.flag);
        r.m.write16(FLOW_PROGRESS, c.progress);
        r.pass();
        EXPECT_EQ(r.s.sounds(), c.sound ? std::vector<uint16_t>{0x0024} : std::vector<uint16_t>{});
        EXPECT_EQ(r.m.read8(SCENE_SOUND_REQUEST), c.sound ? 0 : c.request);
        EXPECT_EQ(r.phase(), 2);
        EXPECT_EQ(r.handler(), LATCH_SLOTS);
    }
}

}  // namespace
