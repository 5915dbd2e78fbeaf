// Variant A of the animated piece sequence: the lead task picks the variant by region_code, creates
// three pieces, slides right to x 130, waits 30 passes, creates the final piece, waits 60 passes
// and queues three texts; the leftward piece stops at x 130, the vertical pieces at height 128
// exactly, and the final piece starts palette sequence 4 on key $BE.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/piece_sequence_a_services.h"

namespace {

using namespace stage_objects;
using continue_scene::CLAIM_PALETTE;
using continue_scene::PaletteCall;
using continue_scene::START_SEQUENCE;
using piece_sequence_a::PieceServices;
using piece_sequence_a::QueuedText;

// The long at the start of a task block is the address of the handler its next pass runs, so a
// test enters any state by writing that long and then checks the same long to see which state
// follows.
constexpr uint32_t LEAD = 0x100400, PIECE = 0x100500;
constexpr uint32_t REGION_CODE = 0x10FD83;
constexpr uint32_t LEAD_START = 0x01E9B6, LEAD_CREATE_CALL = 0x01E9EA, LEAD_MOVE = 0x01EA2A,
                   WAIT_FINAL_PIECE = 0x01EA5A, WAIT_TEXTS = 0x01EA8E, LEAD_IDLE = 0x01EAF0;
// Variant B's continuation after its first palette claim. The claim itself is still recorded
// before control gets here.
constexpr uint32_t VARIANT_B_GOES_ON = 0x01EC5A;
constexpr uint32_t LEFTWARD = 0x01EAFE, LEFTWARD_INSIDE_CALL = 0x01EB06, LEFTWARD_IDLE = 0x01EB42;
constexpr uint32_t DESCENDING = 0x01EB50, ASCENDING = 0x01EB7C, VERTICAL_MOVE = 0x01EBA4,
                   VERTICAL_IDLE = 0x01EBB8;
constexpr uint32_t FINAL_PIECE = 0x01EBC6, FINAL_SEQUENCE_CALL = 0x01EBEC, FINAL_IDLE = 0x01EBF8;

// Positions, heights and velocities are 16.16 longs: fixed(130) is $00820000. The cast comes
// before the shift so that the shift works on an unsigned value.
constexpr uint32_t fixed(int whole) { return static_cast<uint32_t>(whole) << 16; }

struct Sequence {
    GameMachine m;
    PieceServices s;
    bool reached_variant_b = false;

    Sequence() {
        s.install(m);
        // Replaces the rest of variant B with a flag, so a run that takes that branch ends here
        // with one claim recorded and no pieces created.
        m.stand_in(VARIANT_B_GOES_ON, [this](GameMachine&) { reached_variant_b = true; });
    }
    // Handlers find their block through A4, so it is loaded for each pass. The handler address is
    // read afresh as well, which means that a handler stored during one pass first runs in the
    // next. A failed ASSERT returns from this function only and the calling test goes on.
    void pass(uint32_t block) {
        m.a(4) = block;
        ASSERT_TRUE(m.call(m.read32(block)));
    }
    // Passes of the block while its handler stays `handler`; returns how many ran.
    int passes_while(uint32_t block, uint32_t handler, int limit = 400) {
        int n = 0;
        // The pass that replaces the handler is counted too. The limit ends the loop for a handler
        // that never changes, and the result is then the limit itself.
        while (m.read32(block) == handler && n < limit) {
            pass(block);
            ++n;
        }
        return n;
    }
};

TEST(PieceSequenceA, RegionCodeChoosesTheVariant) {
    struct Case {
        uint8_t region;
        bool variant_a;
    };
    // $80 and $02 are here so that a test of the sign bit, or of the value 1 alone, would show: of
    // these values only zero selects variant A.
    for (const Case& c : {Case{0x00, true}, Case{0x01, false}, Case{0x80, false}, Case{0x02, false}}) {
        SCOPED_TRACE(static_cast<int>(c.region));
        Sequence t;
        t.m.write8(REGION_CODE, c.region);
        t.m.write32(LEAD, LEAD_START);
        t.pass(LEAD);
        ASSERT_EQ(t.s.palette.size(), 1u);
        EXPECT_EQ(t.s.palette[0].service, CLAIM_PALETTE);
        EXPECT_EQ(t.s.palette[0].d1, c.variant_a ? 0x00BE : 0x00CD);
        EXPECT_EQ(t.s.palette[0].d2, c.variant_a ? 0x000F : 0x0B49);
        EXPECT_EQ(t.reached_variant_b, !c.variant_a);
        EXPECT_EQ(t.s.created().size(), c.variant_a ? 3u : 0u);
    }
}

// The region byte is not written here, so the test relies on a new machine reading zero there,
// which selects variant A.
TEST(PieceSequenceA, FirstPassCreatesThreePiecesAndStartsTheLeadMoving) {
    Sequence t;
    t.m.write32(LEAD, LEAD_START);
    t.pass(LEAD);
    const uint32_t parent = LEAD;
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{LEFTWARD, 0x9020, parent},
                                                 {DESCENDING, 0x9031, parent},
                                                 {ASCENDING, 0x9032, parent}}));
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x01EC06});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x160});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read32(LEAD + VEL_X), fixed(32));
    EXPECT_EQ(t.m.read32(LEAD), LEAD_MOVE);
    EXPECT_EQ(t.m.read32(LEAD + POS_X), fixed(32));  // moved in the same pass
    EXPECT_EQ(t.s.count(DISPLAY), 1);
}

