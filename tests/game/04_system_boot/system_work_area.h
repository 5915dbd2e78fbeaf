// Where the system ROM keeps its state: the variables at the top of work RAM (addressed by the
// system code as A5 + offset with A5 = sys_a5_base), the backup-RAM fields it shares with the
// game, and the system ROM bytes that act as variables. Bytes unless a width is noted.
#pragma once

#include <cstdint>

struct SystemWorkArea {
    static constexpr uint32_t sys_a5_base = 0x10F300;  // A5 of all system code; its stack grows down from here

    static constexpr uint32_t sys_frame_timer = 0x10FCD8;    // word: frame countdown of system screens
    static constexpr uint32_t sys_frame_timer_2 = 0x10FCDC;  // word: second countdown of system screens
    static constexpr uint32_t start_choice_scratch = 0x10FCEC;  // cleared at every start-up choice

    static constexpr uint32_t sys_mode = 0x10FD80;       // bit 7: the game has control; 1: system logo
    static constexpr uint32_t sys_state = 0x10FD81;      // index into the start-up and return tables
    static constexpr uint32_t arcade_mode = 0x10FD82;    // non-zero: coin operation with credits
    static constexpr uint32_t region_code = 0x10FD83;    // copy of sys_rom_region
    static constexpr uint32_t game_settings = 0x10FD84;  // 18 bytes: the game's default settings
    static constexpr uint32_t game_settings_size = 18;
    static constexpr uint32_t game_settings_words = 0x10FD84;    // 6 bytes copied from the block as they are
    static constexpr uint32_t game_settings_choices = 0x10FD8A;  // 12 choice numbers 0-15
    static constexpr uint32_t game_settings_choice_count = 12;

    // Four input blocks of six bytes; byte +0 is the controller kind.
    static constexpr uint32_t p1_input_block = 0x10FD94;
    static constexpr uint32_t p2_input_block = 0x10FD9A;
    static constexpr uint32_t p3_input_block = 0x10FDA0;
    static constexpr uint32_t p4_input_block = 0x10FDA6;
    static constexpr uint32_t input_block_size = 6;

    static constexpr uint32_t start_buttons_held = 0x10FDAC;     // masked with $55
    static constexpr uint32_t start_buttons_pressed = 0x10FDAD;  // newly pressed, masked with $55
    static constexpr uint32_t sys_request = 0x10FDAE;            // request code for the entry $000122
    static constexpr uint32_t game_phase = 0x10FDAF;             // 0 start-up, 1 game entered, 2 game under way
    static constexpr uint32_t credit_request = 0x10FDB0;         // word: BCD credits asked, P1 high byte, P2 low
    static constexpr uint32_t credit_check_scratch = 0x10FDB2;   // word: cleared by every credit check
    static constexpr uint32_t players_starting = 0x10FDB4;       // bit 0 player 1, bit 1 player 2
    static constexpr uint32_t player1_state = 0x10FDB6;          // 8 bytes of player states and bytes
    static constexpr uint32_t player2_state = 0x10FDB7;
    static constexpr uint32_t player_state_bytes = 8;
    static constexpr uint32_t message_list_end = 0x10FDBE;  // long: one past the last message_list entry
    static constexpr uint32_t message_list_lock = 0x10FDC2;  // non-zero: the list is not run
    static constexpr uint32_t card_command = 0x10FDC4;
    static constexpr uint32_t card_answer = 0x10FDC6;        // $81: a card whose RAM power-on tests
    static constexpr uint32_t card_buffer = 0x10FDC8;        // long: work-RAM address of the data
    static constexpr uint32_t card_size = 0x10FDCC;          // word: byte count
    static constexpr uint32_t calendar_time = 0x10FDD2;      // 7 bytes: year month day (BCD), weekday, hour minute second (BCD)
    static constexpr uint32_t calendar_time_size = 7;
    static constexpr uint32_t start_countdown = 0x10FDDA;         // seconds (BCD) before a start is forced
    static constexpr uint32_t start_countdown_frames = 0x10FDDB;  // frames left in the second, 59-0

