| Screen routines shared by the items of the memory-card utility menu: showing one entry's name,
| the text for a card answer with its key wait, reading the whole card directory into
| card_directory ($10C000, 24-byte records), drawing a page of six directory entries, the
| per-frame key read, the card-slot detect test and queueing a screen's text. A5 = $10F300.
|
| Work RAM (A5 + offset): message_list_end $ABE, message_list_lock $AC2 (byte), card_command
| $AC4, card_answer $AC6, card_buffer $AC8, card_size $ACC, card_game_id $ACE, card_file_number
| word $AD0; card_list_last $BB0, card_list_top $BB2, card_list_row $BB4, card_list_cursor $BB6,
| card_list_new_cursor $BB8; player 1's controller kind $A94, p1_input_pressed $A97,
| p1_input_repeat $A98, kind 3 bytes $AA1 and $AA2.
| System ROM data: card_error_texts $C15818 (the text records of the answers $81-$85).

        .section .at_C157EC,"ax"
at_C157EC:                                      | sys_queue_entry_name
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.l  #0x0003710c,(%a0)+              | column 8, row 12
        move.w  #0x0108,(%a0)+
        moveq   #4,%d7
at_C15802:
        move.l  (%a1)+,(%a0)+                   | the record's 20 bytes
        dbra    %d7,at_C15802
        move.l  #0xff000000,(%a0)+              | end byte, pad byte, end of record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts

        .section .at_C1582C,"ax"
        .set    sys_vram_clear_run, at_C1582C + (0xc13a3c - 0xc1582c)
        .set    sys_card_command, at_C1582C + (0xc1334c - 0xc1582c)
        .set    sys_wait_frame, at_C1582C + (0xc1870c - 0xc1582c)
at_C1582C:                                      | sys_card_util_error
        subi.b  #0x81,%d0
        bcs.s   at_C15864                       | below $81 (done, or no card): no text
        andi.w  #0xff,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0xc15818-0xc1583c(%pc,%d0.w),%a2 | card_error_texts
at_C1583E:                                      | sys_card_util_message
        bsr.w   sys_vram_clear_run
at_C15842:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  %a2,(%a0)+
        move.l  #0x00c134e6,(%a0)+              | the "press a button" record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
at_C1585A:
        bsr.w   at_C15946                       | sys_wait_frame_read_p1_keys
at_C1585E:
        andi.b  #0xf0,%d0                       | A, B, C or D
        beq.s   at_C1585A
at_C15864:
        rts
|@ chosen C1582C 2 : SUBI.B rather than SUB.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C15830 2 : the early return on the borrow (BCS): answers 0 and $80 both return
|@ chosen C15832 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1585E 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
at_C15866:                                      | sys_card_read_directory
        clr.w   0xacc(%a5)                      | card_size: entry index 0
        move.l  #0x10c000,0xac8(%a5)            | card_buffer := card_directory
at_C15872:
        move.b  #5,0xac4(%a5)                   | command 5: read the next entry
        bsr.w   sys_card_command
at_C1587C:
        move.b  0xac6(%a5),%d0
        bne.s   at_C15898
        movea.l 0xac8(%a5),%a0
        lea     20(%a0),%a0
        move.w  0xace(%a5),(%a0)+               | the entry's game id
        move.w  0xad0(%a5),(%a0)+               | its file number and the byte after it
        move.l  %a0,0xac8(%a5)                  | on to the next 24-byte record
        bra.s   at_C15872
at_C15898:
        cmpi.b  #0x82,%d0                       | no further entry
        beq.w   at_C158A4
at_C158A0:                                      | failure: end the item through the answer's text
        addq.l  #4,%a7
        bra.s   at_C1582C
at_C158A4:
        move.w  0xacc(%a5),0xbb0(%a5)           | card_list_last := the number of entries
        beq.s   at_C158A0                       | an empty card
        subq.w  #1,0xbb0(%a5)
        clr.w   0xbb2(%a5)                      | card_list_top
        clr.l   0xbb6(%a5)                      | card_list_cursor and card_list_new_cursor
        rts
