| The manager of the opponent presentation: its children, its phases 0, 1, 2 and 4, the end code
| to the game flow, and the palette keys of the opponent that it claims and sequences.

        .include "far_branches.inc"

        .section .at_06A70A,"ax"
at_06A70A:                                      | start_opponent_presentation
        move.w  0x105662.l,%d0                  | opponent_fighter_type
        addi.w  #40,%d0
        move.w  %d0,0x105698.l                  | palette_set_number
        lea_pc  0x6a72a, 0x6a71a, 6             | presentation_manager_task
        move.w  #0x8000,%d7
        moveq   #0,%d6
        jsr     0x126e.w                        | create_task
at_06A728:
        rts
at_06A72A:                                      | presentation_manager_task
        move.l  #0x4d414e41,24(%a4)             | "MANAGER "
        move.l  #0x47455220,28(%a4)
        move.w  #0,144(%a4)                     | presentation_phase
        move.w  #2,146(%a4)                     | phase_timer
        lea     0x22d1a.l,%a6                   | scene_piece_constructor_a
        move.w  #0x8201,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_06A758:
        lea     0x22d3c.l,%a6                   | scene_piece_constructor_b
        move.w  #0x8202,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_06A76A:
        lea     0x6a98c.l,%a6                   | BACK MAN
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_06A77C:
        lea     0x6a9c2.l,%a6                   | FIX MESS
        move.w  #0x9800,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_06A78E:
        lea     0x6aa4a.l,%a6                   | VOICE
        move.w  #0x9900,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_06A7A0:
        bsr_far 0x6aaea, 0x6a7a0                | spawn_presentation_actors
at_06A7A4:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        bsr_far 0x6a846, 0x6a7b0                | claim_opponent_palette_keys
at_06A7B4:
        move.l  #0x6a7bc,(%a4)
        rts
at_06A7BC:                                      | manager_start_wait
        subq.w  #1,146(%a4)
        bne.w   9f
        move.b  #7,-0x3e27(%a5)                 | screen_state, without a request
        move.w  #1,144(%a4)
        move.w  #30,146(%a4)
        jsr     0x6a944.l                       | start_listed_palette_sequences
at_06A7DC:
        move.l  #0x6a7e4,(%a4)
        rts
at_06A7E4:                                      | manager_phase1_wait
        subq.w  #1,146(%a4)
        bne.w   9f
        move.w  #2,144(%a4)
        move.l  #0x6a7fc,(%a4)
9:      rts

        .section .at_06A7FC,"ax"
at_06A7FC:                                      | manager_voice_wait
        cmpi.w  #4,144(%a4)                     | stored by the voice task
        bne.w   9f
        jsr     0x6a95e.l                       | start_palette_sequences_14
at_06A80C:
        move.w  #60,22(%a4)                     | countdown
        move.l  #0x6a818,(%a4)
at_06A818:                                      | manager_end_countdown
        subq.w  #1,22(%a4)
        bcc.w   9f
at_06A820:                                      | manager_end
        movea.w 10(%a4),%a3                     | the parent: $100000 for the manager
        adda.l  #0x100000,%a3
        move.w  #0xffea,34(%a3)                 | the end code to the game flow
        move.b  #0xfb,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        move.l  #0x1326,(%a4)                   | remove_task
9:      rts

        .section .at_06A846,"ax"
at_06A846:                                      | claim_opponent_palette_keys
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x72efe.l                       | claim_palette_slot: key 0
at_06A854:
        lea     192(%a4),%a3                    | palette_key_list
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x2c7b, (0x6a880-0x6a862)&0xff    | movea.l key_lists(pc,d0.w),a6
at_06A864:
        move.w  (%a6),%d1
        bmi.w   1f
        moveq   #14,%d2
        move.w  (%a6)+,(%a3)+                   | the key
        move.w  (%a6)+,(%a3)+                   | its value
        jsr     0x72efe.l                       | claim_palette_slot
at_06A876:
        bra.s   at_06A864
1:      move.w  #0xffff,(%a3)
        rts

        .section .at_06A944,"ax"
at_06A944:                                      | start_listed_palette_sequences
        lea     192(%a4),%a3
at_06A948:
        move.w  (%a3)+,%d0                      | the key
        bmi.w   1f
        move.w  (%a3)+,%d2                      | its value
        moveq   #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_06A958:
        bra.s   at_06A948
1:      rts

        .section .at_06A95E,"ax"
at_06A95E:                                      | start_palette_sequences_14
        move.w  #0,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence: key 0
