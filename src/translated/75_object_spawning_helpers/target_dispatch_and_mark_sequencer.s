| The per-target dispatch by the target's player index and by its state, and the mark sequencer
| that makes its timed children.

        .include "far_branches.inc"

        .section .at_068F4A,"ax"
at_068F4A:                                      | get_target_player_entry
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3                    | related_object
        btst    #5,206(%a3)
        bne.s   at_068F70
        movea.l 156(%a4),%a3                    | linked_object: the target
        move.b  136(%a3),%d0                    | player_index, bits 0-1
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, (0x68f76-0x68f6c)&0xff    | movea.l routines_by_player(pc,d0.w),a0
        jsr     (%a0)
at_068F70:
        movem.l (%a7)+,%a3
        rts

        .section .at_068FAE,"ax"
at_068FAE:                                      | dispatch_by_target_state
        move.w  188(%a3),%d0                    | actor_state_index
        .word   0x103b, (0x68fc4-0x68fb4)&0xff    | move.b routine_bits_by_state(pc,d0.w),d0
        andi.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, (0x68ff0-0x68fc0)&0xff    | movea.l routines_by_bit(pc,d0.w),a0
        jmp     (%a0)

        .section .at_068FF8,"ax"
at_068FF8:                                      | spawn_mark_sequencer
        lea_pc  0x6928c, 0x68ff8, 6             | mark_sequencer_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_06900A:                                      | spawn_mark_sequencer_tail
        tst.w   %d7
        bne.w   1f
        move.w  188(%a3),188(%a1)               | the target's state index
        move.l  %a3,156(%a1)                    | linked_object: the target
1:      rts

        .section .at_06928C,"ax"
at_06928C:                                      | mark_sequencer_start
        clr.b   174(%a4)                        | sequence_countdown
        clr.b   169(%a4)                        | sequence_step
        move.l  #0x6929a,(%a4)
at_06929A:                                      | mark_sequencer_step
        subq.b  #1,174(%a4)
        ble.w   1f
        rts
1:      movea.l 156(%a4),%a0
        bsr_far 0x6933a, 0x692a8                | mark_kind_for_state
at_0692AC:
        move.b  %d0,%d5                         | the kind
        asl.w   #2,%d0
        movem.l %d0,-(%a7)
        beq.s   2f
        lea_pc  0x692fe, 0x692b6, 0
        movea.l 0(%a0,%d0.w),%a6                | the child's first handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.l                        | create_task
at_0692CC:
        bne.s   2f
        move.b  %d5,184(%a1)                    | attach_kind
        move.b  169(%a4),169(%a1)               | attach_row: the step before the count
2:      movem.l (%a7)+,%d0
        moveq   #0,%d1
        move.b  169(%a4),%d1
        addq.b  #1,169(%a4)
        add.w   %d0,%d0
        add.w   %d1,%d0                         | kind x 8 + step
        lea_pc  0x69312, 0x692ea, 0
        move.b  0(%a0,%d0.w),174(%a4)           | the next countdown
        bpl.s   3f
        move.l  #0x1326,(%a4)                   | remove_task: a negative delay ends the sequencer
3:      rts

        .section .at_06933A,"ax"
at_06933A:                                      | mark_kind_for_state
        move.w  188(%a4),%d0
        .word   0x103b, (0x69344-0x69340)&0xff    | move.b kinds_by_state(pc,d0.w),d0
        rts


|@ decode 068FF8 "LEA $292(PC),A6"
|@ decode 0692A8 "BSR.W $06933A"
|@ decode 0692B6 "LEA $46(PC),A0"
|@ decode 0692EA "LEA $26(PC),A0"
|@ chosen 068F4E 32 : BTST #5 in memory with a short BNE, the player index by MOVE.B, the routine by MOVEA.L (d8,PC,D0.W)
|@ chosen 068FAE 20 : the state by MOVE.W, the byte by MOVE.B (d8,PC,D0.W), ANDI.W #1, ADD.W for the doubling, MOVEA.L (d8,PC,D0.W)
|@ chosen 068FF8 10 : the handler by LEA (d16,PC), JSR abs.l, the failure test by TST.W D7 and a word BNE, the copies by MOVE.W and MOVE.L
|@ chosen 069004 22 : the handler by LEA (d16,PC), JSR abs.l, the failure test by TST.W D7 and a word BNE, the copies by MOVE.W and MOVE.L
|@ chosen 06928C 14 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 06929E 4 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 0692A4 4 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 0692AC 2 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 0692B4 16 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 0692C6 18 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 0692DE 30 : CLR.B for the counters, the handler by MOVE.L #imm,(A4), a word BLE over an RTS, MOVEA.L, LEA (d16,PC) with indexed reads, ADD.W, MOVE.B into the countdown with BPL
|@ chosen 06933A 8 : MOVE.W and MOVE.B (d8,PC,D0.W)
|@ chosen 069002 2 : a NOP that fills the room before the JSR, as the other spawners have
|@ chosen 0692C4 2 : a NOP that fills the room before the JSR, as the other spawners have
