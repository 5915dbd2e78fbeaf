// The idler object's climb-away behaviour: the action starts that hand over to the animation
// wait, the climb until height 256, the 181-pass off-screen wait, the descent toward a table X
// and the wait that continues at the pending handler once an animation has ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "task_block.h"

namespace {

// Address of the one task block used by these tests. Its first longword holds the current handler,
// which pass reads and calls; the constants below add each field's offset to it.
constexpr uint32_t TASK = 0x100400;
constexpr uint32_t PENDING = TASK + task_block::PENDING;
constexpr uint32_t COUNTDOWN = TASK + task_block::COUNTDOWN;
constexpr uint32_t POS_X = TASK + task_block::POS_X;
constexpr uint32_t HEIGHT = TASK + task_block::HEIGHT;
constexpr uint32_t VEL_X = TASK + task_block::VEL_X;
constexpr uint32_t VEL_HEIGHT = TASK + task_block::VEL_HEIGHT;
constexpr uint32_t SPEED_X = TASK + task_block::SPEED_X;
constexpr uint32_t FACING = TASK + task_block::FACING;
constexpr uint32_t ANIM_FLAGS = TASK + task_block::ANIM_FLAGS;
constexpr uint32_t OBJECT_FLAGS = TASK + task_block::OBJECT_FLAGS;

// Entry addresses of the services that the handlers call. stand_in_services replaces all five, so
// the tests see the order of the calls and the registers handed over.
constexpr uint32_t SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t SET_TASK_HANDLER = 0x0012E8;
constexpr uint32_t UPDATE_OBJECT = 0x00E9F8;
constexpr uint32_t DISPLAY = 0x0024EE;
constexpr uint32_t RANDOM_BYTE = 0x072E80;

// Handler addresses, compared with the longword at TASK to tell which state runs next.
// TARGET_TABLE is data instead: two 16.16 X positions, which the descent tests patch in
// themselves.
constexpr uint32_t ANIM_END_WAIT = 0x012F94;
constexpr uint32_t CLIMB_STEP = 0x012E98;
constexpr uint32_t OFFSCREEN_WAIT = 0x012EBC;
constexpr uint32_t DESCENT_START = 0x012ECE;
constexpr uint32_t DESCENT_STEP = 0x012F2C;
constexpr uint32_t TARGET_TABLE = 0x012F24;

struct Seen {
    std::vector<uint32_t> calls;          // services in the order called
    std::vector<uint16_t> actions;        // D0.w at each set_object_action
    std::vector<bool> flag_bit6;          // bit 6 of object_flags at each set_object_action
    // D0 and D1 at the latest set_task_handler call, kept even when the switch is refused, so a
    // test can tell a refused request from one never made.
    uint32_t handler_d0 = 0, handler_d1 = 0;
};

// Stands in for the services, recording what each is handed; set_task_handler keeps its real
// effect (the two stores) so the next handler can be read from the block.
void stand_in_services(GameMachine& m, Seen& seen, uint8_t random = 0) {
    // The flag bit is sampled during the call, which proves that the handler sets it before asking
    // for the action. Clearing ANIM_FLAGS drops the end bit of the previous action, so a handler
    // waiting for bit 7 goes on waiting until the test sets it again.
    m.stand_in(SET_OBJECT_ACTION, [&seen](GameMachine& g) {
        seen.calls.push_back(SET_OBJECT_ACTION);
        seen.actions.push_back(static_cast<uint16_t>(g.d(0)));
        seen.flag_bit6.push_back((g.read8(OBJECT_FLAGS) & 0x40) != 0);
        g.write8(ANIM_FLAGS, 0);
    });
    m.stand_in(SET_TASK_HANDLER, [&seen](GameMachine& g) {
        seen.calls.push_back(SET_TASK_HANDLER);
        seen.handler_d0 = g.d(0);
        seen.handler_d1 = g.d(1);
        // A set top bit in the pending longword blocks both stores, so the block keeps its handler
        // and its pending value.
        if ((g.read8(PENDING) & 0x80) == 0) {
            g.write32(PENDING, g.d(1));
            g.write32(TASK, g.d(0));
        }
    });
    // Adds 16.16 values with 32-bit wraparound, so a negative velocity works as two's complement:
    // height $011C0000 plus $FFFE0000 gives $011A0000, that is 284 down to 282.
    m.stand_in(UPDATE_OBJECT, [&seen](GameMachine& g) {
        seen.calls.push_back(UPDATE_OBJECT);
        // The motion part of the step, which the climb and descent rely on.
        g.write32(POS_X, g.read32(POS_X) + g.read32(VEL_X));
        g.write32(HEIGHT, g.read32(HEIGHT) + g.read32(VEL_HEIGHT));
    });
    m.stand_in(DISPLAY, [&seen](GameMachine&) { seen.calls.push_back(DISPLAY); });
    // random is captured by value because the parameter is gone by the time the handler runs; seen
    // is captured by reference so that the test gets the records.
    m.stand_in(RANDOM_BYTE, [&seen, random](GameMachine& g) {
        seen.calls.push_back(RANDOM_BYTE);
        g.d(0) = random;
    });
}

// Runs the block's current handler once, as the task runner does each pass.
void pass(GameMachine& m) {
    // The handlers find their block through A4, so it is set anew before each call. A failed
    // ASSERT here leaves only this function and not the calling test, one reason why the loops
    // below carry their own pass limit.
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(m.read32(TASK)));
}

