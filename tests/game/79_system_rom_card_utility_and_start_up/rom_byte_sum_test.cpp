// The program ROM byte sum: which bytes it adds (the cartridge's vector table included), the
// byte at $000186 taken away, where the result goes, and the halt loop it stops in.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ROM_BYTE_SUM = 0xC16C0E;
constexpr uint32_t HALT_LOOP = 0xC16C3E;
constexpr uint32_t CHECKSUM_END = 0x00010A;
constexpr uint32_t SUBTRACTED = 0x000186;
constexpr uint32_t RESULT = 0x100000;
constexpr int FLAG_S = 5, FLAG_MASK = 7;

TEST(RomByteSum, SumsUpToTheHeaderEndLessTheByteAt186) {
    // D0 on entry is only written to the vector switch: the sum starts from 0 whatever it holds.
    struct Case { uint32_t end, d0_on_entry; };
    for (const Case& c : {Case{0x000200, 0}, Case{0x000100, 0}, Case{0x000187, 0},
                          Case{0x000200, 0xFFFFFF5A}}) {
        const uint32_t end = c.end;
        GameMachine m;
        m.d(0) = c.d0_on_entry;
        m.patch_rom(CHECKSUM_END, {uint16_t(end >> 16), uint16_t(end)});
        m.write8(0x3A0003, 0);  // system vectors in force: the routine must switch them back
        m.flag(FLAG_MASK) = 0;
        m.write8(RESULT, 0xEE);
        const uint8_t before_186 = m.read8(SUBTRACTED);
        m.pc() = ROM_BYTE_SUM;
        ASSERT_TRUE(m.run_until(HALT_LOOP)) << std::hex << end;

        uint8_t expected = 0;
        for (uint32_t a = 0; a < end; ++a) expected = uint8_t(expected + m.read8(a));
        const uint8_t at_186 = m.read8(SUBTRACTED);
        expected = uint8_t(expected - at_186);
        EXPECT_EQ(m.read8(RESULT), expected) << std::hex << end;
        EXPECT_EQ(m.d(0) & 0xFF, expected);
        EXPECT_EQ(m.a(0), end);
        EXPECT_EQ(m.a(1), end);
        EXPECT_EQ(m.flag(FLAG_S), 1);
        EXPECT_EQ(m.flag(FLAG_MASK), 7);
        EXPECT_EQ(at_186, before_186) << "the program ROM drops the write";
    }
}

TEST(RomByteSum, HaltLoopSpinsTenCyclesAPassWithoutLeaving) {
    GameMachine m;
    const int64_t start = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    m.run_block(HALT_LOOP, start + 1);
    EXPECT_EQ(m.pc(), HALT_LOOP);
    EXPECT_EQ(cpu.cycles - start, 10);
    EXPECT_EQ(cpu.instr_count - instructions, 1u);
    m.run_block(HALT_LOOP, cpu.cycles + 95);
    EXPECT_EQ(m.pc(), HALT_LOOP);
    EXPECT_EQ(cpu.cycles - start, 110);
}

}  // namespace
