| The opening steps of the drifting pages screen (A4 = the sequence task, A5 = $108000): palette
| sequences on palettes 9 and 10 and on five slots of its own, texts, the raster reset, palette
| set 1, a latch of slots 1 and 2, the two drifting objects (priorities $9011 and $9012, children
| of this task) and, in step 10, their start signal drift_signal (+192) := $1235; the last step
| hands over to drift_pages_step_1 ($02A5C0). Palette calls load key, slot word and sequence
| (D0, D2, D1); countdown waits set_task_handler with countdown_handler $028AD8; every call is a
| JSR (to the text printer and the palette pair as JSR d16(PC)).
| Services: start_palette_sequence $072EBE, claim_palette_slot $072EFE, print_text_record
| $028AEE, set_task_handler $0012E8, create_task $00126E, pair_sequence_0E $02B566,
| reset_raster_effects $00E164, load_palette_set $00FB44, queue_fill_blank $001A00; drifting
| objects $02A75E and $02A790.

        .section .at_02A240,"ax"
at_02A240:                                      | drift_intro_step_1
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A252:
        move.l  #0x2a25a,(%a4)
        rts
at_02A25A:                                      | drift_intro_step_2
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A26C:
        move.w  #0x712c,%d3                     | text $02BADF at $712C
        lea     0x2badf-0x2a272(%pc),%a0
        nop
        jsr     0x28aee-0x2a278(%pc)            | print_text_record
at_02A27A:
        move.w  #0x70f0,%d3                     | text $02BAED at $70F0
        lea     0x2baed-0x2a280(%pc),%a0
        nop
        jsr     0x28aee-0x2a286(%pc)            | print_text_record
at_02A288:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a2a2,%d1
at_02A29A:
        jsr     0x12e8.l                        | set_task_handler
at_02A2A0:
        rts
at_02A2A2:                                      | drift_intro_step_3
        jsr     0x2b566-0x2a2a4(%pc)            | pair_sequence_0E
at_02A2A6:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a2c0,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A2BE:
        rts
at_02A2C0:                                      | drift_intro_step_4
        jsr     0xe164.l                        | reset_raster_effects
at_02A2C6:
        move.l  #0x2a2ce,(%a4)
        rts
at_02A2CE:                                      | drift_intro_step_5
        move.w  #0xc3,%d1                       | claim 0xc3 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A2DC:
        move.w  #0xd5,%d1                       | claim 0xd5 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A2EA:
        move.w  #0xd6,%d1                       | claim 0xd6 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A2F8:
        move.w  #0xb0,%d1                       | claim 0xb0 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A306:
        move.w  #0xb1,%d1                       | claim 0xb1 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A314:
        move.w  #1,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_02A320:
        move.l  #0x2a328,(%a4)
        rts
at_02A328:                                      | drift_intro_step_6
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #6,-0x2e1d(%a5)                 | slots 1 and 2 of the copy
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        lea     0x2a75e-0x2a33c(%pc),%a6        | drift object $02A75E
        nop
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02A34C:
        lea     0x2a790-0x2a34e(%pc),%a6        | drift object $02A790
        nop
        move.w  #0x9012,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02A35E:
        move.l  #0x2a366,(%a4)
        rts
at_02A366:                                      | drift_intro_step_7
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A378:
        move.w  #0xc3,%d0                       | palette 0xc3: sequence 5 to 0xc3
        move.w  #0xc3,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A38A:
        move.w  #0xd5,%d0                       | palette 0xd5: sequence 5 to 0xd5
        move.w  #0xd5,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A39C:
        move.w  #0xd6,%d0                       | palette 0xd6: sequence 5 to 0xd6
        move.w  #0xd6,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A3AE:
        move.w  #0xb0,%d0                       | palette 0xb0: sequence 5 to 0xb0
        move.w  #0xb0,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A3C0:
        move.w  #0xb1,%d0                       | palette 0xb1: sequence 5 to 0xb1
        move.w  #0xb1,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A3D2:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a3ec,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A3EA:
        rts
at_02A3EC:                                      | drift_intro_step_8
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A404:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A416:
        move.l  #0x2a41e,(%a4)
        rts
at_02A41E:                                      | drift_intro_step_9
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A430:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A442:
        move.w  #0x7086,%d3                     | text $02BAFD at $7086
        lea     0x2bafd-0x2a448(%pc),%a0
        nop
        jsr     0x28aee-0x2a44e(%pc)            | print_text_record
at_02A450:
        move.w  #0x70cb,%d3                     | text $02BB09 at $70CB
        lea     0x2bb09-0x2a456(%pc),%a0
        nop
        jsr     0x28aee-0x2a45c(%pc)            | print_text_record
