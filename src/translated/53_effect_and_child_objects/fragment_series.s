| The fragment series: eight members that a series-A spawner creates one a frame. Each stands on
| its parent moved by its own offset, flies with a random velocity from the tables of
| set_random_velocity_from_tables (the vertical one negated by members 2, 6, 7 and 8), plays
| action $2D and is removed on its tenth frame. Members 1 to 7 branch to member 8's placement.
| Each member's tag is written by the two long stores in front of its record load; their
| immediates are the ROM's own and are left unplaced here.
| Task block: handler +0, tag +24, pos_x +32, height +40, the motion longs, facing_flags +88,
| byte +117, object_flags +127, byte +138 (frames left).
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| end_effect $03EC5A.

        .section .at_04027E,"ax"
at_04027E:                                      | member 1: the record
        .word   0x41fa, (0x43222-0x40280)&0xffff | lea $043222(pc),a0: shared_effect_record
at_040282:
        nop
at_040284:
        jsr     0x121c0.l                       | init_object_from_record
at_04028A:
        clr.l   76(%a4)               | aux_vel_x
at_04028E:
        clr.l   80(%a4)               | aux_accel_x
at_040292:
        clr.l   216(%a4)              | extra_vel_x
at_040296:
        clr.l   220(%a4)              | extra_accel_x
at_04029A:
        clr.l   52(%a4)               | vel_x
at_04029E:
        clr.l   56(%a4)               | vel_y
at_0402A2:
        clr.l   60(%a4)               | vel_height
at_0402A6:
        clr.l   40(%a4)               | height
at_0402AA:
        clr.l   68(%a4)               | vspeed
at_0402AE:
        clr.l   72(%a4)               | gravity
at_0402B2:
        jsr     0x46c82.l                       | copy_parent_position
at_0402B8:
        .word   0x6100, (0x40594-0x402ba)&0xffff | bsr.w set_random_velocity_from_tables
at_0402BC:
        move.w  #0x0,%d0
at_0402C0:
        move.w  #0x50,%d1
at_0402C4:
        .word   0x6000, (0x4054a-0x402c6)&0xffff | bra.w series_a_place_and_start
|@ path 04027E to exit = 32 3
|@ path 04028A to exit = 260 11
|@ path 0402BC t to exit = 160 12
|@ path 0402BC n to exit = 166 13
|@ decode 0402B8 "BSR.W $040594"
|@ decode 0402C4 "BRA.W $04054A"

        .section .at_0402D8,"ax"
at_0402D8:                                      | member 2: the record
        .word   0x41fa, (0x43222-0x402da)&0xffff | lea $043222(pc),a0: shared_effect_record
at_0402DC:
        nop
at_0402DE:
        jsr     0x121c0.l                       | init_object_from_record
at_0402E4:
        clr.l   76(%a4)               | aux_vel_x
at_0402E8:
        clr.l   80(%a4)               | aux_accel_x
at_0402EC:
        clr.l   216(%a4)              | extra_vel_x
at_0402F0:
        clr.l   220(%a4)              | extra_accel_x
at_0402F4:
        clr.l   52(%a4)               | vel_x
at_0402F8:
        clr.l   56(%a4)               | vel_y
at_0402FC:
        clr.l   60(%a4)               | vel_height
at_040300:
        clr.l   40(%a4)               | height
at_040304:
        clr.l   68(%a4)               | vspeed
at_040308:
        clr.l   72(%a4)               | gravity
at_04030C:
        jsr     0x46c82.l                       | copy_parent_position
at_040312:
        .word   0x6100, (0x40594-0x40314)&0xffff | bsr.w set_random_velocity_from_tables
at_040316:
        neg.l   60(%a4)                         | the vertical velocity upwards
at_04031A:
        move.w  #0x0,%d0
at_04031E:
        move.w  #0x10,%d1
at_040322:
        .word   0x6000, (0x4054a-0x40324)&0xffff | bra.w series_a_place_and_start
|@ path 0402D8 to exit = 32 3
|@ path 0402E4 to exit = 260 11
|@ path 040316 t to exit = 184 13
|@ path 040316 n to exit = 190 14
|@ decode 040312 "BSR.W $040594"
|@ decode 040322 "BRA.W $04054A"

        .section .at_040336,"ax"
