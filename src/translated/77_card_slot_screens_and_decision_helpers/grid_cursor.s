| The grid editor's edit-mode steps. grid_hex_key_step shifts the digit of the highest key bit
| of the long at p3_input_block ($10FDA0, masked with $007F7F18) into grid_edit_value ($1090A4)
| through grid_hex_key_digit_table ($06DE16), keeping the sign bit and three digits.
| grid_cursor_step moves the cursor over the 13 x 4 cells with auto-repeat (24 passes, then
| 12) through cursor_step_table ($06D470), each coordinate wrapping on its own, and D flips the
| value's sign. grid_cell_show_and_write shows the mark, the sign and the digits at the cursor
| cell and with A writes the value as a two's-complement word into the card block at A6 (as
| grid_draw_values left it), the card latches opened and closed around the store.

        .include "editor_screens.inc"

        .section .at_06DDCE,"ax"
        at_section 0x6ddce
at_06DDCE:                                      | grid_hex_key_step
        move.l  0x10fda0.l,%d0                  | the hex keys
        andi.l  #0x7f7f18,%d0
        beq.w   grid_hex_key_none
        lsl.l   #8,%d0
        moveq   #0,%d7
        move.w  #0x17,%d6
at_06DDE6:                                      | the first set bit from bit 23 down
        lsl.l   #1,%d0
        bcs.w   grid_hex_key_found
        addq.w  #1,%d7
        dbf_w   6, at_06DDE6
|@ decode 06DDEE "DBF D6,$06DDE6"
grid_hex_key_none:
        rts
grid_hex_key_found:
        move.b  0x6de16-0x6ddf6(%pc,%d7.w),%d6  | grid_hex_key_digit_table
        andi.w  #0xf,%d6
        move.w  0x10a4(%a5),%d0                 | grid_edit_value
        move.w  %d0,%d1
        andi.w  #0x8000,%d1                     | the sign
        lsl.w   #4,%d0
        or.w    %d6,%d0
at_06DE0A:
        andi.w  #0xfff,%d0
at_06DE0E:
        or.w    %d1,%d0
        move.w  %d0,0x10a4(%a5)
        rts
|@ chosen 06DDCE 24 : the keys' long by absolute address, ANDI.L, a word branch to the RTS, LSL.L #8, MOVEQ #0 and MOVE.W #imm for the count
|@ chosen 06DDE6 8 : LSL.L #1 with BCS.W and ADDQ.W
|@ chosen 06DDF4 22 : the digit through (d8,PC,D7.W), ANDI.W, the value by A5, MOVE.W and ANDI.W for the sign, LSL.W #4 and OR.W
|@ chosen 06DE0A 4 : ANDI.W against AND.W #imm
|@ chosen 06DE0E 6 : OR.W and the store by A5

        .section .at_06DE2E,"ax"
        at_section 0x6de2e
at_06DE2E:                                      | grid_cursor_step
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        andi.w  #0xf,%d0
        beq.w   grid_cursor_sign
        move.b  0x7d9d(%a5),%d1                 | p2_input_pressed
        andi.w  #0xf,%d1
        beq.w   grid_cursor_timer
        move.b  #24,0x109e(%a5)                 | cursor_repeat_timer
grid_cursor_timer:
        moveq   #0,%d2
        subq.b  #1,0x109e(%a5)
        bgt.w   grid_cursor_move
        move.b  #12,0x109e(%a5)
        moveq   #-1,%d2
grid_cursor_move:
        and.w   %d2,%d0
        or.w    %d1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x6d470,%a0                     | cursor_step_table
        adda.w  %d0,%a0
        move.w  (%a0)+,%d1                      | column step
        move.w  (%a0),%d2                       | row step
        moveq   #3,%d7
        add.w   %d1,0xe96(%a5)                  | edit_cursor_column
        cmp.w   0xe96(%a5),%d7
        bge.w   grid_cursor_column_low
        clr.w   0xe96(%a5)
grid_cursor_column_low:
        tst.w   0xe96(%a5)
        bge.w   grid_cursor_row
        move.w  %d7,0xe96(%a5)
grid_cursor_row:
        add.w   %d2,0xe94(%a5)                  | edit_cursor_row
        cmpi.w  #12,0xe94(%a5)
        ble.w   grid_cursor_row_low
        clr.w   0xe94(%a5)
