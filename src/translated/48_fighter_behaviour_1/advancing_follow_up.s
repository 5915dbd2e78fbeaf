| The advancing follow-up of the stationary attack body: the per-type extra motion, the move class
| looked up each frame, the request window counted in +166, the motion step and the slide end that
| clears the motion and waits for the end of the animation; and the frame code of the advancing
| window step after its motion step (the command test, the slide test and the frame tail).

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_037818,"ax"
at_037818:                                      | after the advancing window's motion step
        btst    #3,0x6a(%a4)
        beq.s   1f
        jsr     0x34508.l                       | fighter_direction_lookup
at_037826:
        bcc_far 0x6700, 0x3456a, 0x37826        | the command admitted: jump_by_command
|@ decode 037826 "BEQ.W $03456A"
1:      tst.l   0xd8(%a4)                       | extra_vel_x
        beq.w   slide_end
        jsr     0xea14.l                        | update_fighter_object
at_037838:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03783E:
        end_of_frame_test_short
|@ chosen 03781E 8 : BEQ.S with JSR abs.l against BEQ.W with JSR (d16,PC)
|@ chosen 037842 10 : BNE.S over the store of 1 and an unrun word after the RTS, against BNE.W

        .section .at_03784E,"ax"
at_03784E:                                      | the advancing follow-up
        bsr_far 0x3790c, 0x3784e                | fighter_lookup_by_hit_code
|@ decode 03784E "BSR.W $03790C"
at_037852:
        bcc_far 0x6700, 0x3459e, 0x37852        | no entry for the hit code: the stationary path
|@ decode 037852 "BEQ.W $03459E"
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)                 | facing_lock
        bsr_far 0x379aa, 0x37862                | set_extra_x_motion_from_type
|@ decode 037862 "BSR.W $0379AA"
at_037866:
        move.l  #0x3786c,(%a4)
at_03786C:
        bsr_far 0x36736, 0x3786c                | set_move_class_from_table
|@ decode 03786C "BSR.W $036736"
at_037870:
        cmpi.b  #3,0xad(%a4)                    | move class
        beq.w   open_window
        cmpi.b  #2,0xad(%a4)
        bne.w   window_end
        btst    #3,0x6a(%a4)
        bne.w   window_end
open_window:
        move.b  #8,0xa6(%a4)
        move.l  #0x3789a,(%a4)
at_03789A:
        cmpi.b  #3,0xad(%a4)
        beq.w   1f
        btst    #3,0x6a(%a4)
        bne.w   window_end
1:      btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_0378E6
1:      jsr     0x448a8.l                       | get_action_request
at_0378C8:
        beq.w   countdown
        bsr_far 0x311dc, 0x378cc                | lookup_move_for_request
|@ decode 0378CC "BSR.W $0311DC"
at_0378D0:
        bne.s   countdown
        jmp     0x448c2.l                       | dispatch_request_by_type
countdown:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_0378E6
window_end:
        move.l  #0x378e6,(%a4)
at_0378E6:
        bsr_far 0x37d1c, 0x378e6                | horizontal_motion_step
|@ decode 0378E6 "BSR.W $037D1C"
at_0378EA:
        tst.l   0xd8(%a4)                       | extra_vel_x
        beq.w   slide_end
        jsr     0xea14.l                        | update_fighter_object
at_0378F8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0378FE:
        end_of_frame_test_short
|@ chosen 0378D0 16 : BNE.S with BCC.W against BNE.W with BCC.S: the layouts that fit $0378E6

        .section .at_0379EE,"ax"
slide_end:
        clear_ten_motion_longs
        move.l  #0x37a1c,(%a4)                  | move_end_wait_handler
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x37a22        | end_fighter_attack
|@ decode 037A22 "BNE.W $0366B0"
        jsr     0xea14.l                        | update_fighter_object
at_037A2C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_037A32:
        end_of_frame_test_short
|@ chosen 037A36 10 : BNE.S over the store of 1, against BNE.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03781A 1 ignored : the unused high byte of the bit number word
|@ chosen 03785E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037872 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03787C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037886 1 ignored : the unused high byte of the bit number word
|@ chosen 037890 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03789C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0378A6 1 ignored : the unused high byte of the bit number word
|@ chosen 0378BA 1 ignored : the unused high byte of the bit number word
|@ chosen 037906 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037A1E 1 ignored : the unused high byte of the bit number word
