| The first pages of the message sequence that mode_22_step_10 starts (A4 = the sequence task,
| A5 = $108000): palettes 9 and 10 prepared with sequence 0, a one-frame wait, a first page (one
| text under palette 9) and a second (two texts under palette 10), each held 120 passes; then on
| to message_tail_step_1 ($02AE90). Palette calls load key, ROM palette and sequence (D0, D2,
| D1); texts load D3 and the record (a PC-relative LEA) and call the printer with an absolute JSR.
| Services: start_palette_sequence $072EBE, task_wait_frames $0012FC, print_text_record $028AEE,
| set_task_handler $0012E8.

        .section .at_02ADCA,"ax"
at_02ADCA:                                      | message_head_step_1
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ADDC:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
at_02ADE0:
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02ADEE:
        move.w  #0x1,%d0                        | one frame
at_02ADF2:                                      | the continuation's load
        lea     0x2ae00.l,%a0
        jsr     0x12fc.l                        | task_wait_frames
at_02ADFE:
        rts
at_02AE00:                                      | message_head_step_2
        move.l  #0x2ae08,(%a4)
at_02AE06:
        rts
at_02AE08:                                      | message_head_step_3
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AE20:
        move.w  #0x70ca,%d3                     | text $02BCE1 at $70CA
        lea     0x2bce1-0x2ae26(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AE2E:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2ae48,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AE46:
        rts
at_02AE48:                                      | message_head_step_4
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02AE5A:
        move.w  #0x718e,%d3                     | text $02BCF2 at $718E
        lea     0x2bcf2-0x2ae60(%pc),%a0
at_02AE62:                                      | the call alone
        jsr     0x28aee.l                       | print_text_record
at_02AE68:
        move.w  #0x7172,%d3                     | text $02BCFD at $7172
        lea     0x2bcfd-0x2ae6e(%pc),%a0
        jsr     0x28aee.l                       | print_text_record
at_02AE76:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2ae90,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02AE8E:
        rts
|@ words 02ADCA 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0000
|@ words 02ADE8 4EB9 0007 2EBE 303C 0001 41F9 0002 AE00 4EB9 0000 12FC 4E75 28BC 0002 AE08
|@ words 02AE06 4E75 1B7C 0007 C1D9 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 363C 70CA
|@ words 02AE24 41FA 0EBB 4EB9 0002 8AEE 397C 0078 0016 203C 0002 8AD8 223C 0002 AE48 4EB9 0000 12E8
|@ words 02AE46 4E75 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE 363C 718E 41FA 0E92 4EB9 0002 8AEE
|@ words 02AE68 363C 7172 41FA 0E8F 4EB9 0002 8AEE 397C 0078 0016 203C 0002 8AD8 223C 0002 AE90
|@ words 02AE88 4EB9 0000 12E8 4E75
|@ inside 02AE30 02AE2E
|@ decode 02AE30 "ORI.W #$16,$203C.W"
|@ decode 02AE36 "ORI.B #$D8,D2"
|@ chosen 02ADCA 12 : the stated steps in the forms of the other screens: word loads in the stated order, the wait's continuation as an absolute long LEA, the texts' PC-relative LEAs, immediate stores
|@ chosen 02ADDC 12 : as above
|@ chosen 02ADEE 10 : as above
|@ chosen 02AE00 6 : as above
|@ chosen 02AE08 18 : as above
|@ chosen 02AE20 8 : as above
|@ chosen 02AE2E 2 : as above
|@ chosen 02AE3A 6 : as above
|@ chosen 02AE48 12 : as above
|@ chosen 02AE68 8 : as above
|@ chosen 02AE76 18 : as above
|@ chosen 02AE28 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
|@ chosen 02AE70 6 : the printer called with an absolute JSR after the PC-relative LEA of the record (an absolute LEA and a 4-byte call would be as long)
