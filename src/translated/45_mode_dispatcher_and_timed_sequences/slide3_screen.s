| The scene-3 slide screen of the mode-22 sequence (A4 = the sequence task, A5 = $108000):
| scene set 3 with its six palette slots, the display-slot latch, screen state 7 and one object
| task showing action $157; the six scene palettes' sequence 6 counted out, a slide of scroll
| block +44 at -0.75 a frame down to -96.0, two texts under palette 11's sequences held 300
| passes, sequence 5 on the six scene palettes, the scroll and slots cleared, a last sequence on
| palette 11, then screen state $FB, the raster reset and the removal of priorities $9000-$9FFF;
| the return step (+252) follows. Countdown waits: countdown := n and set_task_handler with
| countdown_handler $028AD8 and the next step.
| Services: start_scene_set_3 $01D646, register_scene_fades_a $01D702,
| clear_scene_scroll_and_fade $01D7C8, create_task $00126E, start_palette_sequence $072EBE,
| print_text_record $028AEE, set_task_handler $0012E8, reset_raster_effects $00E164,
| request_task_removal_by_priority $001362, init_object_from_record $0121C0, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.
| Globals (from A5): screen_state $1041D9, screen_state_request $1041D8, display_slot_mask
| $1051E2, display_slot_mask_latched $1051E3, scroll_block +44 $100A2C, +56 $100A38.

        .section .at_028E60,"ax"
at_028E60:                                      | slide3_screen_step_1
        jsr     0x1d646.l                       | start_scene_set_3
at_028E66:
        move.l  #0x28e6e,(%a4)
        rts
at_028E6E:                                      | slide3_screen_step_2
        move.b  -0x2e1e(%a5),%d0                | display_slot_mask
        andi.w  #3,%d0
        andi.b  #0x80,-0x2e1d(%a5)              | display_slot_mask_latched: its bit 7
        or.b    %d0,-0x2e1d(%a5)                | and slots 0 and 1
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.l  #0x28e8e,(%a4)
        rts
at_028E8E:                                      | slide3_screen_step_3
        move.b  #7,-0x3e27(%a5)                 | screen_state
        lea     0x29032-0x28e96(%pc),%a6        | slide3_object_start
        nop
        move.w  #0x9010,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_028EA6:
        jsr     0x1d702.l                       | register_scene_fades_a: countdown 15
at_028EAC:
        move.l  #0x28eb2,(%a4)                  | and its first decrement in this pass
at_028EB2:                                      | slide3_screen_step_4
        subq.w  #1,22(%a4)
        bcs.s   at_028EBC                       | it was 0
        rts
        nop                                     | skipped by the branch
at_028EBC:
        move.l  #0x28ec4,(%a4)
        rts
at_028EC4:                                      | slide3_screen_step_5
        move.l  #0xffff4000,-0x75c8(%a5)        | scroll_block +56: -0.75 a frame
        move.l  #0x28ed2,(%a4)                  | and its test in this pass
at_028ED2:                                      | slide3_screen_step_6
        cmpi.l  #0xffa00000,-0x75d4(%a5)        | scroll_block +44 down to -96.0?
        bgt.w   at_028EF0                       | not yet (signed)
        clr.l   -0x75c8(%a5)                    | stop
        move.l  #0xffa00000,-0x75d4(%a5)        | exactly there
        move.l  #0x28ef2,(%a4)
at_028EF0:
        rts
at_028EF2:                                      | slide3_screen_step_7
        move.w  #0xb,%d0
        move.w  #14,%d2
        move.w  #0,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028F04:
        move.w  #0x70ca,%d3
        lea     0x2b5c4.l,%a0
        .word   0x6100, (0x28aee-0x28f10)&0xffff | bsr.w print_text_record
at_028F12:
        move.w  #0x7153,%d3
at_028F16:
        lea     0x2b5cf.l,%a0
        .word   0x6100, (0x28aee-0x28f1e)&0xffff | bsr.w print_text_record
at_028F20:
        move.l  #0x28f28,(%a4)
        rts
at_028F28:                                      | slide3_screen_step_8
        move.w  #0xb,%d0
        move.w  #11,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028F3A:
        move.w  #300,22(%a4)                    | countdown
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x28f54,%d1
        jsr     0x12e8.l                        | set_task_handler
at_028F52:
        rts
at_028F54:                                      | slide3_screen_step_9
        move.w  #0xb7,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028F66:
        move.w  #0xb8,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028F78:
        move.w  #0xab,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028F8A:
        move.w  #0xac,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028F9C:
        move.w  #0xad,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028FAE:
        move.w  #0xae,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028FC0:
        move.w  #120,22(%a4)                    | countdown
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x28fda,%d1
        jsr     0x12e8.l                        | set_task_handler
at_028FD8:
        rts
at_028FDA:                                      | slide3_screen_step_10
        jsr     0x1d7c8.l                       | clear_scene_scroll_and_fade
at_028FE0:
        move.w  #0xb,%d0
        move.w  #14,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_028FF2:
        move.w  #25,22(%a4)                    | countdown
        move.l  #0x28ad8,%d0                    | countdown_handler
        move.l  #0x2900c,%d1
        jsr     0x12e8.l                        | set_task_handler
