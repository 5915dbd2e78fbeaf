| sys_startup_card_test_init / sys_startup_card_test_step: start-up states 8 and 9. State 8 clears
| the text layer, queues the screen's text and arms the test. State 9 runs the whole card RAM test
| once, in one call, when a card sits in the slot: three write-then-verify passes over the 2,048
| words of the card window ($55, $AA, then each word's address), comparing low bytes only, and
| queues the pass or fail text. Without a card, or once the test has run, start 1 goes on to
| state 10. A5 = $10F300.

        .section .at_C178FE,"ax"
        .set    text_passed, at_C178FE + (0xc17a7a - 0xc178fe)   | system-ROM text records
        .set    text_failed, at_C178FE + (0xc17a96 - 0xc178fe)

at_C178FE:                                      | sys_startup_card_test_init
        .word   0x6100, (0xc13a3c-0xc17900)&0xffff  | bsr.w sys_vram_clear_run
|@ decode C178FE "BSR.W $C13A3C"
at_C17902:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c17a46,(%a0)+              | the screen's text record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.w  #9,0x9d8(%a5)                   | startup_screen_state
        move.w  #0,0x9da(%a5)                   | card_test_done: run the test again on this visit
        rts
|@ chosen C178FE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1791E 6 : card_test_done cleared by MOVE.W #0, which fills the room to $C17926 (CLR.W would leave a word unrun)

at_C17926:                                      | sys_startup_card_test_step
        tst.w   0x9da(%a5)                      | card_test_done
        bne.s   wait_start
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x70,%d0                       | card-detect bits: 1 = no card
        beq.s   run_test
wait_start:
        btst    #0,0xbdd(%a5)                   | start_select_pressed: start 1
        beq.s   step_done
        move.w  #10,0x9d8(%a5)                  | startup_screen_state: the backup-RAM clear
step_done:
        rts
run_test:
        jsr     0xc1870c.l                      | sys_wait_frame
at_C1794E:
        .word   0x6100, (0xc13a3c-0xc17950)&0xffff  | bsr.w sys_vram_clear_run: D0.w = $0020
|@ decode C1794E "BSR.W $C13A3C"
at_C17952:
        move.b  %d0,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d0,0x3a0017.l                  | CARD_UNLOCK_2
        move.b  %d0,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
        lea     0x800000.l,%a0                  | MEMORY_CARD_WINDOW
        movea.l %a0,%a1
        move.w  #0x07ff,%d7
        move.b  #0x55,%d0
at_C17974:                                      | write $55
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %d0,(%a0)+
        dbra    %d7,at_C17974
at_C17980:
        movea.l %a1,%a0
        move.w  #0x07ff,%d7
at_C17986:                                      | verify $55
        move.b  %d0,0x300001.l
        move.w  (%a0)+,%d1
        cmp.b   %d0,%d1                         | the low byte only
        bne.w   test_failed
        dbra    %d7,at_C17986
        move.w  #0x07ff,%d7
        movea.l %a1,%a0
        move.b  #0xaa,%d0
at_C179A2:                                      | write $AA
        move.b  %d0,0x300001.l
        move.w  %d0,(%a0)+
        dbra    %d7,at_C179A2
        movea.l %a1,%a0
        move.w  #0x07ff,%d7
at_C179B4:                                      | verify $AA
        move.b  %d0,0x300001.l
        move.w  (%a0)+,%d1
        cmp.b   %d0,%d1
        bne.w   test_failed
        dbra    %d7,at_C179B4
        movea.l %a1,%a0
        move.w  #0x03ff,%d7
at_C179CC:                                      | write each pair's address: bits 8-15, then the low word
        move.b  %d0,0x300001.l
        move.w  %a0,%d1
        move.w  %d1,%d0
        lsr.w   #8,%d0
        move.w  %d0,(%a0)+
        move.w  %d1,(%a0)+
        dbra    %d7,at_C179CC
        movea.l %a1,%a0
        move.w  #0x03ff,%d7
at_C179E6:                                      | verify the addresses
        move.b  %d0,0x300001.l
        move.w  %a0,%d3
        move.w  %d3,%d2
        lsr.w   #8,%d2
        move.w  (%a0)+,%d0
        cmp.b   %d2,%d0
        bne.w   test_failed
        move.w  (%a0)+,%d0
        cmp.b   %d3,%d0
        bne.w   test_failed
        dbra    %d7,at_C179E6
        lea     text_passed(%pc),%a1              | the passed text
        bra.s   test_result
test_failed:
        lea     text_failed(%pc),%a1              | the failed text
test_result:
        move.b  %d0,0x3a0007.l                  | CARD_LOCK_2
        move.b  %d0,0x3a0015.l                  | CARD_LOCK_1
        addq.b  #1,0xac2(%a5)                   | message_list_lock
at_C17A20:
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.w  #1,0x9da(%a5)                   | card_test_done
        rts
|@ chosen C17932 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17948 6 : the frame wait called by JSR abs.L, which fills the room to $C1794E (a word call with a longer form elsewhere is as long)
|@ chosen C1794E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17964 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ decode C17A06 "LEA $72(PC),A1"     | $C17A7A
|@ decode C17A0C "LEA $88(PC),A1"     | $C17A96
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C17934 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1793A 1 ignored : the unused high byte of the bit number word
|@ chosen C17972 1 ignored : the unused high byte of the byte immediate word
|@ chosen C179A0 1 ignored : the unused high byte of the byte immediate word
