| queue_text_font_a_rows: the rest of the font-a text writer from the head of a row pair, where
| the writer stops when its cycle budget runs out. Every text line becomes two queue rows: the
| upper tile of each character, then, from the same characters again, the lower tile.
| Its second entry, $000DFE, and the two routines just before it lie in ROM data: the words end
| in a DBRA on D3 into the writer's header code at $0016EC, or restore nine registers and return.

        .section .at_000DF6,"ax"
at_000DF6:                                      | text_writer_data_decode_df6
        negx.b  %d1
|@ words 000DF6 4001
|@ cycles 000DF6 4
at_000DF8:                                      | text_writer_data_decode_df8
        move.w  #0x546d,%d0
|@ words 000DF8 303C 546D
|@ cycles 000DF8 8
at_000DFC:
        btst    %d0,-(%a2)
|@ words 000DFC 0122
|@ cycles 000DFC 10
at_000DFE:                                      | second entry of queue_text_font_a_rows
        .word   0x51cb, 0x08ec                  | dbra %d3,at_0016EC (another section)
|@ words 000DFE 51CB 08EC
|@ decode 000DFE "DBF D3,$0016EC"
|@ cycles 000DFE 10 t
|@ cycles 000DFE 14 x
at_000E02:
        dbra    %d2,at_000E0A
|@ words 000E02 51CA 0006
|@ cycles 000E02 10 t
|@ cycles 000E02 14 x
at_000E06:
        move.w  #0x007f,(%a1)
|@ words 000E06 32BC 007F
|@ cycles 000E06 12
at_000E0A:
        movem.l (%a7)+,%d0/%d3-%d5/%d7/%a1-%a3/%a6
|@ words 000E0A 4CDF 4EB9
|@ decode 000E0A "MOVEM.L (A7)+,D0/D3-D5/D7/A1-A3/A6" 84
at_000E0E:
        rts
|@ words 000E0E 4E75
|@ cycles 000E0E 16

|@ path 000DF6 to 000DFE = 22 3
|@ path 000DF8 to 000DFE = 18 2
|@ path 000DFE t to 001704 = 98 9
|@ path 000DFE x t to exit = 124 4
|@ path 000DFE x x to exit = 140 5

| The writer's record header, reached by the DBRA above.
        .section .at_0016EC,"ax"
at_0016EC:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset
|@ words 0016EC D2ED C1DA
|@ cycles 0016EC 16
at_0016F0:
        addq.w  #6,-0x3e26(%a5)
|@ words 0016F0 5C6D C1DA
|@ cycles 0016F0 16
at_0016F4:
        move.w  %d3,(%a1)+                      | VRAM address
at_0016F6:
        move.w  %d1,(%a1)+                      | characters per row - 1
at_0016F8:
        move.w  %d2,(%a1)+                      | rows - 1
|@ words 0016F4 32C3 32C1 32C2
|@ cycles 0016F4 8
|@ cycles 0016F6 8
|@ cycles 0016F8 8
at_0016FA:
        movem.l %a2,-(%a7)
|@ words 0016FA 48E7 0020
|@ decode 0016FA "MOVEM.L A2,-(A7)" 16
at_0016FE:
        .word   0x45fa, 0x09d2                  | lea font_a_char_map(%pc),%a2: $0020D2
|@ words 0016FE 45FA 09D2
|@ decode 0016FE "LEA $9D2(PC),A2" 8
at_001702:
        lsr.w   #1,%d2                          | rows - 1 into row pairs - 1
|@ words 001702 E24A
|@ cycles 001702 8

| The row-pair loop.
at_001704:                                      | queue_text_font_a_rows
        move.w  %d1,%d3
|@ words 001704 3601
|@ cycles 001704 4
at_001706:
        movem.l %a0,-(%a7)                      | the lower row reads the same characters
|@ words 001706 48E7 0080
|@ decode 001706 "MOVEM.L A0,-(A7)" 16
at_00170A:                                      | upper row
        moveq   #0,%d4
|@ words 00170A 7800
|@ cycles 00170A 4
at_00170C:
        move.b  (%a0)+,%d4
|@ words 00170C 1818
|@ cycles 00170C 8
at_00170E:
        subi.b  #0x20,%d4
|@ words 00170E 0404 0020
|@ cycles 00170E 8
at_001712:
        add.w   %d4,%d4
|@ words 001712 D844
|@ cycles 001712 4
at_001714:
        move.b  0(%a2,%d4.w),%d0                | upper tile
|@ words 001714 1032 4000
|@ decode 001714 "MOVE.B $0(A2,D4.W),D0" 14
at_001718:
        move.w  %d0,(%a1)+
|@ words 001718 32C0
|@ cycles 001718 8
at_00171A:
        addq.w  #2,-0x3e26(%a5)
|@ words 00171A 546D C1DA
|@ cycles 00171A 16
at_00171E:
        dbra    %d3,at_00170A
|@ words 00171E 51CB FFEA
|@ cycles 00171E 10 t
|@ cycles 00171E 14 x
at_001722:
        move.w  %d1,%d3
|@ words 001722 3601
|@ cycles 001722 4
at_001724:
        movem.l (%a7)+,%a0
|@ words 001724 4CDF 0100
|@ decode 001724 "MOVEM.L (A7)+,A0" 20
at_001728:                                      | lower row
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
at_001736:
        move.w  %d0,(%a1)+
|@ words 001736 32C0
|@ cycles 001736 8
at_001738:
        addq.w  #2,-0x3e26(%a5)
|@ words 001738 546D C1DA
|@ cycles 001738 16
at_00173C:
        dbra    %d3,at_001728
|@ words 00173C 51CB FFEA
|@ cycles 00173C 10 t
|@ cycles 00173C 14 x
at_001740:
        dbra    %d2,at_001704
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
at_00174C:
        rts
|@ words 00174C 4E75
|@ cycles 00174C 16

|@ path 001704 to 00170A = 20 2
|@ path 00170A t to 00170A = 72 8
|@ path 00170A x to 001728 = 100 10
|@ path 001728 t to 001728 = 72 8
|@ path 001728 x t to 001704 = 86 9
|@ path 001728 x x to exit = 138 12
