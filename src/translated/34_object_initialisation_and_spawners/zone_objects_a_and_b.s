| The scroll-zone objects a and b: hidden while the first layer scroll word lies between two
| limits, placed at a fixed X with an action of their own and drawn while it lies below the low
| limit or above the high limit. The two variants are the same code with their own record,
| limits, positions and actions. A3 is the scroll block ($100A00 = A5 - $7600) in every test.

        .section .at_0123F0,"ax"
at_0123F0:                                      | zone_object_a_create
        lea     0x13370-0x123f2(%pc),%a0        | zone_object_a_record
        jsr     0x121c0-0x123f6(%pc)            | init_object_from_record
at_0123F8:
        move.l  #0x123fe,(%a4)                 | zone_object_a_wait
at_0123FE:                                      | zone_object_a_wait
        lea     -0x7600(%a5),%a3                | scroll_block ($100A00)
at_012402:
        cmpi.w  #144,76(%a3)                   | layer_scroll_x[0] below the low limit?
        blt.w   at_012418
        cmpi.w  #203,76(%a3)                   | above the high limit?
at_012412:
        bgt.w   at_01245A
        rts
at_012418:                                      | low-zone set-up
        move.l  #0x00000000,32(%a4)
        move.w  #2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012430:
        move.l  #0x12436,(%a4)                 | zone_object_a_low_handler
at_012436:                                      | zone_object_a_low_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #144,76(%a3)
        bge.w   at_012452
        jsr     0xe9f8.l                        | update_object
at_01244A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012450:
        rts
at_012452:                                      | back to waiting
        move.l  #0x123fe,(%a4)
        rts
at_01245A:                                      | high-zone set-up
        move.l  #0x02230000,32(%a4)
        move.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012472:
        move.l  #0x12478,(%a4)                 | zone_object_a_high_handler
at_012478:                                      | zone_object_a_high_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #203,76(%a3)
        ble.w   at_012452
        jsr     0xe9f8.l                        | update_object
at_01248C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012492:
        rts
|@ chosen 012408 4 : a word branch to the low-zone set-up
|@ chosen 012412 4 : a word branch to the high-zone set-up
|@ chosen 012436 14 : the scroll block through A5, the compare and a word branch to the tail
|@ chosen 012482 4 : a word branch back to the tail
|@ words 0123FE 47ED 8A00
|@ inside 012400 0123FE
|@ decode 012400 "OR.B D0,D5"
|@ words 012422 0002 08EC 0006 007F 4EB9 0000 E9DC
|@ inside 012422 012420
|@ decode 012422 "ORI.B #$EC,D2"
|@ inside 012426 012424
|@ decode 012426 "ORI.B #$7F,D6"
|@ words 012464 0001 08EC 0006 007F 4EB9 0000 E9DC
|@ inside 012464 012462
|@ decode 012464 "ORI.B #$EC,D1"
|@ inside 012468 012466
|@ decode 012468 "ORI.B #$7F,D6"
|@ words 012452 28BC 0001 23FE 4E75
|@ inside 012454 012452
|@ decode 012454 "ORI.B #$FE,D1"
|@ words 012478 47ED 8A00
|@ inside 01247A 012478
|@ decode 01247A "OR.B D0,D5"

        .section .at_01249C,"ax"
at_01249C:                                      | zone_object_b_create
        lea     0x1337e-0x1249e(%pc),%a0        | zone_object_b_record
        jsr     0x121c0-0x124a2(%pc)            | init_object_from_record
at_0124A4:
        move.l  #0x124aa,(%a4)                 | zone_object_b_wait
at_0124AA:                                      | zone_object_b_wait
        lea     -0x7600(%a5),%a3                | scroll_block ($100A00)
at_0124AE:
        cmpi.w  #355,76(%a3)                   | layer_scroll_x[0] below the low limit?
        blt.w   at_0124C4
        cmpi.w  #496,76(%a3)                   | above the high limit?
at_0124BE:
        bgt.w   at_012506
        rts
at_0124C4:                                      | low-zone set-up
        move.l  #0x014b0000,32(%a4)
        move.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0124DC:
        move.l  #0x124e2,(%a4)                 | zone_object_b_low_handler
at_0124E2:                                      | zone_object_b_low_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #355,76(%a3)
        bge.w   at_0124FE
        jsr     0xe9f8.l                        | update_object
at_0124F6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0124FC:
        rts
at_0124FE:                                      | back to waiting
        move.l  #0x124aa,(%a4)
        rts
at_012506:                                      | high-zone set-up
        move.l  #0x03400000,32(%a4)
        move.w  #5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01251E:
        move.l  #0x12524,(%a4)                 | zone_object_b_high_handler
at_012524:                                      | zone_object_b_high_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #496,76(%a3)
        ble.w   at_0124FE
        jsr     0xe9f8.l                        | update_object
at_012538:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01253E:
        rts
|@ chosen 0124B4 4 : a word branch, as in variant a
|@ chosen 0124BE 4 : a word branch, as in variant a
|@ chosen 0124E2 14 : as in variant a
|@ chosen 01252E 4 : a word branch, as in variant a
|@ words 0124AA 47ED 8A00
|@ inside 0124AC 0124AA
|@ decode 0124AC "OR.B D0,D5"
|@ words 0124CE 0001 08EC 0006 007F 4EB9 0000 E9DC
|@ inside 0124CE 0124CC
|@ decode 0124CE "ORI.B #$EC,D1"
|@ inside 0124D2 0124D0
|@ decode 0124D2 "ORI.B #$7F,D6"
|@ words 012510 0005 08EC 0006 007F 4EB9 0000 E9DC
|@ inside 012510 01250E
|@ decode 012510 "ORI.B #$EC,D5"
|@ inside 012514 012512
|@ decode 012514 "ORI.B #$7F,D6"
|@ words 0124FE 28BC 0001 24AA 4E75
|@ inside 012500 0124FE
|@ decode 012500 "ORI.B #$AA,D1"
|@ words 012524 47ED 8A00
|@ inside 012526 012524
|@ decode 012526 "OR.B D0,D5"
