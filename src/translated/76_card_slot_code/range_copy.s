| The data editor's range copy (A4 = the COM TOOL block, A5 = $108000). copy_mark_start_handler
| ($06C916) follows the cursor with a one-cell range; A fixes the start and allows the range
| 511 bytes either side, B goes back to the block menu. copy_mark_end_handler ($06C9EC) follows
| the other end; A copies the words from the start's word on into copy_buffer ($108E98), ends
| it with $FFFF and pads the bytes outside the range, B goes back to the first screen.

        .include "pc_relative.inc"

        .macro  cursor_address
        moveq   #0,%d2
        move.w  0xe96(%a5),%d0                  | edit_cursor_column
        move.w  0xe94(%a5),%d1                  | edit_cursor_row
        lsl.w   #3,%d1
        move.w  0xe90(%a5),%d2                  | edit_top_row
        lsl.w   #3,%d2
        add.w   %d1,%d2
        add.w   %d0,%d2
        move.l  0x96(%a4),%d3                   | data_base
        add.l   %d2,%d3
        .endm

        .macro  status_line text
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  \text,%a0
        nop
        jsr     0x1686.l                        | queue_text
        .endm

        .macro  edit_status_line
        move.w  #0x4000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d6ac,%a0
        nop
        jsr     0x1686.l
        .endm

        .section .at_06C916,"ax"
        at_section 0x6c916
at_06C916:                                      | copy_mark_start_handler
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        btst    #5,%d0                          | B
        bne.w   at_06C9AC
        btst    #4,%d0                          | A
        bne.w   at_06C960
        jsr_pc  0x6cf0e                         | range_cursor_step
at_06C92E:
        cursor_address
        move.l  %d3,0x80(%a4)                   | range_start
        move.l  %d3,0x84(%a4)                   | range_end
        move.l  %d3,0x8e(%a4)                   | range_low_limit
        move.l  %d3,0x92(%a4)                   | range_high_limit
        jsr_pc  0x6d20c                         | draw_data_rows
at_06C95E:
        rts
at_06C960:                                      | A: the start is fixed
        move.w  0xe96(%a5),%d0
        move.w  %d0,0x9a(%a4)                   | saved_cursor_column
        move.w  0xe94(%a5),0x9c(%a4)            | saved_cursor_row
        move.l  0x80(%a4),%d1
        move.l  %d1,%d0
        subi.l  #511,%d0
        move.l  %d0,0x8e(%a4)
        addi.l  #511,%d1
        move.l  %d1,0x92(%a4)
        status_line 0x6d71c
at_06C9A4:
        move.l  #0x6c9ec,(%a4)                  | copy_mark_end_handler
        rts
at_06C9AC:                                      | B: back to the block menu
        clr.w   0xe94(%a5)
        clr.w   0xe96(%a5)
        clr.w   0x8a(%a4)                       | range_shown
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row
        jsr_pc  0x6d1a2                         | draw_row_labels
at_06C9C2:
        jsr_pc  0x6d20c
at_06C9C6:
        edit_status_line
at_06C9E2:
        move.l  #0x6c702,(%a4)                  | block_menu_handler
        rts
|@ chosen 06C916 20 : the byte read by A5, BTST #n of D0 and word branches
|@ chosen 06C92E 28 : MOVEQ, the reads by A5, LSL.W #3 and two ADD.W, the base by MOVE.L and ADD.L
|@ chosen 06C960 40 : the saved column through D0, the saved row by MOVE.W from A5 to A4, MOVE.L, SUBI.L and ADDI.L #511
|@ chosen 06C998 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C9D6 6 : the same for the edit status line

        .section .at_06C9EC,"ax"
        at_section 0x6c9ec
at_06C9EC:                                      | copy_mark_end_handler
        move.b  0x7d9d(%a5),%d0
        btst    #5,%d0                          | B
        bne.w   at_06CB06
        btst    #4,%d0                          | A
        bne.w   at_06CA66
