// The routine contract of the hand-written routines, on the operations of the generated ones
// (which the conformance test checks). A hand-written routine keeps the registers, the counters
// and the flags in the processor state: it charges each instruction before the instruction's own
// accesses, which pass the counters as a generated routine passes its own, and its flags go
// through the generated routines' flag operations.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"
#include "translated/runtime/memory.h"
#include "translated/runtime/operations.h"

namespace {

[[maybe_unused]] inline void charge(int64_t cycles, uint64_t instructions) {
    cpu.cycles += cycles;
    cpu.instr_count += instructions;
}

[[maybe_unused]] inline uint32_t read8(uint32_t a) { return tr_read8(cpu.cycles, cpu.instr_count, a); }
[[maybe_unused]] inline uint32_t read16(uint32_t a) { return tr_read16(cpu.cycles, cpu.instr_count, a); }
[[maybe_unused]] inline uint32_t read32(uint32_t a) { return tr_read32(cpu.cycles, cpu.instr_count, a); }
[[maybe_unused]] inline void write8(uint32_t a, uint32_t v) { tr_write8(cpu.cycles, cpu.instr_count, a, v); }
[[maybe_unused]] inline void write16(uint32_t a, uint32_t v) { tr_write16(cpu.cycles, cpu.instr_count, a, v); }
[[maybe_unused]] inline void write32(uint32_t a, uint32_t v) { tr_write32(cpu.cycles, cpu.instr_count, a, v); }

[[maybe_unused]] inline void push32(uint32_t v) {
    cpu.m68k_regs[REG_A7] -= 4;
    write32(cpu.m68k_regs[REG_A7], v);
}

[[maybe_unused]] inline uint32_t pop32() {
    uint32_t v = read32(cpu.m68k_regs[REG_A7]);
    cpu.m68k_regs[REG_A7] += 4;
    return v;
}

// JSR or BSR, once charged (its cost depends on the addressing mode).
[[maybe_unused]] inline void call(uint32_t target, uint32_t return_address) {
    push32(return_address);
    cpu.m68k_regs[REG_PC] = target;
}

// RTS with its charge.
[[maybe_unused]] inline void do_return() {
    charge(16, 1);
    cpu.m68k_regs[REG_PC] = pop32();
}

// N and Z of a result, V and C cleared (MOVE, MOVEQ, CLR, the logic operations).
template <int Bits>
inline void logic_flags(uint32_t result) {
    TrFlags f{};
    tr_logic<Bits>(f, result);
    tr_store_nzvc(f);
}

// CMP: the flags of dst - src; X stays.
template <int Bits>
inline void compare(uint32_t src, uint32_t dst) {
    TrFlags f{};
    tr_cmp<Bits>(f, src, dst);
    tr_store_nzvc(f);
}

template <int Bits>
inline uint32_t add(uint32_t src, uint32_t dst) {
    TrFlags f{};
    uint32_t r = tr_add<Bits>(f, src, dst);
    tr_store_flags(f);
    return r;
}

}  // namespace
