| The COM TOOL menu: its first handler (the tool's palettes from bank 1, the editors' work words
| reset, the title, five lines with line 0 highlighted) and its pass (select 2 leaves, up and
| down move the highlight within 0-4, start 2 opens the tool of the line by its first handler).
| A4 = the COM TOOL block, tool_choice at +158, A5 = $108000.

        .section .at_06C18A,"ax"
at_06C18A:                                      | com_tool_menu_start
        jsr     0x6c04a-0x6c18c(%pc)            | copy_bank_palettes
at_06C18E:
        clr.w   0xe8c(%a5)                      | settings_line
        clr.w   0xe90(%a5)                      | edit_top_row
at_06C196:
        clr.w   0xe94(%a5)                      | edit_cursor_row
        clr.w   0xe96(%a5)                      | edit_cursor_column
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row
        clr.w   158(%a4)                        | tool_choice
        move.w  0x6050(%a5),%d1                 | the character budget
        move.w  #0x71c6,%d3
        lea     0x6d49c.l,%a0                   | the title
        jsr     0x1a2c.l                        | queue_encoded_string
at_06C1BC:
        clr.w   %d0
        move.w  #11,%d1
        move.w  #4,%d2
        move.w  #0x71d0,%d3
        lea     0x6d5c8.l,%a0                   | the five lines
at_06C1D0:
        nop
at_06C1D2:
        jsr     0x1686.l                        | queue_text
at_06C1D8:
        move.w  #0xe000,%d0                     | line 0 highlighted
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x71d0,%d3
        lea     0x6d5c8.l,%a0
        jsr     0x1686.l
at_06C1F4:
        move.l  #0x6c1fc,(%a4)
        rts
at_06C1FC:                                      | com_tool_menu_pass
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #8,%d0                          | select 2: leave the tool
        .word   0x6600, 0x6c2ec-0x6c206         | bne.w com_tool_leave
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #3,%d0
        beq.w   at_06C28A
        btst    #0,%d0                          | up
        beq.s   at_06C220
        subi.w  #1,158(%a4)
at_06C220:
        btst    #1,%d0                          | down
        beq.s   at_06C22C
        addi.w  #1,158(%a4)
at_06C22C:
        cmpi.w  #0,158(%a4)
        bge.s   at_06C23A
        move.w  #0,158(%a4)
at_06C23A:
        cmpi.w  #4,158(%a4)
        ble.s   at_06C248
        move.w  #4,158(%a4)
at_06C248:
        move.w  #0,%d0                          | the five lines plain
        move.w  #11,%d1
        move.w  #4,%d2
        move.w  #0x71d0,%d3
        lea     0x6d5c8.l,%a0
        jsr     0x1686.l
at_06C264:
        move.w  158(%a4),%d0
        move.w  #0x71d0,%d3
        add.w   %d0,%d3                         | the chosen line's row
        mulu.w  #12,%d0
        lea     0x6d5c8-0x6c274(%pc),%a0
        adda.l  %d0,%a0
at_06C278:                                      | com_tool_menu_select
        move.w  #0xe000,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_06C28A:
        move.b  0x7dad(%a5),%d0
        andi.w  #4,%d0                          | start 2
        bne.s   at_06C296
        rts
at_06C296:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  158(%a4),%d0
        cmpi.w  #0,%d0
        beq.w   at_06C2C4
        cmpi.w  #1,%d0
        beq.w   at_06C2CC
        cmpi.w  #2,%d0
        beq.w   at_06C2D4
        cmpi.w  #3,%d0
        beq.w   at_06C2DC
        bra.w   at_06C2E4
at_06C2C4:
        move.l  #0x6c35e,(%a4)                  | editor_settings_enter
        rts
at_06C2CC:
        move.l  #0x6eac0,(%a4)                  | table_editor_start
        rts
at_06C2D4:
        move.l  #0x6dac2,(%a4)                  | grid_editor_enter
        rts
at_06C2DC:                                      | com_tool_menu_select_3
        move.l  #0x6e362,(%a4)                  | section_editor_start
        rts
at_06C2E4:
        move.l  #0x6f084,(%a4)                  | transfer_tool_start
        rts

|@ decode 06C18A "JSR -$142(PC)"
|@ inside 06C1D4 06C1D2
|@ decode 06C1D4 "ORI.B #$86,D0"
|@ chosen 06C196 18 : the resets off A5 in the order of their steps
|@ chosen 06C1A8 20 : the title's loads: the budget, the place and the address by an absolute LEA, and the JSR absolute long
|@ chosen 06C1BC 20 : the plain lines' loads: CLR.W and MOVE.W, the address by an absolute LEA
|@ chosen 06C1D0 2 : the instruction that does nothing, a NOP
|@ chosen 06C1E8 2 : the lines' address by LEA against MOVEA.L
|@ chosen 06C1FC 8 : the select-2 test by a byte load and a word mask
|@ chosen 06C208 12 : the controls' load, mask and branch
|@ chosen 06C214 52 : the highlight's steps and clamps by SUBI, ADDI and signed compares in memory
|@ chosen 06C248 22 : the plain lines' loads and the address by an absolute LEA
|@ chosen 06C264 20 : the chosen line's row, the product by MULU and the address off PC
|@ chosen 06C28A 10 : the start-2 test and its branch over an RTS
|@ chosen 06C296 46 : the screen state off A5 and the dispatch by compares of D0 and word branches
|@ decode 06C204 "BNE.W $06C2EC"
|@ chosen 06C204 4 : BNE.W into com_tool_leave against a short branch over a jump, in room that no stated address divides
