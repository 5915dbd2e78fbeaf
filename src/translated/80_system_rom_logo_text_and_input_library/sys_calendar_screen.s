| The calendar setting screen of the test menu (A5 = $10F300): shows the calendar as read and
| the six edit fields (month, day, year, hour, minute, second) on row 25 with the field under
| the cursor in palette 1. Left and right move the cursor, A and B step the field in BCD within
| its range (auto-repeat), D writes the chip and starts again from it, C returns to the menu.
| Work RAM: $10FCDA calendar_edit_field (word); the edits go into calendar_time in place.

        .section .at_C1991A,"ax"

at_C1991A:                                      | sys_calendar_screen
        .word   0x4eba, (0xc13a3c-0xc1991c)&0xffff  | jsr sys_vram_clear_run(pc)
|@ decode C1991A "JSR -$5EE0(PC)"    | to sys_vram_clear_run $C13A3C
at_C1991E:
        move.l  #0x0e000000,0x400022.l          | palette 1: colour 1 red, colour 2 black
        .word   0x4eba, (0xc12c78-0xc1992a)&0xffff  | jsr sys_read_calendar(pc)
|@ decode C19928 "JSR -$6CB2(PC)"    | to sys_read_calendar $C12C78
at_C1992C:
        moveq   #7,%d6                          | field counts 7-12: nothing highlighted
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c19ac2,(%a0)+              | the fixed part of the screen
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x720a,%d2                     | year, row 10
        move.b  0xad2(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19948)&0xffff  | jsr sys_fill_buffer(pc)
|@ decode C19946 "JSR -$1C14(PC)"    | to sys_fill_buffer $C17D34
at_C1994A:
        move.w  #0x714a,%d2                     | month
        move.b  0xad3(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19954)&0xffff
|@ decode C19952 "JSR -$1C20(PC)"
at_C19956:
        move.w  #0x71aa,%d2                     | day
        move.b  0xad4(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19960)&0xffff
|@ decode C1995E "JSR -$1C2C(PC)"
at_C19962:
        move.w  #0x714d,%d2                     | hour, row 13
        move.b  0xad6(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc1996c)&0xffff
|@ decode C1996A "JSR -$1C38(PC)"
at_C1996E:
        move.w  #0x71ad,%d2                     | minute
        move.b  0xad7(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19978)&0xffff
|@ decode C19976 "JSR -$1C44(PC)"
at_C1997A:
        move.w  #0x720d,%d2                     | second
        move.b  0xad8(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19984)&0xffff
|@ decode C19982 "JSR -$1C50(PC)"
at_C19986:
        move.w  #3,(%a0)+                       | the weekday's name at row 10, column 20
        move.w  #0x728a,(%a0)+
        .word   0x4eba, (0xc1924e-0xc19990)&0xffff  | jsr sys_queue_weekday(pc)
|@ decode C1998E "JSR -$742(PC)"     | to sys_queue_weekday $C1924E
at_C19992:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x4eba, (0xc19a62-0xc1999e)&0xffff  | jsr sys_calendar_edit_line(pc), before the cursor is reset
|@ decode C1999C "JSR $C4(PC)"       | to sys_calendar_edit_line $C19A62
at_C199A0:
        clr.w   0x9da(%a5)                      | calendar_edit_field: the month
        .word   0x600e                          | bra.s sys_calendar_wait
|@ decode C199A4 "BRA.S $C199B4"

        | $C199A6-$C199B3: fourteen bytes this screen never runs

        .section .at_C199B4,"ax"

at_C199B4:                                      | sys_calendar_wait
        .word   0x4eba, (0xc1870c-0xc199b6)&0xffff  | jsr sys_wait_frame(pc)
|@ decode C199B4 "JSR -$12AA(PC)"    | to sys_wait_frame $C1870C
at_C199B8:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #6,%d0                          | C: back to the menu, nothing written
        beq.s   at_C199C4
        rts
at_C199C4:
        btst    #7,%d0                          | D: write the chip
        .word   0x6600, (0xc19a54-0xc199ca)&0xffff  | bne.w the chip write
|@ decode C199C8 "BNE.W $C19A54"
        pea     at_C199B4(%pc)                  | the next frame
        .word   0x4eba, (0xc19a62-0xc199d2)&0xffff  | jsr sys_calendar_edit_line(pc), every frame
