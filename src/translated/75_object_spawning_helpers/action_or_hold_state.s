| The waiting state of an actor that starts its picked action once the lookup gives a value, or
| holds itself and its parent for eight frames, and the lookup of that value.

        .include "far_branches.inc"

        .section .at_06A43E,"ax"
at_06A43E:                                      | actor_action_or_hold_state
        bsr_far 0x6a4d0, 0x6a43e                | lookup_actor_state_value
at_06A442:
        beq.s   1f
        move.l  #0x6a514,(%a4)                  | start_picked_action
        rts
1:      movea.l 156(%a4),%a3                    | the target
        move.b  136(%a3),%d0
        subq.b  #2,%d0                          | 0 and 1, and $82-$FF, go on
        bpl.s   9f
        btst    #4,126(%a4)
        beq.s   9f
        move.w  188(%a4),%d0
        lea_pc  0x6a4a4, 0x6a464, 0             | the states that may hold
        tst.b   0(%a0,%d0.w)
        beq.s   9f
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        bne.s   9f
        move.l  (%a4),12(%a4)                   | both handlers saved, no switch requested
        move.l  (%a3),12(%a3)
        move.l  #0x6a5dc,(%a4)                  | start_eight_frame_hold
        move.l  #0x6a608,(%a3)                  | start_eight_frame_hold_b
9:      rts

        .section .at_06A4D0,"ax"
at_06A4D0:                                      | lookup_actor_state_value
        bsr_far 0x6a574, 0x6a4d0                | select_action_table_by_target
at_06A4D4:
        move.w  188(%a4),%d0                    | actor_state_index
        cmpi.w  #5,%d0
        beq.s   1f
        cmpi.w  #6,%d0
        bne.s   at_06A50A
1:      cmpi.b  #2,136(%a3)                     | signed
        bge.s   at_06A50A
        cmpi.b  #27,230(%a3)
        beq.s   at_06A50A
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        cmpi.w  #2,16(%a3)
        bne.s   at_06A50A
at_06A506:
        moveq   #0,%d0
        rts
at_06A50A:
        add.w   %d0,%d0
at_06A50C:
        move.w  0(%a0,%d0.w),%d0
        rts
|@ inside 06A500 06A4FE
|@ decode 06A500 "ORI.B #$10,D2"
|@ decode 06A504 "BNE.S $06A50A"

|@ decode 06A43E "BSR.W $06A4D0"
|@ decode 06A464 "LEA $3E(PC),A0"
|@ decode 06A4D0 "BSR.W $06A574"
|@ chosen 06A442 8 : a short BEQ, MOVE.L #imm,(A4), the player byte by MOVE.B and SUBQ.B with BPL, BTST #4, LEA (d16,PC) with TST.B indexed, the parent by MOVEA.W and ADDA.L, MOVE.L for the saves
|@ chosen 06A44C 8 : a short BEQ, MOVE.L #imm,(A4), the player byte by MOVE.B and SUBQ.B with BPL, BTST #4, LEA (d16,PC) with TST.B indexed, the parent by MOVEA.W and ADDA.L, MOVE.L for the saves
|@ chosen 06A456 60 : a short BEQ, MOVE.L #imm,(A4), the player byte by MOVE.B and SUBQ.B with BPL, BTST #4, LEA (d16,PC) with TST.B indexed, the parent by MOVEA.W and ADDA.L, MOVE.L for the saves
|@ chosen 06A4D4 42 : the state by MOVE.W, CMPI.W #5 and #6, CMPI.B #2 with BGE, CMPI.B #27, MOVEA.W and ADDA.L, CMPI.W #2 in memory, short branches, ADD.W for the doubling, MOVE.W indexed
|@ chosen 06A50A 6 : the state by MOVE.W, CMPI.W #5 and #6, CMPI.B #2 with BGE, CMPI.B #27, MOVEA.W and ADDA.L, CMPI.W #2 in memory, short branches, ADD.W for the doubling, MOVE.W indexed
