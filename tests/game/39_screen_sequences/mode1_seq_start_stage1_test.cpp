// Mode-1 sequence start and stage 1: the whole stage pass by pass, the two signal watches, the
// region's opening sound, the display-slot masks, empty countdowns and the entries that no
// handler stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/mode1_seq_start_services.h"

namespace {

using namespace mode1_seq_start;

constexpr uint32_t START = 0x01CE04, FIRST = 0x01CE18, LATCH_CLEAR = 0x01CE66, PHASE_0102 = 0x01CF02;
constexpr uint32_t WATCH_FEFE = 0x01CF4E, PHASE_0102_END = 0x01CF68, PHASE_0104 = 0x01CFAE;
constexpr uint32_t PHASE_0105 = 0x01D04E, PHASE_0105_WAIT = 0x01D0DC, PHASE_0106 = 0x01D0EE;
constexpr uint32_t WATCH_FEFA = 0x01D112, PHASE_0106_WAIT = 0x01D136, STAGE1_END = 0x01D16A;
constexpr uint32_t STAGE2 = 0x01D1C8;

TEST(Mode1SeqStart, CreatesTheSequenceTaskUnderTheCaller) {
    SequenceTask t(0);
    t.m.d(7) = 0xABCD0000;
    ASSERT_TRUE(t.m.call(START));
    EXPECT_EQ(t.s.take(), std::vector<Event>{create(FIRST, 0x8000)});
    EXPECT_EQ(t.m.d(7) >> 16, 0xABCDu);  // only D7.w holds the priority
}

// Every pass of stage 1 that does something, with the region 0 sound and no signal.
TEST(Mode1SeqStage1, RunsItsPhasesAtTheirPasses) {
    SequenceTask t(FIRST);
    const auto E = [](std::initializer_list<Event> e) { return std::vector<Event>(e); };
    const std::vector<Milestone> want = {
        {1, 0x01CE32, 0, 0, 0, E({create(0x01D9D2, 0x8001)})},
        {2, LATCH_CLEAR, 0, 0xFB, 0, E({load_set(1), claim(0xC2, 0x0E)})},
        {3, 0x01CE80, 0, 0xFB, 0, {}},
        {4, 0x01CEC6, 0x0101, 0xFB, 0,
         E({create(0x01DBA6, 0x9010), create(0x01DC12, 0x9020), create(0x01DD7A, 0x9030)})},
        {5, PHASE_0102, 0x0101, 7, 0, E({sound(0x21), sequence(0xC2, 0xC2, 6)})},
        {96, WATCH_FEFE, 0x0102, 7, 0, E({create(0x01DF02, 0x9040), create(0x01DF7A, 0x9041), sound(0x18B9)})},
        {337, PHASE_0104, 0x0102, 7, 0, E({release(0xC2), removal(0x9000, 0x9FFF)})},
        {338, PHASE_0105, 0x0104, 7, 0,
         E({claim(0xC1, 0x0E), claim(0xC3, 0xC3), claim(0xD5, 0xD5), claim(0xD6, 0xD6), claim(0xB0, 0xB0),
            claim(0xB1, 0xB1), create(0x01E034, 0x9011), create(0x01E066, 0x9012), create(0x01E128, 0x9020)})},
        {339, PHASE_0105_WAIT, 0x0105, 7, 0,
         E({sequence(0xC3, 0x0E, 8), sequence(0xB0, 0x0E, 8), sequence(0xB1, 0x0E, 8), sequence(0xD5, 0x0E, 8),
            sequence(0xD6, 0x0E, 8), sound(0x18B9)})},
        {439, PHASE_0106, 0x0105, 7, 0, {}},
        {440, WATCH_FEFA, 0x0106, 7, 0, E({sequence(0xC1, 0xC1, 6)})},
        {650, STAGE1_END, 0x0106, 7, 0, E({sequence(0xC1, 0x0E, 5), sound(0xF3)})},
        {711, 0x01D1A2, 0x0107, 0xFB, 0, E({removal(0x9000, 0x9FFF), raster_reset()})},
        {712, STAGE2, 0x0107, 0xFB, 0, E({release(0xC1), release(0xC3), release(0xB0)})},
    };
    const std::vector<Milestone> got = run_to(t, STAGE2);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]);
    EXPECT_EQ(t.m.read16(TASK + SEQ_STAGE), 1);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
}

