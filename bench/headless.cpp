// Headless speed of the whole program on the synthetic ROM set (built with the host tests):
// frames per second with the sound program playing and silent, the ratio to the machine's
// 59.19 frames per second, peak resident memory with full-size ROMs and the start-up time,
// with the cost of the start-up check of the translated routines against the ROM set at the
// whole game's size. Then marrowgate itself on the integration ROM set (`ninja
// integration_roms`), translated and with --interp: 20,000 frames, x real time and peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/source_check.h"
#include "machine/timing.h"
#include "translated/game_totals.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int BENCH_FRAMES = 900;

struct Child {
    int status = -1;
    double seconds = 0;
    long max_rss_kb = 0;
};

// Runs argv with standard output and error discarded; measures wall time and peak memory.
Child run(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Child child;
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return child;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child.max_rss_kb = usage.ru_maxrss;
    return child;
}

// Set when a timed run went wrong; the program then ends with status 1.
bool timed_run_failed = false;

void fail_timed_run(benchmark::State& state, const std::string& message) {
    std::fprintf(stderr, "bench_headless: error: %s\n", message.c_str());
    state.SkipWithError(message.c_str());
    timed_run_failed = true;
}

// Peak resident memory as /usr/bin/time -v reports it, in KB; 0 when it is not installed.
long time_v_max_rss_kb(const std::vector<std::string>& words) {
    if (access("/usr/bin/time", X_OK) != 0) return 0;
    std::string report =
        (fs::temp_directory_path() / ("mg-bench-time-" + std::to_string(getpid()) + ".txt")).string();
    std::vector<std::string> cmd{"/usr/bin/time", "-v", "-o", report};
    cmd.insert(cmd.end(), words.begin(), words.end());
    run(cmd);
    long kb = 0;
    if (FILE* f = std::fopen(report.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, " Maximum resident set size (kbytes): %ld", &kb) == 1) break;
        std::fclose(f);
    }
    std::remove(report.c_str());
    return kb;
}

