// cpu_run: offers pending interrupts between blocks and runs each block natively where a
// translated routine can be entered, in the interpreter elsewhere.
#include <algorithm>

#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "core/exec.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "core/memory.h"
#include "core/miss_list.h"
#include "core/processor_port.h"
#include "core/profile.h"
#include "core/verify.h"
#include "core/wait_loop.h"

uint64_t native_block_count;
uint64_t native_instr_total;
uint64_t interp_instr_total;
uint64_t rom_words_instr_total;

namespace {

constexpr int64_t INTERP_SLICE_CYCLES = 100000;
// A fallback step that moves the PC by more than this (or backwards) was a jump.
constexpr uint32_t SEQUENTIAL_STEP_BYTES = 10;

void run_native(NativeRoutine routine, uint32_t pc) {
    uint64_t noted = cpu.instr_count;
    uint64_t words_noted = rom_words_instr_total;
    if (verify_state.verify_enabled) [[unlikely]]
        run_verified_block(routine, pc);
    else
        routine();
    // What the routine ran of the ROM's own words went through the interpreter core.
    uint64_t words = rom_words_instr_total - words_noted;
    native_instr_total += cpu.instr_count - noted - words;
    interp_instr_total += words;
    native_block_count += 1;
}

bool has_entry(uint32_t pc) {
    return !bank_hides_entry(pc, rom2_bank_offset) && lookup_entry(pc) != nullptr;
}

// Steps the interpreter one instruction at a time, so that it hands over as soon as the PC
// reaches translated code, and every device it reads sees the time of its own instruction. The
// interpreter takes a pending interrupt itself at the start of a step. The start and every jump
// target on the way are entry points the translation lacks.
void run_fallback(uint32_t start) {
    interp_load_state();
    record_miss(start);
    uint32_t prev = start;
    uint64_t noted = interp_instr_total;
    while (cpu.cycles < cpu.cycle_budget) {
        if (interp_is_stopped()) break;
        cpu.cycles += m68k_execute(1);
        interp_instr_total += 1;
        uint32_t pc = interp_pc();
        if (has_entry(pc)) break;
        if (pc < prev || pc > prev + SEQUENTIAL_STEP_BYTES) record_miss(pc);
        prev = pc;
    }
    uint64_t executed = interp_instr_total - noted;
    if (executed) profile_add(start, executed);
    interp_store_state();
}

// --interp: long slices, since there is no translated code to look for. The instructions are
// counted by the core itself, read once the run is over.
void run_interp_only() {
    uint64_t waited = 0;
    if (skip_wait_loop(cpu.cycle_budget, &waited)) {
        interp_instr_total += waited;
        return;
    }
    uint64_t noted = m68k_instructions_run();
    interp_load_state();
    while (cpu.cycles < cpu.cycle_budget) {
        if (interp_is_stopped()) break;
        int64_t n = std::min(cpu.cycle_budget - cpu.cycles, INTERP_SLICE_CYCLES);
        cpu.cycles += m68k_execute(static_cast<int>(n));
    }
    interp_store_state();
    interp_instr_total += m68k_instructions_run() - noted;
}

}  // namespace

void cpu_run(int64_t limit) {
    cpu.cycle_budget = limit;
    if (cpu.cycles >= limit) return;
    do {
        unsigned level = pending_irq_level(irq_pending);
        if (cpu.m68k_flags[FLAG_MASK] < level) {
            enter_interrupt(level);
        } else if (cpu.m68k_stopped) {
            cpu.cycles = cpu.cycle_budget;
            return;
        }
        uint32_t pc = cpu.m68k_regs[REG_PC];
        if (interp_only) {
            run_interp_only();
        } else {
            NativeRoutine routine =
                bank_hides_entry(pc, rom2_bank_offset) ? nullptr : lookup_entry(pc);
            if (routine) [[likely]]
                run_native(routine, pc);
            else
                run_fallback(pc);
        }
    } while (cpu.cycles < cpu.cycle_budget);
}

void processor_stop_by(int64_t cycle) {
    if (cycle >= cpu.cycle_budget) return;
    cpu.cycle_budget = cycle;
    if (interp_context_live) m68k_end_timeslice();
}

void processor_interrupts_changed() {
    if (interp_context_live) m68k_set_irq(pending_irq_level(irq_pending));
}
