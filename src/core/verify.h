// --verify: each translated block runs with its bus accesses recorded, then the interpreter
// replays as many instructions from the same state, fed with the recorded reads, and the end
// states and access sequences are compared.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"
#include "core/memory.h"

constexpr int VERIFY_INTERP_LOG_SIZE = 64;
constexpr int VERIFY_PC_RING_SIZE = 48;
constexpr uint64_t VERIFY_REPORT_LIMIT = 20;

// --verify's switch, the replay of the block under check and the run's counters (verify_state).
struct VerifyReplay {
    int32_t verify_enabled;
    int32_t replay_active;  // the interpreter's memory callbacks serve the native log
    const AccessLogEntry* replay_log;
    uint64_t replay_len;
    uint64_t replay_pos;       // next native entry to match
    int32_t replay_mismatch;   // set at the block's first bus difference
    char verify_bus_msg[256];  // the text of that difference
    uint64_t replay_access_count;
    AccessLogEntry replay_interp_log[VERIFY_INTERP_LOG_SIZE];
    uint32_t verify_pc_ring[VERIFY_PC_RING_SIZE];
    uint64_t verify_blocks;
    uint64_t verify_mismatches;
};

extern VerifyReplay verify_state;

// Clears the counters of a run; leaves verify_enabled alone.
void verify_reset_counters();
// Runs routine, entered at entry_pc, as a verified block. CpuState ends as the routine left it.
void run_verified_block(NativeRoutine routine, uint32_t entry_pc);

// Replay-mode data accesses of the interpreter (size 1 or 2): matched against the native log.
uint32_t replay_read(uint8_t size, uint32_t address);
void replay_write(uint8_t size, uint32_t address, uint32_t value);

// The end states of a verified block, as the report needs them.
struct BlockEndState {
    uint32_t regs[18];
    uint8_t flags[8];
};
// Prints the MISMATCH report of a block of n instructions of which m were replayed.
void print_verify_report(uint32_t entry_pc, uint64_t n, uint64_t m, const BlockEndState& native,
                         const BlockEndState& interp);
