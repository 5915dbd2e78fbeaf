| Page 13 of the paged screen on the routes 3 and $FE (A4 = the sequence task, A5 = $108000):
| page 12 slides out (a skip flag then ends the sequence at once), page 13 is loaded (page_offset
| 52) and slides in with one fade object, its second texts are shown and held, it slides out with
| page_phase $4567 at the end, and page 14 follows on the routes 3 and $FE without a skip flag;
| otherwise paged_sequence_end ($029F2E). Palette pairs load key, ROM palette and sequence (D0,
| D2, D1); countdown waits set_task_handler with countdown_handler $028AD8.
| Services: load_page_block $0295CC, print_page_texts_b $029866, start_palette_sequence $072EBE,
| create_task $00126E, set_task_handler $0012E8; task: page fade object $02A194.

        .section .at_029C34,"ax"
at_029C34:                                      | route_page_12_slide_out
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x2345,134(%a4)                | page_phase: sliding out
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29c4e,(%a4)                  | and its test in this pass
at_029C4E:                                      | route_page_12_slide_out_wait
        tst.w   -0x75e0(%a5)                    | scroll_x's integer word down to 0?
        bgt.w   at_029C64                       | not yet (signed)
        tst.w   250(%a4)                        | skip_flag
        .word   0x6600, 0x29f2e-0x29c5c         | bne.w paged_sequence_end
        move.l  #0x29c66,(%a4)
at_029C64:
        rts
at_029C66:                                      | page_13_load
        addq.w  #4,128(%a4)                     | page_offset: page 13
        addq.w  #1,130(%a4)                     | page_count
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        .word   0x6100, (0x295cc-0x29c74)&0xffff| bsr.w load_page_block
at_029C76:
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x29c8a,(%a4)
        rts
at_029C8A:                                      | page_13_slide_in
        move.w  #0x1234,134(%a4)                | page_phase: sliding in
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29c9e,(%a4)                  | and its test in this pass
at_029C9E:                                      | page_13_slide_in_wait
        cmpi.w  #320,-0x75e0(%a5)               | scroll_x's integer word down to 320?
        bgt.w   at_029CCC                       | not yet (signed)
        clr.l   -0x75d0(%a5)                    | scroll_x_step; the phase stays
        move.l  #0x1400000,-0x75e0(%a5)         | scroll_x := 320.0
        lea     0x2a194.l,%a6                   | task $02A194
        move.w  #0x9102,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_029CC6:
        move.l  #0x29cce,(%a4)
at_029CCC:
        rts
at_029CCE:                                      | page_13_texts_b
        move.w  #0x9,%d0                        | palette 9: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029CE0:
        move.w  #0xa,%d0                        | palette 0xa: sequence 0 to 0xe
        move.w  #0xe,%d2
        move.w  #0x0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029CF2:
        .word   0x6100, (0x29866-0x29cf4)&0xffff| bsr.w print_page_texts_b
at_029CF6:
        move.l  #0x29cfe,(%a4)
        rts
at_029CFE:                                      | page_13_hold
        move.w  #0x9,%d0                        | palette 9: sequence 5 to 0x9
        move.w  #0x9,%d2
at_029D06:                                      | the D1 load
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029D10:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xa
        move.w  #0xa,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029D22:
        move.w  #120,22(%a4)                    | countdown 120
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29d3c,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029D3A:
        rts
at_029D3C:                                      | page_13_tail
        move.w  #0x9,%d0                        | palette 9: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029D4E:
        move.w  #0xa,%d0                        | palette 0xa: sequence 5 to 0xe
        move.w  #0xe,%d2
        move.w  #0x5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_029D60:
        move.w  #25,22(%a4)                     | countdown 25
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x29d7a,%d1
        jsr     0x12e8.l                        | set_task_handler
at_029D78:
        rts
at_029D7A:                                      | page_13_slide_out
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.w  #0x2345,134(%a4)                | page_phase: sliding out
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29d94,(%a4)                  | and its test in this pass
at_029D94:                                      | page_13_slide_out_wait
        tst.w   -0x75e0(%a5)                    | scroll_x's integer word down to 0?
        bgt.w   at_029DD8                       | not yet (signed)
        move.w  #0x4567,134(%a4)                | page_phase: the last slider page done
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        clr.l   -0x75e0(%a5)                    | scroll_x := 0
        move.b  #0x7,-0x3e27(%a5)               | screen_state
        move.l  #0x29f2e,(%a4)                  | paged_sequence_end, unless page 14 follows
        cmpi.b  #3,-0x2955(%a5)                 | flow_route 3
        beq.w   at_029DCA
        cmpi.b  #0xfe,-0x2955(%a5)              | or $FE
        bne.w   at_029DD8
at_029DCA:
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_029DD8
        move.l  #0x29dda,(%a4)                  | page_14_load
at_029DD8:
        rts
|@ words 029C34 1B7C 0007 C1D9 397C 2345 0086 2B7C FFF0 0000 8A30 28BC 0002 9C4E 4A6D 8A20
|@ words 029C52 6E00 0010 4A6C 00FA 6600 02D2 28BC 0002 9C66 4E75 586C 0080 526C 0082 42AD 8A30
|@ words 029C72 6100 F958 1B6D D1E2 D1E3 002D 0080 D1E2 28BC 0002 9C8A 4E75 397C 1234 0086
|@ words 029C90 2B7C FFF0 0000 8A30 28BC 0002 9C9E 0C6D 0140 8A20 6E00 0026 42AD 8A30 2B7C 0140 0000 8A20
|@ words 029CB4 4DF9 0002 A194 3E3C 9102 2C0C 4EB9 0000 126E 28BC 0002 9CCE 4E75 303C 0009
|@ words 029CD2 343C 000E 323C 0000 4EB9 0007 2EBE 303C 000A 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 029CF2 6100 FB72 28BC 0002 9CFE 4E75 303C 0009 343C 0009 323C 0005 4EB9 0007 2EBE
|@ words 029D10 303C 000A 343C 000A 323C 0005 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8
|@ words 029D2E 223C 0002 9D3C 4EB9 0000 12E8 4E75 303C 0009 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 029D4E 303C 000A 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8
|@ words 029D6C 223C 0002 9D7A 4EB9 0000 12E8 4E75 1B7C 0007 C1D9 397C 2345 0086 2B7C FFF0 0000 8A30
|@ words 029D8E 28BC 0002 9D94 4A6D 8A20 6E00 003E 397C 4567 0086 42AD 8A30 42AD 8A20 1B7C 0007 C1D9
|@ words 029DB0 28BC 0002 9F2E 0C2D 0003 D6AB 6700 000C 0C2D 00FE D6AB 6600 0010 4A6C 00FA
|@ words 029DCE 6600 0008 28BC 0002 9DDA 4E75
|@ decode 029C5A "BNE.W $029F2E"
|@ chosen 029C34 62 : the stated steps in the forms of the page steps: immediate and A5-relative stores, signed bounds as CMPI.W or TST.W with a word branch to the step's RTS, ADDQ.W and CLR, the byte latch, the fade object's absolute long LEA, word loads in the stated order, the route and skip tests as CMPI.B and TST.W with word branches
|@ chosen 029C76 74 : as above
|@ chosen 029CC6 20 : as above
|@ chosen 029CE0 12 : as above
|@ chosen 029CF6 20 : as above
|@ chosen 029D10 12 : as above
|@ chosen 029D22 18 : as above
|@ chosen 029D3C 12 : as above
|@ chosen 029D4E 12 : as above
|@ chosen 029D60 18 : as above
|@ chosen 029D78 98 : as above
|@ chosen 029C72 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 029CF2 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
