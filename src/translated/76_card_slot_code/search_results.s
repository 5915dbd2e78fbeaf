| What follows the byte search (A4 = the COM TOOL block, A5 = $108000): search_miss_handler
| ($06CE04) searches again with A or leaves with B; search_hit_handler ($06CEA0) shows the hit
| as a one-cell range, B leaves and A goes through search_next_handler ($06CEFE) back to the
| search. range_cursor_step ($06CF0E) is the cursor step of the range screens: cursor and scroll
| steps, the labels queued again and the 4-character cursor mark left of the cursor cell.

        .include "pc_relative.inc"

        .section .at_06CE04,"ax"
        at_section 0x6ce04
at_06CE04:                                      | search_miss_handler
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        btst    #4,%d0                          | A
|@ inside 06CE0A 06CE08
|@ decode 06CE0A "ORI.B #$00,D4"
at_06CE0C:
        bne.w   at_06CE26
|@ decode 06CE0E "ORI.B #$00,(A0)+"
        btst    #5,%d0                          | B
|@ decode 06CE12 "ORI.B #$04,D5"
        bne.s   at_06CE1A
        rts
|@ decode 06CE16 "RTS"
        .section .at_06CE1A,"ax"
        at_section 0x6ce1a
at_06CE1A:
        clr.w   0x8a(%a4)                       | range_shown
        move.l  #0x6ccc2,(%a4)                  | block_finish_handler
        rts
at_06CE26:
        move.l  #0x6cd08,(%a4)                  | search_handler
        rts
|@ chosen 06CE1A 4 : CLR.W of range_shown

        .section .at_06CEA0,"ax"
        at_section 0x6cea0
at_06CEA0:                                      | search_hit_handler
        jsr_pc  0x6d1a2                         | draw_row_labels
at_06CEA4:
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
        move.l  %d3,0x80(%a4)                   | the hit is the whole range
        move.l  %d3,0x84(%a4)
        move.l  %d3,0x8e(%a4)
        move.l  %d3,0x92(%a4)
        jsr_pc  0x6d20c                         | draw_data_rows
at_06CED4:
        move.b  0x7d9d(%a5),%d0
        btst    #5,%d0                          | B
        beq.w   at_06CEEC
        clr.w   0x8a(%a4)
        move.l  #0x6ccc2,(%a4)
        rts
at_06CEEC:
        btst    #4,%d0                          | A
        beq.w   at_06CEFA
        move.l  #0x6cefe,(%a4)                  | search_next_handler
at_06CEFA:
        rts
|@ chosen 06CEA4 28 : MOVEQ, the reads by A5, LSL.W #3 and two ADD.W, MOVE.L and ADD.L
|@ chosen 06CED4 38 : the byte read by A5, BTST #n of D0, word branches, CLR.W

        .section .at_06CEFE,"ax"
        at_section 0x6cefe
at_06CEFE:                                      | search_next_handler
        jsr_pc  0x6d1a2
at_06CF02:
        jsr_pc  0x6d20c
at_06CF06:
        move.l  #0x6cd08,(%a4)                  | search_handler
        rts
|@ inside 06CF0A 06CF06
|@ decode 06CF0A "ABCD -(A0),-(A6)"

at_06CF0E:                                      | range_cursor_step
        jsr_pc  0x6c646                         | edit_cursor_step
at_06CF12:
        jsr_pc  0x6c4b4                         | edit_scroll_step
at_06CF16:
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row: the labels again
        jsr_pc  0x6d1a2
at_06CF20:
        move.w  0xe96(%a5),%d0
        add.w   %d0,%d0
        move.w  0xe94(%a5),%d1
        lea_pc  0x6c636,%a0                     | cell_column_vram_table
        adda.w  %d0,%a0
        move.w  (%a0),%d3
        subi.w  #0x20,%d3                       | one column left
        add.w   %d1,%d3
        lea_pc  0x6d8aa,%a0                     | the cursor mark
        move.w  #0xf000,%d0
        moveq   #3,%d1
        moveq   #0,%d2
        jsr     0x1686.l                        | queue_text
at_06CF4A:
        rts
|@ chosen 06CF20 4 : the column read by A5
|@ chosen 06CF26 36 : the row read by A5, the table read through LEA (PC), ADDA.W and (A0), SUBI.W #$20 and ADD.W, MOVEQ for D1 and D2