// Calls of a pass that just moves and draws the object, without starting an action.
const std::vector<uint32_t> kDrawn = {UPDATE_OBJECT, DISPLAY};

TEST(IdlerActionStarts, StartActionThenWaitForItsEnd) {
    struct Case {
        uint32_t entry;
        uint16_t action;
        uint32_t continuation;
    };
    // Each entry starts its action and hands set_task_handler the wait as handler and the
    // continuation as pending address. The object is still moved and drawn in that same pass.
    const Case cases[] = {{0x012E02, 0x93, 0x012D3E}, {0x012E32, 0x91, 0x012E62}};
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen);
        m.write32(TASK, c.entry);
        pass(m);
        EXPECT_EQ(seen.calls, (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_TASK_HANDLER,
                                                     UPDATE_OBJECT, DISPLAY}))
            << std::hex << c.entry;
        EXPECT_EQ(seen.actions, std::vector<uint16_t>{c.action});
        EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
        EXPECT_EQ(m.read32(TASK), ANIM_END_WAIT);
        EXPECT_EQ(m.read32(PENDING), c.continuation);
    }
}

TEST(IdlerActionStarts, PendingSwitchLeavesTheHandler) {
    GameMachine m;
    Seen seen;
    stand_in_services(m, seen);
    m.write32(TASK, 0x012E02);
    m.write32(PENDING, 0x80001234);
    pass(m);
    EXPECT_EQ(seen.handler_d0, ANIM_END_WAIT);
    EXPECT_EQ(seen.handler_d1, 0x012D3Eu);
    EXPECT_EQ(m.read32(TASK), 0x012E02u);  // runs again next pass
    EXPECT_EQ(m.read32(PENDING), 0x80001234u);
}

TEST(IdlerAnimEndWait, ContinuesOnlyOnceTheAnimationHasEnded) {
    // Only bit 7 counts: $7F has every other bit set and still waits. On $80 and $FF the pending
    // address becomes the handler but first runs in the next pass, since running it now would
    // already have replaced $012E62 in the block.
    for (uint8_t anim : {0x00, 0x7F, 0x80, 0xFF}) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen);
        m.write32(TASK, ANIM_END_WAIT);
        m.write32(PENDING, 0x00012E62);
        m.write8(ANIM_FLAGS, anim);
        pass(m);
        EXPECT_EQ(seen.calls, kDrawn);
        EXPECT_EQ(m.read32(TASK), (anim & 0x80) ? 0x012E62u : ANIM_END_WAIT) << int(anim);
    }
}

