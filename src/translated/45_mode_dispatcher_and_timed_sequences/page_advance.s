| The paged screen's slide-out, page advance and end (A4 = the sequence task, A5 = $108000).
| A slide-out publishes page_phase (+134) $2345 and sets scroll_x_step -16.0 until scroll_x's
| integer word is at or below 0 (signed), then stops the scroll at 0. The advance moves the text
| offset (+132) by 2, the page offset (+128) by 4 and the page count (+130) by 1; below page 12
| it loads the next page from the page steps ($0295C0) unless the skip flag (+250) asks for the
| end; at page 12 it ends when flow_route is $FF and otherwise loads page 12 and goes on to
| page_12_latch_mask ($0299FC). The end removes the priorities $9000-$9FFF (the page's objects)
| and installs the return step (+252).
| Services: load_page_block $0295CC, request_task_removal_by_priority $001362.

        .section .at_02997E,"ax"
at_02997E:                                      | page_slide_out
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x2345,134(%a4)                | page_phase: sliding out
        move.l  #0xfff00000,-0x75d0(%a5)        | scroll_x_step: -16.0 a frame
        move.l  #0x29998,(%a4)                  | and its test in this pass
at_029998:                                      | page_slide_out_wait
        tst.w   -0x75e0(%a5)                    | scroll_x's integer word down to 0?
        bgt.w   at_0299B2                       | not yet (signed)
        clr.w   134(%a4)                        | page_phase: no slide
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        clr.l   -0x75e0(%a5)                    | scroll_x := 0
        move.l  #0x299b4,(%a4)
at_0299B2:
        rts
at_0299B4:                                      | next_page
        addq.w  #2,132(%a4)                     | page_text_offset
at_0299B8:                                      | next_page_keep_text_offset
        addq.w  #4,128(%a4)                     | page_offset
        addq.w  #1,130(%a4)                     | page_count
        cmpi.w  #0x30,128(%a4)
        bge.w   at_0299E0                       | page 12 (signed)
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x295c0,(%a4)                  | the next page's steps
        tst.w   250(%a4)                        | skip_flag
        .word   0x6600, 0x29f2e-0x299dc         | bne.w paged_sequence_end
        rts
at_0299E0:
        cmpi.b  #0xff,-0x2955(%a5)              | flow_route $FF: no page 12
        .word   0x6700, 0x29f2e-0x299e8         | beq.w paged_sequence_end
        move.b  #7,-0x3e27(%a5)                 | screen_state
        .word   0x6100, (0x295cc-0x299f2)&0xffff | bsr.w load_page_block
at_0299F4:
        move.l  #0x299fc,(%a4)                  | page_12_latch_mask
        rts
|@ words 02997E 1B7C 0007 C1D9 397C 2345 0086 2B7C FFF0 0000 8A30 28BC 0002 9998
|@ words 029998 4A6D 8A20 6E00 0014 426C 0086 42AD 8A30 42AD 8A20 28BC 0002 99B4 4E75
|@ words 0299B4 546C 0084 586C 0080 526C 0082 0C6C 0030 0080 6C00 0018 1B7C 0007 C1D9 28BC 0002 95C0
|@ words 0299D6 4A6C 00FA 6600 0552 4E75 0C2D 00FF D6AB 6700 0546 1B7C 0007 C1D9 6100 FBDA
|@ words 0299F4 28BC 0002 99FC 4E75
|@ decode 0299DA "BNE.W $029F2E"
|@ decode 0299E6 "BEQ.W $029F2E"
|@ chosen 02997E 54 : immediate stores, the zero bound as TST.W with a word branch to the shared RTS, CLR of the words and longs
|@ chosen 0299B4 60 : ADDQ.W on the fields, the bound as CMPI.W, word branches, immediate stores, the skip test as TST.W, the route as CMPI.B on the A5-relative byte
|@ chosen 0299F4 6 : the immediate store of the next handler
|@ chosen 0299F0 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)

        .section .at_029F2E,"ax"
at_029F2E:                                      | paged_sequence_end
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_029F3C:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
|@ words 029F2E 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ chosen 029F2E 8 : the word loads
|@ chosen 029F3C 6 : the return step copied as one long move, and its return
