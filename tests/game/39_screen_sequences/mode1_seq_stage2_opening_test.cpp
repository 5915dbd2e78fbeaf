// Mode-1 sequence, first half of stage 2: the three scenes pass by pass, the display-slot latch
// of each scene, empty countdowns and the entries that no handler stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/mode1_seq_start_services.h"

namespace {

using namespace mode1_seq_start;

constexpr uint32_t STAGE2 = 0x01D1C8, LATCH_SLOT_0 = 0x01D22E, PHASE_0201 = 0x01D24E;
constexpr uint32_t PHASE_0201_WAIT = 0x01D2AE, PHASE_0201_RELEASE = 0x01D2E8, PHASE_0202 = 0x01D322;
constexpr uint32_t PHASE_0202_WAIT = 0x01D334, PHASE_0203 = 0x01D35A, PHASE_0203_WAIT = 0x01D396;
constexpr uint32_t LATCH_SLOTS_0_1 = 0x01D3BC, PHASE_0204_START = 0x01D40A, PHASE_0204_WAIT = 0x01D42E;
constexpr uint32_t STAGE2_SECOND_HALF = 0x01D44E;

TEST(Mode1SeqStage2Opening, RunsItsScenesAtTheirPasses) {
    SequenceTask t(STAGE2);
    for (uint32_t at : {DISPLAY_SLOT_MASK, DISPLAY_SLOT_MASK_LATCHED, RASTER_SLOT_MASK, DISPLAY_LIST_ENABLE})
        t.m.write8(at, 0x7F);
    t.m.write16(TASK + SEQ_PHASE, 0x0107);
    const auto E = [](std::initializer_list<Event> e) { return std::vector<Event>(e); };
    const std::vector<Milestone> want = {
        {1, LATCH_SLOT_0, 0x0107, 0xFB, 0,
         E({load_set(2), claim(0xB4, 0x0E), claim(0xBC, 0x0E), claim(0xB2, 0x0E), claim(0xCC, 0x0E)})},
        {2, PHASE_0201, 0x0107, 0xFB, 0, {}},
        {3, PHASE_0201_WAIT, 0x0201, 7, 0,
         E({create(0x01E19C, 0x9011), create(0x01E1E0, 0x9012), sequence(0xB4, 0xB4, 5),
            sequence(0xBC, 0xBC, 5)})},
        {33, PHASE_0201_RELEASE, 0x0201, 7, 0, E({sequence(0xB2, 0xB2, 5), sequence(0xCC, 0xCC, 5)})},
        {78, PHASE_0202, 0x0201, 7, 0, E({release(0xB4), release(0xBC), release(0xB2), release(0xCC)})},
        {79, PHASE_0202_WAIT, 0x0202, 7, 0, {}},
        {259, PHASE_0203, 0x0202, 7, 0xFDFE, E({removal(0x9000, 0x90FF)})},
        {260, PHASE_0203_WAIT, 0x0203, 7, 0xFDFE, E({create(0x01E214, 0x9011)})},
        {410, LATCH_SLOTS_0_1, 0x0203, 7, 0xFDFD, E({removal(0x9000, 0x90FF)})},
        {411, PHASE_0204_START, 0x0202, 7, 0xFDFD, E({create(0x01E24A, 0x9011), create(0x01E304, 0x9012)})},
        {471, PHASE_0204_WAIT, 0x0204, 7, 0xFDFD, {}},
        {591, STAGE2_SECOND_HALF, 0x0204, 7, 0xFDFD, E({removal(0x9000, 0x90FF)})},
    };
    std::vector<Milestone> got;
    // The masks as the first pass leaves them: both words cleared.
    t.pass();
    got.push_back({1, t.handler(), t.phase(), t.m.read8(SCREEN_STATE), t.m.read16(TASK + SEQ_SIGNAL), t.s.take()});
    EXPECT_EQ(t.m.read16(DISPLAY_SLOT_MASK), 0);
    EXPECT_EQ(t.m.read16(RASTER_SLOT_MASK), 0);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.m.read16(TASK + SEQ_STAGE), 2);
    // The raster long is written only when phase $0204 starts.
    int passes = 1;
    for (uint32_t until : {PHASE_0204_START, STAGE2_SECOND_HALF}) {
        EXPECT_EQ(t.m.read32(RASTER_LONG), 0u);
        for (Milestone s : run_to(t, until)) {
            s.pass += passes;
            got.push_back(s);
        }
        passes = got.back().pass;
    }
    EXPECT_EQ(t.m.read32(RASTER_LONG), 0xFFF00000u);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]);
}

// Each scene keeps bit 7 of the latch as it was, replaces its other bits by the scene's bits of
// display_slot_mask, and sets bit 7 of display_slot_mask.
TEST(Mode1SeqStage2Opening, SceneLatches) {
    struct Case {
        uint32_t handler;
        uint8_t mask, latched;
        uint8_t latched_after, mask_after;
    };
    for (const Case& c : {Case{LATCH_SLOT_0, 0x0F, 0xFE, 0x81, 0x8F}, Case{LATCH_SLOT_0, 0x0E, 0x7F, 0x00, 0x8E},
                          Case{PHASE_0203, 0x05, 0x00, 0x04, 0x85}, Case{PHASE_0203, 0xFB, 0xFF, 0x80, 0xFB},
                          Case{LATCH_SLOTS_0_1, 0x07, 0x80, 0x83, 0x87},
                          Case{LATCH_SLOTS_0_1, 0x84, 0x7F, 0x00, 0x84}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " mask " << unsigned{c.mask});
        SequenceTask t(c.handler);
        t.m.write8(DISPLAY_SLOT_MASK, c.mask);
        t.m.write8(DISPLAY_SLOT_MASK_LATCHED, c.latched);
        t.m.d(0) = 0xA5A5A5A5;
        t.pass();
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK_LATCHED), c.latched_after);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), c.mask_after);
        EXPECT_EQ(t.m.d(0) >> 16, 0xA5A5u);  // the mask goes through D0's low word only
    }
}

