| The closing steps of the drifting pages screen (A4 = the sequence task, A5 = $108000): two pages
| of texts under the sequences of palettes 9 and 10, then screen state 7, the raster reset, the
| removal of priorities $9000-$9FFF and the return step (+252). And the two drifting objects
| (priorities $9011 and $9012, children of the sequence task): each sets itself up, is shown at
| rest until its parent's drift_signal (+192) is $1235, then moves at its own velocity for 512
| passes and rests again. Palette calls load key, ROM palette and sequence (D0, D2, D1); the text
| printer is called as JSR d16(PC).
| Services: start_palette_sequence $072EBE, print_text_record $028AEE, set_task_handler $0012E8,
| reset_raster_effects $00E164, request_task_removal_by_priority $001362,
| init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_02A5C0,"ax"
at_02A5C0:                                      | drift_pages_step_1
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A5D2:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A5E4:
        move.w  #0x7084,%d3                     | text $02BB9E at $7084
        lea     0x2bb9e-0x2a5ea(%pc),%a0
        nop
        jsr     0x28aee-0x2a5f0(%pc)            | print_text_record
at_02A5F2:
        move.w  #0x70c8,%d3                     | text $02BBA6 at $70C8
        lea     0x2bba6-0x2a5f8(%pc),%a0
        nop
        jsr     0x28aee-0x2a5fe(%pc)            | print_text_record
at_02A600:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a61a,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A618:
        rts
at_02A61A:                                      | drift_pages_step_2
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A62C:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A63E:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a658,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A656:
        rts
at_02A658:                                      | drift_pages_step_3
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A670:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A682:
        move.l  #0x2a68a,(%a4)
        rts
at_02A68A:                                      | drift_pages_step_4
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A69C:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A6AE:
        move.w  #0x7084,%d3                     | text $02BBC9 at $7084
        lea     0x2bbc9-0x2a6b4(%pc),%a0
        nop
        jsr     0x28aee-0x2a6ba(%pc)            | print_text_record
at_02A6BC:
        move.w  #0x70c7,%d3                     | text $02BBDC at $70C7
        lea     0x2bbdc-0x2a6c2(%pc),%a0
        nop
        jsr     0x28aee-0x2a6c8(%pc)            | print_text_record
at_02A6CA:
        move.w  #0x7094,%d3                     | text $02BC27 at $7094
        lea     0x2bc27-0x2a6d0(%pc),%a0
        nop
        jsr     0x28aee-0x2a6d6(%pc)            | print_text_record
at_02A6D8:
        move.w  #0x70d7,%d3                     | text $02BC36 at $70D7
        lea     0x2bc36-0x2a6de(%pc),%a0
        nop
        jsr     0x28aee-0x2a6e4(%pc)            | print_text_record
at_02A6E6:
        move.w  #150,22(%a4)                    | countdown 150
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a700,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A6FE:
        rts
at_02A700:                                      | drift_pages_step_5
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A712:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A724:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a73e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A73C:
        rts
