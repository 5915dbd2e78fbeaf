| The presentation's background task, which loads its palette set and latches the display-slot
| mask once, and its message task, which steps the opponent's message in the manager's phase 2.

        .include "far_branches.inc"

        .section .at_06A98C,"ax"
at_06A98C:                                      | back_man_task
        move.l  #0x4241434b,24(%a4)             | "BACK MAN"
        move.l  #0x204d414e,28(%a4)
        jsr     0xfb44.l                        | load_palette_set
at_06A9A2:
        move.l  #0x6a9aa,(%a4)
        rts
at_06A9AA:                                      | latch_display_slot_mask
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask into its latch
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x6a9be,(%a4)
        rts
at_06A9BE:                                      | back_man_idle
        rts

        .section .at_06A9C2,"ax"
at_06A9C2:                                      | fix_mess_task
        move.l  #0x46495820,24(%a4)             | "FIX MESS"
        move.l  #0x4d455353,28(%a4)
        bsr_far 0x6aa08, 0x6a9d2                | start_opponent_message
at_06A9D6:
        move.l  #0x6a9dc,(%a4)
at_06A9DC:                                      | fix_mess_step
        movea.w 10(%a4),%a3                     | the manager
        adda.l  #0x100000,%a3
        move.w  144(%a3),%d0                    | presentation_phase
        cmpi.w  #2,%d0
        bne.w   1f
        jsr     0x22b1e.l                       | step_screen_message
at_06A9F8:
        tst.w   %d0
        bpl.s   1f
        move.l  #0x1326,(%a4)                   | remove_task: the message has ended
1:      rts

        .section .at_06AA08,"ax"
at_06AA08:                                      | start_opponent_message
        lea_pc  0x6aa2e, 0x6aa08, 0
        cmpi.b  #3,0x1056ab.l                   | flow_variant
        beq.s   1f
        lea_pc  0x6aa3c, 0x6aa16, 0
1:      moveq   #0,%d7
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        move.b  0(%a0,%d0.w),%d7                | the message number
        moveq   #2,%d6                          | message set 2
        jsr     0x22bcc.l                       | start_screen_message
at_06AA2C:
        rts

|@ decode 06A9D2 "BSR.W $06AA08"
|@ decode 06AA08 "LEA $24(PC),A0"
|@ decode 06AA16 "LEA $24(PC),A0"
|@ chosen 06A98C 28 : JSR abs.l, the handler by MOVE.L #imm,(A4), the masks by MOVE.B and ORI.B #$80 by d16(A5)
|@ chosen 06A9AA 18 : JSR abs.l, the handler by MOVE.L #imm,(A4), the masks by MOVE.B and ORI.B #$80 by d16(A5)
|@ chosen 06A9C2 16 : the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #2 with a word BNE, JSR abs.l, TST.W D0 with BPL
|@ chosen 06A9D6 44 : the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #2 with a word BNE, JSR abs.l, TST.W D0 with BPL
|@ chosen 06AA08 18 : LEA (d16,PC) for the tables, CMPI.B #3 abs.l with a short BEQ, the type by MOVE.W d16(A5), MOVE.B indexed, JSR abs.l
|@ chosen 06AA1C 8 : LEA (d16,PC) for the tables, CMPI.B #3 abs.l with a short BEQ, the type by MOVE.W d16(A5), MOVE.B indexed, JSR abs.l
|@ chosen 06AA26 6 : LEA (d16,PC) for the tables, CMPI.B #3 abs.l with a short BEQ, the type by MOVE.W d16(A5), MOVE.B indexed, JSR abs.l
