// The fight display's restart check, the end of its set-up's selector-1 path, and the palettes
// of the two fighter choices.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// Steps the fight display's task through its handlers and checks what each leaves behind. The
// first long of the block at TASK is the handler to run next, and the byte at offset 32 holds the
// restart bits. Set-up writes the gauge geometry and clears work fields; with selector 1 it then
// queues both palettes, runs the end flows and waits for the bout, otherwise it goes to the timer
// digits and the first full draw. The idle handler runs the end flows and then the restart check,
// which can send the task back to set-up. Called routines are stood in, so call order and
// registers are compared.
constexpr uint32_t RESTART_CHECK = 0x02CC82, SETUP_END_FLOWS = 0x02CCF2, CHOICE_PALETTES = 0x02CCFE;
constexpr uint32_t SETUP_HANDLER = 0x02CC9A, BOUT_WAIT = 0x02CD5C, RUN_SIDE_END_FLOWS = 0x02DFEC,
                   QUEUE_PALETTE_COPY = 0x009A72;
// The choices are words and the flags bytes, each pair adjacent in memory, so a write of the wrong
// width to the first would reach into the second.
constexpr uint32_t TASK = 0x100C00, CHOICE_1 = 0x10561C, CHOICE_2 = 0x10561E, FLAGS_1 = 0x105624, FLAGS_2 = 0x105625;

TEST(DisplayRestartCheck, BitSevenClearsBitsSixAndSevenAndRestartsTheSetUp) {
    struct Case {
        uint8_t bits, left;
        bool restarts;
    };
    // Bit 7 alone decides: 0xC3 loses bits 6 and 7 and becomes 0x03, while 0x43 keeps its bit 6
    // because bit 7 is clear.
    for (const Case& c : {Case{0xC3, 0x03, true}, Case{0x80, 0x00, true}, Case{0x43, 0x43, false},
                          Case{0x3F, 0x3F, false}}) {
        GameMachine m;
        // The idle handler's address is stored first, so the cases without a restart can show that
        // the handler was left alone.
        m.write32(TASK, 0x02CC7E);
        m.write8(TASK + 32, c.bits);
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(RESTART_CHECK));
        EXPECT_EQ(m.read8(TASK + 32), c.left) << std::hex << int(c.bits);
        EXPECT_EQ(m.read32(TASK), c.restarts ? SETUP_HANDLER : 0x02CC7Eu);
    }
}

// Enters after the palettes have been queued, which is why the end flows are the only call
// expected here; the complete path is covered by the set-up test further down.
TEST(PanelSetUp, TheSelectorOnePathRunsTheEndFlowsAndWaitsForTheBout) {
    GameMachine m;
    services::GameServices s(m);
    s.stand_in(RUN_SIDE_END_FLOWS);
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(SETUP_END_FLOWS));
    EXPECT_EQ(s.routines(), std::vector<uint32_t>{RUN_SIDE_END_FLOWS});
    EXPECT_EQ(m.read32(TASK), BOUT_WAIT);
}

TEST(QueueChoicePalettes, QueuesEachPlayersPaletteIntoItsOwnSlot) {
    struct Case {
        uint16_t choice_1, choice_2;
        uint8_t flags_1, flags_2;
        std::vector<uint16_t> palettes;
    };
    // A nonzero flag byte adds 16 to that player's palette, whichever bit is set: choice 3 with
    // flag 1 gives 0x0313, choice 13 with flag 0x80 gives 0x031D. Equal choices without flags
    // queue the same palette twice, into different slots.
    const Case cases[] = {{3, 0, 1, 0, {0x0303 + 16, 0x0300}}, {0, 13, 0, 0x80, {0x0300, 0x030D + 16}},
                          {5, 5, 0, 0, {0x0305, 0x0305}}};
    for (const Case& c : cases) {
        GameMachine m;
        services::GameServices s(m);
        s.stand_in(QUEUE_PALETTE_COPY, [](services::ServiceContext& g) {
            // The copy leaves its registers changed, so that each request loads its own.
            g.d(0) = 0x7777;
            g.d(5) = 0x5555;
            g.d(6) = 0xFFFF;
        });
        std::vector<uint16_t> table;
        // Each entry carries its own index, so the queued palette shows which entry was read.
        // Choice 13 reads the last of the 14.
        for (uint16_t i = 0; i < 14; ++i) table.push_back(static_cast<uint16_t>(0x0300 + i));
        m.patch_rom(0x02CD40, table);
        m.write16(CHOICE_1, c.choice_1);
        m.write16(CHOICE_2, c.choice_2);
        m.write8(FLAGS_1, c.flags_1);
        m.write8(FLAGS_2, c.flags_2);
        ASSERT_TRUE(m.call(CHOICE_PALETTES));
        EXPECT_EQ(s.words(QUEUE_PALETTE_COPY, REG_D0 + 6), c.palettes) << c.choice_1 << " " << c.choice_2;
        EXPECT_EQ(s.words(QUEUE_PALETTE_COPY, REG_D0 + 7), (std::vector<uint16_t>{14, 15}));
        EXPECT_EQ(s.registers(QUEUE_PALETTE_COPY, REG_D0 + 5), (std::vector<uint32_t>{1, 1}));
    }
}

TEST(RestartCheckAndChoicePalettes, EntriesInsideInstructionsRunAsTheInterpreterDoes) {
    GameMachine m;
    m.a(1) = 0x108900;
    m.a(4) = TASK;
    // Two bytes into the instruction at SETUP_END_FLOWS, so the bytes decode differently from the
    // normal path.
    expect_verified_block(m, 0x02CCF4);
}

