| The game's card record: arming the prompt's time-out with the card-detect bits, building the
| 62-byte record from the game variables and writing it when the player confirms, and copying a
| record read from the card back when the player confirms. Both prompt routines are polled once a
| frame and return Z = 1 while the prompt is open. The code tests each early return with a word
| branch over an RTS; with the A5-relative forms that is what fills the stated addresses.

        .section .at_00E41E,"ax"
at_00E41E:                                      | read_card_detect_bits
        move.w  #600,-0x3c(%a5)                 | card_timeout
at_00E424:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
|@ inside 00E426 00E424
|@ decode 00E426 "ORI.B #$0,$240.W"
at_00E42A:
        andi.w  #0x0030,%d0                     | the card-detect bits: both 0 with a card in
|@ decode 00E42C "ORI.B #$75,$71(A0,D4.L)"
        rts
at_00E430:
        nop                                     | nothing runs it; the decode above reads it as its index word
|@ words 00E430 4E71

at_00E432:                                      | save_record_to_card
        bsr.w   0xe544                          | run_card_prompt
|@ inside 00E434 00E432
|@ decode 00E434 "BTST D0,(A0)"
at_00E436:
        bne.w   at_00E43C
        rts                                     | the prompt is still open
|@ chosen 00E436 6 : a word branch over an RTS for the early return
at_00E43C:
        cmpi.b  #0xff,%d0                       | confirmed?
at_00E440:
        beq.w   at_00E446
        rts
|@ chosen 00E440 6 : a word branch over an RTS for the early return
at_00E446:
        lea     -0x3a(%a5),%a0                  | save_record
        lea     (at_00E446+0x236,%pc),%a1       | the header for region 0 at $00E67C
        tst.b   0x10fd83.l                      | region_code
        beq.s   at_00E45A
        lea     (at_00E446+0x24a,%pc),%a1       | the header for the other regions at $00E690
|@ chosen 00E44A 16 : PC-relative table addresses, region_code by its absolute address, a short branch
at_00E45A:
        move.l  (%a1)+,(%a0)+                   | bytes 0-19: the header
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
at_00E462:
        move.l  (%a1)+,(%a0)+
        move.l  -0x29ce(%a5),(%a0)+             | bytes 20-51: stage_sequence
        move.l  -0x29ca(%a5),(%a0)+
        move.l  -0x29c6(%a5),(%a0)+
        move.l  -0x29c2(%a5),(%a0)+
        move.l  -0x29be(%a5),(%a0)+
        move.l  -0x29ba(%a5),(%a0)+
        move.l  -0x29b6(%a5),(%a0)+
        move.l  -0x29b2(%a5),(%a0)+
        move.w  -0x29d6(%a5),%d0                | flow_progress
at_00E488:
        move.b  %d0,(%a0)+                      | byte 52: its low byte
        move.w  -0x44(%a5),%d0
        move.b  %d0,(%a0)+                      | byte 53
        move.b  -0x42(%a5),(%a0)+               | bytes 54-56
        move.b  -0x41(%a5),(%a0)+
at_00E498:
        move.b  -0x40(%a5),(%a0)+
        move.w  -0x46(%a5),%d0
at_00E4A0:
        move.b  %d0,(%a0)+                      | byte 57
        move.b  -0x2955(%a5),(%a0)+             | bytes 58 and 59: over the game globals' base
        move.b  -0x2954(%a5),(%a0)+
        move.b  #0x84,%d0                       | byte 60: $84 for $84 or $27, else 0
        cmpi.b  #0x84,-0x2953(%a5)
        beq.w   at_00E4C4
        cmpi.b  #0x27,-0x2953(%a5)
at_00E4BE:
        beq.w   at_00E4C4
        moveq   #0,%d0
at_00E4C4:
        move.b  %d0,(%a0)+                      | into card_choice's byte
        lea     -0x3a(%a5),%a0
        jsr     0x1534.l                        | card_service_call
at_00E4D0:
        tst.b   %d0
        beq.w   at_00E4D8
        rts                                     | the card's answer
at_00E4D8:
        moveq   #-1,%d0                         | done
        rts
|@ chosen 00E4D0 12 : the answer tested again, and a word branch over an RTS

at_00E4DC:                                      | card_access_with_prompt
        bsr.w   0xe544                          | run_card_prompt
at_00E4E0:
        bne.w   at_00E4E6
        rts
|@ chosen 00E4E0 6 : a word branch over an RTS for the early return
at_00E4E6:
        cmpi.b  #0xff,%d0
        beq.s   at_00E4F0                       | skips the RTS and the NOP
        rts
at_00E4EE:
        nop
at_00E4F0:
        lea     -0x26(%a5),%a0                  | record byte 20
        move.l  (%a0)+,-0x29ce(%a5)             | stage_sequence
        move.l  (%a0)+,-0x29ca(%a5)
        move.l  (%a0)+,-0x29c6(%a5)
at_00E500:
        move.l  (%a0)+,-0x29c2(%a5)
at_00E504:
        move.l  (%a0)+,-0x29be(%a5)
|@ inside 00E506 00E504
|@ decode 00E506 "ADD.W D2,D3"
        move.l  (%a0)+,-0x29ba(%a5)
        move.l  (%a0)+,-0x29b6(%a5)
        move.l  (%a0)+,-0x29b2(%a5)
        moveq   #0,%d0
        move.b  (%a0)+,%d0                      | byte 52, zero-extended
        move.w  %d0,-0x29d6(%a5)                | flow_progress
        move.b  (%a0)+,%d0
        move.w  %d0,-0x44(%a5)
        move.b  (%a0)+,-0x42(%a5)
        move.b  (%a0)+,-0x41(%a5)
        move.b  (%a0)+,-0x40(%a5)
        move.b  (%a0)+,%d0
        move.w  %d0,-0x46(%a5)
        move.b  (%a0)+,-0x2955(%a5)
        move.b  (%a0)+,-0x2954(%a5)
        move.b  (%a0)+,-0x2953(%a5)             | card_choice's byte, as it is now
        moveq   #-1,%d0
        rts
at_00E544:                                      | run_card_prompt follows
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E43E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E4AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E4B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E4BA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E4E8 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 00E43C 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen 00E4E6 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
