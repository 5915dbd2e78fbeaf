// The view's per-frame scroll step: the scene and flow tests that decide how much of it runs,
// the fighters' order and their class against the view's margins, the scroll case called for the
// class, the motion calls, and the entries inside it and inside the case table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// The view block is passed in A4. The tests use its long at +48 as the scroll speed and the words
// at +32 and +34 as the integer and fraction of X; each fighter block also has its integer X at
// +32.
constexpr uint32_t SCROLL_BLOCK = 0x100A00, PLAYER_1 = 0x100400, PLAYER_2 = 0x100500;
constexpr uint32_t SCENE_PHASE = 0x10567A, FLOW_SELECTOR = 0x10562C;
constexpr uint32_t DISPLAY_SLOT_STEP = 0x010276;
constexpr uint32_t SET_SCROLL_WINDOW = 0x0104A2, TEST_RIGHT_MARGIN = 0x0102FE;
constexpr uint32_t STOP_SCROLL = 0x01030A, CASE_LEFT = 0x010310, CASE_RIGHT = 0x010330, CASE_CENTRE = 0x010350;
constexpr uint32_t MOTION_STEP = 0x010468, APPLY_SPEED = 0x0103B4, DEPTH_OFFSET = 0x0103FA, SCROLL_HEIGHT = 0x01042C;

// The calls after the scene test or the case routine: motion, speed, depth offset, height.
const std::vector<RecordedCall> MOTION_CALLS = {
    {MOTION_STEP, 0x0102D4}, {APPLY_SPEED, 0x0102D8}, {DEPTH_OFFSET, 0x0102DC}, {SCROLL_HEIGHT, 0x0102E0}};

struct Step {
    std::vector<RecordedCall> calls;
    uint32_t left = 0, right = 0;  // A1 and A2 when the case routine was called
    uint32_t class_x4 = 0;
};

// The view block at A4 with its speed set, both fighters and the view's integer X; every service
// the step calls is stood in and recorded (the left margin test is the step's own code; the case
// routines record the fighters and class they are called with).
void prepare(GameMachine& m, Step& step, int16_t x1, int16_t x2, int16_t view_x) {
    m.a(4) = SCROLL_BLOCK;
    // A nonzero speed makes it visible whether the step cleared it or left it alone.
    m.write32(SCROLL_BLOCK + 48, 0x12345678);
    m.write16(SCROLL_BLOCK + 32, static_cast<uint16_t>(view_x));
    // Half a pixel of fraction shows that the margins use integer X alone: 340 - 100 counts as 240
    // and reaches the right margin, though with the fraction the distance would be 239.5.
    m.write16(SCROLL_BLOCK + 34, 0x8000);
    m.write16(PLAYER_1 + 32, static_cast<uint16_t>(x1));
    m.write16(PLAYER_2 + 32, static_cast<uint16_t>(x2));
    // Scene 68 with flow 0 takes the longest path: window, classification, case, motion. Tests
    // that want a shorter path overwrite these two after prepare().
    m.write8(SCENE_PHASE, 0x44);
    m.write16(FLOW_SELECTOR, 0);
    auto record = [&step](uint32_t target) {
        return [&step, target](GameMachine& g) { step.calls.push_back({target, g.read32(g.a(7))}); };
    };
    for (uint32_t target : {SET_SCROLL_WINDOW, MOTION_STEP, APPLY_SPEED, DEPTH_OFFSET, SCROLL_HEIGHT})
        m.stand_in(target, record(target));
    m.stand_in(TEST_RIGHT_MARGIN, [&step](GameMachine& g) {
        step.calls.push_back({TEST_RIGHT_MARGIN, g.read32(g.a(7))});
        if (static_cast<int16_t>(g.d(0)) >= 240) g.d(7) = (g.d(7) & 0xFFFF0000) | ((g.d(7) + 2) & 0xFFFF);
    });
    for (uint32_t target : {STOP_SCROLL, CASE_LEFT, CASE_RIGHT, CASE_CENTRE}) {
        m.stand_in(target, [&step, target](GameMachine& g) {
            step.calls.push_back({target, g.read32(g.a(7))});
            step.left = g.a(1);
            step.right = g.a(2);
            step.class_x4 = g.d(7);
            if (target == STOP_SCROLL) g.write32(SCROLL_BLOCK + 48, 0);  // its whole effect
        });
    }
}

