// Speed of the translated routines against the interpreter on the conformance workload (every
// routine from every entry, from seeded random states), and the time it takes to generate and
// compile one subsystem.
//
// Profiling the native half: `--passes native N` runs N passes after the workload's set-up
// (`--passes setup N` only the state copies that both halves make per case).
//   - callgrind counts the passes alone, whatever the machine's load:
//       valgrind --tool=callgrind --instr-atstart=no bench_translated --passes native 3 --every 16
//     (the bench starts and stops the instrumentation around the passes); callgrind_annotate
//     gives each routine's instructions, and the native_runs<1> line is the harness's share.
//   - perf: `perf record -- bench_translated --passes native 400`, then
//     `perf report --no-children --sort sym` (the set-up runs each case once, a few tenths of a
//     percent of the samples); `perf annotate -s <routine>` maps host instructions back to the
//     68000 instruction blocks (each block's comment names its instruction). With only the
//     cpu-clock event the samples land an instruction or two after a stall.
//   - What the time goes to: classify the sampled host instructions by what they do (the page
//     table load, test, offset mask and byte swap of an access; loads and stores of `cpu` at the
//     entries and exits; the compare against `cpu.cycle_budget`; 64-bit adds of the counters;
//     set-on-condition for flags). `--cost-split N [--every K]` weighs what the workload adds to
//     a warm, predicted run in both halves: the states' variety and the first runs from cold.
//     With a larger K a pass runs less of the translated code, so the split shows how native
//     time per case grows as that code outgrows the caches (the interpreter's code does not).
//   - The bench, like the program, moves its code onto 2 MB pages at start-up (see
//     host/huge_text.h), except under valgrind; perf finds no symbols for the moved code, so set
//     CV_NO_HUGE_TEXT=1 for `perf record`. `--compare-text-pages N [--every K]` times both halves
//     in N rounds with the code on the file's pages, on fresh 4 KB pages and on 2 MB pages in
//     turn, in one process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "conformance.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "host/huge_text.h"
#include "routine_index.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define RUNNING_ON_VALGRIND 0
#endif

