| queue_text_font_a_rows: data words of the low ROM entered as code. From $000DFE they end in a
| DBRA on D3 into the header code of the font-a text writer (queue_text_font_a, $0016E4), which
| then runs to its end, or restore nine registers and return; the two routines just before it run
| into the same words. The writer's bytes and its loop heads belong to queue_text_font_a.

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
        .word   0x51cb, 0x08ec                  | dbra %d3,$0016EC in queue_text_font_a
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
