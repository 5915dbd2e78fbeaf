| The text-layer and sprite clears, the word-run writer they share, and the conversion of a byte
| to two hexadecimal digit characters.

        .section .at_C1835E,"ax"

| sys_clear_text_layer: columns 1-38 get tile $FF, the edge columns 0 and 39 the blank $0020.
at_C1835E:
        lea     0x3c0002.l,%a0                  | VRAM_DATA
        move.w  #1,2(%a0)                       | VRAM_MODULO: down the columns
        move.w  #0x7020,-2(%a0)                 | VRAM_ADDRESS: column 1
        move.w  #0x00ff,%d0
        move.w  #0x04bf,%d1                     | 1216 words: columns 1-38
        bsr.w   at_C18392
at_C1837C:
        move.w  #0x0020,%d0
        move.w  #0x001f,%d1                     | column 39, where the address now is
        bsr.w   at_C18392
at_C18388:
        move.w  #0x7000,-2(%a0)                 | and column 0
        move.w  #0x001f,%d1
| sys_vram_fill: D1.w + 1 words of D0.w to the port at A0.
at_C18392:
        move.w  %d0,(%a0)
        dbra    %d1,at_C18392
        rts
|@ words C18392 3080 51C9 FFFC 4E75
|@ chosen C1835E 52 : the clear's steps with the port addressed from A0 and word immediates, filling the stated return points

| sys_clear_sprites: every sprite's shrink, vertical and horizontal words to their off state,
| then the tile numbers of sprite 0's map (the even words, VRAM_MODULO 2) to $00FF.
at_C1839A:
        lea     0x3c0002.l,%a0
        move.w  #1,2(%a0)
        move.w  #0x8000,-2(%a0)                 | the shrink words
        move.w  #0x0fff,%d0
        move.w  #0x01ff,%d1
        bsr.w   at_C18392
at_C183B8:
        moveq   #0,%d0                          | the vertical words: height 0, not drawn
        move.w  #0x01ff,%d1
        bsr.w   at_C18392
at_C183C2:
        move.w  #0xbe00,%d0                     | the horizontal words
        move.w  #0x01ff,%d1
        bsr.w   at_C18392
at_C183CE:
        move.w  #0x0000,-2(%a0)                 | sprite 0's tile map
        move.w  #0x00ff,%d0
        move.w  #2,2(%a0)                       | tile-number words only
        moveq   #0x1f,%d1
        bra.s   at_C18392
|@ chosen C1839A 72 : the clear's steps in the forms of the text-layer clear, filling the stated return points up to $C183E2

| sys_byte_to_hex: D0.b := the character of the high digit of D0.b, D1.b := that of the low one.
at_C183E2:
        move.w  %d0,%d1
        lsr.b   #4,%d1
        bsr.w   at_C183F0
at_C183EA:
        exg     %d0,%d1
        andi.b  #0x0f,%d1
| sys_nibble_to_hex: D1.b (0-15) to "0"-"9", "A"-"F".
at_C183F0:
        cmpi.b  #9,%d1
        bhi.s   1f
        addi.b  #0x30,%d1
        rts
1:      addi.b  #0x37,%d1
        rts
|@ chosen C183E2 32 : the conversion in the forms that fill the bytes up to controller_kind_table at $C18402
