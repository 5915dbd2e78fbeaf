| The lifetimes of the action request (+161 with +162, suspended while the hold pair
| +214/+215 runs) and of the pair +212/+213, and the special request: the type's request t
| turns into t + 1 on a winning random draw and stays while the per-player flags allow it.
| A countdown is SUBQ.B with BGT: it holds for 2-127 only.

        .section .at_044950,"ax"
at_044950:                                      | age_action_request
        moveq   #0,%d0
        move.b  0xd6(%a4),%d0                   | hold flag
        beq.w   1f
        subq.b  #1,0xd7(%a4)
        bgt.w   9f                              | held: no ageing this frame
        clr.b   0xd6(%a4)
        clr.b   0xd7(%a4)
1:      move.b  0xa1(%a4),%d0                   | action_request
        beq.w   9f
        btst    #7,0xce(%a4)
        bne.w   9f
        subq.b  #1,0xa2(%a4)                    | the request's lifetime
        bgt.w   9f
        clr.b   0xa1(%a4)
        clr.b   0xa2(%a4)
9:      rts
|@ chosen 044950 62 : the loads, countdowns and clears with word branches to the RTS

        .section .at_0449B0,"ax"
at_0449B0:                                      | count_down_timer_212
        moveq   #0,%d0
        move.b  0xd4(%a4),%d0
        beq.w   9f
        subq.b  #1,0xd5(%a4)
        bgt.w   9f
        clr.b   0xd4(%a4)
        clr.b   0xd5(%a4)
9:      rts
|@ chosen 0449B0 28 : the load, the countdown and the clears with word branches to the RTS

        .section .at_0449D0,"ax"
at_0449D0:                                      | update_special_request
        moveq   #0,%d0
        move.b  0xa1(%a4),%d0
        move.w  0x10(%a4),%d1                   | type
        moveq   #0,%d2
        move.b  0x449f2-0x449de(%pc,%d1.w),%d2  | the type's request t
        cmp.b   %d2,%d0
        beq.w   at_044A02
        addq.b  #1,%d2
        cmp.b   %d2,%d0
        beq.w   4f                              | the special request t + 1
        moveq   #1,%d1
        rts
|@ chosen 0449D0 34 : the loads, the compares with t and t + 1 with word branches, MOVEQ #1, RTS

        .section .at_044A02,"ax"
at_044A02:                                      | request = t
        cmpi.b  #31,0x89(%a4)
        bgt.s   8f
        lea     0x108a84.l,%a0                  | special_request_flag
at_044A10:
        moveq   #0,%d7
        move.b  0x88(%a4),%d7                   | player_index
        cmpi.b  #0,0(%a0,%d7.w)
        bne.w   9f
at_044A20:
        jsr     0x72e80.l                       | random_byte
at_044A26:
        move.w  %d0,%d1
        jsr     0x72e80.l                       | random_byte
|@ words 044A28 4EB9 0007 2E80
|@ inside 044A2C 044A2A
|@ decode 044A2C "MOVE.L D0,(A7)"
at_044A2E:
        andi.w  #0x11,%d0
        mulu.w  %d1,%d0
        cmpi.w  #1,%d0
        bne.s   9f
        addq.b  #1,0xa1(%a4)                    | fire: t + 1
        move.b  #0xff,0(%a0,%d7.w)
9:      rts
4:      cmpi.b  #31,0x89(%a4)                   | request = t + 1: keep it while allowed
        bgt.s   8f
        lea     0x108a84.l,%a0
        moveq   #0,%d7
        move.b  0x88(%a4),%d7
        tst.b   0(%a0,%d7.w)
        beq.w   8f
        cmpi.w  #9,0x10(%a4)
        beq.s   5f
        lea     0x108a86.l,%a0                  | special_condition_flag
        tst.b   0(%a0,%d7.w)
        beq.w   8f
5:      lea     0x108a88.l,%a0                  | special_block_flag
        tst.b   0(%a0,%d7.w)
        bne.s   8f
        rts
8:      clr.b   0xa1(%a4)                       | the request is dropped
        rts
|@ chosen 044A02 14 : the +137 compare with BGT.S and the flag array through LEA.L, against BGT.W and LEA d16(A5)
|@ chosen 044A10 2 : MOVEQ #0 against CLR.L D7
|@ chosen 044A2E 94 : the draw test, the fire, the keep tests through A0 and the clear

|@ chosen 044A18 1 ignored : the unused high byte of the byte immediate word
