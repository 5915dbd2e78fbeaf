| The timed stance: at most 32 passes with the facing hold released, a follow-up request (the
| stance attack branches), a move index from the buttons (the move dispatcher), a follow-up move
| from the stick through the move-number tables, the flag path and the turn path; at the timeout
| action $2A/$2D, then the push away and the depth-shift chain, which counts shift_count down
| with the action advanced twice and ends the move; the action $222 states, and the two stance
| attack branches with their recovery handlers that poll a move index for continue_after_move.
| Task block: handler +0, motion longs, facing +88 +89, action +96, anim flags +126,
| object_flags +127, facing_to_related +132, facing_hold +133, lane +135, +167,
| closing bytes +175 +183, move_step +182, speed_step +186, shift_count +187, attack_bits +190
| (+193), control_request +212, alt_actions +224.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"
        .include "stance_macros.inc"

        .section .at_039F30,"ax"
at_039F30:
        .word   0x197c, 0x0000, 0x0085          | move.b #0,133(a4): facing hold released
        move.b  0x84(%a4),0x58(%a4)             | facing := facing_to_related
        move.b  0x84(%a4),0x59(%a4)
        move.b  #32,0xa7(%a4)                   | the countdown
        move.l  #0x39f4e,(%a4)
at_039F4E:                                      | timed_stance_22_handler
        subq.b  #1,0xa7(%a4)
        ble.w   at_03A07C
        cmpi.b  #1,0xd4(%a4)                    | control_request
        bcc_far 0x6700, 0x3a434, 0x39f5c
        cmpi.b  #2,0xd4(%a4)
        bcc_far 0x6700, 0x3a5b0, 0x39f66
        jsr     0x31eb6.l                       | get_object_slot_entry
at_039F70:
        bsr_far 0x39722, 0x39f70                | select_move_index
at_039F74:
        bcc_far 0x6600, 0x397a2, 0x39f74        | bne.w dispatch_move
        bsr.w   at_03A3A4                       | lookup_stance_move
at_039F7C:
        bne.w   at_03A40C
        btst    #5,0xc1(%a4)                    | bit 5 of the attack bits' low byte
        bne.w   at_03A034
        move.b  0x58(%a4),%d1
        cmp.b   0x59(%a4),%d1                   | the facing changed?
        bne.w   at_039FF6
        bsr.w   at_039FB4
at_039F9A:
        jsr     0xea14.l                        | update_fighter_object
at_039FA0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_039FA6:
        end_of_frame_test_short
at_039FB4:                                      | set_stance_action_22
        move.w  #0x22,%d0
        cmpi.b  #1,0x87(%a4)
        beq.s   1f
        move.w  #0x23,%d0
1:      cmpi.b  #0,0xe0(%a4)                    | alt_actions
        beq.w   1f
        move.w  #0x207,%d0
        cmpi.b  #1,0x87(%a4)
        beq.s   1f
        move.w  #0x208,%d0
1:      cmp.w   0x60(%a4),%d0
        .word   0x6604                          | bne.s the start
        rts
|@ decode 039FE2 "BNE.S $039FE8"

        .section .at_039FE8,"ax"
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_039FF4:
        rts
at_039FF6:                                      | the turn path
        move.w  #0x5a,%d0
        cmpi.b  #1,0x87(%a4)
at_03A000:
        beq.s   1f
        move.w  #0x5b,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03A012:
        move.l  #0x00000020,0xbe(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_03A020:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A026:
        end_of_frame_test_short
at_03A034:                                      | the flag path
        btst    #7,0x7e(%a4)
        beq.w   at_03A062
        move.l  #0x00000800,0xbe(%a4)
        move.w  #0x22,%d0
at_03A04A:
        cmpi.b  #1,0x87(%a4)
        beq.s   1f
        move.w  #0x23,%d0
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03A062:
        jsr     0xea14.l                        | update_fighter_object
at_03A068:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A06E:
        end_of_frame_test_short
at_03A07C:                                      | the timeout
        clear_ten_motion_longs
        lane_paired_action 0x2a, 0x2d
at_03A0C0:
        move.l  #0x00000400,0xbe(%a4)
        move.l  #0x3a0ce,(%a4)
at_03A0CE:                                      | timed_stance_22_release_handler
        btst    #7,0x7e(%a4)
        beq.w   at_03A0E8
        clr.b   0xba(%a4)                       | speed_step
        bsr_far 0x39bf0, 0x3a0dc                | set_step_speed_x
at_03A0E0:
        neg.l   0x34(%a4)                       | pushed away
        bra.w   at_03A102
at_03A0E8:
        jsr     0xea14.l                        | update_fighter_object
at_03A0EE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A0F4:
        end_of_frame_test_short
at_03A102:                                      | fighter_step_03a102
        lea     (0x3ae34-0x3a104)(%pc),%a0
at_03A106:                                      | depth_shift_chain
        bsr_far 0x3afd8, 0x3a106                | load_shift_record
at_03A10A:
        neg.l   0x38(%a4)                       | vel_y reversed
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)                 | facing_hold
        move.w  0x60(%a4),%d0
        addq.w  #1,%d0
