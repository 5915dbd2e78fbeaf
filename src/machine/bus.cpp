/*
 * Maps the 68000's address space through tables of 64 KB pages and routes what has no page to the
 * video, palette, I/O and bank registers. bus_init builds the tables; bank, vector and backup lock
 * changes then replace single entries. The bus_read and bus_write functions try an attached device
 * first, then the recording, then the machine's devices. During a recording the live tables are
 * empty and the real mapping sits in the saved ones, so code that changes or inspects the mapping
 * must go through mapped_read_pages or mapped_write_pages, or choose the table as bus_peek16 does.
 */
#include "machine/bus.h"

#include <cstdio>
#include <cstring>

#include "core/cpu_state.h"
#include "core/fatal.h"
#include "machine/addresses.h"
#include "machine/io.h"
#include "machine/palette.h"
#include "machine/vector_page.h"
#include "machine/video.h"

PageTables page_tables;
uint32_t rom2_bank_offset;

namespace {

constexpr uint32_t PAGE_SIZE = 0x10000;

struct BusState {
    uint8_t vector_page[PAGE_SIZE];
    uint8_t work_ram[PAGE_SIZE];
    uint8_t backup_ram[PAGE_SIZE];
    AccessLogEntry* access_log;
    size_t access_log_len;
    size_t access_log_cap;
    int access_recording;
    // A block is recorded or a device attached: only then do the slow paths look past the
    // machine's own devices, so that their common path tests one flag, as it did before either.
    int slow_paths_diverted;
    uint8_t* saved_read_pages[256];
    uint8_t* saved_write_pages[256];
    BusConfig config;
};

BusState bus;

struct AttachedDevice {
    uint32_t first = 0, last = 0;
    BusDevice* device = nullptr;
};
AttachedDevice attached;

// Both ends of the range are included, and only the low 24 bits of the address count.
BusDevice* attached_device(uint32_t address) {
    address &= 0xFFFFFF;
    return attached.device && address >= attached.first && address <= attached.last ? attached.device
                                                                                     : nullptr;
}

// Must be called after each change to access_recording or attached, or the slow paths would go on
// testing an outdated flag.
void update_slow_path_diversion() { bus.slow_paths_diverted = bus.access_recording || attached.device; }

// While a block is recorded, mapping changes go to the saved tables so that they outlive it.
uint8_t** mapped_read_pages() { return bus.access_recording ? bus.saved_read_pages : read_pages; }
uint8_t** mapped_write_pages() { return bus.access_recording ? bus.saved_write_pages : write_pages; }

// The cast only suits the table's pointer type: the image is entered in read tables, not in write
// tables.
uint8_t* prog_image() { return const_cast<uint8_t*>(bus.config.prog_rom); }

void log_access(uint8_t is_write, uint8_t size, uint32_t address, uint32_t value) {
    // The capacity goes 4096, 8192, 16384 and so on; the buffer is kept from one recording to the
    // next.
    if (bus.access_log_len == bus.access_log_cap) {
        size_t cap = bus.access_log_cap ? bus.access_log_cap * 2 : 4096;
        bus.access_log = static_cast<AccessLogEntry*>(
            checked_realloc(bus.access_log, cap * sizeof(AccessLogEntry), "verify access log"));
        bus.access_log_cap = cap;
    }
    bus.access_log[bus.access_log_len++] = AccessLogEntry{is_write, size, address, value, cpu.cycles, cpu.instr_count};
}

// Only the write table changes, so backup RAM stays readable while locked.
void map_backup_writes(int lock) {
    uint8_t** pages = mapped_write_pages();
    uint8_t* target = (bus.config.has_backup_ram && !lock) ? bus.backup_ram : nullptr;
    for (int page = 0xD0; page <= 0xDF; ++page) pages[page] = target;
}

void device_write16(uint32_t address, uint16_t value) {
    if ((address & VIDEO_BLOCK_MASK) == VIDEO_REGISTERS) {
        video_reg_write(address, value);
    } else if (address >= PALETTE_RAM && address < MEMORY_CARD_WINDOW) {
        palette_write(address, value);
    } else if (address >= IO_PORTS && address < PALETTE_RAM) {
        // The ports are byte-wide: a word becomes two byte writes, the high half at the lower
        // address first.
        io_write8(address, static_cast<uint8_t>(value >> 8));
        io_write8(address + 1, static_cast<uint8_t>(value));
    } else if (address >= BANKED_ROM_WINDOW && address < IO_PORTS) {
        bank_write(address, value);
    }
}

}  // namespace

