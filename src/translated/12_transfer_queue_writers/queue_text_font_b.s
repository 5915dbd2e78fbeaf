| queue_text_font_b: appends one record of large-font text to the video-RAM transfer queue, each
| character a square of four tiles looked up in font_b_char_map ($001FE6, four bytes a
| character: upper left, upper right, lower left, lower right, indexed by the character minus
| $20 modulo 256).
| In: D0 bits 15-8 the attribute (the tile bank $03 is ORed in), D1.w 2 x characters per line - 1,
| D2.w 2 x lines - 1, D3.w VRAM address, A0 the string (lines x characters bytes, no end mark),
| A5 = $108000. Every line is read twice: once for the upper tiles, once for the lower ones.
| Out: A0 past the string, A1 at the terminating $FFFF, D1.w halved, D2.w and D3.w $FFFF, D4 the
| last map offset, D0's low byte the last lower-right tile, A2 kept. The offset counts the header
| and every tile word as it is stored, so a budget exit at any of the three loop heads leaves the
| queue consistent.

        .section .at_00174E,"ax"
at_00174E:                                      | queue_text_font_b
        ori.w   #0x0300,%d0                     | tile bank $300-$3FF
|@ words 00174E 0040 0300
|@ cycles 00174E 8
at_001752:
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 001752 43ED C1DC
|@ cycles 001752 8
at_001756:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset: where the record goes
|@ words 001756 D2ED C1DA
|@ cycles 001756 16
at_00175A:
        addq.w  #6,-0x3e26(%a5)                 | the header's three words
|@ words 00175A 5C6D C1DA
|@ cycles 00175A 16
at_00175E:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 00175E 32C3
|@ cycles 00175E 8
at_001760:
        move.w  %d1,(%a1)+                      | tile columns - 1
|@ words 001760 32C1
|@ cycles 001760 8
at_001762:
        move.w  %d2,(%a1)+                      | tile rows - 1
|@ words 001762 32C2
|@ cycles 001762 8
at_001764:
        movem.l %a2,-(%a7)
|@ words 001764 48E7 0020
|@ decode 001764 "MOVEM.L A2,-(A7)" 16
at_001768:
        .word   0x45fa, 0x087c                  | lea font_b_char_map(%pc),%a2: $001FE6
|@ words 001768 45FA 087C
|@ decode 001768 "LEA $87C(PC),A2" 8
|@ chosen 001768 4 : a PC-relative LEA as in writer A; LEA $1FE6.W,A2 takes the same four bytes and cycles
at_00176C:
        lsr.w   #1,%d1                          | tile columns - 1 into characters - 1
|@ words 00176C E249
|@ cycles 00176C 8
at_00176E:
        lsr.w   #1,%d2                          | tile rows - 1 into lines - 1
|@ words 00176E E24A
|@ cycles 00176E 8

| The lines: each one twice over the same characters, upper tiles, then lower tiles.
at_001770:                                      | outer-loop head
        move.w  %d1,%d3
|@ words 001770 3601
|@ cycles 001770 4
at_001772:
        movem.l %a0,-(%a7)                      | the line's start, for the lower tiles
|@ words 001772 48E7 0080
|@ decode 001772 "MOVEM.L A0,-(A7)" 16
| The MOVEM's mask with the next two instructions, entered there, is one OR into D0 that runs
| on into the SUBI.
|@ inside 001774 001772
|@ decode 001774 "ORI.L #$78001818,D0" 16
at_001776:                                      | upper tiles
        moveq   #0,%d4
|@ words 001776 7800
|@ cycles 001776 4
at_001778:
        move.b  (%a0)+,%d4
|@ words 001778 1818
|@ cycles 001778 8
at_00177A:
        subi.b  #0x20,%d4                       | the map starts at the space
|@ words 00177A 0404 0020
|@ cycles 00177A 8
| The SUBI's immediate with the ADD after it, entered there, ORs into the byte below A0.
|@ inside 00177C 00177A
|@ decode 00177C "ORI.B #$44,-(A0)" 18
at_00177E:
        add.w   %d4,%d4
|@ words 00177E D844
|@ cycles 00177E 4
at_001780:
        add.w   %d4,%d4                         | four bytes a character
|@ words 001780 D844
|@ cycles 001780 4
at_001782:
        move.b  0(%a2,%d4.w),%d0                | upper-left tile
|@ words 001782 1032 4000
|@ decode 001782 "MOVE.B $0(A2,D4.W),D0" 14
|@ chosen 001784 1 : scale bits of the index word, which the 68000 ignores
at_001786:
        move.w  %d0,(%a1)+
|@ words 001786 32C0
|@ cycles 001786 8
at_001788:
        addq.w  #2,-0x3e26(%a5)                 | counted at once: the offset never lags the data
|@ words 001788 546D C1DA
|@ cycles 001788 16
at_00178C:
        move.b  1(%a2,%d4.w),%d0                | upper-right tile