|@ decode C199D0 "JSR $90(PC)"       | to sys_calendar_edit_line $C19A62
at_C199D4:
        move.b  0xa97(%a5),%d0
        andi.b  #0x0c,%d0                       | left or right
        .word   0x6724                          | beq.s the value keys
|@ decode C199DC "BEQ.S $C19A02"
        moveq   #1,%d1                          | right, or both
        btst    #3,%d0
        bne.s   at_C199E8
        moveq   #-1,%d1                         | left alone
at_C199E8:
        move.w  0x10fcda.l,%d0
at_C199EE:
        add.b   %d1,%d0                         | 5 + 1 runs on through $FF to 0, 0 - 1 down to 5
        cmpi.b  #6,%d0
        bcc.s   at_C199EE
        move.w  %d0,0x9da(%a5)
at_C199FA:
        rts

        | $C199FC: the offset within calendar_time of each field's byte (system-ROM data)

        .section .at_C19A02,"ax"

at_C19A02:
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        andi.b  #0x30,%d0                       | A or B, newly pressed or repeating
        .word   0x67ee                          | beq.s at_C199FA
|@ decode C19A0A "BEQ.S $C199FA"
        moveq   #1,%d1                          | A counts up
        btst    #4,%d0
        bne.s   at_C19A18
        move.b  #0x99,%d1                       | B counts down
at_C19A18:
        moveq   #0,%d2
        move.w  0x9da(%a5),%d0
        lea     0xad2(%a5),%a1                  | calendar_time
        .word   0x143b, 0x00d8                  | move.b field_offsets(pc,d0.w),%d2
|@ decode C19A22 "MOVE.B -$28(PC,D0.W),D2"   | $C199FC
        move.b  (0,%a1,%d2.w),%d3
at_C19A2A:
        sub.b   %d4,%d4                         | clears X for the decimal add
        abcd    %d1,%d3
        tst.b   %d2                             | the year has no range
        beq.s   at_C19A3E
        .word   0xb63b, 0x2010                  | cmp.b highest(pc,d2.w),%d3
|@ decode C19A32 "CMP.B $10(PC,D2.W),D3"      | $C19A44
        bhi.s   at_C19A2A
        .word   0xb63b, 0x2012                  | cmp.b lowest(pc,d2.w),%d3
|@ decode C19A38 "CMP.B $12(PC,D2.W),D3"      | $C19A4C
        bcs.s   at_C19A2A
at_C19A3E:
        move.b  %d3,(0,%a1,%d2.w)
        rts

        | $C19A44-$C19A53: the highest and the lowest value of each calendar_time byte

        .section .at_C19A54,"ax"

at_C19A54:
        .word   0x4eba, (0xc12cf2-0xc19a56)&0xffff  | jsr sys_write_calendar(pc)
|@ decode C19A54 "JSR -$6D64(PC)"    | to sys_write_calendar $C12CF2
at_C19A58:
        tst.b   %d7                             | refused: a day beyond the month
        .word   0x6600, (0xc199b4-0xc19a5c)&0xffff  | bne.w sys_calendar_wait
|@ decode C19A5A "BNE.W $C199B4"
        .word   0x6000, (0xc1991a-0xc19a60)&0xffff  | bra.w sys_calendar_screen: again from the chip
|@ decode C19A5E "BRA.W $C1991A"

| The edit line: the six fields on row 25, the one whose count equals calendar_edit_field in
| palette 1.
at_C19A62:                                      | sys_calendar_edit_line
        moveq   #0,%d6
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        move.w  #0x7119,%d2                     | month, column 8
        move.b  0xad3(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19a78)&0xffff
|@ decode C19A76 "JSR -$1D44(PC)"    | to sys_fill_buffer $C17D34
at_C19A7A:
        move.w  #0x7179,%d2                     | day, column 11
        move.b  0xad4(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19a84)&0xffff
|@ decode C19A82 "JSR -$1D50(PC)"
at_C19A86:
        move.w  #0x71d9,%d2                     | year, column 14
        move.b  0xad2(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19a90)&0xffff
|@ decode C19A8E "JSR -$1D5C(PC)"
at_C19A92:
        move.w  #0x7239,%d2                     | hour, column 17
        move.b  0xad6(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19a9c)&0xffff
|@ decode C19A9A "JSR -$1D68(PC)"
at_C19A9E:
        move.w  #0x7299,%d2                     | minute, column 20
        move.b  0xad7(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19aa8)&0xffff
