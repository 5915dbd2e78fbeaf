// The first handlers of the matchup screen's centre figure, side figures and side extras: record,
// the side's flag byte, the action (fixed, fighter number + 27, or the table word at $020D04),
// bit 6 before the action, display_only_handler next; a table word of 0 ends the extra instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t FIGURE = TASK;
constexpr uint32_t DISPLAY_BYTE = 112;
constexpr uint32_t DISPLAY_ONLY_HANDLER = 0x021088;
constexpr uint32_t FIGHTER_NUMBER_1 = 0x10561C, FIGHTER_NUMBER_2 = 0x10561E;
constexpr uint32_t FLAGS_INIT_1 = 0x105624, FLAGS_INIT_2 = 0x105625;
constexpr uint32_t ACTION_TABLE = 0x020D04;
constexpr uint32_t CENTRE = 0x020C4A, SIDE_1 = 0x020C7A, SIDE_2 = 0x020CA6, EXTRA_1 = 0x020CD2,
                   EXTRA_2 = 0x020D20;

// Table words by fighter number: some fighters have no extra.
const std::vector<uint16_t> TABLE = {0x0060, 0x0061, 0x0000, 0x0063, 0x0064, 0x0000, 0x0066,
                                     0x0067, 0x0068, 0x0069, 0x006A, 0x0000, 0x006C, 0x806D};

struct Figure {
    GameMachine m;
    Services s;

    Figure(uint16_t number_1, uint16_t number_2) {
        s.install(m);
        m.patch_rom(ACTION_TABLE, TABLE);
        m.write16(FIGHTER_NUMBER_1, number_1);
        m.write16(FIGHTER_NUMBER_2, number_2);
        m.write8(FLAGS_INIT_1, 0x21);
        m.write8(FLAGS_INIT_2, 0x45);
        m.write8(FIGURE + DISPLAY_BYTE, 0x5A);
    }
    void pass(uint32_t handler) {
        m.write32(FIGURE, handler);
        m.a(4) = FIGURE;
        ASSERT_TRUE(m.call(handler));
    }
};

struct ConstructorCase {
    uint32_t entry;
    uint16_t number_1, number_2;
    uint32_t record;
    uint8_t display_byte;  // $5A: not written
    std::vector<uint16_t> actions;
    uint32_t handler;
};

TEST(MatchupFigureConstructors, InitialiseStartTheActionAndHandOverWithoutDrawing) {
    const ConstructorCase cases[] = {
        {CENTRE, 3, 4, 0x020C6C, 0x5A, {0x0046}, DISPLAY_ONLY_HANDLER},
        {SIDE_1, 3, 4, 0x020D5A, 0x21, {30}, DISPLAY_ONLY_HANDLER},
        {SIDE_2, 3, 4, 0x020D68, 0x45, {31}, DISPLAY_ONLY_HANDLER},
        // The +27 is a word sum.
        {SIDE_1, 0xFFF0, 0, 0x020D5A, 0x21, {0x000B}, DISPLAY_ONLY_HANDLER},
        {SIDE_2, 0, 0xFFE6, 0x020D68, 0x45, {0x0001}, DISPLAY_ONLY_HANDLER},
        // The extras take the table word of their own side's fighter.
        {EXTRA_1, 3, 4, 0x020D76, 0x21, {0x0063}, DISPLAY_ONLY_HANDLER},
        {EXTRA_2, 3, 4, 0x020D84, 0x45, {0x0064}, DISPLAY_ONLY_HANDLER},
        {EXTRA_1, 13, 0, 0x020D76, 0x21, {0x806D}, DISPLAY_ONLY_HANDLER},  // any non-zero word
        {EXTRA_2, 2, 13, 0x020D84, 0x45, {0x806D}, DISPLAY_ONLY_HANDLER},
        // A table word of 0: the flag byte is copied, no action, the task ends.
        {EXTRA_1, 2, 3, 0x020D76, 0x21, {}, REMOVE_TASK},
        {EXTRA_1, 11, 3, 0x020D76, 0x21, {}, REMOVE_TASK},
        {EXTRA_2, 3, 5, 0x020D84, 0x45, {}, REMOVE_TASK},
        // The doubled number is a sign-extended index: $FFFF reads the word before the table
        // (the side-1 extra's RTS, $4E75).
        {EXTRA_2, 0, 0xFFFF, 0x020D84, 0x45, {0x4E75}, DISPLAY_ONLY_HANDLER},
    };
    for (const ConstructorCase& c : cases) {
        Figure t(c.number_1, c.number_2);
        t.pass(c.entry);
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " " << c.number_1 << " "
                                          << c.number_2);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.m.read8(FIGURE + DISPLAY_BYTE), c.display_byte);
        EXPECT_EQ(t.s.actions(), c.actions);
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ((t.m.read8(FIGURE + OBJECT_FLAGS) & 0x40) != 0, !c.actions.empty());
        EXPECT_EQ(t.m.read32(FIGURE), c.handler);
        EXPECT_EQ(t.s.count(UPDATE), 0);
        EXPECT_EQ(t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.s.count(REMOVE_TASK), 0);
    }
}

