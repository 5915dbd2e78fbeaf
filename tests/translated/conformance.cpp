/*
 * Runs a translated routine and the interpreter from the same seeded state and puts the first
 * disagreement into words. run_conformance_case logs the bus accesses of the routine, steps the
 * interpreter against that log, and only when nothing differs lets compare_with_pages run both
 * again on plain memory. The global cpu, work RAM, page tables and verify_state are shared by both
 * sides, so load_case_state must restore the start before each run and cases cannot overlap.
 * setup_conformance_bus has to come before the first case, because it fills the page tables.
 */
#include "conformance.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "core/verify.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t PROG_SIZE = 0x200000;
constexpr uint32_t SYS_SIZE = 0x20000;
// Also the size of the work RAM, which fills the single page from $100000 to $10FFFF.
constexpr uint32_t PAGE = 0x10000;

// Pages that stand in for devices: reads see $FF, writes land in a sink.
uint8_t device_read_page[PAGE];
uint8_t device_write_page[PAGE];

// Fails only when the file cannot be opened; a short or empty one is left for the size check in
// load_conformance_images.
bool read_whole(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The state is both the last output and the next input, so a case depends on its seed and on the
// order of the draws: adding or moving one changes every value drawn after it.
struct Random {
    uint64_t state;
    uint64_t next() { return state = mix_seed(state); }
    // Gives 0 to n - 1; n must not be zero.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
};

// Half of the values come from the table, where sign, zero and carry change over at byte, word and
// long size; purely random longs would almost never hit these.
uint32_t data_value(Random& r) {
    static constexpr uint32_t special[] = {0,      1,      0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0xFFFF,
                                           0x8000, 0x7FFF, 0xFF,       0x80,       0x7F,       0x100};
    if (r.below(2)) return special[r.below(sizeof special / sizeof special[0])];
    return static_cast<uint32_t>(r.next());
}

uint32_t address_value(Random& r) {
    switch (r.below(10)) {
    case 0:
    case 1:
    case 2:
    case 3: return 0x100000 + (static_cast<uint32_t>(r.next()) & 0xFFFF);  // work RAM
    case 4:
    case 5: return static_cast<uint32_t>(r.next()) & 0xFFFFF;  // program ROM 1
    case 6: return 0xC00000 + (static_cast<uint32_t>(r.next()) & 0x1FFFF);  // system ROM
    // Even addresses from $107F80 to $10807E, on both sides of the globals base.
    case 7: return 0x108000 + (static_cast<uint32_t>(r.next()) & 0xFE) - 0x80;
    // Two draws in ten may be any 32-bit value, odd or with bits set above the 24 of the address
    // bus.
    default: return static_cast<uint32_t>(r.next());
    }
}

// Holds the registers and flags in the order of the name tables in describe_difference; a changed
// register or flag index must be changed there too.
struct Snapshot {
    uint32_t regs[18];
    uint8_t flags[8];
};

Snapshot snapshot() {
    Snapshot s;
    std::memcpy(s.regs, cpu.m68k_regs, sizeof s.regs);
    std::memcpy(s.flags, cpu.m68k_flags, sizeof s.flags);
    return s;
}

// Registers come before flags, and the first mismatch ends the search; an empty string means that
// both agree.
std::string describe_difference(const Snapshot& native, const Snapshot& interp) {
    static const char* const names[18] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "A0",
                                          "A1", "A2", "A3", "A4", "A5", "A6", "A7", "other SP", "PC"};
    static const char* const flag_names[8] = {"X", "N", "Z", "V", "C", "S", "T", "mask"};
    char line[128];
    for (int i = 0; i < 18; ++i)
        if (native.regs[i] != interp.regs[i]) {
            std::snprintf(line, sizeof line, "%s native %08X interpreter %08X", names[i], native.regs[i],
                          interp.regs[i]);
            return line;
        }
    for (int i = 0; i < 8; ++i)
        if (native.flags[i] != interp.flags[i]) {
            std::snprintf(line, sizeof line, "flag %s native %u interpreter %u", flag_names[i], native.flags[i],
                          interp.flags[i]);
            return line;
        }
    return {};
}