// Enters at the second of the three create calls, past the code that loads its registers. The
// leftward piece is therefore not created, the first record shows A6, D7 and D6 just as they were
// set, and the ascending piece still gets its own values.
TEST(PieceSequenceA, CreateCallEntryUsesTheRegistersItFinds) {
    Sequence t;
    t.m.a(4) = LEAD;
    t.m.a(6) = 0x0ABCDE;
    t.m.d(7) = 0x1234;
    t.m.d(6) = 0x100700;
    ASSERT_TRUE(t.m.call(LEAD_CREATE_CALL));
    ASSERT_EQ(t.s.created().size(), 2u);
    EXPECT_EQ(t.s.created()[0], (Created{0x0ABCDE, 0x1234, 0x100700}));
    EXPECT_EQ(t.s.created()[1], (Created{ASCENDING, 0x9032, LEAD}));
    EXPECT_EQ(t.m.read32(LEAD), LEAD_MOVE);
}

TEST(PieceSequenceA, LeadStopsAtExactly130ThenWaits30And60PassesBeforeTheTexts) {
    Sequence t;
    t.m.write32(LEAD, LEAD_START);
    t.pass(LEAD);  // x 0 -> 32
    // Tested before each move: 32, 64, 96, 128 move on; 160 stops.
    EXPECT_EQ(t.passes_while(LEAD, LEAD_MOVE), 5);
    EXPECT_EQ(t.m.read32(LEAD + POS_X), fixed(130));
    EXPECT_EQ(t.m.read32(LEAD + VEL_X), 0u);
    EXPECT_EQ(t.m.read16(LEAD + COUNTDOWN), 29);  // the first count in the stop pass
    EXPECT_EQ(t.m.read32(LEAD), WAIT_FINAL_PIECE);
    // One drawing from the first pass and five from the moving state, the stop pass included.
    EXPECT_EQ(t.s.count(DISPLAY), 6);

    // The count is already 29 here: 29 passes bring it to 0 and the 30th takes the borrow, which
    // creates the final piece.
    EXPECT_EQ(t.passes_while(LEAD, WAIT_FINAL_PIECE), 30);
    ASSERT_EQ(t.s.created().size(), 4u);
    EXPECT_EQ(t.s.created()[3], (Created{FINAL_PIECE, 0x9040, LEAD}));
    EXPECT_EQ(t.m.read16(LEAD + COUNTDOWN), 59);  // 60, counted once in the same pass
    EXPECT_EQ(t.m.read32(LEAD), WAIT_TEXTS);
    EXPECT_EQ(t.s.count(DISPLAY), 36);
    EXPECT_TRUE(t.s.texts.empty());

    EXPECT_EQ(t.passes_while(LEAD, WAIT_TEXTS), 60);
    EXPECT_EQ(t.s.texts, (std::vector<QueuedText>{{0x9E00, 1, 0, 0x7433, 0x01F2EC},
                                                   {0x0200, 9, 2, 0x7079, 0x01F29C},
                                                   {0x9300, 0x16, 0, 0x71BB, 0x01F2BA}}));
    EXPECT_EQ(t.m.read32(LEAD), LEAD_IDLE);
    EXPECT_EQ(t.s.count(DISPLAY), 96);
    EXPECT_EQ(t.m.read32(LEAD + POS_X), fixed(130));  // no longer moving

    // The idle handler goes on drawing but must not queue the texts a second time.
    t.pass(LEAD);
    EXPECT_EQ(t.s.texts.size(), 3u);
    EXPECT_EQ(t.s.count(DISPLAY), 97);
}