TEST(RestartCheckAndChoicePalettes, TheCharacterTablesEnteredAsCodeRunIntoTheRestartCheck) {
    // The second entry is ten bytes after the first. The twelve words placed below end exactly at
    // 0x02CC82, the restart check, so both entries run into it.
    for (uint32_t entry : {0x02CC6Au, 0x02CC74u}) {
        GameMachine m;
        // Table words that run as moves from (A1), then the idle handler's words taken as a
        // word read, so that the restart check follows.
        m.patch_rom(0x02CC6A, {0x3011, 0x3411, 0x3011, 0x3411, 0x3011, 0x3029, 0x0002, 0x3429, 0x0004, 0x3839,
                               0x6100, 0x136C});
        m.a(1) = 0x108900;
        m.a(4) = TASK;
        m.write32(TASK, 0x02CC7E);
        m.write8(TASK + 32, 0x80);
        expect_verified_block(m, entry);
        // The changed handler and the cleared bits prove that the run really got as far as the
        // restart check, beyond agreeing with the interpreter.
        EXPECT_EQ(m.read32(TASK), SETUP_HANDLER) << std::hex << entry;
        EXPECT_EQ(m.read8(TASK + 32), 0x00);
    }
}

}  // namespace

namespace {

// IDLE is four bytes before RESTART_CHECK, so the idle handler runs straight on into the check
// after its one call.
constexpr uint32_t IDLE = 0x02CC7E, MATCH_PLAYER_SIDES = 0x1041D6, FLOW_SELECTOR = 0x10562C,
                   GAUGE_LENGTH = 0x108992, GAUGE_ADDRESS = 0x108830, SHOWN_SCORE_1 = 0x108A16,
                   SHOWN_SCORE_2 = 0x108A1A, DRAW_TIMER_DIGITS = 0x02D46A, FIRST_FULL_DRAW = 0x02CF2C;

TEST(PanelIdle, RunsTheEndFlowsThenTheRestartCheck) {
    for (uint8_t bits : {0x80, 0x00}) {
        GameMachine m;
        services::GameServices s(m);
        s.stand_in(RUN_SIDE_END_FLOWS);
        m.write32(TASK, IDLE);
        m.write8(TASK + 32, bits);
        ranking::run_pass(m, TASK);
        EXPECT_EQ(s.routines(), std::vector<uint32_t>{RUN_SIDE_END_FLOWS});
        // With bit 7 clear the task stays idle, and the end flows have run all the same.
        EXPECT_EQ(m.read32(TASK), bits ? SETUP_HANDLER : IDLE);
    }
}

TEST(PanelSetUp, SetsTheGaugeGeometryAndClearsTheWorkFields) {
    struct Case {
        uint16_t sides, selector, length, address;
        std::vector<uint32_t> calls;
    };
    // A sides word of 3 gives the longer gauge of 14 at 0x7064, the others 11 at 0x70C4. The
    // selector is compared as a whole word too: 0x0101 has a low byte of 1 yet does not take the
    // selector-1 path.
    const Case cases[] = {
        {3, 1, 14, 0x7064, {QUEUE_PALETTE_COPY, QUEUE_PALETTE_COPY, RUN_SIDE_END_FLOWS}},
        {1, 1, 11, 0x70C4, {QUEUE_PALETTE_COPY, QUEUE_PALETTE_COPY, RUN_SIDE_END_FLOWS}},
        {0x0103, 2, 11, 0x70C4, {DRAW_TIMER_DIGITS, FIRST_FULL_DRAW}},  // the whole word is compared
        {3, 0x0101, 14, 0x7064, {DRAW_TIMER_DIGITS, FIRST_FULL_DRAW}},
    };
    for (const Case& c : cases) {
        GameMachine m;
        services::GameServices s(m);
        // The first full draw, which the timer digits return into, stood in as well.
        for (uint32_t service : {RUN_SIDE_END_FLOWS, QUEUE_PALETTE_COPY, DRAW_TIMER_DIGITS, FIRST_FULL_DRAW})
            s.stand_in(service);
        m.write16(MATCH_PLAYER_SIDES, c.sides);
        m.write16(FLOW_SELECTOR, c.selector);
        // The twelve bytes from offset 46 to 57 are filled first, so the zeros found later must
        // have been written by the set-up.
        for (uint32_t f = 46; f < 58; ++f) m.write8(TASK + f, 0x55);
        m.write8(TASK + 33, 1);
        m.write32(TASK, SETUP_HANDLER);
        ranking::run_pass(m, TASK);
        EXPECT_EQ(m.read16(GAUGE_LENGTH), c.length) << c.sides;
        EXPECT_EQ(m.read16(GAUGE_ADDRESS), c.address);
        EXPECT_EQ(m.read32(SHOWN_SCORE_1), 0xFFFFFFFFu);
        EXPECT_EQ(m.read32(SHOWN_SCORE_2), 0xFFFFFFFFu);
        for (uint32_t f = 46; f < 58; ++f) EXPECT_EQ(m.read8(TASK + f), 0) << f;
        EXPECT_EQ(m.read8(TASK + 33), 0);
        EXPECT_EQ(s.routines(), c.calls) << c.selector;
        if (c.selector == 1) {
            EXPECT_EQ(m.read32(TASK), BOUT_WAIT);
        } else {
            // The return address on the stack, not a call, leads from the timer digits into the
            // first full draw, so changing how the digits are entered would break this step.
            const services::ServiceCall call = s.calls_to(DRAW_TIMER_DIGITS).at(0);
            EXPECT_EQ(call.word(REG_D0), 0x3E00);
            EXPECT_EQ(call.return_address, 0x02CF2Cu) << "the first full draw follows";
        }
    }
}

}  // namespace
