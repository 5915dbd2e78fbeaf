| write_plane_tile_maps: the tile maps of a background plane's 21 strip sprites. The column at
| the left screen edge and the 20 after it (wrapping at the plane's width) are copied from the
| plane's column map into 21 consecutive sprites from 1 + sprite_buffer_toggle +
| sprite_table_index, each column by a jump into an unrolled run of 40 word writes that leaves
| exactly R = word A4+74 tiles. The column and sprite_slot_offset of the last two calls are
| kept at A4+80/+82 and A4+86/+88: when both match the call two frames ago (the one that wrote
| this buffer half) the copy is skipped.

        .section .at_00745E,"ax"
at_00745E:
        move.w  32(%a4),%d0                     | horizontal position
|@ words 00745E 302C 0020
|@ cycles 00745E 12
at_007462:
        and.w   90(%a4),%d0                     | wrap mask
|@ words 007462 C06C 005A
|@ cycles 007462 12
        lsr.w   #4,%d0                          | the left-edge column
|@ words 007466 E848
|@ cycles 007466 14
        move.w  82(%a4),%d1                     | the column two calls ago
|@ words 007468 322C 0052
|@ cycles 007468 12
        move.w  80(%a4),82(%a4)
|@ words 00746C 396C 0050 0052
|@ cycles 00746C 20
        move.w  %d0,80(%a4)
|@ words 007472 3940 0050
|@ cycles 007472 12
|@ inside 007474 007472
|@ decode 007474 "ORI.W #$B041,(A0)" 16
        cmp.w   %d1,%d0
|@ words 007476 B041
|@ cycles 007476 4
at_007478:
        bne.w   at_007496
|@ words 007478 6600 001C
|@ cycles 007478 10 t
|@ cycles 007478 12 n
        move.w  88(%a4),%d1                     | the sprite offset two calls ago
|@ words 00747C 322C 0058
|@ cycles 00747C 12
        move.w  86(%a4),88(%a4)
|@ words 007480 396C 0056 0058
|@ cycles 007480 20
        move.w  -0x9a0(%a5),86(%a4)             | sprite_slot_offset
|@ words 007486 396D F660 0056
|@ cycles 007486 20
        cmp.w   -0x9a0(%a5),%d1
|@ words 00748C B26D F660
|@ cycles 00748C 12
        bne.w   at_0074A2
|@ words 007490 6600 0010
|@ cycles 007490 10 t
|@ cycles 007490 12 n
        rts                                     | this half already holds the strip
|@ words 007494 4E75
|@ cycles 007494 16
at_007496:
        move.w  86(%a4),88(%a4)
|@ words 007496 396C 0056 0058
|@ cycles 007496 20
        move.w  -0x9a0(%a5),86(%a4)             | sprite_slot_offset
|@ words 00749C 396D F660 0056
|@ cycles 00749C 20
at_0074A2:
        movea.l 76(%a4),%a0                     | column 0 of the map
|@ words 0074A2 206C 004C
|@ cycles 0074A2 16
        move.w  %d0,%d1
|@ words 0074A6 3200
|@ cycles 0074A6 4
        add.w   %d0,%d0
|@ words 0074A8 D040
|@ cycles 0074A8 4
        add.w   %d0,%d0                         | 4 x column
|@ words 0074AA D040
|@ cycles 0074AA 4
        move.w  74(%a4),%d7                     | R, tiles a column
|@ words 0074AC 3E2C 004A
|@ cycles 0074AC 12
        mulu.w  %d7,%d1
|@ words 0074B0 C2C7
|@ cycles 0074B0 38
        add.w   %d1,%d1
|@ words 0074B2 D241
|@ cycles 0074B2 4
        add.w   %d1,%d1                         | the column's byte offset
|@ words 0074B4 D241
|@ cycles 0074B4 4
        moveq   #1,%d2
|@ words 0074B6 7401
|@ cycles 0074B6 4
        add.w   -0x2930(%a5),%d2                | + sprite_buffer_toggle
|@ words 0074B8 D46D D6D0
|@ cycles 0074B8 12
        add.w   -0x99e(%a5),%d2                 | + sprite_table_index: the first sprite
|@ words 0074BC D46D F662
|@ cycles 0074BC 12
        lsl.w   #6,%d2                          | 64 words a sprite
|@ words 0074C0 ED4A
|@ cycles 0074C0 18
        swap    %d2
|@ words 0074C2 4842
|@ cycles 0074C2 4
        mulu.w  #12,%d7                         | 12 bytes of run a tile
|@ words 0074C4 CEFC 000C
|@ cycles 0074C4 42
        lea     0x75e6.w,%a2                    | the loop tail
|@ words 0074C8 45F8 75E6
|@ cycles 0074C8 8
|@ chosen 0074C8 4 : LEA abs.w for the end of the run, as the common tail loads its addresses; LEA d16(PC) is as long and as fast
        suba.w  %d7,%a2                         | the jump target for R tiles
|@ words 0074CC 94C7
|@ cycles 0074CC 8
        movea.l %a0,%a1
|@ words 0074CE 2248
|@ cycles 0074CE 4
        move.w  90(%a4),%d4
|@ words 0074D0 382C 005A
|@ cycles 0074D0 12
        andi.w  #0xfff0,%d4
|@ words 0074D4 0244 FFF0
|@ cycles 0074D4 8
        lsr.w   #2,%d4                          | 4 x the highest column
|@ words 0074D8 E44C
|@ cycles 0074D8 10
        move.l  #0x00010000,%d3                 | the next word
|@ words 0074DA 263C 0001 0000
|@ cycles 0074DA 12
        move.l  #0x00400000,%d5                 | the next sprite
|@ words 0074E0 2A3C 0040 0000
|@ cycles 0074E0 12
        move.l  #0xffc00000,%d6                 | the sprite's first word
|@ words 0074E6 2C3C FFC0 0000
|@ cycles 0074E6 12
        move.w  #20,%d7                         | 21 sprites
|@ words 0074EC 3E3C 0014
|@ cycles 0074EC 8
at_0074F0:
        movea.l %d1,%a0                         | loop head
|@ words 0074F0 2041
|@ cycles 0074F0 4
        adda.l  %a1,%a0                         | the column's first pair
|@ words 0074F2 D1C9
|@ cycles 0074F2 6
        jmp     (%a2)
|@ words 0074F4 4ED2
|@ cycles 0074F4 8
| The run: 40 words of one column, tile word and attribute word by turns.
at_0074F6:
        move.w  (%a0)+,%d2
|@ words 0074F6 3418
|@ cycles 0074F6 8
        move.l  %d2,(%a6)
|@ words 0074F8 2C82
|@ cycles 0074F8 12
        add.l   %d3,%d2
|@ words 0074FA D483
|@ cycles 0074FA 6
        move.w  (%a0)+,%d2
|@ words 0074FC 3418
|@ cycles 0074FC 8
        move.l  %d2,(%a6)
|@ words 0074FE 2C82
|@ cycles 0074FE 12
at_007500:
        add.l   %d3,%d2
|@ words 007500 D483
|@ cycles 007500 6
        move.w  (%a0)+,%d2
|@ words 007502 3418
|@ cycles 007502 8
at_007504:
        move.l  %d2,(%a6)
|@ words 007504 2C82
|@ cycles 007504 12
        add.l   %d3,%d2
|@ words 007506 D483
|@ cycles 007506 6
        move.w  (%a0)+,%d2
|@ words 007508 3418
|@ cycles 007508 8
at_00750A:
        move.l  %d2,(%a6)
|@ words 00750A 2C82
|@ cycles 00750A 12
        add.l   %d3,%d2
|@ words 00750C D483
|@ cycles 00750C 6
        move.w  (%a0)+,%d2
|@ words 00750E 3418
|@ cycles 00750E 8
        move.l  %d2,(%a6)
|@ words 007510 2C82
|@ cycles 007510 12
        add.l   %d3,%d2
|@ words 007512 D483
|@ cycles 007512 6
        move.w  (%a0)+,%d2
|@ words 007514 3418
|@ cycles 007514 8
        move.l  %d2,(%a6)
|@ words 007516 2C82
|@ cycles 007516 12
        add.l   %d3,%d2
|@ words 007518 D483
|@ cycles 007518 6
        move.w  (%a0)+,%d2
|@ words 00751A 3418
|@ cycles 00751A 8
        move.l  %d2,(%a6)
|@ words 00751C 2C82
|@ cycles 00751C 12
        add.l   %d3,%d2
|@ words 00751E D483
|@ cycles 00751E 6
at_007520:
        move.w  (%a0)+,%d2
|@ words 007520 3418
|@ cycles 007520 8
        move.l  %d2,(%a6)
|@ words 007522 2C82
|@ cycles 007522 12
at_007524:
        add.l   %d3,%d2
|@ words 007524 D483
|@ cycles 007524 6
        move.w  (%a0)+,%d2
|@ words 007526 3418
|@ cycles 007526 8
        move.l  %d2,(%a6)
|@ words 007528 2C82
|@ cycles 007528 12
        add.l   %d3,%d2
|@ words 00752A D483
|@ cycles 00752A 6
        move.w  (%a0)+,%d2
|@ words 00752C 3418
|@ cycles 00752C 8
        move.l  %d2,(%a6)
|@ words 00752E 2C82
|@ cycles 00752E 12
at_007530:
        add.l   %d3,%d2
|@ words 007530 D483
|@ cycles 007530 6
        move.w  (%a0)+,%d2
|@ words 007532 3418
|@ cycles 007532 8
        move.l  %d2,(%a6)
|@ words 007534 2C82
|@ cycles 007534 12
        add.l   %d3,%d2
|@ words 007536 D483
|@ cycles 007536 6
        move.w  (%a0)+,%d2
|@ words 007538 3418
|@ cycles 007538 8
        move.l  %d2,(%a6)
|@ words 00753A 2C82
|@ cycles 00753A 12
        add.l   %d3,%d2
|@ words 00753C D483
|@ cycles 00753C 6
        move.w  (%a0)+,%d2
|@ words 00753E 3418
|@ cycles 00753E 8
        move.l  %d2,(%a6)
|@ words 007540 2C82
|@ cycles 007540 12
at_007542:
        add.l   %d3,%d2
|@ words 007542 D483
|@ cycles 007542 6
at_007544:
        move.w  (%a0)+,%d2
|@ words 007544 3418
|@ cycles 007544 8
        move.l  %d2,(%a6)
|@ words 007546 2C82
|@ cycles 007546 12
        add.l   %d3,%d2
|@ words 007548 D483
|@ cycles 007548 6
        move.w  (%a0)+,%d2
|@ words 00754A 3418
|@ cycles 00754A 8
        move.l  %d2,(%a6)
|@ words 00754C 2C82
|@ cycles 00754C 12
        add.l   %d3,%d2
|@ words 00754E D483
|@ cycles 00754E 6
        move.w  (%a0)+,%d2
|@ words 007550 3418
|@ cycles 007550 8
at_007552:
        move.l  %d2,(%a6)
|@ words 007552 2C82
|@ cycles 007552 12
        add.l   %d3,%d2
|@ words 007554 D483
|@ cycles 007554 6
at_007556:
        move.w  (%a0)+,%d2
|@ words 007556 3418
|@ cycles 007556 8
        move.l  %d2,(%a6)
|@ words 007558 2C82
|@ cycles 007558 12
        add.l   %d3,%d2
|@ words 00755A D483
|@ cycles 00755A 6
        move.w  (%a0)+,%d2
|@ words 00755C 3418
|@ cycles 00755C 8
        move.l  %d2,(%a6)
|@ words 00755E 2C82
|@ cycles 00755E 12
        add.l   %d3,%d2
|@ words 007560 D483
|@ cycles 007560 6
        move.w  (%a0)+,%d2
|@ words 007562 3418
|@ cycles 007562 8
        move.l  %d2,(%a6)
|@ words 007564 2C82
|@ cycles 007564 12
        add.l   %d3,%d2
|@ words 007566 D483
|@ cycles 007566 6
        move.w  (%a0)+,%d2
|@ words 007568 3418
|@ cycles 007568 8
        move.l  %d2,(%a6)
|@ words 00756A 2C82
|@ cycles 00756A 12
        add.l   %d3,%d2
|@ words 00756C D483
|@ cycles 00756C 6
        move.w  (%a0)+,%d2
|@ words 00756E 3418
|@ cycles 00756E 8
        move.l  %d2,(%a6)
|@ words 007570 2C82
|@ cycles 007570 12
        add.l   %d3,%d2
|@ words 007572 D483
|@ cycles 007572 6
at_007574:
        move.w  (%a0)+,%d2
|@ words 007574 3418
|@ cycles 007574 8
        move.l  %d2,(%a6)
|@ words 007576 2C82
|@ cycles 007576 12
        add.l   %d3,%d2
|@ words 007578 D483
|@ cycles 007578 6
        move.w  (%a0)+,%d2
|@ words 00757A 3418
|@ cycles 00757A 8
        move.l  %d2,(%a6)
|@ words 00757C 2C82
|@ cycles 00757C 12
        add.l   %d3,%d2
|@ words 00757E D483
|@ cycles 00757E 6
        move.w  (%a0)+,%d2
|@ words 007580 3418
|@ cycles 007580 8
        move.l  %d2,(%a6)
|@ words 007582 2C82
|@ cycles 007582 12
        add.l   %d3,%d2
|@ words 007584 D483
|@ cycles 007584 6
        move.w  (%a0)+,%d2
|@ words 007586 3418
|@ cycles 007586 8
        move.l  %d2,(%a6)
|@ words 007588 2C82
|@ cycles 007588 12
        add.l   %d3,%d2
|@ words 00758A D483
|@ cycles 00758A 6
        move.w  (%a0)+,%d2
|@ words 00758C 3418
|@ cycles 00758C 8
        move.l  %d2,(%a6)
|@ words 00758E 2C82
|@ cycles 00758E 12
        add.l   %d3,%d2
|@ words 007590 D483
|@ cycles 007590 6
        move.w  (%a0)+,%d2
|@ words 007592 3418
|@ cycles 007592 8
        move.l  %d2,(%a6)
|@ words 007594 2C82
|@ cycles 007594 12
        add.l   %d3,%d2
|@ words 007596 D483
|@ cycles 007596 6
        move.w  (%a0)+,%d2
|@ words 007598 3418
|@ cycles 007598 8
        move.l  %d2,(%a6)
|@ words 00759A 2C82
|@ cycles 00759A 12
        add.l   %d3,%d2
|@ words 00759C D483
|@ cycles 00759C 6
        move.w  (%a0)+,%d2
|@ words 00759E 3418
|@ cycles 00759E 8
        move.l  %d2,(%a6)
|@ words 0075A0 2C82
|@ cycles 0075A0 12
        add.l   %d3,%d2
|@ words 0075A2 D483
|@ cycles 0075A2 6
        move.w  (%a0)+,%d2
|@ words 0075A4 3418
|@ cycles 0075A4 8
        move.l  %d2,(%a6)
|@ words 0075A6 2C82
|@ cycles 0075A6 12
        add.l   %d3,%d2
|@ words 0075A8 D483
|@ cycles 0075A8 6
        move.w  (%a0)+,%d2
|@ words 0075AA 3418
|@ cycles 0075AA 8
        move.l  %d2,(%a6)
|@ words 0075AC 2C82
|@ cycles 0075AC 12
        add.l   %d3,%d2
|@ words 0075AE D483
|@ cycles 0075AE 6
        move.w  (%a0)+,%d2
|@ words 0075B0 3418
|@ cycles 0075B0 8
        move.l  %d2,(%a6)
|@ words 0075B2 2C82
|@ cycles 0075B2 12
        add.l   %d3,%d2
|@ words 0075B4 D483
|@ cycles 0075B4 6
        move.w  (%a0)+,%d2
|@ words 0075B6 3418
|@ cycles 0075B6 8
        move.l  %d2,(%a6)
|@ words 0075B8 2C82
|@ cycles 0075B8 12
        add.l   %d3,%d2
|@ words 0075BA D483
|@ cycles 0075BA 6
        move.w  (%a0)+,%d2
|@ words 0075BC 3418
|@ cycles 0075BC 8
        move.l  %d2,(%a6)
|@ words 0075BE 2C82
|@ cycles 0075BE 12
        add.l   %d3,%d2
|@ words 0075C0 D483
|@ cycles 0075C0 6
        move.w  (%a0)+,%d2
|@ words 0075C2 3418
|@ cycles 0075C2 8
        move.l  %d2,(%a6)
|@ words 0075C4 2C82
|@ cycles 0075C4 12
        add.l   %d3,%d2
|@ words 0075C6 D483
|@ cycles 0075C6 6
        move.w  (%a0)+,%d2
|@ words 0075C8 3418
|@ cycles 0075C8 8
        move.l  %d2,(%a6)
|@ words 0075CA 2C82
|@ cycles 0075CA 12
        add.l   %d3,%d2
|@ words 0075CC D483
|@ cycles 0075CC 6
        move.w  (%a0)+,%d2
|@ words 0075CE 3418
|@ cycles 0075CE 8
        move.l  %d2,(%a6)
|@ words 0075D0 2C82
|@ cycles 0075D0 12
        add.l   %d3,%d2
|@ words 0075D2 D483
|@ cycles 0075D2 6
        move.w  (%a0)+,%d2
|@ words 0075D4 3418
|@ cycles 0075D4 8
        move.l  %d2,(%a6)
|@ words 0075D6 2C82
|@ cycles 0075D6 12
        add.l   %d3,%d2
|@ words 0075D8 D483
|@ cycles 0075D8 6
        move.w  (%a0)+,%d2
|@ words 0075DA 3418
|@ cycles 0075DA 8
        move.l  %d2,(%a6)
|@ words 0075DC 2C82
|@ cycles 0075DC 12
        add.l   %d3,%d2
|@ words 0075DE D483
|@ cycles 0075DE 6
        move.w  (%a0)+,%d2
|@ words 0075E0 3418
|@ cycles 0075E0 8
        move.l  %d2,(%a6)
|@ words 0075E2 2C82
|@ cycles 0075E2 12
        add.l   %d3,%d2
|@ words 0075E4 D483
|@ cycles 0075E4 6
at_0075E6:
        and.l   %d6,%d2                         | loop tail: back to the sprite's first word
|@ words 0075E6 C486
|@ cycles 0075E6 6
        add.l   %d5,%d2                         | the next sprite
|@ words 0075E8 D485
|@ cycles 0075E8 6
        addq.w  #4,%d0
|@ words 0075EA 5840
|@ cycles 0075EA 4
        and.w   %d4,%d0                         | the next column, wrapping
|@ words 0075EC C044
|@ cycles 0075EC 4
        move.w  74(%a4),%d1
|@ words 0075EE 322C 004A
|@ cycles 0075EE 12
        mulu.w  %d0,%d1                         | its byte offset
|@ words 0075F2 C2C0
|@ cycles 0075F2 38
        dbf     %d7,at_0074F0
|@ words 0075F4 51CF FEFA
|@ cycles 0075F4 10 t
|@ cycles 0075F4 14 x
        rts
|@ words 0075F8 4E75
|@ cycles 0075F8 16

| The comparison of the last calls: skipped, the column differs, only the sprite offset differs.
|@ path 00745E n n to exit = 190 14
|@ path 00745E n t to exit = 462 40
|@ path 00745E t to exit = 426 37
|@ path 00745E to 007472 = 70 5
|@ path 007462 t to exit = 414 36
|@ path 007474 t to 0074F0 = 338 28
|@ path 00747C t to 0074A2 = 74 5
|@ path 0074A2 to 0074C0 = 114 11
|@ path 0074C0 to 0074D4 = 96 7
|@ path 0074D4 to 0074F0 = 62 6
|@ path 0074D4 to exit = 80 9
|@ path 0074F0 to exit = 18 3
| One run word, the tail with the budget check, and the last turn.
|@ path 0074F6 to 0074FC = 26 3
|@ path 0075E6 to 0075F2 = 32 5
|@ path 0075E6 t to exit = 98 10
|@ path 0075E6 x to exit = 100 8
| The whole run (R = 20), twelve tiles (R = 12) and the run entries' first stretches.
|@ path 0074F6 t to exit = 1138 130
|@ path 007556 t to exit = 722 82
|@ path 007500 to 007502 = 6 1
|@ path 007504 to 007508 = 18 2
|@ path 00750A to 00750E = 18 2
|@ path 007520 to 007526 = 26 3
|@ path 007524 to 007526 = 6 1
|@ path 007530 to 007532 = 6 1
|@ path 007542 to 007544 = 6 1
|@ path 007544 to 00754A = 26 3
|@ path 007552 to 007556 = 18 2
|@ path 007574 to 00757A = 26 3
