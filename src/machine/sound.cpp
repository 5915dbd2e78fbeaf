// The sound processor's latches, its sound-ROM choice, and the set-up and reset of the sound side.
#include "machine/sound.h"

#include <cstdio>
#include <cstring>

#include "core/processor_port.h"
#include "machine/machine.h"
#include "machine/sound_state.h"

SoundCpuState sound_cpu;

namespace {
constexpr uint32_t TRACED_COMMANDS = 400;
}  // namespace

long long sound_trace_frame_number() { return static_cast<long long>(processor_now() / CYCLES_PER_FRAME); }

void sound_command_write(uint8_t value) {
    // The Z80 first runs up to the present with the old latch; otherwise it could read this
    // command earlier than it was sent.
    sound_catch_up();
    sound_cpu.sound_cmd = value;
    sound_cpu.sound_cmd_pending = 1;
    if (sound_cpu.z80_nmi_enabled) {
        // One NMI per answered command: a second command before the Z80 reads the first raises none.
        if (!sound_cpu.z80_nmi_line) z80_pulse_nmi(sound_cpu.z80);
        sound_cpu.z80_nmi_line = 1;
    } else {
        // The pending flag stays set, so z80_port_out raises the NMI once the Z80 enables it.
        sound_cpu.z80_nmi_line = 0;
    }
    if (sound_timing.audio_trace && sound_timing.audio_cmd_traces < TRACED_COMMANDS) {
        ++sound_timing.audio_cmd_traces;
        std::fprintf(stderr, "[audio] cmd %02X frame %lld bios=%d\n", value, sound_trace_frame_number(),
                     static_cast<int>(sound_cpu.sound_rom_is_board));
    }
}

uint8_t sound_reply_read() {
    // Replies the Z80 writes up to this moment have to be in the latch before it is read.
    sound_catch_up();
    return sound_cpu.sound_reply;
}

void sound_rom_select(int board) {
    uint32_t is_board = board != 0;
    if (is_board == sound_cpu.sound_rom_is_board) return;
    // The Z80's time up to now belongs to the old program.
    sound_catch_up();
    if (sound_timing.audio_trace)
        std::fprintf(stderr, "[audio] select %s frame %lld\n", is_board ? "BIOS" : "cart",
                     sound_trace_frame_number());
    // Set before the pages are mapped, because sound_map_pages picks the ROM by this flag.
    sound_cpu.sound_rom_is_board = is_board;
    sound_map_pages();
}

void sound_set_trace(bool enabled) { sound_timing.audio_trace = enabled; }

void sound_init(const uint8_t* game_rom, size_t game_rom_size, const uint8_t* system_rom,
                const uint8_t* const* sample_roms, const size_t* sample_sizes, int sample_count) {
    ym_create(sample_roms, sample_sizes, sample_count);
    // Only the pointers are kept, so the ROM data must outlive its use here. They are set before
    // sound_reset, which builds the page views from them.
    sound_cpu.game_rom = game_rom;
    sound_cpu.game_rom_size = game_rom_size;
    sound_cpu.system_rom = system_rom;
    sound_cpu.sound_cmd = 0;
    sound_cpu.sound_reply = 0;
    sound_reset();
}

void sound_reset() {
    z80_init(sound_cpu.z80);
    sound_cpu.z80_nmi_enabled = 0;
    // The command byte itself survives, but enabling the NMI no longer announces it.
    sound_cpu.sound_cmd_pending = 0;
    std::memset(sound_cpu.z80_ram, 0, sizeof sound_cpu.z80_ram);
    sound_cpu.z80.read = z80_read;
    sound_cpu.z80.write = z80_write;
    sound_cpu.z80.port_in = z80_port_in;
    sound_cpu.z80.port_out = z80_port_out;
    sound_cpu.z80_nmi_line = 0;
    // Each window starts at the ROM offset equal to its own address: $F123 reads offset $F000 +
    // $123 of the system ROM. The bases must be in place before sound_map_pages.
    sound_cpu.z80_bank_base[0] = Z80_BANK_WINDOW_0;
    sound_cpu.z80_bank_base[1] = Z80_BANK_WINDOW_1;
    sound_cpu.z80_bank_base[2] = Z80_BANK_WINDOW_2;
    sound_cpu.z80_bank_base[3] = Z80_BANK_WINDOW_3;
    sound_map_pages();
    sound_timing_reset();
}

void sound_shutdown() {}
