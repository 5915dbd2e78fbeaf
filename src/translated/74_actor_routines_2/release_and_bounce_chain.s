| The release and bounce chain after its first landing: the three passes on the ground, the
| second throw-off, the second landing and the twelve passes before actor_hit_reaction. The
| release itself ($067486), the launch states ($067508, $067514) and the update tail ($0675E0)
| are placed with the held-object reactions, whose code continues them.

        .include "far_calls_reactions.inc"

        .section .at_067570,"ax"
at_067570:                                      | bounce_down_state
        subq.b  #1,139(%a4)
        bcc_short 0x66, 0x675e0, 0x67574        | bne.s to the update tail
        moveq   #4,%d2                          | the second speed set
        bsr_far 0x6761c, 0x67578                | set_reaction_motion_from_tables
at_06757C:
        move.l  #0x00067584,(%a4)
        bcc_short 0x60, 0x675e0, 0x67582        | bra.s to the update tail
at_067584:                                      | bounce_second_airborne_state
        jsr     0xefce.l                        | gravity_step
at_06758A:
        bcc_short 0x6e, 0x675e0, 0x6758a        | bgt.s to the update tail: still in the air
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
        bcc_short 0x6e, 0x675e0, 0x675d8        | bgt.s to the update tail
        move.l  #0x0006260E,(%a4)               | actor_hit_reaction
| The update tail at $0675E0 follows; it is placed with the held-object reactions.
|@ decode 067578 "BSR.W $06761C"
|@ chosen 067578 2 : the call is a BSR.W; JSR d16(PC) is as long
|@ chosen 0675C0 14 : MOVE.L #imm for the attack bits, MOVE.W #imm,d16(A5) for the counter (A5 at $108000); MOVEQ into a register with MOVE.L and the counter by absolute long address are as long

|@ chosen 0675B0 1 ignored : the unused high byte of the byte immediate word
