| The extra-motion moves: the start by type (the type's record of $036D3C names the move record
| and gives the extra X velocity and acceleration) and the start with fixed words and an effect
| task, each with its handlers: sounds, the end test, the motion step and the frame tail.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

| The reset of a move start: the facing from +132, +133 := $80, +52, +171 and +170 cleared, the
| upper three bits of +205 cleared through D1 and the attack long +190 := $80000000 (56 bytes).
        .macro  move_start_reset
        facing_setup
        clr.l   0x34(%a4)                       | vel_x
        clr.b   0xab(%a4)
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,0xcd(%a4)
        move.l  #0x80000000,0xbe(%a4)
        .endm

| The move record numbered by D0.w (from 1) of the table at $036BE2: +198, the action in D0.w,
| the move code in D1.b and +180; +169 and +168 cleared and bit 6 of +127 set for the action.
        .macro  load_move_record
        lsl.w   #3,%d0
        lea     0x36be2.l,%a1
        adda.w  %d0,%a1
        move.l  (%a1)+,0xc6(%a4)
        move.w  (%a1),%d0                       | action
        addq.w  #2,%a1
        move.b  (%a1),%d1                       | move code
        move.b  %d1,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        bset    #6,0x7f(%a4)
        .endm

        .section .at_036C34,"ax"
at_036C34:                                      | start_extra_motion_move_by_type
        move_start_reset
        move.w  0x10(%a4),%d1                   | type
        beq.w   no_move_by_type
        subq.w  #1,%d1
        moveq   #0,%d7
        lea     0x36c24.l,%a0
        move.b  0(%a0,%d1.w),%d7                | the type's record, from 1
        beq.w   no_move_by_type
        subq.b  #1,%d7
        lsl.w   #3,%d7
        moveq   #0,%d0
        lea     0x36d3c.l,%a0
        adda.w  %d7,%a0
        move.w  (%a0),%d0                       | move record number
        addq.w  #2,%a0
        beq.w   no_move_by_type
        subq.w  #1,%d0
        load_move_record
        jsr     0xe9dc.l                        | set_object_action
at_036CCA:
        move.l  (%a0)+,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_036CD2:
        move.w  (%a0),%d0
        ext.l   %d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_036CDC:
        move.l  #0x36ce2,(%a4)
at_036CE2:                                      | extra_motion_move_first_handler
        bclr    #0,0x6e(%a4)
        beq.s   at_036D04
        jsr     0x710fa.l                       | queue_move_sound
at_036CF0:
        move.l  #0x36cf6,(%a4)
at_036CF6:                                      | extra_motion_move_handler
        bclr    #0,0x6e(%a4)
        beq.s   at_036D04
        jsr     0x71aec.l                       | queue_object_type_sound
at_036D04:
        bclr    #1,0x6e(%a4)
        beq.s   1f
        jsr     0x709d6.l                       | queue_random_type_sound
at_036D12:
1:      btst    #7,0x7e(%a4)
        bne.w   at_036D7E
        bsr_far 0x37d1c, 0x36d1c                | horizontal_motion_step
|@ decode 036D1C "BSR.W $037D1C"
at_036D20:
        jsr     0xea14.l                        | update_fighter_object
at_036D26:
        jsr     0x31120.l                       | add_object_to_hit_list
at_036D2C:
        tst.b   0xaf(%a4)
        bne.w   no_move_by_type
        move.b  #1,0xb7(%a4)
no_move_by_type:
        rts
|@ decode 036D08 "ORI.W #$6706,$4EB9(A6)"
|@ inside 036D08 036D04
|@ decode 036D0E "ORI.B #$D6,D7"
|@ decode 036D14 "ORI.B #$7E,D7"
|@ inside 036D14 036D12
|@ chosen 036C34 144 : the facing set-up, CLR.L and CLR.B, MOVE.B with ANDI.B, MOVE.L #, MOVE.W with BEQ.W to the closing RTS, SUBQ, MOVEQ, LEA abs.l with the index and ADDA.W, LSL.W, MOVE.L (A1)+, MOVE.W with ADDQ.W, BSET, JSR abs.l: the forms that fit the return point $036CCA
|@ chosen 036CCA 18 : MOVE.L (A0)+, MOVE.W with EXT.L, JSR abs.l: the forms that fit $036CD2 and $036CDC
|@ chosen 036D1A 2 : the BNE.W to the branch beside the records
|@ chosen 036D1C 2 : BSR.W against JSR (d16,PC)
|@ chosen 036D2C 16 : the frame test with a word branch, whose RTS the early returns share

        .section .at_036D7E,"ax"
at_036D7E:
        bra_far 0x366b0, 0x36d7e                | end_fighter_move
|@ decode 036D7E "BRA.W $0366B0"
at_036D82:                                      | start_extra_motion_move_fixed
        move_start_reset
        moveq   #0,%d0
        lea     0x36e74.l,%a0
        move.w  (%a0),%d0                       | move record number
        addq.w  #2,%a0
        beq.w   no_fixed_move
        subi.w  #1,%d0
        load_move_record
        jsr     0xe9dc.l                        | set_object_action
at_036DFA:
        move.l  (%a0)+,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_036E02:
        move.w  (%a0),%d0
        ext.l   %d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_036E0C:
        lea     0x4154e.l,%a6                   | the effect task's first handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6                         | parent
        jsr     0x126e.l                        | create_task
at_036E1E:
        move.w  #0x1ad8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_036E28:
        move.l  #0x36e2e,(%a4)
at_036E2E:                                      | fixed_extra_motion_move_handler
        bclr    #0,0x6e(%a4)
        beq.s   1f
        jsr     0x710fa.l                       | queue_move_sound
at_036E3C:
1:      bclr    #1,0x6e(%a4)
        beq.s   1f
        jsr     0x709d6.l                       | queue_random_type_sound
at_036E4A:
1:      btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x36e50
|@ decode 036E50 "BNE.W $0366B0"
        bsr_far 0x37d1c, 0x36e54                | horizontal_motion_step
|@ decode 036E54 "BSR.W $037D1C"
at_036E58:
        jsr     0xea14.l                        | update_fighter_object
at_036E5E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_036E64:
        tst.b   0xaf(%a4)
        bne.w   no_fixed_move
        move.b  #1,0xb7(%a4)
no_fixed_move:
        rts
|@ decode 036E00 "MOVE.B D2,$3010.W"
|@ inside 036E00 036DFC
|@ decode 036E02 "MOVE.W (A0),D0"
|@ chosen 036D7E 4 : BRA.W beside the records
|@ chosen 036D82 114 : the reset as in the start by type, MOVEQ, LEA abs.l, MOVE.W with ADDQ.W, BEQ.W to the closing RTS, SUBI.W, the record load, JSR abs.l: the forms that fit the return point $036DFA
|@ chosen 036E0C 18 : LEA abs.l, MOVE.W #, MOVE.L A4,D6, JSR abs.l: the forms that fit $036E1E
|@ chosen 036E54 2 : BSR.W against JSR (d16,PC)
|@ chosen 036E64 16 : the frame test with a word branch, whose RTS the early return shares
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 036CE4 1 ignored : the unused high byte of the bit number word
|@ chosen 036CF8 1 ignored : the unused high byte of the bit number word
|@ chosen 036D06 1 ignored : the unused high byte of the bit number word
|@ chosen 036E30 1 ignored : the unused high byte of the bit number word
