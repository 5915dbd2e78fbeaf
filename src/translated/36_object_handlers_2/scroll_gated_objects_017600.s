| Two scroll-gated objects made by one spawner step. Both are seen only near the ends of the
| stage: at X 192.0 while the integer word of scroll_x is 200 or less, at X 896.0 from 424 (the
| one-handler type) or 488 (the three-handler type) on, and neither moved, animated nor drawn in
| between. The one-handler type keeps action $7D and rewrites its X in every shown frame; the
| three-handler type sets action $7E or $7F each time it appears on a side and goes back to its
| idle test in the first frame in which the scroll leaves that side's range.
| Calls: init_object_from_record $0121C0 (JSR through the PC, returning eight bytes after the
| constructor's start), set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_017600,"ax"
at_017600:                                      | scroll_gated_constructor_017600
        lea     0x17714-0x17602(%pc),%a0        | the init record both types share
at_017604:
        jsr     0x121c0-0x17606(%pc)            | init_object_from_record
at_017608:
        move.w  #0x7d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017618:
        move.l  #0x1761e,(%a4)                  | scroll_gated_handler_01761E, run at once
at_01761E:                                      | scroll_gated_handler_01761E
        cmpi.w  #200,-0x75e0(%a5)               | scroll_x integer word at the left end?
at_017624:
        .word   0x6f00, 0x000e                  | ble.w the left branch at $017634
at_017628:                                      | scroll_gated_right_test_017628
        cmpi.w  #424,-0x75e0(%a5)               | at the right end?
at_01762E:
        .word   0x6c00, 0x001a                  | bge.w the right branch at $01764A
        rts                                     | in between: nothing this frame
at_017634:
        move.l  #0x00c00000,32(%a4)             | X 192.0, whatever update_object moved
at_01763C:                                      | scroll_gated_left_update_01763C
        jsr     0xe9f8.l                        | update_object
at_017642:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017648:
        rts
at_01764A:
        move.l  #0x03800000,32(%a4)             | X 896.0
at_017652:
        jsr     0xe9f8.l                        | update_object
at_017658:                                      | scroll_gated_right_display_017658
        jsr     0x24ee.l                        | add_object_to_display_list
at_01765E:
        rts
|@ decode 017600 "LEA $112(PC),A0"
|@ words 017604 4EBA ABBA
|@ words 017608 303C 007D 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 761E
|@ words 01761E 0C6D 00C8 8A20 6F00 000E 0C6D 01A8 8A20 6C00 001A 4E75
|@ words 017634 297C 00C0 0000 0020 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 01764A 297C 0380 0000 0020 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ decode 017624 "BLE.W $017634"
|@ decode 01762E "BGE.W $01764A"
|@ inside 01761C 017618
|@ decode 01761C "MOVEQ #30,D3"
|@ inside 017650 01764A
|@ decode 017650 "ORI.B #$B9,-(A0)"
|@ decode 017654 "ORI.B #$F8,D0"

        .section .at_017660,"ax"
at_017660:                                      | scroll_gated_constructor_017660
        lea     0x17714-0x17662(%pc),%a0        | the same init record; no action here
at_017664:
        jsr     0x121c0-0x17666(%pc)            | init_object_from_record
at_017668:
        move.l  #0x1766e,(%a4)                  | scroll_gated_idle_01766E, run at once
at_01766E:                                      | scroll_gated_idle_01766E
        cmpi.w  #200,-0x75e0(%a5)
at_017674:
        .word   0x6f00, 0x000e                  | ble.w the left set-up at $017684
at_017678:
        cmpi.w  #488,-0x75e0(%a5)
at_01767E:
        .word   0x6c00, 0x003a                  | bge.w the right set-up at $0176BA
        rts                                     | idle: not drawn
at_017684:
        move.l  #0x00c00000,32(%a4)             | X 192.0
        move.w  #0x7e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01769C:
        move.l  #0x176a2,(%a4)                  | scroll_gated_left_0176A2, run at once
at_0176A2:                                      | scroll_gated_left_0176A2
        cmpi.w  #200,-0x75e0(%a5)
at_0176A8:
        .word   0x6e00, 0x0046                  | bgt.w back to idle at $0176F0
        jsr     0xe9f8.l                        | update_object
at_0176B2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0176B8:
        rts
at_0176BA:
        move.l  #0x03800000,32(%a4)             | X 896.0
        move.w  #0x7f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0176D2:
        move.l  #0x176d8,(%a4)                  | scroll_gated_right_0176D8, run at once
at_0176D8:                                      | scroll_gated_right_0176D8
        cmpi.w  #488,-0x75e0(%a5)
at_0176DE:
        .word   0x6d00, 0x0010                  | blt.w back to idle at $0176F0
        jsr     0xe9f8.l                        | update_object
at_0176E8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0176EE:
        rts
at_0176F0:
        move.l  #0x1766e,(%a4)                  | idle decides from the next frame on
        rts
|@ decode 017660 "LEA $B2(PC),A0"
|@ words 017664 4EBA AB5A
|@ words 017668 28BC 0001 766E 0C6D 00C8 8A20 6F00 000E 0C6D 01E8 8A20 6C00 003A 4E75
|@ words 017684 297C 00C0 0000 0020 303C 007E 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 76A2
|@ words 0176A2 0C6D 00C8 8A20 6E00 0046 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0176BA 297C 0380 0000 0020 303C 007F 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 76D8
|@ words 0176D8 0C6D 01E8 8A20 6D00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0176F0 28BC 0001 766E 4E75
|@ decode 017674 "BLE.W $017684"
|@ decode 01767E "BGE.W $0176BA"
|@ decode 0176A8 "BGT.W $0176F0"
|@ decode 0176DE "BLT.W $0176F0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01760E 1 ignored : the unused high byte of the bit number word
|@ chosen 017692 1 ignored : the unused high byte of the bit number word
|@ chosen 0176C8 1 ignored : the unused high byte of the bit number word
