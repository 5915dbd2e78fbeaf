| The second attract screen: game mode 3, scene set 4 started with the game-flow block as its
| parent, then every pass the title line, until the signal word asks for game mode 5 or the
| scene reports -3 (back to the system ROM). The 600 in flow_frame_timer is not counted here.

        .section .at_00B28C,"ax"
at_00B28C:                                      | after the wait of the notice screen's exit
        move.w  #3,-0x3e30(%a5)                 | game_mode
        move.w  #600,-0x50(%a5)                 | flow_frame_timer
        jsr     0x2bdd6.l                       | start_scene_set_4
at_00B29E:
        move.l  #0x0000b2a4,(%a4)               | game-flow handler: the title loop, run at once
at_00B2A4:
        cmpi.w  #0x40,32(%a4)                   | signal: leave for game mode 5?
        beq.w   0xb480                          | mode_5_exit_tail
        bsr.w   0xb3b8                          | draw_title_text
at_00B2B2:
        cmpi.w  #0xfffd,34(%a4)                 | report: back to the system ROM?
        beq.w   at_00B2BE
        rts
at_00B2BE:
        jmp     0xc00444.l                      | sys_return_to_system
|@ decode 00B28C "MOVE.W #$0003,-$3E30(A5)" 16
|@ decode 00B292 "MOVE.W #$0258,-$50(A5)" 16
|@ decode 00B298 "JSR $2BDD6.L" 20
|@ decode 00B29E "MOVE.L #$0000B2A4,(A4)" 20
|@ decode 00B2A4 "CMPI.W #$0040,$20(A4)" 16
|@ words 00B2AA 6700 01D4
|@ decode 00B2AA "BEQ.W $00B480"
|@ cycles 00B2AA 10 t
|@ cycles 00B2AA 12 n
|@ decode 00B2AE "BSR.W $00B3B8" 18
|@ chosen 00B2AE 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00B2B2 "CMPI.W #$FFFD,$22(A4)" 16
|@ decode 00B2B8 "BEQ.W $00B2BE"
|@ cycles 00B2B8 10 t
|@ cycles 00B2B8 12 n
|@ decode 00B2BC "RTS" 16
|@ decode 00B2BE "JMP $C00444.L" 12
|@ path 00B28C to exit = 52 3
|@ path 00B29E t to exit = 128 8
|@ path 00B29E n to exit = 66 4
|@ path 00B2A4 t to exit = 108 7                | the signal: the exit tail up to its first call
|@ path 00B2A4 n to exit = 46 3
|@ path 00B2B2 t to C00444 = 38 3
|@ path 00B2B2 n to exit = 44 3
| The handler store's low word taken as code: ORI.B #$A4,D0, then the loop.
|@ inside 00B2A0 00B29E
|@ decode 00B2A0 "ORI.B #$A4,D0" 8
|@ path 00B2A0 t to exit = 116 8
|@ path 00B2A0 n to exit = 54 4
| The BEQ.W's displacement word taken as code: BSET D0,(A4), then the call.
|@ inside 00B2AC 00B2AA
|@ decode 00B2AC "BSET D0,(A4)" 12
|@ path 00B2AC to exit = 30 2
