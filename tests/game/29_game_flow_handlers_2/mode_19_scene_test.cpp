// Game mode 19: the scene start, the wait for -18, the close, and the direct reset; both lead
// to the mode 20 screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100000;
// The signal is a signed word: $FFEE is the -18 that ends the scene, and $FFEF is -17, one short
// of it.
constexpr uint32_t FLOW_SIGNAL = TASK + 34;

struct Calls {
    std::vector<std::string> names;
    uint32_t removal_d0 = 0, removal_d1 = 0;
};

// The recorders hold calls by reference, so the Calls object must outlive every run of the
// machine.
void stand_in_services(GameMachine& m, Calls& calls) {
    auto record = [&calls](const char* name) {
        return [&calls, name](GameMachine&) { calls.names.push_back(name); };
    };
    m.stand_in(0x022F2C, record("scene"));
    // The command number goes into the name, so one list comparison checks both the order and the
    // argument.
    m.stand_in(0x075302, [&calls](GameMachine& g) {
        calls.names.push_back("sound " + std::to_string(g.d(0) & 0xFFFF));
    });
    m.stand_in(0x00E164, record("raster"));
    m.stand_in(0x00E118, record("park"));
    m.stand_in(0x001362, [&calls](GameMachine& g) {
        calls.names.push_back("removal");
        calls.removal_d0 = g.d(0);
        calls.removal_d1 = g.d(1);
    });
}

TEST(Mode19Scene, WaitsForTheSceneThenLeavesToMode20) {
    GameMachine m;
    Calls calls;
    stand_in_services(m, calls);
    m.a(4) = TASK;
    m.write8(0x1056B2, 0x33);
    // With -17 the start step stores the wait as handler, runs its test once and returns, so only
    // the scene start is recorded.
    m.write16(FLOW_SIGNAL, 0xFFEF);
    ASSERT_TRUE(m.call(0x00D5EA));
    EXPECT_EQ(m.read16(0x1041D0), 19);
    EXPECT_EQ(m.read8(0x1056B2), 0);
    EXPECT_EQ(m.read32(TASK), 0x00D600u);
    EXPECT_EQ(calls.names, std::vector<std::string>{"scene"});

    m.write16(FLOW_SIGNAL, 0xFFEE);
    // Marked upper halves show that the removal band is loaded as words: $AAAA0000 becomes
    // $AAAA6000.
    m.d(0) = 0xAAAA0000;
    m.d(1) = 0xBBBB0000;
    ASSERT_TRUE(m.call(0x00D600));
    EXPECT_EQ(calls.names, (std::vector<std::string>{"scene", "sound 6", "sound 7", "raster",
                                                     "removal"}));
    EXPECT_EQ(calls.removal_d0, 0xAAAA6000u);
    EXPECT_EQ(calls.removal_d1, 0xBBBB9FFFu);
    EXPECT_EQ(m.read32(TASK), 0x00D658u);
}

// The start step leaves the signal as it finds it and runs on into the wait, so a -18 already
// present gives the scene start and the four closing calls in one call.
TEST(Mode19Scene, SignalAlreadySetLeavesInTheSameCall) {
    GameMachine m;
    Calls calls;
    stand_in_services(m, calls);
    m.a(4) = TASK;
    m.write16(FLOW_SIGNAL, 0xFFEE);
    ASSERT_TRUE(m.call(0x00D5EA));
    EXPECT_EQ(calls.names.size(), 5u);
    EXPECT_EQ(m.read32(TASK), 0x00D658u);
}

// Unlike the close after the scene, this path queues no sound and does call park, yet it uses the
// same removal band and next handler.
TEST(Mode19Scene, ResetForMode20) {
    GameMachine m;
    Calls calls;
    stand_in_services(m, calls);
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(0x00D63A));
    EXPECT_EQ(calls.names, (std::vector<std::string>{"raster", "park", "removal"}));
    EXPECT_EQ(calls.removal_d0 & 0xFFFF, 0x6000u);
    EXPECT_EQ(calls.removal_d1 & 0xFFFF, 0x9FFFu);
    EXPECT_EQ(m.read32(TASK), 0x00D658u);
}

}  // namespace
