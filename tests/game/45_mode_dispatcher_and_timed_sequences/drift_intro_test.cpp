// The opening steps of the drifting pages screen: every step on its turn, the calls in order
// with the start signal between the sequences of step 10, the latch of slots 1 and 2, and the
// entries inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Handler address of each step, indexed by step number. Entry 0 is padding so that STEP[6] is step
// 6, and the expected turns below are padded the same way.
constexpr uint32_t STEP[] = {0,        0x02A240, 0x02A25A, 0x02A2A2, 0x02A2C0, 0x02A2CE, 0x02A328,
                             0x02A366, 0x02A3EC, 0x02A41E, 0x02A478, 0x02A504, 0x02A550, 0x02A58E};
constexpr uint32_t DRIFT_PAGES_STEP_1 = 0x02A5C0;
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE, LOAD_PALETTE_SET = 0x00FB44, QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, DRIFT_SIGNAL = 192;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }
inline Event fill(uint16_t address, uint16_t w, uint16_t h) { return {QUEUE_FILL_BLANK, address, w, h}; }
constexpr uint32_t SIGNAL = 0xF00D;  // marks the store of the start signal among the calls

struct DriftIntro {
    GameMachine m;
    SequenceServices s;
    DriftIntro() {
        s.install(m);
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) { s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0))); });
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER))); });
        m.stand_in(QUEUE_FILL_BLANK, [this](GameMachine& g) {
            s.events.push_back(fill(static_cast<uint16_t>(g.d(3)), static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))));
        });
        m.write32(SEQUENCE_TASK, STEP[1]);
        // Zero at +12 means no handler switch is pending. The steps that wait need this, since
        // they leave an occupied field alone.
        m.write32(SEQUENCE_TASK + 12, 0);
    }
};

TEST(DriftIntro, RunsEveryStepOnItsTurnAndHandsOverToTheDriftingPages) {
    DriftIntro d;
    // First turn on which each handler value was seen. A step that is never reached reads back as
    // 0, which fails for every step except step 1.
    std::map<uint32_t, int> at;
    std::vector<Event> events;
    int turn = 0;
    // The limit of 1000 turns keeps a step that never hands over from hanging the test; the check
    // on turn then fails.
    for (; turn < 1000 && d.m.read32(SEQUENCE_TASK) != DRIFT_PAGES_STEP_1; ++turn) {
        if (!at.count(d.m.read32(SEQUENCE_TASK))) at[d.m.read32(SEQUENCE_TASK)] = turn;
        // Sampled before the pass, because the log holds calls and no memory stores: the store
        // shows only as a word that was not $1235 before the pass and is $1235 after it.
        const uint16_t signal = d.m.read16(SEQUENCE_TASK + DRIFT_SIGNAL);
        run_pass(d.m, SEQUENCE_TASK);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        for (const Event& e : d.s.take()) {
            // Put the signal's store where it happened: before the first call that saw it.
            if (signal != 0x1235 && d.m.read16(SEQUENCE_TASK + DRIFT_SIGNAL) == 0x1235 && e == sequence(10, 0x0E, 4)) {
                events.push_back({SIGNAL});
            }
            events.push_back(e);
        }
    }
    // The gaps are the lengths of the steps: step 9 starts on turn 121 and step 10 on 213, so 92
    // turns pass between them. Steps 1, 4, 5, 6, 8 and 13 take a single turn, the last from 339 to
    // 340.
    const int want_turn[] = {0, 0, 1, 63, 90, 91, 92, 93, 120, 121, 213, 225, 317, 339};
    for (int step = 1; step <= 13; ++step) EXPECT_EQ(at[STEP[step]], want_turn[step]) << "step " << step;
    EXPECT_EQ(turn, 340);
    std::vector<Event> want = {sequence(9, 0x0E, 0), sequence(9, 9, 5), text(0x712C, 0x02BADF), text(0x70F0, 0x02BAED),
                               service(PAIR_SEQUENCE_0E), raster_reset()};
    for (uint16_t k : {0xC3, 0xD5, 0xD6, 0xB0, 0xB1}) want.push_back(claim(k, 0x0E));
    want.push_back(load_set(1));
    want.push_back(create(0x02A75E, 0x9011, SEQUENCE_TASK));
    want.push_back(create(0x02A790, 0x9012, SEQUENCE_TASK));
    want.push_back(sequence(9, 0x0E, 5));
    for (uint16_t k : {0xC3, 0xD5, 0xD6, 0xB0, 0xB1}) want.push_back(sequence(k, k, 5));
    want.push_back(sequence(9, 0x0E, 0));
    want.push_back(sequence(10, 0x0E, 0));
    want.push_back(sequence(9, 9, 5));
    want.push_back(sequence(10, 10, 5));
    want.push_back(text(0x7086, 0x02BAFD));
    want.push_back(text(0x70CB, 0x02BB09));
    for (uint16_t k : {0xC3, 0xD5, 0xD6, 0xB0, 0xB1}) want.push_back(sequence(k, 0x0E, 8));
    // The signal must follow the five sequences with number 8 and precede the one for key 10.
    want.push_back({SIGNAL});
    want.push_back(sequence(10, 0x0E, 4));
    // Step 11 starts with this call.
    want.push_back(sequence(10, 10, 5));
    want.push_back(fill(0x70CB, 0x15, 0x0D));
    want.push_back(text(0x70CB, 0x02BB59));
    want.push_back(sequence(9, 0x0E, 4));
    want.push_back(sequence(10, 0x0E, 4));
    want.push_back(sequence(9, 0x0E, 0));
    want.push_back(sequence(10, 0x0E, 0));
    EXPECT_EQ(events, want);
    EXPECT_EQ(d.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(d.m.read8(SCREEN_STATE_REQUEST), 0);
}

TEST(DriftIntro, StepSixLatchesTheWholeMaskThenKeepsSlotsOneAndTwo) {
    struct Case {
        uint8_t mask, latched_after, mask_after;
    };
    // The latch ends as mask AND 6 and the mask gains bit 7: $09 has neither slot bit, so the
    // latch is 0 and the mask becomes $89.
    for (const Case c : {Case{0x07, 0x06, 0x87}, Case{0xFF, 0x06, 0xFF}, Case{0x09, 0x00, 0x89}, Case{0x82, 0x02, 0x82}}) {
        DriftIntro d;
        d.m.write32(SEQUENCE_TASK, STEP[6]);
        d.m.write8(DISPLAY_SLOT_MASK, c.mask);
        // Preset to all ones, so a latch that was merely ORed into would show.
        d.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xFF);
        run_pass(d.m, SEQUENCE_TASK);
        EXPECT_EQ(d.m.read8(DISPLAY_SLOT_MASK_LATCHED), c.latched_after) << std::hex << int(c.mask);
        EXPECT_EQ(d.m.read8(DISPLAY_SLOT_MASK), c.mask_after) << std::hex << int(c.mask);
    }
}

