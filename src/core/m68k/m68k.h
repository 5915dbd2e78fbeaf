// Public interface of the 68000 interpreter core.
//
// The core is a plain 68000: 24-bit addresses, no address errors (word and long accesses at odd
// addresses use the even address below), 68000 exception frames, autovectored interrupts.
// It reaches memory only through the callbacks below, which the embedding program defines.
// One core instance exists per process; it is used from one thread.
#pragma once

#include <cstddef>
#include <cstdint>

enum : unsigned { M68K_CPU_TYPE_68000 = 1 };

// Register ids for m68k_set_reg / m68k_get_reg.
enum M68kRegister : int {
    M68K_REG_D0 = 0, M68K_REG_D1, M68K_REG_D2, M68K_REG_D3,
    M68K_REG_D4, M68K_REG_D5, M68K_REG_D6, M68K_REG_D7,
    M68K_REG_A0 = 8, M68K_REG_A1, M68K_REG_A2, M68K_REG_A3,
    M68K_REG_A4, M68K_REG_A5, M68K_REG_A6, M68K_REG_A7,
    M68K_REG_PC = 16,
    M68K_REG_SR = 17,
    M68K_REG_SP = 18,   // the active stack pointer (same as A7)
    M68K_REG_USP = 19,  // user stack pointer
    M68K_REG_ISP = 20,  // supervisor (interrupt) stack pointer
};

// Resets the core's state to all zero, running, interrupt level 0 (the fetch page table set by
// m68k_set_fetch_pages is kept).
void m68k_init();
// Selects the processor model; only M68K_CPU_TYPE_68000 exists.
void m68k_set_cpu_type(unsigned cpu_type);
// Sets a register. Setting SR first and then USP/ISP addresses the stack pointers of the new S bit.
void m68k_set_reg(int reg, uint32_t value);
// Reads a register. The context argument exists for interface symmetry and must be null.
uint32_t m68k_get_reg(void* context, int reg);
// Takes a pending interrupt above the mask, then runs instructions until `cycles` are used up
// (at least one instruction unless stopped). Returns the cycles used, interrupt entries (44 each)
// and exceptions included. The interrupt level is sampled before every instruction. A call that
// starts with an interrupt entry still runs at least one instruction of the handler, so
// m68k_execute(1) is exactly one instruction (plus any entry before it). A stopped core with no
// interrupt to take returns at once with the cycles used so far (0 for a fresh call); STOP inside
// a slice ends the slice the same way.
int m68k_execute(int cycles);
// The instructions run by m68k_execute since the program started.
uint64_t m68k_instructions_run();
// Sets the interrupt request level (0-7); it is sampled before every instruction. Levels 1-6 are
// taken while above the mask; level 7 is taken once per rise to 7, whatever the mask.
void m68k_set_irq(unsigned level);
// Takes the requested interrupt now if the mask admits it, running no instruction. Returns the
// cycles used: 44, or 0 when nothing was taken. (m68k_execute does this itself; this is the
// single interrupt step that a test or a scheduler modelling "entry only" needs.)
int m68k_take_interrupt();
// Makes a running m68k_execute return after the current instruction.
void m68k_end_timeslice();
// Optional fast path for instruction and extension-word fetches: a table of 256 page pointers,
// one per 64 KB of the 24-bit space, each either the page's bytes in 68000 order or null. A fetch
// from a page with a pointer reads it directly; a null page (or no table, the default) goes
// through m68k_read_immediate_*. The table is read at every fetch, so later changes to it (bank
// switches) are seen at once; pass null to go back to callbacks only.
void m68k_set_fetch_pages(const uint8_t* const* pages);
// Disassembles the instruction at pc into buffer (at least 136 bytes). Returns its length in bytes.
unsigned m68k_disassemble(char* buffer, uint32_t pc, unsigned cpu_type);

// STOP state of the core.
bool m68k_is_stopped();
void m68k_set_stopped(bool stopped);

// ---- Callbacks defined by the embedding program --------------------------------------------
// Addresses are passed as the core computed them (32 bits); the callee masks to 24 bits.
// Reads return the value zero-extended. A long access is one call of a 32-bit form, which the
// embedder performs as two word accesses, high word first; MOVE.L and MOVEM.L to -(An) are the
// exceptions: they store each long as two 16-bit writes, low word (at address + 2) first.
uint32_t m68k_read_memory_8(uint32_t address);
uint32_t m68k_read_memory_16(uint32_t address);
uint32_t m68k_read_memory_32(uint32_t address);
void m68k_write_memory_8(uint32_t address, uint32_t value);
void m68k_write_memory_16(uint32_t address, uint32_t value);
void m68k_write_memory_32(uint32_t address, uint32_t value);
uint32_t m68k_read_immediate_16(uint32_t address);
uint32_t m68k_read_immediate_32(uint32_t address);
uint32_t m68k_read_pcrelative_8(uint32_t address);
uint32_t m68k_read_pcrelative_16(uint32_t address);
uint32_t m68k_read_pcrelative_32(uint32_t address);
uint32_t m68k_read_disassembler_16(uint32_t address);
uint32_t m68k_read_disassembler_32(uint32_t address);
