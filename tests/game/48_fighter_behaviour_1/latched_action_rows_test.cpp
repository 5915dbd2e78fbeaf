// Latched action rows and the row request window.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks the start handlers of two kinds of action row and the steps they install in the fighter's
// first long. Both kinds look for a latched row in each step tested here; the window kind also
// opens a countdown in +166, during which requests are served, and falls back to the plain latched
// step when it runs out. The Latched fixture answers the row test through its pending flag.
constexpr uint32_t START_LATCHED = 0x034F04, LATCHED_STEP = 0x034F2E, START_WINDOW = 0x035234,
                   WINDOW_INSIDE = 0x035240, OPEN_WINDOW = 0x035258, WINDOW_STEP = 0x035264, LATCHED_STEP_2 = 0x03527E;
constexpr uint32_t APPLY = 0x034AEC, LATCHED = 0x034B4E, WINDOW_REQUEST = 0x035202, MOTION = 0x037D1C,
                   UPDATE = 0x00EA14, HIT_LIST = 0x031120, LOAD_RECORD = 0x034994, CLEAR_ATTACK = 0x03116A;

struct Latched : Fighters {
    bool pending = false;
    Latched() {
        // Z set is the answer that a row is pending, which the steps act on straight after the
        // call.
        record(LATCHED, [this](GameMachine& g) { set_ccr(g, pending ? 0x04 : 0); });
        record({APPLY, WINDOW_REQUEST, MOTION, UPDATE, HIT_LIST, LOAD_RECORD, CLEAR_ATTACK});
        m.write32(P1 + 208, 0x102000);
    }
};

TEST(LatchedActionRows, KindHandlers) {
    {
        Latched l;
        l.m.write8(P1 + 174, 1);
        ASSERT_TRUE(l.m.call(START_LATCHED));
        // Starting a latched row also clears +174, which was set to 1 to make that visible. The
        // window start below leaves the byte alone.
        EXPECT_EQ(l.targets(), (std::vector<uint32_t>{APPLY, UPDATE, HIT_LIST}));
        EXPECT_EQ(l.m.read8(P1 + 174), 0);
        EXPECT_EQ(l.m.read32(P1), LATCHED_STEP);
    }
    {
        Latched l;
        l.m.write8(P1 + 174, 1);
        ASSERT_TRUE(l.m.call(START_WINDOW));
        EXPECT_EQ(l.m.read8(P1 + 174), 1);
        EXPECT_EQ(l.m.read32(P1), OPEN_WINDOW);
    }
    {
        Latched l;  // ORI.B #$14,D0 inside the update call, then the hit list
        l.m.d(0) = 0x01;
        ASSERT_TRUE(l.m.call(WINDOW_INSIDE));
        EXPECT_EQ(l.m.d(0), 0x15u);
        // Only the hit list is recorded, because the entry lies inside the update call and
        // replaces it.
        EXPECT_EQ(l.calls, (std::vector<RecordedCall>{{HIT_LIST, 0x03524A}}));
    }
}

TEST(LatchedActionRows, StepsAndTheWindow) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t anim, window;
        bool pending;
        std::vector<uint32_t> calls;
        uint32_t handler;
        uint8_t window_after;
    };
    // Opening sets +166 to 8. Each window step lowers it, 3 to 2, and the step that finds 0 leaves
    // 0xFF and installs the second latched step. The request is still served in that closing step,
    // so a window opened at 8 lasts nine steps.
    const Case cases[] = {
        {"latched step", LATCHED_STEP, 0, 0, false, {LATCHED, MOTION, UPDATE, HIT_LIST}, LATCHED_STEP, 0},
        {"latched step 2", LATCHED_STEP_2, 0, 0, false, {LATCHED, MOTION, UPDATE, HIT_LIST}, LATCHED_STEP_2, 0},
        {"open the window", OPEN_WINDOW, 0, 0, false, {LATCHED, MOTION, UPDATE, HIT_LIST}, WINDOW_STEP, 8},
        {"window, bit 5", WINDOW_STEP, 0x20, 3, false, {WINDOW_REQUEST, LATCHED, MOTION, UPDATE, HIT_LIST}, WINDOW_STEP, 2},
        {"window closes", WINDOW_STEP, 0x20, 0, false, {WINDOW_REQUEST, LATCHED, MOTION, UPDATE, HIT_LIST},
         LATCHED_STEP_2, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Latched l;
        l.pending = c.pending;
        l.m.write32(P1, c.entry);
        l.m.write8(P1 + 126, c.anim);
        l.m.write8(P1 + 166, c.window);
        ASSERT_TRUE(l.m.call(c.entry));
        EXPECT_EQ(l.targets(), c.calls);
        EXPECT_EQ(l.m.read32(P1), c.handler);
        EXPECT_EQ(l.m.read8(P1 + 166), c.window_after);
    }
    for (uint32_t entry : {LATCHED_STEP, LATCHED_STEP_2}) {
        Latched l;  // a pending row, and the end of the animation
        l.pending = true;
        // The step is started with a return address on the stack, as a caller would leave it, and
        // stopped on reaching the target, so the code behind LOAD_RECORD or CLEAR_ATTACK plays no
        // part.
        l.m.a(7) -= 4;
        l.m.write32(l.m.a(7), GameMachine::RETURN_SENTINEL);
        l.m.pc() = entry;
        ASSERT_TRUE(l.m.run_until(LOAD_RECORD));
        Latched e;
        e.m.write8(P1 + 126, 0x80);
        e.m.a(7) -= 4;
        e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
        e.m.pc() = entry;
        ASSERT_TRUE(e.m.run_until(CLEAR_ATTACK));
    }
}

}  // namespace
