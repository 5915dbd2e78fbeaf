| The actors' motion, depth and scale helpers: the scale from the depth position, by the stage's
| or the debug table, the height against the stage's floor, the phase byte toggle, the jump from
| the type's rows, the horizontal speed toward or away from A3, the depth speed by side, the stop
| on the depth line, and the call through the linked object's state tables.

        .section .at_063D6C,"ax"
at_063D6C:                                      | set_scale_from_depth
        move.w  36(%a4),%d0                     | pos_y
        cmpi.w  #-64,%d0
        bge.w   at_063D7A
        moveq   #-64,%d0
at_063D7A:
        asr.w   #2,%d0
at_063D7C:
        moveq   #0,%d1
        move.b  0x19(%pc,%d0.w),%d1             | the scale of $063D99
        move.w  %d1,114(%a4)
at_063D86:
        rts
|@ decode 063D7E "MOVE.B $19(PC,D0.W),D1"
|@ chosen 063D6C 28 : MOVE.W of pos_y, CMPI.W with a word branch and MOVEQ for the clamp, the table PC-relative

        .section .at_063DB8,"ax"
at_063DB8:                                      | set_scale_from_stage_table
        move.w  36(%a4),%d0
        subi.w  #24,%d0
        moveq   #0,%d1
        btst    #3,0x6001(%a5)                 | debug_flags
        bne.s   at_063DD8
        move.w  -0x29da(%a5),%d2                | stage_number
        add.w   %d2,%d2
        add.w   %d2,%d2
        movea.l 0x38(%pc,%d2.w),%a0             | the stage's table of $063E0C
        bra.s   at_063DEE
at_063DD8:
        move.b  0x7d95(%a5),%d2                 | p1_input_previous: the buttons
        lsr.b   #4,%d2
        andi.w  #0xf,%d2
        move.b  -0x3c(%pc,%d2.w),%d2            | $063DA8
        add.w   %d2,%d2
        add.w   %d2,%d2
        movea.l 0xc(%pc,%d2.w),%a0              | $063DF8
at_063DEE:
        move.b  (0,%a0,%d0.w),%d1
        move.w  %d1,114(%a4)                    | scale
at_063DF6:
        rts
|@ decode 063DD2 "MOVEA.L $38(PC,D2.W),A0"
|@ decode 063DE2 "MOVE.B -$3C(PC,D2.W),D2"
|@ decode 063DEA "MOVEA.L $C(PC,D2.W),A0"
|@ chosen 063DB8 64 : SUBI.W, MOVEQ, the globals A5-relative, a short branch each way, LSR.B and ANDI.W for the nibble, two ADD.W for each index, the tables PC-relative

        .section .at_063F64,"ax"
at_063F64:                                      | compare_height_with_stage_floor
        move.w  -0x29da(%a5),%d1                | stage_number
        lsl.w   #5,%d1
        move.w  16(%a4),%d2                     | type
        add.w   %d2,%d2
        add.w   %d2,%d1
        move.w  0x8(%pc,%d1.w),%d1             | the floor of $063F7C
        swap    %d0
        cmp.w   %d1,%d0
at_063F7A:
        rts
|@ decode 063F72 "MOVE.W $8(PC,D1.W),D1"
|@ chosen 063F64 22 : stage_number A5-relative, LSL.W #5, ADD.W for the type, the table PC-relative

        .section .at_06417C,"ax"
at_06417C:                                      | toggle_phase_byte_10567b
        move.b  #0x88,%d0
        cmp.b   -0x2985(%a5),%d0                | $10567B
        bne.s   at_06418A
        move.b  #0x66,%d0
at_06418A:
        move.b  %d0,-0x2985(%a5)
at_06418E:
        rts
|@ chosen 06417C 18 : MOVE.B #imm, CMP.B of the byte A5-relative into D0, a short branch