at_06A970:
        lea     192(%a4),%a3
at_06A974:
        move.w  (%a3)+,%d0                      | keys and values alike, one word a pass
        bmi.w   1f
        moveq   #14,%d2
        moveq   #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_06A984:
        addq.w  #2,%d3
        bra.s   at_06A974
1:      rts

|@ decode 06A71A "LEA $E(PC),A6"
|@ decode 06A7A0 "BSR.W $06AAEA"
|@ decode 06A7B0 "BSR.W $06A846"
|@ chosen 06A70A 24 : the globals by abs.l, ADDI.W #40, LEA (d16,PC), MOVE.W #$8000, JSR abs.w
|@ chosen 06A724 4 : the globals by abs.l, ADDI.W #40, LEA (d16,PC), MOVE.W #$8000, JSR abs.w
|@ chosen 06A72A 38 : MOVE.W #0 and #2, LEA abs.l, MOVE.W #imm, MOVE.L A4,D6, JSR abs.l, the state bytes by MOVE.B #imm,d16(A5), the handler by MOVE.L #imm,(A4)
|@ chosen 06A752 16 : MOVE.W #0 and #2, LEA abs.l, MOVE.W #imm, MOVE.L A4,D6, JSR abs.l, the state bytes by MOVE.B #imm,d16(A5), the handler by MOVE.L #imm,(A4)
|@ chosen 06A764 60 : MOVE.W #0 and #2, LEA abs.l, MOVE.W #imm, MOVE.L A4,D6, JSR abs.l, the state bytes by MOVE.B #imm,d16(A5), the handler by MOVE.L #imm,(A4)
|@ chosen 06A7A4 12 : MOVE.W #0 and #2, LEA abs.l, MOVE.W #imm, MOVE.L A4,D6, JSR abs.l, the state bytes by MOVE.B #imm,d16(A5), the handler by MOVE.L #imm,(A4)
|@ chosen 06A7B4 6 : MOVE.W #0 and #2, LEA abs.l, MOVE.W #imm, MOVE.L A4,D6, JSR abs.l, the state bytes by MOVE.B #imm,d16(A5), the handler by MOVE.L #imm,(A4)
|@ chosen 06A7C0 34 : a word BNE, MOVE.B #7,d16(A5), MOVE.W #imm, JSR abs.l, the handler by MOVE.L #imm,(A4)
|@ chosen 06A7E8 16 : a word BNE, MOVE.B #7,d16(A5), MOVE.W #imm, JSR abs.l, the handler by MOVE.L #imm,(A4)
|@ chosen 06A7FC 28 : CMPI.W #4 with a word BNE, JSR abs.l, MOVE.W #60, a word BCC, MOVEA.W and ADDA.L, MOVE.W #$FFEA, MOVE.B #imm,d16(A5)
|@ chosen 06A81C 38 : CMPI.W #4 with a word BNE, JSR abs.l, MOVE.W #60, a word BCC, MOVEA.W and ADDA.L, MOVE.W #$FFEA, MOVE.B #imm,d16(A5)
|@ chosen 06A846 36 : MOVE.W #0 for D1 and D2, JSR abs.l, LEA 192(A4), the type by MOVE.W d16(A5) and ADD.W, MOVEA.L (d8,PC,D0.W), MOVE.W (A6) with a word BMI, MOVE.W (A6)+,(A3)+, a short BRA back, MOVE.W #$FFFF
|@ chosen 06A86C 16 : MOVE.W #0 for D1 and D2, JSR abs.l, LEA 192(A4), the type by MOVE.W d16(A5) and ADD.W, MOVEA.L (d8,PC,D0.W), MOVE.W (A6) with a word BMI, MOVE.W (A6)+,(A3)+, a short BRA back, MOVE.W #$FFFF
|@ chosen 06A944 12 : LEA 192(A4), MOVE.W (A3)+ with a word BMI, JSR abs.l, a short BRA back, MOVE.W #imm for the first call
|@ chosen 06A952 8 : LEA 192(A4), MOVE.W (A3)+ with a word BMI, JSR abs.l, a short BRA back, MOVE.W #imm for the first call
|@ chosen 06A95E 28 : LEA 192(A4), MOVE.W (A3)+ with a word BMI, JSR abs.l, a short BRA back, MOVE.W #imm for the first call
|@ chosen 06A97E 10 : LEA 192(A4), MOVE.W (A3)+ with a word BMI, JSR abs.l, a short BRA back, MOVE.W #imm for the first call