grid_cursor_row_low:
        tst.w   0xe94(%a5)
        bge.w   grid_cursor_sign
        move.w  #12,0xe94(%a5)
grid_cursor_sign:
        move.b  0x7d9d(%a5),%d1
        andi.w  #0x80,%d1                       | D: the value's sign
        beq.w   grid_cursor_done
        eori.w  #0x8000,0x10a4(%a5)
grid_cursor_done:
        rts
|@ chosen 06DE2E 146 : byte reads by A5 with AND.W #imm, word branches, MOVE.B #imm, SUBQ.B on the timer, MOVEQ for D2, the index doubled by two ADD.W, the table read through LEA (PC), ADDA.W and (A0)+, the wraps by CMP.W, CMPI.W, TST.W, CLR.W and MOVE.W, EORI.W in memory

        .section .at_06DEC8,"ax"
        at_section 0x6dec8
at_06DEC8:                                      | grid_cell_show_and_write
        move.w  0xe96(%a5),%d0
        add.w   %d0,%d0
        move.w  0xe94(%a5),%d1
        lea_pc  0x6dfa4,%a0                     | grid_column_vram_table
        adda.w  %d0,%a0
        move.w  (%a0),%d3
        add.w   %d1,%d3
        move.w  #0xe000,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        lea_pc  0x6e29f,%a0                     | the cursor mark
        nop
        jsr     0x1686.l                        | queue_text
at_06DEF4:
        addi.w  #0x20,%d3
        lea_pc  0x6dfac,%a0                     | grid_sign_chars
        tst.w   0x10a4(%a5)                     | grid_edit_value
        bpl.w   grid_cell_sign
        addq.w  #1,%a0
grid_cell_sign:
        move.w  #0xe000,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        movem.l %d3,-(%a7)
        jsr     0x1686.l
at_06DF18:
        movem.l (%a7)+,%d3
        addi.w  #0x20,%d3
        move.w  0x10a4(%a5),%d7
        move.w  #0xe000,%d0
        moveq   #2,%d1
        jsr     0x187c.l                        | queue_hex_number
at_06DF30:
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #0x10,%d0                       | A: write the cell
        beq.w   grid_cell_done
        cmpi.w  #2,0x60b2(%a5)                  | edit_data_subset
        blt.w   grid_cell_short_rows
        move.w  0xe96(%a5),%d0                  | 24-byte rows
        add.w   %d0,%d0
        move.w  0xe94(%a5),%d1
        mulu.w  #24,%d1
        add.w   %d0,%d1
        bra.w   grid_cell_address
grid_cell_short_rows:
        move.w  0xe96(%a5),%d0                  | 8-byte rows
        move.w  0xe94(%a5),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d1
        add.w   %d1,%d1
grid_cell_address:
        adda.w  %d1,%a6
        move.w  0x10a4(%a5),%d2
        andi.w  #0xfff,%d2
        tst.w   0x10a4(%a5)
        bpl.w   grid_cell_store
        neg.w   %d2
grid_cell_store:
        move.b  #0xff,0x3a0005.l                | card write unlock
        move.b  #0xff,0x3a0017.l
        move.w  %d2,(%a6)
        move.b  #0xff,0x3a0015.l                | card write lock
        move.b  #0xff,0x3a0007.l
grid_cell_done:
        rts
|@ chosen 06DEC8 44 : the cursor read by A5, ADD.W, the table through LEA (PC), ADDA.W and (A0) with ADD.W of the row, the loads' order, MOVE.W #0 for the clears, LEA (PC) and a NOP, JSR abs.L against abs.W
|@ chosen 06DEF4 36 : ADDI.W, LEA (PC), TST.W by A5 with a word branch, ADDQ.W #1 to A0, MOVEQ for the clears, MOVEM.L of one register, JSR abs.L against abs.W
|@ chosen 06DF18 24 : MOVEM.L of one register, ADDI.W, the value by A5 and MOVEQ #2, JSR abs.L against abs.W
|@ chosen 06DF30 112 : the byte read by A5 with AND.W #imm, word branches, CMPI.W by A5, the offsets by ADD.W and MULU.W #imm, the value by A5, ANDI.W, TST.W and NEG.W, the latch bytes by absolute address
