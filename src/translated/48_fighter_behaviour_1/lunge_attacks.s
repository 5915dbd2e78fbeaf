| Lunging attacks on buttons C and D: the far action after the close-range choice, then the move
| table checks and either a stationary attack whose animation may ask once for the follow-up
| action $D6, or, with bit 2 of +205 and a per-type motion, an attack that moves every frame.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .macro  lunge_far extent, code, action
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.l  #\extent,0xc2(%a4)
        clr.l   0xc6(%a4)                       | attack_data
        move.b  #\code,0xb4(%a4)                | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #\action,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

        .section .at_033E42,"ax"
at_033E42:                                      | start_lunge_attack_c
        bsr_far 0x33fe4, 0x33e42                | choose_close_attack_variant
at_033E46:
        tst.b   %d1
        bcc_far 0x6600, 0x33c12, 0x33e48        | the close C set-up
        lunge_far 0x40000000, 4, 0x67
at_033E7E:
        bra.w   at_033EBE
at_033E82:                                      | start_lunge_attack_d
        bsr_far 0x33fe4, 0x33e82
at_033E86:
        tst.b   %d1
        bcc_far 0x6600, 0x33c7e, 0x33e88        | the close D set-up
        lunge_far 0x10000000, 8, 0x6b
at_033EBE:                                      | the lunge body
        clr.l   0x34(%a4)                       | vel_x
        clear_reaction_bytes
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        bsr_far 0x346c0, 0x33eea                | match_move_conditions
at_033EEE:
        bcc_far 0x6700, 0x3482e, 0x33eee        | follow-up start A
        bsr_far 0x362bc, 0x33ef2                | match_player_move_conditions
at_033EF6:
        bcc_far 0x6700, 0x3635a, 0x33ef6        | follow-up start B
        btst    #2,0xcd(%a4)                    | the moving variants
        bne.w   at_033F80
        move.b  0x84(%a4),0x58(%a4)
        move.b  0x84(%a4),0x59(%a4)
at_033F10:
        move.l  #0x33f16,(%a4)
at_033F16:                                      | lunge_attack_frame
        btst    #5,0x7e(%a4)                    | anim_flags: a follow-up is wanted
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_033F40
1:      move.w  #0xd6,%d0
at_033F2E:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_033F3A:
        move.l  #0x33f40,(%a4)
at_033F40:                                      | lunge_attack_followup_frame
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   at_033F4E
        jsr     0x710fa.l                       | queue_move_sound
at_033F4E:
        bclr    #1,0x6e(%a4)
        beq.s   at_033F5C
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_033F5C:
        btst    #7,0x7e(%a4)                    | ended
        bcc_far 0x6600, 0x366b0, 0x33f62        | end_fighter_attack
        jsr     0xea14.l                        | update_fighter_object
at_033F6C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_033F72:
        end_of_frame_test_short
at_033F80:                                      | the moving form
        bsr_far 0x3790c, 0x33f80                | fighter_lookup_by_hit_code
at_033F84:
        beq.w   at_033F10
        bsr_far 0x379aa, 0x33f88                | set_extra_x_motion_from_type
at_033F8C:
        move.l  #0x33f92,(%a4)
at_033F92:                                      | lunge_motion_frame
        bsr_far 0x37d1c, 0x33f92                | horizontal_motion_step
at_033F96:
        btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_033FC0
1:      move.w  #0xd6,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_033FBA:
        move.l  #0x33fc0,(%a4)
at_033FC0:                                      | lunge_motion_followup_frame
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x33fc6
        jsr     0xea14.l
at_033FD0:
        jsr     0x31120.l
at_033FD6:
        end_of_frame_test_short
|@ decode 033E42 "BSR.W $033FE4"
|@ decode 033E48 "BNE.W $033C12"
|@ decode 033E82 "BSR.W $033FE4"
|@ decode 033E88 "BNE.W $033C7E"
|@ decode 033EEA "BSR.W $0346C0"
|@ decode 033EEE "BEQ.W $03482E"
|@ decode 033EF2 "BSR.W $0362BC"
|@ decode 033EF6 "BEQ.W $03635A"
|@ decode 033F62 "BNE.W $0366B0"
|@ decode 033F80 "BSR.W $03790C"
|@ decode 033F88 "BSR.W $0379AA"
|@ decode 033F92 "BSR.W $037D1C"
|@ decode 033FC6 "BNE.W $0366B0"
|@ chosen 033E42 2 : BSR.W against JSR (d16,PC)
|@ chosen 033E66 8 : CLR.B against SF.B
|@ chosen 033E82 2 : BSR.W against JSR (d16,PC)
|@ chosen 033EA6 8 : CLR.B against SF.B
|@ chosen 033EEA 2 : BSR.W against JSR (d16,PC)
|@ chosen 033EF2 2 : BSR.W against JSR (d16,PC)
|@ chosen 033F84 8 : BEQ.W back with BSR.W, against BEQ.S with JSR abs.l
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 033E62 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033E74 1 ignored : the unused high byte of the bit number word
|@ chosen 033EA2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033EB4 1 ignored : the unused high byte of the bit number word
|@ chosen 033ED0 1 ignored : the unused high byte of the bit number word
|@ chosen 033ED4 1 ignored : the unused high byte of the bit number word
|@ chosen 033ED8 1 ignored : the unused high byte of the bit number word
|@ chosen 033EE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033EFC 1 ignored : the unused high byte of the bit number word
|@ chosen 033F18 1 ignored : the unused high byte of the bit number word
|@ chosen 033F22 1 ignored : the unused high byte of the bit number word
|@ chosen 033F30 1 ignored : the unused high byte of the bit number word
|@ chosen 033F42 1 ignored : the unused high byte of the bit number word
|@ chosen 033F50 1 ignored : the unused high byte of the bit number word
|@ chosen 033F5E 1 ignored : the unused high byte of the bit number word
|@ chosen 033F7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033F98 1 ignored : the unused high byte of the bit number word
|@ chosen 033FA2 1 ignored : the unused high byte of the bit number word
|@ chosen 033FB0 1 ignored : the unused high byte of the bit number word
|@ chosen 033FC2 1 ignored : the unused high byte of the bit number word
|@ chosen 033FDE 1 ignored : the unused high byte of the byte immediate word
