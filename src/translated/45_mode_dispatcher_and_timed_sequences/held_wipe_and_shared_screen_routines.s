| The held object and the two text-wipe objects of the set-3 screen, the column blanking they use,
| and the shared routines of the palette-set-40 screens: the set-40 start with its object, and the
| palette pairs on the keys $ED and $E7 (sequence 5 on both).
| The held object shows the first frame of action $15F for 31 passes, then lets it run. The wipe
| objects move 8 pixels a pass towards X = 160 and blank a text column each pass; the left one
| keeps blanking column 20 once it has stopped. The column of a position is (X AND $F8) / 8, so
| positions 256-319 give columns 0-7 again; positions outside 0-319 blank nothing.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, queue_fill_blank $001A00, load_palette_set $00FB44,
| create_task $00126E, start_palette_sequence $072EBE; update_and_display_object $028B02.

        .section .at_02B3AC,"ax"
at_02B3AC:                                      | object_constructor_02B3AC
        lea     0x2b3f0-0x2b3ae(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02B3B6:
        move.w  #30,22(%a4)                     | countdown: 31 passes held
        move.l  #0x2b3c4,(%a4)
        rts
at_02B3C4:                                      | hold_action_15F_handler
        move.w  #0x15f,%d0                      | the action from its first frame, every pass
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02B3D4:
        subq.w  #1,22(%a4)
        bcc.w   at_02B3E2
        move.l  #0x2b3e2,(%a4)                  | it was 0: shown only from now on
at_02B3E2:                                      | object_show_handler_02B3E2
        jsr     0xe9f8.l                        | update_object
at_02B3E8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02B3EE:
        rts
|@ words 02B3AC 41FA 0042 4EB9 0001 21C0 397C 001E 0016 28BC 0002 B3C4 4E75 303C 015F 08EC 0006 007F
|@ words 02B3CE 4EB9 0000 E9DC 536C 0016 6400 0008 28BC 0002 B3E2 4EB9 0000 E9F8 4EB9 0000 24EE
|@ words 02B3EE 4E75
|@ chosen 02B3B6 12 : the stated steps in the game's object forms: immediate stores, BSET on the flags byte (ORI.B #$40 is as long), SUBQ.W with a word branch on carry clear to the show step
|@ chosen 02B3C8 4 : as above
|@ chosen 02B3D4 14 : as above

        .section .at_02B3FE,"ax"
at_02B3FE:                                      | wipe_right_constructor
        lea     0x2b4e0-0x2b400(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02B408:
        move.w  #0x126,%d0                      | its action
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02B418:
        move.l  #0x2b41e,(%a4)                  | and its first step at once
at_02B41E:                                      | move
        addq.w  #8,32(%a4)                      | X word
        move.w  32(%a4),%d3
        cmpi.w  #160,%d3                        | at the middle? (signed)
        blt.w   at_02B43C                       | not yet
        move.l  #0xa00000,32(%a4)               | 160.0, the fraction cleared
        move.l  #0x2b448,(%a4)
at_02B43C:
        move.w  32(%a4),%d3
        subi.w  #8,%d3                          | the column 8 pixels behind
        jsr     0x2b4aa-0x2b446(%pc)            | blank_text_column_at_x
at_02B448:                                      | wipe_right_rest_handler
        jsr     0xe9f8.l                        | update_object
at_02B44E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02B454:
        rts
at_02B456:                                      | wipe_left_constructor
        lea     0x2b4d2-0x2b458(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02B460:
        move.w  #0x127,%d0                      | its action
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02B470:
        move.l  #0x2b476,(%a4)                  | and its first step at once
at_02B476:                                      | move
        subq.w  #8,32(%a4)                      | X word
        move.w  32(%a4),%d3
        cmpi.w  #160,%d3                        | at the middle? (signed)
        bgt.w   at_02B494                       | not yet
        move.l  #0xa00000,32(%a4)               | 160.0, the fraction cleared
        move.l  #0x2b494,(%a4)
| From 320 the left object blanks the columns 7 down to 0 and then 31 down to 20, not 39 down to
| 20: there are 32 columns and the rule (X AND $F8)/8 takes 312 = $138 to $38/8 = 7, 256 = $100
| to 0 and 248 = $F8 to 31, so 312-256 give 7-0 and 248-160 give 31-20.
at_02B494:                                      | wipe_left_rest_handler
        move.w  32(%a4),%d3                     | the column under it
        jsr     0x2b4aa-0x2b49a(%pc)            | blank_text_column_at_x
at_02B49C:
        jsr     0xe9f8.l                        | update_object
at_02B4A2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02B4A8:
        rts
at_02B4AA:                                      | blank_text_column_at_x
        tst.w   %d3
        bmi.w   at_02B4D0                       | left of the screen
        cmpi.w  #320,%d3
        bge.w   at_02B4D0                       | right of it
        andi.w  #0xf8,%d3                       | the column, 0-31 (positions 256-319 give 0-7)
        lsl.w   #2,%d3                          | 32 words a column
        addi.w  #0x7000,%d3
        move.w  #0x0,%d1                        | one column
        move.w  #0x1f,%d2                       | 32 rows
        jsr     0x1a00.l                        | queue_fill_blank
at_02B4D0:
        rts
|@ words 02B3FE 41FA 00E0 4EB9 0001 21C0 303C 0126 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 B41E
|@ words 02B41E 506C 0020 362C 0020 0C43 00A0 6D00 0010 297C 00A0 0000 0020 28BC 0002 B448
|@ words 02B43C 362C 0020 0443 0008 4EBA 0064 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 007A
|@ words 02B45A 4EB9 0001 21C0 303C 0127 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 B476 516C 0020
|@ words 02B47A 362C 0020 0C43 00A0 6E00 0010 297C 00A0 0000 0020 28BC 0002 B494 362C 0020
|@ words 02B498 4EBA 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 4A43 6B00 0022 0C43 0140 6C00 001A
|@ words 02B4B8 0243 00F8 E54B 0643 7000 323C 0000 343C 001F 4EB9 0000 1A00 4E75
|@ chosen 02B40C 4 : the stated steps in the game's object forms: BSET on the flags byte (ORI.B #$40 is as long), ADDQ.W or SUBQ.W of 8, the bound through D3 (which the call's load overwrites) with CMPI.W and a word branch, immediate long stores, the column call as JSR d16(PC); the column rule as TST.W, CMPI.W and word branches to the RTS, ANDI.W, LSL.W #2 and ADDI.W, word loads
|@ chosen 02B418 48 : as above
|@ chosen 02B464 4 : as above
|@ chosen 02B470 36 : as above
|@ chosen 02B4AA 32 : as above

        .section .at_02B4EE,"ax"
at_02B4EE:                                      | start_scene_set_40
        move.w  #0x28,-0x2968(%a5)              | palette_set_number: 40
        jsr     0xfb44.l                        | load_palette_set
at_02B4FA:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_02B506:                                      | spawn_task_02B58C
        lea     0x2b58c-0x2b508(%pc),%a6        | object_constructor_02B58C
at_02B50A:                                      | spawn_child_task_9100
        move.w  #0x9100,%d7
        move.l  %a4,%d6                         | a child of the caller
        nop
        jsr     0x126e.l                        | create_task
at_02B518:
        rts
at_02B51A:                                      | pair_sequence_own
        move.w  #0xed,%d0                       | palette 0xed: sequence 5 to 0xed
        move.w  #0xed,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B52C:
        move.w  #0xe7,%d0                       | palette 0xe7: sequence 5 to 0xe7
        move.w  #0xe7,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B53E:
        rts
at_02B540:                                      | pair_sequence_568
        move.w  #0xed,%d0                       | palette 0xed: sequence 5 to 0x568
        move.w  #0x568,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B552:
        move.w  #0xe7,%d0                       | palette 0xe7: sequence 5 to 0x567
        move.w  #0x567,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B564:
        rts
at_02B566:                                      | pair_sequence_0E
        move.w  #0xed,%d0                       | key $ED
        move.w  #0xe,%d2
at_02B56E:                                      | sequence_5_then_E7_0E
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B578:
        move.w  #0xe7,%d0                       | palette 0xe7: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B58A:
        rts
at_02B58C:                                      | object_constructor_02B58C
        lea     0x2b5ae-0x2b58e(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02B596:
        move.w  #0x46,%d0                       | action $46
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02B5A6:
        move.l  #0x28b02,(%a4)                  | update_and_display_object from the next pass
        rts
|@ words 02B4EE 3B7C 0028 D698 4EB9 0000 FB44 1B7C 00FB C1D9 1B7C 00FF C1D8 4DFA 0084 3E3C 9100
|@ words 02B50E 2C0C 4E71 4EB9 0000 126E 4E75 303C 00ED 343C 00ED 323C 0005 4EB9 0007 2EBE
|@ words 02B52C 303C 00E7 343C 00E7 323C 0005 4EB9 0007 2EBE 4E75 303C 00ED 343C 0568 323C 0005
|@ words 02B54C 4EB9 0007 2EBE 303C 00E7 343C 0567 323C 0005 4EB9 0007 2EBE 4E75 303C 00ED
|@ words 02B56A 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00E7 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 02B58A 4E75 41FA 0020 4EB9 0001 21C0 303C 0046 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 8B02
|@ words 02B5AC 4E75
|@ chosen 02B4EE 6 : the stated steps in the game's forms: immediate and A5-relative stores, the handler and record as PC-relative LEAs, the word loads in the stated order (palette calls: key, ROM palette, sequence), a NOP that fills the two bytes before the create call's return point $02B518, BSET on the flags byte
|@ chosen 02B4FA 24 : as above
|@ chosen 02B51A 12 : as above
|@ chosen 02B52C 12 : as above
|@ chosen 02B53E 14 : as above
|@ chosen 02B552 12 : as above
|@ chosen 02B564 14 : as above
|@ chosen 02B578 12 : as above
|@ chosen 02B58C 4 : as above
|@ chosen 02B596 10 : as above
|@ chosen 02B5A6 8 : as above