at_040336:                                      | member 3: the record
        .word   0x41fa, (0x43222-0x40338)&0xffff | lea $043222(pc),a0: shared_effect_record
at_04033A:
        nop
at_04033C:
        jsr     0x121c0.l                       | init_object_from_record
at_040342:
        clr.l   76(%a4)               | aux_vel_x
at_040346:
        clr.l   80(%a4)               | aux_accel_x
at_04034A:
        clr.l   216(%a4)              | extra_vel_x
at_04034E:
        clr.l   220(%a4)              | extra_accel_x
at_040352:
        clr.l   52(%a4)               | vel_x
at_040356:
        clr.l   56(%a4)               | vel_y
at_04035A:
        clr.l   60(%a4)               | vel_height
at_04035E:
        clr.l   40(%a4)               | height
at_040362:
        clr.l   68(%a4)               | vspeed
at_040366:
        clr.l   72(%a4)               | gravity
at_04036A:
        jsr     0x46c82.l                       | copy_parent_position
at_040370:
        .word   0x6100, (0x40594-0x40372)&0xffff | bsr.w set_random_velocity_from_tables
at_040374:
        move.w  #0x8,%d0
at_040378:
        move.w  #0x44,%d1
at_04037C:
        .word   0x6000, (0x4054a-0x4037e)&0xffff | bra.w series_a_place_and_start
|@ path 040336 to exit = 32 3
|@ path 040342 to exit = 260 11
|@ path 040374 t to exit = 160 12
|@ path 040374 n to exit = 166 13
|@ decode 040370 "BSR.W $040594"
|@ decode 04037C "BRA.W $04054A"

        .section .at_040390,"ax"
at_040390:                                      | member 4: the record
        .word   0x41fa, (0x43222-0x40392)&0xffff | lea $043222(pc),a0: shared_effect_record
at_040394:
        nop
at_040396:
        jsr     0x121c0.l                       | init_object_from_record
at_04039C:
        clr.l   76(%a4)               | aux_vel_x
at_0403A0:
        clr.l   80(%a4)               | aux_accel_x
at_0403A4:
        clr.l   216(%a4)              | extra_vel_x
at_0403A8:
        clr.l   220(%a4)              | extra_accel_x
at_0403AC:
        clr.l   52(%a4)               | vel_x
at_0403B0:
        clr.l   56(%a4)               | vel_y
at_0403B4:
        clr.l   60(%a4)               | vel_height
at_0403B8:
        clr.l   40(%a4)               | height
at_0403BC:
        clr.l   68(%a4)               | vspeed
at_0403C0:
        clr.l   72(%a4)               | gravity
at_0403C4:
        jsr     0x46c82.l                       | copy_parent_position
at_0403CA:
        .word   0x6100, (0x40594-0x403cc)&0xffff | bsr.w set_random_velocity_from_tables
at_0403CE:
        move.w  #0xfff8,%d0
at_0403D2:
        move.w  #0x3c,%d1
at_0403D6:
        .word   0x6000, (0x4054a-0x403d8)&0xffff | bra.w series_a_place_and_start
|@ path 040390 to exit = 32 3
|@ path 04039C to exit = 260 11
|@ path 0403CE t to exit = 160 12
|@ path 0403CE n to exit = 166 13
|@ decode 0403CA "BSR.W $040594"
|@ decode 0403D6 "BRA.W $04054A"

        .section .at_0403EA,"ax"
at_0403EA:                                      | member 5: the record
        .word   0x41fa, (0x43222-0x403ec)&0xffff | lea $043222(pc),a0: shared_effect_record
at_0403EE:
        nop
at_0403F0:
        jsr     0x121c0.l                       | init_object_from_record
at_0403F6:
        clr.l   76(%a4)               | aux_vel_x
at_0403FA:
        clr.l   80(%a4)               | aux_accel_x
at_0403FE:
        clr.l   216(%a4)              | extra_vel_x
at_040402:
        clr.l   220(%a4)              | extra_accel_x
at_040406:
        clr.l   52(%a4)               | vel_x
