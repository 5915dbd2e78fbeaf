| The second pummel hold: the set-up, the grab with the actor attached to the held object and the
| separation step, the strikes and the decision, the release or finishing blow that both end in a
| jump back, the landing, the end state and the frame tail B that closes the per-frame states.

        .include "far_calls_holds.inc"

        .section .at_0662F4,"ax"
at_0662F4:                                      | pummel_b_setup
        move.b  88(%a4),89(%a4)                 | facing saved
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   235(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   245(%a4)
        move.l  #0x02000000,202(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_066324:
        jsr     0x7105e.l                       | queue_type_sound_list_b
at_06632A:
        move.l  #0x00060332,%d0                 | actor_react_state_handler_b
        move.l  #0x00066352,%d1                 | then the grab
        jsr     0x12e8.l                        | set_task_handler
at_06633C:
        bsr_far 0x066700, 0x06633C              | get_pummel_count_for_type
at_066340:
        move.b  %d0,238(%a4)
        move.b  %d0,239(%a4)
        clr.b   237(%a4)
        clr.b   139(%a4)
        rts
|@ words 0662F4 196C 0058 0059 197C 0080 0085 197C 00FF 00AF 422C 00EB 422C 00B6 422C 00BA 422C 00F5
|@ words 066316 297C 0200 0000 00CA 4EB9 0000 24EE 4EB9 0007 105E
|@ words 06633C 6100 03C2
|@ chosen 066300 6 : MOVE.B #$FF for the byte; ST with a CLR.B made longer elsewhere is as long
|@ chosen 066348 8 : CLR.B for the cleared counts

at_066352:                                      | pummel_b_grab_start
        movea.l 148(%a4),%a3
        moveq   #1,%d0
        bsr_far 0x068254, 0x066358              | spawn_move_child
at_06635C:
        move.l  %a3,156(%a4)                    | the held object linked
        move.w  #0xe8,%d0                       | the grab
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_066370:
        move.l  #0x00066376,(%a4)
at_066376:                                      | pummel_b_grab_state
        bclr    #0,110(%a4)
        beq.s   at_066384
        jsr     0x70c20.l                       | queue_type_sound_from_table_b
at_066384:
        bclr    #1,110(%a4)
        beq.s   at_066392
        jsr     0x70bfa.l                       | queue_type_sound_from_table
at_066392:
        btst    #7,126(%a4)
        beq.w   at_06657A                       | still grabbing: attached
        movea.l 148(%a4),%a3
        move.l  #0x000663B8,(%a4)
        move.l  #0x0006707A,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0665BE
|@ words 066358 6100 1EFA
|@ chosen 066392 6 : the end test by BTST #7

at_0663B8:                                      | pummel_b_strike_start
        move.l  #0x000663D8,(%a4)
        moveq   #2,%d0
        bsr_far 0x068254, 0x0663C0              | spawn_move_child
at_0663C4:
        move.w  #0xe9,%d0                       | a strike
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0663D4:
        clr.b   245(%a4)
at_0663D8:                                      | pummel_b_strike_state
        movea.l 148(%a4),%a3
        bclr    #0,110(%a4)
        beq.s   at_0663EA
        jsr     0x70c5c.l                       | queue_type_sound_c
at_0663EA:
        bsr_far 0x066718, 0x0663EA              | count_held_object_input
at_0663EE:
        btst    #7,126(%a4)
        beq.w   at_0665BE
        exg     %a3,%a4                         | the held object is checked
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_066400:                                      | pummel_b_decide
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_066406:
        exg     %a3,%a4
        bne.s   at_066476                       | the damage check ended the hold
        addq.b  #1,237(%a4)
        move.b  237(%a4),%d0
at_066412:
        cmp.b   239(%a4),%d0
        bge.s   at_066430
        move.l  #0x000663B8,(%a4)               | the next strike
        move.l  #0x000670A0,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0665BE
at_066430:
        move.b  237(%a4),%d0
        cmp.b   238(%a4),%d0
        beq.s   at_066458
        bset    #6,235(%a4)                     | cut short
        move.l  #0x00066494,(%a4)
        move.l  #0x000670BE,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0665BE
at_066458:                                      | the full count
        bset    #7,235(%a4)
        move.l  #0x000664A8,(%a4)
at_066464:
        move.l  #0x000670D8,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0665BE
at_066476:                                      | ended by the damage check
        bset    #7,235(%a4)
        move.l  #0x00066494,(%a4)
        move.l  #0x00066F40,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0665BE
|@ words 0663C0 6100 1E92
|@ words 0663EA 6100 032C
|@ decode 066428 "ORI.B #$0C,D7"
|@ chosen 0663EE 6 : the end test by BTST #7
|@ chosen 06643A 4 : the bit set of +235 by BSET rather than ORI.B
|@ chosen 066458 4 : the bit set of +235 by BSET rather than ORI.B
|@ chosen 066476 4 : the bit set of +235 by BSET rather than ORI.B

at_066494:                                      | pummel_b_release_start
        move.w  #0x1e5,%d0                      | the release
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0664A4:
        bra.w   at_0664BE
at_0664A8:                                      | pummel_b_finish_start
        moveq   #3,%d0
        bsr_far 0x068254, 0x0664AA              | spawn_move_child
at_0664AE:
        move.w  #0xea,%d0                       | the finishing blow
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0664BE:                                      | the jump back
        bsr_far 0x0673CA, 0x0664BE              | set_gravity_for_type
at_0664C2:
        move.l  #0x00070000,68(%a4)             | rising at 7.0
        move.l  #0xfffd0000,%d0                 | backwards at 3.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0664D6:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_0664DC:
        move.l  #0x000664E6,(%a4)
        bra.w   at_0665BE
at_0664E6:                                      | pummel_b_airborne_state
        bclr    #0,110(%a4)
        beq.s   at_0664F4
        jsr     0x70cf4.l                       | queue_step_sound_f
at_0664F4:
        bclr    #1,110(%a4)
        beq.s   at_066502
        jsr     0x70cc0.l                       | queue_step_sound_e
at_066502:                                      | jump_back_airborne_state
        jsr     0xefce.l                        | gravity_step
at_066508:
        bgt.w   at_0665CC                       | still in the air
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.w  #9,%d0                          | the landing
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_066538:
        jsr     0x71aec.l                       | queue_object_type_sound
at_06653E:
        move.l  #0x00066548,(%a4)
        bra.w   at_0665CC
at_066548:                                      | pummel_b_landed_state
        btst    #7,126(%a4)
        beq.w   at_0665CC
        move.l  #0x0006655C,(%a4)
        bra.w   at_0665CC
at_06655C:                                      | pummel_b_end_state
        bsr_far 0x0677C4, 0x06655C              | start_animation_by_move
at_066560:
        jsr     0x3116a.l                       | clear_attack_state
at_066566:
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)            | attack_bits
        jsr     0x32046.l                       | stop_fighter_motion
