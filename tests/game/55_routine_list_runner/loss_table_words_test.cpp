// The stray entries $0441FA and $044208 inside the loss tables run the ROM's own words. The test
// image gets words that fit what is known of them: from $0441FA three ORI.B #imm,D0 whose
// immediates OR 6 into D0.b, then the CHK at $044206; from $044208 ORI.B #$14,D4 and ORI.B
// #$26,D4 into the draw end at $044210.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "55_routine_list_runner/runner_fixture.h"

namespace {

using namespace runner;

TEST(LossTableWords, OrisIntoD0ThenTheCheck) {
    for (uint16_t d1 : {0x0002, 0x0009}) {
        SCOPED_TRACE(d1);
        Runner r;
        r.m.patch_rom(0x0441FA, {0x0000, 0x0002, 0x0000, 0x0000, 0x0000, 0x0004});
        r.m.d(0) = 0xAB00;
        r.m.d(1) = d1;
        r.m.a(4) = P1;
        r.m.write8(RESULT_PHASE, 0x55);
        r.m.write32(P1, 0x01000000);
        r.m.pc() = 0x0441FA;
        r.m.run_block(0x0441FA);
        if (d1 > 4) {  // the check's exception, $04420A stacked
            EXPECT_EQ(r.m.d(0), 0xAB06u);
            EXPECT_EQ(r.m.pc(), r.m.read32(6 * 4));
            EXPECT_EQ(r.m.read32(r.m.a(7) + 2), 0x04420Au);
        } else {  // on through the NEG.B and the ORI into the draw end
            EXPECT_EQ(r.m.read8(P1), 0xFF);
            EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x99);
            EXPECT_EQ(r.m.d(0), 0x1BDu);  // the draw end's action
        }
        expect_verified_block(r.m, 0x0441FA);
    }
}

TEST(LossTableWords, OrisIntoD4ThenTheDrawEnd) {
    Runner r;
    r.m.d(4) = 0x0100;
    r.m.a(4) = P1;
    r.m.write8(RESULT_PHASE, 0x99);
    ASSERT_TRUE(r.m.call(0x044208));
    EXPECT_EQ(r.m.d(4), 0x0136u);
    EXPECT_EQ(r.m.read8(RESULT_PHASE), 0x68);
    EXPECT_EQ(r.actions_set, std::vector<uint16_t>{0x1BD});
    EXPECT_EQ(r.m.read32(P1), 0x044240u);
    r.m.d(4) = 0;
    expect_verified_block(r.m, 0x044208);
}

}  // namespace
