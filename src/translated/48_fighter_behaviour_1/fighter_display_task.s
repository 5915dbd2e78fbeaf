| The fighter display task (after the control task in each pass): keeps both main fighters in
| their depth range, runs the actor code on both players and the second phase step, draws the
| objects listed in its own block (count byte +128, longs from +130) and empties the list; in
| play it also runs the print steps and the actor set-up steps.

        .include "far_branches.inc"

        .section .at_0316C6,"ax"
at_0316C6:                                      | fighter_display_task
        cmpi.b  #0x44,-0x2986(%a5)              | scene_phase
        bne.w   at_031708
        move.l  %a4,-(%a7)
        lea     -0x7c00(%a5),%a4                | player_object_1
        bsr.w   at_031740                       | call_depth_clamp
at_0316DA:
        lea     -0x7b00(%a5),%a4                | player_object_2
        bsr.w   at_031740
at_0316E2:
        jsr     0x6020c.l                       | actor_call_with_both_players
at_0316E8:
        movea.l (%a7)+,%a4
        bsr_far 0x3184a, 0x316ea                         | scene_phase_b_step
|@ decode 0316EA "BSR.W $03184A"
at_0316EE:
        bsr.w   at_031746                       | draw_listed_objects
at_0316F2:
        clr.b   0x80(%a4)
        move.l  %a4,-(%a7)
        jsr     0x643b0.l                       | run_actor_print_steps
at_0316FE:
        jsr     0x5f69a.l                       | actor_run_setup_steps
at_031704:
        movea.l (%a7)+,%a4
        rts
at_031708:
        jsr     0x6020c.l
at_03170E:
        bsr_far 0x3184a, 0x3170e
|@ decode 03170E "BSR.W $03184A"
at_031712:
        move.l  %a4,-(%a7)
        lea     -0x7c00(%a5),%a4
        btst    #3,0xce(%a4)
at_03171E:
        bne.s   at_031724
        bsr_far 0x317c2, 0x31720                         | clamp_fighter_depth
|@ decode 031720 "BSR.W $0317C2"
at_031724:
        lea     -0x7b00(%a5),%a4
        btst    #3,0xce(%a4)
        bne.s   at_031734
        bsr_far 0x317c2, 0x31730
|@ decode 031730 "BSR.W $0317C2"
at_031734:
        movea.l (%a7)+,%a4
        bsr.w   at_031746
at_03173A:
        clr.b   0x80(%a4)
        rts
|@ inside 0316FC 0316F8
|@ decode 0316FC "CHK -$47(A0,D4.L),D1"
|@ inside 031700 0316FE
|@ decode 031700 "ORI.B #$9A,D5"
|@ chosen 0316C6 28 : CMPI.B d16(A5) with BNE.W against CMPI.B abs.l with BNE.S, LEA d16(A5) with BSR.W against LEA abs.l with BSR.S: the forms that fit $0316DA and $0316E2
|@ chosen 0316EA 8 : BSR.W against JSR d16(PC) for both calls
|@ chosen 0316F2 4 : CLR.B d16(A4) for the count, the form that puts the JSR at $0316F8
|@ chosen 03170E 4 : BSR.W against JSR d16(PC)
|@ chosen 031720 4 : BSR.W against JSR d16(PC)
|@ chosen 031730 4 : BSR.W against JSR d16(PC)
|@ chosen 031736 4 : BSR.W against JSR d16(PC)
|@ chosen 03173A 4 : CLR.B d16(A4) for the count

        .section .at_031740,"ax"
at_031740:                                      | call_depth_clamp
        bsr_far 0x317c2, 0x31740                         | clamp_fighter_depth
|@ decode 031740 "BSR.W $0317C2"
at_031744:
        rts
at_031746:                                      | draw_listed_objects
        lea     0x82(%a4),%a0                   | the listed objects
        moveq   #0,%d0
at_03174C:
        subq.b  #1,0x80(%a4)                    | count
        bcs.w   at_031770
        move.l  %a4,-(%a7)
        movea.l (%a0),%a4
        addq.l  #4,%a0
        move.l  %a0,-(%a7)
        jsr     0xea22.l                        | update_object_display
at_031762:
        jsr     0x24ee.l                        | add_object_to_display_list
at_031768:
        movea.l (%a7)+,%a0
        movea.l (%a7)+,%a4
        bra.w   at_03174C
at_031770:
        rts
|@ chosen 031740 4 : BSR.W against JSR d16(PC)
|@ chosen 03174A 2 : MOVEQ #0 against CLR.L
|@ chosen 03174C 14 : SUBQ.B with BCS.W, MOVEA.L (A0) then ADDQ.L #4: the forms that fit $031762
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03171A 1 ignored : the unused high byte of the bit number word
|@ chosen 03172A 1 ignored : the unused high byte of the bit number word
