| First handlers of the matchup screen's figures: the centre figure (child 2), the two side
| figures (children 3 and 4) and the two side extras (children 5 and 6). Each runs once: its init
| record, the side's flag byte into the display byte +112 (side objects), an action (fixed, the
| side's fighter number + 27, or a word of the table at $020D04 by fighter number), bit 6 of
| object_flags, set_object_action, then display_only_handler ($021088) from the next pass on. An
| extra whose table word is 0 stores remove_task ($001326) instead and is never drawn.
| Globals (from A5 = $108000): fighter_flags_init_1 $105624, fighter_flags_init_2 $105625,
| fighter_number_1 $10561C, fighter_number_2 $10561E.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC.

        .section .at_020C4A,"ax"
at_020C4A:                                      | centre_figure_constructor
        lea     0x20c6c-0x20c4c(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_020C54:
        move.w  #0x46,%d0
        bset    #6,127(%a4)                     | object_flags: action start
        jsr     0xe9dc.l                        | set_object_action
at_020C64:
        move.l  #0x21088,(%a4)                  | display_only_handler
        rts
| The centre figure's record: type $0011, X 160, Y 184, height 0, display attribute 0,
| scale $00FE, display flags 0, facing $80.
at_020C6C:
        .word   0x0011, 0x00a0, 0x00b8, 0x0000, 0x0000, 0x00fe, 0x0080
at_020C7A:                                      | side_1_figure_constructor
        lea     0x20d5a-0x20c7c(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_020C84:
        move.b  -0x29dc(%a5),112(%a4)           | fighter_flags_init_1
at_020C8A:
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
        addi.w  #27,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020C9E:
        move.l  #0x21088,(%a4)                  | display_only_handler
        rts
at_020CA6:                                      | side_2_figure_constructor
        lea     0x20d68-0x20ca8(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_020CB0:
        move.b  -0x29db(%a5),112(%a4)           | fighter_flags_init_2
at_020CB6:
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
        addi.w  #27,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020CCA:
        move.l  #0x21088,(%a4)                  | display_only_handler
        rts
at_020CD2:                                      | side_1_table_figure_constructor
        lea     0x20d76-0x20cd4(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_020CDC:
        move.b  -0x29dc(%a5),112(%a4)           | fighter_flags_init_1
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
        add.w   %d0,%d0
        move.w  0x1a(%pc,%d0.w),%d0             | the table at $020D04
        .word   0x6700, 0x20d52-0x20cee         | beq.w $020D52: no figure, end the task
at_020CF0:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020CFC:
        move.l  #0x21088,(%a4)                  | display_only_handler
at_020D02:
        rts
| $020D04-$020D1F: the table of 14 action words by fighter number, read from the ROM.

        .section .at_020D20,"ax"
at_020D20:                                      | matchup_extra_2_start
        lea     0x20d84-0x20d22(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_020D2A:
        move.b  -0x29db(%a5),112(%a4)           | fighter_flags_init_2
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
        add.w   %d0,%d0
        move.w  -0x34(%pc,%d0.w),%d0            | the table at $020D04
        beq.w   at_020D52                       | no figure: end the task
at_020D3E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_020D4A:
        move.l  #0x21088,(%a4)                  | display_only_handler
        rts
at_020D52:                                      | shared by both extras
        move.l  #0x1326,(%a4)                   | remove_task
        rts
| $020D5A-$020D91: the init records of the side figures and extras, read from the ROM.

|@ decode 020C4A "LEA $20(PC),A0"
|@ inside 020C50 020C4E
|@ decode 020C50 "ORI.B #$C0,D1"
|@ decode 020C54 "MOVE.W #$46,D0"
|@ decode 020C58 "BSET #6,$7F(A4)"
|@ decode 020C64 "MOVE.L #$21088,(A4)"
|@ decode 020C6C "ORI.B #$A0,(A1)"
|@ decode 020C70 "ORI.L #$0,$FE.W"
|@ decode 020C78 "ORI.L #$41FA00DE,D0"
|@ decode 020C7A "LEA $DE(PC),A0"
|@ decode 020C7E "JSR $0121C0.L"
|@ decode 020C84 "MOVE.B -$29DC(A5),$70(A4)"
|@ decode 020C8A "MOVE.W -$29E4(A5),D0"
|@ decode 020C8E "ADDI.W #$1B,D0"
|@ decode 020CA6 "LEA $C0(PC),A0"
|@ inside 020CAC 020CAA
|@ decode 020CAC "ORI.B #$C0,D1"
|@ decode 020CB0 "MOVE.B -$29DB(A5),$70(A4)"
|@ decode 020CB6 "MOVE.W -$29E2(A5),D0"
|@ decode 020CD2 "LEA $A2(PC),A0"
|@ decode 020CEC "BEQ.W $020D52"
|@ decode 020D02 "RTS"
|@ decode 020D20 "LEA $62(PC),A0"
|@ decode 020D3A "BEQ.W $020D52"
|@ decode 020D52 "MOVE.L #$1326,(A4)"
|@ path 020C4A to exit = 28 2
|@ path 020C54 to exit = 48 3
|@ path 020C64 to exit = 36 2
|@ path 020C7A to exit = 28 2
|@ path 020C84 to exit = 80 5
|@ path 020C8A to exit = 60 4
|@ path 020C9E to exit = 36 2
|@ path 020CA6 to exit = 28 2
|@ path 020CB0 to exit = 80 5
|@ path 020CCA to exit = 36 2
|@ path 020CD2 to exit = 28 2
|@ path 020CDC n to exit = 102 7
|@ path 020CDC t to exit = 96 7
|@ path 020CF0 to exit = 40 2
|@ path 020CFC to exit = 36 2
|@ path 020D02 to exit = 16 1
|@ path 020C50 to exit = 56 4
|@ path 020C6C to exit = 84 4
|@ path 020CAC to exit = 88 6
|@ chosen 020C58 4 : BSET against ORI.B #$40 for bit 6 (same length and time)
|@ chosen 020C92 4 : BSET against ORI.B #$40, as at $020C58
|@ chosen 020CEE 2 : the displacement to the removal, which lies with the side-2 extra
|@ chosen 020CF0 4 : BSET against ORI.B #$40, as at $020C58
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020CC0 1 ignored : the unused high byte of the bit number word
|@ chosen 020D40 1 ignored : the unused high byte of the bit number word