at_064190:                                      | set_jump_from_type_tables
        tst.l   68(%a4)                         | vspeed
        bne.w   at_064208
        lea     0x38638.l,%a0                   | gravity by type
        lea     0x627e2.l,%a1                   | vspeed by type
        nop                                     | the type's word: D0's upper word stays
        move.w  16(%a4),%d0                     | type
        lsl.w   #3,%d0
        add.w   %d0,%d1
        move.l  (0,%a0,%d0.w),72(%a4)
        move.l  (0,%a1,%d1.w),68(%a4)
        andi.w  #4,%d1
        bne.w   at_064208                       | the second vspeed: no horizontal speed
        move.l  #0xfffe0000,%d0                 | 2.0 away from A3
at_0641C8:                                      | set_velocity_x_toward_a3
        move.l  32(%a4),%d1                     | pos_x
        cmp.l   32(%a3),%d1
        sge     %d1
        andi.b  #0x80,%d1
        move.b  88(%a4),%d2                     | facing_flags
        eor.b   %d2,%d1
        beq.s   at_0641E0
        neg.l   %d0
at_0641E0:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0641E6:
        rts
|@ chosen 064190 56 : TST.L with word branches to the shared RTS, LEA abs.l for the tables, a NOP before the type's word (MOVEQ #0 would clear the upper word that the step's word forms leave alone on the return for D1 = 4), LSL.W #3, indexed moves, ANDI.W, MOVE.L #imm
|@ chosen 0641C8 30 : the positions through D1 with SGE and ANDI.B, EOR.B with the facing through D2, a short branch over NEG.L, JSR by absolute long address

at_0641E8:                                      | set_unit_speed_by_side
        clr.l   56(%a4)                         | vel_y
        move.b  135(%a4),%d0                    | depth mode
        beq.w   at_064208
        move.l  #0x00010000,%d1
        cmpi.b  #1,%d0
        beq.w   at_064204
        neg.l   %d1
at_064204:
        move.l  %d1,56(%a4)
at_064208:
        rts
|@ chosen 0641E8 32 : CLR.L, MOVE.B of the mode, word branches, MOVE.L #imm and NEG.L

at_06420A:                                      | put_object_on_ground
        tst.b   135(%a4)                        | depth mode
        beq.s   at_064232
        cmpi.b  #1,135(%a4)
        bne.s   at_064224
        cmpi.l  #0x00180000,36(%a4)             | the depth line
        bge.s   at_064232                       | reached from below
at_064222:
        rts
at_064224:
        cmpi.l  #0x00180000,36(%a4)
at_06422C:
        ble.w   at_064232                       | reached from above
at_064230:
        rts
at_064232:
        clr.b   135(%a4)                        | the stop
        clr.l   56(%a4)
        move.l  #0x00180000,36(%a4)
at_064242:
        rts
|@ chosen 06420F 1 : the BEQ.S's reach: the stop after the other side's compare
|@ chosen 064210 8 : the test for mode 1 as CMPI.B to memory with a short branch to the other side
|@ chosen 064221 3 : the BGE.S's reach and a return of its own for mode 1
|@ chosen 06422C 6 : the other side's branch as a word BLE to the stop with its own return

at_064244:                                      | call_linked_object_routine
        movea.l 156(%a4),%a3                    | the linked object
        move.b  231(%a3),%d0
        andi.w  #0x1f,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0xa(%pc,%d0.w),%a0              | $064260
at_064258:
        jsr     (%a0)
at_06425A:
        movea.l 0x74(%pc,%d0.w),%a0             | $0642D0
        jmp     (%a0)
|@ decode 064254 "MOVEA.L $A(PC,D0.W),A0"
|@ decode 06425A "MOVEA.L $74(PC,D0.W),A0"
|@ chosen 064244 20 : MOVEA.L of +156, MOVE.B and ANDI.W for the code, two ADD.W, the tables PC-relative
|@ chosen 06425A 6 : the second table PC-relative
