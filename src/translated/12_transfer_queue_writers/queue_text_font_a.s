| queue_text_font_a: appends one record of large-font text to the video-RAM transfer queue, each
| character a column of two tiles looked up in font_a_char_map ($0020D2, two bytes a character:
| upper tile, lower tile, indexed by the character minus $20 modulo 256).
| In: D0 bits 15-8 the attribute (the tile bank $0C is ORed in), D1.w characters per line - 1,
| D2.w 2 x lines - 1, D3.w VRAM address, A0 the string (lines x characters bytes, no end mark),
| A5 = $108000. Every line is read twice: once for the upper tiles, once for the lower ones.
| Out: A0 past the string, A1 at the terminating $FFFF, D2.w and D3.w $FFFF, D4 the last map
| offset, D0's low byte the last lower tile, D1 and A2 kept. The offset counts the header and
| every tile word as it is stored, so a budget exit at any of the three loop heads leaves the
| queue consistent.

        .section .at_0016E4,"ax"
at_0016E4:                                      | queue_text_font_a
        ori.w   #0x0c00,%d0                     | tile bank $C00-$CFF
|@ words 0016E4 0040 0C00
|@ cycles 0016E4 8
at_0016E8:
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 0016E8 43ED C1DC
|@ cycles 0016E8 8
at_0016EC:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset: where the record goes
|@ words 0016EC D2ED C1DA
|@ cycles 0016EC 16
at_0016F0:
        addq.w  #6,-0x3e26(%a5)                 | the header's three words
|@ words 0016F0 5C6D C1DA
|@ cycles 0016F0 16
| The ADDQ's displacement, entered on its own, is a multiply that runs on into the header.
|@ inside 0016F2 0016F0
|@ decode 0016F2 "MULS (A2)+,D0" 42
at_0016F4:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 0016F4 32C3
|@ cycles 0016F4 8
at_0016F6:
        move.w  %d1,(%a1)+                      | tile columns - 1
|@ words 0016F6 32C1
|@ cycles 0016F6 8
at_0016F8:
        move.w  %d2,(%a1)+                      | tile rows - 1
|@ words 0016F8 32C2
|@ cycles 0016F8 8
at_0016FA:
        movem.l %a2,-(%a7)
|@ words 0016FA 48E7 0020
|@ decode 0016FA "MOVEM.L A2,-(A7)" 16
at_0016FE:
        .word   0x45fa, 0x09d2                  | lea font_a_char_map(%pc),%a2: $0020D2
|@ words 0016FE 45FA 09D2
|@ decode 0016FE "LEA $9D2(PC),A2" 8
| The LEA's displacement, entered on its own, sets a bit of the byte at A2.
|@ inside 001700 0016FE
|@ decode 001700 "BSET D4,(A2)" 12
at_001702:
        lsr.w   #1,%d2                          | tile rows - 1 into lines - 1
|@ words 001702 E24A
|@ cycles 001702 8

| The lines: each one twice over the same characters, upper tiles, then lower tiles.
at_001704:                                      | outer-loop head
        move.w  %d1,%d3
|@ words 001704 3601
|@ cycles 001704 4
at_001706:
        movem.l %a0,-(%a7)                      | the line's start, for the lower tiles
|@ words 001706 48E7 0080
|@ decode 001706 "MOVEM.L A0,-(A7)" 16
at_00170A:                                      | upper tiles
        moveq   #0,%d4
|@ words 00170A 7800
|@ cycles 00170A 4
at_00170C:
        move.b  (%a0)+,%d4
|@ words 00170C 1818
|@ cycles 00170C 8
at_00170E:
        subi.b  #0x20,%d4                       | the map starts at the space
|@ words 00170E 0404 0020
|@ cycles 00170E 8
at_001712:
        add.w   %d4,%d4                         | two bytes a character
|@ words 001712 D844
|@ cycles 001712 4
at_001714:
        move.b  0(%a2,%d4.w),%d0                | upper tile
|@ words 001714 1032 4000
|@ decode 001714 "MOVE.B $0(A2,D4.W),D0" 14
|@ chosen 001716 1 : scale bits of the index word, which the 68000 ignores
at_001718:
        move.w  %d0,(%a1)+