TEST(PieceSequenceA, LeadStopTestReadsThePositionFromBeforeTheMove) {
    struct Case {
        uint32_t x;
        bool stops;
    };
    // 129 with a full fraction is the largest position that still moves on, and it goes to 161
    // plus the fraction without being snapped. $FF000000 is -256, which an unsigned compare would
    // take for a stop.
    for (const Case& c : {Case{fixed(129) | 0xFFFF, false}, Case{fixed(130), true}, Case{fixed(131), true},
                          Case{fixed(300), true}, Case{0xFF000000, false},
                          Case{0x80000000, false}}) {  // -32768: signed, not just the sign bit
        SCOPED_TRACE(c.x);
        Sequence t;
        t.m.write32(LEAD, LEAD_MOVE);
        t.m.write32(LEAD + POS_X, c.x);
        t.m.write32(LEAD + VEL_X, fixed(32));
        t.pass(LEAD);
        EXPECT_EQ(t.m.read32(LEAD), c.stops ? WAIT_FINAL_PIECE : LEAD_MOVE);
        // A stop stores 130 whatever the overshoot, so 300 comes back to 130 as well.
        EXPECT_EQ(t.m.read32(LEAD + POS_X), c.stops ? fixed(130) : c.x + fixed(32));
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

TEST(PieceSequenceA, WaitsThatFindZeroBorrowAtOnce) {
    Sequence t;
    t.m.write32(LEAD, WAIT_FINAL_PIECE);
    t.m.write16(LEAD + COUNTDOWN, 0);
    t.pass(LEAD);
    EXPECT_EQ(t.s.created().size(), 1u);
    // The borrow loads 60 and the new count is stepped once in the same pass.
    EXPECT_EQ(t.m.read16(LEAD + COUNTDOWN), 59);
    EXPECT_EQ(t.m.read32(LEAD), WAIT_TEXTS);

    Sequence u;
    u.m.write32(LEAD, WAIT_TEXTS);
    u.m.write16(LEAD + COUNTDOWN, 0);
    u.pass(LEAD);
    EXPECT_EQ(u.s.texts.size(), 3u);
    // This wait has no successor to load a count for, so the borrowed word stays as it is.
    EXPECT_EQ(u.m.read16(LEAD + COUNTDOWN), 0xFFFF);
    EXPECT_EQ(u.m.read32(LEAD), LEAD_IDLE);
    EXPECT_EQ(u.s.count(DISPLAY), 1);
}

// Both waits count a word down and end only on its borrow: $8000 and up wait on, drawn.
TEST(PieceSequenceA, WaitsWithTheSignBitSetGoOn) {
    for (uint32_t wait : {WAIT_FINAL_PIECE, WAIT_TEXTS}) {
        // 1 steps to 0 without a borrow, so reaching zero does not end a wait. $8001 and $FFFF
        // stay negative after the step, so a handler that tested the sign instead of the borrow
        // would fail here.
        for (uint16_t count : {uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << wait << " count " << count);
            Sequence t;
            t.m.write32(LEAD, wait);
            t.m.write16(LEAD + COUNTDOWN, count);
            t.pass(LEAD);
            EXPECT_EQ(t.m.read32(LEAD), wait);
            EXPECT_EQ(t.m.read16(LEAD + COUNTDOWN), uint16_t(count - 1));
            EXPECT_TRUE(t.s.created().empty());
            EXPECT_EQ(t.s.count(DISPLAY), 1);
        }
    }
}

TEST(PieceSequenceA, LeftwardPieceStopsAtExactly130WhateverTheOvershoot) {
    struct Case {
        uint32_t start;
        int passes;  // up to and including the one that stops it
    };
    // From 300 the tests see 300, 268, 236, 204, 172, 140 and stop at 108.
    for (const Case& c : {Case{fixed(300), 7}, Case{fixed(130), 1}, Case{fixed(130) | 0x8000, 1},
                          Case{fixed(131), 2}, Case{0xFFF00000, 1}}) {
        // 130.5 stops at once, so the fraction does not keep the piece moving, while 131 moves
        // once to 99 and stops in the second pass. $FFF00000 is -16 and stops only if the compare
        // is signed.
        SCOPED_TRACE(c.start);
        Sequence t;
        t.m.write32(PIECE, LEFTWARD);
        t.m.write32(PIECE + POS_X, c.start);
        t.pass(PIECE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x01EC14});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x162});
        EXPECT_FALSE(t.s.action_without_bit_6());
        // The first pass already tests and moves, hence the 1. If it also stopped the piece, the
        // loop finds another handler and adds 0.
        EXPECT_EQ(1 + t.passes_while(PIECE, 0x01EB26), c.passes);
        EXPECT_EQ(t.m.read32(PIECE), LEFTWARD_IDLE);
        EXPECT_EQ(t.m.read32(PIECE + POS_X), fixed(130));
        EXPECT_EQ(t.m.read32(PIECE + VEL_X), 0u);
        EXPECT_EQ(t.s.count(DISPLAY), c.passes);
    }
}

