| fill_strip_shrink_words: the 21 shrink words of a display slot's sprite strip, all $0FFF (full
| size in both directions), from the shrink word of the strip's first sprite s1 =
| 1 + sprite_buffer_toggle + sprite_slot_offset ($8000 + s1) with a video RAM modulo of 1.
| The 21 data-port writes are unrolled; a routine entered at the second word of one of them
| decodes the rest as ORs into D2 and runs on into the raster record walk at $0054A4.

        .section .at_005436,"ax"
at_005436:
        move.w  #0x8001,%d7                     | the $8000 block, sprite 1
|@ words 005436 3E3C 8001
|@ cycles 005436 8
        add.w   -0x2930(%a5),%d7                | + sprite_buffer_toggle
|@ words 00543A DE6D D6D0
|@ cycles 00543A 12
        add.w   -0x9a0(%a5),%d7                 | + sprite_slot_offset
|@ words 00543E DE6D F660
|@ cycles 00543E 12
at_005442:
        move.w  %d7,(%a6)                       | VRAM_ADDRESS := $8000 + s1
|@ words 005442 3C87
|@ cycles 005442 8
        move.w  #1,4(%a6)                       | VRAM_MODULO: the next sprite's word
|@ words 005444 3D7C 0001 0004
|@ cycles 005444 16
        move.w  #0x0fff,%d1                     | full width, full height
|@ words 00544A 323C 0FFF
|@ cycles 00544A 8
        move.w  %d1,2(%a6)                      | sprite s1 + 0
|@ words 00544E 3D41 0002
|@ cycles 00544E 12
        move.w  %d1,2(%a6)                      | sprite s1 + 1
|@ words 005452 3D41 0002
|@ cycles 005452 12
at_005456:
        move.w  %d1,2(%a6)                      | sprite s1 + 2
|@ words 005456 3D41 0002
|@ cycles 005456 12
        move.w  %d1,2(%a6)                      | sprite s1 + 3
|@ words 00545A 3D41 0002
|@ cycles 00545A 12
at_00545E:
        move.w  %d1,2(%a6)                      | sprite s1 + 4
|@ words 00545E 3D41 0002
|@ cycles 00545E 12
        move.w  %d1,2(%a6)                      | sprite s1 + 5
|@ words 005462 3D41 0002
|@ cycles 005462 12
        move.w  %d1,2(%a6)                      | sprite s1 + 6
|@ words 005466 3D41 0002
|@ cycles 005466 12
        move.w  %d1,2(%a6)                      | sprite s1 + 7
|@ words 00546A 3D41 0002
|@ cycles 00546A 12
        move.w  %d1,2(%a6)                      | sprite s1 + 8
|@ words 00546E 3D41 0002
|@ cycles 00546E 12
        move.w  %d1,2(%a6)                      | sprite s1 + 9
|@ words 005472 3D41 0002
|@ cycles 005472 12
at_005476:
        move.w  %d1,2(%a6)                      | sprite s1 + 10
|@ words 005476 3D41 0002
|@ cycles 005476 12
        move.w  %d1,2(%a6)                      | sprite s1 + 11
|@ words 00547A 3D41 0002
|@ cycles 00547A 12
        move.w  %d1,2(%a6)                      | sprite s1 + 12
|@ words 00547E 3D41 0002
|@ cycles 00547E 12
        move.w  %d1,2(%a6)                      | sprite s1 + 13
|@ words 005482 3D41 0002
|@ cycles 005482 12
        move.w  %d1,2(%a6)                      | sprite s1 + 14
|@ words 005486 3D41 0002
|@ cycles 005486 12
at_00548A:
        move.w  %d1,2(%a6)                      | sprite s1 + 15
|@ words 00548A 3D41 0002
|@ cycles 00548A 12
        move.w  %d1,2(%a6)                      | sprite s1 + 16
|@ words 00548E 3D41 0002
|@ cycles 00548E 12
        move.w  %d1,2(%a6)                      | sprite s1 + 17
|@ words 005492 3D41 0002
|@ cycles 005492 12
        move.w  %d1,2(%a6)                      | sprite s1 + 18
|@ words 005496 3D41 0002
|@ cycles 005496 12
        move.w  %d1,2(%a6)                      | sprite s1 + 19
|@ words 00549A 3D41 0002
|@ cycles 00549A 12
        move.w  %d1,2(%a6)                      | sprite s1 + 20
|@ words 00549E 3D41 0002
|@ cycles 00549E 12
at_0054A2:
        rts
|@ words 0054A2 4E75
|@ cycles 0054A2 16

|@ path 005436 to exit = 332 28
|@ path 005442 to exit = 300 25
|@ path 005456 to exit = 244 20
|@ path 00545E to exit = 220 18
|@ path 00548A to exit = 88 7

| Entered at the second word of the write to sprite s1 + 10: each write's second word ($0002)
| with the next one's first ($3D41) is ORI.B #$41,D2, and the last write's second word with
| the return is ORI.B #$75,D2; then the raster record walk from its start.
|@ inside 005478 005476
|@ decode 005478 "ORI.B #$41,D2" 8
|@ decode 00547C "ORI.B #$41,D2" 8
|@ decode 005480 "ORI.B #$41,D2" 8
|@ decode 005484 "ORI.B #$41,D2" 8
|@ decode 005488 "ORI.B #$41,D2" 8
|@ decode 00548C "ORI.B #$41,D2" 8
|@ decode 005490 "ORI.B #$41,D2" 8
|@ decode 005494 "ORI.B #$41,D2" 8
|@ decode 005498 "ORI.B #$41,D2" 8
|@ decode 00549C "ORI.B #$41,D2" 8
|@ decode 0054A0 "ORI.B #$75,D2" 8
|@ path 005478 n to exit = 218 22                | a record: the call of its handler
|@ path 005478 t to exit = 142 16                | an empty list: the walk's return
