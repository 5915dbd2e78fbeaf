| The control block's readiness and opponent tests; each answers in Z (and D0) for a branch
| right after the call. The fighter is A4, the opponent A3, the control block A6.
| Fighter and opponent: slot_index +19, hit_code +180, attack_bits +190, attack_extent +194,
| attack_data +198, fighter_flags +206, attack_variant +225. Control block: distance_class
| +20, pending_flag +23, stick_code +40, hold_flag +64, distance_class_prev +65.
| Global: object_slot_table $1041AA.
| Services: find_action_in_list $05A9F6, match_fixed_actions $05AA24.

        .section .at_05A3D6,"ax"
at_05A3D6:                                      | test_attack_or_input
        move.l  190(%a4),%d0                    | attack_bits
        andi.l  #0xff0000,%d0
        bne.s   1f
        cmpi.b  #8,40(%a6)                      | stick_code
        beq.s   1f
        moveq   #0,%d0
        move.b  19(%a4),%d0                     | slot_index
        lsl.w   #2,%d0
        lea     0x1041aa.l,%a0                  | object_slot_table
        adda.w  %d0,%a0
        btst    #0,(%a0)                        | up held
        bne.s   1f
        btst    #0,1(%a0)                       | up latched
1:      rts

        .section .at_05A96A,"ax"
at_05A96A:                                      | test_opponent_attacking
        tst.b   180(%a3)                        | hit_code
        bne.s   1f
        move.l  194(%a3),%d0                    | attack_extent
        or.l    198(%a3),%d0                    | attack_data
        beq.s   1f
        moveq   #0,%d0
        rts
1:      moveq   #1,%d0
        rts

at_05A982:                                      | test_closing_attack
        move.l  190(%a4),%d0                    | attack_bits
        andi.l  #0xb8000000,%d0
        beq.s   1f
        move.b  20(%a6),%d0                     | distance_class
        cmp.b   65(%a6),%d0                     | distance_class_prev
        bge.s   1f
        moveq   #-1,%d0
        rts
1:      moveq   #0,%d0
        rts

at_05A9A0:                                      | test_fighter_ready
        move.b  64(%a6),%d0                     | hold_flag
        or.b    23(%a6),%d0                     | pending_flag
        bne.s   2f
        moveq   #0,%d0
        move.b  180(%a4),%d0                    | hit_code
        or.b    225(%a4),%d0                    | attack_variant
        or.l    194(%a4),%d0                    | attack_extent
        or.l    198(%a4),%d0                    | attack_data
        bne.s   2f
        btst    #6,206(%a4)                     | fighter_flags
        bne.s   2f
        move.l  190(%a4),%d0                    | attack_bits
        move.l  %d0,%d1
        andi.l  #0x300f400,%d1
        bne.s   2f
        move.l  %d0,%d1
        andi.l  #0x318,%d1
        beq.s   1f
        andi.l  #0x300,%d0
        bne.s   2f
        .word   0x610e                          | bsr.s find_action_in_list
at_05A9E8:
        beq.s   2f
1:      .word   0x6138                          | bsr.s match_fixed_actions
at_05A9EC:
        beq.s   2f
        moveq   #0,%d0                          | ready
        rts
2:      moveq   #1,%d0                          | not ready
        rts
at_05A9F6:

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A3D6 50 : the forms of the described steps
|@ chosen 05A96A 124 : the forms of the described steps
|@ chosen 05A9E9 1 : the forms of the described steps
|@ chosen 05A9EC 10 : the forms of the described steps
