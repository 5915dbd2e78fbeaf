// Declarations shared by the oracle runner: loading and reading the core's state, per-file results.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct CpuSnapshot {
    uint32_t d[8];
    uint32_t a[7];
    uint32_t usp, ssp, sr, pc;
};

struct FileResult {
    std::string name;
    int passed = 0;
    int failed = 0;
};

// One line of sst-notes.tsv.
struct SstNote {
    std::string kind;
    int design_cycles = -1;
    uint32_t sr_mask = 0;
};
// Keyed by "<file>\t<test name>".
using SstNotes = std::multimap<std::string, SstNote>;

void load_core(const CpuSnapshot& s);
CpuSnapshot read_core();
// The difference between two states as text ("D3 12345678 != ..."), or "" when equal. SR bits in
// sr_ignore are not compared.
std::string compare_states(const CpuSnapshot& expected, const CpuSnapshot& actual, uint32_t sr_ignore);
std::string disassemble_at(uint32_t pc);

// Each returns false when the file cannot be read or parsed. Up to max_reports failures are
// described on stdout.
bool run_timing_file(const std::string& path, FileResult* result, int max_reports);
bool run_sst_file(const std::string& path, const std::string& group, const SstNotes& notes,
                  FileResult* result, int max_reports);
bool read_sst_notes(const std::string& path, SstNotes* notes);
