// The dispatcher's costs: blocks per second for a stream of tiny translated routines, and
// instructions per second when the interpreter runs as a native run's fallback versus long
// interpreter-only slices, apart and side by side.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "core/exec.h"
#include "machine/bus.h"
#include "machine/machine.h"

namespace {

constexpr uint32_t CHAIN_BASE = 0x002000;
constexpr uint32_t CHAIN_STRIDE = 0x00F6;  // spreads the entries over many table cache lines
constexpr uint32_t CHAIN_LENGTH = 4096;
constexpr int ROUTINE_KINDS = 16;
constexpr uint32_t LOOP_PC = 0x001000;
constexpr int64_t LOOP_CYCLES = 30;  // addq.l 8, move.w 8, addq.w 4, bra.s 10
constexpr int LOOP_INSTRUCTIONS = 4;

uint32_t chain_address(uint32_t i) { return CHAIN_BASE + (i % CHAIN_LENGTH) * CHAIN_STRIDE; }

// A block of one 4-cycle instruction that continues at the next address of the chain. Several
// distinct routines, as in generated code, so the indirect call is not always the same target.
template <int Kind>
void chain_routine() {
    uint32_t pc = cpu.m68k_regs[REG_PC];
    uint32_t i = (pc - CHAIN_BASE) / CHAIN_STRIDE;
    if (pc >= CHAIN_BASE + CHAIN_LENGTH * CHAIN_STRIDE || chain_address(i) != pc)
        fatal_bad_entry(pc);
    cpu.cycles += 4;
    cpu.instr_count += 1;
    cpu.m68k_regs[REG_D0 + Kind % 8] += 1;
    cpu.m68k_regs[REG_PC] = chain_address(i + 1);
}

template <int... Kinds>
constexpr std::array<NativeRoutine, sizeof...(Kinds)> make_routines(
    std::integer_sequence<int, Kinds...>) {
    return {chain_routine<Kinds>...};
}
constexpr auto routines = make_routines(std::make_integer_sequence<int, ROUTINE_KINDS>{});

struct BenchMachine {
    std::vector<uint8_t> prog = std::vector<uint8_t>(0x100000, 0xFF);
    std::vector<uint8_t> sys = std::vector<uint8_t>(0x20000, 0xFF);

    BenchMachine() {
        // $1000: addq.l #1,d0; move.w d0,(a0); addq.w #1,d1; bra.s $1000
        const uint8_t loop[] = {0x52, 0x80, 0x30, 0x80, 0x52, 0x41, 0x60, 0xF8};
        std::memcpy(prog.data() + LOOP_PC, loop, sizeof loop);
        BusConfig config{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, 0};
        bus_init(config);
        frame_start_cycle = 0;
    }

