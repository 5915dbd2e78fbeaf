// The attack bodies' handlers and resume copies: the follow-up move's start and request window,
// the stationary body's facing resume, and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Enters the follow-up move's handlers and some addresses inside the attack bodies, with the
// routines they call stubbed. The class byte at +173 and the Z flags from the stubs steer the
// path; the tests then read the handler long at offset 0, the window count at +166 and the last
// call made. Entries inside an instruction decode its later words as new instructions, so they
// have effects of their own.
constexpr uint32_t FOLLOW_UP_START = 0x034886, FOLLOW_UP_WINDOW = 0x0348A2, FOLLOW_UP_STEP = 0x0348DA,
                   FACING_RESUME = 0x034456, WINDOW_INSIDE = 0x034488, TAIL_INSIDE = 0x034880, TAIL_RETURN = 0x034882;
constexpr uint32_t MOVE_CLASS = 0x036736, REQUEST = 0x0448A8, LOOKUP = 0x0311DC, DISPATCH = 0x0448C2,
                   SCAN = 0x0352CC, MOTION = 0x037D1C, UPDATE = 0x00EA14, HIT_LIST = 0x031120;

struct Handlers : Fighters {
    uint8_t move_class = 2;
    bool request = false, move_ran = false;
    Handlers() {
        record(MOVE_CLASS, [this](GameMachine& g) { g.write8(g.a(4) + 173, move_class); });
        // Z set means no request; the LOOKUP stub likewise sets Z when no move ran.
        record(REQUEST, [this](GameMachine& g) { set_ccr(g, request ? 0 : 0x04); });
        record(LOOKUP, [this](GameMachine& g) { set_ccr(g, move_ran ? 0 : 0x04); });
        record({DISPATCH, SCAN, MOTION, UPDATE, HIT_LIST});
    }
};

TEST(AttackBodyHandlers, FollowUpMoveStartAndWindow) {
    struct Case {
        uint32_t entry;
        uint8_t move_class, anim, window;
        bool request, move_ran;
        uint32_t handler;
        uint8_t window_after;
        uint32_t last;
    };
    // Class 2 opens a window of 8, class 1 goes straight to the step. In the window, 0 borrows to
    // $FF and installs the step, and 4 becomes 3. The row that ends in DISPATCH keeps its 4: no
    // count, update or hit list follows that call.
    const Case cases[] = {
        {FOLLOW_UP_START, 1, 0, 0, false, false, FOLLOW_UP_STEP, 0, HIT_LIST},
        {FOLLOW_UP_START, 2, 0, 0, false, false, FOLLOW_UP_WINDOW, 8, HIT_LIST},
        {FOLLOW_UP_WINDOW, 2, 0x20, 0, false, false, FOLLOW_UP_STEP, 0xFF, HIT_LIST},
        {FOLLOW_UP_WINDOW, 2, 0x10, 4, true, false, FOLLOW_UP_WINDOW, 4, DISPATCH},
        {FOLLOW_UP_WINDOW, 1, 0x10, 4, true, true, FOLLOW_UP_WINDOW, 3, HIT_LIST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.move_class) << " " << int(c.anim));
        Handlers h;
        h.move_class = c.move_class;
        h.request = c.request;
        h.move_ran = c.move_ran;
        h.m.write8(P1 + 126, c.anim);
        h.m.write8(P1 + 166, c.window);
        h.m.write8(P1 + 173, c.move_class);
        h.m.write32(P1, c.entry);
        ASSERT_TRUE(h.m.call(c.entry));
        EXPECT_EQ(h.m.read32(P1), c.handler);
        EXPECT_EQ(h.m.read8(P1 + 166), c.window_after);
        EXPECT_EQ(h.calls.back().target, c.last);
    }
}

TEST(AttackBodyHandlers, ResumeAndInsideEntries) {
    {
        Handlers h;  // the facing resume: +133 := $80, vel_x := 0, then the move class
        h.m.write32(P1 + 52, 5);
        h.m.a(7) -= 4;
        h.m.write32(h.m.a(7), GameMachine::RETURN_SENTINEL);
        h.m.pc() = FACING_RESUME;
        ASSERT_TRUE(h.m.run_until(MOVE_CLASS));
        EXPECT_EQ(h.m.read8(P1 + 133), 0x80);
        EXPECT_EQ(h.m.read32(P1 + 52), 0u);
        EXPECT_EQ(h.m.read32(h.m.a(7)), 0x034464u);
    }
    {
        Handlers h;  // ORI.B #$7E,D4 inside the window's bit test, then the request
        h.m.d(4) = 0x01;
        h.m.a(7) -= 4;
        h.m.write32(h.m.a(7), GameMachine::RETURN_SENTINEL);
        h.m.pc() = WINDOW_INSIDE;
        ASSERT_TRUE(h.m.run_until(REQUEST));
        EXPECT_EQ(h.m.d(4), 0x7Fu);
    }
    {
        Handlers h;  // ORI.L into 0(A7,D6.W), MOVE.B $4E71(A6),(A7), then the class test
        h.move_class = 1;
        // D6 is the index, so the ORI.L changes the long at SP + $10, clear of the return address.
        // The MOVE.B does touch it: $99 replaces the top byte of the sentinel, and the run must
        // still end there.
        h.m.d(6) = 0x10;
        h.m.a(6) = 0x100000;
        h.m.write8(0x104E71, 0x99);
        // This entry takes up the class lookup call as operand words, so the class must already be
        // in place.
        h.m.write8(P1 + 173, 1);
        h.m.a(7) -= 4;
        h.m.write32(h.m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t sp = h.m.a(7);
        h.m.write32(sp + 0x10, 0x00000100);
        h.m.pc() = TAIL_INSIDE;
        ASSERT_TRUE(h.m.run_until(GameMachine::RETURN_SENTINEL));
        // The immediate is $4E754E71, the opcodes of RTS and NOP; OR with $00000100 gives
        // $4E754F71.
        EXPECT_EQ(h.m.read32(sp + 0x10), 0x4E754F71u);
        EXPECT_EQ(h.m.read32(P1), FOLLOW_UP_STEP);
    }
    {
        Handlers h;  // the advancing body's last RTS
        // Two bytes past TAIL_INSIDE the same $4E75 runs as an instruction and returns with no
        // calls made.
        ASSERT_TRUE(h.m.call(TAIL_RETURN));
        EXPECT_TRUE(h.calls.empty());
    }
}

}  // namespace
