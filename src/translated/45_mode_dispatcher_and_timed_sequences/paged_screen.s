| The paged screen of the mode-22 sequence (A4 = the sequence task, A5 = $108000): its set-up and
| the steps that show one page. The set-up: screen state 7, page 1 (page_offset +128 := 4, the
| page count +130 and text offset +132 cleared), the slots $EE and $F0, page_block_buffer filled
| with $00FF0000, palette set 40 and four palette copies, and the page slider task. Per page:
| load_page_block (scroll_x at 640.0), the display-slot latch, page_phase (+134) $1234 and
| scroll_x_step -16.0 until scroll_x's integer word is at or below 320 (signed), then phase 0,
| the scroll stopped at 320.0 and the two page fade objects; the first texts under palettes 9
| and 10 held 120 passes, the second texts the same; then the page slides out (page_slide_out
| $02997E). Palette calls load key, ROM palette and sequence (D0, D2, D1); palette copies D7, D6,
| D5; countdown waits set_task_handler with countdown_handler $028AD8.
| Services: claim_palette_slot $072EFE, load_palette_set $00FB44, queue_palette_copy $009A72,
| create_task $00126E, load_page_block $0295CC, print_page_texts_a $029814, print_page_texts_b
| $029866, start_palette_sequence $072EBE, set_task_handler $0012E8; tasks: page slider $029F42,
| page fade objects $02A0E8 and $02A194.

        .section .at_029510,"ax"
at_029510:                                      | paged_screen_step_1
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #4,128(%a4)                     | page_offset: page 1
        clr.w   130(%a4)                        | page_count
        clr.w   132(%a4)                        | page_text_offset
        move.w  #0xee,%d1                       | claim 0xee with 238
        move.w  #0xee,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_029532:
        move.w  #0xf0,%d1                       | claim 0xf0 with 240
        move.w  #0xf0,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_029540:
        lea     148(%a5),%a0                    | page_block_buffer
        move.w  #0x1df,%d0                      | 480 longs
at_029548:
        move.l  #0xff0000,(%a0)+
        dbf     %d0,at_029548
        move.w  #40,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_02955E:
        move.w  #0x90,%d7                       | copy 64 palettes from $0A80 to $90
        move.w  #0xa80,%d6
        move.w  #0x40,%d5
        jsr     0x9a72.l                        | queue_palette_copy
at_029570:
        move.w  #0xc4,%d7                       | copy 2 palettes from $0C67 to $C4
        move.w  #0xc67,%d6
        move.w  #0x2,%d5
        jsr     0x9a72.l                        | queue_palette_copy
at_029582:
        move.w  #0xc8,%d7                       | copy 2 palettes from $0CBD to $C8
        move.w  #0xcbd,%d6
        move.w  #0x2,%d5
        jsr     0x9a72.l                        | queue_palette_copy
at_029594:
        move.w  #0xca,%d7                       | copy 2 palettes from $0AB8 to $CA
        move.w  #0xab8,%d6
        move.w  #0x2,%d5
        jsr     0x9a72.l                        | queue_palette_copy
at_0295A6:
        lea     0x29f42-0x295a8(%pc),%a6        | page slider task
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0295B8:
        move.l  #0x295c0,(%a4)
        rts
at_0295C0:                                      | paged_screen_step_2
        .word   0x6100, (0x295cc-0x295c2)&0xffff| bsr.w load_page_block
at_0295C4:
        move.l  #0x29648,(%a4)
        rts
|@ words 029510 1B7C 0007 C1D9 397C 0004 0080 426C 0082 426C 0084 323C 00EE 343C 00EE 4EB9 0007 2EFE
|@ words 029532 323C 00F0 343C 00F0 4EB9 0007 2EFE 41ED 0094 303C 01DF 20FC 00FF 0000 51C8 FFF8
|@ words 029552 3B7C 0028 D698 4EB9 0000 FB44 3E3C 0090 3C3C 0A80 3A3C 0040 4EB9 0000 9A72
|@ words 029570 3E3C 00C4 3C3C 0C67 3A3C 0002 4EB9 0000 9A72 3E3C 00C8 3C3C 0CBD 3A3C 0002
|@ words 02958E 4EB9 0000 9A72 3E3C 00CA 3C3C 0AB8 3A3C 0002 4EB9 0000 9A72 4DFA 099A 4E71
|@ words 0295AC 3E3C 9010 2C0C 4EB9 0000 126E 28BC 0002 95C0 4E75 6100 000A 28BC 0002 9648
|@ words 0295CA 4E75
|@ chosen 029510 28 : the stated operations in the game's forms: word loads in the stated order, immediate and A5-relative stores, CLR.W of the words, the fill as MOVE.L with postincrement closed by DBF, the slider's address as a PC-relative LEA with the NOP of a forward reference
|@ chosen 029532 8 : as above
|@ chosen 029540 24 : as above
|@ chosen 02955E 12 : as above
|@ chosen 029570 12 : as above
|@ chosen 029582 12 : as above
|@ chosen 029594 12 : as above
|@ chosen 0295A6 12 : as above
|@ chosen 0295B8 8 : as above
|@ chosen 0295C4 8 : as above

        .section .at_029648,"ax"
