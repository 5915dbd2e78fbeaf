| sys_run_message_list: walks the message list at $10FF00 up to message_list_end and carries out
| every queued message, a run of two-byte command heads (parameter byte P, command code) with
| their operands, through message_command_table. The walk holds message_list_lock, so the
| vertical-blank service keeps off while a screen draws directly, and empties the list at its end.
| The engine's variables are absolute: it runs from the vertical-blank service whatever A5 holds.
|
| Registers through a walk: A0 list position, A1 command read position, D4 the list entry (0 for
| a message inline in the list), A6 = VRAM_ADDRESS, A4 = VRAM_DATA, D1.b = P, D5 the string
| format, D6 the video address last set, A2 the string read position.

        .section .at_C1871E,"ax"

at_C1871E:                                      | sys_run_message_list
        tst.b   0x10fdc2.l                      | message_list_lock: a writer holds the list
|@ words C1871E 4A39 0010 FDC2
|@ inside C18720 C1871E
|@ decode C18720 "ORI.B #$C2,(A0)"
at_C18724:
        bne.s   at_C1875E
        addq.b  #1,0x10fdc2.l
        move.l  #0x0010feca,0x10fec6.l          | message_call_sp := message_call_stack
        lea     0x10ff00.l,%a0                  | the first list entry
        lea     0x3c0000.l,%a6                  | VRAM_ADDRESS
        lea     2(%a6),%a4                      | VRAM_DATA
at_C18746:                                      | next list entry
        cmpa.l  0x10fdbe.l,%a0                  | message_list_end
        bcs.s   at_C18760
at_C1874E:                                      | end of the walk: the list is empty again
        move.l  #0x0010ff00,0x10fdbe.l
        clr.b   0x10fdc2.l
at_C1875E:
        rts
at_C18760:
        movea.l (%a0)+,%a1                      | a message address,
        move.l  %a1,%d4
        bne.s   at_C18768
        movea.l %a0,%a1                         | or 0: the message follows inline
at_C18768:                                      | next command
        move.b  (%a1)+,%d1                      | P
        moveq   #0,%d0
        move.b  (%a1)+,%d0                      | command code
        cmpi.b  #14,%d0                         | beyond the table: the walk ends here
        bcc.s   at_C1874E
        lsl.w   #2,%d0
        movea.l 6(%pc,%d0.w),%a3                | message_command_table at $C1877E
        jsr     (%a3)
at_C1877C:
        bra.s   at_C18768
|@ words C18720 0010 FDC2
|@ words C18746 B1F9 0010 FDBE 6512
|@ decode C18776 "MOVEA.L $6(PC,D0.W),A3"
|@ decode C18772 "BCC.S $C1874E"
|@ chosen C18724 58 : the walk's set-up, list test and end in absolute forms that fill every stated address up to the end of the walk at $C1874E and the list loop at $C18746
|@ chosen C18760 30 : the entry fetch, the command head and the table dispatch in the forms that reach the return point $C1877C and the table at $C1877E

| message_command_table: the routine of each command code. The codes that the system ROM's own
| writers show are placed; code 10 carries a long operand, which of the routines left for the
| unshown codes only the call takes. Codes 6, 8, 9 and 11-13 come with the ROM file.
        .section .at_C1877E,"a"
        .long   0x00c187b6                      | 0 sys_msg_end
        .long   0x00c187c4                      | 1 sys_msg_set_string_format
        .long   0x00c187cc                      | 2 sys_msg_set_modulo
        .long   0x00c187d4                      | 3 sys_msg_set_address
        .long   0x00c1881a                      | 4 sys_msg_string_at
        .long   0x00c18832                      | 5 sys_msg_move_address
        .section .at_C1879A,"a"
        .long   0x00c18814                      | 7 sys_msg_inline_string
        .section .at_C187A6,"a"
        .long   0x00c187da                      | 10 sys_msg_call

| The command routines. Each returns to the walk's command loop at $C1877C, but the end command,
| which sends the walk back to the next list entry.
        .section .at_C187B6,"ax"

at_C187B6:                                      | sys_msg_end
        tst.l   %d4
        bne.s   1f
        movea.l %a1,%a0                         | an inline message: the list goes on after it
1:      move.l  #0x00c18746,(%a7)               | return to the list loop, not the command loop
        rts
|@ chosen C187B6 14 : the entry test and the replaced return address in the forms that fill the 14 bytes

at_C187C4:                                      | sys_msg_set_string_format
        swap    %d1                             | P to bits 16-23
        move.l  %d1,%d5
        move.w  (%a1)+,%d5                      | W
        rts

at_C187CC:                                      | sys_msg_set_modulo
        ext.w   %d1
        move.w  %d1,4(%a6)                      | VRAM_MODULO
        rts
|@ chosen C187CE 2 : VRAM_MODULO reached from the address port

at_C187D4:                                      | sys_msg_set_address
        move.w  (%a1)+,%d6
        move.w  %d6,(%a6)
        rts

at_C187DA:                                      | sys_msg_call
        move.l  (%a1)+,%d0
        movea.l 0x10fec6.l,%a3                  | message_call_sp
        move.l  %a1,(%a3)+                      | where to go on after the return
        move.l  %a3,0x10fec6.l
        movea.l %d0,%a1
        rts
|@ chosen C187DA 20 : the push of the read position in absolute and postincrement forms that fill the 20 bytes

at_C187EE:                                      | sys_msg_return
        movea.l 0x10fec6.l,%a3
        movea.l -(%a3),%a1
        move.l  %a3,0x10fec6.l
        rts
|@ chosen C187EE 16 : the pop in predecrement form, filling the 16 bytes

at_C187FE:                                      | sys_msg_fill: P words (0 = 256)
        move.w  (%a1)+,%d0
