| Round-result tally controller. Without a recorded fighter type it becomes the caption task at
| once; otherwise it waits for round_phase $55 and then, in one pass, becomes a side presenter
| (round_winner_code 3), writes the type-0 caption, or shows the winner's type for side 1 or 2
| with its grade badge, round marker and voice cue and slides in from the side's edge.
| Globals through A5 = $108000: opponent_fighter_type $105662, round_phase $10567B,
| round_winner_code/side/other side $10002C-$10002E, rounds_won_p1/p2 $105666/$105667,
| drawn_match_flag $10567E.

        .section .at_01A13C,"ax"
at_01A13C:                                      | tally_start
        tst.w   -0x299e(%a5)                    | opponent_fighter_type
        .word   0x6b00, 0x1a7da-0x1a142         | none recorded: the caption task at once
|@ decode 01A140 "BMI.W $01A7DA"
        move.l  #0x1a14c,(%a4)                  | tally_wait_phase_55
        rts
|@ words 01A13C 4A6D D662 6B00 0698 28BC 0001 A14C 4E75
at_01A14C:                                      | tally_wait_phase_55
        cmpi.b  #0x55,-0x2985(%a5)              | round_phase: the winner is known
        beq.w   at_01A158
        rts
|@ words 01A14C 0C2D 0055 D67B 6700 0004 4E75
at_01A158:
        move.l  #0x1a160,(%a4)                  | tally_setup, on the next pass
        rts
|@ words 01A158 28BC 0001 A160 4E75
at_01A160:                                      | tally_setup
        cmpi.b  #3,-0x7fd4(%a5)                 | round_winner_code
        .word   0x6700, 0x1a490-0x1a168         | the presenter form
|@ decode 01A166 "BEQ.W $01A490"
        move.w  -0x299e(%a5),%d7                | opponent_fighter_type
        .word   0x6700, 0x1a758-0x1a170         | type 0: the caption form
|@ decode 01A16E "BEQ.W $01A758"
        cmpi.b  #2,-0x7fd3(%a5)                 | round_winner_side
        .word   0x6700, 0x1a306-0x1a17a         | the side-2 form
|@ decode 01A178 "BEQ.W $01A306"
        lea     0x1a2dc-0x1a17e(%pc),%a0        | tally_record_side1
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A160 0C2D 0003 802C 6700 0328 3E2D D662 6700 05E8 0C2D 0002 802D 6700 018C 41FA 015E 4EB9 0001 21C0
at_01A186:
        add.w   %d7,%d7
        move.w  0x1a204-0x1a18a(%pc,%d7.w),%d0  | tally_action_table_side1
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 01A186 DE47 303B 707A 08EC 0006 007F 4EB9 0000 E9DC
at_01A198:
        lea     0x1a248-0x1a19a(%pc),%a6        | tally_grade_side1
        nop                                     | the long LEA's length kept
        move.w  #0x6101,%d7
        move.l  %a4,%d6                         | the tally is its parent
        jsr     0x126e.l                        | create_task
|@ words 01A198 4DFA 00AE 4E71 3E3C 6101 2C0C 4EB9 0000 126E
at_01A1AA:
        cmpi.b  #1,-0x299a(%a5)                 | rounds_won_p1
        beq.w   at_01A1BC
        tst.w   -0x2982(%a5)                    | drawn_match_flag
        beq.w   at_01A1CE
|@ words 01A1AA 0C2D 0001 D666 6700 000A 4A6D D67E 6700 0014
at_01A1BC:
        lea     0x1a278-0x1a1be(%pc),%a6        | round_marker_side1
        nop                                     | the long LEA's length kept
        move.w  #0x6100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ words 01A1BC 4DFA 00BA 4E71 3E3C 6100 2C0C 4EB9 0000 126E
at_01A1CE:
        move.l  #0x1a1d4,(%a4)                  | tally_spawn_voice_side1, run at once
|@ words 01A1CE 28BC 0001 A1D4
at_01A1D4:                                      | tally_spawn_voice_side1
        lea     0x1a564-0x1a1d6(%pc),%a6        | voice_cue_winner
        nop                                     | the long LEA's length kept
        move.w  #0x6110,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
