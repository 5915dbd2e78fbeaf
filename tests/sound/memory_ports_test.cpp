// The Z80's memory map, bank windows, ports and the command/reply latches with the command NMI.
#include <gtest/gtest.h>

#include "sound_fixture.h"

namespace {

using SoundMemoryTest = SoundTest;

TEST_F(SoundMemoryTest, WindowsShowTheirOwnAddressAfterReset) {
    start();
    for (uint32_t address : {0x0000u, 0x7FFFu, 0x8000u, 0xBFFFu, 0xC000u, 0xDFFFu, 0xE000u, 0xEFFFu, 0xF000u,
                             0xF7FFu}) {
        EXPECT_EQ(z80_read(static_cast<uint16_t>(address)), system_rom[address]) << std::hex << address;
    }
    // ROM ignores writes; RAM at $F800-$FFFF takes them.
    z80_write(0x8000, static_cast<uint8_t>(~system_rom[0x8000]));
    EXPECT_EQ(z80_read(0x8000), system_rom[0x8000]);
    z80_write(0xF800, 0x12);
    z80_write(0xFFFF, 0x34);
    EXPECT_EQ(z80_read(0xF800), 0x12);
    EXPECT_EQ(z80_read(0xFFFF), 0x34);
}

// Every address of the map against the rule for a ROM whose size is no multiple of a page, so that
// windows wrap inside a page.
TEST_F(SoundMemoryTest, ReadsFollowTheMapForAnyRomSize) {
    game_rom = patterned_rom(0x12345, 3);
    start();
    sound_rom_select(GAME_SOUND_ROM);
    const uint64_t size = game_rom.size();
    const uint64_t mask = (size - 1) & 0x3FFFF;
    const uint32_t bank_sets[][4] = {
        {0xF000, 0xE000, 0xC000, 0x8000}, {0x800 * 5, 0x1000 * 17, 0x2000 * 8, 0x4000 * 4},
        {0x800 * 255, 0x1000 * 255, 0x2000 * 255, 0x4000 * 255}, {0, 0, 0, 0}};
    for (const auto& banks : bank_sets) {
        for (int w = 0; w < 4; ++w) sound_cpu.z80_bank_base[w] = banks[w];
        sound_map_pages();
        for (uint32_t address = 0; address < 0xF800; ++address) {
            uint64_t offset = address;
            if (address >= 0xF000) offset = (mask & banks[0]) + (address & 0x7FF);
            else if (address >= 0xE000) offset = (mask & banks[1]) + (address & 0xFFF);
            else if (address >= 0xC000) offset = (mask & banks[2]) + (address & 0x1FFF);
            else if (address >= 0x8000) offset = (mask & banks[3]) + (address & 0x3FFF);
            ASSERT_EQ(z80_read(static_cast<uint16_t>(address)), game_rom[offset % size])
                << std::hex << "address " << address << " bank3 " << banks[3];
        }
    }
}

// A game ROM larger than the Z80 reaches reads the same when only its first
// GAME_SOUND_ROM_REACH bytes are held: its size still sets the mask and the wrap. Every address,
// for window bases up to the largest, against the whole ROM (the held part is a buffer of its
// own, so that a read past it is a fault the sanitizer build sees).
TEST_F(SoundMemoryTest, ALargeRomReadsTheSameFromTheBytesTheZ80Reaches) {
    for (size_t size : {size_t{300 * 1024}, size_t{0x7FFFF}, size_t{5 << 20}}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> whole = patterned_rom(size, 4);
        std::vector<uint8_t> reached(whole.begin(), whole.begin() + GAME_SOUND_ROM_REACH);
        const uint32_t bank_sets[][4] = {{0x800 * 255, 0x1000 * 255, 0x2000 * 255, 0x4000 * 255},
                                         {0x800 * 7, 0x1000 * 63, 0x2000 * 31, 0x4000 * 15},
                                         {0x3F800, 0x3F000, 0x3E000, 0x3C000}};
        for (const auto& banks : bank_sets) {
            std::vector<uint8_t> reads[2];
            for (int held = 0; held < 2; ++held) {
                start();
                sound_init(held ? reached.data() : whole.data(), size, system_rom.data(), nullptr, nullptr, 0);
                sound_rom_select(GAME_SOUND_ROM);
                for (int w = 0; w < 4; ++w) sound_cpu.z80_bank_base[w] = banks[w];
                sound_map_pages();
                for (uint32_t address = 0; address < 0xF800; ++address)
                    reads[held].push_back(z80_read(static_cast<uint16_t>(address)));
            }
            EXPECT_EQ(reads[0], reads[1]) << std::hex << "bank3 " << banks[3];
        }
    }
}

TEST_F(SoundMemoryTest, BankBeyondTheRomWraps) {
    start();
    sound_rom_select(GAME_SOUND_ROM);
    sound_cpu.z80_bank_base[3] = 9 * 0x4000;  // $24000 in a 128 KB ROM
    sound_map_pages();
    EXPECT_EQ(z80_read(0x8000), game_rom[0x4000]);
    EXPECT_EQ(z80_read(0xBFFF), game_rom[0x7FFF]);
}

// IN A,(n) takes the bank from A, IN r,(C) from B; each window has its own size.
TEST_F(SoundMemoryTest, BankSelectByBothFormsOfIn) {
    system_code(0)
        .ld_a(3).in_a(0x0B)          // window 3 ($8000, 16 KB): 3 * $4000
        .ld_bc(0x020A).in_r_c(R_D)   // window 2 ($C000, 8 KB): 2 * $2000
        .ld_a(7).in_a(0x19)          // port $19 is port 9: window 1 (4 KB)
        .ld_bc(0x1D08).in_r_c(R_E)   // window 0 (2 KB)
        .ld_to_a(RAM_RESULT)         // the IN left 0 in A
        .jr_self();
    start();
    ram(RAM_RESULT) = 0xEE;
    run_z80(200);
    EXPECT_EQ(sound_cpu.z80_bank_base[3], 0xC000u);
    EXPECT_EQ(sound_cpu.z80_bank_base[2], 0x4000u);
    EXPECT_EQ(sound_cpu.z80_bank_base[1], 0x7000u);
    EXPECT_EQ(sound_cpu.z80_bank_base[0], 0xE800u);
    EXPECT_EQ(ram(RAM_RESULT), 0);
    EXPECT_EQ(z80_read(0x8000), system_rom[0xC000]);
    EXPECT_EQ(z80_read(0xC001), system_rom[0x4001]);
    EXPECT_EQ(z80_read(0xE002), system_rom[0x7002]);
    EXPECT_EQ(z80_read(0xF003), system_rom[0xE803]);
}

TEST_F(SoundMemoryTest, PortsDecodeOnTheLowFourBits) {
    start();
    z80_port_out(0x1C, 0x42);  // $1C is the reply port $0C
    EXPECT_EQ(sound_reply_read(), 0x42);
    z80_port_out(0x0C, 0x43);
    EXPECT_EQ(sound_reply_read(), 0x43);
    for (uint16_t port : {1, 2, 3, 12, 13, 14, 15, 0x21, 0xFF}) EXPECT_EQ(z80_port_in(port), 0) << port;
    // Port 5 reads back the bank-0 register now addressed.
    z80_port_out(4, 0x24);
    z80_port_out(5, 0x9C);
    z80_port_out(4, 0x10);
    EXPECT_EQ(z80_port_in(5), 0);
    z80_port_out(4, 0x24);
    EXPECT_EQ(z80_port_in(5), 0x9C);
    // Bank-1 writes do not show through port 5.
    z80_port_out(6, 0x24);
    z80_port_out(7, 0x11);
    EXPECT_EQ(z80_port_in(5), 0x9C);
}

TEST_F(SoundMemoryTest, CommandLatchClearedByOutKeepsThePendingFlag) {
    start();
    sound_command_write(0x33);
    z80_port_out(0x00, 0xFF);
    EXPECT_EQ(sound_cpu.sound_cmd, 0);
    EXPECT_EQ(sound_cpu.sound_cmd_pending, 1u);
    EXPECT_EQ(z80_port_in(0x00), 0);
    EXPECT_EQ(sound_cpu.sound_cmd_pending, 0u);
}

// The usual sound program: the NMI reads the command and answers with it.
TEST_F(SoundMemoryTest, NmiCommandEcho) {
    system_code(0).ld_sp(0xFFFF).out_a(0x08).jr_self();
    system_code(0x66).push_af().in_a(0x00).out_a(0x0C).pop_af().retn();
    start();
    run_z80(100);
    for (uint8_t command : {0x01, 0x5A, 0xFF}) {
        sound_command_write(command);
        run_z80(200);
        EXPECT_EQ(sound_reply_read(), command);
    }
    EXPECT_EQ(nmi_entries(), 3u);
    EXPECT_EQ(sound_cpu.z80_nmi_line, 0u);
}

// The handler counts NMIs without reading the command; the main loop reads it when asked.
void nmi_counter_program(Z80Asm code) {
    code.ld_sp(0xFFFF).out_a(0x08);
    uint16_t loop = code.pc;
    code.wait_for(RAM_GO).in_a(0x00).ld_to_a(RAM_RESULT).xor_a().ld_to_a(RAM_GO).jr(loop);
    Z80Asm{code.rom, 0x66}.push_af().push_hl().ld_hl(RAM_COUNTER).inc_at_hl().pop_hl().pop_af().retn();
}

TEST_F(SoundMemoryTest, OneNmiUntilTheCommandIsRead) {
    nmi_counter_program(system_code(0));
    start();
    run_z80(100);
    sound_command_write(0x10);
    run_z80(200);
    sound_command_write(0x11);
    run_z80(200);
    EXPECT_EQ(ram(RAM_COUNTER), 1);
    ram(RAM_GO) = 1;
    run_z80(200);
    EXPECT_EQ(ram(RAM_RESULT), 0x11);
    sound_command_write(0x12);
    run_z80(200);
    EXPECT_EQ(ram(RAM_COUNTER), 2);
}

TEST_F(SoundMemoryTest, CommandWhileDisabledArrivesWhenEnabled) {
    system_code(0).ld_sp(0xFFFF).out_a(0x18).wait_for(RAM_GO).out_a(0x08).jr_self();
    system_code(0x66).push_af().in_a(0x00).ld_to_a(RAM_RESULT).pop_af().retn();
    start();
    run_z80(100);
    sound_command_write(0x77);
    run_z80(500);
    EXPECT_EQ(nmi_entries(), 0u);
    EXPECT_EQ(sound_cpu.z80_nmi_line, 0u);
    EXPECT_EQ(sound_cpu.sound_cmd_pending, 1u);
    ram(RAM_GO) = 1;
    run_z80(200);
    EXPECT_EQ(nmi_entries(), 1u);
    EXPECT_EQ(ram(RAM_RESULT), 0x77);
}

TEST_F(SoundMemoryTest, RomSelectSwitchesProgramAfterCatchingUp) {
    // Both programs count in RAM; each ROM's program adds to its own counter.
    system_code(0).ld_hl(0xF810).inc_at_hl().jr(0x0000);
    Z80Asm{game_rom, 0}.ld_hl(0xF820).inc_at_hl().jr(0x0000);
    start();
    cpu.cycles += 3 * 1000;
    sound_rom_select(GAME_SOUND_ROM);  // the Z80 runs its 1000 cycles on the system ROM first
    EXPECT_GE(sound_timing.z80_clock, 1000);
    uint8_t system_count = ram(0xF810);
    EXPECT_GT(system_count, 0);
    EXPECT_EQ(ram(0xF820), 0);
    EXPECT_EQ(z80_read(0x0000), game_rom[0]);
    // The PC stays in the loop, now executing the game ROM's copy of it (which may first count once
    // more with the HL the system program loaded).
    run_z80(1000);
    EXPECT_LE(ram(0xF810), system_count + 1);
    EXPECT_GT(ram(0xF820), 0);
    sound_rom_select(BOARD_SOUND_ROM);
    EXPECT_EQ(z80_read(0x0000), system_rom[0]);
}

TEST_F(SoundMemoryTest, ResetKeepsLatchesAndClearsTheRest) {
    system_code(0).ld_sp(0xFFFF).out_a(0x08).ld_a(9).in_a(0x0B).ld_a(0x5E).out_a(0x0C).jr_self();
    system_code(0x66).retn();
    start();
    run_z80(200);
    sound_command_write(0x21);
    ASSERT_EQ(sound_cpu.z80_nmi_enabled, 1u);
    ASSERT_EQ(sound_cpu.z80_bank_base[3], 9u * 0x4000);
    ram(0xF900) = 0xAB;
    cpu.cycles = 3 * 1000000;
    sound_reset();
    EXPECT_EQ(sound_cpu.sound_cmd, 0x21);
    EXPECT_EQ(sound_cpu.sound_reply, 0x5E);
    EXPECT_EQ(sound_cpu.sound_cmd_pending, 0u);
    EXPECT_EQ(sound_cpu.z80_nmi_enabled, 0u);
    EXPECT_EQ(sound_cpu.z80_nmi_line, 0u);
    EXPECT_EQ(sound_cpu.z80.nmi_pending, 0);
    EXPECT_EQ(ram(0xF900), 0);
    EXPECT_EQ(z80_pc(sound_cpu.z80), 0);
    EXPECT_EQ(sound_cpu.z80_bank_base[3], 0x8000u);
    EXPECT_EQ(sound_timing.z80_clock, 1000000);
    EXPECT_EQ(sound_timing.samples_generated, 1000000 / 72);
}

}  // namespace