|@ chosen C15898 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C158A0 2 : the dropped return address as ADDQ.L #4,A7 (ADDQ.W is as long)
at_C158BA:                                      | sys_card_draw_list_page
        clr.w   0xbb4(%a5)                      | card_list_row
        bsr.w   sys_vram_clear_run
at_C158C2:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  %a2,(%a0)+                      | the heading
        move.l  #0x00c15dbc,(%a0)+
        tst.w   0xbb2(%a5)
        beq.s   at_C158DE
        move.l  #0x00c1390c,(%a0)+              | the mark of a page after the first
at_C158DE:
        move.w  0xbb2(%a5),%d0
        mulu.w  #24,%d0
        lea     0x10c000.l,%a1
        adda.l  %d0,%a1                         | the first entry's record
        clr.l   (%a0)+                          | an inline record follows
at_C158F0:
        move.w  #3,(%a0)+
        move.w  0xbb4(%a5),%d0
        add.w   %d0,%d0
        addi.w  #0x716f,%d0                     | column 11, row 15 + 2 x row
        move.w  %d0,(%a0)+
        move.w  #0x0108,(%a0)+
        moveq   #9,%d7
at_C15906:
        move.w  (%a1)+,(%a0)+                   | the entry's 20 bytes
        dbra    %d7,at_C15906
        move.w  #0xff00,(%a0)+                  | end byte and pad byte
        addq.l  #4,%a1                          | over game id and file number
        addq.w  #1,0xbb2(%a5)
        move.w  0xbb2(%a5),%d0
        cmp.w   0xbb0(%a5),%d0
        bhi.s   at_C15936                       | the last entry is drawn
        addq.w  #1,0xbb4(%a5)
        move.w  0xbb4(%a5),%d0
        subq.w  #6,%d0
        bne.s   at_C158F0
        clr.w   (%a0)+                          | a full page
        move.l  #0x00c1392a,(%a0)+
        bra.s   at_C15938
at_C15936:
        clr.w   (%a0)+
at_C15938:
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C158E6 2 : LEA rather than MOVEA.L # into A1
|@ chosen C158FA 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1590C 54 : the page's tail up to its RTS: the four bytes after it before $C15946 leave the forms and the arrangement of its two ends open

        .section .at_C15946,"ax"
at_C15946:                                      | sys_wait_frame_read_p1_keys
        .word   0x6100, (0xc1870c-0xc15948)&0xffff | bsr.w sys_wait_frame
|@ decode C15946 "BSR.W $C1870C"
at_C1594A:
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        swap    %d0
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        cmpi.b  #3,0xa94(%a5)
        bne.s   at_C15978
        move.b  0xaa1(%a5),%d0                  | controller kind 3
        andi.b  #0x7f,%d0
        btst    #0,0xaa2(%a5)
        beq.s   at_C15970
        bset    #7,%d0
at_C15970:
        ror.b   #4,%d0
        move.b  %d0,%d1
        swap    %d0
        move.b  %d1,%d0                         | the same byte in both halves
at_C15978:
        rts
at_C1597A:                                      | sys_read_card_detect
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x30,%d0                       | both detect bits clear: a card
        rts
at_C15986:                                      | sys_queue_screen_text
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  %a2,(%a0)+
        move.l  #0x00c15ce0,(%a0)+              | the common record behind every screen text
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C15960 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1596C 4 : BSET #7 rather than ORI.B #$80 (same length and time)
|@ chosen C15970 2 : the nibble exchange as ROR.B #4 (ROL.B #4 is the same)
|@ chosen C15980 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1583E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1585A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15878 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C158BE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15946 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1582E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15860 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15874 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1589A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15956 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15962 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15966 1 ignored : the unused high byte of the bit number word
|@ chosen C15982 1 ignored : the unused high byte of the byte immediate word