at_02A45E:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a478,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A476:
        rts
at_02A478:                                      | drift_intro_step_10
        move.w  #0xc3,%d0                       | palette 0xc3: sequence 8 to 0xe
        move.w  #0xe,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A48A:
        move.w  #0xd5,%d0                       | palette 0xd5: sequence 8 to 0xe
        move.w  #0xe,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A49C:
        move.w  #0xd6,%d0                       | palette 0xd6: sequence 8 to 0xe
        move.w  #0xe,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A4AE:
        move.w  #0xb0,%d0                       | palette 0xb0: sequence 8 to 0xe
        move.w  #0xe,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A4C0:
        move.w  #0xb1,%d0                       | palette 0xb1: sequence 8 to 0xe
        move.w  #0xe,%d2
        move.w  #0x8,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A4D2:
        move.w  #0x1235,192(%a4)                | drift_signal: the drifting objects start
        move.w  #0xa,%d0                        | palette 0xa: sequence 4 to 0xe
        move.w  #0xe,%d2
        move.w  #0x4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A4EA:
        move.w  #10,22(%a4)                     | countdown 10
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a504,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A502:
        rts
at_02A504:                                      | drift_intro_step_11
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
at_02A508:
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A516:
        move.w  #0x15,%d1                       | blank 22 by 14 tiles
        move.w  #0xd,%d2
        move.w  #0x70cb,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02A528:
        move.w  #0x70cb,%d3                     | text $02BB59 at $70CB
        lea     0x2bb59-0x2a52e(%pc),%a0
        nop
        jsr     0x28aee-0x2a534(%pc)            | print_text_record
at_02A536:
        move.w  #90,22(%a4)                     | countdown 90
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a550,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A54E:
        rts
at_02A550:                                      | drift_intro_step_12
        move.w  #0x9,%d0                        | palette 0x9: sequence 4 to 0xe
        move.w  #0xe,%d2
        move.w  #0x4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A562:
        move.w  #0xa,%d0                        | palette 0xa: sequence 4 to 0xe
        move.w  #0xe,%d2
        move.w  #0x4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A574:
        move.w  #20,22(%a4)                     | countdown 20
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a58e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A58C:
        rts
at_02A58E:                                      | drift_intro_step_13
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A5A6:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A5B8:
        move.l  #0x2a5c0,(%a4)                  | drift_pages_step_1
        rts
