| The third jump: the start and the take-off wait (action 8), the rising handlers that read the
| input for +167 frames, the air-move pass, the second arc and the descent, the pass of the
| handler after the apex, the direction-change path, and the landing that ends the jumps.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_037DD6,"ax"
at_037DD6:                                      | start_jump_037dd6
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)
        clr.b   0xab(%a4)
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
at_037DEE:                                      | start_jump_037dee
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,0xcd(%a4)
        move.l  #0x00020000,0xbe(%a4)
        clr.l   0x34(%a4)
        clr.l   0x3c(%a4)
at_037E0E:                                      | fighter_code_037e0e
        clr.l   0x28(%a4)                       | height
        move.b  #6,0xa7(%a4)
        move.w  #8,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_037E28:
        move.l  #0x37e2e,(%a4)
at_037E2E:                                      | fighter_state_037e2e
        jsr     0x448a8.l                       | get_action_request
at_037E34:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_037E3C:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      btst    #7,0x7e(%a4)
        bne.s   take_off
        jsr     0xea14.l                        | update_fighter_object
at_037E52:
        jsr     0x31120.l                       | add_object_to_hit_list
at_037E58:
        end_of_frame_test
take_off:
        move.l  #0x00800000,0xbe(%a4)
        bsr_far 0x38606, 0x37e70                | set_y_motion_from_table
|@ decode 037E70 "BSR.W $038606"
at_037E74:
        move.w  #10,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_037E84:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_037E8A:
        btst    #2,0x10e003.l
        beq.w   rising_b
        move.l  #0x37e9c,(%a4)
at_037E9C:                                      | fighter_state_037e9c
        tst.b   0xa7(%a4)
        bgt.w   1f
        move.l  #0x37eda,(%a4)
        bra.w   at_037EDA
1:      bsr_far 0x31e9a, 0x37eae                | read_object_slot_bytes
|@ decode 037EAE "BSR.W $031E9A"
at_037EB2:
        bsr_far 0x3871a, 0x37eb2                | fighter_lookup_03871a
|@ decode 037EB2 "BSR.W $03871A"
at_037EB6:
        bne.w   late_air
        subq.b  #1,0xa7(%a4)
        jsr     0x448a8.l                       | get_action_request
at_037EC4:
        .word   0x6700 + (0x37f14 - 0x37ec6)    | no request: the gravity step of the rise
|@ decode 037EC4 "BEQ.S $037F14"
        jsr     0x311dc.l                       | lookup_move_for_request
at_037ECC:
        .word   0x6600 + (0x37f14 - 0x37ece)
|@ decode 037ECC "BNE.S $037F14"
        jmp     0x448c2.l                       | run_request_routine
|@ chosen 037DE2 2 : CLR.B against SF.B
|@ chosen 037DE6 2 : CLR.B against SF.B
|@ chosen 037DEE 32 : the AND as three BCLR through D1 with the store, MOVE.L #, CLR.L: the forms that fit $037E0E
|@ chosen 037E34 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $037E34 and $037E3C
|@ chosen 037E8A 18 : BTST abs.l, BEQ.W and MOVE.L # into (A4), against BTST d16(A5) with the d16 form of the store
|@ chosen 037EA0 14 : BGT.W, MOVE.L # into (A4) and BRA.W: the forms that put the stated BSR at $037EAE
|@ chosen 037EC4 16 : the request check's branches with JSR and JMP abs.l in the forms that fit $037ECC and $037EDA

        .section .at_037EDA,"ax"
at_037EDA:                                      | fighter_state_037eda
        jsr     0x448a8.l                       | get_action_request
at_037EE0:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_037EE8:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      bsr_far 0x31e9a, 0x37ef0                | read_object_slot_bytes
|@ decode 037EF0 "BSR.W $031E9A"
at_037EF4:
        bsr_far 0x38952, 0x37ef4                | facing_table_pointer
|@ decode 037EF4 "BSR.W $038952"
at_037EF8:
        bsr_far 0x38864, 0x37ef8                | fighter_lookup_389aa
