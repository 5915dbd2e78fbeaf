// The device accesses and the longs across a page of the translated routines: one shared copy
// of each, out of the routines' code. The routines' counters reach the processor state here,
// in front of the bus access, the one place that reads them before the routine leaves.
//
// On x86-64 the routines reach these through the *_keep_regs entries below, with a bare call
// that keeps every general register: the routine's values then stay in caller-saved registers
// across a device access, and its entry and exit save fewer callee-saved ones. The vector
// registers are not kept; the routines are built without them, and without a red zone (see
// memory.h).
#include <cstdint>

#include "translated/runtime/slow_accesses.h"

#include "core/cpu_state.h"
#include "core/memory.h"

extern "C" {

uint32_t tr_slow_read8(int64_t cyc, uint64_t icount, uint32_t a) {
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    return bus_read8(a);
}

uint32_t tr_slow_read16(int64_t cyc, uint64_t icount, uint32_t a) {
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    return bus_read16(a);
}

// A long from a device or across pages: as two words, high first, as the 68000 reads it.
uint32_t tr_slow_read32(int64_t cyc, uint64_t icount, uint32_t a) {
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    return mem_read32_words(a);
}

void tr_slow_write8(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    bus_write8(a, static_cast<uint8_t>(v));
}

void tr_slow_write16(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    bus_write16(a, static_cast<uint16_t>(v));
}

void tr_slow_write32(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    cpu.cycles = cyc;
    cpu.instr_count = icount;
    mem_write32_words(a, v);
}

}  // extern "C"

#if defined(__x86_64__)
// Entered with the arguments in rdi, rsi, rdx (, rcx) and any stack alignment, from code that
// keeps nothing below its stack pointer. Reads give the value in eax and keep every other general
// register; writes keep them all. The frame notes let debuggers and unwinders walk through them.
asm(R"(
    .macro TR_KEEP_REGS name, target, keep_rax
    .text
    .p2align 4
    .globl \name
    .hidden \name
    .type \name, @function
\name:
    .cfi_startproc
    push %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    mov %rsp, %rbp
    .cfi_def_cfa_register %rbp
    and $-16, %rsp
    .if \keep_rax
    push %rax
    push %rax
    .endif
    push %rcx
    push %rdx
    push %rsi
    push %rdi
    push %r8
    push %r9
    push %r10
    push %r11
    call \target
    pop %r11
    pop %r10
    pop %r9
    pop %r8
    pop %rdi
    pop %rsi
    pop %rdx
    pop %rcx
    .if \keep_rax
    pop %rax
    pop %rax
    .endif
    mov %rbp, %rsp
    pop %rbp
    .cfi_def_cfa %rsp, 8
    ret
    .cfi_endproc
    .size \name, . - \name
    .endm

    TR_KEEP_REGS tr_slow_read8_keep_regs, tr_slow_read8, 0
    TR_KEEP_REGS tr_slow_read16_keep_regs, tr_slow_read16, 0
    TR_KEEP_REGS tr_slow_read32_keep_regs, tr_slow_read32, 0
    TR_KEEP_REGS tr_slow_write8_keep_regs, tr_slow_write8, 1
    TR_KEEP_REGS tr_slow_write16_keep_regs, tr_slow_write16, 1
    TR_KEEP_REGS tr_slow_write32_keep_regs, tr_slow_write32, 1
    .purgem TR_KEEP_REGS
)");
#endif
