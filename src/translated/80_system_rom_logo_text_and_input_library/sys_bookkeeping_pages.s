| The bookkeeping detail pages and the date, month and "TOTAL" cells of their rows.
| A page draws row after row from bookkeeping_detail ($10F500): each row is one inline record
| appended after a null list entry, filled by the cells, closed, and drawn at once by
| sys_run_message_list with all registers saved around the call, so the page is on the text layer
| when the page routine returns. A5 = $10F300; A0 is the list write pointer while a row is built;
| D5.w is the text address of the row's column 0 ($7009 for row 9, +3 per row).
| message_list_end $10FDBE, message_list_lock $10FDC2.

        .section .at_C1A96E,"ax"
at_C1A96E:                                      | sys_bookkeeping_day_page: the seven newest days
        lea     0x200(%a5),%a2                  | bookkeeping_detail: the day records
        move.w  #0x7009,%d5                     | column 0 of row 9
        moveq   #6,%d6                          | seven rows at most
at_C1A978:
        tst.b   1(%a2)                          | month 0: no record, the rest stays blank
        bne.s   1f
        rts
1:      addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | a null entry: the record follows inline
        .word   0x6100, (0xc1ac68-0xc1a98c)&0xffff      | bsr.w sys_bookkeeping_date_cell
at_C1A98E:
        .word   0x6100, (0xc1ad2a-0xc1a990)&0xffff      | bsr.w sys_bookkeeping_count1_cell
at_C1A992:
        .word   0x6100, (0xc1ad36-0xc1a994)&0xffff      | bsr.w sys_bookkeeping_count2_cell
at_C1A996:
        .word   0x6100, (0xc1ad42-0xc1a998)&0xffff      | bsr.w sys_bookkeeping_count3_cell
at_C1A99A:
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        movem.l %d0-%d7/%a0-%a6,-(%a7)          | the engine keeps no registers
        .word   0x6100, (0xc1871e-0xc1a9aa)&0xffff      | bsr.w sys_run_message_list: drawn now
at_C1A9AC:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
        lea     16(%a2),%a2                     | the next record
        addq.w  #3,%d5                          | three text rows down
        dbra    %d6,at_C1A978
        rts
