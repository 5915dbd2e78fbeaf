| Basic object constructors: each is the first handler of a task made by a spawner step. It
| initialises the block from its 14-byte init record, starts one action and installs the
| handler that runs from the next pass on, then returns to the task runner.
| Calls: init_object_from_record $0121C0 (BSR.W, returns 8 bytes after the start),
| set_object_action $00E9DC.

        .section .at_013DE2,"ax"
at_013DE2:                                      | object_constructor_013de2
        lea     0x14280-0x13de4(%pc),%a0
        .word   0x6100, 0xe3d8                  | bsr.w init_object_from_record
at_013DEA:
        move.w  #0x5b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013DFA:
        move.l  #0x13e02,(%a4)                 | handler := signal_release_object_wait
        rts
|@ decode 013DE2 "LEA $49C(PC),A0"
|@ decode 013DE6 "BSR.W $0121C0"
|@ words 013DEA 303C 005B 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 3E02 4E75

        .section .at_01455A,"ax"
at_01455A:                                      | object_constructor_01455a
        lea     0x14648-0x1455c(%pc),%a0
        .word   0x6100, 0xdc60                  | bsr.w init_object_from_record
at_014562:
        move.w  #0x9e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014572:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 01455A "LEA $EC(PC),A0"
|@ decode 01455E "BSR.W $0121C0"
|@ words 014562 303C 009E 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_014664,"ax"
at_014664:                                      | object_constructor_014664
        lea     0x146c4-0x14666(%pc),%a0
        .word   0x6100, 0xdb56                  | bsr.w init_object_from_record
at_01466C:
        move.w  #0x6b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01467C:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 014664 "LEA $5E(PC),A0"
|@ decode 014668 "BSR.W $0121C0"
|@ words 01466C 303C 006B 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_014684,"ax"
at_014684:                                      | object_constructor_014684
        lea     0x146d2-0x14686(%pc),%a0
        .word   0x6100, 0xdb36                  | bsr.w init_object_from_record
at_01468C:
        move.w  #0x6c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01469C:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 014684 "LEA $4C(PC),A0"
|@ decode 014688 "BSR.W $0121C0"
|@ words 01468C 303C 006C 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_0146A4,"ax"
at_0146A4:                                      | object_constructor_0146a4
        lea     0x146e0-0x146a6(%pc),%a0
        .word   0x6100, 0xdb16                  | bsr.w init_object_from_record
at_0146AC:
        move.w  #0x6b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0146BC:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 0146A4 "LEA $3A(PC),A0"
|@ decode 0146A8 "BSR.W $0121C0"
|@ words 0146AC 303C 006B 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_014DD6,"ax"
at_014DD6:                                      | object_constructor_014dd6
        lea     0x15b76-0x14dd8(%pc),%a0
        .word   0x6100, 0xd3e4                  | bsr.w init_object_from_record
at_014DDE:
        move.w  #0x70,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014DEE:
        move.l  #0x14e4e,(%a4)                 | handler := wave_mover_entry_014E4E
        rts
|@ decode 014DD6 "LEA $D9E(PC),A0"
|@ decode 014DDA "BSR.W $0121C0"
|@ words 014DDE 303C 0070 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 4E4E 4E75

|@ decode 014E1A "BSR.W $0121C0"
|@ words 014E1E 303C 0070 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 4E36 4E75

        .section .at_015D94,"ax"
at_015D94:                                      | object_constructor_015d94
        lea     0x15e58-0x15d96(%pc),%a0
        .word   0x6100, 0xc426                  | bsr.w init_object_from_record
at_015D9C:
        move.w  #0x3f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015DAC:
        move.l  #0x15e14,(%a4)                 | handler := the scroll-side placement at $015E14
        rts
|@ decode 015D94 "LEA $C2(PC),A0"
|@ decode 015D98 "BSR.W $0121C0"
|@ words 015D9C 303C 003F 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 5E14 4E75

        .section .at_015DB4,"ax"
