| The second half of the message sequence (A4 = the sequence task, A5 = $108000): three more
| pages in a band of the text layer from row 14, each drawn under palette $0A (the last under
| $0B), held 120 passes, faded and blanked 25 passes later; then the pair sequences, the fades of
| $08, $0B and $09, screen state 7, the raster reset, the removal of priorities $9000-$9FFF and
| the return step (+252). Palette calls load key, ROM palette and sequence (D0, D2, D1); texts
| load D3 and the record (a PC-relative LEA with the NOP of a forward reference) and JSR the
| printer PC-relative.
| Services: start_palette_sequence $072EBE, set_task_handler $0012E8, queue_fill_blank $001A00,
| print_text_record $028AEE, pair_sequence_0E $02B566, reset_raster_effects $00E164,
| request_task_removal_by_priority $001362.

        .section .at_02AE90,"ax"
at_02AE90:                                      | message_tail_step_1
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AEA2:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2aebc,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AEBA:
        rts
at_02AEBC:                                      | message_tail_step_2
        move.w  #0x27,%d1                       | blank 40 columns by 8 rows from row 14
        move.w  #0x7,%d2
        move.w  #0x700e,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02AECE:
        move.l  #0x2aed6,(%a4)
        rts
at_02AED6:                                      | message_tail_step_3
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AEE8:
        move.w  #0x70ee,%d3                     | text $02BD09 at $70EE
        lea     0x2bd09-0x2aeee(%pc),%a0
        nop
        jsr     0x28aee-0x2aef4(%pc)            | print_text_record
at_02AEF6:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2af10,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AF0E:
        rts
at_02AF10:                                      | message_tail_step_4
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AF22:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2af3c,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AF3A:
        rts
at_02AF3C:                                      | message_tail_step_5
        move.w  #0x27,%d1                       | blank 40 columns by 12 rows from row 14
        move.w  #0xb,%d2
        move.w  #0x700e,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02AF4E:
        move.l  #0x2af56,(%a4)
        rts
at_02AF56:                                      | message_tail_step_6
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AF68:
        move.w  #0x70ee,%d3                     | text $02BD44 at $70EE
        lea     0x2bd44-0x2af6e(%pc),%a0
        nop
        jsr     0x28aee-0x2af74(%pc)            | print_text_record
at_02AF76:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2af90,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AF8E:
        rts
at_02AF90:                                      | message_tail_step_7
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AFA2:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2afbc,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AFBA:
        rts
at_02AFBC:                                      | message_tail_step_8
        move.w  #0x27,%d1                       | blank 40 columns by 12 rows from row 14
        move.w  #0xb,%d2
        move.w  #0x700e,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_02AFCE:
        move.w  #0x8,%d0                        | palette 0x8: sequence 5 to 0xf
        move.w  #0xf,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AFE0:
        move.l  #0x2afe8,(%a4)
        rts
at_02AFE8:                                      | message_tail_step_9
        move.w  #0xb,%d0                        | palette 0xb: sequence 5 to 0xb
        move.w  #0xb,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AFFA:
        move.w  #0x722e,%d3                     | text $02BD63 at $722E
        lea     0x2bd63-0x2b000(%pc),%a0
at_02B002:                                      | the instruction before the call
        nop
        jsr     0x28aee-0x2b006(%pc)            | print_text_record
at_02B008:
        move.w  #0x70f2,%d3                     | text $02BD69 at $70F2
        lea     0x2bd69-0x2b00e(%pc),%a0
        nop
        jsr     0x28aee-0x2b014(%pc)            | print_text_record
at_02B016:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b030,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B02E:
        rts
at_02B030:                                      | message_tail_step_10
        jsr     0x2b566-0x2b032(%pc)            | pair_sequence_0E
at_02B034:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b04e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B04C:
        rts
at_02B04E:                                      | message_tail_step_11
        move.w  #0x8,%d0                        | palette 8: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
at_02B05A:                                      | the call
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B060:
        move.w  #0xb,%d0                        | palette 0xb: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B072:
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02B084:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2b09e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02B09C:
        rts
