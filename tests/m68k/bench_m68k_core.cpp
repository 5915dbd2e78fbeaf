// Interpreter speed on a mixed loop, with memory through the machine's page tables.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/m68k/m68k.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t load_address = 0x1000;
constexpr uint32_t stack_top = 0x10F000;

std::vector<uint8_t> prog_rom(0x100000);
std::vector<uint8_t> sys_rom(0x20000);

bool load_program() {
    FILE* f = fopen(MG_BENCH_PROGRAM, "rb");
    if (!f) {
        fprintf(stderr, "error: cannot read %s\n", MG_BENCH_PROGRAM);
        return false;
    }
    size_t n = fread(prog_rom.data() + load_address, 1, prog_rom.size() - load_address, f);
    fclose(f);
    if (n == 0) return false;
    BusConfig config{prog_rom.data(), prog_rom.size(), sys_rom.data(), WITHOUT_BACKUP_RAM, 0};
    return bus_init(config);
}

void start_state() {
    memset(get_work_ram(), 0, 0x10000);
    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    m68k_set_reg(M68K_REG_SR, 0x2700);
    m68k_set_reg(M68K_REG_SP, stack_top);
    m68k_set_reg(M68K_REG_PC, load_address);
}

// fetch_pages: instruction fetches read the page tables directly (m68k_set_fetch_pages) instead
// of calling m68k_read_immediate_*.
void run_mixed_loop(benchmark::State& state, bool fetch_pages) {
    if (!load_program()) {
        state.SkipWithError("no benchmark program");
        return;
    }
    // The cycles that a fixed number of instructions take, found by single steps; a run of that
    // many cycles then executes exactly that many instructions.
    constexpr int instructions = 1000000;
    start_state();
    m68k_set_fetch_pages(fetch_pages ? read_pages : nullptr);
    int64_t cycles = 0;
    for (int i = 0; i < instructions; ++i) cycles += m68k_execute(1);
    for (auto _ : state) {
        state.PauseTiming();
        start_state();
        m68k_set_fetch_pages(fetch_pages ? read_pages : nullptr);
        state.ResumeTiming();
        int64_t left = cycles;
        while (left > 0) left -= m68k_execute(static_cast<int>(left < 1000000 ? left : 1000000));
    }
    state.counters["MIPS"] =
        benchmark::Counter(static_cast<double>(instructions) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
    m68k_set_fetch_pages(nullptr);
}

void BM_MixedLoop(benchmark::State& state) { run_mixed_loop(state, false); }
void BM_MixedLoopFetchPages(benchmark::State& state) { run_mixed_loop(state, true); }
// The machine is shared: the median of several repetitions is the figure to read.
BENCHMARK(BM_MixedLoop)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MixedLoopFetchPages)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
