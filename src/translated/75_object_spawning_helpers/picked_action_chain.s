| The picked action of an actor: motion stopped, the looked-up action played as a fighter-side
| object until its animation ends; the choice of the action table by the target, and the marking
| of byte +168 by the move table.

        .include "far_branches.inc"

        .section .at_06A514,"ax"
at_06A514:                                      | start_picked_action
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        .byte   0x61, (0x6a4d0-0x6a52e)&0xff     | bsr.s lookup_actor_state_value
at_06A52E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06A53A:
        move.l  #0x6a540,(%a4)
at_06A540:                                      | run_picked_action
        cmpi.w  #24,188(%a4)
        bne.s   1f
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  112(%a3),112(%a4)               | the parent's side flag
1:      btst    #7,126(%a4)
        beq.s   2f
        jmp     0x46a70.l                       | finish_linked_action
2:      jsr     0xea14.l                        | update_fighter_object
at_06A56C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06A572:
        rts
at_06A574:                                      | select_action_table_by_target
        movea.l 156(%a4),%a3
        cmpi.b  #27,230(%a3)                    | mode_code
        bne.s   1f
        lea_pc  0x6a688, 0x6a580, 0
        rts
1:      move.b  136(%a3),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, (0x6a598-0x6a594)&0xff    | movea.l tables_by_player(pc,d0.w),a0
        rts

        .section .at_06A5A8,"ax"
at_06A5A8:                                      | mark_byte_168_by_move_table
        movem.l %a3,-(%a7)
        movea.l 156(%a4),%a3
        cmpi.b  #2,136(%a3)                     | unsigned
        bcc.s   1f
        btst    #5,126(%a4)
        beq.s   1f
        move.w  188(%a4),%d0
        lea_pc  0x6a6de, 0x6a5c4, 0
        tst.b   0(%a0,%d0.w)
        beq.s   1f
        move.b  #0xff,168(%a4)
1:      movem.l (%a7)+,%a3
        rts

|@ decode 06A52C "BSR.S $06A4D0"
|@ decode 06A580 "LEA $106(PC),A0"
|@ decode 06A5C4 "LEA $118(PC),A0"
|@ chosen 06A514 24 : CLR.L for the longs, JSR abs.l, the handler by MOVE.L #imm,(A4)
|@ chosen 06A534 44 : CLR.L for the longs, JSR abs.l, the handler by MOVE.L #imm,(A4)
|@ chosen 06A566 12 : CMPI.W #24 with a short BNE, the parent by MOVEA.W and ADDA.L, MOVE.B, BTST #7 with BEQ, JMP abs.l, JSR abs.l
|@ chosen 06A574 16 : MOVEA.L, CMPI.B #27 with BNE, LEA (d16,PC), MOVE.B, ANDI.W #3, ADD.W, MOVEA.L (d8,PC,D0.W)
|@ chosen 06A586 16 : MOVEA.L, CMPI.B #27 with BNE, LEA (d16,PC), MOVE.B, ANDI.W #3, ADD.W, MOVEA.L (d8,PC,D0.W)
|@ chosen 06A5AC 40 : MOVEA.L, CMPI.B #2 with BCC, BTST #5 with BEQ, MOVE.W, LEA (d16,PC), TST.B indexed, MOVE.B #$FF

|@ chosen 06A52E 4 : bit 6 set by BSET rather than ORI.B #$40
