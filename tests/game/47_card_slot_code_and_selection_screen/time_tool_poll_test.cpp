// time_tool_task and time_tool_poll: the gates of the trigger, and the start of each tool (the
// message viewer, the no-card tool with its start tail, the card tool).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

// Checks the task that waits for the tool trigger and hands its slot to one of three tools. The
// task entry writes a tag, makes the poll its handler and runs on into it. The poll passes three
// gates, the enable flag, the pause and select 2, then looks at player two's held buttons and last
// at the card slot. Whichever tool is chosen, its first handler is stored at the start of the task
// memory, and globals that the tool changes are saved there for its way out. The final test enters
// the no-card start in the middle of instructions.
constexpr uint32_t TIME_TOOL_TASK = 0x02FF2A, TIME_TOOL_POLL = 0x02FF40;

// Triggered: the tool enabled, not paused, select 2 newly pressed.
void trigger(ToolMachine& t) {
    // Bit 6 of the second flag byte is the enable flag. In the flag editor it is row 1, bit 6.
    t.m.write8(GAME_FLAGS + 1, 0x40);
    t.m.write8(START_PRESSED, 0x08);
}

TEST(TimeToolPoll, WithoutEveryConditionOfTheTriggerItReturnsAndWritesNothing) {
    struct Case {
        uint8_t flags_1, paused, start;
        int64_t cycles;
        uint64_t instructions;
    };
    // The gates are tested in this order, and each one passed adds two instructions: 3, 5, then 7.
    // The value 0xBF has each flag bit set except bit 6, so no other bit can stand in for it.
    const Case cases[] = {
        {0xBF, 0, 0x08, 44, 3},  // bit 6 clear
        {0x40, 1, 0x08, 66, 5},  // paused
        {0x40, 0, 0x05, 92, 7},  // no select 2 (the input reader's bits only)
    };
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write8(GAME_FLAGS + 1, c.flags_1);
        t.m.write8(GAME_PAUSED, c.paused);
        t.m.write8(START_PRESSED, c.start);
        // All four buttons of player two are held, so a gate that failed to stop the poll would
        // open the message viewer and be seen in the handler.
        t.m.write8(P2_HELD, 0xF0);
        t.m.write32(TASK, TIME_TOOL_POLL);
        t.m.write16(PAUSED_BANDS, 0x0003);
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(TIME_TOOL_POLL));
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(TIME_TOOL_POLL));
        EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x0003u);
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_TRUE(t.dev.reads.empty()) << "the card slot is not looked at";
    }
}

TEST(TimeToolPoll, PlayerTwoHoldingABCDOpensTheMessageViewerWhateverTheSlotShows) {
    for (bool card : {false, true}) {
        ToolMachine t;
        if (card) t.card_present();
        trigger(t);
        // The low bits 5 are directions. They must not spoil the match, since the upper four bits
        // alone decide.
        t.m.write8(P2_HELD, 0xF5);
        t.m.write32(MAIN_LOOP_HOOK, 0x0000ACA8);
        t.m.write16(PAUSED_BANDS, 0x1234);
        t.m.write8(SLOT_MASK, 0x5A);
        t.m.write8(LIST_ENABLE, 0x06);
        // A filler that is neither 0 nor 0xFFFF, so that each of the six words is seen to be
        // written.
        for (uint32_t off = 128; off < 140; off += 2) t.m.write16(TASK + off, 0x7777);
        ASSERT_TRUE(t.m.call(TIME_TOOL_POLL));
        EXPECT_EQ(t.m.read32(TASK + 160), 0x0000ACA8u);
        EXPECT_EQ(t.m.read32(MAIN_LOOP_HOOK), 0x000308E8u) << "empty_main_loop_hook";
        EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x7FFEu);
        EXPECT_EQ(t.m.read8(TASK + 164), 0x5Au);
        EXPECT_EQ(t.m.read8(TASK + 165), 0x06u);
        EXPECT_EQ(t.m.read8(SLOT_MASK), 0u);
        EXPECT_EQ(t.m.read8(LIST_ENABLE), 0u);
        for (uint32_t off : {128u, 130u, 132u}) EXPECT_EQ(t.m.read16(TASK + off), 0u) << off << ": the saved bands lost";
        // The drawn selection starts as 0xFFFF while the wanted one is 0, so the first viewer
        // frame finds a difference and draws.
        for (uint32_t off : {134u, 136u, 138u}) EXPECT_EQ(t.m.read16(TASK + off), 0xFFFFu) << off;
        EXPECT_EQ(t.m.read32(TASK), 0x00030800u);
        EXPECT_TRUE(t.dev.reads.empty());
    }
}

