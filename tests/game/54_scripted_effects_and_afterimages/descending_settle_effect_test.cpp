// The descending and settling effect: unseen until its owner's action $1B1, the entry above and
// behind the owner, the two descent stages on signed 16-bit sums, the snap to the settled place,
// the 12 counted frames and the two plays of action 178; and its entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

constexpr uint32_t SETTLE = 0x0429F2, FIRST_DESCENT = 0x042A90, SECOND_DESCENT = 0x042ADC,
                   COUNTING = 0x042B6C, REPEATING = 0x042B9E, HELD = 0x042BC6, MOVE_COUNTER = 164;

TEST(DescendingSettleEffect, WaitsUnseenThenEntersAboveAndBehind) {
    for (uint16_t owner_action : {uint16_t{0x1B0}, uint16_t{0x1B1}}) {
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
            SCOPED_TRACE(testing::Message() << owner_action << " " << int(facing));
            ScriptedEffect e;
            e.fill_motion();
            e.m.write32(EFFECT + HANDLER, SETTLE);
            e.m.write16(OWNER + ACTION, owner_action);
            e.place_owner(160, 60, 10, facing);
            e.m.write8(EFFECT + SIDE_BYTE, 3);
            ASSERT_TRUE(e.run(SETTLE));
            if (owner_action != 0x1B1) {
                EXPECT_TRUE(e.routines().empty());
                EXPECT_EQ(e.handler(), SETTLE);
                continue;
            }
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 160 + 80 : 160 - 80);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 10 + 180);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT + 2), 0u);
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, EXTRA_VEL_X, EXTRA_ACCEL_X, VEL_Y})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x4000u);
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0xFFFFC000u);  // the first descent's step from 0
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), (facing & 0x80) ? 0xFFFBC000u : 0x00044000u);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{174}));
            EXPECT_EQ(e.handler(), FIRST_DESCENT);
            EXPECT_EQ(e.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x042ABC}));
        }
    }
}

TEST(DescendingSettleEffect, DescentStagesCompareSignedWordSums) {
    struct Case { uint32_t state; int16_t owner_height, height; bool moves_on; };
    for (const Case& k : std::vector<Case>{{FIRST_DESCENT, 10, 141, true}, {FIRST_DESCENT, 10, 142, false},
                                          {FIRST_DESCENT, 0x7FF0, 100, false},   // the sum wraps negative
                                          {SECOND_DESCENT, 10, 109, true}, {SECOND_DESCENT, 10, 110, false},
                                          {SECOND_DESCENT, 0x7FF0, 0x7FF0, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.owner_height << " " << k.height);
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, k.state);
        e.m.write16(OWNER + HEIGHT, static_cast<uint16_t>(k.owner_height));
        e.m.write16(EFFECT + HEIGHT, static_cast<uint16_t>(k.height));
        e.m.write32(EFFECT + GRAVITY, 0x4000);
        e.m.write16(OWNER + POS_X, 50);
        ASSERT_TRUE(e.run(k.state));
        if (!k.moves_on) {
            EXPECT_EQ(e.handler(), k.state);
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0xFFFFC000u);  // one gravity step
            continue;
        }
        EXPECT_TRUE(services::every_action_flagged(e.s));
        if (k.state == FIRST_DESCENT) {
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{175}));
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x2000u);
            EXPECT_EQ(e.handler(), SECOND_DESCENT);
        } else {
            // Settled: at the owner plus 31 and 99, stopped, counting.
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{173}));
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 50 + 31);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), static_cast<uint16_t>(k.owner_height + 99));
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
            EXPECT_EQ(e.m.read16(EFFECT + MOVE_COUNTER), 11);
            EXPECT_EQ(e.handler(), COUNTING);
        }
    }
}

