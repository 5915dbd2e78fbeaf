// Stage prop 4 (placed every pass by the third layer's scroll) and the looping drifter (plays its
// action in place, rises to height 288, hides for 60 passes and starts again from its record).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PROP_INIT = 0x019E30, PROP_HANDLER = 0x019E4E;
constexpr uint32_t DRIFTER_START = 0x019ED0, WAIT_ANIM = 0x019EF6, RISE = 0x019F16, PAUSE = 0x019F3A;
constexpr uint32_t THIRD_LAYER_SCROLL = 0x100A54;

// The object with the common stand-ins; the record stand-in writes the X and height words of a
// drifter record and clears the velocities, as init_object_from_record does.
struct Prop {
    GameMachine m;
    Services s;
    int16_t record_x = 100, record_height = 0;
    Prop() {
        object_machine(m, s);
        s.stand_in(INIT_OBJECT, [this](services::ServiceContext& g) {
            g.write16(TASK + POS_X, static_cast<uint16_t>(record_x));
            g.write16(TASK + HEIGHT, static_cast<uint16_t>(record_height));
            for (uint32_t v : {VEL_X, VEL_Y, VEL_HEIGHT}) g.write32(TASK + v, 0);
        }, 16, true);
    }
    void pass() { ASSERT_TRUE(m.call(m.read32(TASK + HANDLER))); }
    void start(uint32_t entry) {
        m.write32(TASK + HANDLER, entry);
        pass();
    }
};

TEST(StageProp4, FirstPassSetsActionAndPlacesAtOnce) {
    Prop p;
    p.start(PROP_INIT);
    EXPECT_EQ(p.s.records(), std::vector<uint32_t>{0x019EC2});
    EXPECT_EQ(p.s.actions(), std::vector<uint16_t>{0x29});
    EXPECT_FALSE(p.s.action_without_bit_6());
    EXPECT_EQ(p.m.read32(TASK + HANDLER), PROP_HANDLER);
    EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
}

// Every scroll value places the prop: below 407 on the left, from 407 on the right.
TEST(StageProp4, ScrollWordChoosesOneOfTwoPlaces) {
    struct Case {
        int16_t scroll, x, y;
    };
    for (const Case& c : {Case{-32768, 375, 80}, Case{-1, 375, 80}, Case{0, 375, 80}, Case{406, 375, 80},
                          Case{407, 729, 112}, Case{408, 729, 112}, Case{32767, 729, 112}}) {
        SCOPED_TRACE(c.scroll);
        Prop p;
        p.m.write16(THIRD_LAYER_SCROLL, static_cast<uint16_t>(c.scroll));
        p.m.write16(TASK + POS_X + 2, 0x1234);  // fraction words stay
        p.m.write16(TASK + POS_Y + 2, 0x5678);
        p.start(PROP_HANDLER);
        EXPECT_EQ(p.m.read32(TASK + POS_X), static_cast<uint32_t>(static_cast<uint16_t>(c.x)) << 16 | 0x1234);
        EXPECT_EQ(p.m.read32(TASK + POS_Y), static_cast<uint32_t>(static_cast<uint16_t>(c.y)) << 16 | 0x5678);
        EXPECT_EQ(p.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(p.m.read32(TASK + HANDLER), PROP_HANDLER);
    }
}

TEST(LoopingDrifter, StartAddsScrollAndPlaysInPlace) {
    Prop p;
    p.m.write16(SCROLL_X, static_cast<uint16_t>(-30));
    p.start(DRIFTER_START);
    EXPECT_EQ(p.s.records(), std::vector<uint32_t>{0x019F44});
    EXPECT_EQ(p.s.actions(), std::vector<uint16_t>{9});
    EXPECT_FALSE(p.s.action_without_bit_6());
    EXPECT_EQ(p.m.read16(TASK + POS_X), 70);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_ANIM);
    EXPECT_EQ(p.s.count(DISPLAY), 1);
    p.pass();  // animation still running: no motion
    EXPECT_EQ(p.m.read32(TASK + POS_X) >> 16, 70u);
    EXPECT_EQ(p.m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_ANIM);
    EXPECT_EQ(p.s.count(DISPLAY), 2);
}