at_03A120:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03A12C:
        move.l  #0x00000400,0xbe(%a4)
        move.l  #0x3a13a,(%a4)
at_03A13A:                                      | depth_shift_count_handler
        subq.b  #1,0xbb(%a4)                    | shift_count
        ble.w   at_03A164
        jsr     0xea14.l                        | update_fighter_object
at_03A148:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A14E:
        end_of_frame_test_short
|@ inside 03A156 03A154
|@ decode 03A156 "ORI.B #$B7,D1"
at_03A15C:                                      | start_table_step_b
        lea     (0x3af4c-0x3a15e)(%pc),%a0
        bra.w   at_03A106
at_03A164:                                      | the count has run out
        clear_ten_motion_longs
        next_action
at_03A19E:
        .word   0x197c, 0x0000, 0x0087          | move.b #0,135(a4): lane 0
        move.l  #0x80000000,0xbe(%a4)
        move.l  #0x3a1b2,(%a4)
at_03A1B2:                                      | depth_shift_end_handler
        btst    #7,0x7e(%a4)
        beq.w   at_03A1C6
        bsr_far 0x3bd7c, 0x3a1bc                | reset_move_state
at_03A1C0:
        jmp     0x32046.l                       | stop_fighter_motion
at_03A1C6:
        jsr     0xea14.l                        | update_fighter_object
at_03A1CC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A1D2:
        end_of_frame_test_short
at_03A1E0:                                      | fighter_state_03a1e0
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
at_03A200:                                      | depth_shift_222
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        lane_paired_action 0x222, 0x225
at_03A224:
        move.l  #0x00000400,0xbe(%a4)
        move.l  #0x3a232,(%a4)
at_03A232:                                      | depth_shift_222_handler
        btst    #7,0x7e(%a4)
        bne.w   at_03A15C
        jsr     0xea14.l                        | update_fighter_object
at_03A242:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A248:
        end_of_frame_test_short
at_03A256:                                      | fighter_state_03a256
        clear_ten_motion_longs
        lane_paired_action 0x222, 0x225
at_03A29A:
        move.l  #0x00000400,0xbe(%a4)
        move.l  #0x3a2a8,(%a4)
at_03A2A8:                                      | fighter_state_03a2a8
        btst    #7,0x7e(%a4)
        beq.w   at_03A2C0
        move.b  #1,0xba(%a4)                    | speed_step
        bsr_far 0x39bf0, 0x3a2b8                | set_step_speed_x
at_03A2BC:
        bra.w   at_03A15C
at_03A2C0:
        jsr     0xea14.l                        | update_fighter_object
at_03A2C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A2CC:
        end_of_frame_test_short
at_03A2DA:                                      | fighter_state_03a2da
        clear_ten_motion_longs
        lane_paired_action 0x222, 0x225
|@ inside 03A30A 03A306
|@ decode 03A30A "ORI.L #$6704303C,D7"
|@ decode 03A310 "ANDI.B #$EC,-(A5)"
|@ decode 03A314 "ORI.B #$7F,D6"
at_03A31E:
        move.l  #0x00000400,0xbe(%a4)
        move.l  #0x3a32c,(%a4)
at_03A32C:                                      | fighter_state_03a32c
        btst    #7,0x7e(%a4)
        beq.w   at_03A344
        move.b  #2,0xba(%a4)
        bsr_far 0x39bf0, 0x3a33c                | set_step_speed_x
at_03A340:
        bra.w   at_03A15C
at_03A344:
        jsr     0xea14.l                        | update_fighter_object
at_03A34A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A350:
        end_of_frame_test_short
at_03A35E:                                      | stop_motion_and_set_action_2a
        clear_ten_motion_longs
        lane_paired_action 0x2a, 0x2d
at_03A3A2:
        rts
at_03A3A4:                                      | lookup_stance_move
        lea     (0x3a3cc-0x3a3a6)(%pc),%a0
        cmpi.b  #1,0x87(%a4)
        beq.s   1f
        lea     (0x3a3ec-0x3a3b2)(%pc),%a0
1:      tst.b   0x58(%a4)                       | facing_flags
        beq.s   1f
        adda.l  #16,%a0                         | the half for a non-zero facing
1:      andi.b  #0x0f,%d7
        moveq   #0,%d0
        move.b  0(%a0,%d7.w),%d0                | the move number
        rts

        .section .at_03A40C,"ax"
at_03A40C:                                      | the move call
        lea     (0x3a41c-0x3a40e)(%pc),%a0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0(%a0,%d0.w),%a0
        jsr     (%a0)
at_03A41A:
        rts

        .section .at_03A46A,"ax"
at_03A46A:
        lane_paired_action 0x3d, 0x40
at_03A486:
        jsr     0x71b96.l                       | queue_attack_sound
at_03A48C:
        move.l  #0x3a492,(%a4)
at_03A492:                                      | stance_attack_3d_handler
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l                        | update_fighter_object
at_03A4A2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A4A8:
        end_of_frame_test_short

        .section .at_03A526,"ax"
1:      clear_ten_motion_longs
        lane_paired_action 0x3e, 0x41
