| Text formatting of the windows: a byte as eight digits 0/1 for the hexadecimal printer, a dump
| of 64 words queued as 20 x 16 characters, one 32-character line of the task list, and the
| appending of a space and up to eight hexadecimal digits to window_line_buffer ($108D4A) at
| window_text_index ($108E8A). A4 = the window's block, A5 = $108000.

        .section .at_06B88A,"ax"
at_06B88A:                                      | byte_to_bit_digits: D1.b = byte, result in D7
        movem.l %d5/%d6,-(%a7)
        moveq   #0,%d7
        moveq   #7,%d6
at_06B892:
        btst    #0,%d1
        sne     %d5
        neg.b   %d5                             | 1 or 0, X := the same bit
        rol.b   #1,%d1
        or.b    %d5,%d7
        rol.l   #4,%d7
        dbf     %d6,at_06B892
        movem.l (%a7)+,%d5/%d6
        rts
at_06B8AA:                                      | dump_words_to_window: A2 = the words
        clr.w   0xe8a(%a5)                      | window_text_index
        moveq   #63,%d7
        movem.l %d0,-(%a7)
at_06B8B4:
        movem.l %d7,-(%a7)
        move.w  (%a2)+,%d0
        moveq   #3,%d7
        .word   0x6100, 0x6b9d6-0x6b8be         | bsr.w append_hex_digits
at_06B8C0:
        movem.l (%a7)+,%d7
        dbf     %d7,at_06B8B4
        movem.l (%a7)+,%d0
        move.b  32(%a4),%d3
        addq.b  #2,%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        .word   0x6100, 0x6b352-0x6b8da         | bsr.w window_vram_address
at_06B8DC:
        moveq   #19,%d1
        moveq   #15,%d2
        lea     0xd4a(%a5),%a0
        jsr     0x1686.l                        | queue_text
at_06B8EA:
        rts

        .section .at_06B974,"ax"
at_06B974:                                      | format_task_line: D7.w = row of the list
        movem.l %d7,-(%a7)
        add.b   133(%a4),%d7                    | first_entry
        move.w  %d7,%d1
        .word   0x6100, 0x6be46-0x6b980         | bsr.w task_at_list_position
at_06B982:
        movem.l %d0/%a0,-(%a7)
        move.w  %d7,%d0
        moveq   #1,%d7
        bsr.s   at_06B9D6                       | the entry number, 2 digits
at_06B98C:
        movem.l (%a7)+,%d0/%a0
        moveq   #5,%d7
        bsr.s   at_06B9D6                       | the block address
at_06B994:
        move.l  (%a0),%d0                       | the handler
        moveq   #5,%d7
        bsr.s   at_06B9D6
at_06B99A:
        move.w  8(%a0),%d0                      | the priority
        moveq   #3,%d7
        bsr.s   at_06B9D6
at_06B9A2:
        move.w  0xe8a(%a5),%d1
        lea     24(%a0),%a2                     | the tag
        lea     0x108d4a.l,%a1
        adda.w  %d1,%a1
        move.b  #0x20,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  (%a2)+,(%a1)+
        move.b  #0x20,(%a1)
        addi.w  #10,0xe8a(%a5)
        movem.l (%a7)+,%d7
        rts
at_06B9D6:                                      | append_hex_digits: D0 = value, D7.w = digits - 1
        move.w  0xe8a(%a5),%d1
        lea     0x108d4a.l,%a1
        adda.w  %d1,%a1
        move.b  #0x20,(%a1)+
        addq.w  #1,0xe8a(%a5)
        move.w  %d7,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        ror.l   %d1,%d0                         | the highest digit wanted to bits 0-3
at_06B9F2:
        move.w  %d0,%d1
        andi.w  #0xf,%d1
        move.b  0x6ba0a-0x6b9fa(%pc,%d1.w),%d1  | hex_digit_chars
        move.b  %d1,(%a1)+
        addq.w  #1,0xe8a(%a5)
        rol.l   #4,%d0
        dbf     %d7,at_06B9F2
at_06BA08:
        rts

|@ decode 06B8BC "BSR.W $06B9D6"
|@ decode 06B8D8 "BSR.W $06B352"
|@ decode 06B97E "BSR.W $06BE46"
|@ chosen 06B88A 8 : the saves by MOVEM and MOVEQ for D7 and D6
|@ chosen 06B892 8 : the bit taken as 1 or 0 with X by BTST, SNE and NEG
|@ chosen 06B8B4 8 : the push of D7 by MOVEM and MOVEQ for the digits
|@ chosen 06B8C0 4 : the pop by MOVEM
|@ chosen 06B8C8 16 : the pop of D0 by MOVEM and the place's loads
|@ chosen 06B8DC 8 : MOVEQ for the size and the buffer address off A5
|@ chosen 06B982 4 : the saves by MOVEM
|@ chosen 06B98C 4 : the restore by MOVEM
|@ chosen 06B9A2 46 : the tag copy's forms: the index, the addresses, the unrolled copy and the index step
|@ chosen 06B9D6 26 : the first space's forms and the rotation count by two additions
|@ chosen 06B9F4 2 : the mask by ANDI against AND with an immediate source
