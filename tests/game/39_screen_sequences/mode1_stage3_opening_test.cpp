// Mode-1 sequence, the opening of stage 3: the set-up with palette set 3 and six claims, the latch
// of display slots 0 and 1, phase $0301 with its child, six sequences and 15-pass wait, phase
// $0302 with the scroll hold at -96.0 and the child's signal $FCFE, and the entries that lie
// inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/stage2_end_stage3_services.h"

namespace {

using namespace mode1_services;

// Most of these addresses are values of the task's handler field, run by a pass. REGISTER_FADES,
// CLEAR_SCROLL_AND_FADE and START_SCENE_SET_3 are entered by a direct call instead, so the tests
// can check what each leaves in the registers.
constexpr uint32_t STAGE3_SETUP = 0x01D62C, STAGE3_LATCH = 0x01D6A8, PHASE_0301 = 0x01D6C8;
constexpr uint32_t PHASE_0301_WAIT = 0x01D6F0, PHASE_0302 = 0x01D776, PHASE_0302_WATCH = 0x01D78A;
constexpr uint32_t PHASE_0303 = 0x01D80E, REGISTER_FADES = 0x01D702, CLEAR_SCROLL_AND_FADE = 0x01D7C8;
constexpr uint32_t START_SCENE_SET_3 = 0x01D646;
// Signed 16.16 fixed point: 0xFFA0 in the high word is -96, and 0xFFFF4000 is -0xC000 / 0x10000 =
// -0.75.
constexpr uint32_t MINUS_96 = 0xFFA00000, RATE = 0xFFFF4000;

// The order counts, because the recorded calls are compared as whole vectors. Claims, sequences
// and releases all walk the keys this way, so 0xAE is the key left in the registers at the end.
const std::vector<uint16_t> KEYS = {0xB7, 0xB8, 0xAB, 0xAC, 0xAD, 0xAE};

// Builds the expected log for one kind of call over the keys: 'c' claims a key with 0x0E, 's'
// starts a sequence with the key as both source arguments and 6 as the last, 'r' releases it.
// Another letter gives an empty list.
std::vector<PaletteCall> calls_of(char kind, const std::vector<uint16_t>& keys) {
    std::vector<PaletteCall> out;
    for (uint16_t k : keys) {
        if (kind == 'c') out.push_back({'c', k, 0x0E});
        if (kind == 's') out.push_back({'s', k, k, 6});
        if (kind == 'r') out.push_back({'r', k});
    }
    return out;
}

TEST(Mode1Stage3Opening, SetupClearsMasksLoadsSet3AndClaimsSixSlots) {
    SequenceTask t(STAGE3_SETUP);
    // Filled with ones first, so that the zeros expected below must have been written by the
    // handler.
    for (uint32_t at : {SLOT_MASK, SLOT_MASK_LATCHED, RASTER_SLOT_MASK, LIST_ENABLE}) t.m.write8(at, 0xFF);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + SEQ_STAGE), 3);
    for (uint32_t at : {SLOT_MASK, SLOT_MASK_LATCHED, RASTER_SLOT_MASK, LIST_ENABLE}) EXPECT_EQ(t.m.read8(at), 0);
    EXPECT_EQ(t.s.sets_loaded, std::vector<uint16_t>{3});
    // The palette set has to be loaded before the first claim.
    EXPECT_EQ(t.s.routines().front(), LOAD_PALETTE_SET);
    EXPECT_EQ(t.s.palette, calls_of('c', KEYS));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE3_LATCH);
}

TEST(Mode1Stage3Opening, StartSceneSet3AsSubroutineKeepsA4AndTheHandler) {
    // A marker that is none of the handler addresses: if the called routine stored a handler, the
    // last check would see it.
    SequenceTask t(0x12345678);
    t.m.a(4) = 0x100700;
    t.m.d(1) = 0xAAAA0000;
    t.m.d(2) = 0xBBBB0000;
    ASSERT_TRUE(t.m.call(START_SCENE_SET_3));
    EXPECT_EQ(t.s.palette, calls_of('c', KEYS));
    // The upper halves survive because only the low words are loaded: D1 ends with the last key,
    // D2 with the claim's second argument.
    EXPECT_EQ(t.m.d(1), 0xAAAA00AEu);
    EXPECT_EQ(t.m.d(2), 0xBBBB000Eu);
    EXPECT_EQ(t.m.a(4), 0x100700u);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), 0x12345678u);
}