// The synthetic ROM sets live in a folder of this process under the temporary folder, removed
// when the set-up is destroyed at exit, however the benchmarks went.
struct Setup {
    bool ok = false;
    std::string driver;
    std::string folder;
    std::string tone_roms;
    std::string silent_roms;
    Setup() = default;
    Setup(Setup&& other) noexcept
        : ok(other.ok), driver(std::move(other.driver)), folder(std::exchange(other.folder, {})),
          tone_roms(std::move(other.tone_roms)), silent_roms(std::move(other.silent_roms)) {}
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;
    ~Setup() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

const Setup& setup() {
    static Setup s = [] {
        Setup r;
        fs::path self = fs::read_symlink("/proc/self/exe");
        fs::path tools = self.parent_path().parent_path() / "tests" / "host";
        std::string maker = (tools / "mg_make_test_roms").string();
        r.driver = (tools / "mg_test_driver").string();
        if (access(maker.c_str(), X_OK) != 0 || access(r.driver.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "bench_headless: build mg_make_test_roms and mg_test_driver first\n");
            return r;
        }
        fs::path base = fs::temp_directory_path() / ("mg-bench-roms-" + std::to_string(getpid()));
        r.folder = base.string();
        r.tone_roms = (base / "tone").string();
        r.silent_roms = (base / "silent").string();
        fs::create_directories(r.tone_roms);
        fs::create_directories(r.silent_roms);
        r.ok = run({maker, r.tone_roms, "--full"}).status == 0 &&
               run({maker, r.silent_roms, "--full", "--silent"}).status == 0;
        return r;
    }();
    return s;
}

std::vector<std::string> headless_run(const std::string& roms, int frames) {
    return {setup().driver, "--rom-path", roms, "--headless", "--interp", "--frames", std::to_string(frames)};
}

void report_frames(benchmark::State& state, const std::string& roms, const char* label) {
    if (!setup().ok) {
        state.SkipWithError("the synthetic ROM set could not be built");
        return;
    }
    Child child;
    for (auto _ : state) {
        child = run(headless_run(roms, BENCH_FRAMES));
        state.SetIterationTime(child.seconds);
    }
    if (child.status != 0) {
        fail_timed_run(state, "the run failed");
        return;
    }
    double fps = BENCH_FRAMES / child.seconds;
    state.counters["fps"] = fps;
    state.counters["x_realtime"] = fps / FRAMES_PER_SECOND;
    state.counters["peak_rss_MB"] = double(child.max_rss_kb) / 1024.0;
    std::printf("headless %s: %.0f frames/s, %.1f x real time (%.2f fps), peak %.1f MB\n", label, fps,
                fps / FRAMES_PER_SECOND, FRAMES_PER_SECOND, double(child.max_rss_kb) / 1024.0);
}

void BM_HeadlessWithSound(benchmark::State& state) { report_frames(state, setup().tone_roms, "with sound"); }
void BM_HeadlessSilentSound(benchmark::State& state) {
    report_frames(state, setup().silent_roms, "silent sound program");
}

void BM_StartUpFullSizeRoms(benchmark::State& state) {
    if (!setup().ok) {
        state.SkipWithError("the synthetic ROM set could not be built");
        return;
    }
    Child child;
    for (auto _ : state) {
        child = run(headless_run(setup().tone_roms, 1));
        state.SetIterationTime(child.seconds);
    }
    state.counters["seconds"] = child.seconds;
    std::printf("start-up to the first frame and exit, full-size ROMs: %.3f s\n", child.seconds);
}

void BM_PeakMemoryFullSizeRoms(benchmark::State& state) {
    if (!setup().ok) {
        state.SkipWithError("the synthetic ROM set could not be built");
        return;
    }
    long kb = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        kb = time_v_max_rss_kb(headless_run(setup().tone_roms, 300));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["peak_rss_MB"] = double(kb) / 1024.0;
    std::printf("peak resident memory (/usr/bin/time -v), 300 frames, full-size ROMs: %.1f MB\n",
                double(kb) / 1024.0);
}

// The whole game's routines and entries (translated/game_totals.h), with about 100,000
// instructions (7 of about 4 bytes a routine, in three runs of bytes), 105 entries in the banked
// window.
constexpr size_t BANKED_ROUTINES = 52;

void stand_in_routine() {}

// A distinct routine pointer per routine, as the check tells routines apart by them. They are
// only compared, never called.
NativeRoutine routine_number(size_t r) {
    return reinterpret_cast<NativeRoutine>(reinterpret_cast<uintptr_t>(&stand_in_routine) + 16 * r);
}

struct FullSizeRecords {
    std::vector<uint8_t> prog = std::vector<uint8_t>(0x300000);
    std::vector<uint8_t> sys = std::vector<uint8_t>(0x20000);
    std::vector<uint8_t> bytes;
    std::vector<SourceRange> ranges;
    std::vector<uint32_t> entries;  // each routine's two main entries, reaching all its ranges
    std::vector<SourceRecord> records;
    std::vector<EntryRecord> table;
    SourceRecordSet set{};