// The list is taken by value, so the motion calls are appended to a copy and the shared
// MOTION_CALLS stays as it is.
std::vector<RecordedCall> with_motion(std::vector<RecordedCall> calls) {
    calls.insert(calls.end(), MOTION_CALLS.begin(), MOTION_CALLS.end());
    return calls;
}

TEST(DisplaySlotStep, SceneAndFlowDecideWhatRuns) {
    struct Case {
        const char* what;
        uint8_t scene_phase;
        uint16_t flow_selector;
        std::vector<RecordedCall> calls;
    };
    // The scene byte is compared signed with 68: $43 is 67 and falls short, $80 is -128 and does
    // too, while $7F is 127 and passes. The flow selector matters only once the scene test has
    // passed, so scene 67 with flow 5 still makes the motion calls.
    const Case cases[] = {
        {"scene 67: motion only", 0x43, 0, MOTION_CALLS},
        {"scene $80 is negative: motion only", 0x80, 0, MOTION_CALLS},
        {"scene 67 with flow 5: motion only", 0x43, 5, MOTION_CALLS},
        {"scene 68: window, case, motion", 0x44, 0,
         with_motion({{SET_SCROLL_WINDOW, 0x010288}, {0x0102FE, 0x0102C2}, {STOP_SCROLL, 0x0102D0}})},
        {"scene $7F with flow 5: the window, then the step ends", 0x7F, 5, {{SET_SCROLL_WINDOW, 0x010288}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Step step;
        prepare(m, step, 200, 300, 100);
        m.write8(SCENE_PHASE, c.scene_phase);
        m.write16(FLOW_SELECTOR, c.flow_selector);
        // A window that touched the speed would still see it cleared on the flow-5 exit.
        m.stand_in(SET_SCROLL_WINDOW, [&step](GameMachine& g) {
            step.calls.push_back({SET_SCROLL_WINDOW, g.read32(g.a(7))});
            g.write32(SCROLL_BLOCK + 48, 0x00018000);
        });
        ASSERT_TRUE(m.call(DISPLAY_SLOT_STEP));
        EXPECT_EQ(step.calls, c.calls);
        EXPECT_EQ(m.read32(SCROLL_BLOCK + 48), 0u);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), 0u);  // called as a subroutine, the handler is not touched
    }
}

TEST(DisplaySlotStep, FightersClassifiedAgainstTheMargins) {
    struct Case {
        const char* what;
        int16_t x1, x2, view_x;
        uint32_t case_routine, left, right;
    };
    // The class is 1 for a left fighter at distance 80 or less, plus 2 for a right fighter at 240
    // or more. With the view at 100, X 150 and 350 give distances 50 and 250, so 1 + 2 = 3, the
    // centre case. In the last row 1000 + 32000 = 33000 becomes -32536 as a signed word, which is
    // within the left margin and short of the right one.
    const Case cases[] = {
        {"both inside the band", 200, 300, 100, STOP_SCROLL, PLAYER_1, PLAYER_2},
        {"left fighter exactly 80 right of the view", 180, 300, 100, CASE_LEFT, PLAYER_1, PLAYER_2},
        {"left fighter 81 right of the view", 181, 300, 100, STOP_SCROLL, PLAYER_1, PLAYER_2},
        {"left fighter left of the view", 50, 300, 100, CASE_LEFT, PLAYER_1, PLAYER_2},
        {"right fighter exactly 240 right of the view", 200, 340, 100, CASE_RIGHT, PLAYER_1, PLAYER_2},
        {"right fighter 239 right of the view", 200, 339, 100, STOP_SCROLL, PLAYER_1, PLAYER_2},
        {"both at the margins", 150, 350, 100, CASE_CENTRE, PLAYER_1, PLAYER_2},
        {"player 2 on the left", 300, 180, 100, CASE_LEFT, PLAYER_2, PLAYER_1},
        {"both at the margins, player 2 on the left", 400, 150, 100, CASE_CENTRE, PLAYER_2, PLAYER_1},
        {"equal X: player 1 is the left one", 250, 250, 100, STOP_SCROLL, PLAYER_1, PLAYER_2},
        {"X compared signed: a negative X is the left one", -10, 300, 100, CASE_LEFT, PLAYER_1, PLAYER_2},
        {"distance wraps in 16 bits: 33000 counts as negative", 1000, 1000, -32000, CASE_LEFT, PLAYER_1, PLAYER_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Step step;
        prepare(m, step, c.x1, c.x2, c.view_x);
        m.d(7) = 0xFFFF0003;  // the class starts from 0 whatever D7 held
        ASSERT_TRUE(m.call(DISPLAY_SLOT_STEP));
        EXPECT_EQ(step.calls, with_motion({{SET_SCROLL_WINDOW, 0x010288},
                                           {TEST_RIGHT_MARGIN, 0x0102C2},
                                           {c.case_routine, 0x0102D0}}));
        EXPECT_EQ(step.left, c.left);
        EXPECT_EQ(step.right, c.right);
        const uint32_t class_number = c.case_routine == STOP_SCROLL ? 0
                                      : c.case_routine == CASE_LEFT ? 1
                                      : c.case_routine == CASE_RIGHT ? 2
                                                                     : 3;
        // The case routine is entered with the class already scaled to a table offset, so class 3
        // arrives as 12.
        EXPECT_EQ(step.class_x4, 4 * class_number);
    }
}

TEST(DisplaySlotStep, InstalledAsTheTaskHandler) {
    GameMachine m;
    Step step;
    prepare(m, step, 200, 300, 100);
    m.write8(SCENE_PHASE, 0x10);
    // Any handler other than the step will do here; the entry must replace it and then run the
    // step in the same call.
    m.write32(SCROLL_BLOCK, 0x0000FF1C);
    ASSERT_TRUE(m.call(0x010270));
    EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x00010276u);
    EXPECT_EQ(step.calls, MOTION_CALLS);
    EXPECT_EQ(m.read32(SCROLL_BLOCK + 48), 0u);
}

