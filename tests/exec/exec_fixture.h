// The machine of the execution-core tests: the assembled images rom1.s (program ROM 1) and
// bank1.s (bank 1 of program ROM 2) in a 3 MB program image, the bus and video reset, and the
// addresses of the blocks the tests run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "core/entry_table.h"

namespace block {
constexpr uint32_t IRQ1_HANDLER = 0x0400;
constexpr uint32_t IRQ2_HANDLER = 0x0440;
constexpr uint32_t IRQ3_HANDLER = 0x0480;
constexpr uint32_t SUM = 0x1000;
constexpr uint32_t SUM_LOOP = 0x1008;
constexpr uint32_t SUM_RETURN = 0x1014;
constexpr uint32_t SUM_SUB = 0x1100;
constexpr uint32_t SUM_TAIL = 0x1140;
constexpr uint32_t SUM_EXIT = 0x101E;
constexpr uint32_t MISSES = 0x1800;
constexpr uint32_t MISSES_LOOP = 0x1804;
constexpr uint32_t MISSES_FAR = 0x1830;
constexpr uint32_t JUMP_TO_IDLE = 0x1A00;
constexpr uint32_t TIMER_ARM = 0x1C00;
constexpr uint32_t SPIN = 0x1D00;
constexpr uint32_t UNMASK = 0x1D80;
constexpr uint32_t WAIT = 0x1E00;
constexpr uint32_t IDLE = 0x1F00;
constexpr uint32_t CHECK = 0x2000;
constexpr uint32_t LINE_READS = 0x2200;
constexpr uint32_t FILL = 0x2300;
constexpr uint32_t FILL_LOOP = 0x2308;
constexpr uint32_t WAIT_BYTE = 0x2400;
constexpr uint32_t WAIT_WORD = 0x2440;
constexpr uint32_t BANK1_START = 0x200016;
constexpr uint32_t BANK1_FAR = 0x200040;
constexpr uint32_t ROM2_HIGH = 0x2F7120;
}  // namespace block

constexpr uint32_t SUPERVISOR_SP = 0x10F000;
constexpr uint32_t USER_SP = 0x10E000;

// Builds the bus over the test images and clears RAM, video, CPU state and irq_pending.
void reset_test_machine();
// Supervisor state, mask 7, both stack pointers set, PC at pc.
void start_at(uint32_t pc);
// The execution core with this table (entries may be empty).
void init_exec(const std::vector<EntryRecord>& table, bool interp_only = false);

// Runs cpu_run(limit) and returns what it printed on stderr.
std::string run_capturing_stderr(int64_t limit);
