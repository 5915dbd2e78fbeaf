| tile_list_writer_1, its set-up: the palette-offset bytes follow the T tile words and the
| bit-pair bytes follow them; a horizontally flipped node goes to writer 2. Otherwise the column
| counter, the bit-pair counter, the step between tile maps and the first step of every column
| pass are set, and the column pass head points the video RAM at the column's tile map and
| jumps into the unrolled tile steps (46 bytes a step, the sixteenth at $003B6E), so that a
| column of R + 1 rows runs the last R + 1 steps.

        .section .at_003884,"ax"
at_003884:
        movea.l %a0,%a1
|@ words 003884 2248
|@ cycles 003884 4
|@ path 003884 to 00388C = 20 4                   | A1 := A0 + 2 x D1, A2 := A1
|@ path 003884 n to 0038A8 = 94 12
at_003886:
        adda.l  %d1,%a1
|@ words 003886 D3C1
|@ cycles 003886 6
at_003888:
        adda.l  %d1,%a1                         | A1: the palette offsets
|@ words 003888 D3C1
|@ cycles 003888 6
at_00388A:
        movea.l %a1,%a2
|@ words 00388A 2449
|@ cycles 00388A 4
at_00388C:
        adda.l  %d1,%a2                         | A2: the bit pairs
|@ words 00388C D5C1
|@ cycles 00388C 6
|@ path 00388C n to exit = 158 14
at_00388E:
        btst    #0,15(%a4)                      | horizontally flipped?
|@ words 00388E 082C 0000 000F
|@ cycles 00388E 16
at_003894:
        bne.w   0x3ba8                          | writer 2
|@ words 003894 6600 0312
|@ cycles 003894 10 t
|@ cycles 003894 12 n
|@ path 003894 n to 00389E = 28 3
|@ inside 003896 003894
|@ decode 003896 "BTST D1,(A2)"
|@ cycles 003896 8
|@ path 003896 to 003898 = 8 1
|@ path 003898 to 00389E = 16 2
|@ path 003896 to exit = 132 12
at_003898:
        moveq   #0,%d7
|@ words 003898 7E00
|@ cycles 003898 4
|@ path 003898 to exit = 124 11
at_00389A:
        move.b  18(%a4),%d7                     | columns - 1, counted down by the column end
|@ words 00389A 1E2C 0012
|@ words 00389C 0012 7600
|@ inside 00389C 00389A
|@ decode 00389C "ORI.B #$00,(A2)"
|@ cycles 00389C 16
|@ path 00389C to 0038A0 = 16 1
|@ path 00389C to exit = 120 9                    | always the writer-1 way, D3 and D7 as found
|@ cycles 00389A 12
at_00389E:
        moveq   #0,%d3                          | the first step loads a bit-pair byte
|@ words 00389E 7600
|@ path 00389E to 0038A8 = 24 3
|@ cycles 00389E 4
at_0038A0:
        move.w  #0x0040,%d4                     | words between two sprites' tile maps
|@ words 0038A0 383C 0040
|@ cycles 0038A0 8
|@ path 0038A0 to 0038A8 = 20 2
|@ path 0038A0 to exit = 104 8
|@ inside 0038A2 0038A0
|@ decode 0038A2 "ORI.W #$3C2C,D0"
|@ cycles 0038A2 8
|@ path 0038A2 to 0038AA = 24 2
|@ path 0038A2 to exit = 78 7
at_0038A4:
        move.w  16(%a4),%d6                     | R, rows - 1
|@ words 0038A4 3C2C 0010
|@ words 0038A6 0010 CCFC
|@ path 0038A6 to 0038AA = 16 1
|@ path 0038A6 to exit = 70 6                     | A3 - D6 as found
|@ cycles 0038A4 12
|@ inside 0038A6 0038A4
|@ decode 0038A6 "ORI.B #$FC,(A0)"
|@ cycles 0038A6 16
at_0038A8:
        mulu.w  #0x2e,%d6                       | 46 bytes a step
|@ words 0038A8 CCFC 002E
|@ words 0038AA 002E 47FA 02C0
|@ cycles 0038A8 42
|@ path 0038A8 to 0038BA = 76 5
|@ inside 0038AA 0038A8
|@ decode 0038AA "ORI.B #$FA,$02C0(A6)"
|@ cycles 0038AA 20
|@ path 0038AA to 0038B0 = 20 1
|@ path 0038AA to exit = 54 5
at_0038AC:
        lea     (0x3b6e-0x38ae,%pc),%a3         | the last step
|@ words 0038AC 47FA 02C0
|@ cycles 0038AC 8
at_0038B0:
        suba.l  %d6,%a3                         | back R steps
|@ words 0038B0 97C6
|@ cycles 0038B0 6
|@ path 0038B0 to 0038BA = 26 3
| The column pass head, also reached from the column end for each further column.
at_0038B2:
        andi.w  #0xffc0,%d5                     | the start of the column's tile map
|@ words 0038B2 0245 FFC0
|@ cycles 0038B2 8
at_0038B6:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 0038B6 3D45 FFFE
|@ cycles 0038B6 12
at_0038BA:
        jmp     (%a3)                           | into the tile steps
|@ words 0038BA 4ED3
|@ cycles 0038BA 8

| The stretches of the set-up.
|@ path 003884 to 003894 = 42 6
|@ path 003898 to 0038A4 = 28 4
|@ path 0038A4 to 0038BA = 88 6
|@ path 0038BA to exit = 8 1
|@ path 003884 n to exit = 178 18
|@ path 003884 t to 003BA8 = 52 7
|@ path 0038B2 to exit = 28 3

| The natives entered inside the set-up.
|@ path 00389A to exit = 120 10
|@ path 0038A4 to exit = 96 7
|@ path 0038AC to exit = 42 5
|@ path 0038B6 to exit = 20 2
|@ path 003894 n to exit = 136 12
|@ path 00389E to exit = 108 9
|@ path 0038A8 to exit = 84 6
|@ path 0038B0 to exit = 34 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 003890 1 ignored : the unused high byte of the bit number word