at_04040A:
        clr.l   56(%a4)               | vel_y
at_04040E:
        clr.l   60(%a4)               | vel_height
at_040412:
        clr.l   40(%a4)               | height
at_040416:
        clr.l   68(%a4)               | vspeed
at_04041A:
        clr.l   72(%a4)               | gravity
at_04041E:
        jsr     0x46c82.l                       | copy_parent_position
at_040424:
        .word   0x6100, (0x40594-0x40426)&0xffff | bsr.w set_random_velocity_from_tables
at_040428:
        move.w  #0x10,%d0
at_04042C:
        move.w  #0x34,%d1
at_040430:
        .word   0x6000, (0x4054a-0x40432)&0xffff | bra.w series_a_place_and_start
|@ path 0403EA to exit = 32 3
|@ path 0403F6 to exit = 260 11
|@ path 040428 t to exit = 160 12
|@ path 040428 n to exit = 166 13
|@ decode 040424 "BSR.W $040594"
|@ decode 040430 "BRA.W $04054A"

        .section .at_040444,"ax"
at_040444:                                      | member 6: the record
        .word   0x41fa, (0x43222-0x40446)&0xffff | lea $043222(pc),a0: shared_effect_record
at_040448:
        nop
at_04044A:
        jsr     0x121c0.l                       | init_object_from_record
at_040450:
        clr.l   76(%a4)               | aux_vel_x
at_040454:
        clr.l   80(%a4)               | aux_accel_x
at_040458:
        clr.l   216(%a4)              | extra_vel_x
at_04045C:
        clr.l   220(%a4)              | extra_accel_x
at_040460:
        clr.l   52(%a4)               | vel_x
at_040464:
        clr.l   56(%a4)               | vel_y
at_040468:
        clr.l   60(%a4)               | vel_height
at_04046C:
        clr.l   40(%a4)               | height
at_040470:
        clr.l   68(%a4)               | vspeed
at_040474:
        clr.l   72(%a4)               | gravity
at_040478:
        jsr     0x46c82.l                       | copy_parent_position
at_04047E:
        .word   0x6100, (0x40594-0x40480)&0xffff | bsr.w set_random_velocity_from_tables
at_040482:
        neg.l   60(%a4)                         | the vertical velocity upwards
at_040486:
        move.w  #0xfff0,%d0
at_04048A:
        move.w  #0x2c,%d1
at_04048E:
        .word   0x6000, (0x4054a-0x40490)&0xffff | bra.w series_a_place_and_start
|@ path 040444 to exit = 32 3
|@ path 040450 to exit = 260 11
|@ path 040482 t to exit = 184 13
|@ path 040482 n to exit = 190 14
|@ decode 04047E "BSR.W $040594"
|@ decode 04048E "BRA.W $04054A"

        .section .at_0404A2,"ax"
at_0404A2:                                      | member 7: the record
        .word   0x41fa, (0x43222-0x404a4)&0xffff | lea $043222(pc),a0: shared_effect_record
at_0404A6:
        nop
at_0404A8:
        jsr     0x121c0.l                       | init_object_from_record
at_0404AE:
        clr.l   76(%a4)               | aux_vel_x
at_0404B2:
        clr.l   80(%a4)               | aux_accel_x
at_0404B6:
        clr.l   216(%a4)              | extra_vel_x
at_0404BA:
        clr.l   220(%a4)              | extra_accel_x
at_0404BE:
        clr.l   52(%a4)               | vel_x
at_0404C2:
        clr.l   56(%a4)               | vel_y
at_0404C6:
        clr.l   60(%a4)               | vel_height
at_0404CA:
        clr.l   40(%a4)               | height
at_0404CE:
        clr.l   68(%a4)               | vspeed
at_0404D2:
        clr.l   72(%a4)               | gravity
at_0404D6:
        jsr     0x46c82.l                       | copy_parent_position
at_0404DC:
        .word   0x6100, (0x40594-0x404de)&0xffff | bsr.w set_random_velocity_from_tables
at_0404E0:
        neg.l   60(%a4)                         | the vertical velocity upwards
at_0404E4:
        move.w  #0x8,%d0
at_0404E8:
        move.w  #0x24,%d1
