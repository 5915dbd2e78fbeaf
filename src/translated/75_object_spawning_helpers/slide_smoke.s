| The slide smoke: one manager per sliding object, which makes a puff every 8 passes while its
| slider slides on the ground, and the puff that drifts at half a pixel a frame.

        .include "far_branches.inc"

        .section .at_069D96,"ax"
at_069D96:                                      | spawn_effect_at_object
        btst    #7,236(%a4)                     | a manager exists
        bne.w   1f
        lea     0x69e74.l,%a6                   | slide_smoke_manager_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_069DB4:
        tst.w   %d7
        bne.w   1f
        move.b  88(%a4),88(%a1)
        bset    #7,236(%a4)                     | effect_flags
1:      rts
|@ inside 069DBC 069DBA
|@ decode 069DBC "ORI.W #$58,(A0)+"

        .section .at_069E74,"ax"
at_069E74:                                      | slide_smoke_manager_start
        cmpi.w  #10,0x105626.l                  | stage_number
        beq.s   9f
        move.l  #0x53736d6b,24(%a4)             | "Ssmk man"
        move.l  #0x206d616e,28(%a4)
        clr.w   184(%a4)                        | spawn_delay
        move.l  #0x69e98,(%a4)
at_069E98:                                      | slide_smoke_manager_state
        movea.w 10(%a4),%a3                     | the slider
        adda.l  #0x100000,%a3
        tst.w   40(%a3)                         | off the ground
        bne.w   9f
        tst.b   140(%a3)                        | smoke_motion_flag
        beq.w   9f
        move.l  52(%a3),%d0
        or.l    76(%a3),%d0                     | vel_x or aux_vel_x
        beq.w   9f
        subq.w  #1,184(%a4)
        bpl.w   8f
        lea_pc  0x69fdc, 0x69ec6, 6             | slide_smoke_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_069ED8:
        bne.s   1f
        move.w  32(%a3),34(%a1)                 | the puff at the slider's position
        move.w  36(%a3),38(%a1)
        move.w  40(%a3),42(%a1)
        move.b  135(%a3),135(%a1)               | alt_motion_flag
1:      move.w  #7,184(%a4)
8:      rts
9:      move.l  #0x1326,(%a4)                   | remove_task
        rts

        .section .at_069FDC,"ax"
at_069FDC:                                      | slide_smoke_start
        move.l  #0x536c6420,24(%a4)             | "Sld Smok"
        move.l  #0x536d6f6b,28(%a4)
        lea_pc  0x6a07e, 0x69fec, 0
        jsr     0x121c0.l                       | init_object_from_record
at_069FF6:
        movea.w 10(%a4),%a3                     | the manager
        adda.l  #0x100000,%a3
at_06A000:                                      | slide_smoke_setup_resume
        move.b  88(%a3),88(%a4)
        move.w  34(%a4),32(%a4)
        move.w  38(%a4),36(%a4)
        move.w  42(%a4),40(%a4)
        move.l  #0x8000,%d0                     | 0.5
        tst.b   88(%a4)
        beq.s   1f
        neg.l   %d0
1:      move.l  %d0,52(%a4)                     | vel_x
        move.b  #0x84,117(%a4)
        move.w  #0x10b,%d0
        moveq   #0,%d1
        tst.b   135(%a4)                        | alt_motion_flag
        beq.s   2f
        moveq   #8,%d1
        bsr_far 0x6a310, 0x6a03e                | get_grandparent: the slider
at_06A042:
        move.w  #0x10e,%d0
        tst.l   56(%a3)                         | the slider's vel_y
        bpl.w   2f
        move.w  #0x10f,%d0
2:      tst.b   88(%a4)
        beq.s   3f
        neg.w   %d1
3:      add.w   %d1,32(%a4)
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06A06A:
        jsr     0xe9f8.l                        | update_object
at_06A070:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A076:
        move.l  #0x69d18,(%a4)                  | display_until_animation_end
        rts
|@ inside 06A020 06A01E
|@ decode 06A020 "ORI.W #$6702,(A0)+"
|@ decode 06A024 "NEG.L D0"

|@ decode 069EC6 "LEA $114(PC),A6"
|@ decode 069FEC "LEA $90(PC),A0"
|@ decode 06A03E "BSR.W $06A310"
|@ chosen 069D96 22 : BTST #7 in memory with a word BNE, LEA abs.l, JSR abs.l, the failure test by TST.W D7 and a word BNE
|@ chosen 069DAE 12 : BTST #7 in memory with a word BNE, LEA abs.l, JSR abs.l, the failure test by TST.W D7 and a word BNE
|@ chosen 069E74 74 : CMPI.W #10 abs.l with a short BEQ, CLR.W, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, TST.W, TST.B, MOVE.L and OR.L with word branches, LEA (d16,PC), JSR abs.l, MOVE.W and MOVE.B copies, MOVE.W #7
|@ chosen 069EC2 14 : CMPI.W #10 abs.l with a short BEQ, CLR.W, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, TST.W, TST.B, MOVE.L and OR.L with word branches, LEA (d16,PC), JSR abs.l, MOVE.W and MOVE.B copies, MOVE.W #7
|@ chosen 069ED2 38 : CMPI.W #10 abs.l with a short BEQ, CLR.W, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, TST.W, TST.B, MOVE.L and OR.L with word branches, LEA (d16,PC), JSR abs.l, MOVE.W and MOVE.B copies, MOVE.W #7
|@ chosen 069EFA 6 : CMPI.W #10 abs.l with a short BEQ, CLR.W, the handler by MOVE.L #imm,(A4), the parent by MOVEA.W and ADDA.L, TST.W, TST.B, MOVE.L and OR.L with word branches, LEA (d16,PC), JSR abs.l, MOVE.W and MOVE.B copies, MOVE.W #7
|@ chosen 069FDC 66 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.W copies, MOVE.L #$8000, TST.B with BEQ, MOVE.B #$84, MOVE.W #imm for the actions, TST.L with a word BPL, ADD.W of the shift, JSR abs.l
|@ chosen 06A026 14 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.W copies, MOVE.L #$8000, TST.B with BEQ, MOVE.B #$84, MOVE.W #imm for the actions, TST.L with a word BPL, ADD.W of the shift, JSR abs.l
|@ chosen 06A036 6 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.W copies, MOVE.L #$8000, TST.B with BEQ, MOVE.B #$84, MOVE.W #imm for the actions, TST.L with a word BPL, ADD.W of the shift, JSR abs.l
|@ chosen 06A042 28 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.W copies, MOVE.L #$8000, TST.B with BEQ, MOVE.B #$84, MOVE.W #imm for the actions, TST.L with a word BPL, ADD.W of the shift, JSR abs.l
|@ chosen 06A064 24 : the record by LEA (d16,PC), JSR abs.l, the parent by MOVEA.W and ADDA.L, MOVE.W copies, MOVE.L #$8000, TST.B with BEQ, MOVE.B #$84, MOVE.W #imm for the actions, TST.L with a word BPL, ADD.W of the shift, JSR abs.l
|@ cycles 069DAC 4
|@ chosen 069DAC 2 : the 4-cycle instruction without a further effect, a NOP
|@ cycles 069ED0 4
|@ chosen 069ED0 2 : the 4-cycle instruction without a further effect, a NOP
|@ decode 06A000 "MOVE.B $58(A3),$58(A4)"

|@ chosen 06A060 1 ignored : the unused high byte of the bit number word
