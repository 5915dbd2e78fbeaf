| The column loop of start_display_slot_tile_blocks: for each of the strip's 21 sprites it points
| VRAM_ADDRESS at the sprite's tile block and copies one map column (two words a row) through
| VRAM_DATA, then steps to the next block and to the next map column, wrapping at the map's width.
| The copy is an unrolled run of 64 moves entered by the set-up's jump at $0053B8 - 4 x rows, so
| the only budget check is the DBRA's, once a column. The last instructions of the set-up lie here
| too: entries inside them decode the set-up's extension words as instructions of their own.

        .section .at_0052FE,"ax"
at_0052FE:
        lea     at_0053B8(%pc),%a2              | the end of the run; its offset word $00B8 is also
|@ words 0052FE 45FA 00B8                       | the opcode of an ORI.L to memory (from $005300)
|@ cycles 0052FE 8
|@ inside 005300 0052FE
|@ decode 005300 "ORI.L #$94C77401,$D46D.W" 32
|@ inside 005308 005306
|@ decode 005308 "ADDA.W (A0),A3" 12
at_005302:
        suba.w  %d7,%a2                         | back 4 x rows bytes: two moves a row
|@ words 005302 94C7
|@ cycles 005302 8
at_005304:
        moveq   #1,%d2                          | the strip's first sprite: 1 + toggle + index
|@ words 005304 7401
|@ cycles 005304 4
at_005306:
        add.w   -0x2930(%a5),%d2                | sprite_buffer_toggle
|@ words 005306 D46D D6D0
|@ cycles 005306 12
at_00530A:
        add.w   -0x99e(%a5),%d2                 | sprite_table_index
|@ words 00530A D46D F662
|@ cycles 00530A 12
at_00530E:
        lsl.w   #6,%d2                          | its tile block: 64 words a sprite
|@ words 00530E ED4A
|@ cycles 00530E 18
at_005310:
        move.w  #20,%d7                         | 21 columns
|@ words 005310 3E3C 0014
|@ cycles 005310 8
at_005314:
        movea.l %a0,%a1                         | the map
|@ words 005314 2248
|@ cycles 005314 4
|@ chosen 005314 2 : MOVEA.L rather than LEA (A0),A1 (same length and time), as the loop's own copy at $00532E
at_005316:
        move.w  90(%a4),%d4                     | the column mask in pixels ...
|@ words 005316 382C 005A
|@ cycles 005316 12
at_00531A:
        andi.w  #0xfff0,%d4
|@ words 00531A 0244 FFF0
|@ cycles 00531A 8
at_00531E:
        lsr.w   #2,%d4                          | ... in steps of 4 per column
|@ words 00531E E44C
|@ cycles 00531E 10
at_005320:
        move.w  #0x0040,%d3                     | from one tile block to the next
|@ words 005320 363C 0040
|@ cycles 005320 8
at_005324:
        move.w  #1,4(%a6)                       | VRAM_MODULO
|@ words 005324 3D7C 0001 0004
|@ cycles 005324 16
|@ inside 005328 005324
|@ decode 005328 "ORI.B #$EE,D4" 8
at_00532A:
        lea     2(%a6),%a6                      | A6 at VRAM_DATA for the run
|@ words 00532A 4DEE 0002
|@ cycles 00532A 8
|@ inside 00532C 00532A
|@ decode 00532C "ORI.B #$49,D2" 8
at_00532E:
        movea.l %a1,%a0                         | loop head: the current map column
|@ words 00532E 2049
|@ cycles 00532E 4
at_005330:
        adda.l  %d1,%a0
|@ words 005330 D1C1
|@ cycles 005330 6
at_005332:
        move.w  %d2,-2(%a6)                     | VRAM_ADDRESS: this sprite's tile block
|@ words 005332 3D42 FFFE
|@ cycles 005332 12
at_005336:
        jmp     (%a2)                           | into the run: two moves a row
|@ words 005336 4ED2
|@ cycles 005336 8

