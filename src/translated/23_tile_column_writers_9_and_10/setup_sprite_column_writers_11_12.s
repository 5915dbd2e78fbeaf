| setup_sprite_column_writers_11_12: reached through the writer table with A0 = the piece's data,
| D1 = its tile count and the first sprite's video RAM address in the upper half of D5. The data
| starts with two header bytes: the low nibble of the first is ORed into the attribute flags
| (byte +15, above the flip bits), the second becomes the high byte of every tile word (D2).
| One tile byte, one attribute byte per tile and the mask bytes follow. The set-up points A1 and
| A2 at the attribute and mask bytes, loads the step constants and counters, and enters writer 11
| (left to right) or, for a horizontally flipped piece, writer 12 (right to left, from the last
| sprite of the run) through that writer's loop head, 52 bytes before its last tile step for
| every tile of a column beyond the first.

        .section .at_005DDE,"ax"
at_005DDE:
        move.b  (%a0)+,%d2                      | header byte 1: flags for byte +15
|@ words 005DDE 1418
|@ cycles 005DDE 8
at_005DE0:
        beq.w   at_005DEA
|@ words 005DE0 6700 0008
|@ cycles 005DE0 10 t
|@ cycles 005DE0 12 n
at_005DE4:
        lsl.b   #4,%d2                          | its low nibble into bits 4-7
|@ words 005DE4 E90A
|@ cycles 005DE4 14
at_005DE6:
        or.b    %d2,15(%a4)                     | the flip bits stay: the writer is chosen below
|@ words 005DE6 852C 000F
|@ cycles 005DE6 16
at_005DEA:
        move.b  (%a0)+,%d2                      | header byte 2: the tile words' high byte
|@ words 005DEA 1418
|@ cycles 005DEA 8
at_005DEC:
        lsl.w   #8,%d2
|@ words 005DEC E14A
|@ cycles 005DEC 22
at_005DEE:
        movea.l %a0,%a1
|@ words 005DEE 2248
|@ cycles 005DEE 4
at_005DF0:
        adda.l  %d1,%a1                         | A1: one attribute byte per tile
|@ words 005DF0 D3C1
|@ cycles 005DF0 6
at_005DF2:
        movea.l %a1,%a2
|@ words 005DF2 2449
|@ cycles 005DF2 4
at_005DF4:
        adda.l  %d1,%a2                         | A2: the mask bytes
|@ words 005DF4 D5C1
|@ cycles 005DF4 6
at_005DF6:
        move.l  #0x00010000,%d4                 | one video RAM word in the upper half
|@ words 005DF6 283C 0001 0000
|@ cycles 005DF6 12
at_005DFC:
        move.l  #0x00400000,%d0                 | one sprite list of 64 words
|@ words 005DFC 203C 0040 0000
|@ cycles 005DFC 12
at_005E02:
        btst    #0,15(%a4)                      | horizontal flip: writer 12
|@ words 005E02 082C 0000 000F
|@ cycles 005E02 16
|@ inside 005E04 005E02
|@ decode 005E04 "ORI.B #$0F,D0"
|@ cycles 005E04 8
at_005E08:
        bne.w   at_006184
|@ words 005E08 6600 037A
|@ cycles 005E08 10 t
|@ cycles 005E08 12 n
at_005E0C:
        moveq   #0,%d7
|@ words 005E0C 7E00
|@ cycles 005E0C 4
at_005E0E:
        move.b  18(%a4),%d7                     | columns - 1: the writer's countdown
|@ words 005E0E 1E2C 0012
|@ cycles 005E0E 12
at_005E12:
        moveq   #0,%d3                          | the first tile step loads a mask byte
|@ words 005E12 7600
|@ cycles 005E12 4
at_005E14:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 005E14 3C2C 0010
|@ cycles 005E14 12
at_005E18:
        mulu.w  #52,%d6                         | bytes of tile steps to skip
|@ words 005E18 CCFC 0034
|@ cycles 005E18 42                             | the runtime's flat multiply
at_005E1C:
        lea     0x6136.w,%a3                    | writer 11's last tile step