at_06CA00:
        jsr_pc  0x6cf0e                         | range_cursor_step
at_06CA04:
        cursor_address
        move.l  %d3,0x84(%a4)                   | range_end
        move.l  %d3,%d2
        move.l  0x80(%a4),%d0                   | range_start
        sub.l   %d0,%d2
        bge.w   at_06CA34
        move.l  %d0,%d2
        sub.l   %d3,%d2
at_06CA34:
        cmpi.w  #511,%d2
        ble.w   at_06CA40
        move.w  #511,%d2
at_06CA40:
        move.w  %d2,0xa2(%a4)                   | range_length
        bclr    #0,%d0
        sub.l   %d0,%d3
        bge.w   at_06CA50
        neg.l   %d3
at_06CA50:
        cmpi.w  #511,%d3
        ble.w   at_06CA5C
        move.w  #511,%d3
at_06CA5C:
        move.w  %d3,0x8c(%a4)                   | copy_length
        jsr_pc  0x6d20c                         | draw_data_rows
at_06CA64:
        rts
at_06CA66:                                      | A: the copy
        move.w  0x8c(%a4),%d0
        lea     0x108e98.l,%a1                  | copy_buffer
        move.l  0x80(%a4),%d1
        andi.l  #0xfffffffe,%d1
        movea.l %d1,%a0
        move.l  0x80(%a4),%d1
        andi.b  #1,%d1
        move.b  %d1,0xa0(%a4)                   | copy_start_odd
        move.l  0x84(%a4),%d1
        not.b   %d1                             | 1 for an even end
        andi.b  #1,%d1
        move.b  %d1,0xa1(%a4)                   | copy_end_even
at_06CA96:
        move.w  (%a0)+,(%a1)+
        subq.w  #2,%d0
        bge.w   at_06CA96
        move.w  #0xffff,(%a1)
        cmpi.b  #0,0xa1(%a4)
        beq.w   at_06CAB8
        move.w  -2(%a1),%d0
        move.b  #0xff,%d0
        move.w  %d0,-2(%a1)
at_06CAB8:
        cmpi.b  #0,0xa0(%a4)
        beq.w   at_06CAC8
        andi.w  #0xff,0xe98(%a5)
at_06CAC8:
        clr.w   0xe94(%a5)
        clr.w   0xe96(%a5)
        clr.w   0x8a(%a4)
        move.w  #0xffff,0xe92(%a5)
        jsr_pc  0x6d1a2                         | draw_row_labels
at_06CADE:
        jsr_pc  0x6d20c
at_06CAE2:
        edit_status_line
at_06CAFE:
        move.l  #0x6c702,(%a4)                  | block_menu_handler
        rts
at_06CB06:                                      | B: back to the start
        move.w  0x9a(%a4),0xe96(%a5)
        move.w  0x9c(%a4),0xe94(%a5)
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d700,%a0
        nop
at_06CB28:
        jsr     0x1686.l
at_06CB2E:
        move.l  #0x6c916,(%a4)                  | copy_mark_start_handler
        rts
|@ chosen 06C9EC 20 : the byte read by A5, BTST #n of D0 and word branches
|@ chosen 06CA04 96 : the cursor address as in the first screen, the distances by SUB.L with BGE.W, MOVE.L and SUB.L for the range length and NEG.L for the copy length, BCLR #0, CMPI.W, BLE.W and MOVE.W #511
|@ chosen 06CA66 48 : LEA abs.l for copy_buffer, AND.L #imm for the word address, the ends read by MOVE.L, NOT.B before AND.B #1 for the end
|@ chosen 06CA96 50 : the copy by MOVE.W (A0)+,(A1)+ with SUBQ.W and BGE.W, the pad tests by CMPI.B #0, the pad bytes by MOVE.B #imm and AND.W #imm by A5
|@ chosen 06CB06 12 : MOVE.W from A4 to A5 for the saved cursor
|@ chosen 06CAF2 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06CB22 6 : the same for the copy status line
