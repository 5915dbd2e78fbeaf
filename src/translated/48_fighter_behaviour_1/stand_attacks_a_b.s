| Standing attack starters for buttons A and B: the far variant (action in D0, button in D7, hit
| code in +180), the close-range choice, the action, the attack fields, then the move-condition
| check of stationary_attack_body ($03442A). Before them the update-and-list tail at $033AFA.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_033AFA,"ax"
at_033AFA:                                      | fighter_update_tail_call
        jsr     0xea14.l                        | update_fighter_object
at_033B00:
        jsr     0x31120.l                       | add_object_to_hit_list
at_033B06:
        rts
at_033B08:                                      | start_stand_attack_a
        nop
at_033B0A:                                      | stand_attack_a_setup
        move.w  #0x66,%d0
        moveq   #0,%d7                          | button A
        move.b  #3,0xb4(%a4)                    | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        bsr_far 0x33fe4, 0x33b1e                | choose_close_attack_variant
|@ decode 033B1E "BSR.W $033FE4"
at_033B22:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_033B2E:
        clear_reaction_bytes
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.l  #0x80000000,0xc2(%a4)
        clr.l   0xc6(%a4)                       | attack_data
        bra_far 0x3442a, 0x33b5e
|@ decode 033B5E "BRA.W $03442A"
at_033B62:                                      | start_stand_attack_b
        move.w  #0x6a,%d0
        moveq   #1,%d7                          | button B
        move.b  #7,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        bsr_far 0x33fe4, 0x33b76
|@ decode 033B76 "BSR.W $033FE4"
at_033B7A:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_033B86:                                      | stationary_attack_body: the button-B continuation
        clear_reaction_bytes
        move.l  #0x80000000,0xbe(%a4)
        move.l  #0x20000000,0xc2(%a4)
        clr.l   0xc6(%a4)
        bra_far 0x3442a, 0x33bb6
|@ decode 033BB6 "BRA.W $03442A"
|@ words 033B7A 08EC 0006 007F
|@ inside 033B7C 033B7A
|@ decode 033B7C "ORI.B #$7F,D6"
|@ chosen 033B08 2 : NOP as the instruction without lasting effect
|@ chosen 033B16 8 : CLR.B against SF.B
|@ chosen 033B6E 8 : CLR.B against SF.B
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 033B12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033B24 1 ignored : the unused high byte of the bit number word
|@ chosen 033B3C 1 ignored : the unused high byte of the bit number word
|@ chosen 033B40 1 ignored : the unused high byte of the bit number word
|@ chosen 033B44 1 ignored : the unused high byte of the bit number word
|@ chosen 033B6A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 033B94 1 ignored : the unused high byte of the bit number word
|@ chosen 033B98 1 ignored : the unused high byte of the bit number word
|@ chosen 033B9C 1 ignored : the unused high byte of the bit number word
