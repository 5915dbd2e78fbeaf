// The Z80's memory map (fixed ROM, four bank windows, RAM) and its ports.
#include "machine/sound_state.h"

namespace {

struct ActiveRom {
    const uint8_t* data;
    uint64_t size;
    uint64_t bank_mask;
};

ActiveRom active_rom() {
    if (sound_cpu.sound_rom_is_board)
        return {sound_cpu.system_rom, SYSTEM_SOUND_ROM_SIZE, SYSTEM_SOUND_ROM_SIZE - 1};
    uint64_t size = sound_cpu.game_rom_size;
    return {sound_cpu.game_rom, size, (size - 1) & 0x3FFFF};
}

// Window index (0-3) of an address in $8000-$F7FF, and the mask of the offset inside it.
struct Window {
    int index;
    uint32_t offset_mask;
};

Window window_of(uint16_t address) {
    if (address >= Z80_BANK_WINDOW_0) return {0, 0x7FF};
    if (address >= Z80_BANK_WINDOW_1) return {1, 0xFFF};
    if (address >= Z80_BANK_WINDOW_2) return {2, 0x1FFF};
    return {3, 0x3FFF};
}

// Offset in the active ROM of a ROM address below $F800, before the wrap at the ROM's size.
uint64_t rom_offset(const ActiveRom& rom, uint16_t address) {
    if (address < Z80_BANK_WINDOW_3) return address;
    Window window = window_of(address);
    return (rom.bank_mask & sound_cpu.z80_bank_base[window.index]) + (address & window.offset_mask);
}

constexpr uint32_t PAGE_SIZE = 1u << Z80_PAGE_SHIFT;

}  // namespace

void sound_map_pages() {
    ActiveRom rom = active_rom();
    for (unsigned page = 0; page < Z80_PAGE_COUNT; ++page) {
        uint16_t address = static_cast<uint16_t>(page << Z80_PAGE_SHIFT);
        const uint8_t* view = nullptr;
        if (address >= Z80_RAM) {
            view = sound_cpu.z80_ram;
        } else if (rom.data && rom.size > 0) {
            // Window bases are multiples of 2 KB, so a page is one run of ROM unless it wraps.
            uint64_t start = rom_offset(rom, address) % rom.size;
            if (start + PAGE_SIZE <= rom.size) view = rom.data + start;
        }
        sound_cpu.read_pages[page] = view;
    }
}

uint8_t z80_read(uint16_t address) {
    const uint8_t* view = sound_cpu.read_pages[address >> Z80_PAGE_SHIFT];
    if (view) return view[address & (PAGE_SIZE - 1)];
    ActiveRom rom = active_rom();
    if (!rom.data || rom.size == 0) return 0xFF;
    return rom.data[rom_offset(rom, address) % rom.size];
}

void z80_write(uint16_t address, uint8_t value) {
    if (address >= Z80_RAM) sound_cpu.z80_ram[address & (Z80_RAM_SIZE - 1)] = value;
}

uint8_t z80_port_in(uint16_t port) {
    uint8_t low = port & 15;
    switch (low) {
    case Z80_PORT_COMMAND:
        sound_cpu.sound_cmd_pending = 0;
        sound_cpu.z80_nmi_line = 0;
        return sound_cpu.sound_cmd;
    case Z80_PORT_YM_STATUS_A:
    case Z80_PORT_YM_DATA_A:
    case Z80_PORT_YM_STATUS_B:
    case Z80_PORT_YM_DATA_B:
        return ym_port_in(low);
    case Z80_PORT_BANK_0:
    case Z80_PORT_BANK_1:
    case Z80_PORT_BANK_2:
    case Z80_PORT_BANK_3: {
        // The bank number is the high byte of the port address: A for IN A,(n), B for IN r,(C).
        int window = low & 3;
        sound_cpu.z80_bank_base[window] = static_cast<uint32_t>(port >> 8) * (0x800u << window);
        sound_map_pages();
        return 0;
    }
    default:
        return 0;
    }
}

void z80_port_out(uint16_t port, uint8_t value) {
    uint8_t low = port & 15;
    switch (low) {
    case Z80_PORT_COMMAND:
        sound_cpu.sound_cmd = 0;
        break;
    case Z80_PORT_YM_ADDRESS_A:
    case Z80_PORT_YM_DATA_A:
    case Z80_PORT_YM_ADDRESS_B:
    case Z80_PORT_YM_DATA_B:
        ym_port_out(low, value);
        break;
    case Z80_PORT_NMI_ENABLE:
        if (port & 0x10) {
            sound_cpu.z80_nmi_enabled = 0;
            sound_cpu.z80_nmi_line = 0;
        } else {
            sound_cpu.z80_nmi_enabled = 1;
            if (sound_cpu.sound_cmd_pending) {
                // A command that came while the NMI was off is announced now.
                if (!sound_cpu.z80_nmi_line) z80_pulse_nmi(sound_cpu.z80);
                sound_cpu.z80_nmi_line = 1;
            } else {
                sound_cpu.z80_nmi_line = 0;
            }
        }
        break;
    case Z80_PORT_REPLY:
        sound_cpu.sound_reply = value;
        break;
    default:
        break;
    }
}
