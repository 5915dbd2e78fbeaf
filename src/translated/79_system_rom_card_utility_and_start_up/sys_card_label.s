| sys_card_write_label (card command 6) and sys_card_read_label (card command 7): the card's
| 16-byte label in the header and the mark that says one was written. The read answers $82
| while no label has been written (the format clears the mark); both share one return.

        .section .at_C1440E,"ax"
at_C1440E:                                      | sys_card_write_label
        .word   0x6100, (0xc149a6-0xc14410)&0xffff      | bsr.w sys_card_identify
at_C14412:
        tst.b   0xac6(%a5)                      | card_answer
at_C14416:
        bne.s   at_C1442A
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x40,%d0                       | card write refused
        beq.s   at_C1442C
        move.b  #0x85,0xac6(%a5)
at_C1442A:
        rts
at_C1442C:
        .word   0x6100, (0xc14e86-0xc1442e)&0xffff      | bsr.w sys_card_write_unlock
at_C14430:
        tst.b   0xa15(%a5)                      | card_access_mode, low byte
        bmi.w   at_C14450
        movea.l 0xac8(%a5),%a4                  | card_buffer
        lea     0x1e(%a6),%a3
at_C14440:
        move.w  #0x00ff,(%a3)+                  | label mark
        moveq   #15,%d7
at_C14446:
        move.b  (%a4)+,%d0
        move.w  %d0,(%a3)+                      | the label byte in the low half
        dbf     %d7,at_C14446
        rts

| Mirrored mode: mark in the high byte of the word at $18, two label bytes per card word.
at_C14450:
        movea.l 0xac8(%a5),%a4
        move.w  0x18(%a6),%d0
        ori.w   #0xff00,%d0
        move.w  %d0,0x18(%a6)                   | label mark
        lea     0x20(%a6),%a3
        moveq   #7,%d7
at_C14466:
        move.w  (%a4)+,%d0
        move.w  %d0,(%a3)
        addq.w  #4,%a3
        dbf     %d7,at_C14466
        rts

at_C14472:                                      | sys_card_read_label
        .word   0x6100, (0xc149a6-0xc14474)&0xffff      | bsr.w sys_card_identify
at_C14476:
        tst.b   0xac6(%a5)
        bne.s   at_C1442A
        tst.b   0xa15(%a5)
        bmi.s   at_C144AE
        movea.l 0xac8(%a5),%a4
        lea     0x20(%a6),%a3
        move.w  0x1e(%a6),%d0                   | label mark in the low byte
        tst.b   %d0
        bne.s   at_C1449A
        move.b  #0x82,0xac6(%a5)                | no label written
        rts
at_C1449A:
        moveq   #15,%d7
at_C1449C:
        move.w  (%a3)+,%d0
        cmpi.b  #0xff,%d0                       | an unwritten byte reads as 0
        bne.s   at_C144A6
        clr.b   %d0
at_C144A6:
        move.b  %d0,(%a4)+
        dbf     %d7,at_C1449C
        rts

at_C144AE:
        movea.l 0xac8(%a5),%a4
        move.w  0x18(%a6),%d0
        andi.w  #0xff00,%d0                     | label mark in the high byte
        bne.s   at_C144C4
        move.b  #0x82,0xac6(%a5)
        rts
at_C144C4:
        lea     0x20(%a6),%a3
        moveq   #7,%d7
at_C144CA:
        move.w  (%a3),%d0
        cmpi.b  #0xff,%d0
        bne.s   at_C144D4
        clr.b   %d0
at_C144D4:
        cmpi.w  #0xff00,%d0
        bcs.s   at_C144DE
        andi.w  #0x00ff,%d0
at_C144DE:
        move.w  %d0,(%a4)+
        addq.w  #4,%a3
        dbf     %d7,at_C144CA
        rts
|@ chosen C1441E 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C14458 2 : ORI.W rather than OR.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1446A 2 : ADDQ.W rather than ADDQ.L into A3 (same length, time and effect)
|@ chosen C1449E 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C144A4 2 : CLR.B rather than SF.B for the byte turned into 0
|@ chosen C144B6 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C144CC 18 : the two byte tests that turn $FF into 0: their order and forms
|@ chosen C144E0 2 : ADDQ.W rather than ADDQ.L into A3 (same length, time and effect)
|@ decode C1440E "BSR.W $C149A6"
|@ decode C1442C "BSR.W $C14E86"
|@ decode C14472 "BSR.W $C149A6"
|@ chosen C1440E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1442C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C14472 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C14420 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14426 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14494 1 ignored : the unused high byte of the byte immediate word
|@ chosen C144A0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C144BE 1 ignored : the unused high byte of the byte immediate word