TEST(Mode1SeqStage1, OpeningSoundFollowsTheRegion) {
    for (const auto& [region, command] : {std::pair<uint8_t, uint16_t>{0, 0x21}, {1, 0x3E}, {0x80, 0x3E}}) {
        SCOPED_TRACE(region);
        SequenceTask t(0x01CEC6);
        t.m.write8(REGION_CODE, region);
        t.pass();
        EXPECT_EQ(t.s.take().front(), sound(command));
        EXPECT_EQ(t.countdown(), 90);
    }
}

// $FB is always stored with a request to take it; 7 is stored without one.
TEST(Mode1SeqStage1, ScreenStatesAndRequests) {
    struct Case {
        uint32_t handler;
        uint8_t state, request;
    };
    for (const Case& c : {Case{0x01CE32, 0xFB, 0xFF}, Case{0x01CEC6, 7, 0}, Case{PHASE_0105, 7, 0},
                          Case{STAGE1_END, 0xFB, 0xFF}}) {
        SCOPED_TRACE(c.handler);
        SequenceTask t(c.handler);
        t.pass();
        EXPECT_EQ(t.m.read8(SCREEN_STATE), c.state);
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), c.request);
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST - 1), 0);
    }
}

// A signal adds its sounds and ends the watch; it never shortens the phase. The other watch's
// value is not recognised.
TEST(Mode1SeqStage1, SignalWatches) {
    struct Case {
        uint32_t handler;
        uint16_t countdown;
        uint16_t signal;
        std::vector<Event> first_pass;
        uint32_t after_first;
        uint32_t end;
    };
    const std::vector<Case> cases = {
        {WATCH_FEFE, 240, 0, {}, WATCH_FEFE, PHASE_0104},
        {WATCH_FEFE, 240, 0xFEFE, {sound(0x14B9)}, PHASE_0102_END, PHASE_0104},
        {WATCH_FEFE, 240, 0xFEFA, {}, WATCH_FEFE, PHASE_0104},
        {PHASE_0106, 0, 0, {sequence(0xC1, 0xC1, 6)}, WATCH_FEFA, STAGE1_END},
        {PHASE_0106, 0, 0xFEFA, {sequence(0xC1, 0xC1, 6), sound(0x14B9), sound(0x18BA)}, PHASE_0106_WAIT,
         STAGE1_END},
        {PHASE_0106, 0, 0xFEFE, {sequence(0xC1, 0xC1, 6)}, WATCH_FEFA, STAGE1_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " signal " << c.signal);
        SequenceTask t(c.handler);
        t.m.write16(TASK + COUNTDOWN, c.countdown);
        t.m.write16(TASK + SEQ_SIGNAL, c.signal);
        t.pass();
        EXPECT_EQ(t.s.take(), c.first_pass);
        EXPECT_EQ(t.handler(), c.after_first);
        // 241 passes from the count of 240; 211 from $01D0EE (which sets 210 and steps once).
        EXPECT_EQ(1 + passes_to(t, c.end), c.handler == WATCH_FEFE ? 241 : 211);
        EXPECT_EQ(t.m.read16(TASK + SEQ_SIGNAL), c.signal);  // nothing clears it
    }
}

// A signal stored after the watch has moved on is never seen.
TEST(Mode1SeqStage1, LateSignalIsIgnored) {
    SequenceTask t(PHASE_0106_WAIT);
    t.m.write16(TASK + COUNTDOWN, 3);
    t.m.write16(TASK + SEQ_SIGNAL, 0xFEFA);
    for (int i = 0; i < 4; ++i) t.pass();
    EXPECT_EQ(t.s.take(), (std::vector<Event>{sequence(0xC1, 0x0E, 5), sound(0xF3)}));
}

TEST(Mode1SeqStage1, DisplaySlotMasks) {
    SequenceTask t(LATCH_CLEAR);
    t.m.write8(DISPLAY_SLOT_MASK, 0x16);
    t.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xFF);
    t.m.d(0) = 0x12345678;
    t.pass();
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x96);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0);
    EXPECT_EQ(t.m.d(0), 0x12340000u);

    t.m.write32(TASK + HANDLER, PHASE_0104);
    t.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xFF);
    t.m.write8(DISPLAY_LIST_ENABLE, 0xFF);
    t.pass();
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0);
    EXPECT_EQ(t.m.read8(DISPLAY_LIST_ENABLE), 0);

    // Phase $0105 shows slots 1 and 2 only, whatever else the mask holds.
    for (const auto& [mask, latched] : {std::pair<uint8_t, uint8_t>{0x96, 0x06}, {0xFF, 0x06}, {0x89, 0x00}}) {
        t.m.write32(TASK + HANDLER, PHASE_0105);
        t.m.write8(DISPLAY_SLOT_MASK, mask);
        t.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xFF);
        t.m.write8(RASTER_SLOT_MASK, static_cast<uint8_t>(mask ^ 0x5A));
        t.pass();
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK_LATCHED), latched) << unsigned{mask};
        EXPECT_EQ(t.m.read8(DISPLAY_LIST_ENABLE), mask ^ 0x5A);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), mask);
    }
}

