| The spawners of a landed blow: the hit sweat and the blood at the overlap of the two objects'
| boxes, and the sweat drop.

        .include "far_branches.inc"

        .section .at_068E4C,"ax"
at_068E4C:                                      | spawn_hit_spark
        move.b  226(%a4),%d0                    | state_class_bits
        btst    #0,%d0
        beq.w   at_068EC2
        andi.w  #0x38,%d0
        bne.w   at_068EC2
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3                    | related_object
        move.b  206(%a3),%d0
        btst    #5,%d0
        bne.w   at_068EBE
        movea.l 156(%a4),%a3                    | linked_object: the target
        move.b  136(%a3),%d0                    | its player_index
        cmpi.b  #2,%d0
        bge.w   at_068EBE
        lea     0x69a98.l,%a6                   | hitsweat_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_068E96:
        bne.s   at_068EBE
        bsr_far 0x691aa, 0x068e98                | place_effect_at_box_overlap
at_068E9C:
        move.b  226(%a4),%d0
        btst    #0,%d0
        beq.s   at_068EBE
        lea     0x69a1e.l,%a6                   | blood_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_068EB8:
        bne.s   at_068EBE
        bsr_far 0x691aa, 0x068eba                | place_effect_at_box_overlap
at_068EBE:
        movem.l (%a7)+,%a3
at_068EC2:
        rts

at_068EC4:                                      | actor_spawn_child_task_b
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3
        btst    #5,206(%a3)
        bne.s   at_068EF8
        movea.l 156(%a4),%a3
        cmpi.b  #2,136(%a3)
        bge.s   at_068EF8
        lea     0x69af0.l,%a6                   | sweat_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_068EF2:
        bne.s   at_068EF8
        bsr_far 0x691aa, 0x068ef4                | place_effect_at_box_overlap
at_068EF8:
        movem.l (%a7)+,%a3
        rts

|@ decode 068E98 "BSR.W $0691AA"
|@ decode 068EBA "BSR.W $0691AA"
|@ decode 068EF4 "BSR.W $0691AA"
|@ chosen 068E4C 26 : the class byte by MOVE.B with BTST #0 and ANDI.W #$38 on D0, word branches to the shared RTS, the push by MOVEM.L
|@ chosen 068E66 30 : the gate bits read into D0 and tested by BTST #5 and CMPI.B #2 with word branches
|@ chosen 068E84 18 : the handler by LEA abs.l, MOVE.W #$6000, MOVE.L A4,D6, JSR abs.l
|@ chosen 068E9C 28 : the class byte again by MOVE.B and BTST #0 with a short BEQ; the handler by LEA abs.l, JSR abs.l
|@ chosen 068EC4 46 : the push by MOVEM.L, BTST #5 and CMPI.B #2 in memory with short branches to the shared pop, LEA abs.l, JSR abs.l
|@ chosen 068EF2 2 : a short BNE over the placement

| The first handlers of the three effects: tag, record, the spawner's facing, the spawn position
| and the action, then the shared display tail in the same pass.
        .section .at_069A1E,"ax"
at_069A1E:                                      | blood_effect_start
        move.l  #0x20426c6f,24(%a4)             | " Blood  "
        move.l  #0x6f642020,28(%a4)
        lea_pc  0x69a8a, 0x69a2e, 0               | the init record
        jsr     0x121c0.l                       | init_object_from_record
at_069A38:
        movea.w 10(%a4),%a3                     | the spawner
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)                 | facing_flags
        move.w  34(%a4),32(%a4)
        move.w  38(%a4),36(%a4)
        move.w  42(%a4),40(%a4)
        move.b  0x10e055.l,112(%a4)
        moveq   #6,%d0
        and.b   226(%a3),%d0                    | state_class_bits bits 1-2
        .word   0x303b, 0x0000+((0x69a82-0x69a6a)&0xff) | move.w blood_actions(pc,d0.w),d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069A78:
        move.l  #0x69d18,(%a4)                  | display_until_animation_end
        bra_far 0x69d18, 0x69a7e

        .section .at_069A98,"ax"
at_069A98:                                      | hitsweat_effect_start
        move.l  #0x48495453,24(%a4)             | "HITSWEAT"
        move.l  #0x57454154,28(%a4)
        lea_pc  0x69a8a, 0x69aa8, 0
        jsr     0x121c0.l                       | init_object_from_record
at_069AB2:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.w  34(%a4),32(%a4)
        move.w  38(%a4),36(%a4)
        move.w  42(%a4),40(%a4)
        move.w  #0xc0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069AE4:
        move.l  #0x69d18,(%a4)
        bra_far 0x69d18, 0x69aea

        .section .at_069AF0,"ax"
at_069AF0:                                      | sweat_effect_start
        move.l  #0x20537765,24(%a4)             | " Sweat  "
        move.l  #0x61742020,28(%a4)
        lea_pc  0x69b52, 0x69b00, 0
        jsr     0x121c0.l                       | init_object_from_record
at_069B0A:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.w  34(%a4),32(%a4)
at_069B20:                                      | sweat_effect_setup_resume
        move.w  38(%a4),36(%a4)
        move.w  42(%a4),40(%a4)
        move.w  #1,90(%a4)                      | display_attr: list 0
        bset    #5,116(%a4)                     | the depth left out of the sort key
        move.w  #0xe3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069B48:
        move.l  #0x69d18,(%a4)
        bra_far 0x69d18, 0x69b4e
|@ decode 069A2E "LEA $5A(PC),A0"
|@ decode 069AA8 "LEA -$20(PC),A0"
|@ decode 069B00 "LEA $50(PC),A0"
|@ decode 069A68 "MOVE.W $18(PC,D0.W),D0"
|@ decode 069A7E "BRA.W $069D18"
|@ decode 069AEA "BRA.W $069D18"
|@ decode 069B4E "BRA.W $069D18"
|@ chosen 069A2E 10 : the record by LEA (d16,PC) and JSR abs.l
|@ chosen 069A38 34 : the parent by MOVEA.W and ADDA.L #$100000, the copies by MOVE.B and MOVE.W between displacements
|@ chosen 069A5A 18 : the setting byte by MOVE.B abs.l, the class bits by MOVEQ #6 and AND.B, the action by MOVE.W (d8,PC,D0.W)
|@ chosen 069A72 6 : JSR abs.l
|@ chosen 069A78 6 : the handler by MOVE.L #imm,(A4)
|@ chosen 069AA8 10 : the record by LEA (d16,PC) and JSR abs.l
|@ chosen 069AB2 38 : as the blood's, the action by MOVE.W #imm
|@ chosen 069ADE 6 : JSR abs.l
|@ chosen 069AE4 6 : the handler by MOVE.L #imm,(A4)
|@ chosen 069B00 10 : the record by LEA (d16,PC) and JSR abs.l
|@ chosen 069B0A 34 : as the blood's
|@ chosen 069B2C 6 : the display attribute by MOVE.W #1
|@ chosen 069B38 4 : the action by MOVE.W #imm
|@ chosen 069B42 6 : JSR abs.l
|@ chosen 069B48 6 : the handler by MOVE.L #imm,(A4)
|@ decode 069B20 "MOVE.W $26(A4),$24(A4)"

|@ chosen 069A6E 1 ignored : the unused high byte of the bit number word
|@ chosen 069ADA 1 ignored : the unused high byte of the bit number word
|@ chosen 069B34 1 ignored : the unused high byte of the bit number word
|@ chosen 069B3E 1 ignored : the unused high byte of the bit number word
