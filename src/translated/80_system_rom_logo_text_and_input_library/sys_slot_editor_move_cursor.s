| sys_slot_editor_move_cursor: moves the slot editor's cursor mark (column 3) from the line in
| sys_menu_cursor ($10FCE2) to the line in sys_menu_new_cursor ($10FCE4) with one inline entry of
| the message list: the erase record is written before sys_menu_cursor changes, the draw record
| after. A5 = $10F300.

        .section .at_C1A6D2,"ax"

at_C1A6D2:                                      | sys_slot_editor_move_cursor
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | the records follow inline
        move.w  #0x20ff,%d1                     | a blank
        bsr.w   at_C1A6FE
at_C1A6E4:
        move.w  0x9e4(%a5),0x9e2(%a5)           | the new line is current
        move.w  #0x11ff,%d1                     | the mark
        bsr.w   at_C1A6FE
at_C1A6F2:
        clr.w   (%a0)+                          | end of the inline entry
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts

| sys_slot_editor_cursor_record: one text of D1 at column 3, row 7 + 3 x (line & 7).
at_C1A6FE:                                      | sys_slot_editor_cursor_record
        move.w  #0x0003,(%a0)+                  | set the text address
        move.w  0x9e2(%a5),%d0                  | sys_menu_cursor
        andi.b  #7,%d0                          | eight lines a page; the high byte is kept
        move.w  %d0,%d2
        add.w   %d0,%d0
        add.w   %d0,%d2                         | three rows per line
        addi.w  #0x7067,%d2
        move.w  %d2,(%a0)+
        move.w  #0x1108,(%a0)+
        move.w  %d1,(%a0)+
        rts
|@ inside C1A700 C1A6FE
|@ decode C1A700 "ORI.B #$2D,D3"
|@ decode C1A704 "BSET D4,-(A2)"
|@ decode C1A706 "ANDI.B #$7,D0"
|@ chosen C1A70C 2 : the doubling as ADD.W D0,D0 (LSL.W #1 is as long)
|@ chosen C1A710 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1A708 1 ignored : the unused high byte of the byte immediate word
