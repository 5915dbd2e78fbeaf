| Continue countdown scene. start_scene_set_10 loads palette set 10 and creates the controller
| "CONTMAST" ($8000, the game-flow task as parent). The controller claims the palettes, picks a
| layout (the losing fighter's figure before or from flow_progress 13, or no figure), waits 121
| passes and creates the two digit halves, then steps the digit +128 from 9 down each time a
| half sets +134. After the digit 0 it writes $FFEC into the game-flow task's +34 and ends.
| +132 is the button flag of the pass, read by the halves (they run after the controller).
| Calls: load_palette_set $00FB44, create_task $00126E, claim_palette_slot $072EFE,
| start_palette_sequence $072EBE, queue_sound_command $075302, read_active_players_input_alt $00A466.

        .section .at_01B370,"ax"
at_01B370:                                      | start_scene_set_10
        move.w  #10,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01B37C:
        lea     0x1b390.l,%a6                   | continue_master_task
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the game-flow task is the parent
        jsr     0x126e.l                        | create_task, not tested
at_01B38E:
        rts
|@ chosen 01B37C 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)

at_01B390:                                      | continue_master_task
        move.l  #0x434f4e54,24(%a4)             | "CONT"
        move.l  #0x4d415354,28(%a4)             | "MAST"
        move.b  -0x29dc(%a5),%d0                | fighter_flags_init_1
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.s   at_01B3B0
        move.b  -0x29db(%a5),%d0                | fighter_flags_init_2
at_01B3B0:
        move.b  %d0,-0x2962(%a5)                | scene_fighter_colour
        move.w  -0x299c(%a5),-0x2966(%a5)       | scene_fighter_type := player_fighter_type
        beq.w   at_01B3DC                       | no fighter: no palette for it
        clr.w   %d1                             | the key's word: D1's upper word stays
        move.b  -0x2962(%a5),%d1
        move.w  -0x2966(%a5),%d0
        add.w   %d0,%d0
        lea     0x1b632.l,%a0                   | losing_fighter_palette_table
        add.w   0(%a0,%d0.w),%d1
        moveq   #14,%d2                         | all of D2, unlike the word loads below
        jsr     0x72efe.l                       | claim_palette_slot: the fighter's palette
at_01B3DC:
        move.w  #0x74,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01B3EA:
        move.w  #0xe9,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01B3F8:
        move.w  #0x89,%d1
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_01B406:
        move.w  #0x3b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01B410:
        move.l  #0x1b418,(%a4)                  | continue_master_choose_layout on the next pass
        rts
|@ decode 01B3CA "LEA $1B632.L,A0"
|@ chosen 01B390 70 : the room to the claim at $01B3D6 leaves the shapes open: the tag as two MOVE.L #imm, BEQ.S over the side-2 colour against BEQ.W, the colour re-read into D1's low word cleared by CLR.W (MOVEQ #0 would clear the upper word the word sum leaves alone) rather than copied from D0, the type re-read and doubled by ADD.W, LEA abs.L against (d16,PC) with an indexed ADD

at_01B418:                                      | continue_master_choose_layout
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        bset    #7,-0x2e1e(%a5)
        tst.w   -0x2966(%a5)                    | scene_fighter_type
        beq.w   at_01B450
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: versus, no figure
        beq.w   at_01B450
        cmpi.w  #13,-0x29d6(%a5)                | flow_progress
        bge.w   at_01B448
        move.l  #0x1b480,(%a4)                  | continue_layout_losing_fighter
        rts
at_01B448:
        move.l  #0x1b4da,(%a4)                  | continue_layout_losing_fighter_late
        rts
at_01B450:
        move.l  #0x1b562,(%a4)                  | continue_layout_without_fighter
        rts
|@ decode 01B43C "BGE.W $01B448"
|@ chosen 01B41E 14 : BSET #7 rather than ORI.B #$80 (same length), and TST.W with BEQ.W rather than CMPI.W #0 with BEQ.S
|@ chosen 01B434 36 : CMPI.W #13 with BGE.W against #12 with BGT.W, and the order of the three handler stores (which one falls through)

