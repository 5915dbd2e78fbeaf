| Two scenery objects. The parallax object keeps its position and height from the record and
| the action as the base of layer_scroll_display_handler, which moves it against the scroll by
| 18/16 horizontally and 17/16 vertically. The bobbing object rides a sine of period 256 frames,
| follows the layer scroll, is drawn only on screen and asks for sound $18CC once a period.

        .section .at_012548,"ax"
at_012548:                                      | parallax_object_create
        lea     0x1338c-0x1254a(%pc),%a0        | parallax_object_record
        jsr     0x121c0-0x1254e(%pc)            | init_object_from_record
at_012550:
        move.w  #3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012560:
        move.l  32(%a4),128(%a4)                | parallax_base_x
        move.l  40(%a4),132(%a4)                | parallax_base_height
at_01256C:
        move.w  #18,136(%a4)                    | parallax_factor_x
        move.w  #17,138(%a4)                    | parallax_factor_height
        move.l  #0x17952,(%a4)                  | layer_scroll_display_handler
        rts
|@ words 012548 41FA 0E42 4EBA FC72 303C 0003 08EC 0006 007F 4EB9 0000 E9DC
|@ words 012560 296C 0020 0080 296C 0028 0084 397C 0012 0088 397C 0011 008A 28BC 0001 7952 4E75
|@ chosen 012554 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)

at_012580:                                      | bobbing_object_create
        lea     0x1339a-0x12582(%pc),%a0        | bobbing_object_record
        jsr     0x121c0-0x12586(%pc)            | init_object_from_record
at_012588:
        move.w  #4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012598:
        move.w  #64,128(%a4)                    | bob_angle
        move.l  #0x24000,130(%a4)
        move.l  #0x125ae,(%a4)                  | bobbing_object_handler
        rts
|@ words 012598 397C 0040 0080 297C 0002 4000 0082 28BC 0001 25AE 4E75
|@ chosen 01258C 4 : BSET for bit 6, as at $012554

at_0125AE:                                      | bobbing_object_handler
        move.w  128(%a4),%d1
        move.l  #0x40000,%d0                    | 4.0
        jsr     0x72b90.l                       | multiply_by_sine
at_0125BE:
        addi.l  #0x8000,%d0                     | + 0.5
        move.l  %d0,40(%a4)                     | height
        addq.w  #1,128(%a4)
        andi.w  #0xff,128(%a4)
        jsr     0xe9f8.l                        | update_object
at_0125D8:
        jsr     0x1799e-0x125da(%pc)            | apply_layer_scroll_x
at_0125DC:
        bne.w   at_0125F8                       | off screen
        tst.w   128(%a4)
        bne.w   at_0125F2
        move.w  #0x18cc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0125F2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0125F8:
        rts
|@ words 0125D8 4EBA 53C4 6600 001A 4A6C 0080 6600 000C 303C 18CC 4EB9 0007 5302 4EB9 0000 24EE 4E75
|@ chosen 0125BE 6 : ADDI.L for the half (ADD.L #imm takes as long)
|@ chosen 0125C8 10 : the angle step as ADDQ.W and ANDI.W on the word
|@ chosen 0125DC 12 : word branches and TST.W for the two tests
