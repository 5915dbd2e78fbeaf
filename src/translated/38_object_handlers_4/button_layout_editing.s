| Button layout editing: one player's layout_editor record at A3 (+0 cursor row 0-3, +4..+7 the
| button 1-4 on rows 0-3, +8..+11 the packed layout: byte +8 + (n - 1) = code of button n's row).
| Up and down move the row cursor with wrap; a newly pressed button (priority A, C, B, D) goes on
| the cursor row and the button that was there goes to the row the pressed one came from. The
| cursor row's label and the four button characters are queued with queue_text $001686; the
| player's slot byte +19 of the task picks the input record (read_player_input_by_slot $00A428)
| and the column's VRAM addresses.

        .section .at_01C31C,"ax"
at_01C31C:                                      | edit_button_layout
        bsr.w   at_01C32E                       | move_layout_cursor
at_01C320:
        bsr.w   at_01C350                       | assign_pressed_button
at_01C324:
        bsr.w   at_01C39E                       | draw_layout_cursor_label
at_01C328:
        bsr.w   at_01C3D2                       | draw_layout_buttons
at_01C32C:
        rts

at_01C32E:                                      | move_layout_cursor
        jsr     0xa428.l                        | read_player_input_by_slot
at_01C334:
        andi.w  #3,%d5                          | up and down, auto-repeated
        beq.w   1f
        moveq   #-1,%d0
        btst    #0,%d5                          | up wins over down
        bne.w   2f
        moveq   #1,%d0
2:      add.w   %d0,(%a3)
        andi.w  #3,(%a3)                        | rows wrap
1:      rts
|@ chosen 01C334 26 : ANDI.W rather than AND.W #imm; BEQ.W and BNE.W with ADD.W D0,(A3) against short branches with (0,A3), in trades of the same length to the RTS at $01C34E

at_01C350:                                      | assign_pressed_button
        jsr     0xa428.l                        | read_player_input_by_slot
at_01C356:
        andi.w  #0xf0,%d6                       | buttons newly pressed
        beq.w   3f
        moveq   #1,%d7
        btst    #4,%d6                          | A
        bne.w   1f
        moveq   #2,%d7
        btst    #6,%d6                          | C
        bne.w   1f
        moveq   #3,%d7
        btst    #5,%d6                          | B
        bne.w   1f
        moveq   #4,%d7                          | D
1:      moveq   #3,%d0
at_01C380:                                      | the row that holds the pressed button
        cmp.b   4(%a3,%d0.w),%d7
        beq.w   2f
        dbf     %d0,at_01C380
        moveq   #0,%d0                          | none: row 0
2:      move.w  (%a3),%d2                       | cursor row
        move.b  4(%a3,%d2.w),%d1
        move.b  %d1,4(%a3,%d0.w)                | the old button to the pressed one's row
        move.b  %d7,4(%a3,%d2.w)
3:      rts
|@ chosen 01C356 40 : ANDI.W rather than AND.W #imm; the button choice with word branches against short ones traded with MOVE.L #imm rather than MOVEQ, in the same 40 bytes to the MOVEQ #3 at $01C37E
|@ chosen 01C382 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C384 12 : BEQ.W out of the loop with MOVEQ #0 (rather than CLR.L) and MOVE.W (A3),D2, against BEQ.S with (0,A3) (same length to the stores)
|@ chosen 01C396 2 : the index register as .W rather than .L in the extension word (its upper word is clear)

at_01C39E:                                      | draw_layout_cursor_label
        moveq   #0,%d0
        move.b  19(%a4),%d0                     | player slot
        add.w   %d0,%d0
        move.w  0x1c3cc-0x1c3a8(%pc,%d0.w),%d3  | layout_label_vram
at_01C3AA:
        move.w  (%a3),%d0                       | cursor row
        add.w   %d0,%d0
        add.w   %d0,%d3                         | two cells a row
        lsl.w   #3,%d0
        lea     0x1cdc3-0x1c3b4(%pc),%a0        | the row labels, 16 bytes each
        adda.w  %d0,%a0
        move.w  #0xcf00,%d0                     | cursor attribute
        move.w  #15,%d1
        move.w  #0,%d2
        jsr     0x1686.l                        | queue_text
