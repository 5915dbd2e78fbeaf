| The edit mode's value: edit_value ($10909C). edit_value_entry ($06C520) loads the byte under
| the cursor with C and shifts one hex digit in per pass from the highest key bit of the long at
| p3_input_block ($10FDA0) masked with $007F7F18 (digit from hex_key_digit_table, $06C59E).
| edit_cell_show_and_write ($06C5B8) shows the value over the cursor cell and writes it into the
| cell's word with A (once) or B (while held), between the card write latches; it relies on A6
| as draw_data_rows leaves it.

        .include "pc_relative.inc"

        .section .at_06C520,"ax"
        at_section 0x6c520
at_06C520:                                      | edit_value_entry
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #0x40,%d0                       | C
        beq.w   at_06C564
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        movea.l 0x96(%a4),%a6                   | data_base
        move.w  0xe90(%a5),%d2                  | edit_top_row
        lsl.w   #3,%d2
        move.w  0xe94(%a5),%d1                  | edit_cursor_row
        lsl.w   #3,%d1
        move.w  0xe96(%a5),%d0                  | edit_cursor_column
        andi.w  #0xfffe,%d0
        adda.l  %d0,%a6
        adda.l  %d1,%a6
        adda.l  %d2,%a6
        move.w  (%a6),%d0
        btst    #0,0xe97(%a5)
        bne.w   at_06C55E
        lsr.w   #8,%d0                          | an even column: the high byte
at_06C55E:
        move.b  %d0,0x10909c.l                  | edit_value
at_06C564:
        move.l  0x7da0(%a5),%d0                 | the hex keys
        andi.l  #0x7f7f18,%d0
        beq.w   at_06C586
        lsl.l   #8,%d0
        moveq   #0,%d7
        move.w  #23,%d6
at_06C57A:                                      | the first set bit from bit 23 down
        lsl.l   #1,%d0
        bcs.w   at_06C588
        addq.w  #1,%d7
        dbf_w   6, at_06C57A
|@ decode 06C582 "DBF D6,$06C57A"
at_06C586:
        rts
at_06C588:
        move.b  0x6c59e-0x6c58a(%pc,%d7.w),%d6  | hex_key_digit_table
|@ inside 06C58A 06C588
|@ decode 06C58A "MOVEQ #20,D0"
        andi.w  #0xf,%d6
        move.b  0x109c(%a5),%d0
        lsl.w   #4,%d0
        or.b    %d6,%d0
        move.b  %d0,0x109c(%a5)
        rts
|@ chosen 06C520 104 : byte reads by A5 with AND.W #imm, word branches, MOVEQ for the three clears, the cell's word address by MOVEA.L and three ADDA.L, BTST of the column's low byte, LSR.W #8, the store by absolute long address, AND.L #imm, LSL.L by one with BCS.W, ADDQ.W and DBF
|@ chosen 06C58C 18 : AND.W #imm, the value's byte by A5, LSL.W #4 and OR.B

        .section .at_06C5B8,"ax"
        at_section 0x6c5b8
at_06C5B8:                                      | edit_cell_show_and_write
        move.w  0xe96(%a5),%d0
        move.w  0xe94(%a5),%d1
at_06C5C0:
        add.w   %d0,%d0
        lea_pc  0x6c636,%a0                     | cell_column_vram_table
        adda.w  %d0,%a0
        move.w  (%a0),%d3
        add.w   %d1,%d3
        move.b  0x109c(%a5),%d7                 | edit_value
        move.w  #0xf000,%d0
        moveq   #1,%d1
        jsr     0x187c.l                        | queue_hex_number
at_06C5DC:
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #0x10,%d0                       | A
at_06C5E4:
        bne.w   at_06C5F6
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        andi.w  #0x20,%d0                       | B
        bne.w   at_06C5F6
        rts
at_06C5F6:
        move.w  0xe96(%a5),%d0
        move.w  0xe94(%a5),%d1
        lsl.w   #3,%d1
        add.w   %d0,%d1
        move.w  %d1,%d0
        andi.w  #0xfffe,%d0
        adda.w  %d0,%a6
at_06C60A:
        move.b  0x109c(%a5),%d0
        andi.w  #0xff,%d0
        move.w  #0xff00,%d2
        andi.w  #1,%d1
        bne.w   at_06C624
        move.w  #0xff,%d2                       | an even column: the high byte
        lsl.w   #8,%d0
at_06C624:
        move.w  (%a6),%d3
        and.w   %d2,%d3
        or.w    %d0,%d3
        jsr_pc  0x6d17e                         | card_write_unlock
at_06C62E:
        move.w  %d3,(%a6)
        jsr_pc  0x6d190                         | card_write_lock
at_06C634:
        rts
|@ chosen 06C5C0 22 : the column doubled by ADD.W, the table read through LEA (PC), ADDA.W and (A0) with ADD.W of the line, MOVE.W #imm and MOVEQ #1
|@ chosen 06C5DC 78 : byte reads by A5 with AND.W #imm, word branches to the write over an RTS, the word offset by LSL.W, ADD.W and AND.W #imm, the byte zero-extended by AND.W #$FF, the masks by MOVE.W #imm, the merge by AND.W and OR.W
