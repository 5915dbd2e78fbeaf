| The follow-up move step: the flagged sounds, the end of the animation, one press against the
| move table, the next accepted row when the animation allows it, or the command test of the
| frame and the horizontal motion step, then the step tail.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_0348DA,"ax"
at_0348DA:                                      | follow_up_move_step
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   at_0348E8
        jsr     0x710fa.l                       | queue_move_sound
at_0348E8:
        bclr    #1,0x6e(%a4)
        beq.s   at_0348F6
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_0348F6:
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        bcc_far 0x6600, 0x366b0, 0x348fc        | end_fighter_attack
|@ decode 0348FC "BNE.W $0366B0"
        jsr     0x352cc-0x34902(%pc)            | scan_move_table
|@ decode 034900 "JSR $9CA(PC)"
at_034904:
        tst.b   0xae(%a4)                       | rows held to bit 5 of the animation
        beq.s   1f
        btst    #5,0x7e(%a4)
        beq.s   at_034926
1:      btst    #2,0x6e(%a4)                    | rows may be acted on
        beq.s   at_034926
at_03491A:
        move.b  0xa7(%a4),%d0                   | the rows acted on
at_03491E:
        cmp.b   0xbb(%a4),%d0                   | move_row
        bcc_far 0x6d00, 0x3495a, 0x34922        | the row step
at_034926:
        btst    #3,0x6a(%a4)                    | the frame asks for the command test
        beq.w   at_034938
        bsr_far 0x34508, 0x34930                | fighter_direction_lookup
|@ decode 034930 "BSR.W $034508"
at_034934:
        bcc_far 0x6700, 0x3456a, 0x34934        | jump_by_command
|@ decode 034934 "BEQ.W $03456A"
at_034938:
        bsr_far 0x37d1c, 0x34938                | horizontal_motion_step
|@ decode 034938 "BSR.W $037D1C"
at_03493C:
        nop
        jsr     0xea14.l                        | update_fighter_object
at_034944:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03494A:
        end_of_frame_test_short
|@ words 034922 6D00 0036 082C 0003 006A 6700 000A
|@ inside 034924 034922
|@ decode 034924 "ORI.B #$2C,$3(A6,D0.W)"
|@ decode 03492A "ORI.W #$6700,$A(A2)"
|@ chosen 03493C 2 : NOP as the instruction without effect
|@ chosen 03494E 10 : BNE.S over the store of 1 and an unrun word after the RTS, against BNE.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0348DC 1 ignored : the unused high byte of the bit number word
|@ chosen 0348EA 1 ignored : the unused high byte of the bit number word
|@ chosen 0348F8 1 ignored : the unused high byte of the bit number word
|@ chosen 03490C 1 ignored : the unused high byte of the bit number word
|@ chosen 034928 1 ignored : the unused high byte of the bit number word
