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
at_0052FE:
        lea     (0x53b8-0x5300,%pc),%a2         | the end of the run
|@ words 0052FE 45FA 00B8
|@ cycles 0052FE 8
at_005302:
        suba.w  %d7,%a2                         | G pairs before it
|@ words 005302 94C7
|@ cycles 005302 8
at_005304:
        moveq   #1,%d2
|@ words 005304 7401
|@ cycles 005304 4
at_005306:
        add.w   -0x2930(%a5),%d2                | + sprite_buffer_toggle
|@ words 005306 D46D D6D0
|@ cycles 005306 12
at_00530A:
        add.w   -0x99e(%a5),%d2                 | + sprite_table_index
|@ words 00530A D46D F662
|@ cycles 00530A 12
at_00530E:
        lsl.w   #6,%d2                          | the first sprite's tile block
|@ words 00530E ED4A
|@ cycles 00530E 18
at_005310:
        move.w  #20,%d7                         | 20 further columns
|@ words 005310 3E3C 0014
|@ cycles 005310 8
at_005314:
        movea.l %a0,%a1
|@ words 005314 2248
|@ cycles 005314 4
at_005316:
        move.w  90(%a4),%d4
|@ words 005316 382C 005A
|@ cycles 005316 12
at_00531A:
        andi.w  #0xfff0,%d4
|@ words 00531A 0244 FFF0
|@ cycles 00531A 8
|@ chosen 00531A 2 : ANDI.W and AND.W #imm,D4 take the same room and time; the assembler's form
at_00531E:
        lsr.w   #2,%d4                          | the column mask in units of 4 f
|@ words 00531E E44C
|@ cycles 00531E 10
at_005320:
        move.w  #0x0040,%d3                     | one sprite's tile block
|@ words 005320 363C 0040
|@ cycles 005320 8
at_005324:
        move.w  #1,4(%a6)                       | VRAM_MODULO
|@ words 005324 3D7C 0001 0004
|@ cycles 005324 16
at_00532A:
        lea     2(%a6),%a6                      | VRAM_DATA
|@ words 00532A 4DEE 0002
|@ cycles 00532A 8
at_00532E:
        movea.l %a1,%a0
|@ words 00532E 2049
|@ cycles 00532E 4
at_005330:
        adda.l  %d1,%a0                         | column f
|@ words 005330 D1C1
|@ cycles 005330 6
at_005332:
        move.w  %d2,-2(%a6)                     | VRAM_ADDRESS
|@ words 005332 3D42 FFFE
|@ cycles 005332 12
at_005336:
        jmp     (%a2)                           | into the run of tile-pair copies
|@ words 005336 4ED2
|@ cycles 005336 8

| The words that the column loop's entries inside instructions decode.
|@ decode 005300 "ORI.L #$94C77401,$D46D.W" 32
|@ decode 005328 "ORI.B #$EE,D4" 8
|@ decode 00532C "ORI.B #$49,D2" 8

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