|@ words 001718 32C0
|@ cycles 001718 8
at_00171A:
        addq.w  #2,-0x3e26(%a5)                 | counted at once: the offset never lags the data
|@ words 00171A 546D C1DA
|@ cycles 00171A 16
|@ inside 00171C 00171A
|@ decode 00171C "MULS (A2)+,D0" 42
at_00171E:
        dbf     %d3,at_00170A
|@ words 00171E 51CB FFEA
|@ cycles 00171E 10 t
|@ cycles 00171E 14 x
at_001722:
        move.w  %d1,%d3
|@ words 001722 3601
|@ cycles 001722 4
at_001724:
        movem.l (%a7)+,%a0                      | the same characters again
|@ words 001724 4CDF 0100
|@ decode 001724 "MOVEM.L (A7)+,A0" 20
at_001728:                                      | lower tiles
        moveq   #0,%d4
|@ words 001728 7800
|@ cycles 001728 4
at_00172A:
        move.b  (%a0)+,%d4
|@ words 00172A 1818
|@ cycles 00172A 8
at_00172C:
        subi.b  #0x20,%d4
|@ words 00172C 0404 0020
|@ cycles 00172C 8
at_001730:
        add.w   %d4,%d4
|@ words 001730 D844
|@ cycles 001730 4
at_001732:
        move.b  1(%a2,%d4.w),%d0                | lower tile
|@ words 001732 1032 4001
|@ decode 001732 "MOVE.B $1(A2,D4.W),D0" 14
|@ chosen 001734 1 : scale bits of the index word, which the 68000 ignores
at_001736:
        move.w  %d0,(%a1)+
|@ words 001736 32C0
|@ cycles 001736 8
at_001738:
        addq.w  #2,-0x3e26(%a5)
|@ words 001738 546D C1DA
|@ cycles 001738 16
at_00173C:
        dbf     %d3,at_001728
|@ words 00173C 51CB FFEA
|@ cycles 00173C 10 t
|@ cycles 00173C 14 x
at_001740:
        dbf     %d2,at_001704
|@ words 001740 51CA FFC2
|@ cycles 001740 10 t
|@ cycles 001740 14 x
at_001744:
        move.w  #0xffff,(%a1)                   | end of the queue, not counted in the offset
|@ words 001744 32BC FFFF
|@ cycles 001744 12
at_001748:
        movem.l (%a7)+,%a2
|@ words 001748 4CDF 0400
|@ decode 001748 "MOVEM.L (A7)+,A2" 20
| The MOVEM's mask and the RTS, entered at the mask, subtract from D0 and run on into writer B.
|@ inside 00174A 001748
|@ decode 00174A "SUBI.B #$75,D0" 8
at_00174C:
        rts
|@ words 00174C 4E75
|@ cycles 00174C 16

| A whole call on L lines of N characters is 156 + 62 x L + 144 x L x N cycles and
| 13 + L x (5 + 16 x N) instructions: one character; two on one line; one on each of two lines.
|@ path 0016E4 x x x to exit = 362 34
|@ path 0016E4 t x t x x to exit = 506 50
|@ path 0016E4 x x t x x x to exit = 568 55
| One line of one character from the other entries.
|@ path 0016F2 x x x to exit = 356 31
|@ path 001700 x x x to exit = 278 26
|@ path 001702 x x x to exit = 266 25
|@ path 001704 x x x to exit = 258 24
|@ path 00170A x x x to exit = 238 22
|@ path 001714 x x x to exit = 214 18
|@ path 00171C x x x to exit = 218 16
|@ path 001728 x x to exit = 138 12
|@ path 001730 x x to exit = 118 9
|@ path 001732 x x to exit = 114 8
|@ path 001736 x x to exit = 100 7
|@ path 00174C to exit = 16 1
| From the MOVEM's mask: the subtraction, then a whole call of writer B on one character.
|@ path 00174A x x x to exit = 462 44
| Each loop back to its head.
|@ path 001704 to 00170A = 20 2
|@ path 00170A t to 00170A = 72 8
|@ path 00170A x to 001728 = 100 10
|@ path 001728 t to 001728 = 72 8
|@ path 001728 x t to 001704 = 86 9
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 001710 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00172E 1 ignored : the unused high byte of the byte immediate word
