| Initialisation records and message-number tables of scene 36, which are also entered as code:
| the records at $026960 to $02697C run ORIs and word rewrites into the JSR to
| init_object_from_record of the first pose (whose LEA is taken as an immediate); those at $026A28
| and $026A36 and the tables at $026A44 and $026A4E run into a BMI.S to $026AC5 or on into
| scene_37_setup. The bytes are the records' and tables' own.

        .section .at_02695E,"ax"
        .word   0x0080, 0x0011, 0x0092          | ori.l #$00110092,d0 |=
        .word   0x0040, 0x0040                  | ori.w #$0040,d0 |=
        .word   0x0000, 0x0010                  | ori.b #$10,d0 |=
        .word   0x0080, 0x0011, 0x0070          | ori.l #$00110070,d0 |=
at_026972:                                      | tail 1
        .word   0x3150, 0x0000                  | move.w (a0),0(a0) |=
        .word   0x0000, 0x00ff                  | ori.b #$ff,d0 |=
        .word   0x0080, 0x0011, 0x0070          | ori.l #$00110070,d0 |=
at_026980:                                      | tail 2
        .word   0x3150, 0x0000                  | move.w (a0),0(a0) |=
        .word   0x0000, 0x00ff                  | ori.b #$ff,d0 |=
        .word   0x0080, 0x41fa, 0x009c          | ori.l #$41fa009c,d0: the first pose's LEA |=

        .section .at_026A28,"ax"
        .word   0x0011, 0x0090                  | ori.b #$90,(a1) |=
        .word   0x3150, 0x0000                  | move.w (a0),0(a0) |=
        .word   0x0000, 0x00ff                  | ori.b #$ff,d0 |=
        .word   0x0080, 0x0011, 0x0120          | ori.l #$00110120,d0 |=
at_026A3A:                                      | tail 3
        .word   0x3150, 0x0000                  | move.w (a0),0(a0) |=
        .word   0x0000, 0x00ff                  | ori.b #$ff,d0 |=
        .word   0x0080, 0x0b17, 0x232f          | ori.l #$0b17232f,d0 |=
        .word   0x3b47, 0x535f                  | move.w d7,$535f(a5) |=
at_026A4C:                                      | tail 4
        .word   0x6b77                          | bmi.s $026ac5 |=
at_026A4E:                                      | tail 5
        .word   0x0309, 0x0d11                  | movep.w $0d11(a1),d1 |=
        .word   0x1519                          | move.b (a1)+,-(a2) |=
        .word   0x1d1f                          | move.b (a7)+,-(a6) |=
        .word   0x2327                          | move.l -(a7),-(a1) |=
|@ decode 02695E "ORI.L #$00110092,D0"
|@ decode 026960 "ORI.B #$92,(A1)"
|@ inside 026960 02695E
|@ decode 026964 "ORI.W #$0040,D0"
|@ decode 026968 "ORI.B #$10,D0"
|@ decode 02696C "ORI.L #$00110070,D0"
|@ decode 02696E "ORI.B #$70,(A1)"
|@ inside 02696E 02696C
|@ decode 026972 "MOVE.W (A0),$0(A0)"
|@ decode 026976 "ORI.B #$FF,D0"
|@ decode 02697A "ORI.L #$00110070,D0"
|@ decode 02697C "ORI.B #$70,(A1)"
|@ decode 026980 "MOVE.W (A0),$0(A0)"
|@ decode 026984 "ORI.B #$FF,D0"
|@ decode 026988 "ORI.L #$41FA009C,D0"
|@ decode 02698A "LEA $9C(PC),A0"
|@ decode 026A28 "ORI.B #$90,(A1)"
|@ decode 026A2C "MOVE.W (A0),$0(A0)"
|@ decode 026A30 "ORI.B #$FF,D0"
|@ decode 026A34 "ORI.L #$00110120,D0"
|@ decode 026A36 "ORI.B #$20,(A1)"
|@ decode 026A3A "MOVE.W (A0),$0(A0)"
|@ decode 026A3E "ORI.B #$FF,D0"
|@ decode 026A42 "ORI.L #$0B17232F,D0"
|@ decode 026A44 "BTST D5,(A7)"
|@ decode 026A46 "MOVE.L $3B47(A7),-(A1)"
|@ decode 026A4A "SUBQ.W #1,(A7)+"
|@ decode 026A48 "MOVE.W D7,$535F(A5)"
|@ decode 026A4C "BMI.S $026AC5"
|@ decode 026A4E "MOVEP.W $D11(A1),D1"
|@ decode 026A52 "MOVE.B (A1)+,-(A2)"
|@ decode 026A54 "MOVE.B (A7)+,-(A6)"
|@ decode 026A56 "MOVE.L -(A7),-(A1)"
|@ chosen 02696A 1 ignored : the unused high byte of an ORI.B immediate
|@ chosen 026978 1 ignored : the unused high byte of an ORI.B immediate
|@ chosen 026986 1 ignored : the unused high byte of an ORI.B immediate
|@ chosen 026A2A 1 ignored : the unused high byte of an ORI.B immediate
|@ chosen 026A32 1 ignored : the unused high byte of an ORI.B immediate
|@ chosen 026A40 1 ignored : the unused high byte of an ORI.B immediate
|@ words 02695E 0080 0011 0092 0040 0040 0000 0010 0080 0011 0070 3150 0000 0000 00FF 0080 0011 0070 3150
|@ words 026982 0000 0000 00FF 0080 41FA 009C
|@ words 026A28 0011 0090 3150 0000 0000 00FF 0080 0011 0120 3150 0000 0000 00FF 0080 0B17 232F 3B47 535F
|@ words 026A4C 6B77 0309 0D11 1519 1D1F 2327
