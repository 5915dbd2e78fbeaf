// The 68000's entry into an exception or an interrupt, one sequence for both processor states:
// the interpreter's (execute.cpp) and the runtime's CpuState (core/cpu_state.cpp: exceptions
// raised by translated code, interrupts taken by the dispatcher). Supervisor state, trace off,
// for an interrupt the mask raised to its level; the PC, then the old SR stacked (the six-byte
// frame); the new PC from the vector. Each caller charges its cycles, as its state counts them.
#pragma once

#include <cstdint>

// Vector number of the autovectored interrupt of a level (1-7).
constexpr unsigned autovector(unsigned level) { return 24 + level; }

// The mask argument of an exception: the mask stays as it was.
constexpr int KEEP_MASK = -1;

// Processor is a view of one state with: sr(); enter_supervisor() (S set, the stack pointers
// swapped when it was clear); clear_trace(); set_mask(level); push32(v) and push16(v) (A7
// lowered, then the write); read32(address); jump(pc). mask is an interrupt's level, or
// KEEP_MASK. Returns the new PC.
template <class Processor>
uint32_t enter_exception_frame(Processor& p, unsigned vector, uint32_t stacked_pc,
                               int mask = KEEP_MASK) {
    uint32_t old_sr = p.sr();
    p.enter_supervisor();
    p.clear_trace();
    if (mask != KEEP_MASK) p.set_mask(static_cast<unsigned>(mask));
    p.push32(stacked_pc);
    p.push16(old_sr);
    uint32_t pc = p.read32(vector * 4);
    p.jump(pc);
    return pc;
}
