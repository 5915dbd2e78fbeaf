| The card label editor of the memory-card utility menu. Waits for a card, reads its 16-byte
| label (card command 7) into card_data_buffer ($100000; 16 blanks when there is none) and lets
| the player edit it on the character grid drawn by the screen's text records: the directions
| move a highlight from cell to cell, A on a character cell enters its character at the marked
| label position, A on one of the key cells 0-4 runs that key's handler, B leaves without
| writing. Called from the menu with A5 = $10F300.
|
| Work RAM (A5 + offset): message_list_end $ABE, message_list_lock $AC2 (byte), card_command
| $AC4, card_answer $AC6, card_buffer $AC8; label_position $BB0, label_new_position $BB2,
| label_cell $BB4, label_new_cell $BB6, label_page $BB8.
| System ROM data: label_key_handlers $C15642, label_direction_codes $C156C8,
| label_cell_vram $C159EE, label_cell_neighbours $C15A98, label_characters $C15BEC.

        .section .at_C15578,"ax"
        .set    sys_read_card_detect, at_C15578 + (0xc1597a - 0xc15578)
        .set    sys_queue_screen_text, at_C15578 + (0xc15986 - 0xc15578)
        .set    sys_wait_frame_read_p1_keys, at_C15578 + (0xc15946 - 0xc15578)
        .set    sys_vram_clear_run, at_C15578 + (0xc13a3c - 0xc15578)
        .set    sys_card_command, at_C15578 + (0xc1334c - 0xc15578)
        .set    sys_run_message_list, at_C15578 + (0xc1871e - 0xc15578)

at_C15578:                                      | sys_card_label_screen
        bsr.w   sys_read_card_detect
at_C1557C:
        beq.s   at_C1559C                       | a card is in the slot
        lea     0xc160e2.l,%a2                  | "insert a card"
        bsr.w   sys_queue_screen_text
at_C15588:                                      | wait for a card, or B
        bsr.w   sys_wait_frame_read_p1_keys
at_C1558C:
        btst    #5,%d0
        bne.s   at_C155FA                       | B: back to the menu
        bsr.w   sys_read_card_detect
at_C15596:
        bne.s   at_C15588                       | the slot is still empty
        bsr.w   sys_vram_clear_run
at_C1559C:
        move.l  #0x100000,0xac8(%a5)            | card_buffer := card_data_buffer
        move.b  #7,0xac4(%a5)                   | command 7: read the label
        bsr.w   sys_card_command
at_C155AE:
        move.b  0xac6(%a5),%d0
        beq.s   at_C155C4                       | the label was read
        lea     0x100000.l,%a0                  | no label: start from 16 blanks
        moveq   #15,%d7
at_C155BC:
        move.b  #0x20,(%a0)+
        dbra    %d7,at_C155BC
at_C155C4:
        clr.l   0xbb0(%a5)                      | label_position, label_new_position := 0
        move.l  #0x00050005,0xbb4(%a5)          | label_cell, label_new_cell := 5
        clr.w   0xbb8(%a5)                      | label_page := 0
|@ chosen C1557E 2 : LEA rather than MOVEA.L # into A2 (same length and time)
|@ chosen C155B4 2 : LEA rather than MOVEA.L # into A0 (same length and time)
at_C155D4:                                      | sys_card_label_redraw
        bsr.w   sys_vram_clear_run
at_C155D8:
        lea     0xc15fd8-0xc155da(%pc),%a2      | the grid and its cell labels
        bsr.w   sys_queue_screen_text
at_C155E0:
        bsr.w   at_C15776                       | sys_queue_card_label_text
at_C155E4:
        bsr.w   at_C157A8                       | sys_card_label_move_marker
at_C155E8:
        bsr.w   sys_run_message_list            | draw now: the highlight reads the cell labels back
at_C155EC:
        bsr.w   at_C156FE                       | sys_card_label_move_highlight
at_C155F0:                                      | the editing loop
        bsr.w   sys_wait_frame_read_p1_keys
