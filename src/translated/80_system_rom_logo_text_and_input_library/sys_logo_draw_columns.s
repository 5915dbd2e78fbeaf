| sys_logo_draw_columns: writes the tile maps of 18 logo sprites, one 64-word map per column:
| four tiles from the table at A0 (tile bank in D2 bits 15-8, attribute word D1) and 28 blank
| tiles numbered bank × 256 + $FF with attribute 0. D0.W is the first map's video RAM address.
| Leaves A1 = VRAM_DATA and D2.B = $FF, which the logo's set-up uses next.

        .section .at_C1830A,"ax"

at_C1830A:                                      | sys_logo_draw_columns
        lea     0x3c0002.l,%a1                  | VRAM_DATA
        move.w  #1,2(%a1)                       | VRAM_MODULO
        moveq   #17,%d7                         | 18 columns
at_C18318:
        move.w  %d0,-2(%a1)                     | VRAM_ADDRESS := this sprite's tile map
        moveq   #3,%d6
at_C1831E:                                      | the four table tiles, top first
        move.b  (%a0)+,%d2
at_C18320:                                      | resume copy starts here
        move.w  %d2,(%a1)                       | tile number
        nop
        move.w  %d1,(%a1)                       | attribute word
        dbra    %d6,at_C1831E
        moveq   #27,%d6
        ori.b   #0xff,%d2                       | the blank tile of the bank
at_C18330:                                      | the other 28 tiles of the column
        move.w  %d2,(%a1)
        nop
        move.w  #0,(%a1)
        dbra    %d6,at_C18330
        addi.w  #0x0040,%d0                     | the next sprite's tile map
        dbra    %d7,at_C18318
        rts
|@ decode C18326 "DBF D6,$C1831E"
|@ decode C1832A "MOVEQ #27,D6"
|@ decode C1832C "ORI.B #$FF,D2"
|@ decode C18338 "DBF D6,$C18330"
|@ decode C1833C "ADDI.W #$40,D0"
|@ decode C18340 "DBF D7,$C18318"
|@ chosen C1830A 60 : A1 loaded by LEA, quick loads of the counters, word stores of the constants, the immediate form of the add
