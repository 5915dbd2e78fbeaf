| walker_object, leaping variants: walk at -1.125 for 120 passes, rise with growing speed to a
| height of 16, rise on with slowing speed, sink at -0.5, walk again on landing. The bounce
| relaunch hops the object again after every landing until its X is -32 or less.

        .section .at_015266,"ax"
at_015266:                                      | walker_leap_variant_52
        clr.l   128(%a4)                        | accel_x
        move.w  #0x0052,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01527A:
        bra.w   at_0152C2
at_01527E:                                      | walker_leap_variant_54
        clr.l   128(%a4)
        move.w  #0x0054,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_015292:
        bra.w   at_0152C2
at_015296:                                      | walker_leap_variant_53
        clr.l   128(%a4)
        move.w  #0x0053,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0152AA:
        bra.w   at_0152C2
at_0152AE:                                      | walker_leap_variant_55
        clr.l   128(%a4)
        move.w  #0x0055,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
|@ chosen 01526E 4 : BSET #6 on +127 (ORI.B #$40 is as long)
|@ chosen 015286 4 : BSET #6 on +127 (ORI.B #$40 is as long)
|@ chosen 01529E 4 : BSET #6 on +127 (ORI.B #$40 is as long)
|@ chosen 0152B6 4 : BSET #6 on +127 (ORI.B #$40 is as long)
at_0152C2:                                      | walker_leap_start: the walk set-up
        clr.l   60(%a4)                         | vel_height
        clr.l   40(%a4)                         | height
        move.l  #0xfffee000,52(%a4)
        move.w  #120,22(%a4)
        move.l  #0x0152de,(%a4)
at_0152DE:                                      | walker_leap_walk_step
        cmpi.w  #-16,32(%a4)
        ble.w   at_0152DE+(0x1546e-0x152de)                        | remove
        subq.w  #1,22(%a4)
        bcs.w   at_0152FE
        jsr     0xe9f8.l                        | update_object
at_0152F6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0152FC:
        rts
at_0152FE:                                      | the rise set-up
        clr.l   68(%a4)                         | vspeed
        move.l  #0xfffff000,72(%a4)             | gravity: speed grows by $1000
        move.l  #0x015310,(%a4)
at_015310:                                      | walker_leap_rise_step
        subi.l  #0xfffffc00,52(%a4)             | + $400
        cmpi.w  #16,40(%a4)
        bge.w   at_015336
        jsr     0xefce.l                        | gravity_step
at_015328:
        jsr     0xe9f8.l
at_01532E:
        jsr     0x24ee.l
at_015334:
        rts
at_015336:                                      | the high-rise set-up
        move.l  #0x00000800,72(%a4)
        move.l  #0x015344,(%a4)
|@ inside 015340 01533E
|@ decode 015340 "ORI.B #$44,D1"
|@ decode 015342 "SUBQ.W #1,D4"
at_015344:                                      | walker_leap_high_rise_step
        subi.l  #0xfffffc00,52(%a4)
        jsr     0xefce.l
at_015352:                                      | walker_leap_apex_test
        tst.l   68(%a4)
        ble.w   at_015368
        jsr     0xe9f8.l
at_015360:
        jsr     0x24ee.l
at_015366:
        rts
at_015368:                                      | the fall set-up
        move.l  #0xffff8000,60(%a4)             | sink at -0.5
        move.l  #0x015376,(%a4)
at_015376:                                      | walker_leap_fall_step
        addi.l  #0xfffffc00,52(%a4)             | - $400
        tst.l   40(%a4)
        ble.w   at_0152C2                       | landed: walk again (loop head)
        jsr     0xe9f8.l
at_01538C:
        jsr     0x24ee.l
at_015392:
        rts

        .section .at_0153BA,"ax"
at_0153BA:                                      | walker_bounce_relaunch
        move.l  #0x00008000,68(%a4)
        move.l  #0x00001000,72(%a4)
        cmpi.w  #-32,32(%a4)
        ble.w   at_0153BA+(0x1546e-0x153ba)                        | remove
        move.l  #0x015440,%d0                   | airborne_step_handler
        move.l  #0x0153ba,%d1                   | then itself again
        jsr     0x12e8.l                        | set_task_handler
at_0153E6:
        jsr     0xe9f8.l
at_0153EC:
        jsr     0x24ee.l
at_0153F2:
        rts
