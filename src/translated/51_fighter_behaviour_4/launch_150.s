| The $0150 launch, the continuation of the timed shake reactions: gravity 0.25, vertical speed
| 5.0, vel_x -2.875 by the facing, attack bits $80000000 and a depth speed by the side; then each
| pass the depth step and the gravity step until the landing value is 0 or below, when the
| release code at $03E838 starts action $0193 and the release tail runs on. The counting handler's
| code counts the input counter down and, when it borrows, starts action $0150 and branches back
| to the take-off.
| Task block: handler +0, vspeed +68, gravity +72, action +96, side_flags +112,
| object_flags +127, input_counter +164, move_step +182, attack_bits +190.
| Services: set_velocity_x_by_facing $00EFA6, set_unit_speed_by_side $0641E8,
| put_object_on_ground $06420A, gravity_step $00EFCE, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, set_object_action $00E9DC.

        .section .at_03C5DC,"ax"
at_03C5DC:                                      | launch_150_takeoff
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        move.l  #0x50000,68(%a4)                | vertical speed 5.0
        move.l  #-0x2e000,%d0                   | -2.875, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03C5F8:
        move.l  #0x80000000,190(%a4)            | attack bits
        jsr     0x641e8.l                       | set_unit_speed_by_side
|@ inside 03C602 03C600
|@ decode 03C602 "ORI.B #$E8,D6" 8
at_03C606:
        move.l  #0x3c60c,(%a4)
at_03C60C:                                      | launch_150_air_handler
        jsr     0x6420a.l                       | put_object_on_ground
at_03C612:
        jsr     0xefce.l                        | gravity_step
at_03C618:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3c61c)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03C624:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C62A:
        rts
|@ words 03C5DC 297C 0000 4000 0048 297C 0005 0000 0044 203C FFFD 2000 4EB9 0000 EFA6
|@ words 03C5F8 297C 8000 0000 00BE 4EB9 0006 41E8 28BC 0003 C60C 4EB9 0006 420A 4EB9 0000 EFCE
|@ words 03C618 4A80 6F00 221C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C61A "BLE.W $03E838"
|@ cycles 03C5DC 24
|@ cycles 03C5E4 24
|@ cycles 03C5EC 12
|@ cycles 03C5F8 24
|@ cycles 03C606 20
|@ cycles 03C618 4
|@ cycles 03C61A 10 t
|@ cycles 03C61A 12 n
|@ path 03C5DC to exit = 80 4
|@ path 03C5F8 to exit = 44 2
|@ path 03C602 to exit = 48 3
|@ path 03C606 to exit = 40 2
|@ path 03C60C to exit = 20 1
|@ path 03C618 n to exit = 36 3
|@ path 03C618 t t to exit = 88 7
|@ path 03C618 t n to exit = 110 8
|@ path 03C62A to exit = 16 1

| The counting handler's countdown, from the words in front of it entered as code.
        .section .at_03D206,"ax"
at_03D206:
        ori.w   #0x6600,24(%a2)
        subq.w  #1,164(%a4)                     | input counter
        bcs.w   at_03D280
        jsr     0xea14.l                        | update_fighter_object
at_03D21A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D220:
        rts
|@ words 03D206 006A 6600 0018 536C 00A4 6500 006E 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D206 "ORI.W #$6600,$18(A2)" 20
|@ cycles 03D20C 16
|@ cycles 03D210 10 t
|@ cycles 03D210 12 n
|@ path 03D206 n to exit = 68 4
|@ path 03D206 t to exit = 94 6
|@ path 03D220 to exit = 16 1

        .section .at_03D280,"ax"
at_03D280:
        move.w  #0x150,%d0                      | the counter ran out: launch at once
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D290:
        .word   0x6000, (0x3c5dc-0x3d292)&0xffff | bra.w launch_150_takeoff
|@ words 03D280 303C 0150 08EC 0006 007F 4EB9 0000 E9DC 6000 F34A
|@ decode 03D290 "BRA.W $03C5DC" 10
|@ cycles 03D280 8
|@ cycles 03D284 20
|@ path 03D290 to exit = 90 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D286 1 ignored : the unused high byte of the bit number word
