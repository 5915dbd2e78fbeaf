// The sound processor (a Z80 with a YM2610) as the rest of the machine sees it: the 68000's
// command and reply latches, the sound-ROM choice, set-up, and the audio it produces.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/corvane_ym.h"

// 68000 side, through the I/O decoder.
void sound_command_write(uint8_t value);
uint8_t sound_reply_read();
// The sound ROM the Z80 runs: the system's (the board's) or the game's.
constexpr int BOARD_SOUND_ROM = 1;
constexpr int GAME_SOUND_ROM = 0;
void sound_rom_select(int board);

// The game sound ROM's bytes the Z80 can reach, whatever the ROM's size: a bank window's base is
// a multiple of the window's size, masked to 18 bits ((size - 1) & $3FFFF), so a window's bytes
// end below $40000; the fixed ROM below $8000 lies inside too.
constexpr uint64_t GAME_SOUND_ROM_REACH = 0x40000;

// Keeps both ROMs (the system one is taken as 128 KB), creates the chip with the sample ROMs and
// resets the sound side. game_rom_size is the game ROM's size, which sets its bank mask and its
// wrap (it must not be 0); game_rom holds its first min(game_rom_size, GAME_SOUND_ROM_REACH)
// bytes, beyond which no read goes.
void sound_init(const uint8_t* game_rom, size_t game_rom_size, const uint8_t* system_rom,
                const uint8_t* const* sample_roms, const size_t* sample_sizes, int sample_count);
// The "[audio]" lines on standard error: commands, sound-ROM selections and the chip's state.
void sound_set_trace(bool enabled);
// Machine and watchdog reset. The latches and the audio ring keep their contents.
void sound_reset();
void sound_shutdown();

// Runs the Z80 up to a third of the 68000's clock.
void sound_catch_up();
// Brings the sound up to date and moves at most `max_frames` of the oldest frames into `out`.
// Returns the number of frames copied.
size_t audio_drain(YmFrame* out, size_t max_frames);
