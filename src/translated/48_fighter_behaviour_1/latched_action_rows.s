| Latched action rows and the row request window: the action from the row's block, then the
| latched step (sounds, end of animation, the next accepted row by the latched test, the motion
| step and the step tail); the window variant first lets a pending request of the type's window
| take the fighter over for nine frames with bit 5 of the animation set.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_034F04,"ax"
at_034F04:                                      | start_latched_action_row
        bsr_far 0x34aec, 0x34f04                | apply_action_param_list
|@ decode 034F04 "BSR.W $034AEC"
at_034F08:
        clr.b   0xae(%a4)                       | the latch
        move.l  #0x34f2e,(%a4)                  | handler := latched_action_row_step
        jsr     0xea14.l
at_034F18:
        jsr     0x31120.l
at_034F1E:
        end_of_frame_test_short
|@ chosen 034F04 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034F08 4 : CLR.B against SF.B
|@ chosen 034F22 10 : BNE.S over the store of 1 and an unrun word after the RTS, against BNE.W
        .section .at_034F2E,"ax"
at_034F2E:
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   at_034F3C
        jsr     0x710fa.l                       | queue_move_sound
at_034F3C:
        bclr    #1,0x6e(%a4)
        beq.s   at_034F4A
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034F4A:
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        bcc_far 0x6600, 0x366b0, 0x34f50        | end_fighter_attack
|@ decode 034F50 "BNE.W $0366B0"
        bsr_far 0x34b4e, 0x34f54                | scan_move_table_and_test_latched_row
|@ decode 034F54 "BSR.W $034B4E"
at_034F58:
        bcc_far 0x6700, 0x3495a, 0x34f58        | the row step
|@ decode 034F58 "BEQ.W $03495A"
        bsr_far 0x37d1c, 0x34f5c                | horizontal_motion_step
|@ decode 034F5C "BSR.W $037D1C"
at_034F60:
        jsr     0xea14.l                        | update_fighter_object
at_034F66:
        jsr     0x31120.l                       | add_object_to_hit_list
at_034F6C:
        end_of_frame_test_short
|@ chosen 034F54 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034F5C 2 : BSR.W against JSR (d16,PC) (the displacement is the same)

        .section .at_035234,"ax"
at_035234:                                      | start_window_action_row
        bsr_far 0x34aec, 0x35234
|@ decode 035234 "BSR.W $034AEC"
at_035238:
        move.l  #0x35258,(%a4)                  | handler := open_row_request_window
        jsr     0xea14.l
at_035244:
        jsr     0x31120.l
at_03524A:
        end_of_frame_test_short
at_035258:                                      | open_row_request_window
        move.b  #8,0xa6(%a4)
        move.l  #0x35264,(%a4)                  | handler := row_request_window_step
at_035264:                                      | row_request_window_step
        btst    #5,0x7e(%a4)
        beq.s   at_03527E
        bsr_far 0x35202, 0x3526c                | check_window_request_by_type
|@ decode 03526C "BSR.W $035202"
at_035270:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_03527E
        move.l  #0x3527e,(%a4)                  | the window is closed
at_03527E:
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   at_03528C
        jsr     0x710fa.l                       | queue_move_sound
at_03528C:
        bclr    #1,0x6e(%a4)
        beq.s   at_03529A
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_03529A:
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        bcc_far 0x6600, 0x366b0, 0x352a0        | end_fighter_attack
|@ decode 0352A0 "BNE.W $0366B0"
        bsr_far 0x34b4e, 0x352a4                | scan_move_table_and_test_latched_row
|@ decode 0352A4 "BSR.W $034B4E"
at_0352A8:
        bcc_far 0x6700, 0x3495a, 0x352a8        | the row step
|@ decode 0352A8 "BEQ.W $03495A"
        bsr_far 0x37d1c, 0x352ac                | horizontal_motion_step
|@ decode 0352AC "BSR.W $037D1C"
at_0352B0:
        jsr     0xea14.l                        | update_fighter_object
at_0352B6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0352BC:
        end_of_frame_test_short
|@ chosen 0352A4 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 0352AC 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 0352C0 10 : BNE.S over the store of 1 and an unrun word after the RTS, against BNE.W
|@ words 03523E 4EB9 0000 EA14
|@ inside 035240 03523E
|@ decode 035240 "ORI.B #$14,D0"
|@ chosen 035234 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 03526C 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034F30 1 ignored : the unused high byte of the bit number word
|@ chosen 034F3E 1 ignored : the unused high byte of the bit number word
|@ chosen 034F4C 1 ignored : the unused high byte of the bit number word
|@ chosen 034F74 1 ignored : the unused high byte of the byte immediate word
|@ chosen 035252 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03525A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 035266 1 ignored : the unused high byte of the bit number word
|@ chosen 035280 1 ignored : the unused high byte of the bit number word
|@ chosen 03528E 1 ignored : the unused high byte of the bit number word
|@ chosen 03529C 1 ignored : the unused high byte of the bit number word
