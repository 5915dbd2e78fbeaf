| The hit-mark spawners, the choice of the mark's action and the mark's first handler.

        .include "far_branches.inc"

        .section .at_068F86,"ax"
at_068F86:                                      | spawn_hit_mark_by_reaction
        lea_pc  0x69b62, 0x68f86, 6             | hit_mark_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_068F98:
        tst.w   %d7
        bne.w   at_068FAC
        move.w  #14,16(%a1)                     | type
        bsr_far 0x69126, 0x68fa4                | choose_hit_mark_action
at_068FA8:
        bsr_far 0x691aa, 0x68fa8                | place_effect_at_box_overlap
at_068FAC:
        rts

        .section .at_06901C,"ax"
at_06901C:                                      | spawn_hit_mark_fixed
        lea_pc  0x69b62, 0x6901c, 6
at_069020:                                      | spawn_hit_mark_fixed_tail
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_06902E:
        tst.w   %d7
        bne.w   at_069044
        move.w  #14,16(%a1)
        move.w  #0x10d,96(%a1)                  | the strong mark
        bsr_far 0x691aa, 0x69040
at_069044:
        rts

at_069046:                                      | spawn_hit_mark
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3                    | related_object
        btst    #5,206(%a3)
        bne.s   at_069084
        movea.l 156(%a4),%a3                    | linked_object
        cmpi.b  #2,136(%a3)                     | a fighter below 2, signed
        bge.s   at_06908A
        lea_pc  0x69b62, 0x69062, 6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_069074:
        bne.s   at_069084
        move.w  #14,16(%a1)
        bsr_far 0x69176, 0x6907c                | choose_hit_mark_action_b
at_069080:
        bsr_far 0x691aa, 0x69080
at_069084:
        movem.l (%a7)+,%a3
        rts
at_06908A:
        move.w  188(%a3),%d0                    | actor_state_index
        .word   0x103b, (0x690be-0x69090)&0xff    | move.b marks_by_state(pc,d0.w),d0
        beq.s   at_0690B8
        lea_pc  0x69b62, 0x69094, 6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_0690A6:
        bne.s   at_0690B8
        move.w  #14,16(%a1)
        move.w  #240,96(%a1)
        bsr_far 0x691aa, 0x690b4
at_0690B8:
        movem.l (%a7)+,%a3
        rts

        .section .at_0690EA,"ax"
at_0690EA:                                      | actor_spawn_child_task
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3
        btst    #5,206(%a3)
        bne.s   at_069120
        lea_pc  0x69b62, 0x690fa, 6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_06910C:
        bne.s   at_069120
        movea.l 156(%a4),%a3                    | the target, after the creation
        move.w  #14,16(%a1)
        bsr_far 0x691a0, 0x69118                | set_hit_mark_action_231
at_06911C:
        bsr_far 0x691aa, 0x6911c
at_069120:
        movem.l (%a7)+,%a3
        rts

at_069126:                                      | choose_hit_mark_action
        exg     %a1,%a4
        cmpi.b  #62,233(%a1)                    | reaction_code, unsigned
        bcs.s   1f
        move.w  #0x10d,96(%a4)
        bra.s   3f
1:      move.b  226(%a1),%d1                    | state_class_bits
        move.b  %d1,%d0
        andi.b  #0x38,%d0
        cmpi.b  #0x20,%d0
        bne.s   2f
        move.w  #0x107,96(%a4)
        bra.s   3f
2:      moveq   #7,%d0
        and.b   226(%a1),%d0
        add.w   %d0,%d0
        .word   0x397b, 0x0000+((0x69168-0x6915a)&0xff), 96 | move.w ordinary_actions(pc,d0.w),96(a4)
3:      exg     %a1,%a4
        rts

        .section .at_069176,"ax"
at_069176:                                      | choose_hit_mark_action_b
        exg     %a1,%a4
        cmpi.b  #62,233(%a1)
        bcs.s   1f
        move.w  #240,96(%a4)
        bra.s   2f
1:      move.w  #238,96(%a4)
        btst    #0,226(%a1)
        beq.s   2f
        move.w  #239,96(%a4)
2:      exg     %a1,%a4
        rts

at_0691A0:                                      | set_hit_mark_action_231
        move.w  #231,96(%a1)
        rts

| HIT_MARK's first handler: tag, record, the parent's facing, the spawn position, the action the
| spawner left in +96, no motion, one step and display.
        .section .at_069B62,"ax"
at_069B62:                                      | hit_mark_start
        move.l  #0x48697420,24(%a4)             | "Hit mark"
        move.l  #0x6d61726b,28(%a4)
        lea_pc  0x69bda, 0x69b72, 0
        jsr     0x121c0.l                       | init_object_from_record