at_01B458:                                      | start_losing_fighter_palette_sequence
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        add.w   %d0,%d0
        lea     0x1b632-0x1b460(%pc),%a2        | losing_fighter_palette_table
        lea     0x1b64e-0x1b464(%pc),%a3        | losing_fighter_sequence_param_table
        adda.w  %d0,%a2
        adda.w  %d0,%a3
        clr.w   %d0                             | the colour's word: D0's upper word stays
at_01B46C:
        move.b  -0x2962(%a5),%d0                | scene_fighter_colour
at_01B470:
        move.w  %d0,%d2
at_01B472:
        add.w   (%a2),%d0                       | the fighter's palette
        add.w   (%a3),%d2                       | its sequence parameter
        moveq   #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B47E:
        rts
|@ words 01B46C 102D D69E 3400
|@ inside 01B46E 01B46C
|@ decode 01B46E "ADD.L (A6)+,D3"
|@ decode 01B470 "MOVE.W D0,D2"
|@ chosen 01B458 20 : the index and the table addresses: MOVE.W and ADD.W of the type, two PC-relative LEAs advanced by ADDA.W and CLR.W of D0's low word, against indexed reads or LSL.W/ASL.W (MOVEQ #0 would clear the upper word the word sums leave alone)

at_01B480:                                      | continue_layout_losing_fighter
        bsr.w   at_01B458                       | start_losing_fighter_palette_sequence
at_01B484:
        andi.b  #2,-0x2e1d(%a5)                 | display_slot_mask_latched
        lea     0x1b66a.l,%a6                   | losing_fighter_figure_task
        move.w  #0x8100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B49C:
        lea     0x1b894.l,%a6                   | continue_fixed_object_a_task
        move.w  #0x8200,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B4AE:
        move.w  #0x74,%d0
        move.w  #0xa8f,%d2
        move.w  #7,%d1
at_01B4BA:
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B4C0:
        move.w  #0x89,%d0
        move.w  #0x89,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B4D2:
        move.l  #0x1b592,(%a4)                  | continue_master_start_lead_in on the next pass
        rts
