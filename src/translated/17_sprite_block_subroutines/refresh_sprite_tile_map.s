| refresh_sprite_tile_map: a display-list node's sprite slots remember what was last drawn
| there; the node's values are cached in its first slot and compared with the old ones. A change
| of the long +18 or byte +14 invalidates the following slots and rewrites the tile maps in
| full; a change of byte +13 alone only has each column's tail rewritten; otherwise nothing is
| written. The column loop's first pass lies in the sprite writers' code and is translated here
| up to its first call.

        .section .at_003780,"ax"
at_003780:
        move.w  -0x99e(%a5),%d0                 | refresh_sprite_tile_map: sprite_table_index
|@ words 003780 302D F662
|@ cycles 003780 12
        add.w   -0xa6(%a5),%d0                  | + sprite_buffer_toggle_2: the slot n
|@ words 003784 D06D FF5A
|@ cycles 003784 12
        add.w   %d0,%d0
|@ words 003788 D040
|@ cycles 003788 4
        lea     -0x3aa(%a5),%a1                 | sprite_cache_bytes
|@ words 00378A 43ED FC56
|@ cycles 00378A 8
        adda.l  %d0,%a1
|@ words 00378E D3C0
|@ cycles 00378E 6
        add.w   %d0,%d0
|@ words 003790 D040
|@ cycles 003790 4
        lea     -0x99a(%a5),%a0                 | sprite_cache_longs
|@ words 003792 41ED F666
|@ cycles 003792 8
        adda.l  %d0,%a0
|@ words 003796 D1C0
|@ cycles 003796 6
        move.l  (%a0),%d1                       | the cached long
|@ words 003798 2210
|@ cycles 003798 12
        move.b  (%a1),%d2                       | the cached bytes
|@ words 00379A 1411
|@ cycles 00379A 8
        move.b  1(%a1),%d3
|@ words 00379C 1629 0001
|@ cycles 00379C 12
        move.l  18(%a4),(%a0)+                  | the node's current values cached
|@ words 0037A0 20EC 0012
|@ cycles 0037A0 24
        move.b  13(%a4),(%a1)+
|@ words 0037A4 12EC 000D
|@ cycles 0037A4 16
        move.b  14(%a4),(%a1)+
|@ words 0037A8 12EC 000E
|@ cycles 0037A8 16
        moveq   #1,%d0                          | c: the column count
|@ words 0037AC 7001
|@ cycles 0037AC 4
        add.b   18(%a4),%d0
|@ words 0037AE D02C 0012
|@ cycles 0037AE 12
        cmp.l   18(%a4),%d1
|@ words 0037B2 B2AC 0012
|@ cycles 0037B2 18
        bne.w   at_0037DA                       | changed: rewrite in full
|@ words 0037B6 6600 0022
|@ cycles 0037B6 10 t
|@ cycles 0037B6 12 n
        cmp.b   14(%a4),%d3
|@ words 0037BA B62C 000E
|@ cycles 0037BA 12
        bne.w   at_0037DA
|@ words 0037BE 6600 001A
|@ cycles 0037BE 10 t
|@ cycles 0037BE 12 n
        cmpi.b  #0xff,13(%a4)
|@ words 0037C2 0C2C 00FF 000D
|@ cycles 0037C2 16
        beq.w   at_0037D4
|@ words 0037C8 6700 000A
|@ cycles 0037C8 10 t
|@ cycles 0037C8 12 n
        cmp.b   13(%a4),%d2
|@ words 0037CC B42C 000D
|@ cycles 0037CC 12
        bne.w   0x4f1e                          | only byte +13: the column loop
|@ words 0037D0 6600 174C
|@ cycles 0037D0 10 t
|@ cycles 0037D0 12 n
at_0037D4:
        add.w   %d0,-0x99e(%a5)                 | nothing to redraw
|@ words 0037D4 D16D F662
|@ cycles 0037D4 16
        rts
|@ words 0037D8 4E75
|@ cycles 0037D8 16
at_0037DA:
        moveq   #-1,%d1                         | invalidate the next c slots