at_01C3CA:
        rts
|@ decode 01C3A6 "MOVE.W $24(PC,D0.W),D3"
|@ chosen 01C39E 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01C3A4 2 : ADD.W rather than LSL.W #1 or ASL.W #1
|@ chosen 01C3A8 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C3AA 32 : the row offsets by ADD.W and LSL.W #3 (or ASL, or a multiply), LEA (d16,PC) of the labels with MOVE.W #0 for D2, against LEA abs.L with CLR.W D2, (0,A3) or an absolute short call: the same 32 bytes to $01C3CA

        .section .at_01C3D2,"ax"
at_01C3D2:                                      | draw_layout_buttons
        moveq   #0,%d0
        move.b  19(%a4),%d0
        add.w   %d0,%d0
        move.w  0x1c40e-0x1c3dc(%pc,%d0.w),%d3  | layout_button_vram: row 3's button
        moveq   #3,%d7
at_01C3E0:
        moveq   #0,%d0
        move.b  4(%a3,%d7.w),%d0                | the button on row D7
        lea     0x1c414-0x1c3e8(%pc,%d0.w),%a0  | layout_button_chars
        move.w  #0x6f00,%d0
        cmp.w   (%a3),%d7
        bne.w   1f
        move.w  #0xff00,%d0                     | the cursor row
1:      move.w  #0,%d1
at_01C3FC:
        move.w  #0,%d2
        jsr     0x1686.l                        | queue_text, one character
at_01C406:
        subq.w  #2,%d3
        dbf     %d7,at_01C3E0
        rts
|@ decode 01C3DA "MOVE.W $32(PC,D0.W),D3"
|@ decode 01C3E6 "LEA $2C(PC,D0.W),A0"
|@ chosen 01C3D2 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01C3D8 2 : ADD.W rather than LSL.W #1 or ASL.W #1
|@ chosen 01C3DC 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C3E0 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01C3E4 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C3EE 14 : CMP.W (A3),D7 with BNE.W and MOVE.W #0 for D1, against (0,A3), BNE.S or CLR.W D1 in trades of the same length to $01C3FC

        .section .at_01C41A,"ax"
at_01C41A:                                      | unpack_button_layout
        moveq   #3,%d0
        moveq   #0,%d1
        moveq   #4,%d2
at_01C420:
        move.b  8(%a3,%d0.w),%d1                | button D0 + 1's code
        move.b  0x1c434-0x1c426(%pc,%d1.w),%d1  | layout_code_to_row
        move.b  %d2,4(%a3,%d1.w)
        subq.w  #1,%d2
        dbf     %d0,at_01C420
        rts
|@ decode 01C424 "MOVE.B $E(PC,D1.W),D1"

        .section .at_01C442,"ax"
at_01C442:                                      | pack_button_layout
        moveq   #3,%d0
        moveq   #0,%d1
        lea     0x1c43d-0x1c448(%pc),%a0        | layout_row_codes: row 3's code first
at_01C44A:
        move.b  4(%a3,%d0.w),%d1                | the button on row D0
        move.b  (%a0)+,7(%a3,%d1.w)
        dbf     %d0,at_01C44A
        move.l  8(%a3),%d0
        lea     0x1c46a-0x1c45c(%pc),%a0        | button_layout_table
        moveq   #-1,%d1
at_01C460:
        addq.w  #1,%d1
        cmp.l   (%a0)+,%d0
        bne.w   at_01C460                       | no other end: the long is in the table
        rts
|@ decode 01C446 "LEA -$B(PC),A0"
|@ chosen 01C41C 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01C422 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C42A 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C42C 2 : SUBQ.W rather than SUBQ.L of D2
|@ chosen 01C444 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01C44C 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01C450 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