bool bus_init(const BusConfig& config) {
    // Checked before any state changes, so a refused configuration leaves the earlier mapping as
    // it was.
    if (!config.prog_rom || !config.sys_rom || config.prog_rom_size == 0 ||
        config.prog_rom_size % PAGE_SIZE != 0) {
        std::fprintf(stderr,
                     "error: the program image must be a non-zero multiple of 64 KB "
                     "(got %llu bytes)\n",
                     static_cast<unsigned long long>(config.prog_rom_size));
        return false;
    }
    bus.config = config;
    std::memset(read_pages, 0, sizeof read_pages);
    std::memset(write_pages, 0, sizeof write_pages);
    // Cleared before the mapping calls below, which would otherwise fill the saved tables instead
    // of the live ones.
    bus.access_recording = 0;
    update_slow_path_diversion();

    uint64_t rom1_size = config.prog_rom_size < 0x100000 ? config.prog_rom_size : 0x100000;
    // A smaller image repeats through the first megabyte: with 512 KB, page 8 shows page 0 again
    // and page 9 shows page 1.
    for (uint32_t i = 0; i < 16; ++i) read_pages[i] = prog_image() + (i * PAGE_SIZE) % rom1_size;
    for (int page = 0x10; page <= 0x1F; ++page) {
        // The same 64 KB appears sixteen times, so $100000 and $110000 are one byte.
        read_pages[page] = bus.work_ram;
        write_pages[page] = bus.work_ram;
    }
    uint8_t* sys = const_cast<uint8_t*>(config.sys_rom);
    // Even pages show the first 64 KB and odd pages the second, so sys_rom must hold at least 128
    // KB.
    for (int page = 0xC0; page <= 0xCF; ++page) read_pages[page] = sys + (page & 1) * PAGE_SIZE;
    if (config.has_backup_ram)
        for (int page = 0xD0; page <= 0xDF; ++page) read_pages[page] = bus.backup_ram;

    std::memcpy(bus.vector_page, config.prog_rom, PAGE_SIZE);
    // Laid over the program's first page, so the order of the copies matters: the first 128 bytes,
    // 32 vectors of 4 bytes, come from the system and the rest from the program.
    std::memcpy(bus.vector_page, config.sys_rom, 128);
    rom2_bank_offset = 0;
    map_rom2();
    // Replaces the program page entered by the loop above: the machine starts with the system's
    // vectors.
    read_pages[0] = bus.vector_page;
    map_backup_writes(1);
    return true;
}

// Restores only the mapping (bank 0, system vectors, backup RAM locked); the contents of both RAMs
// survive.
void bus_reset() {
    rom2_bank_offset = 0;
    map_rom2();
    mapped_read_pages()[0] = bus.vector_page;
    map_backup_writes(1);
}

uint8_t device_read8(uint32_t address) {
    if ((address & VIDEO_BLOCK_MASK) == VIDEO_REGISTERS || (address >= PALETTE_RAM && address < MEMORY_CARD_WINDOW)) {
        // These registers are read as whole words and the byte is picked out: from 0x1234 an even
        // address gets 0x12, an odd one 0x34.
        uint16_t word = device_read16(address & 0xFFFFFE);
        return static_cast<uint8_t>((address & 1) ? word : word >> 8);
    }
    if (address >= IO_PORTS && address < PALETTE_RAM) return io_read8(address);
    return 0xFF;
}

uint16_t device_read16(uint32_t address) {
    if ((address & VIDEO_BLOCK_MASK) == VIDEO_REGISTERS) return video_reg_read(address);
    if (address >= PALETTE_RAM && address < MEMORY_CARD_WINDOW) return palette_read(address);
    if (address >= IO_PORTS && address < PALETTE_RAM)
        return static_cast<uint16_t>(io_read8(address) << 8 | io_read8(address + 1));
    return 0xFFFF;
}

