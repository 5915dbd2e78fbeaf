| The presentation's animated actors: the spawner that walks the opponent's actor list, and the
| actor object that takes its record, waits unseen for phase 1 and then animates for good.

        .include "far_branches.inc"

        .section .at_06AAEA,"ax"
at_06AAEA:                                      | spawn_presentation_actors
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x6ab1a, 0x6aaf2, 0             | the actor lists
        movea.l 0(%a0,%d0.w),%a0
at_06AAFA:                                      | spawn_presentation_actor_list
        move.l  (%a0),%d0                       | the first handler; bit 31 ends the list
        bmi.s   1f
        move.w  4(%a0),%d7                      | the priority
at_06AB02:                                      | spawn_presentation_actor_from_d0
        move.l  %a4,%d6
        movea.l %d0,%a6
        jsr     0x126e.l                        | create_task
at_06AB0C:
        bne.s   1f
        move.w  6(%a0),128(%a1)                 | actor_record
        addq.l  #8,%a0
        bra.s   at_06AAFA
1:      rts

        .section .at_06AC20,"ax"
at_06AC20:                                      | presentation_actor_task
        bsr.s   at_06AC62                       | init_presentation_actor
at_06AC22:
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06AC32:
        move.l  #0x6ac38,(%a4)
at_06AC38:                                      | presentation_actor_wait
        movea.w 10(%a4),%a3                     | the manager
        adda.l  #0x100000,%a3
        move.w  144(%a3),%d0
        cmpi.w  #1,%d0
        bne.w   at_06AC60
        move.l  #0x6ac54,(%a4)
at_06AC54:                                      | presentation_actor_show
        jsr     0xe9f8.l                        | update_object
at_06AC5A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06AC60:
        rts
at_06AC62:                                      | init_presentation_actor
        bsr.w   at_06ACAA                       | write_presentation_actor_tag
at_06AC66:
        move.w  128(%a4),%d0
        lsl.w   #4,%d0
        .word   0x41fb, (0x6acdc-0x6ac6e)&0xff    | lea actor_records(pc,d0.w),a0
        move.w  (%a0)+,16(%a4)                  | type
        move.w  (%a0)+,96(%a4)                  | action
        move.w  (%a0)+,32(%a4)
        move.w  (%a0)+,36(%a4)
        move.w  (%a0)+,40(%a4)
        move.w  (%a0)+,90(%a4)                  | display_attr
        move.w  (%a0)+,114(%a4)                 | scale
        move.b  (%a0)+,116(%a4)                 | display_flags
        move.b  (%a0)+,88(%a4)                  | facing_flags
        clr.b   112(%a4)
        clr.b   117(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        rts
at_06ACAA:                                      | write_presentation_actor_tag
        move.l  #0x4143544f,24(%a4)             | "ACTOR   "
        move.l  #0x52202020,28(%a4)
        move.w  128(%a4),%d0
        move.w  %d0,%d1
        lsr.w   #4,%d1
        andi.w  #15,%d1
        addi.w  #0x30,%d1
        andi.w  #15,%d0
        addi.w  #0x30,%d0
        move.b  %d1,30(%a4)                     | the record number's low byte as two digits
        move.b  %d0,31(%a4)
        rts

|@ decode 06AAF2 "LEA $26(PC),A0"
|@ decode 06AC20 "BSR.S $06AC62"
|@ decode 06AC62 "BSR.W $06ACAA"
|@ chosen 06AAEA 46 : the type by MOVE.W d16(A5), ADD.W, LEA (d16,PC), MOVEA.L indexed, MOVE.L (A0) with BMI, MOVE.W 4(A0), MOVE.L A4,D6, MOVEA.L D0,A6, JSR abs.l, a short BNE, MOVE.W into +128, ADDQ.L #8, a short BRA back
|@ chosen 06AC22 4 : MOVE.W, JSR abs.l, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #1 with a word BNE, JSR abs.l
|@ chosen 06AC2C 52 : MOVE.W, JSR abs.l, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #1 with a word BNE, JSR abs.l
|@ chosen 06AC66 4 : MOVE.W, LEA (d8,PC,D0.W), MOVE.W and MOVE.B (A0)+ into the fields, CLR.B and CLR.L
|@ chosen 06AC6C 60 : MOVE.W, LEA (d8,PC,D0.W), MOVE.W and MOVE.B (A0)+ into the fields, CLR.B and CLR.L
|@ chosen 06ACAA 22 : MOVE.W, the digits by MOVE.W, ANDI.W #15 and ADDI.W #$30, MOVE.B into +30 and +31
|@ chosen 06ACC2 24 : MOVE.W, the digits by MOVE.W, ANDI.W #15 and ADDI.W #$30, MOVE.B into +30 and +31

|@ chosen 06AC26 4 : bit 6 set by BSET rather than ORI.B #$40