|@ decode 037EF8 "BSR.W $038864"
at_037EFC:
        bcc_far 0x6600, 0x388cc, 0x37efc        | an air move
|@ decode 037EFC "BNE.W $0388CC"
        movea.l 0x94(%a4),%a3                   | the other fighter
        tst.b   0xb4(%a3)                       | its hit code
        beq.w   at_037F14
        bsr_far 0x38912, 0x37f0c                | set_direction_bytes_by_facing_b
|@ decode 037F0C "BSR.W $038912"
at_037F10:
        bcc_far 0x6600, 0x388de, 0x37f10        | a direction change
|@ decode 037F10 "BNE.W $0388DE"
at_037F14:                                      | the gravity step of the rise
        jsr     0xefce.l                        | gravity_step
at_037F1A:
        tst.l   0x44(%a4)                       | vertical speed
        ble.w   apex
        jsr     0xea14.l                        | update_fighter_object
at_037F28:
        jsr     0x31120.l                       | add_object_to_hit_list
at_037F2E:
        end_of_frame_test_short
rising_b:
        move.l  #0x37f42,(%a4)
at_037F42:                                      | fighter_state_037f42
        tst.b   0xa7(%a4)
        bgt.w   1f
at_037F4A:
        move.l  #0x37eda,(%a4)
        bra.w   at_037EDA
1:      bsr_far 0x31e9a, 0x37f54                | read_object_slot_bytes
|@ decode 037F54 "BSR.W $031E9A"
at_037F58:
        bsr_far 0x38782, 0x37f58                | fighter_lookup_038782
|@ decode 037F58 "BSR.W $038782"
at_037F5C:
        bne.w   at_037F4A
        bsr_far 0x3876c, 0x37f60                | fighter_lookup_03876c
|@ decode 037F60 "BSR.W $03876C"
at_037F64:
        bne.w   late_air
        subq.b  #1,0xa7(%a4)
        jsr     0x448a8.l                       | get_action_request
at_037F72:
        beq.s   at_037F14
        jsr     0x311dc.l                       | lookup_move_for_request
at_037F7A:
        bne.s   at_037F14
        jmp     0x448c2.l                       | run_request_routine
|@ decode 037F06 "ORI.L #$6700000A,$0(A4,D6.W)"
|@ inside 037F06 037F04
|@ decode 037F0E "EORI.B #$0,D4"
|@ decode 037F12 "MOVEP.L D4,$4EB9(A4)"
|@ decode 037F16 "ORI.B #$CE,D0"
|@ chosen 037EE0 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $037EE0 and $037EE8
|@ chosen 037F64 8 : BNE.W with SUBQ.B against BNE.S with SUBI.B
|@ chosen 037F72 16 : the request check's branches with JSR and JMP abs.l in the forms that fit $037F7A

        .section .at_037F86,"ax"
apex:
        move.w  #11,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_037F96:
        move.l  #0x38c2c,(%a4)
        bra.w   at_038C2C
|@ chosen 037F96 10 : MOVE.L # into (A4) and BRA.W, before unplaced words

        .section .at_037FA4,"ax"
late_air:
        move.l  #0x00100000,0xbe(%a4)
        move.l  #0x37fb2,(%a4)
at_037FB2:                                      | fighter_state_037fb2
        tst.b   0xa7(%a4)
        bgt.w   at_037FD4
        bsr_far 0x38606, 0x37fba                | set_y_motion_from_table
|@ decode 037FBA "BSR.W $038606"
at_037FBE:
        move.w  #0x16,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_037FCE:
        move.l  #0x37fd4,(%a4)
at_037FD4:                                      | fighter_state_037fd4
        jsr     0x448a8.l                       | get_action_request
at_037FDA:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_037FE2:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      bsr_far 0x31e9a, 0x37fea                | read_object_slot_bytes
|@ decode 037FEA "BSR.W $031E9A"
at_037FEE:
        bsr_far 0x38952, 0x37fee                | facing_table_pointer
|@ decode 037FEE "BSR.W $038952"
at_037FF2:
        bsr_far 0x38898, 0x37ff2                | fighter_lookup_38a9c