TEST(Mode1Stage3Opening, LatchTakesSlots0And1AndKeepsBit7) {
    struct Case {
        uint8_t mask, latched, want_latched;
    };
    // The expected latch is (latched & 0x80) | (mask & 0x03). For mask 0x05 over latch 0xFE that
    // is 0x80 | 0x01 = 0x81. In the first case bit 7 of the mask is set but does not reach the
    // latch.
    for (const Case& c : {Case{0xFF, 0x00, 0x03}, Case{0x05, 0xFE, 0x81}, Case{0x0C, 0x7F, 0x00},
                          Case{0x02, 0x80, 0x82}}) {
        SCOPED_TRACE(c.mask);
        SequenceTask t(STAGE3_LATCH);
        t.m.write8(SLOT_MASK, c.mask);
        t.m.write8(SLOT_MASK_LATCHED, c.latched);
        t.pass();
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), c.want_latched);
        EXPECT_EQ(t.m.read8(SLOT_MASK), c.mask | 0x80);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0301);
    }
}

TEST(Mode1Stage3Opening, Phase0301CreatesTheChildStartsSixSequencesAndWaits15Passes) {
    SequenceTask t(PHASE_0301);
    t.pass();
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0);
    EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0301);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01E744, 0x9010, TASK}}));
    EXPECT_EQ(t.s.palette, calls_of('s', KEYS));
    // The count of 15 is stored and stepped once in this same pass, as the handler runs on into
    // the wait.
    EXPECT_EQ(t.countdown(), 14);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0301_WAIT);
    // Fourteen passes bring 14 down to 0, and the fifteenth borrows, leaving 0xFFFF since no new
    // count is stored.
    EXPECT_EQ(t.passes_until_handler_leaves(100), 15);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0302);
    EXPECT_EQ(t.countdown(), 0xFFFF);
}

// Only the unsigned borrow ends the wait: 1 and $8000 (a signed overflow) step without it.
TEST(Mode1Stage3Opening, Phase0301WaitEndsOnlyOnTheBorrow) {
    for (uint16_t count : {uint16_t{1}, uint16_t{0x8000}}) {
        SCOPED_TRACE(count);
        SequenceTask t(PHASE_0301_WAIT);
        t.m.write16(TASK + COUNTDOWN, count);
        t.pass();
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0301_WAIT);
        EXPECT_EQ(t.countdown(), count - 1);
    }
}

TEST(Mode1Stage3Opening, RegisterScenefadesLeavesCount15AndTheLastKey) {
    SequenceTask t(0x12345678);
    t.m.d(0) = 0x11110000;
    t.m.d(1) = 0x22220000;
    t.m.d(2) = 0x33330000;
    ASSERT_TRUE(t.m.call(REGISTER_FADES));
    EXPECT_EQ(t.s.palette, calls_of('s', KEYS));
    // Called on its own, the routine returns before the wait, so the count is still 15 here and
    // not 14.
    EXPECT_EQ(t.countdown(), 15);
    EXPECT_EQ(t.m.d(0), 0x111100AEu);
    EXPECT_EQ(t.m.d(1), 0x22220006u);
    EXPECT_EQ(t.m.d(2), 0x333300AEu);
}