TEST(Mode1SeqStage2Opening, EmptyCountdownBorrowsAtOnce) {
    struct Case {
        uint32_t handler, next;
        uint16_t left;
    };
    for (const Case& c : {Case{PHASE_0201_WAIT, PHASE_0201_RELEASE, 44}, Case{PHASE_0201_RELEASE, PHASE_0202, 0xFFFF},
                          Case{PHASE_0202_WAIT, PHASE_0203, 0xFFFF}, Case{PHASE_0203_WAIT, LATCH_SLOTS_0_1, 0xFFFF},
                          Case{PHASE_0204_START, PHASE_0204_WAIT, 119},
                          Case{PHASE_0204_WAIT, STAGE2_SECOND_HALF, 0xFFFF}}) {
        SCOPED_TRACE(c.handler);
        SequenceTask t(c.handler);
        t.pass();
        EXPECT_EQ(t.handler(), c.next);
        EXPECT_EQ(t.countdown(), c.left);
    }
}

// Only the borrow ends a count: 1 and the counts with the sign bit set step without it.
TEST(Mode1SeqStage2Opening, CountsWithTheSignBitGoOn) {
    for (uint32_t handler :
         {PHASE_0201_WAIT, PHASE_0201_RELEASE, PHASE_0202_WAIT, PHASE_0203_WAIT, PHASE_0204_START, PHASE_0204_WAIT})
        expect_wait_goes_on_without_a_borrow(handler);
}

TEST(Mode1SeqStage2Opening, EntriesNoHandlerStores) {
    {  // $01D204: the second claim with D1 and D2 as found
        SequenceTask t(0);
        t.m.d(1) = 0x77;
        t.m.d(2) = 0x88;
        ASSERT_TRUE(t.m.call(0x01D204));
        EXPECT_EQ(t.s.take(), (std::vector<Event>{claim(0x77, 0x88), claim(0xB2, 0x0E), claim(0xCC, 0x0E)}));
        EXPECT_EQ(t.handler(), LATCH_SLOT_0);
    }
    {  // $01D22C: a lone RTS
        SequenceTask t(0x01234);
        ASSERT_TRUE(t.m.call(0x01D22C));
        EXPECT_EQ(t.handler(), 0x01234u);
    }
    {  // $01D304: MOVE.L A4,$303C(A7) and ORI.L #$4EB90007,76(A2,D2.L), then the last release
        SequenceTask t(0);
        t.m.a(7) = 0x108004;  // the call pushes its return address: A7 = $108000 at the entry
        t.m.a(2) = 0x100200;
        t.m.d(2) = 0x10;
        t.m.write32(0x10025C, 0x80000001);
        ASSERT_TRUE(t.m.call(0x01D304));
        EXPECT_EQ(t.m.read32(0x108000 + 0x303C), TASK);
        EXPECT_EQ(t.m.read32(0x10025C), 0xCEB90007u);
        EXPECT_EQ(t.s.take(), std::vector<Event>{release(0xCC)});
        EXPECT_EQ(t.handler(), PHASE_0202);
    }
    {  // $01D3C0: the AND of the latch with D0 as found
        SequenceTask t(0);
        t.m.d(0) = 0x1234560E;
        t.m.write8(DISPLAY_SLOT_MASK, 0x01);
        t.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0x80);
        ASSERT_TRUE(t.m.call(0x01D3C0));
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK_LATCHED), 0x82);
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x81);
        EXPECT_EQ(t.m.d(0), 0x12340002u);
        EXPECT_EQ(t.s.take(), (std::vector<Event>{create(0x01E24A, 0x9011), create(0x01E304, 0x9012)}));
        EXPECT_EQ(t.handler(), PHASE_0204_START);
        EXPECT_EQ(t.countdown(), 59);
        EXPECT_EQ(t.phase(), 0x0202);
    }
    {  // $01D404: the handler store, then the first wait
        SequenceTask t(0);
        t.m.write16(TASK + COUNTDOWN, 10);
        ASSERT_TRUE(t.m.call(0x01D404));
        EXPECT_EQ(t.handler(), PHASE_0204_START);
        EXPECT_EQ(t.countdown(), 9);
    }
    // $01D42C: ADD.B $536C(A6),D2 with its carry in X, then ORI.B #4,(A6), which keeps X.
    for (const auto& [d2, x] : {std::pair<uint32_t, uint8_t>{0xFF000010, 0}, {0xFF0000FE, 1}}) {
        SequenceTask t(0x01234);
        t.m.a(6) = 0x100300;
        t.m.write8(0x100300 + 0x536C, 0x05);
        t.m.write8(0x100300, 0x41);
        t.m.d(2) = d2;
        ASSERT_TRUE(t.m.call(0x01D42C));
        EXPECT_EQ(t.m.d(2), (d2 & 0xFFFFFF00) | ((d2 + 5) & 0xFF));
        EXPECT_EQ(t.m.read8(0x100300), 0x45);
        EXPECT_EQ(t.m.flag(FLAG_X), x);
        EXPECT_EQ(t.handler(), 0x01234u);
    }
    {  // $01D442: ORI.B #$62,D0, then the handler of the second half
        SequenceTask t(0);
        t.m.d(0) = 0x12345601;
        ASSERT_TRUE(t.m.call(0x01D442));
        EXPECT_EQ(t.m.d(0), 0x12345663u);
        EXPECT_EQ(t.handler(), STAGE2_SECOND_HALF);
        EXPECT_TRUE(t.s.take().empty());
    }
}

}  // namespace
