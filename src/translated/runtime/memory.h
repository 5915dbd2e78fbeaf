// The memory accessors of the translated routines: the processor's page-table fast paths inline
// (core/memory.h), and for device accesses and longs across a page one shared copy of each slow
// access out of the routines' code (slow_accesses.cpp), so that the inline part of every access
// stays a table lookup and one load or store. A routine passes its counters, which reach the
// processor state only in front of a device access, the one place that reads them before the
// routine leaves.
#pragma once

#include <cstdint>

#include "core/memory.h"
#include "translated/runtime/slow_accesses.h"

namespace {

// Built without vector registers or a red zone on x86-64, a routine calls the slow accesses with
// a bare call that keeps every general register: its values stay in caller-saved registers
// across the call, so that fewer callee-saved ones are saved at each entry and exit, and the
// call site only loads the arguments. A vector register would not survive the bus, and the
// call's return address would overwrite data kept below the stack pointer, hence the conditions
// (the build defines TR_NO_RED_ZONE along with -mno-red-zone for the generated sources).
#if defined(__x86_64__) && !defined(__SSE__) && defined(TR_NO_RED_ZONE)
#define TR_KEEP_REGS_CALL(name) "call " name "_keep_regs"

inline uint32_t tr_read8_device(int64_t cyc, uint64_t icount, uint32_t a) {
    uint32_t v;
    asm volatile(TR_KEEP_REGS_CALL("tr_slow_read8") : "=a"(v) : "D"(cyc), "S"(icount), "d"(a) : "memory");
    return v;
}

inline uint32_t tr_read16_device(int64_t cyc, uint64_t icount, uint32_t a) {
    uint32_t v;
    asm volatile(TR_KEEP_REGS_CALL("tr_slow_read16") : "=a"(v) : "D"(cyc), "S"(icount), "d"(a) : "memory");
    return v;
}

inline uint32_t tr_read32_split(int64_t cyc, uint64_t icount, uint32_t a) {
    uint32_t v;
    asm volatile(TR_KEEP_REGS_CALL("tr_slow_read32") : "=a"(v) : "D"(cyc), "S"(icount), "d"(a) : "memory");
    return v;
}

inline void tr_write8_device(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    asm volatile(TR_KEEP_REGS_CALL("tr_slow_write8") : : "D"(cyc), "S"(icount), "d"(a), "c"(v) : "memory");
}

inline void tr_write16_device(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    asm volatile(TR_KEEP_REGS_CALL("tr_slow_write16") : : "D"(cyc), "S"(icount), "d"(a), "c"(v) : "memory");
}

inline void tr_write32_split(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    asm volatile(TR_KEEP_REGS_CALL("tr_slow_write32") : : "D"(cyc), "S"(icount), "d"(a), "c"(v) : "memory");
}

#undef TR_KEEP_REGS_CALL
#else
inline uint32_t tr_read8_device(int64_t cyc, uint64_t icount, uint32_t a) { return tr_slow_read8(cyc, icount, a); }
inline uint32_t tr_read16_device(int64_t cyc, uint64_t icount, uint32_t a) { return tr_slow_read16(cyc, icount, a); }
inline uint32_t tr_read32_split(int64_t cyc, uint64_t icount, uint32_t a) { return tr_slow_read32(cyc, icount, a); }
inline void tr_write8_device(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) { tr_slow_write8(cyc, icount, a, v); }
inline void tr_write16_device(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) { tr_slow_write16(cyc, icount, a, v); }
inline void tr_write32_split(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) { tr_slow_write32(cyc, icount, a, v); }
#endif

[[maybe_unused]] inline uint32_t tr_read8(int64_t cyc, uint64_t icount, uint32_t a) {
    MG_PAGE_READ8(a, tr_read8_device, cyc, icount);
}

[[maybe_unused]] inline uint32_t tr_read16(int64_t cyc, uint64_t icount, uint32_t a) {
    MG_PAGE_READ16(a, tr_read16_device, cyc, icount);
}

[[maybe_unused]] inline uint32_t tr_read32(int64_t cyc, uint64_t icount, uint32_t a) {
    MG_PAGE_READ32(a, tr_read32_split, cyc, icount);
}

[[maybe_unused]] inline void tr_write8(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    MG_PAGE_WRITE8(a, v, tr_write8_device, cyc, icount);
}

[[maybe_unused]] inline void tr_write16(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    MG_PAGE_WRITE16(a, v, tr_write16_device, cyc, icount);
}

[[maybe_unused]] inline void tr_write32(int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    MG_PAGE_WRITE32(a, v, tr_write32_split, cyc, icount);
}

}  // namespace
