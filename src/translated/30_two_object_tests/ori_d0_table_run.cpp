#include "ori_d0_table_run.h"

#include "core/cpu_state.h"
#include "machine/bus.h"

bool run_ori_d0_table(uint32_t from, uint32_t to) {
    uint8_t bits = 0;
    for (uint32_t at = from; at < to; at += 4) {
        if (bus_peek16(at) != 0) return false;
        bits |= static_cast<uint8_t>(bus_peek16(at + 2));
    }
    const uint32_t longs = (to - from) / 4;
    if (longs == 0) return true;
    uint32_t& d0 = cpu.m68k_regs[REG_D0];
    d0 |= bits;
    // The flags of the last OR: N and Z of the byte, V and C cleared, X kept.
    cpu.m68k_flags[FLAG_N] = (d0 >> 7) & 1;
    cpu.m68k_flags[FLAG_Z] = (d0 & 0xFF) == 0;
    cpu.m68k_flags[FLAG_V] = 0;
    cpu.m68k_flags[FLAG_C] = 0;
    cpu.cycles += 8 * static_cast<int64_t>(longs);
    cpu.instr_count += longs;
    cpu.m68k_regs[REG_PC] = to;
    return true;
}