|@ decode 037FF2 "BSR.W $038898"
at_037FF6:
        bcc_far 0x6600, 0x38bfc, 0x37ff6        | an air move: the call through $038C0C
|@ decode 037FF6 "BNE.W $038BFC"
        tst.b   0xa7(%a4)
        ble.w   at_038006
        subq.b  #1,0xa7(%a4)
at_038006:
        jsr     0xefce.l                        | gravity_step
at_03800C:
        tst.l   0x44(%a4)
        ble.w   at_03802E
        jsr     0xea14.l                        | update_fighter_object
at_03801A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038020:                                      | closing_step_038020
        tst.b   0xaf(%a4)
        bne.s   at_03802C
        move.b  #1,0xb7(%a4)
at_03802C:                                      | return_entry_03802c
        rts
at_03802E:                                      | fighter_code_03802e
        move.w  #0x17,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03803E:
        move.l  #0x38044,(%a4)
at_038044:                                      | fighter_state_038044
        jsr     0x448a8.l                       | get_action_request
at_03804A:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_038052:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      bsr_far 0x31e9a, 0x3805a                | read_object_slot_bytes
|@ decode 03805A "BSR.W $031E9A"
at_03805E:
        bsr_far 0x38952, 0x3805e                | facing_table_pointer
|@ decode 03805E "BSR.W $038952"
at_038062:
        bsr_far 0x38898, 0x38062                | fighter_lookup_38a9c
|@ decode 038062 "BSR.W $038898"
at_038066:
        bcc_far 0x6600, 0x38bfc, 0x38066
|@ decode 038066 "BNE.W $038BFC"
        jsr     0xefce.l                        | gravity_step
at_038070:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x38072        | on the ground: the landing
|@ decode 038072 "BLE.W $038C8A"
        jsr     0xea14.l                        | update_fighter_object
at_03807C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038082:
        end_of_frame_test_short
|@ chosen 037FDA 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $037FDA and $037FE2
|@ chosen 037FFE 8 : BLE.W with SUBQ.B against BLE.S with SUBI.B
|@ chosen 03804A 8 : BEQ.S with JSR abs.l against BEQ.W with a 4-byte call, between the return points $03804A and $038052

        .section .at_0388CC,"ax"
at_0388CC:                                      | the air-move call through $038B80
        lea     (0x38b80-0x388ce)(%pc),%a0
        add.w   %d6,%d6
        add.w   %d6,%d6
        movea.l 0(%a0,%d6.w),%a0
        jsr     (%a0)
at_0388DA:
        rts
|@ chosen 0388CC 16 : LEA (PC), ADD.W, MOVEA.L with the index, JSR (A0), RTS

        .section .at_0388DE,"ax"
at_0388DE:                                      | the direction-change path
        lea     (0x389a0-0x388e0)(%pc),%a0
        move.b  0(%a0,%d0.w),%d0
        bcc_far 0x6600, 0x393be, 0x388e6
|@ decode 0388E6 "BNE.W $0393BE"
        jsr     0xefce.l                        | gravity_step
at_0388F0:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x388f2
|@ decode 0388F2 "BLE.W $038C8A"
|@ decode 03890A "ORI.B #$B7,D1"
|@ inside 03890A 038908
        jsr     0xea14.l                        | update_fighter_object
at_0388FC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038902:
        end_of_frame_test_short
|@ chosen 0388DE 50 : LEA (PC), MOVE.B with the index, BNE.W, JSR abs.l, TST.L D0 with BLE.W, the frame test

        .section .at_038BFC,"ax"
at_038BFC:                                      | the air-move call through $038C0C
        lea     (0x38c0c-0x38bfe)(%pc),%a0
        add.w   %d6,%d6
        add.w   %d6,%d6
        movea.l 0(%a0,%d6.w),%a0
        jsr     (%a0)
at_038C0A:
        rts
|@ chosen 038BFC 16 : LEA (PC), ADD.W, MOVEA.L with the index, JSR (A0), RTS

        .section .at_038C2C,"ax"
at_038C2C:                                      | the handler after the apex (fighter_state_038c2c)
        jsr     0x448a8.l                       | get_action_request