TEST(DisplaySlotStep, EnteredInTheSceneTestSkipsToTheMotionCalls) {
    GameMachine m;
    Step step;
    prepare(m, step, 150, 350, 100);  // would be class 3
    // The entry lies inside the scene compare, whose remaining words act as an OR into D4's low
    // word. The preset low bit survives in $D67B and the high half is untouched. The result is
    // negative, so the branch behaves as for a low scene although the scene byte is 68.
    m.d(4) = 0x12340001;
    const Counters before = counters();
    // run_block is given no return address of its own, so one is pushed by hand for the step's
    // final return.
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(0x01027C);
    expect_added(before, 36, 3);
    EXPECT_EQ(m.pc(), MOTION_STEP);
    EXPECT_EQ(m.read32(m.a(7)), 0x0102D4u);
    EXPECT_EQ(m.d(4), 0x1234D67Bu);
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(step.calls, MOTION_CALLS);
    EXPECT_EQ(m.read32(SCROLL_BLOCK + 48), 0x12345678u);  // the clear lies before the entry
}

// Where each entry's block leaves, with what it adds.
TEST(DisplaySlotStepEntries, BlocksLeaveAtTheirCalls) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t scene_phase;
        uint16_t flow_selector;
        int16_t x1, x2;
        uint32_t d7;
        int64_t cycles;
        uint64_t instructions;
        uint32_t exit_pc, pushed;  // pushed 0: left by a return
    };
    // Exchanging the fighters costs one more instruction and 8 more cycles. The $0102C2 row enters
    // with $FFFE and still reaches CASE_RIGHT: the low two bits, 2, choose the case.
    const Case cases[] = {
        {"$010270, scene 67", 0x010270, 0x43, 0, 200, 300, 0, 88, 5, MOTION_STEP, 0x0102D4},
        {"$010276, scene 67", 0x010276, 0x43, 0, 200, 300, 0, 68, 4, MOTION_STEP, 0x0102D4},
        {"$010276, scene 68", 0x010276, 0x44, 0, 200, 300, 0, 70, 4, SET_SCROLL_WINDOW, 0x010288},
        {"$010280, flags of a zero compare", 0x010280, 0x00, 0, 200, 300, 0, 30, 2, SET_SCROLL_WINDOW, 0x010288},
        {"$010288, flow 5", 0x010288, 0x44, 5, 200, 300, 0, 66, 4, GameMachine::RETURN_SENTINEL, 0},
        {"$010288, in order", 0x010288, 0x44, 0, 200, 300, 0, 124, 11, 0x0102F2, 0x0102B6},
        {"$010288, exchanged", 0x010288, 0x44, 0, 300, 200, 0, 132, 12, 0x0102F2, 0x0102B6},
        {"$0102B6", 0x0102B6, 0x44, 0, 200, 300, 0, 42, 3, TEST_RIGHT_MARGIN, 0x0102C2},
        {"$0102C2, class 2", 0x0102C2, 0x44, 0, 200, 300, 0xFFFE, 50, 5, CASE_RIGHT, 0x0102D0},
        {"$0102D0", 0x0102D0, 0x44, 0, 200, 300, 0, 18, 1, MOTION_STEP, 0x0102D4},
        {"$0102D4", 0x0102D4, 0x44, 0, 200, 300, 0, 18, 1, APPLY_SPEED, 0x0102D8},
        {"$0102D8", 0x0102D8, 0x44, 0, 200, 300, 0, 18, 1, DEPTH_OFFSET, 0x0102DC},
        {"$0102DC", 0x0102DC, 0x44, 0, 200, 300, 0, 18, 1, SCROLL_HEIGHT, 0x0102E0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Step step;
        prepare(m, step, c.x1, c.x2, 100);
        m.write8(SCENE_PHASE, c.scene_phase);
        m.write16(FLOW_SELECTOR, c.flow_selector);
        // Entries past the ordering code take the fighters from A1 and A2 as they find them.
        m.a(1) = PLAYER_1;
        m.a(2) = PLAYER_2;
        m.d(7) = c.d7;
        // The $010280 entry starts after the compare and branches on the flags it finds. With N
        // and V clear that means "not less", so it goes to the window call even though its scene
        // byte is 0.
        set_ccr(m, 0x00);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        // Taken after the return address is pushed: a block that leaves by a call ends 4 below
        // this, one that leaves by a return ends 4 above.
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.exit_pc);
        if (c.pushed != 0) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
    }
}

