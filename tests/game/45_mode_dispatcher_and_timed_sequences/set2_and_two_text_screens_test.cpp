// The four-palette screen and the two-text screen: their calls in order and on their passes,
// the two latches of the display-slot mask, and the entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Handler addresses indexed by step number: the 0 in front makes QUAD_STEP[1] step 1, so a loop
// over steps can use its counter directly.
constexpr uint32_t QUAD_STEP[] = {0,        0x02906E, 0x0290EA, 0x02910A, 0x029172, 0x0291B6, 0x0291E2,
                                  0x02926E, 0x0292AC, 0x029332, 0x02938A, 0x0293B6, 0x029406, 0x029432};
constexpr uint32_t TWO_TEXT_STEP[] = {0, 0x029458, 0x02947C, 0x0294CA, 0x0294F6};
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, RELEASE_SLOT = 0x072F4C, PRINT_TEXT_RECORD = 0x028AEE;
// The palette loader takes its number from this word in memory, not from a register, so a step has
// to write the word before it makes the call.
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t QUAD_RETURN = 0x028C4E, TWO_TEXT_RETURN = 0x028C6A;

// The recorded fields are the low word of D3 and the whole of A0 at the moment of the call.
inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }
inline Event release(uint16_t key) { return {RELEASE_SLOT, key}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }

struct Screens {
    GameMachine m;
    SequenceServices s;
    // The recorders capture this object's address, so a Screens must stay where it was built: a
    // copy would still report into the events of the first one. Task fields are set last: the
    // first long word is the handler the next pass runs, +12 is the continuation a countdown goes
    // on to, and RETURN_HANDLER is the step the screen's last step hands over to.
    Screens(uint32_t first, uint32_t return_step) {
        s.install(m);
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER))); });
        m.stand_in(RELEASE_SLOT, [this](GameMachine& g) { s.events.push_back(release(static_cast<uint16_t>(g.d(0)))); });
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) {
            s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0)));
        });
        m.write32(SEQUENCE_TASK, first);
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, return_step);
    }
    // Runs to the return step; the pass at which each handler first ran and every call.
    int run(uint32_t return_step, std::map<uint32_t, int>& first_pass, std::vector<Event>& events) {
        int pass = 0;
        // The limit turns a screen that never reaches its return step into a failed pass count
        // instead of an endless loop.
        for (; pass < 3000 && m.read32(SEQUENCE_TASK) != return_step; ++pass) {
            const uint32_t handler = m.read32(SEQUENCE_TASK);
            if (!first_pass.count(handler)) first_pass[handler] = pass;
            run_pass(m, SEQUENCE_TASK);
            // A fatal gtest failure leaves just the function that raised it, so the loop has to
            // ask for it and stop.
            if (::testing::Test::HasFatalFailure()) break;
        }
        events = s.take();
        return pass;
    }
};

