| The block table: its start (cursor and page words reset, the tool menu's line cleared), the
| selection mode (start 2 opens the edit mode, select 2 leaves to the tool menu, up/down step
| edit_data_set within 1-13, left/right edit_data_subset within 0-2, then every pass the title,
| the names, the header, the row titles, the background and the table) and the edit mode (the
| block table's value entry, cursor step, table and cell; select 2 back to the selection mode).
| table_draw_rows finds the block through the long tables at $06EF88 and draws 8 rows of 8 bytes
| with each row's sum, the palettes alternating between bytes and between rows.
| A4 = the COM TOOL block, A5 = $108000.

        .include "editor_screens.inc"

        .section .at_06EAC0,"ax"
        at_section 0x6eac0
at_06EAC0:                                      | table_editor_start
        clr.w   0xe90(%a5)                      | edit_top_row
        clr.w   0xe94(%a5)                      | edit_cursor_row
        clr.w   0xe96(%a5)                      | edit_cursor_column
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row
        clr.w   158(%a4)                        | tool_choice
        move.l  #0x6eade,(%a4)                  | table_select_handler
        rts
at_06EADE:                                      | table_select_handler
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        btst    #2,%d0                          | start 2: the edit mode
        bne.w   table_select_edit
        btst    #3,%d0                          | select 2: the tool menu
        bne.w   table_select_leave
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        beq.w   table_select_title
        btst    #0,%d0                          | up
        beq.w   table_select_down
        subq.w  #1,0x60b0(%a5)                  | edit_data_set
        bgt.w   table_select_down
at_06EB0A:
        move.w  #13,0x60b0(%a5)
table_select_down:
        btst    #1,%d0                          | down
        beq.w   table_select_left
        addq.w  #1,0x60b0(%a5)
        cmpi.w  #13,0x60b0(%a5)
        ble.w   table_select_left
at_06EB26:
        move.w  #1,0x60b0(%a5)
table_select_left:
        btst    #2,%d0                          | left
        beq.w   table_select_right
        subq.w  #1,0x60b2(%a5)                  | edit_data_subset
        bge.w   table_select_right
        move.w  #2,0x60b2(%a5)
table_select_right:
        btst    #3,%d0                          | right
        beq.w   table_select_title
        addq.w  #1,0x60b2(%a5)
        cmpi.w  #2,0x60b2(%a5)
        ble.w   table_select_title
        clr.w   0x60b2(%a5)
table_select_title:
        move.w  #0xf000,%d0
        move.w  #6,%d1
        move.w  #0,%d2
        move.w  #0x706a,%d3
        lea_pc  0x6efde,%a0                     | the title
        nop
        jsr     0x1686.l                        | queue_text
at_06EB78:                                      | the set's name
        move.w  0x60b0(%a5),%d0
        mulu.w  #13,%d0
        lea     0x6d4aa.l,%a0
        adda.l  %d0,%a0
        move.w  #0xf000,%d0
        move.w  #12,%d1
        move.w  #0,%d2
        move.w  #0x714a,%d3
        jsr     0x1686.l
at_06EB9E:                                      | the subset's name
        move.w  0x60b2(%a5),%d0
        mulu.w  #14,%d0
        lea_pc  0x6efe5,%a0
        adda.l  %d0,%a0
        move.w  #0xf000,%d0
        move.w  #13,%d1
        move.w  #0,%d2
        move.w  #0x72ea,%d3
        jsr     0x1686.l
|@ chosen 06EADE 28 : the byte read by A5, BTST #n on D0, word branches to the exits, the second byte read by A5
|@ chosen 06EAFA 16 : BTST #0 with a word branch, SUBQ.W by A5 with a word branch
|@ chosen 06EB0A 6 : MOVE.W #imm by A5
|@ chosen 06EB10 22 : BTST #1 with a word branch, ADDQ.W and CMPI.W by A5 with a word branch
|@ chosen 06EB26 6 : MOVE.W #imm by A5
|@ chosen 06EB2C 76 : BTST with word branches, SUBQ.W and ADDQ.W by A5, MOVE.W #2, CMPI.W and CLR.W by A5, the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L
|@ chosen 06EB78 38 : the set read by A5, MULU.W #imm, LEA absolute and ADDA.L, the loads' order and MOVE.W #0 for D2, JSR abs.L
|@ chosen 06EB9E 36 : the subset read by A5, MULU.W #imm, LEA (PC) and ADDA.L, the loads' order and MOVE.W #0 for D2, JSR abs.L

at_06EBC2:
        move.w  #0x4000,%d0
        move.w  #33,%d1
        move.w  #0,%d2
        move.w  #0x706b,%d3
        lea_pc  0x6efbc,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EBC2 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06EBDE:
        move.w  #0x1000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x706c,%d3
        lea_pc  0x6ef94,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EBDE 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06EBFA:
        move.w  #0x2000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x706d,%d3
        lea_pc  0x6ef99,%a0
|@ words 06EC0A 41FA 038D
|@ inside 06EC0C 06EC0A
|@ decode 06EC0C "MOVEP.W D1,$4E71(A5)"
        nop
|@ words 06EC0E 4E71
        jsr     0x1686.l
|@ chosen 06EBFA 16 : the loads' order and MOVE.W #0 for D2
at_06EC16:
        move.w  #0x1000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x706e,%d3
        lea_pc  0x6ef9e,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EC16 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06EC32:
        move.w  #0x2000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x706f,%d3
        lea_pc  0x6efa3,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EC32 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06EC4E:
        move.w  #0x1000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x7070,%d3
        lea_pc  0x6efa8,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EC4E 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06EC6A:
        move.w  #0x2000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x7071,%d3
        lea_pc  0x6efad,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EC6A 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06EC86:
        move.w  #0x1000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x7072,%d3
        lea_pc  0x6efb2,%a0
        nop
        jsr     0x1686.l
|@ chosen 06EC86 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06ECA2:
        move.w  #0x2000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x7073,%d3
        lea_pc  0x6efb7,%a0
        nop
        jsr     0x1686.l
|@ chosen 06ECA2 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06ECBE:                                      | background rows
        move.w  #0x1c,%d1
        move.w  #1,%d2
        move.w  #0x710c,%d3
        lea_pc  0x6f010,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06ECBE 24 : the loads' order, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06ECD6:                                      | background rows
        move.w  #0x1c,%d1
        move.w  #1,%d2
        move.w  #0x710e,%d3
        lea_pc  0x6f010,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06ECD6 24 : the loads' order, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06ECEE:                                      | background rows
        move.w  #0x1c,%d1
        move.w  #1,%d2
        move.w  #0x7110,%d3
        lea_pc  0x6f010,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06ECEE 24 : the loads' order, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06ED06:                                      | background rows
        move.w  #0x1c,%d1
at_06ED0A:
        move.w  #1,%d2
        move.w  #0x7112,%d3
        lea_pc  0x6f010,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06ED06 24 : the loads' order, LEA (PC) with a NOP and JSR abs.L, against LEA abs.L with a NOP and JSR abs.W
at_06ED1E:
        .word   0x6100, 0x6eedc-0x6ed20         | bsr.w table_draw_rows
|@ decode 06ED1E "BSR.W $06EEDC"
at_06ED22:
        rts
table_select_edit:
        move.l  #0x6ed3a,(%a4)                  | table_edit_handler
        rts
table_select_leave:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x6c18a,(%a4)                  | com_tool_menu_start
        rts

at_06ED3A:                                      | table_edit_handler
        move.b  0x7dad(%a5),%d0
        btst    #3,%d0                          | select 2: back to the selection mode
        bne.w   table_edit_leave
        .word   0x6100, 0x6ed60-0x6ed48         | bsr.w table_value_entry
|@ inside 06ED48 06ED46
|@ decode 06ED48 "ORI.B #$00,(A0)+"
at_06ED4A:
        .word   0x6100, 0x6edb4-0x6ed4c         | bsr.w table_cursor_step
|@ decode 06ED4C "ORI.W #$6100,$18C(A0)"
at_06ED4E:
        .word   0x6100, 0x6eedc-0x6ed50         | bsr.w table_draw_rows
at_06ED52:
        .word   0x6100, 0x6ee3a-0x6ed54         | bsr.w table_cell_show_and_write
at_06ED56:
        rts
table_edit_leave:
        move.l  #0x6eade,(%a4)                  | table_select_handler
        rts
|@ words 06ED46 6100 0018 6100 0068 6100 018C 6100 00E6
|@ chosen 06ED3A 12 : the byte read by A5, BTST #3 and a word branch to the exit

        .section .at_06EEDC,"ax"
        at_section 0x6eedc
at_06EEDC:                                      | table_draw_rows
        moveq   #0,%d0
        move.w  0x10e0b2.l,%d0                  | edit_data_subset
        lsl.w   #2,%d0
        lea_pc  0x6ef88,%a0                     | the subsets' tables
        movea.l (%a0,%d0.l),%a0
        moveq   #0,%d0
        move.w  0x10e0b0.l,%d0                  | edit_data_set
        lsl.w   #2,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a6                       | the block
        movea.l %a6,%a3
        move.w  #0x2000,%d4
        move.w  #0x712c,%d7
        move.w  #7,%d6                          | 8 rows
at_06EF0A:                                      | row loop
        move.w  %d7,%d3
        moveq   #0,%d5                          | the row's sum
        bsr_w   at_06EF44
at_06EF12:
        bsr_w   at_06EF44
at_06EF16:
        bsr_w   at_06EF44
at_06EF1A:
        bsr_w   at_06EF44
at_06EF1E:
        movem.l %d7,-(%a7)
        move.w  %d5,%d7
        move.w  %d4,%d0
        move.w  #2,%d1
        addi.w  #32,%d3
        jsr     0x187c.l                        | queue_hex_number: the sum
at_06EF34:
        movem.l (%a7)+,%d7
        eori.w  #0x3000,%d4
        addq.w  #1,%d7
        dbf_w   6, at_06EF0A
|@ decode 06EF3E "DBF D6,$06EF0A"
        rts
at_06EF44:                                      | table_draw_byte_pair
        movem.l %d7,-(%a7)
        move.w  %d4,%d0
        move.w  (%a3),%d7
        rol.w   #8,%d7                          | the first byte in the low byte
        move.w  #1,%d1
        jsr     0x187c.l
at_06EF58:
        addi.w  #96,%d3
        eori.w  #0x3000,%d4
        move.w  %d4,%d0
        move.w  #1,%d1
        jsr     0x187c.l                        | the second byte, left in D7
at_06EF6C:
        addi.w  #96,%d3
        eori.w  #0x3000,%d4
        move.w  %d4,%d0
        moveq   #0,%d1
        move.b  (%a3)+,%d1
        add.w   %d1,%d5
        moveq   #0,%d1
        move.b  (%a3)+,%d1
        add.w   %d1,%d5
        movem.l (%a7)+,%d7
        rts
|@ decode 06EF0E "BSR.W $06EF44"
|@ chosen 06EEDC 46 : MOVEQ #0, the settings by absolute address, LSL.W #2, the first table through LEA (PC) and (A0,D0.L), ADDA.L and (A0), MOVEA.L, the loads' order
|@ chosen 06EF1E 16 : MOVEM.L of one register, the loads' order, MOVE.W #2, ADDI.W
|@ chosen 06EF34 10 : MOVEM.L of one register, EORI.W, ADDQ.W
|@ chosen 06EF44 14 : MOVEM.L of one register, the loads' order, ROL.W #8, MOVE.W #1
|@ chosen 06EF58 14 : ADDI.W, EORI.W, MOVE.W #1
|@ chosen 06EF6C 26 : ADDI.W, EORI.W, MOVEQ #0 with MOVE.B (A3)+ and ADD.W, MOVEM.L of one register
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 06ED2E 1 ignored : the unused high byte of the byte immediate word
