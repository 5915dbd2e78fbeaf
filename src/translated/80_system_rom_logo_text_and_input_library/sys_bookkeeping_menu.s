| The bookkeeping screen: a list of two fixed rows and one row per used cartridge slot, a cursor
| moved with up and down, A opens the row's detail screen (days, months 1-6, months 7-12; A turns
| the page, C goes back to the list), C leaves the list. The detail screens copy the row's
| records from backup RAM into bookkeeping_detail ($10F500) once, when they are opened.
| A5 = $10F300 throughout; A4 = $D08000 reaches the backup-RAM areas with word displacements.
|
| Work RAM of this screen: bookkeeping_rows $10F300 (8 x 20 bytes), bookkeeping_detail $10F500,
| bookkeeping_cursor $10FCDE, bookkeeping_new_cursor $10FCE0, bookkeeping_page $10FCE2,
| bookkeeping_used_count $10FCE6, bookkeeping_row_count $10FCE7, bookkeeping_title $10FCE8.
| The page routines ($C1A96E, $C1A9BC, $C1AA96, $C1AAE4, $C1AB22) lie between the pieces below.

        .section .at_C1A74A,"ax"
at_C1A74A:                                      | sys_bookkeeping_menu
        clr.w   0x9de(%a5)                      | bookkeeping_cursor: only a fresh entry clears it
at_C1A74E:                                      | sys_bookkeeping_restart: a detail screen returns here
        move.b  #1,0xbbf(%a5)                   | sys_menu_active
        moveq   #0,%d0
        move.w  #0x27,%d7
        movea.l %a5,%a0
at_C1A75C:
        move.l  %d0,(%a0)+                      | bookkeeping_rows: 40 longs cleared
        dbra    %d7,at_C1A75C
        lea     0xd08000.l,%a4
        moveq   #0,%d6                          | slot index
        clr.w   %d5                             | used rows
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        lea     -0x7d60(%a4),%a1                | backup_slot_names
        movea.l %a5,%a0
at_C1A776:
        tst.w   (%a2)                           | an empty slot gets no row
        beq.s   1f
        addq.b  #1,%d5
        move.w  %d6,(%a0)+                      | the slot index
        move.w  2(%a2),%d0                      | the block index
        move.w  %d0,(%a0)+
        lsl.w   #4,%d0                          | 16 name bytes per block
        move.l  0(%a1,%d0.w),(%a0)+
        move.l  4(%a1,%d0.w),(%a0)+
        move.l  8(%a1,%d0.w),(%a0)+
        move.l  12(%a1,%d0.w),(%a0)+
1:      addq.l  #4,%a2
        addq.b  #1,%d6
        cmpi.b  #8,%d6                          | all eight slots
        bcs.s   at_C1A776
        move.b  %d5,0x9e6(%a5)                  | bookkeeping_used_count
        addq.b  #2,%d5                          | and the two fixed rows
        move.b  %d5,0x9e7(%a5)                  | bookkeeping_row_count
        .word   0x6100, (0xc13a3c-0xc1a7ac)&0xffff      | bsr.w sys_vram_clear_run
at_C1A7AE:
        move.b  0x9e6(%a5),%d5                  | one line per used slot
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0xc1a896,(%a0)+                | the list's fixed part
        clr.l   (%a0)+                          | the slot lines follow inline
        movea.l %a5,%a1
| No test for a count of 0 before the first line: with no used slot the count wraps to 255.
at_C1A7C4:
        move.l  #0x00050001,(%a0)+              | command 5, parameter 1: the next line
        move.w  #0x0108,(%a0)+                  | command 8: text in attribute 1
        move.b  #0x53,(%a0)+                    | "SLOT"
        move.b  #0x4c,(%a0)+
        move.b  #0x4f,(%a0)+
        move.b  #0x54,(%a0)+
        move.b  1(%a1),%d0                      | slot index 0-7 shown as 1-8
        addi.b  #0x31,%d0
        move.b  %d0,(%a0)+
        move.b  #0x20,(%a0)+
        addq.l  #4,%a1
        move.l  (%a1)+,(%a0)+                   | the 16 name bytes
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.w  #0xff00,(%a0)+                  | end of text, fill byte
        subq.b  #1,%d5
        bne.s   at_C1A7C4
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc1871e-0xc1a80a)&0xffff      | bsr.w sys_run_message_list: drawn now
at_C1A80C:
        move.w  0x9de(%a5),0x9e0(%a5)           | bookkeeping_new_cursor := bookkeeping_cursor
