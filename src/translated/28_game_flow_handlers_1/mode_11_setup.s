| The mode-11 set-up after the mode-10 scenes: game mode 11, flow_selector 1, five progress
| variables cleared, three sound commands and the mode-12 screen as the next handler; with bit 1
| of game_flags_2 the game flow leaves instead and the fighter-type words are set from the sides.

        .section .at_00C6FA,"ax"
at_00C6FA:                                      | after scene 021D36 or scene set 8
        move.w  #11,-0x3e30(%a5)                | game_mode
at_00C700:
        move.w  #1,-0x29d4(%a5)                 | flow_selector
        clr.w   -0x299a(%a5)                    | $105666
        clr.w   -0x2998(%a5)                    | $105668
        clr.w   -0x2982(%a5)                    | $10567E
        clr.b   -0x2996(%a5)                    | $10566A
        clr.w   -0x298c(%a5)                    | $105674
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00C724:
        move.w  #6,%d0
        jsr     0x75302.l
at_00C72E:
        move.w  #7,%d0
        jsr     0x75302.l
at_00C738:
        move.b  #0xff,4(%a5)                    | $108004
        move.l  #0x0000c81c,(%a4)               | game-flow handler: enter_mode_12_screen
        btst    #1,0x6001(%a5)                  | game_flags_2
        bne.w   at_00C7B0
        rts
at_00C750:                                      | after the scene sets 32-34 above progress 12
        move.w  #11,-0x3e30(%a5)
        move.w  #1,-0x29d4(%a5)
        clr.w   -0x299a(%a5)
        clr.w   -0x2998(%a5)
        clr.w   -0x2982(%a5)
at_00C768:
        clr.b   -0x2996(%a5)
        clr.w   -0x298c(%a5)
        cmpi.w  #14,-0x29d6(%a5)                | flow_progress 14: no command 4
        beq.w   at_00C784
        move.w  #4,%d0
        jsr     0x75302.l
at_00C784:
        move.w  #6,%d0
        jsr     0x75302.l
at_00C78E:
        move.w  #7,%d0
        jsr     0x75302.l
at_00C798:
        move.b  #0xf9,4(%a5)
        move.l  #0x0000c866,(%a4)               | game-flow handler: enter_mode_12_screen_c
        btst    #1,0x6001(%a5)
        bne.w   at_00C7B0
        rts
at_00C7B0:                                      | the game flow leaves: fighter types by side
        move.l  #0x0000d1f2,(%a4)               | leave_to_game_flow_end
at_00C7B6:
        cmpi.w  #5,-0x29d6(%a5)
        bne.w   at_00C7C6
        move.l  #0x0000d156,(%a4)               | clear_score_timer_step
at_00C7C6:
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_00C7F6
        move.w  -0x29e4(%a5),-0x299e(%a5)       | opponent := side 1
        move.w  -0x29e2(%a5),-0x299c(%a5)       | player := side 2
        move.b  #1,44(%a4)
        move.b  #1,45(%a4)
        move.b  #1,46(%a4)
        move.w  #0x0200,-0x299a(%a5)
        rts
at_00C7F6:
        move.w  -0x29e2(%a5),-0x299e(%a5)       | opponent := side 2
        move.w  -0x29e4(%a5),-0x299c(%a5)       | player := side 1
at_00C802:
        move.b  #2,44(%a4)
        move.b  #2,45(%a4)
        move.b  #2,46(%a4)
        move.w  #2,-0x299a(%a5)
        rts
|@ decode 00C6FA "MOVE.W #$000B,-$3E30(A5)" 16
|@ decode 00C700 "MOVE.W #$0001,-$29D4(A5)" 16
|@ decode 00C706 "CLR.W -$299A(A5)" 16
|@ decode 00C712 "CLR.B -$2996(A5)" 16
|@ decode 00C716 "CLR.W -$298C(A5)" 16
|@ decode 00C71E "JSR $75302.L" 20
|@ decode 00C738 "MOVE.B #$FF,$4(A5)" 16
|@ decode 00C73E "MOVE.L #$0000C81C,(A4)" 20
|@ decode 00C744 "BTST #1,$6001(A5)" 16
|@ decode 00C74A "BNE.W $00C7B0"
|@ decode 00C74E "RTS" 16
|@ decode 00C770 "CMPI.W #$000E,-$29D6(A5)" 16
|@ decode 00C798 "MOVE.B #$F9,$4(A5)" 16
|@ decode 00C7B0 "MOVE.L #$0000D1F2,(A4)" 20
|@ decode 00C7CC "BNE.W $00C7F6"
|@ decode 00C7D0 "MOVE.W -$29E4(A5),-$299E(A5)" 20
|@ decode 00C7DC "MOVE.B #$01,$2C(A4)" 16
|@ decode 00C7EE "MOVE.W #$0200,-$299A(A5)" 16
|@ decode 00C7F6 "MOVE.W -$29E2(A5),-$299E(A5)" 20
|@ decode 00C81A "RTS" 16
|@ path 00C6FA to exit = 140 9
|@ path 00C700 to exit = 124 8
|@ path 00C724 to exit = 28 2
|@ path 00C72E to exit = 28 2
|@ path 00C738 n to exit = 80 5
|@ path 00C738 t t t to exit = 254 16
|@ path 00C750 n to exit = 168 11
|@ path 00C750 t to exit = 166 11
|@ path 00C768 n to exit = 88 6
|@ path 00C784 to exit = 28 2
|@ path 00C78E to exit = 28 2
|@ path 00C798 n to exit = 80 5
|@ path 00C7B6 n n to exit = 196 12
|@ path 00C802 to exit = 80 5
| The address long of the first sound call taken as code: ORI.B #$02,D7, then command 6.
|@ inside 00C720 00C71E
|@ decode 00C720 "ORI.B #$02,D7" 8
|@ path 00C720 to exit = 36 3
| The displacement of the BNE.W and the RTS taken as code: ORI.W #$4E75,-(A4), then step 4.
|@ inside 00C74C 00C74A
|@ decode 00C74C "ORI.W #$4E75,-(A4)" 18
|@ path 00C74C n to exit = 186 12
| The displacement of the side test's BNE.W and the first store: ORI.B #$6D,-10724(A0) and
| ADD.W -(A2),D3, then the player's store.
|@ inside 00C7CE 00C7CC
|@ decode 00C7CE "ORI.B #$6D,-$29E4(A0)" 20
|@ decode 00C7D4 "ADD.W -(A2),D3" 10
|@ path 00C7CE to exit = 130 8
| The last word of the crossed opponent store taken as ADD.W -(A4),D3, then the byte stores.
|@ inside 00C800 00C7FC
|@ decode 00C800 "ADD.W -(A4),D3" 10
|@ path 00C800 to exit = 90 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C73A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C746 1 ignored : the unused high byte of the bit number word
|@ chosen 00C79A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C7A6 1 ignored : the unused high byte of the bit number word
|@ chosen 00C7DE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C7E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C7EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C804 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C80A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C810 1 ignored : the unused high byte of the byte immediate word