|@ words 02A240 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE 28BC 0002 A25A 4E75 303C 0009
|@ words 02A25E 343C 0009 323C 0005 4EB9 0007 2EBE 363C 712C 41FA 186D 4E71 4EBA E876 363C 70F0
|@ words 02A27E 41FA 186D 4E71 4EBA E868 397C 003C 0016 203C 0002 8AD8 223C 0002 A2A2 4EB9 0000 12E8
|@ words 02A2A0 4E75 4EBA 12C2 397C 0019 0016 203C 0002 8AD8 223C 0002 A2C0 4EB9 0000 12E8
|@ words 02A2BE 4E75 4EB9 0000 E164 28BC 0002 A2CE 4E75 323C 00C3 343C 000E 4EB9 0007 2EFE
|@ words 02A2DC 323C 00D5 343C 000E 4EB9 0007 2EFE 323C 00D6 343C 000E 4EB9 0007 2EFE 323C 00B0
|@ words 02A2FC 343C 000E 4EB9 0007 2EFE 323C 00B1 343C 000E 4EB9 0007 2EFE 3B7C 0001 D698
|@ words 02A31A 4EB9 0000 FB44 28BC 0002 A328 4E75 1B6D D1E2 D1E3 022D 0006 D1E3 002D 0080 D1E2
|@ words 02A33A 4DFA 0422 4E71 3E3C 9011 2C0C 4EB9 0000 126E 4DFA 0442 4E71 3E3C 9012 2C0C
|@ words 02A358 4EB9 0000 126E 28BC 0002 A366 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 02A378 303C 00C3 343C 00C3 323C 0005 4EB9 0007 2EBE 303C 00D5 343C 00D5 323C 0005
|@ words 02A396 4EB9 0007 2EBE 303C 00D6 343C 00D6 323C 0005 4EB9 0007 2EBE 303C 00B0 343C 00B0
|@ words 02A3B6 323C 0005 4EB9 0007 2EBE 303C 00B1 343C 00B1 323C 0005 4EB9 0007 2EBE 397C 0019 0016
|@ words 02A3D8 203C 0002 8AD8 223C 0002 A3EC 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 303C 0009
|@ words 02A3F6 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 02A416 28BC 0002 A41E 4E75 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A
|@ words 02A434 343C 000A 323C 0005 4EB9 0007 2EBE 363C 7086 41FA 16B5 4E71 4EBA E6A0 363C 70CB
|@ words 02A454 41FA 16B3 4E71 4EBA E692 397C 005A 0016 203C 0002 8AD8 223C 0002 A478 4EB9 0000 12E8
|@ words 02A476 4E75 303C 00C3 343C 000E 323C 0008 4EB9 0007 2EBE 303C 00D5 343C 000E 323C 0008
|@ words 02A496 4EB9 0007 2EBE 303C 00D6 343C 000E 323C 0008 4EB9 0007 2EBE 303C 00B0 343C 000E
|@ words 02A4B6 323C 0008 4EB9 0007 2EBE 303C 00B1 343C 000E 323C 0008 4EB9 0007 2EBE 397C 1235 00C0
|@ words 02A4D8 303C 000A 343C 000E 323C 0004 4EB9 0007 2EBE 397C 000A 0016 203C 0002 8AD8
|@ words 02A4F6 223C 0002 A504 4EB9 0000 12E8 4E75 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE
|@ words 02A516 323C 0015 343C 000D 363C 70CB 4EB9 0000 1A00 363C 70CB 41FA 162B 4E71 4EBA E5BA
|@ words 02A536 397C 005A 0016 203C 0002 8AD8 223C 0002 A550 4EB9 0000 12E8 4E75 303C 0009
|@ words 02A554 343C 000E 323C 0004 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0004 4EB9 0007 2EBE
|@ words 02A574 397C 0014 0016 203C 0002 8AD8 223C 0002 A58E 4EB9 0000 12E8 4E75 1B7C 0007 C1D9
|@ words 02A594 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0000
|@ words 02A5B2 4EB9 0007 2EBE 28BC 0002 A5C0 4E75
|@ inside 02A24E 02A24C
|@ decode 02A24E "ORI.B #$BE,D7"
|@ inside 02A2AA 02A2A6
|@ decode 02A2AA "ORI.B #$3C,(A6)"
|@ decode 02A2AE "ORI.B #$D8,D2"
|@ inside 02A512 02A510
|@ decode 02A512 "ORI.B #$BE,D7"
|@ decode 02A2A2 "JSR $12C2(PC)"
|@ chosen 02A240 12 : the stated steps in the game's forms: word loads in the stated order (a sequence 0 as MOVE.W #0), the texts as PC-relative LEAs with the NOP of a forward reference and JSR d16(PC) to the printer, immediate and A5-relative stores, the latch as MOVE.B, ANDI.B and ORI.B, the objects' addresses as PC-relative LEAs with the NOP of a forward reference
|@ chosen 02A252 20 : as above
|@ chosen 02A26C 46 : as above
|@ chosen 02A2B2 6 : as above
|@ chosen 02A2C6 16 : as above
|@ chosen 02A2DC 8 : as above
|@ chosen 02A2EA 8 : as above
|@ chosen 02A2F8 8 : as above
|@ chosen 02A306 8 : as above
|@ chosen 02A314 6 : as above
|@ chosen 02A320 38 : as above
|@ chosen 02A34C 12 : as above
|@ chosen 02A35E 20 : as above
|@ chosen 02A378 12 : as above
|@ chosen 02A38A 12 : as above
|@ chosen 02A39C 12 : as above
|@ chosen 02A3AE 12 : as above
|@ chosen 02A3C0 12 : as above
|@ chosen 02A3D2 18 : as above
|@ chosen 02A3EC 18 : as above
|@ chosen 02A404 12 : as above
|@ chosen 02A416 20 : as above
|@ chosen 02A430 12 : as above
|@ chosen 02A442 46 : as above
|@ chosen 02A478 12 : as above
|@ chosen 02A48A 12 : as above
|@ chosen 02A49C 12 : as above
|@ chosen 02A4AE 12 : as above
|@ chosen 02A4C0 12 : as above
|@ chosen 02A4D2 18 : as above
|@ chosen 02A4EA 18 : as above
|@ chosen 02A504 12 : as above
|@ chosen 02A516 12 : as above
|@ chosen 02A528 32 : as above
|@ chosen 02A550 12 : as above
|@ chosen 02A562 12 : as above
|@ chosen 02A574 18 : as above
|@ chosen 02A58E 18 : as above
|@ chosen 02A5A6 12 : as above
|@ chosen 02A5B8 8 : as above