at_C1A812:
        bsr.w   at_C1A852                       | sys_bookkeeping_move_cursor
at_C1A816:
        .word   0x6100, (0xc1870c-0xc1a818)&0xffff      | bsr.w sys_wait_frame
at_C1A81A:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #6,%d0                          | C leaves the list
        beq.s   1f
        clr.b   0xbbf(%a5)                      | sys_menu_active
        rts
1:      btst    #4,%d0                          | A opens the row under the cursor
        .word   0x6600, (0xc1a8ca-0xc1a830)&0xffff      | bne.w the opening code
        andi.b  #3,%d0                          | up and down
        beq.s   at_C1A816
        moveq   #1,%d1                          | down, also with up
        btst    #1,%d0
        bne.s   2f
        moveq   #-1,%d1                         | up alone
2:      add.w   0x9de(%a5),%d1
        cmp.b   0x9e7(%a5),%d1                  | bookkeeping_row_count: no wrap at either end
        bcc.s   at_C1A816
        move.w  %d1,0x9e0(%a5)                  | bookkeeping_new_cursor
        bra.s   at_C1A812
|@ decode C1A7AA "BSR.W $C13A3C"
|@ decode C1A808 "BSR.W $C1871E"
|@ decode C1A812 "BSR.W $C1A852"
|@ decode C1A816 "BSR.W $C1870C"
|@ decode C1A82E "BNE.W $C1A8CA"
|@ decode C1A74A "CLR.W $9DE(A5)"
|@ decode C1A74E "MOVE.B #$1,$BBF(A5)"
|@ decode C1A756 "MOVE.W #$27,D7"
|@ decode C1A79A "CMPI.B #$8,D6"
|@ decode C1A7BA "MOVE.L #$C1A896,(A0)+"
|@ decode C1A7C4 "MOVE.L #$50001,(A0)+"
|@ decode C1A7E2 "ADDI.B #$31,D0"
|@ decode C1A824 "CLR.B $BBF(A5)"
|@ decode C1A846 "CMP.B $9E7(A5),D1"
|@ chosen C1A754 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1A762 2 : LEA rather than MOVEA.L # into A4
|@ chosen C1A768 2 : MOVEQ #0 rather than CLR.L for D6
|@ chosen C1A76A 2 : CLR.W rather than MOVEQ #0 for D5
|@ chosen C1A784 2 : LSL.W rather than ASL.W for the name offset
|@ chosen C1A796 2 : ADDQ.L rather than ADDQ.W #4 into A2
|@ chosen C1A7EC 2 : ADDQ.L rather than ADDQ.W #4 into A1
|@ chosen C1A830 2 : the displacement to the opening code, whose place is open
|@ chosen C1A832 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)

at_C1A852:                                      | sys_bookkeeping_move_cursor
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x20ff,%d1                     | a blank at the old row
        bsr.w   at_C1A87E
at_C1A864:
        move.w  0x9e0(%a5),0x9de(%a5)           | bookkeeping_cursor := bookkeeping_new_cursor
        move.w  #0x11ff,%d1                     | the mark at the new row
        bsr.w   at_C1A87E
at_C1A872:
        clr.w   (%a0)+                          | end of the record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts

at_C1A87E:                                      | sys_bookkeeping_cursor_record
        move.w  #3,(%a0)+                       | command 3: set the text address
        move.w  0x9de(%a5),%d0
        add.w   %d0,%d0                         | two rows apart
        addi.w  #0x7085,%d0                     | column 4, row 5
        move.w  %d0,(%a0)+
        move.w  #0x1108,(%a0)+                  | command 8: text in attribute $11
        move.w  %d1,(%a0)+                      | the character and the end byte
        rts
