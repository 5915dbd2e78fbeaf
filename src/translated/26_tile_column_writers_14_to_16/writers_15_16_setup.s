| sprite_column_setup_15_16: reached through the column-writer table with D1 = the number of
| tile bytes, A0 = the sprite's tile data and the first sprite's tile-map address in the upper
| half of D5. The data starts with two header bytes: a tile-number nibble (ORed into bits 7-4
| of the record's attribute word when not 0) and the high byte of every tile word whose bank
| bit is clear. After the D1 tile bytes come a palette byte, added to the palette of
| sprite_word, and the flag bytes. It loads the registers of tile-column writers 15 and 16 and
| picks the writer by bit 0 of byte +15 (horizontal flip): writer 15 draws from the first sprite
| up, writer 16 from the last one down. Either way it ends in the writer's loop head, which
| masks D5 and jumps into the column's first tile step.

        .section .at_006AF0,"ax"
at_006AF0:
        move.b  (%a0)+,%d2                      | the tile-number nibble
|@ words 006AF0 1418
|@ cycles 006AF0 8
at_006AF2:
        beq.w   at_006AFC                       | 0: the record is left alone
|@ words 006AF2 6700 0008
|@ cycles 006AF2 10 t
|@ cycles 006AF2 12 n
at_006AF6:
        lsl.b   #4,%d2
|@ words 006AF6 E90A
|@ cycles 006AF6 14
at_006AF8:
        or.b    %d2,15(%a4)                     | into tile-number bits 19-16 of the attribute word
|@ words 006AF8 852C 000F
|@ cycles 006AF8 16
at_006AFC:
        move.b  (%a0)+,%d2                      | the bank byte: high byte of the tile words
|@ words 006AFC 1418
|@ cycles 006AFC 8
at_006AFE:
        lsl.w   #8,%d2
|@ words 006AFE E14A
|@ cycles 006AFE 22
at_006B00:
        movea.l %a0,%a2
|@ words 006B00 2448
|@ cycles 006B00 4
at_006B02:
        adda.l  %d1,%a2                         | past the tile bytes: the palette byte
|@ words 006B02 D5C1
|@ cycles 006B02 6
at_006B04:
        move.w  14(%a4),-170(%a5)               | sprite_word := the record's attribute word
|@ words 006B04 3B6C 000E FF56
|@ cycles 006B04 20
at_006B0A:
        move.b  (%a2)+,%d4                      | A2 is left at the first flag byte
|@ words 006B0A 181A
|@ cycles 006B0A 8
at_006B0C:
        add.b   %d4,-170(%a5)                   | onto the palette byte, the carry lost
|@ words 006B0C D92D FF56
|@ cycles 006B0C 16
at_006B10:
        move.w  -170(%a5),%d4                   | the writers' attribute template
|@ words 006B10 382D FF56
|@ cycles 006B10 12
at_006B14:
        move.l  #0x00010000,%d0                 | one video RAM word in the upper half
|@ words 006B14 203C 0001 0000
|@ cycles 006B14 12
at_006B1A:
        btst    #0,15(%a4)                      | horizontal flip: writer 16
|@ words 006B1A 082C 0000 000F
|@ cycles 006B1A 16
at_006B20:
        bne.w   0x6e00
|@ words 006B20 6600 02DE
|@ cycles 006B20 10 t
|@ cycles 006B20 12 n
at_006B24:
        moveq   #0,%d7
|@ words 006B24 7E00
|@ cycles 006B24 4
at_006B26:
        move.b  18(%a4),%d7                     | columns - 1: writer 15's countdown
|@ words 006B26 1E2C 0012
|@ cycles 006B26 12
at_006B2A:
        moveq   #0,%d3                          | the four-tile counter: fetch at the first tile
|@ words 006B2A 7600
|@ cycles 006B2A 4
at_006B2C:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 006B2C 3C2C 0010
|@ cycles 006B2C 12
at_006B30:
        mulu.w  #42,%d6                         | bytes of tile steps to go back
|@ words 006B30 CCFC 002A
|@ cycles 006B30 42
at_006B34:
        lea     (0x6db8-0x6b36,%pc),%a3         | writer 15's last tile step
|@ words 006B34 47FA 0282
|@ cycles 006B34 8
|@ chosen 006B34 4 : A3 := $6DB8 as a PC-relative LEA like writer 14's set-up; LEA $6DB8.W,A3 and MOVEA.W #$6DB8,A3 are as long and as fast
at_006B38:
        suba.l  %d6,%a3                         | the column's first tile step
|@ words 006B38 97C6
|@ cycles 006B38 6

| Writer 16's set-up is at $006E00 (tile_column_writer_16.s).

| Whole passes to the jump into the writer: nibble byte 0, then not 0.
|@ path 006AF0 t n to exit = 264 22             | writer 15
|@ path 006AF0 n n to exit = 296 24
|@ path 006AF0 t t t to exit = 272 23           | writer 16, one column
|@ path 006AF0 n t t to exit = 304 25
|@ path 006AF0 t t n to exit = 306 27           | writer 16, several columns
|@ path 006AF0 n t n to exit = 338 29
| The passes of the later entries.
|@ path 006B00 n to exit = 216 18
|@ path 006B02 n to exit = 212 17
|@ path 006B04 n to exit = 206 16
|@ path 006B10 n to exit = 162 13
|@ path 006B10 t n to exit = 204 18
| The runs that the routines count together.
|@ path 006AF2 n to 006AFC = 42 3               | BEQ.W not taken, LSL.B, OR.B
|@ path 006AFE to 006B0A = 52 4
|@ path 006B00 to 006B0A = 30 3
|@ path 006B02 to 006B0A = 26 2
|@ path 006B14 to 006B20 = 28 2
|@ path 006B20 n to 006B2A = 28 3
|@ path 006B20 t to 006E06 = 26 3
|@ path 006B2A to 006B30 = 16 2
|@ path 006B30 to 006B3A = 56 3                 | MULU.W, LEA, SUBA.L
|@ path 006B30 to exit = 78 5
|@ path 006E06 n to 006E0E = 34 3
|@ path 006E06 n to 006E12 = 44 5
|@ path 006E0E to 006E12 = 10 2
|@ path 006E16 to 006E20 = 56 3
|@ path 006E16 to exit = 82 6
|@ path 006E00 t to exit = 120 10               | writer 16's set-up alone
|@ path 006E00 n to exit = 154 14
|@ path 006E10 to 006E16 = 18 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 006B1C 1 ignored : the unused high byte of the bit number word
