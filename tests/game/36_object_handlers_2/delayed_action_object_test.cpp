// The selector-dependent delayed-action object: with flow_selector 1 action $0002 for 480
// frames, action $0001 to its end, then action $0003; with any other selector action $0003 at
// once. Every frame is drawn, the constructor's included.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t FLOW_SELECTOR = 0x10562C, RECORD = 0x0178F2;
constexpr uint32_t CONSTRUCTOR = 0x017722, COUNTDOWN = 0x017750, WAIT_END = 0x01777C, FINAL = 0x0177AA;

// set_object_action clears the animation's end flag, as starting an action does in the game.
struct Machine {
    GameMachine m;
    ServiceLog log;

    explicit Machine(uint16_t selector) {
        stand_in_object_services(m, log);
        log.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
        m.a(4) = BLOCK;
        m.write16(FLOW_SELECTOR, selector);
    }
    void frame() { ASSERT_TRUE(m.call(m.read32(BLOCK))); }
};

TEST(DelayedActionObject, AnySelectorButOneShowsAction3FromTheFirstFrame) {
    for (uint16_t selector : {0, 2, 3, 0x0101, 0xFFFF}) {
        SCOPED_TRACE(selector);
        Machine t(selector);
        ASSERT_TRUE(t.m.call(CONSTRUCTOR));
        EXPECT_EQ(t.log.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{3});
        EXPECT_EQ(t.m.read32(BLOCK), FINAL);
        EXPECT_EQ(t.log.displays(), 1);
        t.m.write16(FLOW_SELECTOR, 1);  // read only by the constructor
        for (int i = 0; i < 3; ++i) t.frame();
        EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{3});
        EXPECT_EQ(t.m.read32(BLOCK), FINAL);
        EXPECT_EQ(t.log.updates(), 4);
        EXPECT_EQ(t.log.displays(), 4);
    }
}

TEST(DelayedActionObject, SelectorOneRunsAction2For480FramesThenAction1ToItsEnd) {
    Machine t(1);
    ASSERT_TRUE(t.m.call(CONSTRUCTOR));
    EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{2});
    EXPECT_EQ(t.m.read32(BLOCK), COUNTDOWN);
    EXPECT_EQ(t.m.read16(BLOCK + 22), 479);  // 480, decremented in the constructor's frame
    t.m.write16(FLOW_SELECTOR, 2);           // no effect any more

    int frames = 1;
    while (t.m.read32(BLOCK) == COUNTDOWN && frames < 1000) {
        t.m.write8(BLOCK + 126, 0x80);  // an ended action $0002 does not matter
        t.frame();
        ++frames;
    }
    EXPECT_EQ(frames, 481);  // the 481st frame starts action $0001
    EXPECT_EQ(t.log.actions(), (std::vector<uint16_t>{2, 1}));
    EXPECT_EQ(t.m.read32(BLOCK), WAIT_END);
    EXPECT_EQ(t.m.read16(BLOCK + 22), 0xFFFF);
    EXPECT_EQ(t.log.displays(), 481);

    for (int i = 0; i < 5; ++i) t.frame();
    EXPECT_EQ(t.m.read32(BLOCK), WAIT_END);
    t.m.write8(BLOCK + 126, 0x80);
    t.frame();  // action $0001 ended: action $0003 is set and this frame drawn with it
    EXPECT_EQ(t.log.actions(), (std::vector<uint16_t>{2, 1, 3}));
    EXPECT_EQ(t.m.read32(BLOCK), FINAL);
    t.frame();
    EXPECT_TRUE(t.log.action_flag_set());
    EXPECT_EQ(t.log.updates(), 488);
    EXPECT_EQ(t.log.displays(), 488);
}

// The countdown ends on the borrow of its decrement only, never on the sign of the word.
TEST(DelayedActionObject, CountdownEndsOnlyOnTheBorrow) {
    for (const uint16_t count : {uint16_t{0x0000}, uint16_t{0x0001}, uint16_t{0x8000}, uint16_t{0x8001},
                                 uint16_t{0xFFFF}}) {
        SCOPED_TRACE(count);
        Machine t(1);
        t.m.write32(BLOCK, COUNTDOWN);
        t.m.write16(BLOCK + 22, count);
        t.frame();
        const bool ends = count == 0;
        EXPECT_EQ(t.log.actions(), ends ? std::vector<uint16_t>{1} : std::vector<uint16_t>{});
        EXPECT_EQ(t.m.read32(BLOCK), ends ? WAIT_END : COUNTDOWN);
        EXPECT_EQ(t.m.read16(BLOCK + 22), uint16_t(count - 1));
        EXPECT_EQ(t.log.displays(), 1);
    }
}

// $017720: the record's last word and the LEA read as ORI.L #$41FA01CE,D0; the call then takes
// A0 as found, and the constructor goes on from its selector test.
TEST(DelayedActionObject, EntryAtTheRecordsLastWordOrsD0AndKeepsA0) {
    for (uint16_t selector : {1, 0}) {
        SCOPED_TRACE(selector);
        Machine t(selector);
        t.m.a(0) = 0x00123456;
        t.m.d(0) = 0x80010000;
        ASSERT_TRUE(t.m.call(0x017720));
        EXPECT_EQ(t.log.records(), std::vector<uint32_t>{0x00123456});
        EXPECT_EQ(t.m.d(0) >> 16, 0xC1FBu);  // the action load changes only the low word
        EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{selector == 1 ? uint16_t{2} : uint16_t{3}});
        EXPECT_EQ(t.m.read32(BLOCK), selector == 1 ? COUNTDOWN : FINAL);
        EXPECT_EQ(t.log.displays(), 1);
    }
}

}  // namespace