namespace {

struct Case {
    const TranslatedRoutine* routine;
    CpuState start;
    int64_t cycles;       // what the routine charges from this state
    int64_t most_cycles;  // more than this from any work RAM: the routine ignored its budget
};

struct Workload {
    ConformanceImages images;
    CaseState ram;  // one work RAM for all cases
    std::vector<Case> cases;
    std::string error;  // why the workload cannot be timed; empty when it can
};

// Between two budget tests a routine runs no loop, so no more instructions than its code holds,
// none of which costs more than this (DIVS with its operand, or an exception entry).
constexpr int64_t MOST_CYCLES_PER_INSTRUCTION = 200;

// The cases of one entry, one after the other in the workload.
constexpr size_t STATES_PER_ENTRY = 8;

std::string case_name(const TranslatedRoutine& r, uint32_t entry) {
    char address[16];
    std::snprintf(address, sizeof address, "$%06X", entry);
    return std::string(r.name) + " from " + address;
}

// Every routine, or with `--every K` only every K-th one: a smaller workload that a profiler
// under valgrind sets up in a minute rather than in a quarter of an hour.
size_t routine_stride = 1;

Workload& workload() {
    static Workload w = [] {
        Workload w;
        std::string message;
        if (!load_conformance_images(MG_CONFORMANCE_PROG_IMAGE, MG_CONFORMANCE_SYS_IMAGE, w.images, message)) {
            w.error = message;
            return w;
        }
        setup_conformance_bus(w.images);
        for (size_t i = 0; i < translated_routine_count; i += routine_stride) {
            const TranslatedRoutine& r = translated_routines[i];
            if (r.handwritten) continue;
            int64_t straight_run = static_cast<int64_t>(r.extent_hi - r.extent_lo) / 2 * MOST_CYCLES_PER_INSTRUCTION;
            for (uint32_t e = 0; e < r.entry_count; ++e)
                for (uint64_t k = 0; k < STATES_PER_ENTRY; ++k) {
                    CaseState s;
                    make_case_state(mix_seed(i * 1000003 + e * 101 + k), r.entries[e], s);
                    if (w.ram.work_ram.empty()) w.ram = s;
                    s.cpu.cycle_budget = s.cpu.cycles + 2000;  // loops run for a while
                    // What is timed is what the conformance test checks: a case whose routine
                    // differs from the interpreter is no workload to time.
                    CaseOutcome outcome = run_conformance_case(r, s);
                    if (!outcome.same && w.error.empty())
                        w.error = case_name(r, r.entries[e]) + " differs from the interpreter: " + outcome.difference;
                    int64_t most = s.cpu.cycle_budget - s.cpu.cycles + straight_run;
                    if (outcome.cycles > most && w.error.empty())
                        w.error = case_name(r, r.entries[e]) + " ran past its cycle budget";
                    w.cases.push_back(Case{&r, s.cpu, outcome.cycles, most});
                }
        }
        load_case_state(w.ram);
        if (w.cases.empty() && w.error.empty()) w.error = "no routine to run";
        return w;
    }();
    return w;
}

// One pass over every case, natively; returns the cycles and instructions charged.
struct PassFigures {
    int64_t cycles = 0;
    uint64_t instructions = 0;
    const Case* overran = nullptr;  // the first case that ran past its budget
};

// The cases share one work RAM, which the passes change, so a routine may take other paths than
// at set-up: only a run past what its budget allows tells of a fault (a hang, where it returns).
// Each case runs `Runs` times from its start state (more than once only for `--cost-split`).
template <int Runs>
PassFigures native_runs(const Workload& w) {
    PassFigures p;
    for (const Case& c : w.cases)
        for (int run = 0; run < Runs; ++run) {
            cpu = c.start;
            c.routine->routine();
            int64_t cycles = cpu.cycles - c.start.cycles;
            if (cycles > c.most_cycles && !p.overran) [[unlikely]]
                p.overran = &c;
            p.cycles += cycles;
            p.instructions += cpu.instr_count - c.start.instr_count;
        }
    return p;
}

PassFigures native_pass(const Workload& w) { return native_runs<1>(w); }

// The same pass in the interpreter: each case runs for the cycles the routine charged.
template <int Runs>
PassFigures interpreter_runs(const Workload& w) {
    PassFigures p;
    for (const Case& c : w.cases)
        for (int run = 0; run < Runs; ++run) {
            cpu = c.start;
            interp_load_state();
            m68k_set_irq(0);
            int64_t cycles = m68k_execute(static_cast<int>(c.cycles));
            // It stops after the instruction that reaches the cycles asked for.
            if (cycles > c.cycles + MOST_CYCLES_PER_INSTRUCTION && !p.overran) [[unlikely]]
                p.overran = &c;
            p.cycles += cycles;
            interp_store_state();
        }
    return p;
}

PassFigures interpreter_pass(const Workload& w) { return interpreter_runs<1>(w); }

// What both halves spend on each case before the routine runs: copying its start state into the
// processor state. The native half's profile without it is the routines' own time.
PassFigures setup_pass(const Workload& w) {
    for (const Case& c : w.cases) {
        cpu = c.start;
        benchmark::ClobberMemory();
    }
    return PassFigures{};
}

std::string overrun_text(const Case& c, const char* half) {
    return std::string(half) + ": " + case_name(*c.routine, c.start.m68k_regs[REG_PC]) + " ran past its cycle budget";
}

void BM_ConformanceWorkloadNative(benchmark::State& state) {
    Workload& w = workload();
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    PassFigures total;
    for (auto _ : state) {
        PassFigures p = native_pass(w);
        total.cycles += p.cycles;
        total.instructions += p.instructions;
        if (p.overran) return state.SkipWithError(overrun_text(*p.overran, "native").c_str());
    }
    state.counters["68000_MHz"] = benchmark::Counter(static_cast<double>(total.cycles) / 1e6, benchmark::Counter::kIsRate);
    state.counters["68000_MIPS"] =
        benchmark::Counter(static_cast<double>(total.instructions) / 1e6, benchmark::Counter::kIsRate);
    state.counters["blocks"] = static_cast<double>(w.cases.size());
}

void BM_ConformanceWorkloadInterpreter(benchmark::State& state) {
    Workload& w = workload();
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    int64_t cycles = 0;
    for (auto _ : state) {
        PassFigures p = interpreter_pass(w);
        cycles += p.cycles;
        if (p.overran) return state.SkipWithError(overrun_text(*p.overran, "interpreter").c_str());
    }
    state.counters["68000_MHz"] = benchmark::Counter(static_cast<double>(cycles) / 1e6, benchmark::Counter::kIsRate);
}

// Emulated cycles per second over as many passes as fill at least a tenth of a second; keeps
// the time of the fastest pass in `fastest` and sets `overran` to the first case that ran past
// its budget.
template <typename Pass>
double cycles_per_second(const Workload& w, Pass pass, double& fastest, const Case*& overran) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    auto pass_start = start;
    int64_t cycles = 0;
    double elapsed = 0;
    do {
        PassFigures p = pass(w);
        auto now = clock::now();
        fastest = std::min(fastest, std::chrono::duration<double>(now - pass_start).count());
        pass_start = now;
        cycles += p.cycles;
        if (p.overran && !overran) overran = p.overran;
        elapsed = std::chrono::duration<double>(now - start).count();
    } while (elapsed < 0.1);
    return static_cast<double>(cycles) / elapsed;
}