|@ words 00178C 1032 4001
|@ decode 00178C "MOVE.B $1(A2,D4.W),D0" 14
|@ chosen 00178E 1 : scale bits of the index word, which the 68000 ignores
at_001790:
        move.w  %d0,(%a1)+
|@ words 001790 32C0
|@ cycles 001790 8
at_001792:
        addq.w  #2,-0x3e26(%a5)
|@ words 001792 546D C1DA
|@ cycles 001792 16
at_001796:
        dbf     %d3,at_001776
|@ words 001796 51CB FFDE
|@ cycles 001796 10 t
|@ cycles 001796 14 x
at_00179A:
        move.w  %d1,%d3
|@ words 00179A 3601
|@ cycles 00179A 4
at_00179C:
        movem.l (%a7)+,%a0                      | the same characters again
|@ words 00179C 4CDF 0100
|@ decode 00179C "MOVEM.L (A7)+,A0" 20
at_0017A0:                                      | lower tiles
        moveq   #0,%d4
|@ words 0017A0 7800
|@ cycles 0017A0 4
at_0017A2:
        move.b  (%a0)+,%d4
|@ words 0017A2 1818
|@ cycles 0017A2 8
at_0017A4:
        subi.b  #0x20,%d4
|@ words 0017A4 0404 0020
|@ cycles 0017A4 8
at_0017A8:
        add.w   %d4,%d4
|@ words 0017A8 D844
|@ cycles 0017A8 4
at_0017AA:
        add.w   %d4,%d4
|@ words 0017AA D844
|@ cycles 0017AA 4
at_0017AC:
        move.b  2(%a2,%d4.w),%d0                | lower-left tile
|@ words 0017AC 1032 4002
|@ decode 0017AC "MOVE.B $2(A2,D4.W),D0" 14
|@ chosen 0017AE 1 : scale bits of the index word, which the 68000 ignores
at_0017B0:
        move.w  %d0,(%a1)+
|@ words 0017B0 32C0
|@ cycles 0017B0 8
at_0017B2:
        addq.w  #2,-0x3e26(%a5)
|@ words 0017B2 546D C1DA
|@ cycles 0017B2 16
at_0017B6:
        move.b  3(%a2,%d4.w),%d0                | lower-right tile
|@ words 0017B6 1032 4003
|@ decode 0017B6 "MOVE.B $3(A2,D4.W),D0" 14
|@ chosen 0017B8 1 : scale bits of the index word, which the 68000 ignores
at_0017BA:
        move.w  %d0,(%a1)+
|@ words 0017BA 32C0
|@ cycles 0017BA 8
at_0017BC:
        addq.w  #2,-0x3e26(%a5)
|@ words 0017BC 546D C1DA
|@ cycles 0017BC 16
at_0017C0:
        dbf     %d3,at_0017A0
|@ words 0017C0 51CB FFDE
|@ cycles 0017C0 10 t
|@ cycles 0017C0 14 x
at_0017C4:
        dbf     %d2,at_001770
|@ words 0017C4 51CA FFAA
|@ cycles 0017C4 10 t
|@ cycles 0017C4 14 x
at_0017C8:
        move.w  #0xffff,(%a1)                   | end of the queue, not counted in the offset
|@ words 0017C8 32BC FFFF
|@ cycles 0017C8 12
at_0017CC:
        movem.l (%a7)+,%a2
|@ words 0017CC 4CDF 0400
|@ decode 0017CC "MOVEM.L (A7)+,A2" 20
at_0017D0:
        rts
|@ words 0017D0 4E75
|@ cycles 0017D0 16

| A whole call on L lines of N characters is 164 + 62 x L + 228 x L x N cycles and
| 14 + L x (5 + 24 x N) instructions: one character; two on one line; one on each of two lines.
|@ path 00174E x x x to exit = 454 43
|@ path 00174E t x t x x to exit = 682 67
|@ path 00174E x x t x x x to exit = 744 72
| One line of one character from the other entries.
|@ path 001756 x x x to exit = 438 41
|@ path 00175A x x x to exit = 422 40
|@ path 00175E x x x to exit = 406 39
|@ path 001762 x x x to exit = 390 37
|@ path 001764 x x x to exit = 382 36
|@ path 001770 x x x to exit = 342 32
|@ path 001774 x x x to exit = 326 29
|@ path 001776 x x x to exit = 322 30
|@ path 00177C x x x to exit = 316 27
|@ path 001780 x x x to exit = 298 26
|@ path 001786 x x x to exit = 280 24
|@ path 0017A0 x x to exit = 180 16
|@ path 0017A2 x x to exit = 176 15
|@ path 0017AA x x to exit = 156 12
|@ path 0017C8 to exit = 48 3
| Each loop back to its head.
|@ path 001770 to 001776 = 20 2
|@ path 001776 t to 001776 = 114 12
|@ path 001776 x to 0017A0 = 142 14
|@ path 0017A0 t to 0017A0 = 114 12
|@ path 0017A0 x t to 001770 = 128 13
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0017A6 1 ignored : the unused high byte of the byte immediate word