|@ decode C1A978 "TST.B $1(A2)"
|@ decode C1A98A "BSR.W $C1AC68"
|@ decode C1A98E "BSR.W $C1AD2A"
|@ decode C1A992 "BSR.W $C1AD36"
|@ decode C1A996 "BSR.W $C1AD42"
|@ decode C1A9A4 "MOVEM.L D0-D7/A0-A6,-(A7)"
|@ decode C1A9A8 "BSR.W $C1871E"
|@ decode C1A9AC "MOVEM.L (A7)+,D0-D7/A0-A6"
|@ decode C1A9B6 "DBF D6,$C1A978"
|@ chosen C1A978 8 : the month test as TST with a short branch over an RTS (CMPI.B #0 with a short branch to the final RTS is as long)
|@ chosen C1A9B0 4 : the row step as LEA 16(A2),A2 (ADDA.W #16 is as long)

at_C1A9BC:                                      | sys_bookkeeping_month_page: six months, D7.b the first
        move.w  #0x7009,%d5                     | column 0 of row 9
        moveq   #5,%d6                          | six rows
at_C1A9C2:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        .word   0x6100, (0xc1aca4-0xc1a9ce)&0xffff      | bsr.w sys_bookkeeping_month_cell
at_C1A9D0:
        .word   0x6100, (0xc1ad2a-0xc1a9d2)&0xffff      | bsr.w sys_bookkeeping_count1_cell
at_C1A9D4:
        .word   0x6100, (0xc1ad36-0xc1a9d6)&0xffff      | bsr.w sys_bookkeeping_count2_cell
at_C1A9D8:
        .word   0x6100, (0xc1ad42-0xc1a9da)&0xffff      | bsr.w sys_bookkeeping_count3_cell
at_C1A9DC:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        movem.l %d0-%d7/%a0-%a6,-(%a7)
        .word   0x6100, (0xc1871e-0xc1a9ec)&0xffff      | bsr.w sys_run_message_list
at_C1A9EE:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
        lea     16(%a2),%a2
        addq.b  #1,%d7                          | the next month
        addq.w  #3,%d5
        dbra    %d6,at_C1A9C2
        rts
|@ decode C1A9CC "BSR.W $C1ACA4"
|@ decode C1A9D0 "BSR.W $C1AD2A"
|@ decode C1A9D4 "BSR.W $C1AD36"
|@ decode C1A9D8 "BSR.W $C1AD42"
|@ decode C1A9EA "BSR.W $C1871E"
|@ decode C1A9FA "DBF D6,$C1A9C2"
|@ chosen C1A9F2 4 : the row step as LEA 16(A2),A2 (ADDA.W #16 is as long)

| $C1AA00-$C1AA95: the second fixed row's opening (the bookkeeping menu).

        .section .at_C1AA96,"ax"
at_C1AA96:                                      | sys_bookkeeping_day_time_page: the third count as a time
        lea     0x200(%a5),%a2
        move.w  #0x7009,%d5
        moveq   #6,%d6
at_C1AAA0:
        tst.b   1(%a2)
        bne.s   1f
        rts
1:      addq.b  #1,0xac2(%a5)
at_C1AAAC:
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        .word   0x6100, (0xc1ac68-0xc1aab4)&0xffff      | bsr.w sys_bookkeeping_date_cell
at_C1AAB6:
        .word   0x6100, (0xc1ad2a-0xc1aab8)&0xffff      | bsr.w sys_bookkeeping_count1_cell
at_C1AABA:
        .word   0x6100, (0xc1ad36-0xc1aabc)&0xffff      | bsr.w sys_bookkeeping_count2_cell
at_C1AABE:
        .word   0x6100, (0xc1adc0-0xc1aac0)&0xffff      | bsr.w sys_bookkeeping_time_cell
at_C1AAC2:
        clr.w   (%a0)+
at_C1AAC4:
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        movem.l %d0-%d7/%a0-%a6,-(%a7)
        .word   0x6100, (0xc1871e-0xc1aad2)&0xffff      | bsr.w sys_run_message_list
at_C1AAD4:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
        lea     16(%a2),%a2
        addq.w  #3,%d5
        dbra    %d6,at_C1AAA0
        rts
|@ decode C1AAB2 "BSR.W $C1AC68"
|@ decode C1AAB6 "BSR.W $C1AD2A"
|@ decode C1AABA "BSR.W $C1AD36"
|@ decode C1AABE "BSR.W $C1ADC0"
|@ decode C1AAD0 "BSR.W $C1871E"
|@ decode C1AADE "DBF D6,$C1AAA0"
|@ chosen C1AAA0 8 : the month test as TST with a short branch over an RTS (CMPI.B #0 with a short branch to the final RTS is as long)
|@ chosen C1AAD8 4 : the row step as LEA 16(A2),A2 (ADDA.W #16 is as long)

at_C1AAE4:                                      | sys_bookkeeping_month_total_page: a slot's months
        .word   0x6100, (0xc1ab22-0xc1aae6)&0xffff      | bsr.w sys_bookkeeping_month_time_page
at_C1AAE8:
        cmpi.w  #13,%d7                         | months 7-12 just drawn: the total row follows
        beq.s   1f
        rts
1:      addq.b  #1,0xac2(%a5)                   | A2 is at the total record, D5 at row 27
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        .word   0x6100, (0xc1ad0a-0xc1aafc)&0xffff      | bsr.w sys_bookkeeping_total_cell
at_C1AAFE:
        .word   0x6100, (0xc1ad2a-0xc1ab00)&0xffff      | bsr.w sys_bookkeeping_count1_cell
at_C1AB02:
        .word   0x6100, (0xc1ad36-0xc1ab04)&0xffff      | bsr.w sys_bookkeeping_count2_cell
at_C1AB06:
        .word   0x6100, (0xc1adc0-0xc1ab08)&0xffff      | bsr.w sys_bookkeeping_time_cell
at_C1AB0A:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        movem.l %d0-%d7/%a0-%a6,-(%a7)
        .word   0x6100, (0xc1871e-0xc1ab1a)&0xffff      | bsr.w sys_run_message_list
at_C1AB1C:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
        rts
|@ decode C1AAE4 "BSR.W $C1AB22"
|@ decode C1AAE8 "CMPI.W #$D,D7"
|@ decode C1AAFA "BSR.W $C1AD0A"
|@ decode C1AAFE "BSR.W $C1AD2A"
|@ decode C1AB02 "BSR.W $C1AD36"
|@ decode C1AB06 "BSR.W $C1ADC0"
|@ decode C1AB18 "BSR.W $C1871E"
|@ chosen C1AAE8 2 : CMPI.W rather than CMP.W # of the same length and time

at_C1AB22:                                      | sys_bookkeeping_month_time_page
        move.w  #0x7009,%d5
        moveq   #5,%d6
at_C1AB28:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        .word   0x6100, (0xc1aca4-0xc1ab34)&0xffff      | bsr.w sys_bookkeeping_month_cell
at_C1AB36:
        .word   0x6100, (0xc1ad2a-0xc1ab38)&0xffff      | bsr.w sys_bookkeeping_count1_cell
at_C1AB3A:
        .word   0x6100, (0xc1ad36-0xc1ab3c)&0xffff      | bsr.w sys_bookkeeping_count2_cell
at_C1AB3E:
        .word   0x6100, (0xc1adc0-0xc1ab40)&0xffff      | bsr.w sys_bookkeeping_time_cell
at_C1AB42:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        movem.l %d0-%d7/%a0-%a6,-(%a7)
        .word   0x6100, (0xc1871e-0xc1ab52)&0xffff      | bsr.w sys_run_message_list
at_C1AB54:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
        lea     16(%a2),%a2
        addq.b  #1,%d7
        addq.w  #3,%d5
        dbra    %d6,at_C1AB28
        rts
|@ decode C1AB32 "BSR.W $C1ACA4"
|@ decode C1AB36 "BSR.W $C1AD2A"
|@ decode C1AB3A "BSR.W $C1AD36"
|@ decode C1AB3E "BSR.W $C1ADC0"
|@ decode C1AB50 "BSR.W $C1871E"
|@ decode C1AB60 "DBF D6,$C1AB28"
|@ chosen C1AB58 4 : the row step as LEA 16(A2),A2 (ADDA.W #16 is as long)

| $C1AB66-$C1AC67: the slot row's opening (the bookkeeping menu).

        .section .at_C1AC68,"ax"
at_C1AC68:                                      | sys_bookkeeping_date_cell: "MMM/DD" at column 4
        move.w  #3,(%a0)+                       | command 3: set the text address
        move.w  %d5,%d0
        addi.w  #0x80,%d0                       | column 4
        move.w  %d0,(%a0)+
        move.w  #0x0108,(%a0)+                  | command 8: text in attribute $01
        tst.b   3(%a2)                          | flag byte 0: the date is highlighted
        bne.s   1f
        move.w  #0x1108,-2(%a0)                 | attribute $11
1:      move.b  1(%a2),%d0                      | the month, BCD
        .word   0x6100, (0xc131aa-0xc1ac8a)&0xffff      | bsr.w sys_translate_byte: the label index
at_C1AC8C:
        .word   0x6100, (0xc1acb8-0xc1ac8e)&0xffff      | bsr.w sys_bookkeeping_label_lookup
at_C1AC90:
        move.b  #0x2f,-1(%a0)                   | "/" over the label's end byte
        move.b  2(%a2),%d0                      | the day, BCD
        .word   0x6100, (0xc1acf6-0xc1ac9c)&0xffff      | bsr.w sys_bookkeeping_day_digits
at_C1AC9E:
        move.w  #0xff00,(%a0)+                  | end of text, fill byte
        rts
|@ decode C1AC6E "ADDI.W #$80,D0"
|@ decode C1AC7E "MOVE.W #$1108,-$2(A0)"
|@ decode C1AC88 "BSR.W $C131AA"
|@ decode C1AC8C "BSR.W $C1ACB8"
|@ decode C1AC90 "MOVE.B #$2F,-$1(A0)"
|@ decode C1AC9A "BSR.W $C1ACF6"
|@ decode C1AC9E "MOVE.W #$FF00,(A0)+"
|@ chosen C1AC6E 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)

at_C1ACA4:                                      | sys_bookkeeping_month_cell: the label at column 6
        move.w  #3,(%a0)+
        move.w  %d5,%d0
        addi.w  #0xc0,%d0                       | column 6
        move.w  %d0,(%a0)+
at_C1ACB0:                                      | sys_bookkeeping_month_label
        move.w  #0x0108,(%a0)+
        moveq   #0,%d0
        move.b  %d7,%d0                         | the month number
at_C1ACB8:                                      | sys_bookkeeping_label_lookup
        add.w   %d0,%d0
        add.w   %d0,%d0                         | four bytes per label entry
        move.l  4(%pc,%d0.w),(%a0)+             | sys_bookkeeping_month_labels at $C1ACC2: its own end byte
        rts
|@ decode C1ACB4 "MOVEQ #0,D0"
|@ decode C1ACBC "MOVE.L $4(PC,D0.W),(A0)+"
|@ chosen C1ACAA 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1ACB4 2 : MOVEQ #0 rather than CLR.L for D0

| $C1ACC2-$C1ACF5: sys_bookkeeping_month_labels (13 entries of 4 bytes, system-ROM data).

        .section .at_C1ACF6,"ax"
at_C1ACF6:                                      | sys_bookkeeping_day_digits: two digits of a BCD day
        .word   0x6100, (0xc183e2-0xc1acf8)&0xffff      | bsr.w: D0.b, D1.b := the hex digits of D0.b
at_C1ACFA:
        cmpi.b  #0x30,%d0                       | a leading zero shows as a blank
        bne.s   1f
        move.b  #0x20,%d0
1:      move.b  %d0,(%a0)+
        move.b  %d1,(%a0)+
        rts
|@ decode C1ACF6 "BSR.W $C183E2"
|@ decode C1ACFA "CMPI.B #$30,D0"
|@ decode C1AD00 "MOVE.B #$20,D0"
|@ chosen C1ACFA 2 : CMPI.B rather than CMP.B # of the same length and time

at_C1AD0A:                                      | sys_bookkeeping_total_cell: "TOTAL" at column 6
        move.w  #3,(%a0)+
        move.w  %d5,%d0
        addi.w  #0xc0,%d0
        move.w  %d0,(%a0)+
        move.w  #0x0108,(%a0)+
        move.l  #0x544f5441,(%a0)+              | "TOTA"
at_C1AD20:                                      | sys_bookkeeping_total_cell_tail
        move.b  #0x4c,(%a0)+                    | "L"
        move.b  #0xff,(%a0)+                    | end of text
        rts
|@ decode C1AD1A "MOVE.L #$544F5441,(A0)+"
|@ decode C1AD20 "MOVE.B #$4C,(A0)+"
|@ chosen C1AD10 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1AC92 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1ACFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AD02 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AD22 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AD26 1 ignored : the unused high byte of the byte immediate word
