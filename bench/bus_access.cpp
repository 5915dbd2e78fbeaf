// Memory access through the page tables: the fast paths that the bus and translated code share,
// and the slow paths to the devices behind pages with no memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "machine/bus.h"

namespace {

struct Machine {
    std::vector<uint8_t> prog = std::vector<uint8_t>(0x300000, 0x4E);
    std::vector<uint8_t> sys = std::vector<uint8_t>(0x20000, 0x71);
    Machine() { bus_init(BusConfig{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, 0}); }
};

void BM_WorkRamWordReadWrite(benchmark::State& state) {
    Machine machine;
    uint32_t address = 0x100000;
    uint32_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) {
            sum += mem_read16(address);
            mem_write16(address + 2, static_cast<uint16_t>(sum));
            address = 0x100000 | ((address + 6) & 0xFFFE);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["accesses/s"] =
        benchmark::Counter(2048.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorkRamWordReadWrite);

void BM_MixedLongReads(benchmark::State& state) {
    Machine machine;
    const uint32_t bases[] = {0x000400, 0x100000, 0x200000, 0xC00400};
    uint32_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) sum += mem_read32(bases[i & 3] + static_cast<uint32_t>(i) * 4);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["accesses/s"] =
        benchmark::Counter(1024.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixedLongReads);

// Word reads of the card window (no device: $FFFF) and of the palette, and word writes to the
// palette: the slow paths' own cost, with as little device work behind them as there is.
void BM_DevicePageWords(benchmark::State& state) {
    Machine machine;
    uint32_t sum = 0;
    for (auto _ : state) {
        for (uint32_t i = 0; i < 1024; ++i) {
            sum += mem_read16(MEMORY_CARD_WINDOW + i * 2);
            sum += mem_read16(PALETTE_RAM + (i & 0xFF) * 2);
            mem_write16(PALETTE_RAM + 0x200 + (i & 0xFF) * 2, static_cast<uint16_t>(sum));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["accesses/s"] =
        benchmark::Counter(3072.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DevicePageWords);

}  // namespace

BENCHMARK_MAIN();
