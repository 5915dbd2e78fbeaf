| The presentation's voice task: in the manager's phase 2 it plays the opponent's voice list, one
| sound per entry after the entry's delay, and at the list's end hands phase 4 to the manager.

        .include "far_branches.inc"

        .section .at_06AA4A,"ax"
at_06AA4A:                                      | voice_task
        move.l  #0x564f4943,24(%a4)             | "VOICE   "
        move.l  #0x45202020,28(%a4)
        clr.w   144(%a4)                        | voice_index
        clr.w   146(%a4)                        | voice_delay
        move.l  #0x6aa68,(%a4)
at_06AA68:                                      | voice_wait_phase
        movea.w 10(%a4),%a3                     | the manager
        adda.l  #0x100000,%a3
        move.w  144(%a3),%d0
        cmpi.w  #2,%d0
        bne.w   9f
        move.l  #0x6aa84,(%a4)
at_06AA84:                                      | voice_step
        subq.w  #1,146(%a4)
        bgt.s   9f
        bsr.s   at_06AAA6                       | play_next_voice_entry
at_06AA8C:
        beq.s   9f
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #4,144(%a3)                     | the manager's closing phase
        move.l  #0x1326,(%a4)                   | remove_task
9:      rts
at_06AAA6:                                      | play_next_voice_entry
        lea_pc  0x6ae94, 0x6aaa6, 0
        cmpi.b  #3,0x1056ab.l                   | flow_variant
        beq.s   1f
        lea_pc  0x6ae5c, 0x6aab4, 0
1:      move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0(%a0,%d0.w),%a0                | the voice list
        move.w  144(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  2(%a0,%d0.w),146(%a4)           | the delay, also of the end entry
        move.w  0(%a0,%d0.w),%d0                | the sound
        bmi.s   2f
        addq.w  #1,144(%a4)
        jsr     0x75302.l                       | queue_sound_command
at_06AAE2:
        moveq   #0,%d0
        rts
2:      moveq   #-1,%d0
        rts

|@ decode 06AA8A "BSR.S $06AAA6"
|@ decode 06AAA6 "LEA $3EC(PC),A0"
|@ decode 06AAB4 "LEA $3A6(PC),A0"
|@ chosen 06AA4A 58 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #2 with a word BNE, a short BGT, a short BEQ, MOVE.W #4
|@ chosen 06AA88 2 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #2 with a word BNE, a short BGT, a short BEQ, MOVE.W #4
|@ chosen 06AA8C 24 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, the phase by MOVE.W into D0 and CMPI.W #2 with a word BNE, a short BGT, a short BEQ, MOVE.W #4
|@ chosen 06AAA6 60 : LEA (d16,PC) for the tables, CMPI.B #3 abs.l with a short BEQ, the type by MOVE.W d16(A5), ADD.W for the doublings, indexed MOVEA.L and MOVE.W, a short BMI, ADDQ.W, JSR abs.l
