// The cartridge header of program ROM 1: where the fields that the system ROM and the game read
// lie, and the four entry jumps through which the system passes control to the game. The field
// values are the ROM file's own; all fields are big-endian and read-only.
#pragma once

#include <cstdint>

struct CartridgeHeader {
    static constexpr uint32_t cart_game_id = 0x000108;          // word: tags the game's card files
    static constexpr uint32_t cart_checksum_end = 0x00010A;     // long: end (exclusive) of the ROM byte sum
    static constexpr uint32_t cart_save_area = 0x00010E;        // long: work-RAM address of the save block
    static constexpr uint32_t cart_save_size = 0x000112;        // word: its size in bytes
    static constexpr uint32_t cart_logo_mode = 0x000114;        // byte: 0 system logo, 1 game logo, else none
    static constexpr uint32_t cart_logo_tile_bank = 0x000115;   // byte: upper byte of the logo's tiles
    static constexpr uint32_t cart_settings_blocks = 0x000116;  // 3 longs: settings block per region 0-2

    // Each entry is a 6-byte JMP to an absolute long address.
    static constexpr uint32_t cart_entry_request = 0x000122;       // jumped to: never returns
    static constexpr uint32_t cart_entry_player_start = 0x000128;  // called from the system's frame work
    static constexpr uint32_t cart_entry_demo_end = 0x00012E;      // called at the end of the attract phase
    static constexpr uint32_t cart_entry_coin_sound = 0x000134;    // called once per coin counted
    static constexpr uint32_t entry_size = 6;

    static constexpr uint32_t settings_block_address(uint32_t region) { return cart_settings_blocks + 4 * region; }
};

// A default-settings block in program ROM, as the system copies it into its settings area.
struct DefaultSettingsBlock {
    static constexpr uint32_t title = 0;             // 16 bytes, not read by the settings copy
    static constexpr uint32_t times = 16;            // two words
    static constexpr uint32_t third_word = 20;       // one word
    static constexpr uint32_t choices = 22;          // 12 bytes: the high nibble of each is a default choice
    static constexpr uint32_t choice_count = 12;
};
