| The data editor's drawing (A4 = the COM TOOL block, A5 = $108000). draw_row_labels ($06D1A2)
| queues the label area and the eight row numbers when edit_top_row differs from
| edit_drawn_top_row; draw_data_rows ($06D20C) queues the 64 bytes of the eight rows in hex,
| lines alternating palettes 1 and 2 against their labels, the bytes of the marked range in
| palette 14 (select_cell_attribute), and leaves A6 at the first row shown.

        .include "pc_relative.inc"

        .section .at_06D1A2,"ax"
        at_section 0x6d1a2
at_06D1A2:                                      | draw_row_labels
        move.w  0xe90(%a5),%d0                  | edit_top_row
        cmp.w   0xe92(%a5),%d0                  | edit_drawn_top_row
        bne.s   at_06D1AE
at_06D1AC:
        rts
at_06D1AE:
        move.w  %d0,0xe92(%a5)
        andi.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x6d8c2.l,%a0                   | row_label_block_table
at_06D1C0:
        adda.w  %d0,%a0
        movea.l (%a0),%a0
        move.w  #27,%d1
        move.w  #7,%d2
        move.w  #0x70cf,%d3
        jsr     0x16b6.l                        | queue_text_block
at_06D1D6:
        move.w  #7,%d6
        move.w  #0x70ef,%d3
        move.w  #0x1000,%d0
        move.w  0xe90(%a5),%d5
        move.w  %d5,%d7
        btst    #0,%d7
        bne.w   at_06D1F4
at_06D1F0:
        eori.w  #0x3000,%d0
at_06D1F4:
        moveq   #1,%d1
        jsr     0x187c.l                        | queue_hex_number
|@ inside 06D1F8 06D1F6
|@ decode 06D1F8 "ORI.B #$7C,D0"
at_06D1FC:
        eori.w  #0x3000,%d0
        addq.w  #1,%d3
        addq.w  #1,%d5
        move.w  %d5,%d7
        dbf_w   6, at_06D1F4
|@ decode 06D206 "DBF D6,$06D1F4"
        rts
|@ chosen 06D1A2 10 : MOVE.W and CMP.W by A5, a short branch over the lone RTS
|@ chosen 06D1AE 18 : the index by AND.W #1 and two ADD.W, LEA abs.l of the table
|@ chosen 06D1C0 4 : ADDA.W and MOVEA.L (A0)
|@ chosen 06D1D6 26 : the order of the loads, BTST #0 with a word branch
|@ chosen 06D1FC 8 : EORI.W, ADDQ.W for the address and the number

at_06D20C:                                      | draw_data_rows
        movea.l 0x96(%a4),%a6                   | data_base
        move.w  0xe90(%a5),%d0
        lsl.w   #3,%d0
        adda.w  %d0,%a6
        movea.l %a6,%a2
        move.w  #0x714f,%d5
        move.w  #0x2000,%d4
        move.w  #7,%d7
        btst    #0,0xe91(%a5)
        bne.w   at_06D234
        eori.w  #0x3000,%d4
at_06D234:                                      | a line
        move.w  %d5,%d3
        addq.w  #1,%d5
        move.w  #7,%d6
at_06D23C:                                      | a byte
        jsr_pc  0x6d2d4                         | select_cell_attribute
at_06D240:
        move.b  (%a2)+,%d0
        jsr_pc  0x6d254                         | draw_data_byte
at_06D246:
        dbf_w   6, at_06D23C
|@ decode 06D246 "DBF D6,$06D23C"
        eori.w  #0x3000,%d4
        dbf_w   7, at_06D234
|@ decode 06D24E "DBF D7,$06D234"
        rts
|@ chosen 06D20C 40 : MOVEA.L, LSL.W #3 and ADDA.W, the order of the loads, BTST #0 of the byte with a word branch
|@ chosen 06D234 4 : MOVE.W and ADDQ.W
|@ chosen 06D240 2 : MOVE.B (A2)+

at_06D254:                                      | draw_data_byte
        movem.l %d4/%d7,-(%a7)
        move.w  %d0,%d7
        move.w  %d4,%d0
        moveq   #1,%d1
        jsr     0x187c.l                        | queue_hex_number
at_06D264:
        movem.l (%a7)+,%d4/%d7
        move.w  0x88(%a4),%d4                   | row_attribute
        addi.w  #0x60,%d3
        rts
|@ chosen 06D254 10 : MOVEM.L, the MOVE.W order and MOVEQ #1
|@ chosen 06D26C 4 : ADDI.W #$60

        .section .at_06D2D4,"ax"
        at_section 0x6d2d4
at_06D2D4:                                      | select_cell_attribute
        move.w  %d4,0x88(%a4)                   | row_attribute
        tst.w   0x8a(%a4)                       | range_shown
        beq.w   at_06D312
        move.l  0x80(%a4),%d0
        move.l  0x84(%a4),%d1
        cmp.l   %d0,%d1
        bge.s   at_06D2EE
        exg     %d0,%d1
at_06D2EE:
        cmpa.l  %d0,%a2
        blt.w   at_06D312
        cmpa.l  %d1,%a2
        bgt.w   at_06D312
        move.l  0x8e(%a4),%d0                   | range_low_limit
        cmpa.l  %d0,%a2
        blt.w   at_06D312
        move.l  0x92(%a4),%d0                   | range_high_limit
        cmpa.l  %d0,%a2
        bgt.w   at_06D312
        move.w  #0xe000,%d4
at_06D312:
        rts
|@ chosen 06D2D4 62 : TST.W, word branches to the RTS and a short one over EXG, CMP.L and CMPA.L, MOVE.W #imm