at_0404EC:
        .word   0x6000, (0x4054a-0x404ee)&0xffff | bra.w series_a_place_and_start
|@ path 0404A2 to exit = 32 3
|@ path 0404AE to exit = 260 11
|@ path 0404E0 t to exit = 184 13
|@ path 0404E0 n to exit = 190 14
|@ decode 0404DC "BSR.W $040594"
|@ decode 0404EC "BRA.W $04054A"

        .section .at_040500,"ax"
at_040500:                                      | member 8: the record
        .word   0x41fa, (0x43222-0x40502)&0xffff | lea $043222(pc),a0: shared_effect_record
at_040504:
        nop
at_040506:
        jsr     0x121c0.l                       | init_object_from_record
at_04050C:
        clr.l   76(%a4)               | aux_vel_x
at_040510:
        clr.l   80(%a4)               | aux_accel_x
at_040514:
        clr.l   216(%a4)              | extra_vel_x
at_040518:
        clr.l   220(%a4)              | extra_accel_x
at_04051C:
        clr.l   52(%a4)               | vel_x
at_040520:
        clr.l   56(%a4)               | vel_y
at_040524:
        clr.l   60(%a4)               | vel_height
at_040528:
        clr.l   40(%a4)               | height
at_04052C:
        clr.l   68(%a4)               | vspeed
at_040530:
        clr.l   72(%a4)               | gravity
at_040534:
        jsr     0x46c82.l                       | copy_parent_position
at_04053A:
        .word   0x6100, (0x40594-0x4053c)&0xffff | bsr.w set_random_velocity_from_tables
at_04053E:
        neg.l   60(%a4)                         | the vertical velocity upwards
at_040542:
        move.w  #0xfff8,%d0
at_040546:
        move.w  #0x1c,%d1
|@ path 040500 to exit = 32 3
|@ path 04050C to exit = 260 11
|@ path 04053E t to exit = 174 12
|@ path 04053E n to exit = 180 13
|@ decode 04053A "BSR.W $040594"
at_04054A:                                      | series_a_place_and_start
        tst.b   88(%a4)                         | any facing byte mirrors the offset
        beq.w   at_040554
        neg.w   %d0
at_040554:
        add.w   %d0,32(%a4)
        add.w   %d1,40(%a4)
        move.b  #10,138(%a4)                    | frames left
        move.b  #0x84,117(%a4)
        move.w  #0x2d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040578:
        move.l  #0x4057e,(%a4)                  | step_countdown_effect
at_04057E:                                      | step_countdown_effect
        subq.b  #1,138(%a4)
        .word   0x6f00, (0x3ec5a-0x40584)&0xffff | ble.w end_effect: zero or below
        jsr     0xe9f8.l                        | update_object
at_04058C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040592:
        rts
|@ decode 040582 "BLE.W $03EC5A"
|@ path 04054A t to exit = 134 9
|@ path 04054A n to exit = 140 10
|@ path 040578 t to 001326 = 58 4
|@ path 040578 n to exit = 68 4
|@ path 04058C to exit = 20 1
| The words entered as opcodes of their own.
|@ inside 040280 04027E
|@ decode 040280 "MOVE.L -(A2),$71(A7,D4.L)"
|@ inside 040302 040300
|@ decode 040302 "ORI.B #$AC,$44(A0)"
|@ inside 04034C 04034A
|@ decode 04034C "ILLEGAL"
|@ inside 0403C8 0403C4
|@ decode 0403C8 "BGE.S $04034C"
|@ inside 040408 040406
|@ decode 040408 "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 04040C 04040A
|@ decode 04040C "ORI.B #$AC,$003C.W"
|@ inside 040420 04041E
|@ decode 040420 "ORI.B #$82,D4"
|@ inside 040426 040424
|@ decode 040426 "BCHG D0,$303C(A6)"
|@ decode 04042A "ORI.B #$3C,(A0)"
|@ decode 04042E "ORI.B #$00,$18(A4,D0.W)"
|@ inside 040508 040506
|@ decode 040508 "ORI.B #$C0,D1"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04055E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 040564 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04056E 1 ignored : the unused high byte of the bit number word