at_C155F4:
        btst    #5,%d0
        beq.s   at_C155FC
at_C155FA:
        rts                                     | B: back to the menu, nothing written
at_C155FC:
        btst    #4,%d0
        beq.w   at_C156D8                       | no A: the directions
        move.w  0xbb4(%a5),%d1                  | label_cell
        cmpi.w  #5,%d1
        bcs.s   at_C15638                       | cells 0-4 are keys
        lea     0x100000.l,%a0                  | card_data_buffer
        move.w  0xbb0(%a5),%d3                  | label_position
        lea     0xc15bec.l,%a1                  | label_characters
        move.b  -5(%a1,%d1.w),(0,%a0,%d3.w)
        addq.w  #1,%d3
        andi.w  #15,%d3                         | position 15 wraps to 0
        move.w  %d3,0xbb2(%a5)                  | label_new_position
        bsr.w   at_C15776                       | sys_queue_card_label_text
at_C15632:
        bsr.w   at_C157A8                       | sys_card_label_move_marker
at_C15636:
        bra.s   at_C155F0
at_C15638:                                      | a key cell: run its handler
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l 0xc15642-0xc1563e(%pc,%d1.w),%a0 | label_key_handlers
        jmp     (%a0)
|@ chosen C15608 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C1560E 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ chosen C15618 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C15626 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)

        .section .at_C15656,"ax"
at_C15656:                                      | sys_card_label_save
        move.l  #0x100000,0xac8(%a5)            | card_buffer := card_data_buffer
        move.b  #6,0xac4(%a5)                   | command 6: write the label
        .word   0x6100, (0xc1334c-0xc15666)&0xffff | bsr.w sys_card_command
|@ decode C15664 "BSR.W $C1334C"
at_C15668:
        move.b  0xac6(%a5),%d0
        .word   0x6600, (0xc1582c-0xc1566e)&0xffff | bne.w sys_card_util_error
|@ decode C1566C "BNE.W $C1582C"
        rts
at_C15672:                                      | sys_card_label_left
        move.w  0xbb0(%a5),%d0
        subq.w  #1,%d0
        bra.s   at_C15680
at_C1567A:                                      | sys_card_label_right
        move.w  0xbb0(%a5),%d0
        addq.w  #1,%d0
at_C15680:
        andi.w  #15,%d0                         | the position wraps in 0-15
        move.w  %d0,0xbb2(%a5)                  | label_new_position
        bsr.w   at_C157A8                       | sys_card_label_move_marker
at_C1568C:
        bra.w   at_C155F0
at_C15690:                                      | sys_card_label_toggle_page
        move.w  #5,0xbb6(%a5)                   | the highlight goes back to cell 5
        tst.w   0xbb8(%a5)
        bne.w   at_C156A8
at_C1569E:
        move.w  #1,0xbb8(%a5)
        bra.w   at_C155D4
at_C156A8:
        clr.w   0xbb8(%a5)
        bra.w   at_C155D4
at_C156B0:                                      | sys_card_label_toggle_page_2
        move.w  #5,0xbb6(%a5)
        cmpi.w  #2,0xbb8(%a5)
        beq.s   at_C1569E                       | page 2 goes to page 1
        move.w  #2,0xbb8(%a5)
        bra.w   at_C155D4
|@ chosen C15680 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)

        .section .at_C156D8,"ax"
