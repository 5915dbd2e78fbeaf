// The parallax pieces: their constructors, the wait for the stage event word, the drop under
// gravity and the landing with its sound and four fragments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drop_and_runner_services.h"

namespace {

using namespace drop_and_runner;
using Log = std::vector<std::string>;

struct PieceConstructor {
    uint32_t entry, record, action;
    uint16_t x_factor, height_factor;
    uint32_t next;
};

TEST(ParallaxPieceConstructors, KeepTheRecordPlaceAsTheLayerPlace) {
    const PieceConstructor cases[] = {
        {0x015FE4, 0x016566, 0x13, 18, 17, 0x0160C4}, {0x01601C, 0x016574, 0x13, 18, 17, 0x0160C4},
        {0x016054, 0x016582, 0x13, 18, 17, 0x0160C4}, {0x01608C, 0x016590, 0x13, 18, 17, 0x0160C4},
        {0x017590, 0x017706, 0x7B, 4, 12, 0x017952},  {0x0175C8, 0x017706, 0x7C, 4, 12, 0x017952},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        Services s;
        s.record_pos_x = 0x01238000;
        s.record_height = 0x00404000;
        stand_in_services(m, s);
        m.write32(BLOCK, c.entry);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), (Log{hex_line("record", c.record), hex_line("action", c.action)}));
        EXPECT_TRUE(s.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK + 128), 0x01238000u);  // whole longs, fractions included
        EXPECT_EQ(m.read32(BLOCK + 132), 0x00404000u);
        EXPECT_EQ(m.read16(BLOCK + 136), c.x_factor);
        EXPECT_EQ(m.read16(BLOCK + 138), c.height_factor);
        EXPECT_EQ(m.read32(BLOCK), c.next);
    }
}

TEST(DropSignalWait, OnlyTheExactSignalStartsTheDropOnTheNextTurn) {
    const struct {
        uint16_t event_word;
        uint32_t next;
    } cases[] = {{0x4156, 0x0160DC}, {0x1589, 0x0160C4}, {0x4157, 0x0160C4}, {0x0000, 0x0160C4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.event_word);
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        m.write16(STAGE_EVENT_WORD, c.event_word);
        m.write32(BLOCK, 0x0160C4);
        m.write32(BLOCK + 68, 0x00012345);
        ASSERT_TRUE(run_turn(m));
        EXPECT_EQ(s.log(), Log{"layer display"});  // drawn at its place either way
        EXPECT_EQ(m.read32(BLOCK), c.next);
        EXPECT_EQ(m.read32(BLOCK + 68), 0x00012345u);  // the drop has not started in this turn
    }
}

// From 64.0 the layer height falls by 0.25, 0.5, ... : 63.25 after 22 steps, so the 23rd lands.
TEST(ParallaxDrop, FromHeight64LandsOnTheTwentyThirdStep) {
    GameMachine m;
    Services s;
    s.visible = false;
    stand_in_services(m, s);
    m.write32(BLOCK, 0x0160DC);
    m.write32(BLOCK + 132, 0x00400000);
    m.write32(BLOCK + 68, 0x00058000);  // left over: the start clears it
    m.write32(BLOCK + 40, 0x00123456);
    int steps = 0;
    while (m.read32(BLOCK) != 0x01617A && steps < 40) {
        ASSERT_TRUE(run_turn(m));
        ++steps;
        if (steps == 1) {
            EXPECT_EQ(m.read32(BLOCK + 72), 0x00004000u);
            EXPECT_EQ(m.read32(BLOCK + 68), 0xFFFFC000u);  // one step below 0
        }
        if (steps == 22) {
            EXPECT_EQ(m.read32(BLOCK + 132), 0x0000C000u);  // 0.75 left
        }
    }
    EXPECT_EQ(steps, 23);
    EXPECT_EQ(count(s, "layer display"), 23);  // 22 drop frames and the landing frame
    EXPECT_EQ(m.read32(BLOCK + 132), 0u);
    EXPECT_EQ(m.read32(BLOCK + 40), 0u);
    EXPECT_EQ(m.read16(BLOCK + 96), 0x108);
}