struct PairedRatio {
    double median = 0, low = 0, high = 0;   // of the rounds' ratios
    double fastest_native = 1e9;            // seconds: the fastest pass of each half, which
    double fastest_interpreter = 1e9;       // a busy machine slows the least
    double fastest_setup = 1e9;             // and of the state copies alone
    std::string error;  // empty when every pass ran within its budgets
};

// The ratio from alternating rounds of native and interpreter passes, so that a change in the
// machine's load between the two benchmarks above does not tilt it.
PairedRatio paired_ratio(const Workload& w, int rounds) {
    PairedRatio out;
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        const Case* native_overran = nullptr;
        const Case* interpreter_overran = nullptr;
        double native = cycles_per_second(w, native_pass, out.fastest_native, native_overran);
        double interpreter = cycles_per_second(w, interpreter_pass, out.fastest_interpreter, interpreter_overran);
        if (native_overran) out.error = overrun_text(*native_overran, "native");
        else if (interpreter_overran) out.error = overrun_text(*interpreter_overran, "interpreter");
        if (!out.error.empty()) return out;
        ratios.push_back(native / interpreter);
        const Case* none = nullptr;
        cycles_per_second(w, setup_pass, out.fastest_setup, none);
    }
    std::sort(ratios.begin(), ratios.end());
    out.low = ratios.front();
    out.high = ratios.back();
    out.median = ratios[ratios.size() / 2];
    return out;
}

// Files a benchmark makes, removed when it ends, however it ends.
struct RemovedAtEnd {
    std::vector<std::string> paths;
    ~RemovedAtEnd() {
        for (const std::string& path : paths) std::remove(path.c_str());
    }
};

// Translating subsystem 7 and compiling what comes out, as the build does it.
void BM_GenerateAndCompileSubsystem7(benchmark::State& state) {
    std::string dir = std::string(MG_BENCH_WORK_DIR);
    RemovedAtEnd made{{dir + "/bench_07_0.cpp", dir + "/bench_07_0.o"}};
    std::string translate = std::string(MG_TRANSLATE) + " " + MG_TRANSLATE_ARGS + " --folder 07_frame_tasks --files 1 --out " +
                            dir + "/bench_07";
    std::string compile = std::string(MG_CXX) + " -std=c++20 -O2 -I" + MG_SOURCE_DIR + "/src -I" + MG_SOURCE_DIR +
                          "/src/translated -c " + dir + "/bench_07_0.cpp -o " + dir + "/bench_07_0.o";
    double generate_ms = 0, compile_ms = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (std::system(translate.c_str()) != 0) return state.SkipWithError("translation failed");
        auto t1 = std::chrono::steady_clock::now();
        if (std::system(compile.c_str()) != 0) return state.SkipWithError("compilation failed");
        auto t2 = std::chrono::steady_clock::now();
        generate_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        compile_ms = std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["generate_ms"] = generate_ms;
    state.counters["compile_ms"] = compile_ms;
    int routines = 0;
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (translated_routines[i].subsystem == 7) ++routines;
    state.counters["routines"] = routines;
}