// Entries inside the calls and in the centre figure's record: their decoded words, then the
// constructor's own steps.
TEST(MatchupFigureConstructorInsideEntries, RunTheDecodedWordsIntoTheSetUp) {
    {
        // ORI.B #$C0,D1 in the address word of the call, then the action start.
        for (uint32_t entry : {0x020C50u, 0x020CACu}) {
            Figure t(3, 4);
            t.m.a(4) = FIGURE;
            t.m.d(1) = 0x12345601;
            t.m.run_block(entry);
            EXPECT_EQ(t.m.d(1), 0x123456C1u);
            EXPECT_EQ(pending_call(t.m), (RecordedCall{SET_ACTION, entry == 0x020C50 ? 0x020C64u
                                                                                      : 0x020CCAu}));
            EXPECT_EQ(t.m.d(0) & 0xFFFF, entry == 0x020C50 ? 0x0046u : 31u);
            EXPECT_EQ(t.m.read8(FIGURE + DISPLAY_BYTE), entry == 0x020C50 ? 0x5A : 0x45);
        }
    }
    {
        // The centre record's words: ORI.B #$A0,(A1), ORI.L #0,($00FE).W and
        // ORI.L #$41FA00DE,D0, which swallows the side-1 figure's record load, so the call of
        // init_object_from_record takes the A0 it finds.
        Figure t(3, 4);
        t.m.a(4) = FIGURE;
        t.m.a(0) = 0x0ABCDE;
        t.m.a(1) = 0x10C100;
        t.m.d(0) = 0x00000001;
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        t.m.run_block(0x020C6C);
        EXPECT_EQ(t.m.read8(0x10C100), 0xA0);
        EXPECT_EQ(t.m.d(0), 0x41FA00DFu);
        EXPECT_EQ(t.m.a(0), 0x0ABCDEu);
        EXPECT_EQ(pending_call(t.m), (RecordedCall{INIT_OBJECT, 0x020C84}));
        EXPECT_EQ(cpu.cycles - cycles, 84);
        EXPECT_EQ(cpu.instr_count - instructions, 4u);
    }
    {
        // The zoom record's last words: ORI.B #$80,D0, then the centre figure's record load.
        Figure t(3, 4);
        t.m.a(4) = FIGURE;
        t.m.d(0) = 0x00000001;
        t.m.run_block(0x020C46);
        EXPECT_EQ(t.m.d(0), 0x00000081u);
        EXPECT_EQ(t.m.a(0), 0x020C6Cu);
        EXPECT_EQ(pending_call(t.m), (RecordedCall{INIT_OBJECT, 0x020C54}));
    }
}

}  // namespace
