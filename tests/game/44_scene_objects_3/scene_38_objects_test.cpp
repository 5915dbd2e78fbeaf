// Scene 38's five objects, the handlers that follow the controller's step (shrink at step 3,
// grow at step 5) and the special figure.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

constexpr uint32_t OBJECT_1 = 0x02805E, OBJECT_2 = 0x02808C, OBJECT_3 = 0x0280E6, OBJECT_4 = 0x028114,
                   OBJECT_5 = 0x028142, NEXT_ACTION = 0x0280CC;
constexpr uint32_t WAIT_3 = 0x028172, SHRINK = 0x02818C, WAIT_5 = 0x0281AE, GROW = 0x0281CA, RUN = 0x0281E6;
constexpr uint32_t FIGURE = 0x0281F4, FIGURE_STEP = 0x028226;
constexpr uint32_t RECORD = 0x028234, SPECIAL_RECORD = 0x028242, SCALE = 114;

struct Scene38Objects : SceneServices {
    Scene38Objects() { m.write16(OBJECT + 10, static_cast<uint16_t>(CONTROLLER)); }
};

// set_task_handler runs as translated: the shrink now, the continuation in +12.
TEST(Scene38Objects, FirstHandlers) {
    struct Case {
        uint32_t first;
        uint8_t variant;
        std::vector<Event> events;
        uint32_t handler, pending;
    };
    const Case cases[] = {
        {OBJECT_1, 0, {init(RECORD), action(0x173)}, WAIT_3, NEXT_ACTION},
        {OBJECT_2, 3, {init(RECORD), action(0x175)}, WAIT_3, NEXT_ACTION},
        {OBJECT_2, 2, {}, REMOVE_TASK, 0},
        {OBJECT_2, 0x83, {}, REMOVE_TASK, 0},
        {OBJECT_3, 0, {init(RECORD), action(0x177)}, WAIT_3, WAIT_5},
        {OBJECT_4, 0, {init(RECORD), action(0x182)}, WAIT_3, WAIT_5},
    };
    for (const Case& c : cases) {
        Scene38Objects t;
        t.m.write8(SCENE_VARIANT, c.variant);
        t.start(c.first, OBJECT);
        SCOPED_TRACE(::testing::Message() << std::hex << c.first << " " << int(c.variant));
        EXPECT_EQ(t.take(), c.events);
        EXPECT_EQ(t.handler(OBJECT), c.handler);
        EXPECT_EQ(t.m.read32(OBJECT + PENDING), c.pending);
    }
}

// A switch already pending keeps the object's handler as it was.
TEST(Scene38Objects, PendingSwitchKeepsTheHandler) {
    Scene38Objects t;
    t.m.write32(OBJECT + PENDING, 0x80012345);
    t.start(OBJECT_3, OBJECT);
    EXPECT_EQ(t.handler(OBJECT), OBJECT_3);
    EXPECT_EQ(t.m.read32(OBJECT + PENDING), 0x80012345u);
}

TEST(Scene38Objects, FifthObjectAndNextAction) {
    for (uint16_t type : {0, 2, 0xFFFF}) {
        Scene38Objects t;
        t.m.write16(FIGHTER_TYPE, type);
        t.m.write8(FIGHTER_FLAGS, 0x3C);
        t.m.write16(OBJECT + SCALE, 0x00FF);
        t.start(OBJECT_5, OBJECT);
        EXPECT_EQ(t.take(), (std::vector<Event>{init(RECORD), action(static_cast<uint16_t>(0x177 + type))}));
        EXPECT_EQ(t.m.read16(OBJECT + SCALE), 0);
        EXPECT_EQ(t.m.read8(OBJECT + 112), 0x3C);
        EXPECT_EQ(t.handler(OBJECT), WAIT_5);
    }
    Scene38Objects t;
    t.m.write16(OBJECT + 96, 0x0175);
    t.start(NEXT_ACTION, OBJECT);
    EXPECT_EQ(t.take(), (std::vector<Event>{action(0x176)}));
    EXPECT_EQ(t.handler(OBJECT), WAIT_5);
}

// Shown while the step is not 3; from 255 shown with 243 ... 3 over 21 passes, then the
// switch to +12 with scale 0 and nothing shown.
TEST(Scene38Objects, ShrinkAtStep3) {
    Scene38Objects t;
    t.m.write16(OBJECT + SCALE, 255);
    t.m.write32(OBJECT + PENDING, NEXT_ACTION);
    for (uint16_t step : {2, 4, 0x0103}) {
        t.m.write16(CONTROLLER + STEP, step);
        t.start(WAIT_3, OBJECT);
        EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
        EXPECT_EQ(t.handler(OBJECT), WAIT_3);
    }
    t.m.write16(CONTROLLER + STEP, 3);
    for (int n = 1; n <= 21; ++n) {
        t.pass(OBJECT);
        EXPECT_EQ(t.m.read16(OBJECT + SCALE), 255 - 12 * n);
        EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
        EXPECT_EQ(t.handler(OBJECT), SHRINK);
    }
    t.pass(OBJECT);
    EXPECT_EQ(t.m.read16(OBJECT + SCALE), 0);
    EXPECT_TRUE(t.take().empty());
    EXPECT_EQ(t.handler(OBJECT), NEXT_ACTION);
}

