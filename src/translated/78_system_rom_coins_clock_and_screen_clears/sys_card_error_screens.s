| The card error screens that show a message and wait for a button, the retry screen that
| formats the card and repeats the failed command, and the key reader they share. Each screen
| is entered by a jump with sys_card_error_exit on the stack and A5 = $10F300.

        .section .at_C1346A,"ax"
at_C1346A:                                      | sys_card_error_text_1
        lea     0xc13482-0xc1346c(%pc),%a4
        .word   0x6000, (0xc13500-0xc13470)&0xffff      | bra.w sys_card_show_message
at_C13472:                                      | sys_card_error_text_2
        lea     0xc134a2-0xc13474(%pc),%a4
        .word   0x6000, (0xc13500-0xc13478)&0xffff
at_C1347A:                                      | sys_card_error_text_3
        lea     0xc134c0-0xc1347c(%pc),%a4
        .word   0x6000, (0xc13500-0xc13480)&0xffff
|@ decode C1346A "LEA $16(PC),A4"
|@ decode C13472 "LEA $2E(PC),A4"
|@ decode C1347A "LEA $44(PC),A4"
|@ decode C1346E "BRA.W $C13500"
|@ decode C13476 "BRA.W $C13500"
|@ decode C1347E "BRA.W $C13500"
|@ chosen C1347A 8 : the third screen's load and branch: LEA (d16,PC) with BRA.W (LEA abs.L with BRA.S also reaches $C13500 from here; the first two screens are too far for a short branch)

| The text records from $C13482 to $C13500 are system-ROM data.

        .section .at_C13500,"ax"
at_C13500:                                      | sys_card_show_message
        .word   0x6100, (0xc13986-0xc13502)&0xffff      | bsr.w sys_save_text_layer
at_C13504:
        addq.b  #1,0x10fdc2.l                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  %a4,(%a0)+                      | the message
        move.l  #0xc134e6,(%a0)+                | and the record queued after every message
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0x10fdc2.l
        move.w  #900,0xb90(%a5)                 | card_screen_timeout
at_C13526:
        .word   0x6100, (0xc13944-0xc13528)&0xffff      | bsr.w sys_wait_frame_read_menu_keys
at_C1352A:
        andi.b  #0xf0,%d0                       | buttons A-D newly pressed
        bne.s   at_C1353C
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.s   at_C13526                       | no time limit
        subq.w  #1,0xb90(%a5)
        bne.s   at_C13526
at_C1353C:
        rts
|@ decode C13500 "BSR.W $C13986"
|@ decode C13526 "BSR.W $C13944"
|@ chosen C13500 2 : the save call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13504 28 : the append under the lock: the lock's ADDQ.B and SUBQ.B by absolute address with the list end off A5 (A5-relative lock updates with absolute list-end accesses, or ADDI.B/SUBI.B, fill the room up to the timeout store at $C13520 as well)
|@ chosen C13526 2 : the key reader's call opcode, as at $C13500
|@ chosen C1352A 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it); the short branches and A5-relative forms are the only ones that fit the room up to $C1353E

at_C1353E:                                      | sys_card_format_and_retry
        tst.b   0xa82(%a5)                      | arcade_mode: format without asking
        bne.s   at_C13572
        jsr     0xc13986.l                      | sys_save_text_layer
at_C1354A:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0
        move.l  #0xc1359c,(%a0)+                | the question
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
at_C13560:
        .word   0x6100, (0xc13944-0xc13562)&0xffff      | bsr.w sys_wait_frame_read_menu_keys
at_C13564:
        btst    #5,%d0                          | B: leave the card alone
        bne.s   at_C1359A
        btst    #4,%d0                          | A: format
        bne.s   at_C13572
        bra.s   at_C13560
at_C13572:
        move.b  0xac4(%a5),0xac5(%a5)           | card_saved_command := card_command
        clr.b   0xac4(%a5)                      | command 0: format
        jsr     0xc1334c.l                      | sys_card_command
at_C13582:
        tst.b   0xac6(%a5)                      | card_answer
        beq.s   at_C13590
        lea     0xc13608-0xc1358a(%pc),%a4      | the format failed
        bra.w   at_C13500
at_C13590:
        move.b  0xac5(%a5),0xac4(%a5)           | the failed command once more
        .word   0x6100, (0xc1334c-0xc13598)&0xffff      | bsr.w sys_card_command
at_C1359A:
        rts
|@ decode C13544 "JSR $C13986.L"
|@ decode C13560 "BSR.W $C13944"
|@ decode C1357C "JSR $C1334C.L"
|@ decode C13588 "LEA $7E(PC),A4"
|@ decode C13596 "BSR.W $C1334C"
|@ chosen C1353E 12 : the arcade test and the save call: TST.B off A5 with BNE.S and JSR abs.L (a word branch with a PC-relative call, or an absolute TST.B with BNE.S and a PC-relative call, fill the room to $C1354A as well)
|@ chosen C13560 2 : the key reader's call opcode, as at $C13500
|@ chosen C13564 14 : with $C13578 and $C1357C, the key tests with short branches, CLR.B of card_command and the command call by JSR abs.L (a word branch, MOVE.B #0 or a PC-relative call trade bytes in the room up to $C13582)
|@ chosen C13578 2 : see $C13564 (CLR.B rather than SF.B)
|@ chosen C1357C 6 : see $C13564
|@ chosen C13596 2 : the retry call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

| The records at $C1359C and $C13608 are system-ROM data.

        .section .at_C13944,"ax"
at_C13944:                                      | sys_wait_frame_read_menu_keys
        .word   0x6100, (0xc1870c-0xc13946)&0xffff      | bsr.w sys_wait_frame
at_C13948:
        lea     0x10f300.l,%a5
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        or.b    0xa9e(%a5),%d0                  | p2_input_repeat
        swap    %d0                             | the repeat keys in bits 16-23
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        or.b    0xa9d(%a5),%d0                  | p2_input_pressed
        cmpi.b  #3,0xa94(%a5)                   | player 1's controller kind
        bne.s   at_C13984
        move.b  0xaa1(%a5),%d0                  | kind 3 keeps its keys apart
        andi.b  #0x7f,%d0
        btst    #0,0xaa2(%a5)                   | whose bit 0 stands in for bit 7
        beq.s   1f
        ori.b   #0x80,%d0
1:      rol.b   #4,%d0                          | nibbles exchanged
        move.b  %d0,%d1
        swap    %d0
        move.b  %d1,%d0                         | the same byte in bits 0-7 and 16-23
at_C13984:
        rts
|@ decode C13944 "BSR.W $C1870C"
|@ chosen C13944 2 : the frame wait's call opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13948 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C13968 22 : the kind-3 byte: MOVE.B, ANDI.B #$7F, BTST #0 with BEQ.S over ORI.B #$80, ROL.B #4 (other ways of moving bit 0 into bit 7, or ROR.B #4, fill the room up to $C1397E as well)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1352C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13962 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13566 1 ignored : the unused high byte of the bit number word
|@ chosen C1356C 1 ignored : the unused high byte of the bit number word
|@ chosen C1396E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13972 1 ignored : the unused high byte of the bit number word
|@ chosen C1397A 1 ignored : the unused high byte of the byte immediate word