|@ words 01A1D4 4DFA 038E 4E71 3E3C 6110 7C00 4EB9 0000 126E
at_01A1E6:
        tst.w   %d7
        beq.w   at_01A1EE
        rts                                     | no free block: try again next pass
|@ words 01A1E6 4A47 6700 0004 4E75
at_01A1EE:
        move.l  #0x200000,52(%a4)               | +32.0 a pass
        move.w  #8,22(%a4)
        move.l  #0x1a220,(%a4)                  | tally_slide_side1
        rts
|@ words 01A1EE 297C 0020 0000 0034 397C 0008 0016 28BC 0001 A220 4E75

        .section .at_01A220,"ax"
at_01A220:                                      | tally_slide_side1
        subq.w  #1,22(%a4)
        bcc.w   at_01A23A
        clr.l   52(%a4)
        move.l  #0x140000,32(%a4)               | X 20.0
        move.l  #0x1a23a,(%a4)                  | tally_show_side1
|@ words 01A220 536C 0016 6400 0014 42AC 0034 297C 0014 0000 0020 28BC 0001 A23A
at_01A23A:                                      | tally_show_side1
        jsr     0xe9f8.l                        | update_object
|@ words 01A23A 4EB9 0000 E9F8
at_01A240:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A240 4EB9 0000 24EE
at_01A246:
        rts
|@ words 01A246 4E75

        .section .at_01A306,"ax"
at_01A306:                                      | the side-2 form of tally_setup
        lea     0x1a466-0x1a308(%pc),%a0        | tally_record_side2
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A306 41FA 015E 4EB9 0001 21C0
at_01A310:
        add.w   %d7,%d7
        move.w  0x1a38e-0x1a314(%pc,%d7.w),%d0  | tally_action_table_side2
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 01A310 DE47 303B 707A 08EC 0006 007F 4EB9 0000 E9DC
at_01A322:
        lea     0x1a3d2-0x1a324(%pc),%a6        | tally_grade_side2
        nop                                     | the long LEA's length kept
        move.w  #0x6101,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ words 01A322 4DFA 00AE 4E71 3E3C 6101 2C0C 4EB9 0000 126E
at_01A334:
        cmpi.b  #1,-0x2999(%a5)                 | rounds_won_p2
        beq.w   at_01A346
        tst.w   -0x2982(%a5)                    | drawn_match_flag
        beq.w   at_01A358
|@ words 01A334 0C2D 0001 D667 6700 000A 4A6D D67E 6700 0014
at_01A346:
        lea     0x1a402-0x1a348(%pc),%a6        | round_marker_side2
        nop                                     | the long LEA's length kept
        move.w  #0x6100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ words 01A346 4DFA 00BA 4E71 3E3C 6100 2C0C 4EB9 0000 126E
at_01A358:
        move.l  #0x1a35e,(%a4)                  | tally_spawn_voice_side2, run at once
|@ words 01A358 28BC 0001 A35E
at_01A35E:                                      | tally_spawn_voice_side2
        lea     0x1a564-0x1a360(%pc),%a6        | voice_cue_winner
        nop                                     | the long LEA's length kept
        move.w  #0x6110,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
|@ words 01A35E 4DFA 0204 4E71 3E3C 6110 7C00 4EB9 0000 126E
at_01A370:
        tst.w   %d7
        beq.w   at_01A378
        rts
|@ words 01A370 4A47 6700 0004 4E75
at_01A378:
        move.l  #0xffe00000,52(%a4)             | -32.0 a pass
        move.w  #8,22(%a4)
        move.l  #0x1a3aa,(%a4)                  | tally_slide_side2
        rts
|@ words 01A378 297C FFE0 0000 0034 397C 0008 0016 28BC 0001 A3AA 4E75

        .section .at_01A3AA,"ax"
at_01A3AA:                                      | tally_slide_side2
        subq.w  #1,22(%a4)
        bcc.w   at_01A3C4
        clr.l   52(%a4)
        move.l  #0x1300000,32(%a4)              | X 304.0
        move.l  #0x1a3c4,(%a4)                  | tally_show_side2
