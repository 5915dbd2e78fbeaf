| draw_display_list: the display-list records' handler of the second raster-record walk. For an
| enabled list it walks the sprite records in link order; each is placed on the screen, and one
| that is on screen and whose sprites (one per column) still fit into the frame's 190 is counted
| and drawn by draw_sprite_record: its control words, then its tile columns.

        .section .at_0054DA,"ax"
at_0054DA:
        btst    %d7,-0x2e1b(%a5)                | display_list_enable: bit D7 mod 8
|@ words 0054DA 0F2D D1E5
|@ cycles 0054DA 12
at_0054DE:
        beq.w   at_00552A                       | list off
|@ words 0054DE 6700 004A
|@ cycles 0054DE 10 t
|@ cycles 0054DE 12 n
|@ chosen 0054E0 2 : the return is placed right after the back branch (the word at $00552C is not known)
at_0054E2:
        move.w  4(%a4),%d0                      | loop head: the offset of the next record
|@ words 0054E2 302C 0004
|@ cycles 0054E2 12
at_0054E6:
        cmpi.w  #0x0020,%d0                     | $0020, the tail record, ends the list
|@ words 0054E6 0C40 0020
|@ cycles 0054E6 8
at_0054EA:
        beq.w   at_00552A
|@ words 0054EA 6700 003E
|@ cycles 0054EA 10 t
|@ cycles 0054EA 12 n
|@ chosen 0054EC 2 : the return is placed right after the back branch (the word at $00552C is not known)
at_0054EE:
        movea.l 10(%a3),%a4                     | the list base, read again for each record
|@ words 0054EE 286B 000A
|@ cycles 0054EE 16
at_0054F2:
        adda.w  %d0,%a4                         | plus the offset, sign-extended
|@ words 0054F2 D8C0
|@ cycles 0054F2 8
at_0054F4:
        bsr.w   0x26e8                          | sprite_chain_link
|@ decode 0054F4 "BSR.W $0026E8"
|@ cycles 0054F4 18
|@ chosen 0054F4 4 : BSR.W rather than JSR $26E8.W (same length and time), as in the first walk's handler at $0036AE
at_0054F8:
        move.b  30(%a4),%d0                     | bit 7: not drawn
|@ words 0054F8 102C 001E
|@ cycles 0054F8 12
at_0054FC:
        bmi.w   at_0054E2
|@ words 0054FC 6B00 FFE4
|@ cycles 0054FC 10 t
|@ cycles 0054FC 12 n
at_005500:
        moveq   #1,%d7                          | the record's sprites: columns, modulo 32
|@ words 005500 7E01
|@ cycles 005500 4
at_005502:
        add.b   18(%a4),%d7
|@ words 005502 DE2C 0012
|@ cycles 005502 12
at_005506:
        andi.w  #0x001f,%d7
|@ words 005506 0247 001F
|@ cycles 005506 8
at_00550A:
        add.w   -0x2e18(%a5),%d7                | + sprite_control_word
|@ words 00550A DE6D D1E8
|@ cycles 00550A 12
at_00550E:
        cmpi.w  #190,%d7                        | the frame's limit
|@ words 00550E 0C47 00BE
|@ cycles 00550E 8
at_005512:
        bgt.w   at_0054E2                       | too many: skip the record, count unchanged
|@ words 005512 6E00 FFCE
|@ cycles 005512 10 t
|@ cycles 005512 12 n
at_005516:
        move.w  %d7,-0x2e18(%a5)
|@ words 005516 3B47 D1E8
|@ cycles 005516 12
at_00551A:
        movem.l %a3,-(%a7)                      | the raster record, kept across the drawing
|@ words 00551A 48E7 0010
|@ cycles 00551A 16
at_00551E:
        bsr.w   at_00552E                       | draw_sprite_record
|@ words 00551E 6100 000E
|@ cycles 00551E 18
|@ chosen 00551E 4 : BSR.W rather than JSR $552E.W (same length and time), as in the first walk's handler at $0036D8
at_005522:
        movem.l (%a7)+,%a3
|@ words 005522 4CDF 0800
|@ cycles 005522 20
at_005526:
        bra.w   at_0054E2
|@ words 005526 6000 FFBA
|@ cycles 005526 10
at_00552A:
        rts
|@ words 00552A 4E75
|@ cycles 00552A 16
|@ chosen 00552A 2 : the handler's return, placed right after the back branch as in the first walk's handler

| draw_sprite_record: a record's control words, then its tile columns.
        .section .at_00552E,"ax"
at_00552E:
        bsr.w   0x5538                          | write_sprite_record_controls
|@ decode 00552E "BSR.W $005538"
|@ cycles 00552E 18
|@ chosen 00552E 4 : BSR.W rather than JSR $5538.W (same length and time), as in the first walk's node drawer at $0036E6
at_005532:
        bsr.w   0x55d0                          | draw_column_sprite_record
|@ decode 005532 "BSR.W $0055D0"
|@ cycles 005532 18
|@ chosen 005532 4 : BSR.W rather than JSR $55D0.W (same length and time), as in the first walk's node drawer at $0036EA
at_005536:
        rts
|@ words 005536 4E75
|@ cycles 005536 16

|@ path 0054DA t to exit = 38 3                 | list disabled
|@ path 0054DA n t to exit = 70 6               | enabled and empty
|@ path 0054DA n n to exit = 98 8               | the first record's placement
|@ path 0054E2 t to exit = 46 4
|@ path 0054E2 n to exit = 74 6
|@ path 0054F8 t to 0054E2 = 22 2               | skipped by bit 7 of +30
|@ path 0054F8 n t to 0054E2 = 78 8             | over the count
|@ path 0054F8 n n to exit = 126 11             | drawn
|@ path 0054FC t to 0054E2 = 10 1
|@ path 0054FC n t to 0054E2 = 66 7
|@ path 0054FC n n to exit = 114 10
|@ path 005500 t to 0054E2 = 54 6
|@ path 005500 n to exit = 102 9
|@ path 005522 to 0054E2 = 30 2
|@ path 00552E to exit = 18 1
|@ path 005532 to exit = 18 1
|@ path 005536 to exit = 16 1
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0054E6 2 : CMPI.W rather than CMP.W #imm (same length and time, 8 cycles)
