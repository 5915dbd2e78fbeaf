| Start-up input and output test, states 4 and 5 of the start-up screen loop (A5 = $10F300).
| State 4 clears the text layer, takes the cabinet outputs from the coin handling, picks the slot
| count from two board bits and queues the fixed texts; state 5 redraws every input each frame and
| every 64 frames advances the numbers on the screen and on the cabinet outputs.

        .section .at_C17390,"ax"

at_C17390:                                      | sys_startup_io_test_init
        .word   0x6100, (0xc13a3c-0xc17392)&0xffff  | bsr.w sys_vram_clear_run
|@ decode C17390 "BSR.W $C13A3C"
at_C17394:
        move.b  #1,0x10febb.l                   | coin_outputs_held: the coin handling keeps off
        clr.b   0x9de(%a5)                      | io_test_value
        clr.b   0x9da(%a5)                      | io_test_slot
        moveq   #2,%d0
        move.b  0x300081.l,%d1                  | TEST_BUTTON_PORT: bit 6 a board bit
        btst    #6,%d1
        beq.s   1f
        moveq   #6,%d0
        move.b  0x320001.l,%d1                  | COIN_CALENDAR_STATUS: bit 5 a board bit
        andi.b  #0x20,%d1
        bne.s   1f
        moveq   #4,%d0
1:      move.b  %d0,0x9db(%a5)                  | io_test_slot_count
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c17618,(%a0)+              | the screen's fixed texts
        move.b  0x300001.l,%d0                  | DIP_SWITCHES
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        bsr.w   at_C17556                       | sys_io_test_show_slot
at_C173E6:
        bsr.w   at_C17590                       | sys_io_test_show_value
at_C173EA:
        bsr.w   at_C175A0                       | sys_io_test_show_mirror
at_C173EE:
        move.w  #5,0x9d8(%a5)                   | startup_screen_state
        rts
|@ chosen C17390 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17394 8 : coin_outputs_held written by its absolute address, which fills the room to the next stated return point (an A5-relative access with a longer form elsewhere is as long)
|@ chosen C173BA 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C173E2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C173E6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C173EA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C173F6:                                      | sys_startup_io_test_step
        btst    #0,0xbdd(%a5)                   | start_select_pressed: start 1 ends the screen
        beq.s   at_C1740A
        clr.b   0xbbb(%a5)                      | coin_outputs_held: outputs back to the coin handling
at_C17402:
        move.w  #6,0x9d8(%a5)                   | on to the sound check
        rts
at_C1740A:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.b  0x10fedc.l,%d0                  | start_select_held: start 1, select 1
        move.b  0xa96(%a5),%d1                  | p1_input_held
        move.w  #0x71a9,%d2
        bsr.w   at_C1752A
at_C17426:
        move.b  0x10fedc.l,%d0                  | start_select_held: start 2, select 2
        lsr.b   #2,%d0
        move.b  0xa9c(%a5),%d1                  | p2_input_held
        move.w  #0x7209,%d2
        bsr.w   at_C1752A
at_C1743A:
        move.b  0x300001.l,%d0                  | DIP_SWITCHES, active low
        move.w  #0x7328,%d1
        bsr.w   at_C17500
at_C17448:
        bsr.w   at_C174A8
at_C1744C:
        clr.w   (%a0)+                          | end of the record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        bsr.w   at_C17460
at_C1745A:
        bsr.w   at_C17482
at_C1745E:
        rts
|@ chosen C17414 6 : start_select_held read by its absolute address, which fills the room to the next stated return point (an A5-relative access with a longer form elsewhere is as long)
|@ chosen C17422 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17426 6 : start_select_held read by its absolute address, which fills the room to the next stated return point (an A5-relative access with a longer form elsewhere is as long)
|@ chosen C17436 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17444 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17448 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17456 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1745A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C17460:                                      | sys_io_test_next_slot
        move.b  0xb8b(%a5),%d0                  | low byte of sys_frame_counter
        andi.b  #0x3f,%d0                       | once every 64 frames
        bne.s   at_C17480
        move.b  0x9da(%a5),%d0
        addq.b  #1,%d0
        cmp.b   0x9db(%a5),%d0                  | io_test_slot_count
        bcs.s   1f
        moveq   #0,%d0
1:      move.b  %d0,0x9da(%a5)
        bsr.w   at_C17556
at_C17480:
        rts
|@ chosen C17464 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17476 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1747C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C17482:                                      | sys_io_test_next_value
        move.b  0x10fe8b.l,%d0                  | low byte of sys_frame_counter
        andi.b  #0x3f,%d0
        bne.s   at_C174A6
        moveq   #0x11,%d1
        move.b  0x9de(%a5),%d0                  | io_test_value
        abcd    %d1,%d0                         | 00, 11, ... 99, then a carry
        bcc.s   1f
        moveq   #0,%d0
1:      move.b  %d0,0x9de(%a5)
        bsr.w   at_C17590
at_C174A2:
        bsr.w   at_C175A0
at_C174A6:
        rts
|@ chosen C17482 6 : the frame byte read by its absolute address, which fills the room to the next stated return point (an A5-relative access with a longer form elsewhere is as long)
|@ chosen C17488 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17498 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1749E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C174A2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C174A8:                                      | sys_io_test_put_bits_4
        move.l  #0x01010004,(%a0)+              | four characters
        move.w  #0x0102,(%a0)+                  | one row lower each
        move.l  #0x000373ab,(%a0)+
        move.w  #0x0007,(%a0)+
        move.b  0x300081.l,%d0                  | TEST_BUTTON_PORT, the button active low
        not.b   %d0
        btst    #7,%d0
        bsr.w   at_C174F2
