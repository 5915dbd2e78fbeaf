| The set-33 master's cast entrance: phase 4 removes the backdrop pieces (priorities $9FF0-$9FFF),
| palettes $C0, $74 and $75 get slots, palette 0 gets sequence 0; the next turn creates the eleven
| figures of the cast with the master as parent; the turn after, phase 5 starts sequence 6 on
| $C0, $74 and $76 and a 60-turn wait leads to the second message ($024A12).
| Services: request_task_removal_by_priority $001362, create_task $00126E, claim_palette_slot
| $072EFE, start_palette_sequence $072EBE.

        .section .at_024892,"ax"
at_024892:                                      | set33_master_clear_stage
        move.w  #4,128(%a4)                     | phase 4
        move.w  #0x9ff0,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_0248A6:
        move.w  #0xc0,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0248B4:
        move.w  #0x74,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l
at_0248C2:
        move.w  #0x75,%d1
        move.w  #0xb61,%d2
        jsr     0x72efe.l
at_0248D0:
        move.w  #0,%d0
        move.w  #0,%d2
        move.w  #0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0248E2:
        move.l  #0x248ea,(%a4)                  | set33_master_create_cast, next turn
        rts
at_0248EA:                                      | set33_master_create_cast
        lea     0x24db2-0x248ec(%pc),%a6        | host_figure_start
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0248FC:
        lea     0x24f04-0x248fe(%pc),%a6        | cued_figure_start_1
        nop
        move.w  #0x9021,%d7
at_024906:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02490E:
        lea     0x24f32-0x24910(%pc),%a6        | cued_figure_start_2
        nop
        move.w  #0x9022,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024920:
        lea     0x24f60-0x24922(%pc),%a6        | cued_figure_start_3
        nop
        move.w  #0x9023,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024932:
        lea     0x24f90-0x24934(%pc),%a6        | cued_figure_start_4
        nop
        move.w  #0x9024,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024944:
        lea     0x24fc0-0x24946(%pc),%a6        | cued_figure_start_5
        nop
        move.w  #0x9025,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024956:
        lea     0x24ff0-0x24958(%pc),%a6        | cued_figure_start_6
        nop
        move.w  #0x9026,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_024968:
        lea     0x25070-0x2496a(%pc),%a6        | walker_pair_start_1
        nop
        move.w  #0x9031,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02497A:
        lea     0x2509a-0x2497c(%pc),%a6        | walker_pair_start_2
        nop
        move.w  #0x9032,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02498C:
        lea     0x251a6-0x2498e(%pc),%a6        | scaling_figure_start_1
        nop
        move.w  #0x9041,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02499E:
        lea     0x251d4-0x249a0(%pc),%a6        | scaling_figure_start_2
        nop
        move.w  #0x9042,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0249B0:
        move.l  #0x249b8,(%a4)                  | set33_master_cast_palettes, next turn
        rts
at_0249B8:                                      | set33_master_cast_palettes
        move.w  #5,128(%a4)                     | phase 5
        move.w  #0xc0,%d0
        move.w  #0xb1a,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0249D0:
        move.w  #0x74,%d0
        move.w  #0xb1f,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_0249E2:
        move.w  #0x76,%d0
        move.w  #0xb40,%d2
        move.w  #6,%d1
        jsr     0x72ebe.l
at_0249F4:
        move.w  #60,22(%a4)
        move.l  #0x24a00,(%a4)                  | set33_master_wait_cast, run now
at_024A00:                                      | set33_master_wait_cast
        subq.w  #1,22(%a4)
at_024A04:
        .word   0x6504                          | bcs.s $024A0A, over the RTS and the skipped word
        rts
| $024A08 holds the skipped word, which no path of the game runs.
        .section .at_024A0A,"ax"
at_024A0A:
        move.l  #0x24a12,(%a4)                  | set33_master_begin_second_message, next turn
        rts
