| Small lookups of the reaction chains: the release action for the stored reaction code, the
| reaction code and first action for the fighter's hit code, the input test against the move's
| required input, the action by the code's parity, the animation of the actor's own move and the
| attack flags of a move code. The tables between them are the ROM's.

        .section .at_06768E,"ax"
at_06768E:                                      | lookup_code_word_by_related_type
        movea.l 148(%a4),%a3
        clr.w   %d0
        move.b  233(%a4),%d0                    | reaction_code
        andi.b  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x685fc.l,%a0                   | word tables per code AND 7
        movea.l 0(%a0,%d0.w),%a0
        move.w  16(%a3),%d0                     | the fighter's type
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),%d0
        rts
|@ chosen 067692 24 : CLR.W, MOVE.B and ANDI.B for the masked code, two ADD.W, LEA abs.l for the table, indexed MOVEA.L

        .section .at_0676CE,"ax"
at_0676CE:                                      | actor_noop
        rts
at_0676D0:                                      | store_reaction_code_get_action
        moveq   #0,%d1
        move.w  16(%a3),%d0                     | the fighter's type
        move.b  180(%a3),%d1                    | its hit code
        cmpi.w  #59,%d1
        bge.s   at_0676E2
        add.w   %d2,%d1
at_0676E2:
        move.b  %d1,233(%a4)                    | reaction_code
        add.w   %d1,%d1
        subi.w  #112,%d1                        | (code - 56) x 2
        lsl.w   #4,%d0
        add.w   %d1,%d0
        lea     0x6851c-0x676f2(%pc),%a0          | $06851C
        move.w  0(%a0,%d0.w),%d0
        rts
|@ chosen 0676D0 36 : MOVEQ for D1, MOVE.W and MOVE.B d16(A3), CMPI.W #imm with a short branch, ADD.W, MOVE.B to d16(A4), ADD.W and SUBI.W, LSL.W #4, ADD.W, LEA d16(PC)
at_0676FA:                                      | check_reaction_input_match
        move.w  16(%a3),%d0
        add.w   %d0,%d0
at_067700:
        move.b  180(%a3),%d1
        subi.b  #57,%d1
at_067708:
        andi.w  #1,%d1                          | 1 for an even hit code
        add.w   %d1,%d0
        move.b  0x6774c-0x67710(%pc,%d0.w),%d1   | $06774C, the required input
        jsr     0x31e9a.l                       | read_object_slot_bytes
at_067718:
        andi.b  #0x0f,%d7                       | directions of the first byte
        andi.b  #0xf0,%d6                       | buttons of the second
at_067720:
        or.b    %d6,%d7
        tst.b   88(%a4)                         | facing: bits 2 and 3 trade places
        beq.s   at_06773A
        move.b  %d7,%d6
        andi.b  #0x0c,%d6
        beq.s   at_067734
        eori.b  #0x0c,%d6
at_067734:
        andi.b  #0xf3,%d7
        or.b    %d6,%d7
at_06773A:
        cmp.b   %d1,%d7
        bne.s   at_06774A
        bset    #6,235(%a4)
        bset    #6,235(%a3)
at_06774A:
        rts
|@ decode 06770E "MOVE.B $3C(PC,D0.W),D1"
|@ chosen 0676FE 2 : ADD.W for type x 2; LSL.W #1 is as long
|@ chosen 067704 4 : SUBI.B #57; SUB.B #imm and ADDI.B #-57 are as long
|@ chosen 067708 2 : ANDI.W #1; AND.W #imm is as long
|@ chosen 067718 2 : ANDI.B #$0F; AND.B #imm is as long
|@ chosen 06771C 2 : ANDI.B #$F0; AND.B #imm is as long
|@ chosen 067720 44 : OR.B, TST.B with short branches, MOVE.B, ANDI.B/EORI.B/ANDI.B #imm, OR.B, CMP.B with a short branch, BSET #6 on each object

        .section .at_067768,"ax"
at_067768:                                      | lookup_action_by_code_parity
        moveq   #0,%d0
        move.b  233(%a4),%d0
        subi.w  #59,%d0
        andi.w  #1,%d0                          | 1 for an even code
        move.w  16(%a3),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d0
        add.w   %d1,%d0
        lea     0x6778c-0x67784(%pc),%a0          | $06778C
        move.w  0(%a0,%d0.w),%d0
        rts
|@ chosen 067768 30 : MOVEQ for D0, MOVE.B, SUBI.W and ANDI.W for the parity, MOVE.W with two ADD.W, ADD.W twice, LEA d16(PC)

        .section .at_0677C4,"ax"
at_0677C4:                                      | start_animation_by_move
        moveq   #0,%d0
        move.b  180(%a4),%d0                    | own hit code
        subi.w  #56,%d0
        move.w  %d0,%d2
        move.w  16(%a4),%d1
        lsl.w   #3,%d1                          | type x 8
        add.w   %d1,%d0
        lea     0x68d8c-0x677da(%pc),%a0          | $068D8C, facing masks
        move.b  0(%a0,%d0.w),%d0
        eor.b   %d0,88(%a4)
        lsr.w   #1,%d1                          | type x 4
        lea     0x68dfc-0x677e8(%pc),%a0          | $068DFC, action tables per type
        movea.l 0(%a0,%d1.w),%a0
        add.w   %d2,%d2
        move.w  0(%a0,%d2.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067800:
        rts
|@ chosen 0677C4 44 : MOVEQ for D0, MOVE.B with SUBI.W, MOVE.W, LSL.W #3, ADD.W, LEA d16(PC) with indexed MOVE.B, EOR.B to memory, LSR.W #1, LEA d16(PC) with indexed MOVEA.L, ADD.W
|@ chosen 0677F4 4 : BSET #6 for the flag bit; ORI.B #$40 is as long, the offset word is the same

        .section .at_067808,"ax"
at_067808:                                      | set_attack_flags_from_move_table
        add.w   %d0,%d0
        subi.w  #112,%d0
        add.w   %d0,%d0                         | (code - 56) x 4
        move.l  0x67818-0x67812(%pc,%d0.w),202(%a4) | $067818
        rts
|@ decode 067810 "MOVE.L $6(PC,D0.W),$CA(A4)"
|@ chosen 067808 8 : ADD.W, SUBI.W, ADD.W for the index

|@ chosen 06771A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06771E 1 ignored : the unused high byte of the byte immediate word
