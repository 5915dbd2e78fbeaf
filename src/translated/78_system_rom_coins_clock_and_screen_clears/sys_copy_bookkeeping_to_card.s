| sys_copy_bookkeeping_to_card: with a signed card of this machine in the slot and select 1 just
| pressed, writes the calendar time and the three bookkeeping areas of backup RAM into this
| machine's record on the card, shows a message, waits about 2.8 s and re-enters the system.
| Every failed test returns at once without a write. A5 = $10F300, A4 = $D08000, A6 = the card.

        .section .at_C12A18,"ax"
        .set    sys_return_to_system, 0xc112d2
        .set    sys_read_calendar, at_C12A18 + (0xc12c78 - 0xc12a18)
        .set    sys_vram_clear_run, at_C12A18 + (0xc13a3c - 0xc12a18)
        .set    sys_run_message_list, at_C12A18 + (0xc1871e - 0xc12a18)
        .set    card_signature, at_C12A18 + (0xc12b98 - 0xc12a18)
        .set    card_copied_text, at_C12A18 + (0xc12ba0 - 0xc12a18)
        .set    card_copied_text_region, at_C12A18 + (0xc12bb0 - 0xc12a18)

at_C12A18:                                      | sys_copy_bookkeeping_to_card
        cmpi.b  #1,0xa81(%a5)                   | sys_return_action 1 ...
        beq.s   at_C12A28
        cmpi.b  #1,0xaaf(%a5)                   | ... or game_phase 1
        bne.s   at_C12A34
at_C12A28:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS: card detect bits
        andi.b  #0x30,%d0
        beq.s   at_C12A36                       | a card in the slot
at_C12A34:
        rts
at_C12A36:
        btst    #1,0xbdd(%a5)                   | select 1 newly pressed
        beq.s   at_C12A34
        lea     0xd08000.l,%a4
        lea     0x800000.l,%a6                  | MEMORY_CARD_WINDOW
        lea     0x40(%a6),%a0                   | the signature words
        lea     card_signature(%pc),%a1               | the signature table
        moveq   #7,%d7
|@ chosen C12A2E 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it); the RTS at $C12A34 and the loop head $C12A54 fix every other form before the loop
|@ chosen C12A3E 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12A44 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
at_C12A54:
        move.w  (%a0),%d0                       | the card's low byte must match
        cmp.b   (%a1)+,%d0
        bne.s   at_C12A34
        addq.l  #4,%a0
        dbra    %d7,at_C12A54
        move.w  0x10(%a6),%d0                   | card type
        andi.b  #0xf0,%d0
        cmpi.b  #0x20,%d0
        bne.s   at_C12A34
        move.l  -0x7e54(%a4),%d0                | card_book_id against the card's identification
        cmp.l   0x70(%a6),%d0
        bne.s   at_C12A34
        move.w  -0x7e50(%a4),%d0                | card_book_index
        bmi.s   at_C12A8A                       | none yet: take the next one of the card
        cmp.w   0x74(%a6),%d0                   | within the records the card has handed out
        bhi.w   at_C12A34
        bra.w   at_C12ACA
at_C12A8A:
        move.w  0x74(%a6),%d0                   | the card's record count
        cmpi.w  #10,%d0
        bcc.s   at_C12A34                       | the card is full
        move.w  #0x2700,%sr
|@ chosen C12A56 62 : the signature loop's body and the type, identification and index tests up to the SR write at $C12A94: no stated address divides the room, and the branch widths (BNE, BMI, BHI, BRA), ANDI/AND #, CMPI/CMP # and ADDQ.L/ADDQ.W into A0 trade bytes within it
|@ decode C12A56 "CMP.B (A1)+,D0"
|@ decode C12A5C "DBF D7,$C12A54"
|@ decode C12A94 "MOVE #$2700,SR"
at_C12A98:
        moveq   #0,%d7
        move.b  %d7,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
        move.b  %d7,0x380011.l                  | CARD_BANK_SELECT
        move.b  %d7,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d7,0x3a0017.l                  | CARD_UNLOCK_2
        move.b  %d7,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        move.w  %d0,-0x7e50(%a4)                | card_book_index := the card's count
        move.b  %d7,0x3a000d.l                  | BACKUP_RAM_LOCK
        move.w  %d0,%d1
        addq.w  #1,%d1
        move.w  %d1,0x74(%a6)                   | one more record handed out
