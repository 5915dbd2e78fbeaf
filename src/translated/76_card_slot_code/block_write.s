| The data editor's block write (A4 = the COM TOOL block, A5 = $108000). paste_target_handler
| ($06CB38) follows the cursor with the target range (start + range_length) highlighted; A asks
| for confirmation, B goes back to the block menu. paste_confirm_handler ($06CBC2) toggles the
| answer in tool_choice (+$9E) with any direction; A with yes writes copy_buffer's bytes from
| the target on, one word per unlock-store-lock, up to the first $FF of the source, A with no
| goes back to the target screen. block_finish_handler ($06CCC2) and the steps after it redraw,
| queue the edit status line, blank the line at $70D7 and reinstall the block menu.

        .include "pc_relative.inc"

        .section .at_06CB38,"ax"
        at_section 0x6cb38
at_06CB38:                                      | paste_target_handler
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        btst    #5,%d0                          | B
        bne.w   at_06CCB6
        btst    #4,%d0                          | A
        bne.w   at_06CB9A
        jsr_pc  0x6cf0e                         | range_cursor_step
at_06CB50:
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
        move.l  %d3,0x80(%a4)                   | range_start
        move.w  0xa2(%a4),%d0                   | range_length
        add.w   %d0,%d3
        move.l  %d3,0x84(%a4)                   | range_end
        move.l  0x80(%a4),%d1
        move.l  %d1,%d0
        subi.l  #511,%d0
        move.l  %d0,0x8e(%a4)                   | range_low_limit
        addi.l  #511,%d1
        move.l  %d1,0x92(%a4)                   | range_high_limit
        jsr_pc  0x6d20c                         | draw_data_rows
at_06CB98:
        rts
at_06CB9A:                                      | A: the question, answer no
        clr.w   0x9e(%a4)                       | tool_choice
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70d7,%d3
        lea_pc  0x6d7c4,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06CBBA:
        move.l  #0x6cbc2,(%a4)                  | paste_confirm_handler
        rts
|@ chosen 06CB38 20 : the byte read by A5, BTST #n of D0 and word branches
|@ chosen 06CB50 68 : the cursor address by MOVEQ, reads by A5, LSL.W #3 and ADD.W, MOVE.L and ADD.L, the limits by MOVE.L, SUBI.L and ADDI.L #511
|@ chosen 06CB9A 32 : CLR.W of the answer, the register loads by MOVE.W #imm, the text address by LEA (PC) with a NOP, JSR abs.l

at_06CBC2:                                      | paste_confirm_handler
        move.b  0x7d9d(%a5),%d0
        andi.w  #0xf,%d0                        | any direction
        beq.w   at_06CBF4
        lea_pc  0x6d7a8,%a0                     | yes
        not.w   0x9e(%a4)
        bne.w   at_06CBDE
        lea_pc  0x6d7c4,%a0                     | no
at_06CBDE:
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70d7,%d3
        jsr     0x1686.l
at_06CBF4:
        move.b  0x7d9d(%a5),%d0
        andi.w  #0x10,%d0                       | A
        beq.w   at_06CC22
        cmpi.w  #0,0x9e(%a4)
        bne.w   at_06CC24
        move.w  #0x1b,%d1                       | no: blank the question
        move.w  #0,%d2
        move.w  #0x70d7,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_06CC1C:
        move.l  #0x6cb38,(%a4)                  | paste_target_handler
at_06CC22:
        rts
at_06CC24:                                      | yes: the write
        move.l  0x80(%a4),%d0
        bclr    #0,%d0
        movea.l %d0,%a2                         | the target's word
        btst    #0,0x83(%a4)
        beq.w   at_06CC56
        cmpi.b  #0,0xa0(%a4)                    | copy_start_odd
        beq.w   at_06CC4C
        movea.l %a2,%a0                         | odd target: the first high byte is the target's own
        lea     0xe99(%a5),%a1
        bra.w   at_06CC74
at_06CC4C:
        movea.l %a2,%a0
        lea     0xe98(%a5),%a1
        bra.w   at_06CC74
at_06CC56:
        cmpi.b  #0,0xa0(%a4)
        beq.w   at_06CC6C
        lea     0xe99(%a5),%a0
        lea     0xe9a(%a5),%a1
        bra.w   at_06CC74
at_06CC6C:
        lea     0xe98(%a5),%a0
        lea     0xe99(%a5),%a1
at_06CC74:
        move.w  0x8c(%a4),%d7                   | copy_length
at_06CC78:
        move.b  (%a0),%d0
        cmpi.b  #0xff,%d0
        beq.w   at_06CCB6
        lsl.w   #8,%d0
        move.b  (%a1)+,%d0
        cmpi.b  #0xff,%d0
        beq.w   at_06CCA0
        jsr_pc  0x6d17e                         | card_write_unlock
at_06CC92:
        move.w  %d0,(%a2)+
        jsr_pc  0x6d190                         | card_write_lock
at_06CC98:
        movea.l %a1,%a0
        addq.l  #1,%a1
        bra.w   at_06CC78
at_06CCA0:                                      | the last byte, in a high byte
        move.b  (%a0),%d0
        lsl.w   #8,%d0
        andi.w  #0xff00,%d0
        jsr_pc  0x6d17e
at_06CCAC:
        andi.w  #0xff,(%a2)
        or.w    %d0,(%a2)
        jsr_pc  0x6d190
at_06CCB6:
        clr.w   0xe94(%a5)
        clr.w   0xe96(%a5)
        clr.w   0x8a(%a4)                       | range_shown
at_06CCC2:                                      | block_finish_handler
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row
        jsr_pc  0x6d1a2                         | draw_row_labels
at_06CCCC:
        jsr_pc  0x6d20c                         | draw_data_rows
at_06CCD0:
        move.w  #0x4000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        lea_pc  0x6d6ac,%a0
        nop
        jsr     0x1686.l
at_06CCEC:
        move.w  #0x1b,%d1
        move.w  #0,%d2
        move.w  #0x70d7,%d3
        jsr     0x1a00.l                        | queue_fill_blank
|@ inside 06CCFC 06CCF8
|@ decode 06CCFC "MOVE.B D0,D5"
at_06CCFE:
        move.l  #0x6c702,(%a4)                  | block_menu_handler
        rts
|@ chosen 06CBC2 50 : the byte reads by A5 with AND.W #imm, the yes text loaded before NOT.W and replaced on no, word branches
|@ chosen 06CBF4 40 : the A test, CMPI.W #0 of the answer and the branch to the shared RTS
|@ chosen 06CC24 84 : BCLR #0 for the target's word, BTST of the start's low byte, CMPI.B #0, the byte pointers by MOVEA.L and LEA by A5, the order of the four cases and their word branches
|@ chosen 06CC78 40 : CMPI.B #$FF, LSL.W #8, word branches, MOVEA.L and ADDQ.L for the next pair
|@ chosen 06CCA0 8 : LSL.W #8 followed by AND.W #$FF00
|@ chosen 06CCAC 6 : AND.W #$FF and OR.W into the target's word
|@ chosen 06CCD0 28 : the register loads by MOVE.W #imm, the text address by LEA (PC) with a NOP, JSR abs.l
