| Page 12 of the paged screen (A4 = the sequence task, A5 = $108000): the latch, a slide-in to
| 320 with the two page fade objects, the first texts under palettes 9 and 10 held 120 passes,
| then by flow_route: 3 or $FE go on to page 13 (route_page_12_slide_out $029C34) after 25
| passes; every other route shows the second texts, holds them, slides the page out to 0 and
| ends through paged_sequence_end ($029F2E). Palette pairs load key, ROM palette and sequence
| (D0, D2, D1) for palette 9, then 10; countdown waits set_task_handler with countdown_handler
| $028AD8.
| Services: start_palette_sequence $072EBE, create_task $00126E, set_task_handler $0012E8,
| print_page_texts_a $029814, print_page_texts_b $029866; tasks: page fade objects $02A0E8 and
| $02A194.

        .section .at_0299FC,"ax"
at_0299FC:                                      | page_12_latch_mask
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x29a10,(%a4)
        rts
at_029A10:                                      | page_12_slide_in
        move.w  #0x1234,134(%a4)                | page_phase: sliding in
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29a24,(%a4)                  | and its test in this pass
at_029A24:                                      | page_12_slide_in_wait
        cmpi.w  #320,-0x75e0(%a5)               | scroll_x's integer word down to 320?
        bgt.w   at_029A68                       | not yet (signed)
        clr.w   134(%a4)                        | page_phase: no slide
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        move.l  #0x1400000,-0x75e0(%a5)         | scroll_x := 320.0
        lea     0x2a0e8.l,%a6                   | task $02A0E8
        move.w  #0x9101,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_029A50:
        lea     0x2a194.l,%a6                   | task $02A194
        move.w  #0x9102,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_029A62:
        move.l  #0x29a6a,(%a4)
at_029A68:
        rts
at_029A6A:                                      | page_12_texts_a
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029A7C:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xf
        move.w  #0xf,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029A8E:
        .word   0x6100, (0x29814-0x29a90)&0xffff| bsr.w print_page_texts_a
at_029A92:
        move.l  #0x29a9a,(%a4)
        rts
at_029A9A:                                      | page_12_hold_a
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029AAC:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029ABE:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29ad8,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029AD6:
        rts
at_029AD8:                                      | page_12_route_choice
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029AEA:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029AFC:
        move.w  #25,22(%a4)                     | countdown 25, whichever way
        cmpi.b  #3,-0x2955(%a5)                 | flow_route 3
        .word   0x6700, 0x29c20-0x29b0a         | beq.w: on to page 13
        cmpi.b  #0xfe,-0x2955(%a5)              | or $FE
        .word   0x6700, 0x29c20-0x29b14         | beq.w: on to page 13
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29b2a,%d1                    | page_12_texts_b
        jsr     0x12e8.l                        | set_task_handler
at_029B28:
        rts
at_029B2A:                                      | page_12_texts_b
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x9,%d0                        | palette 0x9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029B42:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029B54:
        .word   0x6100, (0x29866-0x29b56)&0xffff| bsr.w print_page_texts_b
at_029B58:
        move.l  #0x29b60,(%a4)
        rts
at_029B60:                                      | page_12_hold_b
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0x9
        move.w  #0x9,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029B72:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029B84:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29b9e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029B9C:
        rts
at_029B9E:                                      | page_12_tail_b
        move.w  #0x9,%d0                        | palette 0x9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029BB0:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029BC2:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29bdc,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029BDA:
        rts
at_029BDC:                                      | page_12_slide_out
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x2345,134(%a4)                | page_phase: sliding out
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29bf6,(%a4)                  | and its test in this pass
at_029BF6:                                      | page_12_slide_out_wait
        tst.w   -0x75e0(%a5)                    | scroll_x's integer word down to 0?
        bgt.w   at_029C10                       | not yet (signed)
        clr.w   134(%a4)                        | page_phase: no slide
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        clr.l   -0x75e0(%a5)                    | scroll_x := 0
        move.l  #0x29c12,(%a4)
at_029C10:
        rts
at_029C12:                                      | page_12_finish
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.l  #0x29f2e,(%a4)                  | paged_sequence_end
        rts
