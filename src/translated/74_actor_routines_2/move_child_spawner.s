| The move child: a second "overlap " object that plays the action a per-type table gives for
| its creator's move at the creator's position, and removes itself when the animation has ended;
| and the grab hold effect, the same kind of object with action 94, which lasts while its
| parent's +139 is non-zero. Both follow the parent's integer position every pass.

        .include "far_calls_reactions.inc"

        .section .at_068254,"ax"
at_068254:                                      | spawn_move_child
        move.w  %d0,%d4                         | the column
        move.w  16(%a4),%d1                     | type
        move.b  180(%a4),%d2                    | hit code, row by its bits 0-2
        andi.w  #7,%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d0
        add.w   %d2,%d0
        lea     0x68c34.l,%a0                   | the tables per type
        movea.l 0(%a0,%d1.w),%a0
        move.w  0(%a0,%d0.w),%d5                | the child's action, 0 for none
        bne.s   at_068282
at_068280:
        rts
at_068282:
        lea     0x682a4.l,%a6                   | move_child_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_068294:
        bne.s   at_06829E                       | no block free
        move.w  %d4,248(%a1)                    | move_child_column
        move.w  %d5,96(%a1)                     | action
at_06829E:
        rts
|@ chosen 068254 44 : MOVE.W for the column and type, MOVE.B with ANDI.W #7, ADD.W for each doubling, LEA abs.l for the table, indexed MOVEA.L and MOVE.W, a short branch over the RTS
|@ chosen 068282 12 : LEA abs.l for the handler, MOVE.W #imm for the priority, MOVE.L A4 for the parent
|@ chosen 068294 10 : a short branch to the RTS, MOVE.W Dn,d16(A1)

        .section .at_0682A4,"ax"
at_0682A4:                                      | move_child_start
        move.l  #0x6f766572,24(%a4)             | "overlap "
        move.l  #0x6c617020,28(%a4)
        lea     0x68374-0x682b6(%pc),%a0        | $068374, the object record
        jsr     0x121c0.l                       | init_object_from_record
at_0682BE:
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0682EA:
        move.l  #0x000682F4,(%a4)
        bsr.w   at_068382                       | queue_move_child_sound
at_0682F4:                                      | move_child_state
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | the integer position only
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        btst    #7,206(%a3)                     | the parent held: drawn only
        bne.s   at_06832E
        btst    #7,126(%a4)
        bne.s   at_068336
        jsr     0xe9f8.l                        | update_object
at_068326:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06832C:
        rts
at_06832E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_068334:
        rts
at_068336:                                      | the animation has ended
        move.l  #0x00001326,(%a4)               | remove_task
        cmpi.w  #2,248(%a4)
        bne.w   at_068364
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.b  #59,180(%a3)
        beq.w   at_068366
        cmpi.b  #60,180(%a3)
        beq.w   at_068366
at_068364:
        rts
at_068366:                                      | one more step for column 2
        jsr     0xe9f8.l                        | update_object
at_06836C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_068372:
        rts
|@ chosen 0682A4 16 : MOVE.L #imm for each tag long
|@ chosen 0682BE 34 : MOVEA.W with ADDA.L #imm for the parent, MOVE.B d16,d16, ANDI.B #1 to memory, MOVE.W for the action, BSET #6
|@ chosen 0682EA 10 : MOVE.L #imm,(A4); the call is a BSR.W
|@ chosen 0682F4 44 : MOVEA.W with ADDA.L #imm, MOVE.W d16,d16, BTST #7 with short branches
|@ chosen 068336 48 : MOVE.L #imm,(A4), CMPI.W #imm and CMPI.B #imm with word branches, MOVEA.W with ADDA.L #imm, an RTS of its own

        .section .at_068382,"ax"
at_068382:                                      | queue_move_child_sound
        cmpi.w  #165,96(%a4)
        bne.s   at_068396
        move.w  #0x1a5b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_068394:
        rts
at_068396:
        cmpi.w  #152,96(%a4)
        bne.s   at_0683AA
        move.w  #0x1a39,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0683A8:
        rts
at_0683AA:
        rts
at_0683AC:                                      | grab_hold_effect_start
        move.l  #0x6f766572,24(%a4)             | "overlap "
        move.l  #0x6c617020,28(%a4)
        lea     0x68374-0x683be(%pc),%a0        | $068374, the object record
        jsr     0x121c0.l                       | init_object_from_record
at_0683C6:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #94,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0683F2:
        move.l  #0x000683F8,(%a4)
at_0683F8:                                      | grab_hold_effect_state
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        tst.b   139(%a3)                        | the parent still holds
        bne.s   at_068422
        move.l  #0x00001326,(%a4)               | remove_task
        rts
at_068422:
        jsr     0xe9f8.l                        | update_object
at_068428:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06842E:
        rts
|@ inside 068384 068382
|@ decode 068384 "ORI.L #$0060660C,-(A5)"
|@ decode 06838A "MOVE.W #$1A5B,D0"
|@ chosen 068396 22 : CMPI.W #imm with a short branch, MOVE.W #imm, an RTS of its own
|@ chosen 0683AC 16 : MOVE.L #imm for each tag long
|@ chosen 0683C6 28 : MOVEA.W with ADDA.L #imm, MOVE.B d16,d16, ANDI.B #1
|@ chosen 0683E6 6 : BSET #6
|@ chosen 0683F2 40 : MOVE.L #imm,(A4), MOVEA.W with ADDA.L #imm, MOVE.W d16,d16, TST.B with a short branch, MOVE.L #imm,(A4)