// The borrow is unsigned: 12 shrinks to 0 and is shown; 0 and 11 switch; $8000 goes on.
TEST(Scene38Objects, ShrinkBorrowIsUnsigned) {
    struct Case {
        uint16_t scale, after;
        bool switched;
    };
    for (const Case& c : {Case{12, 0, false}, Case{0, 0, true}, Case{11, 0, true}, Case{0x8000, 0x7FF4, false}}) {
        Scene38Objects t;
        t.m.write16(OBJECT + SCALE, c.scale);
        t.m.write32(OBJECT + PENDING, WAIT_5);
        t.start(SHRINK, OBJECT);
        EXPECT_EQ(t.m.read16(OBJECT + SCALE), c.after) << c.scale;
        EXPECT_EQ(t.handler(OBJECT), c.switched ? WAIT_5 : SHRINK);
        EXPECT_EQ(t.take().empty(), c.switched);
    }
}

// Nothing while the step is not 5; from 0 shown with 12 ... 252, then 255 for good.
TEST(Scene38Objects, GrowAtStep5) {
    Scene38Objects t;
    for (uint16_t step : {4, 6, 0x0105}) {
        t.m.write16(CONTROLLER + STEP, step);
        t.start(WAIT_5, OBJECT);
        EXPECT_TRUE(t.take().empty());
        EXPECT_EQ(t.handler(OBJECT), WAIT_5);
    }
    t.m.write16(CONTROLLER + STEP, 5);
    for (int n = 1; n <= 21; ++n) {
        t.pass(OBJECT);
        EXPECT_EQ(t.m.read16(OBJECT + SCALE), 12 * n);
        EXPECT_EQ(t.handler(OBJECT), GROW);
        EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    }
    t.pass(OBJECT);
    EXPECT_EQ(t.m.read16(OBJECT + SCALE), 255);
    EXPECT_EQ(t.handler(OBJECT), RUN);
    EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    t.m.write16(CONTROLLER + STEP, 0);
    t.pass(OBJECT);
    EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
}

// The limit is signed: 256 and up drop to 255 at once, $8000 and up grow unclamped.
TEST(Scene38Objects, GrowLimitIsSigned) {
    struct Case {
        uint16_t scale, after;
        uint32_t next;
    };
    for (const Case& c : {Case{243, 255, RUN}, Case{242, 254, GROW}, Case{256, 255, RUN}, Case{0x8000, 0x800C, GROW},
                          Case{0xFFF8, 0x0004, GROW}}) {
        Scene38Objects t;
        t.m.write16(OBJECT + SCALE, c.scale);
        t.start(GROW, OBJECT);
        EXPECT_EQ(t.m.read16(OBJECT + SCALE), c.after) << c.scale;
        EXPECT_EQ(t.handler(OBJECT), c.next);
        EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    }
}

TEST(Scene38SpecialFigure, TagRecordAndAction) {
    Scene38Objects t;
    t.calls.stand_in(INIT_OBJECT, [&](services::ServiceContext& g) {
        // The tag is in place when the record is read.
        EXPECT_EQ(g.read32(OBJECT + 24), 0x4D415251u);
        EXPECT_EQ(g.read32(OBJECT + 28), 0x55495345u);
        t.events.push_back(init(g.a(0)));
    });
    t.start(FIGURE, OBJECT);
    EXPECT_EQ(t.take(), (std::vector<Event>{init(SPECIAL_RECORD), action(0x17C)}));
    EXPECT_EQ(t.handler(OBJECT), FIGURE_STEP);
    t.pass(OBJECT);
    EXPECT_EQ(t.take(), (std::vector<Event>{update(), display()}));
    EXPECT_EQ(t.handler(OBJECT), FIGURE_STEP);
}

// Entered inside the figure's tag store, the words step A4 on by one: the action flag goes into
// +128, and the handler long lands on the even address below, over the ORed byte.
TEST(Scene38SpecialFigure, EntriesInsideTheTag) {
    for (uint32_t entry : {0x028200u, 0x028202u}) {
        Scene38Objects t;
        t.m.a(4) = OBJECT;
        t.m.write8(OBJECT, 0x01);
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.take(), (std::vector<Event>{action(0x17C)}));
        EXPECT_EQ(t.m.a(4), OBJECT + 1);
        EXPECT_EQ(t.m.read8(OBJECT + 128), 0x40);
        EXPECT_EQ(t.m.read8(OBJECT + 127), 0x00);
        EXPECT_EQ(t.m.read32(OBJECT), 0x00028226u);
    }
}

TEST(Scene38Objects, EntriesInsideInstructions) {
    Scene38Objects t;
    expect_entries_verified(t, {0x028080u, 0x028088u, 0x028090u, 0x028096u, 0x0280AAu, 0x0280B4u, 0x0280C4u, 0x028120u,
                                0x028200u, 0x028202u, 0x028220u});
}

}  // namespace
