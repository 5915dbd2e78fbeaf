| Jump rows: the jump action with the block's vertical speed, gravity and horizontal velocity,
| the airborne step under gravity, the landing with its sound and landing action, and the
| recovery until the landing animation ends.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_034D00,"ax"
at_034D00:                                      | start_jump_row
        move.w  (%a0)+,%d0                      | the jump action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_034D0E:
        move.l  (%a0)+,%d0
        move.l  %d0,0x44(%a4)                   | vspeed
        move.l  (%a0)+,%d0
        move.l  %d0,0x48(%a4)                   | gravity
        move.l  (%a0),%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_034D22:
        move.l  #0x34d28,(%a4)                  | handler := jump_airborne_step
at_034D28:                                      | jump_airborne_step
        bclr    #0,0x6e(%a4)
        beq.s   at_034D36
        jsr     0x710fa.l                       | queue_move_sound
at_034D36:
        bclr    #1,0x6e(%a4)
        beq.s   at_034D44
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034D44:
        jsr     0xefce.l                        | gravity_step
at_034D4A:
        tst.l   %d0
        ble.s   at_034D68
        jsr     0xea14.l                        | update_fighter_object
at_034D54:
        jsr     0x31120.l                       | add_object_to_hit_list
at_034D5A:
        end_of_frame_test_short
at_034D68:                                      | landed
        jsr     0x71aec.l                       | queue_object_type_sound
at_034D6E:
        clear_ten_motion_longs
        move.w  0x60(%a4),%d0
        addq.w  #1,%d0                          | the landing action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_034DA8:
        move.l  #0x34dae,(%a4)                  | handler := jump_recovery_step
at_034DAE:                                      | jump_recovery_step
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x34db4        | end_fighter_attack
|@ decode 034DB4 "BNE.W $0366B0"
        jsr     0xea14.l
at_034DBE:
        jsr     0x31120.l
at_034DC4:
        end_of_frame_test_short
|@ words 034D02 08EC 0006 007F 4EB9 0000 E9DC
|@ inside 034D04 034D02
|@ decode 034D04 "ORI.B #$7F,D6"
|@ inside 034D0A 034D08
|@ decode 034D0A "ORI.B #$DC,D0"
|@ chosen 034D9C 6 : BSET against ORI.B #$40
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034D2A 1 ignored : the unused high byte of the bit number word
|@ chosen 034D38 1 ignored : the unused high byte of the bit number word
|@ chosen 034D62 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034DB0 1 ignored : the unused high byte of the bit number word
|@ chosen 034DCC 1 ignored : the unused high byte of the byte immediate word
