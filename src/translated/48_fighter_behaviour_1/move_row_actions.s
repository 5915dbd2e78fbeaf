| Move-row actions: the row step acts on the next accepted move-table row (+167 below move_row,
| +187): it loads the row's attack record (attack_record_table, $034A08) into the attack fields
| and jumps to the handler of the row's kind (move_row_kind_table, $0349E4). Also the action
| parameter list of the action rows and the two pending-row tests.

        .include "far_branches.inc"

        .section .at_03495A,"ax"
at_03495A:                                      | act_on_next_move_row: the row step
        move.l  #1,0xca(%a4)                    | attack_flags
        moveq   #0,%d0
        moveq   #0,%d2
        move.b  0xa7(%a4),%d0                   | the rows acted on
        addq.b  #1,0xa7(%a4)
        movea.l 0xd0(%a4),%a0                   | move_table
        mulu    #26,%d0
        adda.l  %d0,%a0
        move.b  2(%a0),%d2                      | the row's kind
        lea     10(%a0),%a0
        bsr.w   at_034994                       | load_attack_record
at_034984:
        add.w   %d2,%d2
        add.w   %d2,%d2
        lea     0x349e4-0x3498a(%pc),%a1        | move_row_kind_table
        adda.l  %d2,%a1
        movea.l (%a1),%a1
        jmp     (%a1)
        .section .at_034994,"ax"
at_034994:                                      | load_attack_record
        moveq   #0,%d0
        move.w  (%a0)+,%d0                      | the record number
        lsl.w   #3,%d0
        lea     0x34a08-0x3499c(%pc),%a1        | attack_record_table
        adda.l  %d0,%a1
        move.b  (%a1)+,%d1
        move.b  %d1,0xb4(%a4)                   | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.b  (%a1)+,%d1                      | the selector
        move.l  (%a1)+,%d0                      | the value
        tst.b   %d1
        bne.s   1f
        move.l  %d0,0xc2(%a4)                   | attack_extent
        clr.l   0xc6(%a4)                       | attack_data
        bra.s   2f
1:      clr.l   0xc2(%a4)
        move.l  %d0,0xc6(%a4)
2:      move.w  (%a1),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0x349d8-0x349d0(%pc,%d0.w),0xbe(%a4) | attack_bits_table
        rts
|@ chosen 034962 4 : MOVEQ #0 against CLR.L
|@ chosen 034976 2 : ADDA.L against ADDA.W
|@ chosen 03497C 4 : LEA 10(A0) against ADDA.W #10
|@ chosen 034980 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034988 10 : a PC-relative LEA with an unrun word after the JMP, against LEA abs.l; ADDA.L against ADDA.W
|@ chosen 034994 66 : MOVE.W (A0)+, LSL.W #3, a PC-relative LEA and ADDA.L, byte and long moves with postincrement, TST.B D1 with BNE.S and BRA.S around the two stores, a PC-indexed MOVE.L into +190: the forms that fit the table at $0349D8

        .section .at_034AEC,"ax"
at_034AEC:                                      | apply_action_param_list
        move.w  (%a0)+,%d0                      | the action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_034AFA:
        move.l  (%a0)+,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_034B02:
        move.l  (%a0)+,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_034B0A:
        moveq   #0,%d0
        move.w  (%a0)+,%d0                      | the X offset
        beq.s   2f
        tst.b   0x58(%a4)                       | facing_flags
        beq.s   1f
        neg.w   %d0
1:      add.w   %d0,0x20(%a4)                   | pos_x
2:      move.w  (%a0),%d0                       | the height offset
        bne.s   3f
        rts
        .section .at_034B24,"ax"
3:      add.w   %d0,0x28(%a4)                   | height
        rts
|@ chosen 034AEE 6 : BSET against ORI.B #$40
|@ chosen 034B0A 22 : MOVEQ #0 and MOVE.W (A0)+ with BEQ.S, TST.B with BEQ.S over NEG.W, ADD.W to memory, MOVE.W (A0) with BNE.S over an RTS and the word after it
|@ chosen 034B24 4 : ADD.W to memory

        .section .at_034B2C,"ax"
at_034B2C:                                      | scan_move_table_and_test_pending_row
        bsr_far 0x352cc, 0x34b2c                | scan_move_table
|@ decode 034B2C "BSR.W $0352CC"
at_034B30:
        btst    #2,0x6e(%a4)                    | action_flags: rows may be acted on
        beq.w   at_034B46
        move.b  0xa7(%a4),%d0
        cmp.b   0xbb(%a4),%d0                   | move_row
        bge.s   at_034B46
        bra.s   at_034B4A
at_034B46:
        moveq   #1,%d0
        rts
at_034B4A:
        moveq   #0,%d0
        rts
at_034B4E:                                      | scan_move_table_and_test_latched_row
        btst    #5,0x7e(%a4)                    | anim_flags
        beq.s   1f
        move.b  #1,0xae(%a4)
1:      bsr_far 0x352cc, 0x34b5c
|@ decode 034B5C "BSR.W $0352CC"
at_034B60:
        tst.b   0xae(%a4)
        beq.s   at_034B46
        btst    #2,0x6e(%a4)
        beq.s   at_034B46
        move.b  0xa7(%a4),%d0
        cmp.b   0xbb(%a4),%d0
        blt.s   at_034B4A
        bra.s   at_034B46
|@ chosen 034B30 22 : BTST with BEQ.W, MOVE.B and CMP.B d16(A4), BGE.S and BRA.S to the shared answers
|@ chosen 034B2C 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034B5C 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034B60 26 : TST.B, BTST, MOVE.B and CMP.B with short branches back to the shared answers
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034B50 1 ignored : the unused high byte of the bit number word
|@ chosen 034B58 1 ignored : the unused high byte of the byte immediate word
