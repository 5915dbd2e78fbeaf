| Loops that only copy or fill memory, which run many passes at once: ranges that overlap either
| way, several moves per pass, every size, and a fill.
        .section .at_00B900,"ax"        | bytes onto themselves, one ahead
        lea     1(%a0),%a1
at_00B904:
        move.b  (%a0)+,(%a1)+
        dbf     %d7,at_00B904
        rts

        .section .at_00B980,"ax"        | words, two moves a pass, the target two bytes ahead
        lea     2(%a2),%a3
at_00B984:
        move.w  (%a2)+,(%a3)+
        move.w  (%a2)+,(%a3)+
        dbf     %d6,at_00B984
        rts

        .section .at_00BA00,"ax"        | longs, the target one long behind
        lea     -4(%a4),%a5
at_00BA04:
        move.l  (%a4)+,(%a5)+
        dbf     %d5,at_00BA04
        rts

        .section .at_00BA80,"ax"        | a word fill from a register
at_00BA80:
        move.w  %d2,(%a6)+
        move.w  %d2,(%a6)+
        move.w  %d2,(%a6)+
        dbf     %d3,at_00BA80
        rts

        .section .at_00BB00,"ax"        | a copy whose counter is its own source register: no bulk
at_00BB00:
        move.l  %d4,(%a0)+
        dbf     %d4,at_00BB00
        rts

        .section .at_00BB80,"ax"        | a byte fill with an immediate, two a pass
at_00BB80:
        move.b  #0xa5,(%a1)+
        move.b  #0xa5,(%a1)+
        dbf     %d0,at_00BB80
        rts

        .section .at_00BC00,"ax"        | a clear of longs
at_00BC00:
        clr.l   (%a2)+
        dbf     %d1,at_00BC00
        rts

        .section .at_00BC80,"ax"        | different immediates: one pass of three words, no bulk
at_00BC80:
        move.w  #0x1234,(%a3)+
        move.w  #0x5678,(%a3)+
        dbf     %d2,at_00BC80
        rts

| Loops that wait on a value in memory, whose passes up to the budget run at once while the value
| is in plain memory.
        .section .at_00BD00,"ax"        | a byte flag, while it is not zero
at_00BD00:
        tst.b   (%a0)
        bne.s   at_00BD00
        rts

        .section .at_00BD80,"ax"        | a word of the globals, while it is negative
at_00BD80:
        tst.w   -0x10(%a5)
        bmi.w   at_00BD80
        rts
