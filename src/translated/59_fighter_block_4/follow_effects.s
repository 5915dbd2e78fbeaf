| The two follow effects of the timed attack ($04A5FE for variant 0, $04A614 for variant 1):
| initialised from the record at $04A840, a sound, the ten motion longs cleared, the owner's side
| bit and facing taken, then three phases that place the effect beside the owner from pairs of
| signed byte tables indexed by the step (+184): 16 steps out, 62 passes cycling through 15, 16
| steps back, then removed. While the owner's bit 7 of +206 is set the effect waits, drawn in
| place; once the owner's +140 is set it removes itself.
| Task block: handler +0, parent +10, pending handler +12, motion longs, facing +88,
| side_flags +112, variant +128, step +184, countdown +186.

        .section .at_04A5FE,"ax"
at_04A5FE:                                      | fb4_follow_effect_start_a
        lea     0x4a840.l,%a0                   | the initialisation record
        jsr     0x121c0.l                       | init_object_from_record
|@ inside 04A606 04A604
|@ decode 04A606 "ORI.B #$C0,D1"
at_04A60A:
        clr.b   128(%a4)                        | variant 0
        move.w  #0x1a3b,%d0
        bra.s   at_04A62E
|@ chosen 04A60A 10 : CLR.B of the variant, MOVE.W # into D0 and BRA.S to the shared call

at_04A614:                                      | fb4_follow_effect_start_b
        lea     0x4a840.l,%a0
        jsr     0x121c0.l
at_04A620:
        move.b  #1,128(%a4)                     | variant 1
        move.w  #0x1a3b,%d0
        nop
        nop
at_04A62E:
        jsr     0x75302.l                       | queue_sound_command
at_04A634:                                      | the common set-up
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        clr.w   184(%a4)                        | the step
        .word   0x6100, (0x04a926-0x4a678)&0xffff  | BSR.W fb4_set_action_pair_a
|@ decode 04A676 "BSR.W $04A926"
at_04A67A:
        move.b  88(%a3),88(%a4)                 | the owner's facing
        move.l  #0x0004a686,(%a4)
|@ chosen 04A620 14 : MOVE.B #1 into the variant, MOVE.W # into D0 and two NOPs filling the room before the call
|@ chosen 04A65C 10 : MOVEA.W of the parent word and ADDA.L

at_04A686:                                      | phase 1
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        tst.b   140(%a3)                        | the owner's effects_off
        bne.w   at_04A79C
        move.w  184(%a4),%d0
        .word   0x123b, 0x003c                | MOVE.B from $04A6DA (x offset)
|@ decode 04A69C "MOVE.B $3C(PC,D0.W),D1"
        .word   0x143b, 0x0048                | MOVE.B from $04A6EA (depth offset)
|@ decode 04A6A0 "MOVE.B $48(PC,D0.W),D2"
        moveq   #0,%d0
        .word   0x6100, (0x04a800-0x4a6a8)&0xffff  | BSR.W fb4_place_relative_to_object
|@ decode 04A6A6 "BSR.W $04A800"
at_04A6AA:
        btst    #7,206(%a3)                     | the owner held
        bne.w   at_04A7B0
        addq.w  #1,184(%a4)
        cmpi.w  #16,184(%a4)
        bne.w   at_04A7A2
        clr.w   184(%a4)
        move.w  #62,186(%a4)                    | the countdown of phase 2
        .word   0x6100, (0x04a92e-0x4a6ce)&0xffff  | BSR.W fb4_set_action_pair_b
|@ decode 04A6CC "BSR.W $04A92E"
at_04A6D0:
        move.l  #0x0004a6fa,(%a4)
        bra.w   at_04A7A2
|@ chosen 04A686 32 : MOVEA.W and ADDA.L for the owner, TST.B with BNE.W, MOVE.W of the step, MOVE.B (d8,PC,D0.W) for each offset, MOVEQ #0
|@ chosen 04A6AA 34 : BTST #7 with BNE.W, ADDQ.W, CMPI.W # with BNE.W, CLR.W, MOVE.W # (TST.B with BMI.W and ADDI.W fill the same room)
|@ chosen 04A6D6 4 : BRA.W to the drawing tail

        .section .at_04A6FA,"ax"
