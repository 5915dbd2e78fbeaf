// Reading the game's and the system's ROM files and assembling the images the machine uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/game_layout.h"

constexpr uint64_t SYSTEM_ROM_BYTES = 0x20000;
constexpr uint64_t SYSTEM_TEXT_ROM_BYTES = 0x20000;
constexpr uint64_t SYSTEM_SOUND_ROM_BYTES = 0x20000;
constexpr uint64_t ZOOM_TABLE_BYTES = 0x10000;
constexpr int MAX_SAMPLE_ROMS = 8;
// What the machine can address: the game's text ROM in tiles of 32 bytes, the sound chip in the
// sample ROMs, which follow one another (the sound processor's reach in the game's sound ROM is
// machine/sound.h's GAME_SOUND_ROM_REACH).
constexpr uint64_t TEXT_TILE_BYTES = 32;
constexpr uint64_t SAMPLE_SPACE_BYTES = 0x1000000;
// Program ROM 2 in the program image, in banks of 1 MB; the game reads the word at $200002
// after selecting bank 0 or 1, and waits for the bank's number there.
constexpr uint64_t PROGRAM_ROM2_OFFSET = 0x100000;
constexpr uint64_t PROGRAM_ROM2_BANK_BYTES = 0x100000;
constexpr int PROGRAM_ROM2_ID_BANKS = 2;

// Everything start-up loads. Each pointer is owned by the record (freed by free_rom_set);
// the machine keeps using them for the whole run.
struct RomSet {
    uint8_t* prog;  // layout.prog_space_size bytes, 68000 byte order
    uint8_t* sys_rom;
    size_t sys_rom_size;
    uint8_t* sys_text;
    size_t sys_text_size;
    uint8_t* sys_sound;
    size_t sys_sound_size;
    uint8_t* zoom;
    size_t zoom_size;
    uint8_t* sprites;  // layout.sprite_space_size bytes; freed once converted
    uint8_t* text;
    size_t text_size;
    uint8_t* sound;     // its first min(sound_size, GAME_SOUND_ROM_REACH) bytes
    size_t sound_size;  // the file's size
    uint8_t* pcm[MAX_SAMPLE_ROMS];
    size_t pcm_size[MAX_SAMPLE_ROMS];
    int pcm_count;
};

// The file directory/name (an absolute name as given) in new memory, up to its first max_bytes
// bytes, or null. Only regular files are read; a file that cannot be opened (or is not a
// regular file) prints "error: cannot open <path>: <why>", a short read "error: cannot read
// <path>". An empty file gives a valid empty buffer.
uint8_t* read_rom_file(const char* dir, const char* name, size_t* size,
                       uint64_t max_bytes = UINT64_MAX);

// Swaps the two bytes of every whole 16-bit word in the first count bytes.
void byteswap16(uint8_t* buffer, size_t count);

// The first bank of program ROM 2 (0 or 1) whose word at $200002 is not its number, with that
// word, or -1 when both are as the game expects.
int unlike_program_rom2_bank(const uint8_t* prog, size_t prog_size, uint16_t* shown);
// The warning line for a program image whose program ROM 2 does not show its banks' numbers,
// or "" when it does.
std::string program_rom2_warning(const uint8_t* prog, const GameLayout& layout);

// Opens and measures every file of the set before reading any, and names every fault (a file
// that cannot be opened and why, one too short, a sound ROM larger than the sound processor can
// address), then "error: missing ROM files; ...". Returns 0, or 1 after printing why the set is
// unusable. Files of any size are read only as far as the machine addresses them: the system ROM
// set's first 128 KB (64 KB of the zoom table), the text ROM's addressable tiles, the sample ROMs
// as far as the sound chip's address space reaches. outputs_held: the descriptors the run's held
// outputs keep open, named where the set's files find too few left.
int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const GameLayout& layout, RomSet* out, size_t outputs_held = 0);
void free_rom_set(RomSet* roms);
