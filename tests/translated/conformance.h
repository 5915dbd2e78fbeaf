// Conformance of translated routines with the interpreter: a routine runs once from a seeded
// random state against the recording bus; then the interpreter runs the same number of
// instructions from the same state, fed with the recorded reads, and everything is compared:
// registers, flags, PC, the ordered accesses with their values, cycles and instruction counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "routine_index.h"

// The ROM images as the bus wants them, loaded once.
struct ConformanceImages {
    std::vector<uint8_t> prog;
    std::vector<uint8_t> sys;
};

// Loads the images; false with a message when a file is missing or has the wrong size.
bool load_conformance_images(const std::string& prog_path, const std::string& sys_path,
                             ConformanceImages& out, std::string& message);

// Builds the bus over the images with every page that would reach a device backed by plain
// memory instead (reads $FF, writes kept apart), so that random addresses touch no device.
void setup_conformance_bus(const ConformanceImages& images);

// A start state: the processor state and the work RAM.
struct CaseState {
    CpuState cpu;
    std::vector<uint8_t> work_ram;
};

// The state for one case: registers (address registers mostly in RAM and ROM, A5 often the
// game's $108000), flags, supervisor state and mask, work RAM and cycle budget, all from seed.
void make_case_state(uint64_t seed, uint32_t entry, CaseState& out);
// Puts a state into the machine.
void load_case_state(const CaseState& state);

struct CaseOutcome {
    bool same = true;
    std::string difference;     // the first difference, in words
    uint64_t instructions = 0;  // executed by the routine
    int64_t cycles = 0;         // charged by the routine
};

// Runs one case: the routine natively, then the interpreter; compares.
CaseOutcome run_conformance_case(const TranslatedRoutine& routine, const CaseState& state);

// splitmix64: the seeds of the cases.
uint64_t mix_seed(uint64_t x);