at_C174CC:
        btst    #0,0xd00021.l                   | backup RAM bits shown as they are
        bsr.w   at_C174F2
at_C174D8:
        btst    #1,0xd00021.l
        bsr.w   at_C174F2
at_C174E4:
        btst    #2,0xd00021.l
        bsr.w   at_C174F2
at_C174F0:
        rts
|@ chosen C174C8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C174D4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C174E0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C174EC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C174F2:                                      | sys_io_test_put_bit_char
        beq.s   1f
        move.b  #0x31,(%a0)+                    | "1"
        rts
1:      move.b  #0x30,(%a0)+                    | "0"
        rts
|@ chosen C174F2 14 : the order of the two appends, each with its own return

at_C17500:                                      | sys_io_test_put_bits_8
        not.b   %d0                             | "1" = switch on
        move.l  #0x01010008,(%a0)+
        move.w  #0x2002,(%a0)+                  | one column to the right each
        move.w  #0x0003,(%a0)+
        move.w  %d1,(%a0)+
        move.w  #0x0007,(%a0)+
        moveq   #7,%d7
at_C17518:
        move.b  #0x30,%d1
        lsr.b   #1,%d0
        bcc.s   1f
at_C17520:
        addq.b  #1,%d1                          | "0" becomes "1"
1:      move.b  %d1,(%a0)+
        dbra    %d7,at_C17518
        rts

at_C1752A:                                      | sys_io_test_put_bits_10
        lsl.w   #8,%d0                          | start and select after the eight controls
        move.b  %d1,%d0
        move.l  #0x0101000a,(%a0)+
        move.w  #0x0102,(%a0)+                  | one row lower each
        move.w  #0x0003,(%a0)+
        move.w  %d2,(%a0)+
        move.w  #0x0007,(%a0)+
        moveq   #9,%d7
at_C17544:
        move.b  #0x30,%d1
        lsr.w   #1,%d0
        bcc.s   1f
        addq.b  #1,%d1
1:      move.b  %d1,(%a0)+
        dbra    %d7,at_C17544
        rts
|@ chosen C1752A 2 : LSL.W rather than ASL.W

at_C17556:                                      | sys_io_test_show_slot
        move.b  0x9da(%a5),%d5                  | io_test_slot
        .word   0x6100, (0xc1268a-0xc1755c)&0xffff  | bsr.w sys_pulse_coin_output
|@ decode C1755A "BSR.W $C1268A"
at_C1755E:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        move.l  #0x03010001,(%a0)+              | one tile word
        move.l  #0x000372b4,(%a0)+
        move.w  #0x0007,(%a0)+
        moveq   #0,%d0
        move.b  0x9da(%a5),%d0
        addi.b  #0x31,%d0                       | "1" + slot
        move.w  %d0,(%a0)+
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C1755A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17578 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1757E 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)

at_C17590:                                      | sys_io_test_show_value
        move.b  0x9de(%a5),%d0                  | io_test_value
        move.b  #0xef,%d1                       | strobe on bit 4
        move.w  #0x7314,%d2
        bra.w   at_C175B8

at_C175A0:                                      | sys_io_test_show_mirror
        move.b  0x9de(%a5),%d0
        nbcd    %d0                             | ten's complement, 00 stays 00
        move.b  %d0,%d1
        lsl.b   #4,%d1
        andi.b  #0x0f,%d0
        or.b    %d1,%d0                         | units digit in both digits
        move.b  #0xdf,%d1                       | strobe on bit 5
        move.w  #0x73b4,%d2
at_C175B8:
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1: strobes high
        .word   0x6100, (0xc184f0-0xc175c2)&0xffff  | bsr.w sys_short_delay
|@ decode C175C0 "BSR.W $C184F0"
at_C175C4:
        move.b  %d0,%d5
        not.b   %d5
        move.b  %d5,0x380041.l                  | COIN_OUTPUT_2: the number, active low
        move.b  %d1,0x380031.l                  | COIN_OUTPUT_1: latch it
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        move.l  #0x01010002,(%a0)+
        move.w  #0x2002,(%a0)+
        move.w  #0x0003,(%a0)+
        move.w  %d2,(%a0)+
        move.w  #0x0007,(%a0)+
        move.b  %d0,%d2
        lsr.b   #4,%d2
        bne.s   1f
        move.b  #0xf0,%d2                       | a space for a zero tens digit
1:      addi.b  #0x30,%d2
        move.b  %d2,(%a0)+
        andi.b  #0x0f,%d0
        ori.b   #0x30,%d0
        move.b  %d0,(%a0)+
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C175A8 2 : LSL.B rather than ASL.B
|@ chosen C175AA 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C175C0 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C175FC 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17602 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17606 2 : ORI.B rather than OR.B # of the same length (8 cycles against 10; no count is stated for it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C173AE 1 ignored : the unused high byte of the bit number word
|@ chosen C173BC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C173F8 1 ignored : the unused high byte of the bit number word
|@ chosen C17466 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1748A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C174C6 1 ignored : the unused high byte of the bit number word
|@ chosen C174CE 1 ignored : the unused high byte of the bit number word
|@ chosen C174DA 1 ignored : the unused high byte of the bit number word
|@ chosen C174E6 1 ignored : the unused high byte of the bit number word
|@ chosen C1751A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17546 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17580 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17596 1 ignored : the unused high byte of the byte immediate word
|@ chosen C175AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C175B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C175BA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C175FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17604 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17608 1 ignored : the unused high byte of the byte immediate word
