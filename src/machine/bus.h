// The 68000's 24-bit bus: 256 pages of 64 KB, each either plain memory behind a pointer or a
// device page served by the slow paths.
#pragma once

#include <cstddef>
#include <cstdint>

struct BusConfig {
    const uint8_t* prog_rom;  // program image in 68000 byte order: ROM 1 at 0, ROM 2 from $100000
    uint64_t prog_rom_size;   // non-zero multiple of 64 KB
    const uint8_t* sys_rom;   // 128 KB system ROM in 68000 byte order
    uint32_t has_backup_ram;
    uint32_t bank_reg_addr;   // 0: any address of $2FFFF0-$2FFFFF selects the bank
};

// One recorded bus access of a block under verification.
struct AccessLogEntry {
    uint8_t is_write;  // 0 read, 1 write
    uint8_t size;      // 1 byte, 2 word
    uint32_t addr;     // 24-bit address as passed to the slow path
    uint32_t value;    // the byte or word
    int64_t cycles = 0;  // the processor's counters as the access saw them
    uint64_t instructions = 0;
};

constexpr uint32_t PROGRAM_ROM = 0x000000;
constexpr uint32_t WORK_RAM = 0x100000;
constexpr uint32_t BANKED_ROM_WINDOW = 0x200000;
constexpr uint32_t ROM_BANK_SELECT = 0x2FFFF0;
constexpr uint32_t PALETTE_RAM = 0x400000;
constexpr uint32_t MEMORY_CARD_WINDOW = 0x800000;
constexpr uint32_t SYSTEM_ROM = 0xC00000;
constexpr uint32_t BACKUP_RAM = 0xD00000;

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

// Checks the configuration and builds the page tables. Returns false (with a message printed)
// when the program image is not a non-zero multiple of 64 KB or a ROM pointer is missing.
bool bus_init(const BusConfig& config);
void bus_reset();

uint8_t bus_read8(uint32_t address);
uint16_t bus_read16(uint32_t address);
void bus_write8(uint32_t address, uint8_t value);
void bus_write16(uint32_t address, uint16_t value);

// A device put in front of the machine's own for a range of addresses (a test's stand-in for
// a memory card, or one that watches a port): while attached, every slow-path access in the
// range goes to it instead, and is not recorded. Accesses through the page tables never reach it.
struct BusDevice {
    virtual ~BusDevice() = default;
    virtual uint16_t read16(uint32_t address) = 0;  // address even
    virtual void write16(uint32_t address, uint16_t value) = 0;
    virtual void write8(uint32_t address, uint8_t value) = 0;
    // A byte read is the lane of the word that the address selects.
    uint8_t read8(uint32_t address) {
        const uint16_t word = read16(address & ~1u);
        return static_cast<uint8_t>((address & 1) ? word : word >> 8);
    }
};
// Serves first..last (24-bit, inclusive) from device; one at a time, nullptr detaches.
void bus_attach_device(uint32_t first, uint32_t last, BusDevice* device);

uint8_t device_read8(uint32_t address);
uint16_t device_read16(uint32_t address);
void device_write8(uint32_t address, uint8_t value);

void bank_write(uint32_t address, uint32_t value);
void map_rom2();
void select_vectors(int system);
void set_backup_lock(int lock);

// Word read through the page tables with no side effect: device pages read $FFFF.
uint16_t bus_peek16(uint32_t address);

// Recording of one block's accesses for verification.
void access_log_begin();
size_t access_log_end(const AccessLogEntry** log);

uint8_t* get_work_ram();
uint8_t* get_backup_ram();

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
