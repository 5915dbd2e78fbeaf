| The burst smoke: the spawner of the smoke manager at the caller's position, the manager that
| makes one smoke object from its row table and ends, and the smoke object.

        .include "far_branches.inc"

        .section .at_069D62,"ax"
at_069D62:                                      | spawn_smoke_manager
        lea_pc  0x69dca, 0x69d62, 6             | smoke_manager_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_069D74:
        bne.s   1f
        move.w  32(%a4),32(%a1)                 | the integer words of the position
        move.w  36(%a4),36(%a1)
        move.w  40(%a4),40(%a1)
        move.b  88(%a4),88(%a1)
1:      rts

        .section .at_069DCA,"ax"
at_069DCA:                                      | smoke_manager_start
        move.l  #0x42736d6b,24(%a4)             | "Bsmk man"
        move.l  #0x206d616e,28(%a4)
        clr.w   184(%a4)                        | spawn_delay
        clr.w   186(%a4)                        | spawn_count
        move.l  #0x69de8,(%a4)
at_069DE8:                                      | smoke_manager_state
        subq.w  #1,184(%a4)
        bpl.w   3f
        lea     0x69f08.l,%a6                   | burst_smoke_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_069E04:
        bne.s   2f
        move.w  186(%a4),%d0
        lsl.w   #3,%d0
        lea_pc  0x69e6a, 0x69e0c, 0             | the rows
        move.w  0(%a0,%d0.w),%d1                | x offset
        move.w  2(%a0,%d0.w),%d2                | height offset
        move.b  4(%a0,%d0.w),%d3                | the next delay
        move.b  5(%a0,%d0.w),%d4                | the facing mask
        move.w  6(%a0,%d0.w),96(%a1)            | the smoke's action
        andi.w  #0xff,%d3
        move.w  %d3,184(%a4)
        move.b  88(%a4),88(%a1)
        eor.b   %d4,88(%a1)
        addq.w  #1,186(%a4)
        tst.b   88(%a4)
        beq.s   1f
        neg.w   %d1
1:      add.w   32(%a4),%d1
        add.w   40(%a4),%d2
        move.w  %d1,34(%a1)                     | spawn_x
        move.w  %d2,42(%a1)                     | spawn_height
        move.w  36(%a4),38(%a1)                 | spawn_y
2:      cmpi.w  #1,186(%a4)
        bne.s   at_069DE8
        move.l  #0x1326,(%a4)                   | remove_task
3:      rts

        .section .at_069F08,"ax"
at_069F08:                                      | burst_smoke_start
        move.l  #0x426e6420,24(%a4)             | "Bnd Smok"
        move.l  #0x536d6f6b,28(%a4)
        movea.w 10(%a4),%a3                     | the manager
        adda.l  #0x100000,%a3
        move.b  88(%a4),%d0                     | the facing the manager wrote
        lea_pc  0x6a07e, 0x69f26, 0
        jsr     0x121c0.l                       | init_object_from_record
at_069F30:
        move.b  %d0,88(%a4)
        move.w  34(%a4),32(%a4)
        move.w  38(%a4),36(%a4)
        move.w  42(%a4),40(%a4)
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069F56:
        move.l  #0x69f5e,(%a4)
        bra.s   1f
at_069F5E:                                      | burst_smoke_state
        btst    #7,126(%a4)
        beq.s   1f
        move.l  #0x1326,(%a4)                   | remove_task, after this frame's step and display
1:      jsr     0xe9f8.l                        | update_object
at_069F72:
        jsr     0x24ee.l                        | add_object_to_display_list
at_069F78:
        rts

|@ decode 069D62 "LEA $66(PC),A6"
|@ decode 069E0C "LEA $5C(PC),A0"
|@ decode 069F26 "LEA $156(PC),A0"
|@ chosen 069D62 10 : the handler by LEA (d16,PC), JSR abs.l, a short BNE, the copies by MOVE.W and MOVE.B
|@ chosen 069D6E 32 : the handler by LEA (d16,PC), JSR abs.l, a short BNE, the copies by MOVE.W and MOVE.B
|@ chosen 069DCA 30 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), a word BPL, LEA abs.l, JSR abs.l, a short BNE, the row by LEA (d16,PC) and indexed reads, ANDI.W #$FF, EOR.B into the facing, ADDQ.W, TST.B with BEQ, ADD.W and MOVE.W for the position, CMPI.W #1 with a short BNE back
|@ chosen 069DEC 16 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), a word BPL, LEA abs.l, JSR abs.l, a short BNE, the row by LEA (d16,PC) and indexed reads, ANDI.W #$FF, EOR.B into the facing, ADDQ.W, TST.B with BEQ, ADD.W and MOVE.W for the position, CMPI.W #1 with a short BNE back
|@ chosen 069DFE 12 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), a word BPL, LEA abs.l, JSR abs.l, a short BNE, the row by LEA (d16,PC) and indexed reads, ANDI.W #$FF, EOR.B into the facing, ADDQ.W, TST.B with BEQ, ADD.W and MOVE.W for the position, CMPI.W #1 with a short BNE back
|@ chosen 069E0C 92 : CLR.W for the two words, the handler by MOVE.L #imm,(A4), a word BPL, LEA abs.l, JSR abs.l, a short BNE, the row by LEA (d16,PC) and indexed reads, ANDI.W #$FF, EOR.B into the facing, ADDQ.W, TST.B with BEQ, ADD.W and MOVE.W for the position, CMPI.W #1 with a short BNE back
|@ chosen 069F08 66 : the parent by MOVEA.W and ADDA.L, the facing kept by MOVE.B into D0, LEA (d16,PC), JSR abs.l, MOVE.W copies, a short BRA to the shared call, BTST #7 with BEQ
|@ chosen 069F50 40 : the parent by MOVEA.W and ADDA.L, the facing kept by MOVE.B into D0, LEA (d16,PC), JSR abs.l, MOVE.W copies, a short BRA to the shared call, BTST #7 with BEQ
|@ cycles 069D6C 4
|@ chosen 069D6C 2 : the 4-cycle instruction without a further effect, a NOP
|@ cycles 069DFC 4
|@ chosen 069DFC 2 : the 4-cycle instruction without a further effect, a NOP

|@ chosen 069F4C 1 ignored : the unused high byte of the bit number word
