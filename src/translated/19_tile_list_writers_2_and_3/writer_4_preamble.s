| sprite_writer_4's set-up and column head. Writer 4 draws a horizontally mirrored record from
| its last sprite back to its first: D7 takes the columns after the first, D5 moves from the
| first sprite's tile list to the last one's (64 words a sprite), A3 gets the step that leaves
| the column's tiles (48 bytes a step back from the sixteenth) and D3 is cleared so that the
| first step loads a bit-pair byte. The column head, also where the loop end comes back for each
| further column, aligns D5 to its tile list, points VRAM_ADDRESS there and jumps into the steps.

        .section .at_004210,"ax"
at_004210:
        moveq   #0,%d7
|@ words 004210 7E00
|@ cycles 004210 4
at_004212:
        move.b  18(%a4),%d7                     | c: columns after the first
|@ words 004212 1E2C 0012
|@ cycles 004212 12
at_004216:
        beq.w   at_004220                       | one column: it is also the last
|@ words 004216 6700 0008
|@ cycles 004216 10 t
|@ cycles 004216 12 n
at_00421A:
        move.w  %d7,%d3
|@ words 00421A 3607
|@ cycles 00421A 4
at_00421C:
        lsl.w   #6,%d3                          | 64 words a sprite
|@ words 00421C ED4B
|@ cycles 00421C 18
at_00421E:
        add.w   %d3,%d5                         | the last sprite's tile list
|@ words 00421E DA43
|@ cycles 00421E 4
at_004220:
        move.w  16(%a4),%d6                     | w: tiles per column - 1
|@ words 004220 3C2C 0010
|@ cycles 004220 12
at_004224:
        mulu.w  #48,%d6                         | 48 bytes a step
|@ words 004224 CCFC 0030
|@ cycles 004224 42                             | the flat multiply of the runtime
at_004228:
        lea     (0x450a-0x422a,%pc),%a3         | the sixteenth step
|@ words 004228 47FA 02E0
|@ cycles 004228 8
at_00422C:
        suba.l  %d6,%a3                         | back w steps
|@ words 00422C 97C6
|@ cycles 00422C 6
at_00422E:
        moveq   #0,%d3                          | the first step loads a bit-pair byte
|@ words 00422E 7600
|@ cycles 00422E 4
| The column head.
at_004230:
        andi.w  #0xffc0,%d5                     | the start of the sprite's tile list
|@ words 004230 0245 FFC0
|@ cycles 004230 8
at_004234:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 004234 3D45 FFFE
|@ cycles 004234 12
at_004238:
        jmp     (%a3)                           | into the steps
|@ words 004238 4ED3
|@ cycles 004238 8

| The runs to the jump into the steps, from each entry; the set-up from its start with one column
| (BEQ.W taken) and with more.
|@ path 004210 to 004216 = 16 2
|@ path 004216 t to 004220 = 10 1
|@ path 004216 n to 004220 = 38 4
|@ path 004220 to 004224 = 12 1
|@ path 004224 to 004238 = 80 6
|@ path 004238 to exit = 8 1
|@ path 004210 t to exit = 126 11
|@ path 004210 n to exit = 154 14
|@ path 004220 to exit = 100 8
|@ path 004224 to exit = 88 7
|@ path 004228 to exit = 46 6
|@ path 00422C to exit = 38 5
|@ path 00422E to exit = 32 4
|@ path 004230 to exit = 28 3

| Inside the MOVE.W 16(A4),D6: its displacement, the MULU's immediate and the LEA's words taken
| as two ORI.Bs, then the set-up from the SUBA.L with A3 and D6 as found.
|@ inside 004222 004220
|@ decode 004222 "ORI.B #$FC,(A0)"
|@ cycles 004222 16
|@ inside 004226 004224
|@ decode 004226 "ORI.B #$FA,-$20(A0,D0.W)"
|@ cycles 004226 22
|@ path 004222 to 004226 = 16 1
|@ path 004226 to 00422C = 22 1
|@ path 004222 to exit = 76 7
