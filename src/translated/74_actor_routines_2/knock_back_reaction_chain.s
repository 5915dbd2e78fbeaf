| The knock-back reaction: a push of -2.5 along the facing with action $0237, the push moved
| into the second X velocity with a brake of 0.25 against it, the stop, 18 passes and then
| actor_hit_reaction. Its update tail does not load A3.

        .section .at_0673DE,"ax"
at_0673DE:                                      | start_knockback_reaction
        move.w  #0x1ad8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0673E8:
        clr.l   40(%a4)                         | height
        move.l  #0xfffd8000,%d0                 | -2.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0673F8:
        jsr     0x69d96.l                       | spawn_effect_at_object
at_0673FE:
        move.w  #0x0237,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06740E:
        move.l  #4,190(%a4)                     | attack_bits
        move.l  #0x0006742A,(%a4)
        cmpi.w  #4,16(%a4)                      | type 4 only
        bne.s   at_06742A
        move.b  #2,250(%a4)
at_06742A:                                      | knockback_slide_state
        btst    #7,126(%a4)
        beq.s   at_067478
        move.l  52(%a4),76(%a4)                 | the push into aux_vel_x
        move.l  #0x00004000,%d0                 | the brake, against the push
        tst.b   88(%a4)
        beq.s   at_067446
        neg.l   %d0
at_067446:
        move.l  %d0,80(%a4)                     | aux_accel_x
        clr.l   52(%a4)
        move.l  #0x00067454,(%a4)
at_067454:                                      | knockback_stop_state
        tst.l   76(%a4)
        bne.s   at_067478
        jsr     0x62876.l                       | start_actor_animation
at_067460:
        move.b  #18,139(%a4)
        move.l  #0x0006746C,(%a4)
at_06746C:                                      | knockback_recover_state
        subq.b  #1,139(%a4)
        bne.s   at_067478
        move.l  #0x0006260E,(%a4)               | actor_hit_reaction
at_067478:                                      | the update tail
        jsr     0xea14.l                        | update_fighter_object
at_06747E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067484:
        rts
|@ inside 067420 06741C
|@ decode 067420 "ORI.B #$06,(A0)"
|@ decode 067422 "BNE.S $06742A"
|@ chosen 067402 4 : BSET #6 for the flag bit; ORI.B #$40 is as long
|@ chosen 06742A 8 : the end test by BTST #7 with a short branch; TST.B with BPL is as long or shorter
|@ chosen 06743E 4 : TST.B for the facing test; CMPI.B #0 fits after a shorter end test
|@ chosen 067442 2 : the short branch past the NEG.L
|@ chosen 06744E 2 : MOVE.L #imm,(A4) for the handler; the d16 form fits after a shorter end test
|@ chosen 067458 2 : the short branch to the tail; a word branch with JSR (d16,PC) fills the same room
|@ chosen 06745A 6 : JSR abs.l rather than JSR (d16,PC)

|@ chosen 067462 1 ignored : the unused high byte of the byte immediate word
