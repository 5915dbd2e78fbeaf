// Still piece screen: the screen state, the palette set, the pieces and texts of each variant
// by region_code, and the entries inside the variant-B branch's third create step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/piece_sequence_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;

constexpr uint32_t START = 0x01F024, REGION_CODE = 0x10FD83;
// The first entry is the four-byte load of D7.w with $9020. The second is that load's own
// immediate word, and the third is the CLR.L D6 after it, so each later entry skips more of the
// step's setup.
constexpr uint32_t B_THIRD_CREATE = 0x01F102, B_MID_ENTRY = 0x01F104, B_CREATE_ENTRY = 0x01F106;
constexpr uint32_t FLOW = 0x100600;

const std::vector<Created> VARIANT_A_PIECES = {
    {0x01F1A6, 0x9010, 0}, {0x01F1C8, 0x9020, 0}, {0x01F1EA, 0x9030, 0},
    {0x01EF8C, 0x9041, 0}, {0x01EFAE, 0x9042, 0}};
// Variant B swaps the handlers of the first three pieces and adds the one at priority $9040; the
// last two entries are the same in both variants.
const std::vector<Created> VARIANT_B_PIECES = {
    {0x01F20C, 0x9010, 0}, {0x01F22E, 0x9020, 0}, {0x01F250, 0x9030, 0},
    {0x01EF3E, 0x9040, 0}, {0x01EF8C, 0x9041, 0}, {0x01EFAE, 0x9042, 0}};
const std::vector<TextCall> VARIANT_A_TEXTS = {{QUEUE_TEXT, 0x9E00, 1, 0, 0x7433, 0x01F2EC},
                                               {QUEUE_TEXT, 0x0200, 9, 2, 0x7079, 0x01F29C},
                                               {QUEUE_TEXT, 0x9300, 0x16, 0, 0x71BB, 0x01F2BA}};
// The third and fourth values act as counts less one over packed text: (9 + 1) * (2 + 1) = 30
// bytes lead from 0x01F29C to 0x01F2BA. A changed count therefore has to agree with the address of
// the text that follows.
const std::vector<TextCall> VARIANT_B_TEXTS = {{QUEUE_TEXT, 0x9E00, 1, 0, 0x7433, 0x01F2EA},
                                               {QUEUE_TEXT, 0x0200, 9, 2, 0x7079, 0x01F29C},
                                               {QUEUE_TEXT, 0x9300, 0x18, 0, 0x71BB, 0x01F2D1}};

TEST(StillPieceScreen, VariantByRegionCode) {
    struct Case {
        uint8_t region;
        const std::vector<Created>& pieces;
        const std::vector<TextCall>& texts;
    };
    // Zero alone selects variant A. The values 2 and 0xFF show that the choice is zero against
    // nonzero, not a compare with 1 or a test of the sign.
    for (const Case& c : {Case{0, VARIANT_A_PIECES, VARIANT_A_TEXTS}, Case{1, VARIANT_B_PIECES, VARIANT_B_TEXTS},
                          Case{2, VARIANT_B_PIECES, VARIANT_B_TEXTS},
                          Case{0xFF, VARIANT_B_PIECES, VARIANT_B_TEXTS}}) {
        SCOPED_TRACE(c.region);
        GameMachine m;
        SceneServices s;
        piece_sequence::install(m, s);
        m.write8(REGION_CODE, c.region);
        m.write8(SCREEN_STATE, 0);
        // Filled with junk so that the zero expected at the end proves the routine cleared all 32
        // bits.
        m.d(6) = 0xDEADBEEF;
        m.a(4) = FLOW;
        ASSERT_TRUE(m.call(START));
        EXPECT_EQ(m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(s.palette_sets, (std::vector<uint16_t>{11}));
        EXPECT_EQ(s.created(), c.pieces);
        EXPECT_EQ(s.texts, c.texts);
        // The pieces and texts are recorded in separate lists, so their order relative to each
        // other shows only in the full routine list.
        EXPECT_EQ(s.routines().front(), LOAD_PALETTE_SET) << "the palette set is loaded first";
        EXPECT_EQ(s.routines().back(), QUEUE_TEXT) << "the texts follow the pieces";
        EXPECT_EQ(m.d(6), 0u);
    }
}

TEST(StillPieceScreen, StillPieceIdleDrawsEveryPass) {
    GameMachine m;
    SceneServices s;
    piece_sequence::install(m, s);
    m.a(4) = TASK;
    // Stored although the loop calls the address directly: the last check can then tell that the
    // idle handler installs no successor.
    m.write32(TASK + HANDLER, 0x01F272);
    for (int i = 0; i < 3; ++i) {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(0x01F272));
    }
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY, UPDATE, DISPLAY, UPDATE, DISPLAY}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x01F272u);
}

// Entered inside the third create step of variant B, the code creates whatever task A6 names.
TEST(StillPieceScreen, EntriesInsideTheThirdCreateStep) {
    struct Case {
        uint32_t entry;
        uint16_t priority;
        uint32_t a0_after;
        uint8_t d0_after;
        uint8_t x_after;
    };
    // $9020 as an instruction: SUB.B -(A0),D0; $30 - $40 borrows.
    for (const Case c : {Case{B_THIRD_CREATE, 0x9020, 0x100701, 0x30, 1},
                         Case{B_MID_ENTRY, 0x7777, 0x100700, 0xF0, 1},
                         Case{B_CREATE_ENTRY, 0x7777, 0x100701, 0x30, 1}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        SceneServices s;
        piece_sequence::install(m, s);
        m.a(6) = 0x01F1C8;
        // The high word 0005 must survive, since the priority load is word-sized: the first entry
        // gives 0x00059020 and the other two keep 0x7777.
        m.d(7) = 0x00057777;
        m.d(6) = 0x12345678;
        // One above the seeded byte, because the predecrement steps A0 to 0x100700 before reading.
        // Then 0x30 - 0x40 leaves 0xF0 in D0.b, with the upper 24 bits untouched.
        m.a(0) = 0x100701;
        m.write8(0x100700, 0x40);
        m.d(0) = 0xAAAA0030;
        set_ccr(m, 0x10);
        m.run_block(c.entry);
        EXPECT_EQ(pending_call(m), (RecordedCall{CREATE_TASK, 0x01F10E}));
        EXPECT_EQ(m.a(6), 0x01F1C8u);
        EXPECT_EQ(m.d(7), 0x00050000u | c.priority);
        EXPECT_EQ(m.d(6), 0u);
        EXPECT_EQ(m.a(0), c.a0_after);
        EXPECT_EQ(m.d(0), 0xAAAA0000u | c.d0_after);
        EXPECT_EQ(ccr(), (c.x_after << 4) | 0x4) << "CLR.L: N = 0, Z = 1, V = C = 0, X kept";
    }
}

// With X set on entry, a borrow and an untouched X look alike in the test above. Here 0x30 - 0x10
// = 0x20 has no borrow, so X must drop from 1 to 0, which shows that the subtraction writes it.
TEST(StillPieceScreen, MidEntryBorrowDecidesX) {
    GameMachine m;
    SceneServices s;
    piece_sequence::install(m, s);
    m.a(0) = 0x100701;
    m.write8(0x100700, 0x10);
    m.d(0) = 0x30;
    set_ccr(m, 0x10);
    m.run_block(B_MID_ENTRY);
    EXPECT_EQ(m.d(0), 0x20u);
    EXPECT_EQ(ccr(), 0x04) << "no borrow clears X";
}

}  // namespace