    static constexpr uint32_t sys_frame_count = 0x10FE88;       // long: frames counted by the frame work
    static constexpr uint32_t sys_frame_count_low = 0x10FE8A;   // its low word
    static constexpr uint32_t sys_frame_flag = 0x10FE8C;        // 1 while waiting for the vertical blank
    static constexpr uint32_t coin_sound_by_system = 0x10FE8D;  // $FF while a system screen sounds coins
    static constexpr uint32_t coin_output_idle = 0x10FEBB;
    static constexpr uint32_t backup_lock_hold = 0x10FEBF;      // non-zero: backup RAM stays unlocked
    static constexpr uint32_t demo_end_credit_seen = 0x10FEC5;
    static constexpr uint32_t coin_sound_blocked = 0x10FEDB;
    static constexpr uint32_t start_select_pressed = 0x10FEDD;  // newly pressed, unmasked
    static constexpr uint32_t forced_start = 0x10FEE0;
    static constexpr uint32_t start_hold_timer = 0x10FEE1;      // bit 7: hold off indefinitely
    static constexpr uint32_t vblank_count_only = 0x10FEE3;
    static constexpr uint32_t vblank_count = 0x10FEE4;
    static constexpr uint32_t message_list = 0x10FF00;          // longs: pointers to command records

    // The A5 offset of a work-area variable, as the system code addresses it.
    static constexpr int32_t a5_offset(uint32_t address) {
        return static_cast<int32_t>(address) - static_cast<int32_t>(sys_a5_base);
    }
};

// Backup-RAM fields (writable only while backup RAM is unlocked), addressed by the system code
// as A4 + offset with A4 = sys_a4_base.
struct SystemBackupFields {
    static constexpr uint32_t sys_a4_base = 0xD08000;

    static constexpr uint32_t backup_signature = 0xD00010;        // 16 bytes: valid while they match the ROM's
    static constexpr uint32_t backup_signature_size = 16;
    static constexpr uint32_t backup_credits = 0xD00034;          // BCD; the word is tested for credits
    static constexpr uint32_t backup_system_defaults = 0xD0003A;  // 13 bytes from the ROM, up to the sound setting
    static constexpr uint32_t backup_system_defaults_size = 13;
    static constexpr uint32_t backup_demo_select = 0xD00042;      // non-zero: select may end the demo
    static constexpr uint32_t backup_countdown_off = 0xD00043;
    static constexpr uint32_t backup_start_countdown = 0xD00044;  // word: seconds (BCD), then frames
    static constexpr uint32_t backup_sound_setting = 0xD00046;    // non-zero: game 5's restore sets $10FD8A to 1
    static constexpr uint32_t backup_slot_count = 0xD00047;       // 2, 4 or 6
    static constexpr uint32_t backup_selected_slot = 0xD00058;    // bit 7: none
    static constexpr uint32_t backup_slot_mode = 0xD00060;        // word
    static constexpr uint32_t backup_current_slot = 0xD00108;
    static constexpr uint32_t backup_work_slot = 0xD00109;
    static constexpr uint32_t backup_system_day_number = 0xD00122;  // 0-35: current record of the system day rings
    static constexpr uint32_t backup_slot_table = 0xD00124;       // 8 entries: game number word, block word
    static constexpr uint32_t slot_table_entries = 8;
    static constexpr uint32_t slot_table_entry_size = 4;
    // Set by a format and otherwise left alone: the long $F0F0F0F0 and the word $FFFF.
    static constexpr uint32_t backup_format_long = 0xD001AC;
    static constexpr uint32_t backup_format_word = 0xD001B0;
};

// System ROM bytes that behave as work-area variables, read together as one word.
struct SystemRomVariables {
    static constexpr uint32_t sys_rom_type = 0xC00400;    // $80 in the expected system ROM
    static constexpr uint32_t sys_rom_region = 0xC00401;  // region 0-2
    // Word after sys_frame_io's RTS ($0001): chooses only the cost of a branch in it.
    static constexpr uint32_t sys_frame_io_flag_word = 0xC116C6;
    // What a format copies into backup RAM: the signature and the system's default fields.
    static constexpr uint32_t backup_signature_rom = 0xC125B8;        // 16 bytes
    static constexpr uint32_t backup_system_defaults_rom = 0xC1F000;  // 13 bytes
    // The power-on byte-sum check: the sum it expects, and the cold-start slot's target, which
    // must read $00C11002 for the check to run at all.
    static constexpr uint32_t expected_byte_sum = 0xC00080;
    static constexpr uint32_t cold_start_slot_target = 0xC0040A;
    static constexpr uint32_t burn_in_text_record = 0xC11A6E;  // put on the message list by the burn-in screen
    // Start rules, indexed by the start bits n (bit 0 start 1, bit 1 start 2): the credits a
    // start needs, and the players_starting value it gives.
    static constexpr uint32_t start_credits_needed = 0xC117C2;  // 4 bytes
    static constexpr uint32_t start_players_value = 0xC117C6;   // 4 bytes
    // Command records the card-inserted notice puts on the message list, by region_code.
    static constexpr uint32_t card_notice_record_region_0 = 0xC115D2;
    static constexpr uint32_t card_notice_record_other_regions = 0xC115EC;
};

