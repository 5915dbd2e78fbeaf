| The data editor's edit mode (A4 = the COM TOOL block, A5 = $108000). edit_mode_handler
| ($06C458) runs the cursor step, the row scrolling, the value entry, the drawing and the cell
| write in every pass; select 2 goes back to the settings screen. The cursor moves over 8 x 8
| bytes (edit_cursor_column $108E96, edit_cursor_row $108E94), wrapping into the next or
| previous line and scrolling edit_top_row ($108E90) at the top and bottom; start 1 and select 1
| scroll the rows, kept within top_row_limit_table ($06C4AA) of the data kind. Both repeat
| while held (cursor_repeat_timer $10909E, scroll_repeat_timer $10909D).

        .include "pc_relative.inc"

        .section .at_06C458,"ax"
        at_section 0x6c458
at_06C458:                                      | edit_mode_handler
        jsr_pc  0x6c646                         | edit_cursor_step
at_06C45C:
        jsr_pc  0x6c4b4                         | edit_scroll_step
at_06C460:
        jsr_pc  0x6c520                         | edit_value_entry
at_06C464:
        jsr_pc  0x6d1a2                         | draw_row_labels
at_06C468:
        jsr_pc  0x6d20c                         | draw_data_rows
at_06C46C:
        jsr_pc  0x6c5b8                         | edit_cell_show_and_write
at_06C470:
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #8,%d0                          | select 2
        bne.w   at_06C47E
        rts
at_06C47E:
        clr.w   0xe94(%a5)
        clr.w   0xe96(%a5)
        move.w  #0x4000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d6ac,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C4A2:
        move.l  #0x6c3ba,(%a4)                  | editor_settings_handler
        rts
|@ chosen 06C470 14 : the select-2 test by byte read and AND.W #imm, a word branch over an RTS
|@ chosen 06C47E 8 : CLR.W by A5 for the cursor's line and column
|@ chosen 06C496 6 : the text address through LEA (PC) and a NOP before the call

        .section .at_06C4B4,"ax"
        at_section 0x6c4b4
at_06C4B4:                                      | edit_scroll_step
        move.b  0x7dac(%a5),%d0                 | start_buttons_held
        andi.w  #3,%d0
        beq.w   at_06C4E8
        move.b  0x7dad(%a5),%d1                 | start_buttons_pressed
        andi.w  #3,%d1
        beq.w   at_06C4D2
        move.b  #15,0x109d(%a5)                 | scroll_repeat_timer
at_06C4D2:
        moveq   #0,%d2
        subq.b  #1,0x109d(%a5)
        bgt.w   at_06C4E4
        move.b  #8,0x109d(%a5)
        moveq   #-1,%d2
at_06C4E4:
        and.w   %d2,%d0
        or.w    %d1,%d0
at_06C4E8:
        add.w   %d0,%d0
        lea_pc  0x6d458,%a1                     | updown_delta_table
        adda.w  %d0,%a1
        move.w  (%a1),%d0
        add.w   %d0,0xe90(%a5)                  | edit_top_row
        move.w  0x60ae(%a5),%d0                 | edit_data_kind
        add.w   %d0,%d0
        lea_pc  0x6c4aa,%a0                     | top_row_limit_table
        adda.w  %d0,%a0
        move.w  (%a0),%d0
        cmp.w   0xe90(%a5),%d0
at_06C508:
        bge.w   at_06C510
        move.w  %d0,0xe90(%a5)
at_06C510:
        tst.w   0xe90(%a5)
        bge.w   at_06C51C
        clr.w   0xe90(%a5)
at_06C51C:
        rts
|@ chosen 06C4B4 104 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm, SUBQ.B on the timer, MOVEQ for D2, the table reads through LEA (PC), ADDA.W and (An), CMP.W from memory, TST.W and CLR.W

        .section .at_06C646,"ax"
        at_section 0x6c646
at_06C646:                                      | edit_cursor_step
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        andi.w  #0xf,%d0
        beq.w   at_06C6D8
        move.b  0x7d9d(%a5),%d1                 | p2_input_pressed
        andi.w  #0xf,%d1
        beq.w   at_06C664
        move.b  #12,0x109e(%a5)                 | cursor_repeat_timer
at_06C664:
        moveq   #0,%d2
        subq.b  #1,0x109e(%a5)
        bgt.w   at_06C676
        move.b  #8,0x109e(%a5)
        moveq   #-1,%d2
at_06C676:
        and.w   %d2,%d0
        or.w    %d1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x6d470,%a0                     | cursor_step_table
        adda.w  %d0,%a0
        move.w  (%a0)+,%d1                      | column step
        move.w  (%a0),%d2                       | row step
        add.w   %d1,0xe96(%a5)
        cmpi.w  #7,0xe96(%a5)
        ble.w   at_06C69E
        clr.w   0xe96(%a5)
        addq.w  #1,0xe94(%a5)
at_06C69E:
        tst.w   0xe96(%a5)
        bge.w   at_06C6B0
        move.w  #7,0xe96(%a5)
        subq.w  #1,0xe94(%a5)
at_06C6B0:
        add.w   %d2,0xe94(%a5)
        cmpi.w  #7,0xe94(%a5)
        ble.w   at_06C6C8
        move.w  #7,0xe94(%a5)
        addq.w  #1,0xe90(%a5)
at_06C6C8:
        tst.w   0xe94(%a5)
        bge.w   at_06C6D8
        clr.w   0xe94(%a5)
        subq.w  #1,0xe90(%a5)
at_06C6D8:
        rts
|@ chosen 06C646 146 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm, SUBQ.B on the timer, MOVEQ for D2, the index doubled by two ADD.W, the table read through LEA (PC), ADDA.W and (A0)+, the wrap tests by CMPI.W and TST.W, CLR.W, ADDQ.W and SUBQ.W in memory