|@ words 0037DA 72FF
|@ cycles 0037DA 4
        add.w   %d0,%d0
|@ words 0037DC D040
|@ cycles 0037DC 4
        add.w   %d0,%d0
|@ words 0037DE D040
|@ cycles 0037DE 4
        neg.l   %d0
|@ words 0037E0 4480
|@ cycles 0037E0 6
        jmp     (0x3836-0x37e4,%pc,%d0.w)       | the last c pairs of the fill run
|@ words 0037E2 4EFB 0052
|@ cycles 0037E2 14
        .section .at_004F1E,"ax"
at_004F1E:
        move.w  #1,4(%a6)                       | the column loop: VRAM_MODULO
|@ words 004F1E 3D7C 0001 0004
|@ cycles 004F1E 16
|@ inside 004F20 004F1E
|@ decode 004F20 "ORI.B #$4,D1" 8
        move.w  -0x2930(%a5),%d5                | sprite_buffer_toggle
|@ words 004F24 3A2D D6D0
|@ cycles 004F24 12
        addq.w  #1,%d5
|@ words 004F28 5245
|@ cycles 004F28 4
        add.w   -0x99e(%a5),%d5                 | + sprite_table_index
|@ words 004F2A DA6D F662
|@ cycles 004F2A 12
        lsl.w   #6,%d5                          | 64 words a sprite
|@ words 004F2E ED4D
|@ cycles 004F2E 18
        add.w   %d0,-0x99e(%a5)
|@ words 004F30 D16D F662
|@ cycles 004F30 16
        moveq   #0,%d7
|@ words 004F34 7E00
|@ cycles 004F34 4
        move.b  18(%a4),%d7                     | columns - 1
|@ words 004F36 1E2C 0012
|@ cycles 004F36 12
        move.w  16(%a4),%d3
|@ words 004F3A 362C 0010
|@ cycles 004F3A 12
        addq.w  #1,%d3
|@ words 004F3E 5243
|@ cycles 004F3E 4
        add.w   %d3,%d3                         | below the node's rows
|@ words 004F40 D643
|@ cycles 004F40 4
        move.w  #0x0040,%d4
|@ words 004F42 383C 0040
|@ cycles 004F42 8
at_004F46:
        andi.w  #0xffc0,%d5                     | loop head
|@ words 004F46 0245 FFC0
|@ cycles 004F46 8
        add.w   %d3,%d5
|@ words 004F4A DA43
|@ cycles 004F4A 4
        move.w  %d5,%d0
|@ words 004F4C 3005
|@ cycles 004F4C 4
        andi.w  #0xf000,%d0
|@ words 004F4E 0240 F000
|@ cycles 004F4E 8
        cmpi.w  #0x7000,%d0
|@ words 004F52 0C40 7000
|@ cycles 004F52 8
|@ inside 004F54 004F52
|@ decode 004F54 "MOVEQ #0,D0" 4
        beq.w   at_004F68                       | the text layer: stop
|@ words 004F56 6700 0010
|@ cycles 004F56 10 t
|@ cycles 004F56 12 n
|@ inside 004F58 004F56
|@ decode 004F58 "ORI.B #$85,(A0)" 16
        move.w  %d5,(%a6)                       | VRAM_ADDRESS
|@ words 004F5A 3C85
|@ cycles 004F5A 8
        bsr.w   0x4f70                          | sprite_writer_tail
|@ words 004F5C 6100 0012
|@ cycles 004F5C 18
        .section .at_004F68,"ax"
at_004F68:
        move.w  0x0001.w,%d1
|@ words 004F68 3238 0001
|@ cycles 004F68 12
        rts
|@ words 004F6C 4E75
|@ cycles 004F6C 16

| The stated path totals.
|@ path 003780 n n t to exit = 276 24
|@ path 003780 n n n n to exit = 302 26
|@ path 003780 t to exit = 224 23
|@ path 003780 n t to exit = 248 25
|@ path 003780 n n n t n to exit = 460 44
|@ path 003780 n n n t t to exit = 460 44
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0037C4 1 ignored : the unused high byte of the byte immediate word
