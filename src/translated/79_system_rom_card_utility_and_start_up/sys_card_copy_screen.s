| sys_card_copy_screen: the copy item of the memory-card utility menu, called from the menu with
| A5 = $10F300. Lists the card's entries six to a page with a cursor. A copies the file under
| the cursor to the card then put in the slot (with a warning when its file number is taken
| there); C copies the whole card: every file into card_data_buffer ($100000) as a length word
| followed by its bytes, the label behind them, then formats the destination (with a warning when
| it holds files), writes the label and saves every file. B leaves every prompt. A successful
| copy goes on to the contents screen, which shows the destination.
|
| Work RAM (A5 + offset): card_command $AC4, card_answer $AC6, card_buffer $AC8 (its low word
| $ACA), card_size $ACC, card_game_id $ACE, card_file_number $AD0 (command 1's mask in the word);
| the kept file number word $B9A; card_list_last $BB0, card_list_top $BB2, card_list_row $BB4,
| card_list_cursor $BB6, card_list_new_cursor $BB8. In copy all the long $BB2 keeps the label's
| address and the byte $BB6 the label read's answer. card_directory is $10C000 (24-byte records:
| 20 name bytes, game id word, file number byte).
| System ROM text records: $C160E2 insert a card, $C15E00 the list heading, $C15E52 the chosen
| file, $C15E98 the file number is taken, $C15F02 copy all, $C15D5A the card holds files.

        .section .at_C151B0,"ax"
        .set    sys_card_command, at_C151B0 + (0xc1334c - 0xc151b0)
        .set    sys_vram_clear_run, at_C151B0 + (0xc13a3c - 0xc151b0)
        .set    sys_queue_list_cursor, at_C151B0 + (0xc13824 - 0xc151b0)
        .set    sys_card_format_screen_rts, at_C151B0 + (0xc15138 - 0xc151b0)
        .set    sys_card_contents_screen, at_C151B0 + (0xc1513a - 0xc151b0)
        .set    sys_queue_entry_name, at_C151B0 + (0xc157ec - 0xc151b0)
        .set    sys_card_util_error, at_C151B0 + (0xc1582c - 0xc151b0)
        .set    sys_card_read_directory, at_C151B0 + (0xc15866 - 0xc151b0)
        .set    sys_card_draw_list_page, at_C151B0 + (0xc158ba - 0xc151b0)
        .set    sys_wait_frame_read_p1_keys, at_C151B0 + (0xc15946 - 0xc151b0)
        .set    sys_read_card_detect, at_C151B0 + (0xc1597a - 0xc151b0)
        .set    sys_queue_screen_text, at_C151B0 + (0xc15986 - 0xc151b0)

at_C151B0:                                      | sys_card_copy_screen
        bsr.w   sys_read_card_detect
at_C151B4:
        beq.s   at_C151D4                       | a card is in the slot
        lea     0xc160e2.l,%a2                  | insert a card
        bsr.w   sys_queue_screen_text
at_C151C0:                                      | wait for a card, or B
        bsr.w   sys_wait_frame_read_p1_keys
at_C151C4:
        btst    #5,%d0
        bne.s   at_C151EE                       | B: back to the menu
        bsr.w   sys_read_card_detect
at_C151CE:
        bne.s   at_C151C0
        bsr.w   sys_vram_clear_run
at_C151D4:
        bsr.w   sys_card_read_directory         | ends the item itself on failure
at_C151D8:                                      | page start
        lea     0xc15e00-0xc151da(%pc),%a2      | the list heading
        bsr.w   sys_card_draw_list_page
at_C151E0:                                      | cursor step
        bsr.w   sys_queue_list_cursor
at_C151E4:                                      | wait for a key
        bsr.w   sys_wait_frame_read_p1_keys
at_C151E8:
        btst    #5,%d0
        beq.s   at_C151F0
at_C151EE:
        rts                                     | B, and the failures without a text
at_C151F0:
        btst    #6,%d0
        bne.w   at_C15344                       | C: copy all
        btst    #4,%d0
        bne.w   at_C15246                       | A: copy one
        swap    %d0
        andi.b  #3,%d0                          | up and down with auto-repeat
        beq.s   at_C151E4
        moveq   #1,%d1
        btst    #1,%d0
        bne.s   at_C15212
        moveq   #-1,%d1                         | up alone