// The whole loop: rise from the end of the animation, 60 hidden passes, restart on the 61st
// with the record's X plus the scroll at that moment and the velocities cleared again.
TEST(LoopingDrifter, RisesHidesSixtyPassesAndStartsAgain) {
    Prop p;
    p.m.write16(SCROLL_X, 10);
    p.start(DRIFTER_START);
    p.m.write8(TASK + ANIM_FLAGS, 0x80);
    p.pass();
    EXPECT_EQ(p.m.read32(TASK + VEL_X), 0x00004000u);
    EXPECT_EQ(p.m.read32(TASK + VEL_HEIGHT), 0x00020000u);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), RISE);
    EXPECT_EQ(p.m.read32(TASK + HEIGHT), 0x00020000u);  // moved in the same pass
    int rising_passes = 1;
    while (p.m.read32(TASK + HANDLER) == RISE && rising_passes < 1000) {
        p.pass();
        ++rising_passes;
    }
    // 144 moves of 2.0 reach 288; the pass after that finds 288 and arms the pause.
    EXPECT_EQ(rising_passes, 145);
    EXPECT_EQ(p.m.read16(TASK + HEIGHT), 288);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), PAUSE);
    EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 59);
    p.m.write16(SCROLL_X, static_cast<uint16_t>(-4));
    const int displays = p.s.count(DISPLAY);
    int hidden = 1;  // the arming pass draws nothing
    while (p.s.count(DISPLAY) == displays && hidden < 1000) {
        p.pass();
        ++hidden;
    }
    EXPECT_EQ(hidden, 61);  // hidden on 60 passes, drawn again on the 61st
    EXPECT_EQ(p.s.count(DISPLAY), displays + 1);
    EXPECT_EQ(p.s.records().size(), 2u);
    EXPECT_EQ(p.m.read16(TASK + POS_X), 96);
    EXPECT_EQ(p.m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(p.m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(p.m.read32(TASK + HANDLER), WAIT_ANIM);
}

// The hidden pause's count is unsigned: only a decrement from 0 borrows and starts again;
// counts of $8000 and up keep it hidden like any other.
TEST(LoopingDrifter, PauseEndsOnlyWhenTheCountBorrows) {
    struct Case {
        uint16_t count;
        bool restarts;
    };
    for (const Case& c : {Case{0x0000, true}, Case{0x0001, false}, Case{0x8000, false}, Case{0x8001, false},
                          Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.count);
        Prop p;
        p.m.write32(TASK + HANDLER, PAUSE);
        p.m.write16(TASK + COUNTDOWN, c.count);
        p.pass();
        EXPECT_EQ(p.s.records().size(), c.restarts ? 1u : 0u);
        EXPECT_EQ(p.s.count(DISPLAY), c.restarts ? 1 : 0);
        EXPECT_EQ(p.m.read32(TASK + HANDLER), c.restarts ? WAIT_ANIM : PAUSE);
        if (!c.restarts) {
            EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        }
    }
}

// After the animation the height test is signed: from 288 the drifter pauses at once, without
// drawing; below (very low heights included) it rises in the same pass.
TEST(LoopingDrifter, HeightTestAfterTheAnimation) {
    struct Case {
        int16_t height;
        bool pause;
    };
    for (const Case& c : {Case{288, true}, Case{300, true}, Case{32767, true}, Case{287, false}, Case{-32700, false}}) {
        SCOPED_TRACE(c.height);
        Prop p;
        p.record_height = c.height;
        p.start(DRIFTER_START);
        p.m.write8(TASK + ANIM_FLAGS, 0x80);
        const int displays = p.s.count(DISPLAY);
        p.pass();
        EXPECT_EQ(p.m.read32(TASK + HANDLER), c.pause ? PAUSE : RISE);
        EXPECT_EQ(p.s.count(DISPLAY), displays + (c.pause ? 0 : 1));
        if (c.pause) {
            EXPECT_EQ(p.m.read16(TASK + COUNTDOWN), 59);
            EXPECT_EQ(p.m.read16(TASK + HEIGHT), static_cast<uint16_t>(c.height));
        } else {
            EXPECT_EQ(p.m.read16(TASK + HEIGHT), static_cast<uint16_t>(c.height + 2));
        }
    }
}

}  // namespace