at_04A6FA:                                      | phase 2
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        bne.w   at_04A79C
        move.w  184(%a4),%d0
        .word   0x123b, 0x003e                | MOVE.B from $04A750
|@ decode 04A710 "MOVE.B $3E(PC,D0.W),D1"
        .word   0x143b, 0x0049                | MOVE.B from $04A75F
|@ decode 04A714 "MOVE.B $49(PC,D0.W),D2"
        moveq   #0,%d0
        .word   0x6100, (0x04a800-0x4a71c)&0xffff  | BSR.W fb4_place_relative_to_object
|@ decode 04A71A "BSR.W $04A800"
at_04A71E:
        btst    #7,206(%a3)
        bne.w   at_04A7B0
        addq.w  #1,184(%a4)
        cmpi.w  #15,184(%a4)
        bne.s   at_04A738
        clr.w   184(%a4)
at_04A738:
        subq.w  #1,186(%a4)                     | the countdown
        bne.s   at_04A7A2
        move.w  #15,184(%a4)
        .word   0x6100, (0x04a936-0x4a746)&0xffff  | BSR.W fb4_set_action_pair_c
|@ decode 04A744 "BSR.W $04A936"
at_04A748:
        move.l  #0x0004a76e,(%a4)
        bra.s   at_04A7A2
|@ chosen 04A6FA 32 : MOVEA.W and ADDA.L for the owner, TST.B with BNE.W, MOVE.W of the step, MOVE.B (d8,PC,D0.W) for each offset, MOVEQ #0
|@ chosen 04A71E 38 : BTST #7 with BNE.W, ADDQ.W, CMPI.W # with BNE.S, CLR.W, SUBQ.W with BNE.S, MOVE.W #

        .section .at_04A76E,"ax"
at_04A76E:                                      | phase 3
        movea.w 10(%a4),%a3
at_04A772:
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        bne.s   at_04A79C
        move.w  184(%a4),%d0
        .word   0x123b, 0x005c                | MOVE.B from $04A7E0
|@ decode 04A782 "MOVE.B $5C(PC,D0.W),D1"
        .word   0x143b, 0x0068                | MOVE.B from $04A7F0
|@ decode 04A786 "MOVE.B $68(PC,D0.W),D2"
        tst.b   206(%a3)                        | the owner held: bit 7
        bmi.s   at_04A7B0
        moveq   #1,%d0                          | the depth mirrored
        .word   0x6100, (0x04a800-0x4a794)&0xffff  | BSR.W fb4_place_relative_to_object
|@ decode 04A792 "BSR.W $04A800"
at_04A796:
        subq.w  #1,184(%a4)
        bpl.s   at_04A7A2
at_04A79C:
        move.l  #0x00001326,(%a4)               | remove_task on the next turn
at_04A7A2:                                      | the drawing tail
        jsr     0xe9f8.l                        | update_object
at_04A7A8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04A7AE:
        rts
at_04A7B0:                                      | the owner held: wait
        move.l  #0x0004a7be,%d0
        move.l  (%a4),%d1                       | this phase's handler, kept in +12
        jsr     0x12e8.l                        | set_task_handler
at_04A7BE:                                      | waiting
        jsr     0x24ee.l
at_04A7C4:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        btst    #7,206(%a3)
        bne.s   at_04A7DA
        move.l  12(%a4),(%a4)                   | back to the phase
at_04A7DA:
        rts
|@ chosen 04A76E 36 : MOVEA.W and ADDA.L for the owner, TST.B with BNE.S, MOVE.W of the step, MOVE.B (d8,PC,D0.W) for each offset, TST.B with BMI.S, MOVEQ #1
|@ chosen 04A7B0 14 : MOVE.L # into D0, MOVE.L (A4) into D1, JSR abs.L (MOVE.L 0(A4) with JSR abs.W fills the same room)
|@ chosen 04A7C4 24 : MOVEA.W and ADDA.L for the owner, BTST #7 with BNE.S to the RTS, MOVE.L 12(A4) into the handler
|@ chosen 04A5FE 2 : LEA abs.L for the record (MOVEA.L # is as long)
|@ chosen 04A614 2 : LEA abs.L for the record (MOVEA.L # is as long)

|@ chosen 04A66E 1 ignored : the unused high byte of the byte immediate word