|@ words 005E1C 47F8 6136
|@ cycles 005E1C 8
|@ chosen 005E1C 4 : LEA abs.w as in the set-up of writers 9 and 10 (MOVEA.W #imm or a PC-relative LEA are as long and as fast)
at_005E20:
        suba.l  %d6,%a3                         | the landing point
|@ words 005E20 97C6
|@ cycles 005E20 6
| Writer 11's loop head follows at $005E22 (sprite_column_writer_11.s).

| Writer 12's branch, after writer 11's final RTS, running on into writer 12's loop head.
        .section .at_006184,"ax"
at_006184:
        moveq   #0,%d7
|@ words 006184 7E00
|@ cycles 006184 4
at_006186:
        move.b  18(%a4),%d7                     | columns - 1
|@ words 006186 1E2C 0012
|@ cycles 006186 12
at_00618A:
        beq.w   at_006196                       | one column: D5 is already at its sprite
|@ words 00618A 6700 000A
|@ cycles 00618A 10 t
|@ cycles 00618A 12 n
at_00618E:
        move.w  %d7,%d3
|@ words 00618E 3607
|@ cycles 00618E 4
at_006190:
        lsl.w   #6,%d3                          | columns - 1, 64 words each
|@ words 006190 ED4B
|@ cycles 006190 18
at_006192:
        swap    %d3
|@ words 006192 4843
|@ cycles 006192 4
at_006194:
        add.l   %d3,%d5                         | the run's last sprite
|@ words 006194 DA83
|@ cycles 006194 6
at_006196:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 006196 3C2C 0010
|@ cycles 006196 12
at_00619A:
        mulu.w  #52,%d6
|@ words 00619A CCFC 0034
|@ cycles 00619A 42                             | the runtime's flat multiply
at_00619E:
        lea     0x64ba.w,%a3                    | writer 12's last tile step
|@ words 00619E 47F8 64BA
|@ cycles 00619E 8
|@ chosen 00619E 4 : LEA abs.w as in the set-up of writers 9 and 10 (MOVEA.W #imm or a PC-relative LEA are as long and as fast)
at_0061A2:
        suba.l  %d6,%a3
|@ words 0061A2 97C6
|@ cycles 0061A2 6
at_0061A4:
        moveq   #0,%d3                          | the first tile step loads a mask byte
|@ words 0061A4 7600
|@ cycles 0061A4 4
at_0061A6:
        andi.l  #0xffc00000,%d5                 | writer 12's loop head
|@ words 0061A6 0285 FFC0 0000
|@ cycles 0061A6 14
at_0061AC:
        jmp     (%a3)
|@ words 0061AC 4ED3
|@ cycles 0061AC 8

| Groups and totals from each entry.
|@ path 005DDE t to 005DEA = 18 2
|@ path 005DE0 n to 005DEA = 42 3
|@ path 005DEA to 005E08 = 90 9
|@ path 005E08 n to 005E12 = 28 3
|@ path 005E12 to 005E18 = 16 2
|@ path 005E18 to exit = 78 5
|@ path 005E08 t to 006186 = 14 2
|@ path 005E08 t to 00618A = 26 3
|@ path 00618A n to 006196 = 44 5
|@ path 006196 to 00619A = 12 1
|@ path 00619A to exit = 82 6
|@ path 005DDE t n to exit = 230 21             | writer 11, header byte 1 zero
|@ path 005DDE n n to exit = 262 23             | writer 11, header byte 1 not zero
|@ path 005DDE t t t to exit = 238 22           | writer 12, one column
|@ path 005DDE t t n to exit = 272 26           | writer 12, several columns
|@ path 005DDE n t t to exit = 270 24
|@ path 005DDE n t n to exit = 304 28
|@ path 005E04 t to 00618A = 34 4               | ORI.B #$0F,D0: writer 12 always
|@ path 005E04 t t to exit = 138 12
|@ path 005E04 t n to exit = 172 16