at_02A73E:                                      | drift_pages_step_6
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        jsr     0xe164.l                        | reset_raster_effects
at_02A74A:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02A758:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
at_02A75E:                                      | drift_object_a_start
        lea     0x2a812-0x2a760(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02A768:
        move.w  #0x145,%d0                      | its action
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02A778:
        move.l  #0xf80,192(%a4)                 | drift_velocity_x
        move.l  #0xfffffc00,196(%a4)            | drift_velocity_y
        move.l  #0x2a7c2,(%a4)                  | drift_object_wait
        rts
at_02A790:                                      | drift_object_b_start
        lea     0x2a820-0x2a792(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02A79A:
        move.w  #0x146,%d0                      | its action
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02A7AA:
        move.l  #0xffffe400,192(%a4)            | drift_velocity_x
        move.l  #0x900,196(%a4)                 | drift_velocity_y
        move.l  #0x2a7c2,(%a4)                  | drift_object_wait
        rts
at_02A7C2:                                      | drift_object_wait
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        cmpi.w  #0x1235,192(%a3)                | its drift_signal
        bne.w   at_02A804                       | not yet: shown at rest
        move.l  192(%a4),52(%a4)                | vel_x := drift_velocity_x
        move.l  196(%a4),56(%a4)                | vel_y := drift_velocity_y
        move.w  #0x200,22(%a4)                  | 512 passes
        move.l  #0x2a7ee,(%a4)                  | and its code at once
at_02A7EE:                                      | drift_object_move
        subq.w  #1,22(%a4)
        bcc.w   at_02A804
        clr.l   52(%a4)                         | it was 0: at rest
        clr.l   56(%a4)
        move.l  #0x2a804,(%a4)
at_02A804:                                      | drift_object_show
        jsr     0xe9f8.l                        | update_object
at_02A80A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02A810:
        rts
|@ words 02A5C0 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005
|@ words 02A5DE 4EB9 0007 2EBE 363C 7084 41FA 15B4 4E71 4EBA E4FE 363C 70C8 41FA 15AE 4E71
|@ words 02A5FC 4EBA E4F0 397C 0078 0016 203C 0002 8AD8 223C 0002 A61A 4EB9 0000 12E8 4E75
|@ words 02A61A 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005
|@ words 02A638 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8 223C 0002 A658 4EB9 0000 12E8
|@ words 02A656 4E75 1B7C 0007 C1D9 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A
|@ words 02A674 343C 000E 323C 0000 4EB9 0007 2EBE 28BC 0002 A68A 4E75 303C 0009 343C 0009
|@ words 02A692 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE 363C 7084
|@ words 02A6B2 41FA 1515 4E71 4EBA E434 363C 70C7 41FA 151A 4E71 4EBA E426 363C 7094 41FA 1557
|@ words 02A6D2 4E71 4EBA E418 363C 70D7 41FA 1558 4E71 4EBA E40A 397C 0096 0016 203C 0002 8AD8
|@ words 02A6F2 223C 0002 A700 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 02A712 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8
|@ words 02A730 223C 0002 A73E 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 4EB9 0000 E164 303C 9000
|@ words 02A74E 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75 41FA 00B2 4EB9 0001 21C0 303C 0145
|@ words 02A76C 08EC 0006 007F 4EB9 0000 E9DC 297C 0000 0F80 00C0 297C FFFF FC00 00C4 28BC 0002 A7C2
|@ words 02A78E 4E75 41FA 008E 4EB9 0001 21C0 303C 0146 08EC 0006 007F 4EB9 0000 E9DC 297C FFFF E400 00C0
|@ words 02A7B2 297C 0000 0900 00C4 28BC 0002 A7C2 4E75 366C 000A D7FC 0010 0000 0C6B 1235 00C0
|@ words 02A7D2 6600 0030 296C 00C0 0034 296C 00C4 0038 397C 0200 0016 28BC 0002 A7EE 536C 0016
|@ words 02A7F2 6400 0010 42AC 0034 42AC 0038 28BC 0002 A804 4EB9 0000 E9F8 4EB9 0000 24EE
|@ words 02A810 4E75
|@ inside 02A800 02A7FE
|@ decode 02A800 "ORI.B #$4,D2"
|@ chosen 02A5C0 12 : the stated steps in the forms of the opening steps (word loads in the stated order, the texts as PC-relative LEAs with the NOP of a forward reference and JSR d16(PC) to the printer, immediate stores), the objects' records as PC-relative LEAs, the action as a word load with BSET on the flags byte, immediate long stores of the velocities, the parent pointer as MOVEA.W and ADDA.L, the signal test as CMPI.W, word branches to the shared show, long moves and CLR.L of the velocities, SUBQ.W with its borrow test
|@ chosen 02A5D2 12 : as above
|@ chosen 02A5E4 46 : as above
|@ chosen 02A61A 12 : as above
|@ chosen 02A62C 12 : as above
|@ chosen 02A63E 18 : as above
|@ chosen 02A658 18 : as above
|@ chosen 02A670 12 : as above
|@ chosen 02A682 20 : as above
|@ chosen 02A69C 12 : as above
|@ chosen 02A6AE 74 : as above
|@ chosen 02A700 12 : as above
|@ chosen 02A712 12 : as above
|@ chosen 02A724 18 : as above
|@ chosen 02A73E 6 : as above
|@ chosen 02A74A 8 : as above
|@ chosen 02A758 10 : as above
|@ chosen 02A768 10 : as above
|@ chosen 02A778 28 : as above
|@ chosen 02A79A 10 : as above
|@ chosen 02A7AA 86 : as above
