| Scroll-zone objects c to f: hidden while a scroll word lies between two limits, placed at a
| fixed X with an action of their own and drawn while it lies below the low zone's limit or
| above the high zone's. Variants c and d read the integer word of scroll_x ($100A20), e and f
| that of the third layer scroll long ($100A54). A3 is the scroll block ($100A00 = A5 - $7600)
| after every test; the handlers compare through A5, the second test of a wait through A3.
| The constructors of c and f are not placed here.

        .section .at_014352,"ax"
at_014352:                                      | zone_object_c_wait
        lea     -0x7600(%a5),%a3                | scroll_block
        cmpi.w  #80,-0x75e0(%a5)                | scroll_x below the low limit?
        blt.w   at_01436C
        cmpi.w  #240,32(%a3)                    | above the high limit?
        bgt.w   at_0143B0
        rts
at_01436C:                                      | low-zone set-up
        move.l  #0x00000000,32(%a4)             | X 0.0
        move.w  #0x9b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014384:
        move.l  #0x1438c,(%a4)                  | zone_object_c_low_handler, from the next pass
        rts
at_01438C:                                      | zone_object_c_low_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #80,-0x75e0(%a5)
        bge.w   at_0143A8
        jsr     0xe9f8.l                        | update_object
at_0143A0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0143A6:
        rts
at_0143A8:                                      | back to waiting
        move.l  #0x14352,(%a4)
        rts
at_0143B0:                                      | high-zone set-up
        move.l  #0x02800000,32(%a4)             | X 640.0
        move.w  #0x9a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0143C8:
        move.l  #0x143d0,(%a4)                  | zone_object_c_high_handler, from the next pass
        rts
at_0143D0:                                      | zone_object_c_high_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #240,-0x75e0(%a5)
        ble.w   at_0143EC
        jsr     0xe9f8.l                        | update_object
at_0143E4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0143EA:
        rts
at_0143EC:                                      | back to waiting
        move.l  #0x14352,(%a4)
        rts

| Variant d: its stay limits (400, 480) are wider than its entry limits (384, 576).
at_0143F4:                                      | zone_object_d_create
        lea     0x1462c-0x143f6(%pc),%a0        | zone_object_cd_record
        .word   0x4eba, 0xddc6                  | jsr init_object_from_record(pc)
|@ decode 0143F8 "JSR -$223A(PC)"
at_0143FC:
        move.l  #0x14402,(%a4)                  | zone_object_d_wait, its test at once
|@ words 0143FC 28BC 0001 4402
|@ inside 014400 0143FC
|@ decode 014400 "NEG.B D2"
at_014402:                                      | zone_object_d_wait
        lea     -0x7600(%a5),%a3
        cmpi.w  #384,-0x75e0(%a5)
        blt.w   at_01441C
at_014410:
        cmpi.w  #576,32(%a3)
        bgt.w   at_014460
        rts
|@ words 014410 0C6B 0240 0020
|@ inside 014412 014410
|@ decode 014412 "ANDI.W #$20,D0"
at_01441C:                                      | low-zone set-up
        move.l  #0x01400000,32(%a4)             | X 320.0
        move.w  #0x9a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014434:
        move.l  #0x1443c,(%a4)                  | zone_object_d_low_handler, from the next pass
        rts
at_01443C:                                      | zone_object_d_low_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #400,-0x75e0(%a5)
        bge.w   at_014458
        jsr     0xe9f8.l                        | update_object
at_014450:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014456:
        rts
at_014458:                                      | back to waiting
        move.l  #0x14402,(%a4)
        rts
at_014460:                                      | high-zone set-up
        move.l  #0x03c00000,32(%a4)             | X 960.0
        move.w  #0x9c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014478:
        move.l  #0x14480,(%a4)                  | zone_object_d_high_handler, from the next pass
        rts
at_014480:                                      | zone_object_d_high_handler
        lea     -0x7600(%a5),%a3
at_014484:
        cmpi.w  #480,-0x75e0(%a5)
        ble.w   at_01449C
        jsr     0xe9f8.l                        | update_object
at_014494:                                      | zone_object_d_high_display
        jsr     0x24ee.l                        | add_object_to_display_list
at_01449A:
        rts
at_01449C:                                      | back to waiting
        move.l  #0x14402,(%a4)
        rts
