// The host figure of scene set 33 and its overlays: the host's action and its two overlays, the
// loop overlay's runs and random pauses, the message overlay's runs while the master's +130 is 1
// and its end on -1 at the end of a run.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t HOST = FIGURE, OVERLAY = 0x100800, RECORD = 0x024EF6;
constexpr uint32_t HOST_START = 0x024DB2, LOOP_START = 0x024DF8, LOOP_PLAY = 0x024E0E,
                   LOOP_WATCH = 0x024E24, LOOP_PAUSE = 0x024E5C, MESSAGE_START = 0x024E66,
                   MESSAGE_WAIT = 0x024E7C, MESSAGE_PLAY = 0x024EB0, FIGURE_HANDLER = 0x0258BA;

struct Host : Scene {
    Host() { m.write16(OVERLAY + PARENT, static_cast<uint16_t>(HOST - 0x100000)); }
    bool displayed_in_pass() {
        const int before = s.count(DISPLAY);
        pass(OVERLAY);
        return s.count(DISPLAY) > before;
    }
};

TEST(HostFigure, StartCreatesBothOverlays) {
    Host t;
    t.m.write32(HOST, HOST_START);
    t.pass(HOST);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0094});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{LOOP_START, 0x9011, HOST}, {MESSAGE_START, 0x9012, HOST}}));
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    EXPECT_EQ(t.handler(HOST), FIGURE_HANDLER);
}

// Attribute 2 and action $C1, displayed while the run lasts; at its end a pause of
// (random AND 3) x 64 turns without display, counting the turn of the end; 0 replays at once.
TEST(HostFigure, LoopOverlayReplaysAfterRandomPauses) {
    for (uint8_t random : {0x00, 0x01, 0x03, 0xFE}) {
        Host t;
        const int pause = (random & 3) * 64;
        t.m.write32(OVERLAY, LOOP_START);
        EXPECT_TRUE(t.displayed_in_pass());
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(t.m.read16(OVERLAY + DISPLAY_ATTR), 2);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00C1});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(OVERLAY), LOOP_WATCH);
        EXPECT_TRUE(t.displayed_in_pass());
        t.m.write8(OVERLAY + ANIM_FLAGS, 0x80);
        t.s.random = {random};
        if (pause == 0) {
            EXPECT_TRUE(t.displayed_in_pass());
            EXPECT_EQ(t.s.actions().size(), 2u);
            EXPECT_EQ(t.handler(OVERLAY), LOOP_WATCH);
            continue;
        }
        int hidden = 0;
        while (!t.displayed_in_pass() && hidden < 300) ++hidden;
        EXPECT_EQ(hidden, pause) << int(random);
        EXPECT_EQ(t.s.actions().size(), 2u);
        EXPECT_EQ(t.handler(OVERLAY), LOOP_WATCH);
    }
}

TEST(HostFigure, LoopPauseEndCutByTheBudget) {
    Host t;
    t.m.a(4) = OVERLAY;
    t.m.run_block(LOOP_PAUSE, 0);
    EXPECT_EQ(t.m.pc(), LOOP_PLAY);
}

// The message overlay waits (not displayed) until the master's +130 is 1, plays a run (displayed
// every turn) and, at the run's end, ends on -1, plays again on 1, waits on anything else.
TEST(HostFigure, MessageOverlayFollowsTheStatus) {
    struct Case {
        uint16_t status_at_end;
        uint32_t next;
    };
    const Case cases[] = {{0xFFFF, REMOVE_TASK}, {0x0001, MESSAGE_WAIT}, {0xFFFE, MESSAGE_WAIT}};
    for (const Case& c : cases) {
        Host t;
        t.m.write16(HOST + PARENT, static_cast<uint16_t>(MASTER - 0x100000));
        t.m.write16(MASTER + REPORT, 0xFFFF);  // -1 while waiting does not end it
        t.m.write32(OVERLAY, MESSAGE_START);
        EXPECT_FALSE(t.displayed_in_pass());
        EXPECT_EQ(t.m.read16(OVERLAY + DISPLAY_ATTR), 1);
        EXPECT_EQ(t.handler(OVERLAY), MESSAGE_WAIT);
        t.m.write16(MASTER + REPORT, 0xFFFE);
        EXPECT_FALSE(t.displayed_in_pass());
        t.m.write16(MASTER + REPORT, 1);
        EXPECT_TRUE(t.displayed_in_pass());
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x00C0});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.handler(OVERLAY), MESSAGE_PLAY);
        t.m.write16(MASTER + REPORT, 0xFFFF);
        EXPECT_TRUE(t.displayed_in_pass());  // a run goes on whatever the status
        t.m.write16(MASTER + REPORT, c.status_at_end);
        t.m.write8(OVERLAY + ANIM_FLAGS, 0x80);
        EXPECT_TRUE(t.displayed_in_pass());
        EXPECT_EQ(t.handler(OVERLAY), c.next) << c.status_at_end;
    }
}

// $024DA4 runs the departing figure's record as ORIs into the host's first handler.
TEST(HostFigure, RecordEntry) {
    Host t;
    t.m.a(4) = HOST;
    t.m.a(0) = 0x100A00;
    t.m.a(1) = 0x100A10;
    t.m.write16(0x100A00, 0x8000);
    ASSERT_TRUE(t.m.call(0x024DA4));
    EXPECT_EQ(t.m.read8(0x100A10), 0xB0);
    EXPECT_EQ(t.m.read16(0x100A00), 0x8000);
    EXPECT_EQ(t.s.created().size(), 2u);
    EXPECT_EQ(t.handler(HOST), FIGURE_HANDLER);
}

}  // namespace
