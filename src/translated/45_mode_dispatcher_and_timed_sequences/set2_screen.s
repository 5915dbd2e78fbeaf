| The palette-set-2 screen, the second and last of the sequence that mode_22_step_8 starts (A4 =
| the sequence task, A5 = $108000): palette set 2, the slots $BA and $E0, the latch of slot 2 and
| one scene object ($01E214, priority $9011), sequences on $BA, $E0, 9 and 10, six texts held
| 120 passes, then screen state 7, the raster reset, the removal of priorities $9000-$9FFF and
| the return step (+252). Palette calls load key, ROM palette and sequence (D0, D2, D1); texts
| load D3 and the record (a PC-relative LEA) and call the printer with an absolute JSR.
| Services: load_palette_set $00FB44, claim_palette_slot $072EFE, start_palette_sequence
| $072EBE, create_task $00126E, print_text_record $028AEE, set_task_handler $0012E8,
| reset_raster_effects $00E164, request_task_removal_by_priority $001362.

        .section .at_02A920,"ax"
at_02A920:                                      | set2_screen_step_1
        move.w  #2,-0x2968(%a5)                 | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_02A92C:
        move.w  #0xba,%d1                       | claim 0xba with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A93A:
        move.w  #0xe0,%d1                       | claim 0xe0 with 14
        move.w  #0xe,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_02A948:
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A95A:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A96C:
        move.l  #0x2a974,(%a4)
        rts
at_02A974:                                      | set2_screen_step_2
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        andi.b  #4,-0x2e1d(%a5)                 | its slot 2 only
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        lea     0x1e214.l,%a6                   | task $01E214
        move.w  #0x9011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02A998:
        move.l  #0x2a9a0,(%a4)
        rts
at_02A9A0:                                      | set2_screen_step_3
        move.w  #0xba,%d0                       | palette 0xba: sequence 5 to 0xba
        move.w  #0xba,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A9B2:
        move.w  #0xe0,%d0                       | palette 0xe0: sequence 5 to 0xe0
        move.w  #0xe0,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A9C4:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2a9de,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02A9DC:
        rts
at_02A9DE:                                      | set2_screen_step_4
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02A9F0:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AA02:
        move.w  #0x7084,%d3                     | text $02BC53 at $7084
        lea     0x2bc53-0x2aa08(%pc),%a0
at_02AA0A:                                      | the call alone
        jsr     0x28aee.l                       | print_text_record
