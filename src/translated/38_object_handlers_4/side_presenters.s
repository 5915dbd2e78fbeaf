| Side presenters: show action $13A and slide in from the side's edge, 8 passes at 32 pixels a
| pass, then stand still. The tally controller's presenter form runs on from the return point of
| its own init_object_from_record call ($01A4B6 or $01A504).

        .section .at_01A4AC,"ax"
at_01A4AC:                                      | side_presenter_side1
        lea     0x1a556-0x1a4ae(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A4AC 41FA 00A8 4EB9 0001 21C0
at_01A4B6:
        move.w  #0x13a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 01A4B6 303C 013A 08EC 0006 007F 4EB9 0000 E9DC
at_01A4C6:
        move.l  #0x200000,52(%a4)               | +32.0 a pass
        move.b  #8,22(%a4)                      | slide count (a byte)
        move.l  #0x1a4da,(%a4)                  | side_presenter_slide_side1, run at once
|@ words 01A4C6 297C 0020 0000 0034 197C 0008 0016 28BC 0001 A4DA
at_01A4DA:                                      | side_presenter_slide_side1
        subq.b  #1,22(%a4)
        bcc.w   at_01A4EC
        clr.l   52(%a4)
        move.l  #0x1a4ec,(%a4)                  | side_presenter_show_side1
|@ words 01A4DA 532C 0016 6400 000C 42AC 0034 28BC 0001 A4EC
at_01A4EC:                                      | side_presenter_show_side1
        jsr     0xe9f8.l                        | update_object
|@ words 01A4EC 4EB9 0000 E9F8
at_01A4F2:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A4F2 4EB9 0000 24EE
at_01A4F8:
        rts
|@ words 01A4F8 4E75
at_01A4FA:                                      | side_presenter_side2
        lea     0x1a548-0x1a4fc(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A4FA 41FA 004C 4EB9 0001 21C0
at_01A504:
        move.w  #0x13a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 01A504 303C 013A 08EC 0006 007F 4EB9 0000 E9DC
at_01A514:
        move.l  #0xffe00000,52(%a4)             | -32.0 a pass
        move.b  #8,22(%a4)
        move.l  #0x1a528,(%a4)                  | side_presenter_slide_side2, run at once
|@ words 01A514 297C FFE0 0000 0034 197C 0008 0016 28BC 0001 A528
at_01A528:                                      | side_presenter_slide_side2
        subq.b  #1,22(%a4)
        bcc.w   at_01A53A
        clr.l   52(%a4)
        move.l  #0x1a53a,(%a4)                  | side_presenter_show_side2
|@ words 01A528 532C 0016 6400 000C 42AC 0034 28BC 0001 A53A
at_01A53A:                                      | side_presenter_show_side2
        jsr     0xe9f8.l                        | update_object
|@ words 01A53A 4EB9 0000 E9F8
at_01A540:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A540 4EB9 0000 24EE
at_01A546:
        rts
|@ chosen 01A4BA 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A4DA 8 : SUBQ.B with BCC.W rather than SUBI.B #1 with BCC.S (same length)
|@ chosen 01A508 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A528 8 : SUBQ.B with BCC.W rather than SUBI.B #1 with BCC.S (same length)
|@ words 01A546 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01A4D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A51E 1 ignored : the unused high byte of the byte immediate word
