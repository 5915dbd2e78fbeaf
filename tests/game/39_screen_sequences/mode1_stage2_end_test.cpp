// Mode-1 sequence, the fourth scene of stage 2 and the end of stage 2: the latch of display
// slot 3, the claims and children of phase $0205, its three waits with their sequences and
// releases, the unused 120-pass way into the end, the end itself, and the entries that lie
// inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/stage2_end_stage3_services.h"

namespace {

using namespace mode1_services;

constexpr uint32_t LATCH_SLOT_3 = 0x01D44E, WAIT_A = 0x01D4C2, WAIT_B = 0x01D556, WAIT_C = 0x01D57E;
constexpr uint32_t ALT_SETUP = 0x01D5CA, ALT_START = 0x01D5D8, ALT_WAIT = 0x01D5DE;
constexpr uint32_t STAGE2_END = 0x01D5FE, STAGE3_SETUP = 0x01D62C;

TEST(Mode1Stage2End, LatchKeepsBit7AndTakesOnlySlot3) {
    struct Case {
        uint8_t mask, latched, want_latched;
    };
    for (const Case& c : {Case{0x0F, 0x00, 0x08}, Case{0x08, 0x87, 0x88}, Case{0xF7, 0x7F, 0x00},
                          Case{0x00, 0x80, 0x80}}) {
        SCOPED_TRACE(c.mask);
        SequenceTask t(LATCH_SLOT_3);
        t.m.write8(SLOT_MASK, c.mask);
        t.m.write8(SLOT_MASK_LATCHED, c.latched);
        t.pass();
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), c.want_latched);
        EXPECT_EQ(t.m.read8(SLOT_MASK), c.mask | 0x80);
    }
}

// The scene from its first handler to the end of stage 2, pass by pass.
TEST(Mode1Stage2End, Phase0205RunsItsWaitsAndEndsStage2) {
    SequenceTask t(LATCH_SLOT_3);
    t.m.write16(TASK + SEQ_SIGNAL, 0x1234);
    t.pass();
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{'c', 0xA5, 0xA5}, {'c', 0xB5, 0xB5},
                                                       {'c', 0xB6, 0xB6}, {'c', 0xC1, 0x0E}}));
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0205);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01E422, 0x9000, TASK}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), WAIT_A);
    EXPECT_EQ(t.countdown(), 149);

    // Borrow on the 150th pass after the scene's first.
    t.s.palette.clear();
    EXPECT_EQ(t.passes_until_handler_leaves(400), 150);
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{'s', 0xA5, 0x0E, 7}, {'s', 0xB5, 0x0E, 7},
                                                       {'s', 0xB6, 0x0E, 7}, {'s', 0xC1, 0xC1, 7}}));
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01E422, 0x9000, TASK},
                                                 {0x01E6C2, 0x9011, TASK},
                                                 {0x01E6E4, 0x9012, TASK},
                                                 {0x01E706, 0x9012, TASK}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), WAIT_B);
    EXPECT_EQ(t.countdown(), 239);

    t.s.palette.clear();
    EXPECT_EQ(t.passes_until_handler_leaves(400), 240);
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{'s', 0xC1, 0x0E, 6}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), WAIT_C);
    EXPECT_EQ(t.countdown(), 89);

    t.s.palette.clear();
    EXPECT_TRUE(t.s.removals.empty());
    EXPECT_EQ(t.passes_until_handler_leaves(400), 90);
    // $A5 stays claimed.
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{'r', 0xB5}, {'r', 0xB6}, {'r', 0xC1}}));
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x90FF}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE2_END);

    t.s.palette.clear();
    t.m.write8(SCREEN_STATE, 7);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x020F);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x90FF}, {0x9000, 0x9FFF}}));
    EXPECT_EQ(t.s.raster_resets, 1);
    EXPECT_EQ(t.s.routines().back(), RESET_RASTER);
    EXPECT_TRUE(t.s.palette.empty());
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE3_SETUP);
    EXPECT_EQ(t.m.read16(TASK + SEQ_SIGNAL), 0x1234);
}

// A countdown of 0 gives the borrow at once and leaves $FFFF until the next count is stored.
TEST(Mode1Stage2End, ZeroCountdownBorrowsAtOnce) {
    struct Case {
        uint32_t handler, next;
        uint16_t count_after;
    };
    for (const Case& c : {Case{WAIT_A, WAIT_B, 239}, Case{WAIT_B, WAIT_C, 89},
                          Case{WAIT_C, STAGE2_END, 0xFFFF}}) {
        SCOPED_TRACE(c.handler);
        SequenceTask t(c.handler);
        t.m.write16(TASK + COUNTDOWN, 0);
        t.pass();
        EXPECT_EQ(t.m.read32(TASK + HANDLER), c.next);
        EXPECT_EQ(t.countdown(), c.count_after);
    }
}

// Only the unsigned borrow ends a wait: 1 and $8000 (a signed overflow) step without it.
TEST(Mode1Stage2End, WaitsEndOnlyOnTheBorrow) {
    for (uint32_t handler : {WAIT_A, WAIT_B, WAIT_C, ALT_WAIT}) {
        for (uint16_t count : {uint16_t{1}, uint16_t{0x8000}}) {
            SCOPED_TRACE(count);
            SequenceTask t(handler);
            t.m.write16(TASK + COUNTDOWN, count);
            t.pass();
            EXPECT_EQ(t.m.read32(TASK + HANDLER), handler);
            EXPECT_EQ(t.countdown(), count - 1);
            EXPECT_TRUE(t.s.routines().empty());
        }
    }
}

