| The sorting of a fighter-side object into one of seven state classes, and the handler that a
| table gives for its class.

        .include "far_branches.inc"

        .section .at_06A3BC,"ax"
at_06A3BC:                                      | select_handler_by_state_class
        bsr_far 0x6a3e8, 0x6a3bc                | classify_object_state
at_06A3C0:
        add.w   %d7,%d7
        add.w   %d7,%d7
        .word   0x207b, 0x7000+((0x6a3cc-0x6a3c6)&0xff) | movea.l handlers_by_class(pc,d7.w),a0
        move.l  %a0,(%a4)                       | a direct store
        rts

        .section .at_06A3E8,"ax"
at_06A3E8:                                      | classify_object_state
        tst.l   40(%a4)                         | height, fraction included
        beq.w   1f
        btst    #0,226(%a4)
        bne.s   0f
        moveq   #4,%d7
        rts
0:      moveq   #5,%d7
        rts
1:      tst.b   135(%a4)                        | alt_motion_flag
        beq.s   2f
        move.b  226(%a4),%d0
at_06A40A:
        andi.b  #0x38,%d0
        cmpi.b  #0x18,%d0
        bne.s   0f
        moveq   #2,%d7
        rts
0:      moveq   #3,%d7
        rts
2:      move.b  226(%a4),%d0
at_06A420:
        andi.b  #0x38,%d0
        cmpi.b  #0x18,%d0
        bne.s   0f
        moveq   #1,%d7
        rts
0:      btst    #6,226(%a4)
        bne.s   0f
        moveq   #0,%d7
        rts
0:      moveq   #6,%d7
        rts

|@ decode 06A3BC "BSR.W $06A3E8"
|@ chosen 06A3C0 10 : ADD.W for the doubling, MOVEA.L (d8,PC,D7.W), MOVE.L A0,(A4)
|@ chosen 06A3E8 16 : TST.L with a word BEQ, BTST with short BNE, TST.B with BEQ, MOVE.B, ANDI.B #$38, CMPI.B #$18 with short BNE
|@ chosen 06A400 20 : TST.L with a word BEQ, BTST with short BNE, TST.B with BEQ, MOVE.B, ANDI.B #$38, CMPI.B #$18 with short BNE
|@ chosen 06A41C 14 : TST.L with a word BEQ, BTST with short BNE, TST.B with BEQ, MOVE.B, ANDI.B #$38, CMPI.B #$18 with short BNE
|@ chosen 06A42E 8 : TST.L with a word BEQ, BTST with short BNE, TST.B with BEQ, MOVE.B, ANDI.B #$38, CMPI.B #$18 with short BNE
|@ decode 06A40A "ANDI.B #$38,D0"
|@ decode 06A420 "ANDI.B #$38,D0"
