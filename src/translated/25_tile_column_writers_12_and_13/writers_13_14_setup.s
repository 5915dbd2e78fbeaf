| writers_13_14_setup: the common entry of tile-column writers 13 and 14, reached through the
| set-up table with A0 = the group's tile data, D1 = its tile count, A4 = the sprite group and
| the first sprite's video RAM address in the upper half of D5. The tile-number words are
| followed by the group's palette byte and then the tile flag bytes: A2 is left at the first
| flag byte. The palette byte is added to the high byte of the group's attribute word, through
| sprite_word, and the result becomes the attribute template in D2. Bit 0 of byte +15 (the
| horizontal flip) chooses the writer: clear, writer 13 from the first sprite on; set, writer 14
| from the run's last sprite back, so its path first moves D5 on by 64 words per extra column.
| Either path computes the first tile step of every column (42 bytes per step before the last)
| and falls into the writer's loop head, which masks D5 to the sprite's tile entry 0 and jumps.

        .section .at_006508,"ax"
at_006508:
        movea.l %a0,%a2
|@ words 006508 2448
|@ cycles 006508 4
at_00650A:
        adda.l  %d1,%a2
|@ words 00650A D5C1
|@ cycles 00650A 6
at_00650C:
        adda.l  %d1,%a2                         | past the tile-number words: the palette byte
|@ words 00650C D5C1
|@ cycles 00650C 6
at_00650E:
        move.l  #0x00010000,%d4                 | one video RAM word in the upper half
|@ words 00650E 283C 0001 0000
|@ cycles 00650E 12
|@ inside 006510 00650E
|@ decode 006510 "ORI.B #$00,D1" 8
|@ inside 006512 00650E
|@ decode 006512 "ORI.B #$3C,D0" 8
at_006514:
        move.l  #0x00400000,%d0                 | one sprite: 64 video RAM words
|@ words 006514 203C 0040 0000
|@ cycles 006514 12
|@ inside 006516 006514
|@ decode 006516 "ORI.W #$0000,D0" 8
at_00651A:
        move.w  14(%a4),-170(%a5)               | sprite_word := the group's attribute word
|@ words 00651A 3B6C 000E FF56
|@ cycles 00651A 20
at_006520:
        move.b  (%a2)+,%d2                      | the group's palette byte
|@ words 006520 141A
|@ cycles 006520 8
at_006522:
        add.b   %d2,-170(%a5)                   | onto the palette (high) byte of sprite_word
|@ words 006522 D52D FF56
|@ cycles 006522 16
at_006526:
        move.w  -170(%a5),%d2                   | the attribute template
|@ words 006526 342D FF56
|@ cycles 006526 12
at_00652A:
        btst    #0,15(%a4)                      | horizontally flipped?
|@ words 00652A 082C 0000 000F
|@ cycles 00652A 16
at_006530:
        bne.w   at_00680C                       | yes: writer 14
|@ words 006530 6600 02DA
|@ cycles 006530 10 t
|@ cycles 006530 12 n
at_006534:
        moveq   #0,%d7
|@ words 006534 7E00
|@ cycles 006534 4
at_006536:
        move.b  18(%a4),%d7                     | columns - 1, the writer's DBRA count
|@ words 006536 1E2C 0012
|@ cycles 006536 12
at_00653A:
        moveq   #0,%d3                          | the first tile loads a flag byte
|@ words 00653A 7600
|@ cycles 00653A 4
at_00653C:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 00653C 3C2C 0010
|@ cycles 00653C 12
at_006540:
        mulu.w  #42,%d6                         | one 42-byte tile step per extra tile
|@ words 006540 CCFC 002A
|@ cycles 006540 42
at_006544:
        .word   0x47fa, 0x0282                  | LEA to writer 13's last tile step
|@ words 006544 47FA 0282
|@ decode 006544 "LEA $282(PC),A3"
|@ cycles 006544 8
at_006548:
        suba.l  %d6,%a3                         | every column starts this many steps earlier
|@ words 006548 97C6
|@ cycles 006548 6
|@ path 006508 to 006530 = 112 10               | the common part up to the BNE.W
|@ path 006508 n to exit = 234 20                | writer 13, through its loop head
|@ path 006508 t t to exit = 242 21              | writer 14, one column
|@ path 006508 t n to exit = 276 25              | writer 14, more columns
|@ path 00650A n to exit = 230 19
|@ path 00650A t t to exit = 238 20
|@ path 00650A t n to exit = 272 24
|@ path 00650E n to exit = 218 17
|@ path 00650E t t to exit = 226 18
|@ path 00650E t n to exit = 260 22
|@ path 006510 n to exit = 214 17
|@ path 006510 t t to exit = 222 18
|@ path 006510 t n to exit = 256 22
|@ path 006512 n to exit = 210 17
|@ path 006512 t t to exit = 218 18
|@ path 006512 t n to exit = 252 22
|@ path 006520 n to exit = 174 14
|@ path 006520 t t to exit = 182 15
|@ path 006520 t n to exit = 216 19
|@ path 006540 to exit = 78 5

| The writer-13 path falls into writer 13's loop head at $00654A.

| Writer 14's path: after writer 13's last instruction, before writer 14's loop head.
        .section .at_00680C,"ax"
at_00680C:
        moveq   #0,%d7
|@ words 00680C 7E00
|@ cycles 00680C 4
at_00680E:
        move.b  18(%a4),%d7                     | columns - 1
|@ words 00680E 1E2C 0012
|@ cycles 00680E 12
at_006812:
        beq.w   at_00681E                       | one column: it is also the last sprite
|@ words 006812 6700 000A
|@ cycles 006812 10 t
|@ cycles 006812 12 n
at_006816:
        move.w  %d7,%d3
|@ words 006816 3607
|@ cycles 006816 4
at_006818:
        lsl.w   #6,%d3                          | 64 words per extra column
|@ words 006818 ED4B
|@ cycles 006818 18
at_00681A:
        swap    %d3                             | into the upper half (D3's upper half comes down)
|@ words 00681A 4843
|@ cycles 00681A 4
at_00681C:
        add.l   %d3,%d5                         | the run's last sprite
|@ words 00681C DA83
|@ cycles 00681C 6
at_00681E:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 00681E 3C2C 0010
|@ cycles 00681E 12
at_006822:
        mulu.w  #42,%d6
|@ words 006822 CCFC 002A
|@ cycles 006822 42
|@ inside 006824 006822
|@ decode 006824 "ORI.B #$FA,$284(A2)" 20
at_006826:
        .word   0x47fa, 0x0284                  | LEA to writer 14's last tile step
|@ words 006826 47FA 0284
|@ decode 006826 "LEA $284(PC),A3"
|@ cycles 006826 8
at_00682A:
        suba.l  %d6,%a3
|@ words 00682A 97C6
|@ cycles 00682A 6
at_00682C:
        moveq   #0,%d3                          | the first tile loads a flag byte
|@ words 00682C 7600
|@ cycles 00682C 4
| Writer 14's loop head, the same two instructions as writer 13's.
| Writer 14's loop head follows at $00682E (sprite_column_writer_14.s).
|@ path 00680C t to exit = 120 10                | from the BNE.W's target, one column
|@ path 00680C n to exit = 154 14
|@ path 006822 to exit = 82 6
|@ path 006824 to exit = 52 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00652C 1 ignored : the unused high byte of the bit number word
