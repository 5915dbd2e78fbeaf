| start_display_slot_tile_blocks: the first column of a display slot's sprite strip, a two-deep
| history of that column and of sprite_slot_offset, and, unless both equal the values of two
| set-ups ago, the registers of the column loop, VRAM_MODULO, VRAM_ADDRESS and the jump into
| the run of tile-pair copies that ends at $0053B8.
|
| In: A4 the display-slot record, A5 = $108000, A6 = $3C0000.
| Record words: +32 x position, +74 tiles per column G, +76 tile map (long), +80/+82 first
| column now and before, +86/+88 sprite_slot_offset now and before, +90 column mask in pixels.
| Several entries lie inside instructions; their words decode as ORI.W #imm to (A2)+, (A2) or
| (A0) until they meet this stream again.

        .section .at_0052A2,"ax"
at_0052A2:
        move.w  32(%a4),%d0                     | x position
|@ words 0052A2 302C 0020
|@ cycles 0052A2 12
at_0052A6:
        and.w   90(%a4),%d0                     | within the map's width
|@ words 0052A6 C06C 005A
|@ cycles 0052A6 12
|@ inside 0052A8 0052A6
|@ decode 0052A8 "ORI.W #$E848,(A2)+" 16
at_0052AA:
        lsr.w   #4,%d0                          | the first column f
|@ words 0052AA E848
|@ cycles 0052AA 14
at_0052AC:
        move.w  82(%a4),%d1                     | the column two set-ups ago
|@ words 0052AC 322C 0052
|@ cycles 0052AC 12
|@ inside 0052AE 0052AC
|@ decode 0052AE "ORI.W #$396C,(A2)" 16
at_0052B0:
        move.w  80(%a4),82(%a4)
|@ words 0052B0 396C 0050 0052
|@ cycles 0052B0 20
|@ inside 0052B2 0052B0
|@ decode 0052B2 "ORI.W #$0052,(A0)" 16
|@ inside 0052B4 0052B0
|@ decode 0052B4 "ORI.W #$3940,(A2)" 16
at_0052B6:
        move.w  %d0,80(%a4)
|@ words 0052B6 3940 0050
|@ cycles 0052B6 12
|@ inside 0052B8 0052B6
|@ decode 0052B8 "ORI.W #$B041,(A0)" 16
at_0052BA:
        cmp.w   %d1,%d0
|@ words 0052BA B041
|@ cycles 0052BA 4
at_0052BC:
        bne.w   at_0052DA                       | another column: redraw
|@ words 0052BC 6600 001C
|@ cycles 0052BC 10 t
|@ cycles 0052BC 12 n
at_0052C0:
        move.w  88(%a4),%d1                     | the slot offset two set-ups ago
|@ words 0052C0 322C 0058
|@ cycles 0052C0 12
at_0052C4:
        move.w  86(%a4),88(%a4)
|@ words 0052C4 396C 0056 0058
|@ cycles 0052C4 20
at_0052CA:
        move.w  -0x9a0(%a5),86(%a4)             | sprite_slot_offset
|@ words 0052CA 396D F660 0056
|@ cycles 0052CA 20
at_0052D0:
        cmp.w   -0x9a0(%a5),%d1
|@ words 0052D0 B26D F660
|@ cycles 0052D0 12
at_0052D4:
        bne.w   at_0052E6                       | other sprites: redraw
|@ words 0052D4 6600 0010
|@ cycles 0052D4 10 t
|@ cycles 0052D4 12 n
at_0052D8:
        rts                                     | the tile blocks still hold this strip
|@ words 0052D8 4E75
|@ cycles 0052D8 16
at_0052DA:
        move.w  86(%a4),88(%a4)
|@ words 0052DA 396C 0056 0058
|@ cycles 0052DA 20
at_0052E0:
        move.w  -0x9a0(%a5),86(%a4)
|@ words 0052E0 396D F660 0056
|@ cycles 0052E0 20
at_0052E6:
        movea.l 76(%a4),%a0                     | the tile map
|@ words 0052E6 206C 004C
|@ cycles 0052E6 16
at_0052EA:
        move.w  %d0,%d1
|@ words 0052EA 3200
|@ cycles 0052EA 4
        add.w   %d0,%d0
|@ words 0052EC D040
|@ cycles 0052EC 4
        add.w   %d0,%d0                         | 4 f
|@ words 0052EE D040
|@ cycles 0052EE 4
at_0052F0:
        move.w  74(%a4),%d7                     | G
|@ words 0052F0 3E2C 004A
|@ cycles 0052F0 12
at_0052F4:
        mulu.w  %d7,%d1                         | f x G
|@ words 0052F4 C2C7
|@ cycles 0052F4 38
at_0052F6:
        add.w   %d1,%d1
|@ words 0052F6 D241
|@ cycles 0052F6 4
        add.w   %d1,%d1                         | 4 bytes a tile
|@ words 0052F8 D241
|@ cycles 0052F8 4
at_0052FA:
        add.w   %d7,%d7
|@ words 0052FA DE47
|@ cycles 0052FA 4
        add.w   %d7,%d7                         | 4 bytes of code a tile pair
|@ words 0052FC DE47
|@ cycles 0052FC 4
| The set-up ends at $0052FE-$005337 with the column loop's source (strip_column_loop.s).

| The stated path totals (MULU.W charged flat).
|@ path 0052A2 n n to exit = 190 14
|@ path 0052A2 t to exit = 396 38
|@ path 0052A2 n t to exit = 432 41
|@ path 0052A8 n n to exit = 168 12
|@ path 0052AA n n to exit = 166 12
|@ path 0052AC n n to exit = 152 11
|@ path 0052AE n n to exit = 152 11
|@ path 0052B0 n n to exit = 140 10
|@ path 0052B2 n n to exit = 136 10
|@ path 0052B4 t to exit = 342 33
|@ path 0052B6 n n to exit = 120 9
|@ path 0052B8 t to exit = 326 32
|@ path 0052BA n n to exit = 108 8
|@ path 0052BA t to exit = 314 32
|@ path 0052BA n t to exit = 350 35
|@ path 0052E6 to exit = 260 28