    void start(uint32_t pc) {
        cpu = CpuState{};
        irq_pending = 0;
        cpu.m68k_flags[FLAG_S] = 1;
        cpu.m68k_flags[FLAG_MASK] = 7;
        cpu.m68k_regs[REG_A7] = 0x10F000;
        cpu.m68k_regs[REG_A0] = 0x100000;
        cpu.m68k_regs[REG_PC] = pc;
    }
};

BenchMachine& machine() {
    static BenchMachine m;
    return m;
}

// The chain's entries, served by `kinds` distinct routines in turn, and `others` entries the
// chain never reaches (in the banked window, then the system ROM), as a larger game lists them.
std::vector<EntryRecord> chain_table(uint32_t kinds, uint32_t others = 0) {
    std::vector<EntryRecord> table;
    for (uint32_t i = 0; i < CHAIN_LENGTH; ++i)
        table.push_back({chain_address(i), routines[i % kinds]});
    for (uint32_t i = 0; i < others; ++i) {
        uint32_t banked = 0x200000 + 2 * i;
        table.push_back({banked < 0x300000 ? banked : 0xC00000 + 2 * (i - 0x80000), routines[0]});
    }
    return table;
}

// Argument: the number of distinct routines the blocks alternate between (1: the call target is
// always predicted; 16: it mostly is not).
void BM_NativeBlocks(benchmark::State& state) {
    machine();
    std::vector<EntryRecord> table = chain_table(static_cast<uint32_t>(state.range(0)));
    exec_init(table.data(), table.size(), 0);
    machine().start(CHAIN_BASE);
    static_assert(CHAIN_BASE + CHAIN_LENGTH * CHAIN_STRIDE <= 0x100000,
                  "the chain stays in program ROM 1");
    const int64_t blocks_per_run = 10000;
    uint64_t before = native_block_count;
    for (auto _ : state) cpu_run(cpu.cycles + 4 * blocks_per_run);
    state.counters["blocks/s"] = benchmark::Counter(
        static_cast<double>(native_block_count - before), benchmark::Counter::kIsRate);
    state.counters["ns/block"] =
        benchmark::Counter(static_cast<double>(native_block_count - before),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same stream of blocks while the table lists (argument) more entries besides the chain's:
// the lookup should cost the same per block however many entries the game lists.
void BM_NativeBlocksAmongMoreEntries(benchmark::State& state) {
    machine();
    std::vector<EntryRecord> table = chain_table(ROUTINE_KINDS, static_cast<uint32_t>(state.range(0)));
    exec_init(table.data(), table.size(), 0);
    machine().start(CHAIN_BASE);
    const int64_t blocks_per_run = 10000;
    uint64_t before = native_block_count;
    for (auto _ : state) cpu_run(cpu.cycles + 4 * blocks_per_run);
    state.counters["ns/block"] =
        benchmark::Counter(static_cast<double>(native_block_count - before),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["entries"] = static_cast<double>(table.size());
}

// Lookups alone, of every listed entry in a scattered order, as a game's blocks reach entries
// all over its table: the cost per lookup with (argument) entries in the table.
void BM_LookupScatteredEntries(benchmark::State& state) {
    machine();
    uint32_t entries = static_cast<uint32_t>(state.range(0));
    std::vector<EntryRecord> table = chain_table(ROUTINE_KINDS, entries - CHAIN_LENGTH);
    exec_init(table.data(), table.size(), 0);
    std::vector<uint32_t> order;
    for (const EntryRecord& e : table) order.push_back(static_cast<uint32_t>(e.m68k_addr));
    uint64_t x = 1;
    for (size_t i = order.size(); i > 1; --i) {  // a fixed shuffle
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(order[i - 1], order[(x >> 33) % i]);
    }
    uint64_t found = 0;
    for (auto _ : state)
        for (uint32_t pc : order) found += lookup_entry(pc) != nullptr;
    if (found != static_cast<uint64_t>(state.iterations()) * order.size())
        return state.SkipWithError("an entry was not found");
    state.counters["ns/lookup"] = benchmark::Counter(static_cast<double>(found),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FallbackStepping(benchmark::State& state) {
    machine();
    std::vector<EntryRecord> table = chain_table(1);  // none of them on the loop
    exec_init(table.data(), table.size(), 0);
    machine().start(LOOP_PC);
    uint64_t before = interp_instr_total;
    for (auto _ : state) cpu_run(cpu.cycles + 100000);
    state.counters["instr/s"] = benchmark::Counter(static_cast<double>(interp_instr_total - before),
                                                   benchmark::Counter::kIsRate);
}

void BM_InterpreterOnlySlices(benchmark::State& state) {
    machine();
    std::vector<EntryRecord> table = chain_table(1);
    exec_init(table.data(), table.size(), 1);
    machine().start(LOOP_PC);
    int64_t before = cpu.cycles;
    for (auto _ : state) cpu_run(cpu.cycles + 100000);
    double instructions =
        static_cast<double>(cpu.cycles - before) / LOOP_CYCLES * LOOP_INSTRUCTIONS;
    state.counters["instr/s"] = benchmark::Counter(instructions, benchmark::Counter::kIsRate);
}

// The same loop in turns as the fallback of a native run and under --interp, in one run so
// that both see the same machine load: instructions per second of each, and what the fallback
// costs over --interp.
void BM_FallbackBesideInterpreterOnly(benchmark::State& state) {
    machine();
    std::vector<EntryRecord> table = chain_table(1);  // none of them on the loop
    exec_init(table.data(), table.size(), 0);
    const int64_t cycles_per_turn = 100000;
    double fallback_seconds = 0, interp_seconds = 0;
    uint64_t fallback_instructions = 0, interp_instructions = 0;
    for (auto _ : state) {
        double turn_seconds = 0;
        for (int only : {0, 1}) {
            interp_only = only;
            machine().start(LOOP_PC);
            uint64_t before = interp_instr_total;
            auto start = std::chrono::steady_clock::now();
            cpu_run(cpu.cycles + cycles_per_turn);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            turn_seconds += seconds;
            if (only) {
                interp_seconds += seconds;
                interp_instructions += static_cast<uint64_t>(cpu.cycles / LOOP_CYCLES * LOOP_INSTRUCTIONS);
            } else {
                fallback_seconds += seconds;
                fallback_instructions += interp_instr_total - before;
            }
        }
        state.SetIterationTime(turn_seconds);
    }
    interp_only = 0;
    double fallback_rate = static_cast<double>(fallback_instructions) / fallback_seconds;
    double interp_rate = static_cast<double>(interp_instructions) / interp_seconds;
    state.counters["fallback_instr/s"] = fallback_rate;
    state.counters["interp_instr/s"] = interp_rate;
    state.counters["fallback_cost_%"] = 100.0 * (interp_rate / fallback_rate - 1.0);
}

}  // namespace

BENCHMARK(BM_NativeBlocks)->Arg(1)->Arg(ROUTINE_KINDS);
// About the game's entries today, and with the second wave's subsystems three times as many.
BENCHMARK(BM_NativeBlocksAmongMoreEntries)->Arg(0)->Arg(24000)->Arg(72000)->Arg(200000);
BENCHMARK(BM_LookupScatteredEntries)->Arg(CHAIN_LENGTH)->Arg(28000)->Arg(76000)->Arg(204000);
BENCHMARK(BM_FallbackStepping);
BENCHMARK(BM_InterpreterOnlySlices);
BENCHMARK(BM_FallbackBesideInterpreterOnly)->UseManualTime();
BENCHMARK_MAIN();
