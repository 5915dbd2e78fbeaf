// The palette-set-4 screen with its drifting figure, and the first pages of the message sequence:
// their calls in order and on their passes, the whole-byte latch, the figure's drift, and the
// entries inside their instructions and the record in front of the message pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Index 0 is unused in both step tables, so the index is the step number.
constexpr uint32_t SET4_STEP[] = {0,        0x02AB0C, 0x02ABA0, 0x02ABE0, 0x02ABF4,
                                  0x02AC7A, 0x02ACB4, 0x02AD28, 0x02AD66};
constexpr uint32_t HEAD_STEP[] = {0, 0x02ADCA, 0x02AE00, 0x02AE08, 0x02AE48};
constexpr uint32_t FIGURE_START = 0x02AD86, FIGURE_SHOW = 0x02ADAE, MESSAGE_TAIL = 0x02AE90, RETURN_STEP = 0x028D2A;
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE, LOAD_PALETTE_SET = 0x00FB44, INIT_OBJECT = 0x0121C0,
                   SET_ACTION = 0x00E9DC, UPDATE_OBJECT = 0x00E9F8, ADD_TO_LIST = 0x0024EE;
// The figure has its own task at this address. Passes given to the sequence task do not run it,
// which lets the tests check the two apart.
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, FIGURE = 0x100B00;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }

struct Screens {
    GameMachine m;
    SequenceServices s;
    Screens() {
        s.install(m);
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) { s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0))); });
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER))); });
        // For the object update, the recorded value is the long word at +52 of the object in A4,
        // read at the time of the call. It shows the speed the figure has when it is updated.
        s.object_services([](services::ServiceContext& g) { return g.read32(g.a(4) + 52); });
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
    }
    int run(uint32_t from, uint32_t until, std::map<uint32_t, int>& at) {
        m.write32(SEQUENCE_TASK, from);
        int pass = 0;
        for (; pass < 2000 && m.read32(SEQUENCE_TASK) != until; ++pass) {
            if (!at.count(m.read32(SEQUENCE_TASK))) at[m.read32(SEQUENCE_TASK)] = pass;
            run_pass(m, SEQUENCE_TASK);
            if (::testing::Test::HasFatalFailure()) break;
        }
        return pass;
    }
};

TEST(Set4Screen, RunsItsStepsOnTheirPassesAndReturns) {
    Screens q;
    std::map<uint32_t, int> at;
    const int passes = q.run(SET4_STEP[1], RETURN_STEP, at);
    // The countdowns behind these gaps are 0, 60, a direct store, 60, 120, 60 and 60. The steps
    // start at passes 2, 64, 65, 127, 249, 311 and 373, and the screen ends after 374.
    const int gap[] = {0, 0, 2, 62, 1, 62, 122, 62, 62};
    for (int step = 2; step <= 8; ++step) EXPECT_EQ(at[SET4_STEP[step]] - at[SET4_STEP[step - 1]], gap[step]) << step;
    EXPECT_EQ(passes, at[SET4_STEP[8]] + 1);
    std::vector<Event> want = {load_set(4)};
    // The same five keys appear three times in this order: claimed with 0x0E, sent to their own
    // number with 5, and at the end sent back to 0x0E with 6.
    for (uint16_t k : {0xC0, 0xC9, 0xCB, 0xCF, 0xE0}) want.push_back(claim(k, 0x0E));
    want.push_back(sequence(9, 0x0E, 0));
    want.push_back(sequence(10, 0x0E, 0));
    want.push_back(sequence(9, 9, 5));
    want.push_back(text(0x7088, 0x02BC9B));
    for (uint16_t k : {0xC0, 0xC9, 0xCB, 0xCF, 0xE0}) want.push_back(sequence(k, k, 5));
    // The screen just creates the figure's task; its own calls do not appear in this list because
    // run() drives the sequence task alone.
    want.push_back(create(FIGURE_START, 0x9011, SEQUENCE_TASK));
    want.push_back(sequence(10, 10, 5));
    want.push_back(text(0x720C, 0x02BCAC));
    for (uint16_t k : {0xC0, 0xC9, 0xCB, 0xCF, 0xE0}) want.push_back(sequence(k, 0x0E, 6));
    want.push_back(sequence(9, 0x0E, 5));
    want.push_back(sequence(10, 0x0E, 5));
    want.push_back(raster_reset());
    want.push_back(removal(0x9000, 0x9FFF));
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
}

TEST(Set4Screen, StepOneRequestsStateFBAfterItsPalettesAndStepTwoShowsState7) {
    Screens q;
    q.m.write32(SEQUENCE_TASK, SET4_STEP[1]);
    // This recorder keeps the usual event and also reads the request byte during each palette
    // call. The final value alone could not show whether the request was written before or after
    // those calls.
    q.m.stand_in(START_SEQUENCE, [&q](GameMachine& g) {
        q.s.events.push_back(sequence(static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(1))));
        EXPECT_EQ(g.read8(SCREEN_STATE_REQUEST), 0) << "the request comes after the palette calls";
    });
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    // Clearing the request lets the last check show that step 2 makes none of its own.
    q.m.write8(SCREEN_STATE_REQUEST, 0);
    q.m.write32(SEQUENCE_TASK, SET4_STEP[2]);
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0);
}

