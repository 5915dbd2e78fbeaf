// The no-card tool and the tool screen's stick routine: the start and frame of the no-card
// tool (action and kind steps, restarts, the stick, the printed numbers, the way out), and
// move_tool_object_by_p2_stick with the decodes that run into the tool screen's no-card block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

// Checks the tool that runs without a memory card and the stick routine of the tool screen. The
// start entry plays the stored action and runs on into the frame code, which then stays the
// handler. A frame looks at the way out first, then at player one's steps for the action and the
// kind, at player two's stick, and at last prints four numbers and queues the object. The task
// words at offsets 208, 16, 32 and 40 carry action, kind, position and height between frames. The
// stick tests call a separate routine that reads another input byte but moves the same two words.
constexpr uint32_t NO_CARD_START = 0x030620, NO_CARD_FRAME = 0x030636, STICK = 0x0304E2;

TEST(NoCardTool, TheStartPlaysTheActionAndTheFirstFramePrintsTheFourNumbers) {
    ToolMachine t;
    t.m.write16(TASK + 208, 0x0123);
    t.m.write16(TASK + 16, 4);
    t.m.write16(TASK + 32, 0xA0B0);
    t.m.write16(TASK + 40, 0x0C0D);
    ASSERT_TRUE(t.m.call(NO_CARD_START));
    const uint32_t T = services::QUEUE_TEXT, H = QUEUE_HEX_NUMBER;
    // The entries after the action call belong to the frame code, which shows that the start runs
    // on into it in the same call.
    EXPECT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::SET_OBJECT_ACTION, 0x030630}, {T, 0x030724}, {H, 0x03073A},
                                                         {H, 0x030750},  {H, 0x030766}, {H, 0x03077C},
                                                         {UPDATE_OBJECT_IN_PLACE, 0x030782},
                                                         {services::ADD_TO_DISPLAY_LIST, 0x030788}}));
    EXPECT_EQ(t.s.words(services::SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{0x0123}));
    // The recorded call keeps the memory as it was at that moment, so this proves that bit 6 was
    // set before the action routine ran and not after it.
    EXPECT_EQ(t.s.calls_to(services::SET_OBJECT_ACTION)[0].memory8(127) & 0x40, 0x40);
    const services::ServiceCall text = t.s.calls_to(T)[0];
    EXPECT_EQ(text.regs[REG_A0], 0x030C07u);
    EXPECT_EQ(text.d(0) & 0xFFFF, 0u);
    EXPECT_EQ(text.d(1) & 0xFFFF, 14u);
    EXPECT_EQ(text.d(2) & 0xFFFF, 2u);
    EXPECT_EQ(text.d(3) & 0xFFFF, 0x7318u);
    EXPECT_EQ(t.d3(H), (std::vector<uint16_t>{0x7498, 0x7479, 0x737A, 0x745A}));
    EXPECT_EQ(t.s.words(H, REG_D0 + 7), (std::vector<uint16_t>{4, 0x0123, 0xA0B0, 0x0C0D}));
    // D1 is the number of digits less one: the kind is printed with 2 digits, the action with 3,
    // the position and the height with 4 each.
    EXPECT_EQ(t.s.words(H, REG_D0 + 1), (std::vector<uint16_t>{1, 2, 3, 3}));
    EXPECT_EQ(t.s.words(H, REG_D0), (std::vector<uint16_t>{0, 0, 0, 0}));
    EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(NO_CARD_FRAME));
}

TEST(NoCardTool, SelectTwoEndsItUnlessPausedAndThenNothingElseHappens) {
    for (uint8_t paused : {0, 1}) {
        ToolMachine t;
        t.m.write32(TASK, NO_CARD_FRAME);
        t.m.write8(GAME_PAUSED, paused);
        t.m.write8(START_PRESSED, 0x08);
        // A would restart the action. In the case without a pause it must have no effect, because
        // leaving returns before the input steps.
        t.m.write8(REC_P1_PRESSED, A);
        // The scene byte to put back lies at offset 132, where the start of the tool saved it.
        t.m.write8(TASK + 132, 0xF0);
        t.m.write8(SCENE_MODE, 0xFF);
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(NO_CARD_FRAME));
        if (paused) {
            EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(NO_CARD_FRAME));
            // One action call, one text, four numbers, the update and the display list make eight.
            EXPECT_EQ(t.s.routines().size(), 8u) << "the restart, the printing and the display step";
        } else {
            expect_added(before, 122, 8);
            EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
            EXPECT_EQ(t.m.read8(SCENE_MODE), 0xF0u);
            EXPECT_EQ(t.m.read32(TASK), 0x0002FF40u);
            EXPECT_TRUE(t.s.routines().empty());
        }
    }
}