TEST(IdlerClimb, StartSetsSpeedsAndTestsTheHeightFirst) {
    struct Case {
        uint16_t height_word;
        uint8_t facing;
        bool climbs;
    };
    // Signed compare: $8000 and above count as below 256.
    const Case cases[] = {{0x0000, 0x00, true},  {0x00FF, 0x80, true}, {0x8000, 0x00, true},
                          {0xFFFF, 0x80, true},  {0x0100, 0x00, false}, {0x7FFF, 0x80, false}};
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen);
        m.write32(TASK, 0x012E62);
        m.write16(HEIGHT, c.height_word);
        m.write8(FACING, c.facing);
        // A filler value, so that the 179 expected below can only come from this pass.
        m.write16(COUNTDOWN, 0x5555);
        pass(m);
        // Rises 2.75 a pass in 16.16 and moves sideways at 2.5. SPEED_X keeps the magnitude, while
        // VEL_X is negated when bit 7 of the facing is set: $00028000 becomes $FFFD8000. These are
        // set even when the height test then skips the climb.
        EXPECT_EQ(m.read32(VEL_HEIGHT), 0x0002C000u);
        EXPECT_EQ(m.read32(SPEED_X), 0x00028000u);
        EXPECT_EQ(m.read32(VEL_X), c.facing & 0x80 ? 0xFFFD8000u : 0x00028000u);
        if (c.climbs) {
            EXPECT_EQ(seen.calls, (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_OBJECT, DISPLAY}))
                << std::hex << c.height_word;
            EXPECT_EQ(seen.actions, std::vector<uint16_t>{0x92});
            EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
            EXPECT_EQ(m.read32(TASK), CLIMB_STEP);
        } else {
            // Straight to the off-screen wait, whose first step runs in this pass.
            EXPECT_TRUE(seen.calls.empty()) << std::hex << c.height_word;
            EXPECT_EQ(m.read32(TASK), OFFSCREEN_WAIT);
            // The wait begins at 180, and its first step has already taken one off in this pass.
            EXPECT_EQ(m.read16(COUNTDOWN), 179);
        }
    }
}

TEST(IdlerClimb, StepReplaysTheActionOrLeavesAtItsEnd) {
    struct Case {
        uint8_t anim;
        uint16_t height_word;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    // The height is looked at only once bit 7 reports the end of the animation. Then 240 and the
    // negative $8001 start action $92 again, while 256 goes to the off-screen wait.
    const Case cases[] = {
        {0x00, 0x0200, kDrawn, CLIMB_STEP},  // animation running: moved and drawn, height ignored
        {0x80, 0x00F0, {SET_OBJECT_ACTION, UPDATE_OBJECT, DISPLAY}, CLIMB_STEP},
        {0x80, 0x8001, {SET_OBJECT_ACTION, UPDATE_OBJECT, DISPLAY}, CLIMB_STEP},
        {0x80, 0x0100, {}, OFFSCREEN_WAIT},  // neither moved nor drawn in this pass
    };
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen);
        m.write32(TASK, CLIMB_STEP);
        m.write8(ANIM_FLAGS, c.anim);
        m.write16(HEIGHT, c.height_word);
        pass(m);
        EXPECT_EQ(seen.calls, c.calls) << std::hex << int(c.anim) << " " << c.height_word;
        EXPECT_EQ(m.read32(TASK), c.handler);
        if (!seen.actions.empty()) {
            EXPECT_EQ(seen.actions[0], 0x92);
        }
    }
}

TEST(IdlerClimb, RisesUntil256ThenStaysOffScreenFor181Passes) {
    GameMachine m;
    Seen seen;
    stand_in_services(m, seen);
    m.write32(TASK, 0x012E62);
    m.write32(HEIGHT, 0x00F00000);  // 240: six moving passes of 2.75 reach 256.5
    pass(m);
    // Counts the start pass, which already moves the object once: 240 becomes 242.75.
    int climbing = 1;
    while (m.read32(TASK) == CLIMB_STEP) {
        m.write8(ANIM_FLAGS, 0x80);  // every action $92 lasts one pass here
        pass(m);
        ++climbing;
        ASSERT_LT(climbing, 20);
    }
    EXPECT_EQ(climbing, 7);  // six moving passes, then the pass that leaves
    // Reads only the whole part of 256.5. Five moves reach just 253.75, so the sixth is the first
    // to pass the limit.
    EXPECT_EQ(m.read16(HEIGHT), 256);
    int waiting = 1;  // the leaving pass ran the first step of the wait
    // Drops the calls made during the climb, so the check for emptiness below covers the wait
    // alone.
    seen.calls.clear();
    while (m.read32(TASK) == OFFSCREEN_WAIT) {
        pass(m);
        ++waiting;
        ASSERT_LT(waiting, 400);
    }
    // From 180, pass 180 brings the count to 0 and pass 181 borrows, which ends the wait.
    EXPECT_EQ(waiting, 181);
    EXPECT_TRUE(seen.calls.empty());  // not moved, not drawn while off screen
    EXPECT_EQ(m.read32(TASK), DESCENT_START);
}

