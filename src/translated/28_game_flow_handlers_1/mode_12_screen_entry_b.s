| The step into game mode 12 after the wait of the game flow's end: screen state $FB, the
| palette slots cleared (the sprite control block stays), then the prepared match at $00C92A.

        .section .at_00C8FE,"ax"
at_00C8FE:                                      | enter_mode_12_screen_b
        move.w  #12,-0x3e30(%a5)
at_00C904:
        move.b  #0xfb,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        jsr     0x72f84.l                       | clear_palette_slots
at_00C916:
        clr.b   -0x2986(%a5)
        clr.w   -0x299e(%a5)
        clr.w   -0x299c(%a5)
        move.l  #0x0000c92a,(%a4)
        rts
|@ decode 00C8FE "MOVE.W #$000C,-$3E30(A5)" 16
|@ decode 00C904 "MOVE.B #$FB,-$3E27(A5)" 16
|@ decode 00C910 "JSR $72F84.L" 20
|@ decode 00C922 "MOVE.L #$0000C92A,(A4)" 20
|@ decode 00C928 "RTS" 16
|@ path 00C8FE to exit = 68 4
|@ path 00C904 to exit = 52 3
|@ path 00C916 to exit = 84 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C906 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C90C 1 ignored : the unused high byte of the byte immediate word
