// A synthetic ROM set in the game's file layout whose program reports on screen what the
// machine does (see roms/cart.s for what each value cell shows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SyntheticRomOptions {
    bool full_size = false;   // sprite and sample ROMs as large as the real set's
    bool sound_tone = true;   // the Z80 plays a tone driven by a YM timer interrupt
};

// Value cells on text row 2 (picture lines 0-7), one byte each, 8 pixels wide.
enum ValueCell : int {
    CELL_BOOT_COUNT = 0,
    CELL_VBL_COUNT = 1,
    CELL_COIN_FIRST = 2,
    CELL_COIN_FRAMES = 3,
    CELL_START_FIRST = 4,
    CELL_REPLY = 5,
    CELL_BANK1 = 6,
    CELL_BANK0 = 7,
    CELL_TIMER_FIRES = 8,
    CELL_P1_RAW = 9,
    CELL_MARKER = 10,
    CELL_VBL_COUNT_HIGH = 11,
};

constexpr uint8_t BANK0_MARKER = 0xB0;
constexpr uint8_t BANK1_MARKER = 0xB1;
constexpr uint8_t CELL_MARKER_VALUE = 0xA5;
constexpr uint32_t TEXT_ARGB = 0xFFFFFFFF;      // palette 0 colour 1, $7FFF
constexpr uint32_t SPRITE_ARGB = 0xFF04F604;    // palette 2 colour 3, $00F0
constexpr uint32_t BACKDROP_A_ARGB = 0xFFF60404;  // $0F00
constexpr uint32_t BACKDROP_B_ARGB = 0xFF0404F6;  // $000F

std::vector<uint8_t> read_binary(const char* path);

// The files of the set, by name; the 68000 images are stored low byte first.
std::vector<std::pair<std::string, std::vector<uint8_t>>> synthetic_rom_files(
    const SyntheticRomOptions& options, const std::vector<uint8_t>& cart,
    const std::vector<uint8_t>& sysboot);

// Writes the set into dir (which must exist). False when a file cannot be written, with why in
// *why when it is given.
bool write_synthetic_roms(const std::string& dir, const SyntheticRomOptions& options,
                          const char* cart_bin, const char* sysboot_bin, std::string* why = nullptr);
