| The five items of the system settings menu: the coin pairs of slots 1 and 2 (items 0 and 1),
| switch 1, the start timer and switch 2. Each handler edits its backup-RAM byte on A or B (the
| coin handler also moves its highlight on left and right) and then runs on into its drawer,
| which appends the item's look to the message list. A5 = $10F300, A4 = $D08000.

        .section .at_C1B14E,"ax"

at_C1B14E:                                      | sys_settings_coin_item
        move.b  0xa98(%a5),%d0                  | p1_input_repeat: A or B
        andi.b  #0x30,%d0
        bne.w   at_C1B170
        move.b  0xa97(%a5),%d0                  | p1_input_pressed: left or right
        andi.b  #0x0c,%d0
        bne.s   at_C1B166
        rts
at_C1B166:
        bchg    #0,0x9e8(%a5)                   | sys_menu_column: the other value
        bra.w   at_C1B1A8
at_C1B170:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        moveq   #1,%d1                          | A, also with B
        andi.b  #0x10,%d0
        bne.s   at_C1B180
        moveq   #-1,%d1                         | B alone
at_C1B180:
        lea     -0x7fc6(%a4),%a3                | backup_coin_settings
        move.w  0x9e2(%a5),%d0                  | sys_menu_cursor: the slot
        add.w   %d0,%d0
        adda.w  %d0,%a3
        btst    #0,0x9e8(%a5)
        beq.s   at_C1B196
        addq.w  #1,%a3                          | the second value of the pair
at_C1B196:
        move.b  (%a3),%d0
        add.b   %d1,%d0
        bne.s   at_C1B19E
        moveq   #9,%d0                          | 1 - 1 wraps to 9
at_C1B19E:
        cmpi.b  #9,%d0
        bls.s   at_C1B1A6
        moveq   #1,%d0                          | 9 + 1 (or 0 - 1) wraps to 1
at_C1B1A6:
        move.b  %d0,(%a3)
at_C1B1A8:
        tst.w   0x9e2(%a5)                      | redraw the line of the item
        beq.s   at_C1B1BA
|@ decode C1B166 "BCHG #0,$9E8(A5)"
|@ chosen C1B152 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B156 4 : the branch to the value change as BNE.W: this word branch and the one at $C1B16C fill the room up to $C1B1A8 (the four bytes could lie elsewhere)
|@ chosen C1B15E 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B16C 4 : the branch to the redraw as BRA.W, with the one at $C1B156
|@ chosen C1B178 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B19E 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1B194 2 : ADDQ.W rather than ADDQ.L #1 into A3 (same length, time and effect)

at_C1B1AE:                                      | sys_settings_draw_coin_line_2
        lea     -0x7fc4(%a4),%a3                | the pair of coin slot 2
        moveq   #1,%d2
        move.w  #0x700b,%d6                     | row 11
        bra.s   at_C1B1C4
at_C1B1BA:                                      | sys_settings_draw_coin_line_1
        lea     -0x7fc6(%a4),%a3                | the pair of coin slot 1
        move.w  #0x7008,%d6                     | row 8
        moveq   #0,%d2
at_C1B1C4:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x01e0,%d4                     | first value: digit in column 15
        move.w  #0x0280,%d3                     | letter in column 20
        moveq   #0,%d7
        bsr.w   at_C1B1F6
at_C1B1DC:
        move.w  #0x02c0,%d4                     | second value: digit in column 22
        move.w  #0x03a0,%d3                     | letter in column 29
        moveq   #1,%d7
        bsr.w   at_C1B1F6
at_C1B1EA:
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C1B1C2 2 : MOVEQ #0 rather than CLR.L for D2
|@ chosen C1B1D6 2 : MOVEQ #0 rather than CLR.L for D7

at_C1B1F6:                                      | sys_settings_coin_value_records
        move.w  #3,(%a0)+                       | command 3: the digit's place
        add.w   %d6,%d4
        move.w  %d4,(%a0)+
        move.w  #0x0108,(%a0)+                  | command 8 in palette 0
        cmp.b   0x9e8(%a5),%d7                  | sys_menu_column, the whole byte
        bne.s   at_C1B214
        cmp.w   0x9e2(%a5),%d2                  | sys_menu_cursor
        bne.s   at_C1B214
        move.w  #0x1108,-2(%a0)                 | the highlighted value
at_C1B214:
        move.b  (%a3)+,%d1
        addi.b  #0x30,%d1                       | the digit
        move.b  %d1,(%a0)+
        move.b  #0xff,(%a0)+
        move.w  #3,(%a0)+                       | command 3: the letter's place
        add.w   %d6,%d3
        move.w  %d3,(%a0)+
        move.w  #0x0108,(%a0)+
        move.b  #0x53,(%a0)+                    | "S"
        cmpi.b  #0x31,%d1
        bne.s   at_C1B23C
        move.b  #0x20,-1(%a0)                   | a blank after the value 1
at_C1B23C:
        move.b  #0xff,(%a0)+
        rts
|@ chosen C1B216 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B230 2 : CMPI.B rather than CMP.B # of the same length and time

        .section .at_C1B242,"ax"

at_C1B242:                                      | sys_settings_switch1_item
        move.b  0xa97(%a5),%d0                  | p1_input_pressed: A or B
        andi.b  #0x30,%d0
        bne.s   at_C1B24E
        rts
