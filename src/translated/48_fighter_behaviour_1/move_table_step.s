| Move table step: one press compared with the row that move_row (+187) names in the current
| move table (26-byte rows from +208): accepted (the row index advances), switched to the row's
| alternative table, or the table closed (+186 := $FF).

        .include "far_branches.inc"

        .section .at_0352CC,"ax"
at_0352CC:                                      | scan_move_table
        tst.b   0xba(%a4)                       | move_table_closed
        beq.s   1f
        rts
        .section .at_0352D6,"ax"
1:      bsr_far 0x31eb6, 0x352d6                | get_object_slot_entry
|@ decode 0352D6 "BSR.W $031EB6"
at_0352DA:
        lsr.w   #4,%d6
        lea     0x31ee8-0x352de(%pc),%a0        | button_code_table
        move.b  0(%a0,%d6.w),%d6
        bne.s   1f
        rts
        .section .at_0352EA,"ax"
1:      bsr_far 0x320d2, 0x352ea                | set_direction_bytes_by_facing
|@ decode 0352EA "BSR.W $0320D2"
at_0352EE:
        movea.l 0xd0(%a4),%a0                   | move_table
        moveq   #0,%d2
        move.b  0xbb(%a4),%d2                   | move_row
        mulu    #26,%d2
        adda.l  %d2,%a0
        moveq   #0,%d2
        move.b  (%a0),%d2
        cmpi.b  #0xff,%d2                       | the end row
        beq.w   3f
        cmp.b   %d6,%d2                         | the button code
        bne.s   2f
        move.b  1(%a0),%d2
        cmpi.b  #0xff,%d2                       | any direction
        beq.s   1f
        cmp.b   %d0,%d2                         | the direction code
        bne.s   2f
1:      addq.b  #1,0xbb(%a4)                    | accepted
        rts
2:      move.b  3(%a0),%d2                      | the alternative
        beq.s   3f
        cmp.b   %d6,%d2
        bne.s   3f
        move.b  4(%a0),%d2
        cmpi.b  #0xff,%d2
        beq.s   1f
        cmp.b   %d0,%d2
        bne.s   3f
1:      addq.b  #1,0xbb(%a4)
        move.l  6(%a0),0xd0(%a4)                | the alternative table
        moveq   #0,%d0
        rts
3:      move.b  #0xff,0xba(%a4)                 | closed
        rts
|@ chosen 0352CC 8 : TST.B with BEQ.S over an RTS and the word after it
|@ chosen 0352DA 14 : LSR.W #4, a PC-relative LEA and an indexed MOVE.B, BNE.S over an RTS and the word after it: the forms that fit $0352EE
|@ chosen 0352EE 98 : MOVEA.L, MOVEQ #0 and MOVE.B, MULU #26, ADDA.L, MOVE.B d8(A0) into D2, CMPI.B and CMP.B with short branches (a word branch for the end row, the length that puts the second pair's branch at $035326), ADDQ.B #1, MOVE.L memory to memory, MOVEQ #0, MOVE.B #$FF
