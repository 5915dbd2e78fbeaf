| The content routines that show fields of the window's target task: its three positions, the
| bytes named by an offset table as rows of eight bits, its hit code and byte +171, and a dump of
| 128 bytes of its block with row labels; show_bit_rows draws the bit rows. A4 = the window's
| block, A2 = the target block (get_target_task), A5 = $108000.

        .section .at_06B576,"ax"
at_06B576:                                      | content_target_position
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B586
        move.w  #0x5e00,%d0
at_06B586:
        moveq   #1,%d1
        moveq   #2,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        lea     0x6b5e4-0x6b596(%pc),%a0        | the labels
        .word   0x6100, 0x6b352-0x6b59a
at_06B59C:
        jsr     0x1686.l
at_06B5A2:
        .word   0x6100, 0x6be3c-0x6b5a4         | bsr.w get_target_task
at_06B5A6:
        move.l  32(%a2),%d7                     | pos_x
        moveq   #7,%d1
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.w  #2,%d3
        addq.w  #2,%d4
        .word   0x6100, 0x6b352-0x6b5ba
at_06B5BC:
        move.w  %d3,%d6
        jsr     0x187c.l                        | queue_hex_number
at_06B5C4:
        move.l  36(%a2),%d7                     | pos_y
        moveq   #7,%d1
        move.w  %d6,%d3
        addq.w  #1,%d3
        jsr     0x187c.l
at_06B5D4:
        move.l  40(%a2),%d7                     | height
        moveq   #7,%d1
        move.w  %d6,%d3
        addq.w  #2,%d3
        jmp     0x187c.l

        .section .at_06B5EA,"ax"
at_06B5EA:                                      | content_target_bits_06B5EA
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B5FA
        move.w  #0x5e00,%d0
at_06B5FA:
        moveq   #2,%d1
        moveq   #3,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        lea     0x6b628-0x6b60a(%pc),%a0           | the labels
        .word   0x6100, 0x6b352-0x6b60e         | bsr.w window_vram_address
at_06B610:
        jsr     0x1686.l                        | queue_text
at_06B616:
        lea     0x6b634-0x6b618(%pc),%a1           | the offset table
        .word   0x6100, 0x6be3c-0x6b61c         | bsr.w get_target_task
at_06B61E:
        moveq   #3,%d5
at_06B620:
        moveq   #2,%d6
        moveq   #3,%d7
        bra.w   at_06B85A

        .section .at_06B63C,"ax"
at_06B63C:                                      | content_target_bits_06B63C
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B64C
        move.w  #0x5e00,%d0
at_06B64C:
        moveq   #2,%d1
        moveq   #7,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        lea     0x6b67a-0x6b65c(%pc),%a0           | the labels
        .word   0x6100, 0x6b352-0x6b660         | bsr.w window_vram_address
at_06B662:
        jsr     0x1686.l                        | queue_text
at_06B668:
        lea     0x6b692-0x6b66a(%pc),%a1           | the offset table
        .word   0x6100, 0x6be3c-0x6b66e         | bsr.w get_target_task
at_06B670:
        moveq   #3,%d5
at_06B672:
        moveq   #2,%d6
        moveq   #7,%d7
        bra.w   at_06B85A

        .section .at_06B6A2,"ax"
at_06B6A2:                                      | content_target_bits_06B6A2
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B6B2
        move.w  #0x5e00,%d0
at_06B6B2:
        moveq   #2,%d1
        moveq   #3,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        lea     0x6b6e0-0x6b6c2(%pc),%a0           | the labels
        .word   0x6100, 0x6b352-0x6b6c6         | bsr.w window_vram_address
at_06B6C8:
        jsr     0x1686.l                        | queue_text
at_06B6CE:
        lea     0x6b6ec-0x6b6d0(%pc),%a1           | the offset table
        .word   0x6100, 0x6be3c-0x6b6d4         | bsr.w get_target_task
at_06B6D6:
        moveq   #3,%d5
at_06B6D8:
        moveq   #2,%d6
        moveq   #3,%d7
        bra.w   at_06B85A

        .section .at_06B6F4,"ax"
at_06B6F4:                                      | content_target_codes
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B704
        move.w  #0x5e00,%d0
at_06B704:
        moveq   #14,%d1
        moveq   #3,%d2
at_06B708:
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        lea     0x6b764-0x6b714(%pc),%a0
        .word   0x6100, 0x6b352-0x6b718
at_06B71A:
        jsr     0x1686.l
at_06B720:                                      | content_target_codes_values
        .word   0x6100, 0x6be3c-0x6b722
at_06B724:
        moveq   #1,%d1
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #7,%d3
        addq.b  #2,%d4
        .word   0x6100, 0x6b352-0x6b734
at_06B736:
        movem.l %d3,-(%a7)
        move.b  180(%a2),%d7                    | hit_code
        jsr     0x187c.l