at_066578:
        rts
at_06657A:                                      | the grab continued, attached
        movea.l 148(%a4),%a3
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_066584:
        jsr     0xea14.l                        | update_fighter_object
at_06658A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_066590:
        bsr_far 0x0665E0, 0x066590              | attach_to_held_object
at_066594:                                      | the separation step
        tst.b   181(%a4)
        beq.s   at_0665BC
        move.w  32(%a3),%d0
        sub.w   32(%a4),%d0
        bpl.s   at_0665A6
        neg.w   %d0
at_0665A6:
        sub.w   %d2,%d0                         | less the attach offset
        bpl.s   at_0665BC
        tst.b   88(%a3)
at_0665AE:
        beq.s   at_0665B2
        neg.w   %d0
at_0665B2:
        add.w   %d0,32(%a3)
        move.w  32(%a3),44(%a3)
at_0665BC:
        rts
at_0665BE:                                      | frame tail B
        bclr    #0,110(%a4)
        beq.s   at_0665CC
        jsr     0x70c5c.l                       | queue_type_sound_c
at_0665CC:
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_0665D2:
        jsr     0xea14.l                        | update_fighter_object
at_0665D8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0665DE:
        rts
|@ words 0664AA 6100 1DA8
|@ words 0664BE 6100 0F0A
|@ decode 0664C6 "ORI.B #$44,D0"
|@ decode 0664F8 "ORI.W #$6706,$4EB9(A6)"
|@ decode 0664FE "ORI.B #$C0,D7"
|@ words 06655C 6100 1266
|@ words 066590 6100 004E
|@ decode 0665B4 "ORI.B #$6B,-(A0)"
|@ decode 0665B8 "ORI.B #$2C,-(A0)"
|@ words 066508 6E00 00C2
|@ words 066528 303C 0009
|@ chosen 0664A4 2 : the word form of the branch to the jump, which fills the room to $0664A8
|@ chosen 066364 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 0663C8 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 066498 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 0664B2 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 06652C 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 066548 20 : the end test by BTST #7 with a word branch to the tail over the store
|@ chosen 066594 2 : the test of +181 by TST.B rather than a byte load into a free register
|@ chosen 0665AA 2 : the facing test by TST.B rather than a byte load into a free register

|@ chosen 066378 1 ignored : the unused high byte of the bit number word
|@ chosen 066386 1 ignored : the unused high byte of the bit number word
|@ chosen 0663B0 1 ignored : the unused high byte of the bit number word
|@ chosen 0663DE 1 ignored : the unused high byte of the bit number word
|@ chosen 066450 1 ignored : the unused high byte of the bit number word
|@ chosen 06646E 1 ignored : the unused high byte of the bit number word
|@ chosen 06648C 1 ignored : the unused high byte of the bit number word
|@ chosen 0664E8 1 ignored : the unused high byte of the bit number word
|@ chosen 0664F6 1 ignored : the unused high byte of the bit number word