|@ words 01A3AA 536C 0016 6400 0014 42AC 0034 297C 0130 0000 0020 28BC 0001 A3C4
at_01A3C4:                                      | tally_show_side2
        jsr     0xe9f8.l                        | update_object
|@ words 01A3C4 4EB9 0000 E9F8
at_01A3CA:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A3CA 4EB9 0000 24EE
at_01A3D0:
        rts
|@ words 01A3D0 4E75

        .section .at_01A490,"ax"
at_01A490:                                      | the presenter form of tally_setup
        lea     0x1a56c-0x1a492(%pc),%a6        | voice_cue_player
        nop                                     | the long LEA's length kept
        move.w  #0x6110,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
|@ words 01A490 4DFA 00DA 4E71 3E3C 6110 7C00 4EB9 0000 126E
at_01A4A2:
        cmpi.b  #2,-0x7fd2(%a5)                 | round_other_side
        .word   0x6700, 0x1a4fa-0x1a4aa         | side_presenter_side2 from its start
|@ decode 01A4A8 "BEQ.W $01A4FA"
|@ words 01A4A2 0C2D 0002 802E 6700 0050

        .section .at_01A758,"ax"
at_01A758:                                      | the caption form of tally_setup
        move.w  #0x7000,%d0                     | attribute
        move.w  #0x11,%d1                       | 9 characters, 18 tile columns
        move.w  #2,%d2                          | 3 tile rows
        move.w  #0x716f,%d3                     | column 11, row 15
        lea     0x1a7d0-0x1a76a(%pc),%a0        | the caption
        nop                                     | the long LEA's length kept
        jsr     0x17d2.l                        | queue_text_font_c
|@ words 01A758 303C 7000 323C 0011 343C 0002 363C 716F 41FA 0066 4E71 4EB9 0000 17D2
at_01A774:
        move.l  #0x1a780,(%a4)                  | tally_caption_erase_wait, run at once
        move.w  #120,22(%a4)
|@ words 01A774 28BC 0001 A780 397C 0078 0016

        .section .at_01A7DA,"ax"
at_01A7DA:                                      | the no-type path of tally_start
        move.l  #0x1a7e0,(%a4)                  | tally_caption_wait_phase_66, run at once
|@ chosen 01A142 2 : the displacement of BMI.W to the handler store placed after the caption at $01A7DA, which nothing places
|@ chosen 01A17C 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to $01A186)
|@ chosen 01A186 2 : ADD.W rather than ADD.L, LSL.W #1 or ASL.W #1 of D7
|@ chosen 01A18C 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A198 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A1B0 18 : BEQ.W and TST.W with word branches against CMPI.W #0 or short branches and LEA (d16,PC) without the NOP, in trades of the same length to the priority load
|@ chosen 01A1D4 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A1DE 2 : MOVEQ #0 rather than CLR.L for D6 := 0
|@ chosen 01A1E6 2 : TST.W rather than TST.L of D7
|@ chosen 01A220 8 : SUBQ.W with BCC.W rather than SUBI.W #1 with BCC.S (same length)
|@ chosen 01A310 2 : ADD.W rather than ADD.L, LSL.W #1 or ASL.W #1 of D7
|@ chosen 01A316 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A322 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A33A 18 : BEQ.W and TST.W with word branches against CMPI.W #0 or short branches and LEA (d16,PC) without the NOP, in trades of the same length to the priority load
|@ chosen 01A35E 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A368 2 : MOVEQ #0 rather than CLR.L for D6 := 0
|@ chosen 01A370 2 : TST.W rather than TST.L of D7
|@ chosen 01A3AA 8 : SUBQ.W with BCC.W rather than SUBI.W #1 with BCC.S (same length)
|@ chosen 01A490 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A49A 2 : MOVEQ #0 rather than CLR.L for D6 := 0
|@ chosen 01A768 6 : the caption address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A7DA 6 : the no-type path's handler store, run into tally_caption_wait_phase_66 after the nine-character caption at $01A7D0
|@ words 01A7DA 28BC 0001 A7E0
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01A14E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A162 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A174 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A1AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A336 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A4A4 1 ignored : the unused high byte of the byte immediate word
