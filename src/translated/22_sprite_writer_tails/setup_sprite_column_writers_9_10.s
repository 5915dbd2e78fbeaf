| setup_sprite_column_writers_9_10: reached through sprite_column_writer_table with D1 = the
| record's tile count, A0 = its tile data and the first block's video RAM address in the upper
| half of D5. It sets the registers of tile-column writers 9 and 10 (the three parts of the tile
| data, the block and word steps, the blocks to draw) and enters the writer's unrolled run 52
| bytes before its last tile step for every tile of a column beyond the first. Bit 0 of byte +15
| (horizontal flip) picks writer 10, which starts at the record's last block and works back.
| The writers' loop heads, which mask D5 to the block address and jump into the run, follow on
| at $0056F8 and $005A7C.

        .section .at_0056C2,"ax"
at_0056C2:
        movea.l %a0,%a1
|@ words 0056C2 2248
|@ cycles 0056C2 4
        adda.l  %d1,%a1
|@ words 0056C4 D3C1
|@ cycles 0056C4 6
        adda.l  %d1,%a1                         | A1: the bytes after the D1 tile words
|@ words 0056C6 D3C1
|@ cycles 0056C6 6
        movea.l %a1,%a2
|@ words 0056C8 2449
|@ cycles 0056C8 4
        adda.l  %d1,%a2                         | A2: the bytes read once every four tiles
|@ words 0056CA D5C1
|@ cycles 0056CA 6
|@ chosen 0056C2 10 : A1 = A0 + 2 x D1 and A2 = A1 + D1 as five two-byte register steps (26 cycles)
        move.l  #0x00010000,%d4                 | one video RAM word in the upper half
|@ words 0056CC 283C 0001 0000
|@ cycles 0056CC 12
        move.l  #0x00400000,%d0                 | one sprite block of 64 words
|@ words 0056D2 203C 0040 0000
|@ cycles 0056D2 12
        btst    #0,15(%a4)                      | horizontal flip: writer 10
|@ words 0056D8 082C 0000 000F
|@ cycles 0056D8 16
at_0056DE:
        bne.w   at_005A5A
|@ words 0056DE 6600 037A
|@ cycles 0056DE 10 t
|@ cycles 0056DE 12 n
        moveq   #0,%d7
|@ words 0056E2 7E00
|@ cycles 0056E2 4
        move.b  18(%a4),%d7                     | blocks - 1: the writer's countdown
|@ words 0056E4 1E2C 0012
|@ cycles 0056E4 12
        moveq   #0,%d3                          | the four-tile counter: fetch at the first tile
|@ words 0056E8 7600
|@ cycles 0056E8 4
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 0056EA 3C2C 0010
|@ cycles 0056EA 12
        mulu.w  #52,%d6                         | bytes of tile steps to skip
|@ words 0056EE CCFC 0034
|@ cycles 0056EE 42                             | the runtime's flat multiply
        lea     0x5a0c.w,%a3                    | writer 9's last tile step
|@ words 0056F2 47F8 5A0C
|@ cycles 0056F2 8
|@ chosen 0056F2 4 : LEA abs.w rather than MOVEA.W #imm (same length and time, same A3)
        suba.l  %d6,%a3                         | the landing point
|@ words 0056F6 97C6
|@ cycles 0056F6 6
at_0056F8:
        andi.l  #0xffc00000,%d5                 | writer 9's loop head: the block address
|@ words 0056F8 0285 FFC0 0000
|@ cycles 0056F8 14
        jmp     (%a3)
|@ words 0056FE 4ED3
|@ cycles 0056FE 8

        .section .at_005A5A,"ax"
at_005A5A:
        moveq   #0,%d7
|@ words 005A5A 7E00
|@ cycles 005A5A 4
        move.b  18(%a4),%d7                     | blocks - 1
|@ words 005A5C 1E2C 0012
|@ cycles 005A5C 12
at_005A60:
        beq.w   at_005A6C                       | one block: D5 is already at it
|@ words 005A60 6700 000A
|@ cycles 005A60 10 t
|@ cycles 005A60 12 n
        move.w  %d7,%d3
|@ words 005A64 3607
|@ cycles 005A64 4
        lsl.w   #6,%d3                          | blocks - 1, 64 words each
|@ words 005A66 ED4B
|@ cycles 005A66 18
        swap    %d3
|@ words 005A68 4843
|@ cycles 005A68 4
        add.l   %d3,%d5                         | the record's last block
|@ words 005A6A DA83
|@ cycles 005A6A 6
at_005A6C:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 005A6C 3C2C 0010
|@ cycles 005A6C 12
        mulu.w  #52,%d6
|@ words 005A70 CCFC 0034
|@ cycles 005A70 42                             | the runtime's flat multiply
        lea     0x5d90.w,%a3                    | writer 10's last tile step
|@ words 005A74 47F8 5D90
|@ cycles 005A74 8
|@ chosen 005A74 4 : LEA abs.w rather than MOVEA.W #imm (same length and time, same A3)
        suba.l  %d6,%a3
|@ words 005A78 97C6
|@ cycles 005A78 6
at_005A7A:
        moveq   #0,%d3
|@ words 005A7A 7600
|@ cycles 005A7A 4
at_005A7C:
        andi.l  #0xffc00000,%d5                 | writer 10's loop head
|@ words 005A7C 0285 FFC0 0000
|@ cycles 005A7C 14
        jmp     (%a3)
|@ words 005A82 4ED3
|@ cycles 005A82 8

|@ path 0056C2 n to exit = 188 18                | writer 9
|@ path 0056C2 t t to exit = 196 19              | writer 10, one block
|@ path 0056C2 t n to exit = 230 23              | writer 10, several blocks
|@ path 0056E2 to exit = 110 9                   | step 3 with step 4, after the not-taken branch
|@ path 005A6C to exit = 94 7                    | step 7 and the loop head
|@ path 0056F8 to exit = 22 2                    | writer 9's loop head alone
|@ path 005A7A to exit = 26 3                    | writer 10's first instruction and loop head
|@ path 005A7C to exit = 22 2                    | writer 10's loop head alone
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0056DA 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 005A67 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
