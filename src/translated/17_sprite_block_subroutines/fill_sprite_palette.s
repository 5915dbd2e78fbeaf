| fill_sprite_palette: copies the 22 palettes of sprite_palette_table ($00331C) into palettes
| $E0-$F5 of the selected bank ($401C00 on), the colours the box sprites are drawn with. It runs
| only while bit 7 or 6 of game_flags is set and sprite_palette_fill_enable is non-zero. One pass
| of the loop moves one palette, so the budget is tested once a palette.

        .section .at_003264,"ax"
at_003264:                                      | fill_sprite_palette
        move.b  0x6000(%a5),%d0                 | game_flags
        andi.w  #0x00c0,%d0                     | bits 7 and 6
        bne.s   at_003270
        rts
at_003270:
        tst.b   -0x3e2e(%a5)                    | sprite_palette_fill_enable
        bne.s   at_003278
        rts
|@ words 003264 102D 6000 0240 00C0 6602 4E75 4A2D C1D2 6602 4E75
|@ cycles 003264 12
|@ cycles 003268 8
|@ cycles 00326C 8 n
|@ cycles 00326C 10 t
|@ cycles 00326E 16
|@ cycles 003270 12
|@ cycles 003274 8 n
|@ cycles 003274 10 t
|@ cycles 003276 16

| The three loads fill the 16 bytes up to the loop head: 8 words of fetch, so at least 32 cycles.
| MOVE.L #21 sets the whole of D1 and the flags as MOVEQ would.
at_003278:
        lea     0x401c00.l,%a0                  | palettes $E0 on
|@ chosen 003278 2 : LEA rather than MOVEA.L #imm, as long and as fast
        lea     0x331c.w,%a1                    | sprite_palette_table
|@ chosen 00327E 4 : the absolute short LEA; MOVEA.W #imm and a PC-relative LEA are as long and as fast
        move.l  #21,%d1                         | 22 passes
|@ chosen 003282 6 : a six-byte load of the whole long 21, the length the loop head leaves for it
|@ words 003278 41F9 0040 1C00 43F8 331C 223C 0000 0015
|@ cycles 003278 12
|@ cycles 00327E 8
|@ cycles 003282 12
at_003288:                                      | loop head: one palette
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        dbf     %d1,at_003288
        rts
|@ words 003288 20D9 20D9 20D9 20D9 20D9 20D9 20D9 20D9 51C9 FFEE 4E75
|@ cycles 003288 20
|@ cycles 003296 20
|@ cycles 003298 10 t
|@ cycles 003298 14 x
|@ cycles 00329C 16
|@ path 003264 n to exit = 44 4                 | bits 7 and 6 clear
|@ path 003264 t n to exit = 66 6               | fill not enabled
|@ path 003264 t t to 003288 = 84 8
|@ path 003288 t to 003288 = 170 9
|@ path 003288 x to exit = 190 10
|@ path 003264 t t t t t t t t t t t t t t t t t t t t t t t x to exit = 3844 207