at_038C32:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_038C3A:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      bsr_far 0x31e9a, 0x38c42                | read_object_slot_bytes
|@ decode 038C42 "BSR.W $031E9A"
at_038C46:
        bsr_far 0x38952, 0x38c46                | facing_table_pointer
|@ decode 038C46 "BSR.W $038952"
at_038C4A:
        bsr_far 0x38864, 0x38c4a                | fighter_lookup_389aa
|@ decode 038C4A "BSR.W $038864"
at_038C4E:
        bcc_far 0x6600, 0x388cc, 0x38c4e
|@ decode 038C4E "BNE.W $0388CC"
        movea.l 0x94(%a4),%a3
        tst.b   0xb4(%a3)
        beq.s   1f
        bsr_far 0x38912, 0x38c5c                | set_direction_bytes_by_facing_b
|@ decode 038C5C "BSR.W $038912"
at_038C60:
        bcc_far 0x6600, 0x388de, 0x38c60
|@ decode 038C60 "BNE.W $0388DE"
1:      jsr     0xefce.l                        | gravity_step
at_038C6A:
        tst.l   %d0
        ble.w   at_038C8A
        jsr     0xea14.l                        | update_fighter_object
at_038C76:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038C7C:
        end_of_frame_test_short
at_038C8A:                                      | the landing
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
        clr.l   0x34(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_038CA4:
        clear_reaction_bytes
        move.l  #0x00010000,0xbe(%a4)
        move.w  #9,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_038CD8:
        jsr     0x71aec.l                       | queue_object_type_sound
at_038CDE:
        move.l  #0x38ce4,(%a4)
at_038CE4:                                      | the landing handler
        jsr     0x448a8.l                       | get_action_request
at_038CEA:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_038CF2:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      btst    #7,0x7e(%a4)
        beq.s   1f
        move.l  #0x80000000,0xbe(%a4)
        bra_far 0x32046, 0x38d0a                | stop_fighter_motion
|@ decode 038D0A "BRA.W $032046"
1:      jsr     0xea14.l                        | update_fighter_object
at_038D14:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038D1A:
        end_of_frame_test_short
|@ chosen 038C32 88 : short branches, JSR abs.l, JMP abs.l, BSR.W, BNE.W, MOVEA.L, TST.B, TST.L D0 with BLE.W, the frame test: the forms that fit the return points $038C32 to $038C7C
|@ chosen 038CA4 64 : three BCLR through D1, MOVE.L #, MOVE.W #9, BSET, JSR abs.l, MOVE.L # into (A4): the forms that fit $038CA4 to $038CE4
|@ chosen 038CEA 62 : short branches, JSR abs.l, JMP abs.l, BTST with BEQ.S, MOVE.L #, BRA.W, the frame test: the forms that fit the return points $038CEA to $038D1A

        .section .at_0393BE,"ax"
        clr.b   0xaa(%a4)
        move.l  #0x20,0xca(%a4)
at_0393CA:
        btst    #5,0xcd(%a4)
        beq.w   at_0393DE
        move.l  #0x39404,(%a4)
        bsr_far 0x328ae, 0x393da                | dispatch_on_byte170
|@ decode 0393DA "BSR.W $0328AE"
at_0393DE:
        jsr     0xefce.l                        | gravity_step
at_0393E4:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x393e6
|@ decode 0393E6 "BLE.W $038C8A"
        jsr     0xea14.l                        | update_fighter_object
at_0393F0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0393F6:
        end_of_frame_test_short
|@ chosen 0393E4 32 : TST.L D0 with BLE.W, JSR abs.l, the frame test
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 037DDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037E14 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037E1E 1 ignored : the unused high byte of the bit number word
|@ chosen 037E62 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037E7A 1 ignored : the unused high byte of the bit number word
|@ chosen 037F8C 1 ignored : the unused high byte of the bit number word
|@ chosen 037FC4 1 ignored : the unused high byte of the bit number word
|@ chosen 038028 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038034 1 ignored : the unused high byte of the bit number word
|@ chosen 0393CC 1 ignored : the unused high byte of the bit number word