TEST(ParallaxDrop, LandingOrderOnAndOffScreen) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        GameMachine m;
        Services s;
        s.visible = visible;
        stand_in_services(m, s);
        m.write32(BLOCK, 0x0160EE);
        m.write32(BLOCK + 132, 0x00001000);
        m.write32(BLOCK + 72, 0x00004000);
        m.write32(BLOCK + 40, 0x00080000);
        ASSERT_TRUE(run_turn(m));
        Log expected{"action 108", visible ? "visible" : "off screen"};
        if (visible) {
            for (const char* line : {"sound 18D8", "task 161C0 6351 100B00", "task 161FE 6352 100B00",
                                     "task 1623A 6353 100B00", "task 16278 6354 100B00"})
                expected.push_back(line);
        }
        expected.push_back("layer display");
        EXPECT_EQ(s.log(), expected);
        EXPECT_TRUE(s.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK), 0x01617Au);
        EXPECT_EQ(m.read32(BLOCK + 40), 0u);
    }
}

TEST(ParallaxDrop, AStepThatStaysAboveTheGroundOnlyDraws) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    m.write32(BLOCK, 0x0160EE);
    m.write32(BLOCK + 132, 0x00010000);
    m.write32(BLOCK + 68, 0x00008000);
    m.write32(BLOCK + 72, 0x00004000);
    ASSERT_TRUE(run_turn(m));
    EXPECT_EQ(s.log(), Log{"layer display"});
    EXPECT_EQ(m.read32(BLOCK + 68), 0x00004000u);
    EXPECT_EQ(m.read32(BLOCK + 132), 0x00014000u);  // rises while the speed is positive
    EXPECT_EQ(m.read32(BLOCK), 0x0160EEu);
}

TEST(ParallaxPieceRest, OnlyDrawsEveryTurn) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    m.write32(BLOCK, 0x01617A);
    ASSERT_TRUE(run_turn(m));
    ASSERT_TRUE(run_turn(m));
    EXPECT_EQ(s.log(), (Log{"layer display", "layer display"}));
    EXPECT_EQ(m.read32(BLOCK), 0x01617Au);
}

// $01616A decodes the priority word as BLS.S into the first fragment's constructor: with C or
// Z set the piece's own block is initialised as a fragment; otherwise the fourth creation runs
// with D7 as found.
TEST(ParallaxDropEntries, PriorityWordDecodeBranchesOnLowerOrSame) {
    const struct {
        uint8_t ccr;
        Log expected;
        uint32_t handler;
    } cases[] = {
        {0x01, {"record 165BA", "action 10D"}, 0x0162B4},
        {0x04, {"record 165BA", "action 10D"}, 0x0162B4},
        {0x00, {"task 16278 1234 100B00", "layer display"}, 0x01617A},
        {0x1A, {"task 16278 1234 100B00", "layer display"}, 0x01617A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ccr));
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        m.a(4) = BLOCK;
        m.a(6) = 0x016278;
        m.d(7) = 0x1234;
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(0x01616A));
        EXPECT_EQ(s.log(), c.expected);
        EXPECT_EQ(m.read32(BLOCK), c.handler);
    }
}

// $016004 runs the tail of the first constructor's height copy as two ORIs to memory, then
// stores only the height factor and the handler.
TEST(ParallaxDropEntries, HeightCopyDecodeSkipsTheLayerFields) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    constexpr uint32_t BYTE_A0 = 0x10C000, BYTE_A2 = 0x10C100;
    m.a(4) = BLOCK;
    m.a(0) = BYTE_A0 - 0x397C;
    m.a(2) = BYTE_A2;
    m.write8(BYTE_A0, 0x01);
    m.write8(BYTE_A2, 0x02);
    m.write32(BLOCK + 128, 0xAAAAAAAA);
    m.write16(BLOCK + 136, 0x5555);
    ASSERT_TRUE(m.call(0x016004));
    EXPECT_TRUE(s.log().empty());
    EXPECT_EQ(m.read8(BYTE_A0), 0x85);
    EXPECT_EQ(m.read8(BYTE_A2), 0x8A);
    EXPECT_EQ(m.read32(BLOCK + 128), 0xAAAAAAAAu);
    EXPECT_EQ(m.read16(BLOCK + 136), 0x5555);
    EXPECT_EQ(m.read16(BLOCK + 138), 17);
    EXPECT_EQ(m.read32(BLOCK), 0x0160C4u);
}

}  // namespace