|@ decode C19AA6 "JSR -$1D74(PC)"
at_C19AAA:
        move.w  #0x72f9,%d2                     | second, column 23
        move.b  0xad8(%a5),%d0
        .word   0x4eba, (0xc17d34-0xc19ab4)&0xffff
|@ decode C19AB2 "JSR -$1D80(PC)"
at_C19AB6:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts


|@ words C1991A 4EBA A120
|@ words C1991E 23FC 0E00 0000 0040 0022 4EBA 934E
|@ words C1992C 7C07 522D 0AC2 206D 0ABE 20FC 00C1 9AC2 4298 343C 720A 102D 0AD2 4EBA E3EC
|@ words C1994A 343C 714A 102D 0AD3 4EBA E3E0
|@ words C19956 343C 71AA 102D 0AD4 4EBA E3D4
|@ words C19962 343C 714D 102D 0AD6 4EBA E3C8
|@ words C1996E 343C 71AD 102D 0AD7 4EBA E3BC
|@ words C1997A 343C 720D 102D 0AD8 4EBA E3B0
|@ words C19986 30FC 0003 30FC 728A 4EBA F8BE
|@ words C19992 4258 2B48 0ABE 532D 0AC2 4EBA 00C4
|@ words C199A0 426D 09DA 600E
|@ words C199B4 4EBA ED56
|@ words C199B8 102D 0A97 0800 0006 6702 4E75
|@ words C199C4 0800 0007 6600 008A 487A FFE6 4EBA 0090
|@ words C199D4 102D 0A97 0200 000C 6724 7201 0800 0003 6602 72FF
|@ words C199E8 3039 0010 FCDA
|@ words C199EE D001 0C00 0006 64F8 3B40 09DA
|@ words C199FA 4E75
|@ words C19A02 102D 0A98 0200 0030 67EE 7201 0800 0004 6604 123C 0099
|@ words C19A18 7400 302D 09DA 43ED 0AD2 143B 00D8 1631 2000
|@ words C19A2A 9804 C701 4A02 670C B63B 2010 62F2 B63B 2012 65EC
|@ words C19A3E 1383 2000 4E75
|@ words C19A54 4EBA 929C
|@ words C19A58 4A07 6600 FF58 6000 FEBA
|@ words C19A62 7C00 522D 0AC2 206D 0ABE 4298 343C 7119 102D 0AD3 4EBA E2BC
|@ words C19A7A 343C 7179 102D 0AD4 4EBA E2B0
|@ words C19A86 343C 71D9 102D 0AD2 4EBA E2A4
|@ words C19A92 343C 7239 102D 0AD6 4EBA E298
|@ words C19A9E 343C 7299 102D 0AD7 4EBA E28C
|@ words C19AAA 343C 72F9 102D 0AD8 4EBA E280
|@ words C19AB6 4258 2B48 0ABE 532D 0AC2 4E75
|@ chosen C1993E 8 : the order of the text-address and byte loads before the field's call
|@ chosen C1994A 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19956 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19962 8 : the order of the text-address and byte loads before the field's call
|@ chosen C1996E 8 : the order of the text-address and byte loads before the field's call
|@ chosen C1997A 8 : the order of the text-address and byte loads before the field's call
|@ chosen C199A0 6 : the cursor clear and the short branch to the frame wait (the fourteen bytes after them are never run, so their length is open)
|@ chosen C199C0 4 : button C as a short branch over an RTS; a word branch to the RTS at $C199FA is as long
|@ chosen C199E4 10 : the skip over the left value and the cursor read: a short branch with the absolute read, or a word branch with the A5-relative one, both end at $C199EE
|@ chosen C19A18 2 : MOVEQ #0 rather than CLR.L for D2
|@ chosen C19A5A 8 : the refused write as BNE.W to the wait then BRA.W to the start; BEQ.W then BRA.W the other way round is as long
|@ chosen C19A62 2 : MOVEQ #0 rather than CLR.L for D6
|@ chosen C19A6E 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19A7A 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19A86 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19A92 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19A9E 8 : the order of the text-address and byte loads before the field's call
|@ chosen C19AAA 8 : the order of the text-address and byte loads before the field's call
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C199BE 1 ignored : the unused high byte of the bit number word
|@ chosen C199C6 1 ignored : the unused high byte of the bit number word
|@ chosen C199DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C199E2 1 ignored : the unused high byte of the bit number word
|@ chosen C199F2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19A08 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19A10 1 ignored : the unused high byte of the bit number word
|@ chosen C19A16 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C199F0 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