// The off-screen wait ends only on the borrow of its unsigned count, drawing nothing either way.
TEST(IdlerClimb, OffScreenWaitEndsOnTheBorrowOnly) {
    // $8000 and $8001 would look negative to a signed test, and $0001 reaches zero; none of them
    // ends the wait. Only 0, which wraps to $FFFF, does.
    for (uint16_t count : {0x0000, 0x0001, 0x00B4, 0x8000, 0x8001, 0xFFFF}) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen);
        m.write32(TASK, OFFSCREEN_WAIT);
        m.write16(COUNTDOWN, count);
        pass(m);
        EXPECT_TRUE(seen.calls.empty()) << std::hex << count;
        EXPECT_EQ(m.read16(COUNTDOWN), static_cast<uint16_t>(count - 1));
        EXPECT_EQ(m.read32(TASK), count == 0 ? DESCENT_START : OFFSCREEN_WAIT) << std::hex << count;
    }
}

TEST(IdlerDescent, StartAimsAtOneOfTwoTableTargets) {
    struct Case {
        uint8_t random;
        uint32_t pos_x;
        uint32_t vel_x;
    };
    // Targets 96.0 and 200.0; the fraction of pos_x is dropped first.
    const Case cases[] = {
        {0x00, 0x0020FFFF, (0x00600000u - 0x00200000u) >> 7},
        {0xFB, 0x00200000, (0x00600000u - 0x00200000u) >> 7},  // bit 2 clear
        {0x04, 0x00100000, (0x00C80000u - 0x00100000u) >> 7},
        {0x04, 0x00C80001, 0},                                  // on target
        {0x00, 0x00610000, 0xFFFFFE00},                         // left: -1.0 / 128
        {0x04, 0x00C88000, 0},
        {0x00, 0xFFF08000, 0x00700000u >> 7},                   // negative X: all 16 bits kept
    };
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen, c.random);
        // Each target is a high word followed by a low word: $0060 $0000 is 96.0 and $00C8 $0000
        // is 200.0.
        m.patch_rom(TARGET_TABLE, {0x0060, 0x0000, 0x00C8, 0x0000});
        m.write32(TASK, DESCENT_START);
        m.write8(FACING, 0x81);
        m.write32(POS_X, c.pos_x);
        pass(m);
        // No update or display call: this pass only places the object at height 284 and sets its
        // course, and the movement begins with the next one.
        EXPECT_EQ(seen.calls, (std::vector<uint32_t>{RANDOM_BYTE, SET_OBJECT_ACTION}));
        EXPECT_EQ(seen.actions, std::vector<uint16_t>{0x92});
        EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
        // Only bit 7 of the facing is cleared; bit 0 of the $81 written above survives.
        EXPECT_EQ(m.read8(FACING), 0x01);
        EXPECT_EQ(m.read32(HEIGHT), 0x011C0000u);
        EXPECT_EQ(m.read32(POS_X), c.pos_x & 0xFFFF0000u);
        EXPECT_EQ(m.read32(VEL_X), c.vel_x) << std::hex << c.pos_x;
        EXPECT_EQ(m.read32(VEL_HEIGHT), 0xFFFE0000u);
        EXPECT_EQ(m.read16(COUNTDOWN), 128);
        EXPECT_EQ(m.read32(TASK), DESCENT_STEP);
    }
}