at_03A56A:
        clr.b   0xa7(%a4)
        move.l  #0x3a574,(%a4)
at_03A574:                                      | stance_attack_3e_handler
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x3a728, 0x3a57a        | bne.w continue_after_move
        tst.b   0xb6(%a4)                       | move_step held
        bne.w   at_03A594
        jsr     0x31eb6.l                       | get_object_slot_entry
at_03A58C:
        bsr_far 0x39722, 0x3a58c                | select_move_index
at_03A590:
        move.b  %d0,0xb6(%a4)
at_03A594:
        jsr     0xea14.l                        | update_fighter_object
at_03A59A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A5A0:
        end_of_frame_test_short

        .section .at_03A5E4,"ax"
at_03A5E4:
        lane_paired_action 0x4f, 0x52
at_03A600:
        jsr     0x71b96.l                       | queue_attack_sound
at_03A606:
        move.l  #0x3a60c,(%a4)
at_03A60C:                                      | stance_attack_4f_handler
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x3a6a0, 0x3a612
        jsr     0xea14.l                        | update_fighter_object
at_03A61C:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 03A620 03A61C
|@ decode 03A620 "MOVE.B -(A0),-(A0)"
at_03A622:
        end_of_frame_test_short

        .section .at_03A6A0,"ax"
        clear_ten_motion_longs
        lane_paired_action 0x50, 0x53
at_03A6E4:
        clr.b   0xa7(%a4)
        move.l  #0x3a6ee,(%a4)
at_03A6EE:                                      | stance_attack_50_handler
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x3a728, 0x3a6f4
        tst.b   0xb6(%a4)
        bne.w   at_03A70E
        jsr     0x31eb6.l                       | get_object_slot_entry
at_03A706:
        bsr_far 0x39722, 0x3a706                | select_move_index
at_03A70A:
        move.b  %d0,0xb6(%a4)
at_03A70E:
        jsr     0xea14.l                        | update_fighter_object
at_03A714:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03A71A:
        end_of_frame_test_short

|@ decode 039F30 "MOVE.B #$0,$85(A4)"
|@ cycles 039F30 16
|@ decode 03A19E "MOVE.B #$0,$87(A4)"
|@ decode 039F5C "BEQ.W $03A434"
|@ decode 039F66 "BEQ.W $03A5B0"
|@ decode 039F74 "BNE.W $0397A2"
|@ cycles 039FC4 16
|@ cycles 03A3B8 8 n
|@ path 03A3B8 n to 03A3C0 = 24 2
|@ inside 03A048 03A046
|@ decode 03A048 "ORI.B #$2C,-(A2)"
|@ decode 03A04C "ORI.B #$87,D1"
|@ inside 03A054 03A052
|@ decode 03A054 "ORI.B #$EC,-(A3)"
|@ decode 03A058 "ORI.B #$7F,D6"
|@ decode 03A57A "BNE.W $03A728"
|@ decode 03A6F4 "BNE.W $03A728"
|@ decode 03A5E0 "BSR.W $037784"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 039F44 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039F58 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039F62 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039F82 1 ignored : the unused high byte of the bit number word
|@ chosen 039FAE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039FBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039FD4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039FEA 1 ignored : the unused high byte of the bit number word
|@ chosen 039FFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A02E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A036 1 ignored : the unused high byte of the bit number word
|@ chosen 03A076 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A0AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A0B6 1 ignored : the unused high byte of the bit number word
|@ chosen 03A0D0 1 ignored : the unused high byte of the bit number word
|@ chosen 03A0FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A116 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A122 1 ignored : the unused high byte of the bit number word
|@ chosen 03A194 1 ignored : the unused high byte of the bit number word
|@ chosen 03A1B4 1 ignored : the unused high byte of the bit number word
|@ chosen 03A1DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A20E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A21A 1 ignored : the unused high byte of the bit number word
|@ chosen 03A234 1 ignored : the unused high byte of the bit number word
|@ chosen 03A250 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A284 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A290 1 ignored : the unused high byte of the bit number word
|@ chosen 03A2AA 1 ignored : the unused high byte of the bit number word
|@ chosen 03A2B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A2D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A308 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A32E 1 ignored : the unused high byte of the bit number word
|@ chosen 03A338 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A358 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A38C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A398 1 ignored : the unused high byte of the bit number word
|@ chosen 03A3AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A470 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A47C 1 ignored : the unused high byte of the bit number word
|@ chosen 03A494 1 ignored : the unused high byte of the bit number word
|@ chosen 03A4B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A554 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A560 1 ignored : the unused high byte of the bit number word
|@ chosen 03A576 1 ignored : the unused high byte of the bit number word
|@ chosen 03A5A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A5EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A5F6 1 ignored : the unused high byte of the bit number word
|@ chosen 03A60E 1 ignored : the unused high byte of the bit number word
|@ chosen 03A62A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A6CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03A6DA 1 ignored : the unused high byte of the bit number word
|@ chosen 03A6F0 1 ignored : the unused high byte of the bit number word
|@ chosen 03A722 1 ignored : the unused high byte of the byte immediate word