TEST(NoCardTool, PlayerOneStepsTheActionAndTheKindAndEachChangeRestartsTheAction) {
    struct Case {
        uint16_t action, kind;
        uint8_t pressed, held;
        uint16_t new_action, new_kind;
        bool restarted;
    };
    // B adds 1 to the action and C takes 1 away, or 16 with D held, and B wins over C. Below zero
    // the action stops at 0: 5 - 16 gives 0, while 5 + 16 gives 21. 0x7FF0 + 16 becomes 0x8000 and
    // is not taken for a negative number. The kind wraps within 1 to 18, with right winning over
    // left. A restarts without a change, and so does C at action 0.
    const Case cases[] = {
        {5, 3, B, 0, 6, 3, true},          {5, 3, C, D, 0, 3, true},         {5, 3, B, D, 21, 3, true},
        {0, 3, C, 0, 0, 3, true},          {3, 3, B | C, 0, 4, 3, true},      {0x7FF0, 3, B, D, 0x8000, 3, true},
        {5, 1, LEFT, 0, 5, 18, true},      {5, 18, RIGHT, 0, 5, 1, true},    {5, 4, LEFT | RIGHT, 0, 5, 5, true},
        {5, 4, A, 0, 5, 4, true},          {5, 4, UP | DOWN | D, D, 5, 4, false},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write16(TASK + 208, c.action);
        t.m.write16(TASK + 16, c.kind);
        t.m.write8(REC_P1_PRESSED, c.pressed);
        t.m.write8(REC_P1_HELD, c.held);
        t.m.write8(P1_PRESSED, A | B | C);  // the system's bytes are not the ones read
        // Player two's stick is held as well, to show that moving the object neither changes the
        // two selections nor hides a restart.
        t.m.write8(REC_P2_HELD, UP);
        ASSERT_TRUE(t.m.call(NO_CARD_FRAME));
        EXPECT_EQ(t.m.read16(TASK + 208), c.new_action) << c.action << " " << int(c.pressed);
        EXPECT_EQ(t.m.read16(TASK + 16), c.new_kind) << c.kind << " " << int(c.pressed);
        const std::vector<uint16_t> started = t.s.words(services::SET_OBJECT_ACTION, REG_D0);
        EXPECT_EQ(started, c.restarted ? std::vector<uint16_t>{c.new_action} : std::vector<uint16_t>{});
        if (c.restarted) {
            EXPECT_EQ(t.s.calls_to(services::SET_OBJECT_ACTION)[0].memory8(127) & 0x40, 0x40) << "bit 6 set before the call";
        }
    }
}

TEST(NoCardTool, PlayerTwosStickMovesTheIntegerWordsOnly) {
    struct Case {
        uint8_t held;
        uint16_t pos_x, height, new_pos_x, new_height;
    };
    // Position and height are longs with the integer in the high word. The low words 0x1234 and
    // 0x5678 must come back unchanged, even where the integer wraps from 0xFFFF to 0 or from 0 to
    // 0xFFFF. Opposite directions cancel, and the button bits 0xF0 do nothing.
    const Case cases[] = {{UP, 10, 0xFFFF, 10, 0}, {DOWN, 10, 0, 10, 0xFFFF}, {LEFT, 0, 5, 0xFFFF, 5},
                          {RIGHT, 7, 5, 8, 5},   {0x0F, 7, 5, 7, 5},         {0xF0, 7, 5, 7, 5}};
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write32(TASK + 32, static_cast<uint32_t>(c.pos_x) << 16 | 0x1234);
        t.m.write32(TASK + 40, static_cast<uint32_t>(c.height) << 16 | 0x5678);
        t.m.write8(REC_P2_HELD, c.held);
        ASSERT_TRUE(t.m.call(NO_CARD_FRAME));
        EXPECT_EQ(t.m.read32(TASK + 32), static_cast<uint32_t>(c.new_pos_x) << 16 | 0x1234) << int(c.held);
        EXPECT_EQ(t.m.read32(TASK + 40), static_cast<uint32_t>(c.new_height) << 16 | 0x5678) << int(c.held);
        EXPECT_TRUE(t.s.words(services::SET_OBJECT_ACTION, REG_D0).empty()) << "the stick does not restart";
    }
}