|@ decode C1A888 "ADDI.W #$7085,D0"
|@ decode C1A88E "MOVE.W #$1108,(A0)+"
|@ chosen C1A886 2 : the doubling as ADD.W D0,D0 (LSL.W #1 is as long)

| $C1A896: the records of the list's fixed part (system-ROM data).

| Opening a row (A pressed in the list). The detail screen returns to $C1A74E.
        .section .at_C1A8CA,"ax"
at_C1A8CA:
        pea     0xc1a74e.l                      | the list restarts when the detail screen ends
        move.w  0x9de(%a5),%d0                  | bookkeeping_cursor
        .word   0x6600, (0xc1ab66-0xc1a8d6)&0xffff      | bne.w: the second fixed row or a slot row
        lea     0xd08000.l,%a4                  | first fixed row
        lea     0x200(%a5),%a1                  | bookkeeping_detail
        lea     0x1ba0(%a4),%a2                 | backup_system_days_1
        move.b  -0x7ede(%a4),%d0                | backup_system_day_position
        .word   0x6100, (0xc1ae50-0xc1a8ec)&0xffff      | bsr.w sys_bookkeeping_copy_days
at_C1A8EE:
        lea     0x2020(%a4),%a2                 | backup_system_months_1
        .word   0x6100, (0xc1ae78-0xc1a8f4)&0xffff      | bsr.w sys_bookkeeping_copy_months
at_C1A8F6:
        clr.l   0x9e2(%a5)                      | bookkeeping_page and the word after it
at_C1A8FA:
        .word   0x6100, (0xc13a3c-0xc1a8fc)&0xffff      | bsr.w sys_vram_clear_run
at_C1A8FE:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0
        move.l  #0xc1af24,(%a0)+                | the records of every detail screen
        move.l  #0xc1aeac,(%a0)+                | this screen's title
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc1871e-0xc1a91c)&0xffff      | bsr.w sys_run_message_list
at_C1A91E:
        lea     0x200(%a5),%a2                  | bookkeeping_detail: the day records
        move.w  0x9e2(%a5),%d0                  | bookkeeping_page
at_C1A926:
        bne.s   1f
        .word   0x6100, (0xc1a96e-0xc1a92a)&0xffff      | bsr.w sys_bookkeeping_day_page
at_C1A92C:
        bra.w   at_C1A944
1:      lea     0x70(%a2),%a2                   | the month records
        moveq   #1,%d7                          | months 1-6
        subq.w  #1,%d0
        beq.s   2f
        lea     0x60(%a2),%a2
        moveq   #7,%d7                          | months 7-12
2:      .word   0x6100, (0xc1a9bc-0xc1a942)&0xffff      | bsr.w sys_bookkeeping_month_page
at_C1A944:
        .word   0x6100, (0xc1870c-0xc1a946)&0xffff      | bsr.w sys_wait_frame
at_C1A948:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #6,%d0                          | C: back to the list
        beq.s   1f
        rts
1:      btst    #4,%d0                          | A: the next page
        beq.s   at_C1A944
        move.w  0x9e2(%a5),%d0
        addq.w  #1,%d0
        cmpi.w  #3,%d0
        bne.s   2f
        moveq   #0,%d0                          | after months 7-12 the days again
2:      move.w  %d0,0x9e2(%a5)
        bra.s   at_C1A8FA
|@ decode C1A8D4 "BNE.W $C1AB66"
|@ decode C1A8EA "BSR.W $C1AE50"
|@ decode C1A8F2 "BSR.W $C1AE78"
|@ decode C1A8FA "BSR.W $C13A3C"
|@ decode C1A91A "BSR.W $C1871E"
|@ decode C1A928 "BSR.W $C1A96E"
|@ decode C1A940 "BSR.W $C1A9BC"
|@ decode C1A944 "BSR.W $C1870C"
|@ decode C1A8CA "PEA $C1A74E.L"
|@ decode C1A8F6 "CLR.L $9E2(A5)"
|@ decode C1A906 "MOVE.L #$C1AF24,(A0)+"
|@ decode C1A90C "MOVE.L #$C1AEAC,(A0)+"
|@ inside C1A920 C1A91E
|@ decode C1A920 "ANDI.B #$2D,D0"
|@ decode C1A924 "BSET D4,-(A2)"
|@ chosen C1A8D6 2 : the displacement to the other rows' code, whose place is open
|@ chosen C1A8D8 2 : LEA rather than MOVEA.L # into A4
|@ chosen C1A92C 12 : the word branch over the month set-up, with SUBQ.W #1 (a short branch with SUBI.W #1 is as long) and LEA $70(A2) (ADDA.W #$70 is as long)
|@ chosen C1A93A 4 : LEA $60(A2),A2 rather than ADDA.W #$60
|@ chosen C1A960 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C1A966 2 : MOVEQ #0 rather than CLR.L for D0