at_015DB4:                                      | object_constructor_015db4
        lea     0x15e66-0x15db6(%pc),%a0
        .word   0x6100, 0xc406                  | bsr.w init_object_from_record
at_015DBC:
        move.w  #0x40,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015DCC:
        move.l  #0x15e14,(%a4)                 | handler := the scroll-side placement at $015E14
        rts
|@ decode 015DB4 "LEA $B0(PC),A0"
|@ decode 015DB8 "BSR.W $0121C0"
|@ words 015DBC 303C 0040 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 5E14 4E75

        .section .at_015DD4,"ax"
at_015DD4:                                      | object_constructor_015dd4
        lea     0x15e66-0x15dd6(%pc),%a0
        .word   0x6100, 0xc3e6                  | bsr.w init_object_from_record
at_015DDC:
        move.w  #0x41,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015DEC:
        move.l  #0x15e14,(%a4)                 | handler := the scroll-side placement at $015E14
        rts
|@ decode 015DD4 "LEA $90(PC),A0"
|@ decode 015DD8 "BSR.W $0121C0"
|@ words 015DDC 303C 0041 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 5E14 4E75

        .section .at_015DF4,"ax"
at_015DF4:                                      | object_constructor_015df4
        lea     0x15e66-0x15df6(%pc),%a0
        .word   0x6100, 0xc3c6                  | bsr.w init_object_from_record
at_015DFC:
        move.w  #0x42,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015E0C:
        move.l  #0x15e14,(%a4)                 | handler := the scroll-side placement at $015E14
        rts
|@ decode 015DF4 "LEA $70(PC),A0"
|@ decode 015DF8 "BSR.W $0121C0"
|@ words 015DFC 303C 0042 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 5E14 4E75

        .section .at_015F24,"ax"
at_015F24:                                      | object_constructor_015f24
        lea     0x16512-0x15f26(%pc),%a0
        .word   0x6100, 0xc296                  | bsr.w init_object_from_record
at_015F2C:
        move.w  #0x15,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015F3C:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 015F24 "LEA $5EC(PC),A0"
|@ decode 015F28 "BSR.W $0121C0"
|@ words 015F2C 303C 0015 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_015F44,"ax"
at_015F44:                                      | object_constructor_015f44
        lea     0x16520-0x15f46(%pc),%a0
        .word   0x6100, 0xc276                  | bsr.w init_object_from_record
at_015F4C:
        move.w  #0x16,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015F5C:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 015F44 "LEA $5DA(PC),A0"
|@ decode 015F48 "BSR.W $0121C0"
|@ words 015F4C 303C 0016 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_015F64,"ax"
at_015F64:                                      | object_constructor_015f64
        lea     0x1652e-0x15f66(%pc),%a0
        .word   0x6100, 0xc256                  | bsr.w init_object_from_record
at_015F6C:
        move.w  #0xd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015F7C:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 015F64 "LEA $5C8(PC),A0"
|@ decode 015F68 "BSR.W $0121C0"
|@ words 015F6C 303C 000D 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_015F84,"ax"
at_015F84:                                      | object_constructor_015f84
        lea     0x1653c-0x15f86(%pc),%a0
        .word   0x6100, 0xc236                  | bsr.w init_object_from_record
at_015F8C:
        move.w  #0xe,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015F9C:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 015F84 "LEA $5B6(PC),A0"
|@ decode 015F88 "BSR.W $0121C0"
|@ words 015F8C 303C 000E 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_015FA4,"ax"
at_015FA4:                                      | object_constructor_015fa4
        lea     0x1654a-0x15fa6(%pc),%a0
        .word   0x6100, 0xc216                  | bsr.w init_object_from_record
at_015FAC:
        move.w  #0xd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015FBC:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 015FA4 "LEA $5A4(PC),A0"