// The backup-RAM bookkeeping: the date of the current bookkeeping day, the pointers through which
// the coin and credit service counts into the running game's and the machine's records, and the
// record tables. A record is 16 bytes: the long date it was started, then 12 bytes of counts.
struct SystemBackupRecords {
    static constexpr uint32_t record_size = 16;

    static constexpr uint32_t backup_date = 0xD00104;                 // year, month, day (BCD), weekday
    static constexpr uint32_t backup_game_day_record = 0xD0010A;      // long
    static constexpr uint32_t backup_game_total_record = 0xD0010E;    // long
    static constexpr uint32_t backup_system_day_record = 0xD00112;    // long
    static constexpr uint32_t backup_system_month_record = 0xD00116;  // long
    static constexpr uint32_t backup_game_day_numbers = 0xD0011A;     // 8 bytes, per block 0-35
    static constexpr uint32_t backup_system_day_number = 0xD00122;    // 0-35
    static constexpr uint32_t backup_slot_dates = 0xD00144;           // 8 longs, per slot-table entry
    static constexpr uint32_t backup_spare_entries = 0xD00164;        // 8 x (entry long, date long)
    static constexpr uint32_t backup_game_month_record = 0xD001A4;    // long
    static constexpr uint32_t backup_game_area_record = 0xD001A8;     // long: the game's hour table
    static constexpr uint32_t backup_game_counters = 0xD00200;        // 8 longs, per block
    static constexpr uint32_t backup_game_settings = 0xD00220;        // 8 x 16 bytes, per block
    static constexpr uint32_t backup_game_titles = 0xD002A0;          // 8 x 16 bytes, per block
    static constexpr uint32_t backup_save_blocks = 0xD00320;          // block n at + $1000 x n
    static constexpr uint32_t save_block_stride = 0x1000;

    static constexpr uint32_t backup_block_months = 0xD09520;    // 8 areas of 12 records
    static constexpr uint32_t block_month_area_size = 192;
    static constexpr uint32_t backup_game_totals = 0xD09B20;     // 8 records, per block
    static constexpr uint32_t backup_system_days = 0xD09BA0;     // ring of 36 records
    static constexpr uint32_t backup_system_days_2 = 0xD09DE0;   // the parallel ring, 576 bytes on
    static constexpr uint32_t backup_system_months = 0xD0A020;   // 12 records, month m at m - 1
    static constexpr uint32_t backup_system_months_2 = 0xD0A0E0; // the parallel table, 192 bytes on
    static constexpr uint32_t day_ring_records = 36;

    // System ROM tables of eight long pointers, indexed by block x 4: each block's 192-byte month
    // area, its 576-byte day ring and its 96-byte hour table. Their values are ROM data.
    static constexpr uint32_t block_month_area_table = 0xC124E6;
    static constexpr uint32_t block_day_ring_table = 0xC1251E;
    static constexpr uint32_t block_hour_table_table = 0xC12572;
};

// What the power-on backup set-up works with besides the shared fields above: the work-RAM
// scratch of the slot scan and of a new day, and the backup fields it starts afresh or sets at
// every power-on.
struct PowerOnBackupFields {
    static constexpr uint32_t old_month_scratch = 0x10F300;   // the old month while a new day is handled
    static constexpr uint32_t slot_scan_table = 0x10FD00;     // 8 entries like backup_slot_table
    static constexpr uint32_t slot_scan_dates = 0x10FD20;     // 8 date longs, entry offset + 32
    static constexpr uint32_t sys_date_changed = 0x10FD4E;    // 1 while a new day is handled

    static constexpr uint32_t cleared_long_d00020 = 0xD00020;
    static constexpr uint32_t cleared_bytes = 0xD00024;       // 22 bytes, the credits among them
    static constexpr uint32_t cleared_bytes_size = 22;
    static constexpr uint32_t cleared_long_d00048 = 0xD00048;
    static constexpr uint32_t byte_d0004c = 0xD0004C;         // $3B at every power-on
    static constexpr uint32_t backup_clock = 0xD0005A;        // hour x 4, minute, second, frames left
    static constexpr uint32_t word_d0005e = 0xD0005E;         // $FFFF at every power-on
};

// Cartridge header fields that the slot scan reads from whichever cartridge the selected slot
// shows.
struct CartridgeHeaderFields {
    static constexpr uint32_t cart_game_id = 0x000108;    // word: the game's number, 0 = no game
    static constexpr uint32_t cart_logo_mode = 0x000114;  // 0: the system plays its own start-up logo
};