void device_write8(uint32_t address, uint8_t value) {
    if ((address & VIDEO_BLOCK_MASK) == VIDEO_REGISTERS) {
        // A byte write puts the byte on both halves of the word: 0x5A arrives as 0x5A5A.
        video_reg_write(address & 0xFFFFFE, static_cast<uint16_t>(value * 0x101));
    } else if (address >= PALETTE_RAM && address < MEMORY_CARD_WINDOW) {
        uint32_t even = address & 0xFFFFFE;
        // The other half of the entry must be kept: over 0x1234, writing 0xAB gives 0xAB34 at the
        // even address and 0x12AB at the odd one.
        uint16_t word = palette_read(even);
        word = (address & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                             : static_cast<uint16_t>((word & 0x00FF) | value << 8);
        palette_write(even, word);
    } else if (address >= IO_PORTS && address < PALETTE_RAM) {
        io_write8(address, value);
    } else if (address >= BANKED_ROM_WINDOW && address < IO_PORTS) {
        bank_write(address, value);
    }
}

uint8_t bus_read8(uint32_t address) {
    if (!bus.slow_paths_diverted) return device_read8(address);
    // Accesses that an attached device answers are not logged, even during a recording.
    if (BusDevice* device = attached_device(address)) return device->read8(address & 0xFFFFFF);
    if (!bus.access_recording) return device_read8(address);
    // The live tables are empty now, so ordinary memory arrives here too and is looked up in the
    // saved ones.
    const uint8_t* page = bus.saved_read_pages[(address >> 16) & 0xFF];
    uint8_t value = page ? page[address & 0xFFFF] : device_read8(address);
    log_access(0, 1, address, value);
    return value;
}

uint16_t bus_read16(uint32_t address) {
    if (!bus.slow_paths_diverted) return device_read16(address);
    if (BusDevice* device = attached_device(address)) return device->read16(address & 0xFFFFFE);
    if (!bus.access_recording) return device_read16(address);
    const uint8_t* page = bus.saved_read_pages[(address >> 16) & 0xFF];
    uint16_t value;
    if (page) {
        // The lowest address bit is dropped for the access, while the log keeps the address as
        // given.
        const uint8_t* p = page + (address & 0xFFFE);
        value = static_cast<uint16_t>(p[0] << 8 | p[1]);
    } else {
        value = device_read16(address);
    }
    log_access(0, 2, address, value);
    return value;
}

void bus_write8(uint32_t address, uint8_t value) {
    if (!bus.slow_paths_diverted) return device_write8(address, value);
    if (BusDevice* device = attached_device(address)) return device->write8(address & 0xFFFFFF, value);
    if (bus.access_recording) {
        log_access(1, 1, address, value);
        uint8_t* page = bus.saved_write_pages[(address >> 16) & 0xFF];
        // Without a writable page the write falls through to the devices, as it does outside a
        // recording.
        if (page) {
            page[address & 0xFFFF] = value;
            return;
        }
    }
    device_write8(address, value);
}

void bus_write16(uint32_t address, uint16_t value) {
    if (!bus.slow_paths_diverted) return device_write16(address, value);
    if (BusDevice* device = attached_device(address)) return device->write16(address & 0xFFFFFE, value);
    if (bus.access_recording) {
        log_access(1, 2, address, value);
        uint8_t* page = bus.saved_write_pages[(address >> 16) & 0xFF];
        if (page) {
            uint8_t* p = page + (address & 0xFFFE);
            p[0] = static_cast<uint8_t>(value >> 8);
            p[1] = static_cast<uint8_t>(value);
            return;
        }
    }
    device_write16(address, value);
}

// There is one slot: a new device replaces the old, and null detaches it. The pointer is kept, so
// the device must outlive its attachment.
void bus_attach_device(uint32_t first, uint32_t last, BusDevice* device) {
    attached = device ? AttachedDevice{first, last, device} : AttachedDevice{};
    update_slow_path_diversion();
}

void bank_write(uint32_t address, uint32_t value) {
    uint32_t reg = bus.config.bank_reg_addr;
    // With a bank register configured, only its two byte addresses switch banks; with 0, any
    // address from ROM_BANK_SELECT up to the I/O ports does.
    bool accepted = reg ? (address == reg || address == reg + 1)
                        : (address >= ROM_BANK_SELECT && address < IO_PORTS);
    if (!accepted || !has_program_rom_2(bus.config.prog_rom_size)) return;
    rom2_bank_offset = bank_offset_of(value);
    map_rom2();
}

// Must follow every change of rom2_bank_offset, as the window's pages hold pointers worked out
// from it.
void map_rom2() {
    uint8_t** window = mapped_read_pages() + (BANKED_ROM_WINDOW >> 16);
    for (uint32_t page = 0; page < BANKED_WINDOW_PAGES; ++page)
        window[page] =
            prog_image() + banked_window_page_offset(bus.config.prog_rom_size, rom2_bank_offset, page);
}

void select_vectors(int system) {
    mapped_read_pages()[0] = system ? bus.vector_page : prog_image();
}

// Read from the table itself, so there is no separate flag to keep in step.
bool system_vectors_selected() { return mapped_read_pages()[0] == bus.vector_page; }

void set_backup_lock(int lock) { map_backup_writes(lock); }

// Looks at mapped memory only: no device is touched and nothing is logged, and an address without
// a page gives 0xFFFF.
uint16_t bus_peek16(uint32_t address) {
    const uint8_t* const* pages = bus.access_recording ? bus.saved_read_pages : read_pages;
    const uint8_t* page = pages[(address >> 16) & 0xFF];
    if (!page) return 0xFFFF;
    const uint8_t* p = page + (address & 0xFFFE);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// Each call needs its access_log_end before the next: a second begin would save the emptied tables
// over the real mapping.
void access_log_begin() {
    bus.access_log_len = 0;
    bus.access_recording = 1;
    update_slow_path_diversion();
    std::memcpy(bus.saved_read_pages, read_pages, sizeof read_pages);
    std::memcpy(bus.saved_write_pages, write_pages, sizeof write_pages);
    std::memset(read_pages, 0, sizeof read_pages);
    std::memset(write_pages, 0, sizeof write_pages);
}

// Copying the saved tables back also puts mapping changes made during the recording into force.
// The log still belongs to the bus, and the next recording overwrites or moves it.
size_t access_log_end(const AccessLogEntry** log) {
    bus.access_recording = 0;
    update_slow_path_diversion();
    std::memcpy(read_pages, bus.saved_read_pages, sizeof read_pages);
    std::memcpy(write_pages, bus.saved_write_pages, sizeof write_pages);
    *log = bus.access_log;
    return bus.access_log_len;
}

uint8_t* get_work_ram() { return bus.work_ram; }
uint8_t* get_backup_ram() { return bus.backup_ram; }
