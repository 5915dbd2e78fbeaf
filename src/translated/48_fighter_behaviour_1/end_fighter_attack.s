| The end-of-attack code that the fighter states run inline from their end-of-animation exits:
| byte +234 and the seven motion longs cleared, then clear_attack_state, which returns to the
| end-of-move reset at $0366D6.

        .include "fighter_steps.inc"

        .section .at_0366B0,"ax"
at_0366B0:                                      | end_fighter_attack
        clr.b   0xea(%a4)
        clear_seven_motion_longs
        jsr     0x3116a.l                       | clear_attack_state
|@ chosen 0366B0 4 : CLR.B against SF.B (the seven CLR.L and the JSR abs.l are what fits $0366D6)
