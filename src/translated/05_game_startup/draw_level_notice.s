| draw_level_notice: in arcade operation, outside the screens that draw their own texts and
| unless the system's setting at $10FD91 hides it, queues every pass the level label with the
| digit of level_setting + 1. Level setting 8 has no digit: its own text is queued instead, in
| home and arcade operation alike and whatever the screen.
| A5 = $108000; level_setting is the word $10E04C.

        .section .at_009E44,"ax"
at_009E44:                                      | draw_level_notice
        cmpi.w  #8,0x604c(%a5)                  | level_setting
        beq.w   at_009EB8
|@ words 009E44 0C6D 0008 604C 6700 006C
|@ decode 009E44 "CMPI.W #$0008,$604C(A5)"
        tst.b   0x7d82(%a5)                     | arcade_mode
        beq.w   at_009EB6
        tst.b   -0x3e27(%a5)                    | screen_state
        bne.w   at_009EB6
        tst.b   0x10fd91.l                      | game_settings: notice off
        bne.w   at_009EB6
        cmpi.w  #21,-0x3e30(%a5)                | game_mode
        beq.w   at_009EB6
        cmpi.w  #22,-0x3e30(%a5)
        beq.w   at_009EB6
|@ words 009E4E 4A2D 7D82 6700 0062 4A2D C1D9 6600 005A 4A39 0010 FD91 6600 0050
|@ words 009E68 0C6D 0015 C1D0 6700 0046 0C6D 0016 C1D0 6700 003C
|@ decode 009E5E "TST.B $10FD91.L"
|@ decode 009E78 "BEQ.W $009EB6"
        move.w  0x604c(%a5),%d0                 | level_setting 0-7 shows as 1-8
        addq.w  #1,%d0
        lea     0xa692-0x9e84(%pc),%a0          | $00A692: the character row, one per value
        adda.w  %d0,%a0
        move.w  #0x0e00,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x72dd,%d3
        jsr     0x1686.l                        | queue_text
|@ words 009E7C 302D 604C 5240 41FA 080E D0C0 303C 0E00 323C 0000 343C 0000 363C 72DD
|@ words 009E98 4EB9 0000 1686
|@ decode 009E82 "LEA $80E(PC),A0"
|@ decode 009E98 "JSR $1686.L"
at_009E9E:                                      | the label
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x723d,%d3
        lea     0xa6b8-0x9eac(%pc),%a0          | $00A6B8: the label
|@ words 009E9E 323C 0004 343C 0000 363C 723D 41FA 080C
|@ decode 009EAA "LEA $80C(PC),A0"
at_009EAE:                                      | level_notice_label_call
        nop                                     | NOP chosen: any word that touches nothing fits
        jsr     0x16b6.l                        | queue_text_block (D0 as it is)
|@ words 009EAE 4E71 4EB9 0000 16B6
|@ chosen 009EAE 2 : a two-byte instruction that touches no register and no flag
|@ decode 009EAE "NOP"
|@ decode 009EB0 "JSR $16B6.L"
at_009EB6:
        rts
|@ words 009EB6 4E75
at_009EB8:                                      | level setting 8: its own text
        nop
        move.w  #0x6f00,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x723d,%d3
        lea     0xa6b1-0x9ecc(%pc),%a0          | $00A6B1: the text for setting 8
        jsr     0x1686.l                        | queue_text
|@ words 009EB8 4E71 303C 6F00 323C 0005 343C 0000 363C 723D 41FA 07E5 4EB9 0000 1686
|@ chosen 009EB8 2 : the same kind of two-byte no-operation as at $009EAE
|@ decode 009ECA "LEA $7E5(PC),A0"
|@ decode 009ECE "JSR $1686.L"
at_009ED4:
        rts
|@ words 009ED4 4E75
