// The helpers of the timed sequences: the countdown wait, the text-record printers, the object
// handler that steps and shows, the input read that shows a message's whole page, and the start
// of the mode-22 sequence task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

constexpr uint32_t SPARE_RETURN = 0x028AA2, READ_INPUTS = 0x028AA4, START_SEQUENCE_TASK = 0x028AC4;
constexpr uint32_t PRINT_AT = 0x028AE8, PRINT = 0x028AEE, UPDATE_AND_DISPLAY = 0x028B02;
constexpr uint32_t QUEUE_TEXT_FONT_B = 0x00174E, UPDATE_OBJECT = 0x00E9F8, ADD_TO_DISPLAY_LIST = 0x0024EE;
constexpr uint32_t MESSAGE_SHOWN_COUNT = 0x1056A8, MESSAGE_DELAY = 0x1056AA, SCENE_CUE = 0x1056A6;
constexpr uint32_t MESSAGE_PAGE_LENGTH = 0x10E050;
// The continuation is only compared and never called, because passes_until stops as soon as it is
// installed.
constexpr uint32_t TASK = 0x100700, CONTINUATION = 0x00031234, RECORD = 0x10C000;
// The queue starts right behind its offset word, so with an offset of 0 the first record lands at
// QUEUE.
constexpr uint32_t QUEUE_OFFSET = 0x1041DA, QUEUE = 0x1041DC;

TEST(CountdownHandler, RunsCountPlusOneTimesThenInstallsTheContinuation) {
    // A count of $8000 or more is taken as unsigned.
    for (uint16_t n : {0, 1, 120, 0x8000}) {
        GameMachine m;
        m.write32(TASK, COUNTDOWN_HANDLER);
        m.write32(TASK + 12, CONTINUATION);
        m.write16(TASK + COUNTDOWN, n);
        // The limit of 65537 passes is more than any 16-bit count needs; the largest here, $8000,
        // takes 32769.
        int runs = passes_until(m, TASK, CONTINUATION, 0x10001);
        EXPECT_EQ(runs, n + 1) << n;
        // The subtraction that ends the wait is the one from 0, so the count is left at $FFFF and
        // not at 0.
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0xFFFF) << n;
        EXPECT_EQ(m.read32(TASK + 12), CONTINUATION);
    }
}

TEST(CountdownHandler, CopiesTheWholeContinuationLong) {
    GameMachine m;
    m.write32(TASK, COUNTDOWN_HANDLER);
    // The 68000 puts only 24 address bits on its bus, so the set top bit shows that the long is
    // copied whole and not masked.
    m.write32(TASK + 12, 0x80031234);
    m.write16(TASK + COUNTDOWN, 0);
    run_pass(m, TASK);
    EXPECT_EQ(m.read32(TASK), 0x80031234u);
}

// Holds the registers as the font routine receives them. The defaulted comparison lets whole call
// lists be compared.
struct TextCall {
    uint32_t d0, d1, d2, d3, a0;
    bool operator==(const TextCall&) const = default;
};

struct PrintFixture {
    GameMachine m;
    std::vector<TextCall> calls;
    PrintFixture() {
        m.stand_in(QUEUE_TEXT_FONT_B, [this](GameMachine& g) {
            calls.push_back({g.d(0), g.d(1), g.d(2), g.d(3), g.a(0)});
        });
        // Filled with marks: the upper words of D0 and D3 have to survive, while D1 and D2 start
        // as all ones, so a byte load that leaves old upper bits shows at once.
        m.d(0) = 0x1234ABCD;
        m.d(1) = 0xFFFFFFFF;
        m.d(2) = 0xFFFFFFFF;
        m.d(3) = 0x5678FFFF;
    }
    void record(std::vector<uint8_t> bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) m.write8(RECORD + static_cast<uint32_t>(i), bytes[i]);
    }
};

TEST(PrintTextRecord, LoadsSizeAndAttributeFromTheRecord) {
    struct Case {
        uint8_t width, height, attribute;
    };
    // $FF and $80 have their top bit set, so they show that width and height are extended with
    // zeros and not with their sign.
    for (const Case c : {Case{9, 1, 0x5A}, Case{0xFF, 0x80, 0xFF}, Case{0, 0, 0}}) {
        PrintFixture f;
        f.record({c.width, c.height, c.attribute, 'A'});
        f.m.d(3) = 0x567871EE;
        f.m.a(0) = RECORD;
        ASSERT_TRUE(f.m.call(PRINT));
        const std::vector<TextCall> want = {
            {0x12340000u | c.attribute << 8, c.width, c.height, 0x567871EE, RECORD + 3}};
        EXPECT_EQ(f.calls, want) << int(c.width);
    }
}

TEST(PrintTextRecordAt, TakesTheAddressWordFromInFrontOfTheRecord) {
    PrintFixture f;
    // The first two bytes form the address $71EE, high byte first, and replace the low word of D3
    // only. The text then starts at 2 + 3 = 5.
    f.record({0x71, 0xEE, 9, 1, 0x5A, 'A'});
    f.m.a(0) = RECORD;
    ASSERT_TRUE(f.m.call(PRINT_AT));
    const std::vector<TextCall> want = {{0x12345A00, 9, 1, 0x567871EE, RECORD + 5}};
    EXPECT_EQ(f.calls, want);
}