| Opening the second fixed row (entered from the slot-row test at $C1AB66).
        .section .at_C1AA00,"ax"
at_C1AA00:
        lea     0xd08000.l,%a4
        lea     0x200(%a5),%a1                  | bookkeeping_detail
        lea     0x1de0(%a4),%a2                 | backup_system_days_2
        move.b  -0x7ede(%a4),%d0                | backup_system_day_position
        .word   0x6100, (0xc1ae50-0xc1aa14)&0xffff      | bsr.w sys_bookkeeping_copy_days
at_C1AA16:
        lea     0x20e0(%a4),%a2                 | backup_system_months_2
        .word   0x6100, (0xc1ae78-0xc1aa1c)&0xffff      | bsr.w sys_bookkeeping_copy_months
at_C1AA1E:
        clr.l   0x9e2(%a5)                      | bookkeeping_page and the word after it
at_C1AA22:
        .word   0x6100, (0xc13a3c-0xc1aa24)&0xffff      | bsr.w sys_vram_clear_run
at_C1AA26:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  #0xc1af24,(%a0)+
        move.l  #0xc1aee8,(%a0)+                | this screen's title
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc1871e-0xc1aa44)&0xffff      | bsr.w sys_run_message_list
at_C1AA46:
        lea     0x200(%a5),%a2
        move.w  0x9e2(%a5),%d0
        bne.s   1f
        .word   0x6100, (0xc1aa96-0xc1aa52)&0xffff      | bsr.w sys_bookkeeping_day_time_page
at_C1AA54:
        bra.w   at_C1AA6C
1:      lea     0x70(%a2),%a2
        moveq   #1,%d7
        subq.w  #1,%d0
        beq.s   2f
        lea     0x60(%a2),%a2
        moveq   #7,%d7
2:      .word   0x6100, (0xc1ab22-0xc1aa6a)&0xffff      | bsr.w sys_bookkeeping_month_time_page
at_C1AA6C:
        .word   0x6100, (0xc1870c-0xc1aa6e)&0xffff      | bsr.w sys_wait_frame
at_C1AA70:
        move.b  0xa97(%a5),%d0
        btst    #6,%d0
        beq.s   1f
        rts
1:      btst    #4,%d0
        beq.s   at_C1AA6C
        move.w  0x9e2(%a5),%d0
        addq.w  #1,%d0
        cmpi.w  #3,%d0
        bne.s   2f
        moveq   #0,%d0
2:      move.w  %d0,0x9e2(%a5)
        bra.s   at_C1AA22
|@ decode C1AA12 "BSR.W $C1AE50"
|@ decode C1AA1A "BSR.W $C1AE78"
|@ decode C1AA22 "BSR.W $C13A3C"
|@ decode C1AA42 "BSR.W $C1871E"
|@ decode C1AA50 "BSR.W $C1AA96"
|@ decode C1AA68 "BSR.W $C1AB22"
|@ decode C1AA6C "BSR.W $C1870C"
|@ decode C1AA34 "MOVE.L #$C1AEE8,(A0)+"
|@ chosen C1AA00 2 : LEA rather than MOVEA.L # into A4
|@ chosen C1AA54 12 : the word branch over the month set-up, with SUBQ.W #1 (a short branch with SUBI.W #1 is as long) and LEA $70(A2) (ADDA.W #$70 is as long)
|@ chosen C1AA62 4 : LEA $60(A2),A2 rather than ADDA.W #$60
|@ chosen C1AA88 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C1AA8E 2 : MOVEQ #0 rather than CLR.L for D0