at_069B7C:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.w  34(%a4),32(%a4)
        move.w  38(%a4),36(%a4)
        move.w  42(%a4),40(%a4)
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069BAE:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_069BBA:                                      | hit_mark_show
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0xe9f8.l                        | update_object
at_069BCC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_069BD2:
        move.l  #0x69d18,(%a4)                  | display_until_animation_end
        rts

|@ decode 068F86 "LEA $BDA(PC),A6"
|@ decode 068FA4 "BSR.W $069126"
|@ decode 068FA8 "BSR.W $0691AA"
|@ decode 06901C "LEA $B44(PC),A6"
|@ decode 069040 "BSR.W $0691AA"
|@ decode 069062 "LEA $AFE(PC),A6"
|@ decode 06907C "BSR.W $069176"
|@ decode 069080 "BSR.W $0691AA"
|@ decode 069094 "LEA $ACC(PC),A6"
|@ decode 0690B4 "BSR.W $0691AA"
|@ decode 0690FA "LEA $A66(PC),A6"
|@ decode 069118 "BSR.W $0691A0"
|@ decode 06911C "BSR.W $0691AA"
|@ decode 069B72 "LEA $66(PC),A0"
|@ chosen 068F86 10 : the handler by LEA (d16,PC) and JSR abs.l, the failure test by TST.W D7 and a word BNE, the stores by MOVE.W #imm,d16(A1)
|@ chosen 068F92 18 : the handler by LEA (d16,PC) and JSR abs.l, the failure test by TST.W D7 and a word BNE, the stores by MOVE.W #imm,d16(A1)
|@ chosen 06901C 10 : the handler by LEA (d16,PC) and JSR abs.l, the failure test by TST.W D7 and a word BNE, the stores by MOVE.W #imm,d16(A1)
|@ chosen 069028 24 : the handler by LEA (d16,PC) and JSR abs.l, the failure test by TST.W D7 and a word BNE, the stores by MOVE.W #imm,d16(A1)
|@ chosen 06904A 34 : BTST #5 and CMPI.B #2 in memory with short branches, the table byte by MOVE.B (d8,PC,D0.W), LEA (d16,PC), JSR abs.l, MOVE.W #imm,d16(A1)
|@ chosen 06906E 14 : BTST #5 and CMPI.B #2 in memory with short branches, the table byte by MOVE.B (d8,PC,D0.W), LEA (d16,PC), JSR abs.l, MOVE.W #imm,d16(A1)
|@ chosen 06908A 20 : BTST #5 and CMPI.B #2 in memory with short branches, the table byte by MOVE.B (d8,PC,D0.W), LEA (d16,PC), JSR abs.l, MOVE.W #imm,d16(A1)
|@ chosen 0690A0 20 : BTST #5 and CMPI.B #2 in memory with short branches, the table byte by MOVE.B (d8,PC,D0.W), LEA (d16,PC), JSR abs.l, MOVE.W #imm,d16(A1)
|@ chosen 0690EE 22 : BTST #5 in memory with a short branch, LEA (d16,PC), JSR abs.l, MOVE.W #imm,d16(A1)
|@ chosen 069106 18 : BTST #5 in memory with a short branch, LEA (d16,PC), JSR abs.l, MOVE.W #imm,d16(A1)
|@ chosen 069128 40 : CMPI.B with BCS, the class bits by MOVE.B and ANDI.B, AND.B into D0, ADD.W for the doubling, MOVE.W (d8,PC,D0.W) into +96, short branches
|@ chosen 069152 12 : CMPI.B with BCS, the class bits by MOVE.B and ANDI.B, AND.B into D0, ADD.W for the doubling, MOVE.W (d8,PC,D0.W) into +96, short branches
|@ chosen 069178 36 : CMPI.B with BCS, BTST #0 with BEQ, MOVE.W #imm into +96, short branches
|@ chosen 0691A0 6 : MOVE.W #imm,d16(A1)
|@ chosen 069B62 64 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, copies by MOVE.B and MOVE.W, CLR.L for the motion longs, the handler by MOVE.L #imm,(A4)
|@ chosen 069BA8 6 : JSR abs.l
|@ chosen 069BC6 12 : JSR abs.l, twice
|@ chosen 069BD2 6 : the handler by MOVE.L #imm,(A4)
|@ chosen 068F90 2 : a NOP that fills the room before the JSR, as the other spawners have
|@ chosen 069026 2 : a NOP that fills the room before the JSR, as the other spawners have
|@ chosen 06906C 2 : a NOP that fills the room before the JSR, as the other spawners have
|@ chosen 06909E 2 : a NOP that fills the room before the JSR, as the other spawners have
|@ chosen 069104 2 : a NOP that fills the room before the JSR, as the other spawners have
|@ decode 069BBA "CLR.L $4C(A4)"
|@ decode 069020 "MOVE.W #$6000,D7"

|@ chosen 069BA4 1 ignored : the unused high byte of the bit number word