at_C1B24E:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        clr.b   %d0                             | any value but 0 turns off; D0's upper bytes stay
        tst.b   -0x7fbe(%a4)                    | backup_switch_1
        bne.s   at_C1B260
        move.b  #1,%d0
at_C1B260:
        move.b  %d0,-0x7fbe(%a4)
at_C1B264:                                      | sys_settings_draw_switch1
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        lea     0xc1b286-0xc1b26e(%pc),%a1      | the record for 0
        tst.b   -0x7fbe(%a4)
        beq.s   at_C1B27A
        lea     0xc1b2a2-0xc1b278(%pc),%a1      | the record for on
at_C1B27A:
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C1B26C "LEA $18(PC),A1"
|@ decode C1B276 "LEA $2A(PC),A1"
|@ chosen C1B246 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B254 12 : the new value in D0.b alone, as CLR.B with a short branch over MOVE.B #1 (CLR.B with a word branch over ADDQ.B #1 is as long and as fast; MOVEQ #0 and #1, of the same length, would change the upper bytes that the steps leave alone)

        .section .at_C1B2BE,"ax"

at_C1B2BE:                                      | sys_settings_timer_item
        move.b  0xa98(%a5),%d0                  | p1_input_repeat: A or B
        andi.b  #0x30,%d0
        bne.s   at_C1B2CA
        rts
at_C1B2CA:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        moveq   #1,%d1                          | A, also with B
        andi.b  #0x10,%d0
        bne.s   at_C1B2DC
        move.b  #0x99,%d1                       | B alone: minus one in BCD
at_C1B2DC:
        move.b  -0x7fbc(%a4),%d2                | backup_timer_seconds
at_C1B2E0:                                      | step until the value is a second count
        sub.b   %d0,%d0                         | X := 0 for the decimal add
        abcd    %d1,%d2
        cmpi.b  #0x60,%d2
        bcc.s   at_C1B2E0
        move.b  %d2,-0x7fbc(%a4)
        move.b  #0x3b,-0x7fbb(%a4)              | backup_timer_ticks: 59
        clr.b   -0x7fbd(%a4)                    | backup_timer_off
        tst.b   %d2
        bne.s   at_C1B302
        move.b  #1,-0x7fbd(%a4)                 | 00 turns the timer off
at_C1B302:                                      | sys_settings_draw_timer
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        tst.b   -0x7fbd(%a4)                    | backup_timer_off
        bne.w   at_C1B34A
        clr.l   (%a0)+                          | an inline record follows
        move.w  #3,(%a0)+                       | command 3: column 28, row 17
        move.w  #0x7391,(%a0)+
        move.w  #0x0108,(%a0)+                  | command 8 in palette 0
        move.b  -0x7fbc(%a4),%d0                | backup_timer_seconds
        .word   0x6100, (0xc183e2-0xc1b326)&0xffff      | bsr.w sys_byte_to_hex
|@ decode C1B324 "BSR.W $C183E2"
at_C1B328:
        move.b  %d0,(%a0)+                      | tens
        move.b  %d1,(%a0)+                      | units
        move.b  #0x20,(%a0)+                    | " sec "
        move.b  #0x73,(%a0)+
        move.b  #0x65,(%a0)+
        move.b  #0x63,(%a0)+
        move.b  #0x20,(%a0)+
        move.b  #0xff,(%a0)+
        clr.w   (%a0)+                          | end of the inline record
        bra.w   at_C1B350
at_C1B34A:
        move.l  #0x00c1b35a,(%a0)+              | the record of the timer that is off
at_C1B350:
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C1B2E2 "ABCD D1,D2"
|@ chosen C1B2C2 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B2D2 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B2E4 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1B2F4 2 : CLR.B rather than SF.B for the off flag (the TST after it sets the flags)
|@ chosen C1B344 6 : the end word by CLR.W with a word branch to the common end (MOVE.W #0 with a short branch is as long)

        .section .at_C1B36A,"ax"

at_C1B36A:                                      | sys_settings_switch2_item
        move.b  0xa97(%a5),%d0                  | p1_input_pressed: A or B
        andi.b  #0x30,%d0
        bne.s   at_C1B376
        rts
at_C1B376:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        clr.b   %d0                             | any value but 0 turns off; D0's upper bytes stay
        tst.b   -0x7fba(%a4)                    | backup_sound_setting
        bne.s   at_C1B388
        move.b  #1,%d0
at_C1B388:
        move.b  %d0,-0x7fba(%a4)
at_C1B38C:                                      | sys_settings_draw_switch2
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        lea     0xc1b3ca-0xc1b396(%pc),%a1      | the record for 0
        tst.b   -0x7fba(%a4)
        beq.s   at_C1B3A2
        lea     0xc1b3ae-0xc1b3a0(%pc),%a1      | the record for on
at_C1B3A2:
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C1B394 "LEA $34(PC),A1"
|@ decode C1B39E "LEA $E(PC),A1"
|@ chosen C1B36E 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B37C 12 : the new value in D0.b alone, as for switch 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1B154 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B160 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B168 1 ignored : the unused high byte of the bit number word
|@ chosen C1B17A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B18E 1 ignored : the unused high byte of the bit number word
|@ chosen C1B1A0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B218 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B21E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B22E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B232 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B238 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B23E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B248 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B25E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B2C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B2D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B2DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B2E6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B2F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B2FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B32E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B332 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B336 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B33A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B33E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B342 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B370 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B386 1 ignored : the unused high byte of the byte immediate word
