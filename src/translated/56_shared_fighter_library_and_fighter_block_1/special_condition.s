| The special condition of a fighter whose special request has fired: each frame the type's
| condition routine sets special_condition_flag ($108A86 + player) to $FF or clears it through
| the two shared tails; and the type-9 test of a live special request 10.

        .section .at_044A8C,"ax"
at_044A8C:                                      | evaluate_special_condition
        cmpi.b  #31,0x89(%a4)
        bgt.w   at_044B3C
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        lea     0xa84(%a5),%a0                  | special_request_flag
        tst.b   0(%a0,%d0.w)
        beq.w   at_044B3C
        lea     0xa88(%a5),%a0                  | special_block_flag
        tst.b   0(%a0,%d0.w)
        bne.w   at_044B3C
        lea     0x44ace-0x44ab6(%pc),%a0        | the types' condition numbers
        move.w  0x10(%a4),%d1                   | type
        move.b  0(%a0,%d1.w),%d0
        lea     0x44adc-0x44ac2(%pc),%a0        | the condition routines
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        jmp     (%a0)
|@ chosen 044A8C 66 : the gate and flag tests through A5 with word branches to the clear tail, the table loads, JMP (A0)

        .section .at_044B00,"ax"
at_044B00:                                      | no condition: clear unless bit 0 of +205 is set
        btst    #0,0xcd(%a4)
at_044B06:
        beq.s   at_044B3C
at_044B08:
        rts
at_044B0A:
        nop
at_044B0C:                                      | bit 24, or bit 2 of +205 with bit 17
        btst    #0,0xbe(%a4)
        bne.w   at_044B2A
        btst    #2,0xcd(%a4)
        beq.w   at_044B3C
        btst    #1,0xbf(%a4)
        beq.w   at_044B3C
|@ chosen 044B0C 30 : the three bit tests with word branches, the last falling into the set tail
at_044B2A:                                      | set tail
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa86(%a5),%a0                  | special_condition_flag
        move.b  #0xff,0(%a0,%d0.w)
        rts
at_044B3C:                                      | clear tail
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa86(%a5),%a0
        move.b  #0,0(%a0,%d0.w)
        rts
|@ chosen 044B2A 2 : MOVEQ #0 against CLR.L D0
|@ chosen 044B3C 2 : MOVEQ #0 against CLR.L D0
|@ chosen 044B42 10 : LEA d16(A5) and MOVE.B #0 against LEA.L and CLR.B
at_044B4E:                                      | bit 25
        btst    #1,0xbe(%a4)
        bne.w   at_044B2A
        bra.s   at_044B3C
|@ chosen 044B54 6 : BNE.W and BRA.S against BNE.S and BRA.W
at_044B5A:                                      | distance at least word 0
        jsr     0x31346.l                       | distance_x_to_object_148
at_044B60:
        moveq   #0,%d1
        move.w  0x10(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x44bd0-0x44b6c(%pc),%a0                   | the types' distance thresholds
        adda.l  %d1,%a0
        cmp.w   (%a0),%d0
        bge.w   at_044B2A
        bra.w   at_044B3C
|@ chosen 044B60 26 : the row address through LEA and ADDA.L, CMP.W, BGE.W and BRA.W
at_044B7A:                                      | distance from word 0 to word 1
        jsr     0x31346.l
at_044B80:
        moveq   #0,%d1
        move.w  0x10(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x44bd0-0x44b8c(%pc),%a0
        adda.l  %d1,%a0
        cmp.w   (%a0),%d0
        blt.w   at_044B3C
        cmp.w   2(%a0),%d0
        bgt.w   at_044B3C
        bra.w   at_044B2A
|@ chosen 044B80 34 : the row address, the two compares with word branches
at_044BA2:                                      | distance at least word 0 and bit 0 of $105680
        jsr     0x31346.l
at_044BA8:
        moveq   #0,%d1
        move.w  0x10(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x44bd0-0x44bb4(%pc),%a0
        adda.l  %d1,%a0
        cmp.w   (%a0),%d0
        blt.w   at_044B3C
        moveq   #0,%d1
        move.b  -0x2980(%a5),%d1                | $105680
        andi.b  #1,%d1
        beq.w   at_044B3C
        bra.w   at_044B2A
|@ chosen 044BA8 40 : the row address, the compare, the byte load through A5, ANDI.B and the word branches

        .section .at_044C08,"ax"
at_044C08:
        nop
at_044C0A:                                      | a listed action on the ground, with bit 7 of +204
        btst    #7,0xcc(%a4)
        beq.w   at_044B3C
        tst.w   0x28(%a4)                       | height, integer word
        bne.w   at_044B3C
        lea     0x44c52-0x44c1e(%pc),%a0        | the action list
        move.w  0x60(%a4),%d0                   | action
        cmp.w   (%a0)+,%d0
        beq.w   at_044B2A
        cmp.w   (%a0)+,%d0
        beq.w   at_044B2A
        cmp.w   (%a0)+,%d0
        beq.w   at_044B2A
at_044C36:                                      | four-word match: D0.w against the words at A0
        cmp.w   (%a0)+,%d0
        beq.w   at_044B2A
        cmp.w   (%a0)+,%d0
        beq.w   at_044B2A
        cmp.w   (%a0)+,%d0
        beq.w   at_044B2A
        cmp.w   (%a0),%d0
        beq.w   at_044B2A
        bra.w   at_044B3C

        .section .at_044C60,"ax"
at_044C60:                                      | bit 3 of the attack flags
        btst    #3,0xcb(%a4)
        bne.w   at_044B2A
        bra.w   at_044B3C
at_044C6E:                                      | bit 0 of the attack flags
        btst    #0,0xcb(%a4)
        bne.w   at_044B2A
        bra.w   at_044B3C
at_044C7C:                                      | check_type9_special_request
        cmpi.w  #9,0x10(%a4)
        bne.w   9f
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0x108a84.l,%a0                  | special_request_flag
        tst.b   0(%a0,%d0.w)
        beq.s   9f
        lea     0x108a88.l,%a0                  | special_block_flag
        tst.b   0(%a0,%d0.w)
        bne.s   9f
        moveq   #0,%d1
        move.b  0xa1(%a4),%d1                   | action_request
        cmpi.b  #10,%d1
        bne.w   9f
        moveq   #-1,%d0
        rts
9:      moveq   #0,%d0
        rts
|@ chosen 044C7C 62 : the type, flag and request tests, the MOVEQ answers and RTSes

|@ chosen 044B02 1 ignored : the unused high byte of the bit number word
|@ chosen 044B36 1 ignored : the unused high byte of the byte immediate word
|@ chosen 044B50 1 ignored : the unused high byte of the bit number word
|@ chosen 044C0C 1 ignored : the unused high byte of the bit number word
|@ chosen 044C62 1 ignored : the unused high byte of the bit number word
|@ chosen 044C70 1 ignored : the unused high byte of the bit number word
