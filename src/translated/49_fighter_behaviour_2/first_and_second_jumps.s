| The first and second jumps: their starts and take-off waits, the rising handlers that read the
| input while +167 counts down, the air-attack state with its apex, the second-arc wait and
| second arc, and the descent to the landing.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

| The request check: get_action_request, lookup_move_for_request on a request, and a jump to
| run_request_routine when that answers Z set; `ret1` and `ret2` are the two return points,
| `next` the code after it, `far` 1 when the second test is a word branch.
        .macro  request_check ret1, ret2, next
        jsr     0x448a8.l                       | get_action_request
at_\ret1:
        beq.s   \next
        jsr     0x311dc.l                       | lookup_move_for_request
at_\ret2:
        bne.s   \next
        jmp     0x448c2.l                       | run_request_routine
        .endm

| The start of a jump from its facing copy: +89, +133, +171, +170, the AND of +205 through D1,
| the attack bits, the motion and the count of 6, action 8.
        .macro  jump_start second, after
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
at_\second:
        clr.b   0xab(%a4)
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,0xcd(%a4)
        move.l  #0x00020000,0xbe(%a4)
        clr.l   0x34(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        move.b  #6,0xa7(%a4)
        move.w  #8,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

        .section .at_038090,"ax"
at_038090:                                      | start_jump_038090
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        clr.b   0xab(%a4)
at_0380A0:                                      | fighter_code_0380a0
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,0xcd(%a4)
        move.l  #0x00020000,0xbe(%a4)
        clr.l   0x34(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        move.b  #6,0xa7(%a4)
        move.w  #8,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0380E2:
        move.l  #0x380e8,(%a4)
at_0380E8:                                      | fighter_state_0380e8
        request_check 0380EE, 0380F6, 1f
1:      btst    #7,0x7e(%a4)
        bne.s   1f
at_038106:                                      | fighter_code_038106
        jsr     0xea14.l                        | update_fighter_object
at_03810C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038112:
        end_of_frame_test_short
1:      move.l  #0x00400000,0xbe(%a4)
        bsr_far 0x38ba0, 0x38128                | set_xy_motion_from_tables_b
|@ decode 038128 "BSR.W $038BA0"
at_03812C:
        btst    #2,0xcd(%a4)
        beq.w   1f
        bsr_far 0x38d28, 0x38136                | set_velocity_x_from_type_table
|@ decode 038136 "BSR.W $038D28"
at_03813A:
        bclr    #2,0xcd(%a4)
1:      move.w  #0x0c,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038150:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_038156:
        btst    #2,0x10e003.l
        beq.w   first_rising_b
        move.l  #0x38168,(%a4)
at_038168:                                      | fighter_state_038168
        tst.b   0xa7(%a4)
        bgt.w   1f
        move.l  #0x381a4,(%a4)
        bra.w   at_0381A4
1:      bsr_far 0x31e9a, 0x3817a                | read_object_slot_bytes
|@ decode 03817A "BSR.W $031E9A"
at_03817E:
        bsr_far 0x3871a, 0x3817e                | fighter_lookup_03871a
|@ decode 03817E "BSR.W $03871A"
at_038182:
        bne.w   first_second_arc
        subq.b  #1,0xa7(%a4)
        jsr     0x448a8.l                       | get_action_request
at_038190:
        .word   0x6700 + (0x381de - 0x38192)    | no request: the gravity step
|@ decode 038190 "BEQ.S $0381DE"
        jsr     0x311dc.l                       | lookup_move_for_request
at_038198:
        .word   0x6600 + (0x381de - 0x3819a)
|@ decode 038198 "BNE.S $0381DE"
        jmp     0x448c2.l                       | run_request_routine

        .section .at_0381A4,"ax"
at_0381A4:                                      | fighter_state_0381a4
        request_check 0381AA, 0381B2, 1f
1:      bsr_far 0x31e9a, 0x381ba                | read_object_slot_bytes
|@ decode 0381BA "BSR.W $031E9A"
at_0381BE:
        bsr_far 0x38952, 0x381be                | facing_table_pointer
|@ decode 0381BE "BSR.W $038952"
at_0381C2:
        bsr_far 0x38864, 0x381c2                | fighter_lookup_389aa
|@ decode 0381C2 "BSR.W $038864"
at_0381C6:
        bcc_far 0x6600, 0x388cc, 0x381c6        | an air move
|@ decode 0381C6 "BNE.W $0388CC"
        movea.l 0x94(%a4),%a3
        tst.b   0xb4(%a3)
        beq.w   at_0381DE
        bsr_far 0x38912, 0x381d6                | set_direction_bytes_by_facing_b
|@ decode 0381D6 "BSR.W $038912"
at_0381DA:
        bcc_far 0x6600, 0x388de, 0x381da        | a direction change
|@ decode 0381DA "BNE.W $0388DE"
at_0381DE:                                      | the gravity step
        jsr     0xefce.l                        | gravity_step
at_0381E4:
        tst.l   0x44(%a4)
        ble.w   first_apex
        jsr     0xea14.l                        | update_fighter_object
at_0381F2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0381F8:
        end_of_frame_test_short
first_rising_b:
        move.l  #0x3820c,(%a4)
at_03820C:                                      | fighter_state_03820c
        tst.b   0xa7(%a4)
        bgt.w   1f
at_038214:
        move.l  #0x381a4,(%a4)
        bra.w   at_0381A4
1:      bsr_far 0x31e9a, 0x3821e                | read_object_slot_bytes
|@ decode 03821E "BSR.W $031E9A"
at_038222:
        bsr_far 0x38782, 0x38222                | fighter_lookup_038782
|@ decode 038222 "BSR.W $038782"
at_038226:
        bne.w   at_038214                       | a gated code: the air-attack state
        bsr_far 0x3876c, 0x3822a                | fighter_lookup_03876c
|@ decode 03822A "BSR.W $03876C"
at_03822E:
        bne.w   first_second_arc
        subq.b  #1,0xa7(%a4)
        request_check 03823C, 038244, at_0381DE
|@ decode 038200 "ORI.B #$B7,D1"
|@ inside 038200 0381FE
|@ decode 038220 "SUB.W $6100(PC),D6"
|@ inside 038220 03821E
|@ decode 038224 "BCHG D2,(A6)+"
|@ inside 038224 038222

        .section .at_038250,"ax"
first_apex:
        move.w  #13,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038260:
        move.l  #0x38c2c,(%a4)
        bra_far 0x38c2c, 0x38266
|@ decode 038266 "BRA.W $038C2C"
first_second_arc:
        move.l  #0x00080000,0xbe(%a4)
        move.l  #0x38278,(%a4)
at_038278:                                      | fighter_state_038278
        tst.b   0xa7(%a4)
        bgt.w   at_03829A
        bsr_far 0x38606, 0x38280                | set_y_motion_from_table
|@ decode 038280 "BSR.W $038606"
at_038284:
        move.w  #0x18,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038294:
        move.l  #0x3829a,(%a4)
at_03829A:                                      | fighter_state_03829a
        request_check 0382A0, 0382A8, 1f
1:      bsr_far 0x31e9a, 0x382b0                | read_object_slot_bytes
|@ decode 0382B0 "BSR.W $031E9A"
at_0382B4:
        bsr_far 0x38952, 0x382b4                | facing_table_pointer
|@ decode 0382B4 "BSR.W $038952"
at_0382B8:
        bsr_far 0x38898, 0x382b8                | fighter_lookup_38a9c
|@ decode 0382B8 "BSR.W $038898"
at_0382BC:
        bcc_far 0x6600, 0x38bfc, 0x382bc        | an air move
|@ decode 0382BC "BNE.W $038BFC"
        tst.b   0xa7(%a4)
        ble.w   1f
        subq.b  #1,0xa7(%a4)
1:      jsr     0xefce.l                        | gravity_step
at_0382D2:
        tst.l   0x44(%a4)
        ble.w   1f
        jsr     0xea14.l                        | update_fighter_object
at_0382E0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0382E6:
        tst.b   0xaf(%a4)
        bne.s   at_0382F2
        move.b  #1,0xb7(%a4)
at_0382F2:                                      | return_entry_0382f2
        rts
1:      move.w  #25,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038304:
        move.l  #0x3830a,(%a4)
at_03830A:                                      | fighter_state_03830a
        request_check 038310, 038318, at_038320
at_038320:                                      | read_input_entry_038320
        bsr_far 0x31e9a, 0x38320                | read_object_slot_bytes
|@ decode 038320 "BSR.W $031E9A"
at_038324:
        bsr_far 0x38952, 0x38324
|@ decode 038324 "BSR.W $038952"
at_038328:
        bsr_far 0x38898, 0x38328
|@ decode 038328 "BSR.W $038898"
at_03832C:
        bcc_far 0x6600, 0x38bfc, 0x3832c
|@ decode 03832C "BNE.W $038BFC"
        jsr     0xefce.l                        | gravity_step
at_038336:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x38338        | on the ground: the landing
|@ decode 038338 "BLE.W $038C8A"
        jsr     0xea14.l                        | update_fighter_object
at_038342:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038348:
        end_of_frame_test_short
|@ decode 038306 "ORI.B #$0A,D3"
|@ inside 038306 038304

        .section .at_038356,"ax"
at_038356:                                      | start_jump_038356
        jump_start 038362
at_0383A8:
        move.l  #0x383ae,(%a4)
at_0383AE:                                      | fighter_state_0383ae
        request_check 0383B4, 0383BC, 1f
1:      btst    #7,0x7e(%a4)
        bne.s   1f
        jsr     0xea14.l                        | update_fighter_object
at_0383D2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0383D8:
        end_of_frame_test_short
1:      move.l  #0x00200000,0xbe(%a4)
        bsr_far 0x38ba0, 0x383ee                | set_xy_motion_from_tables_b
|@ decode 0383EE "BSR.W $038BA0"
at_0383F2:
        move.w  #14,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038402:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_038408:
        btst    #2,0x10e003.l
        beq.w   second_rising_b
        move.l  #0x3841a,(%a4)
at_03841A:                                      | fighter_state_03841a
        tst.b   0xa7(%a4)
        bgt.w   1f
        move.l  #0x38456,(%a4)
        bra.w   at_038456
1:      bsr_far 0x31e9a, 0x3842c                | read_object_slot_bytes
|@ decode 03842C "BSR.W $031E9A"
at_038430:
        bsr_far 0x3871a, 0x38430                | fighter_lookup_03871a
|@ decode 038430 "BSR.W $03871A"
at_038434:
        bne.w   second_second_arc
        subq.b  #1,0xa7(%a4)
        jsr     0x448a8.l                       | get_action_request
at_038442:
        .word   0x6700 + (0x38492 - 0x38444)
|@ decode 038442 "BEQ.S $038492"
        jsr     0x311dc.l                       | lookup_move_for_request
at_03844A:
        .word   0x6600 + (0x38492 - 0x3844c)
|@ decode 03844A "BNE.S $038492"
        jmp     0x448c2.l                       | run_request_routine

        .section .at_038456,"ax"
at_038456:                                      | fighter_state_038456
        jsr     0x448a8.l                       | get_action_request
at_03845C:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_038464:
        bne.w   1f
        jmp     0x448c2.l                       | run_request_routine
1:      bsr_far 0x31e9a, 0x3846e                | read_object_slot_bytes
|@ decode 03846E "BSR.W $031E9A"
at_038472:
        bsr_far 0x38952, 0x38472                | facing_table_pointer
|@ decode 038472 "BSR.W $038952"
at_038476:
        bsr_far 0x38864, 0x38476                | fighter_lookup_389aa
|@ decode 038476 "BSR.W $038864"
at_03847A:
        bcc_far 0x6600, 0x388cc, 0x3847a
|@ decode 03847A "BNE.W $0388CC"
        movea.l 0x94(%a4),%a3
        tst.b   0xb4(%a3)
        beq.w   at_038492
        bsr_far 0x38912, 0x3848a                | set_direction_bytes_by_facing_b
|@ decode 03848A "BSR.W $038912"
at_03848E:
        bcc_far 0x6600, 0x388de, 0x3848e
|@ decode 03848E "BNE.W $0388DE"
at_038492:                                      | the gravity step
        jsr     0xefce.l                        | gravity_step
at_038498:
        tst.l   0x44(%a4)
        ble.w   second_apex
        jsr     0xea14.l                        | update_fighter_object
at_0384A6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0384AC:
        end_of_frame_test_short
second_rising_b:
        move.l  #0x384c0,(%a4)
at_0384C0:                                      | fighter_state_0384c0
        tst.b   0xa7(%a4)
        bgt.w   1f
at_0384C8:
        move.l  #0x38456,(%a4)
        bra.w   at_038456
1:      bsr_far 0x31e9a, 0x384d2                | read_object_slot_bytes
|@ decode 0384D2 "BSR.W $031E9A"
at_0384D6:
        bsr_far 0x38782, 0x384d6                | fighter_lookup_038782
|@ decode 0384D6 "BSR.W $038782"
at_0384DA:
        bne.w   at_0384C8
        bsr_far 0x3876c, 0x384de                | fighter_lookup_03876c
|@ decode 0384DE "BSR.W $03876C"
at_0384E2:
        bne.w   second_second_arc
        subq.b  #1,0xa7(%a4)
        request_check 0384F0, 0384F8, at_038492

        .section .at_038504,"ax"
second_apex:
        move.w  #15,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038514:
        move.l  #0x38c2c,(%a4)
        bra_far 0x38c2c, 0x3851a
|@ decode 03851A "BRA.W $038C2C"
second_second_arc:
        move.l  #0x00040000,0xbe(%a4)
        move.l  #0x3852c,(%a4)
at_03852C:                                      | fighter_state_03852c
        tst.b   0xa7(%a4)
        bgt.w   at_03854E
        bsr_far 0x38606, 0x38534                | set_y_motion_from_table
|@ decode 038534 "BSR.W $038606"
at_038538:
        move.w  #0x1a,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038548:
        move.l  #0x3854e,(%a4)
at_03854E:                                      | fighter_state_03854e
        request_check 038554, 03855C, 1f
1:      bsr_far 0x31e9a, 0x38564                | read_object_slot_bytes
|@ decode 038564 "BSR.W $031E9A"
at_038568:
        bsr_far 0x38952, 0x38568
|@ decode 038568 "BSR.W $038952"
at_03856C:
        bsr_far 0x38898, 0x3856c
|@ decode 03856C "BSR.W $038898"
at_038570:
        bcc_far 0x6600, 0x38bfc, 0x38570
|@ decode 038570 "BNE.W $038BFC"
        tst.b   0xa7(%a4)
        ble.s   1f
        subq.b  #1,0xa7(%a4)
1:      jsr     0xefce.l                        | gravity_step
at_038584:
        tst.l   0x44(%a4)
        ble.s   1f
        jsr     0xea14.l                        | update_fighter_object
at_038590:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038596:
        end_of_frame_test_short
1:      move.w  #27,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0385B4:
        move.l  #0x385ba,(%a4)
at_0385BA:                                      | fighter_state_0385ba
        request_check 0385C0, 0385C8, 1f
1:      bsr_far 0x31e9a, 0x385d0                | read_object_slot_bytes
|@ decode 0385D0 "BSR.W $031E9A"
at_0385D4:
        bsr_far 0x38952, 0x385d4
|@ decode 0385D4 "BSR.W $038952"
at_0385D8:
        bsr_far 0x38898, 0x385d8
|@ decode 0385D8 "BSR.W $038898"
at_0385DC:
        bcc_far 0x6600, 0x38bfc, 0x385dc
|@ decode 0385DC "BNE.W $038BFC"
        jsr     0xefce.l                        | gravity_step
at_0385E6:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x385e8
|@ decode 0385E8 "BLE.W $038C8A"
        jsr     0xea14.l                        | update_fighter_object
at_0385F2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0385F8:
        end_of_frame_test_short
|@ decode 0385BE "MOVEM.W D1-D3/A0-A2/A5-A6,$4EB9(A0)"
|@ inside 0385BE 0385BA
|@ decode 0385C4 "ORI.B #$DC,D3"
|@ chosen 03809C 2 : CLR.B against SF.B
|@ chosen 0380A0 60 : CLR.B, MOVE.B with the AND as three BCLR through D1, MOVE.L #, CLR.L, MOVE.B #6, MOVE.W #8, BSET: the forms that put the call at $0380DC
|@ chosen 0380EE 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $0380EE and $0380F6
|@ chosen 038156 18 : BTST abs.l, BEQ.W and MOVE.L # into (A4), against BTST d16(A5) with the d16 form of the store
|@ chosen 03816C 14 : BGT.W, MOVE.L # into (A4) and BRA.W: the forms that put the stated BSR at $03817A
|@ chosen 038182 8 : BNE.W with SUBQ.B against BNE.S with SUBI.B
|@ chosen 038190 16 : the request check's branches with JSR and JMP abs.l in the forms that fit $038198 and $0381A4
|@ chosen 0381AA 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $0381AA and $0381B2
|@ chosen 0381BA 2 : BSR.W against JSR (d16,PC)
|@ chosen 0381BE 2 : BSR.W against JSR (d16,PC)
|@ chosen 0381C2 2 : BSR.W against JSR (d16,PC)
|@ chosen 0381CA 12 : MOVEA.L d16(A4), TST.B d16(A3) and BEQ.W: the forms that put the call at $0381D6
|@ chosen 0381D6 2 : BSR.W against JSR (d16,PC)
|@ chosen 038226 8 : BNE.W back with a 4-byte call against BNE.S with JSR abs.l, up to the return point $03822E
|@ chosen 03822E 8 : BNE.W with SUBQ.B against BNE.S with SUBI.B
|@ chosen 03823C 16 : the request check's branches with JSR and JMP abs.l in the forms that fit $038244
|@ chosen 0382A0 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $0382A0 and $0382A8
|@ chosen 0382B0 2 : BSR.W against JSR (d16,PC)
|@ chosen 0382B4 2 : BSR.W against JSR (d16,PC)
|@ chosen 0382B8 2 : BSR.W against JSR (d16,PC)
|@ chosen 0382C4 8 : BLE.W with SUBQ.B against BLE.S with SUBI.B
|@ chosen 038310 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $038310 and $038318
|@ chosen 038320 2 : BSR.W against JSR (d16,PC)
|@ chosen 038324 2 : BSR.W against JSR (d16,PC)
|@ chosen 038328 2 : BSR.W against JSR (d16,PC)
|@ chosen 038362 64 : CLR.B, MOVE.B with the AND as three BCLR through D1, MOVE.L #, CLR.L, MOVE.B #6, MOVE.W #8, BSET: the forms that put the call at $0383A2
|@ chosen 0383B4 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $0383B4 and $0383BC
|@ chosen 0383EE 2 : BSR.W against JSR (d16,PC)
|@ chosen 038408 18 : BTST abs.l, BEQ.W and MOVE.L # into (A4), against BTST d16(A5) with the d16 form of the store
|@ chosen 038428 8 : BRA.W with a 4-byte call against BRA.S with JSR abs.l, up to the return point $038430
|@ chosen 038430 2 : BSR.W against JSR (d16,PC)
|@ chosen 038434 8 : BNE.W with SUBQ.B against BNE.S with SUBI.B
|@ chosen 038442 16 : the request check's branches with JSR and JMP abs.l in the forms that fit $03844A and $038456
|@ chosen 03845C 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $03845C and $038464
|@ chosen 038464 14 : BNE.W, JMP abs.l and a 4-byte call against BNE.S, JMP abs.l and JSR abs.l, up to the return point $038472
|@ chosen 038472 2 : BSR.W against JSR (d16,PC)
|@ chosen 038476 2 : BSR.W against JSR (d16,PC)
|@ chosen 03847E 12 : MOVEA.L d16(A4), TST.B d16(A3) and BEQ.W: the forms that put the call at $03848A
|@ chosen 03848A 2 : BSR.W against JSR (d16,PC)
|@ chosen 0384CE 8 : BRA.W back with a 4-byte call against BRA.S with JSR abs.l, up to the return point $0384D6
|@ chosen 0384D6 2 : BSR.W against JSR (d16,PC)
|@ chosen 0384DA 8 : BNE.W back with a 4-byte call against BNE.S with JSR abs.l, up to the return point $0384E2
|@ chosen 0384E2 8 : BNE.W with SUBQ.B against BNE.S with SUBI.B
|@ chosen 0384F0 16 : the request check's branches with JSR and JMP abs.l in the forms that fit $0384F8 and the apex at $038504
|@ chosen 038530 8 : BGT.W with a 4-byte call against BGT.S with JSR abs.l, up to the return point $038538
|@ chosen 038554 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $038554 and $03855C
|@ chosen 038564 2 : BSR.W against JSR (d16,PC)
|@ chosen 038568 2 : BSR.W against JSR (d16,PC)
|@ chosen 03856C 2 : BSR.W against JSR (d16,PC)
|@ chosen 0385D0 2 : BSR.W against JSR (d16,PC)
|@ chosen 0385D4 2 : BSR.W against JSR (d16,PC)
|@ chosen 0385D8 2 : BSR.W against JSR (d16,PC)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 038098 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03811A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03812E 1 ignored : the unused high byte of the bit number word
|@ chosen 03813C 1 ignored : the unused high byte of the bit number word
|@ chosen 038146 1 ignored : the unused high byte of the bit number word
|@ chosen 038256 1 ignored : the unused high byte of the bit number word
|@ chosen 03828A 1 ignored : the unused high byte of the bit number word
|@ chosen 0382EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0382FA 1 ignored : the unused high byte of the bit number word
|@ chosen 038350 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03835E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0383E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0383F8 1 ignored : the unused high byte of the bit number word
|@ chosen 0384B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03850A 1 ignored : the unused high byte of the bit number word
|@ chosen 03853E 1 ignored : the unused high byte of the bit number word
|@ chosen 03859E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0385AA 1 ignored : the unused high byte of the bit number word
|@ chosen 038600 1 ignored : the unused high byte of the byte immediate word
