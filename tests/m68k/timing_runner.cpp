// Runs the per-opcode timing-and-state records: one step per line, compared in full.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "core/m68k/m68k.h"
#include "decoder_check.h"
#include "json_reader.h"
#include "oracle.h"
#include "test_memory.h"

namespace {

struct TimingRecord {
    uint16_t opcode;
    uint64_t seed;
    unsigned irq;
    bool stopped;
    CpuSnapshot initial, final_state;
    // Kept as text, "address:value" word pairs in hex separated by commas, until run_record
    // applies them. "-" stands for none.
    std::string pokes;
    int cycles;
    bool stopped_after;
    std::vector<MemoryWrite> writes;
    std::string tags;
};

uint32_t hex(const std::string& s) { return static_cast<uint32_t>(strtoul(s.c_str(), nullptr, 16)); }

// Keeps empty parts, including a trailing one: "a,,b" gives three parts and an empty string gives
// one. A doubled space in a record therefore shifts the fields and fails the count of 48.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = s.find(sep, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Takes 19 consecutive hex fields from first on: D0-D7, A0-A6, USP, SSP, SR, PC. It doesn't check
// the length; parse_record does that beforehand.
CpuSnapshot state_from(const std::vector<std::string>& f, size_t first) {
    CpuSnapshot s{};
    for (int i = 0; i < 8; ++i) s.d[i] = hex(f[first + i]);
    for (int i = 0; i < 7; ++i) s.a[i] = hex(f[first + 8 + i]);
    s.usp = hex(f[first + 15]);
    s.ssp = hex(f[first + 16]);
    s.sr = hex(f[first + 17]);
    s.pc = hex(f[first + 18]);
    return s;
}

bool parse_record(const std::string& line, TimingRecord* r) {
    std::vector<std::string> f = split(line, ' ');
    // Layout: 0-3 opcode, seed, interrupt level and stopped flag, 4-22 initial state, 23 pokes, 24
    // cycles, 26-44 final state, 45 stopped flag afterwards, 46 writes, 47 tags. Field 25 isn't
    // read.
    if (f.size() != 48) return false;
    r->opcode = static_cast<uint16_t>(hex(f[0]));
    // The seed needs the 64-bit conversion, as hex() keeps only 32 bits.
    r->seed = strtoull(f[1].c_str(), nullptr, 16);
    r->irq = static_cast<unsigned>(atoi(f[2].c_str()));
    r->stopped = f[3] == "1";
    r->initial = state_from(f, 4);
    r->pokes = f[23];
    r->cycles = atoi(f[24].c_str());
    r->final_state = state_from(f, 26);
    r->stopped_after = f[45] == "1";
    // The caller reuses one record for all lines, so the writes of the line before have to go.
    r->writes.clear();
    if (f[46] != "-") {
        for (const std::string& w : split(f[46], ',')) {
            std::vector<std::string> p = split(w, ':');
            if (p.size() != 3) return false;
            // Any size letter other than b or w is taken as a long.
            uint8_t size = p[0] == "b" ? 1 : p[0] == "w" ? 2 : 4;
            r->writes.push_back({size, hex(p[1]), hex(p[2])});
        }
    }
    r->tags = f[47];
    return true;
}

// SR bits that a record's tags exclude from comparison.
uint32_t undefined_sr_bits(const std::string& tags) {
    uint32_t bits = 0;
    // Several "u=" tags combine: "u=4,u=1" excludes bits 0 and 2, a mask of 5. Other tags are
    // passed over.
    for (const std::string& t : split(tags, ','))
        if (t.rfind("u=", 0) == 0) bits |= hex(t.substr(2));
    return bits;
}

std::string describe_writes(const std::vector<MemoryWrite>& ws) {
    std::string s;
    char buf[32];
    for (const MemoryWrite& w : ws) {
        // Prints two hex digits per byte of the access, so a byte shows as 2 digits and a long as
        // 8.
        snprintf(buf, sizeof buf, " %c:%06X:%0*X", w.size == 1 ? 'b' : w.size == 2 ? 'w' : 'l', w.address,
                 w.size * 2, w.value);
        s += buf;
    }
    return s.empty() ? " -" : s;
}

// Compares the write lists; with undefined SR bits the last word write (the stacked SR) is
// compared without them.
bool writes_match(const std::vector<MemoryWrite>& want, const std::vector<MemoryWrite>& got, uint32_t sr_ignore) {
    if (want.size() != got.size()) return false;
    // The list's size is never a valid index, so it means that there is no word write and nothing
    // gets masked.
    size_t last_word = want.size();
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i].size == 2) last_word = i;
    for (size_t i = 0; i < want.size(); ++i) {
        // With a mask of 4, $2704 and $2700 match in the last word write but differ in any earlier
        // one.
        uint32_t ignore = i == last_word ? sr_ignore : 0;
        if (want[i].size != got[i].size || want[i].address != got[i].address ||
            (want[i].value & ~ignore) != (got[i].value & ~ignore))
            return false;
    }
    return true;
}

