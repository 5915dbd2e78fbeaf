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
|@ chosen 06825A 58 : MOVE.B with ANDI.W #7 for the row, ADD.W for each doubling (or shifts), LEA abs.l or (d16,PC) for the tables and the handler, a short branch over an RTS of its own, JSR abs.l or abs.w for create_task; the RTS and the JSR move with these forms
|@ chosen 068294 12 : a short branch to the last RTS against a branch over an RTS of its own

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
|@ chosen 0682BE 10 : MOVEA.W with ADDA.L #imm against MOVEA.L #imm with ADDA.W for the parent
|@ chosen 0682DE 4 : BSET #6 against ORI.B #$40
|@ chosen 0682F4 10 : MOVEA.W with ADDA.L #imm against MOVEA.L #imm with ADDA.W
|@ chosen 068310 16 : BTST #7 with short branches against TST.B with a branch on the sign (one of them a word branch)
|@ chosen 06833C 42 : CMPI.W #imm and CMPI.B #imm with word branches, MOVEA.W with ADDA.L #imm, an RTS of its own; shorter branches with a shared RTS fill the room in other ways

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
|@ chosen 06839D 1 : the branch to an RTS of its own, against the RTS at $068394 or $0683A8
|@ chosen 0683AA 2 : an RTS of its own for the other actions
|@ chosen 0683C6 10 : MOVEA.W with ADDA.L #imm against MOVEA.L #imm with ADDA.W for the parent
|@ chosen 0683E6 4 : BSET #6 against ORI.B #$40
|@ chosen 0683F8 10 : MOVEA.W with ADDA.L #imm against MOVEA.L #imm with ADDA.W for the parent

|@ chosen 0682D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0683DE 1 ignored : the unused high byte of the byte immediate word
