| The per-pass steps of the section editor and of the block table. Cursor steps: player 2's
| directions through a table of column and row steps, new presses at once and held ones on each
| pulse of cursor_repeat_timer ($10909E); the section editor carries the column into the row and
| the row into edit_top_row, the block table wraps each coordinate within 0-7. The page step moves
| edit_top_row with start 1 and select 1 (auto-repeat in scroll_repeat_timer, $10909D) and keeps it
| within 0-$70. Value entry shifts the digit of the highest hex key into edit_value ($10909C).
| Cell show and write shows edit_value over the cursor cell and with A stores it into its byte of
| the word at A6 + the cursor's offset, between the card write latches.

        .include "editor_screens.inc"

        .section .at_06E48A,"ax"
        at_section 0x6e48a
at_06E48A:                                      | section_cursor_step
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        andi.w  #0xf,%d0
        beq.w   section_cursor_done
        move.b  0x7d9d(%a5),%d1                 | p2_input_pressed
        andi.w  #0xf,%d1
        beq.w   section_cursor_timer
        move.b  #12,0x109e(%a5)                 | cursor_repeat_timer
section_cursor_timer:
        moveq   #0,%d2
        subq.b  #1,0x109e(%a5)
        bgt.w   section_cursor_move
        move.b  #8,0x109e(%a5)
        moveq   #-1,%d2
section_cursor_move:
        and.w   %d2,%d0
        or.w    %d1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x6e780,%a0                     | the section editor's cursor steps
        adda.w  %d0,%a0
        move.w  (%a0)+,%d1                      | column step
        move.w  (%a0),%d2                       | row step
        add.w   %d1,0xe96(%a5)                  | edit_cursor_column
        cmpi.w  #3,0xe96(%a5)
        ble.w   section_cursor_column_low
        clr.w   0xe96(%a5)
        addq.w  #1,0xe94(%a5)
section_cursor_column_low:
        tst.w   0xe96(%a5)
        bge.w   section_cursor_row
        move.w  #3,0xe96(%a5)
        subq.w  #1,0xe94(%a5)
section_cursor_row:
        add.w   %d2,0xe94(%a5)                  | edit_cursor_row
        cmpi.w  #15,0xe94(%a5)
        ble.w   section_cursor_row_low
        move.w  #15,0xe94(%a5)
        addq.w  #1,0xe90(%a5)                   | edit_top_row
section_cursor_row_low:
        tst.w   0xe94(%a5)
        bge.w   section_cursor_done
        clr.w   0xe94(%a5)
        subq.w  #1,0xe90(%a5)
section_cursor_done:
        rts
|@ chosen 06E48A 146 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm, SUBQ.B on the timer, MOVEQ for D2, the index doubled by two ADD.W, the table read through LEA (PC), ADDA.W and (A0)+, the wrap tests by CMPI.W and TST.W, CLR.W, ADDQ.W and SUBQ.W in memory

at_06E51E:                                      | section_scroll_step
        move.b  0x7dac(%a5),%d0                 | start_buttons_held
        andi.w  #3,%d0
        beq.w   section_scroll_table
        move.b  0x7dad(%a5),%d1                 | start_buttons_pressed
        andi.w  #3,%d1
        beq.w   section_scroll_timer
        move.b  #15,0x109d(%a5)                 | scroll_repeat_timer
section_scroll_timer:
        moveq   #0,%d2
        subq.b  #1,0x109d(%a5)
        bgt.w   at_06E54E
        move.b  #2,0x109d(%a5)
        moveq   #-1,%d2
at_06E54E:
        and.w   %d2,%d0
        or.w    %d1,%d0
section_scroll_table:
        add.w   %d0,%d0
        lea_pc  0x6e768,%a1                     | the page steps
        adda.w  %d0,%a1
        move.w  (%a1),%d0
        add.w   %d0,0xe90(%a5)                  | edit_top_row
        move.w  #0x70,%d0
        cmp.w   0xe90(%a5),%d0
        bge.w   section_scroll_low
        move.w  %d0,0xe90(%a5)
section_scroll_low:
        tst.w   0xe90(%a5)
        bge.w   section_scroll_done
        clr.w   0xe90(%a5)
section_scroll_done:
        rts
|@ chosen 06E51E 94 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm, SUBQ.B on the timer, MOVEQ for D2, the table read through LEA (PC), ADDA.W and (A1), ADD.W to memory, the limit by MOVE.W #imm and CMP.W from memory, TST.W and CLR.W

        .section .at_06E68E,"ax"
        at_section 0x6e68e