std::string run_record(const TimingRecord& r, std::string* disassembly) {
    // Also empties the write log. The pokes below bypass that log, so it holds just the core's own
    // writes when the lists are compared.
    test_memory_reset(r.seed, true);
    if (r.pokes != "-") {
        for (const std::string& p : split(r.pokes, ',')) {
            std::vector<std::string> aw = split(p, ':');
            test_memory_write16(hex(aw[0]), static_cast<uint16_t>(hex(aw[1])));
        }
    }
    load_core(r.initial);
    m68k_set_stopped(r.stopped);
    m68k_set_irq(r.irq);
    *disassembly = disassemble_at(r.initial.pc);
    // The decoder is checked against the record itself, on the memory before the step.
    std::string decoder_diff;
    // Limited to records whose step is sure to be the instruction at the PC. With an interrupt
    // pending or the CPU stopped, the step may be an interrupt entry or nothing at all.
    if (r.irq == 0 && !r.stopped) decoder_diff = check_decoder(r.initial, r.final_state, r.writes, r.cycles);
    // One step: an interrupt entry alone, or one instruction.
    int cycles = m68k_take_interrupt();
    // A count of 0 means that no interrupt was taken. If the CPU is still stopped then, nothing
    // runs and the step costs 0 cycles; otherwise one instruction is executed.
    if (cycles == 0 && !m68k_is_stopped()) cycles = m68k_execute(1);

    uint32_t sr_ignore = undefined_sr_bits(r.tags);
    std::string diff = compare_states(r.final_state, read_core(), sr_ignore);
    if (m68k_is_stopped() != r.stopped_after) diff += " stopped differs;";
    if (cycles != r.cycles) diff += " cycles want " + std::to_string(r.cycles) + " got " + std::to_string(cycles) + ";";
    // Order counts as well as content, since the lists are compared position by position.
    if (!writes_match(r.writes, test_memory_writes(), sr_ignore))
        diff += " writes want" + describe_writes(r.writes) + " got" + describe_writes(test_memory_writes()) + ";";
    return diff + decoder_diff;
}

}  // namespace

// False means that the file couldn't be read; failed records only show in the counters, which are
// added to.
bool run_timing_file(const std::string& path, FileResult* result, int max_reports) {
    std::string text;
    if (!read_gzip_file(path, &text)) return false;
    std::istringstream lines(text);
    std::string line;
    int reports = 0;
    TimingRecord r;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        // An unreadable line is a failure too, so a damaged file can't pass unnoticed. Its message
        // doesn't use up max_reports.
        if (!parse_record(line, &r)) {
            printf("  unreadable line: %s\n", line.c_str());
            ++result->failed;
            continue;
        }
        std::string disassembly;
        std::string diff = run_record(r, &disassembly);
        if (diff.empty()) {
            ++result->passed;
            continue;
        }
        ++result->failed;
        if (reports++ < max_reports)
            printf("  FAIL %04x seed %llu (%s) tags %s:%s\n", r.opcode, static_cast<unsigned long long>(r.seed),
                   disassembly.c_str(), r.tags.c_str(), diff.c_str());
    }
    return true;
}
