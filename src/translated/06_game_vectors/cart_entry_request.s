| The cartridge header of program ROM 1 and the four entry jumps inside it, through which the
| system ROM passes control to the game at a fixed address.
|
| Header fields, read by the system ROM and by the game (layout in cartridge_header.h):
|   $000108 word    cart_game_id            identification number; tags the game's card files
|   $00010A long    cart_checksum_end       end (exclusive) of the program-ROM byte sum
|   $00010E long    cart_save_area          work-RAM address of the save block
|   $000112 word    cart_save_size          its size in bytes
|   $000114 byte    cart_logo_mode          0 system logo, 1 game's own logo, else none
|   $000115 byte    cart_logo_tile_bank     upper byte of the system logo's tile numbers
|   $000116 3 longs cart_settings_blocks    default-settings block for regions 0, 1, 2
| Their values belong to the ROM file, which is loaded at run time; nothing here fixes them, so
| $000100-$000121 stay unplaced.
|
| Each entry is one JMP to the game's start-up and request code; none changes a register, a
| flag or memory.

        .section .at_000122,"ax"
at_000122:                                      | cart_entry_request
        jmp     0x9aa0.l                        | game_request_dispatch: never returns
|@ words 000122 4EF9 0000 9AA0
|@ decode 000122 "JMP $9AA0.L" 12
|@ cycles 000122 12
|@ path 000122 to 009AA0 = 12 1

at_000128:                                      | cart_entry_player_start
        jmp     0x9b3e.l                        | game_player_start_handler: its RTS returns
|@ words 000128 4EF9 0000 9B3E
|@ decode 000128 "JMP $9B3E.L" 12
|@ cycles 000128 12
|@ path 000128 to 009B3E = 12 1

at_00012E:                                      | cart_entry_demo_end
        jmp     0x9b3c.l                        | game_demo_end_handler
|@ words 00012E 4EF9 0000 9B3C
|@ decode 00012E "JMP $9B3C.L" 12
|@ cycles 00012E 12
|@ path 00012E to 009B3C = 12 1

at_000134:                                      | cart_entry_coin_sound
        jmp     0x9b32.l                        | game_coin_handler
|@ words 000134 4EF9 0000 9B32
|@ decode 000134 "JMP $9B32.L" 12
|@ cycles 000134 12
|@ path 000134 to 009B32 = 12 1
