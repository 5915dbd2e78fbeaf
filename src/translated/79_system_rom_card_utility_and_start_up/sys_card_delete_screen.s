| sys_card_delete_screen: the delete item of the memory-card utility menu, called from the menu
| with A5 = $10F300. Lists the card's entries six to a page with a cursor; A asks about the entry
| under the cursor, a second A with a card in the slot deletes it (card command 4) and goes on to
| the contents screen. B leaves every prompt.
|
| Work RAM (A5 + offset): card_command $AC4, card_answer $AC6, card_game_id $ACE,
| card_file_number $AD0; card_list_last $BB0, card_list_top $BB2, card_list_row $BB4,
| card_list_cursor $BB6, card_list_new_cursor $BB8. card_directory is $10C000 (24-byte records).
| System ROM text records: $C160E2 insert a card, $C15F5C the list heading, $C15F98 the question.

        .section .at_C15490,"ax"
        .set    sys_card_command, at_C15490 + (0xc1334c - 0xc15490)
        .set    sys_vram_clear_run, at_C15490 + (0xc13a3c - 0xc15490)
        .set    sys_queue_list_cursor, at_C15490 + (0xc13824 - 0xc15490)
        .set    sys_card_contents_screen, at_C15490 + (0xc1513a - 0xc15490)
        .set    sys_queue_entry_name, at_C15490 + (0xc157ec - 0xc15490)
        .set    sys_card_util_error, at_C15490 + (0xc1582c - 0xc15490)
        .set    sys_card_read_directory, at_C15490 + (0xc15866 - 0xc15490)
        .set    sys_card_draw_list_page, at_C15490 + (0xc158ba - 0xc15490)
        .set    sys_wait_frame_read_p1_keys, at_C15490 + (0xc15946 - 0xc15490)
        .set    sys_read_card_detect, at_C15490 + (0xc1597a - 0xc15490)
        .set    sys_queue_screen_text, at_C15490 + (0xc15986 - 0xc15490)

at_C15490:                                      | sys_card_delete_screen
        bsr.w   sys_read_card_detect
at_C15494:
        beq.s   at_C154B4                       | a card is in the slot
        lea     0xc160e2.l,%a2                  | insert a card
        bsr.w   sys_queue_screen_text
at_C154A0:                                      | wait for a card, or B
        bsr.w   sys_wait_frame_read_p1_keys
at_C154A4:
        btst    #5,%d0
        bne.s   at_C154CE                       | B: back to the menu
        bsr.w   sys_read_card_detect
at_C154AE:
        bne.s   at_C154A0
        bsr.w   sys_vram_clear_run
at_C154B4:
        bsr.w   sys_card_read_directory         | ends the item itself on failure
at_C154B8:                                      | page start
        lea     0xc15f5c-0xc154ba(%pc),%a2      | the list heading
        bsr.w   sys_card_draw_list_page
at_C154C0:                                      | cursor step
        bsr.w   sys_queue_list_cursor
at_C154C4:                                      | wait for a key
        bsr.w   sys_wait_frame_read_p1_keys
at_C154C8:
        btst    #5,%d0
        beq.s   at_C154D0
at_C154CE:
        rts                                     | B
at_C154D0:
        btst    #4,%d0
        bne.w   at_C1551E                       | A: ask about the entry
        swap    %d0
        andi.b  #3,%d0                          | up and down with auto-repeat
        beq.s   at_C154C4
        moveq   #1,%d1
        btst    #1,%d0
        bne.s   at_C154EA
        moveq   #-1,%d1                         | up alone
at_C154EA:
        move.w  0xbb6(%a5),%d0
        add.w   %d1,%d0
        cmp.w   0xbb0(%a5),%d0
        bhi.s   at_C154C4                       | before entry 0 or after the last
        move.w  %d0,0xbb8(%a5)                  | card_list_new_cursor
        add.w   0xbb4(%a5),%d1                  | the new row on this page
        cmpi.w  #6,%d1
        bcs.s   at_C154C0
        tst.w   %d1
        bpl.s   at_C154B8                       | below the last row: the next page
        andi.l  #0xffff,%d0                     | above the first row: the page of the entry
        move.w  %d0,%d2
        divu.w  #6,%d0
at_C15514:
        swap    %d0
        sub.w   %d0,%d2
        move.w  %d2,0xbb2(%a5)                  | card_list_top
        bra.s   at_C154B8
at_C1551E:
        bsr.w   sys_vram_clear_run
at_C15522:
        lea     0xc15f98-0xc15524(%pc),%a2      | the question
        bsr.w   sys_queue_screen_text
at_C1552A:
        moveq   #0,%d0
        move.w  0xbb6(%a5),%d0
        mulu.w  #24,%d0
        lea     0x10c000.l,%a1
        adda.l  %d0,%a1                         | the chosen directory record
        bsr.w   sys_queue_entry_name
at_C15540:
        move.w  (%a1)+,0xace(%a5)               | card_game_id
        move.b  (0.w,%a1),0xad0(%a5)            | card_file_number
at_C1554A:                                      | wait for A or B
        bsr.w   sys_wait_frame_read_p1_keys
at_C1554E:
        btst    #5,%d0
        bne.w   at_C154CE
        btst    #4,%d0
        beq.s   at_C1554A
        bsr.w   sys_read_card_detect
at_C15560:
        bne.s   at_C1554A                       | no card: wait again
        move.b  #4,0xac4(%a5)                   | command 4: delete the file
        bsr.w   sys_card_command
at_C1556C:
        move.b  0xac6(%a5),%d0
        bne.w   sys_card_util_error
        bra.w   sys_card_contents_screen        | show what is left
|@ chosen C15496 2 : LEA rather than MOVEA.L # into A2 (same length and time)
|@ chosen C154D4 4 : A's branch as BNE.W, which fills the room up to $C15514 (BNE.S reaches)
|@ chosen C154DA 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C154FE 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C15508 6 : the zero extension as ANDI.L #$FFFF (SWAP, CLR.W, SWAP is as long)
|@ chosen C1552A 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C15534 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C15544 6 : the file-number move with a zero displacement from A1, which fills the room to $C1554A

| The failed delete runs on into the answer-text code at $C1582C (up to the text's clear call, and
| the RTS at $C15864 for answers below $81), placed with the card utility's common code.
|@ chosen C15490 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1549C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154A0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154AA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154B0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154B4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154BC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154C0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C154C4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1551E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15526 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1553C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1554A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1555C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15568 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C154A6 1 ignored : the unused high byte of the bit number word
|@ chosen C154CA 1 ignored : the unused high byte of the bit number word
|@ chosen C154D2 1 ignored : the unused high byte of the bit number word
|@ chosen C154DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C154E4 1 ignored : the unused high byte of the bit number word
|@ chosen C15550 1 ignored : the unused high byte of the bit number word
|@ chosen C15558 1 ignored : the unused high byte of the bit number word
|@ chosen C15564 1 ignored : the unused high byte of the byte immediate word
