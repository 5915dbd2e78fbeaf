| The attack paths of the lane-move-or-attack starts and of the struck outcome of the reaction
| entries, with their hold chains: the move sound and voice, the move class, a request window of
| 8 counts for class 2, then the wait for the animation end, which clears the move state and
| ends the move (chain A through reset_move_state, chain B through the attack-bit-28 reset).
| Task block: handler +0, motion longs, action_flags +110, anim flags +126, object_flags +127,
| move_timer +166, hit bytes +168 +169, move_class +173, state_timer +174, closing bytes +175
| +183, hit code +180, attack_bits +190, attack extent +194, attack data +198, +202.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

| The attack path of a lane-move-or-attack start or a reaction entry (70 bytes): all motion
| stopped, the hit code and the attack action.
        .macro  struck_attack hit, action
        clear_ten_motion_longs
        move.b  #\hit,0xb4(%a4)                 | hit code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #\action,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

| The class test and the request window of a hold chain, from the call of the move class to the
| store of the wait handler (78 bytes).
        .macro  hold_window window, wait
        jsr     0x36736.l                       | set_move_class_from_table
        cmpi.b  #2,0xad(%a4)
        bne.w   2f
        move.b  #8,0xa6(%a4)                    | move_timer
        move.l  #\window,(%a4)
        btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   3f
1:      jsr     0x448a8.l                       | get_action_request
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      subq.b  #1,0xa6(%a4)
        bcc.w   3f
2:      move.l  #\wait,(%a4)
3:
        .endm

        .section .at_03BAC0,"ax"
        struck_attack 47, 0xa6                  | lane_or_attack_24's attack
at_03BB06:
        clr.l   0xc2(%a4)
        move.l  #0x02000000,0xc6(%a4)           | attack data
at_03BB12:                                      | the hold set-up of chain A
        jsr     0x710fa.l                       | queue_move_sound
at_03BB18:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_03BB1E:
        clr.b   0xae(%a4)                       | state_timer
        move.l  #0x3bb28,(%a4)
|@ inside 03BB20 03BB1E
|@ decode 03BB20 "ORI.L #$28BC0003,-$44D8(A6)"
at_03BB28:                                      | fighter_state_03bb28
        hold_window 0x3bb44, 0x3bb7c
|@ decode 03BB2E "CMPI.B #$2,$AD(A4)"
|@ decode 03BB3E "MOVE.L #$3BB44,(A4)"
|@ decode 03BB76 "MOVE.L #$3BB7C,(A4)"
at_03BB7C:                                      | fighter_state_03bb7c: the wait of chain A
        btst    #2,0x6e(%a4)                    | action_flags
        beq.s   1f
        move.b  #0xff,0xae(%a4)
1:      btst    #7,0x7e(%a4)
        beq.w   1f
        bsr_far 0x3bd7c, 0x3bb94                | reset_move_state
at_03BB98:
        jmp     0x366b0.l                       | end_fighter_move
1:      jsr     0xea14.l                        | update_fighter_object
at_03BBA4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03BBAA:
        tst.b   0xae(%a4)
        beq.s   1f
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      rts
|@ decode 03BB94 "BSR.W $03BD7C"

        .section .at_03BBC2,"ax"
        struck_attack 48, 0xa7                  | reaction body A's struck outcome
at_03BC08:
        clr.l   0xc2(%a4)
        move.l  #0x02000000,0xc6(%a4)
        bra.w   at_03BB12
        struck_attack 49, 0xa8                  | lane_or_attack_54's attack
at_03BC5E:
        clr.l   0xc2(%a4)
        move.l  #0x01000000,0xc6(%a4)
at_03BC6A:                                      | the hold set-up of chain B
        jsr     0x710fa.l                       | queue_move_sound
at_03BC70:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_03BC76:
        clr.b   0xae(%a4)
        move.l  #0x3bc80,(%a4)
at_03BC80:                                      | fighter_state_03bc80
        hold_window 0x3bc9c, 0x3bcd4
|@ decode 03BC96 "MOVE.L #$3BC9C,(A4)"
|@ decode 03BCCE "MOVE.L #$3BCD4,(A4)"
at_03BCD4:                                      | timer_end_wait_handler: the wait of chain B
        btst    #2,0x6e(%a4)
        beq.s   1f
        move.b  #0xff,0xae(%a4)
1:      btst    #7,0x7e(%a4)
        beq.w   1f
        bsr_far 0x3bda0, 0x3bcec                | end_reaction_hold_b
at_03BCF0:
        jmp     0x366b0.l                       | end_fighter_move
1:      jsr     0xea14.l                        | update_fighter_object
at_03BCFC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03BD02:
        tst.b   0xaf(%a4)
at_03BD06:
        bne.s   1f
        move.b  #1,0xb7(%a4)
|@ inside 03BD0A 03BD08
|@ decode 03BD0A "ORI.B #$B7,D1"
1:      rts
|@ decode 03BCEC "BSR.W $03BDA0"
        struck_attack 50, 0xa9                  | lane_or_attack_56's attack
at_03BD56:
        clr.l   0xc2(%a4)
        move.l  #0x01000000,0xc6(%a4)
        .word   0x6000, (0x3bc6a-0x3bd64)&0xffff | bra.w the hold set-up of chain B
|@ decode 03BD62 "BRA.W $03BC6A"
|@ decode 03BAC0 "CLR.L $4C(A4)"
|@ decode 03BC18 "CLR.L $4C(A4)"
|@ decode 03BD10 "CLR.L $4C(A4)"
|@ decode 03BBC2 "CLR.L $4C(A4)"
|@ decode 03BC14 "BRA.W $03BB12"
|@ cycles 03BAC0 24
|@ chosen 03BB66 16 : the request check's BNE over the JMP and the BCC after the SUBQ.B: a short and a word branch in either order
|@ chosen 03BB82 22 : the wait's two BEQs and the call of reset_move_state: two short branches with JSR abs.l, or one word branch with a four-byte call
|@ chosen 03BBAA 20 : the marks test, with room for word branches or CMPI.B before $03BBC2
|@ chosen 03BCBE 16 : the request check's BNE over the JMP and the BCC after the SUBQ.B, as at $03BB66

        .section .at_03BDA0,"ax"
at_03BDA0:                                      | end_reaction_hold_b
        move.l  #0x00001000,0xbe(%a4)           | attack_bits
        bra.s   at_03BDA0 - 0x1c
|@ decode 03BDA8 "BRA.S $03BD84"
|@ cycles 03BDA8 10
|@ chosen 03BDA8 2 : BRA.S, one of the two encodings of the branch back
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03BAEA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BAFC 1 ignored : the unused high byte of the bit number word
|@ chosen 03BB30 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BB3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BB46 1 ignored : the unused high byte of the bit number word
|@ chosen 03BB50 1 ignored : the unused high byte of the bit number word
|@ chosen 03BB7E 1 ignored : the unused high byte of the bit number word
|@ chosen 03BBEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BBFE 1 ignored : the unused high byte of the bit number word
|@ chosen 03BC42 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BC54 1 ignored : the unused high byte of the bit number word
|@ chosen 03BC88 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BC92 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BC9E 1 ignored : the unused high byte of the bit number word
|@ chosen 03BCA8 1 ignored : the unused high byte of the bit number word
|@ chosen 03BCD6 1 ignored : the unused high byte of the bit number word
|@ chosen 03BCDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BD3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03BD4C 1 ignored : the unused high byte of the bit number word
