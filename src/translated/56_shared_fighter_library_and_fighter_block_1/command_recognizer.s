| The command-input recognizer: once a frame, every command of the fighter type's list advances
| its player's 4-byte record (progress word, timer byte) with the slot's input bytes; a completed
| command becomes an action request (+161 with its parameter in +162) or, for codes 32-127, a
| code in +214 that lives 6 frames (+215).

        .section .at_044638,"ax"
at_044638:                                      | scan_command_inputs
        tst.b   0xa1(%a4)                       | action_request
        beq.w   1f
        rts
1:      moveq   #0,%d0
        move.b  0x13(%a4),%d0                   | slot_index
        add.w   %d0,%d0
|@ words 044644 102C 0013 D040
|@ inside 044646 044644
|@ decode 044646 "ORI.B #$40,(A3)"
|@ chosen 044638 12 : TST.B with BEQ.W over an RTS, MOVEQ #0,D0
at_04464A:
        add.w   %d0,%d0
        lea     0x1041aa.l,%a2                  | object_slot_table
        adda.l  %d0,%a2
        moveq   #0,%d7
        move.b  2(%a2),%d7
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     at_0446A4(%pc),%a0
        movea.l 0(%a0,%d0.w),%a1                | the player's command records
        lea     0x583dc.l,%a3                   | command lists
        btst    #0,0x10e001.l
        beq.s   2f
        lea     0x58414.l,%a3                   | the second command lists
2:      moveq   #0,%d1
        move.w  0x10(%a4),%d1                   | type
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.l  %d1,%a3
        movea.l (%a3),%a3
        move.w  (%a3)+,%d0
        subq.w  #1,%d0
|@ chosen 04464C 72 : the slot entry through LEA.L and ADDA.L, the record array through A0, the list choice and its loads
at_044694:
        move.w  %d7,%d6
        movea.l (%a3)+,%a6                      | the command's script
        bsr.w   at_0446AC
at_04469C:
        addq.l  #4,%a1
        dbf     %d0,at_044694
        rts
|@ chosen 04469C 8 : ADDQ.L #4,A1, DBF and RTS
at_0446A4:                                      | the players' record arrays
        .long   0x1000aa, 0x100022
|@ decode 0446A4 "ORI.B #$AA,(A0)"
|@ decode 0446A8 "ORI.B #$22,(A0)"

at_0446AC:                                      | the command runner
        moveq   #0,%d1
        move.w  (%a6)+,%d1                      | step kind
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     at_0446C0(%pc),%a0
        movea.l 0(%a0,%d1.w),%a0
        jsr     (%a0)
at_0446BE:
        rts
|@ chosen 0446AC 2 : MOVEQ #0 against CLR.L D1
|@ chosen 0446B0 12 : the doublings and the table load through A0
at_0446C0:                                      | the step routines
        .long   0x446cc, 0x446d4, 0x446f0
|@ words 0446C0 0004 46CC 0004 46D4 0004 46F0
|@ decode 0446C0 "ORI.B #$CC,D4"
|@ decode 0446C4 "ORI.B #$D4,D4"
|@ decode 0446C8 "ORI.B #$F0,D4"

at_0446CC:                                      | low four bits of slot byte 2 with slot byte 1
        andi.w  #0xf,%d6
        or.b    1(%a2),%d6
|@ chosen 0446CC 2 : ANDI.W against AND.W #imm,D6
at_0446D4:                                      | slot byte 2 as given: the progress logic
        moveq   #0,%d1
        move.w  (%a1),%d1                       | progress
        bgt.w   at_044748
        bsr.w   at_0446F8                       | element 0
at_0446E0:
        bne.w   at_0447A8
|@ words 0446E0 6600 00C6
|@ decode 0446E2 "ILLEGAL"
        addq.w  #1,(%a1)
        move.b  (%a6)+,2(%a1)                   | timer := element 0's time
        bmi.w   at_0447AC                       | negative: complete at once
        rts
|@ chosen 0446D4 2 : MOVEQ #0 against CLR.L D1
at_0446F0:                                      | low four bits of slot byte 0 with slot byte 1
        move.b  (0.w,%a2),%d6
        bra.w   at_0446CC
|@ chosen 0446F0 8 : MOVE.B d16(A2) and BRA.W