TEST(NoCardTool, AFrameWithoutInputCostsItsStatedTotal) {
    ToolMachine t;
    t.m.a(7) -= 4;
    const Counters before = counters();
    t.m.run_block(NO_CARD_FRAME);
    expect_added(before, 318, 32);
    // The block ends at the first call, so the total covers the input steps and the setup of the
    // text but none of the printing.
    EXPECT_EQ(t.m.pc(), services::QUEUE_TEXT);
}

TEST(MoveToolObjectByP2Stick, EachHeldDirectionMovesByOneEveryCall) {
    struct Case {
        uint8_t held;
        uint16_t pos_x, height, new_pos_x, new_height;
        int64_t cycles;
        uint64_t instructions;
    };
    // The four directions are tested in the order up, down, left, right. A held one costs 38
    // cycles and an idle one 20, with 16 more on the last for the RTS, and each held direction
    // adds one instruction to the base of 12. With no direction bit set the routine returns after
    // 4 instructions.
    const Case cases[] = {
        {UP, 10, 0xFFFF, 10, 0, 12 + 18 + 38 + 20 + 20 + 36, 13},
        {DOWN | LEFT, 0, 0, 0xFFFF, 0xFFFF, 12 + 18 + 20 + 38 + 38 + 36, 14},
        {0x0F, 7, 5, 7, 5, 12 + 18 + 38 + 38 + 38 + 54, 16},
        {0xF0, 7, 5, 7, 5, 12 + 32, 4},
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write32(TASK + 32, static_cast<uint32_t>(c.pos_x) << 16 | 0x1234);
        t.m.write32(TASK + 40, static_cast<uint32_t>(c.height) << 16 | 0x5678);
        t.m.write8(P2_HELD, c.held);
        // A pattern in the upper bytes shows that just the low byte of D7 is replaced, by the held
        // byte masked to its direction bits.
        t.m.d(7) = 0xABCDEF00;
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(STICK));
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(t.m.read32(TASK + 32), static_cast<uint32_t>(c.new_pos_x) << 16 | 0x1234) << int(c.held);
        EXPECT_EQ(t.m.read32(TASK + 40), static_cast<uint32_t>(c.new_height) << 16 | 0x5678) << int(c.held);
        EXPECT_EQ(t.m.d(7), 0xABCDEF00u | (c.held & 0x0F));
    }
}

TEST(MoveToolObjectByP2Stick, ThreeFramesOfUpRaiseTheHeightByThree) {
    ToolMachine t;
    t.m.write32(TASK + 40, 0x00100000);
    t.m.write8(P2_HELD, UP);
    // The held byte is not changed between the calls, so there is no delay or repeat rate: each
    // call adds 1 to the high word, from 0x10 to 0x13.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(t.m.call(STICK));
    EXPECT_EQ(t.m.read32(TASK + 40), 0x00130000u);
}

TEST(MoveToolObjectByP2StickStrayEntries, TheDecodesEndInTheToolScreensNoCardBlock) {
    for (uint32_t entry : {0x03050Au, 0x03050Eu, 0x03051Au, 0x030524u, 0x03052Au}) {
        ToolMachine t;
        // Some of these decodes write through address registers, so A0 and A2 are pointed at work
        // memory first.
        t.m.a(0) = 0x108310;
        t.m.a(2) = 0x108320;
        t.m.d(0) = 0xFFFFFFFF;
        // Set before the call so that a cleared byte afterwards tells which entries pass through
        // the clear.
        t.m.write8(TOOL_TASK_ACTIVE, 0xFF);
        t.m.write16(TASK + 132, 0x0042);
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.m.read16(PAUSED_BANDS), entry < 0x03052A ? 0x0042u : 0u) << std::hex << entry << ": $03052A joins after the band store";
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
        EXPECT_EQ(t.m.read32(TASK), 0x0002FF2Au);
        EXPECT_EQ(t.m.read8(TOOL_TASK_ACTIVE), entry < 0x030524 ? 0u : 0xFFu) << "the later entries skip the clear";
    }
    ToolMachine t;  // $03050A: two ORs into the bytes below A0 on the way
    t.m.a(0) = 0x108310;
    ASSERT_TRUE(t.m.call(0x03050A));
    // Two byte-sized predecrements lower A0 from 0x108310 to 0x10830E; the first OR hits 0x10830F
    // and the second 0x10830E.
    EXPECT_EQ(t.m.a(0), 0x10830Eu);
    EXPECT_EQ(t.m.read8(0x10830F), 0x07u);
    EXPECT_EQ(t.m.read8(0x10830E), 0x75u);
}

}  // namespace