at_C15212:
        move.w  0xbb6(%a5),%d0
        add.w   %d1,%d0
        cmp.w   0xbb0(%a5),%d0
        bhi.s   at_C151E4                       | before entry 0 or after the last
        move.w  %d0,0xbb8(%a5)                  | card_list_new_cursor
        add.w   0xbb4(%a5),%d1                  | the new row on this page
        cmpi.w  #6,%d1
        bcs.s   at_C151E0
        tst.w   %d1
        bpl.s   at_C151D8                       | below the last row: the next page
        andi.l  #0xffff,%d0                     | above the first row: the page of the entry
        move.w  %d0,%d2
        divu.w  #6,%d0
at_C1523C:
        swap    %d0
        sub.w   %d0,%d2
        move.w  %d2,0xbb2(%a5)                  | card_list_top
        bra.s   at_C151D8
|@ chosen C151B4 12 : BEQ.S and LEA absolute (or MOVEA.L #) into A2 with BSR.W, against BEQ.W and LEA (d16,PC), or LEA (d16,PC) with JSR absolute long, which fill the same room to $C151C0 (20 cycles past the branch not taken and 10 taken in the first two pairings)
|@ chosen C151FC 4 : A's branch as BNE.W, which fills the room up to $C1523C (BNE.S reaches)
|@ chosen C15202 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated)
|@ chosen C15212 6 : the cursor add as MOVE.W of card_list_cursor and ADD.W D1, against MOVE.W D1 and ADD.W of card_list_cursor (as long and as fast; the compare sets the flags after either)
|@ chosen C15226 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C15230 6 : the zero extension as ANDI.L #$FFFF (SWAP, CLR.W, SWAP is as long)
at_C15246:                                      | copy one
        bsr.w   sys_vram_clear_run
at_C1524A:
        lea     0xc15e52-0xc1524c(%pc),%a2      | the chosen file
        bsr.w   sys_queue_screen_text
at_C15252:
        moveq   #0,%d0
        move.w  0xbb6(%a5),%d0
        mulu.w  #24,%d0
        lea     0x10c000.l,%a1
        adda.l  %d0,%a1                         | the chosen directory record
        bsr.w   sys_queue_entry_name
at_C15268:
        move.w  (%a1)+,0xace(%a5)               | card_game_id
        move.b  (0.w,%a1),0xad0(%a5)            | card_file_number
        move.l  #0x100000,0xac8(%a5)            | card_buffer := card_data_buffer
        move.w  #0x4000,0xacc(%a5)
        move.b  #2,0xac4(%a5)                   | command 2: load the file
        bsr.w   sys_card_command
at_C1528A:
        tst.b   0xac6(%a5)
        bne.w   at_C151EE                       | not loaded: back to the menu
        move.w  0xaca(%a5),0xacc(%a5)           | card_size := the bytes loaded
at_C15298:                                      | wait for the destination
        bsr.w   sys_wait_frame_read_p1_keys
at_C1529C:
        btst    #5,%d0
        bne.w   at_C151EE
        btst    #4,%d0
        beq.s   at_C15298
        bsr.w   sys_read_card_detect
at_C152AE:
        bne.s   at_C15298                       | no card: wait again
        move.w  0xad0(%a5),0xb9a(%a5)           | keep the file number over command 1
        move.b  #1,0xac4(%a5)                   | command 1: the file numbers in use
        bsr.w   sys_card_command
at_C152C0:
        move.b  0xac6(%a5),%d0
        cmpi.b  #0x81,%d0
        beq.w   sys_card_util_error
        cmpi.b  #0x85,%d0
        beq.w   sys_card_util_error
        move.w  0xad0(%a5),%d0                  | the mask
        moveq   #0,%d1
        move.b  0xb9a(%a5),%d1
        move.b  %d1,0xad0(%a5)                  | card_file_number back
        btst    %d1,%d0
        beq.w   at_C1531E                       | the number is free: save at once
        bsr.w   sys_vram_clear_run
