| The thrower's recovery after a repeated-strike throw: the end-of-throw action, a hop at 7.0 up
| and 3.0 back with the type's gravity, the fall, the landing with the motion cleared, and the
| final state that keeps the object still. Each state but the last ends in the common end.

        .include "far_calls_holds.inc"

        .section .at_066A00,"ax"
at_066A00:                                      | throw_recovery
        move.w  #8,%d0                          | the end of the throw
at_066A04:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_066A10:
        move.l  #0x00066A16,(%a4)
at_066A16:                                      | throw_recovery_wait_state
        btst    #7,126(%a4)
        beq.w   at_066AFC
        bsr_far 0x0673CA, 0x066A20              | set_gravity_for_type
at_066A24:
        move.l  #0x00070000,68(%a4)             | up at 7.0
        move.l  #0xfffd0000,%d0                 | back at 3.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_066A38:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_066A3E:
        move.w  #26,%d0                         | rising
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_066A4E:
        move.l  #0x00040000,190(%a4)
        move.l  #0x00066A5C,(%a4)
at_066A5C:                                      | throw_recovery_rise_state
        jsr     0xefce.l                        | gravity_step
at_066A62:
        tst.l   60(%a4)                         | this step's vertical speed
        bpl.w   at_066AFC
        clr.b   234(%a4)
        move.w  #27,%d0                         | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_066A7E:
        move.l  #0x00066A84,(%a4)
at_066A84:                                      | throw_recovery_fall_state
        jsr     0xefce.l                        | gravity_step
at_066A8A:
        bgt.w   at_066AFC                       | still in the air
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
at_066ABA:
        move.l  #0x00010000,190(%a4)
        jsr     0x71aec.l                       | queue_object_type_sound
at_066AC8:
        move.l  #0x00066ACE,(%a4)
at_066ACE:                                      | throw_recovery_land_state
        btst    #7,126(%a4)
        beq.w   at_066AFC
        move.l  #0x00066AE2,(%a4)
        bra.w   at_066AFC
at_066AE2:                                      | throw_recovery_done_state
        jsr     0x3116a.l                       | clear_attack_state
at_066AE8:
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)
        jsr     0x32046.l                       | stop_fighter_motion
at_066AFA:
        rts
at_066AFC:                                      | the common end
        jsr     0xea14.l                        | update_fighter_object
at_066B02:
        jsr     0x31120.l                       | add_object_to_hit_list
at_066B08:                                      | throw_recovery_tail_end
        tst.b   175(%a4)
at_066B0C:
        bne.s   at_066B14
        move.b  #1,183(%a4)
at_066B14:
        rts
|@ decode 066AA0 "ORI.W #$42AC,(A0)"
|@ decode 066AA4 "ORI.W #$42AC,D4"
|@ decode 066AA8 "ORI.B #$3C,$9(A0)"
|@ chosen 066A66 1 : BPL after TST.L, which clears V, rather than BGE
|@ chosen 066ACE 20 : the end test by BTST #7 with a word branch to the common end over the store
|@ chosen 066A04 4 : BSET #6 for the flag bit; ORI.B #$40 is as long
|@ chosen 066A42 4 : BSET #6 for the flag bit
|@ chosen 066A72 4 : BSET #6 for the flag bit
|@ chosen 066AAE 4 : BSET #6 for the flag bit

|@ chosen 066A18 1 ignored : the unused high byte of the bit number word
|@ chosen 066B10 1 ignored : the unused high byte of the byte immediate word
