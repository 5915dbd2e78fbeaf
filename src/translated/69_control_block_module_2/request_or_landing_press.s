| request_or_landing_press: a type-5 fighter that test_landing_window finds on the ground or
| falling below height 16 (D7 = 1) and whose height word is below 40 (unsigned) goes to the
| landing-gated press at $05DAC8 at once; every other fighter gets the request of column 6 of
| the per-type request table through request_action_by_type.
        .include "far_branches.inc"

        .section .at_05E248,"ax"
at_05E248:                                      | request_or_landing_press
        cmpi.w  #5,16(%a4)                      | type
        bne.s   at_05E268
        bsr_far 0x5d9e0, 0x5e250                | test_landing_window
at_05E254:
        beq.s   at_05E268                       | D7 = 0
        cmpi.w  #40,40(%a4)                     | height word
        bcc.s   at_05E268                       | 40 or more, unsigned
        move.l  #0x5dac8,(%a6)                  | the landing-gated press
        bra_far 0x5dac8, 0x5e264                | run at once
at_05E268:
        moveq   #6,%d0                          | column 6
        bra_far 0x5e40e, 0x5e26a                | request_action_by_type
|@ path 05E248 t n to exit = 156 12
|@ path 05E248 t t to exit = 120 10
|@ path 05E248 n to exit = 42 3
|@ path 05E254 t n to exit = 140 11
|@ path 05E254 n t n to exit = 164 13
|@ path 05E254 n n n to exit = 116 9
|@ path 05E254 n n t t n to exit = 234 17
|@ path 05E264 to 05DACC = 26 2
|@ path 05E268 to 05E412 = 26 3



|@ words 05E248 0C6C 0005 0010 6618 6100 F78E 6712 0C6C 0028 0028 640A
|@ words 05E25E 2CBC 0005 DAC8 6000 F862 7006 6000 01A2
|@ decode 05E250 "BSR.W $05D9E0" |g
|@ decode 05E264 "BRA.W $05DAC8" |g
|@ decode 05E26A "BRA.W $05E40E" |g
|@ cycles 05E248 16
|@ cycles 05E24E 10 t
|@ cycles 05E24E 8 n
|@ cycles 05E250 18
|@ cycles 05E254 10 t
|@ cycles 05E254 8 n
|@ cycles 05E256 16
|@ cycles 05E25C 10 t
|@ cycles 05E25C 8 n
|@ cycles 05E25E 20
|@ cycles 05E264 10
|@ cycles 05E268 4
|@ cycles 05E26A 10