at_06B744:
        movem.l (%a7)+,%d3
        addq.w  #1,%d3
        moveq   #1,%d1
        move.b  171(%a2),%d7
        jsr     0x187c.l
at_06B756:
        lea     0x6b7a0-0x6b758(%pc),%a1        | two offsets
        moveq   #7,%d5
        moveq   #4,%d6
        moveq   #1,%d7
        bra.w   at_06B85A

| The last eight characters of the code labels (spaces), the two offsets of the code rows and the
| block dump, which these words run into when entered as code.
        .section .at_06B798,"ax"
at_06B798:
        .byte   0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20
at_06B7A0:
        .word   0x00ad, 0x00ce                  | offsets 173 and 206
at_06B7A4:                                      | content_target_block_dump
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B7B4
        move.w  #0x5e00,%d0
at_06B7B4:
        .word   0x6100, 0x6be3c-0x6b7b6
at_06B7B8:
        move.b  131(%a4),%d1                    | cursor
        andi.w  #0x1f,%d1
        lsl.w   #3,%d1
        lea     (%a2,%d1.w),%a2
        .word   0x6100, 0x6b8aa-0x6b7c8         | bsr.w dump_words_to_window
at_06B7CA:
        moveq   #2,%d1
        moveq   #15,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        lea     0x6b7fa-0x6b7da(%pc),%a0        | the row labels
        move.b  131(%a4),%d6
        andi.w  #0x1f,%d6
        move.w  %d6,%d5
        add.w   %d5,%d5
        add.w   %d6,%d5
        lea     (%a0,%d5.w),%a0
        .word   0x6100, 0x6b352-0x6b7f0
at_06B7F2:
        jsr     0x1686.l
at_06B7F8:
        rts

        .section .at_06B85A,"ax"
at_06B85A:                                      | show_bit_rows: A1 = offsets, D5/D6 = place, D7 = rows - 1
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        add.b   %d5,%d3
        add.b   %d6,%d4
        .word   0x6100, 0x6b352-0x6b868
at_06B86A:
        move.w  (%a1)+,%d6
        move.b  (%a2,%d6.w),%d1
        movem.l %d3/%d7/%a1,-(%a7)
        .word   0x6100 + 0x6b88a-0x6b876        | bsr.s byte_to_bit_digits
at_06B876:
        moveq   #7,%d1
        jsr     0x187c.l
at_06B87E:
        movem.l (%a7)+,%d3/%d7/%a1
        addq.w  #1,%d3
        dbf     %d7,at_06B86A
        rts

|@ decode 06B59C "JSR $001686.L"
|@ decode 06B5A2 "BSR.W $06BE3C"
|@ decode 06B60C "BSR.W $06B352"
|@ decode 06B61A "BSR.W $06BE3C"
|@ decode 06B624 "BRA.W $06B85A"
|@ decode 06B676 "BRA.W $06B85A"
|@ decode 06B6DC "BRA.W $06B85A"
|@ decode 06B760 "BRA.W $06B85A"
|@ decode 06B7C6 "BSR.W $06B8AA"
|@ decode 06B874 "BSR.S $06B88A"
|@ decode 06B798 "MOVE.L -(A0),D0"
|@ decode 06B79E "MOVE.L -(A0),D0"
|@ decode 06B7A0 "ORI.L #$00CE303C,$3E00(A5)"
|@ inside 06B7A4 06B7A0
|@ chosen 06B576 16 : the attribute by focus: the word loads, the bit test and its branch
|@ chosen 06B586 18 : the label block's loads, the address of the labels off PC
|@ chosen 06B5A6 18 : the value rows' loads: the long reads off A2 and the place
|@ chosen 06B5C4 16 : the loads of the second row and its call: ADDQ.W with JSR abs.L against ADDI.W with JSR abs.W, the order of the loads
|@ chosen 06B5D4 16 : the loads of the third row and its jump: ADDQ.W with JMP abs.L against ADDI.W with JMP abs.W, the order of the loads
|@ chosen 06B5EA 34 : the family's loads: attribute, labels and their address off PC
|@ chosen 06B63C 34 : the family's loads: attribute, labels and their address off PC
|@ chosen 06B6A2 34 : the family's loads: attribute, labels and their address off PC
|@ chosen 06B6F4 34 : the labels' loads: attribute, size, place and address off PC
|@ chosen 06B724 14 : the code rows' place
|@ chosen 06B736 8 : the push of D3 by MOVEM and the byte read
|@ chosen 06B744 12 : the pop by MOVEM and the second row's loads
|@ chosen 06B7A8 12 : the focus test and its second load
|@ chosen 06B7B8 14 : the dump's start: the mask, the shift and the address by LEA
|@ chosen 06B7CA 36 : the labels' loads: the place, the address and three times the label number
|@ chosen 06B876 2 : MOVEQ for D1
