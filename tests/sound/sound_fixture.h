// A sound side started on synthetic sound ROMs, with helpers to run the Z80 for a while.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/cpu_state.h"
#include "machine/sound.h"
#include "machine/sound_state.h"
#include "z80_asm.h"

// Bytes that differ from their neighbours, so a read shows which ROM offset it came from.
inline std::vector<uint8_t> patterned_rom(size_t size, uint32_t seed) {
    std::vector<uint8_t> rom(size);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        rom[i] = static_cast<uint8_t>(x >> 24);
    }
    return rom;
}

// RAM bytes the test programs use to talk to the test.
constexpr uint16_t RAM_COUNTER = 0xF800;
constexpr uint16_t RAM_GO = 0xF801;
constexpr uint16_t RAM_RESULT = 0xF802;

class SoundTest : public ::testing::Test {
protected:
    std::vector<uint8_t> system_rom = patterned_rom(SYSTEM_SOUND_ROM_SIZE, 1);
    std::vector<uint8_t> game_rom = patterned_rom(0x20000, 2);
    uint64_t nmi_entries_at_start = 0;
    uint64_t irq_entries_at_start = 0;

    void SetUp() override { sound_set_trace(false); }

    Z80Asm system_code(uint16_t at) { return Z80Asm{system_rom, at}; }

    // Starts the sound side at 68000 cycle 0 with the system sound ROM selected.
    void start() {
        cpu = CpuState{};
        sound_rom_select(BOARD_SOUND_ROM);
        sound_init(game_rom.data(), game_rom.size(), system_rom.data(), nullptr, nullptr, 0);
        // The ring keeps what earlier runs left in it across a reset.
        std::vector<YmFrame> sink(AUDIO_RING_FRAMES);
        audio_drain(sink.data(), sink.size());
        nmi_entries_at_start = sound_timing.z80_nmi_entries;
        irq_entries_at_start = sound_timing.z80_irq_entries;
    }

    // The entry counters are trace counters, which a reset keeps.
    uint64_t nmi_entries() const { return sound_timing.z80_nmi_entries - nmi_entries_at_start; }
    uint64_t irq_entries() const { return sound_timing.z80_irq_entries - irq_entries_at_start; }

    // Moves the 68000's clock on by `z80_cycles` Z80 cycles and lets the Z80 catch up.
    void run_z80(int64_t z80_cycles) {
        cpu.cycles += z80_cycles * 3;
        sound_catch_up();
    }

    uint8_t& ram(uint16_t address) { return sound_cpu.z80_ram[address & (Z80_RAM_SIZE - 1)]; }
};
