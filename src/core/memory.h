// The processor's memory: the 68000's 24-bit bus as the execution core, the interpreter and
// translated code see it. 256 pages of 64 KB, each either plain memory behind a pointer (the fast
// paths below read and write it inline) or a device page served by the slow paths. The machine's
// bus (machine/bus.cpp) fills the tables and implements the functions declared here; nothing else
// of the machine is the processor's to call.
#pragma once

#include <cstddef>
#include <cstdint>

// One recorded bus access of a block under verification.
struct AccessLogEntry {
    uint8_t is_write;  // 0 read, 1 write
    uint8_t size;      // 1 byte, 2 word
    uint32_t addr;     // 24-bit address as passed to the slow path
    uint32_t value;    // the byte or word
    int64_t cycles = 0;  // the processor's counters as the access saw them
    uint64_t instructions = 0;
};

// Page tables. A null entry sends the access to the slow paths below.
// One object for both tables, so that code using both needs one base address.
struct PageTables {
    uint8_t* read[256];
    uint8_t* write[256];
};
extern PageTables page_tables;
inline constexpr auto& read_pages = page_tables.read;
inline constexpr auto& write_pages = page_tables.write;
// Byte offset of the selected bank of program ROM 2 (a multiple of 1 MB).
extern uint32_t rom2_bank_offset;

// The slow paths: device pages and unmapped addresses (implemented by the machine's bus).
uint8_t bus_read8(uint32_t address);
uint16_t bus_read16(uint32_t address);
void bus_write8(uint32_t address, uint8_t value);
void bus_write16(uint32_t address, uint16_t value);

// Word read through the page tables with no side effect: device pages read $FFFF.
uint16_t bus_peek16(uint32_t address);

// Recording of one block's accesses for verification.
void access_log_begin();
size_t access_log_end(const AccessLogEntry** log);

// ---- Fast paths through the page tables (shared by the interpreter bridge and tests) -------
inline uint8_t mem_read8(uint32_t address) {
    address &= 0xFFFFFF;
    const uint8_t* page = read_pages[address >> 16];
    return page ? page[address & 0xFFFF] : bus_read8(address);
}
inline uint16_t mem_read16(uint32_t address) {
    address &= 0xFFFFFE;
    const uint8_t* page = read_pages[address >> 16];
    if (!page) return bus_read16(address);
    const uint8_t* p = page + (address & 0xFFFF);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
inline uint32_t mem_read32(uint32_t address) {
    uint32_t high = mem_read16(address);
    return high << 16 | mem_read16(address + 2);
}
inline void mem_write8(uint32_t address, uint8_t value) {
    address &= 0xFFFFFF;
    uint8_t* page = write_pages[address >> 16];
    if (page) page[address & 0xFFFF] = value;
    else bus_write8(address, value);
}
inline void mem_write16(uint32_t address, uint16_t value) {
    address &= 0xFFFFFE;
    uint8_t* page = write_pages[address >> 16];
    if (!page) {
        bus_write16(address, value);
        return;
    }
    uint8_t* p = page + (address & 0xFFFF);
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}
inline void mem_write32(uint32_t address, uint32_t value) {
    mem_write16(address, static_cast<uint16_t>(value >> 16));
    mem_write16(address + 2, static_cast<uint16_t>(value));
}