| The row test of the opening code, then a slot row (cursor 2 and up).
        .section .at_C1AB66,"ax"
at_C1AB66:
        cmpi.w  #1,%d0
        .word   0x6700, (0xc1aa00-0xc1ab6c)&0xffff      | beq.w: the second fixed row
        lea     0xd08000.l,%a4
        movea.l %a5,%a1                         | bookkeeping_rows
        subq.w  #2,%d0
        mulu.w  #20,%d0
        adda.w  %d0,%a1                         | the chosen slot's row
        moveq   #0,%d0
        move.b  3(%a1),%d0                      | its block index
        move.w  %d0,%d6
        addq.l  #4,%a1
        move.l  %a1,0x9e8(%a5)                  | bookkeeping_title: the row's name bytes
        move.l  %d0,%d1
        mulu.w  #576,%d0                        | 36 day records per block
        addi.l  #0xd08320,%d0                   | backup_block_days
        movea.l %d0,%a2
        movea.l %d1,%a3
        adda.l  #0xd0011a,%a3                   | backup_day_position of the block
        move.b  (%a3),%d0
        lea     0x200(%a5),%a1                  | bookkeeping_detail
        .word   0x6100, (0xc1ae50-0xc1abaa)&0xffff      | bsr.w sys_bookkeeping_copy_days
at_C1ABAC:
        move.w  %d6,%d1
        mulu.w  #192,%d6                        | 12 month records per block
        lea     0x1520(%a4),%a2                 | backup_block_months
        adda.l  %d6,%a2
        .word   0x6100, (0xc1ae78-0xc1abba)&0xffff      | bsr.w sys_bookkeeping_copy_months
at_C1ABBC:
        lsl.w   #4,%d1                          | one total record per block
        movea.l %a4,%a2
        adda.w  #0x1b20,%a2                     | backup_block_totals
        adda.w  %d1,%a2
        move.l  (%a2)+,(%a1)+                   | the total record at $10F630
        move.l  (%a2)+,(%a1)+
        move.l  (%a2)+,(%a1)+
        move.l  (%a2)+,(%a1)+
        clr.w   0x9e2(%a5)                      | bookkeeping_page
at_C1ABD2:
        .word   0x6100, (0xc13a3c-0xc1abd4)&0xffff      | bsr.w sys_vram_clear_run
at_C1ABD6:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  #0xc1af24,(%a0)+
        move.l  #0xc1aefc,(%a0)+                | this screen's title
        clr.l   (%a0)+                          | the slot's name follows inline
        move.w  #3,(%a0)+                       | command 3: column 10, row 3
        move.w  #0x7143,(%a0)+
        move.w  #0x0108,(%a0)+                  | command 8: text in attribute 1
        movea.l 0x9e8(%a5),%a1                  | bookkeeping_title
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.w  #0xff00,(%a0)+                  | end of text, fill byte
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc1871e-0xc1ac14)&0xffff      | bsr.w sys_run_message_list
at_C1AC16:
        lea     0x200(%a5),%a2
        move.w  0x9e2(%a5),%d0
        bne.s   1f
at_C1AC20:
        .word   0x6100, (0xc1aa96-0xc1ac22)&0xffff      | bsr.w sys_bookkeeping_day_time_page
at_C1AC24:
        bra.w   at_C1AC3C
1:      lea     0x70(%a2),%a2
        moveq   #1,%d7
        subq.w  #1,%d0
        beq.s   2f
        lea     0x60(%a2),%a2
        moveq   #7,%d7
2:      .word   0x6100, (0xc1aae4-0xc1ac3a)&0xffff      | bsr.w sys_bookkeeping_month_total_page
at_C1AC3C:
        .word   0x6100, (0xc1870c-0xc1ac3e)&0xffff      | bsr.w sys_wait_frame
at_C1AC40:
        move.b  0xa97(%a5),%d0
        btst    #6,%d0
        beq.s   1f
        rts
