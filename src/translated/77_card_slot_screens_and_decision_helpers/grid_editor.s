| The grid editor's screens: the fixed texts of its first pass (thirteen row labels, the title,
| the header and the mode line, each queue_text call returning to the next text), the selection
| mode (select 2 leaves to the tool menu, up/down step edit_data_set within 1-13, left/right
| edit_data_subset within 0-4, then the names, the background and the values; start 2 opens the
| edit mode) and the edit mode (cursor, hex keys, background, values, the cursor cell; select 2
| goes back to the selection mode). A4 = the COM TOOL block, A5 = $108000.

        .include "editor_screens.inc"

| Tile words of a background that nothing reaches as code: blank tiles of palettes 2 ($2020,
| MOVE.L -(A0),D0) and 1 ($1020, MOVE.B -(A0),D0), which run into the first label when entered.
        .section .at_06D9F8,"ax"
at_06D9F8:
        .rept   20
        .word   0x2020
        .endr
        .rept   28
        .word   0x1020
        .endr
        .rept   28
        .word   0x2020
        .endr
        .rept   25
        .word   0x1020
        .endr
|@ decode 06D9F8 "MOVE.L -(A0),D0"
|@ decode 06DA20 "MOVE.B -(A0),D0"
|@ decode 06DA58 "MOVE.L -(A0),D0"
|@ decode 06DA90 "MOVE.B -(A0),D0"
|@ decode 06DAC0 "MOVE.B -(A0),D0"

| The label chain: each text's call returns to the load of the next.
        .section .at_06DAC2,"ax"
        at_section 0x6dac2

at_06DAC2:                                      | grid_editor_enter
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70ca,%d3
        lea_pc  0x6d560,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DAC2 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DADE:                                      | row label 1
        move.w  #0x2000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70cb,%d3
        lea_pc  0x6d568,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DADE 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DAFA:                                      | row label 2
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70cc,%d3
        lea_pc  0x6d570,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DAFA 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DB16:                                      | row label 3
        move.w  #0x2000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d578,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DB16 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DB32:                                      | row label 4
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70ce,%d3
        lea_pc  0x6d580,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DB32 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DB4E:                                      | row label 5
        move.w  #0x2000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70cf,%d3
        lea_pc  0x6d588,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DB4E 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DB6A:                                      | row label 6
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d0,%d3
        lea_pc  0x6d590,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DB6A 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DB86:                                      | row label 7
        move.w  #0x2000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d1,%d3
        lea_pc  0x6d598,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DB86 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DBA2:                                      | row label 8
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d2,%d3
        lea_pc  0x6d5a0,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DBA2 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DBBE:                                      | row label 9
        move.w  #0x2000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d3,%d3
        lea_pc  0x6d5a8,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DBBE 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DBDA:                                      | row label 10
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d4,%d3
        lea_pc  0x6d5b0,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DBDA 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DBF6:                                      | row label 11
        move.w  #0x2000,%d0
        move.w  #7,%d1
at_06DBFE:                                      | grid_editor_texts_resume
        move.w  #0,%d2
        move.w  #0x70d5,%d3
        lea_pc  0x6d5b8,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DBF6 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DC12:                                      | row label 12
        move.w  #0x1000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70d6,%d3
        lea_pc  0x6d5c0,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ chosen 06DC12 28 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DC2E:                                      | the title
        move.w  #0x2000,%d0
        move.w  #7,%d1
        move.w  #0,%d2
        move.w  #0x70c9,%d3
        lea_pc  0x6e297,%a0
        nop
        jsr     0x1686.l                        | queue_text
|@ inside 06DC46 06DC44
|@ decode 06DC46 "ORI.B #$86,D0"
|@ words 06DC44 4EB9 0000 1686
|@ chosen 06DC2E 22 : the loads' order, MOVE.W #0 for D2, the text's address by LEA (PC) and a NOP
at_06DC4A:                                      | the header line, subsets 0 and 1
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71c9,%d3
        lea_pc  0x6e2a4,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06DC4A 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DC62:                                      | the mode line
        move.w  #0xf000,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x70c8,%d3
        lea_pc  0x6e292,%a0
        nop
        jsr     0x1686.l
|@ chosen 06DC62 28 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DC7E:
        move.l  #0x6dc86,(%a4)                  | grid_select_handler
        rts

at_06DC86:                                      | grid_select_handler
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        btst    #3,%d0                          | select 2: back to the tool menu
        beq.w   grid_select_keys
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x6c18a,(%a4)                  | com_tool_menu_start
        rts
grid_select_keys:
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        btst    #0,%d0                          | up
        beq.w   grid_select_down
        subq.w  #1,0x60b0(%a5)                  | edit_data_set
        bgt.s   grid_select_left                       | above 0: down is not looked at
        move.w  #13,0x60b0(%a5)
