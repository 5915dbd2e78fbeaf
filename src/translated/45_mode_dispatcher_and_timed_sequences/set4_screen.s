| The palette-set-4 screen (A4 = the sequence task, A5 = $108000), a whole sequence of one screen:
| palette set 4, five slots, screen state $FB with its request, two texts one after the other
| under sequences on 9, 10 and the five keys, and a figure (priority $9011, a child of the task)
| that drifts left at -0.1875 a pass until the end: screen state 7, the raster reset, the removal
| of priorities $9000-$9FFF and the return step (+252). Palette calls load key, ROM palette and
| sequence (D0, D2, D1); texts load D3 and the record (a PC-relative LEA) and call the printer
| with an absolute JSR.
| Services: load_palette_set $00FB44, claim_palette_slot $072EFE, start_palette_sequence $072EBE,
| task_wait_frames $0012FC, print_text_record $028AEE, set_task_handler $0012E8, create_task
| $00126E, reset_raster_effects $00E164, request_task_removal_by_priority $001362,
| init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_02AB0C,"ax"
at_02AB0C:                                      | set4_screen_step_1
        move.w  #4,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_02AB18:
        move.w  #0xc0,%d1                       | claim 0xc0 with 14
        move.w  #0xe,%d2
at_02AB20:                                      | the first claim's call
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02AB26:
        move.w  #0xc9,%d1                       | claim 0xc9 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02AB34:
        move.w  #0xcb,%d1                       | claim 0xcb with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02AB42:
        move.w  #0xcf,%d1                       | claim 0xcf with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02AB50:
        move.w  #0xe0,%d1                       | claim 0xe0 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02AB5E:
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AB70:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AB82:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #0x1,%d0                        | one frame
        lea     0x2aba0.l,%a0
        jsr     0x12fc.l                        | task_wait_frames
at_02AB9E:
        rts