at_C152EC:
        lea     0xc15e98-0xc152ee(%pc),%a2      | the number is taken
        bsr.w   sys_queue_screen_text
at_C152F4:
        moveq   #0,%d0
        move.w  0xbb6(%a5),%d0
        mulu.w  #24,%d0
at_C152FE:
        lea     0x10c000.l,%a1
|@ words C152FE 43F9 0010 C000
|@ inside C15300 C152FE
|@ decode C15300 "ORI.B #$00,(A0)"
        adda.l  %d0,%a1
        bsr.w   sys_queue_entry_name
at_C1530A:
        nop
at_C1530C:                                      | overwrite it?
        bsr.w   sys_wait_frame_read_p1_keys
at_C15310:
        btst    #5,%d0
        bne.w   at_C151EE
        btst    #4,%d0
        beq.s   at_C1530C
at_C1531E:
        move.l  #0x100000,0xac8(%a5)
        move.b  #3,0xac4(%a5)                   | command 3: save the file
        bsr.w   sys_card_command
at_C15330:
        move.b  0xac6(%a5),%d0
        beq.w   sys_card_contents_screen        | saved: show the destination
        cmpi.b  #0x80,%d0
        beq.w   at_C151EE                       | no card: no text
        bra.w   sys_card_util_error
|@ chosen C15252 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1525C 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C1526C 6 : the file-number move with a zero displacement from A1, which fills the room to $C1528A ((A1) with a longer form elsewhere is as long)
|@ chosen C152C4 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C152CC 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C152D8 2 : MOVEQ #0 rather than CLR.L for D1
|@ chosen C152F4 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C152FE 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C15338 2 : CMPI.B rather than CMP.B # of the same length and time
at_C15344:                                      | copy all
        bsr.w   sys_vram_clear_run
at_C15348:
        lea     0xc15f02-0xc1534a(%pc),%a2
        bsr.w   sys_queue_screen_text
at_C15350:
        lea     0x100000.l,%a0                  | card_data_buffer
        lea     0x10c000.l,%a1                  | card_directory
        move.w  0xbb0(%a5),%d7
at_C15360:                                      | load every file
        lea     2(%a0),%a2                      | behind its length word
        move.l  %a2,0xac8(%a5)
        move.w  20(%a1),0xace(%a5)
        move.b  22(%a1),0xad0(%a5)
        adda.l  #24,%a1
        move.w  #0x4000,0xacc(%a5)
        move.b  #2,0xac4(%a5)
        movem.l %d7/%a0-%a2,-(%a7)
        bsr.w   sys_card_command
at_C1538E:
        movem.l (%a7)+,%d7/%a0-%a2
        move.b  0xac6(%a5),%d0
        bne.w   sys_card_util_error
        movea.l 0xac8(%a5),%a3                  | just after the loaded bytes
        movea.l %a3,%a4
        suba.l  %a2,%a4
        move.w  %a4,(%a0)                       | the length word in front
        movea.l %a3,%a0
        dbra    %d7,at_C15360
        move.l  %a3,0xbb2(%a5)                  | where the label goes
        move.l  %a0,0xac8(%a5)
        move.b  #7,0xac4(%a5)                   | command 7: read the label
        bsr.w   sys_card_command
at_C153BC:
        move.b  0xac6(%a5),0xbb6(%a5)           | 0: a label was read
at_C153C2:                                      | wait for the destination
        bsr.w   sys_wait_frame_read_p1_keys
at_C153C6:
        btst    #5,%d0
        bne.w   at_C151EE
        btst    #4,%d0
        beq.s   at_C153C2
        bsr.w   sys_read_card_detect
at_C153D8:
        bne.s   at_C153C2                       | no card: wait again
        move.l  #0x10fe9c,0xac8(%a5)            | card_entry_buffer
        clr.w   0xacc(%a5)                      | entry 0
        move.b  #5,0xac4(%a5)                   | does it hold a file?
        bsr.w   sys_card_command
at_C153F0:
        tst.b   0xac6(%a5)
        bne.s   at_C15414                       | no: format at once
        bsr.w   sys_vram_clear_run
