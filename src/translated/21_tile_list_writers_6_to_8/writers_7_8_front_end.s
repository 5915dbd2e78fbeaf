| sprite_writer_7_8_front_end: the shared start of tile-list writers 7 and 8. It reads the two
| header bytes of the group's tile data (the tile bank, ORed into bits 7-4 of the group's
| attribute byte +15, and the tile high byte for D2), finds the palette increment D1 bytes behind
| the first tile byte and the mask bytes after it, builds the group's attribute word in
| sprite_word and D4, and chooses the writer by the horizontal-flip bit: clear, writer 7's jump
| set-up and loop head; set, writer 8's column prologue (which starts at the last sprite of the
| run) with its own set-up and loop head. Either way it leaves by the jump into the chosen
| writer's steps, whose loop end returns to the front end's caller.

        .section .at_004A0C,"ax"
at_004A0C:
        move.b  (%a0)+,%d2                      | tile bank
|@ words 004A0C 1418
|@ cycles 004A0C 8
at_004A0E:
        beq.w   at_004A18                       | none
|@ words 004A0E 6700 0008
|@ cycles 004A0E 10 t
|@ cycles 004A0E 12 n
at_004A12:
        lsl.b   #4,%d2                          | into tile-number bits 19-16 of the attribute
|@ words 004A12 E90A
|@ cycles 004A12 14
at_004A14:
        or.b    %d2,15(%a4)
|@ words 004A14 852C 000F
|@ cycles 004A14 16
|@ path 004A0E t to 004A18 = 10 1
|@ path 004A0E n to 004A18 = 42 3
at_004A18:
        move.b  (%a0)+,%d2                      | tile high byte
|@ words 004A18 1418
|@ cycles 004A18 8
at_004A1A:
        lsl.w   #8,%d2                          | into D2 bits 15-8
|@ words 004A1A E14A
|@ cycles 004A1A 22
at_004A1C:
        movea.l %a0,%a2                         | the palette increment, D1 bytes on
|@ words 004A1C 2448
|@ cycles 004A1C 4
|@ chosen 004A1C 4 : A2 := A0 + D1 as MOVEA.L A0,A2 then ADDA.L D1,A2; LEA (A0),A2 first, or the two registers the other way round, are as long and as fast
at_004A1E:
        adda.l  %d1,%a2
|@ words 004A1E D5C1
|@ cycles 004A1E 6
at_004A20:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := the group's attribute word
|@ words 004A20 3B6C 000E FF56
|@ cycles 004A20 20
|@ path 004A1A to 004A26 = 52 4
at_004A26:
        move.b  (%a2)+,%d4                      | palette increment; A2 at the mask bytes
|@ words 004A26 181A
|@ cycles 004A26 8
at_004A28:
        add.b   %d4,-0xaa(%a5)                  | onto the palette byte, the carry lost
|@ words 004A28 D92D FF56
|@ cycles 004A28 16
at_004A2C:
        move.w  -0xaa(%a5),%d4                  | the attribute word the steps start from
|@ words 004A2C 382D FF56
|@ cycles 004A2C 12
at_004A30:
        btst    #0,15(%a4)                      | horizontal flip?
|@ words 004A30 082C 0000 000F
|@ cycles 004A30 16
at_004A36:
        bne.w   at_004CA8                         | set: writer 8, from the last sprite
|@ words 004A36 6600 0270
|@ cycles 004A36 10 t
|@ cycles 004A36 12 n
|@ inside 004A38 004A36
|@ decode 004A38 "ANDI.W #$7E00,$2C(A0,D1.L)"
|@ cycles 004A38 22
|@ path 004A38 to 004A42 = 38 2
|@ path 004A38 to exit = 134 9
at_004A3A:
        moveq   #0,%d7                          | writer 7: m, the columns after the first
|@ words 004A3A 7E00
|@ cycles 004A3A 4
at_004A3C:
        move.b  18(%a4),%d7