at_029C20:                                      | the route to page 13: C(25, route_page_12_slide_out)
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29c34,%d1                    | route_page_12_slide_out
        jsr     0x12e8.l                        | set_task_handler
at_029C32:
        rts
|@ words 0299FC 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 9A10 4E75 397C 1234 0086 2B7C FFF0 0000 8A30
|@ words 029A1E 28BC 0002 9A24 0C6D 0140 8A20 6E00 003C 426C 0086 42AD 8A30 2B7C 0140 0000 8A20
|@ words 029A3E 4DF9 0002 A0E8 3E3C 9101 2C0C 4EB9 0000 126E 4DF9 0002 A194 3E3C 9102 2C0C
|@ words 029A5C 4EB9 0000 126E 28BC 0002 9A6A 4E75 303C 0009 343C 000F 323C 0000 4EB9 0007 2EBE
|@ words 029A7C 303C 000A 343C 000F 323C 0000 4EB9 0007 2EBE 6100 FD84 28BC 0002 9A9A 4E75
|@ words 029A9A 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000A 323C 0005
|@ words 029AB8 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8 223C 0002 9AD8 4EB9 0000 12E8
|@ words 029AD6 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0005
|@ words 029AF6 4EB9 0007 2EBE 397C 0019 0016 0C2D 0003 D6AB 6700 0116 0C2D 00FE D6AB 6700 010C
|@ words 029B16 203C 0002 8AD8 223C 0002 9B2A 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 303C 0009
|@ words 029B34 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 029B54 6100 FD10 28BC 0002 9B60 4E75 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE
|@ words 029B72 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8
|@ words 029B90 223C 0002 9B9E 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 029BB0 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8
|@ words 029BCE 223C 0002 9BDC 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 397C 2345 0086 2B7C FFF0 0000 8A30
|@ words 029BF0 28BC 0002 9BF6 4A6D 8A20 6E00 0014 426C 0086 42AD 8A30 42AD 8A20 28BC 0002 9C12
|@ words 029C10 4E75 1B7C 0007 C1D9 28BC 0002 9F2E 4E75 203C 0002 8AD8 223C 0002 9C34 4EB9 0000 12E8
|@ words 029C32 4E75
|@ inside 029A06 029A02
|@ decode 029A06 "ADDA.L -(A2),A0"
|@ inside 029ABA 029AB8
|@ decode 029ABA "ORI.B #$BE,D7"
|@ inside 029BBA 029BB8
|@ decode 029BBA "ORI.B #$B9,D5"
|@ decode 029BBE "ORI.B #$BE,D7"
|@ inside 029C1A 029C18
|@ decode 029C1A "ORI.B #$2E,D2"
|@ decode 029B08 "BEQ.W $029C20"
|@ decode 029B12 "BEQ.W $029C20"
|@ chosen 0299FC 10 : the stated steps in the forms of the page steps: byte latch, immediate and A5-relative stores, signed bounds as CMPI.W or TST.W with a word branch to the step's RTS, CLR of words and longs, absolute long LEAs of the fade objects, word loads in the stated order, the route as two CMPI.B with word branches to the page-13 wait behind page_12_finish
|@ chosen 029A08 66 : as above
|@ chosen 029A50 12 : as above
|@ chosen 029A62 20 : as above
|@ chosen 029A7C 12 : as above
|@ chosen 029A92 20 : as above
|@ chosen 029AAC 12 : as above
|@ chosen 029ABE 18 : as above
|@ chosen 029AD8 12 : as above
|@ chosen 029AEA 12 : as above
|@ chosen 029AFC 38 : as above
|@ chosen 029B28 20 : as above
|@ chosen 029B42 12 : as above
|@ chosen 029B58 20 : as above
|@ chosen 029B72 12 : as above
|@ chosen 029B84 18 : as above
|@ chosen 029B9C 14 : as above
|@ chosen 029BB0 10 : as above
|@ chosen 029BC2 18 : as above
|@ chosen 029BDC 52 : as above
|@ chosen 029C12 8 : as above
|@ chosen 029C1E 14 : as above
|@ chosen 029A8E 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 029B54 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
