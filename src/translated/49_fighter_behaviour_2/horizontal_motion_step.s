| The per-frame step of a fighter's extra horizontal motion: the position +32 and its copy +44
| advanced by an amount built from the extra velocity +216 and the velocity +52, then the
| extra acceleration +220 added to the extra velocity, both cleared once it reaches zero.

        .section .at_037D1C,"ax"
at_037D1C:                                      | horizontal_motion_step
        move.l  0xd8(%a4),%d0                   | E, the extra velocity
|@ cycles 037D1C 16
        move.l  0x34(%a4),%d1                   | V, the velocity
|@ cycles 037D20 16
        eor.l   %d0,%d1
|@ cycles 037D24 8
        bmi.w   add_velocity                    | signs differ: E + V
|@ cycles 037D26 10 t
|@ cycles 037D26 12 n
        tst.l   %d0
|@ cycles 037D2A 4
        bmi.w   both_negative
|@ cycles 037D2C 10 t
|@ cycles 037D2C 12 n
        cmp.l   0x34(%a4),%d0
|@ cycles 037D30 18
        bge.w   advance                         | E >= V: E
|@ cycles 037D34 10 t
|@ cycles 037D34 12 n
        move.l  0x34(%a4),%d0                   | E < V: V, and V added once more below
|@ cycles 037D38 16
        bra.w   add_velocity
|@ cycles 037D3C 10
both_negative:
        cmp.l   0x34(%a4),%d0
|@ cycles 037D40 18
        ble.w   advance                         | E <= V: E
|@ cycles 037D44 10 t
|@ cycles 037D44 12 n
        moveq   #0,%d0
|@ cycles 037D48 4
add_velocity:
        add.l   0x34(%a4),%d0
|@ cycles 037D4A 18
advance:
        add.l   %d0,0x20(%a4)                   | position
|@ cycles 037D4E 24
        add.l   %d0,0x2c(%a4)                   | its copy
|@ cycles 037D52 24
        move.l  0xd8(%a4),%d0
|@ cycles 037D56 16
        bmi.w   negative_extra
|@ cycles 037D5A 10 t
|@ cycles 037D5A 12 n
        add.l   0xdc(%a4),%d0
|@ cycles 037D5E 18
        ble.w   clear_extra                     | run down to zero or past it
|@ cycles 037D62 10 t
|@ cycles 037D62 12 n
        move.l  %d0,0xd8(%a4)
|@ cycles 037D66 16
        rts
|@ cycles 037D6A 16
negative_extra:
        add.l   0xdc(%a4),%d0
|@ cycles 037D6C 18
        bge.w   clear_extra                     | run up to zero or past it
|@ cycles 037D70 10 t
|@ cycles 037D70 12 n
        move.l  %d0,0xd8(%a4)
|@ cycles 037D74 16
        rts
|@ cycles 037D78 16
clear_extra:
        clr.l   0xd8(%a4)
|@ cycles 037D7A 24
at_037D7E:                                      | horizontal_motion_clear_tail
        clr.l   0xdc(%a4)
|@ cycles 037D7E 24
        rts
|@ cycles 037D82 16
|@ path 037D1C t n n to exit = 206 13
|@ path 037D1C n n n n t to exit = 310 20
|@ path 037D1C n t t t n to exit = 230 16
|@ path 037D7E to exit = 40 2
