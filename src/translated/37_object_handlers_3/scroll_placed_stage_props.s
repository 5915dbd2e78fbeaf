| Three props of one stage, each standing at one of two places by how far a background layer has
| scrolled; between the thresholds the prop is neither moved nor drawn on that pass.

        .section .at_019D00,"ax"
at_019D00:                                      | stage_prop_1_init
        lea     0x19e98-0x19d02(%pc),%a0        | init record
        jsr     0x121c0-0x19d06(%pc)            | init_object_from_record
at_019D08:
        move.w  #0xc5,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_019D18:
        move.l  #0x19d1e,(%a4)                  | the handler, run at once
|@ words 019D00 41FA 0196 4EBA 84BA 303C 00C5
|@ chosen 019D0C 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the JSR the set-up names, the MOVE.W of the action, the long call and the store are fixed by the return points)
at_019D1E:                                      | stage_prop_1_handler
        cmpi.w  #272,0x100a4c.l                 | first layer_scroll_x, integer word
        blt.s   at_019D2E
        bgt.w   at_019D48
        rts                                     | at 272 exactly: not drawn
at_019D2E:
        move.b  #0x80,88(%a4)                   | facing_flags, whole byte
        move.w  #240,32(%a4)                    | X word
        jsr     0xe9f8.l                        | update_object
at_019D40:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019D46:
        rts
at_019D48:
        clr.b   88(%a4)
        move.w  #624,32(%a4)
        jsr     0xe9f8.l                        | update_object
at_019D58:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019D5E:
        rts
|@ chosen 019D1E 16 : the compare of the scroll word by absolute address with BLT.S and BGT.W around the hidden case's RTS (an A5-relative compare with two word branches fills the same bytes); the stores, CLR.B and calls are fixed by the return points

at_019D60:                                      | stage_prop_2_init
        lea     0x19ea6-0x19d62(%pc),%a0        | init record
        jsr     0x121c0-0x19d66(%pc)            | init_object_from_record
at_019D68:
        move.w  #0x27,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_019D78:
        move.l  #0x19d7e,(%a4)                  | the handler, run at once
|@ words 019D60 41FA 0144 4EBA 845A 303C 0027
|@ chosen 019D64 4 : the call of init_object_from_record as JSR (d16,PC), the form of prop 1 (BSR.W has the same length and time)
|@ chosen 019D6C 4 : BSET of bit 6 over ORI.B #$40
at_019D7E:                                      | stage_prop_2_handler
        cmpi.w  #113,0x100a54.l                 | third layer_scroll_x, integer word
        blt.s   at_019D94
        cmpi.w  #248,0x100a54.l
        bgt.s   at_019DAE
        rts                                     | between the thresholds: not drawn
at_019D94:
        move.w  #81,32(%a4)                    | X word
        move.w  #100,36(%a4)                   | Y word
        jsr     0xe9f8.l                        | update_object
at_019DA6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019DAC:
        rts
at_019DAE:
        move.w  #580,32(%a4)
        move.w  #80,36(%a4)
        jsr     0xe9f8.l                        | update_object
at_019DC0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019DC6:
        rts
|@ chosen 019D7E 22 : the compares of the scroll word by absolute address with short branches (A5-relative compares with word branches fill the same bytes)

at_019DC8:                                      | stage_prop_3_init
        lea     0x19eb4-0x19dca(%pc),%a0        | init record
        jsr     0x121c0-0x19dce(%pc)            | init_object_from_record
at_019DD0:
        move.w  #0x28,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_019DE0:
        move.l  #0x19de6,(%a4)                  | the handler, run at once
|@ words 019DC8 41FA 00EA 4EBA 83F2 303C 0028
|@ chosen 019DCC 4 : the call of init_object_from_record as JSR (d16,PC), the form of prop 1 (BSR.W has the same length and time)
|@ chosen 019DD4 4 : BSET of bit 6 over ORI.B #$40
at_019DE6:                                      | stage_prop_3_handler
        cmpi.w  #192,0x100a54.l                 | third layer_scroll_x, integer word
        blt.s   at_019DFC
        cmpi.w  #326,0x100a54.l
        bgt.s   at_019E16
        rts                                     | between the thresholds: not drawn
at_019DFC:
        move.w  #160,32(%a4)                    | X word
        move.w  #176,36(%a4)                   | Y word
        jsr     0xe9f8.l                        | update_object
at_019E0E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019E14:
        rts
at_019E16:
        move.w  #678,32(%a4)
        move.w  #102,36(%a4)
        jsr     0xe9f8.l                        | update_object
at_019E28:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019E2E:
        rts
|@ chosen 019DE6 22 : the compares of the scroll word by absolute address with short branches (A5-relative compares with word branches fill the same bytes)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019D30 1 ignored : the unused high byte of the byte immediate word
