| Follow-up start B of the stationary attack body, reached when the per-player move conditions
| match: the move table of the second condition table, the attack flags and move-row bytes reset,
| the facing set-up, the handler that follows the move table, and the attack frame tail.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_03635A,"ax"
at_03635A:                                      | follow-up start B
        bsr_far 0x363ac, 0x3635a                | set_move_pointer_from_type_b
|@ decode 03635A "BSR.W $0363AC"
at_03635E:
        move.l  #2,0xca(%a4)                    | attack_flags
        clr.b   0xa7(%a4)
        clr.b   0xbb(%a4)                       | move_row
        clr.l   0x34(%a4)                       | vel_x
        facing_setup
        move.l  #0x363e0,(%a4)                  | follow_up_b_move_table_handler
        jsr     0xea14.l                        | update_fighter_object
at_036396:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03639C:
        end_of_frame_test_short
|@ chosen 03635A 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 036366 8 : CLR.B against SF.B
|@ chosen 03639C 14 : the frame test with a short branch and an unrun word after the RTS, against a word branch
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 036386 1 ignored : the unused high byte of the byte immediate word
