| sys_card_choose_entry: the card error screen for the answer $84. Lists the card's entries six
| to a page (read with card command 5), lets the player move a cursor with up and down, deletes
| the chosen entry on A (command 5 then command 4) and repeats the interrupted request, or gives
| up on B or the arcade-mode time-out. Entered by a jump with sys_card_error_exit as return
| address, A5 = $10F300.
|
| Work RAM (A5 + offset): card_command $AC4, card_saved_command $AC5, card_answer $AC6,
| card_last_answer $AC7, card_buffer $AC8, card_size $ACC, card_game_id $ACE, card_file_number
| word $AD0; message_list_end $ABE, message_list_lock $AC2 (byte); arcade_mode $A82;
| card_screen_timeout $B90, card_saved_request $B92-$B9B, card_entry_buffer $B9C,
| card_list_last $BB0, card_list_top $BB2, card_list_row $BB4, card_list_cursor $BB6,
| card_list_new_cursor $BB8.

        .section .at_C1363E,"ax"
        .set    sys_card_command, at_C1363E + (0xc1334c - 0xc1363e)
        .set    sys_save_text_layer, at_C1363E + (0xc13986 - 0xc1363e)
        .set    sys_wait_frame_read_menu_keys, at_C1363E + (0xc13944 - 0xc1363e)

at_C1363E:                                      | sys_card_choose_entry
        move.b  0xac4(%a5),0xac5(%a5)           | card_saved_command := card_command
        move.w  0xace(%a5),0xb98(%a5)           | keep card_game_id
        move.w  0xad0(%a5),0xb9a(%a5)           | keep card_file_number's word
        move.l  0xac8(%a5),0xb92(%a5)           | keep card_buffer
        move.w  0xacc(%a5),0xb96(%a5)           | keep card_size
        clr.w   0xacc(%a5)                      | count entries from index 0
at_C13660:                                      | count the used entries
        move.l  #0x10fe9c,0xac8(%a5)            | card_buffer := card_entry_buffer
        move.b  #5,0xac4(%a5)                   | command 5: read an entry
        bsr.w   sys_card_command
at_C13672:
        tst.b   0xac6(%a5)
        beq.s   at_C13660                       | each success leaves card_size one higher
        move.w  0xacc(%a5),%d0
        subq.w  #1,%d0
        move.w  %d0,0xbb0(%a5)                  | card_list_last
        clr.w   0xbb2(%a5)                      | card_list_top
        clr.l   0xbb6(%a5)                      | card_list_cursor and card_list_new_cursor
        move.w  #900,0xb90(%a5)                 | card_screen_timeout
|@ chosen C1366E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13678 10 : card_list_last := card_size - 1 through D0 (MOVE.W, SUBQ.W, MOVE.W; a memory-to-memory move and a SUBQ.W on the variable are as long)
at_C13690:                                      | page start
        clr.w   0xbb4(%a5)                      | card_list_row
        bsr.w   sys_save_text_layer
at_C13698:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  #0xc13876,(%a0)+                | the page heading
        tst.w   0xbb2(%a5)
        beq.w   at_C136B4
        move.l  #0xc1390c,(%a0)+                | the mark of a page after the first
