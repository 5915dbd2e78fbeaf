// Entries of the fight display's code that no code of the game reaches: the illegal word after
// the second side's score load, the data after the code run on the ROM's words, the toggle in
// the end flows' call and the word before the clear of the state byte.
#include <gtest/gtest.h>

#include <cstdint>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

TEST(FightDisplayStrays, TheEntryInsideTheScoreLoadEndsInTheIllegalInstructionException) {
    Display d;
    d.m.a(2) = 0x100900;
    d.m.write8(0x100900, 0x81);
    const uint32_t stack = d.m.a(7);
    d.m.run_block(0x02DC46);
    EXPECT_EQ(d.m.read8(0x100900), 0x81 ^ 0x3C);
    EXPECT_EQ(d.m.a(2), 0x100901u);
    EXPECT_EQ(d.m.a(7), stack - 6);
    EXPECT_EQ(d.m.read32(d.m.a(7) + 2), 0x02DC58u);  // the stacked PC
    EXPECT_EQ(d.m.pc(), d.m.read32(4 * 4));           // vector 4
}

TEST(FightDisplayStrays, TheDataAfterTheCodeRunsAsTheROMsWords) {
    struct Case { uint32_t entry; uint32_t d2; };
    for (Case c : {Case{0x02EEE6, 0x1FE}, Case{0x02EEFA, 0x100}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Display d;
        // ORI.B #$FE,D2, on to the later word; BCHG D0,D0; ORI.B #$0A,D0; the jump to $02EF05.
        d.m.patch_rom(0x02EEE6, {0x0002, 0x00FE, 0x6000, 0x000E});
        d.m.patch_rom(0x02EEFA, {0x0140, 0x0000, 0x000A, 0x4ED1});
        d.m.d(0) = 0x105;
        d.m.d(2) = 0x100;
        d.m.a(1) = 0x02EF05;
        d.m.run_block(c.entry);
        EXPECT_EQ(d.m.d(0), (0x105u ^ 0x20u) | 0x0Au);
        EXPECT_EQ(d.m.d(2), c.d2);
        EXPECT_EQ(d.m.pc(), 0x02EF05u);
        d.m.d(0) = 0x105;
        d.m.d(2) = 0x100;
        expect_verified_block(d.m, c.entry);
    }
}

TEST(FightDisplayStrays, TheEntryInTheSecondCallTogglesABitAtA0AndReturns) {
    Display d;
    d.m.a(0) = 0x100900;
    d.m.write8(0x100900, 0x01);
    d.m.d(0) = 9;  // bit 1 of the byte
    d.call(0x02E000);
    EXPECT_EQ(d.m.read8(0x100900), 0x03);
    EXPECT_EQ(d.m.a(0), 0x100901u);
    EXPECT_EQ(d.m.flag(FLAG_Z), 1);  // the bit was clear
}

TEST(FightDisplayStrays, TheWordBeforeTheClearOfTheStateByteClearsItWhateverItHolds) {
    for (uint8_t state : {1, 3, 0x42}) {
        Display d;
        d.m.patch_rom(0x02E2BC, {0x4210});  // a stand-in word: CLR.B (A0), then the real clear
        d.m.a(0) = STATE_1;
        d.m.write8(STATE_1, state);
        d.call(0x02E2BC);
        EXPECT_EQ(d.m.read8(STATE_1), 0) << int(state);
        EXPECT_EQ(d.m.flag(FLAG_Z), 1);
        d.m.write8(STATE_1, state);
        d.m.write32(d.m.a(7) -= 4, GameMachine::RETURN_SENTINEL);
        expect_verified_block(d.m, 0x02E2BC);
        EXPECT_EQ(d.m.read8(STATE_1), 0);
    }
}

TEST(FightDisplayStrays, TheEntryInTheBlinkTestDrawsTheFirstGaugeInTheBlinkAttribute) {
    Display d;
    d.m.write16(GAUGE_VRAM, 0x7064);
    d.m.write16(GAUGE_LENGTH, 14);
    d.m.d(2) = 0;
    d.call(0x02D606);
    EXPECT_EQ(d.take(), (std::vector<Queued>{text(0x4E00, 14, 0, 0x7064, P1_GAUGE),
                                             text(0x4300, 14, 0, 0x7065, P1_GAUGE + 16)}));
}

}  // namespace