at_02B09E:                                      | message_tail_step_12
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        jsr     0xe164.l                        | reset_raster_effects
at_02B0AA:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02B0B8:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
|@ words 02AE90 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8
|@ words 02AEAE 223C 0002 AEBC 4EB9 0000 12E8 4E75 323C 0027 343C 0007 363C 700E 4EB9 0000 1A00
|@ words 02AECE 28BC 0002 AED6 4E75 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE 363C 70EE
|@ words 02AEEC 41FA 0E1B 4E71 4EBA DBFA 397C 0078 0016 203C 0002 8AD8 223C 0002 AF10 4EB9 0000 12E8
|@ words 02AF0E 4E75 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8
|@ words 02AF2E 223C 0002 AF3C 4EB9 0000 12E8 4E75 323C 0027 343C 000B 363C 700E 4EB9 0000 1A00
|@ words 02AF4E 28BC 0002 AF56 4E75 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE 363C 70EE
|@ words 02AF6C 41FA 0DD6 4E71 4EBA DB7A 397C 0078 0016 203C 0002 8AD8 223C 0002 AF90 4EB9 0000 12E8
|@ words 02AF8E 4E75 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8
|@ words 02AFAE 223C 0002 AFBC 4EB9 0000 12E8 4E75 323C 0027 343C 000B 363C 700E 4EB9 0000 1A00
|@ words 02AFCE 303C 0008 343C 000F 323C 0005 4EB9 0007 2EBE 28BC 0002 AFE8 4E75 303C 000B
|@ words 02AFEC 343C 000B 323C 0005 4EB9 0007 2EBE 363C 722E 41FA 0D63 4E71 4EBA DAE8 363C 70F2
|@ words 02B00C 41FA 0D5B 4E71 4EBA DADA 397C 0078 0016 203C 0002 8AD8 223C 0002 B030 4EB9 0000 12E8
|@ words 02B02E 4E75 4EBA 0534 397C 0019 0016 203C 0002 8AD8 223C 0002 B04E 4EB9 0000 12E8
|@ words 02B04C 4E75 303C 0008 343C 000E 323C 0005 4EB9 0007 2EBE 303C 000B 343C 000E 323C 0005
|@ words 02B06C 4EB9 0007 2EBE 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016
|@ words 02B08A 203C 0002 8AD8 223C 0002 B09E 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 4EB9 0000 E164
|@ words 02B0AA 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ inside 02AE9A 02AE98
|@ decode 02AE9A "ORI.B #$B9,D5"
|@ decode 02AE9E "ORI.B #$BE,D7"
|@ inside 02B000 02AFFE
|@ decode 02B000 "BCHG D6,-(A3)"
|@ decode 02B002 "NOP"
|@ inside 02B058 02B056
|@ decode 02B058 "ORI.B #$B9,D5"
|@ decode 02B05C "ORI.B #$BE,D7"
|@ chosen 02AE90 10 : the stated steps in the forms of the other screens: word loads in the stated order, the texts' PC-relative LEAs with the NOP of a forward reference and JSR d16(PC) calls, immediate stores
|@ chosen 02AEA2 18 : as above
|@ chosen 02AEBC 12 : as above
|@ chosen 02AECE 20 : as above
|@ chosen 02AEE8 32 : as above
|@ chosen 02AF10 12 : as above
|@ chosen 02AF22 18 : as above
|@ chosen 02AF3C 12 : as above
|@ chosen 02AF4E 20 : as above
|@ chosen 02AF68 32 : as above
|@ chosen 02AF90 12 : as above
|@ chosen 02AFA2 18 : as above
|@ chosen 02AFBC 12 : as above
|@ chosen 02AFCE 12 : as above
|@ chosen 02AFE0 20 : as above
|@ chosen 02AFFA 6 : as above
|@ chosen 02B008 32 : as above
|@ chosen 02B034 18 : as above
|@ chosen 02B04E 10 : as above
|@ chosen 02B060 12 : as above
|@ chosen 02B072 12 : as above
|@ chosen 02B084 18 : as above
|@ chosen 02B09E 6 : as above
|@ chosen 02B0AA 8 : as above
|@ chosen 02B0B8 6 : as above
|@ chosen 02B002 2 : the no-effect instruction before the call as NOP