|@ decode 015FA8 "BSR.W $0121C0"
|@ words 015FAC 303C 000D 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_015FC4,"ax"
at_015FC4:                                      | object_constructor_015fc4
        lea     0x16558-0x15fc6(%pc),%a0
        .word   0x6100, 0xc1f6                  | bsr.w init_object_from_record
at_015FCC:
        move.w  #0xe,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015FDC:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 015FC4 "LEA $592(PC),A0"
|@ decode 015FC8 "BSR.W $0121C0"
|@ words 015FCC 303C 000E 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_016180,"ax"
at_016180:                                      | object_constructor_016180
        lea     0x1659e-0x16182(%pc),%a0
        .word   0x6100, 0xc03a                  | bsr.w init_object_from_record
at_016188:
        move.w  #0x14,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016198:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 016180 "LEA $41C(PC),A0"
|@ decode 016184 "BSR.W $0121C0"
|@ words 016188 303C 0014 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_0161A0,"ax"
at_0161A0:                                      | object_constructor_0161a0
        lea     0x165ac-0x161a2(%pc),%a0
        .word   0x6100, 0xc01a                  | bsr.w init_object_from_record
at_0161A8:
        move.w  #0x14,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0161B8:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 0161A0 "LEA $40A(PC),A0"
|@ decode 0161A4 "BSR.W $0121C0"
|@ words 0161A8 303C 0014 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75

        .section .at_016D14,"ax"
at_016D14:                                      | object_constructor_016d14
        lea     0x1752a-0x16d16(%pc),%a0
        .word   0x6100, 0xb4a6                  | bsr.w init_object_from_record
at_016D1C:
        move.w  #0x2f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016D2C:
        move.l  #0x16d34,(%a4)                 | handler := animate_and_display_handler_016D34
        rts
|@ decode 016D14 "LEA $814(PC),A0"
|@ decode 016D18 "BSR.W $0121C0"
|@ words 016D1C 303C 002F 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 6D34 4E75

        .section .at_017562,"ax"
at_017562:                                      | object_constructor_017562
        lea     0x17582-0x17564(%pc),%a0
        .word   0x6100, 0xac58                  | bsr.w init_object_from_record
at_01756A:
        move.w  #0x66,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01757A:
        move.l  #0x17900,(%a4)                 | handler := animate_and_display_handler
        rts
|@ decode 017562 "LEA $1E(PC),A0"
|@ decode 017566 "BSR.W $0121C0"
|@ words 01756A 303C 0066 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7900 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013DF0 1 ignored : the unused high byte of the bit number word
|@ chosen 014568 1 ignored : the unused high byte of the bit number word
|@ chosen 014672 1 ignored : the unused high byte of the bit number word
|@ chosen 014692 1 ignored : the unused high byte of the bit number word
|@ chosen 0146B2 1 ignored : the unused high byte of the bit number word
|@ chosen 014DE4 1 ignored : the unused high byte of the bit number word
|@ chosen 015DA2 1 ignored : the unused high byte of the bit number word
|@ chosen 015DC2 1 ignored : the unused high byte of the bit number word
|@ chosen 015DE2 1 ignored : the unused high byte of the bit number word
|@ chosen 015E02 1 ignored : the unused high byte of the bit number word
|@ chosen 015F32 1 ignored : the unused high byte of the bit number word
|@ chosen 015F52 1 ignored : the unused high byte of the bit number word
|@ chosen 015F72 1 ignored : the unused high byte of the bit number word
|@ chosen 015F92 1 ignored : the unused high byte of the bit number word
|@ chosen 015FB2 1 ignored : the unused high byte of the bit number word
|@ chosen 015FD2 1 ignored : the unused high byte of the bit number word
|@ chosen 01618E 1 ignored : the unused high byte of the bit number word
|@ chosen 0161AE 1 ignored : the unused high byte of the bit number word
|@ chosen 016D22 1 ignored : the unused high byte of the bit number word
|@ chosen 017570 1 ignored : the unused high byte of the bit number word
