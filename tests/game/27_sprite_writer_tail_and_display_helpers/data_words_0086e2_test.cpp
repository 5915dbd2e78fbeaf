// The data words at $0086E2 entered as code. The words come from the ROM; the test image gets
// stand-ins that fit what is known of them (ORIs, sixteen MOVEP.L D5 writes and a BCLR, OR.W
// D3,(A6), ORIs and an ANDI.L on (A5), then the illegal instruction at $008760), and the run
// must end in the illegal-instruction exception and replay without difference.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ENTRY = 0x0086E2, ILLEGAL_AT = 0x008760;
constexpr uint32_t A2_BASE = 0x100100, A3_BASE = 0x100200, A4_BASE = 0x100300, A6_BASE = 0x100400;

void patch_stand_in_words(GameMachine& m) {
    std::vector<uint16_t> words(16, 0x0000);  // ORI.B #0,D0 eight times: flags only
    const std::vector<uint16_t> rest{
        0x0003, 0x00FF,          // ORI.B #$FF,D3
        0x0078, 0x0BB5, 0x0002,  // ORI.W #$0BB5,$0002.W: into ROM, dropped
        0x0BCA, 0x0003, 0x0BCB, 0x0003, 0x0BCD, 0x0003, 0x0BCC, 0x0003, 0x0BCB, 0x0003, 0x0BCA, 0x00F0,
        0x0BB5, 0x0003,          // BCLR D5,3(A5,D0.W)
        0x0BCA, 0x0003, 0x0BCB, 0x0003, 0x0BCD, 0x0003, 0x0BCE, 0x0003, 0x0BCD, 0x0003, 0x0BCE, 0x0003,
        0x0BCD, 0x0003, 0x0BCC, 0x0003, 0x0BCB, 0x0003, 0x0BCA, 0x0000,
        0x8756,                  // OR.W D3,(A6)
        0x0000, 0x007E,          // ORI.B #$7E,D0
        0x0003, 0x0002,          // ORI.B #$02,D3
        0x0295, 0x0085, 0x0000,  // ANDI.L #$00850000,(A5)
        0x4AFC};                 // illegal
    words.insert(words.end(), rest.begin(), rest.end());
    ASSERT_EQ(ENTRY + 2 * (words.size() - 1), ILLEGAL_AT);
    m.patch_rom(ENTRY, words);
}

void prepare(GameMachine& m) {
    m.d(0) = 0x00000010;
    m.d(3) = 0;
    m.d(5) = 0x11223344;  // BCLR takes bit 4
    m.a(2) = A2_BASE;
    m.a(3) = A3_BASE;
    m.a(4) = A4_BASE;
    m.a(6) = A6_BASE;
    m.write16(A6_BASE, 0x1200);
    m.write8(0x108000 + 0x10 + 3, 0xFF);
}

TEST(DataWords0086E2, RunsIntoTheIllegalInstructionException) {
    GameMachine m;
    patch_stand_in_words(m);
    prepare(m);
    const uint32_t stack = m.a(7);
    const uint16_t rom_word = m.read16(0x000002);
    m.run_block(ENTRY);
    EXPECT_EQ(m.pc(), m.read32(4 * 4));
    EXPECT_EQ(m.a(7), stack - 6);
    EXPECT_EQ(m.read32(m.a(7) + 2), ILLEGAL_AT);
    // The last MOVEP.L through A2 (displacement 0) and an earlier one (displacement 3).
    EXPECT_EQ(m.read8(A2_BASE + 0), 0x11);
    EXPECT_EQ(m.read8(A2_BASE + 6), 0x44);
    EXPECT_EQ(m.read8(A2_BASE + 9), 0x44);
    EXPECT_EQ(m.read8(A2_BASE + 240), 0x11);
    EXPECT_EQ(m.read8(0x108000 + 0x10 + 3), 0xEF);  // BCLR of bit 4
    EXPECT_EQ(m.read16(A6_BASE), 0x12FF);           // OR.W D3,(A6)
    EXPECT_EQ(m.read16(0x000002), rom_word);  // the ORI.W's write into ROM is dropped
    EXPECT_EQ(m.d(3) & 0xFF, 0xFFu);
    EXPECT_EQ(m.d(0) & 0xFF, 0x7Eu);
}

TEST(DataWords0086E2, ShowsNoDifferenceUnderVerification) {
    GameMachine m;
    patch_stand_in_words(m);
    prepare(m);
    expect_verified_block(m, ENTRY);
}

}  // namespace
