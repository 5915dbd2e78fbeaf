| The value of one line of a cartridge slot's game-settings editor, for the item in
| sys_menu_cursor: appended to the message list as inline records at column 20 of the item's row
| (7 + 3 x (item mod 8)). Each kind of value has a fixed width, so a new value covers the old one.
| The kind is told by the value's offset in game_settings: below 4 a time (minutes and seconds,
| BCD), 4 and 5 the two counts, 6 and above a choice. A5 = $10F300.
|
| Work RAM: $10FC00 the editor's items (word setting number, word value offset), $10F500 the
| settings' descriptors, $10F510 their 12-byte texts in setting order, $10FD84 game_settings,
| $10FD00 the part of a time being changed (0 minutes, 1 seconds).

        .section .at_C1A4C2,"ax"

at_C1A4C2:                                      | sys_slot_editor_draw_value
        addq.b  #1,0xac2(%a5)                   | message_list_lock
at_C1A4C6:
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | the records follow inline
        move.w  #3,(%a0)+                       | set the text address
        move.w  0x9e2(%a5),%d6                  | sys_menu_cursor
        move.w  %d6,%d0
        add.w   %d6,%d6
        add.w   %d6,%d6
        lea     0x900(%a5),%a6                  | the editor's items
        move.w  (0,%a6,%d6.w),%d5               | setting number
        move.w  (2,%a6,%d6.w),%d6               | value offset
        andi.w  #7,%d0                          | the row on the page
        mulu    #3,%d0
        addi.w  #0x7287,%d0                     | column 20, row 7
        move.w  %d0,(%a0)+
        move.w  #0x0308,(%a0)+
        moveq   #0,%d0
        lea     0x200(%a5),%a2                  | the descriptors
        lea     0x210(%a5),%a3                  | the texts
| Walk the texts of the settings before this one: a time or a count that is used has one text,
| a choice its title and one per choice.
at_C1A502:
        cmp.b   %d5,%d0
        beq.w   walked
        cmpi.b  #2,%d0
        bcc.s   not_time
        move.w  (%a2)+,%d1                      | time: $FFFF when not used
        addq.w  #1,%d1
        beq.s   walk_next
        lea     12(%a3),%a3
        bra.s   walk_next
not_time:
        cmpi.b  #4,%d0
        bcc.s   walk_choice
at_C1A520:
        move.b  (%a2)+,%d1                      | count: $FF when not used
        addq.b  #1,%d1
        beq.s   walk_next
        lea     12(%a3),%a3
        bra.s   walk_next
walk_choice:
        moveq   #0,%d1
        move.b  (%a2)+,%d1
        andi.b  #0x0f,%d1                       | the number of choices
        addq.w  #1,%d1                          | and the title
        mulu    #12,%d1
        adda.w  %d1,%a3
walk_next:
        addq.b  #1,%d0
        bra.s   at_C1A502
walked:
        lea     0xa84(%a5),%a2                  | game_settings
        moveq   #0,%d0
        cmpi.w  #6,%d6
        bcs.s   not_choice
        move.b  (0,%a2,%d6.w),%d0               | choice: its text after the title
        mulu    #12,%d0
        adda.w  %d0,%a3
        lea     12(%a3),%a3
        move.l  (%a3)+,(%a0)+
        move.l  (%a3)+,(%a0)+
        move.l  (%a3)+,(%a0)+
        move.w  #0xff00,(%a0)+
        bra.s   at_C1A5D4
not_choice:
        cmpi.w  #4,%d6
        bcs.w   time_value
        bne.s   count_5
        move.b  4(%a2),%d0                      | count 1-99
        divu    #10,%d0                         | tens, and units in the high word
        bra.w   at_C1A634
count_5:
        move.b  5(%a2),%d0                      | count 0-100
        beq.s   count_without
        cmpi.b  #100,%d0
        beq.w   count_infinite
        move.b  %d0,%d2
        divu    #10,%d0
at_C1A590:
        move.l  %d0,%d1
        addi.b  #0x30,%d0
        cmpi.b  #0x30,%d0
        bne.s   count_5_tens
        move.b  #0x20,%d0                       | no leading zero
count_5_tens:
        move.b  %d0,(%a0)+
        swap    %d1
        addi.b  #0x30,%d1
        move.b  %d1,(%a0)+
        move.b  #0x20,(%a0)+                    | " times"
        move.b  #0x74,(%a0)+
        move.b  #0x69,(%a0)+
        move.b  #0x6d,(%a0)+
        move.b  #0x65,(%a0)+
        move.b  #0x73,(%a0)+
        subq.b  #1,%d2
        bne.s   count_5_plural
        move.b  #0x20,-1(%a0)                   | once: no "s"
count_5_plural:
        move.b  #0x20,(%a0)+
at_C1A5D0:
        move.b  #0xff,(%a0)+
