// The wait for a started scene's outcome, in both copies, and the mode-18 scene start that
// runs its copy at once.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

// Calls both copies of the outcome wait with chosen result and signal words, and records what they
// ask of the stood-in services. Each service writes the registers it receives, or a count, into a
// Seen object that the test reads after the call. The last test enters through the mode-18 scene
// start and shows that its wait already runs within that call.
constexpr uint32_t TASK = 0x100000;
constexpr uint32_t FLOW_RESULT = TASK + 32;
constexpr uint32_t FLOW_SIGNAL = TASK + 34;

struct Seen {
    uint32_t reached = 0;
    uint32_t removal_d0 = 0, removal_d1 = 0, handler_d0 = 0, handler_d1 = 0;
    int raster_resets = 0;
};

void stand_in_services(GameMachine& m, Seen& seen) {
    m.stand_in(0x001362, [&seen](GameMachine& g) {
        seen.removal_d0 = g.d(0);
        seen.removal_d1 = g.d(1);
    });
    m.stand_in(0x00E164, [&seen](GameMachine&) { ++seen.raster_resets; });
    m.stand_in(0x0012E8, [&seen](GameMachine& g) {
        seen.handler_d0 = g.d(0);
        seen.handler_d1 = g.d(1);
    });
    m.stand_in(0x00DCA4, [&seen](GameMachine&) { seen.reached = 0x00DCA4; });
    m.stand_in(0x022F2C);
}

TEST(AwaitSceneOutcome, CodesDecideInBothCopies) {
    struct Case {
        uint16_t result, signal;
        bool notice, back_to_mode_9;
    };
    // A result of 0x0084 wins over a signal of 0xFFEE when both are present. The last two cases
    // are one off and byte-swapped (0x8400, 0xEEFF), so only the exact words may match.
    const Case cases[] = {{0, 0, false, false},       {0x0084, 0, true, false},
                          {0, 0xFFEE, false, true},   {0x0084, 0xFFEE, true, false},
                          {0x0085, 0xFFEF, false, false}, {0x8400, 0xEEFF, false, false}};
    for (uint32_t entry : {0x00D4CEu, 0x00D5AEu}) {
        for (const Case& c : cases) {
            GameMachine m;
            Seen seen;
            stand_in_services(m, seen);
            m.a(4) = TASK;
            m.write32(TASK, entry);
            m.write16(FLOW_RESULT, c.result);
            m.write16(FLOW_SIGNAL, c.signal);
            // Marks the upper words: the removal arguments must keep 0x1111 and 0x2222, since only
            // their low words are loaded, while the handler arguments must arrive with clear upper
            // words.
            m.d(0) = 0x11110000;
            m.d(1) = 0x22220000;
            ASSERT_TRUE(m.call(entry));
            EXPECT_EQ(seen.reached == 0x00DCA4, c.notice) << std::hex << entry << " " << c.result;
            EXPECT_EQ(seen.raster_resets, c.back_to_mode_9 ? 1 : 0);
            if (c.back_to_mode_9) {
                EXPECT_EQ(seen.removal_d0, 0x11118000u);
                EXPECT_EQ(seen.removal_d1, 0x22229FFFu);
                EXPECT_EQ(seen.handler_d0, 0x0000C40Cu);
                EXPECT_EQ(seen.handler_d1, 0x0000C54Eu);
            }
            if (!c.notice && !c.back_to_mode_9) {
                EXPECT_EQ(m.read32(TASK), entry);
            }
        }
    }
}

TEST(AwaitSceneOutcome, Mode18SceneStartsAndWaitsInTheSameCall) {
    GameMachine m;
    Seen seen;
    stand_in_services(m, seen);
    m.a(4) = TASK;
    // A nonzero start value makes the clearing of this byte visible.
    m.write8(0x1056B2, 0x77);
    m.write16(FLOW_SIGNAL, 0xFFEE);  // left over from an earlier scene
    ASSERT_TRUE(m.call(0x00D598));
    EXPECT_EQ(m.read16(0x1041D0), 18);
    EXPECT_EQ(m.read8(0x1056B2), 0);
    EXPECT_EQ(m.read32(TASK), 0x00D5AEu);
    EXPECT_EQ(seen.raster_resets, 1);
    EXPECT_EQ(seen.handler_d0, 0x0000C40Cu);
}

}  // namespace
