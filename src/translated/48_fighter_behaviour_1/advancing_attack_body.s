| Advancing attack body and end of attack: the forward-stepping D attack's extra motion, the first
| frame of the forward-stepping attacks (sounds, end test, motion step, frame tail), follow-up
| start A into the move table, and the end-of-move reset that hands the fighter back to the
| standing state ($031D1A).

        .include "fighter_steps.inc"
        .include "far_branches.inc"


        .section .at_033CFC,"ax"
at_033CFC:                                      | the forward-stepping D attack's extra motion
        move.b  #0x80,0x85(%a4)
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x00030000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_033D12:
        move.l  #0x00001000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_033D1E:
        bcc_far 0x6000, 0x3466c, 0x33d1e        | to the call of match_move_conditions
|@ decode 033D1E "BRA.W $03466C"
|@ chosen 033D20 2 : the displacement, which follows the form of the call before $034670 (BSR.W at $03466C against JSR abs.l at $03466A)
|@ chosen 033CFC 34 : CLR.L d16(A4), MOVE.L # into D0, JSR abs.l: the forms that fit $033D12 and $033D1E

        .section .at_03466C,"ax"
at_03466C:
        bsr_far 0x346c0, 0x3466c                | match_move_conditions
|@ decode 03466C "BSR.W $0346C0"
at_034670:                                      | advancing_attack_body
        beq.w   at_03482E                       | follow-up start A
        move.l  #0x3467a,(%a4)                  | the handler from the next frame on
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   at_034688
        jsr     0x710fa.l                       | queue_move_sound
at_034688:
        bclr    #1,0x6e(%a4)                    | a voice is due
        beq.s   at_034696
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034696:
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        bcc_far 0x6600, 0x366b0, 0x3469c        | end_fighter_attack
|@ decode 03469C "BNE.W $0366B0"
        bsr_far 0x37d1c, 0x346a0                | horizontal_motion_step
|@ decode 0346A0 "BSR.W $037D1C"
at_0346A4:
        jsr     0xea14.l                        | update_fighter_object
at_0346AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0346B0:
        end_of_frame_test_short
|@ chosen 03466C 4 : BSR.W, against JSR (d16,PC) here or JSR abs.l from $03466A
|@ chosen 0346B4 10 : BNE.S over the store of 1 with an unrun word after the RTS, against BNE.W

        .section .at_03482E,"ax"
at_03482E:                                      | follow-up start A
        bsr_far 0x347f8, 0x3482e                | set_move_pointer_from_type
|@ decode 03482E "BSR.W $0347F8"
at_034832:
        move.l  #2,0xca(%a4)                    | attack_flags
        clr.b   0xa7(%a4)
        clr.b   0xbb(%a4)                       | move_row
        clr.l   0x34(%a4)
        facing_setup
        move.l  #0x34886,(%a4)                  | the handler that follows the move table
        bsr_far 0x37d1c, 0x34864
|@ decode 034864 "BSR.W $037D1C"
at_034868:
        nop
        jsr     0xea14.l
at_034870:
        jsr     0x31120.l
at_034876:
        end_of_frame_test_short
|@ chosen 03482E 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 03483A 8 : CLR.B against SF.B
|@ chosen 034864 2 : BSR.W against JSR (d16,PC)
|@ chosen 034868 2 : NOP as the instruction without lasting effect

        .section .at_0366D6,"ax"
at_0366D6:                                      | the end of attack, after clear_attack_state
        clr.b   0xce(%a4)
        clr.b   0x81(%a4)                       | prev_direction_code
        clr.b   0x82(%a4)                       | button_code
        move.b  #0xff,0x80(%a4)                 | direction_code
        clr.b   0xad(%a4)                       | move class
        clr.b   0xa8(%a4)
        clr.b   0xaf(%a4)
        clr.b   0xa9(%a4)
        clr.w   0xa4(%a4)
        clr.b   0xb6(%a4)
        clr.b   0xba(%a4)                       | move_table_closed
        clr.b   0xa7(%a4)
        clr.b   0xbb(%a4)                       | move_row
        clr.l   0xca(%a4)
        jsr     0xea14.l
at_036716:
        jsr     0x31120.l
at_03671C:
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      clr.b   0x85(%a4)                       | facing_lock
        move.l  #0x31d1a,(%a4)                  | handler := enter_standing_state
        rts
|@ chosen 0366D6 42 : CLR.B, CLR.W d16(A4), MOVE.B #$FF: the forms that put the clear of +186 at $036700
|@ chosen 03671C 24 : TST.B with BNE.S over MOVE.B #1, CLR.B, MOVE.L # into (A4)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03467C 1 ignored : the unused high byte of the bit number word
|@ chosen 03468A 1 ignored : the unused high byte of the bit number word
|@ chosen 034698 1 ignored : the unused high byte of the bit number word
