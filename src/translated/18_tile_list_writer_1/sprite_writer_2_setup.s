| sprite_writer_2_setup: writer 2 draws a horizontally mirrored record from its last column to
| its first, so D5 moves from the first column's tile list to the last one's (64 words a
| column), D3 (the scratch register for that) is cleared as the flag-byte counter, and A3 gets
| the first step of every column, 46 bytes a step back from writer 2's sixteenth step. Writer
| 2's column head follows: it aligns D5, sets the video address and jumps into the steps.

        .section .at_003BA8,"ax"
at_003BA8:
        moveq   #0,%d7
|@ words 003BA8 7E00
|@ cycles 003BA8 4
at_003BAA:
        move.b  18(%a4),%d7                     | c: columns after the first
|@ words 003BAA 1E2C 0012
|@ cycles 003BAA 12
at_003BAE:
        beq.w   at_003BB8                       | one column: it is also the last
|@ words 003BAE 6700 0008
|@ path 003BAE t to 003BB8 = 10 1
|@ cycles 003BAE 10 t
|@ cycles 003BAE 12 n
at_003BB2:
        move.w  %d7,%d3
|@ words 003BB2 3607
|@ cycles 003BB2 4
at_003BB4:
        lsl.w   #6,%d3                          | 64 words a column
|@ words 003BB4 ED4B
|@ cycles 003BB4 18
at_003BB6:
        add.w   %d3,%d5                         | the last column's tile list
|@ words 003BB6 DA43
|@ cycles 003BB6 4
at_003BB8:
        move.w  16(%a4),%d6                     | w: tiles per column - 1
|@ words 003BB8 3C2C 0010
|@ cycles 003BB8 12
at_003BBC:
        mulu.w  #0x2e,%d6                       | 46 bytes a step
|@ words 003BBC CCFC 002E
|@ cycles 003BBC 42
at_003BC0:
        lea     (0x3e84-0x3bc2,%pc),%a3         | writer 2's sixteenth step
|@ words 003BC0 47FA 02C2
|@ cycles 003BC0 8
at_003BC4:
        suba.l  %d6,%a3                         | back w steps
|@ words 003BC4 97C6
|@ cycles 003BC4 6
at_003BC6:
        moveq   #0,%d3                          | the first step loads a flag byte
|@ words 003BC6 7600
|@ cycles 003BC6 4
| Writer 2's column head, also reached from its column loop for each further column.
at_003BC8:
        andi.w  #0xffc0,%d5                     | the start of the column's tile list
|@ words 003BC8 0245 FFC0
|@ cycles 003BC8 8
at_003BCC:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 003BCC 3D45 FFFE
|@ cycles 003BCC 12
at_003BD0:
        jmp     (%a3)                           | into writer 2's steps
|@ words 003BD0 4ED3
|@ cycles 003BD0 8
|@ path 003BC8 to exit = 28 3

| The runs of the set-up: one column (BEQ.W taken) and more.
|@ path 003BA8 to 003BAE = 16 2
|@ path 003BAE t to 003BBC = 22 2
|@ path 003BAE n to 003BB8 = 38 4
|@ path 003BB8 to 003BBC = 12 1
|@ path 003BBC to 003BD0 = 80 6
|@ path 003BD0 to exit = 8 1
|@ path 003BA8 t to exit = 126 11
|@ path 003BA8 n to exit = 154 14

| Inside the MOVE.W 16(A4),D6: its displacement, the MULU's words and the LEA's words taken
| as two ORI.Bs, then the set-up from the SUBA.L.
|@ inside 003BBA 003BB8
|@ decode 003BBA "ORI.B #$FC,(A0)"
|@ cycles 003BBA 16
|@ inside 003BBE 003BBC
|@ decode 003BBE "ORI.B #$FA,$02C2(A6)"
|@ cycles 003BBE 20
|@ path 003BBA to 003BBE = 16 1
|@ path 003BBE to 003BC4 = 20 1
|@ path 003BC4 to 003BD0 = 30 4
|@ path 003BBA to exit = 74 7

| The writer 2 paths of sprite_writer_1_2_select: one column, and more than one.
|@ path 003884 t t to exit = 178 18
|@ path 003884 t n to exit = 206 21
|@ path 00388C t t to exit = 158 14
|@ path 00388C t n to exit = 186 17
|@ path 003894 t to 003BAE = 26 3
|@ path 003894 t t to exit = 136 12
|@ path 003894 t n to exit = 164 15