TEST(TimeToolPoll, AnEmptySlotStartsTheNoCardToolAndItsTailMakesAKindOneObject) {
    // The card-detect bits are 0x30 and a set bit means no card, so one of them is enough to
    // choose the no-card tool.
    for (uint8_t status : {0x70, 0x50, 0x60}) {  // both card-detect bits, or either one
        ToolMachine t;
        t.dev.status = status;
        trigger(t);
        // A, B and C without D must not open the message viewer.
        t.m.write8(P2_HELD, 0x70);
        t.m.write8(SCENE_MODE, 0xF0);
        t.m.write16(PAUSED_BANDS, 0x0003);
        t.m.write16(TASK + 208, 0x1234);
        t.s.stand_in(services::INIT_OBJECT_FROM_RECORD, [](services::ServiceContext& c) { c.write16(TASK + 16, 9); }, 16, true);
        ASSERT_TRUE(t.m.call(TIME_TOOL_POLL));
        ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::INIT_OBJECT_FROM_RECORD, 0x03060E}}));
        EXPECT_EQ(t.s.calls_to(services::INIT_OBJECT_FROM_RECORD)[0].regs[REG_A0], 0x03079Eu);
        EXPECT_EQ(t.s.calls_to(services::INIT_OBJECT_FROM_RECORD)[0].memory8(132), 0xF0u) << "saved before the call";
        EXPECT_EQ(t.m.read8(SCENE_MODE), 0xFFu);
        EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x0003u) << "the game runs on beside the tool";
        EXPECT_EQ(t.m.read16(TASK + 16), 1u) << "kind 1 over the record's kind";
        EXPECT_EQ(t.m.read16(TASK + 208), 0u);
        // The handler is the no-card start, which plays action 0 when it next runs.
        EXPECT_EQ(t.m.read32(TASK), 0x00030620u);
    }
}

TEST(TimeToolPoll, ACardInTheSlotStartsTheCardToolUnlessPaused) {
    ToolMachine t;
    t.card_present();
    trigger(t);
    t.m.write16(PAUSED_BANDS, 0x0101);
    ASSERT_TRUE(t.m.call(TIME_TOOL_POLL));
    EXPECT_EQ(t.m.read8(TOOL_TASK_ACTIVE), 0xFFu);
    // The old bands are kept at offset 132 before 0x7FFE replaces them; the opposite order would
    // save the new value.
    EXPECT_EQ(t.m.read16(TASK + 132), 0x0101u);
    EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x7FFEu);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
    EXPECT_EQ(t.m.read32(TASK), 0x0002FFACu) << "check_tool_card";
    // The slot status is read exactly once for the decision.
    EXPECT_EQ(t.dev.reads, (std::vector<uint32_t>{0x380000}));
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(TimeToolTask, WritesItsTagAndPollsInTheSameCall) {
    ToolMachine t;
    const Counters before = counters();
    ASSERT_TRUE(t.m.call(TIME_TOOL_TASK));
    // The second parts, 44 cycles and 3 instructions, are the cost of a poll that stops at the
    // enable flag, which is clear here.
    expect_added(before, 68 + 44, 3 + 3);
    EXPECT_EQ(t.m.read32(TASK + 24), 0x54494D45u);
    EXPECT_EQ(t.m.read32(TASK + 28), 0x544F4F4Cu);
    EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(TIME_TOOL_POLL));
}

TEST(NoCardToolStartTail, TheEntriesInsideTheArmRunTheirWordsThenTheCall) {
    {
        GameMachine m;  // BCLR D0,(A0)+ from the record's displacement: the call gets that A0
        m.a(0) = 0x108100;
        // D0 picks bit 3, so 0xFF becomes 0xF7, and the postincrement leaves A0 one byte on, in
        // place of the record's address.
        m.d(0) = 3;
        m.write8(0x108100, 0xFF);
        m.run_block(0x030606);
        EXPECT_EQ(m.read8(0x108100), 0xF7u);
        EXPECT_EQ(m.a(0), 0x108101u);
        EXPECT_EQ(m.pc(), 0x0121C0u);
        EXPECT_EQ(m.read32(m.a(7)), 0x03060Eu);
    }
    {
        GameMachine m;  // the ANDs of the scene byte's displacement
        m.a(0) = 0x108100;
        m.d(0) = 0x0F0F0F0F;
        m.write32(0x108100, 0x12345678);
        m.write32(0x108104, 0xFFFFFFFF);
        m.run_block(0x0305FA);
        // Two long ANDs with postincrement: 0x12345678 masked with 0x0F0F0F0F is 0x02040608, and
        // the next long of ones becomes the mask itself.
        EXPECT_EQ(m.read32(0x108100), 0x02040608u);
        EXPECT_EQ(m.read32(0x108104), 0x0F0F0F0Fu);
        EXPECT_EQ(m.a(0), 0x03079Eu) << "reloaded for the call";
        // These are the opcode and operand words of a MOVE.B #$FF, taken as data by the decode
        // that starts before them.
        EXPECT_EQ(m.d(4), 0x1B7C00FFu);
    }
}

}  // namespace
