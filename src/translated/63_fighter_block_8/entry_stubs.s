| The head of fighter block 8: three stubs that play an action record each through
| play_action_then_neutral ($0468DE). The 4-byte records at $0518FE, $051902 and $051906 and
| the words behind them up to $051940 come with the ROM.

        .section .at_0518E0,"ax"
at_0518E0:                                      | fighter8_play_record_1
        .word   0x41fa, 0x001c                  | lea the record(%pc),%a0
|@ decode 0518E0 "LEA $1C(PC),A0"
        jmp     0x468de.l                       | play_action_then_neutral
at_0518EA:                                      | fighter8_play_record_2
        .word   0x41fa, 0x0016                  | lea the record(%pc),%a0
|@ decode 0518EA "LEA $16(PC),A0"
        jmp     0x468de.l
at_0518F4:                                      | fighter8_play_record_3
        .word   0x41fa, 0x0010                  | lea the record(%pc),%a0
|@ decode 0518F4 "LEA $10(PC),A0"
        jmp     0x468de.l

|@ chosen 0518E0 10 : the load of A0 and the JMP as LEA (d16,PC) and JMP (xxx).L, against LEA (xxx).L or MOVEA.L #imm with JMP (d16,PC), which fill the same ten bytes
|@ chosen 0518EA 10 : the same
|@ chosen 0518F4 10 : the same
