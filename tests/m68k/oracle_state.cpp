/*
 * Copies the 68000's registers between a CpuSnapshot and the core, and describes differences
 * between two snapshots as text. load_core prepares the state before a run and read_core collects
 * it afterwards for compare_states. There is one core behind the m68k calls, so each load replaces
 * the state left by the previous run.
 */
#include <cstdio>

#include "core/m68k/m68k.h"
#include "oracle.h"

void load_core(const CpuSnapshot& s) {
    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    // The supervisor bit in SR selects which stack pointer A7 stands for; both are then written by
    // name, and A7 itself is never set.
    m68k_set_reg(M68K_REG_SR, s.sr);
    for (int i = 0; i < 8; ++i) m68k_set_reg(M68K_REG_D0 + i, s.d[i]);
    for (int i = 0; i < 7; ++i) m68k_set_reg(M68K_REG_A0 + i, s.a[i]);
    m68k_set_reg(M68K_REG_USP, s.usp);
    m68k_set_reg(M68K_REG_ISP, s.ssp);
    m68k_set_reg(M68K_REG_PC, s.pc);
}

CpuSnapshot read_core() {
    CpuSnapshot s{};
    for (int i = 0; i < 8; ++i) s.d[i] = m68k_get_reg(nullptr, M68K_REG_D0 + i);
    for (int i = 0; i < 7; ++i) s.a[i] = m68k_get_reg(nullptr, M68K_REG_A0 + i);
    s.usp = m68k_get_reg(nullptr, M68K_REG_USP);
    s.ssp = m68k_get_reg(nullptr, M68K_REG_ISP);
    s.sr = m68k_get_reg(nullptr, M68K_REG_SR);
    s.pc = m68k_get_reg(nullptr, M68K_REG_PC);
    return s;
}

std::string compare_states(const CpuSnapshot& e, const CpuSnapshot& a, uint32_t sr_ignore) {
    std::string out;
    char buf[96];
    auto check = [&](const char* name, uint32_t want, uint32_t got) {
        if (want == got) return;
        snprintf(buf, sizeof buf, " %s want %08X got %08X;", name, want, got);
        out += buf;
    };
    static const char* const dn[8] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7"};
    static const char* const an[7] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6"};
    for (int i = 0; i < 8; ++i) check(dn[i], e.d[i], a.d[i]);
    for (int i = 0; i < 7; ++i) check(an[i], e.a[i], a.a[i]);
    check("USP", e.usp, a.usp);
    check("SSP", e.ssp, a.ssp);
    // Masks both sides: with sr_ignore 0x0002, 2702 and 2700 count as equal.
    check("SR", e.sr & ~sr_ignore, a.sr & ~sr_ignore);
    check("PC", e.pc, a.pc);
    return out;
}

std::string disassemble_at(uint32_t pc) {
    char buf[136];
    m68k_disassemble(buf, pc, M68K_CPU_TYPE_68000);
    return buf;
}
