| The bound effect at the creator's position, the pair of frame effects that an animation frame's
| flag requests (MESS FRM and WRING) and their placement from the per-type tables.

        .include "far_branches.inc"

        .section .at_068EFE,"ax"
at_068EFE:                                      | spawn_bound_effect
        lea     0x69372.l,%a6                   | bound_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
at_068F0A:                                      | create_task_and_return
        jsr     0x126e.l                        | create_task
at_068F10:
        rts

at_068F12:                                      | spawn_effect_by_flag
        move.b  106(%a4),%d0                    | the frame's flags
        btst    #4,%d0
        beq.w   at_068F48
        bclr    #4,106(%a4)
        lea     0x6969e.l,%a6                   | mess_frm_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_068F36:
        lea     0x693da.l,%a6                   | wring_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_068F48:
        rts

        .section .at_069372,"ax"
at_069372:                                      | bound_effect_start
        move.l  #0x20426f75,24(%a4)             | " Bound  "
        move.l  #0x6e642020,28(%a4)
        lea_pc  0x693ca, 0x69382, 0
        jsr     0x121c0.l                       | init_object_from_record
at_06938C:
        movea.w 10(%a4),%a3                     | the creator
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        eori.b  #0x80,88(%a4)                   | facing away from the creator
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  #0xf5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0693BE:
        move.l  #0x69d18,(%a4)                  | display_until_animation_end
        bra_far 0x69d18, 0x693c4

        .section .at_0693DA,"ax"
at_0693DA:                                      | wring_effect_start
        move.l  #0x20577269,24(%a4)             | " Wring  "
at_0693E2:                                      | wring_effect_place
        move.l  #0x6e672020,28(%a4)
        lea_pc  0x694ae, 0x693ea, 0
        jsr     0x121c0.l                       | init_object_from_record
at_0693F4:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  180(%a3),%d1                    | hit_code
        subi.b  #56,%d1
        bmi.w   9f
        andi.w  #0x1f,%d1                       | the column
        move.w  16(%a3),%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        move.b  245(%a3),%d0                    | the creator's effect counter
        addq.b  #1,245(%a3)
        andi.w  #7,%d0
        lsl.w   #3,%d0
        lea_pc  0x694bc, 0x69436, 0             | the column rows by type
        movea.l 0(%a0,%d2.w),%a0
        move.b  0(%a0,%d1.w),%d1                | the record number
        add.w   %d1,%d1
        add.w   %d1,%d1
        andi.w  #0xfc,%d1
        lea_pc  0x69558, 0x6944a, 0             | the records
        movea.l 0(%a0,%d1.w),%a0
        cmpa.l  #0x6959c,%a0                    | no effect
        beq.w   9f
        move.w  0(%a0,%d0.w),%d1
        move.w  2(%a0,%d0.w),%d2
        move.w  4(%a0,%d0.w),%d3
        move.w  6(%a0,%d0.w),%d0
        add.w   %d3,90(%a4)                     | display_attr
        move.b  88(%a3),88(%a4)
        beq.s   1f
        neg.w   %d1
1:      add.w   %d1,32(%a4)
        add.w   %d2,40(%a4)
        cmpi.w  #15,%d0
        beq.s   2f
        eori.b  #0x80,88(%a4)
2:      bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06949A:
        move.l  #0x69d18,(%a4)
        bra_far 0x69d18, 0x694a0
9:      move.l  #0x1326,(%a4)                   | remove_task
        rts

        .section .at_06969E,"ax"
at_06969E:                                      | mess_frm_start
        move.l  #0x4d455353,24(%a4)             | "MESS FRM"
        move.l  #0x2046524d,28(%a4)
        lea_pc  0x694ae, 0x696ae, 0             | WRING's record
        jsr     0x121c0.l                       | init_object_from_record
at_0696B8:                                      | mess_frm_place
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  180(%a3),%d1
        subi.b  #56,%d1
        bmi.w   at_069774
        andi.w  #0x1f,%d1
        move.w  16(%a3),%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        move.b  245(%a3),%d0
        andi.w  #7,%d0
        lsl.w   #4,%d0
        clr.w   %d3
        tst.b   88(%a3)
        beq.s   1f
        addq.w  #8,%d3                          | the mirrored half of the entry
