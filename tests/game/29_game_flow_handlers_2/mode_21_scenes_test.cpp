// Game mode 21: both scene waits, the saved side byte and the route by result_rank.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

// Calls the mode 21 handlers by address on a machine whose services are stood in, with A4 holding
// the task block's address. The outcome is read back from that block, whose first long holds the
// next handler. A wait that finds its signal already in the word at offset 34 finishes within the
// call.
constexpr uint32_t TASK = 0x100000;

void stand_in_services(GameMachine& m) {
    for (uint32_t a : {0x027228u, 0x027A66u, 0x00E164u, 0x001362u}) m.stand_in(a);
}

TEST(Mode21Scenes, Scene27WaitsThenGoesToMode23) {
    GameMachine m;
    stand_in_services(m);
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(0x00D770));
    EXPECT_EQ(m.read16(0x1041D0), 21);
    EXPECT_EQ(m.read32(TASK), 0x00D782u);
    // 0xFFEB is -21 as a signed word, the signal that ends this wait.
    m.write16(TASK + 34, 0xFFEB);
    m.write8(TASK + 36, 0x03);
    ASSERT_TRUE(m.call(0x00D782));
    EXPECT_EQ(m.read32(TASK), 0x00D8EAu);
    EXPECT_EQ(m.read8(TASK + 40), 0x03);
    EXPECT_EQ(m.read8(TASK + 36), 0);
    EXPECT_EQ(m.read8(TASK + 48), 0xFF);
}

TEST(Mode21Scenes, Scenes34To38RouteByRank) {
    // Ranks 0xFE and 0xFF are listed to show that negative bytes take the same route as 1 and 3;
    // rank 2 alone goes to 0x00D83A.
    const struct {
        uint8_t rank;
        uint32_t handler;
    } cases[] = {{2, 0x00D83A}, {1, 0x00D802}, {3, 0x00D802}, {0xFE, 0x00D802}, {0xFF, 0x00D802}};
    for (const auto& c : cases) {
        GameMachine m;
        stand_in_services(m);
        m.a(4) = TASK;
        m.write8(0x1056AB, c.rank);
        m.write16(TASK + 34, 0xFFEB);  // already posted: ends in the same call
        ASSERT_TRUE(m.call(0x00D7B8));
        EXPECT_EQ(m.read32(TASK), c.handler) << int(c.rank);
    }
}

}  // namespace
