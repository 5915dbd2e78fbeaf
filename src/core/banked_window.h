// The banked window, $200000-$2FFFFF: which bytes of the program image each of its pages shows
// for a bank, as the bus maps them and the ROM check compares them, and which routines of its
// code run in which bank, for the dispatcher, the ROM check and the translator. Header only: the
// build tools include it without linking the core.
#pragma once

#include <cstdint>

constexpr uint32_t BANKED_ROM_WINDOW = 0x200000;
constexpr uint32_t BANKED_ROM_WINDOW_END = 0x300000;
constexpr uint32_t BANKED_WINDOW_PAGE_SIZE = 0x10000;
constexpr uint32_t BANKED_WINDOW_PAGES =
    (BANKED_ROM_WINDOW_END - BANKED_ROM_WINDOW) / BANKED_WINDOW_PAGE_SIZE;
// Program ROM 1's share of the program image; program ROM 2 follows it.
constexpr uint32_t PROGRAM_ROM_1_SIZE = 0x100000;

// Without program ROM 2 (an image of 1 MB or less) the bank register is ignored.
inline bool has_program_rom_2(uint64_t image_size) { return image_size > PROGRAM_ROM_1_SIZE; }

// The offset into program ROM 2 that a value written to the bank register selects: its three
// low bits, in megabytes.
inline uint32_t bank_offset_of(uint32_t bank_register) { return (bank_register & 7) << 20; }

// The offset in a program image of image_size bytes (not 0) at which page `page` of the window
// starts, with the bank register's offset bank_offset (the bank times 1 MB). Program ROM 2
// wraps at its own size; without one the window shows the image from its start, wrapped at its
// size, whatever the bank.
inline uint64_t banked_window_page_offset(uint64_t image_size, uint32_t bank_offset, uint32_t page) {
    if (has_program_rom_2(image_size)) {
        uint32_t offset = bank_offset + page * BANKED_WINDOW_PAGE_SIZE;  // a 32-bit sum, as the board's
        return PROGRAM_ROM_1_SIZE + offset % (image_size - PROGRAM_ROM_1_SIZE);
    }
    return (page * BANKED_WINDOW_PAGE_SIZE) % image_size;
}

// The window's first 128 KB holds bank 0's own code: while another bank is selected that code is
// not mapped, so routines there run only in bank 0. Above it, the window's words are those of
// whichever bank is selected, and its routines run in every bank.
constexpr uint32_t BANK_0_CODE_END = 0x220000;

inline bool runs_in_bank_0_only(uint32_t address) {
    return address >= BANKED_ROM_WINDOW && address < BANK_0_CODE_END;
}
inline bool runs_in_every_bank(uint32_t address) {
    return address >= BANK_0_CODE_END && address < BANKED_ROM_WINDOW_END;
}