TEST(Set4Screen, StepThreeLatchesTheWholeMask) {
    // The copy is taken before bit 7 of the mask is set: mask 0x00 must latch 0x00 and then become
    // 0x80. With the two writes the other way round the latch would hold 0x80.
    for (uint8_t mask : {0x00, 0x05, 0x7F, 0xFF}) {
        Screens q;
        q.m.write32(SEQUENCE_TASK, SET4_STEP[3]);
        q.m.write8(DISPLAY_SLOT_MASK, mask);
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK_LATCHED), mask);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK), mask | 0x80);
        // The next step is stored directly, without a countdown, which is the gap of 1 before step
        // 4 in the full run.
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), SET4_STEP[4]);
    }
}

TEST(DriftFigure, IsSetUpAndShownMovingInItsFirstPassAndEveryPassAfter) {
    Screens q;
    q.m.write32(FIGURE, FIGURE_START);
    run_pass(q.m, FIGURE);
    // The first pass sets the object up from its record, selects action 0x16D and goes on into the
    // code of the later passes, so the figure is updated and listed at once. The value 0xFFFFD000
    // is -0x3000 as a signed long and must be in place before that first update.
    const std::vector<Event> want = {{INIT_OBJECT, 0x02ADBC}, {SET_ACTION, 0x16D, 1}, {UPDATE_OBJECT, 0xFFFFD000}, {ADD_TO_LIST}};
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read32(FIGURE), FIGURE_SHOW);
    for (int pass = 0; pass < 3; ++pass) {
        run_pass(q.m, FIGURE);
        // take() hands over the events and empties the list, so each round sees the calls of its
        // own pass; set-up is not repeated.
        EXPECT_EQ(q.s.take(), (std::vector<Event>{{UPDATE_OBJECT, 0xFFFFD000}, {ADD_TO_LIST}}));
    }
}

TEST(MessageHead, ShowsTwoPagesThenHandsOverToTheMessageTail) {
    Screens q;
    std::map<uint32_t, int> at;
    // The run stops when the tail's first step is installed, before it runs. Two waits of 120 take
    // 122 passes each, so this happens after 3 + 122 + 122 = 247.
    const int passes = q.run(HEAD_STEP[1], MESSAGE_TAIL, at);
    EXPECT_EQ(at[HEAD_STEP[2]], 2);
    EXPECT_EQ(at[HEAD_STEP[3]], 3) << "step 2 only installs step 3";
    EXPECT_EQ(at[HEAD_STEP[4]], 3 + 122);
    EXPECT_EQ(passes, 3 + 122 + 122);
    const std::vector<Event> want = {sequence(9, 0x0E, 0), sequence(10, 0x0E, 0), sequence(9, 9, 5),
                                     text(0x70CA, 0x02BCE1), sequence(10, 10, 5), text(0x718E, 0x02BCF2),
                                     text(0x7172, 0x02BCFD)};
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
}

TEST(Set4ScreenAndMessageHead, EntriesInsideStepsRunTheirRestWithTheRegistersFound) {
    {
        Screens q;  // step 1's first claim at its call: D1 and D2 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(1) = 0x12;
        q.m.d(2) = 0x34;
        // Entering at the call itself skips the loads of both arguments, and a claim records D1
        // first and D2 second. The step then continues with its other work, so just the first
        // event is compared.
        ASSERT_TRUE(q.m.call(0x02AB20));
        const std::vector<Event> events = q.s.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), claim(0x12, 0x34));
    }
    {
        Screens q;  // the message head's wait from its continuation load: D0 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(0) = 5;
        ASSERT_TRUE(q.m.call(0x02ADF2));
        // The byte at +20 is filled from D0, so the odd value 5 arrives there, while the
        // continuation at +12 is still loaded by the code and names step 2.
        EXPECT_EQ(q.m.read8(SEQUENCE_TASK + 20), 5);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK + 12), HEAD_STEP[2]);
    }
    for (uint32_t entry : {0x02AD20u, 0x02ADB0u, 0x02ADE0u, 0x02AE06u, 0x02AE30u, 0x02AE62u, 0x02AE8Eu}) {
        GameMachine m;
        m.a(0) = 0x10C000;
        m.a(4) = SEQUENCE_TASK;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

TEST(Set4ScreenAndMessageHead, TheFiguresRecordAsCodeRunsTheRomsWordsIntoTheFirstPaletteCall) {
    GameMachine m;
    // Seven NOPs fill the 14 bytes of the record, so the run goes from 0x02ADBC straight into the
    // message's first step at 0x02ADCA.
    m.patch_rom(0x02ADBC, std::vector<uint16_t>(7, 0x4E71));
    m.a(7) = 0x10F000;
    const Counters before = counters();
    m.run_block(0x02ADBC);
    // The sum is 28 cycles for the NOPs, 24 for three register loads and 20 for the call, 72 in
    // all, over 7 + 3 + 1 = 11 instructions.
    expect_added(before, 7 * 4 + 3 * 8 + 20, 11);
    EXPECT_EQ(m.pc(), START_SEQUENCE);
    // Three loads of 4 bytes and a call of 6 follow 0x02ADCA, so the return address is 0x02ADCA +
    // 18 = 0x02ADDC.
    EXPECT_EQ(m.read32(0x10F000 - 4), 0x02ADDCu);
    GameMachine v;
    v.patch_rom(0x02ADBC, std::vector<uint16_t>(7, 0x4E71));
    v.a(7) = 0x10F000;
    expect_verified_block(v, 0x02ADBC);
}

}  // namespace