|@ chosen 01B48A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B49C 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B4AE 12 : the order of the three register loads and their forms (MOVE.W each, or MOVE.L #imm with a MOVEQ) are open
|@ chosen 01B4C0 12 : the order of the three register loads and their forms (MOVE.W each, or MOVE.L #imm with a MOVEQ) are open

at_01B4DA:                                      | continue_layout_losing_fighter_late
        bsr.w   at_01B458                       | start_losing_fighter_palette_sequence
at_01B4DE:
        andi.b  #1,-0x2e1d(%a5)                 | display_slot_mask_latched
        lea     0x1b66a.l,%a6                   | losing_fighter_figure_task
        move.w  #0x8100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B4F6:
        lea     0x1b894.l,%a6                   | continue_fixed_object_a_task
        move.w  #0x8200,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B508:
        lea     0x1b8b6.l,%a6                   | continue_fixed_object_b_task
        move.w  #0x8201,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B51A:
        move.w  #0x74,%d0
at_01B51E:
        move.w  #0xcae,%d2
at_01B522:
        move.w  #7,%d1
at_01B526:
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B52C:
        move.w  #0xe9,%d0
        move.w  #0xcaf,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B53E:
        move.w  #0x89,%d0
        move.w  #0x89,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B550:
        move.w  #0x1ada,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01B55A:
        move.l  #0x1b592,(%a4)                  | continue_master_start_lead_in on the next pass
        rts
|@ words 01B51E 343C 0CAE 323C 0007 4EB9 0007 2EBE
|@ inside 01B520 01B51E
|@ decode 01B520 "CMPI.L #$323C0007,$4EB9(A6)"
|@ decode 01B528 "ORI.B #$BE,D7"
|@ chosen 01B4E4 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B4F6 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B508 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B52C 12 : the order of the three register loads and their forms (MOVE.W each, or MOVE.L #imm with a MOVEQ) are open
|@ chosen 01B53E 12 : the order of the three register loads and their forms (MOVE.W each, or MOVE.L #imm with a MOVEQ) are open

at_01B562:                                      | continue_layout_without_fighter
        clr.b   -0x2e1d(%a5)                    | display_slot_mask_latched
        lea     0x1b894.l,%a6                   | continue_fixed_object_a_task
        move.w  #0x8200,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B578:
        move.w  #0x89,%d0
        move.w  #0x89,%d2
        move.w  #7,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01B58A:
        move.l  #0x1b592,(%a4)                  | continue_master_start_lead_in on the next pass
        rts
|@ chosen 01B562 10 : CLR.B with LEA abs.L rather than MOVE.B #0 (or SF.B) with LEA (d16,PC) or MOVEA.L #imm (same length to the priority load)
|@ chosen 01B578 12 : the order of the three register loads and their forms (MOVE.W each, or MOVE.L #imm with a MOVEQ) are open

at_01B592:                                      | continue_master_start_lead_in
        move.w  #120,22(%a4)                    | the lead-in
at_01B598:
        clr.w   130(%a4)
at_01B59C:
        move.w  #9,128(%a4)                     | the first digit
at_01B5A2:
        move.l  #0x1b5aa,(%a4)                  | continue_master_lead_in on the next pass
at_01B5A8:
        rts
|@ words 01B592 397C 0078 0016 426C 0082 397C 0009 0080 28BC 0001 B5AA 4E75
|@ inside 01B596 01B592
|@ decode 01B596 "ORI.B #$6C,(A6)"
|@ decode 01B59A "ORI.L #$397C0009,D2"
|@ decode 01B5A0 "ORI.L #$28BC0001,D0"
|@ decode 01B5A6 "EOR.L D2,$4E75(A2)"

at_01B5AA:                                      | continue_master_lead_in
        subq.w  #1,22(%a4)
        bcs.w   at_01B5B4                       | decremented from 0: the halves
        rts
at_01B5B4:
        lea     0x1b6f4.l,%a6                   | countdown_half_a_task
        move.w  #0x8210,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B5C6:
        lea     0x1b762.l,%a6                   | countdown_half_b_task
        move.w  #0x8220,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01B5D8:
        clr.w   134(%a4)                        | no digit finished yet
        move.l  #0x1b5e4,(%a4)                  | continue_master_count on the next pass
        rts
|@ decode 01B5AE "BCS.W $01B5B4"
|@ chosen 01B5AA 16 : SUBQ.W with BCS.W over an RTS and LEA abs.L, against SUBI.W #1 with BCS.S, LEA (d16,PC) or MOVEA.L #imm (same length to the priority load)
|@ chosen 01B5C6 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)

at_01B5E4:                                      | continue_master_count
        clr.w   132(%a4)
        jsr     0xa466.l                        | read_active_players_input_alt
at_01B5EE:
        andi.w  #0xf0,%d6                       | the four buttons, newly pressed
        beq.w   at_01B5FC
        move.w  #0xffff,132(%a4)
at_01B5FC:
        tst.w   134(%a4)                        | has a half finished the digit?
        beq.w   at_01B610
at_01B604:
        subq.w  #1,128(%a4)                     | the next digit
        bcs.w   at_01B612                       | stepped down from 0: the end
        clr.w   134(%a4)
at_01B610:
        rts
at_01B612:
        move.l  #0x1b61a,(%a4)                  | continue_master_finish on the next pass
        rts
|@ decode 01B5F2 "BEQ.W $01B5FC"
|@ decode 01B600 "BEQ.W $01B610"
|@ decode 01B608 "BCS.W $01B612"
|@ chosen 01B5EE 22 : ANDI.W rather than AND.W #imm; BEQ.W with TST.W against BEQ.S with CMPI.W #0, in either test, to $01B604
|@ chosen 01B604 22 : SUBQ.W with BCS.W to a store after the RTS, against SUBI.W #1 with BCS.S, or BCC over the store, or MOVE.W #0 rather than CLR.W with a short branch

at_01B61A:                                      | continue_master_finish
        movea.w 10(%a4),%a3
at_01B61E:
        adda.l  #0x100000,%a3                   | the game-flow task
        move.w  #0xffec,34(%a3)                 | the scene's end code
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ words 01B61E D7FC 0010 0000
|@ inside 01B620 01B61E
|@ decode 01B620 "ORI.B #$0,(A0)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01B486 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01B4E0 1 ignored : the unused high byte of the byte immediate word
