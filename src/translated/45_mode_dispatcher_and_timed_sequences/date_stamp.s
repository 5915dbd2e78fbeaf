| The date stamp of the screen message, and two entries into the tail of the message step with
| its typing sound that lies in front of it.
| read_clock_then_stamp_date reads the calendar (sys_read_calendar: year, month, day as BCD at
| $10FDD2-$10FDD4) and jumps through a row of branches on the text language settings_selector
| ($10E04F) to one of three builders. Each copies the current message (message_pointer
| $1056A2) into date_message_buffer ($108034), writes the year, day and month into the copy in
| its language's layout and points message_pointer at the copy. A digit is a word index in D0:
| the high nibble as AND $F0 and a shift right, the low one as AND $0F; the tables have ten
| entries and nothing bounds the nibbles, nor the month that indexes the month tables.
| Language 0 texts are words ending with $FFFE; languages 1 and 2 bytes ending with $FE, and
| their copy stops at a $FE already in the buffer, one byte after the byte just written.
| Services: sys_read_calendar $C0045C, queue_sound_command $075302.

| The message step's tail: return when D1.w is 0; the typing sound on every second character
| (word +22 of the caller is its toggle).
        .section .at_028800,"ax"
at_028800:                                      | message_step_tail_entry_a
        .word   0x6604                          | bne.s $028806: a character was written
        rts
        .section .at_028806,"ax"
at_028806:
        tst.w   22(%a4)
at_02880A:                                      | message_step_tail_entry_b
        bne.w   at_028818                       | every second character only
        move.w  #0x18cb,%d0                     | the typing sound
        jsr     0x75302.l                       | queue_sound_command
at_028818:
        addq.w  #1,22(%a4)
        andi.w  #1,22(%a4)                      | 0, 1, 0, ...
        rts
at_028824:                                      | read_clock_then_stamp_date
        jsr     0xc0045c.l                      | sys_read_calendar
at_02882A:                                      | stamp_date_by_language
        lea     0x108000.l,%a5
        moveq   #0,%d0
        move.b  0x604f(%a5),%d0                 | settings_selector
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     4(%pc,%d0.w),%a0                | its row of date_format_table
        jmp     (%a0)
at_028840:                                      | date_format_table
        bra.w   at_02884C                       | language 0: words
        .word   0x6000, 0x28932-0x28846         | bra.w $028932, language 1
        .word   0x6000, 0x289cc-0x2884a         | bra.w $0289CC, language 2
at_02884C:                                      | stamp_date_word_text
        movea.l -0x295e(%a5),%a0                | message_pointer
at_028850:
        lea     0x34(%a5),%a1                   | date_message_buffer
at_028854:                                      | copy the words with the end mark
        move.w  (%a0)+,(%a1)
        cmpi.w  #0xfffe,(%a1)
        addq.l  #2,%a1
        bne.s   at_028854
        lea     0x34(%a5),%a1
        lea     0x2890a-0x28864(%pc),%a0        | digit_tile_table
        move.b  0x7dd2(%a5),%d0                 | year tens
        andi.w  #0xf0,%d0
        lsr.w   #3,%d0
        move.w  0(%a0,%d0.w),4(%a1)
        move.b  0x7dd2(%a5),%d0                 | year units
        andi.w  #0xf,%d0
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),6(%a1)
        move.b  0x7dd4(%a5),%d0                 | day units
        andi.w  #0xf,%d0
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),20(%a1)
        move.b  0x7dd4(%a5),%d0                 | day tens
        andi.w  #0xf0,%d0
        lsr.w   #3,%d0
        lea     0x2891e-0x288a2(%pc),%a0        | day_tens_tile_table
        move.w  0(%a0,%d0.w),18(%a1)
        move.w  #0xc1,22(%a1)
        moveq   #0,%d0
        move.b  0x7dd3(%a5),%d0                 | month
        .word   0x6100, (0x28a7c-0x288b8)&0xffff | bsr.w bcd_month_to_binary
at_0288BA:
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0x16(%pc,%d0.w),%d0             | month_tile_table: two text words
        move.l  %d0,12(%a1)
        move.w  #0xee,16(%a1)
        move.l  #0x108034,-0x295e(%a5)          | message_pointer: the stamped copy
        rts
