| tile_clear_run, its last seven writes, the restore and the return. sprite_writer_tail jumps
| into the run at $00501C + a word of tile_clear_table: each step 4 bytes earlier writes one
| more word of the clear tile pair (tile $00FF in D0, attribute word 0 in D1) through VRAM_DATA,
| so the landing point alone fixes the count. The run always ends with an attribute word.
| tile_clear_table follows at $005022; it is game data read at run time and not placed here.

        .section .at_005000,"ax"
at_005000:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 005000 3D41 0002
|@ cycles 005000 12
at_005004:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 005004 3D40 0002
|@ cycles 005004 12
at_005008:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 005008 3D41 0002
|@ cycles 005008 12
at_00500C:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 00500C 3D40 0002
|@ cycles 00500C 12
at_005010:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 005010 3D41 0002
|@ cycles 005010 12
at_005014:
        move.w  %d0,2(%a6)                    | VRAM_DATA := tile $00FF
|@ words 005014 3D40 0002
|@ cycles 005014 12
at_005018:
        move.w  %d1,2(%a6)                    | VRAM_DATA := attribute word 0
|@ words 005018 3D41 0002
|@ cycles 005018 12
at_00501C:
        movem.l (%a7)+,%d0-%d1/%a0/%a6           | the registers the tail saved
|@ words 00501C 4CDF 4103
|@ cycles 00501C 44
at_005020:
        rts                                     | back to the caller of the tail
|@ words 005020 4E75
|@ cycles 005020 16

| Each landing point writes 7 - j words (j = 0 at $005000) and then restores and returns.
|@ path 005000 to exit = 144 9
|@ path 005004 to exit = 132 8
|@ path 005008 to exit = 120 7
|@ path 00500C to exit = 108 6
|@ path 005010 to exit = 96 5
|@ path 005014 to exit = 84 4
|@ path 005020 to exit = 16 1
