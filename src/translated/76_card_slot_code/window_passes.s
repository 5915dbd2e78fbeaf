| The window passes and drawing hubs: six first handlers with their pass handlers (focus, body,
| title and content), draw_window_and_dispatch (the title from $06B1BA, then the kind's content
| routine from $06B1D0), erase_window, draw_window_title (the old place blanked after a move,
| the title row, the tag row), window_vram_address and fill_tag_line. A4 = the window's block,
| A5 = $108000.

        .section .at_06AFAA,"ax"
at_06AFAA:                                      | window_start_06BA72
        move.b  #3,132(%a4)                     | cursor_max
        move.l  #0x6afb8,(%a4)
        rts
at_06AFB8:                                      | window_pass_06BA72
        .word   0x6100 + 0x6b02a-0x6afba        | bsr.s update_window_focus
at_06AFBA:
        .word   0x6100, 0x6ba72-0x6afbc         | bsr.w window_body_06BA72
at_06AFBE:
        bsr.w   at_06B18A
at_06AFC2:
        rts
at_06AFC4:                                      | window_start_06BB06
        move.l  #0x6afcc,(%a4)
        rts
at_06AFCC:                                      | window_pass_06BB06
        .word   0x6100 + 0x6b02a-0x6afce
at_06AFCE:
        .word   0x6100, 0x6bb06-0x6afd0
at_06AFD2:
        bra.w   at_06B18A
at_06AFD6:                                      | window_start_06BB7C
        move.l  #0x6afde,(%a4)
        rts
at_06AFDE:                                      | window_pass_06BB7C
        .word   0x6100 + 0x6b02a-0x6afe0
at_06AFE0:
        .word   0x6100, 0x6bb7c-0x6afe2
at_06AFE4:
        bra.w   at_06B18A
at_06AFE8:                                      | window_start_06BBF2
        move.b  #5,132(%a4)
        move.l  #0x6aff6,(%a4)
        rts
at_06AFF6:                                      | window_pass_06BBF2
        .word   0x6100 + 0x6b02a-0x6aff8
at_06AFF8:
        .word   0x6100, 0x6bbf2-0x6affa
at_06AFFC:
        bra.w   at_06B18A
at_06B000:                                      | window_start_06BA1A
        move.l  #0x6b008,(%a4)
        rts
at_06B008:                                      | window_pass_06BA1A
        .word   0x6100 + 0x6b02a-0x6b00a
at_06B00A:
        .word   0x6100, 0x6ba1a-0x6b00c
at_06B00E:
        bra.w   at_06B18A
at_06B012:                                      | window_start_06BC66
        move.b  #16,132(%a4)
        move.l  #0x6b020,(%a4)
        rts
at_06B020:                                      | window_pass_06BC66
        .word   0x6100 + 0x6b02a-0x6b022
at_06B022:
        .word   0x6100, 0x6bc66-0x6b024
at_06B026:
        bra.w   at_06B18A

        .section .at_06B18A,"ax"
at_06B18A:                                      | draw_window_and_dispatch
        btst    #7,130(%a4)                     | closed in this pass
        beq.s   at_06B194
        rts
at_06B194:
        moveq   #0,%d0
        move.b  128(%a4),%d0                    | kind
        add.w   %d0,%d0
        lea     0x6b1ba-0x6b19e(%pc),%a0               | window_title_offsets
        move.w  (%a0,%d0.w),%d0
        adda.w  %d0,%a0                         | the title text
        .word   0x6100, 0x6b2bc-0x6b1a8         | bsr.w draw_window_title
