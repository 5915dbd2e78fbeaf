// The Z80 adapter: whole instructions per step, its own T-state count, and interrupts taken
// between instructions.
#include <gtest/gtest.h>

#include <vector>

#include "machine/z80_core.h"
#include "z80_asm.h"

namespace {

std::vector<uint8_t> memory(0x10000);
std::vector<uint16_t> ports_read;

uint8_t read_memory(uint16_t address) { return memory[address]; }
void write_memory(uint16_t address, uint8_t value) { memory[address] = value; }
uint8_t read_port(uint16_t port) {
    ports_read.push_back(port);
    return 0x5A;
}
void write_port(uint16_t, uint8_t) {}

class Z80CoreTest : public ::testing::Test {
protected:
    Z80Core z80{};

    void SetUp() override {
        std::fill(memory.begin(), memory.end(), 0);  // NOP everywhere
        ports_read.clear();
        z80_init(z80);
        z80.read = read_memory;
        z80.write = write_memory;
        z80.port_in = read_port;
        z80.port_out = write_port;
    }
    void TearDown() override { z80_release(z80); }

    Z80Asm code(uint16_t at) { return Z80Asm{memory, at}; }
};

TEST_F(Z80CoreTest, PrefixedInstructionsAreOneStep) {
    // LD IX,$1234 (DD 21); a redundant prefix before LD IY (DD FD 21); BIT 7,(IX+1) (DD CB d op).
    code(0).db({0xDD, 0x21, 0x34, 0x12}).db({0xDD, 0xFD, 0x21, 0x00, 0x20}).db({0xDD, 0xCB, 0x01, 0x7E});
    EXPECT_EQ(z80_step(z80), 14u);
    EXPECT_EQ(z80_pc(z80), 4);
    EXPECT_EQ(z80_step(z80), 18u);  // 4 for the ignored prefix, 14 for LD IY,nn
    EXPECT_EQ(z80_pc(z80), 9);
    EXPECT_EQ(z80_step(z80), 20u);
    EXPECT_EQ(z80_pc(z80), 13);
    EXPECT_EQ(z80.cycles, 52u);
}

TEST_F(Z80CoreTest, InitClearsRegistersAndCount) {
    code(0).ld_a(0x77).ld_b(0x66);
    z80_step(z80);
    z80_step(z80);
    EXPECT_EQ(z80_reg_a(z80), 0x77);
    EXPECT_EQ(z80_reg_b(z80), 0x66);
    z80_init(z80);
    EXPECT_EQ(z80_pc(z80), 0);
    EXPECT_EQ(z80_reg_a(z80), 0);
    EXPECT_EQ(z80_reg_b(z80), 0);
    EXPECT_EQ(z80.cycles, 0u);
    EXPECT_EQ(z80.read, nullptr);  // the owner installs its callbacks again
}

TEST_F(Z80CoreTest, PortCallbacksSeeTheWholeAddress) {
    code(0).ld_a(0x03).in_a(0x0B).ld_bc(0x050A).in_r_c(R_D);
    for (int i = 0; i < 4; ++i) z80_step(z80);
    ASSERT_EQ(ports_read.size(), 2u);
    EXPECT_EQ(ports_read[0], 0x030B);
    EXPECT_EQ(ports_read[1], 0x050A);
}

TEST_F(Z80CoreTest, MaskableInterruptInModeOneWhenEnabled) {
    code(0).ld_sp(0xF000).im1().ei().db({0x00, 0x00});
    code(0x38).db({0x00});
    z80_step(z80);
    z80_step(z80);
    z80.irq_line = 1;
    // EI lets one more instruction run before an interrupt is accepted.
    EXPECT_EQ(z80_step(z80), 4u);
    EXPECT_EQ(z80_pc(z80), 6);
    EXPECT_EQ(z80_step(z80), 4u + 13u);
    EXPECT_EQ(z80_pc(z80), 0x38);
    EXPECT_EQ(memory[0xEFFF], 0x00);  // return address 7 pushed high byte first
    EXPECT_EQ(memory[0xEFFE], 0x07);
    // IFF1 is now clear: the held line is not taken again.
    EXPECT_EQ(z80_step(z80), 4u);
    EXPECT_EQ(z80_pc(z80), 0x39);
}

TEST_F(Z80CoreTest, AcknowledgeReadsFFSoModeZeroRestartsAt38) {
    code(0).ld_sp(0xF000).ei().db({0x00, 0x00});
    z80_step(z80);
    z80_step(z80);
    z80.irq_line = 1;
    z80_step(z80);
    EXPECT_EQ(z80_pc(z80), 0x38);
}

TEST_F(Z80CoreTest, NmiIsTakenOnceEvenWithInterruptsDisabled) {
    code(0).ld_sp(0xF000).di().jr_self();
    code(0x66).retn();
    z80_step(z80);
    z80_step(z80);
    z80_pulse_nmi(z80);
    EXPECT_EQ(z80_step(z80), 12u + 11u);
    EXPECT_EQ(z80_pc(z80), 0x66);
    EXPECT_EQ(z80.nmi_pending, 0);
    EXPECT_EQ(z80_step(z80), 14u);  // RETN
    EXPECT_EQ(z80_pc(z80), 4);
}

TEST_F(Z80CoreTest, HaltIdlesUntilAnInterrupt) {
    code(0).ld_sp(0xF000).im1().ei().halt().jr_self();
    code(0x38).ei().reti();
    for (int i = 0; i < 4; ++i) z80_step(z80);
    uint64_t before = z80.cycles;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(z80_step(z80), 4u);
    EXPECT_EQ(z80.cycles - before, 40u);
    z80.irq_line = 1;
    z80_step(z80);
    EXPECT_EQ(z80_pc(z80), 0x38);
    z80.irq_line = 0;
    z80_step(z80);
    z80_step(z80);
    EXPECT_EQ(z80_pc(z80), 7);  // RETI returns past the HALT
}

TEST_F(Z80CoreTest, NmiWakesAHaltedProcessor) {
    code(0).ld_sp(0xF000).di().halt().jr_self();
    code(0x66).retn();
    for (int i = 0; i < 5; ++i) z80_step(z80);
    EXPECT_EQ(z80_pc(z80), 4);
    z80_pulse_nmi(z80);
    EXPECT_EQ(z80_step(z80), 4u + 11u);
    EXPECT_EQ(z80_pc(z80), 0x66);
    z80_step(z80);
    EXPECT_EQ(z80_pc(z80), 5);  // past the HALT
}

}  // namespace