1:      add.w   %d3,%d0
        lea_pc  0x6979a, 0x69702, 0
        movea.l 0(%a0,%d2.w),%a0
        move.b  0(%a0,%d1.w),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        andi.w  #0xfc,%d1
        lea_pc  0x69836, 0x69716, 0
        movea.l 0(%a0,%d1.w),%a0
        cmpa.l  #0x6959c,%a0
        beq.s   at_069774
        move.w  0(%a0,%d0.w),%d1
        move.w  2(%a0,%d0.w),%d2
        move.w  4(%a0,%d0.w),%d3
        move.w  6(%a0,%d0.w),%d0
        add.w   %d3,90(%a4)
        add.w   %d1,32(%a4)
        add.w   %d2,40(%a4)
        bsr_far 0x69780, 0x69742                | shift_action_for_owner_type6
at_069746:                                      | mess_frm_finish
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069752:
        move.l  #0x69758,(%a4)
at_069758:                                      | mess_frm_state
        jsr     0xe9f8.l                        | update_object
at_06975E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_069764:
        btst    #7,126(%a4)
        bne.s   at_069774
        btst    #6,106(%a4)                     | the frame's end of effect
        beq.s   1f
at_069774:
        move.l  #0x1326,(%a4)                   | remove_task
1:      rts

        .section .at_069780,"ax"
at_069780:                                      | shift_action_for_owner_type6
        movea.l 148(%a3),%a2
        cmpi.w  #6,16(%a2)
        bne.s   1f
        subi.w  #310,%d0
        addi.w  #318,%d0
1:      rts

|@ decode 069382 "LEA $46(PC),A0"
|@ decode 0693C4 "BRA.W $069D18"
|@ decode 0693EA "LEA $C2(PC),A0"
|@ decode 069436 "LEA $84(PC),A0"
|@ decode 06944A "LEA $10C(PC),A0"
|@ decode 0694A0 "BRA.W $069D18"
|@ decode 0696AE "LEA -$202(PC),A0"
|@ decode 069702 "LEA $96(PC),A0"
|@ decode 069716 "LEA $11E(PC),A0"
|@ decode 069742 "BSR.W $069780"
|@ chosen 068EFE 18 : the handler by LEA abs.l, JSR abs.l
|@ chosen 068F12 54 : the flag byte by MOVE.B and BTST #4 on D0 with a word BEQ, LEA abs.l, JSR abs.l
|@ chosen 069372 64 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, copies by MOVE.B and MOVE.W, EORI.B #$80, the action by MOVE.W #imm, the handler by MOVE.L #imm,(A4)
|@ chosen 0693B8 16 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, copies by MOVE.B and MOVE.W, EORI.B #$80, the action by MOVE.W #imm, the handler by MOVE.L #imm,(A4)
|@ chosen 0693DA 90 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.B and SUBI.B with a word BMI, ANDI.W, ADD.W for the doublings, ADDQ.B for the counter, LEA (d16,PC) with indexed MOVEA.L and MOVE.B, CMPA.L #$6959C with a word BEQ, MOVE.W indexed, ADD.W into the fields, the facing by MOVE.B with BEQ, CMPI.W #15, EORI.B #$80
|@ chosen 069436 88 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.B and SUBI.B with a word BMI, ANDI.W, ADD.W for the doublings, ADDQ.B for the counter, LEA (d16,PC) with indexed MOVEA.L and MOVE.B, CMPA.L #$6959C with a word BEQ, MOVE.W indexed, ADD.W into the fields, the facing by MOVE.B with BEQ, CMPI.W #15, EORI.B #$80
|@ chosen 069494 22 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.B and SUBI.B with a word BMI, ANDI.W, ADD.W for the doublings, ADDQ.B for the counter, LEA (d16,PC) with indexed MOVEA.L and MOVE.B, CMPA.L #$6959C with a word BEQ, MOVE.W indexed, ADD.W into the fields, the facing by MOVE.B with BEQ, CMPI.W #15, EORI.B #$80
|@ chosen 06969E 86 : as WRING, the half offset by CLR.W, TST.B, BEQ and ADDQ.W #8, a short BEQ after the compare
|@ chosen 0696F6 40 : as WRING, the half offset by CLR.W, TST.B, BEQ and ADDQ.W #8, a short BEQ after the compare
|@ chosen 069724 30 : as WRING, the half offset by CLR.W, TST.B, BEQ and ADDQ.W #8, a short BEQ after the compare
|@ chosen 06974C 46 : JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 and BTST #6 with short branches
|@ chosen 069780 20 : MOVEA.L, CMPI.W #6 with a short BNE, SUBI.W and ADDI.W
|@ inside 069720 06971E
|@ decode 069720 "ORI.B #$9C,D6"
|@ decode 0693E2 "MOVE.L #$6E672020,$1C(A4)"

|@ chosen 0693B4 1 ignored : the unused high byte of the bit number word
|@ chosen 069748 1 ignored : the unused high byte of the bit number word