at_C12ACA:
        move.w  #0x2700,%sr
|@ decode C12ACA "MOVE #$2700,SR"
at_C12ACE:
        moveq   #0,%d7
at_C12AD0:
        move.b  %d7,0xbdd(%a5)                  | start_select_pressed := 0
|@ words C12AD0 1B47 0BDD
|@ inside C12AD2 C12AD0
|@ decode C12AD2 "BSET D5,(A5)+"
at_C12AD4:
        move.b  %d7,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
        move.b  %d7,0x380011.l                  | CARD_BANK_SELECT
        move.b  %d7,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d7,0x3a0017.l                  | CARD_UNLOCK_2
        move.w  %d0,%d1
        mulu.w  #0x2800,%d1                     | a record is $2800 bytes
        lea     0x100(%a6),%a0
        adda.l  %d1,%a0                         | the machine's record
        lea     0x300001.l,%a3                  | WATCHDOG_KICK
        movem.l %d0/%a0-%a6,-(%a7)
        move.b  %d0,(%a3)
        bsr.w   sys_read_calendar
|@ chosen C12AF8 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the decode at $C12AD2 and the return point $C12B08 fix every other form
|@ chosen C12B04 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ decode C12AFE "MOVEM.L D0/A0-A6,-(A7)"
|@ decode C12B04 "BSR.W $C12C78"
at_C12B08:
        movem.l (%a7)+,%d0/%a0-%a6
        move.l  0xad2(%a5),(%a0)+               | calendar_time ...
        move.l  0xad6(%a5),(%a0)+               | ... and the byte after it
        move.l  #37,%d7
        lea     -0x7ee6(%a4),%a1                | $D0011A
        bsr.w   at_C12B8E
at_C12B22:
        move.l  #144,%d7
        lea     -0x7e00(%a4),%a1                | $D00200
        bsr.w   at_C12B8E
at_C12B30:
        move.l  #0x10f0,%d7
        lea     0x320(%a4),%a1                  | $D08320
        bsr.w   at_C12B8E
|@ chosen C12B14 14 : the first copy's count, source and call: MOVE.L #37 with LEA off A4 and BSR.W (MOVEQ #37 with LEA abs.L and JSR abs.L is as long up to $C12B22)
|@ chosen C12B2C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C12B3A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ decode C12B08 "MOVEM.L (A7)+,D0/A0-A6"
at_C12B3E:
        move.b  %d7,0x3a0007.l                  | CARD_LOCK_2
        move.b  %d7,0x3a0015.l                  | CARD_LOCK_1
        move.l  #0x0eee0000,0x400002.l          | colours 1 and 2 of the message
        bsr.w   sys_vram_clear_run
|@ chosen C12B54 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
at_C12B58:
        lea     0xc00(%a5),%a0                  | message_list
        lea     card_copied_text(%pc),%a1
        tst.b   0xa83(%a5)                      | region_code
        beq.s   at_C12B6A
        lea     card_copied_text_region(%pc),%a1
at_C12B6A:
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)                  | message_list_end
        move.b  %d7,0xabe(%a5)                  | its top byte
        bsr.w   sys_run_message_list
|@ chosen C12B70 2 : the zero byte written from D7 (CLR.B or SF.B is as long)
|@ chosen C12B74 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
at_C12B78:
        move.l  #1000000,%d7
at_C12B7E:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        subq.l  #1,%d7
        bne.s   at_C12B7E
        jmp     sys_return_to_system.l
|@ cycles C12B7E 16
|@ cycles C12B84 8
|@ cycles C12B86 10 t
|@ path C12B7E t to C12B7E = 34 3

| sys_copy_words_kick: copies D7 words from (A1)+ to (A0)+, writing D0.b to (A3) before each.
at_C12B8E:
        move.b  %d0,(%a3)
        move.w  (%a1)+,(%a0)+
        subq.l  #1,%d7
        bne.s   at_C12B8E
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C12A1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12A22 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12A30 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12A38 1 ignored : the unused high byte of the bit number word
|@ chosen C12A66 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12A6A 1 ignored : the unused high byte of the byte immediate word