at_06B1AA:
        moveq   #0,%d0
        move.b  128(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x6b1d0-0x6b1b6(%pc,%d0.w),%a1         | window_content_routines
        jmp     (%a1)

        .section .at_06B29A,"ax"
at_06B29A:                                      | erase_window
        moveq   #0,%d1
        moveq   #0,%d2
        move.b  92(%a4),%d1                     | width
        move.b  93(%a4),%d2                     | height
        subq.w  #1,%d1
        subq.w  #1,%d2
        move.b  32(%a4),%d3                     | column
        move.b  36(%a4),%d4                     | row
        bsr.w   at_06B352
at_06B2B6:
        jmp     0x1a00.l                        | queue_fill_blank, whose RTS ends the erase
at_06B2BC:                                      | draw_window_title: A0 = the title text
        move.w  32(%a4),%d0                     | column in the high byte
        move.b  36(%a4),%d0                     | row
        move.b  33(%a4),%d1                     | drawn_column
        lsl.w   #8,%d1
        move.b  37(%a4),%d1                     | drawn_row
        cmp.w   %d0,%d1
        beq.s   at_06B2F4
        moveq   #0,%d1                          | moved: blank the old rectangle
        moveq   #0,%d2
        move.b  92(%a4),%d1
        move.b  93(%a4),%d2
        subq.w  #1,%d1
        subq.w  #1,%d2
        move.b  33(%a4),%d3
        move.b  37(%a4),%d4
        bsr.w   at_06B352
at_06B2EE:
        jsr     0x1a00.l                        | queue_fill_blank
at_06B2F4:
        moveq   #0,%d1
        moveq   #0,%d2
        move.w  #0x4e00,%d0                     | the focused title
        btst    #0,130(%a4)
        bne.s   at_06B308
        move.w  #0x5e00,%d0
at_06B308:
        move.b  92(%a4),%d1
at_06B30C:
        subq.w  #1,%d1
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        bsr.w   at_06B352
at_06B31A:
        movem.l %d0,-(%a7)
        jsr     0x1686.l                        | queue_text: the title row
at_06B324:
        movem.l (%a7)+,%d0
        move.b  (%a0),129(%a4)                  | tag_row_flag
        beq.s   at_06B350
        moveq   #0,%d1
        move.b  92(%a4),%d1
        subq.w  #1,%d1
        moveq   #0,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.w  #1,%d4                          | the second row
        bsr.s   at_06B352
at_06B344:
        bsr.s   at_06B364
at_06B346:
        lea     0xd4a(%a5),%a0                  | window_line_buffer
        jsr     0x1686.l
at_06B350:
        rts
at_06B352:                                      | window_vram_address: D3.b = column, D4.b = row
        andi.w  #0x3f,%d3
        lsl.w   #5,%d3
        andi.w  #0x1f,%d4
        add.w   %d4,%d3
        addi.w  #0x7000,%d3
        rts
at_06B364:                                      | fill_tag_line
        movem.l %d0/%d7/%a0/%a1,-(%a7)
        move.l  #0x20202020,%d0
        lea     0xd4a(%a5),%a0
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %d0,(%a0)+
        move.l  %a4,%d0
        move.w  138(%a4),%d0                    | target_task
        movea.l %d0,%a0
        lea     24(%a0),%a0                     | its tag
        lea     0xd4b(%a5),%a1
        moveq   #7,%d7
at_06B394:
        move.b  (%a0)+,(%a1)+
        dbf     %d7,at_06B394
        movem.l (%a7)+,%d0/%d7/%a0/%a1
        rts

|@ decode 06AFB8 "BSR.S $06B02A"
|@ decode 06AFBA "BSR.W $06BA72"
|@ decode 06AFCC "BSR.S $06B02A"
|@ decode 06AFCE "BSR.W $06BB06"
|@ decode 06AFDE "BSR.S $06B02A"
|@ decode 06AFE0 "BSR.W $06BB7C"
|@ decode 06AFF6 "BSR.S $06B02A"
|@ decode 06AFF8 "BSR.W $06BBF2"
|@ decode 06B008 "BSR.S $06B02A"
|@ decode 06B00A "BSR.W $06BA1A"
|@ decode 06B020 "BSR.S $06B02A"
|@ decode 06B022 "BSR.W $06BC66"
|@ decode 06B1A6 "BSR.W $06B2BC"
|@ inside 06B30A 06B308
|@ decode 06B30A "ORI.W #$5341,(A4)+"
|@ chosen 06B190 2 : the test's branch over an RTS of its own
|@ chosen 06B194 18 : the forms of the title lookup: the clear, the doubling and the reads through A0
|@ chosen 06B1AA 14 : the forms of the content lookup: the doubling by two additions and the read off PC
|@ chosen 06B29A 4 : MOVEQ #0 against CLR.L for the clears of D1 and D2
|@ chosen 06B2C8 2 : LSL.W #8 against ASL.W #8 for the drawn column
|@ chosen 06B2D2 4 : MOVEQ #0 against CLR.L
|@ chosen 06B2F4 4 : MOVEQ #0 against CLR.L
|@ chosen 06B2FC 8 : the focus test and its branch over the second load
|@ chosen 06B31A 4 : the push of D0 by MOVEM, which the room leaves for it beside a long JSR
|@ chosen 06B324 8 : the pop by MOVEM and the flag byte copied straight into the block
|@ chosen 06B32E 2 : MOVEQ #0 against CLR.L
|@ chosen 06B336 2 : MOVEQ #0 against CLR.L
|@ chosen 06B346 4 : the buffer address off A5
|@ chosen 06B352 16 : window_vram_address's forms: the masks, the shift and the additions
|@ chosen 06B364 48 : fill_tag_line's forms: the saves, the eight long stores and the tag address

|@ chosen 06AFEA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06B014 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06B18C 1 ignored : the unused high byte of the bit number word