TEST(Set2QuadScreen, RunsItsStepsInOrderOnTheirPasses) {
    Screens q(QUAD_STEP[1], QUAD_RETURN);
    std::map<uint32_t, int> at;
    std::vector<Event> events;
    const int passes = q.run(QUAD_RETURN, at, events);
    // The step after a countdown n runs n + 2 passes later; after a direct store, one pass later.
    const int gap[] = {0, 0, 1, 1, 92, 1, 92, 92, 1, 27, 1, 92, 92, 92};
    // A gap of 92 is a countdown of 90, 27 is a countdown of 25, and 1 is a direct store. Added
    // up, step 4 first runs at pass 94, step 9 at 307 and step 13 at 584. A step that never ran
    // would read as 0 through operator[] and spoil its gap.
    for (int step = 2; step <= 13; ++step) {
        EXPECT_EQ(at[QUAD_STEP[step]] - at[QUAD_STEP[step - 1]], gap[step]) << "step " << step;
    }
    // Step 13 runs for a single pass and stores the return step, so the loop ends at pass 585.
    EXPECT_EQ(passes, at[QUAD_STEP[13]] + 1);
    std::vector<Event> want = {load_set(2)};
    // The order of the list is part of the check. The first four keys are claimed here and
    // released further down, after the next three keys are claimed and before the first removal of
    // tasks 0x9000 to 0x9FFF.
    for (uint16_t key : {0xB4, 0xBC, 0xB2, 0xCC}) want.push_back(claim(key, 14));
    want.push_back(create(0x01E19C, 0x9011, SEQUENCE_TASK));
    want.push_back(create(0x01E1E0, 0x9012, SEQUENCE_TASK));
    for (uint16_t key : {0xB4, 0xBC, 0xB2, 0xCC}) want.push_back(sequence(key, key, 5));
    // The texts that follow are printed between two calls for palette 11: this one, with 14 and 0,
    // and a later one with its own number and 5. The second group of texts sits between two calls
    // for palette 8 in the same way.
    want.push_back(sequence(11, 14, 0));
    want.push_back(text(0x70C8, 0x02B5DC));
    want.push_back(text(0x714C, 0x02B5E7));
    want.push_back(text(0x7150, 0x02B5F5));
    want.push_back(sequence(11, 11, 5));
    for (uint16_t key : {0xB4, 0xBC, 0xB2, 0xCC}) want.push_back(sequence(key, 14, 5));
    for (uint16_t key : {0xA5, 0xB5, 0xB6}) want.push_back(claim(key, 14));
    for (uint16_t key : {0xB4, 0xBC, 0xB2, 0xCC}) want.push_back(release(key));
    want.push_back(removal(0x9000, 0x9FFF));
    want.push_back(sequence(11, 14, 5));
    for (uint16_t key : {0xA5, 0xB5, 0xB6}) want.push_back(sequence(key, key, 3));
    want.push_back(create(0x01E422, 0x9000, SEQUENCE_TASK));
    want.push_back(sequence(8, 14, 0));
    want.push_back(text(0x70C6, 0x02B603));
    want.push_back(text(0x710A, 0x02B60D));
    want.push_back(text(0x710E, 0x02B61C));
    want.push_back(text(0x7112, 0x02B629));
    want.push_back(sequence(8, 8, 5));
    for (uint16_t key : {0xA5, 0xB5, 0xB6}) want.push_back(sequence(key, 14, 5));
    want.push_back(sequence(8, 14, 5));
    // The closing order is fixed as well: palette sequences first, then the raster reset, then the
    // removal of the tasks.
    want.push_back(raster_reset());
    want.push_back(removal(0x9000, 0x9FFF));
    EXPECT_EQ(events, want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0xFF);
}

TEST(Set2QuadScreen, StepOneClearsTheTextLayerAndStepsThreeAndNineShowIt) {
    Screens q(QUAD_STEP[1], QUAD_RETURN);
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    // Each step gets a new machine, so the 0xFF request that step 1 leaves behind cannot be
    // mistaken for one made by step 3 or step 9.
    for (int step : {3, 9}) {
        Screens r(QUAD_STEP[step], QUAD_RETURN);
        run_pass(r.m, SEQUENCE_TASK);
        EXPECT_EQ(r.m.read8(SCREEN_STATE), 7) << step;
        EXPECT_EQ(r.m.read8(SCREEN_STATE_REQUEST), 0) << step;
    }
}

TEST(Set2QuadScreen, StepTwoLatchesSlotZeroAndSwitchesOnStepEightLatchesSlotThreeOnly) {
    struct Case {
        int step;
        uint8_t mask, latched, latched_after, mask_after;
    };
    // Both steps keep bit 7 of the old latch and take one bit from the mask: bit 0 in step 2, bit
    // 3 in step 8. For step 2, mask 0x0F and latch 0xFF give 0x01 | 0x80 = 0x81; mask 0x81 and
    // latch 0x00 give 0x01, so bit 7 of the mask is not copied. Step 2 also sets bit 7 of the
    // mask, 0x0F to 0x8F, while step 8 leaves the mask alone.
    const Case cases[] = {{2, 0x0F, 0xFF, 0x81, 0x8F}, {2, 0x0E, 0x7F, 0x00, 0x8E}, {2, 0x81, 0x00, 0x01, 0x81},
                          {8, 0x0F, 0xFF, 0x88, 0x0F}, {8, 0x07, 0x80, 0x80, 0x07}, {8, 0x88, 0x01, 0x08, 0x88}};
    for (const Case& c : cases) {
        Screens q(QUAD_STEP[c.step], QUAD_RETURN);
        q.m.write8(DISPLAY_SLOT_MASK, c.mask);
        q.m.write8(DISPLAY_SLOT_MASK_LATCHED, c.latched);
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK_LATCHED), c.latched_after) << c.step << std::hex << " " << int(c.mask);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK), c.mask_after) << c.step << std::hex << " " << int(c.mask);
    }
}

