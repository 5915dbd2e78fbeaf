// scale_box_offsets: each offset scaled by its magnitude with k = A4's scale byte + 1 (truncated
// toward zero, the negative path negating the low word only), $FF leaving both as they are, the
// cost of each sign path, and the back edge of the negative first offset cut by the budget.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SCALE_BOX_OFFSETS = 0x00F560;
constexpr uint32_t CURRENT = 0x100800;

TEST(ScaleBoxOffsets, ScalesEachOffsetByItsMagnitude) {
    struct Case { uint8_t scale; uint32_t d1, d2, d1_out, d2_out, d0; int64_t cycles; uint64_t instructions; };
    const Case cases[] = {
        // $FF: the add gives 0 and the routine returns at once.
        {0xFF, 0xAAAA0064, 0xBBBBFF9C, 0xAAAA0064, 0xBBBBFF9C, 0, 44, 5},
        // k = 128: 6 -> 3, 8 -> 4; the product's shift fills the whole register.
        {0x7F, 0xAAAA0006, 0xBBBB0008, 0x00000003, 0x00000004, 128, 202, 13},
        // -5 -> -2 (not -3): the magnitude is scaled; only the low word is negated back.
        {0x7F, 0xAAAAFFFB, 0xBBBB0007, 0x0000FFFE, 0x00000003, 128, 206, 15},
        {0x7F, 0x00000005, 0x0000FFFB, 0x00000002, 0x0000FFFE, 128, 208, 15},
        {0x7F, 0x0000FFFA, 0x0000FFF8, 0x0000FFFD, 0x0000FFFC, 128, 216, 17},
        // 0 gives k = 1: anything below 256 in magnitude becomes 0.
        {0x00, 0x000000FF, 0x0000FF01, 0x00000000, 0x00000000, 1, 208, 15},
        // $FE gives k = 255.
        {0xFE, 0x00000100, 0x00007FFF, 0x000000FF, 0x00007F7F, 255, 202, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.scale) << " " << c.d1 << " " << c.d2);
        GameMachine m;
        m.a(4) = CURRENT;
        m.write8(CURRENT + 115, c.scale);
        m.d(0) = 0x12345678;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        const auto before = registers();
        const auto start = counters();
        ASSERT_TRUE(m.call(SCALE_BOX_OFFSETS));
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(1), c.d1_out);
        EXPECT_EQ(m.d(2), c.d2_out);
        expect_registers_kept(before, {0, 1, 2});
    }
}

// A negative first offset and a positive second one go back to $00F57E; at the budget the block
// ends there, and the block entered there finishes the second offset alike.
TEST(ScaleBoxOffsets, BackEdgeAtTheBudgetResumesAtTheSecondOffset) {
    for (int64_t budget : {int64_t{0}, INT64_MAX}) {
        SCOPED_TRACE(budget);
        GameMachine m;
        m.a(4) = CURRENT;
        m.write8(CURRENT + 115, 0x7F);
        m.d(1) = 0xFFFB;
        m.d(2) = 0x0007;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00ABCDE0);
        const auto start = counters();
        m.run_block(SCALE_BOX_OFFSETS, budget);
        if (budget == 0) {
            EXPECT_EQ(m.pc(), 0x00F57Eu);
            expect_added(start, 128, 12);
            EXPECT_EQ(m.d(1), 0x0000FFFEu);
            m.run_block(0x00F57E);
        }
        EXPECT_EQ(m.pc(), 0x00ABCDE0u);
        expect_added(start, 206, 15);
        EXPECT_EQ(m.d(2), 3u);
    }
}

TEST(ScaleBoxOffsets, ShowsNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x00F560u, 0x00F566u, 0x00F57Eu, 0x00F594u, 0x00F59Au}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        m.a(4) = CURRENT;
        m.write8(CURRENT + 115, 0x40);
        m.d(0) = 0x41;
        m.d(1) = 0xFFF0;
        m.d(2) = 0xFFE0;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00ABCDE0);
        expect_verified_block(m, entry);
    }
}

}  // namespace
