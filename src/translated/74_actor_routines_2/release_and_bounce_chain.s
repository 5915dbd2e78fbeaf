| The release and bounce chain: the release itself (the fighter's position as the reference, the
| release action looked up), the launches with the first or a given speed set, the three
| passes on the ground, the second throw-off, the second landing and the twelve passes before
| actor_hit_reaction. The code between the state heads (from $0674B6, $06750E and $06751A on)
| belongs to the held-object reactions, which continue these states.

        .include "far_calls_reactions.inc"

        .section .at_067486,"ax"
at_067486:                                      | release_reaction
        movea.l 148(%a4),%a3
        clr.b   168(%a4)
        move.b  #0xff,175(%a4)
        bset    #6,127(%a4)
        bclr    #7,127(%a4)
        bset    #5,127(%a4)
        move.l  32(%a3),44(%a4)                 | pos_x_copy
        move.l  40(%a3),48(%a4)                 | height_copy
        bsr_far 0x6768e, 0x674b2                | lookup_code_word_by_related_type
|@ decode 0674B2 "BSR.W $06768E"
|@ chosen 067486 44 : MOVEA.L for A3, CLR.B, MOVE.B #imm, BSET/BCLR for the flag bits, MOVE.L d16(A3),d16(A4) for the copies

        .section .at_067508,"ax"
at_067508:                                      | bounce_launch_state
        moveq   #0,%d2                          | the first speed set
at_06750A:                                      | bounce_launch_state_b
        bsr_far 0x6761c, 0x6750a                | set_reaction_motion_from_tables
|@ decode 06750A "BSR.W $06761C"
|@ chosen 067508 2 : D2 by MOVEQ; CLR.L D2 is as long

        .section .at_067514,"ax"
at_067514:                                      | bounce_airborne_state
        jsr     0xefce.l                        | gravity_step

        .section .at_067570,"ax"
at_067570:                                      | bounce_down_state
        subq.b  #1,139(%a4)
        bne.s   at_0675E0
        moveq   #4,%d2                          | the second speed set
        bsr_far 0x6761c, 0x67578                | set_reaction_motion_from_tables
at_06757C:
        move.l  #0x00067584,(%a4)
        bra.s   at_0675E0
at_067584:                                      | bounce_second_airborne_state
        jsr     0xefce.l                        | gravity_step
at_06758A:
        bgt.s   at_0675E0                       | still in the air
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_067592:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.b  #12,139(%a4)
        jsr     0x69d62.l                       | spawn_smoke_manager
at_0675BA:
        jsr     0x62876.l                       | start_actor_animation
at_0675C0:
        move.l  #4,190(%a4)                     | attack_bits
        move.w  #7,-0x75bc(%a5)                 | scroll_block_counter
        move.l  #0x000675D4,(%a4)
at_0675D4:                                      | bounce_recover_state
        subq.b  #1,139(%a4)
        bgt.s   at_0675E0
        move.l  #0x0006260E,(%a4)               | actor_hit_reaction
at_0675E0:                                      | the update tail
        movea.l 148(%a4),%a3
        jsr     0xea14.l                        | update_fighter_object
at_0675EA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0675F0:
        rts
|@ decode 067578 "BSR.W $06761C"
|@ chosen 067574 4 : a short branch to the tail, D2 by MOVEQ
|@ chosen 06757C 8 : MOVE.L #imm,(A4) with a short branch
|@ chosen 06758A 2 : a short branch to the tail
|@ chosen 0675AE 6 : MOVE.B #imm for the timer
|@ chosen 0675C0 20 : MOVE.L #imm for the attack bits, MOVE.W #imm,d16(A5) for the counter (A5 at $108000), MOVE.L #imm,(A4)
|@ chosen 0675D8 8 : a short branch, MOVE.L #imm,(A4)
|@ chosen 0675E0 4 : A3 by MOVEA.L d16(A4)