grid_select_down:
        btst    #1,%d0                          | down
        beq.w   grid_select_left
        addq.w  #1,0x60b0(%a5)
        cmpi.w  #13,0x60b0(%a5)
        ble.s   grid_select_left
        move.w  #1,0x60b0(%a5)
grid_select_left:
        btst    #2,%d0                          | left
        beq.s   grid_select_right
        subq.w  #1,0x60b2(%a5)                  | edit_data_subset
grid_select_right:
        btst    #3,%d0                          | right
        beq.s   grid_select_wrap_high
        addq.w  #1,0x60b2(%a5)
grid_select_wrap_high:
        cmpi.w  #4,0x60b2(%a5)
        ble.s   grid_select_wrap_low
        clr.w   0x60b2(%a5)
grid_select_wrap_low:
        tst.w   0x60b2(%a5)
        bge.s   grid_select_header
        move.w  #4,0x60b2(%a5)
grid_select_header:
        lea_pc  0x6e2a4,%a0                     | the header of subsets 0 and 1
        cmpi.w  #1,0x60b2(%a5)
        ble.s   at_06DD0E
        lea_pc  0x6e2cc,%a0                     | subsets 2-4
|@ inside 06DD0C 06DD0A
|@ words 06DD0A 41FA 05C0
|@ decode 06DD0C "BSET D2,D0"
at_06DD0E:
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71c9,%d3
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06DC86 132 : byte reads by A5, BTST #n on D0, word and short branches, SUBQ.W and ADDQ.W in memory, CMPI.W, CLR.W and TST.W by A5, the first header's address by LEA (PC)
|@ chosen 06DD0E 18 : the loads' order and MOVE.W #0 for D2, JSR abs.L against abs.W
at_06DD20:                                      | the data set's name
        move.w  0x60b0(%a5),%d0
        mulu.w  #13,%d0
        lea     0x6d4aa.l,%a0
        adda.l  %d0,%a0
        move.w  #0xf000,%d0
        move.w  #12,%d1
        move.w  #0,%d2
        move.w  #0x7168,%d3
        jsr     0x1686.l
|@ chosen 06DD20 38 : the set read by A5, MULU.W #imm, LEA absolute and ADDA.L, the loads' order and MOVE.W #0 for D2, JSR abs.L against abs.W
at_06DD46:                                      | the subset's name
        move.w  0x60b2(%a5),%d0
        mulu.w  #10,%d0
        lea_pc  0x6e2f4,%a0
        adda.l  %d0,%a0
        move.w  #0xf000,%d0
        move.w  #9,%d1
        move.w  #0,%d2
        move.w  #0x7308,%d3
        jsr     0x1686.l
|@ chosen 06DD46 36 : the subset read by A5, MULU.W #imm, LEA (PC) and ADDA.L, the loads' order and MOVE.W #0 for D2, JSR abs.L against abs.W
at_06DD6A:
        jsr_pc  0x6dfae                         | grid_draw_background
at_06DD6E:
        jsr_pc  0x6e0e8                         | grid_draw_values
at_06DD72:
        move.b  0x7dad(%a5),%d0
        btst    #2,%d0                          | start 2: the edit mode
        beq.w   grid_select_done
        move.l  #0x6dd88,(%a4)                  | grid_edit_enter
grid_select_done:
        rts
|@ chosen 06DD72 12 : the byte read by A5, BTST #2 and a word branch to the RTS

        .section .at_06DD88,"ax"
        at_section 0x6dd88
at_06DD88:                                      | grid_edit_enter
        clr.w   0xe94(%a5)                      | edit_cursor_row
        clr.w   0xe96(%a5)                      | edit_cursor_column
        move.l  #0x6dd96,(%a4)                  | grid_edit_handler
at_06DD96:                                      | grid_edit_handler
        jsr_pc  0x6de2e                         | grid_cursor_step
at_06DD9A:
        jsr_pc  0x6ddce                         | grid_hex_key_step
at_06DD9E:
        jsr_pc  0x6dfae                         | grid_draw_background
at_06DDA2:
        jsr_pc  0x6e0e8                         | grid_draw_values: A6 = the block
at_06DDA6:
        jsr_pc  0x6dec8                         | grid_cell_show_and_write
at_06DDAA:
        move.b  0x7dad(%a5),%d0
        btst    #3,%d0                          | select 2: back to the selection mode
        beq.w   grid_edit_done
        move.l  #0x6dc86,(%a4)
grid_edit_done:
        rts
|@ chosen 06DD88 8 : CLR.W by A5
|@ chosen 06DDAA 12 : the byte read by A5, BTST #3 and a word branch to the RTS