at_C156D8:                                      | the directions, with auto-repeat
        swap    %d0
        andi.w  #0xf,%d0
        beq.w   at_C155F0
        move.b  0xc156c8-0xc156e4(%pc,%d0.w),%d1 | label_direction_codes: the neighbour column
        lea     0xc15a98-0xc156e8(%pc),%a0      | label_cell_neighbours
        move.w  0xbb4(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.b   %d1,%d0                         | 4 x cell + column, on the low byte
        move.b  (0,%a0,%d0.w),0xbb7(%a5)        | label_new_cell's low byte
        bra.w   at_C155EC
|@ chosen C156DA 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
at_C156FE:                                      | sys_card_label_move_highlight
        addq.b  #2,0xac2(%a5)                   | keep the message list off the video registers; each paint releases one
        lea     0xc159ee-0xc15704(%pc),%a0      | label_cell_vram
        lea     0x3c0002.l,%a2                  | VRAM_DATA
        moveq   #0,%d3                          | the old cell: palette 0
        bsr.w   at_C1571C
at_C15712:
        move.w  0xbb6(%a5),0xbb4(%a5)           | label_cell := label_new_cell
        move.w  #0x1000,%d3                     | the new cell: palette 1
at_C1571C:                                      | sys_card_label_paint_cell
        move.w  0xbb4(%a5),%d0
        add.w   %d0,%d0
        move.w  (0,%a0,%d0.w),-2(%a2)           | VRAM_ADDRESS := the cell's first upper tile
        nop
        nop
        nop
at_C1572E:
        move.w  #1,2(%a2)                       | VRAM_MODULO: down to the lower tile
        move.w  (%a2),%d0
        cmpi.b  #0x20,%d0
        beq.s   at_C1576E                       | a blank ends the cell's label
        andi.w  #0x0fff,%d0
        or.w    %d3,%d0
        move.w  %d0,(%a2)
        nop
        nop
        nop
        nop
        move.w  (%a2),%d0
        move.w  #0x1f,2(%a2)                    | VRAM_MODULO: on to the next column's upper tile
        nop
        nop
        nop
        nop
        andi.w  #0x0fff,%d0
        or.w    %d3,%d0
        move.w  %d0,(%a2)
        nop
        nop
        nop
        nop
        bra.s   at_C1572E
at_C1576E:
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C15706 2 : LEA rather than MOVEA.L # into A2 (same length and time)
|@ chosen C1570C 2 : MOVEQ #0 rather than CLR.L for D3
|@ chosen C15736 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1573C 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1575C 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1576C 8 : the loop's short branch back and the end: the word after the RTS is never run, so a word branch would be as plausible

        .section .at_C15776,"ax"
at_C15776:                                      | sys_queue_card_label_text
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.l  #0x000371a6,(%a0)+              | column 13, row 6
        move.w  #0x0108,(%a0)+
        lea     0x100000.l,%a1                  | card_data_buffer
        moveq   #3,%d7
at_C15792:
        move.l  (%a1)+,(%a0)+
        dbra    %d7,at_C15792
        move.l  #0xff000000,(%a0)+              | end byte, pad byte, end of record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
at_C157A8:                                      | sys_card_label_move_marker
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        moveq   #0x20,%d3                       | erase the marker at the old position
        bsr.w   at_C157D0
at_C157B8:
        move.w  0xbb2(%a5),0xbb0(%a5)           | label_position := label_new_position
        moveq   #0x12,%d3                       | the marker tile
        bsr.w   at_C157D0
at_C157C4:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
at_C157D0:                                      | sys_card_label_marker_record
        move.w  #3,(%a0)+
        move.w  0xbb0(%a5),%d0
        lsl.w   #5,%d0
        addi.w  #0x71a8,%d0                     | column 13 + position, row 8
        move.w  %d0,(%a0)+
        move.w  #0x1108,(%a0)+
        move.b  %d3,(%a0)+
        move.b  #0xff,(%a0)+
        rts
|@ chosen C1578A 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C157D8 2 : LSL.W rather than ASL.W
|@ chosen C157DA 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C15578 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15584 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15588 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15592 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15598 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155AA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155D4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155DC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155E0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155E4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155E8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155EC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C155F0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1562E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15632 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15664 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15688 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1570E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C157B4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C157C0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1558E 1 ignored : the unused high byte of the bit number word
|@ chosen C155A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C155BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C155F6 1 ignored : the unused high byte of the bit number word
|@ chosen C155FE 1 ignored : the unused high byte of the bit number word
|@ chosen C15660 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15738 1 ignored : the unused high byte of the byte immediate word
|@ chosen C157E8 1 ignored : the unused high byte of the byte immediate word