at_06E68E:                                      | section_value_entry
        move.l  0x10fda0.l,%d0                  | the hex keys
        andi.l  #0x7f7f18,%d0
        beq.w   at_06E6B2
        lsl.l   #8,%d0
        moveq   #0,%d7
        move.w  #23,%d6
at_06E6A6:                                      | the first set bit from bit 23 down
        lsl.l   #1,%d0
        bcs.w   section_value_digit
        addq.w  #1,%d7
        dbf_w   6, at_06E6A6
|@ decode 06E6AE "DBF D6,$06E6A6"
at_06E6B2:                                      | section_value_entry_end
        rts
section_value_digit:
        move.b  0x6e6ca-0x6e6b6(%pc,%d7.w),%d6  | the section editor's digit table
        andi.w  #0xf,%d6
        move.b  0x109c(%a5),%d0                 | edit_value
        lsl.w   #4,%d0
        or.w    %d6,%d0
        move.b  %d0,0x109c(%a5)
        rts
|@ chosen 06E68E 24 : the keys' long by absolute address, ANDI.L, a word branch to the RTS, LSL.L #8, MOVEQ #0 and MOVE.W #imm for the count
|@ chosen 06E6A6 8 : LSL.L #1 with BCS.W and ADDQ.W
|@ chosen 06E6B4 20 : the digit through (d8,PC,D7.W), ANDI.W, the value by A5, LSL.W #4 and OR.W

        .section .at_06E6E2,"ax"
        at_section 0x6e6e2
at_06E6E2:                                      | section_cell_show_and_write
        move.w  0xe96(%a5),%d0                  | edit_cursor_column
        move.w  0xe94(%a5),%d1                  | edit_cursor_row
        add.w   %d0,%d0
        lea_pc  0x6e758,%a0                     | the section editor's cell table
        adda.w  %d0,%a0
        move.w  (%a0),%d3
        add.w   %d1,%d3
        move.b  0x109c(%a5),%d7                 | edit_value
        move.w  #0xf000,%d0
        moveq   #1,%d1
        jsr     0x187c.l                        | queue_hex_number
at_06E706:
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #0x10,%d0                       | A: write the byte
        beq.w   at_06E756
        move.w  0xe96(%a5),%d0
        move.w  0xe94(%a5),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d1                         | the byte's offset in the page
        move.w  %d1,%d0
        andi.w  #0xfffe,%d0
        adda.w  %d0,%a6                         | the word that holds it
        move.b  0x109c(%a5),%d0
        andi.w  #0xff,%d0
        move.w  #0xff00,%d2
        andi.w  #1,%d1
        bne.w   section_cell_merge
        move.w  #0xff,%d2                       | an even offset: the high byte
        lsl.w   #8,%d0
section_cell_merge:
        move.w  (%a6),%d3
        and.w   %d2,%d3
        or.w    %d0,%d3
        jsr     0x6d17e.l                       | card_write_unlock
at_06E74E:
        move.w  %d3,(%a6)
        jsr     0x6d190.l                       | card_write_lock
at_06E756:
        rts
|@ chosen 06E6E2 36 : the cursor read by A5, ADD.W, the table through LEA (PC), ADDA.W and (A0) with ADD.W of the row, the value by A5, MOVEQ #1, JSR abs.L (against an absolute read of the value with JSR abs.W)
|@ chosen 06E706 72 : the byte read by A5 with AND.W #imm, a word branch to the RTS, the unlock call by JSR absolute, the offset by two ADD.W, ANDI.W and ADDA.W, the value zero-extended by ANDI.W, the masks by MOVE.W #imm, ANDI.W #1 with a word branch, LSL.W #8, the merge by AND.W and OR.W

        .section .at_06ED60,"ax"
        at_section 0x6ed60
at_06ED60:                                      | table_value_entry
        move.l  0x10fda0.l,%d0
        andi.l  #0x7f7f18,%d0
        beq.w   table_value_none
        lsl.l   #8,%d0
        moveq   #0,%d7
        move.w  #23,%d6
at_06ED78:
        lsl.l   #1,%d0
        bcs.w   table_value_digit
        addq.w  #1,%d7
        dbf_w   6, at_06ED78
|@ decode 06ED80 "DBF D6,$06ED78"
table_value_none:
        rts
table_value_digit:
        move.b  0x6ed9c-0x6ed88(%pc,%d7.w),%d6  | the block table's digit table
        andi.w  #0xf,%d6
        move.b  0x109c(%a5),%d0
        lsl.w   #4,%d0
        or.w    %d6,%d0
        move.b  %d0,0x109c(%a5)
        rts
