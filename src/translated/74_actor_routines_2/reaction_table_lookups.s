| Per-type values for the reaction chains: the action for the related object's type, the gravity
| of a type, a byte by reaction code and related type, the launch motion for a reaction code, and
| a facing flip for one type and code.

        .section .at_067124,"ax"
at_067124:                                      | lookup_action_by_related_type
        move.w  16(%a3),%d0
        add.w   %d0,%d0
        move.w  4(%pc,%d0.w),%d0                | the table at $067130
        rts
|@ words 06712A 303B 0004

        .section .at_0673CA,"ax"
at_0673CA:                                      | set_gravity_for_type
        move.w  16(%a4),%d0
        lsl.w   #3,%d0
        lea     0x38638.l,%a0                   | the per-type motion rows
        move.l  0(%a0,%d0.w),72(%a4)            | gravity
        rts
|@ chosen 0673D0 2 : LEA abs.l for the rows rather than MOVEA.L #imm, which is as long

        .section .at_0675F2,"ax"
at_0675F2:                                      | lookup_reaction_byte_by_related_type
        move.b  233(%a4),%d0                    | reaction code
        subi.b  #0x38,%d0
        andi.w  #7,%d0
        cmpi.w  #3,%d0
        bcc.s   at_067618
        move.w  16(%a3),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0                         | related type * 4 + column
        lea     0x15ec(%pc),%a0                 | $068BFC
        move.b  0(%a0,%d0.w),%d0
        rts
at_067618:
        moveq   #0,%d0
        rts
|@ decode 067600 "ORI.B #$14,D3"
|@ chosen 0675FA 2 : ANDI.W #7 rather than AND.W #imm, whose immediate word is the same
|@ chosen 0675FE 2 : CMPI.W #3 rather than CMP.W #imm, whose immediate word is the same

        .section .at_06761C,"ax"
at_06761C:                                      | set_reaction_motion_from_tables
        movea.l 148(%a4),%a3
        move.l  #8,%d0                          | the type-1 row, whatever the actor's type
        lea     0x38638.l,%a0
        move.l  0(%a0,%d0.w),72(%a4)
        move.w  16(%a3),%d1
        cmpi.w  #7,%d1
        bne.s   at_067644
        move.l  #0x00005800,72(%a4)
at_067644:
        lsl.w   #4,%d1
        add.w   %d2,%d1                         | set A or B
        lea     0x6c(%pc),%a1                   | $0676B6: sub-table pointers by reaction code
        move.b  233(%a4),%d2
        andi.w  #7,%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        movea.l 0(%a1,%d2.w),%a1
        move.l  0(%a1,%d1.w),68(%a4)            | vertical speed
        move.l  8(%a1,%d1.w),%d0                | horizontal speed
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_06766C:
        rts
|@ words 067648 43FA 006C
|@ chosen 067620 56 : MOVE.L #8, CMPI.W #7 on D1 with BNE.S, LEA (d16,PC) for the sub-tables and two ADD.W for the times four, against MOVEQ #8 with CMPI.W in memory, BNE.W, LEA abs.l or LSL.W #2, which fill the same room to the indexed loads

        .section .at_06766E,"ax"
at_06766E:                                      | flip_facing_on_type5_reaction
        cmpi.w  #5,16(%a3)
        beq.s   at_067678
        rts
at_067678:
        cmpi.b  #0x3a,233(%a4)
        beq.s   at_067682
        rts
at_067682:
        eori.b  #0x80,88(%a4)
        rts
|@ chosen 06766E 28 : the tests in memory, each with a short branch over its own return