at_C18800:
        move.w  %d0,(%a4)
        subq.b  #1,%d1
        bne.s   at_C18800
        rts

at_C18808:                                      | sys_msg_fill_counting: the low byte counts up
        move.w  (%a1)+,%d0
at_C1880A:
        move.w  %d0,(%a4)
        addq.b  #1,%d0
        subq.b  #1,%d1
        bne.s   at_C1880A
        rts
|@ chosen C187FE 22 : the two fill loops closed by a byte count in D1

at_C18814:                                      | sys_msg_inline_string
        movea.l %a1,%a2
        moveq   #0,%d3                          | the string follows the command head
        bra.s   at_C1881E
at_C1881A:                                      | sys_msg_string_at
        movea.l (%a1)+,%a2
        moveq   #1,%d3                          | the string lies elsewhere
at_C1881E:
        bsr.w   at_C18838
at_C18822:
        tst.b   %d3
        bne.s   at_C18830
        move.l  %a2,%d0                         | the next command: the even address after the text
        addq.l  #1,%d0
        andi.b  #0xfe,%d0
        movea.l %d0,%a1
at_C18830:
        rts
|@ words C1881E 6100 0018
|@ chosen C18814 30 : the two string commands sharing the call and the realignment after an inline text

at_C18832:                                      | sys_msg_move_address
        add.w   (%a1)+,%d6
        move.w  %d6,(%a6)
        rts

| sys_write_string: writes the string at A2 in the format of D5 (bit 17 words, bit 16 counted,
| the low word the end mark or the count, bits 8-15 the upper byte of every byte item).
at_C18838:
        btst    #17,%d5
        bne.s   at_C1885C
        move.w  %d5,%d2                         | upper byte of every word
        move.b  %d5,%d7                         | end byte or count
        btst    #16,%d5
        bne.s   at_C18852
at_C18848:                                      | bytes up to the end byte
        move.b  (%a2)+,%d2
        cmp.b   %d7,%d2
        beq.s   at_C1885A
        move.w  %d2,(%a4)
        bra.s   at_C18848
at_C18852:                                      | a count of bytes
        move.b  (%a2)+,%d2
        move.w  %d2,(%a4)
        subq.b  #1,%d7
        bne.s   at_C18852
at_C1885A:
        rts
at_C1885C:
        move.w  %d5,%d7                         | count of words
        btst    #16,%d5
        bne.s   at_C1886E
at_C18864:                                      | words up to the end word
        move.w  (%a2)+,%d2
        cmp.w   %d5,%d2
        beq.s   at_C18874
        move.w  %d2,(%a4)
        bra.s   at_C18864
at_C1886E:                                      | a count of words
        move.w  (%a2)+,(%a4)
        subq.w  #1,%d7
        bne.s   at_C1886E
at_C18874:
        rts
|@ chosen C18838 62 : the four string loops in the forms that reach their stated loop heads

| Two-row texts: the text at A1 goes along the row at the video address, then again along the
| row below with the upper byte one higher; A1 ends at the even address after the $FF.
at_C18876:                                      | sys_msg_tall_text_mapped
        move.w  #0x0020,4(%a6)                  | VRAM_MODULO: the next column
        move.w  %d1,%d2
        lsl.w   #8,%d2                          | P as the upper byte
        movea.l %a1,%a2
        bsr.w   at_C188A0
at_C18886:
        addq.w  #1,%d6                          | one row lower
        move.w  %d6,(%a6)
        movea.l %a1,%a2
        addi.w  #0x0100,%d2
        bsr.w   at_C188A0
at_C18894:
        move.l  %a2,%d0
        addq.l  #1,%d0
        andi.b  #0xfe,%d0
        movea.l %d0,%a1
        rts

| The mapped pass: codes $00-$1F and $60-$7F are drawn from the tiles $80-$FF of the upper byte's
| own group, the halves of each tile chosen by bit 8 of D2.
at_C188A0:                                      | sys_tall_text_pass_mapped
        move.b  (%a2)+,%d2
        cmpi.b  #0xff,%d2
        beq.s   at_C188DA
        cmpi.b  #0x20,%d2
        bcs.s   1f
        cmpi.b  #0x60,%d2
        bcs.s   3f
        cmpi.b  #0x80,%d2
        bcc.s   3f
        subi.b  #0x40,%d2                       | $60-$7F
1:      addi.b  #0x80,%d2
        move.w  %d2,%d1
        andi.w  #0xf0ff,%d1
        btst    #8,%d2
        bne.s   2f
        addi.b  #0x40,%d1
2:      move.w  %d1,(%a4)
        bra.s   at_C188A0
3:      move.w  %d2,(%a4)                       | $20-$5F and $80-$FE as they are
        bra.s   at_C188A0
at_C188DA:
        rts

at_C188DC:                                      | sys_msg_tall_text
        move.w  #0x0020,4(%a6)
        move.w  %d1,%d2
        lsl.w   #8,%d2
        movea.l %a1,%a2
        bsr.w   at_C18906
at_C188EC:
        addq.w  #1,%d6
        move.w  %d6,(%a6)
        movea.l %a1,%a2
        addi.w  #0x0100,%d2
        bsr.w   at_C18906
at_C188FA:
        move.l  %a2,%d0
        addq.l  #1,%d0
        andi.b  #0xfe,%d0
        movea.l %d0,%a1
        rts

at_C18906:                                      | sys_tall_text_pass
        move.b  (%a2)+,%d2
        cmpi.b  #0xff,%d2
        beq.s   1f
        move.w  %d2,(%a4)
        bra.s   at_C18906
1:      rts
|@ chosen C18876 158 : the two-row texts and their passes in the forms that reach every stated return point and loop head up to $C18914
