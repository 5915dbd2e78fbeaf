// Reading the game's and the system's ROM files and assembling the images the machine uses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/game_layout.h"

constexpr uint64_t SYSTEM_ROM_BYTES = 0x20000;
constexpr uint64_t SYSTEM_TEXT_ROM_BYTES = 0x20000;
constexpr uint64_t SYSTEM_SOUND_ROM_BYTES = 0x20000;
constexpr uint64_t ZOOM_TABLE_BYTES = 0x10000;
constexpr int MAX_SAMPLE_ROMS = 8;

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
    uint8_t* sound;
    size_t sound_size;
    uint8_t* pcm[MAX_SAMPLE_ROMS];
    size_t pcm_size[MAX_SAMPLE_ROMS];
    int pcm_count;
};

// The whole of directory/name in new memory, or null. Only regular files are read; a file
// that cannot be opened (or is not a regular file) prints "error: cannot open <path>". A
// short read returns null without a message. An empty file gives a valid empty buffer.
uint8_t* read_rom_file(const char* dir, const char* name, size_t* size);

// Swaps the two bytes of every whole 16-bit word in the first count bytes.
void byteswap16(uint8_t* buffer, size_t count);

uint8_t* load_program_rom(const char* dir, const GameLayout& layout);
uint8_t* load_sprite_rom(const char* dir, const GameLayout& layout);

// Loads and checks every ROM file. Returns 0, or 1 after printing why the set is unusable.
int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const GameLayout& layout, RomSet* out);
void free_rom_set(RomSet* roms);
