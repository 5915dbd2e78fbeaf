| Page 14 of the paged screen on the routes 3 and $FE (A4 = the sequence task, A5 = $108000):
| loaded (page_offset 56) and slid in without phase values or objects, two fixed texts under
| palettes 9 and 10 held 120 passes, slid out, then a countdown of 60 into paged_sequence_end
| ($029F2E). Palette pairs load key, ROM palette and sequence (D0, D2, D1).
| Services: load_page_block $0295CC, print_text_record $028AEE, start_palette_sequence $072EBE,
| set_task_handler $0012E8.

        .section .at_029DDA,"ax"
at_029DDA:                                      | page_14_load
        addq.w  #4,128(%a4)                     | page_offset: page 14
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        .word   0x6100, (0x295cc-0x29de4)&0xffff| bsr.w load_page_block
at_029DE6:
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x29dfa,(%a4)
        rts
at_029DFA:                                      | page_14_slide_in
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29e08,(%a4)                  | and its test in this pass
at_029E08:                                      | page_14_slide_in_wait
        cmpi.w  #320,-0x75e0(%a5)               | scroll_x's integer word down to 320?
        bgt.w   at_029E24                       | not yet (signed)
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        move.l  #0x1400000,-0x75e0(%a5)         | scroll_x := 320.0
        move.l  #0x29e26,(%a4)
at_029E24:
        rts
at_029E26:                                      | page_14_show
        move.w  #0x9,%d0                        | palette 9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029E38:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029E4A:
        move.l  #0x29e52,(%a4)
        rts
at_029E52:                                      | page_14_texts_hold
        move.w  #0x9,%d0                        | palette 9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029E64:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029E76:
        move.w  #0x704a,%d3                     | text $02BAA9 at $704A
        lea     0x2baa9.l,%a0
        .word   0x6100, (0x28aee-0x29e82)&0xffff| bsr.w print_text_record
at_029E84:
        move.w  #0x7110,%d3                     | text $02BAD0 at $7110
        lea     0x2bad0.l,%a0
        .word   0x6100, (0x28aee-0x29e90)&0xffff| bsr.w print_text_record
at_029E92:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29eac,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029EAA:
        rts
at_029EAC:                                      | page_14_tail
        move.w  #0x9,%d0                        | palette 9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029EBE:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029ED0:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29eea,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029EE8:
        rts
at_029EEA:                                      | page_14_slide_out
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29efe,(%a4)                  | and its test in this pass
at_029EFE:                                      | page_14_slide_out_wait
        tst.w   -0x75e0(%a5)                    | scroll_x's integer word down to 0?
        bgt.w   at_029F2C                       | not yet (signed)
at_029F06:                                      | the end actions
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        clr.l   -0x75e0(%a5)                    | scroll_x := 0
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #60,22(%a4)                     | countdown 60
        move.l  #0x28ad8,%d0                    | countdown_handler
at_029F20:
        move.l  #0x29f2e,%d1                    | paged_sequence_end
        jsr     0x12e8.l                        | set_task_handler
at_029F2C:
        rts
|@ words 029DDA 586C 0080 42AD 8A30 6100 F7E8 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 9DFA
|@ words 029DF8 4E75 2B7C FFF0 0000 8A30 28BC 0002 9E08 0C6D 0140 8A20 6E00 0014 42AD 8A30
|@ words 029E16 2B7C 0140 0000 8A20 28BC 0002 9E26 4E75 303C 0009 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 029E38 303C 000A 343C 000E 323C 0000 4EB9 0007 2EBE 28BC 0002 9E52 4E75 303C 0009
|@ words 029E56 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE
|@ words 029E76 363C 704A 41F9 0002 BAA9 6100 EC6C 363C 7110 41F9 0002 BAD0 6100 EC5E 397C 0078 0016
|@ words 029E98 203C 0002 8AD8 223C 0002 9EAC 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005
|@ words 029EB8 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016
|@ words 029ED6 203C 0002 8AD8 223C 0002 9EEA 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 2B7C FFF0 0000 8A30
|@ words 029EF8 28BC 0002 9EFE 4A6D 8A20 6E00 0028 42AD 8A30 42AD 8A20 1B7C 0007 C1D9 397C 003C 0016
|@ words 029F1A 203C 0002 8AD8 223C 0002 9F2E 4EB9 0000 12E8 4E75
|@ inside 029EFA 029EF8
|@ decode 029EFA "ORI.B #$FE,D2"
|@ inside 029F08 029F06
|@ decode 029F08 "OR.B -$53(A0,D4.W),D5"
|@ decode 029F0C "OR.B -(A0),D5"
|@ chosen 029DDA 8 : the stated steps in the forms of the page steps: ADDQ.W, CLR and immediate stores, the byte latch, signed bounds as CMPI.W or TST.W with a word branch to the step's RTS, word loads in the stated order, absolute long LEAs of the texts and BSR.W to the printer, the countdown as an immediate word store and long loads
|@ chosen 029DE6 76 : as above
|@ chosen 029E38 12 : as above
|@ chosen 029E4A 20 : as above
|@ chosen 029E64 12 : as above
|@ chosen 029E76 46 : as above
|@ chosen 029EAA 14 : as above
|@ chosen 029EBE 12 : as above
|@ chosen 029ED0 18 : as above
|@ chosen 029EE8 18 : as above
|@ chosen 029EFE 8 : as above
|@ chosen 029F0E 24 : as above
|@ chosen 029DE2 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
