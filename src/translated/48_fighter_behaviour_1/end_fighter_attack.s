| The end-of-attack code that the fighter states run inline from their end-of-animation exits:
| byte +234 and the seven motion longs cleared, then clear_attack_state, which returns to the
| end-of-move reset at $0366D6.

        .section .at_0366B0,"ax"
at_0366B0:                                      | end_fighter_attack
        clr.b   0xea(%a4)
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        jsr     0x3116a.l                       | clear_attack_state
|@ chosen 0366B0 38 : CLR.B and CLR.L d16(A4), JSR abs.l: the forms that fit the return point $0366D6