TEST(PrintTextRecord, OneRowOfFiveLargeCharactersIsOneRecordOfTwentyWords) {
    // The font routine is not stood in here, so this checks the words that really reach the queue.
    GameMachine m;
    const char text[] = "HELLO";
    const uint8_t head[] = {9, 1, 0x20};
    for (uint32_t i = 0; i < 3; ++i) m.write8(RECORD + i, head[i]);
    for (uint32_t i = 0; i < 5; ++i) m.write8(RECORD + 3 + i, static_cast<uint8_t>(text[i]));
    m.write16(QUEUE_OFFSET, 0);
    m.d(3) = 0x71EE;
    m.a(0) = RECORD;
    ASSERT_TRUE(m.call(PRINT));
    EXPECT_EQ(m.read16(QUEUE), 0x71EE);
    EXPECT_EQ(m.read16(QUEUE + 2), 9);
    EXPECT_EQ(m.read16(QUEUE + 4), 1);
    // Three head words take 6 bytes, then 5 characters at 4 tile words each take 40, so the end
    // mark is at offset 46. The check on word 19 makes sure it does not come early.
    EXPECT_EQ(m.read16(QUEUE + 6 + 2 * 20), 0xFFFF) << "the end mark after 20 tile words";
    EXPECT_NE(m.read16(QUEUE + 6 + 2 * 19), 0xFFFF);
    // $20 | $03 = $23 in the upper byte of the tile word.
    EXPECT_EQ(m.read16(QUEUE + 6) >> 8, 0x23) << "attribute with bits 8 and 9 forced";
    // Three head bytes and five characters have been read.
    EXPECT_EQ(m.a(0), RECORD + 8);
}

TEST(UpdateAndDisplayObject, StepsThenShowsAndKeepsItsHandler) {
    GameMachine m;
    std::vector<uint32_t> order;
    m.stand_in(UPDATE_OBJECT, [&](GameMachine&) { order.push_back(UPDATE_OBJECT); });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&](GameMachine&) { order.push_back(ADD_TO_DISPLAY_LIST); });
    m.write32(TASK, UPDATE_AND_DISPLAY);
    run_pass(m, TASK);
    // The second pass shows that the handler stays installed and does the same work each time.
    run_pass(m, TASK);
    EXPECT_EQ(order, (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(m.read32(TASK), UPDATE_AND_DISPLAY);
}

TEST(UpdateAndDisplayObject, TheEntryInsideTheFirstCallOrsF8IntoD0ThenShows) {
    GameMachine m;
    std::vector<uint32_t> order;
    m.stand_in(UPDATE_OBJECT, [&](GameMachine&) { order.push_back(UPDATE_OBJECT); });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&](GameMachine&) { order.push_back(ADD_TO_DISPLAY_LIST); });
    m.d(0) = 0x12345601;
    // Two bytes into the first call lies its address operand, $0000E9F8. Run as an instruction it
    // ORs the low byte $F8 into D0, $01 | $F8 = $F9, so the object is shown without being stepped.
    ASSERT_TRUE(m.call(0x028B04));
    EXPECT_EQ(m.d(0), 0x123456F9u);
    EXPECT_EQ(order, (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
}

TEST(ReadInputsForSequence, ANewButtonPressShowsTheWholePage) {
    struct Case {
        uint16_t input;
        bool shown;
    };
    // Only buttons A-D (bits 4-7) count: start, select and directions do not.
    const Case cases[] = {{0x0000, false}, {0x000F, false}, {0x0F00, false}, {0xFF0F, false},
                          {0x0010, true},  {0x0020, true},  {0x0040, true},  {0x0080, true}, {0xFFFF, true}};
    for (const Case& c : cases) {
        GameMachine m;
        SequenceServices s;
        s.install(m);
        s.inputs = {c.input};
        // The page length is copied into the shown count on a press. 47 and 7 differ, so the two
        // outcomes cannot be confused.
        m.write16(MESSAGE_PAGE_LENGTH, 47);
        m.write16(MESSAGE_SHOWN_COUNT, 7);
        m.write8(MESSAGE_DELAY, 3);
        m.write16(SCENE_CUE, 0xFFFE);
        ASSERT_TRUE(m.call(READ_INPUTS));
        EXPECT_EQ(m.read16(MESSAGE_SHOWN_COUNT), c.shown ? 47 : 7) << std::hex << c.input;
        EXPECT_EQ(m.read8(MESSAGE_DELAY), c.shown ? 0 : 3) << std::hex << c.input;
        EXPECT_EQ(m.read16(SCENE_CUE), c.shown ? 0 : 0xFFFE) << std::hex << c.input;
        EXPECT_EQ(m.d(6), 0x55550000u | (c.input & 0xF0)) << "upper word kept";
    }
}

TEST(StartSequence, CreatesTheSequenceTaskAsAChildOfTheCaller) {
    GameMachine m;
    SequenceServices s;
    s.install(m);
    m.a(4) = GAME_FLOW;
    // Marks the upper word of D7; the priority is logged from the low word alone, so it still
    // reads $8001.
    m.d(7) = 0xABCD0000;
    ASSERT_TRUE(m.call(START_SEQUENCE_TASK));
    EXPECT_EQ(s.take(), (std::vector<Event>{create(0x028B72, 0x8001, GAME_FLOW)}));
    EXPECT_EQ(m.d(6), GAME_FLOW) << "D6 is A4 whole";
}

TEST(SpareReturn, IsALoneReturn) {
    GameMachine m;
    const Counters before = counters();
    ASSERT_TRUE(m.call(SPARE_RETURN));
    // A 68000 RTS takes 16 cycles, so any further instruction at this address would raise the
    // totals.
    expect_added(before, 16, 1);
}

}  // namespace
