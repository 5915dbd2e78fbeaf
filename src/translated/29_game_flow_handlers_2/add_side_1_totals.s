| Adds side 1's match counters to its running totals: three packed-BCD bytes, each saturating
| at 99 (a decimal carry stores $99).

        .section .at_00D2EA,"ax"
at_00D2EA:
        moveq   #0,%d0                          | the source byte widened to a long
        add.b   %d0,%d0                         | X := 0 for the decimal add
        move.b  -0x299a(%a5),%d0              | $105666
        move.b  -0x2994(%a5),%d1              | $10566C
        abcd    %d0,%d1
        bcc.w   at_00D300
        move.b  #0x99,%d1                       | saturate at 99
at_00D300:
        move.b  %d1,-0x2994(%a5)
|@ decode 00D2EA "MOVEQ #0,D0" 4
|@ decode 00D2EC "ADD.B D0,D0" 4
|@ chosen 00D2EA 4 : MOVEQ then ADD.B clears D0 and X in two short instructions
|@ decode 00D2EE "MOVE.B -$299a(A5),D0" 12
|@ decode 00D2F2 "MOVE.B -$2994(A5),D1" 12
|@ decode 00D2F6 "ABCD D0,D1" 6
|@ decode 00D2F8 "BCC.W $00D300"
|@ cycles 00D2F8 10 t
|@ cycles 00D2F8 12 n
|@ decode 00D2FC "MOVE.B #$99,D1" 8
|@ decode 00D300 "MOVE.B D1,-$2994(A5)" 12
|@ path 00D2EA t to 00D304 = 60 7
|@ path 00D2EA n to 00D304 = 70 8
at_00D304:
        moveq   #0,%d0                          | the source byte widened to a long
        add.b   %d0,%d0                         | X := 0 for the decimal add
        move.b  -0x2998(%a5),%d0              | $105668
        move.b  -0x2993(%a5),%d1              | $10566D
        abcd    %d0,%d1
        bcc.w   at_00D31A
        move.b  #0x99,%d1                       | saturate at 99
at_00D31A:
        move.b  %d1,-0x2993(%a5)
|@ decode 00D304 "MOVEQ #0,D0" 4
|@ decode 00D306 "ADD.B D0,D0" 4
|@ chosen 00D304 4 : MOVEQ then ADD.B clears D0 and X in two short instructions
|@ decode 00D308 "MOVE.B -$2998(A5),D0" 12
|@ decode 00D30C "MOVE.B -$2993(A5),D1" 12
|@ decode 00D310 "ABCD D0,D1" 6
|@ decode 00D312 "BCC.W $00D31A"
|@ cycles 00D312 10 t
|@ cycles 00D312 12 n
|@ decode 00D316 "MOVE.B #$99,D1" 8
|@ decode 00D31A "MOVE.B D1,-$2993(A5)" 12
|@ path 00D304 t to 00D31E = 60 7
|@ path 00D304 n to 00D31E = 70 8
at_00D31E:
        moveq   #0,%d0                          | the source byte widened to a long
        add.b   %d0,%d0                         | X := 0 for the decimal add
        move.b  -0x2996(%a5),%d0              | $10566A
        move.b  -0x2992(%a5),%d1              | $10566E
        abcd    %d0,%d1
        bcc.w   at_00D334
        move.b  #0x99,%d1                       | saturate at 99
at_00D334:
        move.b  %d1,-0x2992(%a5)
|@ decode 00D31E "MOVEQ #0,D0" 4
|@ decode 00D320 "ADD.B D0,D0" 4
|@ chosen 00D31E 4 : MOVEQ then ADD.B clears D0 and X in two short instructions
|@ decode 00D322 "MOVE.B -$2996(A5),D0" 12
|@ decode 00D326 "MOVE.B -$2992(A5),D1" 12
|@ decode 00D32A "ABCD D0,D1" 6
|@ decode 00D32C "BCC.W $00D334"
|@ cycles 00D32C 10 t
|@ cycles 00D32C 12 n
|@ decode 00D330 "MOVE.B #$99,D1" 8
|@ decode 00D334 "MOVE.B D1,-$2992(A5)" 12
|@ path 00D31E t to 00D338 = 60 7
|@ path 00D31E n to 00D338 = 70 8
at_00D338:
        rts
|@ decode 00D338 "RTS" 16
|@ path 00D2EA t t t to exit = 196 22
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D2FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D318 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D332 1 ignored : the unused high byte of the byte immediate word