TEST(PieceSequenceA, VerticalPiecesStopOnlyOnAHeightWordOfExactly128) {
    struct Case {
        uint32_t entry, record;
        uint16_t action;
        uint32_t velocity;
        uint32_t start;
        int passes_to_stop;  // -1: steps past 128 and keeps moving
    };
    // Each pass moves the height by 16, so 192 is tested as 192, 176, 160, 144 and 128, five
    // passes. 200 goes from 136 to 120 and 60 goes from 124 to 140, both missing the equality.
    // 128.5 still stops, because only the whole word is compared.
    const Case cases[] = {
        {DESCENDING, 0x01EC22, 0x168, 0xFFF00000, fixed(192), 5},
        {DESCENDING, 0x01EC22, 0x168, 0xFFF00000, fixed(128), 1},
        {DESCENDING, 0x01EC22, 0x168, 0xFFF00000, fixed(200), -1},
        {ASCENDING, 0x01EC30, 0x169, 0x00100000, fixed(64), 5},
        {ASCENDING, 0x01EC30, 0x169, 0x00100000, fixed(128) | 0x8000, 1},
        {ASCENDING, 0x01EC30, 0x169, 0x00100000, fixed(60), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Sequence t;
        t.m.write32(PIECE, c.entry);
        t.m.write32(PIECE + HEIGHT, c.start);
        t.pass(PIECE);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        // The starts that miss 128 are not multiples of 16 away from it, so they would not meet it
        // even after the word wrapped; 40 passes are enough to show them still moving.
        const int passes = 1 + t.passes_while(PIECE, VERTICAL_MOVE, 40);
        if (c.passes_to_stop < 0) {
            EXPECT_EQ(t.m.read32(PIECE), VERTICAL_MOVE);
            EXPECT_EQ(t.m.read32(PIECE + VEL_HEIGHT), c.velocity);
        } else {
            EXPECT_EQ(passes, c.passes_to_stop);
            EXPECT_EQ(t.m.read32(PIECE), VERTICAL_IDLE);
            EXPECT_EQ(t.m.read32(PIECE + VEL_HEIGHT), 0u);
            EXPECT_EQ(t.m.read16(PIECE + HEIGHT), 128);
            // One more pass shows that the stopped piece keeps its height and is still drawn.
            t.pass(PIECE);
            EXPECT_EQ(t.m.read16(PIECE + HEIGHT), 128);
            EXPECT_EQ(t.s.count(DISPLAY), passes + 1);
        }
    }
}

TEST(PieceSequenceA, FinalPieceStartsSequence4OnKeyBEAndThenOnlyDraws) {
    Sequence t;
    t.m.write32(PIECE, FINAL_PIECE);
    // The high words are filled so that a long load would overwrite them; D1 is the one checked
    // afterwards.
    t.m.d(0) = 0x11110000;
    t.m.d(1) = 0x22220000;
    t.m.d(2) = 0x33330000;
    t.pass(PIECE);
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x01EC3E});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x161});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{START_SEQUENCE, 0xBE, 4, 0xBE}}));
    EXPECT_EQ(t.m.d(1) >> 16, 0x2222u);  // word loads only
    EXPECT_EQ(t.m.read32(PIECE), FINAL_IDLE);
    EXPECT_EQ(t.s.count(DISPLAY), 1);
    // The second pass must not start the palette sequence again.
    t.pass(PIECE);
    EXPECT_EQ(t.s.palette.size(), 1u);
    EXPECT_EQ(t.s.count(DISPLAY), 2);
}

