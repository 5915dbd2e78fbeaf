| The notice step at the end of the text-layer state machine: unless arcade_mode is 0, the
| settings byte $10FD8E is set or game_mode is 21 or 22, it calls draw_arcade_notice_text, and
| returns at $001D32. The routines of the data words at $000A10-$000A22 branch into its first
| instruction at $001D04 and run on through it; the routine entered at $000A12 is also the one
| the dispatcher enters at $001D32 when draw_arcade_notice_text returns.
|
| The word at $001D0C, between the early return and the settings test, is never executed on
| these paths and stays unplaced.

        .section .at_001D02,"ax"
at_001D02:
        .word   0x4a39                          | TST.B $10FD82.L (arcade_mode)
at_001D04:
        .word   0x0010, 0xfd82                  | from $001D04: ORI.B #$82,(A0)
|@ words 001D02 4A39 0010 FD82
|@ decode 001D02 "TST.B $10FD82.L" 16
|@ cycles 001D02 16
|@ inside 001D04 001D02
|@ decode 001D04 "ORI.B #$82,(A0)" 16
at_001D08:
        .word   0x6604                          | BNE.B $001D0E: over the return, across $001D0C
|@ words 001D08 6604
|@ decode 001D08 "BNE.S $001D0E"
|@ cycles 001D08 10 t
|@ cycles 001D08 8 n
at_001D0A:
        rts
|@ words 001D0A 4E75
|@ decode 001D0A "RTS" 16
|@ path 001D08 n to exit = 24 2

        .section .at_001D0E,"ax"
at_001D0E:
        tst.b   0x10fd8e.l                      | settings byte: non-zero, no notice
|@ words 001D0E 4A39 0010 FD8E
|@ decode 001D0E "TST.B $10FD8E.L" 16
|@ cycles 001D0E 16
at_001D14:
        bne.w   at_001D32
|@ words 001D14 6600 001C
|@ cycles 001D14 10 t
|@ cycles 001D14 12 n
at_001D18:
        cmpi.w  #21,-0x3e30(%a5)                | game_mode
|@ words 001D18 0C6D 0015 C1D0
|@ decode 001D18 "CMPI.W #$15,-$3E30(A5)" 16
|@ cycles 001D18 16
at_001D1E:
        beq.w   at_001D32
|@ words 001D1E 6700 0012
|@ cycles 001D1E 10 t
|@ cycles 001D1E 12 n
at_001D22:
        cmpi.w  #22,-0x3e30(%a5)
|@ words 001D22 0C6D 0016 C1D0
|@ decode 001D22 "CMPI.W #$16,-$3E30(A5)" 16
|@ cycles 001D22 16
at_001D28:
        beq.w   at_001D32
|@ words 001D28 6700 0008
|@ cycles 001D28 10 t
|@ cycles 001D28 12 n
at_001D2C:
        jsr     0x22aa.l                        | draw_arcade_notice_text, return address $001D32
|@ words 001D2C 4EB9 0000 22AA
|@ decode 001D2C "JSR $22AA.L" 20
|@ cycles 001D2C 20
at_001D32:
        rts
|@ words 001D32 4E75
|@ decode 001D32 "RTS" 16
|@ path 001D32 to exit = 16 1