at_02ABA0:                                      | set4_screen_step_2
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ABB8:
        move.w  #0x7088,%d3                     | text $02BC9B at $7088
        lea     0x2bc9b-0x2abbe(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02ABC6:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2abe0,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02ABDE:
        rts
at_02ABE0:                                      | set4_screen_step_3
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask, whole
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x2abf4,(%a4)
        rts
at_02ABF4:                                      | set4_screen_step_4
        move.w  #0xc0,%d0                       | palette 0xc0: sequence 5 to 0xc0
        move.w  #0xc0,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AC06:
        move.w  #0xc9,%d0                       | palette 0xc9: sequence 5 to 0xc9
        move.w  #0xc9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AC18:
        move.w  #0xcb,%d0                       | palette 0xcb: sequence 5 to 0xcb
        move.w  #0xcb,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AC2A:
        move.w  #0xcf,%d0                       | palette 0xcf: sequence 5 to 0xcf
        move.w  #0xcf,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AC3C:
        move.w  #0xe0,%d0                       | palette 0xe0: sequence 5 to 0xe0
        move.w  #0xe0,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AC4E:
        lea     0x2ad86.l,%a6                   | drift_figure_start
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02AC60:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2ac7a,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AC78:
        rts
at_02AC7A:                                      | set4_screen_step_5
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AC8C:
        move.w  #0x720c,%d3                     | text $02BCAC at $720C
        lea     0x2bcac-0x2ac92(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AC9A:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2acb4,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02ACB2:
        rts
at_02ACB4:                                      | set4_screen_step_6
        move.w  #0xc0,%d0                       | palette 0xc0: sequence 6 to 0xe
        move.w  #0xe,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ACC6:
        move.w  #0xc9,%d0                       | palette 0xc9: sequence 6 to 0xe
        move.w  #0xe,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ACD8:
        move.w  #0xcb,%d0                       | palette 0xcb: sequence 6 to 0xe
        move.w  #0xe,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ACEA:
        move.w  #0xcf,%d0                       | palette 0xcf: sequence 6 to 0xe
        move.w  #0xe,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ACFC:
        move.w  #0xe0,%d0                       | palette 0xe0: sequence 6 to 0xe
        move.w  #0xe,%d2
        move.w  #0x6,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AD0E:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2ad28,%d1
at_02AD20:                                      | the call
        jsr     0x12e8.l                        | set_task_handler
at_02AD26:
        rts
at_02AD28:                                      | set4_screen_step_7
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AD3A:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AD4C:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2ad66,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AD64:
        rts
at_02AD66:                                      | set4_screen_step_8
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        jsr     0xe164.l                        | reset_raster_effects
at_02AD72:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02AD80:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
at_02AD86:                                      | drift_figure_start
        lea     0x2adbc-0x2ad88(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02AD90:
        move.w  #0x16d,%d0                      | its action
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02ADA0:
        move.l  #0xffffd000,52(%a4)             | vel_x: -0.1875 a pass
        move.l  #0x2adae,(%a4)                  | and its code at once
at_02ADAE:                                      | drift_figure_show
        jsr     0xe9f8.l                        | update_object
at_02ADB4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02ADBA:
        rts
|@ words 02AB0C 3B7C 0004 D698 4EB9 0000 FB44 323C 00C0 343C 000E 4EB9 0007 2EFE 323C 00C9
|@ words 02AB2A 343C 000E 4EB9 0007 2EFE 323C 00CB 343C 000E 4EB9 0007 2EFE 323C 00CF 343C 000E
|@ words 02AB4A 4EB9 0007 2EFE 323C 00E0 343C 000E 4EB9 0007 2EFE 303C 0009 343C 000E 323C 0000
|@ words 02AB6A 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0000 4EB9 0007 2EBE 1B7C 00FB C1D9
|@ words 02AB88 1B7C 00FF C1D8 303C 0001 41F9 0002 ABA0 4EB9 0000 12FC 4E75 1B7C 0007 C1D9
|@ words 02ABA6 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 363C 7088 41FA 10DD 4EB9 0002 8AEE
|@ words 02ABC6 397C 003C 0016 203C 0002 8AD8 223C 0002 ABE0 4EB9 0000 12E8 4E75 1B6D D1E2 D1E3
|@ words 02ABE6 002D 0080 D1E2 28BC 0002 ABF4 4E75 303C 00C0 343C 00C0 323C 0005 4EB9 0007 2EBE
|@ words 02AC06 303C 00C9 343C 00C9 323C 0005 4EB9 0007 2EBE 303C 00CB 343C 00CB 323C 0005
|@ words 02AC24 4EB9 0007 2EBE 303C 00CF 343C 00CF 323C 0005 4EB9 0007 2EBE 303C 00E0 343C 00E0
|@ words 02AC44 323C 0005 4EB9 0007 2EBE 4DF9 0002 AD86 3E3C 9011 2C0C 4EB9 0000 126E 397C 003C 0016
|@ words 02AC66 203C 0002 8AD8 223C 0002 AC7A 4EB9 0000 12E8 4E75 303C 000A 343C 000A 323C 0005
|@ words 02AC86 4EB9 0007 2EBE 363C 720C 41FA 101A 4EB9 0002 8AEE 397C 0078 0016 203C 0002 8AD8
|@ words 02ACA6 223C 0002 ACB4 4EB9 0000 12E8 4E75 303C 00C0 343C 000E 323C 0006 4EB9 0007 2EBE
|@ words 02ACC6 303C 00C9 343C 000E 323C 0006 4EB9 0007 2EBE 303C 00CB 343C 000E 323C 0006
|@ words 02ACE4 4EB9 0007 2EBE 303C 00CF 343C 000E 323C 0006 4EB9 0007 2EBE 303C 00E0 343C 000E
|@ words 02AD04 323C 0006 4EB9 0007 2EBE 397C 003C 0016 203C 0002 8AD8 223C 0002 AD28 4EB9 0000 12E8
|@ words 02AD26 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005
|@ words 02AD46 4EB9 0007 2EBE 397C 003C 0016 203C 0002 8AD8 223C 0002 AD66 4EB9 0000 12E8
|@ words 02AD64 4E75 1B7C 0007 C1D9 4EB9 0000 E164 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC
|@ words 02AD84 4E75 41FA 0034 4EB9 0001 21C0 303C 016D 08EC 0006 007F 4EB9 0000 E9DC 297C FFFF D000 0034
|@ words 02ADA8 28BC 0002 ADAE 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 02ADB0 02ADAE
|@ decode 02ADB0 "ORI.B #$F8,D0"
|@ chosen 02AB0C 6 : the stated steps in the forms of the other screens: word loads in the stated order, the wait's continuation and the figure as absolute long LEAs, the texts' and the record's PC-relative LEAs, the byte latch, immediate stores, BSET on the flags byte
|@ chosen 02AB18 8 : as above
|@ chosen 02AB26 8 : as above
|@ chosen 02AB34 8 : as above
|@ chosen 02AB42 8 : as above
|@ chosen 02AB50 8 : as above
|@ chosen 02AB5E 12 : as above
|@ chosen 02AB70 12 : as above
|@ chosen 02AB82 22 : as above
|@ chosen 02ABA0 18 : as above
|@ chosen 02ABB8 8 : as above
|@ chosen 02ABC6 18 : as above
|@ chosen 02ABE0 32 : as above
|@ chosen 02AC06 12 : as above
|@ chosen 02AC18 12 : as above
|@ chosen 02AC2A 12 : as above
|@ chosen 02AC3C 12 : as above
|@ chosen 02AC4E 12 : as above
|@ chosen 02AC60 18 : as above
|@ chosen 02AC7A 12 : as above
|@ chosen 02AC8C 8 : as above
|@ chosen 02AC9A 18 : as above
|@ chosen 02ACB4 12 : as above
|@ chosen 02ACC6 12 : as above
|@ chosen 02ACD8 12 : as above
|@ chosen 02ACEA 12 : as above
|@ chosen 02ACFC 12 : as above
|@ chosen 02AD0E 18 : as above
|@ chosen 02AD28 12 : as above
|@ chosen 02AD3A 12 : as above
|@ chosen 02AD4C 18 : as above
|@ chosen 02AD66 6 : as above
|@ chosen 02AD72 8 : as above
|@ chosen 02AD80 10 : as above
|@ chosen 02AD90 10 : as above
|@ chosen 02ADA0 14 : as above
|@ chosen 02ABC0 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02AC94 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
