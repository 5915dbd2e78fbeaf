| The mirrored record's way from writer 1's preparation into writer 2: D7 gets the columns
| left, D5 moves from the first column's tile map to the last one's (writer 2 draws the columns
| from the last to the first), A3 gets writer 2's first step for the column height, D3 is
| cleared so that the first step loads a flip-bit byte, and writer 2's column start points the
| video RAM at the column and jumps into its steps. D4 is left as the caller had it.

        .section .at_003BA8,"ax"
at_003BA8:
        moveq   #0,%d7
|@ words 003BA8 7E00
|@ cycles 003BA8 4
at_003BAA:
        move.b  18(%a4),%d7                     | columns - 1
|@ words 003BAA 1E2C 0012
|@ cycles 003BAA 12
at_003BAE:
        beq.w   at_003BB8                       | one column: it is also the last
|@ words 003BAE 6700 0008
|@ cycles 003BAE 10 t
|@ cycles 003BAE 12 n
at_003BB2:
        move.w  %d7,%d3
|@ words 003BB2 3607
|@ cycles 003BB2 4
at_003BB4:
        lsl.w   #6,%d3                          | 64 words a tile map
|@ words 003BB4 ED4B
|@ cycles 003BB4 18
at_003BB6:
        add.w   %d3,%d5                         | the last column's tile map
|@ words 003BB6 DA43
|@ cycles 003BB6 4
at_003BB8:
        move.w  16(%a4),%d6                     | tiles per column - 1
|@ words 003BB8 3C2C 0010
|@ cycles 003BB8 12
at_003BBC:
        mulu.w  #0x2e,%d6                       | 46 bytes a step
|@ words 003BBC CCFC 002E
|@ cycles 003BBC 42
at_003BC0:
        lea     (0x3e84-0x3bc2,%pc),%a3         | writer 2's last step
|@ words 003BC0 47FA 02C2
|@ cycles 003BC0 8
at_003BC4:
        suba.l  %d6,%a3
|@ words 003BC4 97C6
|@ cycles 003BC4 6
at_003BC6:
        moveq   #0,%d3                          | the first step loads a flip-bit byte
|@ words 003BC6 7600
|@ cycles 003BC6 4
| Writer 2's column start.
at_003BC8:
        andi.w  #0xffc0,%d5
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

|@ path 003BA8 t to exit = 126 11
|@ path 003BA8 n to exit = 154 14

| The preparation's runs that take the mirrored path: from the BNE.W that chooses it and from
| the preparation's first instruction, with one column (the BEQ.W taken) and with more.
|@ path 003894 t t to exit = 136 12
|@ path 003894 t n to exit = 164 15
|@ path 003884 t t to exit = 178 18
|@ path 003884 t n to exit = 206 21