TEST(PieceSequenceA, EntriesInsideCallsUseTheRegistersTheyFind) {
    // At the sequence call: whatever key and sequence the registers hold.
    Sequence t;
    // These entries are called directly and not through pass(), so A4 has to be set by hand.
    t.m.a(4) = PIECE;
    t.m.d(0) = 0xC1;
    t.m.d(1) = 7;
    t.m.d(2) = 0x1234;
    ASSERT_TRUE(t.m.call(FINAL_SEQUENCE_CALL));
    EXPECT_EQ(t.s.palette, (std::vector<PaletteCall>{{START_SEQUENCE, 0xC1, 7, 0x1234}}));
    EXPECT_EQ(t.m.read32(PIECE), FINAL_IDLE);
    EXPECT_EQ(t.s.count(DISPLAY), 1);

    // Inside the leftward piece's init call: MOVE.L D0 to the ROM, BCHG D0,-(A2), then the
    // action numbered by D0 and the leftward start.
    Sequence u;
    u.m.a(4) = PIECE;
    // One above the target byte, because the predecrement lowers A2 to $100800 before the byte is
    // changed.
    u.m.a(2) = 0x100801;
    u.m.write8(0x100800, 0x0F);
    // D0 serves twice. On a memory byte the bit number is taken modulo 8, so $63 gives bit 3 and
    // $0F becomes $07; the low word $0163 is then the action number.
    u.m.d(0) = 0x00050163;
    u.m.write32(PIECE + POS_X, fixed(200));
    ASSERT_TRUE(u.m.call(LEFTWARD_INSIDE_CALL));
    EXPECT_EQ(u.m.a(2), 0x100800u);
    EXPECT_EQ(u.m.read8(0x100800), 0x07);  // bit 3 inverted
    // The entry lies past the start of the init call, so no record is loaded.
    EXPECT_TRUE(u.s.records().empty());
    EXPECT_EQ(u.s.actions(), std::vector<uint16_t>{0x163});
    EXPECT_FALSE(u.s.action_without_bit_6());
    EXPECT_EQ(u.m.read32(PIECE + VEL_X), 0xFFE00000u);
    EXPECT_EQ(u.m.read32(PIECE), 0x01EB26u);
    // The start falls through into the move: 200 is above 130, so the velocity of -32 is applied
    // in the same call.
    EXPECT_EQ(u.m.read32(PIECE + POS_X), fixed(168));
}

}  // namespace