at_C136B4:
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
|@ chosen C13694 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C136A6 8 : the top test: TST.W with BEQ.W over the second heading (CMPI.W #0 with BEQ.S is as long)
at_C136BC:                                      | draw one row
        move.w  0xbb2(%a5),0xacc(%a5)           | card_size := card_list_top
        move.l  #0x10fe9c,0xac8(%a5)
        move.b  #5,0xac4(%a5)
        bsr.w   sys_card_command
at_C136D4:
        tst.b   0xac6(%a5)
        bne.w   at_C137BC                       | the entry cannot be read: give up
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.w  #3,(%a0)+
        move.w  0xbb4(%a5),%d0
        add.w   %d0,%d0
        addi.w  #0x716f,%d0                     | column 11, text-layer row 15 + 2 x row
        move.w  %d0,(%a0)+
        move.w  #0x0109,(%a0)+
        lea     0xb9c(%a5),%a1                  | card_entry_buffer
        moveq   #9,%d7
at_C13700:
        move.w  (%a1)+,(%a0)+                   | the 20 bytes of the entry's text
        dbra    %d7,at_C13700
        move.l  #0xff000000,(%a0)+
        move.l  %a0,0xabe(%a5)
at_C13710:
        subq.b  #1,0xac2(%a5)
        jsr     0xc1871e.l                      | sys_run_message_list: draw the row now
at_C1371A:
        addq.w  #1,0xbb2(%a5)                   | card_list_top: the next entry
        move.w  0xbb2(%a5),%d0
        cmp.w   0xbb0(%a5),%d0
        bhi.s   at_C1374C                       | past the last entry
        addq.w  #1,0xbb4(%a5)
        cmpi.w  #6,0xbb4(%a5)
        bne.w   at_C136BC
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  #0xc1392a,(%a0)+                | the mark after the sixth row
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
|@ chosen C136D0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C136EE 2 : the doubling as ADD.W D0,D0 (LSL.W #1 or ASL.W #1 is as long)
|@ chosen C136F0 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1371E 10 : the end-of-list test and the row loop's branch: top through D0 compared with last, BHI.S to the cursor step and BNE.W back to the row loop (the compare the other way round, or BHI.W with BNE.S, fill the room up to $C13736 as well)
at_C1374C:                                      | cursor step
        bsr.w   at_C13824
at_C13750:                                      | wait for a key
        bsr.w   sys_wait_frame_read_menu_keys
at_C13754:
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.s   at_C13760
        subq.w  #1,0xb90(%a5)
        beq.s   at_C137BC                       | timed out
at_C13760:
        btst    #5,%d0
        bne.s   at_C137BC                       | B: give up
        btst    #4,%d0
        bne.s   at_C137C8                       | A: delete the entry under the cursor
        swap    %d0
        andi.b  #3,%d0                          | the repeat keys up and down
        beq.w   at_C13750
        moveq   #1,%d1
        btst    #1,%d0
        bne.s   at_C13780
        moveq   #-1,%d1                         | up alone
at_C13780:
        move.w  0xbb6(%a5),%d0
        add.w   %d1,%d0
        cmp.w   0xbb0(%a5),%d0
        bhi.w   at_C13750                       | before index 0 or after the last
        move.w  %d0,0xbb8(%a5)                  | card_list_new_cursor
        add.w   0xbb4(%a5),%d1                  | the new row on this page
        cmpi.w  #6,%d1
        bcs.w   at_C1374C
        tst.w   %d1
        bpl.w   at_C13690                       | below the last row: the next page
        move.w  %d0,%d2                         | above the first row: the page of the index
        andi.l  #0xffff,%d0
        divu.w  #6,%d0
at_C137B0:
        swap    %d0
        sub.w   %d0,%d2
        move.w  %d2,0xbb2(%a5)                  | card_list_top
        bra.w   at_C13690
|@ chosen C1374C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13750 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13754 92 : the key handling and the cursor move up to the division's end at $C137B0: no stated address divides the room, and the word branches back (BEQ.W, BHI.W, BCS.W), ANDI/AND #, CMPI/CMP # and the upper-word clear (ANDI.L #$FFFF against SWAP, CLR.W, SWAP) trade bytes within it
at_C137BC:                                      | exit
        bsr.w   at_C13804
at_C137C0:
        move.b  0xac7(%a5),0xac6(%a5)           | card_answer := card_last_answer
        rts
at_C137C8:
        move.w  0xbb6(%a5),0xacc(%a5)           | card_size := card_list_cursor
        move.l  #0x10fe9c,0xac8(%a5)
        move.b  #5,0xac4(%a5)                   | read the chosen entry's name
        bsr.w   sys_card_command
at_C137E0:
        move.b  #4,0xac4(%a5)                   | and delete its file
        bsr.w   sys_card_command
at_C137EA:
        bsr.w   at_C13804
at_C137EE:
        bsr.w   sys_card_command                | repeat the interrupted request
at_C137F2:
        move.b  0xac6(%a5),0xac7(%a5)           | card_last_answer
        cmpi.b  #0x84,0xac6(%a5)
        beq.w   at_C1363E                       | still no room: the list again
        rts
|@ chosen C137BC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C137DC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C137E6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C137EA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C137EE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C13804:                                      | sys_card_restore_request
        move.b  0xac5(%a5),0xac4(%a5)
        move.l  0xb92(%a5),0xac8(%a5)
        move.w  0xb96(%a5),0xacc(%a5)
        move.w  0xb98(%a5),0xace(%a5)
        move.w  0xb9a(%a5),0xad0(%a5)
        rts

at_C13824:                                      | sys_queue_list_cursor
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        moveq   #0,%d0
        move.l  %d0,(%a0)+                      | an inline record follows
        move.w  #0x20ff,%d1                     | erase the old cursor
        bsr.w   at_C13854
at_C13838:
        moveq   #0,%d0
        move.w  0xbb8(%a5),0xbb6(%a5)           | card_list_cursor := card_list_new_cursor
        move.w  #0x11ff,%d1                     | draw the new cursor
        bsr.w   at_C13854
at_C13848:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C1382C 2 : MOVEQ #0 rather than CLR.L D0 (same length and time)
|@ chosen C1382E 2 : the long 0 written from D0 (CLR.L (A0)+ is as long)
|@ chosen C13834 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13838 2 : MOVEQ #0 rather than CLR.L D0 (same length and time)
|@ chosen C13844 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C13854:                                      | sys_card_cursor_record
        move.w  #3,(%a0)+
        move.w  0xbb6(%a5),%d0
        divu.w  #6,%d0                          | quotient low, remainder high
at_C13860:
        swap    %d0
        move.w  %d0,0xbb4(%a5)                  | card_list_row := cursor mod 6
        add.w   %d0,%d0
        addi.w  #0x712f,%d0                     | column 9, text-layer row 15 + 2 x row
        move.w  %d0,(%a0)+
        move.w  #0x1108,(%a0)+
        move.w  %d1,(%a0)+
        rts
|@ chosen C13868 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1366A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C136CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C137D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C137E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C137FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13762 1 ignored : the unused high byte of the bit number word
|@ chosen C13768 1 ignored : the unused high byte of the bit number word
|@ chosen C13770 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1377A 1 ignored : the unused high byte of the bit number word
