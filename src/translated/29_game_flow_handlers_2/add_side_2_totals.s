| Adds side 2's match counters to its running totals, like add_side_1_totals; the third
| counter at $10566A is shared by both sides.

        .section .at_00D33A,"ax"
at_00D33A:
        moveq   #0,%d0                          | the source byte widened to a long
        add.b   %d0,%d0                         | X := 0 for the decimal add
        move.b  -0x2999(%a5),%d0              | $105667
        move.b  -0x2990(%a5),%d1              | $105670
        abcd    %d0,%d1
        bcc.w   at_00D350
        move.b  #0x99,%d1                       | saturate at 99
at_00D350:
        move.b  %d1,-0x2990(%a5)
|@ decode 00D33A "MOVEQ #0,D0" 4
|@ decode 00D33C "ADD.B D0,D0" 4
|@ chosen 00D33A 4 : MOVEQ then ADD.B clears D0 and X in two short instructions
|@ decode 00D33E "MOVE.B -$2999(A5),D0" 12
|@ decode 00D342 "MOVE.B -$2990(A5),D1" 12
|@ decode 00D346 "ABCD D0,D1" 6
|@ decode 00D348 "BCC.W $00D350"
|@ cycles 00D348 10 t
|@ cycles 00D348 12 n
|@ decode 00D34C "MOVE.B #$99,D1" 8
|@ decode 00D350 "MOVE.B D1,-$2990(A5)" 12
|@ path 00D33A t to 00D354 = 60 7
|@ path 00D33A n to 00D354 = 70 8
at_00D354:
        moveq   #0,%d0                          | the source byte widened to a long
        add.b   %d0,%d0                         | X := 0 for the decimal add
        move.b  -0x2997(%a5),%d0              | $105669
        move.b  -0x298f(%a5),%d1              | $105671
        abcd    %d0,%d1
        bcc.w   at_00D36A
        move.b  #0x99,%d1                       | saturate at 99
at_00D36A:
        move.b  %d1,-0x298f(%a5)
|@ decode 00D354 "MOVEQ #0,D0" 4
|@ decode 00D356 "ADD.B D0,D0" 4
|@ chosen 00D354 4 : MOVEQ then ADD.B clears D0 and X in two short instructions
|@ decode 00D358 "MOVE.B -$2997(A5),D0" 12
|@ decode 00D35C "MOVE.B -$298f(A5),D1" 12
|@ decode 00D360 "ABCD D0,D1" 6
|@ decode 00D362 "BCC.W $00D36A"
|@ cycles 00D362 10 t
|@ cycles 00D362 12 n
|@ decode 00D366 "MOVE.B #$99,D1" 8
|@ decode 00D36A "MOVE.B D1,-$298f(A5)" 12
|@ path 00D354 t to 00D36E = 60 7
|@ path 00D354 n to 00D36E = 70 8
at_00D36E:
        moveq   #0,%d0                          | the source byte widened to a long
        add.b   %d0,%d0                         | X := 0 for the decimal add
        move.b  -0x2996(%a5),%d0              | $10566A
        move.b  -0x298e(%a5),%d1              | $105672
        abcd    %d0,%d1
        bcc.w   at_00D384
        move.b  #0x99,%d1                       | saturate at 99
at_00D384:
        move.b  %d1,-0x298e(%a5)
|@ decode 00D36E "MOVEQ #0,D0" 4
|@ decode 00D370 "ADD.B D0,D0" 4
|@ chosen 00D36E 4 : MOVEQ then ADD.B clears D0 and X in two short instructions
|@ decode 00D372 "MOVE.B -$2996(A5),D0" 12
|@ decode 00D376 "MOVE.B -$298e(A5),D1" 12
|@ decode 00D37A "ABCD D0,D1" 6
|@ decode 00D37C "BCC.W $00D384"
|@ cycles 00D37C 10 t
|@ cycles 00D37C 12 n
|@ decode 00D380 "MOVE.B #$99,D1" 8
|@ decode 00D384 "MOVE.B D1,-$298e(A5)" 12
|@ path 00D36E t to 00D388 = 60 7
|@ path 00D36E n to 00D388 = 70 8
at_00D388:
        rts
|@ decode 00D388 "RTS" 16
|@ path 00D33A t t t to exit = 196 22

| Entries inside the instructions of the second and third groups.
| The $99 of the second group's saturation taken as ORI.L with the following store's words.
|@ inside 00D368 00D366
|@ decode 00D368 "ORI.L #$1B41D671,(A1)+" 28
|@ path 00D368 t to exit = 104 9
| The third group's source displacement and the following words taken as two ADD.W.
|@ inside 00D374 00D372
|@ decode 00D374 "ADD.W $122D(A2),D3" 12
|@ decode 00D378 "ADD.W $0(A2,A4.W),D3" 14
|@ path 00D374 n to exit = 74 6
|@ path 00D374 t to exit = 64 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D34E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D382 1 ignored : the unused high byte of the byte immediate word