TEST(Mode1Stage2End, AlternativeWayWaits120PassesThenRemovesAllChildren) {
    SequenceTask t(ALT_SETUP);
    t.pass();
    EXPECT_EQ(t.countdown(), 120);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), ALT_START);
    t.pass();
    EXPECT_EQ(t.countdown(), 119);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), ALT_WAIT);
    EXPECT_EQ(t.passes_until_handler_leaves(400), 120);
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE2_END);
}

TEST(Mode1Stage2End, AlternativeStartWithZeroCountRemovesInTheSamePass) {
    SequenceTask t(ALT_START);
    t.m.write16(TASK + COUNTDOWN, 0);
    t.pass();
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE2_END);
    EXPECT_EQ(t.countdown(), 0xFFFF);
}

// $01D602: the phase store's third word as ORI.L to D4, then a MULS; the request byte and the
// rest of the end without the screen state.
TEST(Mode1Stage2End, EntryInsidePhaseStoreSkipsTheScreenState) {
    SequenceTask t(0x01D602);
    t.m.d(4) = 0x00000001;
    t.m.d(0) = 0xABCD0003;
    t.m.a(1) = 0x100800;
    t.m.write16(0x100800, 0xFFFE);  // -2 x 3 = -6
    t.m.write8(SCREEN_STATE, 0x55);
    t.m.write16(TASK + SEQ_PHASE, 0x0205);
    t.pass();
    EXPECT_EQ(t.m.d(4), 0x1B7C00FBu);
    EXPECT_EQ(t.m.d(0), 0xFFFF9000u);
    EXPECT_EQ(t.m.a(1), 0x100802u);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0x55);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0205);
    EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
    EXPECT_EQ(t.s.raster_resets, 1);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE3_SETUP);
}

// $01D622: ASL.W D0,D4 taken from the reset call's address word, then the handler store.
TEST(Mode1Stage2End, EntryInsideResetCallShiftsD4) {
    struct Case {
        uint32_t d0, d4, want_d4;
        uint8_t x_before, want_x;
    };
    for (const Case& c : {Case{0, 0x1234ABCD, 0x1234ABCD, 1, 1}, Case{0, 0x1234ABCD, 0x1234ABCD, 0, 0},
                          Case{1, 0x00008001, 0x00000002, 0, 1}, Case{16, 0x5555C001, 0x55550000, 0, 1},
                          Case{16, 0x00000002, 0x00000000, 1, 0}, Case{17, 0x0000FFFF, 0x00000000, 1, 0},
                          Case{0x40 + 4, 0x00001001, 0x00000010, 0, 1}}) {
        SCOPED_TRACE(c.d0);
        SequenceTask t(0x01D622);
        t.m.d(0) = c.d0;
        t.m.d(4) = c.d4;
        set_ccr(t.m, static_cast<uint8_t>(c.x_before << 4 | 0x0F));
        t.pass();
        EXPECT_EQ(t.m.d(4), c.want_d4);
        EXPECT_EQ(ccr(), c.want_x << 4);  // the handler store clears N, Z, V, C
        EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE3_SETUP);
    }
}

// The entries inside call instructions: their stores, ORs and where they rejoin.
TEST(Mode1Stage2End, EntriesInsideCallsRejoinTheCode) {
    {
        SequenceTask t(0x01D5F4);  // MOVE.B -(A2),$28BC(A1); ORI.B #$FE,D1; RTS
        t.m.a(2) = 0x100901;
        t.m.write8(0x100900, 0x9C);
        t.m.a(1) = 0x100000;
        t.m.d(1) = 0x12345601;
        t.pass();
        EXPECT_EQ(t.m.a(2), 0x100900u);
        EXPECT_EQ(t.m.read8(0x1028BC), 0x9C);
        EXPECT_EQ(t.m.d(1), 0x123456FFu);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), 0x01D5F4u);
        EXPECT_TRUE(t.s.routines().empty());
    }
    {
        SequenceTask t(0x01D61C);  // MOVE.B -(A2),$4EB9(A1); ORI.B #$64,D0; handler store
        t.m.a(2) = 0x100A11;
        t.m.write8(0x100A10, 0x3E);
        t.m.a(1) = 0x101000;
        t.m.d(0) = 0x00000081;
        t.pass();
        EXPECT_EQ(t.m.read8(0x105EB9), 0x3E);
        EXPECT_EQ(t.m.d(0), 0x000000E5u);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE3_SETUP);
        EXPECT_EQ(t.s.raster_resets, 0);
    }
    {
        SequenceTask t(0x01D620);  // ORI.B #$64,D0; handler store
        t.m.d(0) = 0xFFFF0002;
        t.pass();
        EXPECT_EQ(t.m.d(0), 0xFFFF0066u);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE3_SETUP);
    }
    {
        SequenceTask t(0x01D626);  // ORI.B #$2C,D1; RTS, the handler left alone
        t.m.d(1) = 0x00000080;
        t.pass();
        EXPECT_EQ(t.m.d(1), 0x000000ACu);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), 0x01D626u);
    }
}

}  // namespace
