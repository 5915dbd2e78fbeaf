// The depth-gliding object: wait, glide as kind 12 with a growing scale until the depth is 32.0
// or less, arrive at 50.0 and pause on action $0193, play $012F and $01AB to their ends, then
// drift left on action $0002 under the animate-and-display handler at $0178E4.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t SCRATCH = 0x100F00;
constexpr uint32_t WAIT = 0x0177C4, GLIDE = 0x0177FE, PAUSE_START = 0x017856, PAUSE = 0x017862,
                   FIRST_ANIM = 0x017880, SECOND_ANIM = 0x0178AE, DRIFT = 0x0178E4;

// update_object moves by the velocities; set_object_action records the kind word it sees and
// clears the animation's end flag, as starting an action does in the game.
struct Machine {
    GameMachine m;
    ServiceLog log;
    std::vector<uint16_t> kind_at_action;
    std::vector<uint16_t> scale_at_action;  // the action is started with the set-up's scale

    Machine() {
        stand_in_object_services(m, log);
        log.stand_in(UPDATE_OBJECT, [](services::ServiceContext& g) {
            g.write32(BLOCK + 32, g.read32(BLOCK + 32) + g.read32(BLOCK + 52));
            g.write32(BLOCK + 36, g.read32(BLOCK + 36) + g.read32(BLOCK + 56));
        }, 16, true);
        log.stand_in(SET_OBJECT_ACTION, [this](services::ServiceContext& g) {
            kind_at_action.push_back(g.read16(g.a(4) + 16));
            scale_at_action.push_back(g.read16(g.a(4) + 114));
            g.write8(g.a(4) + 126, g.read8(g.a(4) + 126) & 0x7F);
            g.write8(g.a(4) + 127, g.read8(g.a(4) + 127) & 0xBF);
        }, 16, true);
        m.a(4) = BLOCK;
        m.write32(BLOCK, WAIT);
        m.write16(BLOCK + 16, 3);
    }
    void frame() { ASSERT_TRUE(m.call(m.read32(BLOCK))); }
};

TEST(DepthGlideObject, WaitCountsDownThenStartsTheGlideInTheSameFrame) {
    Machine t;
    t.m.write16(BLOCK + 22, 2);
    t.m.write32(BLOCK + 36, 0x00640000);  // depth 100.0
    t.m.write16(BLOCK + 114, 0x0055);
    t.frame();
    t.frame();
    EXPECT_EQ(t.m.read32(BLOCK), WAIT);
    EXPECT_TRUE(t.log.actions().empty());
    EXPECT_EQ(t.m.read32(BLOCK + 36), 0x00640000u);
    t.frame();  // countdown decremented from 0
    EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{0x019A});
    EXPECT_EQ(t.kind_at_action, std::vector<uint16_t>{12});  // the kind is set first
    EXPECT_EQ(t.scale_at_action, std::vector<uint16_t>{160});
    EXPECT_EQ(t.m.read32(BLOCK), GLIDE);
    EXPECT_EQ(t.m.read32(BLOCK + 128), 0x00A04000u);  // 160.0 and the first glide frame's quarter
    EXPECT_EQ(t.m.read16(BLOCK + 114), 160);
    EXPECT_EQ(t.m.read32(BLOCK + 56), 0xFFFF8000u);
    EXPECT_EQ(t.m.read32(BLOCK + 36), 0x00638000u);  // moved in the set-up frame
    EXPECT_EQ(t.log.updates(), 3);
    EXPECT_EQ(t.log.displays(), 3);
}

// The wait and the pause end on the borrow of their countdown only, never on its sign: the wait's
// count is left by whatever installs it and may hold any value.
TEST(DepthGlideObject, WaitAndPauseEndOnlyOnTheBorrow) {
    struct Case {
        uint32_t handler, next;
        uint16_t action;
    };
    for (const Case& k : {Case{WAIT, GLIDE, 0x019A}, Case{PAUSE, FIRST_ANIM, 0x012F}}) {
        for (const uint16_t count : {uint16_t{0x0000}, uint16_t{0x0001}, uint16_t{0x8000}, uint16_t{0x8001},
                                     uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.handler << " " << count);
            Machine t;
            t.m.write32(BLOCK, k.handler);
            t.m.write32(BLOCK + 36, 0x00640000);
            t.m.write16(BLOCK + 22, count);
            t.frame();
            const bool ends = count == 0;
            EXPECT_EQ(t.m.read32(BLOCK), ends ? k.next : k.handler);
            EXPECT_EQ(t.log.actions(), ends ? std::vector<uint16_t>{k.action} : std::vector<uint16_t>{});
            EXPECT_EQ(t.log.displays(), 1);
        }
    }
}

TEST(DepthGlideObject, ScaleGrowsByOneEveryFourGlideFrames) {
    Machine t;
    t.m.write16(BLOCK + 22, 0);
    t.m.write32(BLOCK + 36, 0x00640000);
    std::vector<uint16_t> scales;
    for (int i = 0; i < 9; ++i) {
        t.frame();
        scales.push_back(t.m.read16(BLOCK + 114));
    }
    EXPECT_EQ(scales, (std::vector<uint16_t>{160, 160, 160, 161, 161, 161, 161, 162, 162}));
    EXPECT_EQ(t.m.read32(BLOCK), GLIDE);
}