at_0446F8:                                      | element match: Z set when it matches
        and.b   (%a6)+,%d6
        lea     0x44718.l,%a0                   | command_pattern_table
        tst.b   0x84(%a4)
at_044704:
        beq.w   1f
        lea     0x44730-0x4470a(%pc),%a0        | command_pattern_table_mirrored
1:      moveq   #0,%d1
        move.b  (%a6)+,%d1
        move.b  0(%a0,%d1.w),%d1
        cmp.b   %d1,%d6
        rts
|@ words 044704 6700 0006 41FA 0026 7200
|@ inside 044706 044704
|@ decode 044706 "ORI.B #$FA,D6"
|@ inside 04470A 044708
|@ decode 04470A "ORI.B #$0,-(A6)"
|@ chosen 0446FA 10 : LEA.L and TST.B d16(A4) against LEA d16(PC) and CMPI.B #0
|@ chosen 044714 2 : CMP.B D1,D6 against CMP.B D6,D1: the callers test Z only

        .section .at_044730,"ax"
at_044730:                                      | command_pattern_table_mirrored, its first bytes
        .word   0x0001, 0x0004, 0x0805, 0x0009, 0x0a10, 0x0040, 0x8030, 0x5090
|@ decode 044730 "ORI.B #$4,D1"
|@ decode 044734 "BTST #9,D5"
|@ decode 044738 "EORI.B #$40,(A0)"
|@ decode 04473C "OR.B -$70(A0,D5.W),D0"

        .section .at_044748,"ax"
at_044748:                                      | progress 1 or more
        subq.b  #1,%d1
        beq.w   at_044780                       | element 0 being held
        muls.w  #3,%d1
        adda.l  %d1,%a6
        lea     1(%a6),%a6                      | element progress - 1
        jsr     0x446f8.l
at_04475E:
        beq.w   1f
        subq.b  #1,2(%a1)
at_044766:
        bcs.w   at_0447A8                       | timed out
        rts
1:      move.b  (%a6)+,2(%a1)
        cmpi.b  #0xff,2(%a1)
at_044776:
        beq.w   at_0447AC                       | the last element
        addi.w  #1,(%a1)
        rts
|@ chosen 044748 22 : SUBQ.B, BEQ.W, MULS.W #3, ADDA.L, LEA 1(A6) and JSR.L
|@ chosen 04475E 34 : BEQ.W, SUBQ.B, BCS.W, RTS, the timer store and compare, BEQ.W, ADDI.W, RTS
at_044780:                                      | element 0 held
        subq.b  #1,2(%a1)
        bcs.s   2f
        bsr.w   at_0446F8
at_04478A:
        bne.w   at_0447A8                       | released too early
        rts
2:      clr.b   2(%a1)
        bsr.w   at_0446F8
at_044798:
        bne.s   3f
        rts
3:      lea     1(%a6),%a6
        move.b  (%a6),2(%a1)                    | the release time
        addq.w  #1,(%a1)
        rts
|@ chosen 044780 6 : SUBQ.B, BCS.S, BNE.W, CLR.B, BNE.S, LEA 1(A6), the release-time store, ADDQ.W and the RTSes
|@ chosen 04478A 10 : SUBQ.B, BCS.S, BNE.W, CLR.B, BNE.S, LEA 1(A6), the release-time store, ADDQ.W and the RTSes
|@ chosen 044798 16 : SUBQ.B, BCS.S, BNE.W, CLR.B, BNE.S, LEA 1(A6), the release-time store, ADDQ.W and the RTSes
at_0447A8:                                      | the record reset
        clr.l   (%a1)
        rts
at_0447AC:                                      | completion, A6 at the result code
        move.b  (%a6)+,%d1
        cmpi.b  #32,%d1
        bge.s   1f
        move.b  %d1,0xa1(%a4)                   | action_request
        clr.l   (%a1)
        move.b  (%a6)+,0xa2(%a4)                | its parameter
        rts
1:      move.b  %d1,0xd6(%a4)
        move.b  #6,0xd7(%a4)
        addq.l  #1,%a6
        clr.l   (%a1)
        rts
|@ chosen 0447AC 36 : the code load, CMPI.B #32 with BGE.S, the stores and RTSes
