/*
 * Holds the 68000's state and the operations that change several parts of it together: writing SR,
 * entering exceptions and interrupts, and reset. Both kinds of entry go through the shared
 * enter_exception_frame, which works on cpu and memory through CpuStateView. A7 holds the stack
 * pointer of the current mode and REG_OTHER_SP the other one, so set_sr and enter_supervisor swap
 * them when S changes.
 */
#include "core/cpu_state.h"

#include <cstdio>
#include <cstdlib>

#include "core/m68k/decoder.h"
#include "core/m68k/exception_entry.h"
#include "core/memory.h"

CpuState cpu;
uint8_t irq_pending;

void fatal_bad_entry(uint32_t pc) {
    std::fprintf(stderr, "fatal: recompiled routine entered at $%06X, which it does not contain\n",
                 pc);
    std::abort();
}

namespace {
void swap_stack_pointers() {
    uint32_t a7 = cpu.m68k_regs[REG_A7];
    cpu.m68k_regs[REG_A7] = cpu.m68k_regs[REG_OTHER_SP];
    cpu.m68k_regs[REG_OTHER_SP] = a7;
}
}  // namespace

void set_sr(uint32_t value) {
    // Compared before split_sr overwrites S. Writing 0x2700 from user mode swaps the stack
    // pointers; writing it again does not.
    bool changes_state = ((value >> 13) & 1) != cpu.m68k_flags[FLAG_S];
    split_sr(value, cpu.m68k_flags);
    if (changes_state) swap_stack_pointers();
}

namespace {

// CpuState as the shared exception entry sees it.
struct CpuStateView {
    uint32_t sr() const { return compose_sr(cpu.m68k_flags); }
    void enter_supervisor() {
        // Already in supervisor state, as in a nested exception: a swap here would put the frame
        // on the user stack.
        if (cpu.m68k_flags[FLAG_S]) return;
        cpu.m68k_flags[FLAG_S] = 1;
        swap_stack_pointers();
    }
    void clear_trace() { cpu.m68k_flags[FLAG_T] = 0; }
    void set_mask(unsigned level) { cpu.m68k_flags[FLAG_MASK] = static_cast<uint8_t>(level); }
    void push32(uint32_t v) {
        cpu.m68k_regs[REG_A7] -= 4;
        mem_write32(cpu.m68k_regs[REG_A7], v);
    }
    void push16(uint32_t v) {
        cpu.m68k_regs[REG_A7] -= 2;
        mem_write16(cpu.m68k_regs[REG_A7], static_cast<uint16_t>(v));
    }
    uint32_t read32(uint32_t address) { return mem_read32(address); }
    void jump(uint32_t pc) { cpu.m68k_regs[REG_PC] = pc; }
};

}  // namespace

uint32_t raise_exception(int vector, uint32_t stacked_pc) {
    cpu.cycles += M68K_EXCEPTION_CYCLES;  // charged before the frame is written, like every access
    CpuStateView view;
    return enter_exception_frame(view, static_cast<unsigned>(vector), stacked_pc);
}

void enter_interrupt(unsigned level) {
    // Ends a STOP, so that the dispatcher runs the handler instead of idling away the budget.
    cpu.m68k_stopped = 0;
    CpuStateView view;
    enter_exception_frame(view, autovector(level), cpu.m68k_regs[REG_PC], static_cast<int>(level));
    cpu.cycles += M68K_INTERRUPT_CYCLES;
}

void cpu_reset() {
    for (uint32_t& r : cpu.m68k_regs) r = 0;
    for (uint8_t& f : cpu.m68k_flags) f = 0;
    cpu.m68k_stopped = 0;
    // S is set without a swap, since both stack pointers were just zeroed and A7 is loaded below.
    // The vectors are read through memory, which must be set up by then. Cycle counts and
    // irq_pending stay as they are.
    cpu.m68k_flags[FLAG_S] = 1;
    cpu.m68k_flags[FLAG_MASK] = 7;
    cpu.m68k_regs[REG_A7] = mem_read32(0);
    cpu.m68k_regs[REG_PC] = mem_read32(4);
}