TEST(TwoTextScreen, ShowsTwoTextsForItsCountdownAndEnds) {
    Screens q(TWO_TEXT_STEP[1], TWO_TEXT_RETURN);
    std::map<uint32_t, int> at;
    std::vector<Event> events;
    const int passes = q.run(TWO_TEXT_RETURN, at, events);
    // With the n + 2 rule, a gap of 2 is a countdown of 0. The gaps of 302 and 62 below are
    // countdowns of 300 and 60, which puts step 3 at pass 304, step 4 at 366 and the end at 367.
    EXPECT_EQ(at[TWO_TEXT_STEP[2]], 2) << "after the one-frame wait";
    EXPECT_EQ(at[TWO_TEXT_STEP[3]] - at[TWO_TEXT_STEP[2]], 302);
    EXPECT_EQ(at[TWO_TEXT_STEP[4]] - at[TWO_TEXT_STEP[3]], 62);
    EXPECT_EQ(passes, at[TWO_TEXT_STEP[4]] + 1);
    const std::vector<Event> want = {sequence(9, 14, 0),      text(0x708C, 0x02B635), text(0x7110, 0x02B648),
                                     sequence(9, 9, 5),       sequence(9, 14, 5),     removal(0x9000, 0x9FFF)};
    EXPECT_EQ(events, want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0) << "no request of its own";
}

TEST(Set2QuadScreen, TheEntryInsideStepEightsTaskLoadCreatesWithA6AsItIs) {
    Screens q(QUAD_STEP[8], QUAD_RETURN);
    // A direct call to an address does not go through a pass of the task, so the test itself
    // points A4 at the task whose fields the step writes.
    q.m.a(4) = SEQUENCE_TASK;
    q.m.a(6) = 0x00012345;
    // The filled upper bytes show that D1 is later replaced as a whole long word, not just in its
    // low part.
    q.m.d(1) = 0xAAAAAA00;
    ASSERT_TRUE(q.m.call(0x029308));
    EXPECT_EQ(q.s.take(), (std::vector<Event>{create(0x00012345, 0x9000, SEQUENCE_TASK)}));
    // This countdown of 25 is the one behind the gap of 27 before step 9 in the full run.
    EXPECT_EQ(q.m.read16(SEQUENCE_TASK + COUNTDOWN), 25);
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK + 12), QUAD_STEP[9]);
    EXPECT_EQ(q.m.d(1), QUAD_STEP[9]) << "D1 is loaded with the continuation afterwards";
}

TEST(Set2QuadScreen, EntriesInsideStoredAddressesRunOneInstructionAndReturn) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d2;
    };
    // In the first case the low byte 0x01 becomes 0xB7, which is 0x01 OR 0xB6, and 0xB6 is the low
    // byte of step 6's address. The upper three bytes stay in both cases, as a byte-sized
    // operation leaves them.
    for (const Case c : {Case{0x0291B0, 0x11, 0x12345601}, Case{0x029400, 0x12345601, 0}}) {
        GameMachine m;
        m.d(0) = c.d0;
        m.d(2) = c.d2;
        ASSERT_TRUE(m.call(c.entry));
        if (c.entry == 0x0291B0) {
            EXPECT_EQ(m.d(2), 0x123456B7u);
        } else {
            EXPECT_EQ(m.d(0), 0x123456E9u);
        }
    }
    GameMachine m;
    // Both pointers start one byte past their operands because the instruction decrements them
    // before it reads.
    m.a(0) = 0x10C011;
    m.a(2) = 0x10C021;
    m.write8(0x10C010, 0x50);
    m.write8(0x10C020, 0x10);
    // SUBX also subtracts the X flag, so X has to be clear for 0x50 - 0x10 = 0x40; with X set the
    // result would be 0x3F.
    set_ccr(m, 0x00);
    ASSERT_TRUE(m.call(0x029106));
    EXPECT_EQ(m.read8(0x10C010), 0x40) << "SUBX.B -(A2),-(A0)";
    EXPECT_EQ(m.a(0), 0x10C010u);
    EXPECT_EQ(m.a(2), 0x10C020u);
}

TEST(TwoTextScreen, StepTwoShowsTheTextLayer) {
    Screens q(TWO_TEXT_STEP[2], TWO_TEXT_RETURN);
    // The value 0x55 makes sure that the 7 read afterwards was written by this step.
    q.m.write8(SCREEN_STATE, 0x55);
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
}

}  // namespace
