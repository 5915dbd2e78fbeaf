| The display tail of the creeping object's step: after its update_object call the step adds the
| object to the display list and returns. $014C10 lies in the second word of the step's add into
| pos_x; from there the words read ORI.B #$B9,-(A0) and ORI.B #$F8,D0, which end at $014C18.

        .section .at_014C0E,"ax"
        add.w   %d0,32(%a4)                     | the step's shake into pos_x
        jsr     0xe9f8.l                        | update_object
at_014C18:                                      | creeping_object_display_tail
        jsr     0x24ee.l                        | add_object_to_display_list
at_014C1E:
        rts
|@ words 014C0E D16C 0020 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 014C10 014C0E
|@ decode 014C10 "ORI.B #$B9,-(A0)"
|@ decode 014C14 "ORI.B #$F8,D0"
|@ decode 014C18 "JSR $24EE.L"
