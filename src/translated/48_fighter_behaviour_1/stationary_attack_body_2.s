| Stationary attack body 2 (the C and D attacks and hit codes 10 and 12): the follow-up choice
| after match_move_conditions, the facing and the move class with the request window for classes
| 3 and 2, then each frame the sounds, the end of the animation and the attack frame tail.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_03457C,"ax"
at_03457C:
        bcc_far 0x6700, 0x3482e, 0x3457c        | follow-up start A
        bsr_far 0x362bc, 0x34580                | match_player_move_conditions
at_034584:
        bcc_far 0x6700, 0x3635a, 0x34584        | follow-up start B
        btst    #2,0xcd(%a4)                    | the advancing follow-up
        bcc_far 0x6600, 0x3784e, 0x3458e
        move.b  0x84(%a4),0x58(%a4)
        move.b  0x84(%a4),0x59(%a4)
at_03459E:
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)                 | facing_lock
        clr.l   0x34(%a4)                       | vel_x
        bsr_far 0x36736, 0x345ae                | set_move_class_from_table
at_0345B2:
        nop
        cmpi.b  #3,0xad(%a4)
        beq.w   1f
        cmpi.b  #2,0xad(%a4)
        bne.w   at_034624
        btst    #3,0x6a(%a4)                    | the frame's animation flag
        bne.w   at_034624
1:      move.b  #8,0xa6(%a4)                    | the request window opens
        move.l  #0x345de,(%a4)
at_0345DE:                                      | stationary_attack_window_2
        cmpi.b  #3,0xad(%a4)
        beq.w   1f
        btst    #3,0x6a(%a4)
        bne.w   at_034624
1:      btst    #5,0x7e(%a4)
        bne.w   2f
        btst    #4,0x7e(%a4)
        beq.w   at_03462A
2:      jsr     0x448a8.l                       | get_action_request
at_03460C:
        beq.w   at_03461C
        bsr_far 0x311dc, 0x34610                | lookup_move_for_request
|@ decode 034610 "BSR.W $0311DC"
at_034614:
        bne.s   at_03461C
        jmp     0x448c2.l                       | dispatch_request_by_type
at_03461C:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_03462A
at_034624:
        move.l  #0x3462a,(%a4)                  | the window ends
at_03462A:                                      | stationary_attack_frame_2
        bclr    #0,0x6e(%a4)
        beq.s   at_034638
        jsr     0x710fa.l                       | queue_move_sound
at_034638:
        bclr    #1,0x6e(%a4)
        beq.s   at_034646
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034646:
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x3464c        | end_fighter_attack
        jsr     0xea14.l                        | update_fighter_object
at_034656:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03465C:
        end_of_frame_test_short
|@ decode 03457C "BEQ.W $03482E"
|@ decode 034580 "BSR.W $0362BC"
|@ decode 034584 "BEQ.W $03635A"
|@ decode 03458E "BNE.W $03784E"
|@ decode 0345AE "BSR.W $036736"
|@ decode 03464C "BNE.W $0366B0"
|@ words 03462A 08AC 0000 006E 6706 4EB9 0007 10FA
|@ inside 03462E 03462A
|@ decode 03462E "ORI.W #$6706,$4EB9(A6)"
|@ decode 034634 "ORI.B #$FA,D7"
|@ chosen 034614 16 : BNE.S with BCC.W against BNE.W with BCC.S: the layouts that fit $03462A
|@ chosen 034660 10 : BNE.S over the store of 1 and an unrun word after the RTS, against BNE.W, or a short test with JSR abs.l to match_move_conditions at $03466A
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03458A 1 ignored : the unused high byte of the bit number word
|@ chosen 0345A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0345B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0345C0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0345CA 1 ignored : the unused high byte of the bit number word
|@ chosen 0345E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0345EA 1 ignored : the unused high byte of the bit number word
|@ chosen 0345FE 1 ignored : the unused high byte of the bit number word
|@ chosen 03462C 1 ignored : the unused high byte of the bit number word
|@ chosen 03463A 1 ignored : the unused high byte of the bit number word
|@ chosen 034648 1 ignored : the unused high byte of the bit number word