// The workload for the command-line modes below, or null after saying why it cannot be timed.
const Workload* timed_workload() {
    const Workload& w = workload();
    if (w.error.empty()) return &w;
    std::fprintf(stderr, "error: %s\n", w.error.c_str());
    return nullptr;
}

// The same for a mode of `rounds` rounds, which wants at least one.
const Workload* timed_workload(const char* option, int rounds) {
    if (rounds >= 1) return timed_workload();
    std::fprintf(stderr, "error: %s wants a count of at least 1\n", option);
    return nullptr;
}

// `--passes native|interpreter|setup N [--every K]`: only N passes of one half (or of the state
// copies that both make), for a profiler (callgrind's --instr-atstart=no counts the passes alone,
// without the workload's set-up).
int run_passes(const std::string& half, int passes) {
    if ((half != "native" && half != "interpreter" && half != "setup") || passes < 1) {
        std::fprintf(stderr, "error: --passes wants native, interpreter or setup and a count of at least 1\n");
        return 1;
    }
    const Workload* workload_or_null = timed_workload();
    if (!workload_or_null) return 1;
    const Workload& w = *workload_or_null;
    PassFigures total;
    CALLGRIND_START_INSTRUMENTATION;
    std::clock_t t0 = std::clock();
    for (int i = 0; i < passes; ++i) {
        PassFigures p = half == "native" ? native_pass(w) : half == "setup" ? setup_pass(w) : interpreter_pass(w);
        total.cycles += p.cycles;
        total.instructions += p.instructions;
        if (p.overran) {
            std::fprintf(stderr, "error: %s\n", overrun_text(*p.overran, half.c_str()).c_str());
            return 1;
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    double ms = 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC / passes;
    std::printf("%s: %d passes, %zu blocks, %lld cycles, %.2f ms CPU per pass\n", half.c_str(), passes,
                w.cases.size(), static_cast<long long>(total.cycles), ms);
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `--compare-text-pages N`: N rounds, each timing both halves with the code on the executable
// file's pages as loaded, on fresh 4 KB pages and on 2 MB pages (in turn, which goes first
// rotating from round to round), so that a change in the machine's load tilts no layout.
int compare_text_pages(int rounds) {
    const Workload* workload_or_null = timed_workload("--compare-text-pages", rounds);
    if (!workload_or_null) return 1;
    const Workload& w = *workload_or_null;
    struct Layout {
        const char* name = "";
        TextPages pages = TextPages::small;
        size_t huge_bytes = 0;
        std::vector<double> native, interpreter, ratio;  // cycles per second, and their ratio
        double fastest_native = 1e9, fastest_interpreter = 1e9;
    };
    constexpr int LAYOUTS = 3;
    Layout layouts[LAYOUTS];
    layouts[0].name = "the file's pages";
    layouts[0].pages = TextPages::file;
    layouts[1].name = "fresh 4 KB pages";
    layouts[1].pages = TextPages::small;
    layouts[2].name = "2 MB pages";
    layouts[2].pages = TextPages::huge;
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < LAYOUTS; ++k) {
            Layout& l = layouts[(r + k) % LAYOUTS];
            TextPlacement placed = place_text(l.pages);
            if (!placed.failure.empty()) {
                std::fprintf(stderr, "error: code on %s: %s\n", l.name, placed.failure.c_str());
                return 1;
            }
            l.huge_bytes = placed.huge_bytes;
            native_pass(w);  // untimed: the file's pages fault in on their first run
            const Case* overran = nullptr;
            double native = cycles_per_second(w, native_pass, l.fastest_native, overran);
            double interpreter = cycles_per_second(w, interpreter_pass, l.fastest_interpreter, overran);
            if (overran) {
                std::fprintf(stderr, "error: %s\n", overrun_text(*overran, l.name).c_str());
                return 1;
            }
            l.native.push_back(native);
            l.interpreter.push_back(interpreter);
            l.ratio.push_back(native / interpreter);
        }
    for (const Layout& l : layouts)
        std::printf("%s (%zu KB huge): native / interpreter %.2fx (median), fastest passes native %.2f ms, "
                    "interpreter %.2f ms: %.2fx\n", l.name, l.huge_bytes / 1024, median(l.ratio),
                    1000 * l.fastest_native, 1000 * l.fastest_interpreter, l.fastest_interpreter / l.fastest_native);
    for (int against = 0; against < 2; ++against) {
        std::vector<double> native_gain, interpreter_gain;
        for (int r = 0; r < rounds; ++r) {
            native_gain.push_back(layouts[2].native[r] / layouts[against].native[r]);
            interpreter_gain.push_back(layouts[2].interpreter[r] / layouts[against].interpreter[r]);
        }
        std::printf("2 MB pages against %s, median of %d rounds: native %.3fx, interpreter %.3fx\n",
                    layouts[against].name, rounds, median(native_gain), median(interpreter_gain));
    }
    return 0;
}

// `--cost-split N`: what the workload adds to a warm run, in both halves. Each round times the
// fastest pass of four variants, in an order that rotates from round to round:
//   - the workload: each entry's eight states one after the other;
//   - one state per entry, the entry's first state eight times: no run takes another path than
//     the one before it, so the difference is what the states' variety costs (mispredicted
//     branches, the code of other paths);
//   - entries in turn, the first state of every entry, then the second, and so on: every run,
//     not one in eight, starts out of the caches, so a seventh of the difference is what the
//     workload's first runs cost;
//   - each case twice, the second time from the same state: the repeat runs warm and predicted.
struct SplitVariant {
    const char* name;
    const Workload* cases;
    PassFigures (*native)(const Workload&);
    PassFigures (*interpreter)(const Workload&);
    double fastest_native = 1e9, fastest_interpreter = 1e9;
};

Workload entries_in_turn(const Workload& w) {
    Workload out;
    for (size_t k = 0; k < STATES_PER_ENTRY; ++k)
        for (size_t j = k; j < w.cases.size(); j += STATES_PER_ENTRY) out.cases.push_back(w.cases[j]);
    return out;
}

Workload one_state_per_entry(const Workload& w) {
    Workload out;
    for (size_t j = 0; j < w.cases.size(); ++j) out.cases.push_back(w.cases[j - j % STATES_PER_ENTRY]);
    return out;
}

int cost_split(int rounds) {
    const Workload* workload_or_null = timed_workload("--cost-split", rounds);
    if (!workload_or_null) return 1;
    const Workload& w = *workload_or_null;
    const Workload one_state = one_state_per_entry(w), in_turn = entries_in_turn(w);
    constexpr int VARIANTS = 4;
    SplitVariant variants[VARIANTS] = {
        {"the workload", &w, native_pass, interpreter_pass},
        {"one state per entry", &one_state, native_pass, interpreter_pass},
        {"entries in turn", &in_turn, native_pass, interpreter_pass},
        {"each case twice", &w, native_runs<2>, interpreter_runs<2>},
    };
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < VARIANTS; ++k) {
            SplitVariant& v = variants[(r + k) % VARIANTS];
            const Case* overran = nullptr;
            cycles_per_second(*v.cases, v.native, v.fastest_native, overran);
            cycles_per_second(*v.cases, v.interpreter, v.fastest_interpreter, overran);
            if (overran) {
                std::fprintf(stderr, "error: %s\n", overrun_text(*overran, v.name).c_str());
                return 1;
            }
        }
    std::printf("fastest passes of %d rounds, %zu cases: native, interpreter, ratio\n", rounds, w.cases.size());
    auto row = [](const char* name, double native, double interpreter) {
        std::printf("  %-48s %7.2f ms %7.2f ms  %5.1fx\n", name, 1000 * native, 1000 * interpreter,
                    native > 0 ? interpreter / native : 0.0);
    };
    for (const SplitVariant& v : variants) row(v.name, v.fastest_native, v.fastest_interpreter);
    const SplitVariant &as_is = variants[0], &same_state = variants[1], &turns = variants[2], &twice = variants[3];
    row("the repeat alone (twice less once)", twice.fastest_native - as_is.fastest_native,
        twice.fastest_interpreter - as_is.fastest_interpreter);
    row("the states' variety (less one state per entry)", as_is.fastest_native - same_state.fastest_native,
        as_is.fastest_interpreter - same_state.fastest_interpreter);
    // In turn, all eight runs of an entry start cold instead of the first alone.
    constexpr double MORE_COLD_RUNS = STATES_PER_ENTRY - 1;
    row("first runs from cold (a seventh of in turn less)", (turns.fastest_native - as_is.fastest_native) / MORE_COLD_RUNS,
        (turns.fastest_interpreter - as_is.fastest_interpreter) / MORE_COLD_RUNS);
    return 0;
}

}  // namespace