// The hold of scene_scroll_a at -96.0, in the pass of $01D776 itself and later.
TEST(Mode1Stage3Opening, ScrollHoldAtMinus96) {
    struct Case {
        uint32_t scroll_a;
        bool held;
    };
    // The comparison is signed and includes the limit: 0x80000000 lies far below -96.0 and is
    // held, 0x7FFFFFFF is positive and is not. One unit below the limit is pulled back to exactly
    // -96.0.
    for (const Case& c : {Case{0x00000000, false}, Case{MINUS_96 + 1, false}, Case{MINUS_96, true},
                          Case{MINUS_96 - 1, true}, Case{0x80000000, true}, Case{0x7FFFFFFF, false}}) {
        SCOPED_TRACE(c.scroll_a);
        SequenceTask t(PHASE_0302);
        t.m.write32(SCROLL_A, c.scroll_a);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + SEQ_PHASE), 0x0302);
        // The phase stores the rate first and the hold then clears it within the same pass, so a
        // scroll already at the limit never leaves this pass with a rate.
        EXPECT_EQ(t.m.read32(SCROLL_RATE), c.held ? 0u : RATE);
        EXPECT_EQ(t.m.read32(SCROLL_A), c.held ? MINUS_96 : c.scroll_a);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0302_WATCH);
        EXPECT_TRUE(t.s.palette.empty());

        // The watch handler on a later pass, with the rate set again.
        t.m.write32(SCROLL_RATE, RATE);
        // The scroll was left exactly at the limit, which still counts as reached, so the rate is
        // cleared again.
        t.pass();
        EXPECT_EQ(t.m.read32(SCROLL_RATE), c.held ? 0u : RATE);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0302_WATCH);
    }
}

TEST(Mode1Stage3Opening, SignalFCFEEndsPhase0302) {
    struct Case {
        uint32_t handler;
        uint16_t signal;
        bool ends;
    };
    // The first case shows the signal being taken in the pass that opens the phase. The whole word
    // must match: 0xFCFF differs in one bit and is ignored.
    for (const Case& c : {Case{PHASE_0302, 0xFCFE, true}, Case{PHASE_0302_WATCH, 0xFCFE, true},
                          Case{PHASE_0302_WATCH, 0xFCFF, false}, Case{PHASE_0302_WATCH, 0xFEFE, false}}) {
        SCOPED_TRACE(c.signal);
        SequenceTask t(c.handler);
        // 16.0 is above the limit, so the hold cannot be what clears the rate in the cases that
        // end.
        t.m.write32(SCROLL_A, 0x00100000);
        t.m.write32(SCROLL_RATE, RATE);
        t.m.write16(TASK + SEQ_SIGNAL, c.signal);
        t.pass();
        if (c.ends) {
            EXPECT_EQ(t.m.read32(SCROLL_A), 0u);
            EXPECT_EQ(t.m.read32(SCROLL_RATE), 0u);
            EXPECT_EQ(t.s.palette, calls_of('r', KEYS));
            EXPECT_EQ(t.s.removals, (std::vector<Removal>{{0x9000, 0x9FFF}}));
            // The removal of the children comes after the last palette release.
            EXPECT_EQ(t.s.routines().back(), REQUEST_REMOVAL);
            EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0303);
        } else {
            EXPECT_EQ(t.m.read32(SCROLL_A), 0x00100000u);
            EXPECT_EQ(t.m.read32(SCROLL_RATE), RATE);
            EXPECT_TRUE(t.s.routines().empty());
            EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0302_WATCH);
        }
        EXPECT_EQ(t.m.read16(TASK + SEQ_SIGNAL), c.signal);
    }
}

TEST(Mode1Stage3Opening, ClearSceneScrollAndFadeAsSubroutine) {
    SequenceTask t(0x12345678);
    t.m.write32(SCROLL_A, MINUS_96);
    t.m.write32(SCROLL_RATE, RATE);
    t.m.d(0) = 0x77770000;
    ASSERT_TRUE(t.m.call(CLEAR_SCROLL_AND_FADE));
    EXPECT_EQ(t.m.read32(SCROLL_A), 0u);
    EXPECT_EQ(t.m.read32(SCROLL_RATE), 0u);
    EXPECT_EQ(t.s.palette, calls_of('r', KEYS));
    EXPECT_EQ(t.m.d(0), 0x777700AEu);
    // The removal of the children belongs to the phase's ending, not to this routine.
    EXPECT_TRUE(t.s.removals.empty());
}

