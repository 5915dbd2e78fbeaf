| The launch of an actor by a fighter's move: the type's gravity, 7.0 up and 3.0 back, the fall,
| the landing with action 9 and the type's sound, and the stop once that animation ends; with the
| related-type action that hands over to the release, the voice on action flag bit 1 and the
| update tail they share.

        .include "far_calls_holds.inc"

        .section .at_066F08,"ax"
at_066F08:                                      | start_launch_reaction
        move.l  #0x00066F4A,(%a4)
        bra.w   at_066F4A
at_066F12:                                      | start_related_type_action
        movea.l 148(%a4),%a3
        bsr_far 0x067124, 0x066F16              | lookup_action_by_related_type
at_066F1A:
        beq.s   at_066F40                       | the type has no action
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_066F28:
        move.l  #0x00066F32,(%a4)
        bra.w   at_066FCA
at_066F32:                                      | related_type_action_state
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        beq.w   at_066FCA
at_066F40:                                      | end_related_type_action
        move.l  #0x00067486,(%a4)               | release_reaction
        bra.w   at_066FCA
at_066F4A:                                      | launch_reaction_state
        bsr_far 0x0673CA, 0x066F4A              | set_gravity_for_type
at_066F4E:
        move.l  #0x00070000,68(%a4)             | up at 7.0
        move.l  #0xfffd0000,%d0                 | back at 3.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_066F62:
        move.l  #0x00066F68,(%a4)
at_066F68:                                      | launch_airborne_state
        jsr     0xefce.l                        | gravity_step
at_066F6E:
        bgt.s   at_066FCA
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.w  #9,%d0                          | the landing
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_066F9C:
        jsr     0x71aec.l                       | queue_object_type_sound
at_066FA2:
        move.l  #0x00066FA8,(%a4)
at_066FA8:                                      | launch_landed_state
        btst    #7,126(%a4)
        beq.s   at_066FCA
        jsr     0x637d8.l                       | reset_fighter_motion
at_066FB6:
        jmp     0x32046.l                       | stop_fighter_motion
at_066FBC:                                      | queue_voice_on_action_flag
        bclr    #1,110(%a4)
        beq.s   at_066FCA
        jsr     0x702c8.l                       | random_pick_entry_0702c8
at_066FCA:                                      | reaction_update_tail
        movea.l 148(%a4),%a3
        jsr     0xea14.l                        | update_fighter_object
at_066FD4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_066FDA:
        rts
|@ chosen 066F08 2 : MOVE.L #imm,(A4) for the handler; the d16 form with a short branch fills the same room
|@ chosen 066F0E 4 : the word form of the branch to the launch, which fills the room to $066F12
|@ chosen 066F16 2 : BSR rather than JSR (d16,PC) for the lookup
|@ chosen 066F1C 4 : BSET #7 for the flag bit; ORI.B #$80 is as long
|@ chosen 066F2E 2 : BRA.W rather than JMP (d16,PC) to the tail
|@ chosen 066F46 2 : BRA.W rather than JMP (d16,PC) to the tail
|@ chosen 066F90 4 : BSET #6 for the flag bit; ORI.B #$40 is as long
|@ chosen 066FA8 8 : the end test by BTST #7 with a short branch
|@ chosen 066FB0 6 : JSR abs.l for the reset; JSR (d16,PC) after a word branch is as long

        .section .at_0670BE,"ax"
at_0670BE:                                      | start_launch_reaction_b
        move.w  #0x14f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0670CE:
        move.l  #0x00066F4A,(%a4)
        .word   0x6000, (0x066F4A-0x0670D6)&0xffff  | bra.w launch_reaction_state
|@ decode 0670D4 "BRA.W $066F4A"
|@ chosen 0670C2 4 : BSET #6 for the flag bit; ORI.B #$40 is as long

|@ chosen 066F38 1 ignored : the unused high byte of the bit number word
|@ chosen 066FBE 1 ignored : the unused high byte of the bit number word
