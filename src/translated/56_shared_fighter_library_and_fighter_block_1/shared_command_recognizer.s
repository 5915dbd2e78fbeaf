| The two input commands that every fighter type watches (scripts named at $0583B0): one
| 6-byte record per command and player; a completed command leaves its code in +212 for 6
| frames (+213). A waiting command lives on while the masked input still equals the pattern of
| the element last passed (word +4 of the record). Resets share the record clear at $0447A8.

        .section .at_0447D2,"ax"
at_0447D2:                                      | scan_shared_command_inputs
        moveq   #0,%d0
        move.b  0x13(%a4),%d0                   | slot_index
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     -0x3e56(%a5),%a2                | object_slot_table
        adda.l  %d0,%a2
        moveq   #0,%d7
        move.b  2(%a2),%d7
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     at_0448A0(%pc),%a0
        movea.l 0(%a0,%d0.w),%a1                | the player's two records
        move.w  %d7,%d6
        lea     0x583b0.l,%a3                   | the shared scripts
        movea.l (%a3)+,%a6
        bsr.w   at_044814
at_044808:
        addq.l  #6,%a1
        move.w  %d7,%d6
        movea.l (%a3),%a6
        bsr.w   at_044814
at_044812:
        rts
|@ chosen 0447D2 50 : the slot entry through A5, the record pair through A0, the script loads through A3
|@ chosen 044808 6 : ADDQ.L #6,A1, MOVE.W D7,D6 and MOVEA.L (A3)
|@ chosen 044812 2 : RTS

at_044814:                                      | one shared command for one frame
        addq.l  #2,%a6                          | no step kind
        moveq   #0,%d1
        move.w  (%a1),%d1                       | progress
        bgt.w   2f
        bsr.w   at_044832                       | element 0
at_044822:
        .word   0x6600, (0x447a8-0x44824)&0xffff | bne.w $0447A8: the record reset
|@ decode 044822 "BNE.W $0447A8"
        addq.w  #1,(%a1)
        move.b  (%a6)+,2(%a1)
        bmi.w   3f
        rts
|@ chosen 044814 10 : ADDQ.L #2, MOVEQ, MOVE.W (A1), BGT.W, BNE.W, the progress and timer stores, BMI.W, RTS
|@ chosen 044822 16 : ADDQ.L #2, MOVEQ, MOVE.W (A1), BGT.W, BNE.W, the progress and timer stores, BMI.W, RTS
at_044832:                                      | element match
        and.b   (%a6)+,%d6
at_044834:
        lea     0x44718.l,%a0                   | command_pattern_table
        tst.b   0x84(%a4)
        beq.w   1f
        lea     0x44730-0x44844(%pc),%a0        | command_pattern_table_mirrored
1:      moveq   #0,%d1
        move.b  (%a6)+,%d1
        move.b  0(%a0,%d1.w),%d1
        cmp.b   %d1,%d6
        rts
|@ chosen 044832 32 : the element match as at $0446F8
2:      subq.b  #1,%d1
        muls.w  #3,%d1
        adda.l  %d1,%a6
        lea     1(%a6),%a6                      | the element at S + 3 x progress
        jsr     0x44832.l
at_044864:
        beq.w   4f
        move.w  4(%a1),%d1                      | the pattern last passed
        cmp.b   %d1,%d6
        .word   0x6600, (0x447a8-0x44870)&0xffff | bne.w $0447A8
|@ decode 04486E "BNE.W $0447A8"
        subq.b  #1,2(%a1)
        .word   0x6500, (0x447a8-0x44878)&0xffff | bcs.w $0447A8
|@ decode 044876 "BCS.W $0447A8"
        rts
4:      move.b  (%a6)+,2(%a1)
at_044880:
        cmpi.b  #0xff,2(%a1)
        beq.w   3f
        move.w  %d1,4(%a1)
        addq.w  #1,(%a1)
        rts
3:      move.b  (%a6)+,0xd4(%a4)                | the command's code
        clr.l   (%a1)
        move.b  #6,0xd5(%a4)
        rts
|@ chosen 044852 78 : the later element's address and match, the reset tests, the end test and the completion
at_0448A0:                                      | the players' record pairs
        .long   0x10009a, 0x1000a6
|@ decode 0448A0 "ORI.B #$9A,(A0)"
|@ decode 0448A4 "ORI.B #$A6,(A0)"
