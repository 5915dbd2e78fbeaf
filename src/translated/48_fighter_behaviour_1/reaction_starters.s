| State starters that allow reactions and their frame tails: each sets the attack bits of its
| state, the reaction-enable bits 6 and 7 of byte +205 where it allows reactions, starts its
| action and ends the frame as the standing state does, running the reaction machine once where
| reactions are allowed. The standing state's direction-code 5 path ($03277E) is the shared
| tail of start_action_5_or_7.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_03260C,"ax"
at_03260C:                                      | restart_after_animation_end
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        beq.w   at_032634
        move.b  #0,0x85(%a4)                    | facing_lock
        move.l  #0x10000000,0xbe(%a4)           | attack_bits
        bsr_far 0x3237c, 0x32624                | select_action_from_related_object
|@ decode 032624 "BSR.W $03237C"
at_032628:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_032634:
        jsr     0xea14.l                        | update_fighter_object
at_03263A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_032640:
        end_of_frame_test
|@ chosen 032640 16 : the frame test with a word branch

        .section .at_0326C4,"ax"
at_0326C4:                                      | start_action_2_at_speed
        move.b  #0,0x85(%a4)
        clear_reaction_bytes
        move.l  #0x40000000,0xbe(%a4)
        move.l  0x40(%a4),%d0                   | speed_x
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0326F8:
        move.w  #2,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032708:
        jsr     0xea14.l
at_03270E:
        jsr     0x31120.l
at_032714:
        end_of_frame_test_short
at_032722:                                      | start_action_5_or_7
        clear_reaction_bytes
        move.b  #0,0x85(%a4)
        btst    #4,0xbe(%a4)                    | attack bit 28
        bne.s   at_032792
        move.l  #4,0xbe(%a4)
        move.w  #5,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032764:
        jsr     0xea14.l
at_03276A:
        jsr     0x31120.l
at_032770:
        end_of_frame_test_short
at_03277E:                                      | the standing state's direction code 5
        move.l  0xbe(%a4),%d0
        andi.l  #0x10000044,%d0
        beq.s   at_0327BE
        btst    #7,0x7e(%a4)
        beq.s   at_0327BE
at_032792:
        moveq   #0,%d0
        move.w  0x10(%a4),%d0                   | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0x327da-0x3279e(%pc,%d0.w),%d0  | reaction_velocity_table
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0327A6:
        move.w  #7,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0327B6:
        move.l  #0x04000000,0xbe(%a4)
at_0327BE:
        jsr     0xea14.l
at_0327C4:
        jsr     0x31120.l
at_0327CA:
        end_of_frame_test
|@ chosen 0326C4 52 : MOVE.B #0, the attack-state reset, MOVE.L # and MOVE.L d16(A4), JSR abs.l: the forms that fit $0326F8
|@ chosen 032722 66 : the attack-state reset, MOVE.B #0, BTST with BNE.S into the shared velocity code, MOVE.L #4, MOVE.W #5,D0, JSR abs.l: the forms that fit $032764
|@ chosen 032770 14 : the frame test with a short branch, the form that fits $03277E
|@ chosen 03277E 40 : MOVE.L then ANDI.L, BTST with BEQ.S, MOVE.W d16(A4), a PC-indexed MOVE.L, JSR abs.l: the forms that fit $0327A6
|@ chosen 0327CA 16 : the frame test with a word branch, the form that fits the table at $0327DA

        .section .at_032814,"ax"
at_032814:                                      | start_action_3_reverse
        move.b  #0,0x85(%a4)
        clr.b   0xaa(%a4)                       | reaction_state
        move.l  #0x20000000,0xbe(%a4)
        move.l  0xb0(%a4),%d0
        neg.l   %d0
        jsr     0xefa6.l
at_032832:
        move.w  #3,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032842:
        bra.w   at_032880
        .section .at_03284A,"ax"
at_03284A:                                      | start_action_3_reverse_reacting
        move.b  #0,0x85(%a4)
        clr.b   0xaa(%a4)
        move.l  #0x00000080,0xca(%a4)           | reactions allowed
        move.l  #0x20000000,0xbe(%a4)
        move.w  #3,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032874:
        move.l  0xb0(%a4),%d0
        neg.l   %d0
        jsr     0xefa6.l
at_032880:                                      | reaction_check_tail
        move.l  0xca(%a4),%d1
        andi.l  #0x000000c0,%d1
        beq.w   at_032892
        bsr_far 0x328ae, 0x3288e                | dispatch_on_byte170
|@ decode 03288E "BSR.W $0328AE"
at_032892:
        jsr     0xea14.l
at_032898:
        jsr     0x31120.l
at_03289E:
        end_of_frame_test
|@ chosen 032814 30 : MOVE.B #0, CLR.B, MOVE.L # and MOVE.L d16(A4), JSR abs.l: the forms that fit $032832
|@ chosen 032842 4 : BRA.W
|@ chosen 03284A 30 : MOVE.B #0, CLR.B, MOVE.L # for the longs, MOVE.W #3,D0: the forms that fit $032874
|@ chosen 03289E 16 : the frame test with a word branch, the form that fits $0328AE

        .section .at_03341A,"ax"
at_03341A:                                      | start_reacting_stance
        move.b  #0,0x85(%a4)
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x00000040,0xca(%a4)           | reactions allowed
        move.l  #0x10000000,0xbe(%a4)
        clr.b   0xaa(%a4)
        move.w  #5,%d0
at_03343C:
        bsr_far 0x32578, 0x3343c                | clear_hit_attack_bits
|@ decode 03343C "BSR.W $032578"
at_033440:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_03344C:
        bsr_far 0x328ae, 0x3344c                | dispatch_on_byte170
|@ decode 03344C "BSR.W $0328AE"
at_033450:
        jsr     0xea14.l
at_033456:
        jsr     0x31120.l
at_03345C:
        end_of_frame_test_short
|@ chosen 03341A 34 : MOVE.B #0, CLR.L, MOVE.L # for the longs, CLR.B, MOVE.W #5,D0: the forms that fit $03343C
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03260E 1 ignored : the unused high byte of the bit number word
|@ chosen 032618 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03262A 1 ignored : the unused high byte of the bit number word
|@ chosen 0326FE 1 ignored : the unused high byte of the bit number word
|@ chosen 03271C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0327AC 1 ignored : the unused high byte of the bit number word
|@ chosen 032838 1 ignored : the unused high byte of the bit number word
|@ chosen 03286A 1 ignored : the unused high byte of the bit number word
|@ chosen 033442 1 ignored : the unused high byte of the bit number word
