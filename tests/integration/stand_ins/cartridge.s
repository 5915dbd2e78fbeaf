| Cartridge data the reconstruction leaves unplaced and the run reads.

| Bank identification words at the start of each 1 MB bank of program ROM 2: bank 0 shows
| in the window at $200000; bank 1's word is placed by the ROM set writer.
        .section .at_200002,"a"
        .word   0

| The words between the LEA and the bank-0 wait of requests 2 and 3 are not known; a branch
| over them stands in, since nothing is stated of them.
        .section .at_009B50,"ax"
        bra.w   0x009B62
        .section .at_009BD0,"ax"
        bra.w   0x009BE2

| The cartridge header's fields ($000108-$000121) belong to the ROM file: a game number, no
| system logo, a save area of the game's own variables and one default-settings block for
| every region.
        .section .at_000108,"a"
        .word   0x0001                          | cart_game_id: any non-zero number
        .long   0x00100000                      | cart_checksum_end: the whole of program ROM 1
        .long   0x0010E000                      | cart_save_area
        .word   0x0100                          | cart_save_size
        .byte   2                               | cart_logo_mode: no logo
        .byte   0                               | cart_logo_tile_bank
        .long   0x000FFF00, 0x000FFF00, 0x000FFF00 | cart_settings_blocks, regions 0-2

| The default-settings block: a title of 16 characters, then settings that are all 0.
        .section .at_0FFF00,"a"
        .ascii  "INTEGRATION RUN "
        .fill   16, 1, 0