// Entries inside instructions: what they write and which keys they still reach.
TEST(Mode1Stage3Opening, EntriesInsideInstructions) {
    {
        SequenceTask t(0x12345678);
        t.m.d(7) = 0x00000001;
        ASSERT_TRUE(t.m.call(0x01D678));  // ORI.B #$FE,D7, then the claims of $AC, $AD, $AE
        EXPECT_EQ(t.m.d(7) & 0xFF, 0xFFu);
        EXPECT_EQ(t.s.palette, calls_of('c', {0xAC, 0xAD, 0xAE}));
    }
    {
        SequenceTask t(0x12345678);
        // $100100 + $4EB9 is $104FB9, an odd address; the long is expected at the even address
        // just below it.
        t.m.a(4) = 0x100100;  // A4 + $4EB9: the long at $104FB8-$104FBB
        t.m.write32(0x104FB8, 0x00010000);
        t.m.d(7) = 0;
        ASSERT_TRUE(t.m.call(0x01D67E));
        EXPECT_EQ(t.m.read32(0x104FB8), 0x343D000Eu);
        EXPECT_EQ(t.m.d(7) & 0xFF, 0xFEu);
        EXPECT_EQ(t.s.palette, calls_of('c', {0xAD, 0xAE}));
    }
    {
        SequenceTask t(0x12345678);
        const uint32_t sp = t.m.a(7);
        // The index is the sign-extended low word, so the 1 in the upper half must have no effect.
        // The call pushes a 4-byte return address, which puts the target at sp + 40.
        t.m.d(3) = 0x0001FFF0;  // D3.w = -16: the long at A7 - 4 + 60 - 16 after the call's push
        t.m.d(6) = 0x00000002;
        t.m.d(7) = 0x00000001;
        const uint32_t target = sp - 4 + 60 - 16;
        t.m.write32(target, 0x80000000);
        ASSERT_TRUE(t.m.call(0x01D704));
        // The top bit seeded above is still set in the result, as an OR into memory leaves it. The
        // key 0xB7 ends up in this long and its sequence is not started, so the list below begins
        // at 0xB8.
        EXPECT_EQ(t.m.read32(target), 0xB43C00B7u);
        EXPECT_EQ(t.m.d(6) & 0xFF, 0xBBu);
        EXPECT_EQ(t.m.d(7) & 0xFF, 0xBFu);
        EXPECT_EQ(t.s.palette, calls_of('s', {0xB8, 0xAB, 0xAC, 0xAD, 0xAE}));
        EXPECT_EQ(t.countdown(), 15);
    }
    {
        SequenceTask t(0x01D6B8);  // ADDA.L -(A3),A0; mask bit 7; handler store
        // The predecrement takes 4 off A3 before the read, so the long comes from $100900 and A0
        // grows by 0x100.
        t.m.a(3) = 0x100904;
        t.m.write32(0x100900, 0x00000100);
        t.m.a(0) = 0x100000;
        t.m.write8(SLOT_MASK, 0x01);
        t.m.write8(SLOT_MASK_LATCHED, 0x40);
        t.pass();
        EXPECT_EQ(t.m.a(3), 0x100900u);
        EXPECT_EQ(t.m.a(0), 0x100100u);
        EXPECT_EQ(t.m.read8(SLOT_MASK), 0x81);
        // The latch keeps its value because this entry lies past the latching step.
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x40);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PHASE_0301);
    }
    {
        SequenceTask t(0x12345678);
        t.m.d(7) = 0x00000003;
        ASSERT_TRUE(t.m.call(0x01D7F4));  // ORI.B #$4C,D7, then the releases of $AD and $AE
        EXPECT_EQ(t.m.d(7) & 0xFF, 0x4Fu);
        EXPECT_EQ(t.s.palette, calls_of('r', {0xAD, 0xAE}));
    }
    for (uint32_t entry : {0x01D7FCu, 0x01D806u}) {  // the release of the key found in D0
        SCOPED_TRACE(entry);
        SequenceTask t(0x12345678);
        // 0xC7 is not one of the scene's keys, so its release shows that D0 was used as found. The
        // first entry then goes on to load and release 0xAE; the second is the last release and
        // returns.
        t.m.d(0) = 0x000000C7;
        ASSERT_TRUE(t.m.call(entry));
        std::vector<PaletteCall> want = {{'r', 0xC7}};
        if (entry == 0x01D7FC) want.push_back({'r', 0xAE});
        EXPECT_EQ(t.s.palette, want);
    }
    {
        SequenceTask t(0x01D62A);  // the lone RTS
        t.pass();
        // Nothing is stored, so the task would enter the same address again on its next pass.
        EXPECT_EQ(t.m.read32(TASK + HANDLER), 0x01D62Au);
        EXPECT_TRUE(t.s.routines().empty());
    }
}

}  // namespace
