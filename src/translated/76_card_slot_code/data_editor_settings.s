| The data editor's entry and its settings screen, handlers of the COM TOOL task (A4 = its
| block, A5 = $108000). editor_settings_enter ($06C35E) queues the screen's three texts and
| installs editor_settings_handler ($06C3BA): up/down choose settings_line ($108E8C, 0-3), the
| settings page ($06CF50) changes the line's value and finds the data, and the rows are drawn;
| start 2 enters the edit mode ($06C458), D opens the block menu ($06C702), select 2 goes back
| to the tool menu ($06C18A).

        .include "pc_relative.inc"

        .section .at_06C35E,"ax"
        at_section 0x06c35e
at_06C35E:                                      | editor_settings_enter
        move.w  #0x1000,%d0
        move.w  #27,%d1
        move.w  #5,%d2
        move.w  #0x70c7,%d3
        lea_pc  0x6d604,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C37A:
        move.w  #0x4000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d6ac,%a0
        nop
        jsr     0x1686.l
at_06C396:
        move.w  #0x4000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70ce,%d3
        lea_pc  0x6d6e4,%a0
at_06C3AA:
        nop
        jsr     0x1686.l
|@ path 06C3AA to exit = 24 2
at_06C3B2:
        move.l  #0x6c3ba,(%a4)
        rts
|@ chosen 06C36E 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C38A 6 : the same for the second text

at_06C3BA:                                      | editor_settings_handler
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #8,%d0                          | select 2
        beq.w   at_06C3DA
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row: draw the labels again
        move.l  #0x6c18a,(%a4)                  | com_tool_menu_start
        rts
at_06C3DA:
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        move.w  %d0,%d1                         | for the settings page
        andi.w  #3,%d0
        add.w   %d0,%d0
        lea_pc  0x6d458,%a0                | updown_delta_table
        adda.w  %d0,%a0
        move.w  (%a0),%d0
        add.w   %d0,0xe8c(%a5)                  | settings_line
        cmpi.w  #3,0xe8c(%a5)
        ble.w   at_06C400
        clr.w   0xe8c(%a5)
at_06C400:
        tst.w   0xe8c(%a5)
        bge.w   at_06C40E
at_06C408:
        move.w  #3,0xe8c(%a5)
at_06C40E:
        jsr_pc  0x6cf50                    | settings_page
at_06C412:
        jsr_pc  0x6d1a2                    | draw_row_labels
at_06C416:
        jsr_pc  0x6d20c                    | draw_data_rows
at_06C41A:
        move.b  0x7dad(%a5),%d0
        andi.w  #4,%d0                          | start 2
        bne.w   at_06C434
        move.b  0x7d9d(%a5),%d0
        andi.w  #0x80,%d0                       | D
        bne.w   at_06C6DA
        rts
at_06C434:                                      | start 2: the edit mode
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d6c8,%a0
        nop
        jsr     0x1686.l
at_06C450:
        move.l  #0x6c458,(%a4)                  | edit_mode_handler
        rts
|@ chosen 06C444 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C3BA 78 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm and MOVE.W #imm by A5, the delta table read through LEA (PC), ADDA.W and (A0), the wrap tests by CMPI.W, CLR.W and TST.W
|@ chosen 06C41A 26 : the start-2 and D tests by byte read and AND.W #imm, word branches, the D path placed apart

        .section .at_06C6DA,"ax"
        at_section 0x06c6da
at_06C6DA:                                      | D: the block menu
        clr.w   0xe8e(%a5)                      | block_menu_cursor
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #3,%d2
        move.w  #0x7388,%d3
        lea_pc  0x6d892,%a0
        nop
        jsr     0x1686.l
at_06C6FA:
        move.l  #0x6c702,(%a4)                  | block_menu_handler
        rts
|@ chosen 06C6DA 4 : CLR.W by A5 for the cursor, which places the D path at $06C6DA
|@ chosen 06C6EE 6 : the text address through LEA (PC) and a NOP before the call
