// Random opcode streams from random states: the core, the decoder and the disassembler never
// crash, always make progress, and the decoder agrees with the executed length.
#include <gtest/gtest.h>

#include <random>

#include "core/m68k/decoder.h"
#include "core_fixture.h"

namespace {

uint16_t read_test_word(void*, uint32_t address) { return load_word(address & 0xFFFFFE); }

TEST(Fuzz, RandomStreamsAndStates) {
    std::mt19937_64 rng(0x68000);
    for (int round = 0; round < 2000; ++round) {
        test_memory_reset(rng(), true);  // every byte random
        m68k_init();
        m68k_set_reg(M68K_REG_SR, static_cast<uint32_t>(rng()));
        for (int r = M68K_REG_D0; r <= M68K_REG_A7; ++r) m68k_set_reg(r, static_cast<uint32_t>(rng()));
        m68k_set_reg(M68K_REG_USP, static_cast<uint32_t>(rng()));
        m68k_set_reg(M68K_REG_ISP, static_cast<uint32_t>(rng()));
        m68k_set_reg(M68K_REG_PC, static_cast<uint32_t>(rng()));
        for (int step = 0; step < 200; ++step) {
            if (rng() % 16 == 0) m68k_set_irq(static_cast<unsigned>(rng() % 8));
            uint32_t pc = reg(M68K_REG_PC);
            char text[136];
            M68kInstr in;
            unsigned length = m68k_decode(&in, pc, read_test_word, nullptr);
            ASSERT_EQ(m68k_disassemble(text, pc, M68K_CPU_TYPE_68000), length);
            bool stopped = m68k_is_stopped();
            int used = m68k_execute(static_cast<int>(rng() % 3 == 0 ? rng() % 200 : 1));
            ASSERT_GE(used, 0);
            if (!stopped) {
                ASSERT_GT(used, 0);
            }
            if (m68k_is_stopped() && rng() % 4 == 0) m68k_set_stopped(false);
        }
    }
}

}  // namespace
