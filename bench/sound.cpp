// The sound side's cost per video frame: a busy Z80 program with two timer interrupts, frequent
// chip writes and bank switches, a command from the 68000 every frame, and the frame's drain.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "machine/sound.h"
#include "machine/sound_state.h"

namespace {

constexpr int FRAMES = 600;

struct Code {
    std::vector<uint8_t>& rom;
    uint16_t pc;
    Code& db(std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) rom[pc++] = b;
        return *this;
    }
    Code& ym(uint8_t address_port, uint8_t reg, uint8_t value) {
        return db({0x3E, reg, 0xD3, address_port, 0x3E, value, 0xD3, static_cast<uint8_t>(address_port + 1)});
    }
};

std::vector<uint8_t> busy_sound_rom() {
    std::vector<uint8_t> rom(SYSTEM_SOUND_ROM_SIZE);
    for (size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    Code{rom, 0}.db({0xC3, 0x00, 0x01});  // JP $0100, past the interrupt entries
    Code start{rom, 0x100};
    start.db({0x31, 0xFF, 0xFF, 0xED, 0x56, 0xD3, 0x08})  // LD SP,$FFFF; IM 1; OUT ($08),A: NMI on
        .ym(4, 0x24, 0xFA)                                // timer A: TA 1000, 1,728 cycles
        .ym(4, 0x25, 0x00)
        .ym(4, 0x26, 0xFA)                                // timer B: TB 250, 6,912 cycles
        .ym(4, 0x27, 0x3F)
        .db({0xFB});                                      // EI
    uint16_t loop = start.pc;
    start.db({0x21, 0x00, 0xF9, 0x11, 0x00, 0xFA, 0x01, 0x40, 0x00, 0xED, 0xB0})  // LDIR 64 bytes of RAM
        .db({0x3A, 0x10, 0xF8, 0x3C, 0x32, 0x10, 0xF8})                        // count in RAM
        .db({0xE6, 0x07, 0xDB, 0x0B})                                          // IN A,($0B): window 3
        .db({0x2A, 0x00, 0x80})                                                // LD HL,($8000)
        .ym(6, 0x01, 0x20)
        .db({0xC3, static_cast<uint8_t>(loop), static_cast<uint8_t>(loop >> 8)});
    Code{rom, 0x38}.db({0xC3, 0x00, 0x02});  // JP $0200
    Code irq{rom, 0x200};
    irq.db({0xF5, 0xDB, 0x04})  // PUSH AF; IN A,($04)
        .ym(4, 0xA0, 0x44).ym(4, 0xA4, 0x22).ym(4, 0x30, 0x71).ym(4, 0x40, 0x10)
        .ym(4, 0x28, 0xF1).ym(4, 0x28, 0x01).ym(6, 0x31, 0x02).ym(4, 0x27, 0x3F)
        .db({0xF1, 0xFB, 0xED, 0x4D});  // POP AF; EI; RETI
    Code nmi{rom, 0x66};
    nmi.db({0xF5, 0xDB, 0x00, 0xD3, 0x0C, 0xF1, 0xED, 0x45});  // IN A,($00); OUT ($0C),A; RETN
    return rom;
}

void BM_sound_busy_frames(benchmark::State& state) {
    std::vector<uint8_t> rom = busy_sound_rom();
    std::vector<YmFrame> buffer(4096);
    size_t frames_drained = 0;
    uint64_t irq_entries = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        cpu = CpuState{};
        sound_rom_select(BOARD_SOUND_ROM);
        sound_init(rom.data(), rom.size(), rom.data(), nullptr, nullptr, 0);
        uint64_t irq_before = sound_timing.z80_irq_entries;
        for (int frame = 0; frame < FRAMES; ++frame) {
            cpu.cycles += CYCLES_PER_FRAME;
            sound_command_write(static_cast<uint8_t>(frame));
            sound_catch_up();
            frames_drained += audio_drain(buffer.data(), buffer.size());
        }
        benchmark::DoNotOptimize(buffer.data());
        irq_entries += sound_timing.z80_irq_entries - irq_before;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    double frames = static_cast<double>(state.iterations()) * FRAMES;
    state.counters["us_per_frame"] = seconds * 1e6 / frames;
    state.counters["audio_frames_per_frame"] = static_cast<double>(frames_drained) / frames;
    state.counters["irq_per_frame"] = static_cast<double>(irq_entries) / frames;
}
BENCHMARK(BM_sound_busy_frames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