|@ words 024892 397C 0004 0080 303C 9FF0 323C 9FFF 4EB9 0000 1362
|@ words 0248A6 323C 00C0 343C 000E 4EB9 0007 2EFE 323C 0074 343C 000E 4EB9 0007 2EFE
|@ words 0248C2 323C 0075 343C 0B61 4EB9 0007 2EFE 303C 0000 343C 0000 323C 0000 4EB9 0007 2EBE
|@ words 0248E2 28BC 0002 48EA 4E75
|@ words 0248EA 4DFA 04C6 4E71 3E3C 9010 2C0C 4EB9 0000 126E
|@ words 0248FC 4DFA 0606 4E71 3E3C 9021 2C0C 4EB9 0000 126E
|@ words 02490E 4DFA 0622 4E71 3E3C 9022 2C0C 4EB9 0000 126E
|@ words 024920 4DFA 063E 4E71 3E3C 9023 2C0C 4EB9 0000 126E
|@ words 024932 4DFA 065C 4E71 3E3C 9024 2C0C 4EB9 0000 126E
|@ words 024944 4DFA 067A 4E71 3E3C 9025 2C0C 4EB9 0000 126E
|@ words 024956 4DFA 0698 4E71 3E3C 9026 2C0C 4EB9 0000 126E
|@ words 024968 4DFA 0706 4E71 3E3C 9031 2C0C 4EB9 0000 126E
|@ words 02497A 4DFA 071E 4E71 3E3C 9032 2C0C 4EB9 0000 126E
|@ words 02498C 4DFA 0818 4E71 3E3C 9041 2C0C 4EB9 0000 126E
|@ words 02499E 4DFA 0834 4E71 3E3C 9042 2C0C 4EB9 0000 126E
|@ words 0249B0 28BC 0002 49B8 4E75 397C 0005 0080 303C 00C0 343C 0B1A 323C 0006 4EB9 0007 2EBE
|@ words 0249D0 303C 0074 343C 0B1F 323C 0006 4EB9 0007 2EBE 303C 0076 343C 0B40 323C 0006 4EB9 0007 2EBE
|@ words 0249F4 397C 003C 0016 28BC 0002 4A00 536C 0016 6504 4E75
|@ words 024A0A 28BC 0002 4A12 4E75
|@ inside 024904 024902
|@ decode 024904 "SUB.B -(A1),D0"
|@ inside 024A02 024A00
|@ decode 024A02 "ORI.B #$04,(A6)"
|@ decode 024A04 "BCS.S $024A0A"
|@ chosen 024892 12 : MOVE.W #,d16(A4) for the phase, word immediates to D0 and D1
|@ chosen 0248A6 8 : word immediates to D1 and D2
|@ chosen 0248B4 8 : word immediates to D1 and D2
|@ chosen 0248C2 8 : word immediates to D1 and D2
|@ chosen 0248D0 12 : word immediates to D0, D2 and D1
|@ chosen 0248E2 8 : the handler store and RTS
|@ chosen 0248EA 30 : the first creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6) and the second's LEA and NOP
|@ chosen 024902 2 : the opcode of the second priority's load (its immediate is fixed by the word taken as SUB.B)
|@ chosen 024906 2 : MOVE.L A4,D6
|@ chosen 02490E 162 : the third to eleventh creation steps, 18 bytes apart
|@ chosen 0249B0 8 : the handler store and RTS
|@ chosen 0249B8 6 : MOVE.W #,d16(A4) for the phase
|@ chosen 0249BE 12 : word immediates to D0, D2 and D1
|@ chosen 0249D0 12 : word immediates to D0, D2 and D1
|@ chosen 0249E2 12 : word immediates to D0, D2 and D1
|@ chosen 0249F4 14 : MOVE.W #,d16(A4) for the countdown, the handler store, the opcode of SUBQ.W (its operand is fixed by the word taken as ORI.B)
|@ chosen 024A0A 8 : the handler store and RTS
