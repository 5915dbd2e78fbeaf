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

// ---- Fast paths through the page tables ----------------------------------------------------
// One copy of each, as the body of the accessors below and of the translated routines'
// (translated/runtime/memory.h): the last arguments name the access that serves an address the
// tables leave to the slow paths, and what it takes in front of the address (the routines pass
// their counters). A long inside one page is one load or store; across pages or at a device the
// access gets the address as it came and goes as two words, high first, as the 68000 does. Macros
// rather than templates: an inline level more changes the generated routines' register
// allocation, and they compile to the code they had with the bodies written out in each.
#define MG_PAGE_READ8(a, device, ...)                                                              \
    if (const uint8_t* page = read_pages[((a) >> 16) & 0xFFu]) [[likely]]                          \
        return page[(a) & 0xFFFFu];                                                                \
    return device(__VA_ARGS__ __VA_OPT__(, )(a) & 0xFFFFFFu)

#define MG_PAGE_READ16(a, device, ...)                                                             \
    if (const uint8_t* page = read_pages[((a) >> 16) & 0xFFu]) [[likely]] {                        \
        uint16_t w;                                                                                \
        __builtin_memcpy(&w, page + ((a) & 0xFFFEu), 2);                                           \
        return __builtin_bswap16(w);                                                               \
    }                                                                                              \
    return device(__VA_ARGS__ __VA_OPT__(, )(a) & 0xFFFFFEu)

#define MG_PAGE_READ32(a, split, ...)                                                              \
    const uint8_t* page = read_pages[((a) >> 16) & 0xFFu];                                         \
    uint32_t offset = (a) & 0xFFFEu;                                                               \
    if (page && offset != 0xFFFEu) [[likely]] {                                                    \
        uint32_t v;                                                                                \
        __builtin_memcpy(&v, page + offset, 4);                                                    \
        return __builtin_bswap32(v);                                                               \
    }                                                                                              \
    return split(__VA_ARGS__ __VA_OPT__(, ) a)

#define MG_PAGE_WRITE8(a, v, device, ...)                                                          \
    if (uint8_t* page = write_pages[((a) >> 16) & 0xFFu]) [[likely]] {                             \
        page[(a) & 0xFFFFu] = static_cast<uint8_t>(v);                                             \
        return;                                                                                    \
    }                                                                                              \
    device(__VA_ARGS__ __VA_OPT__(, )(a) & 0xFFFFFFu, v)

#define MG_PAGE_WRITE16(a, v, device, ...)                                                         \
    if (uint8_t* page = write_pages[((a) >> 16) & 0xFFu]) [[likely]] {                             \
        uint16_t w = __builtin_bswap16(static_cast<uint16_t>(v));                                  \
        __builtin_memcpy(page + ((a) & 0xFFFEu), &w, 2);                                           \
        return;                                                                                    \
    }                                                                                              \
    device(__VA_ARGS__ __VA_OPT__(, )(a) & 0xFFFFFEu, v)

#define MG_PAGE_WRITE32(a, v, split, ...)                                                          \
    uint8_t* page = write_pages[((a) >> 16) & 0xFFu];                                              \
    uint32_t offset = (a) & 0xFFFEu;                                                               \
    if (page && offset != 0xFFFEu) [[likely]] {                                                    \
        uint32_t b = __builtin_bswap32(v);                                                         \
        __builtin_memcpy(page + offset, &b, 4);                                                    \
        return;                                                                                    \
    }                                                                                              \
    split(__VA_ARGS__ __VA_OPT__(, ) a, v)

// The processor's accessors (the interpreter bridge's, the processor state's and the tests').
inline uint8_t mem_read8(uint32_t address) { MG_PAGE_READ8(address, bus_read8); }
inline uint16_t mem_read16(uint32_t address) { MG_PAGE_READ16(address, bus_read16); }
// A long as two words through the tables: what a long across pages or at a device comes to.
inline uint32_t mem_read32_words(uint32_t address) {
    uint32_t high = mem_read16(address);
    return high << 16 | mem_read16(address + 2);
}
inline uint32_t mem_read32(uint32_t address) { MG_PAGE_READ32(address, mem_read32_words); }
inline void mem_write8(uint32_t address, uint8_t value) { MG_PAGE_WRITE8(address, value, bus_write8); }
inline void mem_write16(uint32_t address, uint16_t value) { MG_PAGE_WRITE16(address, value, bus_write16); }
inline void mem_write32_words(uint32_t address, uint32_t value) {
    mem_write16(address, static_cast<uint16_t>(value >> 16));
    mem_write16(address + 2, static_cast<uint16_t>(value));
}
inline void mem_write32(uint32_t address, uint32_t value) { MG_PAGE_WRITE32(address, value, mem_write32_words); }
