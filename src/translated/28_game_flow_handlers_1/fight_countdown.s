| The fight's countdown and result wait, three handlers that fall into each other: wait for the
| text layer, load the delay (60 frames, 120 for selector 1 on stage 8), count it down, then wait
| for a result code from the fighters and start its caption task. The close signal $0084 leaves
| each of them through the shared closing steps of game mode 17.

        .section .at_00CA5E,"ax"
at_00CA5E:                                      | fight_countdown_step
        cmpi.w  #0x84,32(%a4)                   | close signal
        beq.w   0xdca4                          | the shared closing steps of game mode 17
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)                    | screen_state: the transition over?
        beq.s   at_00CA78
        rts
        nop
at_00CA78:
        move.w  #60,-0x50(%a5)                  | $107FB0: the delay in frames
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
        bne.w   at_00CA98
        cmpi.w  #8,-0x29da(%a5)                 | stage_number
        bne.w   at_00CA98
        move.w  #120,-0x50(%a5)
at_00CA98:
        bset    #7,-0x76e0(%a5)                 | play_side_flags
        move.l  #0x0000caa4,(%a4)               | game-flow handler: fight_delay_step
at_00CAA4:                                      | fight_delay_step
        cmpi.w  #0x84,32(%a4)
        beq.w   0xdca4
        subq.w  #1,-0x50(%a5)
at_00CAB2:
        bcs.s   at_00CAB8                       | counted below 0
        rts
        nop
at_00CAB8:
        move.b  #0x33,-0x2986(%a5)              | scene_phase
        move.l  #0x0000cac4,(%a4)               | game-flow handler: fight_result_wait_step
at_00CAC4:                                      | fight_result_wait_step
        cmpi.w  #0x84,32(%a4)
at_00CACA:
        beq.w   0xdca4
        cmpi.w  #0xfaec,34(%a4)
        beq.w   at_00CB08
        cmpi.w  #0xfae2,34(%a4)
        beq.w   at_00CAEE
        cmpi.w  #0xface,34(%a4)
        beq.w   at_00CB52
        rts
at_00CAEE:                                      | code $FAE2: no fighter types
        move.w  #-1,-0x299e(%a5)                | opponent_fighter_type
        move.w  #-1,-0x299c(%a5)                | player_fighter_type
        clr.b   44(%a4)
        clr.b   45(%a4)
        move.b  #3,46(%a4)
at_00CB08:                                      | codes $FAEC and $FAE2: the result caption
        lea     0x1a13c.l,%a6                   | text_caption_handler_b
        move.w  #0x6100,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_00CB1A:
        move.b  #0x77,-0x2986(%a5)              | scene_phase
        move.w  #14,-0x3e30(%a5)                | game_mode
        move.l  #0x0000cb2e,(%a4)               | game-flow handler: result_caption_step
        rts
|@ decode 00CA5E "CMPI.W #$0084,$20(A4)" 16
|@ decode 00CA64 "BEQ.W $00DCA4"
|@ decode 00CA68 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00CA6E "TST.B -$3E27(A5)" 12
|@ decode 00CA76 "NOP" 4
|@ chosen 00CA76 2 : filler between the return and the branch target
|@ decode 00CA78 "MOVE.W #$003C,-$50(A5)" 16
|@ decode 00CA7E "CMPI.W #$0001,-$29D4(A5)" 16
|@ decode 00CA88 "CMPI.W #$0008,-$29DA(A5)" 16
|@ decode 00CA98 "BSET #7,-$76E0(A5)" 20
|@ decode 00CA9E "MOVE.L #$0000CAA4,(A4)" 20
|@ decode 00CAAE "SUBQ.W #1,-$50(A5)" 16
|@ decode 00CAB2 "BCS.S $00CAB8"
|@ decode 00CAB6 "NOP" 4
|@ chosen 00CAB6 2 : filler between the return and the branch target
|@ decode 00CAB8 "MOVE.B #$33,-$2986(A5)" 16
|@ decode 00CACA "BEQ.W $00DCA4"
|@ decode 00CACE "CMPI.W #$FAEC,$22(A4)" 16
|@ decode 00CAE8 "BEQ.W $00CB52"
|@ decode 00CAEC "RTS" 16
|@ decode 00CAEE "MOVE.W #$FFFF,-$299E(A5)" 16
|@ decode 00CB02 "MOVE.B #$03,$2E(A4)" 16
|@ decode 00CB08 "LEA $1A13C.L,A6" 12
|@ decode 00CB0E "MOVE.W #$6100,D7" 8
|@ decode 00CB14 "JSR $126E.L" 20
|@ decode 00CB1A "MOVE.B #$77,-$2986(A5)" 16
|@ decode 00CB20 "MOVE.W #$000E,-$3E30(A5)" 16
|@ decode 00CB26 "MOVE.L #$0000CB2E,(A4)" 20
|@ decode 00CB2C "RTS" 16
|@ path 00CA5E n n to exit = 80 6
|@ path 00CA5E n t t n n to exit = 216 15
|@ path 00CAA4 n t n n n n to exit = 218 15
|@ path 00CAB2 n to exit = 24 2
|@ path 00CAC4 n t to exit = 98 8
|@ path 00CAC4 n n t to exit = 206 15
|@ path 00CAC4 n n n t to exit = 202 15
|@ path 00CACA n n n n to exit = 112 8
|@ path 00CB1A to exit = 68 4
| The low word of the handler store taken as ORI.B #$2E,D0, then the return.
|@ inside 00CB28 00CB26
|@ decode 00CB28 "ORI.B #$2E,D0" 8
|@ path 00CB28 to exit = 24 2

        .section .at_00CB52,"ax"
at_00CB52:                                      | code $FACE: the text caption, reporting back
        move.b  #0x66,-0x2986(%a5)              | scene_phase
        move.w  #14,-0x3e30(%a5)                | game_mode
at_00CB5E:
        move.b  #0x38,-0x2985(%a5)              | $10567B
        lea     0x1a0d8.l,%a6                   | text_caption_handler_c
        move.w  #0x6000,%d7
        move.l  %a4,%d6                         | the game flow is its parent
        jsr     0x126e.l                        | create_task
|@ decode 00CB52 "MOVE.B #$66,-$2986(A5)" 16
|@ decode 00CB5E "MOVE.B #$38,-$2985(A5)" 16
|@ decode 00CB64 "LEA $1A0D8.L,A6" 12
|@ decode 00CB6E "MOVE.L A4,D6" 4
|@ decode 00CB70 "JSR $126E.L" 20
|@ path 00CB5E to exit = 60 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00CA6A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CA9A 1 ignored : the unused high byte of the bit number word
|@ chosen 00CABA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CB04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CB1C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CB54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CB60 1 ignored : the unused high byte of the byte immediate word
