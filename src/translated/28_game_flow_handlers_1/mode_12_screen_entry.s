| The steps into game mode 12: the text-layer screen state ($FA late in a one-side run), the
| sprite control block and the palette slots cleared, the phase and fighter-type words cleared,
| and the match preparation as the next handler.

        .section .at_00C81C,"ax"
at_00C81C:                                      | enter_mode_12_screen
        move.w  #12,-0x3e30(%a5)                | game_mode
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: both sides
        beq.w   at_00C842
        cmpi.b  #13,-0x29d6(%a5)                | the high byte of flow_progress, signed
        blt.w   at_00C842
        move.b  #0xfa,-0x3e27(%a5)
at_00C842:
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        jsr     0x2170(%pc)                     | fill_sprite_control_8001 ($00E9BA)
at_00C84C:
        jsr     0x72f84.l                       | clear_palette_slots
at_00C852:
        clr.b   -0x2986(%a5)                    | scene_phase
        clr.w   -0x299e(%a5)                    | opponent_fighter_type
        clr.w   -0x299c(%a5)                    | player_fighter_type
        move.l  #0x0000c896,(%a4)               | game-flow handler: the match preparation
        rts
|@ words 00C81C 3B7C 000C C1D0 1B7C 00FB C1D9
|@ decode 00C828 "CMPI.W #$0003,-$3E2A(A5)" 16
|@ decode 00C82E "BEQ.W $00C842"
|@ decode 00C832 "CMPI.B #$0D,-$29D6(A5)" 16
|@ decode 00C838 "BLT.W $00C842"
|@ decode 00C83C "MOVE.B #$FA,-$3E27(A5)" 16
|@ decode 00C848 "JSR $2170(PC)" 18
|@ chosen 00C848 4 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C84C "JSR $72F84.L" 20
|@ decode 00C852 "CLR.B -$2986(A5)" 16
|@ decode 00C85E "MOVE.L #$0000C896,(A4)" 20
|@ path 00C81C t to exit = 92 6
|@ path 00C81C n t to exit = 120 8
|@ path 00C81C n n to exit = 138 9
|@ path 00C842 to exit = 34 2
|@ path 00C84C to exit = 20 1
|@ path 00C852 to exit = 84 5
| The displacement word of the game_mode store taken as MULS.W (A0),D0, then from the state store.
|@ inside 00C820 00C81C
|@ decode 00C820 "MULS (A0),D0" 42
|@ path 00C820 t to exit = 118 6
| The displacement word of the screen_state store taken as MULS.W (A1)+,D0, then the compare.
|@ inside 00C826 00C822
|@ decode 00C826 "MULS (A1)+,D0" 42
|@ path 00C826 t to exit = 102 5

at_00C866:                                      | enter_mode_12_screen_c
        move.w  #12,-0x3e30(%a5)
        move.b  #0xfa,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        jsr     0x2140(%pc)                     | fill_sprite_control_8001 ($00E9BA)
at_00C87C:
        jsr     0x72f84.l                       | clear_palette_slots
at_00C882:
        clr.b   -0x2986(%a5)
        clr.w   -0x299e(%a5)
        clr.w   -0x299c(%a5)
        move.l  #0x0000c896,(%a4)
        rts
|@ decode 00C878 "JSR $2140(PC)" 18
|@ chosen 00C878 4 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C894 "RTS" 16
|@ path 00C866 to exit = 66 4
|@ path 00C87C to exit = 20 1
|@ path 00C882 to exit = 84 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C824 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C834 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C83E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C844 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C86E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C874 1 ignored : the unused high byte of the byte immediate word