|@ words 028800 6604 4E75
|@ words 028806 4A6C 0016 6600 000C 303C 18CB 4EB9 0007 5302 526C 0016 026C 0001 0016 4E75
|@ decode 028800 "BNE.S $028806"
|@ inside 028820 02881C
|@ decode 028820 "ORI.B #$75,(A6)"
|@ words 028824 4EB9 00C0 045C 4BF9 0010 8000 7000 102D 604F D040 D040 41FB 0004 4ED0
|@ words 028840 6000 000A 6000 00EC 6000 0182
|@ words 02884C 206D D6A2 43ED 0034 3298 0C51 FFFE 5489 66F6 43ED 0034 41FA 00A6
|@ words 028866 102D 7DD2 0240 00F0 E648 3370 0000 0004 102D 7DD2 0240 000F D040 3370 0000 0006
|@ words 028886 102D 7DD4 0240 000F D040 3370 0000 0014 102D 7DD4 0240 00F0 E648
|@ words 0288A0 41FA 007C 3370 0000 0012 337C 00C1 0016 7000 102D 7DD3 6100 01C4
|@ words 0288BA D040 D040 203B 0016 2340 000C 337C 00EE 0010 2B7C 0010 8034 D6A2 4E75
|@ inside 0288A2 0288A0
|@ decode 0288A2 "ORI #$3370,SR"
|@ inside 0288A6 0288A4
|@ decode 0288A6 "ORI.B #$12,D0"
|@ chosen 02882A 22 : the stated steps in short forms that reach the table at $028840 (LEA of the absolute base, MOVEQ clear, A5-relative byte, two ADD.W for the times four, an indexed PC-relative LEA and JMP (A0))
|@ chosen 028840 2 : each row of the table as BRA.W (a JMP d16(PC) would be as long)
|@ chosen 028844 2 : as above
|@ chosen 028848 2 : as above
|@ chosen 02884C 86 : the stated steps in the forms that reach $028850, the loop head $028854 and the decodes at $0288A2 and $0288A6 (A5-relative globals and buffer, PC-relative tables, the digit as MOVE.B, ANDI.W and LSR.W #3 or ADD.W, stores through the indexed source mode)
|@ chosen 0288AA 12 : the immediate store, the MOVEQ clear and the A5-relative month byte before the call
|@ chosen 0288BA 28 : two ADD.W for the times four, the PC-indexed long load of the month, immediate stores, the A5-relative pointer store (the forms fill the space up to the table at $0288D6)
|@ chosen 0288B6 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)

        .section .at_028932,"ax"
at_028932:                                      | stamp_date_byte_text_a
        .word   0x6100, (0x28a90-0x28934)&0xffff | bsr.w copy_message_bytes
at_028936:
        lea     0x28a68-0x28938(%pc),%a0        | digit_char_table
        move.b  0x7dd2(%a5),%d0                 | year tens
        andi.w  #0xf0,%d0
        lsr.w   #4,%d0
        move.b  0(%a0,%d0.w),9(%a1)
        move.b  0x7dd2(%a5),%d0                 | year units
at_02894E:
        andi.w  #0xf,%d0
        move.b  0(%a0,%d0.w),10(%a1)
        move.b  0x7dd4(%a5),%d0                 | day units
        andi.w  #0xf,%d0
        move.b  0(%a0,%d0.w),5(%a1)
        lea     0x28a72-0x28968(%pc),%a0        | day_tens_char_table
        move.b  0x7dd4(%a5),%d0                 | day tens
        andi.w  #0xf0,%d0
        lsr.w   #4,%d0
        move.b  0(%a0,%d0.w),4(%a1)
        moveq   #0,%d0
        move.b  0x7dd3(%a5),%d0                 | month
        .word   0x6100, (0x28a7c-0x28982)&0xffff | bsr.w bcd_month_to_binary
at_028984:
        mulu.w  #3,%d0
        lea     0x289a8-0x2898a(%pc),%a0        | month_chars3_table
        adda.l  %d0,%a0                         | and the index again below: 6 per month
        move.b  0(%a0,%d0.w),(%a1)
        move.b  1(%a0,%d0.w),1(%a1)
        move.b  2(%a0,%d0.w),2(%a1)
        move.l  #0x108034,-0x295e(%a5)          | message_pointer: the stamped copy
        rts
|@ words 028932 6100 015C 41FA 0130 102D 7DD2 0240 00F0 E848 1370 0000 0009 102D 7DD2
|@ words 02894E 0240 000F 1370 0000 000A 102D 7DD4 0240 000F 1370 0000 0005 41FA 010A
|@ words 02896A 102D 7DD4 0240 00F0 E848 1370 0000 0004 7000 102D 7DD3 6100 00FA
|@ words 028984 C0FC 0003 41FA 001E D1C0 12B0 0000 1370 0001 0001 1370 0002 0002 2B7C 0010 8034 D6A2 4E75
|@ chosen 028936 74 : the stated steps in the forms of the word builder (PC-relative tables, the digit as MOVE.B, ANDI.W and LSR.W #4), which put the year units' mask at $02894E and the call at $028980
|@ chosen 028984 36 : MULU.W #3, the table base as a PC-relative LEA and ADDA.L, the byte moves through the indexed source mode (the forms fill the space up to the table at $0289A8)
|@ chosen 028932 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 028980 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)

        .section .at_0289CC,"ax"
