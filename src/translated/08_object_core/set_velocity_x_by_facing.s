| The facing helpers: a speed given for an unmirrored object is negated when bit 7 of
| facing_flags says the object is mirrored. set_velocity_x_from_speed takes the object's own base
| speed and runs on into set_velocity_x_by_facing, which stores the result as vel_x;
| negate_by_facing only returns it in D0. D1's low byte keeps the flag byte.

        .section .at_00EFA2,"ax"
at_00EFA2:                                      | set_velocity_x_from_speed
        move.l  64(%a4),%d0                     | speed_x
|@ words 00EFA2 202C 0040
|@ cycles 00EFA2 16
at_00EFA6:                                      | set_velocity_x_by_facing
        move.b  88(%a4),%d1                     | facing_flags
        bpl.w   at_00EFB0
        neg.l   %d0
at_00EFB0:
        move.l  %d0,52(%a4)                     | vel_x
        rts
|@ words 00EFA6 122C 0058 6A00 0004 4480 2940 0034 4E75
|@ cycles 00EFA6 12
|@ cycles 00EFAA 10 t
|@ cycles 00EFAA 12 n
|@ cycles 00EFAE 6
|@ cycles 00EFB0 16
|@ cycles 00EFB4 16
|@ decode 00EFAA "BPL.W $00EFB0"
|@ decode 00EFAE "NEG.L D0"
|@ decode 00EFB0 "MOVE.L D0,$34(A4)"
at_00EFB6:                                      | negate_by_facing
        move.b  88(%a4),%d1                     | facing_flags
        bpl.w   at_00EFC0
        neg.l   %d0
at_00EFC0:
        rts
|@ words 00EFB6 122C 0058 6A00 0004 4480 4E75
|@ cycles 00EFB6 12
|@ cycles 00EFBA 10 t
|@ cycles 00EFBA 12 n
|@ cycles 00EFBE 6
|@ cycles 00EFC0 16
|@ decode 00EFBA "BPL.W $00EFC0"

|@ path 00EFA6 t to exit = 54 4
|@ path 00EFA6 n to exit = 62 5
|@ path 00EFA2 t to exit = 70 5
|@ path 00EFA2 n to exit = 78 6
|@ path 00EFB6 t to exit = 38 3
|@ path 00EFB6 n to exit = 46 4

| The six bytes from $00EFC2 are not known; nothing reaches them.

        .section .at_00EFC8,"ax"
at_00EFC8:                                      | sets bit 7 of D4; nothing in the game calls it
        ori.b   #0x80,%d4
        rts
|@ words 00EFC8 0004 0080 4E75
|@ decode 00EFC8 "ORI.B #$80,D4" 8
|@ cycles 00EFCC 16
|@ path 00EFC8 to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00EFCA 1 ignored : the unused high byte of the byte immediate word