at_029648:                                      | paged_screen_step_3
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x2965c,(%a4)
        rts
at_02965C:                                      | paged_screen_step_4
        move.w  #0x1234,134(%a4)                | page_phase: sliding in
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29670,(%a4)                  | and its test in this pass
at_029670:                                      | paged_screen_step_5
        cmpi.w  #320,-0x75e0(%a5)               | scroll_x's integer word down to 320?
        bgt.w   at_0296B4                       | not yet (signed)
        clr.w   134(%a4)                        | page_phase: no slide
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        move.l  #0x1400000,-0x75e0(%a5)         | scroll_x := 320.0
        lea     0x2a0e8.l,%a6                   | task $02A0E8
        move.w  #0x9101,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_02969C:
        lea     0x2a194.l,%a6                   | task $02A194
        move.w  #0x9102,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0296AE:
        move.l  #0x296b6,(%a4)
at_0296B4:
        rts
at_0296B6:                                      | paged_screen_step_6
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0296C8:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0296DA:
        .word   0x6100, (0x29814-0x296dc)&0xffff| bsr.w print_page_texts_a
at_0296DE:
        move.l  #0x296e6,(%a4)
        rts
at_0296E6:                                      | paged_screen_step_7
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0296F8:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02970A:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29724,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029722:
        rts
at_029724:                                      | paged_screen_step_8
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029736:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029748:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29762,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029760:
        rts
at_029762:                                      | paged_screen_step_9
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02977A:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_02978C:
        .word   0x6100, (0x29866-0x2978e)&0xffff| bsr.w print_page_texts_b
at_029790:
        move.l  #0x29798,(%a4)
        rts
at_029798:                                      | paged_screen_step_10
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0297AA:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0297BC:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x297d6,%d1
        jsr     0x12e8.l                        | set_task_handler
at_0297D4:
        rts
at_0297D6:                                      | paged_screen_step_11
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0297E8:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_0297FA:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2997e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029812:
        rts
|@ words 029648 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 965C 4E75 397C 1234 0086 2B7C FFF0 0000 8A30
|@ words 02966A 28BC 0002 9670 0C6D 0140 8A20 6E00 003C 426C 0086 42AD 8A30 2B7C 0140 0000 8A20
|@ words 02968A 4DF9 0002 A0E8 3E3C 9101 2C0C 4EB9 0000 126E 4DF9 0002 A194 3E3C 9102 2C0C
|@ words 0296A8 4EB9 0000 126E 28BC 0002 96B6 4E75 303C 0009 343C 000F 323C 0000 4EB9 0007 2EBE
|@ words 0296C8 303C 000A 343C 000F 323C 0000 4EB9 0007 2EBE 6100 0138 28BC 0002 96E6 4E75
|@ words 0296E6 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005
|@ words 029704 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8 223C 0002 9724 4EB9 0000 12E8
|@ words 029722 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005
|@ words 029742 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8 223C 0002 9762 4EB9 0000 12E8
|@ words 029760 4E75 1B7C 0007 C1D9 303C 0009 343C 000F 323C 0000 4EB9 0007 2EBE 303C 000A
|@ words 02977E 343C 000F 323C 0000 4EB9 0007 2EBE 6100 00D8 28BC 0002 9798 4E75 303C 0009
|@ words 02979C 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE
|@ words 0297BC 397C 0078 0016 203C 0002 8AD8 223C 0002 97D6 4EB9 0000 12E8 4E75 303C 0009
|@ words 0297DA 343C 000E 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 0297FA 397C 0019 0016 203C 0002 8AD8 223C 0002 997E 4EB9 0000 12E8 4E75
|@ inside 029720 02971C
|@ decode 029720 "MOVE.B $4E75(A0),(A1)+"
|@ chosen 029648 78 : the stated operations in the game's forms: immediate and A5-relative stores, the signed test as CMPI.W and a word branch to the shared RTS, CLR of the words and the speed, absolute long LEAs of the fade objects, word loads in the stated order
|@ chosen 02969C 12 : as above
|@ chosen 0296AE 20 : as above
|@ chosen 0296C8 12 : as above
|@ chosen 0296DE 20 : as above
|@ chosen 0296F8 12 : as above
|@ chosen 02970A 18 : as above
|@ chosen 029724 12 : as above
|@ chosen 029736 12 : as above
|@ chosen 029748 18 : as above
|@ chosen 029762 18 : as above
|@ chosen 02977A 12 : as above
|@ chosen 029790 20 : as above
|@ chosen 0297AA 12 : as above
|@ chosen 0297BC 18 : as above
|@ chosen 0297D6 12 : as above
|@ chosen 0297E8 12 : as above
|@ chosen 0297FA 18 : as above