at_02AA10:
        move.w  #0x708c,%d3                     | text $02BC5C at $708C
        lea     0x2bc5c-0x2aa16(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AA1E:
        move.w  #0x7094,%d3                     | text $02BC67 at $7094
        lea     0x2bc67-0x2aa24(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AA2C:
        move.w  #0x7088,%d3                     | text $02BC79 at $7088
        lea     0x2bc79-0x2aa32(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AA3A:
        move.w  #0x7090,%d3                     | text $02BC88 at $7090
        lea     0x2bc88-0x2aa40(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AA48:
        move.w  #0x7098,%d3                     | text $02BC8F at $7098
        lea     0x2bc8f-0x2aa4e(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AA56:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2aa70,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AA6E:
        rts
at_02AA70:                                      | set2_screen_step_5
        move.w  #0xba,%d0                       | palette 0xba: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AA82:
        move.w  #0xe0,%d0                       | palette 0xe0: sequence 5 to 0xe
at_02AA86:
        move.w  #0xe,%d2
at_02AA8A:
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AA94:
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
at_02AAA0:
        move.l  #0x2aaae,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AAAC:
        rts
at_02AAAE:                                      | set2_screen_step_6
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AAC0:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AAD2:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2aaec,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AAEA:
        rts
at_02AAEC:                                      | set2_screen_step_7
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        jsr     0xe164.l                        | reset_raster_effects
at_02AAF8:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02AB06:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
|@ words 02A920 3B7C 0002 D698 4EB9 0000 FB44 323C 00BA 343C 000E 4EB9 0007 2EFE 323C 00E0
|@ words 02A93E 343C 000E 4EB9 0007 2EFE 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A
|@ words 02A95E 343C 000E 323C 0000 4EB9 0007 2EBE 28BC 0002 A974 4E75 1B6D D1E2 D1E3 022D 0004 D1E3
|@ words 02A980 002D 0080 D1E2 4DF9 0001 E214 3E3C 9011 2C0C 4EB9 0000 126E 28BC 0002 A9A0
|@ words 02A99E 4E75 303C 00BA 343C 00BA 323C 0005 4EB9 0007 2EBE 303C 00E0 343C 00E0 323C 0005
|@ words 02A9BE 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8 223C 0002 A9DE 4EB9 0000 12E8
|@ words 02A9DC 4E75 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005
|@ words 02A9FC 4EB9 0007 2EBE 363C 7084 41FA 124B 4EB9 0002 8AEE 363C 708C 41FA 1246 4EB9 0002 8AEE
|@ words 02AA1E 363C 7094 41FA 1243 4EB9 0002 8AEE 363C 7088 41FA 1247 4EB9 0002 8AEE 363C 7090
|@ words 02AA3E 41FA 1248 4EB9 0002 8AEE 363C 7098 41FA 1241 4EB9 0002 8AEE 397C 0078 0016
|@ words 02AA5C 203C 0002 8AD8 223C 0002 AA70 4EB9 0000 12E8 4E75 303C 00BA 343C 000E 323C 0005
|@ words 02AA7C 4EB9 0007 2EBE 303C 00E0 343C 000E 323C 0005 4EB9 0007 2EBE 397C 003C 0016
|@ words 02AA9A 203C 0002 8AD8 223C 0002 AAAE 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005
|@ words 02AABA 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016
|@ words 02AAD8 203C 0002 8AD8 223C 0002 AAEC 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 4EB9 0000 E164
|@ words 02AAF8 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ inside 02A9D2 02A9D0
|@ decode 02A9D2 "ORI.B #$DE,D2"
|@ inside 02AA12 02AA10
|@ decode 02AA12 "MOVEQ #-116,D0"
|@ inside 02AA20 02AA1E
|@ decode 02AA20 "MOVEQ #-108,D0"
|@ inside 02AA96 02AA94
|@ decode 02AA96 "ORI #$16,CCR"
|@ inside 02AAA8 02AAA6
|@ decode 02AAA8 "ORI.B #$E8,D0"
|@ decode 02AAAA "MOVE.B $4E75(A0),(A1)+"
|@ inside 02AAB8 02AAB6
|@ decode 02AAB8 "ORI.B #$B9,D5"
|@ decode 02AABC "ORI.B #$BE,D7"
|@ chosen 02A920 6 : the stated steps in the forms of the other screens: word loads in the stated order, the scene task's absolute long LEA, the texts' PC-relative LEAs (which put the calls at $02AA0A and the following return points), the byte latch, immediate stores
|@ chosen 02A92C 8 : as above
|@ chosen 02A93A 8 : as above
|@ chosen 02A948 12 : as above
|@ chosen 02A95A 12 : as above
|@ chosen 02A96C 38 : as above
|@ chosen 02A998 20 : as above
|@ chosen 02A9B2 12 : as above
|@ chosen 02A9C4 14 : as above
|@ chosen 02A9DE 12 : as above
|@ chosen 02A9F0 12 : as above
|@ chosen 02AA10 2 : as above
|@ chosen 02AA14 4 : as above
|@ chosen 02AA1E 2 : as above
|@ chosen 02AA22 4 : as above
|@ chosen 02AA2C 8 : as above
|@ chosen 02AA3A 8 : as above
|@ chosen 02AA48 8 : as above
|@ chosen 02AA56 18 : as above
|@ chosen 02AA6E 14 : as above
|@ chosen 02AA82 12 : as above
|@ chosen 02AA94 2 : as above
|@ chosen 02AA9A 12 : as above
|@ chosen 02AAAE 10 : as above
|@ chosen 02AAC0 12 : as above
|@ chosen 02AAD2 18 : as above
|@ chosen 02AAEC 6 : as above
|@ chosen 02AAF8 8 : as above
|@ chosen 02AB06 6 : as above
|@ chosen 02AA18 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02AA26 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02AA34 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02AA42 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02AA50 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
