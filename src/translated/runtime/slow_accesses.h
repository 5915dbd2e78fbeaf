// The device accesses and the longs across a page of the translated routines, shared by all of
// them (slow_accesses.cpp): each stores the routine's counters in the processor state
// in front of the bus access. On x86-64 each also has a `<name>_keep_regs` entry that the
// routines reach with a bare call keeping every general register.
#pragma once

#include <cstdint>

extern "C" {
uint32_t tr_slow_read8(int64_t cyc, uint64_t icount, uint32_t a);
uint32_t tr_slow_read16(int64_t cyc, uint64_t icount, uint32_t a);
uint32_t tr_slow_read32(int64_t cyc, uint64_t icount, uint32_t a);
void tr_slow_write8(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v);
void tr_slow_write16(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v);
void tr_slow_write32(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v);
}
