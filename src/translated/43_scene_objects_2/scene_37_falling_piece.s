| Scene 37's falling piece: its record, a random X offset of 0-255 (integer word only), a random
| display attribute 0 or 2 and one of four actions at random, then a fall at 3.0 a pass; it is
| removed in the pass after the one that finds its height at 0 or below. Record $02708E, actions
| $027084.
| Services: init_object_from_record $0121C0, random_byte $072E80, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE; remove_task $001326.

        .section .at_027018,"ax"
at_027018:                                      | scene_37_falling_piece_init
        lea     0x2708e-0x2701a(%pc),%a0        | the record
at_02701C:
        jsr     0x121c0.l                       | init_object_from_record
at_027022:
        jsr     0x72e80.l                       | random_byte
at_027028:
        andi.w  #0xff,%d0
        add.w   %d0,32(%a4)                     | X offset 0-255
        jsr     0x72e80.l
at_027036:
        andi.w  #2,%d0
        move.w  %d0,90(%a4)                     | display attribute 0 or 2
        jsr     0x72e80.l
at_027044:
        andi.w  #6,%d0
        move.w  0x27084-0x2704a(%pc,%d0.w),%d0  | one of the four actions
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_027058:
        move.l  #0xfffd0000,60(%a4)             | vel_height -3.0
        move.l  #0x27066,(%a4)                  | scene_37_falling_piece_fall, run now
at_027066:                                      | scene_37_falling_piece_fall
        tst.l   40(%a4)                         | height, signed
        ble.w   landed
        jsr     0xe9f8.l                        | update_object
at_027074:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02707A:
        rts
landed:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ inside 027020 02701C
|@ decode 027020 "MOVE.L D0,$4EB9.W"
|@ inside 027024 027022
|@ decode 027024 "ORI.B #$80,D7"
|@ words 027018 41FA 0074 4EB9 0001 21C0 4EB9 0007 2E80 0240 00FF D16C 0020 4EB9 0007 2E80 0240 0002 3940
|@ words 02703C 005A 4EB9 0007 2E80 0240 0006 303B 003A 08EC 0006 007F 4EB9 0000 E9DC 297C FFFD 0000 003C
|@ words 027060 28BC 0002 7066 4AAC 0028 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02704E 1 ignored : the unused high byte of the bit number word