at_02900A:
        rts
at_02900C:                                      | slide3_screen_step_11
        move.b  #0xfb,-0x3e27(%a5)              | screen_state: clear the text layer
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        jsr     0xe164.l                        | reset_raster_effects
at_02901E:
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_02902C:
        move.l  252(%a4),(%a4)                  | the return step on the next pass
        rts
at_029032:                                      | slide3_object_start
        lea     0x29060-0x29034(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_02903C:
        move.l  #0x29042,(%a4)                  | and its code at once
at_029042:                                      | slide3_object_show
        move.w  #0x157,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action, every pass
at_029052:
        jsr     0xe9f8.l                        | update_object
at_029058:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02905E:
        rts
|@ words 028E60 4EB9 0001 D646 28BC 0002 8E6E 4E75
|@ words 028E6E 102D D1E2 0240 0003 022D 0080 D1E3 812D D1E3 002D 0080 D1E2 28BC 0002 8E8E 4E75
|@ words 028E8E 1B7C 0007 C1D9 4DFA 019C 4E71 3E3C 9010 2C0C 4EB9 0000 126E 4EB9 0001 D702 28BC 0002 8EB2
|@ words 028EB2 536C 0016 6504 4E75 4E71 28BC 0002 8EC4 4E75
|@ words 028EC4 2B7C FFFF 4000 8A38 28BC 0002 8ED2
|@ words 028ED2 0CAD FFA0 0000 8A2C 6E00 0014 42AD 8A38 2B7C FFA0 0000 8A2C 28BC 0002 8EF2 4E75
|@ words 028EF2 303C 000B 343C 000E 323C 0000 4EB9 0007 2EBE
|@ words 028F04 363C 70CA 41F9 0002 B5C4 6100 FBDE 363C 7153 41F9 0002 B5CF 6100 FBD0 28BC 0002 8F28 4E75
|@ words 028F28 303C 000B 343C 000B 323C 0005 4EB9 0007 2EBE 397C 012C 0016 203C 0002 8AD8 223C 0002 8F54 4EB9 0000 12E8 4E75
|@ words 028F54 303C 00B7 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00B8 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00AB 343C 000E 323C 0005 4EB9 0007 2EBE
|@ words 028F8A 303C 00AC 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00AD 343C 000E 323C 0005 4EB9 0007 2EBE 303C 00AE 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0078 0016 203C 0002 8AD8 223C 0002 8FDA 4EB9 0000 12E8 4E75
|@ words 028FDA 4EB9 0001 D7C8 303C 000B 343C 000E 323C 0005 4EB9 0007 2EBE 397C 0019 0016 203C 0002 8AD8 223C 0002 900C 4EB9 0000 12E8 4E75
|@ words 02900C 1B7C 00FB C1D9 1B7C 00FF C1D8 4EB9 0000 E164 303C 9000 323C 9FFF 4EB9 0000 1362 28AC 00FC 4E75
|@ words 029032 41FA 002C 4EB9 0001 21C0 28BC 0002 9042 303C 0157 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 028F06 028F04
|@ decode 028F06 "MOVEQ #-54,D0"
|@ inside 029006 029004
|@ decode 029006 "ORI.B #$E8,D0"
|@ inside 029020 02901E
|@ decode 029020 "SUB.B D0,D0"
|@ chosen 028E66 6 : the next handler as an immediate store
|@ chosen 028E6E 32 : the latch in A5-relative byte forms (MOVE.B, ANDI.W, ANDI.B, OR.B, ORI.B), the immediate store of the next handler
|@ chosen 028E8E 24 : the state as an immediate byte store, the handler address as a PC-relative LEA with the NOP of a forward reference, the word and long loads, the long call
|@ chosen 028EAC 38 : immediate stores, the decrement's borrow as a branch over an RTS and a skipped NOP, the speed as an immediate long store
|@ chosen 028ED2 32 : the signed test as CMPI.L and a word branch to the shared RTS, CLR.L and immediate stores
|@ chosen 028EF2 18 : word loads in the order key, ROM palette, sequence (D1 := 0 as MOVE.W #0) and the long call
|@ chosen 028F08 6 : the text address as an absolute long LEA
|@ chosen 028F12 10 : the address word load and the text as an absolute long LEA
|@ chosen 028F20 6 : the immediate store of the next handler
|@ chosen 028F28 42 : word loads and long calls, the countdown as an immediate word store and long loads of D0 and D1
|@ chosen 028F54 132 : as above
|@ chosen 028FE0 36 : as above, up to the call
|@ chosen 02900C 18 : immediate byte stores and the long call
|@ chosen 029022 16 : the word load, the long call, the return step copied as one long move
|@ chosen 029032 4 : the record address as a PC-relative LEA
|@ chosen 02903C 16 : the immediate store of the next handler, the action as a word load and BSET on the flags byte
|@ chosen 028F0E 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 028F1C 2 : the call as BSR.W (JSR d16(PC) is as long and as fast)