at_C153FA:
        lea     0xc15d5a-0xc153fc(%pc),%a2      | the card holds files
        bsr.w   sys_queue_screen_text
at_C15402:
        bsr.w   sys_wait_frame_read_p1_keys
at_C15406:
        btst    #5,%d0
        bne.w   sys_card_format_screen_rts
        btst    #4,%d0
        beq.s   at_C15402
at_C15414:
        move.b  #0,0xac4(%a5)                   | command 0: format the destination
        bsr.w   sys_card_command
at_C1541E:
        move.b  0xac6(%a5),%d0
        bne.w   sys_card_util_error
        tst.b   0xbb6(%a5)
        bne.s   at_C1543C                       | no label was read
        move.l  0xbb2(%a5),0xac8(%a5)
        move.b  #6,0xac4(%a5)                   | command 6: write the label
        bsr.w   sys_card_command
at_C1543C:
        lea     0x100000.l,%a0
        lea     0x10c000.l,%a1
        move.w  0xbb0(%a5),%d7
at_C1544C:                                      | save every file
        move.w  (%a0)+,0xacc(%a5)               | its length
        move.l  %a0,0xac8(%a5)
        move.w  20(%a1),0xace(%a5)
        move.b  22(%a1),0xad0(%a5)
        adda.l  #24,%a1
        move.b  #3,0xac4(%a5)
        movem.l %d7/%a0-%a1,-(%a7)
        bsr.w   sys_card_command
at_C15474:
        movem.l (%a7)+,%d7/%a0-%a1
        move.b  0xac6(%a5),%d0
        bne.w   sys_card_util_error
        moveq   #0,%d0
        move.w  -2(%a0),%d0
        adda.l  %d0,%a0                         | over the saved bytes
        dbra    %d7,at_C1544C
        bra.w   sys_card_contents_screen        | show the destination
|@ chosen C15350 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ chosen C15356 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C15374 6 : the record step as ADDA.L #24 (LEA 24(A1) or ADDA.W #24 with a longer form elsewhere fill the same room)
|@ chosen C1543C 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ chosen C15442 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C15460 6 : the record step as ADDA.L #24 (LEA 24(A1) or ADDA.W #24 with a longer form elsewhere fill the same room)
|@ chosen C15480 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C15414 10 : card_command := 0 by MOVE.B #0 with BSR.W, against CLR.B with JSR absolute long or JSR (d16,PC) and a word of its own, which fill the same room to $C1541E (34 cycles against 36; no count is stated)
|@ chosen C151B0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151C0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151CA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151D0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151D4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151DC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151E0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C151E4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15246 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1524E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15264 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15286 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15298 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C152AA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C152BC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C152E8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C152F0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15306 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1530C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1532C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15344 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1534C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1538A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C153B8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C153C2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C153D4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C153EC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C153F6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C153FE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15402 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15438 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C15470 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C151C6 1 ignored : the unused high byte of the bit number word
|@ chosen C151EA 1 ignored : the unused high byte of the bit number word
|@ chosen C151F2 1 ignored : the unused high byte of the bit number word
|@ chosen C151FA 1 ignored : the unused high byte of the bit number word
|@ chosen C15204 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1520C 1 ignored : the unused high byte of the bit number word
|@ chosen C15282 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1529E 1 ignored : the unused high byte of the bit number word
|@ chosen C152A6 1 ignored : the unused high byte of the bit number word
|@ chosen C152B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C152C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C152CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15312 1 ignored : the unused high byte of the bit number word
|@ chosen C1531A 1 ignored : the unused high byte of the bit number word
|@ chosen C15328 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1533A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15382 1 ignored : the unused high byte of the byte immediate word
|@ chosen C153B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C153C8 1 ignored : the unused high byte of the bit number word
|@ chosen C153D0 1 ignored : the unused high byte of the bit number word
|@ chosen C153E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15408 1 ignored : the unused high byte of the bit number word
|@ chosen C15410 1 ignored : the unused high byte of the bit number word
|@ chosen C15416 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15434 1 ignored : the unused high byte of the byte immediate word
|@ chosen C15468 1 ignored : the unused high byte of the byte immediate word