at_005338:
        move.w  (%a0)+,(%a6)                    | 64 moves: up to 32 rows
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
at_005340:
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
at_005352:
        move.w  (%a0)+,(%a6)
at_005354:
        move.w  (%a0)+,(%a6)
at_005356:
        move.w  (%a0)+,(%a6)
at_005358:
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
at_00536C:
        move.w  (%a0)+,(%a6)
at_00536E:
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
        move.w  (%a0)+,(%a6)
|@ words 005338 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98
|@ words 005358 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98
|@ words 005378 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98
|@ words 005398 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98 3C98
|@ cycles 005338 12
|@ cycles 005340 12
|@ cycles 005352 12
|@ cycles 005354 12
|@ cycles 005356 12
|@ cycles 005358 12
|@ cycles 00536C 12
|@ cycles 00536E 12
|@ cycles 0053B6 12
at_0053B8:
        add.w   %d3,%d2                         | the next sprite's tile block
|@ words 0053B8 D443
|@ cycles 0053B8 4
at_0053BA:
        addq.w  #4,%d0                          | the next map column, wrapped by the mask
|@ words 0053BA 5840
|@ cycles 0053BA 4
at_0053BC:
        and.w   %d4,%d0
|@ words 0053BC C044
|@ cycles 0053BC 4
at_0053BE:
        move.w  74(%a4),%d1                     | rows
|@ words 0053BE 322C 004A
|@ cycles 0053BE 12
at_0053C2:
        mulu.w  %d0,%d1                         | its byte offset: rows x 4 x column
|@ words 0053C2 C2C0
|@ cycles 0053C2 38
at_0053C4:
        dbra    %d7,at_00532E
|@ words 0053C4 51CF FF68
|@ cycles 0053C4 10 t
|@ cycles 0053C4 14 x
at_0053C8:
        subq.w  #2,%a6                          | A6 back at VRAM_ADDRESS for the caller
|@ words 0053C8 554E
|@ cycles 0053C8 8
|@ chosen 0053C8 2 : SUBQ.W rather than SUBQ.L (same length and time, same effect on an address register)
at_0053CA:
        rts
|@ words 0053CA 4E75
|@ cycles 0053CA 16

| Totals of each entry up to the jump into the run.
|@ path 005300 to exit = 178 16
|@ path 005302 to exit = 158 17
|@ path 00531A to exit = 80 9
|@ path 005328 to exit = 42 5
|@ path 00532C to exit = 34 4
|@ path 00532E to exit = 30 4
|@ path 005336 to exit = 8 1
| The tail from $0053B8: next column, budget exit at the loop head, last column.
|@ path 0053B8 t to exit = 102 10
|@ path 0053B8 t to 00532E = 72 6
|@ path 0053B8 x to exit = 100 8
|@ path 0053C4 t to exit = 40 5
|@ path 0053C4 t to 00532E = 10 1
|@ path 0053C4 x to exit = 38 3
| Landings in the run: k moves of 12 cycles, then the tail.
|@ path 005340 t to exit = 822 70
|@ path 005340 t to 00532E = 792 66
|@ path 005340 x to exit = 820 68
|@ path 005352 t to exit = 714 61
|@ path 005352 t to 00532E = 684 57
|@ path 005352 x to exit = 712 59
|@ path 005354 t to exit = 702 60
|@ path 005354 t to 00532E = 672 56
|@ path 005354 x to exit = 700 58
|@ path 005356 t to exit = 690 59
|@ path 005356 t to 00532E = 660 55
|@ path 005356 x to exit = 688 57
|@ path 005358 t to exit = 678 58
|@ path 005358 t to 00532E = 648 54
|@ path 005358 x to exit = 676 56
|@ path 00536C t to exit = 558 48
|@ path 00536C t to 00532E = 528 44
|@ path 00536C x to exit = 556 46
|@ path 00536E t to exit = 546 47
|@ path 00536E t to 00532E = 516 43
|@ path 00536E x to exit = 544 45