TEST(IdlerDescent, ArithmeticShiftRoundsTowardMinusInfinity) {
    GameMachine m;
    Seen seen;
    stand_in_services(m, seen, 0);
    // The distance is $005FFFFF - $00600000 = -1, the smallest step to the left. A division that
    // rounds toward zero would give 0 here and tell the two apart.
    m.patch_rom(TARGET_TABLE, {0x005F, 0xFFFF, 0x00C8, 0x0000});  // 96 - 1/65536
    m.write32(TASK, DESCENT_START);
    m.write32(POS_X, 0x00600000);
    pass(m);
    EXPECT_EQ(m.read32(VEL_X), 0xFFFFFFFFu);  // -1 >> 7 stays -1
}

TEST(IdlerDescent, StepRestartsAtThirtyTwoAndEndsOnTheBorrow) {
    struct Case {
        uint16_t countdown;
        std::vector<uint32_t> calls;
        std::vector<uint16_t> actions;
    };
    // Action $92 starts again only when the count drops from 33 to 32. At 0 the count borrows:
    // both velocities are cleared, action $93 starts and the animation wait takes over with
    // $012DD2 as its continuation.
    const Case cases[] = {
        {128, kDrawn, {}},
        {33, {SET_OBJECT_ACTION, UPDATE_OBJECT, DISPLAY}, {0x92}},
        {32, kDrawn, {}},
        {1, kDrawn, {}},
        {0, {SET_OBJECT_ACTION, SET_TASK_HANDLER, UPDATE_OBJECT, DISPLAY}, {0x93}},
        // Unsigned: counts with the sign bit set go on without a borrow.
        {0x8000, kDrawn, {}},
        {0x8001, kDrawn, {}},
        {0xFFFF, kDrawn, {}},
    };
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        stand_in_services(m, seen);
        m.write32(TASK, DESCENT_STEP);
        m.write16(COUNTDOWN, c.countdown);
        m.write32(VEL_X, 0x00001000);
        m.write32(VEL_HEIGHT, 0xFFFE0000);
        pass(m);
        EXPECT_EQ(seen.calls, c.calls) << c.countdown;
        EXPECT_EQ(seen.actions, c.actions);
        // Expects one set flag for each action started, and an empty list when none was.
        EXPECT_EQ(seen.flag_bit6, std::vector<bool>(c.actions.size(), true));
        EXPECT_EQ(m.read16(COUNTDOWN), static_cast<uint16_t>(c.countdown - 1));
        if (c.countdown == 0) {
            EXPECT_EQ(m.read32(VEL_X), 0u);
            EXPECT_EQ(m.read32(VEL_HEIGHT), 0u);
            EXPECT_EQ(m.read32(TASK), ANIM_END_WAIT);
            EXPECT_EQ(m.read32(PENDING), 0x012DD2u);
        } else {
            EXPECT_EQ(m.read32(TASK), DESCENT_STEP);
            EXPECT_EQ(m.read32(VEL_HEIGHT), 0xFFFE0000u);
        }
    }
}

TEST(IdlerDescent, FallsFrom284To28In128MovingPasses) {
    GameMachine m;
    Seen seen;
    stand_in_services(m, seen, 0x04);
    m.patch_rom(TARGET_TABLE, {0x0060, 0x0000, 0x00C8, 0x0000});
    m.write32(TASK, DESCENT_START);
    // Starts at X 72, so the velocity toward 200 is 128 / 128 = exactly 1.0 and the target is met
    // without a rounding error.
    m.write32(POS_X, 0x00480000);
    pass(m);
    int passes = 0;
    while (m.read32(TASK) == DESCENT_STEP) {
        pass(m);
        ++passes;
        ASSERT_LT(passes, 300);
    }
    // 128 passes move the object and the 129th borrows. Its update adds nothing because the
    // velocities are already zero, so the height ends at 284 - 128 * 2 = 28.
    EXPECT_EQ(passes, 129);
    EXPECT_EQ(m.read32(HEIGHT), 0x001C0000u);
    EXPECT_EQ(m.read32(POS_X), 0x00C80000u);
}

}  // namespace