|@ words 004A3C 1E2C 0012
|@ cycles 004A3C 12
|@ inside 004A3E 004A3C
|@ decode 004A3E "ORI.B #$00,(A2)"
|@ cycles 004A3E 16
|@ path 004A36 t to 004CAE = 26 3
|@ path 004A36 n to 004A40 = 28 3
at_004A40:
        moveq   #0,%d3                          | the first step loads a mask byte
|@ words 004A40 7600
|@ cycles 004A40 4
at_004A42:
        move.w  16(%a4),%d6                     | n, the tiles of a column - 1
|@ words 004A42 3C2C 0010
|@ cycles 004A42 12
|@ path 004A40 to 004A46 = 16 2
at_004A46:
        mulu.w  #0x24,%d6                       | 36 bytes a step
|@ words 004A46 CCFC 0024
|@ cycles 004A46 42
at_004A4A:
        lea     (0x4c76-0x4a4c,%pc),%a3         | writer 7's step 16
|@ words 004A4A 47FA 022A
|@ cycles 004A4A 8
|@ chosen 004A4A 4 : A3 := $4C76 as LEA (d16,PC) like writers 1 and 2; LEA $4C76.W and MOVEA.W #$4C76 are as long and as fast
at_004A4E:
        suba.l  %d6,%a3                         | back n steps
|@ words 004A4E 97C6
|@ cycles 004A4E 6
|@ path 004A46 to 004A58 = 76 5
| writer 7's loop head at $004A50 follows (tile_list_writer_7.s)

| The routine's paths to the jump into writer 7's steps.
|@ path 004A0C t n to exit = 258 22      | no tile bank
|@ path 004A0C n n to exit = 290 24      | a tile bank
|@ path 004A20 n to exit = 200 16
|@ path 004A2C n to exit = 156 13
|@ path 004A30 n to exit = 144 12
|@ path 004A40 to exit = 100 8
|@ path 004A42 to exit = 96 7

| Writer 8's column prologue, set-up and loop head, which the front end runs for a flipped
| group: the first column goes to the last sprite of the run (D5 + 64m) and later columns down.
        .section .at_004CA8,"ax"
at_004CA8:
        moveq   #0,%d7                          | m, the columns after the first
|@ words 004CA8 7E00
|@ cycles 004CA8 4
at_004CAA:
        move.b  18(%a4),%d7
|@ words 004CAA 1E2C 0012
|@ cycles 004CAA 12
at_004CAE:
        beq.w   0x4cb8                          | one column: no offset
|@ words 004CAE 6700 0008
|@ cycles 004CAE 10 t
|@ cycles 004CAE 12 n
at_004CB2:
        move.w  %d7,%d3
|@ words 004CB2 3607
|@ cycles 004CB2 4
at_004CB4:
        lsl.w   #6,%d3                          | 64 words a sprite
|@ words 004CB4 ED4B
|@ cycles 004CB4 18
| Writer 8's set-up from $004CB6 on lies with writer 8 (tile_list_writer_8.s).
|@ path 004CA8 to 004CAE = 16 2
|@ path 004CAE t to 004CB8 = 10 1
|@ path 004CAE n to 004CB6 = 34 3
|@ path 004CAE n to 004CB8 = 38 4
|@ path 004CBC to 004CC8 = 60 4
|@ path 004CBC to 004CD0 = 80 6
|@ path 004CB8 to exit = 100 8
|@ path 004CB6 to exit = 104 9
|@ path 004CC8 to exit = 28 3

| The front end's paths to the jump into writer 8's steps.
|@ path 004A0C t t t to exit = 266 23      | no tile bank, one column
|@ path 004A0C t t n to exit = 294 26      | no tile bank, several columns
|@ path 004A0C n t t to exit = 298 25      | a tile bank, one column
|@ path 004A0C n t n to exit = 326 28      | a tile bank, several columns
|@ path 004A20 t t to exit = 208 17
|@ path 004A20 t n to exit = 236 20
|@ path 004A2C t t to exit = 164 14
|@ path 004A2C t n to exit = 192 17
|@ path 004A30 t t to exit = 152 13
|@ path 004A30 t n to exit = 180 16
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 004A32 1 ignored : the unused high byte of the bit number word