1:      btst    #4,%d0
        beq.s   at_C1AC3C
        move.w  0x9e2(%a5),%d0
        addq.w  #1,%d0
        cmpi.w  #3,%d0
        bne.s   2f
        moveq   #0,%d0
2:      move.w  %d0,0x9e2(%a5)
        bra.w   at_C1ABD2                       | too far back for a short branch
|@ decode C1AB6A "BEQ.W $C1AA00"
|@ decode C1ABA8 "BSR.W $C1AE50"
|@ decode C1ABB8 "BSR.W $C1AE78"
|@ decode C1ABD2 "BSR.W $C13A3C"
|@ decode C1AC12 "BSR.W $C1871E"
|@ decode C1AC20 "BSR.W $C1AA96"
|@ decode C1AC38 "BSR.W $C1AAE4"
|@ decode C1AC3C "BSR.W $C1870C"
|@ decode C1AC64 "BRA.W $C1ABD2"
|@ decode C1AB78 "MULU #$14,D0"
|@ decode C1AB8E "MULU #$240,D0"
|@ decode C1ABAE "MULU #$C0,D6"
|@ decode C1ABE4 "MOVE.L #$C1AEFC,(A0)+"
|@ decode C1ABF0 "MOVE.W #$7143,(A0)+"
|@ chosen C1AB66 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C1AB6E 2 : LEA rather than MOVEA.L # into A4
|@ chosen C1AB7E 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1AB86 2 : ADDQ.L rather than ADDQ.W #4 into A1
|@ chosen C1AB92 2 : ADDI.L rather than ADD.L # of the same length and time
|@ chosen C1ABBE 6 : the totals' address as MOVEA.L A4,A2 and ADDA.W #$1B20, with CLR.W at $C1ABCE (LEA $1B20(A4) with MOVE.W #0 is as long)
|@ chosen C1ABCE 4 : CLR.W for the page, paired with the totals' address at $C1ABBE
|@ chosen C1AC24 12 : the word branch over the month set-up, with SUBQ.W #1 (a short branch with SUBI.W #1 is as long) and LEA $70(A2) (ADDA.W #$70 is as long)
|@ chosen C1AC32 4 : LEA $60(A2),A2 rather than ADDA.W #$60
|@ chosen C1AC58 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C1AC5E 2 : MOVEQ #0 rather than CLR.L for D0

        .section .at_C1AE50,"ax"
at_C1AE50:                                      | sys_bookkeeping_copy_days
        andi.w  #0xff,%d0                       | index of the newest record
        lsl.w   #4,%d0
        moveq   #6,%d7
at_C1AE58:
        move.l  0(%a2,%d0.w),(%a1)+
        move.l  4(%a2,%d0.w),(%a1)+
        move.l  8(%a2,%d0.w),(%a1)+
        move.l  12(%a2,%d0.w),(%a1)+
        subi.w  #16,%d0                         | the day before
        bpl.s   1f
        move.w  #0x230,%d0                      | the ring wraps from record 0 to record 35
1:      dbra    %d7,at_C1AE58
        rts
|@ decode C1AE6C "BPL.S $C1AE72"
|@ decode C1AE6E "MOVE.W #$230,D0"
|@ chosen C1AE50 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1AE54 2 : LSL.W rather than ASL.W for the record offset
|@ chosen C1AE68 2 : SUBI.W rather than SUB.W # of the same length (8 cycles against 10; no count is stated for it)

at_C1AE78:                                      | sys_bookkeeping_copy_months
        moveq   #47,%d7
at_C1AE7A:
        move.l  (%a2)+,(%a1)+                   | 12 records of 16 bytes
        dbra    %d7,at_C1AE7A
        rts
|@ decode C1AE78 "MOVEQ #47,D7"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1A750 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A79C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A7D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A7D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A7D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A7DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A7E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A7EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A820 1 ignored : the unused high byte of the bit number word
|@ chosen C1A834 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A83C 1 ignored : the unused high byte of the bit number word
|@ chosen C1A94E 1 ignored : the unused high byte of the bit number word
|@ chosen C1AA76 1 ignored : the unused high byte of the bit number word
|@ chosen C1AC46 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C1A79A 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen C1ABBD 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
