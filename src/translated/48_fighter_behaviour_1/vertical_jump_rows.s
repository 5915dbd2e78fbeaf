| Vertical jump rows and the hop: the jump action straight up with the block's vertical speed and
| gravity; a rise whose animation raises bit 5 of +126 turns into the hop (velocity -2.0 for the
| facing, the next action, a fixed vertical speed and gravity); either way the landing sound, the
| landing action and the recovery until the landing animation ends.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_034DD2,"ax"
at_034DD2:                                      | start_vertical_jump_row
        move.w  (%a0)+,%d0                      | the jump action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_034DE0:
        move.l  (%a0)+,%d0
        move.l  %d0,0x44(%a4)                   | vspeed
        move.l  (%a0)+,%d0
        move.l  %d0,0x48(%a4)                   | gravity
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x34df6,(%a4)                  | handler := vertical_jump_step
at_034DF6:                                      | vertical_jump_step
        bclr    #0,0x6e(%a4)
        beq.s   at_034E04
        jsr     0x710fa.l                       | queue_move_sound
at_034E04:
        bclr    #1,0x6e(%a4)
        beq.s   at_034E12
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034E12:
        jsr     0xefce.l                        | gravity_step
at_034E18:
        tst.l   %d0
        ble.s   at_034E96                       | landed
        btst    #5,0x7e(%a4)                    | anim_flags: the hop
        bne.s   at_034E3E
        jsr     0xea14.l                        | update_fighter_object
at_034E2A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_034E30:
        end_of_frame_test_short
at_034E3E:                                      | the hop
        move.l  #0xfffe0000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_034E4A:
        move.w  0x60(%a4),%d0
        addq.w  #1,%d0                          | the next action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_034E5C:
        move.l  #0x00036000,0x44(%a4)           | vspeed
        move.l  #0x00004800,0x48(%a4)           | gravity
        move.l  #0x34e72,(%a4)                  | handler := hop_airborne_step
at_034E72:                                      | hop_airborne_step
        jsr     0xefce.l
at_034E78:
        tst.l   %d0
        ble.s   at_034E9A
        jsr     0xea14.l
at_034E82:
        jsr     0x31120.l
at_034E88:
        end_of_frame_test_short
at_034E96:                                      | landed from the vertical jump
        addq.w  #1,0x60(%a4)                    | the action word, not restarted
at_034E9A:
        jsr     0x71aec.l                       | queue_object_type_sound
at_034EA0:
        clear_ten_motion_longs
        move.w  0x60(%a4),%d0
        addq.w  #1,%d0                          | the landing action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_034EDA:
        move.l  #0x34ee0,(%a4)                  | handler := hop_landing_recovery_step
at_034EE0:                                      | hop_landing_recovery_step
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x34ee6        | end_fighter_attack
|@ decode 034EE6 "BNE.W $0366B0"
        jsr     0xea14.l
at_034EF0:
        jsr     0x31120.l
at_034EF6:
        end_of_frame_test_short
|@ words 034E6C 28BC 0003 4E72
|@ inside 034E6E 034E6C
|@ decode 034E6E "ORI.B #$72,D3"
|@ words 034EB8 42AC 003C 42AC 0028 42AC 0044 42AC 0048
|@ inside 034EBA 034EB8
|@ decode 034EBA "ORI #$AC,CCR"
|@ decode 034EBE "ORI.B #$AC,$44(A0)"
|@ chosen 034E50 6 : BSET against ORI.B #$40
|@ chosen 034ECE 6 : BSET against ORI.B #$40
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034DD6 1 ignored : the unused high byte of the bit number word
|@ chosen 034DF8 1 ignored : the unused high byte of the bit number word
|@ chosen 034E06 1 ignored : the unused high byte of the bit number word
|@ chosen 034E1E 1 ignored : the unused high byte of the bit number word
|@ chosen 034E38 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034E90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034EE2 1 ignored : the unused high byte of the bit number word
|@ chosen 034EFE 1 ignored : the unused high byte of the byte immediate word