    // Routines spread over ROM 1, the window and the system ROM, their bytes taken from the
    // images, so that every byte is compared (the dearest case).
    FullSizeRecords() {
        std::mt19937 random(7);
        for (uint8_t& b : prog) b = uint8_t(random());
        for (uint8_t& b : sys) b = uint8_t(random());
        for (size_t r = 0; r < GAME_ROUTINES; ++r) {
            uint32_t base = r < BANKED_ROUTINES   ? 0x220000 + uint32_t(r) * 0x100
                            : r % 9 == 0          ? 0xC00400 + uint32_t(r % 3000) * 40
                                                  : 0x400 + uint32_t(r) * 64;
            records.push_back(SourceRecord{routine_number(r), "routine", uint32_t(ranges.size()), 3});
            uint32_t first_entry = uint32_t(entries.size());
            entries.push_back(base);
            entries.push_back(base + 16);
            for (uint32_t k = 0; k < 3; ++k) {
                uint32_t address = base + k * 16, length = 9 + k;
                ranges.push_back(SourceRange{address, length, uint32_t(bytes.size()), first_entry, 2});
                for (uint32_t i = 0; i < length; ++i) bytes.push_back(byte_at(address + i));
            }
            table.push_back(EntryRecord{base, routine_number(r)});
            table.push_back(EntryRecord{base + 16, routine_number(r)});
            if (r < GAME_ENTRIES - 2 * GAME_ROUTINES) table.push_back(EntryRecord{base + 32, routine_number(r)});
        }
        set = SourceRecordSet{records.data(), records.size(), ranges.data(), ranges.size(), bytes.data(),
                              bytes.size(), entries.data(), entries.size()};
    }
    uint8_t byte_at(uint32_t address) const {
        if (address >= 0xC00000) return sys[address - 0xC00000];
        if (address >= 0x200000) return prog[address - 0x100000];  // bank 0
        return prog[address];
    }
    LoadedRoms roms() const { return {prog.data(), prog.size(), sys.data(), sys.size()}; }
};

// Milliseconds per check, the mean and the slowest of the benchmark's iterations.
struct CheckTimes {
    double mean_ms = 0, slowest_ms = 0;
    size_t in_use = 0;
};

CheckTimes time_check(benchmark::State& state, const FullSizeRecords& full, const LoadedRoms& roms) {
    CheckTimes times;
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SourceCheck check = check_translated_sources(&full.set, roms, full.table.data(), full.table.size());
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        times.slowest_ms = std::max(times.slowest_ms, ms);
        total += ms;
        times.in_use = check.entries.size();
    }
    times.mean_ms = total / double(state.iterations());
    state.counters["ms"] = times.mean_ms;
    return times;
}

void BM_RomCheckFullSize(benchmark::State& state) {
    FullSizeRecords full;
    // Bank 1 shows the banked routines' bytes too, as a ROM whose code above $220000 is shared.
    for (uint32_t a = 0x220000; a < 0x220000 + BANKED_ROUTINES * 0x100; ++a)
        full.prog[a] = full.prog[a - 0x100000];
    CheckTimes times = time_check(state, full, full.roms());
    if (times.in_use != GAME_ENTRIES) {
        state.SkipWithError("the check left out entries of matching routines");
        return;
    }
    std::printf("ROM check at start-up, full size (%d routines, %d entries, %zu bytes in %zu ranges), "
                "the ROM the build was made for: %.2f ms (slowest %.2f ms; limit 20 ms)\n",
                GAME_ROUTINES, GAME_ENTRIES, full.bytes.size(), full.ranges.size(), times.mean_ms,
                times.slowest_ms);
}

// Every routine of program ROM 1 differs: each record is walked to its end and most entries
// leave the table.
void BM_RomCheckFullSizeRandomProgramRom(benchmark::State& state) {
    FullSizeRecords full;
    std::vector<uint8_t> random_prog(full.prog.size());
    std::mt19937 random(11);
    for (uint8_t& b : random_prog) b = uint8_t(random());
    LoadedRoms roms{random_prog.data(), random_prog.size(), full.sys.data(), full.sys.size()};
    CheckTimes times = time_check(state, full, roms);
    std::printf("ROM check at start-up, full size, a program ROM of random bytes (%zu of %d entries kept): "
                "%.2f ms (slowest %.2f ms; limit 20 ms)\n",
                times.in_use, GAME_ENTRIES, times.mean_ms, times.slowest_ms);
}
// marrowgate's driver with the work RAM dump (mg_integration_driver: the same driver and
// built-in table) and the integration ROM set of this build, or empty strings when either is
// missing.
struct IntegrationSet {
    std::string program;
    std::string roms;
};