// The depth test comes before the frame's move; on arrival the depth becomes 50.0 whatever it
// was and the velocity 0.
TEST(DepthGlideObject, ArrivesInTheFrameThatFindsTheDepthAt32OrLess) {
    struct Case {
        uint32_t start_depth;
        int arrival_frame;  // counted from the set-up frame as 1
    };
    const Case cases[] = {{0x00208000, 2}, {0x00200001, 2}, {0x00200000, 1}, {0x00210000, 3},
                          {0xFFFF0000, 1}, {0x80000000, 1}, {0x7FFF0000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.start_depth);
        Machine t;
        t.m.write16(BLOCK + 22, 0);
        t.m.write32(BLOCK + 36, c.start_depth);
        int frame = 0;
        while (t.m.read32(BLOCK) != PAUSE_START && frame < 6) {
            t.frame();
            ++frame;
        }
        if (c.arrival_frame == 0) {
            EXPECT_EQ(t.m.read32(BLOCK), GLIDE);
            EXPECT_EQ(t.m.read32(BLOCK + 36), c.start_depth - 6 * 0x8000);
            continue;
        }
        EXPECT_EQ(frame, c.arrival_frame);
        EXPECT_EQ(t.log.actions(), (std::vector<uint16_t>{0x019A, 0x0193}));
        EXPECT_EQ(t.m.read32(BLOCK + 36), 0x00320000u);
        EXPECT_EQ(t.m.read32(BLOCK + 56), 0u);
        EXPECT_EQ(t.log.displays(), frame);
        t.frame();  // the pause starts in the next frame; the depth stays
        EXPECT_EQ(t.m.read32(BLOCK), PAUSE);
        EXPECT_EQ(t.m.read16(BLOCK + 22), 119);
        EXPECT_EQ(t.m.read32(BLOCK + 36), 0x00320000u);
    }
}

TEST(DepthGlideObject, PausesThenPlaysTwoAnimationsAndDriftsLeft) {
    Machine t;
    t.m.write16(BLOCK + 22, 0);
    t.m.write32(BLOCK + 36, 0x00200000);
    t.m.write32(BLOCK + 32, 0x00A00000);
    t.frame();  // set-up and arrival
    ASSERT_EQ(t.m.read32(BLOCK), PAUSE_START);
    int frames_of_0193 = 1;
    while (t.log.actions().back() == 0x0193 && frames_of_0193 < 300) {
        t.frame();
        ++frames_of_0193;
    }
    EXPECT_EQ(frames_of_0193, 122);  // 121 frames shown, the 122nd sets $012F
    EXPECT_EQ(t.m.read32(BLOCK), FIRST_ANIM);
    EXPECT_EQ(t.log.displays(), 122);

    t.frame();
    EXPECT_EQ(t.m.read32(BLOCK), FIRST_ANIM);
    t.m.write8(BLOCK + 126, 0x80);
    t.frame();  // $01AB set and the second handler drawn in the same frame
    EXPECT_EQ(t.m.read32(BLOCK), SECOND_ANIM);
    t.frame();
    EXPECT_EQ(t.m.read32(BLOCK), SECOND_ANIM);
    t.m.write8(BLOCK + 126, 0x80);
    t.frame();  // hand-over: action $0002, vel_x -0.75, moved and drawn at once
    EXPECT_EQ(t.m.read32(BLOCK), DRIFT);
    EXPECT_EQ(t.m.read32(BLOCK + 52), 0xFFFF4000u);
    EXPECT_EQ(t.m.read32(BLOCK + 32), 0x009F4000u);  // 159.25
    t.m.write8(BLOCK + 126, 0x80);
    t.frame();
    EXPECT_EQ(t.m.read32(BLOCK + 32), 0x009E8000u);  // 158.5
    EXPECT_EQ(t.log.actions(), (std::vector<uint16_t>{0x019A, 0x0193, 0x012F, 0x01AB, 0x0002}));
    EXPECT_EQ(t.kind_at_action, (std::vector<uint16_t>{12, 12, 12, 12, 12}));
    EXPECT_TRUE(t.log.action_flag_set());
    EXPECT_EQ(t.log.updates(), 127);  // one per frame
    EXPECT_EQ(t.log.displays(), 127);
    EXPECT_EQ(t.m.read32(BLOCK + 36), 0x00320000u);
}

TEST(DepthGlideObject, EntriesInsideInstructions) {
    {  // $0177E6: ORI.B #$3C,(A0), BCLR D0,(A2)+, then the glide's action call with D0 as found.
        Machine t;
        t.m.a(0) = SCRATCH;
        t.m.write8(SCRATCH, 0x41);
        t.m.a(2) = SCRATCH + 4;
        t.m.write8(SCRATCH + 4, 0xFF);
        t.m.d(0) = 0x0000000D;  // bit 13 mod 8 = 5
        t.m.write32(BLOCK + 36, 0x00640000);
        t.m.write32(BLOCK + 128, 0x00A00000);
        ASSERT_TRUE(t.m.call(0x0177E6));
        EXPECT_EQ(t.m.read8(SCRATCH), 0x7D);
        EXPECT_EQ(t.m.read8(SCRATCH + 4), 0xDF);
        EXPECT_EQ(t.m.a(2), SCRATCH + 5);
        EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{0x000D});
        EXPECT_EQ(t.kind_at_action, std::vector<uint16_t>{3});  // the kind store was skipped
        EXPECT_EQ(t.m.read32(BLOCK), GLIDE);
        EXPECT_EQ(t.log.displays(), 1);
    }
    {  // $017820: ORI.B #$EE,D0, then RTS.
        Machine t;
        t.m.d(0) = 0x12345610;
        ASSERT_TRUE(t.m.call(0x017820));
        EXPECT_EQ(t.m.d(0), 0x123456FEu);
        EXPECT_EQ(t.log.updates() + t.log.displays(), 0);
    }
}

}  // namespace