BENCHMARK(BM_ConformanceWorkloadNative);
BENCHMARK(BM_ConformanceWorkloadInterpreter);
BENCHMARK(BM_GenerateAndCompileSubsystem7)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bool passes = argc >= 4 && std::string(argv[1]) == "--passes";
    bool compare = argc >= 3 && std::string(argv[1]) == "--compare-text-pages";
    bool split = argc >= 3 && std::string(argv[1]) == "--cost-split";
    if (passes || compare || split) {
        int count_at = passes ? 3 : 2;
        if (argc == count_at + 3) {
            int every = std::atoi(argv[count_at + 2]);
            if (std::string(argv[count_at + 1]) != "--every" || every < 1) {
                std::fprintf(stderr, "error: --every wants a stride of at least 1\n");
                return 1;
            }
            routine_stride = static_cast<size_t>(every);
        } else if (argc != count_at + 1) {
            std::fprintf(stderr, "error: unexpected arguments after %s\n", argv[1]);
            return 1;
        }
        if (compare) return compare_text_pages(std::atoi(argv[2]));
    }
    // Valgrind runs its own copy of the code, and callgrind would lose the moved code's symbols.
    if (!RUNNING_ON_VALGRIND) {
        TextPlacement placed = place_text_on_huge_pages();
        if (!placed.failure.empty()) std::fprintf(stderr, "code stays on 4 KB pages: %s\n", placed.failure.c_str());
    }
    if (passes) return run_passes(argv[2], std::atoi(argv[3]));
    if (split) return cost_split(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Workload& w = workload();
    std::string error = w.error;
    if (error.empty()) {
        PairedRatio ratio = paired_ratio(w, 25);
        error = ratio.error;
        if (error.empty()) {
            std::printf("native / interpreter on the conformance workload: %.1fx (median of 25 alternating rounds, "
                        "%.1f-%.1fx)\n", ratio.median, ratio.low, ratio.high);
            std::printf("fastest passes: native %.2f ms, interpreter %.2f ms: %.1fx\n", 1000 * ratio.fastest_native,
                        1000 * ratio.fastest_interpreter, ratio.fastest_interpreter / ratio.fastest_native);
            double native = ratio.fastest_native - ratio.fastest_setup;
            double interpreter = ratio.fastest_interpreter - ratio.fastest_setup;
            std::printf("of which the per-case state copy %.2f ms; without it native %.2f ms, interpreter %.2f ms: "
                        "%.1fx\n", 1000 * ratio.fastest_setup, 1000 * native, 1000 * interpreter,
                        native > 0 ? interpreter / native : 0.0);
        }
    }
    benchmark::Shutdown();
    if (!error.empty()) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