|@ words 014484 0C6D 01E0 8A20
|@ inside 014486 014484
|@ decode 014486 "BSET D0,-(A0)"

| Variant e: it faces the zone's way and draws in the pass of its set-up.
at_0144A4:                                      | zone_object_e_create
        lea     0x1463a-0x144a6(%pc),%a0        | zone_object_e_record
        .word   0x4eba, 0xdd16                  | jsr init_object_from_record(pc)
|@ decode 0144A8 "JSR -$22EA(PC)"
at_0144AC:
        move.l  #0x144b2,(%a4)                  | zone_object_e_wait, its test at once
at_0144B2:                                      | zone_object_e_wait
        lea     -0x7600(%a5),%a3
        cmpi.w  #192,-0x75ac(%a5)               | layer_scroll_x[2] below the low limit?
        blt.w   at_0144CC
        cmpi.w  #288,84(%a3)                    | above the high limit?
at_0144C6:
        bgt.w   at_014514
        rts
at_0144CC:                                      | low-zone set-up
        move.b  #0x80,88(%a4)                   | facing first
        move.l  #0x00a00000,32(%a4)             | X 160.0
        move.w  #0x9d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0144EA:
        move.l  #0x144f0,(%a4)                  | zone_object_e_low_handler, its test at once
at_0144F0:                                      | zone_object_e_low_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #192,-0x75ac(%a5)
        bge.w   at_01450C
        jsr     0xe9f8.l                        | update_object
|@ words 0144FE 4EB9 0000 E9F8
|@ inside 014500 0144FE
|@ decode 014500 "ORI.B #$F8,D0"
at_014504:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01450A:                                      | zone_object_e_low_return
        rts
|@ inside 014506 014504
|@ decode 014506 "ORI.B #$EE,D0"
at_01450C:                                      | back to waiting
        move.l  #0x144b2,(%a4)
        rts
at_014514:                                      | high-zone set-up
        clr.b   88(%a4)                         | facing 0
at_014518:
        move.l  #0x02800000,32(%a4)             | X 640.0
        move.w  #0x9e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014530:
        move.l  #0x14536,(%a4)                  | zone_object_e_high_handler, its test at once
at_014536:                                      | zone_object_e_high_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #288,-0x75ac(%a5)
        ble.w   at_014552
        jsr     0xe9f8.l                        | update_object
at_01454A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014550:
        rts
at_014552:                                      | back to waiting
        move.l  #0x144b2,(%a4)
        rts

| Variant f: the zone handlers' tests and display calls and the high set-up's last stores;
| the constructor, the wait and the low set-up at $01457A-$0145C3 are not placed here.
        .section .at_0145C4,"ax"
at_0145C4:                                      | zone_object_f_low_resume
        cmpi.w  #352,-0x75ac(%a5)
        bge.w   at_0145DC
        jsr     0xe9f8.l                        | update_object
at_0145D4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0145DA:
        rts
at_0145DC:                                      | back to waiting
        move.l  #0x14588,(%a4)                  | zone_object_f_wait
        rts

        .section .at_0145FA,"ax"
at_0145FA:
        move.l  #0x03200000,32(%a4)             | X 800.0
at_014602:                                      | zone_object_f_high_start
        move.l  #0x14608,(%a4)                  | zone_object_f_high_handler, its test at once
|@ words 0145FA 297C 0320 0000 0020 28BC 0001 4608
|@ inside 014600 0145FA
|@ decode 014600 "ORI.B #$BC,-(A0)"
|@ decode 014604 "ORI.B #$08,D1"
at_014608:                                      | zone_object_f_high_handler
        lea     -0x7600(%a5),%a3
        cmpi.w  #448,-0x75ac(%a5)
        ble.w   at_014624
        jsr     0xe9f8.l                        | update_object
at_01461C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014622:
        rts
at_014624:                                      | back to waiting
        move.l  #0x14588,(%a4)
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01437A 1 ignored : the unused high byte of the bit number word
|@ chosen 0143BE 1 ignored : the unused high byte of the bit number word
|@ chosen 01442A 1 ignored : the unused high byte of the bit number word
|@ chosen 01446E 1 ignored : the unused high byte of the bit number word
|@ chosen 0144CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0144E0 1 ignored : the unused high byte of the bit number word
|@ chosen 014526 1 ignored : the unused high byte of the bit number word