const IntegrationSet& integration_set() {
    static IntegrationSet s = [] {
        fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        fs::path integration = build / "tests" / "integration";
        IntegrationSet r{(integration / "mg_integration_driver").string(), (integration / "roms").string()};
        if (access(r.program.c_str(), X_OK) != 0 || access((r.roms + "/sysmain.rom").c_str(), R_OK) != 0) {
            std::fprintf(stderr, "bench_headless: build mg_integration_driver and integration_roms first\n");
            return IntegrationSet{};
        }
        return r;
    }();
    return s;
}

constexpr int INTEGRATION_FRAMES = 20000;
// Written by the integration ROM set's trap stand-in: the stacked PC, then $DEAD.
constexpr size_t TRAP_PC_OFFSET = 0xFFF8;
constexpr size_t TRAP_MARK_OFFSET = 0xFFFC;

// The trap's stacked PC when the run's work RAM dump holds the trap's mark, else -1.
long trapped_pc(const std::string& dump) {
    std::vector<uint8_t> ram(0x10000);
    FILE* f = std::fopen(dump.c_str(), "rb");
    if (!f) return -1;
    size_t got = std::fread(ram.data(), 1, ram.size(), f);
    std::fclose(f);
    if (got != ram.size() || ram[TRAP_MARK_OFFSET] != 0xDE || ram[TRAP_MARK_OFFSET + 1] != 0xAD) return -1;
    long pc = 0;
    for (size_t i = 0; i < 4; ++i) pc = pc << 8 | ram[TRAP_PC_OFFSET + i];
    return pc;
}

// Best of the iterations, start-up included; every run must end without the trap.
void report_integration_run(benchmark::State& state, bool interp) {
    const IntegrationSet& set = integration_set();
    if (set.program.empty()) {
        fail_timed_run(state, "mg_integration_driver or the integration ROM set is not built");
        return;
    }
    std::vector<std::string> words{set.program, "--rom-path", set.roms, "--headless", "--frames",
                                   std::to_string(INTEGRATION_FRAMES)};
    if (interp) words.push_back("--interp");
    std::string dump = (fs::temp_directory_path() / ("mg-bench-ram-" + std::to_string(getpid()))).string();
    setenv("MG_WORK_RAM_DUMP", dump.c_str(), 1);
    Child best;
    best.seconds = 1e30;
    std::string failure;
    for (auto _ : state) {
        std::remove(dump.c_str());
        Child child = run(words);
        state.SetIterationTime(child.seconds);
        long pc = trapped_pc(dump);
        if (child.status != 0)
            failure = "the run failed";
        else if (pc >= 0) {
            char text[96];
            std::snprintf(text, sizeof text, "the run ended in the trap (stacked PC $%08lX)", pc);
            failure = text;
        }
        if (child.seconds < best.seconds) best = child;
    }
    unsetenv("MG_WORK_RAM_DUMP");
    std::remove(dump.c_str());
    if (!failure.empty()) {
        fail_timed_run(state, failure);
        return;
    }
    double x_realtime = INTEGRATION_FRAMES / best.seconds / FRAMES_PER_SECOND;
    state.counters["x_realtime"] = x_realtime;
    state.counters["peak_rss_MB"] = double(best.max_rss_kb) / 1024.0;
    std::printf("integration set, %d frames%s, best of %lld: %.1f x real time, peak %.1f MB\n",
                INTEGRATION_FRAMES, interp ? " with --interp" : "", static_cast<long long>(state.iterations()),
                x_realtime, double(best.max_rss_kb) / 1024.0);
}

void BM_IntegrationSetNative(benchmark::State& state) { report_integration_run(state, false); }
void BM_IntegrationSetInterp(benchmark::State& state) { report_integration_run(state, true); }

}  // namespace

BENCHMARK(BM_HeadlessWithSound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessSilentSound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFullSizeRoms)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RomCheckFullSize)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RomCheckFullSizeRandomProgramRom)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryFullSizeRoms)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrationSetNative)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrationSetInterp)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return timed_run_failed ? 1 : 0;
}
