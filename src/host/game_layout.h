// The layout descriptor: which files make up a game's ROM images and how they are assembled.
#pragma once

#include <cstdint>

struct ProgramRomPiece {
    const char* file;  // null ends the list
    uint32_t file_offset;
    uint32_t dest_offset;
    uint32_t length;
    uint32_t byteswap;  // non-zero: the file stores each 16-bit word low byte first
};

// Two files of equal size whose bytes alternate in the sprite image, the even file's first.
struct SpriteRomPair {
    const char* even_file;  // null ends the list
    const char* odd_file;
};

struct GameLayout {
    const char* short_name;
    const char* title;
    uint32_t prog_space_size;
    ProgramRomPiece prog_pieces[8];
    uint32_t sprite_space_size;
    SpriteRomPair sprite_pairs[8];
    const char* text_rom;
    const char* sound_rom;
    const char* pcm_roms[8];  // in sample address order; null ends the list
    int32_t fix_bank_type;    // 0: the text ROM is not banked
    uint32_t bank_reg_addr;   // 0: any address of $2FFFF0-$2FFFFF selects the bank
};

// The one game this program runs.
extern const GameLayout duskhold_layout;