// The memory a run can change: work RAM and the sink of writes to pages without memory.
struct MemoryImage {
    std::vector<uint8_t> work_ram, sink;
};

// Copies the bytes, since the interpreter's run overwrites the same two buffers before the images
// are compared.
MemoryImage memory_image() {
    return MemoryImage{std::vector<uint8_t>(get_work_ram(), get_work_ram() + PAGE),
                       std::vector<uint8_t>(device_write_page, device_write_page + PAGE)};
}

// The routine again, now with the page tables in place as in a real run, so that the fast paths
// of the generated accessors run instead of the bus: the counters must come out as before, and
// registers, flags and memory as the interpreter leaves them after as many instructions.
std::string compare_with_pages(const TranslatedRoutine& routine, const CaseState& state, const CaseOutcome& recorded) {
    load_case_state(state);
    std::memset(device_write_page, 0, sizeof device_write_page);
    routine.routine();
    Snapshot native = snapshot();
    int64_t cycles = cpu.cycles - state.cpu.cycles;
    uint64_t instructions = cpu.instr_count - state.cpu.instr_count;
    MemoryImage native_memory = memory_image();
    if (cycles != recorded.cycles || instructions != recorded.instructions)
        return "with the page tables the routine charged other counters";

    load_case_state(state);
    // load_case_state does not touch the sink; without this the routine's writes would still be
    // there and pass for the interpreter's.
    std::memset(device_write_page, 0, sizeof device_write_page);
    interp_load_state();
    m68k_set_irq(0);
    // A budget of one cycle makes each call execute a single instruction.
    for (uint64_t steps = 0; steps < instructions && !interp_is_stopped(); ++steps) m68k_execute(1);
    interp_store_state();
    Snapshot interp = snapshot();
    MemoryImage interp_memory = memory_image();

    std::string difference = describe_difference(native, interp);
    if (difference.empty() && native_memory.work_ram != interp_memory.work_ram) {
        // The search needs no bound: both images have the same size and are known to differ. Index
        // $100 is reported as $100100.
        size_t i = 0;
        while (native_memory.work_ram[i] == interp_memory.work_ram[i]) ++i;
        char text[96];
        std::snprintf(text, sizeof text, "work RAM at $%06zX native %02X interpreter %02X", 0x100000 + i,
                      native_memory.work_ram[i], interp_memory.work_ram[i]);
        difference = text;
    }
    if (difference.empty() && native_memory.sink != interp_memory.sink) difference = "writes to pages without memory";
    return difference.empty() ? difference : "with the page tables: " + difference;
}

}  // namespace