TEST(DisplaySlotStepEntries, TableIndexWordCallsThroughA0) {
    GameMachine m;
    m.a(0) = CASE_CENTRE;
    m.d(0) = 0xFFFFFFFF;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    const Counters before = counters();
    m.run_block(0x0102CC);
    expect_added(before, 20, 2);
    // The index word runs as a load of 22 that replaces all 32 bits of D0. The call through A0
    // that follows it is the step's ordinary case call, hence the usual return address $0102D0.
    EXPECT_EQ(m.d(0), 22u);
    EXPECT_EQ(m.pc(), CASE_CENTRE);
    EXPECT_EQ(m.read32(m.a(7)), 0x0102D0u);
}

// The call's displacement and the case table read as code: ORs into D1, then the left margin
// test on the D0 they find, and its return.
TEST(DisplaySlotStepEntries, TableDecodesRunTheLeftMarginTest) {
    struct Case {
        uint32_t entry;
        uint32_t d0;
        uint8_t d1_ored;
        bool counted;
        int64_t cycles;
        uint64_t instructions;
    };
    // The table's longs run as byte ORs of their low bytes: $0A, $10, $30 and $50 together give
    // $7A, and without the first $70. D0 is then tested as a signed word, so $FFFB is -5 and $8000
    // is -32768; both count as left of the margin, while 81 does not and skips the increment.
    const Case cases[] = {
        {0x0102DE, 0, 0x7A, true, 96, 9},    // D0 from the movep: 80
        {0x0102E6, 81, 0x70, false, 58, 6},  {0x0102E6, 80, 0x70, true, 64, 7},
        {0x0102E8, 0xFFFB, 0x70, true, 64, 7}, {0x0102EA, 81, 0x70, false, 50, 5},
        {0x0102EA, 0x8000, 0x70, true, 56, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << ", D0 $" << c.d0);
        GameMachine m;
        m.a(6) = 0x107000;
        // movep builds D0 from every other byte, highest first, so the 80 goes in the fourth. Its
        // displacement, 20085 or $4E75, is the word of the step's own RTS.
        for (uint32_t i = 0; i < 4; ++i) m.write8(0x107000 + 20085 + 2 * i, i == 3 ? 80 : 0);
        // Entry $0102E8 begins on the low word $0310 of a table address, which decodes as a bit
        // test through A0, so A0 needs a readable address.
        m.a(0) = 0x107800;
        m.d(0) = c.d0;
        m.d(1) = 0x12345601;
        m.d(7) = 0x00010004;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.d(1), 0x12345601u | c.d1_ored);
        // Counting adds 1 to what D7 held, 4 to 5 here; this entry path does not start the class
        // from 0.
        EXPECT_EQ(m.d(7), c.counted ? 0x00010005u : 0x00010004u);
        if (c.entry == 0x0102DE) {
            EXPECT_EQ(m.d(0), 80u);
        }
    }
}

}  // namespace