TEST(DriftIntro, DirectHandlerStoresAreMadeEvenWithASwitchPending) {
    // These steps write the next handler straight into the first long and never look at +12.
    for (int step : {1, 4, 5, 6, 8, 13}) {
        DriftIntro d;
        d.m.write32(SEQUENCE_TASK, STEP[step]);
        d.m.write32(SEQUENCE_TASK + 12, 0x80012345);
        run_pass(d.m, SEQUENCE_TASK);
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK), step == 13 ? DRIFT_PAGES_STEP_1 : STEP[step + 1]) << step;
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK + 12), 0x80012345u) << step;
    }
    // These steps switch through +12. With a value already there, one pass leaves both the handler
    // and the pending long as they were.
    for (int step : {2, 3, 7, 9, 10, 11, 12}) {
        DriftIntro d;
        d.m.write32(SEQUENCE_TASK, STEP[step]);
        d.m.write32(SEQUENCE_TASK + 12, 0x80012345);
        run_pass(d.m, SEQUENCE_TASK);
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK), STEP[step]) << step;
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK + 12), 0x80012345u) << step;
    }
}

TEST(DriftIntro, EntriesInsideInstructions) {
    {
        DriftIntro d;  // ORI.B #$3C,(A6) and ORI.B #$D8,D2, then the wait with D0 as found
        d.m.a(4) = SEQUENCE_TASK;
        d.m.a(6) = 0x10C100;
        // $01 OR $3C gives the $3D expected below.
        d.m.write8(0x10C100, 0x01);
        // An odd value no handler would have, stored as the handler but never run, since only one
        // call is made.
        d.m.d(0) = 0x00013579;
        d.m.d(2) = 0;
        ASSERT_TRUE(d.m.call(0x02A2AA));
        EXPECT_EQ(d.m.read8(0x10C100), 0x3D);
        EXPECT_EQ(d.m.d(2), 0xD8u);
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK), 0x00013579u);
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK + 12), STEP[4]);
    }
    {
        DriftIntro d;  // step 11 from its second instruction: the call with D0 as found
        d.m.a(4) = SEQUENCE_TASK;
        // $44 instead of the step's own key 10 shows that the skipped first instruction is the one
        // that loads D0.
        d.m.d(0) = 0x44;
        ASSERT_TRUE(d.m.call(0x02A508));
        const std::vector<Event> events = d.s.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), sequence(0x44, 10, 5));
    }
    {
        DriftIntro d;  // ORI.B #$BE,D7, then the blank fill and the rest of step 11
        d.m.a(4) = SEQUENCE_TASK;
        d.m.d(7) = 0x01;
        ASSERT_TRUE(d.m.call(0x02A512));
        const std::vector<Event> events = d.s.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), fill(0x70CB, 0x15, 0x0D));
        EXPECT_EQ(d.m.read32(SEQUENCE_TASK + 12), STEP[12]);
    }
    GameMachine m;
    m.a(4) = SEQUENCE_TASK;
    m.a(7) = 0x10F000;
    m.d(7) = 0x0F;
    expect_verified_block(m, 0x02A24E);
}

}  // namespace
