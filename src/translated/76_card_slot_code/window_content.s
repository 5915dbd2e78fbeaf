| The content routines that show lists and values below a window's title: a fixed list text (or
| a fixed block while window_input_hold is set), the value with its marked digit, "BUFF" and
| the 16 newest words of the sound ring, blank rows, four lines of the task list, and a second
| list text from the window's third row. A4 = the window's block, A5 = $108000.

        .section .at_06B3A0,"ax"
at_06B3A0:                                      | content_text_list
        tst.b   0xd48(%a5)                      | window_input_hold
        bne.s   at_06B3B4
        lea     0x6b3d4-0x6b3a8(%pc),%a0        | the list text
        moveq   #-1,%d4
        moveq   #1,%d5
        .word   0x6100, 0x6b8ec-0x6b3b0         | bsr.w draw_window_rows
at_06B3B2:
        rts
at_06B3B4:
        lea     0x6b3f0-0x6b3b6(%pc),%a0        | the fixed 8 x 5 block
        move.w  #0x0e00,%d0
        moveq   #7,%d1
        moveq   #4,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        .word   0x6100, 0x6b352-0x6b3ca         | bsr.w window_vram_address
at_06B3CC:
        jsr     0x1686.l                        | queue_text
at_06B3D2:
        rts

        .section .at_06B418,"ax"
at_06B418:                                      | content_sound_commands
        moveq   #-1,%d4
        moveq   #1,%d5
        .word   0x6100, 0x6b93e-0x6b41e         | bsr.w clear_window_rows
at_06B420:
        move.w  134(%a4),%d7                    | value
        moveq   #3,%d1
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #1,%d4
        .word   0x6100, 0x6b352-0x6b432
at_06B434:
        move.w  #0x3e00,%d0
        btst    #0,130(%a4)                     | focus
        bne.s   at_06B444
        move.w  #0x5e00,%d0
at_06B444:
        movem.l %d0,-(%a7)
        jsr     0x187c.l                        | queue_hex_number: four digits
at_06B44E:
        btst    #0,130(%a4)
        beq.s   at_06B48C
        move.b  131(%a4),%d2                    | cursor
        move.w  %d2,%d1
        andi.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.w  134(%a4),%d7
        lsr.w   %d1,%d7                         | the marked digit in the low nibble
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        eori.b  #1,%d2
        add.b   %d2,%d3
        addq.b  #2,%d3
        addq.b  #1,%d4
        move.w  #0x6e00,%d0
        moveq   #0,%d1
        .word   0x6100, 0x6b352-0x6b484
at_06B486:
        jsr     0x187c.l
at_06B48C:
        move.w  #0x4e00,%d0
        btst    #0,130(%a4)
        bne.s   at_06B49C
        move.w  #0x5e00,%d0
at_06B49C:
        lea     0xd4a(%a5),%a0                  | window_line_buffer
        move.l  #0x42554646,(%a0)               | "BUFF"
        moveq   #3,%d1
        moveq   #0,%d2
        move.b  32(%a4),%d3
        move.b  36(%a4),%d4
        addq.b  #2,%d4
        .word   0x6100, 0x6b352-0x6b4b6
at_06B4B8:
        jsr     0x1686.l
at_06B4BE:
        lea     0x15c2(%a5),%a0                 | sound_ring
        move.w  0x17c6(%a5),%d5                 | sound_ring_write
        move.w  #0x5e00,%d0
        moveq   #15,%d4
at_06B4CC:
        subq.w  #2,%d5
        bcc.w   at_06B4D6
        move.w  #0xfe,%d5                       | wrapped below offset 0
at_06B4D6:
        move.w  (%a0,%d5.w),%d7
        addi.w  #1,%d3                          | the next row
        moveq   #3,%d1
        jsr     0x187c.l
at_06B4E6:
        dbf     %d4,at_06B4CC
        movem.l (%a7)+,%d0
        rts
at_06B4F0:                                      | content_blank
        moveq   #-1,%d4
        moveq   #1,%d5
        .word   0x6100, 0x6b93e-0x6b4f6
at_06B4F8:
        rts
at_06B4FA:                                      | content_task_list
        move.b  133(%a4),%d0                    | first_entry
        ext.w   %d0
        addq.w  #4,%d0
        cmp.w   -0x3e7c(%a5),%d0                | task_count
        bls.s   at_06B50E
at_06B508:
        subq.b  #1,133(%a4)
        bra.s   at_06B4FA
at_06B50E:
        moveq   #0,%d7
        clr.w   0xe8a(%a5)                      | window_text_index
at_06B514:
        .word   0x6100, 0x6b974-0x6b516         | bsr.w format_task_line
at_06B518:
        addq.w  #1,%d7
        cmpi.w  #4,%d7
        bne.s   at_06B514
at_06B520:
        lea     0xd4a(%a5),%a0
        moveq   #-1,%d4
        moveq   #1,%d5
        .word   0x6100, 0x6b8ec-0x6b52a
at_06B52C:
        rts
at_06B52E:                                      | content_text_list_b
        lea     0x6b53a-0x6b530(%pc),%a0
        moveq   #-2,%d4
        moveq   #2,%d5
        .word   0x6000, 0x6b8ec-0x6b538         | bra.w draw_window_rows

|@ decode 06B3AE "BSR.W $06B8EC"
|@ decode 06B3C8 "BSR.W $06B352"
|@ decode 06B41C "BSR.W $06B93E"
|@ decode 06B430 "BSR.W $06B352"
|@ decode 06B482 "BSR.W $06B352"
|@ decode 06B4B4 "BSR.W $06B352"
|@ decode 06B4F4 "BSR.W $06B93E"
|@ decode 06B514 "BSR.W $06B974"
|@ decode 06B528 "BSR.W $06B8EC"
|@ decode 06B536 "BRA.W $06B8EC"
|@ inside 06B50A 06B508
|@ decode 06B50A "ORI.L #$60EC7E00,D5"
|@ chosen 06B3A0 14 : the hold test and the list arm: the test's form and branch, the text's address off PC, MOVEQ for D4 and D5
|@ chosen 06B3B4 20 : the block arm's loads: the text's address off PC and the MOVEQs
|@ chosen 06B420 16 : the value row's loads
|@ chosen 06B434 20 : the attribute by focus and its push by MOVEM
|@ chosen 06B44E 52 : the marked digit's forms: the focus test, the shift count, the column and the loads
|@ chosen 06B48C 40 : the attribute by focus and the "BUFF" row's loads
|@ chosen 06B4BE 34 : the ring's loads and the loop's forms: the wrap, the row step and the count load
|@ chosen 06B4EA 4 : the pop by MOVEM
|@ chosen 06B51A 4 : CMPI.W #4 against CMP.W #4 of the same length and time