at_C1A5D4:
        clr.w   (%a0)+                          | end of the records
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
count_without:
        move.b  #0x57,(%a0)+                    | "WITHOUT  "
        move.b  #0x49,(%a0)+
        move.b  #0x54,(%a0)+
        move.b  #0x48,(%a0)+
        move.b  #0x4f,(%a0)+
        move.b  #0x55,(%a0)+
        move.b  #0x54,(%a0)+
        move.b  #0x20,(%a0)+
        move.b  #0x20,(%a0)+
        bra.w   at_C1A5D0
count_infinite:
        move.b  #0x49,(%a0)+                    | "INFINITE "
        move.b  #0x4e,(%a0)+
        move.b  #0x46,(%a0)+
        move.b  #0x49,(%a0)+
        move.b  #0x4e,(%a0)+
        move.b  #0x49,(%a0)+
        move.b  #0x54,(%a0)+
        move.b  #0x45,(%a0)+
        move.b  #0x20,(%a0)+
        move.b  #0xff,(%a0)+
        bra.w   at_C1A5D4
at_C1A634:
        move.l  %d0,%d1
        addi.b  #0x30,%d0
        cmpi.b  #0x30,%d0
        bne.s   count_4_tens
        move.b  #0x20,%d0                       | no leading zero
count_4_tens:
        move.b  %d0,(%a0)+
        swap    %d1
        addi.b  #0x30,%d1
        move.b  %d1,(%a0)+
        move.w  #0xff00,(%a0)+
        bra.s   at_C1A5D4
time_value:
        move.b  (0,%a2,%d6.w),%d0               | minutes
        moveq   #0,%d2
        bsr.w   at_C1A6AE
at_C1A65E:
        move.l  #0x0005003f,(%a0)+              | back over the digits' second row
        move.w  #0x0108,(%a0)+
        move.b  #0x6d,(%a0)+                    | "min "
        move.b  #0x69,(%a0)+
        move.b  #0x6e,(%a0)+
        move.b  #0x20,(%a0)+
        move.w  #0xff00,(%a0)+
        move.l  #0x0005007f,(%a0)+
        move.w  #0x0108,(%a0)+
        move.b  (1,%a2,%d6.w),%d0               | seconds
        moveq   #1,%d2
        bsr.w   at_C1A6AE
at_C1A690:
        move.l  #0x0005003f,(%a0)+
        move.w  #0x0108,(%a0)+
        move.b  #0x73,(%a0)+                    | "sec"
        move.b  #0x65,(%a0)+
        move.b  #0x63,(%a0)+
        move.b  #0xff,(%a0)+
        bra.w   at_C1A5D4
|@ decode C1A65A "BSR.W $C1A6AE"
|@ decode C1A68C "BSR.W $C1A6AE"
|@ chosen C1A4CA 2 : CLR.L (A0)+, with the two additions at $C1A4D6 (MOVE.L #0 with LSL.W #2 is as long)
|@ chosen C1A4D6 4 : four times the cursor as two additions
|@ chosen C1A4E6 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1A4EE 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1A4F8 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1A502 30 : the walk's tests and their branch forms up to the byte-descriptor read at $C1A520
|@ chosen C1A522 110 : the rest of the walk, the choice text and the offset tests up to $C1A590: their order and branch forms
|@ chosen C1A592 2 : ADDI.B rather than ADD.B #
|@ chosen C1A596 2 : CMPI.B rather than CMP.B #
|@ chosen C1A5A4 2 : ADDI.B rather than ADD.B #
|@ chosen C1A5E0 84 : WITHOUT and INFINITE after the tail: their order and branch forms
|@ chosen C1A636 2 : ADDI.B rather than ADD.B #
|@ chosen C1A63A 2 : CMPI.B rather than CMP.B #
|@ chosen C1A648 2 : ADDI.B rather than ADD.B #
|@ chosen C1A658 2 : MOVEQ #0 rather than CLR.L for D2

| sys_slot_editor_time_digits: the two digits of the BCD byte in D0 for part D2 (0 minutes,
| 1 seconds), highlighted when the cursor stays on this item and the part is being changed.
at_C1A6AE:                                      | sys_slot_editor_time_digits
        move.w  0x9e2(%a5),%d1                  | sys_menu_cursor
        cmp.w   0x9e4(%a5),%d1                  | sys_menu_new_cursor
        bne.s   time_digits
        cmp.w   0xa00(%a5),%d2                  | slot_editor_time_field
        bne.s   time_digits
        move.w  #0x1108,-2(%a0)                 | highlighted
time_digits:
at_C1A6C4:
        .word   0x6100, (0xc183e2-0xc1a6c6)&0xffff      | bsr.w sys_byte_to_hex
at_C1A6C8:
        move.b  %d0,(%a0)+
        move.b  %d1,(%a0)+
        move.w  #0xff00,(%a0)+
        rts
|@ decode C1A6C4 "BSR.W $C183E2"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1A594 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A598 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A59E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5C0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A5D2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A638 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A63C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A642 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A64A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A66A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A66E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A672 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A676 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A69C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A6A0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A6A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A6A8 1 ignored : the unused high byte of the byte immediate word