// An empty countdown borrows at once and leaves $FFFF unless the handler stores a new count.
TEST(Mode1SeqStage1, EmptyCountdownBorrowsAtOnce) {
    struct Case {
        uint32_t handler, next;
        uint16_t left;
    };
    for (const Case& c : {Case{PHASE_0102, WATCH_FEFE, 240}, Case{PHASE_0102_END, PHASE_0104, 0xFFFF},
                          Case{PHASE_0105_WAIT, PHASE_0106, 0xFFFF}, Case{PHASE_0106_WAIT, STAGE1_END, 60},
                          Case{STAGE1_END, 0x01D1A2, 0xFFFF}}) {
        SCOPED_TRACE(c.handler);
        SequenceTask t(c.handler);
        t.pass();
        EXPECT_EQ(t.handler(), c.next);
        EXPECT_EQ(t.countdown(), c.left);
    }
}

// Only the borrow ends a count: 1 and the counts with the sign bit set step without it.
TEST(Mode1SeqStage1, CountsWithTheSignBitGoOn) {
    for (uint32_t handler : {PHASE_0102, PHASE_0102_END, PHASE_0105_WAIT, PHASE_0106_WAIT, STAGE1_END})
        expect_wait_goes_on_without_a_borrow(handler);
}

TEST(Mode1SeqStage1, EntriesNoHandlerStores) {
    {  // $01D030: the create step without its A6 load
        SequenceTask t(0);
        t.m.a(6) = 0x012346;
        ASSERT_TRUE(t.m.call(0x01D030));
        EXPECT_EQ(t.s.take(), std::vector<Event>{create(0x012346, 0x9020)});
        EXPECT_EQ(t.handler(), PHASE_0105);
    }
    {  // $01D040: ADDA.L -(A3),A0, then the list enable cleared
        SequenceTask t(0);
        t.m.a(3) = 0x100104;
        t.m.write32(0x100100, 0x00001000);
        t.m.a(0) = 0x200;
        t.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0x55);
        t.m.write8(DISPLAY_LIST_ENABLE, 0x55);
        ASSERT_TRUE(t.m.call(0x01D040));
        EXPECT_EQ(t.m.a(3), 0x100100u);
        EXPECT_EQ(t.m.a(0), 0x1200u);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0x55);
        EXPECT_EQ(t.m.read8(DISPLAY_LIST_ENABLE), 0);
        EXPECT_EQ(t.handler(), PHASE_0105);
    }
    for (uint32_t entry : {0x01D0C0u, 0x01D100u}) {  // sequence calls with D0, D1, D2 as found
        SequenceTask t(0);
        t.m.d(0) = 0x11;
        t.m.d(1) = 0x22;
        t.m.d(2) = 0x33;
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.s.take().front(), sequence(0x11, 0x33, 0x22));
        EXPECT_EQ(t.handler(), entry == 0x01D0C0u ? PHASE_0105_WAIT : WATCH_FEFA);
        EXPECT_EQ(t.countdown(), entry == 0x01D0C0u ? 99 : 209);
    }
    {  // the return point $01D0B4 loads every register of its sequence call
        SequenceTask t(0);
        t.m.d(0) = 0x11;
        t.m.d(1) = 0x22;
        t.m.d(2) = 0x33;
        ASSERT_TRUE(t.m.call(0x01D0B4));
        EXPECT_EQ(t.s.take().front(), sequence(0xD6, 0x0E, 8));
    }
    {  // $01D12C: ORI.B #2,D7, then the end of the watch
        SequenceTask t(0);
        t.m.d(7) = 0x12345681;
        t.m.write16(TASK + COUNTDOWN, 5);
        ASSERT_TRUE(t.m.call(0x01D12C));
        EXPECT_EQ(t.m.d(7), 0x12345683u);
        EXPECT_EQ(t.handler(), PHASE_0106_WAIT);
        EXPECT_EQ(t.countdown(), 4);
        EXPECT_TRUE(t.s.take().empty());
    }
}

}  // namespace
