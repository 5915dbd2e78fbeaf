// The interpreter core's side of the shared state: loading and storing CpuState, its STOP
// state, and its memory callbacks over the same page tables and slow paths as translated code.
// While a --verify replay runs, data accesses are served from the native block's log instead.
#include "core/interp_bridge.h"

#include "core/cpu_state.h"
#include "core/m68k/m68k.h"
#include "core/memory.h"
#include "core/verify.h"

int32_t interp_context_live;

void interp_load_state() {
    const uint8_t* f = cpu.m68k_flags;
    // SR first, so that the stack pointers below land in the right places for its S bit.
    m68k_set_reg(M68K_REG_SR, compose_sr(f));
    for (int i = 0; i < 8; ++i) m68k_set_reg(M68K_REG_D0 + i, cpu.m68k_regs[REG_D0 + i]);
    for (int i = 0; i < 8; ++i) m68k_set_reg(M68K_REG_A0 + i, cpu.m68k_regs[REG_A0 + i]);
    m68k_set_reg(f[FLAG_S] ? M68K_REG_USP : M68K_REG_ISP, cpu.m68k_regs[REG_OTHER_SP]);
    m68k_set_reg(M68K_REG_PC, cpu.m68k_regs[REG_PC]);
    m68k_set_stopped(cpu.m68k_stopped != 0);
    interp_context_live = 1;
    m68k_set_irq(pending_irq_level(irq_pending));
}

void interp_store_state() {
    interp_context_live = 0;
    uint32_t sr = m68k_get_reg(nullptr, M68K_REG_SR);
    uint8_t* f = cpu.m68k_flags;
    split_sr(sr, f);
    for (int i = 0; i < 8; ++i) cpu.m68k_regs[REG_D0 + i] = m68k_get_reg(nullptr, M68K_REG_D0 + i);
    for (int i = 0; i < 8; ++i) cpu.m68k_regs[REG_A0 + i] = m68k_get_reg(nullptr, M68K_REG_A0 + i);
    cpu.m68k_regs[REG_OTHER_SP] = m68k_get_reg(nullptr, f[FLAG_S] ? M68K_REG_USP : M68K_REG_ISP);
    cpu.m68k_regs[REG_PC] = m68k_get_reg(nullptr, M68K_REG_PC);
    cpu.m68k_stopped = m68k_is_stopped() ? 1 : 0;
}

int interp_is_stopped() { return m68k_is_stopped() ? 1 : 0; }
void interp_set_stopped() { m68k_set_stopped(true); }
void interp_clear_stopped() { m68k_set_stopped(false); }
uint32_t interp_pc() { return m68k_get_reg(nullptr, M68K_REG_PC); }

// ---- Memory callbacks ----------------------------------------------------------------------

uint32_t m68k_read_memory_8(uint32_t address) {
    if (verify_state.replay_active) [[unlikely]]
        return replay_read(1, address);
    return mem_read8(address);
}

uint32_t m68k_read_memory_16(uint32_t address) {
    if (verify_state.replay_active) [[unlikely]]
        return replay_read(2, address);
    return mem_read16(address);
}

uint32_t m68k_read_memory_32(uint32_t address) {
    if (verify_state.replay_active) [[unlikely]] {
        uint32_t high = replay_read(2, address);
        return high << 16 | replay_read(2, address + 2);
    }
    return mem_read32(address);
}

void m68k_write_memory_8(uint32_t address, uint32_t value) {
    if (verify_state.replay_active) [[unlikely]]
        return replay_write(1, address, value & 0xFF);
    mem_write8(address, static_cast<uint8_t>(value));
}

void m68k_write_memory_16(uint32_t address, uint32_t value) {
    if (verify_state.replay_active) [[unlikely]]
        return replay_write(2, address, value & 0xFFFF);
    mem_write16(address, static_cast<uint16_t>(value));
}

void m68k_write_memory_32(uint32_t address, uint32_t value) {
    if (verify_state.replay_active) [[unlikely]] {
        replay_write(2, address, value >> 16);
        replay_write(2, address + 2, value & 0xFFFF);
        return;
    }
    mem_write32(address, value);
}

// Instruction fetches are not part of the compared accesses: during a replay they read memory
// without side effects.
uint32_t m68k_read_immediate_16(uint32_t address) {
    if (verify_state.replay_active) [[unlikely]]
        return bus_peek16(address & 0xFFFFFE);
    return mem_read16(address);
}

uint32_t m68k_read_immediate_32(uint32_t address) {
    if (verify_state.replay_active) [[unlikely]] {
        uint32_t high = bus_peek16(address & 0xFFFFFE);
        return high << 16 | bus_peek16((address + 2) & 0xFFFFFE);
    }
    return mem_read32(address);
}

uint32_t m68k_read_pcrelative_8(uint32_t address) { return m68k_read_memory_8(address); }
uint32_t m68k_read_pcrelative_16(uint32_t address) { return m68k_read_memory_16(address); }
uint32_t m68k_read_pcrelative_32(uint32_t address) { return m68k_read_memory_32(address); }

uint32_t m68k_read_disassembler_16(uint32_t address) { return mem_read16(address); }
uint32_t m68k_read_disassembler_32(uint32_t address) { return mem_read32(address); }
