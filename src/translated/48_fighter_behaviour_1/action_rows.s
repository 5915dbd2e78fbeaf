| Action rows: the kind handler starts the row's action through apply_action_param_list and
| installs action_row_first_step, which waits for the move sound and then hands over to
| action_row_step: sounds, the end-of-animation exit, the next accepted row, or the horizontal
| motion step and the step tail.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_034AC8,"ax"
at_034AC8:                                      | start_action_row
        bsr_far 0x34aec, 0x34ac8                | apply_action_param_list
|@ decode 034AC8 "BSR.W $034AEC"
at_034ACC:
        move.l  #0x34b80,(%a4)                  | handler := action_row_first_step
        jsr     0xea14.l                        | update_fighter_object
at_034AD8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_034ADE:
        end_of_frame_test_short
|@ chosen 034AC8 2 : BSR.W against JSR (d16,PC) (the displacement is the same)

        .section .at_034B80,"ax"
at_034B80:                                      | action_row_first_step
        bclr    #0,0x6e(%a4)
        beq.s   at_034BA2
        jsr     0x710fa.l                       | queue_move_sound
at_034B8E:
        move.l  #0x34b94,(%a4)                  | handler := action_row_step
at_034B94:                                      | action_row_step
        bclr    #0,0x6e(%a4)
        beq.s   at_034BA2
        jsr     0x71aec.l                       | queue_object_type_sound
at_034BA2:
        bclr    #1,0x6e(%a4)
        beq.s   at_034BB0
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034BB0:
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        bcc_far 0x6600, 0x366b0, 0x34bb6        | end_fighter_attack
|@ decode 034BB6 "BNE.W $0366B0"
        bsr_far 0x34b2c, 0x34bba                | scan_move_table_and_test_pending_row
|@ decode 034BBA "BSR.W $034B2C"
at_034BBE:
        bcc_far 0x6700, 0x3495a, 0x34bbe        | the row step
|@ decode 034BBE "BEQ.W $03495A"
        bsr_far 0x37d1c, 0x34bc2                | horizontal_motion_step
|@ decode 034BC2 "BSR.W $037D1C"
at_034BC6:
        jsr     0xea14.l
at_034BCC:
        jsr     0x31120.l
at_034BD2:
        end_of_frame_test_short
|@ chosen 034BBA 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034BC2 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ decode 034ACA "ORI.B #$BC,-(A2)"
|@ decode 034ACE "ORI.B #$80,D3"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034AE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034B82 1 ignored : the unused high byte of the bit number word
|@ chosen 034B96 1 ignored : the unused high byte of the bit number word
|@ chosen 034BA4 1 ignored : the unused high byte of the bit number word
|@ chosen 034BB2 1 ignored : the unused high byte of the bit number word
|@ chosen 034BDA 1 ignored : the unused high byte of the byte immediate word
