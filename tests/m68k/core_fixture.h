// A core on a zeroed test memory, with small helpers to place programs and vectors.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/m68k/m68k.h"
#include "test_memory.h"

inline void store_word(uint32_t address, uint16_t w) { test_memory_write16(address, w); }

inline void store_long(uint32_t address, uint32_t v) {
    store_word(address, static_cast<uint16_t>(v >> 16));
    store_word(address + 2, static_cast<uint16_t>(v));
}

inline uint16_t load_word(uint32_t address) {
    return static_cast<uint16_t>(test_memory_peek(address) << 8 | test_memory_peek(address + 1));
}

inline uint32_t load_long(uint32_t address) {
    return static_cast<uint32_t>(load_word(address)) << 16 | load_word(address + 2);
}

inline void store_program(uint32_t origin, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        store_word(origin, w);
        origin += 2;
    }
}

inline void set_vector(unsigned vector, uint32_t handler) { store_long(vector * 4, handler); }

// Fresh memory and core: supervisor state with the given SR, SSP and PC.
inline void start_core(uint32_t pc, uint16_t sr = 0x2700, uint32_t ssp = 0x8000) {
    test_memory_reset(0, false);
    test_memory_hook = nullptr;
    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    m68k_set_reg(M68K_REG_SR, sr);
    m68k_set_reg(M68K_REG_ISP, ssp);
    m68k_set_reg(M68K_REG_PC, pc);
}

inline uint32_t reg(int r) { return m68k_get_reg(nullptr, r); }
