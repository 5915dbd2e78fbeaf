| The setters of a fighter's two extra horizontal motions, each a 16.16 velocity and its change
| per step. The caller gives the magnitude as if the object faced right. A velocity setter turns
| it towards the facing with negate_by_facing (bit 7 of facing_flags); an acceleration setter
| negates when the whole facing byte is zero, so that, with facing $00 or $80, an acceleration
| given with its velocity's sign slows that velocity down.

        .section .at_0311A8,"ax"
at_0311A8:                                      | set_secondary_x_velocity
        jsr     0x00efb6.l                      | negate_by_facing
|@ words 0311A8 4EB9 0000 EFB6
|@ cycles 0311A8 20
at_0311AE:
        move.l  %d0,76(%a4)                     | aux_vel_x
        rts
|@ words 0311AE 2940 004C 4E75
|@ cycles 0311AE 16
|@ cycles 0311B2 16
|@ path 0311A8 to exit = 20 1
|@ path 0311AE to exit = 32 2

at_0311B4:                                      | set_secondary_x_acceleration
        tst.b   88(%a4)                         | facing_flags
        bne.s   at_0311BC
        neg.l   %d0
|@ words 0311B4 4A2C 0058 6602 4480
|@ cycles 0311B4 12
|@ cycles 0311B8 10 t
|@ cycles 0311B8 8 n
|@ cycles 0311BA 6
|@ decode 0311B8 "BNE.S $0311BC"
at_0311BC:
        move.l  %d0,80(%a4)                     | aux_accel_x
        rts
|@ words 0311BC 2940 0050 4E75
|@ cycles 0311BC 16
|@ cycles 0311C0 16
|@ path 0311B8 n to 0311BC = 14 2
|@ path 0311B4 t to exit = 54 4
|@ path 0311B4 n to exit = 58 5
|@ path 0311BC to exit = 32 2

at_0311C2:                                      | set_extra_x_velocity
        jsr     0x00efb6.l                      | negate_by_facing
|@ words 0311C2 4EB9 0000 EFB6
|@ cycles 0311C2 20
at_0311C8:
        move.l  %d0,216(%a4)                    | extra_vel_x
        rts
|@ words 0311C8 2940 00D8 4E75
|@ cycles 0311C8 16
|@ cycles 0311CC 16
|@ path 0311C2 to exit = 20 1
|@ path 0311C8 to exit = 32 2

at_0311CE:                                      | set_extra_x_acceleration
        tst.b   88(%a4)                         | facing_flags
        bne.s   at_0311D6
        neg.l   %d0
|@ words 0311CE 4A2C 0058 6602 4480
|@ cycles 0311CE 12
|@ cycles 0311D2 10 t
|@ cycles 0311D2 8 n
|@ cycles 0311D4 6
|@ decode 0311D2 "BNE.S $0311D6"
at_0311D6:
        move.l  %d0,220(%a4)                    | extra_accel_x
        rts
|@ words 0311D6 2940 00DC 4E75
|@ cycles 0311D6 16
|@ cycles 0311DA 16
|@ path 0311D2 n to 0311D6 = 14 2
|@ path 0311CE t to exit = 54 4
|@ path 0311CE n to exit = 58 5
