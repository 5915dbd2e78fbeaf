// The machine's side of the 68000's bus: the memory map behind the page tables and slow paths
// of core/memory.h, the bank and vector switches and the RAMs. The bus implements that header's
// functions; the processor knows only the header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/banked_window.h"
#include "core/memory.h"

constexpr uint32_t WITH_BACKUP_RAM = 1;
constexpr uint32_t WITHOUT_BACKUP_RAM = 0;

struct BusConfig {
    const uint8_t* prog_rom;  // program image in 68000 byte order: ROM 1 at 0, ROM 2 from $100000
    uint64_t prog_rom_size;   // non-zero multiple of 64 KB
    const uint8_t* sys_rom;   // 128 KB system ROM in 68000 byte order
    uint32_t has_backup_ram;  // WITH_BACKUP_RAM or WITHOUT_BACKUP_RAM
    uint32_t bank_reg_addr;   // 0: any address of $2FFFF0-$2FFFFF selects the bank
};

constexpr uint32_t PROGRAM_ROM = 0x000000;
constexpr uint32_t WORK_RAM = 0x100000;
// BANKED_ROM_WINDOW ($200000) and its mapping: core/banked_window.h
constexpr uint32_t ROM_BANK_SELECT = 0x2FFFF0;
constexpr uint32_t IO_PORTS = 0x300000;  // with the video registers at $3C0000 (machine/addresses.h)
constexpr uint32_t PALETTE_RAM = 0x400000;
constexpr uint32_t MEMORY_CARD_WINDOW = 0x800000;
constexpr uint32_t SYSTEM_ROM = 0xC00000;
constexpr uint32_t BACKUP_RAM = 0xD00000;

// Checks the configuration and builds the page tables. Returns false (with a message printed)
// when the program image is not a non-zero multiple of 64 KB or a ROM pointer is missing.
bool bus_init(const BusConfig& config);
void bus_reset();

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

uint8_t* get_work_ram();
uint8_t* get_backup_ram();