TEST(DescendingSettleEffect, CountsTwelveFramesThenPlays178Twice) {
    ScriptedEffect e;
    e.actions_start();
    e.m.write32(EFFECT + HANDLER, SECOND_DESCENT);
    e.m.write16(EFFECT + HEIGHT, 0);
    int frames_173 = 0;
    ASSERT_TRUE(e.run(SECOND_DESCENT));
    ++frames_173;  // the settling pass counts
    while (e.handler() == COUNTING && frames_173 < 40) {
        ASSERT_TRUE(e.run(COUNTING));
        if (e.handler() == COUNTING) ++frames_173;
    }
    EXPECT_EQ(frames_173, 12);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{178}));
    EXPECT_EQ(e.handler(), REPEATING);
    // Playing: nothing until the end, then 178 again and held.
    e.animation_ended(false);
    ASSERT_TRUE(e.run(REPEATING));
    EXPECT_TRUE(e.actions().empty());
    EXPECT_EQ(e.handler(), REPEATING);
    e.animation_ended(true);
    e.s.stand_in(SET_OBJECT_ACTION, services::service_effects::clears_end_and_action_flags(), 16, true);
    e.m.write8(EFFECT + OBJECT_FLAGS, 0);
    ASSERT_TRUE(e.run(REPEATING));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{178}));
    EXPECT_TRUE(services::every_action_flagged(e.s));
    EXPECT_EQ(e.handler(), HELD);
    e.animation_ended(true);
    ASSERT_TRUE(e.run(HELD));
    EXPECT_TRUE(e.actions().empty());
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    // The repeat count is signed: a count above 1 keeps repeating.
    for (uint16_t count : {uint16_t{2}, uint16_t{0x8001}}) {
        ScriptedEffect r;
        r.m.write32(EFFECT + HANDLER, REPEATING);
        r.m.write16(EFFECT + MOVE_COUNTER, count);
        r.animation_ended(true);
        ASSERT_TRUE(r.run(REPEATING));
        EXPECT_EQ(r.handler(), count == 2 ? REPEATING : HELD) << count;
    }
}

TEST(DescendingSettleEffect, CountingEndsOnTheBorrowOnly) {
    // The settling count is unsigned: only a word of 0 borrows and starts action 178.
    struct Case { uint16_t count; bool switches; };
    for (const Case& k : std::vector<Case>{{0, true}, {1, false}, {0x8000, false}, {0xFFFF, false}}) {
        SCOPED_TRACE(k.count);
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, COUNTING);
        e.m.write16(EFFECT + MOVE_COUNTER, k.count);
        ASSERT_TRUE(e.run(COUNTING));
        EXPECT_EQ(e.actions(), k.switches ? std::vector<uint16_t>{178} : std::vector<uint16_t>{});
        EXPECT_EQ(e.handler(), k.switches ? REPEATING : COUNTING);
        EXPECT_EQ(e.m.read16(EFFECT + MOVE_COUNTER), k.switches ? 1 : static_cast<uint16_t>(k.count - 1));
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
}

TEST(DescendingSettleEffect, EntriesInsideInstructions) {
    // Inside the owner compare: ORI.W #$6704,-(A0), then the RTS.
    ScriptedEffect a;
    a.m.a(0) = 0x100A02;
    a.m.write16(0x100A00, 0x0001);
    ASSERT_TRUE(a.run(0x042A00));
    EXPECT_EQ(a.m.a(0), 0x100A00u);
    EXPECT_EQ(a.m.read16(0x100A00), 0x6705);
    EXPECT_TRUE(a.routines().empty());
    // The NOP before the construction, and inside the record call (no record loaded).
    for (uint32_t entry : {0x042A06u, 0x042A10u}) {
        ScriptedEffect c;
        ASSERT_TRUE(c.run(entry));
        EXPECT_EQ(c.s.count(INIT_OBJECT_FROM_RECORD), entry == 0x042A06u ? 1 : 0) << entry;
        EXPECT_EQ(c.actions(), (std::vector<uint16_t>{174})) << entry;
    }
    // Inside the second descent's display call: ORI.B #$EE,D0 and the RTS, or a MOVE.L and the
    // settling.
    ScriptedEffect d;
    d.m.d(0) = 0x100;
    ASSERT_TRUE(d.run(0x042B04));
    EXPECT_EQ(d.m.d(0), 0x1EEu);
    EXPECT_TRUE(d.routines().empty());
    ScriptedEffect s;
    s.m.a(6) = 0x100000;
    s.m.a(2) = 0x100A00;
    s.m.write32(0x100000 + 0x4E74, 0xCAFEF00D);
    ASSERT_TRUE(s.run(0x042B06));
    EXPECT_EQ(s.m.read32(0x100A00), 0xCAFEF00Du);
    EXPECT_EQ(s.m.a(2), 0x100A04u);
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{173}));
    // Inside the settling's clears: the flags set, a byte at A0 + 68 ORed, height and vspeed kept.
    ScriptedEffect f;
    f.fill_motion();
    f.m.a(0) = 0x100A00;
    ASSERT_TRUE(f.run(0x042B24));
    EXPECT_EQ(f.m.read8(0x100A00 + 68), 0xAC);
    EXPECT_EQ(f.m.read32(EFFECT + VSPEED), 0x11111111u);
    EXPECT_EQ(f.m.read32(EFFECT + GRAVITY), 0u);
    EXPECT_EQ(f.handler(), COUNTING);
}

}  // namespace
