| The row drawing of the windows: draw_window_rows queues one row of text per drawn row, the
| cursor row marked, and clear_window_rows fills the same rows with spaces. Also the row labels
| of the block dump ("00:" to "F8:"), which the code at $06B7FA runs as instructions when entered
| there. A4 = the window's block, A5 = $108000.

        .section .at_06B7FA,"ax"
at_06B7FA:                                      | the block dump's 32 row labels
        .ascii  "00:08:10:18:20:28:30:38:40:48:50:58:60:68:70:78:"
        .ascii  "80:88:90:98:A0:A8:B0:B8:C0:C8:D0:D8:E0:E8:F0:F8:"

        .section .at_06B8EC,"ax"
at_06B8EC:                                      | draw_window_rows: A0 = texts, D4 = height correction, D5 = first row
        moveq   #0,%d6
        moveq   #0,%d7
        move.b  92(%a4),%d6                     | width
        move.b  93(%a4),%d7                     | height
        subq.w  #1,%d6
        subq.w  #1,%d7
        add.w   %d4,%d7
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        add.w   %d5,%d4
        .word   0x6100, 0x6b352-0x6b90a         | bsr.w window_vram_address
at_06B90C:
        move.w  %d3,%d5
        moveq   #0,%d4                          | the row number
at_06B910:
        move.w  #0x3e00,%d0
        cmp.b   131(%a4),%d4                    | the cursor row
        bne.s   at_06B91E
        move.w  #0x6e00,%d0
at_06B91E:
        btst    #0,130(%a4)                     | without the focus every row is plain
        bne.s   at_06B92A
        move.w  #0x5e00,%d0
at_06B92A:
        move.w  %d6,%d1
        moveq   #0,%d2
        jsr     0x1686.l                        | queue_text
at_06B934:
        addq.w  #1,%d3
        addq.w  #1,%d4
        dbf     %d7,at_06B910
        rts
at_06B93E:                                      | clear_window_rows: D4 = height correction, D5 = first row
        moveq   #0,%d1
        moveq   #0,%d2
        move.b  92(%a4),%d1
        move.b  93(%a4),%d2
        subq.w  #1,%d1
        subq.w  #1,%d2
        add.w   %d4,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        add.w   %d5,%d4
        .word   0x6100, 0x6b352-0x6b95c
at_06B95E:
        move.w  #0x3e20,%d0
        btst    #0,130(%a4)
        bne.s   at_06B96E
        move.w  #0x5e20,%d0
at_06B96E:
        jmp     0x1a04.l                        | queue_fill

|@ words 06B858 383A 162C 0020 182C 0024 D605 D806
|@ decode 06B7FA "MOVE.W $30(A0,D3.L),D0"
|@ decode 06B7FE "MOVE.W $3130(PC),D4"
|@ decode 06B802 "MOVE.W $3A(A1,D3.L),D5"
|@ decode 06B80A "MOVE.W $3330(PC),D4"
|@ decode 06B816 "MOVE.W $3530(PC),D4"
|@ decode 06B822 "MOVE.W $3730(PC),D4"
|@ decode 06B82E "MOVE.W $3930(PC),D4"
|@ decode 06B832 "MOVE.W $383A4130.L,D5"
|@ decode 06B838 "MOVEA.W D1,A5"
|@ decode 06B856 "MOVEA.W D6,A5"
|@ decode 06B858 "MOVE.W $162C(PC),D4"
|@ decode 06B85C "ORI.B #$2C,-(A0)"
|@ decode 06B860 "ORI.B #$05,-(A4)"
|@ decode 06B864 "ADD.B D6,D4"
|@ decode 06B908 "BSR.W $06B352"
|@ decode 06B95A "BSR.W $06B352"
|@ chosen 06B8EC 4 : MOVEQ #0 against CLR.L for D6 and D7
|@ chosen 06B90E 2 : MOVEQ against CLR.L for the row number
|@ chosen 06B910 26 : the row attribute's forms: the loads, the compares and their branches
|@ chosen 06B92C 2 : MOVEQ against CLR.L for D2
|@ chosen 06B93E 4 : MOVEQ #0 against CLR.L for D1 and D2
|@ chosen 06B95E 16 : the fill tile by focus: the word loads, the bit test and its branch
