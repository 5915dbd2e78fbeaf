| Attack starters for buttons C and D and the forward-stepping attacks: the far variant, the
| close-range choice, the action and the attack fields, then the move-condition check of the C and
| D attack body ($034578); the forward-stepping variants take the close set-up when the opponent is
| near and otherwise add an extra horizontal motion and continue in the advancing attack body.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .macro  choose at
        bsr_far 0x33fe4, \at                    | choose_close_attack_variant
        .endm
        .macro  start_far extent, code, action, here
        clear_reaction_bytes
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

        .section .at_033BBA,"ax"
at_033BBA:                                      | start_stand_attack_c
        move.w  #0x67,%d0
        moveq   #2,%d7                          | button C
        move.b  #4,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        choose  0x33bce
at_033BD2:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_033BDE:
        clear_reaction_bytes
        move.l  #0x80000000,0xbe(%a4)
        move.l  #0x40000000,0xc2(%a4)
at_033C0A:
        clr.l   0xc6(%a4)
        bcc_far 0x6000, 0x34578, 0x33c0e        | to the call of match_move_conditions
at_033C12:                                      | the close C
        move.w  #0x65,%d0
        move.b  #2,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        bra.s   at_033BD2
at_033C26:                                      | start_stand_attack_d
        move.w  #0x6b,%d0
at_033C2A:
        moveq   #3,%d7                          | button D
        move.b  #8,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        choose  0x33c3a
at_033C3E:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_033C4A:
        move.l  #0x80000000,0xbe(%a4)
        move.l  #0x10000000,0xc2(%a4)
        clr.l   0xc6(%a4)
        clear_reaction_bytes
        bcc_far 0x6000, 0x34578, 0x33c7a
at_033C7E:                                      | the close D
        move.w  #0x69,%d0
        move.b  #6,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        bra.s   at_033C3E
at_033C92:                                      | start_forward_attack_d, copy 1
        choose  0x33c92
at_033C96:
        tst.b   %d1
at_033C98:
        bne.w   at_033C7E
        start_far 0x10000000, 8, 0x6b
at_033CEA:
        move.b  0x84(%a4),0x58(%a4)             | the facing set-up, its fourth step at $033CFC
        move.b  0x84(%a4),0x59(%a4)
        move.b  0x58(%a4),0x59(%a4)
|@ decode 033BCE "BSR.W $033FE4"
|@ decode 033C0E "BRA.W $034578"
|@ decode 033C7A "BRA.W $034578"
|@ decode 033C92 "BSR.W $033FE4"
|@ words 033C3A 6100 03A8 08EC 0006 007F
|@ inside 033C3C 033C3A
|@ decode 033C3C "BCLR D1,$8EC(A0)"
|@ decode 033C40 "ORI.B #$7F,D6"
|@ chosen 033BC6 8 : CLR.B against SF.B
|@ chosen 033C1C 8 : CLR.B against SF.B
|@ chosen 033C32 8 : CLR.B against SF.B
|@ chosen 033C88 8 : CLR.B against SF.B
|@ chosen 033CD2 8 : CLR.B against SF.B

        .section .at_033D22,"ax"
at_033D22:                                      | forward C
        choose  0x33d22
at_033D26:
        tst.b   %d1
        bne.w   at_033C12
        start_far 0x40000000, 4, 0x67
at_033D7A:
        facing_setup
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x00020000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_033DA2:
        move.l  #0x00001800,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_033DAE:
        bcc_far 0x6000, 0x3466c, 0x33dae        | to the call of match_move_conditions
at_033DB2:                                      | forward D, copy 2
        choose  0x33db2
at_033DB6:
        tst.b   %d1
        bne.w   at_033C7E
        start_far 0x10000000, 8, 0x6b
at_033E0A:
        facing_setup
        clr.l   0x34(%a4)
        move.l  #0x00030000,%d0
        jsr     0x311c2.l
at_033E32:
        move.l  #0x00001000,%d0
        jsr     0x311ce.l
at_033E3E:
        bcc_far 0x6000, 0x3466c, 0x33e3e
|@ decode 033D22 "BSR.W $033FE4"
|@ decode 033DAE "BRA.W $03466C"
|@ chosen 033DB0 2 : the displacement, which follows the form of the call before $034670
|@ decode 033DB2 "BSR.W $033FE4"
|@ decode 033E3E "BRA.W $03466C"
|@ chosen 033E40 2 : the displacement, which follows the form of the call before $034670
|@ words 033D50 297C 4000 0000 00C2
|@ inside 033D54 033D50
|@ decode 033D54 "ORI.B #$C2,D0"
|@ chosen 033D62 8 : CLR.B against SF.B
|@ chosen 033DF2 8 : CLR.B against SF.B
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 033BC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033BD4 1 ignored : the unused high byte of the bit number word
|@ chosen 033BEC 1 ignored : the unused high byte of the bit number word
|@ chosen 033BF0 1 ignored : the unused high byte of the bit number word
|@ chosen 033BF4 1 ignored : the unused high byte of the bit number word
|@ chosen 033C18 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033C2E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033C6C 1 ignored : the unused high byte of the bit number word
|@ chosen 033C70 1 ignored : the unused high byte of the bit number word
|@ chosen 033C74 1 ignored : the unused high byte of the bit number word
|@ chosen 033C84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033CAA 1 ignored : the unused high byte of the bit number word
|@ chosen 033CAE 1 ignored : the unused high byte of the bit number word
|@ chosen 033CB2 1 ignored : the unused high byte of the bit number word
|@ chosen 033CCE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033CE0 1 ignored : the unused high byte of the bit number word
|@ chosen 033D3A 1 ignored : the unused high byte of the bit number word
|@ chosen 033D3E 1 ignored : the unused high byte of the bit number word
|@ chosen 033D42 1 ignored : the unused high byte of the bit number word
|@ chosen 033D5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033D70 1 ignored : the unused high byte of the bit number word
|@ chosen 033D8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033DCA 1 ignored : the unused high byte of the bit number word
|@ chosen 033DCE 1 ignored : the unused high byte of the bit number word
|@ chosen 033DD2 1 ignored : the unused high byte of the bit number word
|@ chosen 033DEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033E00 1 ignored : the unused high byte of the bit number word
|@ chosen 033E1E 1 ignored : the unused high byte of the byte immediate word
