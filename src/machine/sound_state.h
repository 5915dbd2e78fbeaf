// State of the sound side, shared by its files: the Z80 with its memory, banks and latches, the
// timing of the Z80 and of the YM2610's timers, and the audio ring.
#pragma once

#include <cstdint>

#include "machine/audio_ring.h"
#include "machine/timing.h"
#include "machine/z80_core.h"

constexpr uint16_t Z80_FIXED_ROM = 0x0000;
constexpr uint16_t Z80_BANK_WINDOW_3 = 0x8000;  // 16 KB
constexpr uint16_t Z80_BANK_WINDOW_2 = 0xC000;  // 8 KB
constexpr uint16_t Z80_BANK_WINDOW_1 = 0xE000;  // 4 KB
constexpr uint16_t Z80_BANK_WINDOW_0 = 0xF000;  // 2 KB
constexpr uint16_t Z80_RAM = 0xF800;
constexpr uint32_t Z80_RAM_SIZE = 0x800;
constexpr uint32_t SYSTEM_SOUND_ROM_SIZE = 0x20000;

// Z80 ports, decoded on the low 4 bits (port 8 also looks at bit 4).
enum : uint8_t {
    Z80_PORT_COMMAND = 0x00,
    Z80_PORT_YM_ADDRESS_A = 0x04,
    Z80_PORT_YM_STATUS_A = 0x04,
    Z80_PORT_YM_DATA_A = 0x05,
    Z80_PORT_YM_ADDRESS_B = 0x06,
    Z80_PORT_YM_STATUS_B = 0x06,
    Z80_PORT_YM_DATA_B = 0x07,
    Z80_PORT_NMI_ENABLE = 0x08,
    Z80_PORT_NMI_DISABLE = 0x18,
    Z80_PORT_BANK_0 = 0x08,
    Z80_PORT_BANK_1 = 0x09,
    Z80_PORT_BANK_2 = 0x0A,
    Z80_PORT_BANK_3 = 0x0B,
    Z80_PORT_REPLY = 0x0C,
};

// Interrupt entry points of the Z80.
constexpr uint16_t Z80_IRQ_YM_TIMERS = 0x0038;
constexpr uint16_t Z80_NMI_ENTRY = 0x0066;

// The Z80's memory is served in 2 KB pages: a page is either a direct view of ROM or RAM, or
// (null) one whose ROM bytes wrap inside it and are looked up one by one.
constexpr unsigned Z80_PAGE_SHIFT = 11;
constexpr unsigned Z80_PAGE_COUNT = 0x10000 >> Z80_PAGE_SHIFT;

struct SoundCpuState {
    uint8_t sound_cmd;            // written by the 68000, read by the Z80
    uint8_t sound_reply;          // written by the Z80, read by the 68000
    uint32_t sound_cmd_pending;   // from a command write until the Z80 reads it
    uint32_t z80_nmi_enabled;
    uint32_t z80_nmi_line;        // NMI raised and not yet answered by a read of the command
    uint32_t z80_bank_base[4];    // ROM offsets of windows 0 ($F000) to 3 ($8000)
    uint8_t z80_ram[Z80_RAM_SIZE];
    uint32_t sound_rom_is_board = 1;  // 1: system sound ROM active; 0: the game's
    const uint8_t* game_rom;
    uint64_t game_rom_size;
    const uint8_t* system_rom;
    Z80Core z80;
    const uint8_t* read_pages[Z80_PAGE_COUNT];
};

// The YM2610's registers as the Z80 last wrote them, for the reads and timers the chip core
// does not serve: of each of the two banks (ports 0-1 and 2-3), the register number its address
// port selected and its registers' values.
struct YmRegisterShadow {
    uint8_t selected[2];
    uint8_t registers[2][256];
};

struct SoundTiming {
    int64_t z80_clock;        // Z80 cycles run so far
    YmRegisterShadow ym_shadow;
    uint8_t ym_timer_ctrl;    // register $27 as last written
    uint8_t ym_timer_flags;   // bit 0 timer A overflowed, bit 1 timer B
    int64_t ym_timer_a_due;   // z80_clock of the next overflow; INT64_MAX while stopped
    int64_t ym_timer_b_due;
    int64_t samples_generated;  // equals z80_clock / 72 after each generation
    AudioRing audio_ring;
    uint32_t audio_trace;       // the "[audio]" lines are wanted
    uint32_t audio_cmd_traces;  // commands seen while tracing
    int64_t audio_trace_frame = -1;  // frame of the last state line
    uint64_t ym_bank0_writes;
    uint64_t ym_key_writes;
    uint64_t z80_irq_entries;
    uint64_t z80_nmi_entries;
    uint8_t step_idle_halts;  // 1: run an idle HALT step by step instead of skipping to the next event
};

extern SoundCpuState sound_cpu;
extern SoundTiming sound_timing;

constexpr int64_t TIMER_STOPPED = INT64_MAX;

// The 68000's frame number, for the traces.
long long sound_trace_frame_number();

// Z80 bus, installed as the core's callbacks.
uint8_t z80_read(uint16_t address);
void z80_write(uint16_t address, uint8_t value);
uint8_t z80_port_in(uint16_t port);
void z80_port_out(uint16_t port, uint8_t value);
// Rebuilds the page views after a change of bank or of sound ROM.
void sound_map_pages();

// Timing side.
void sound_timing_reset();
void ym_timer_update();
uint8_t ym_interrupt_line();
void ym_generate_to_now();
uint8_t ym_port_in(uint8_t port);
void ym_port_out(uint8_t port, uint8_t value);
// Periods in Z80 cycles from the bank-0 registers as last written.
int64_t ym_timer_a_period();
int64_t ym_timer_b_period();
