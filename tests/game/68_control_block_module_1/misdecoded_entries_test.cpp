// The entries that lie inside instructions or data of these routines: each runs what its words
// decode to and rejoins the code (or leaves it) where those words end. The two that run data
// words of the ROM are given stand-in words that fit what is known of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t STACK = 0x10F000, BLOCK = 0x101000, CONTROLLER = 0x100900, BYTES = 0x10C010;

void prepare(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01010101u * static_cast<uint32_t>(i + 1);
    m.a(0) = BYTES;
    m.a(1) = BYTES + 0x20;
    m.a(2) = BYTES + 0x40;
    m.a(3) = CONTROLLER;
    m.a(4) = BLOCK;
    m.a(5) = 0x108000;
    m.a(7) = STACK;
    for (uint32_t i = 0; i < 0x800; ++i) m.write8(BYTES - 0x10 + i, static_cast<uint8_t>(0x11 * (i & 7)));
    m.write16(BLOCK + 10, static_cast<uint16_t>(CONTROLLER - 0x100000));
}

TEST(MisdecodedEntries, TheSetUpsLastMovesDecodeToTwoOrsBeforeTheIndicator) {
    GameMachine m;
    prepare(m);
    const uint8_t byte = m.read8(BYTES);
    m.run_block(0x059E08);
    EXPECT_EQ(m.read8(BYTES), byte | 0x7C);
    EXPECT_EQ(m.d(0), 0x01010101u | 0x00584E75u);
    EXPECT_EQ(m.read32(BLOCK + 24), 0x48325020u);  // then the indicator's tag and its set-up call
    EXPECT_EQ(m.pc(), 0x059DD2u);
    EXPECT_EQ(m.read32(m.a(7)), 0x059E28u);
    expect_verified_block(m, 0x059E08);
}

TEST(MisdecodedEntries, InsideTheWalkWaitTheByteAtA0IsRewrittenAndA3AsItStandsIsTested) {
    GameMachine m;
    prepare(m);
    m.a(3) = 0x100B00;  // not the controller
    m.write8(0x100B00 + 132, 0);
    m.write8(CONTROLLER + 132, 1);
    const uint8_t byte = m.read8(BYTES);
    m.run_block(0x05A000);
    EXPECT_EQ(m.read8(BYTES), byte);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x01B4u);  // A3's walk byte is 0: back to the idle look
    EXPECT_EQ(m.pc(), 0x00E9DCu);
    expect_verified_block(m, 0x05A000);
}

TEST(MisdecodedEntries, InsideAHandlerLongAWordSubtractionThenUpdateObject) {
    GameMachine m;
    prepare(m);
    m.write16(BYTES + 0x40, 0x0102);
    m.run_block(0x05A020);
    EXPECT_EQ(m.d(7), 0x08080808u - 0x0102u);
    EXPECT_EQ(m.a(2), BYTES + 0x42);
    EXPECT_EQ(m.pc(), 0x00E9F8u);
    EXPECT_EQ(m.read32(m.a(7)), 0x05A028u);
    expect_verified_block(m, 0x05A020);
}

TEST(MisdecodedEntries, InsidePadAsPositionStoreThreeOrsThenTheHeightAndTheReleasedLook) {
    GameMachine m;
    prepare(m);
    const uint8_t byte = m.read8(BYTES - 1), other = m.read8(BYTES - 1 + 0x680);
    m.run_block(0x05A052);
    EXPECT_EQ(m.a(0), BYTES - 1);
    EXPECT_EQ(m.read8(BYTES - 1), byte | 0x2D);
    EXPECT_EQ(m.d(5) & 0xFF, (0x06u | other) & 0xFFu);
    EXPECT_EQ(m.read32(BLOCK + 40), 0x01010101u);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x01B9u);
    EXPECT_EQ(m.pc(), 0x00E9DCu);
    expect_verified_block(m, 0x05A052);
}

TEST(MisdecodedEntries, TheDisplacementOfAReactionTestsCallIsABitChange) {
    for (uint32_t d0 : {0x00000003u, 0x0000000Bu}) {
        GameMachine m;
        prepare(m);
        m.d(0) = d0;
        m.write8(BYTES + 0x40, 0x00);
        m.run_block(0x05A90A);
        EXPECT_EQ(m.read8(BYTES + 0x40), 0x08);
        EXPECT_EQ(m.a(2), BYTES + 0x41);
        EXPECT_EQ(m.pc(), 0x05AB2Au);  // then the next reaction test's call
        EXPECT_EQ(m.read32(m.a(7)), 0x05A910u);
    }
}

TEST(MisdecodedEntries, TheFrameBoxsEntriesMakeTheTextCallsWithTheRegistersAsTheyStand) {
    GameMachine m;
    prepare(m);
    m.run_block(0x05A30C);
    EXPECT_EQ(m.pc(), 0x001686u);
    EXPECT_EQ(m.read32(m.a(7)), 0x05A314u);
    EXPECT_EQ(m.d(3), 0x04040404u);
    EXPECT_EQ(m.a(0), BYTES);

    prepare(m);
    m.run_block(0x05A320);
    EXPECT_EQ(m.d(3), 0x04047483u);
    EXPECT_EQ(m.a(0), 0x05A3CEu);
    EXPECT_EQ(m.d(0), 0x01010101u);
    EXPECT_EQ(m.pc(), 0x001686u);
    EXPECT_EQ(m.read32(m.a(7)), 0x05A330u);
}

TEST(MisdecodedEntries, TheStaticPicturesRecordRunsAsCodeToAHandlerStoreAndAReturn) {
    GameMachine m;
    // Stand-in words: ORI.B #$A0,(A1); ORI.L #$610000FF,D0; BRA.S to the frame box's handler store.
    m.patch_rom(0x05A2DE, {0x0011, 0x00A0, 0x0080, 0x6100, 0x00FF, 0x6006});
    prepare(m);
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, 0x00ABCDEF);
    const uint8_t byte = m.read8(BYTES + 0x20);
    m.run_block(0x05A2DE);
    EXPECT_EQ(m.read8(BYTES + 0x20), byte | 0xA0);
    EXPECT_EQ(m.d(0), 0x01010101u | 0x610000FFu);
    EXPECT_EQ(m.read32(BLOCK), 0x0005A2F6u);
    EXPECT_EQ(m.pc(), 0x00ABCDEFu);
    prepare(m);
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, 0x00ABCDEF);
    expect_verified_block(m, 0x05A2DE);
}

TEST(MisdecodedEntries, InsideTheCountdownAnOrIntoTheStackAreaThenALineAOpcode) {
    GameMachine m;
    m.patch_rom(0x05A848, {0xA902});  // the handler table's word there: the low half of a handler
    prepare(m);
    m.d(3) = 0xFFFF0010;
    const uint32_t at = STACK + 0x10 + 45;
    m.write8(at, 0x41);
    m.run_block(0x05A7F4);
    EXPECT_EQ(m.read8(at), 0x67);
    EXPECT_EQ(m.pc(), m.read32(10 * 4));
    EXPECT_EQ(m.read32(m.a(7) + 2), 0x05A848u);  // the stacked return address
}

}  // namespace
