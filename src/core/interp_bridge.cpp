// The interpreter core's memory callbacks: the same page tables and slow paths that translated
// code uses.
#include "core/m68k/m68k.h"
#include "machine/bus.h"

uint32_t m68k_read_memory_8(uint32_t address) { return mem_read8(address); }
uint32_t m68k_read_memory_16(uint32_t address) { return mem_read16(address); }
uint32_t m68k_read_memory_32(uint32_t address) { return mem_read32(address); }
void m68k_write_memory_8(uint32_t address, uint32_t value) {
    mem_write8(address, static_cast<uint8_t>(value));
}
void m68k_write_memory_16(uint32_t address, uint32_t value) {
    mem_write16(address, static_cast<uint16_t>(value));
}
void m68k_write_memory_32(uint32_t address, uint32_t value) { mem_write32(address, value); }
uint32_t m68k_read_immediate_16(uint32_t address) { return mem_read16(address); }
uint32_t m68k_read_immediate_32(uint32_t address) { return mem_read32(address); }
uint32_t m68k_read_pcrelative_8(uint32_t address) { return mem_read8(address); }
uint32_t m68k_read_pcrelative_16(uint32_t address) { return mem_read16(address); }
uint32_t m68k_read_pcrelative_32(uint32_t address) { return mem_read32(address); }
uint32_t m68k_read_disassembler_16(uint32_t address) { return mem_read16(address); }
uint32_t m68k_read_disassembler_32(uint32_t address) { return mem_read32(address); }
