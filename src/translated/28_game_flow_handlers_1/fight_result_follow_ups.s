| After a fight result: wait for the caption tasks and the end of the result ($FAD8), then hand
| the game flow to game_mode_dispatch. The $FACE path waits for its caption's report $FFF2,
| then 30 more frames before the second caption.

        .section .at_00CB2E,"ax"
at_00CB2E:                                      | result_caption_step
        move.b  #0xff,-0x76df(%a5)              | $100921
        move.l  #0x0000cb3a,(%a4)               | game-flow handler: result_code_wait_step
at_00CB3A:                                      | result_code_wait_step
        cmpi.w  #0xfad8,34(%a4)                 | the end of the fight's result
        beq.s   at_00CB46
        rts
        nop
at_00CB46:
        clr.w   34(%a4)
        move.l  #0x0000ccb0,(%a4)               | game-flow handler: game_mode_dispatch
        rts
|@ decode 00CB2E "MOVE.B #$FF,-$76DF(A5)" 16
|@ decode 00CB34 "MOVE.L #$0000CB3A,(A4)" 20
|@ decode 00CB3A "CMPI.W #$FAD8,$22(A4)" 16
|@ decode 00CB40 "BEQ.S $00CB46"
|@ decode 00CB44 "NOP" 4
|@ chosen 00CB44 2 : filler between the return and the branch target
|@ decode 00CB46 "CLR.W $22(A4)" 16
|@ decode 00CB4A "MOVE.L #$0000CCB0,(A4)" 20
|@ decode 00CB50 "RTS" 16
|@ path 00CB2E n to exit = 76 5
|@ path 00CB2E t to exit = 114 7
|@ path 00CB3A n to exit = 40 3
|@ path 00CB3A t to exit = 78 5

        .section .at_00CB76,"ax"
at_00CB76:                                      | after creating text_caption_handler_c
        move.l  #0x0000cb7c,(%a4)               | game-flow handler: caption_report_wait_step
at_00CB7C:                                      | caption_report_wait_step
        cmpi.w  #0xfff2,34(%a4)                 | the caption is over
        beq.s   at_00CB88
        rts
        nop
at_00CB88:
        clr.w   34(%a4)
        move.b  #0xff,-0x76df(%a5)              | $100921
        move.w  #30,22(%a4)                     | countdown
        move.l  #0x0000cb9e,(%a4)               | game-flow handler: caption_delay_step
at_00CB9E:                                      | caption_delay_step
        subq.w  #1,22(%a4)
        bcs.s   at_00CBA8                       | counted below 0
        rts
        nop
at_00CBA8:
        lea     0x1a13c.l,%a6                   | text_caption_handler_b
        move.w  #0x6100,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_00CBBA:
        move.b  #0x44,-0x2985(%a5)              | $10567B
        move.l  #0x0000cbc6,(%a4)               | game-flow handler: final_code_wait_step
at_00CBC6:                                      | final_code_wait_step
        cmpi.w  #0xfad8,34(%a4)
        beq.s   at_00CBD2
        rts
        nop
at_00CBD2:
        clr.w   34(%a4)
        move.l  #0x0000ccb0,(%a4)               | game-flow handler: game_mode_dispatch
        rts
|@ decode 00CB76 "MOVE.L #$0000CB7C,(A4)" 20
|@ decode 00CB7C "CMPI.W #$FFF2,$22(A4)" 16
|@ decode 00CB86 "NOP" 4
|@ chosen 00CB86 2 : filler between the return and the branch target
|@ decode 00CB88 "CLR.W $22(A4)" 16
|@ decode 00CB8C "MOVE.B #$FF,-$76DF(A5)" 16
|@ decode 00CB92 "MOVE.W #$001E,$16(A4)" 16
|@ decode 00CB98 "MOVE.L #$0000CB9E,(A4)" 20
|@ decode 00CB9E "SUBQ.W #1,$16(A4)" 16
|@ decode 00CBA2 "BCS.S $00CBA8"
|@ decode 00CBA6 "NOP" 4
|@ chosen 00CBA6 2 : filler between the return and the branch target
|@ decode 00CBA8 "LEA $1A13C.L,A6" 12
|@ decode 00CBB4 "JSR $126E.L" 20
|@ decode 00CBBA "MOVE.B #$44,-$2985(A5)" 16
|@ decode 00CBC0 "MOVE.L #$0000CBC6,(A4)" 20
|@ words 00CBC6 0C6C FAD8 0022 6704
|@ decode 00CBCE "RTS" 16
|@ decode 00CBD0 "NOP" 4
|@ chosen 00CBD0 2 : filler between the return and the branch target
|@ decode 00CBD2 "CLR.W $22(A4)" 16
|@ decode 00CBD6 "MOVE.L #$0000CCB0,(A4)" 20
|@ decode 00CBDC "RTS" 16
|@ path 00CB76 n to exit = 60 4
|@ path 00CB7C n to exit = 40 3
|@ path 00CB7C t n to exit = 134 9
|@ path 00CB9E n to exit = 40 3
|@ path 00CB9E t to exit = 70 6
|@ path 00CBBA n to exit = 76 5
|@ path 00CBC6 n to exit = 40 3
|@ path 00CBC6 t to exit = 78 5
| The compare's displacement and the branch taken as code: ORI.B #$04,-(A2), then the return.
|@ inside 00CBCA 00CBC6
|@ decode 00CBCA "ORI.B #$04,-(A2)" 18
|@ path 00CBCA to exit = 34 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00CB30 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CB8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CBBC 1 ignored : the unused high byte of the byte immediate word
