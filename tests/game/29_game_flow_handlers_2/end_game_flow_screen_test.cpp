// The common exit of the game-flow screens: the order of its service calls, the cleared
// globals, the removal band, and the saturating packed-BCD totals of the two sides.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100000;
constexpr uint32_t SIDE_BYTE = TASK + 36;
constexpr uint32_t SCENE_PHASE = 0x10567A;
constexpr uint32_t FLOW_STATE_WORD = 0x108008;
constexpr uint32_t END_GAME_FLOW_SCREEN = 0x00D38A;
constexpr uint32_t ADD_MATCH_TOTALS = 0x00D2CC;
constexpr uint32_t ADD_SIDE_2_TOTALS = 0x00D33A;
constexpr uint32_t ODD_ORI = 0x00D368;
constexpr uint32_t ODD_RETURN = 0x00D3C0;

struct Call {
    std::string name;
    uint32_t d0, d1;
};

void stand_in_services(GameMachine& m, std::vector<Call>& calls) {
    auto record = [&calls](const char* name) {
        return [&calls, name](GameMachine& g) { calls.push_back({name, g.d(0), g.d(1)}); };
    };
    m.stand_in(0x075302, record("sound"));
    m.stand_in(0x00E164, record("raster"));
    m.stand_in(0x00E118, record("park"));
    m.stand_in(0x00E1EA, record("fade"));
    m.stand_in(0x001362, record("removal"));
}

TEST(EndGameFlowScreen, CallsTheServicesInOrderAndClearsTheGlobals) {
    GameMachine m;
    std::vector<Call> calls;
    stand_in_services(m, calls);
    m.a(4) = TASK;
    m.write8(SIDE_BYTE, 0x03);
    m.write8(SCENE_PHASE, 0x44);
    m.write16(FLOW_STATE_WORD, 0x1234);
    m.write8(0x105666, 0x12);  // side 1 first counter
    m.write8(0x105667, 0x34);  // side 2 first counter
    m.write8(0x10566A, 0x05);  // third counter, shared
    m.write8(0x10566E, 0x10);
    m.write8(0x105672, 0x20);
    m.d(0) = 0xABCD0000;
    m.d(1) = 0x12340000;
    ASSERT_TRUE(m.call(END_GAME_FLOW_SCREEN));

    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sound", "sound", "raster", "park", "fade",
                                               "removal"}));
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].d0 & 0xFFFF, 6u);
    EXPECT_EQ(calls[1].d0 & 0xFFFF, 7u);
    EXPECT_EQ(calls[5].d0, 0x5000u);  // the side routines cleared D0 whole
    EXPECT_EQ(calls[5].d1, 0x12349FFFu);
    EXPECT_EQ(m.read8(SCENE_PHASE), 0);
    EXPECT_EQ(m.read16(FLOW_STATE_WORD), 0);
    EXPECT_EQ(m.read8(0x10566C), 0x12);
    EXPECT_EQ(m.read8(0x105670), 0x34);
    // Both third totals grow by the one shared counter.
    EXPECT_EQ(m.read8(0x10566E), 0x15);
    EXPECT_EQ(m.read8(0x105672), 0x25);
}

// Per side byte: which totals change (the first total of each side, from a counter of 1).
TEST(EndGameFlowScreen, SideByteChoosesTheTotals) {
    struct Case {
        uint8_t side_byte;
        uint8_t side_1_total, side_2_total;
    };
    const Case cases[] = {{0x00, 0x00, 0x00}, {0x01, 0x01, 0x00}, {0x02, 0x00, 0x01},
                          {0x03, 0x01, 0x01}, {0xFC, 0x00, 0x00}};
    for (const Case& c : cases) {
        GameMachine m;
        m.a(4) = TASK;
        m.write8(SIDE_BYTE, c.side_byte);
        m.write8(0x105666, 0x01);
        m.write8(0x105667, 0x01);
        ASSERT_TRUE(m.call(ADD_MATCH_TOTALS));
        EXPECT_EQ(m.read8(0x10566C), c.side_1_total) << int(c.side_byte);
        EXPECT_EQ(m.read8(0x105670), c.side_2_total) << int(c.side_byte);
    }
}

// A total saturates at $99 only when the decimal sum carries.
TEST(EndGameFlowScreen, TotalsAddInDecimalAndSaturate) {
    struct Case {
        uint8_t total, counter, expected;
    };
    const Case cases[] = {{0x95, 0x07, 0x99}, {0x45, 0x54, 0x99}, {0x19, 0x01, 0x20},
                          {0x99, 0x01, 0x99}, {0x00, 0x00, 0x00}};
    for (const Case& c : cases) {
        GameMachine m;
        m.write8(0x105669, c.counter);  // side 2 second counter
        m.write8(0x105671, c.total);
        m.flag(FLAG_X) = 1;  // the routine clears X before each addition
        ASSERT_TRUE(m.call(ADD_SIDE_2_TOTALS));
        EXPECT_EQ(m.read8(0x105671), c.expected) << std::hex << int(c.total) << "+"
                                                  << int(c.counter);
    }
}

TEST(EndGameFlowScreen, EntriesInsideInstructions) {
    {
        GameMachine m;
        m.a(1) = 0x104000;
        m.write32(0x104000, 0x00000000);
        m.write8(0x10566A, 0x95);
        m.write8(0x105672, 0x07);
        ASSERT_TRUE(m.call(ODD_ORI));
        EXPECT_EQ(m.read32(0x104000), 0x1B41D671u);
        EXPECT_EQ(m.a(1), 0x104004u);
        EXPECT_EQ(m.read8(0x105672), 0x99);
    }
    {
        GameMachine m;
        m.d(0) = 0x00000001;
        cpu.cycles = 0;
        m.write32(m.a(7) - 4, 0x00ABCDEF & 0xFFFFFE);
        m.a(7) -= 4;
        m.run_block(ODD_RETURN);
        EXPECT_EQ(m.d(0), 0x63u);
        EXPECT_EQ(m.pc(), 0x00ABCDEEu);
        EXPECT_EQ(cpu.cycles, 24);
    }
}

}  // namespace