at_0289CC:                                      | stamp_date_byte_text_b
        .word   0x6100, (0x28a90-0x289ce)&0xffff | bsr.w copy_message_bytes
at_0289D0:
        lea     0x28a68-0x289d2(%pc),%a0        | digit_char_table
        move.b  0x7dd2(%a5),%d0                 | year tens
        andi.w  #0xf0,%d0
        lsr.w   #4,%d0
        move.b  0(%a0,%d0.w),13(%a1)
        move.b  0x7dd2(%a5),%d0                 | year units
        andi.w  #0xf,%d0
        move.b  0(%a0,%d0.w),14(%a1)
        move.b  0x7dd4(%a5),%d0                 | day units
        andi.w  #0xf,%d0
        move.b  0(%a0,%d0.w),1(%a1)
        move.b  0x7dd4(%a5),%d0                 | day tens
        andi.w  #0xf0,%d0
at_028A08:
        lsr.w   #4,%d0
        lea     0x28a72-0x28a0c(%pc),%a0        | day_tens_char_table
        move.b  0(%a0,%d0.w),(%a1)
        moveq   #0,%d0
        move.b  0x7dd3(%a5),%d0                 | month
        .word   0x6100, (0x28a7c-0x28a1a)&0xffff | bsr.w bcd_month_to_binary
at_028A1C:
        add.w   %d0,%d0
        add.w   %d0,%d0
at_028A20:
        lea     0x28a38-0x28a22(%pc),%a0        | month_chars4_table
        adda.l  %d0,%a0                         | and the index again below: 8 per month
        move.l  0(%a0,%d0.w),%d0
        move.l  %d0,6(%a1)
        move.l  #0x108034,-0x295e(%a5)          | message_pointer: the stamped copy
        rts
|@ words 0289CC 6100 00C2 41FA 0096 102D 7DD2 0240 00F0 E848 1370 0000 000D
|@ words 0289E4 102D 7DD2 0240 000F 1370 0000 000E 102D 7DD4 0240 000F 1370 0000 0001
|@ words 028A00 102D 7DD4 0240 00F0 E848 41FA 0066 12B0 0000 7000 102D 7DD3 6100 0062
|@ words 028A1C D040 D040 41FA 0016 D1C0 2030 0000 2340 0006 2B7C 0010 8034 D6A2 4E75
|@ chosen 0289D0 72 : the stated steps in the forms of the other builders, which put the day-tens shift at $028A08 and the call at $028A18
|@ chosen 028A1C 28 : two ADD.W for the times four (which put the table step at $028A20), the table base as a PC-relative LEA and ADDA.L, the long moves (the forms fill the space up to the table at $028A38)
|@ chosen 0289CC 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 028A18 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)

        .section .at_028A7C,"ax"
at_028A7C:                                      | bcd_month_to_binary
        moveq   #9,%d1
        move.w  %d0,%d2
        andi.b  #0xef,%ccr                      | no borrow in
        sbcd    %d1,%d2
        bcs.s   at_028A8E                       | below 9: the value as it is
        addi.b  #9,%d2
        move.b  %d2,%d0
at_028A8E:
        rts
at_028A90:                                      | copy_message_bytes
        movea.l -0x295e(%a5),%a0                | message_pointer
        lea     0x34(%a5),%a1                   | date_message_buffer
at_028A98:
        move.b  (%a0)+,(%a1)+
        cmpi.b  #0xfe,(%a1)                     | the buffer's next byte, not the source's
        bne.s   at_028A98
        rts
|@ words 028A7C 7209 3400 023C 00EF 8501 6506 0602 0009 1002 4E75
|@ words 028A90 206D D6A2 43ED 0034 12D8 0C11 00FE 66F8 4E75
|@ chosen 028A7C 20 : MOVEQ, the word copy, ANDI to CCR clearing X before SBCD, the borrow as BCS.S to the shared RTS, ADDI.B #9 (which fills the space up to $028A90)
|@ chosen 028A90 18 : the A5-relative pointer and buffer, the loop as MOVE.B with postincrement, CMPI.B and BNE.S back to $028A98