// Every step can be undone, so different inputs give different outputs. Without the addition an
// input of 0 would stay 0, and Random would never leave it.
uint64_t mix_seed(uint64_t x) {
    uint64_t z = x + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool load_conformance_images(const std::string& prog_path, const std::string& sys_path,
                             ConformanceImages& out, std::string& message) {
    if (!read_whole(prog_path, out.prog) || !read_whole(sys_path, out.sys)) {
        message = "cannot read " + prog_path + " or " + sys_path;
        return false;
    }
    if (out.prog.size() != PROG_SIZE || out.sys.size() != SYS_SIZE) {
        message = "the images have the wrong size";
        return false;
    }
    return true;
}

void setup_conformance_bus(const ConformanceImages& images) {
    BusConfig config{images.prog.data(), images.prog.size(), images.sys.data(), WITH_BACKUP_RAM, 0};
    bus_init(config);
    std::memset(device_read_page, 0xFF, sizeof device_read_page);
    // 256 pages of 64 KiB cover the 24-bit address space. Only entries that bus_init left null are
    // filled, so real memory stays mapped; with separate read and write pages, a write to the sink
    // never shows in a later read.
    for (int page = 0; page < 256; ++page) {
        if (!read_pages[page]) read_pages[page] = device_read_page;
        if (!write_pages[page]) write_pages[page] = device_write_page;
    }
    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    irq_pending = 0;
}

void make_case_state(uint64_t seed, uint32_t entry, CaseState& out) {
    Random r{seed};
    CpuState& c = out.cpu;
    // Clears the fields that are not drawn below, so a reused CaseState carries nothing over.
    c = CpuState{};
    for (int i = 0; i < 8; ++i) c.m68k_regs[REG_D0 + i] = data_value(r);
    for (int i = 0; i < 7; ++i) c.m68k_regs[REG_A0 + i] = address_value(r);
    if (r.below(2)) c.m68k_regs[REG_A0 + 5] = 0x108000;  // the game's globals base
    // The mask leaves bit 0 clear, because a 68000 takes an address error on an odd stack pointer.
    // The two stacks start in separate ranges, $10F000 to $10F7FE and $10E000 to $10E7FE.
    c.m68k_regs[REG_A7] = 0x10F000 + (static_cast<uint32_t>(r.next()) & 0x7FE);
    c.m68k_regs[REG_OTHER_SP] = 0x10E000 + (static_cast<uint32_t>(r.next()) & 0x7FE);
    c.m68k_regs[REG_PC] = entry;
    for (int i = FLAG_X; i <= FLAG_C; ++i) c.m68k_flags[i] = static_cast<uint8_t>(r.below(2));
    c.m68k_flags[FLAG_S] = r.below(4) != 0;
    c.m68k_flags[FLAG_MASK] = static_cast<uint8_t>(r.below(8));
    // Results are taken as differences from these starting counts. The budget below is an absolute
    // count on the same scale: 100000 in about a third of the cases, otherwise 100000 to 103999.
    c.cycles = 100000;
    c.instr_count = 5000;
    // Some cases leave at the first loop back-edge, others run on for a while.
    c.cycle_budget = r.below(3) == 0 ? c.cycles : c.cycles + r.below(4000);
    out.work_ram.resize(PAGE);
    for (uint32_t i = 0; i < PAGE; i += 8) {
        uint64_t v = r.next();
        std::memcpy(&out.work_ram[i], &v, 8);
    }
}

// Sets only cpu and the work RAM, which must hold a full page; the interpreter sees the registers
// after interp_load_state.
void load_case_state(const CaseState& state) {
    cpu = state.cpu;
    std::memcpy(get_work_ram(), state.work_ram.data(), PAGE);
}

CaseOutcome run_conformance_case(const TranslatedRoutine& routine, const CaseState& state) {
    CaseOutcome out;
    load_case_state(state);
    int64_t cycles_before = cpu.cycles;
    uint64_t instr_before = cpu.instr_count;

    access_log_begin();
    routine.routine();
    const AccessLogEntry* log = nullptr;
    size_t log_len = access_log_end(&log);
    // The replay reads from this copy, which therefore has to live until replay_active is cleared.
    std::vector<AccessLogEntry> native_log(log, log + log_len);
    Snapshot native = snapshot();
    out.cycles = cpu.cycles - cycles_before;
    out.instructions = cpu.instr_count - instr_before;

    load_case_state(state);
    interp_load_state();
    m68k_set_irq(0);
    verify_state.replay_log = native_log.data();
    verify_state.replay_len = native_log.size();
    verify_state.replay_pos = 0;
    verify_state.replay_mismatch = 0;
    verify_state.verify_bus_msg[0] = '\0';
    verify_state.replay_access_count = 0;
    verify_state.replay_active = 1;
    int64_t interp_cycles = 0;
    uint64_t steps = 0;
    uint32_t mismatch_pc = 0;
    std::string counters_difference;
    // The routine's own instruction count sets the limit, so one that counts nothing leaves the
    // interpreter at 0 steps and shows up as missing accesses.
    while (steps < out.instructions && !interp_is_stopped()) {
        // Taken before the step, which moves the PC on; overrides and messages need the address of
        // the instruction itself.
        uint32_t pc = interp_pc();
        size_t first_access = verify_state.replay_pos;
        int64_t cycles_before_step = state.cpu.cycles + interp_cycles;
        interp_cycles += m68k_execute(1);
        // Keeps the first offender only. The top bit marks it as set even when the PC is 0, and is
        // masked off for the message.
        if (verify_state.replay_mismatch && !mismatch_pc) mismatch_pc = pc | 0x80000000u;
        // Applied each time the address is executed: an RTS of 16 cycles with a delta of 2 counts
        // as 18, so a routine that charges 16 then fails.
        for (uint32_t i = 0; i < routine.override_count; ++i)
            if (routine.overrides[i].address == pc) interp_cycles += routine.overrides[i].cycle_delta;
        ++steps;
        // A device sees the counters with every earlier instruction charged and this one's own
        // cycles too; those of an exception the instruction then takes may follow the access.
        for (size_t i = first_access; i < verify_state.replay_pos && counters_difference.empty(); ++i) {
            const AccessLogEntry& e = native_log[i];
            int64_t cycles = state.cpu.cycles + interp_cycles;
            uint64_t instructions = state.cpu.instr_count + steps;
            // For an RTS run first, from 100000 cycles and 5000 instructions, its reads must be
            // stamped 100001 to 100016 and 5001. A routine that reads before charging stamps
            // 100000 and 5000 and is caught here, even if its totals come out right.
            if (e.cycles <= cycles_before_step || e.cycles > cycles || e.instructions != instructions) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "counters at the %s of $%06X in the instruction at $%06X: native %lld/%llu, "
                              "interpreter %lld/%llu after the instruction",
                              e.is_write ? "write" : "read", e.addr, pc, static_cast<long long>(e.cycles),
                              static_cast<unsigned long long>(e.instructions), static_cast<long long>(cycles),
                              static_cast<unsigned long long>(instructions));
                counters_difference = text;
            }
        }
    }
    // Must be off before compare_with_pages, where the interpreter works on real memory and not on
    // the log.
    verify_state.replay_active = 0;
    interp_store_state();
    Snapshot interp = snapshot();

    char text[320];
    // Only one difference is reported, so causes are tested before consequences: after a wrong
    // access, the registers and cycles would probably differ as well.
    if (verify_state.replay_mismatch) {
        std::snprintf(text, sizeof text, "bus, in the instruction at $%06X: %s", mismatch_pc & 0xFFFFFF,
                      verify_state.verify_bus_msg);
        out.difference = text;
    } else if (verify_state.replay_pos != verify_state.replay_len) {
        std::snprintf(text, sizeof text, "bus: the interpreter made %zu of the native block's %zu accesses",
                      static_cast<size_t>(verify_state.replay_pos), native_log.size());
        out.difference = text;
    } else if (steps != out.instructions) {
        std::snprintf(text, sizeof text, "the interpreter stopped after %llu of %llu instructions",
                      static_cast<unsigned long long>(steps), static_cast<unsigned long long>(out.instructions));
        out.difference = text;
    } else if (interp_cycles != out.cycles) {
        std::snprintf(text, sizeof text, "cycles native %lld interpreter %lld (%llu instructions)",
                      static_cast<long long>(out.cycles), static_cast<long long>(interp_cycles),
                      static_cast<unsigned long long>(steps));
        out.difference = text;
    } else if (!counters_difference.empty()) {
        out.difference = counters_difference;
    } else {
        out.difference = describe_difference(native, interp);
    }
    // Needs the cycles and instructions already in out, which the second run of the routine has to
    // repeat.
    if (out.difference.empty()) out.difference = compare_with_pages(routine, state, out);
    out.same = out.difference.empty();
    return out;
}