|@ chosen 06ED60 24 : the keys' long by absolute address, ANDI.L, a word branch to the RTS, LSL.L #8, MOVEQ #0 and MOVE.W #imm for the count
|@ chosen 06ED78 8 : LSL.L #1 with BCS.W and ADDQ.W
|@ chosen 06ED86 20 : the digit through (d8,PC,D7.W), ANDI.W, the value by A5, LSL.W #4 and OR.W

        .section .at_06EDB4,"ax"
        at_section 0x6edb4
at_06EDB4:                                      | table_cursor_step
        move.b  0x7d9c(%a5),%d0
        andi.w  #0xf,%d0
        beq.w   table_cursor_done
        move.b  0x7d9d(%a5),%d1
        andi.w  #0xf,%d1
        beq.w   table_cursor_timer
        move.b  #24,0x109e(%a5)
table_cursor_timer:
        moveq   #0,%d2
        subq.b  #1,0x109e(%a5)
        bgt.w   table_cursor_move
        move.b  #12,0x109e(%a5)
        moveq   #-1,%d2
table_cursor_move:
        and.w   %d2,%d0
        or.w    %d1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x6d470,%a0                     | cursor_step_table
        adda.w  %d0,%a0
        move.w  (%a0)+,%d1
        move.w  (%a0),%d2
        add.w   %d1,0xe96(%a5)
        cmpi.w  #7,0xe96(%a5)
        ble.w   table_cursor_column_low
        clr.w   0xe96(%a5)
table_cursor_column_low:
        tst.w   0xe96(%a5)
        bge.w   table_cursor_row
        move.w  #7,0xe96(%a5)
table_cursor_row:
        add.w   %d2,0xe94(%a5)
        cmpi.w  #7,0xe94(%a5)
        ble.w   table_cursor_row_low
        clr.w   0xe94(%a5)
table_cursor_row_low:
        tst.w   0xe94(%a5)
        bge.w   table_cursor_done
        move.w  #7,0xe94(%a5)
table_cursor_done:
        rts
|@ chosen 06EDB4 130 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm, SUBQ.B on the timer, MOVEQ for D2, the index doubled by two ADD.W, the table read through LEA (PC), ADDA.W and (A0)+, the wraps by CMPI.W, TST.W, CLR.W and MOVE.W #imm

        .section .at_06EE3A,"ax"
        at_section 0x6ee3a
at_06EE3A:                                      | table_cell_show_and_write
        move.w  0xe96(%a5),%d0
        move.w  0xe94(%a5),%d1
        add.w   %d0,%d0
        lea_pc  0x6eecc,%a0                     | the block table's cell table
        adda.w  %d0,%a0
        move.w  (%a0),%d3
        add.w   %d1,%d3
        move.b  0x109c(%a5),%d7
        move.w  #0xe000,%d0
        moveq   #1,%d1
        jsr     0x187c.l
at_06EE5E:
        move.b  0x7d9d(%a5),%d0
        andi.w  #0x10,%d0                       | A: write the byte
        beq.w   table_cell_done
        move.w  0xe96(%a5),%d0
        andi.w  #0xfffe,%d0
        move.w  0xe94(%a5),%d1
        lsl.w   #3,%d1
        add.w   %d0,%d1
        adda.w  %d1,%a6                         | the word that holds the byte
        move.b  0x109c(%a5),%d2
        move.w  (%a6),%d0
        btst    #0,0xe97(%a5)                   | an odd column: the low byte
        beq.w   table_cell_high
        clr.b   %d0
        andi.w  #0xff,%d2
        or.w    %d0,%d2
        bra.w   table_cell_store
table_cell_high:
        lsl.w   #8,%d2
        andi.w  #0xff,%d0
        or.w    %d0,%d2
table_cell_store:
        move.b  #0xff,0x3a0005.l                | card write unlock
        move.b  #0xff,0x3a0017.l
        move.w  %d2,(%a6)
        move.b  #0xff,0x3a0015.l                | card write lock
        move.b  #0xff,0x3a0007.l
table_cell_done:
        rts
|@ chosen 06EE3A 36 : the cursor read by A5, ADD.W, the table through LEA (PC), ADDA.W and (A0) with ADD.W of the row, the value by A5, MOVEQ #1, JSR abs.L (against an absolute read of the value with JSR abs.W)
|@ chosen 06EE5E 100 : the byte read by A5 with AND.W #imm, word branches, ANDI.W, LSL.W #3 and ADD.W for the offset, ADDA.W, BTST #0 of the column's low byte, CLR.B, ANDI.W, OR.W, LSL.W #8, the latch bytes by absolute address
