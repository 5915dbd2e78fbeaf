| The four reaction state handlers that dispatch_on_byte170 calls with A3 = the other fighter:
| waiting (state 0), starting (1), holding with a four-frame timer (2) and releasing (3). The
| other fighter attacks when its byte +160 or its hit_code (+180) is non-zero.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_0328C8,"a"
        .long   0x000328da, 0x0003292c, 0x0003296a, 0x000329f6     | reaction_state_table

        .section .at_0328DA,"ax"
at_0328DA:                                      | reaction_wait_step
        tst.b   0xa0(%a3)
        bne.w   at_032908
        tst.b   0xb4(%a3)                       | hit_code
        bne.w   at_032908
        btst    #4,0xbe(%a4)                    | attack bit 28
        bne.s   1f
        rts
        .section .at_0328F6,"ax"
1:      bsr_far 0x3237c, 0x328f6                | select_action_from_related_object
|@ decode 0328F6 "BSR.W $03237C"
at_0328FA:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_032906:
        rts
at_032908:
        reaction_velocity_rule
        clr.b   0xac(%a4)                       | reaction_timer
        move.b  #1,0xaa(%a4)                    | reaction_state
at_032924:
        bsr_far 0x0329cc, 0x32924                | call_reaction_action_by_direction
|@ decode 032924 "BSR.W $0329CC"
at_032928:
        rts
|@ chosen 0328DA 24 : TST.B d16(A3) and BTST d16(A4) with BNE.W, BNE.S over an RTS and the word after it: the forms that fit the BSR returning to $0328FA
|@ chosen 032908 28 : the velocity rule (MOVE.L, ANDI.L, BNE.W over CLR.L), CLR.B and MOVE.B #1: the forms that fit $032924

        .section .at_03292C,"ax"
at_03292C:                                      | reaction_start_step
        reaction_velocity_rule
        move.b  0x80(%a4),%d0                   | direction_code
        cmp.b   0x81(%a4),%d0                   | prev_direction_code
        bne.w   at_032956
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        bne.s   at_032956
        rts
        .section .at_032956,"ax"
at_032956:
        move.b  #4,0xac(%a4)
        move.b  #2,0xaa(%a4)
        bsr_far 0x0329d2, 0x32962                | call_reaction_action_from_table
|@ decode 032962 "BSR.W $0329D2"
at_032966:
        rts
|@ words 032936 6600 0006 42AC 0034 102C 0080 B02C 0081
|@ inside 032938 032936
|@ decode 032938 "ORI.B #$AC,D6"
|@ decode 03293C "ORI.B #$2C,-$80(A4,D0.W)"
|@ chosen 032946 14 : BNE.W, BTST with BNE.S over an RTS and the word after it

        .section .at_03296A,"ax"
at_03296A:                                      | reaction_hold_step
        reaction_velocity_rule
at_03297C:
        movea.l 0x94(%a4),%a3
        tst.b   0xa0(%a3)
        bne.w   at_0329A8
        tst.b   0xb4(%a3)
        bne.w   at_0329A8
        move.b  0x80(%a4),%d0
        cmp.b   0x81(%a4),%d0
        beq.w   at_0329DC
        move.b  #2,0xaa(%a4)
        bsr_far 0x0329d2, 0x329a2                | call_reaction_action_from_table
|@ decode 0329A2 "BSR.W $0329D2"
at_0329A6:
        rts
at_0329A8:                                      | attacked
        move.b  #4,0xac(%a4)
        move.b  0x80(%a4),%d0
        cmp.b   0x81(%a4),%d0
        bne.w   1f
        bsr_far 0x0329cc, 0x329ba                | call_reaction_action_by_direction
|@ decode 0329BA "BSR.W $0329CC"
at_0329BE:
        rts
1:      move.b  #2,0xaa(%a4)
        bsr_far 0x0329d2, 0x329c6                | call_reaction_action_from_table
|@ decode 0329C6 "BSR.W $0329D2"
at_0329CA:
        rts
        .section .at_0329DC,"ax"
at_0329DC:                                      | quiet, direction unchanged
        subq.b  #1,0xac(%a4)
        bcs.w   at_0329E8
        rts
        .section .at_0329E8,"ax"
at_0329E8:
        move.b  #3,0xaa(%a4)
        bsr_far 0x0329d2, 0x329ee                | call_reaction_action_from_table
|@ decode 0329EE "BSR.W $0329D2"
at_0329F2:
        rts
|@ chosen 032994 4 : BEQ.W to the quiet path placed after the call routines
|@ chosen 0329DC 10 : SUBQ.B with BCS.W to the state change and an RTS

        .section .at_0329F6,"ax"
at_0329F6:                                      | reaction_release_step
        reaction_velocity_rule
        tst.b   0xa0(%a3)
        bne.w   at_032A72
at_032A10:
        tst.b   0xb4(%a3)
        bne.w   at_032A72
        move.b  0x80(%a4),%d0
        cmp.b   0x81(%a4),%d0
        bne.w   1f
        btst    #7,0x7e(%a4)
        bne.s   1f
        rts
        .section .at_032A30,"ax"
1:      move.b  #0xff,0x82(%a4)                 | button_code
        clr.b   0xab(%a4)                       | reaction_class
        clr.b   0xaa(%a4)                       | reaction_state
        move.b  0xcd(%a4),%d1
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,0xcd(%a4)
        move.l  0xbe(%a4),%d0
        andi.l  #0x00e00000,%d0
        beq.w   at_032A70
        ori.w   #0x12d,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032A70:
        rts
at_032A72:                                      | attacked again
        movea.l 0x94(%a4),%a3
        move.b  #2,0xaa(%a4)
        bsr_far 0x0329cc, 0x32a7c                | call_reaction_action_by_direction
|@ decode 032A7C "BSR.W $0329CC"
at_032A80:
        rts
|@ chosen 032A14 26 : TST.B d16(A3), MOVE.B and CMP.B d16(A4), BTST, word branches and BNE.S over an RTS
|@ chosen 032A30 64 : MOVE.B #, CLR.B, BCLR through D1, MOVE.L then ANDI.L with BEQ.W, JSR abs.l: the forms that fit $032A70
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0328FC 1 ignored : the unused high byte of the bit number word
|@ chosen 032958 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03295E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03299E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0329AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0329EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 032A78 1 ignored : the unused high byte of the byte immediate word
