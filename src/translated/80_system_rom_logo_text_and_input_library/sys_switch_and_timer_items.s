| Two on/off switches and the start timer of a settings page, each a byte of backup RAM. Every
| item has an editor, called while its row is under the cursor, which changes the byte on A or B
| and then runs on into its drawer, and the drawer, which only appends records to the message
| list. A5 = $10F300 and A4 = $D08000, both set by the page.

        .section .at_C19E7A,"ax"

| Switch 1 (backup_switch_1): a newly pressed A or B turns it over; any non-zero value counts as on.
at_C19E7A:                                      | sys_switch1_item_edit
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        andi.b  #0x30,%d0                       | A, B
        bne.s   switch1_turn
        rts
switch1_turn:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        tst.b   -0x7fbe(%a4)                    | backup_switch_1
        bne.s   switch1_off
        moveq   #1,%d0
        bra.s   switch1_store
switch1_off:
        moveq   #0,%d0
switch1_store:
        move.b  %d0,-0x7fbe(%a4)
|@ chosen C19E7E 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19E90 8 : the two arms of the turn-over: the order of the two quick moves and their branches

at_C19E9C:                                      | sys_switch1_item_draw
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        lea     0xc19ebe-0xc19ea6(%pc),%a1      | the "off" record
        tst.b   -0x7fbe(%a4)                    | backup_switch_1
        beq.s   switch1_put
        lea     0xc19eda-0xc19eb0(%pc),%a1      | the "on" record
switch1_put:
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C19EA4 "LEA $18(PC),A1"
|@ decode C19EAE "LEA $2A(PC),A1"

        .section .at_C19EF6,"ax"

| The start timer (backup_timer_seconds, BCD 00-59): A raises and B lowers it, also on the
| auto-repeat pulses, wrapping; 00 means off. The step is a BCD addition of 1 or of 99 (minus one)
| repeated until the value is below 60, so 59 + 1 runs through 60-99 to 00 and 00 - 1 through
| 99-60 to 59. The coin service copies seconds and ticks into the running timer on every coin.
at_C19EF6:                                      | sys_timer_item_edit
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        andi.b  #0x30,%d0                       | A, B
        bne.s   timer_step
        rts
timer_step:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        moveq   #1,%d1
        andi.b  #0x10,%d0                       | A, also with B
        bne.s   timer_up
        move.b  #0x99,%d1                       | B alone: minus one in two BCD digits
timer_up:
        move.b  -0x7fbc(%a4),%d2                | backup_timer_seconds
at_C19F18:
        sub.b   %d0,%d0                         | X := 0, Z := 1 for the decimal add
        abcd    %d1,%d2
        cmpi.b  #0x60,%d2
at_C19F20:
        bcc.s   at_C19F18
        move.b  %d2,-0x7fbc(%a4)
        move.b  #0x3b,-0x7fbb(%a4)              | backup_timer_ticks: a full second
        clr.b   -0x7fbd(%a4)                    | backup_timer_off
        tst.b   %d2
        bne.s   at_C19F3A
        move.b  #1,-0x7fbd(%a4)                 | 00: the timer is off
|@ decode C19F20 "BCC.S $C19F18"
|@ chosen C19EFA 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19F0A 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19F1C 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C19F2C 2 : CLR.B rather than SF.B for the off flag (the TST after it sets the flags)

at_C19F3A:                                      | sys_timer_item_draw
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        tst.b   -0x7fbd(%a4)                    | backup_timer_off
        bne.w   timer_off
        clr.l   (%a0)+                          | the records follow inline
        move.w  #3,(%a0)+                       | text address: column 28, row 14
        move.w  #0x738e,(%a0)+
        move.w  #0x0108,(%a0)+
        move.b  -0x7fbc(%a4),%d0                | backup_timer_seconds
        .word   0x6100, (0xc183e2-0xc19f5e)&0xffff      | bsr.w sys_byte_to_hex
at_C19F60:
        move.b  %d0,(%a0)+                      | tens
        move.b  %d1,(%a0)+                      | units
        move.b  #0x20,(%a0)+                    | " sec "
        move.b  #0x73,(%a0)+
        move.b  #0x65,(%a0)+
        move.b  #0x63,(%a0)+
        move.b  #0x20,(%a0)+
        move.b  #0xff,(%a0)+
        move.w  #0,(%a0)+                       | end of the records
        bra.s   timer_queued
timer_off:
        move.l  #0x00c19f92,(%a0)+              | the "off" record
timer_queued:
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C19F5C "BSR.W $C183E2"

        .section .at_C19FA2,"ax"

| Switch 2 (backup_sound_setting): the same code as switch 1 with its own byte and records.
at_C19FA2:                                      | sys_switch2_item_edit
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        andi.b  #0x30,%d0                       | A, B
        bne.s   switch2_turn
        rts
switch2_turn:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        tst.b   -0x7fba(%a4)                    | backup_sound_setting
        bne.s   switch2_off
        moveq   #1,%d0
        bra.s   switch2_store
switch2_off:
        moveq   #0,%d0
switch2_store:
        move.b  %d0,-0x7fba(%a4)
|@ chosen C19FA6 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19FB8 8 : the two arms of the turn-over, as for switch 1

at_C19FC4:                                      | sys_switch2_item_draw
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        lea     0xc1a002-0xc19fce(%pc),%a1      | the record for 0
        tst.b   -0x7fba(%a4)                    | backup_sound_setting
        beq.s   switch2_put
        lea     0xc19fe6-0xc19fd8(%pc),%a1      | the record for non-zero
switch2_put:
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C19FCC "LEA $34(PC),A1"
|@ decode C19FD6 "LEA $E(PC),A1"

        .section .at_C1A01E,"ax"

| The page's item dispatcher: the routine of the item under sys_menu_cursor, from the table at
| $C1A02C. Entered at $C1A020, the displacement word of the first MOVE decodes as BSET D4,-(A2).
at_C1A01E:
        move.w  0x9e2(%a5),%d0                  | sys_menu_cursor
at_C1A022:
        add.w   %d0,%d0
at_C1A024:
        add.w   %d0,%d0
at_C1A026:
        movea.l 0xc1a02c-0xc1a028(%pc,%d0.w),%a0
at_C1A02A:
        jmp     (%a0)
|@ decode C1A01E "MOVE.W $9E2(A5),D0"
|@ inside C1A020 C1A01E
|@ decode C1A020 "BSET D4,-(A2)"
|@ decode C1A022 "ADD.W D0,D0"
|@ decode C1A024 "ADD.W D0,D0"
|@ decode C1A02A "JMP (A0)"
|@ words C1A026 207B 0004
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C19E80 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19EFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F0C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F12 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F1E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F28 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F36 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F66 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F6A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F72 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F76 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19F7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19FA8 1 ignored : the unused high byte of the byte immediate word
