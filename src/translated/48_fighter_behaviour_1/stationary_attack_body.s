| Stationary attack body: the first frame after match_move_conditions (follow-up A or B, or the
| moving variant with bit 2 of +205), the facing set-up, the move class with the request window for
| class 2, then each frame the sounds, the end of the animation, the command test of the frame and
| the attack frame tail. The moving variant lies in the next subsystem's range from $0377A4.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_03442E,"ax"
at_03442E:
        bcc_far 0x6700, 0x3482e, 0x3442e        | follow-up start A
|@ decode 03442E "BEQ.W $03482E"
        bsr_far 0x362bc, 0x34432                | match_player_move_conditions
|@ decode 034432 "BSR.W $0362BC"
at_034436:
        bcc_far 0x6700, 0x3635a, 0x34436        | follow-up start B
|@ decode 034436 "BEQ.W $03635A"
        btst    #2,0xcd(%a4)                    | the moving variant
        bcc_far 0x6600, 0x377a4, 0x34440
|@ decode 034440 "BNE.W $0377A4"
|@ chosen 034442 2 : the displacement, which follows the form of the call before $0377A8 (BSR.W at $0377A4 against JSR abs.l at $0377A2)
        move.b  0x84(%a4),0x58(%a4)             | the facing set-up
        move.b  0x84(%a4),0x59(%a4)
at_034450:
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        clr.l   0x34(%a4)                       | vel_x
        bsr_far 0x36736, 0x34460                | set_move_class_from_table
|@ decode 034460 "BSR.W $036736"
at_034464:
        nop
        cmpi.b  #2,0xad(%a4)                    | the move class
        bne.w   at_0344AE
        move.b  #8,0xa6(%a4)                    | the request window opens
        move.l  #0x3447c,(%a4)
at_03447C:                                      | the request window
        btst    #5,0x7e(%a4)                    | anim_flags: a request may start now
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_0344B4
1:      jsr     0x448a8.l                       | get_action_request
at_034496:
        beq.s   at_0344A6
        jsr     0x311dc.l                       | lookup_move_for_request
at_03449E:
        bne.s   at_0344A6
        jmp     0x448c2.l                       | dispatch_request_by_type
at_0344A6:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_0344B4
at_0344AE:
        move.l  #0x344b4,(%a4)                  | the window is closed
at_0344B4:                                      | each frame
        bclr    #0,0x6e(%a4)
        beq.s   at_0344C2
        jsr     0x710fa.l                       | queue_move_sound
at_0344C2:
        bclr    #1,0x6e(%a4)
        beq.s   at_0344D0
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_0344D0:
        btst    #7,0x7e(%a4)                    | ended
        bcc_far 0x6600, 0x366b0, 0x344d6        | end_fighter_attack
|@ decode 0344D6 "BNE.W $0366B0"
        btst    #3,0x6a(%a4)                    | the frame asks for the command test
        beq.w   at_0344EC
        jsr     0x34508-0x344e6(%pc)            | fighter_direction_lookup
|@ decode 0344E4 "JSR $22(PC)"
at_0344E8:
        bcc_far 0x6700, 0x3456a, 0x344e8        | jump_by_command
|@ decode 0344E8 "BEQ.W $03456A"
at_0344EC:
        jsr     0xea14.l                        | update_fighter_object
at_0344F2:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ chosen 034432 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034464 2 : NOP as the instruction without lasting effect
|@ chosen 034496 24 : BEQ.S with JSR abs.l against BEQ.W with BSR.W for the lookup, and BNE.S with BCC.W against BNE.W with BCC.S: the layouts that fit $03449E and $0344B4
|@ chosen 0344E0 8 : BEQ.W with JSR (d16,PC) against BEQ.S with JSR abs.l

        .section .at_0377A4,"ax"
at_0377A4:                                      | the moving variant
        bsr_far 0x3790c, 0x377a4                | fighter_lookup_by_hit_code
|@ decode 0377A4 "BSR.W $03790C"
at_0377A8:
        bcc_far 0x6700, 0x34450, 0x377a8        | no per-type motion: back to the stationary form
|@ decode 0377A8 "BEQ.W $034450"
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        bsr_far 0x379aa, 0x377b8                | set_extra_x_motion_from_type
|@ decode 0377B8 "BSR.W $0379AA"
at_0377BC:
        move.l  #0x377c2,(%a4)
at_0377C2:
        bsr_far 0x36736, 0x377c2                | set_move_class_from_table
|@ decode 0377C2 "BSR.W $036736"
at_0377C6:
        cmpi.b  #2,0xad(%a4)
        bne.w   at_03780E
        move.b  #8,0xa6(%a4)
        move.l  #0x377dc,(%a4)
at_0377DC:
        btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_037814
1:      jsr     0x448a8.l
at_0377F6:
        beq.s   at_037806
        jsr     0x311dc.l
at_0377FE:
        bne.s   at_037806
        jmp     0x448c2.l
at_037806:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_037814
at_03780E:
        move.l  #0x37814,(%a4)
at_037814:
        bsr_far 0x37d1c, 0x37814                | horizontal_motion_step, returning to $037818
|@ decode 037814 "BSR.W $037D1C"
|@ inside 037804 037800
|@ decode 037804 "EXT.L D2"
|@ chosen 0377A4 4 : BSR.W, against JSR (d16,PC) here or JSR abs.l from $0377A2
|@ chosen 0377B8 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 0377C2 2 : BSR.W against JSR (d16,PC)
|@ chosen 0377F6 24 : BEQ.S with JSR abs.l against BEQ.W with BSR.W for the lookup, and BNE.S with BCC.W against BNE.W with BCC.S: the layouts that fit $0377FE and $037814
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03443C 1 ignored : the unused high byte of the bit number word
|@ chosen 034458 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034468 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034472 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03447E 1 ignored : the unused high byte of the bit number word
|@ chosen 0344B6 1 ignored : the unused high byte of the bit number word
|@ chosen 0344C4 1 ignored : the unused high byte of the bit number word
|@ chosen 0344D2 1 ignored : the unused high byte of the bit number word
|@ chosen 0344DC 1 ignored : the unused high byte of the bit number word
|@ chosen 0377B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0377C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0377D2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0377DE 1 ignored : the unused high byte of the bit number word
|@ chosen 0377E8 1 ignored : the unused high byte of the bit number word
