/*
 * Checks the whole range before changing any register, so after false the caller can still run the
 * words another way.
 */
#include "ori_d0_table_run.h"

#include "machine/bus.h"
#include "translated/runtime/handwritten.h"

bool run_ori_d0_table(uint32_t from, uint32_t to) {
    uint8_t bits = 0;
    for (uint32_t at = from; at < to; at += 4) {
        if (bus_peek16(at) != 0) return false;
        bits |= static_cast<uint8_t>(bus_peek16(at + 2));
    }
    const uint32_t longs = (to - from) / 4;
    // An empty range succeeds with flags and PC untouched.
    if (longs == 0) return true;
    uint32_t& d0 = cpu.m68k_regs[REG_D0];
    // One OR equals the whole run: immediates $02 and $04 together set $06.
    d0 |= bits;
    logic_flags<8>(d0);  // the flags of the last OR
    charge(8 * static_cast<int64_t>(longs), longs);
    cpu.m68k_regs[REG_PC] = to;
    return true;
}
