// The display slots' start gate: it waits for its owner's slot_release byte, then makes the
// slot's behaviour routine its handler and runs it in the same pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t START_GATE = 0x01050E;
constexpr uint32_t BEHAVIOUR = 0x0F2000;  // a behaviour routine stood in by the test

struct GateRun {
    std::vector<RecordedCall> behaviour_calls;
    uint32_t a4_in_behaviour = 0;
};

void slot(GameMachine& m, uint32_t block, uint16_t parent, GateRun& run) {
    m.a(4) = block;
    m.write32(block, START_GATE);
    m.write16(block + 10, parent);
    m.write32(block + 64, BEHAVIOUR);
    m.stand_in(BEHAVIOUR, [&run](GameMachine& g) {
        run.behaviour_calls.push_back({BEHAVIOUR, g.read32(g.a(7))});
        run.a4_in_behaviour = g.a(4);
    });
}

TEST(DisplaySlotStartGate, WaitsForTheOwnersReleaseByte) {
    struct Case {
        const char* what;
        uint32_t block;
        uint16_t parent;
        uint8_t release;
        bool opens;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"owner scroll_block, released 0: waits", 0x100B00, 0x0A00, 0x00, false, 64, 5},
        {"owner scroll_block, released $80: opens", 0x100C00, 0x0A00, 0x80, true, 86, 7},
        {"owner scroll_block, released 1: opens", 0x100F00, 0x0A00, 0x01, true, 86, 7},
        {"another owner block, released $FF: opens", 0x100B00, 0x0300, 0xFF, true, 86, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        GateRun run;
        slot(m, c.block, c.parent, run);
        const uint32_t owner = 0x100000u + c.parent;
        m.write8(owner + 64, c.release);
        m.write8(owner + 65, 0x5A);  // only the byte counts
        const Counters before = counters();
        ASSERT_TRUE(m.call(START_GATE));
        EXPECT_EQ(m.a(3), owner);
        if (c.opens) {
            // The behaviour routine runs in this pass, returning straight to the task system.
            EXPECT_EQ(run.behaviour_calls, (std::vector<RecordedCall>{{BEHAVIOUR, GameMachine::RETURN_SENTINEL}}));
            EXPECT_EQ(run.a4_in_behaviour, c.block);
            EXPECT_EQ(m.read32(c.block), BEHAVIOUR);
            EXPECT_EQ(m.a(0), BEHAVIOUR);
            expect_added(before, c.cycles + 16, c.instructions);  // + the stood-in behaviour's RTS
        } else {
            EXPECT_TRUE(run.behaviour_calls.empty());
            EXPECT_EQ(m.read32(c.block), START_GATE);
            expect_added(before, c.cycles, c.instructions);
        }
        EXPECT_EQ(m.read8(owner + 64), c.release);
    }
}

TEST(DisplaySlotStartGate, OpensOnceAndTheBehaviourStaysTheHandler) {
    GameMachine m;
    GateRun run;
    slot(m, 0x100D00, 0x0A00, run);
    ASSERT_TRUE(m.call(START_GATE));
    EXPECT_TRUE(run.behaviour_calls.empty());
    m.write8(0x100A40, 0xFF);
    ASSERT_TRUE(m.call(m.read32(0x100D00)));
    ASSERT_EQ(run.behaviour_calls.size(), 1u);
    m.write8(0x100A40, 0);  // clearing the release later does not bring the gate back
    ASSERT_TRUE(m.call(m.read32(0x100D00)));
    EXPECT_EQ(run.behaviour_calls.size(), 2u);
}

// $010514 lies on the owner offset's constant: ori.b #0,(A0), then the release test of the A3
// it finds.
TEST(DisplaySlotStartGate, EntryInsideTheConstantTestsTheOwnerInA3) {
    struct Case {
        uint8_t release;
        bool opens;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {{0x00, false, 52, 4}, {0x40, true, 74 + 16, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        GameMachine m;
        GateRun run;
        slot(m, 0x100B00, 0x0A00, run);  // the parent word is not read
        m.a(3) = 0x100E00;
        m.write8(0x100E40, c.release);
        m.write8(0x100A40, 0xFF);
        m.a(0) = 0x104001;
        m.write8(0x104001, 0x80);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x010514));
        EXPECT_EQ(m.read8(0x104001), 0x80);
        EXPECT_EQ(m.a(3), 0x100E00u);
        EXPECT_EQ(run.behaviour_calls.size(), c.opens ? 1u : 0u);
        expect_added(before, c.cycles, c.instructions);
    }
}

}  // namespace
